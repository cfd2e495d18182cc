#include "thumbnail.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

void Thumbnail::Draw(int n, Rgb background) {
  if (!m_ws.font.IsOutsideSet(n) && m_ws.font.IsAbsent(n)) {
    DrawAbsent(background == colours::Green ? colours::Green : colours::Grey);
    return;
  }
  raster.FillRect(0, 0, 20, 20, background);
  if (n < 0 || n >= m_ws.font.GlyphSet.size()) return;
  int s = 1;
  int left = (19 - m_ws.font.X) / 2;
  int top = (19 - m_ws.font.Y) / 2;
  if (m_ws.font.X <= 8 && m_ws.font.Y <= 8) {
    s = 2;
    left = 10 - m_ws.font.X;
    top = 10 - m_ws.font.Y;
  }
  if (m_ws.font.X > 16 || m_ws.font.Y > 16) {
    // Half scale: a pixel for every 2 x 2 dots, lit where any of them is;
    // dots beyond X and Y are kept in the glyph but never shown.
    const int X = std::min(m_ws.font.X, kMaxDots), Y = std::min(m_ws.font.Y, kMaxDots);
    const int x = (X + 1) / 2, y = (Y + 1) / 2;
    const DotMatrix& dots = m_ws.font.GlyphSet[n];
    DotMatrix half;
    for (int hc = 0; hc < x; ++hc) {
      DotMatrix::Column lit =
          (dots.Bits(2 * hc) | dots.Bits(std::min(2 * hc + 1, X - 1))) & DotMatrix::RowsMask(Y);
      lit |= lit >> 1;
      // Rows 2 hr and 2 hr + 1 into bit hr.
      DotMatrix::Column pairs = 0;
      for (int hr = 0; hr < y; ++hr) pairs |= (lit >> (2 * hr) & 1) << hr;
      half.Bits(hc) = pairs;
    }
    raster.FillDots((19 - x) / 2, (19 - y) / 2, 1, half, x, y, colours::Black);
    return;
  }
  raster.FillDots(left, top, s, m_ws.font.GlyphSet[n], m_ws.font.X, m_ws.font.Y, colours::Black);
}

void Thumbnail::DrawAbsent(Rgb background) {
  raster.FillRect(0, 0, 20, 20, background);
  constexpr int kFirst = 3, kLast = 15;
  for (int x = kFirst; x <= kLast; ++x)
    for (int y = kFirst; y <= kLast; ++y)
      if ((x == kFirst || x == kLast || y == kFirst || y == kLast) && (x + y) % 2 == 0)
        raster.SetPixel(x, y, colours::Black);
}
