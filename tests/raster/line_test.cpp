/*
 * Checks which pixels a line covers and in what order, first as the list from LinePoints, then as
 * paint on a Raster. The hand-written cases fix the rule: one pixel per step on the longer axis,
 * midpoints to the smaller coordinate, end point left out. The mirrored and the all-directions
 * tests check the same rule by arithmetic. The painting tests compare Raster::Line with drawn
 * pictures and with SetPixel called for the same points, so both ways must agree on rounding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>

#include "picture.h"
#include "raster.h"

using picture::Rows;

namespace {

// Drops order and repeats, so walks over the same pixels in opposite directions compare equal.
std::set<std::pair<int, int>> AsSet(const std::vector<Point>& points) {
  std::set<std::pair<int, int>> set;
  for (const Point& p : points) set.insert({p.x, p.y});
  return set;
}

}  // namespace

struct LineCase {
  const char* name;
  int x0, y0, x1, y1;
  std::vector<Point> expected;
};

class LinePointsOf : public testing::TestWithParam<LineCase> {};

TEST_P(LinePointsOf, GivesThePixelsInOrderWithoutTheEndPoint) {
  const LineCase& c = GetParam();
  EXPECT_EQ(LinePoints(c.x0, c.y0, c.x1, c.y1), c.expected);
}

// In TiesUpRight y falls from 2 by 1/2 a step: 1.5 at x = 1 goes to 1 and 0.5 at x = 3 goes to 0.
// Rounding towards the start point would give 2 and 1 instead.
INSTANTIATE_TEST_SUITE_P(
    Lines, LinePointsOf,
    testing::Values(LineCase{"ShallowThreeByOne", 0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}}},
                    LineCase{"Diagonal", 0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
                    LineCase{"SamePoint", 2, 2, 2, 2, {}},
                    LineCase{"OneStep", 5, 5, 6, 6, {{5, 5}}},
                    LineCase{"Horizontal", 1, 1, 5, 1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
                    LineCase{"VerticalUp", 3, 2, 3, -1, {{3, 2}, {3, 1}, {3, 0}}},
                    LineCase{"GridColumn", 20, 1, 20, 4, {{20, 1}, {20, 2}, {20, 3}}},
                    // Exact midpoints go to the smaller coordinate in every direction.
                    LineCase{"TiesDownRight", 0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
                    LineCase{"TiesUpRight", 0, 2, 4, 0, {{0, 2}, {1, 1}, {2, 1}, {3, 0}}},
                    LineCase{"TiesUpLeft", 4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
                    LineCase{"TiesSteep", 0, 0, 1, 2, {{0, 0}, {0, 1}}},
                    LineCase{"TiesSteepReversed", 1, 2, 0, 0, {{1, 2}, {0, 1}}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// The ideal y runs 0, 0.4, 0.8, 1.2, 1.6, which rounds to rows 0, 0, 1, 1, 2.
TEST(LinePoints, BaseLinePicture) {
  EXPECT_EQ(picture::OfPoints(LinePoints(0, 0, 5, 2), 0, 0, 6, 3),
            Rows({"##....", "..##..", "....#."}));
}

// A line without exact midpoints, mapped into each of the eight octants,
// gives the mapped pixels of the original in the same order.
TEST(LinePoints, EveryOctantMirrorsTheBaseLine) {
  const std::vector<Point> base = LinePoints(0, 0, 5, 2);
  for (int swap = 0; swap < 2; ++swap) {
    for (int sx : {1, -1}) {
      for (int sy : {1, -1}) {
        // Swaps the axes before applying signs and offset. With swap 1, sx -1 and sy 1 the end (5,
        // 2) becomes (2, 5) and then (8, 25).
        auto map = [&](Point p) {
          if (swap) std::swap(p.x, p.y);
          return Point{10 + sx * p.x, 20 + sy * p.y};
        };
        std::vector<Point> mapped;
        for (const Point& p : base) mapped.push_back(map(p));
        const Point end = map(Point{5, 2});
        SCOPED_TRACE(testing::Message() << "swap " << swap << " sx " << sx << " sy " << sy);
        EXPECT_EQ(LinePoints(10, 20, end.x, end.y), mapped);
      }
    }
  }
}

// Every line to any point of a square around the start: one pixel per step
// along the longer axis, nearest to the ideal line with midpoints to the
// smaller coordinate, and the reverse line on the same pixels.
TEST(LinePoints, PropertiesOverAllDirections) {
  const int x0 = 3, y0 = -2;
  for (int dx = -9; dx <= 9; ++dx) {
    for (int dy = -9; dy <= 9; ++dy) {
      SCOPED_TRACE(testing::Message() << "dx " << dx << " dy " << dy);
      const int x1 = x0 + dx, y1 = y0 + dy;
      const std::vector<Point> points = LinePoints(x0, y0, x1, y1);
      const int n = std::max(std::abs(dx), std::abs(dy));
      // Has to stop the test on a mismatch, since the loop below indexes points up to n - 1.
      ASSERT_EQ(static_cast<int>(points.size()), n);
      const bool xMajor = std::abs(dx) >= std::abs(dy);
      for (int i = 0; i < n; ++i) {
        const Point p = points[i];
        const int major = xMajor ? p.x - x0 : p.y - y0;
        const int minor = xMajor ? p.y - y0 : p.x - x0;
        const int dMajor = xMajor ? dx : dy, dMinor = xMajor ? dy : dx;
        EXPECT_EQ(major, dMajor > 0 ? i : -i);
        // |minor - i*dMinor/n| <= 1/2, scaled by 2n.
        const int distance = 2 * (minor * n - i * dMinor);
        // For dx 4, dy 2 and i 1 the ideal y offset is 1/2. The pixel at offset 0 gives 2 * (0 * 4
        // - 1 * 2) = -4, exactly n away on the smaller side; offset 1 would give +4, which passes
        // here but fails the check below.
        EXPECT_LE(std::abs(distance), n);
        if (std::abs(distance) == n) {
          EXPECT_LT(distance, 0) << "midpoint must go to the smaller";
        }
      }
      // With dx and dy both 0 the list is empty and front() would be undefined.
      if (n > 0) {
        EXPECT_EQ(points.front(), (Point{x0, y0}));
      }
      // Each walk leaves out its own last point, so both ends are put back before the sets are
      // compared.
      std::vector<Point> forward = points, backward = LinePoints(x1, y1, x0, y0);
      forward.push_back({x1, y1});
      backward.push_back({x0, y0});
      EXPECT_EQ(AsSet(forward), AsSet(backward));
    }
  }
}

// Both ends sit at the limits of int: a step past the end in x, or a row below the start in y,
// would overflow.
TEST(LinePoints, ExtremeCoordinatesDoNotOverflow) {
  const std::vector<Point> points = LinePoints(INT_MAX - 2, INT_MIN, INT_MAX, INT_MIN + 1);
  // The one step is an exact midpoint: it stays on the smaller row.
  EXPECT_EQ(points, (std::vector<Point>{{INT_MAX - 2, INT_MIN}, {INT_MAX - 1, INT_MIN}}));
}

struct DrawLineCase {
  const char* name;
  int x0, y0, x1, y1;
  std::string expected;  // on a 6 x 4 white raster
};

class RasterLine : public testing::TestWithParam<DrawLineCase> {};

TEST_P(RasterLine, PaintsTheLinePointsClipped) {
  const DrawLineCase& c = GetParam();
  Raster raster(6, 4);
  raster.Line(c.x0, c.y0, c.x1, c.y1, colours::Black);
  EXPECT_EQ(picture::Of(raster), c.expected);
}

// ClippedAtAllSides leaves the 4-row surface after (3, 3), though it runs on towards (8, 8).
// ReversedHorizontal stops before x 0, so column 0 stays white. The huge lines span 2^32 - 1
// pixels, a difference that does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Lines, RasterLine,
    testing::Values(DrawLineCase{"EndPointUnpainted", 0, 0, 3, 1,
                                 Rows({"##....", "..#...", "......", "......"})},
                    DrawLineCase{"SamePointPaintsNothing", 2, 2, 2, 2,
                                 Rows({"......", "......", "......", "......"})},
                    DrawLineCase{"ClippedAtAllSides", -2, -2, 8, 8,
                                 Rows({"#.....", ".#....", "..#...", "...#.."})},
                    DrawLineCase{"EntirelyOutside", -5, 0, -1, 3,
                                 Rows({"......", "......", "......", "......"})},
                    DrawLineCase{"ReversedHorizontal", 5, 3, 0, 3,
                                 Rows({"......", "......", "......", ".#####"})},
                    DrawLineCase{"HugeHorizontal", INT_MIN, 1, INT_MAX, 1,
                                 Rows({"......", "######", "......", "......"})},
                    DrawLineCase{"HugeVerticalBackwards", 4, INT_MAX, 4, INT_MIN,
                                 Rows({"....#.", "....#.", "....#.", "....#."})}),
    [](const testing::TestParamInfo<DrawLineCase>& info) { return std::string(info.param.name); });

// A line that reaches far beyond the surface paints what the same line's
// points would paint, with only the visible steps walked.
TEST(RasterLine, FarLineMatchesItsPointsOnTheSurface) {
  // The line takes 1999994 steps in x and falls 12 rows. At x = 0 it has fallen 12 * 1000003 /
  // 1999994, just over 6, so y is just under 1 and the visible part is row 1.
  const int x0 = -1000003, y0 = 7, x1 = 999991, y1 = -5;
  Raster drawn(40, 12);
  drawn.Line(x0, y0, x1, y1, colours::Black);
  Raster expected(40, 12);
  for (const Point& p : LinePoints(x0, y0, x1, y1)) expected.SetPixel(p.x, p.y, colours::Black);
  EXPECT_EQ(picture::Of(drawn), picture::Of(expected));
  // Two blank pictures would also be equal, so this proves that the line crosses the surface.
  EXPECT_NE(picture::Of(drawn), picture::Of(Raster(40, 12)));
}
