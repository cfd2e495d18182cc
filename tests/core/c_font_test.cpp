// Firmware fonts read back from C: a GFX header in the library's own style,
// ours and our C arrays through a round trip, and what is refused.

#include <gtest/gtest.h>

#include "font_compare.h"
#include "formats/c_array.h"
#include "formats/gfx.h"
#include "glyph_picture.h"

namespace {

// As the library's fontconvert writes them: two glyphs from 0x66, 'f' with
// a dot left of the origin, 'g' two rows below the cursor's row.
constexpr char kLibraryStyle[] = R"(// Made up in the style of Fonts/*.h
const uint8_t TinyBitmaps[] PROGMEM = {
  0x3C, 0x80, /* f */ 0x7A, 0x5E, 0x17, 0x80};

const GFXglyph TinyGlyphs[] PROGMEM = {
  {     0,   3,   3,   3,   -1,   -2 },   // 0x66 'f'
  {     2,   4,   5,   5,    0,   -2 } };  // 0x67 'g'

const GFXfont Tiny PROGMEM = {
  (uint8_t  *)TinyBitmaps,
  (GFXglyph *)TinyGlyphs,
  0x66, 0x67, 7 };

// Approx. 10 bytes
)";

// Works the cell out by hand from the two glyph records. The text names no code page, so this also
// fixes the page that the reader falls back on for such a header.
TEST(CFont, ALibraryStyleGfxFontTakesTheCellOfItsBoxes) {
  const FontImport font = ReadCFont(kLibraryStyle);
  ASSERT_TRUE(font.accepted) << font.message;
  // Columns -1..4 (g's box and advance), rows from 2 above the cursor's row
  // (1 - yOffset = 3 rows at and above it) to 2 below it.
  EXPECT_EQ(font.X, 6);
  EXPECT_EQ(font.Y, 5);
  EXPECT_EQ(font.metrics.Ascent, 3);
  // KS counts slots from code 0, not glyphs in the header: the last code is 0x67, so 0x68 slots,
  // although two glyphs are defined.
  EXPECT_EQ(font.KS, 0x68);
  EXPECT_EQ(font.codePage, CodePage::Windows1251);
  // f: 0x3C 0x80 = 001 111 001: its box from column 0 of the cell.
  EXPECT_EQ(PictureOfDots(font.glyphs['f'], 6, 5), "..#...\n###...\n..#...\n......\n......");
  // g: 0111 1010 0101 1110 0001, four a row, at column 1, from the top row.
  EXPECT_EQ(PictureOfDots(font.glyphs['g'], 6, 5), "..###.\n.#.#..\n..#.#.\n.###..\n....#.");
  // A bare Font with the imported cell and metrics, so that Origin and Width can turn the stored
  // metrics back into a pen column and advances.
  Font widths;
  widths.X = 6, widths.Y = 5, widths.Metrics = font.metrics;
  // g's box starts a column left of the pen, so the pen stands at column 1
  // and each width is the font's advance from there.
  EXPECT_EQ(widths.Origin(), 1);
  // The xAdvance of 3 in the table, counted from the pen at column 1 and not from the cell's left
  // edge.
  EXPECT_EQ(widths.Width('f'), 3);
  EXPECT_EQ(widths.Width('g'), 5);
  // 0x65 lies just below the first code: its slot is within KS but must stay blank.
  EXPECT_EQ(PictureOfDots(font.glyphs['e'], 6, 5), "......\n......\n......\n......\n......");
}

// One set to write and read back. An ascent of 0 leaves the baseline unset, no range means the
// whole set is written, and layout must be letters that LayoutOfLetters accepts.
struct RoundTrip {
  int x, y, ks;
  CodePage page;
  int ascent;
  bool proportional;
  std::optional<CodeRange> range;
  const char* layout;
};

class CFontRoundTrip : public testing::TestWithParam<RoundTrip> {};

// What the font holds of the set: the codes of the range, the rest empty.
Font Held(Font font, std::optional<CodeRange> range) {
  if (!range) return font;
  // Goes to the end of the store, not to KS, because the tests compare the whole GlyphSet: dots
  // left past the range would count as a difference.
  for (int g = 0; g < kMaxGlyphs; ++g)
    if (g < range->first || g > range->last) {
      font.GlyphSet[g] = {};
      font.Metrics.Widths.Set(static_cast<std::size_t>(g), 0);
    }
  // Codes below the range keep their empty slots, so a set of 128 with the range 32..126 is held
  // as 127 slots.
  font.KS = range->last + 1;
  return font;
}

