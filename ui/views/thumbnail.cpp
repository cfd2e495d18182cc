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
    // Half scale (a quarter past 32): a pixel for every 2 x 2 dots (4 x 4),
    // lit where any of them is; dots beyond X and Y are kept in the glyph
    // but never shown.
    const int X = std::min(m_ws.font.X, kMaxDots), Y = std::min(m_ws.font.Y, kMaxDots);
    const int f = X > 32 || Y > 32 ? 4 : 2;
    const int x = (X + f - 1) / f, y = (Y + f - 1) / f;
    const DotMatrix& dots = m_ws.font.GlyphSet[n];
    const DotMatrix::Column block = (DotMatrix::Column{1} << f) - 1;
    DotMatrix half;
    for (int hc = 0; hc < x; ++hc) {
      DotMatrix::Column lit = 0;
      for (int k = 0; k < f; ++k) lit |= dots.Bits(std::min(f * hc + k, X - 1));
      lit &= DotMatrix::RowsMask(Y);
      // Rows f hr .. f hr + f - 1 into bit hr.
      DotMatrix::Column pairs = 0;
      for (int hr = 0; hr < y; ++hr)
        pairs |= DotMatrix::Column{(lit >> (f * hr) & block) != 0} << hr;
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
