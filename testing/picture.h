#pragma once
// Rasters as ASCII pictures, one text line a pixel row, so that tests show
// the expected pixels laid out as they appear.
//   '#' black  '.' white  'g' grey  'G' green  'R' red  'i' icon grey
//   '?' any other colour

#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "raster.h"

// Readable values in test failure messages.
inline void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "rgb(" << int{c.r} << "," << int{c.g} << "," << int{c.b} << ")";
}
inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << "," << p.y << ")"; }

namespace picture {

inline char Letter(Rgb c) {
  if (c == colours::Black) return '#';
  if (c == colours::White) return '.';
  if (c == colours::Grey) return 'g';
  if (c == colours::Green) return 'G';
  if (c == colours::Red) return 'R';
  if (c == colours::IconGrey) return 'i';
  return '?';
}

inline Rgb Colour(char letter) {
  switch (letter) {
    case '#':
      return colours::Black;
    case '.':
      return colours::White;
    case 'g':
      return colours::Grey;
    case 'G':
      return colours::Green;
    case 'R':
      return colours::Red;
    case 'i':
      return colours::IconGrey;
  }
  throw std::invalid_argument(std::string("no colour for letter ") + letter);
}

// Lines joined with '\n', each line one pixel row.
inline std::string Rows(std::initializer_list<std::string_view> rows) {
  std::string text;
  for (std::string_view row : rows) {
    if (!text.empty()) text += '\n';
    text += row;
  }
  return text;
}

// Columns l..r-1 of rows t..b-1.
inline std::string Of(const Raster& raster, int l, int t, int r, int b) {
  std::string text;
  for (int y = t; y < b; ++y) {
    if (y > t) text += '\n';
    for (int x = l; x < r; ++x) text += Letter(raster.Pixel(x, y));
  }
  return text;
}

inline std::string Of(const Raster& raster) {
  return Of(raster, 0, 0, raster.Width(), raster.Height());
}

inline Raster FromRows(std::initializer_list<std::string_view> rows) {
  const int height = static_cast<int>(rows.size());
  const int width = height == 0 ? 0 : static_cast<int>(rows.begin()->size());
  Raster raster(width, height);
  int y = 0;
  for (std::string_view row : rows) {
    if (static_cast<int>(row.size()) != width) throw std::invalid_argument("ragged picture");
    for (int x = 0; x < width; ++x) raster.SetPixel(x, y, Colour(row[x]));
    ++y;
  }
  return raster;
}

// Points marked '#' on a '.' field of columns l..r-1, rows t..b-1; a point
// outside the field, or listed twice, shows as '!' in the top left corner so
// that the comparison fails.
inline std::string OfPoints(const std::vector<Point>& points, int l, int t, int r, int b) {
  std::vector<std::string> grid(b - t, std::string(r - l, '.'));
  bool bad = false;
  for (const Point& p : points) {
    if (p.x < l || p.x >= r || p.y < t || p.y >= b) {
      bad = true;
      continue;
    }
    char& cell = grid[p.y - t][p.x - l];
    if (cell == '#') bad = true;
    cell = '#';
  }
  if (bad && !grid.empty() && !grid[0].empty()) grid[0][0] = '!';
  std::string text;
  for (size_t i = 0; i < grid.size(); ++i) {
    if (i > 0) text += '\n';
    text += grid[i];
  }
  return text;
}

}  // namespace picture