TEST_P(CFontRoundTrip, OurGfxHeadersAndCArraysReadBackIntoTheSameSet) {
  const RoundTrip& row = GetParam();
  Font font;
  font.X = row.x, font.Y = row.y, font.KS = row.ks, font.Codes = row.page;
  // The seed comes from the cell alone, 5 * 31 + 7 = 162 for 5 x 7, so a row gets the same seed on
  // each run.
  FillRandomly(font.GlyphSet, static_cast<unsigned>(row.x * 31 + row.y));
  // Only dots inside the cell are the set's.
  for (auto& glyph : font.GlyphSet)
    for (int c = 0; c < kMaxDots; ++c)
      for (int r = 0; r < kMaxDots; ++r)
        if (c >= row.x || r >= row.y) glyph[c][r] = 0;
  if (row.ascent) font.SetAscent(row.ascent);
  // Spreads the widths over 1..x, so none is zero or wider than the cell: for x = 8 the codes 0,
  // 1, 2, 3 get 1, 4, 7, 2.
  if (row.proportional)
    for (int g = 0; g < row.ks; ++g) font.SetWidth(g, 1 + (g * 3) % row.x);
  // value() throws on letters that are no layout, so a mistyped row fails here and is not tested
  // with some other layout.
  font.Layout = LayoutOfLetters(row.layout).value();
  // The expected result for both formats. It is made after the ascent and widths are set, since it
  // copies the metrics.
  const Font held = Held(font, row.range);
  const std::string name = std::to_string(row.x) + "x" + std::to_string(row.y) + " " + row.layout;

  const FontImport gfx = ReadCFont(WriteGfxFont(font, "f", "test", false, row.range));
  ASSERT_TRUE(gfx.accepted) << name << ": " << gfx.message;
  EXPECT_EQ(gfx.X, row.x) << name;
  EXPECT_EQ(gfx.Y, row.y) << name;
  EXPECT_EQ(gfx.KS, held.KS) << name;
  EXPECT_EQ(gfx.codePage, row.page) << name;
  EXPECT_TRUE(gfx.metrics == held.Metrics) << name;
  EXPECT_TRUE(gfx.glyphs == held.GlyphSet) << name;
  // A dot outside the cell found by the reader would be counted here; the sets were cleared
  // outside their cells above.
  EXPECT_EQ(gfx.droppedDots, 0) << name;

  // Both forms of the C array, with and without the header style, must give the same set, and
  // unlike the GFX font they also carry the byte layout.
  for (const bool header : {true, false}) {
    const FontImport array = ReadCFont(WriteCArray(font, "f", header, "test", false, row.range));
    ASSERT_TRUE(array.accepted) << name << ": " << array.message;
    EXPECT_EQ(array.X, row.x) << name;
    EXPECT_EQ(array.Y, row.y) << name;
    EXPECT_EQ(array.KS, held.KS) << name;
    EXPECT_EQ(array.codePage, row.page) << name;
    // Guards the dereference below: a failed ASSERT leaves the test body.
    ASSERT_TRUE(array.layout.has_value());
    EXPECT_EQ(LayoutLetters(*array.layout), row.layout) << name;
    EXPECT_TRUE(array.metrics == held.Metrics) << name;
    EXPECT_TRUE(array.glyphs == held.GlyphSet) << name;
  }
}

