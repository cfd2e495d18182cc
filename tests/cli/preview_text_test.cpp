// The converter's --preview as a function: the glyphs of a text and their
// picture in "#" and ".".
#include <gtest/gtest.h>

#include "glyph_picture.h"
#include "preview.h"

namespace {

// 3 x 3: "L" and "Ж"; in a Unicode set also an arrow past the single-byte range.
Font SetOf(bool unicode) {
  Font font;
  font.X = 3;
  font.Y = 3;
  if (unicode) font.MakeUnicode({U'L', U'Ж', U'→'});
  const int l = font.GlyphOf(U'L'), zhe = font.GlyphOf(U'Ж');
  font.GlyphSet[l] = DotsFromPicture({"#..", "#..", "###"});
  font.GlyphSet[zhe] = DotsFromPicture({"#.#", ".#.", "#.#"});
  if (unicode) font.GlyphSet[2] = DotsFromPicture({".#.", "###", ".#."});
  return font;
}

// Mixed text in a Unicode set: each character its glyph, one the set lacks
// the window's dotted box.
TEST(PreviewText, AUnicodeSetDrawsMixedTextAndBoxesForWhatItLacks) {
  const Font font = SetOf(true);
  const PreviewCodes codes = PreviewCodesOf("LЖ☃→", font);
  EXPECT_EQ(codes.error, "");
  EXPECT_EQ(codes.glyphs, (std::vector<int>{0, 1, -1, 2}));
  EXPECT_EQ(PreviewPicture(font, codes.glyphs),
            "#...#.#.#.#..#.\n"
            "#....#......###\n"
            "###.#.#.#.#..#.\n");
}

// A set of a single-byte page: as before, a character without a code, or
// past KS, refuses the text; the rest are its codes.
TEST(PreviewText, ASingleBytePageTakesCodesAndRefusesWhatItLacks) {
  Font font = SetOf(false);
  const struct {
    const char* text;
    std::vector<int> glyphs;
    const char* error;
  } rows[] = {
      {"LЖ", {'L', 0xC6}, ""},
      {"L☃", {}, "character U+2603 has no code in windows-1251"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const PreviewCodes codes = PreviewCodesOf(row.text, font);
    EXPECT_EQ(codes.error, row.error);
    if (*row.error == '\0') {
      EXPECT_EQ(codes.glyphs, row.glyphs);
    }
  }
  EXPECT_EQ(PreviewPicture(font, {'L', 0xC6}), "#...#.#\n#....#.\n###.#.#\n");
  font.KS = 100;
  EXPECT_EQ(PreviewCodesOf("Ж", font).error,
            "character U+0416 (code 198) is outside the set of 100 glyphs");
}

}  // namespace
