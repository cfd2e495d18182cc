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
  if (m_ws.font.X > 16 || m_ws.font.Y > 16) {
    // Half scale: a pixel for every 2 x 2 dots, lit where any of them is.
    const int x = (m_ws.font.X + 1) / 2, y = (m_ws.font.Y + 1) / 2;
    const DotMatrix& dots = m_ws.font.GlyphSet[n];
    DotMatrix half{};
    for (int c = 0; c < m_ws.font.X; ++c)
      for (int r = 0; r < m_ws.font.Y; ++r) half[c / 2][r / 2] |= dots[c][r] == 1;
    raster.FillDots((19 - x) / 2, (19 - y) / 2, 1, half, x, y, colours::Black);
    return;
  }
  raster.FillDots(left, top, s, m_ws.font.GlyphSet[n], m_ws.font.X, m_ws.font.Y, colours::Black);
}
