/*
 * Checks how StretchCopy scales one rectangle onto another, with each axis mapped by itself. When
 * an axis shrinks, source j of s lands on floor(j * d / s) of d places, and sources that meet are
 * combined by bitwise AND, so black beats white. When it grows, place i takes source floor(i * s /
 * d), so some sources repeat. The case table covers these rules and the clipping, and the later
 * tests apply them to whole thumbnail-sized pictures and to copies within one raster.
 */
#include <gtest/gtest.h>

#include "picture.h"
#include "raster.h"

using picture::FromRows;
using picture::Rows;

struct StretchCase {
  const char* name;
  std::vector<std::string_view> source;
  int sl, st, sr, sb;
  int width, height;  // of the grey destination
  int dl, dt, dr, db;
  std::string expected;
};

class StretchCopyOf : public testing::TestWithParam<StretchCase> {};

TEST_P(StretchCopyOf, MapsNearestAndMergesWithAnd) {
  const StretchCase& c = GetParam();
  // The width comes from the first row alone, so a case needs at least one row and all its rows
  // equally long.
  Raster source(static_cast<int>(c.source[0].size()), static_cast<int>(c.source.size()));
  for (int y = 0; y < source.Height(); ++y)
    for (int x = 0; x < source.Width(); ++x) source.SetPixel(x, y, picture::Colour(c.source[y][x]));
  // Grey marks the pixels the copy leaves alone, which white could not.
  Raster target(c.width, c.height, colours::Grey);
  target.StretchCopy(source, c.sl, c.st, c.sr, c.sb, c.dl, c.dt, c.dr, c.db);
  EXPECT_EQ(picture::Of(target), c.expected);
}

// For 5 onto 4 the places are 0, 0, 1, 2, 3, so "#.#.#" becomes "##.#". In DestinationClipped, 2
// sources cover 4 columns from column 1 and the surface ends after two of them, both from source
// 0: the scale follows the full rectangle, not its visible part. In SourceMergeIgnoresOutside,
// sources -2 and -1 would fill column 0, which therefore stays grey.
INSTANTIATE_TEST_SUITE_P(
    Copies, StretchCopyOf,
    testing::Values(
        StretchCase{"SameSize",
                    {"#.R", "G.#"},
                    0,
                    0,
                    3,
                    2,
                    4,
                    3,
                    1,
                    1,
                    4,
                    3,
                    Rows({"gggg", "g#.R", "gG.#"})},
        // 5 onto 4: sources 0 and 1 merge, black winning over white.
        StretchCase{"ShrinkMergesFirstPair", {"#.#.#"}, 0, 0, 5, 1, 4, 1, 0, 0, 4, 1, "##.#"},
        StretchCase{"ShrinkKeepsLoneDot", {".#..."}, 0, 0, 5, 1, 4, 1, 0, 0, 4, 1, "#..."},
        StretchCase{"ShrinkWhiteStaysWhite", {"....#"}, 0, 0, 5, 1, 4, 1, 0, 0, 4, 1, "...#"},
        // 2 onto 5: destination i takes source floor(2i/5).
        StretchCase{"Enlarge", {".#"}, 0, 0, 2, 1, 5, 1, 0, 0, 5, 1, "...##"},
        StretchCase{"EnlargeByOneRepeatsTheFirst", {"#.R"}, 0, 0, 3, 1, 4, 1, 0, 0, 4, 1, "##.R"},
        StretchCase{"ShrinkColumnVertically",
                    {".", "#", ".", ".", "G"},
                    0,
                    0,
                    1,
                    5,
                    1,
                    4,
                    0,
                    0,
                    1,
                    4,
                    Rows({"#", ".", ".", "G"})},
        StretchCase{
            "BothAxes", {"#...", "....", "...#"}, 0, 0, 4, 3, 2, 2, 0, 0, 2, 2, Rows({"#.", ".#"})},
        StretchCase{"SourceSubRectangle",
                    {"####", "#.G#", "####"},
                    1,
                    1,
                    3,
                    2,
                    4,
                    2,
                    0,
                    1,
                    4,
                    2,
                    Rows({"gggg", "..GG"})},
        StretchCase{"DestinationClipped",
                    {"#.", ".#"},
                    0,
                    0,
                    2,
                    2,
                    3,
                    3,
                    1,
                    1,
                    5,
                    5,
                    Rows({"ggg", "g##", "g##"})},
        StretchCase{"DestinationOverLeftTop",
                    {"#.", ".G"},
                    0,
                    0,
                    2,
                    2,
                    3,
                    3,
                    -2,
                    -2,
                    2,
                    2,
                    Rows({"GGg", "GGg", "ggg"})},
        // Sources off the raster take no part; where none is left the
        // destination stays as it was.
        StretchCase{"SourcePartlyOutside", {"#."}, -1, 0, 3, 1, 4, 1, 0, 0, 4, 1, "g#.g"},
        StretchCase{"SourceMergeIgnoresOutside", {".#"}, -2, 0, 2, 1, 2, 1, 0, 0, 2, 1, "g#"},
        StretchCase{"EmptySource", {"#"}, 0, 0, 0, 1, 2, 1, 0, 0, 2, 1, "gg"},
        StretchCase{"InvertedDestination", {"#"}, 0, 0, 1, 1, 2, 1, 2, 0, 0, 1, "gg"}),
    [](const testing::TestParamInfo<StretchCase>& info) { return std::string(info.param.name); });

