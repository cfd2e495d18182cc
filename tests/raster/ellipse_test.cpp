/*
 * Checks ellipse drawing at two levels: the pixel lists that EllipsePixels returns for a box, and
 * the picture Raster::Ellipse paints for the same box. Covered turns outline points and inside
 * spans into pixel sets, which the hull and connectivity helpers judge without a second ellipse
 * formula. Small boxes are compared with pictures in a table, a sweep over sizes tests general
 * properties, and the last test ties both levels together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>
#include <set>

#include "picture.h"
#include "raster.h"

using picture::Rows;

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Spans include their right end. The duplicate count is a zero-or-not signal, not a number of
// pixels: a repeated outline point or an inside pixel on the outline adds 1, but a pixel covered
// by two spans adds 2, as both sets reject it.
PixelSet Covered(const EllipseShape& shape, PixelSet* outline = nullptr, PixelSet* inside = nullptr,
                 int* duplicates = nullptr) {
  PixelSet all, out, in;
  int twice = 0;
  for (const Point& p : shape.outline) {
    twice += !out.insert({p.x, p.y}).second;
    all.insert({p.x, p.y});
  }
  for (const Span& s : shape.inside) {
    for (int x = s.left; x <= s.right; ++x) {
      twice += !in.insert({x, s.y}).second;
      twice += !all.insert({x, s.y}).second;
    }
  }
  if (outline) *outline = out;
  if (inside) *inside = in;
  if (duplicates) *duplicates = twice;
  return all;
}

// Positive when o, a, b turn counter-clockwise with y up, zero when they lie on a line: (0,0),
// (1,0), (0,1) gives 1 * 1 - 0 * 0 = 1. Widening before the multiplication keeps the products from
// overflowing int.
int64_t Cross(std::pair<int, int> o, std::pair<int, int> a, std::pair<int, int> b) {
  return int64_t{a.first - o.first} * (b.second - o.second) -
         int64_t{a.second - o.second} * (b.first - o.first);
}

// Convex hull, counter-clockwise in a y-up sense, collinear points dropped.
std::vector<std::pair<int, int>> Hull(const PixelSet& set) {
  // The set iterates by x, then y, the sorted order this two-pass chain needs. It must not be
  // empty, because the second pass starts from size() - 1.
  std::vector<std::pair<int, int>> points(set.begin(), set.end()), hull(2 * points.size());
  size_t k = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The way back begins at the last point but one, as i-- runs before the body. The limit lower
  // keeps this pass from popping points of the first chain.
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The second pass ends on the point the first began with, so the repeat is dropped; a single
  // point thus leaves an empty hull.
  hull.resize(k - 1);
  return hull;
}

// Relies on the counter-clockwise order from Hull: a point right of an edge is outside, one on an
// edge counts as inside. An empty hull accepts any point.
bool InHull(const std::vector<std::pair<int, int>>& hull, std::pair<int, int> p) {
  for (size_t i = 0; i < hull.size(); ++i)
    if (Cross(hull[i], hull[(i + 1) % hull.size()], p) < 0) return false;
  return true;
}

// Floods from the first pixel through side and corner neighbours. A pixel is queued when its
// insertion into seen succeeds, so it is visited once and the loop ends.
bool EightConnected(const PixelSet& set) {
  if (set.empty()) return true;
  PixelSet seen{*set.begin()};
  std::deque<std::pair<int, int>> queue{*set.begin()};
  while (!queue.empty()) {
    const auto [x, y] = queue.front();
    queue.pop_front();
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (set.count({x + dx, y + dy}) && seen.insert({x + dx, y + dy}).second)
          queue.push_back({x + dx, y + dy});
  }
  return seen.size() == set.size();
}

}  // namespace

// Right and bottom are exclusive: the box 1, 1, 2, 2 holds the single pixel (1,1). The name
// becomes part of the test's name, so it must be unique.
struct EllipseCase {
  const char* name;
  int l, t, r, b;
  int width, height;     // of the raster
  std::string expected;  // pen '#', brush 'G'
};

class EllipsePicture : public testing::TestWithParam<EllipseCase> {};

TEST_P(EllipsePicture, OutlineInPenInsideInBrush) {
  const EllipseCase& c = GetParam();
  Raster raster(c.width, c.height);
  raster.Ellipse(c.l, c.t, c.r, c.b, colours::Black, colours::Green);
  EXPECT_EQ(picture::Of(raster), c.expected);
}

// ClippedNineByNine is the NineByNine shape moved by -4, so its columns and rows 4 to 8 show at 0
// to 4: row 7, ".#GGGGG#.", appears as "GGG#." in row 3. Huge has sides of 2^32 - 1, more than an
// int holds, and the small raster lies near its middle, hence all brush.
INSTANTIATE_TEST_SUITE_P(
    Boxes, EllipsePicture,
    testing::Values(
        EllipseCase{"OneByOne", 1, 1, 2, 2, 3, 3, Rows({"...", ".#.", "..."})},
        EllipseCase{"TwoByTwo", 1, 1, 3, 3, 4, 4, Rows({"....", ".##.", ".##.", "...."})},
        EllipseCase{"OneByFive", 1, 0, 2, 5, 3, 5, Rows({".#.", ".#.", ".#.", ".#.", ".#."})},
        EllipseCase{"FiveByOne", 0, 1, 5, 2, 5, 3, Rows({".....", "#####", "....."})},
        EllipseCase{"FourByThree", 0, 0, 4, 3, 4, 3, Rows({".##.", "#GG#", ".##."})},
        EllipseCase{"FourByFour", 2, 2, 6, 6, 8, 8,
                    Rows({"........", "........", "...##...", "..#GG#..", "..#GG#..", "...##...",
                          "........", "........"})},
        EllipseCase{"SixByFour", 0, 0, 6, 4, 6, 4, Rows({".####.", "#GGGG#", "#GGGG#", ".####."})},
        // Too thin for a rounded end: the middle rows reach both sides.
        EllipseCase{"EightByTwo", 0, 0, 8, 2, 8, 2, Rows({"########", "########"})},
        EllipseCase{"NineByNine", 0, 0, 9, 9, 9, 9,
                    Rows({"..#####..", ".#GGGGG#.", "#GGGGGGG#", "#GGGGGGG#", "#GGGGGGG#",
                          "#GGGGGGG#", "#GGGGGGG#", ".#GGGGG#.", "..#####.."})},
        EllipseCase{"NormalisedBox", 6, 6, 2, 2, 8, 8,
                    Rows({"........", "........", "...##...", "..#GG#..", "..#GG#..", "...##...",
                          "........", "........"})},
        EllipseCase{"ZeroWidth", 2, 0, 2, 3, 4, 3, Rows({"....", "....", "...."})},
        EllipseCase{"ZeroHeight", 0, 1, 4, 1, 4, 3, Rows({"....", "....", "...."})},
        EllipseCase{"ClippedNineByNine", -4, -4, 5, 5, 5, 5,
                    Rows({"GGGG#", "GGGG#", "GGGG#", "GGG#.", "###.."})},
        EllipseCase{"Huge", INT_MIN, INT_MIN, INT_MAX, INT_MAX, 3, 2, Rows({"GGG", "GGG"})},
        EllipseCase{"FarAway", 1000, 1000, 2000, 2000, 3, 2, Rows({"...", "..."})}),
    [](const testing::TestParamInfo<EllipseCase>& info) { return std::string(info.param.name); });

TEST(EllipsePixels, DragBoxesUseTheirColumnsAndRows) {
  struct Row {
    int l, t, r, b, minX, maxX, minY, maxY;
  };
  // Dragged from (5,5) to (2,2), and from (2,2) to (5,5).
  for (const Row& row : {Row{5, 5, 3, 2, 3, 4, 2, 4}, Row{2, 2, 6, 6, 2, 5, 2, 5}}) {
    // The larger coordinate is the exclusive one, whichever way the box was dragged: l = 5 and r =
    // 3 cover columns 3 and 4.
    const PixelSet set = Covered(EllipsePixels(row.l, row.t, row.r, row.b));
    ASSERT_FALSE(set.empty());
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (const auto& [x, y] : set) {
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    EXPECT_EQ(minX, row.minX);
    EXPECT_EQ(maxX, row.maxX);
    EXPECT_EQ(minY, row.minY);
    EXPECT_EQ(maxY, row.maxY);
  }
}

TEST(EllipsePixels, EmptyForZeroWidthOrHeight) {
  for (const auto& box : {std::array{3, 3, 3, 8}, std::array{3, 3, 8, 3}, std::array{0, 0, 0, 0}}) {
    const EllipseShape shape = EllipsePixels(box[0], box[1], box[2], box[3]);
    EXPECT_TRUE(shape.outline.empty());
    EXPECT_TRUE(shape.inside.empty());
  }
}

TEST(EllipsePixels, AnyCornerOrderGivesTheSameShape) {
  const EllipseShape base = EllipsePixels(1, 2, 8, 6);
  for (const auto& box : {std::array{8, 6, 1, 2}, std::array{8, 2, 1, 6}, std::array{1, 6, 8, 2}}) {
    const EllipseShape shape = EllipsePixels(box[0], box[1], box[2], box[3]);
    EXPECT_EQ(shape.outline, base.outline);
    // Spans are matched by index, so their order must agree too; unequal counts stop the test
    // before the loop could read past the end.
    ASSERT_EQ(shape.inside.size(), base.inside.size());
    for (size_t i = 0; i < shape.inside.size(); ++i) {
      EXPECT_EQ(shape.inside[i].y, base.inside[i].y);
      EXPECT_EQ(shape.inside[i].left, base.inside[i].left);
      EXPECT_EQ(shape.inside[i].right, base.inside[i].right);
    }
  }
}

// For every box size up to 24 x 24 and some long thin ones: the outline and
// the inside are disjoint and together a digitally convex set (every lattice
// point of its convex hull belongs to it) that touches all four sides of the
// box, lies within it and is symmetric about both middle lines; the outline is
// one pixel thick and connected.
TEST(EllipsePixels, ShapePropertiesOverBoxSizes) {
  std::vector<std::pair<int, int>> sizes;
  for (int w = 1; w <= 24; ++w)
    for (int h = 1; h <= 24; ++h) sizes.push_back({w, h});
  for (const auto& thin : {std::pair{100, 6}, {200, 4}, {60, 2}, {61, 3}, {150, 8}, {300, 12}}) {
    sizes.push_back(thin);
    sizes.push_back({thin.second, thin.first});
  }
  const int l = -3, t = 5;
  for (const auto& [w, h] : sizes) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    PixelSet outline, inside;
    int duplicates = 0;
    const PixelSet set = Covered(EllipsePixels(l, t, l + w, t + h), &outline, &inside, &duplicates);
    EXPECT_EQ(duplicates, 0);
    int minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
    for (const auto& [x, y] : set) {
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
      // Mirroring takes the sum of the first and last column less x: with l = -3 and w = 4, column
      // -3 maps to -6 + 4 - 1 + 3 = 0.
      EXPECT_TRUE(set.count({2 * l + w - 1 - x, y})) << "left-right mirror of " << x << "," << y;
      EXPECT_TRUE(set.count({x, 2 * t + h - 1 - y})) << "top-bottom mirror of " << x << "," << y;
    }
    EXPECT_EQ(minX, l);
    EXPECT_EQ(maxX, l + w - 1);
    EXPECT_EQ(minY, t);
    EXPECT_EQ(maxY, t + h - 1);
    for (const auto& [x, y] : inside) {
      for (const auto& n : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
        EXPECT_TRUE(set.count(n)) << "inside pixel on the edge " << x << "," << y;
    }
    // With the loop above this fixes the split: a pixel is outline exactly when one of its four
    // side neighbours lies outside the shape. A gap at a corner alone does not count.
    for (const auto& [x, y] : outline) {
      const bool edge = !set.count({x - 1, y}) || !set.count({x + 1, y}) ||
                        !set.count({x, y - 1}) || !set.count({x, y + 1});
      EXPECT_TRUE(edge) << "outline pixel with no side outside " << x << "," << y;
    }
    EXPECT_TRUE(EightConnected(outline));
    // A box one pixel wide or high gives a hull without area, and 1 x 1 an empty one that accepts
    // any point, so there the shape must simply fill the box.
    if (w > 1 && h > 1) {
      const auto hull = Hull(set);
      for (int y = t; y < t + h; ++y) {
        for (int x = l; x < l + w; ++x) {
          if (!set.count({x, y})) {
            EXPECT_FALSE(InHull(hull, {x, y})) << "hole at " << x << "," << y;
          }
        }
      }
    } else {
      EXPECT_EQ(static_cast<int>(set.size()), w * h);
    }
  }
}

TEST(RasterEllipse, PaintsExactlyTheEllipsePixels) {
  // The box spans columns -3 to 8 and rows -2 to 6, so it sticks out of the 7 x 6 raster on all
  // four sides.
  const int l = -3, t = -2, r = 9, b = 7;
  Raster raster(7, 6, colours::Grey);
  raster.Ellipse(l, t, r, b, colours::Black, colours::Green);
  Raster expected(7, 6, colours::Grey);
  const EllipseShape shape = EllipsePixels(l, t, r, b);
  for (const Point& p : shape.outline) expected.SetPixel(p.x, p.y, colours::Black);
  for (const Span& s : shape.inside)
    for (int x = s.left; x <= s.right; ++x) expected.SetPixel(x, s.y, colours::Green);
  EXPECT_EQ(picture::Of(raster), picture::Of(expected));
}