// The widths stand at and just past whole bytes (8, 16, 17, 32, 33) and go up to the 64 dots a
// cell may have. Both sets of fewer than 256 glyphs have a range, so Held clears the random dots
// past their end; a short set without a range would keep them in the expected result.
INSTANTIATE_TEST_SUITE_P(
    Sets, CFontRoundTrip,
    testing::Values(RoundTrip{5, 7, 256, CodePage::Windows1251, 0, false, std::nullopt, "VLS"},
                    RoundTrip{8, 16, 256, CodePage::Cp866, 12, true, std::nullopt, "GHR"},
                    RoundTrip{16, 16, 128, CodePage::UsAscii, 0, true, CodeRange{32, 126}, "VHS"},
                    RoundTrip{17, 9, 200, CodePage::Koi8R, 7, false, CodeRange{65, 199}, "GLR"},
                    RoundTrip{32, 32, 256, CodePage::None, 25, true, std::nullopt, "VLR"},
                    RoundTrip{33, 57, 256, CodePage::Cp866, 40, true, std::nullopt, "GLS"},
                    RoundTrip{64, 9, 256, CodePage::Windows1251, 0, false, std::nullopt, "VHR"},
                    RoundTrip{64, 64, 256, CodePage::None, 50, true, std::nullopt, "GHS"},
                    RoundTrip{57, 64, 256, CodePage::Koi8R, 0, false, CodeRange{32, 126}, "VLS"}));

TEST(CFont, WhatIsNotSuchAFontIsRefusedWithTheReason) {
  Font small;
  small.X = 5, small.Y = 7, small.KS = 4;
  const std::string array = WriteCArray(small, "f", true, "test");
  // Takes out the first match. If the part is not in the text, find gives npos and erase throws,
  // so a row cannot pass by testing unchanged text; replace below behaves the same way.
  auto without = [](std::string text, const std::string& part) {
    text.erase(text.find(part), part.size());
    return text;
  };
  auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  const std::string library = kLibraryStyle;
  // Each row spoils one thing, and the numbers in the messages follow from it. 0x167 is 359. Glyph
  // g needs 4 * 5 = 20 bits, 3 bytes, which from offset 4 would end at 7 of the table's 6 bytes.
  // An advance of 72 from a pen at column 1 makes 73 columns. Four glyphs of 7 bytes are 28, and
  // one removed leaves 27.
  const struct {
    const char* name;
    std::string text;
    std::string message;
  } rows[] = {
      {"plain C", "int main(void) { return 0; }",
       "не шрифт: нет ни GFXfont, ни NAME_BYTES_PER_GLYPH, ни таблицы MD_MAX72XX"},
      {"four parts", replaced(library, "0x66, 0x67, 7 }", "0x66, 0x67 }"),
       "не шрифт: GFXfont не из пяти частей {bitmaps, glyphs, first, last, yAdvance}"},
      {"reversed", replaced(library, "0x66, 0x67, 7", "0x67, 0x66, 7"),
       "коды шрифта 103..102 идут не по порядку"},
      {"past 255", replaced(library, "0x66, 0x67, 7", "0x66, 0x167, 7"),
       "последний код шрифта 359 больше 255"},
      {"a glyph short", replaced(library, "0x66, 0x67, 7", "0x66, 0x68, 7"),
       "глифов 2, а кодов от первого до последнего 3"},
      {"past the bitmap", replaced(library, "{     2,   4,   5", "{     4,   4,   5"),
       "глиф 103: его растр за концом таблицы TinyBitmaps"},
      {"no bitmaps", replaced(library, "TinyBitmaps[]", "OtherBitmaps[]"),
       "нет таблицы TinyBitmaps"},
      {"too large", replaced(library, "4,   5,   5,    0", "40,   5,   5,    0"),
       "глиф 103: его растр за концом таблицы TinyBitmaps"},
      {"too wide", replaced(library, "   3,   3,   3,   -1,   -2", "   3,   3,  72,   -1,   -2"),
       "шрифт 73x5: больше 64x64"},
      {"no layout", replaced(array, "layout VLS", "layout ???"),
       "в комментарии нет раскладки байтов (layout VLS)"},
      {"the header beside a source", WriteCArrayDeclarations(small, "f", "test"),
       "здесь только объявления массива f: откройте файл .c с его байтами"},
      {"bytes short", without(array, "0x00, "), "в массиве 27 байт, а нужно 28"},
      {"bytes per glyph",
       replaced(array, "#define f_BYTES_PER_GLYPH 7", "#define f_BYTES_PER_GLYPH 8"),
       "f_BYTES_PER_GLYPH 8, а в раскладке 7"},
  };
  for (const auto& row : rows) {
    const FontImport font = ReadCFont(row.text);
    EXPECT_FALSE(font.accepted) << row.name;
    EXPECT_EQ(font.message, row.message) << row.name;
  }
}

}  // namespace
