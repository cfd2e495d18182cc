/*
 * Gathers what the shape_walk walkers report into vectors, over each shape's full extent and with
 * no clipping to a surface.
 */
#include "shapes.h"

using shape_walk::EllipseBox;

std::vector<Point> LinePoints(int x0, int y0, int x1, int y1) {
  std::vector<Point> points;
  // Steps along the longer axis, widened first so the subtraction cannot overflow: (0,0) to (5,2)
  // gives 5, equal points 0 and so no pixels.
  const int64_t n = std::max(std::llabs(int64_t{x1} - x0), std::llabs(int64_t{y1} - y0));
  points.reserve(static_cast<size_t>(n));
  shape_walk::Line(x0, y0, x1, y1, 0, n, [&](int64_t x, int64_t y) {
    points.push_back(Point{static_cast<int>(x), static_cast<int>(y)});
  });
  return points;
}

EllipseShape EllipsePixels(int l, int t, int r, int b) {
  EllipseShape shape;
  const EllipseBox box(l, t, r, b);
  shape_walk::Ellipse(
      box, box.t, box.t + box.h,
      [&](int64_t y, int64_t left, int64_t right, int64_t inLeft, int64_t inRight) {
        const int row = static_cast<int>(y);
        // An empty inner range means the whole row is outline.
        if (inLeft > inRight) {
          for (int64_t x = left; x <= right; ++x)
            shape.outline.push_back(Point{static_cast<int>(x), row});
          return;
        }
        for (int64_t x = left; x < inLeft; ++x)
          shape.outline.push_back(Point{static_cast<int>(x), row});
        for (int64_t x = inRight + 1; x <= right; ++x)
          shape.outline.push_back(Point{static_cast<int>(x), row});
        // Both ends are inclusive: left 2, inLeft 3, inRight 5, right 6 puts 2 and 6 in the
        // outline, 3..5 here.
        shape.inside.push_back(Span{row, static_cast<int>(inLeft), static_cast<int>(inRight)});
      });
  return shape;
}
