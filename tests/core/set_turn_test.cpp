// The whole set turned a quarter (or a half): X and Y swap, every glyph of
// the store turns, the widths follow the ink and the baseline goes.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "font_compare.h"
#include "glyph_picture.h"
#include "model/glyph_transform.h"

namespace {

// Lines of a picture, top row first.
std::vector<std::string> Lines(const std::string& picture) {
  std::vector<std::string> lines(1);
  for (char c : picture)
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back().push_back(c);
  return lines;
}

// The picture turned clockwise as one turns a sheet of paper: the left
// column, read upwards, becomes the top row.
std::string PictureTurnedRight(const std::string& picture) {
  const std::vector<std::string> rows = Lines(picture);
  std::string turned;
  for (std::size_t c = 0; c < rows[0].size(); ++c) {
    if (c > 0) turned.push_back('\n');
    for (std::size_t r = rows.size(); r-- > 0;) turned.push_back(rows[r][c]);
  }
  return turned;
}

// Where each lit dot lands, one quarter clockwise at a time: a dot at (c, r)
// of a w by h region goes to (h - 1 - r, c) of an h by w one.
DotMatrix ReferenceTurn(const DotMatrix& dots, int x, int y, int quarters) {
  DotMatrix region{};
  for (int c = 0; c < x; ++c)
    for (int r = 0; r < y; ++r) region[c][r] = dots[c][r];
  int w = x, h = y;
  for (int q = 0; q < (quarters % 4 + 4) % 4; ++q) {
    DotMatrix next{};
    for (int c = 0; c < w; ++c)
      for (int r = 0; r < h; ++r)
        if (region[c][r] != 0) next[h - 1 - r][c] = region[c][r];
    region = next;
    std::swap(w, h);
  }
  return region;
}

// The right edge of the ink + 1, by columns from the right; 1 for no ink.
int ReferenceInkWidth(const DotMatrix& dots, int x, int y) {
  for (int c = x - 1; c >= 0; --c)
    for (int r = 0; r < y; ++r)
      if (dots[c][r] != 0) return c + 1;
  return 1;
}

const char* const kLetterF5x7 =
    "#####\n"
    "#....\n"
    "#....\n"
    "####.\n"
    "#....\n"
    "#....\n"
    "#....";

struct PictureRow {
  const char* name;
  int quarters;
  const char* after;  // 7 by 5 or 5 by 7
};

const PictureRow kPictureRows[] = {
    {"Right", 1,
     "#######\n"
     "...#..#\n"
     "...#..#\n"
     "...#..#\n"
     "......#"},
    {"Half", 2,
     "....#\n"
     "....#\n"
     "....#\n"
     ".####\n"
     "....#\n"
     "....#\n"
     "#####"},
    {"Left", 3,
     "#......\n"
     "#..#...\n"
     "#..#...\n"
     "#..#...\n"
     "#######"},
    {"LeftAsMinusOne", -1,
     "#......\n"
     "#..#...\n"
     "#..#...\n"
     "#..#...\n"
     "#######"},
};

void PrintTo(const PictureRow& row, std::ostream* out) { *out << row.name; }

class SetTurnPicture : public testing::TestWithParam<PictureRow> {};

TEST_P(SetTurnPicture, TurnsTheLetterAndDropsTheDotsAround) {
  const PictureRow& row = GetParam();
  Font font;
  font.X = 5;
  font.Y = 7;
  font.KS = 16;
  font.GlyphSet[3] = DotsAroundPicture(kLetterF5x7, 7);
  ASSERT_TRUE(TurnSet(font, row.quarters));
  const bool odd = row.quarters % 2 != 0;
  EXPECT_EQ(font.X, odd ? 7 : 5);
  EXPECT_EQ(font.Y, odd ? 5 : 7);
  EXPECT_EQ(PictureOfDots(font.GlyphSet[3], font.X, font.Y), row.after);
  EXPECT_EQ(font.GlyphSet[3], DotsWithinCell(font.GlyphSet[3], font.X, font.Y))
      << "a dot outside the turned region";
  // The table is checked against the paper turn too.
  std::string turned = kLetterF5x7;
  for (int q = 0; q < (row.quarters + 4) % 4; ++q) turned = PictureTurnedRight(turned);
  EXPECT_EQ(turned, row.after);
}

INSTANTIATE_TEST_SUITE_P(Pictures, SetTurnPicture, testing::ValuesIn(kPictureRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct RandomRow {
  const char* name;
  int x, y;
  bool unicode;
  bool widths;  // the set has widths (and a baseline)
  unsigned seed;
};

const RandomRow kRandomRows[] = {
    {"Set5x7", 5, 7, false, true, 11},
    {"Set8x16", 8, 16, false, true, 12},
    {"Set16x32", 16, 32, false, true, 13},
    {"Set16x32NoWidths", 16, 32, false, false, 14},
    {"Unicode8x16", 8, 16, true, true, 15},
    {"Set32x3", kMaxDots, 3, false, true, 16},
    {"Unicode5x7NoWidths", 5, 7, true, false, 17},
};

void PrintTo(const RandomRow& row, std::ostream* out) { *out << row.name; }

Font RandomSet(const RandomRow& row) {
  Font font;
  if (row.unicode) {
    MakeRandomUnicodeSet(font, row.x, row.y, 300, row.seed);
  } else {
    font.X = row.x;
    font.Y = row.y;
    font.KS = 200;
    font.Codes = CodePage::Cp437;
    font.Layout = LayoutMode{Orientation::G, ByteOrder::H, BitOrder::R, HexKind::heb};
    // Dots everywhere, beyond X by Y and KS too.
    FillRandomly(font.GlyphSet, row.seed);
    font.Absent.set(7);
    std::mt19937 random(row.seed);
    font.SetAscent(1 + static_cast<int>(random() % static_cast<unsigned>(row.y)));
    for (int g = 0; g < kMaxGlyphs; ++g)
      font.SetWidth(g, 1 + static_cast<int>(random() % static_cast<unsigned>(row.x)));
  }
  if (!row.widths)
    font.Metrics.Widths = SharedVector<uint8_t>(font.Metrics.Widths.size());
  return font;
}

class SetTurnRandom : public testing::TestWithParam<RandomRow> {};

TEST_P(SetTurnRandom, EveryGlyphTurnsAsTheReferenceWithItsInkWidth) {
  const RandomRow& row = GetParam();
  const Font before = RandomSet(row);
  for (int quarters : {1, 2, 3}) {
    SCOPED_TRACE(quarters);
    Font font = before;
    ASSERT_TRUE(TurnSet(font, quarters));
    const bool odd = quarters % 2 == 1;
    ASSERT_EQ(font.X, odd ? before.Y : before.X);
    ASSERT_EQ(font.Y, odd ? before.X : before.Y);
    ASSERT_EQ(font.GlyphSet.size(), before.GlyphSet.size());
    for (int g = 0; g < font.GlyphSet.size(); ++g) {
      const DotMatrix expected = ReferenceTurn(before.GlyphSet[g], before.X, before.Y, quarters);
      ASSERT_EQ(FirstDotDifference(font.GlyphSet[g], expected, "glyph " + std::to_string(g)), "");
      const int width = row.widths ? ReferenceInkWidth(expected, font.X, font.Y) : font.X;
      ASSERT_EQ(font.Width(g), width) << "glyph " << g;
    }
    EXPECT_EQ(font.Metrics.Ascent, 0);
    EXPECT_EQ(font.Ascent(), font.Y);
    EXPECT_EQ(font.Metrics.Widths.size(), before.Metrics.Widths.size());
    // Nothing else of the set changes.
    Font rest = font;
    rest.X = before.X;
    rest.Y = before.Y;
    rest.GlyphSet = before.GlyphSet;
    rest.Metrics = before.Metrics;
    EXPECT_EQ(FontDifference(rest, before), "");
  }
}

// Without metrics, and with no dot outside X by Y, the way back is exact.
TEST_P(SetTurnRandom, RightThenLeftAndFourTurnsGiveTheSetBack) {
  const RandomRow& row = GetParam();
  Font before = RandomSet(row);
  const std::size_t glyphs = before.Metrics.Widths.size();
  before.Metrics = FontMetrics{};
  before.Metrics.Widths = SharedVector<uint8_t>(glyphs);
  for (int g = 0; g < before.GlyphSet.size(); ++g)
    before.GlyphSet[g] = DotsWithinCell(before.GlyphSet[g], before.X, before.Y);
  const std::vector<std::vector<int>> ways = {{1, 3}, {3, 1}, {1, 1, 1, 1}, {3, 3, 3, 3}, {2, 2}};
  for (const std::vector<int>& way : ways) {
    Font font = before;
    for (int quarters : way) ASSERT_TRUE(TurnSet(font, quarters));
    EXPECT_EQ(FontDifference(font, before), "") << way.size() << " turns from " << way[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, SetTurnRandom, testing::ValuesIn(kRandomRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SetTurnTest, NoTurnChangesNothing) {
  const Font before = RandomSet(kRandomRows[0]);
  for (int quarters : {0, 4, -4}) {
    Font font = before;
    EXPECT_TRUE(TurnSet(font, quarters));
    EXPECT_EQ(FontDifference(font, before), "");
  }
}

// Every size the limits allow turns; a shape whose turned sides would leave
// them does not, and the set stays as it was.
TEST(SetTurnTest, FitsOnlyWhereTheTurnedSidesAreWithinTheLimits) {
  const auto within = [](int side) { return side >= kMinSide && side <= kMaxDots; };
  for (int x = 1; x <= kMaxDots + 2; ++x)
    for (int y = 1; y <= kMaxDots + 2; ++y) {
      FontShape shape;
      shape.X = x;
      shape.Y = y;
      for (int quarters : {1, 2, 3})
        ASSERT_EQ(SetTurnFits(shape, quarters), within(x) && within(y)) << x << " x " << y;
    }
  Font font;
  font.X = kMaxDots + 1;
  font.Y = 8;
  FillRandomly(font.GlyphSet, 3);
  const Font before = font;
  EXPECT_FALSE(TurnSet(font, 1));
  EXPECT_EQ(FontDifference(font, before), "");
}

}  // namespace
