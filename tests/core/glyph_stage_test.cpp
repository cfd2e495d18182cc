#include "model/glyph_stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glyph_picture.h"

namespace {

struct BoxCase {
  std::vector<std::string> picture;  // a 6 x 6 cell
  int ascent;
  InkBox ink;
  int baselineOffset;
};

class GlyphStageBox : public testing::TestWithParam<BoxCase> {};

TEST_P(GlyphStageBox, InkBoxAndOffsetFromTheBaseline) {
  const BoxCase& c = GetParam();
  Font font;
  font.X = font.Y = 6;
  font.KS = 4;
  font.SetAscent(c.ascent);
  font.SetWidth(1, 4);
  DotMatrix dots{};
  for (size_t r = 0; r < c.picture.size(); ++r)
    for (size_t col = 0; col < c.picture[r].size(); ++col)
      dots[col][r] = c.picture[r][col] == '#' ? 1 : 0;
  // A dot outside the cell is no ink of it.
  dots[6][0] = dots[0][6] = 1;
  font.GlyphSet[1] = dots;

  const StagedGlyph glyph = StageGlyphs(font, {1, 1}, GlyphKeys::Codes).at(0);
  EXPECT_EQ(glyph.code, 1);
  EXPECT_EQ(glyph.character, U'\x01');
  EXPECT_EQ(glyph.advance, 4);
  EXPECT_EQ(glyph.ink, c.ink);
  EXPECT_EQ(glyph.baselineOffset, c.baselineOffset);
  dots[6][0] = dots[0][6] = 0;
  std::string rows;
  for (int r = 0; r < 6; ++r)
    for (int col = 0; col <= 6; ++col)
      rows += col == 6 ? '\n' : (glyph.rows[r] >> col & 1) != 0 ? '#' : '.';
  EXPECT_EQ(rows, PictureOfDots(dots, 6, 6) + "\n");
  EXPECT_EQ(glyph.rows[6], 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GlyphStageBox,
    testing::Values(
        // No ink: an empty box on the baseline, whatever the ascent.
        BoxCase{{}, 4, {}, 0},
        // A bottom row on cell row A - 1 is on the baseline (0).
        BoxCase{{"......", "..##..", "..#...", ".#....", "......", "......"}, 4, {1, 1, 3, 3}, 0},
        // Without metrics the baseline is under the last row.
        BoxCase{{"......", "......", "......", "......", "...#..", "......"}, 6, {3, 4, 1, 1}, 1},
        // Under the baseline the offset is negative.
        BoxCase{
            {"......", "......", "......", "#.....", "#....#", "......"}, 3, {0, 3, 6, 2}, -2}));

TEST(GlyphStage, KeysAsTheCodePageHasThem) {
  Font font;
  font.KS = 256;
  font.Codes = CodePage::Windows1251;
  // 0x98 stands for no character in Windows-1251.
  const CodeRange codes{0x97, 0xC0};
  std::vector<StagedGlyph> glyphs = StageGlyphs(font, codes, GlyphKeys::Characters);
  ASSERT_EQ(glyphs.size(), static_cast<size_t>(codes.Count() - 1));
  EXPECT_EQ(glyphs[0].code, 0x97);
  EXPECT_EQ(glyphs[0].character, U'\u2014');
  EXPECT_EQ(glyphs[1].code, 0x99);
  EXPECT_EQ(glyphs.back().character, U'\u0410');
  // Its own codes: every code of the range, in order.
  for (const GlyphKeys keys : {GlyphKeys::Codes, GlyphKeys::Characters}) {
    font.Codes = keys == GlyphKeys::Codes ? CodePage::Windows1251 : CodePage::None;
    glyphs = StageGlyphs(font, codes, keys);
    ASSERT_EQ(glyphs.size(), static_cast<size_t>(codes.Count()));
    for (size_t i = 0; i < glyphs.size(); ++i) {
      EXPECT_EQ(glyphs[i].code, codes.first + static_cast<int>(i));
      EXPECT_EQ(glyphs[i].character, static_cast<char32_t>(glyphs[i].code));
    }
  }
}

}  // namespace
