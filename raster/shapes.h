#pragma once
// Which pixels a line or an ellipse covers: our own integer rasterisers, so
// the same input gives the same dots on every desktop. They yield points and
// spans; Raster writes them, walking only the steps and rows on its surface.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

// The pixels of the line from (x0,y0) to (x1,y1), one per step along the
// longer axis, end point excluded (empty when both points are equal); the
// first point is (x0,y0). At step i the other coordinate is the nearest
// integer to the ideal line; where the ideal line passes exactly midway
// between two pixels the smaller coordinate (left or upper pixel) wins,
// whichever way the line runs. So a line and its reverse cover the same
// pixels once each adds its own end point:
// LinePoints(a,b) + {b} == LinePoints(b,a) + {a} as sets.
std::vector<Point> LinePoints(int x0, int y0, int x1, int y1);

// One row of an ellipse: columns left..right inclusive.
struct Span {
  int y = 0, left = 0, right = 0;
};
struct EllipseShape {
  std::vector<Point> outline;  // the one-pixel outline, drawn with the pen
  std::vector<Span> inside;    // the pixels within the outline, not on it
};
// The ellipse inscribed in the box (l,t,r,b) after normalising it (smaller
// coordinate first); empty for a box of zero width or height. It touches all
// four sides: columns l..r-1, rows t..b-1.
//
// The covered pixels are those whose centres lie within the ellipse whose
// axes are the box's width and height, plus the middle row(s) and column(s)
// of the box in full, which that test alone would miss on long thin boxes.
// The set is symmetric about both middle lines of the box and every row and
// column of it is one run. The outline is each covered pixel with a side
// neighbour (left, right, up or down) uncovered; the rest is inside.
// Spans are listed top to bottom, outline points row by row, left to right.
// Examples: 1x1 one pixel; 2x2 four; 1xn a column; 4x4 the 12 pixels
// without the corners, of which the inner 2x2 are inside.
EllipseShape EllipsePixels(int l, int t, int r, int b);

// The walks behind both, for a caller that visits only part of a shape.
namespace shape_walk {

// Coordinates are int, but their differences and the products the
// rasterisers form need more: 128 bits hold every product of two
// differences of ints exactly, so no input can overflow.
using Wide = __int128;
using UWide = unsigned __int128;

// Calls visit(x, y) for the steps first..last-1 of the line from (x0,y0) to
// (x1,y1); step n, the end point, is never reached. Steps outside 0..n-1 are
// skipped.
template <class Visit>
void Line(int x0, int y0, int x1, int y1, int64_t first, int64_t last, Visit visit) {
  const int64_t dx = int64_t{x1} - x0, dy = int64_t{y1} - y0;
  const int64_t ax = std::llabs(dx), ay = std::llabs(dy);
  const bool xMajor = ax >= ay;
  const int64_t n = xMajor ? ax : ay;
  const int64_t dm = xMajor ? ay : ax;
  const int64_t major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
  const int64_t majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int64_t minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  first = std::max<int64_t>(first, 0);
  last = std::min(last, n);
  if (first >= last) return;
  // The minor offset at step i is i*dm/n rounded to the nearest integer;
  // the bias decides ties towards the smaller absolute coordinate, which
  // keeps a line and its reverse on the same pixels.
  const int64_t twoN = 2 * n;
  const int64_t bias = minorStep > 0 ? n - 1 : n;
  const Wide start = Wide{2} * first * dm + bias;
  int64_t offset = static_cast<int64_t>(start / twoN);
  int64_t error = static_cast<int64_t>(start % twoN);
  for (int64_t i = first; i < last; ++i) {
    const int64_t major = major0 + majorStep * i, minor = minor0 + minorStep * offset;
    if (xMajor)
      visit(major, minor);
    else
      visit(minor, major);
    error += 2 * dm;
    if (error >= twoN) {
      error -= twoN;
      ++offset;
    }
  }
}

// The normalised ellipse box split as two quarter-ellipses around the middle:
// a pixel at offset x from the middle column (to the left of it, or to the
// right of it plus ex) has its centre 2x+ex half-pixels from the box's
// middle; the same for rows with y, ey. a and b are the largest offsets.
struct EllipseBox {
  int64_t l = 0, t = 0, w = 0, h = 0;
  int64_t a = 0, ex = 0, b = 0, ey = 0;

  EllipseBox(int l0, int t0, int r0, int b0) {
    l = std::min(l0, r0);
    t = std::min(t0, b0);
    w = std::max(l0, r0) - l;
    h = std::max(t0, b0) - t;
    a = (w - 1) / 2;
    ex = (w - 1) % 2;
    b = (h - 1) / 2;
    ey = (h - 1) % 2;
  }
  bool Empty() const { return w <= 0 || h <= 0; }

  // Largest column offset covered in the row at offset y.
  int64_t HalfSpan(int64_t y) const {
    // The middle row in full, so thin boxes still reach their ends.
    if (y == 0) return a;
    const UWide uy = static_cast<UWide>(2 * y + ey);
    const UWide h2 = static_cast<UWide>(h) * static_cast<UWide>(h);
    const UWide limit = static_cast<UWide>(w) * static_cast<UWide>(w) * (h2 - uy * uy);
    auto fits = [&](int64_t x) {
      const UWide ux = static_cast<UWide>(2 * x + ex);
      return ux * ux * h2 <= limit;
    };
    // At least the middle column, so every row is reached.
    int64_t lo = 0, hi = a;
    while (lo < hi) {
      const int64_t mid = lo + (hi - lo + 1) / 2;
      if (fits(mid))
        lo = mid;
      else
        hi = mid - 1;
    }
    return lo;
  }

  // Covered columns [left, right] of box row k (0..h-1).
  void Span(int64_t k, int64_t& left, int64_t& right) const {
    const int64_t y = k <= b ? b - k : k - b - ey;
    const int64_t half = HalfSpan(y);
    left = l + a - half;
    right = l + a + ex + half;
  }
};

// Calls visit(y, left, right, insideLeft, insideRight) for the box rows
// first..last-1 (absolute rows); the inside is empty when insideLeft >
// insideRight, and the outline is the rest of left..right.
template <class Visit>
void Ellipse(const EllipseBox& box, int64_t first, int64_t last, Visit visit) {
  if (box.Empty()) return;
  first = std::max(first, box.t);
  last = std::min(last, box.t + box.h);
  for (int64_t y = first; y < last; ++y) {
    const int64_t k = y - box.t;
    int64_t left = 0, right = 0;
    box.Span(k, left, right);
    int64_t inLeft = 1, inRight = 0;
    if (k > 0 && k < box.h - 1) {
      int64_t upLeft = 0, upRight = 0, downLeft = 0, downRight = 0;
      box.Span(k - 1, upLeft, upRight);
      box.Span(k + 1, downLeft, downRight);
      inLeft = std::max({left + 1, upLeft, downLeft});
      inRight = std::min({right - 1, upRight, downRight});
    }
    visit(y, left, right, inLeft, inRight);
  }
}

}  // namespace shape_walk