// Grey with green shows that the merge works on bits: 220 & 50 is 16, where taking the smaller of
// the two values would give 50.
TEST(StretchCopy, MergedColoursCombineByBitwiseAnd) {
  struct Row {
    Rgb a, b, merged;
  };
  for (const Row& row : {Row{colours::White, colours::Grey, colours::Grey},
                         Row{colours::Grey, colours::Green, Rgb{220 & 50, 220, 220 & 50}},
                         Row{colours::Red, colours::Green, Rgb{50, 0, 0}},
                         Row{colours::White, colours::White, colours::White},
                         Row{colours::Black, colours::White, colours::Black}}) {
    Raster source(2, 1);
    source.SetPixel(0, 0, row.a);
    source.SetPixel(1, 0, row.b);
    Raster target(1, 1);
    target.StretchCopy(source, 0, 0, 2, 1, 0, 0, 1, 1);
    EXPECT_EQ(target.Pixel(0, 0), row.merged);
  }
}

// Every single black dot of a 19 x 19 thumbnail survives the shrinking
// copies onto 18 x 18 and 17 x 17, at the place of its source index, alone.
TEST(StretchCopy, ThumbnailShrinksKeepEveryDot) {
  for (const int size : {18, 17}) {
    for (int sy = 0; sy < 19; ++sy) {
      for (int sx = 0; sx < 19; ++sx) {
        // One row and one column larger than the part copied, so the source rectangle ends inside
        // the raster.
        Raster thumbnail(20, 20);
        thumbnail.SetPixel(sx, sy, colours::Black);
        // Red must vanish completely, which shows that the merge is among source pixels and not
        // with the old destination.
        Raster cell(size, size, colours::Red);
        cell.StretchCopy(thumbnail, 0, 0, 19, 19, 0, 0, size, size);
        Raster expected(size, size);
        // Onto 17, sources 0 and 1 share place 0, and 9 and 10 share place 8: 9 * 17 / 19 and 10 *
        // 17 / 19 both round down to 8.
        expected.SetPixel(sx * size / 19, sy * size / 19, colours::Black);
        ASSERT_EQ(picture::Of(cell), picture::Of(expected)) << sx << "," << sy << " to " << size;
      }
    }
  }
}

TEST(StretchCopy, CheckerShrinksWithBlackWinningInTheMergedLines) {
  Raster checker(19, 19);
  for (int y = 0; y < 19; ++y)
    for (int x = 0; x < 19; ++x)
      if ((x + y) % 2 == 0) checker.SetPixel(x, y, colours::Black);
  Raster cell(18, 18);
  cell.StretchCopy(checker, 0, 0, 19, 19, 0, 0, 18, 18);
  // Sources 0 and 1 merge into 0 on both axes; source j > 1 lands on j - 1.
  for (int y = 0; y < 18; ++y) {
    for (int x = 0; x < 18; ++x) {
      // Away from the first lines the source is (x + 1, y + 1), whose sum has the same parity as x
      // + y. In row or column 0 two neighbours of opposite colour merge, so one of them is always
      // black.
      const bool black = x == 0 || y == 0 || (x + y) % 2 == 0;
      EXPECT_EQ(cell.Pixel(x, y), black ? colours::Black : colours::White) << x << "," << y;
    }
  }
}

// 18 x 18 onto 19 x 19: exactly one column and one row are drawn twice, the
// first ones, and no source pixel is lost.
TEST(StretchCopy, BrowseEnlargementRepeatsOneRowAndOneColumn) {
  Raster diagonal(20, 20);
  for (int i = 0; i < 18; ++i) diagonal.SetPixel(1 + i, 1 + i, colours::Black);
  Raster entry(19, 19, colours::Red);
  entry.StretchCopy(diagonal, 1, 1, 19, 19, 0, 0, 19, 19);
  auto column = [&](int x) { return picture::Of(entry, x, 0, x + 1, 19); };
  auto row = [&](int y) { return picture::Of(entry, 0, y, 19, y + 1); };
  for (int i = 1; i < 19; ++i) {
    // Each source column has its dot in a different row, so two equal columns must come from the
    // same source. With 19 columns and one repeat, all 18 sources are present.
    EXPECT_EQ(column(i) == column(i - 1), i == 1) << "columns " << i - 1 << " and " << i;
    EXPECT_EQ(row(i) == row(i - 1), i == 1) << "rows " << i - 1 << " and " << i;
  }
  // The first source is doubled on both axes, so its single dot becomes a 2 x 2 block.
  EXPECT_EQ(picture::Of(entry, 0, 0, 4, 4), Rows({"##..", "##..", "..#.", "...#"}));
  EXPECT_EQ(entry.Pixel(18, 18), colours::Black);
}

// The first copy overlaps itself, and reading pixels already written would give "####". In the
// second, sources 2 and 3 merge into column 0, and 4 and 5 into column 1; the dot at column 4 lies
// outside the destination and stays.
TEST(StretchCopy, CopyWithinOneRasterReadsTheOriginal) {
  Raster raster = FromRows({"#G.."});
  raster.StretchCopy(raster, 0, 0, 3, 1, 1, 0, 4, 1);
  EXPECT_EQ(picture::Of(raster), "##G.");
  Raster shrink = FromRows({"....#."});
  shrink.StretchCopy(shrink, 2, 0, 6, 1, 0, 0, 2, 1);
  EXPECT_EQ(picture::Of(shrink), ".#..#.");
}
