/*
 * Turns ASCII pictures into dot matrices and back, and cuts, surrounds and compares matrices, so
 * that a transform can be checked both inside a glyph's cell and outside it. A matrix is indexed
 * column first, dots[c][r], so a picture's row is the second index.
 */
#include "glyph_picture.h"

#include <algorithm>

#include "font_compare.h"

DotMatrix DotsFromPicture(std::initializer_list<std::string_view> rows) {
  DotMatrix dots{};
  int r = 0;
  for (std::string_view row : rows) {
    if (r >= kMaxDots) break;
    for (int c = 0; c < std::min<int>(static_cast<int>(row.size()), kMaxDots); ++c)
      dots[c][r] = row[c] != '.' && row[c] != ' ' ? 1 : 0;
    ++r;
  }
  return dots;
}

std::string PictureOfDots(const DotMatrix& dots, int x, int y) {
  // Clamped so that a size past the matrix means its full side and a negative height gives an
  // empty picture.
  x = std::clamp(x, 0, kMaxDots);
  y = std::clamp(y, 0, kMaxDots);
  std::string picture;
  for (int r = 0; r < y; ++r) {
    if (r > 0) picture.push_back('\n');
    for (int c = 0; c < x; ++c) picture.push_back(dots[c][r] == 1 ? '#' : '.');
  }
  return picture;
}

DotMatrix DotsWithinCell(const DotMatrix& dots, int x, int y) {
  DotMatrix cell{};
  for (int c = 0; c < x && c < kMaxDots; ++c)
    for (int r = 0; r < y && r < kMaxDots; ++r) cell[c][r] = dots[c][r];
  return cell;
}

DotMatrix DotsAroundPicture(std::string_view picture, unsigned seed) {
  GlyphStore noise;
  FillRandomly(noise, seed);
  // Glyph 0 of a randomly filled store serves as the background; the same seed is meant to stand
  // for the same surroundings.
  DotMatrix dots = noise[0];
  int r = 0;
  int c = 0;
  for (char ch : picture) {
    if (ch == '\n') {
      ++r;
      c = 0;
      continue;
    }
    dots[c++][r] = ch == '#' ? 1 : 0;
  }
  return dots;
}

bool SameOutside(const DotMatrix& a, const DotMatrix& b, int x, int y) {
  for (int c = 0; c < kMaxDots; ++c)
    for (int r = 0; r < kMaxDots; ++r)
      if ((c >= x || r >= y) && a[c][r] != b[c][r]) return false;
  return true;
}
