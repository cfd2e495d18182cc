#include "thumbnail.h"

void Thumbnail::Draw(int n, Rgb background) {
  raster.FillRect(0, 0, 20, 20, background);
  if (n < 0 || n >= kMaxGlyphs) return;
  int s = 1;
  int left = (19 - m_ws.font.X) / 2;
  int top = (19 - m_ws.font.Y) / 2;
  if (m_ws.font.X <= 8 && m_ws.font.Y <= 8) {
    s = 2;
    left = 10 - m_ws.font.X;
    top = 10 - m_ws.font.Y;
  }
  raster.FillDots(left, top, s, m_ws.font.GlyphSet[n], m_ws.font.X, m_ws.font.Y, colours::Black);
}
