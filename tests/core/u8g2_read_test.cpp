// u8g2 and u8x8 fonts read back from their C source: ours into the very
// set, a string of bdfconv's form, and damaged fonts refused with the reason.

#include <bit>
#include <gtest/gtest.h>

#include "font_compare.h"
#include "formats/gfx.h"
#include "formats/u8g2.h"
#include "formats/u8x8.h"
#include "glyph_picture.h"
#include "text/language.h"

namespace {

Font SetOf(const FontImport& import) {
  Font font;
  ApplyFontImport(font, import);
  return font;
}

// Only dots inside the cell are the set's.
void FillCell(Font& font, unsigned seed) {
  FillRandomly(font.GlyphSet, seed);
  for (auto& glyph : font.GlyphSet)
    for (int c = 0; c < kMaxDots; ++c)
      for (int r = 0; r < kMaxDots; ++r)
        if (c >= font.X || r >= font.Y) glyph[c][r] = 0;
}

void ExpectSameSet(const Font& read, const Font& written, const std::string& name) {
  EXPECT_EQ(read.X, written.X) << name;
  EXPECT_EQ(read.Y, written.Y) << name;
  EXPECT_EQ(read.KS, written.KS) << name;
  EXPECT_EQ(read.Codes, written.Codes) << name;
  EXPECT_EQ(read.Chars, written.Chars) << name;
  EXPECT_EQ(read.Ascent(), written.Ascent()) << name;
  for (int g = 0; g < written.KS; ++g) {
    EXPECT_EQ(read.Width(g), written.Width(g)) << name << " glyph " << g;
    EXPECT_EQ(PictureOfDots(read.GlyphSet[g], read.X, read.Y),
              PictureOfDots(written.GlyphSet[g], written.X, written.Y))
        << name << " glyph " << g;
  }
}

TEST(U8g2Read, RandomSetsOfEverySizeReadBackIntoTheSameSet) {
  const struct {
    int x, y, ks;
    CodePage page;
    int ascent;  // 0: none of its own
    bool proportional;
  } rows[] = {
      {3, 3, 256, CodePage::Windows1251, 0, false}, {5, 7, 256, CodePage::Windows1251, 6, true},
      {8, 8, 256, CodePage::Cp866, 0, false},       {8, 16, 200, CodePage::Koi8R, 12, true},
      {16, 16, 256, CodePage::UsAscii, 13, true},   {17, 9, 100, CodePage::Iso8859_2, 0, false},
      {32, 32, 256, CodePage::None, 25, true},      {12, 12, 256, CodePage::Iso8859_1, 0, false},
      {64, 64, 256, CodePage::None, 50, true},      {33, 57, 100, CodePage::Cp866, 0, false},
      {64, 9, 256, CodePage::Windows1251, 6, false},
  };
  unsigned seed = 11;
  for (const auto& row : rows) {
    Font font;
    font.X = row.x, font.Y = row.y, font.KS = row.ks, font.Codes = row.page;
    FillCell(font, ++seed);
    // Random dots of a cell past 32 overflow u8g2's 255 bytes a glyph:
    // there they keep to the top left 16 x 16, with a frame round the cell.
    if (row.x > 32 || row.y > 32)
      for (DotMatrix& glyph : font.GlyphSet)
        for (int c = 0; c < row.x; ++c)
          for (int r = 0; r < row.y; ++r) {
            if (c == 0 || r == 0 || c == row.x - 1 || r == row.y - 1)
              glyph[c][r] = 1;
            else if (c >= 16 || r >= 16)
              glyph[c][r] = 0;
          }
    font.GlyphSet[' '] = {};
    if (row.ascent) font.SetAscent(row.ascent);
    if (row.proportional)
      for (int g = 0; g < row.ks; ++g) font.SetWidth(g, 1 + (g * 7) % row.x);
    // Codes that stand for no character (0x98 of Windows-1251, UsAscii's
    // above 127): u8g2 keeps none of them, and the set ends at the last other.
    int ks = row.ks;
    if (row.page != CodePage::None) {
      ks = 0;
      for (int g = 0; g < row.ks; ++g)
        if (!CodeToUnicode(row.page, g))
          font.GlyphSet[g] = {};
        else
          ks = g + 1;
    }
    const std::string name =
        std::to_string(row.x) + "x" + std::to_string(row.y) + " " + CodePageName(row.page);
    ASSERT_EQ(U8g2Unfit(font, false, std::nullopt), "") << name;
    const FontImport import = ReadCFont(WriteU8g2Font(font, "f", "test", false));
    ASSERT_TRUE(import.accepted) << name << ": " << import.message;
    EXPECT_EQ(import.droppedDots, 0) << name;
    Font expected = font;
    expected.KS = ks;
    ExpectSameSet(SetOf(import), expected, name);
  }
}

TEST(U8g2Read, RandomUnicodeSetsReadBackWhole) {
  const struct {
    int x, y, ks;
    unsigned seed;
  } rows[] = {{5, 7, 150, 1}, {8, 8, 202, 2}, {16, 16, 2000, 3}, {12, 9, 1111, 4}};
  for (const auto& row : rows) {
    Font font;
    MakeRandomUnicodeSet(font, row.x, row.y, row.ks, row.seed, true);
    const std::string name = std::to_string(row.ks) + " glyphs of " + std::to_string(row.x);
    const FontImport import = ReadCFont(WriteU8g2Font(font, "uni", "test", false));
    ASSERT_TRUE(import.accepted) << name << ": " << import.message;
    ExpectSameSet(SetOf(import), font, name);
  }
}

// Under their codes: the codes come back, the page does not (none).
TEST(U8g2Read, AFontWrittenUnderItsCodesKeepsThem) {
  Font font;
  font.X = 6, font.Y = 10, font.KS = 256, font.Codes = CodePage::Koi8R;
  FillCell(font, 5);
  const FontImport import = ReadCFont(WriteU8g2Font(font, "f", "test", true));
  ASSERT_TRUE(import.accepted) << import.message;
  Font expected = font;
  expected.Codes = CodePage::None;
  ExpectSameSet(SetOf(import), expected, "codes");
}

// bdfconv's form: a string of octal escapes, split over lines. The worked
// example of u8g2_font_test (A and B of 3 x 3) without a comment of ours:
// the cell is the glyphs' boxes, the codes Latin-1's; through a page asked
// for, the glyphs go to the codes of their characters there.
TEST(U8g2Read, AStringOfBdfconvsFormReadsIntoTheGlyphsItDraws) {
  const std::string source =
      "const uint8_t u8g2_font_tiny[41] U8G2_FONT_SECTION(\"u8g2_font_tiny\") = \n"
      "  \"\\2\\0\\2\\2\\2\\2\\2\\2\\3\\3\\3\\0\\0\\3\\0\\3\\0\\0\\0\\0\\0\\0\\14A\\6\\257\\257\"\n"
      "  \"\\32\\1B\\4\\365'\\0\\0\\0\\4\\377\\377\\0\";\n";
  const FontImport import = ReadCFont(source);
  ASSERT_TRUE(import.accepted) << import.message;
  EXPECT_EQ(import.X, 3);
  EXPECT_EQ(import.Y, 3);
  EXPECT_EQ(import.KS, 'B' + 1);
  EXPECT_EQ(import.codePage, CodePage::Iso8859_1);
  EXPECT_EQ(PictureOfDots(import.glyphs['A'], 3, 3), ".#.\n#.#\n###");
  EXPECT_EQ(PictureOfDots(import.glyphs['B'], 3, 3), "...\n.#.\n...");
  // A code twice, as bdfconv keeps a BDF's repeated ENCODING: u8g2 draws the first.
  std::string twice = source;
  twice.replace(twice.find("B\\4"), 3, "A\\4");
  const FontImport first = ReadCFont(twice);
  ASSERT_TRUE(first.accepted) << first.message;
  EXPECT_EQ(PictureOfDots(first.glyphs['A'], 3, 3), ".#.\n#.#\n###");
  const ImportCodes cp866{CodePage::Cp866};
  CFontOptions options;
  options.codes = &cp866;
  const FontImport through = ReadCFont(source, options);
  ASSERT_TRUE(through.accepted) << through.message;
  EXPECT_EQ(through.codePage, CodePage::Cp866);
  EXPECT_EQ(PictureOfDots(through.glyphs['A'], 3, 3), ".#.\n#.#\n###");
}

TEST(U8g2Read, DamagedFontsAreRefusedWithTheReason) {
  Font font;
  font.X = 3, font.Y = 3, font.KS = 67;
  font.GlyphSet['A'][1][0] = font.GlyphSet['B'][1][1] = 1;
  const std::vector<uint8_t> whole = U8g2FontBytes(font, false, CodeRange{65, 66});
  auto source = [](const std::vector<uint8_t>& bytes) {
    std::string out = "const uint8_t f[] U8G2_FONT_SECTION(\"f\") = {";
    for (uint8_t b : bytes) out += std::to_string(b) + ",";
    return out + "};\n";
  };
  auto with = [&](size_t at, uint8_t value) {
    std::vector<uint8_t> bytes = whole;
    bytes[at] = value;
    return bytes;
  };
  const struct {
    const char* name;
    std::string text;
    const char* message;
  } rows[] = {
      {"short", source({1, 2, 3}), "a damaged u8g2 font: the font is shorter than its header"},
      {"bad run bits", source(with(2, 0)),
       "a damaged u8g2 font: a u8g2 header with bad field sizes"},
      {"record past the end", source(with(24, 200)),
       "a damaged u8g2 font: glyph 65: its record runs past the end"},
      {"cut", source(std::vector<uint8_t>(whole.begin(), whole.begin() + 27)),
       "a damaged u8g2 font: the glyphs run past the font's end"},
      {"no end", source(std::vector<uint8_t>(whole.begin(), whole.begin() + 30)),
       "a damaged u8g2 font: glyph 66: its record runs past the end"},
      {"no glyph", source(std::vector<uint8_t>(23 + 2, 0)) + "",
       "a damaged u8g2 font: a u8g2 header with bad field sizes"},
      {"dots past the record", source(with(24, 3)),
       "a damaged u8g2 font: glyph 65: its dots run past its record"},
      {"not a byte", "const uint8_t f[] U8G2_FONT_SECTION(\"f\") = {1, 300};",
       "a value that is no byte: 300"},
      {"open string", "const uint8_t f[] U8G2_FONT_SECTION(\"f\") = \"\\2\\0;\n",
       "Line 1: a string that does not end"},
  };
  SetMessageLanguage(Language::English);
  for (const auto& row : rows) {
    const FontImport import = ReadCFont(row.text);
    EXPECT_FALSE(import.accepted) << row.name;
    EXPECT_EQ(import.message, row.message) << row.name;
  }
  ForgetMessageLanguageForTests();
}

// bdfconv writes a u8g2 font of its 8x8 mode (-b 3, the _8 fonts of u8g2's
// collection) under U8X8_FONT_SECTION: it reads as the u8g2 font it is.
TEST(U8g2Read, AU8g2FontUnderTheU8x8SectionReadsAsU8g2) {
  const struct { int x, y, ks; } rows[] = {{8, 8, 128}, {6, 8, 96}, {8, 8, 256}};
  unsigned seed = 40;
  for (const auto& row : rows) {
    Font font;
    font.X = row.x, font.Y = row.y, font.KS = row.ks, font.Codes = CodePage::Iso8859_1;
    FillCell(font, ++seed);
    std::vector<uint8_t> bytes = U8g2FontBytes(font, false, CodeRange{32, row.ks - 1});
    bytes[1] = 3;  // the box mode of every glyph 8 x 8, as bdfconv's -b 3 writes
    auto source = [&](const char* section) {
      std::string out = std::string("const uint8_t f[] ") + section + "(\"f\") = {";
      for (uint8_t b : bytes) out += std::to_string(b) + ",";
      return out + "};\n";
    };
    const std::string name = std::to_string(row.x) + "x" + std::to_string(row.y);
    const FontImport asU8g2 = ReadCFont(source("U8G2_FONT_SECTION"));
    ASSERT_TRUE(asU8g2.accepted) << name << ": " << asU8g2.message;
    const FontImport underU8x8 = ReadCFont(source("U8X8_FONT_SECTION"));
    ASSERT_TRUE(underU8x8.accepted) << name << ": " << underU8x8.message;
    ExpectSameSet(SetOf(underU8x8), SetOf(asU8g2), name);
  }
  // A damaged u8x8 font is still refused as one.
  SetMessageLanguage(Language::English);
  EXPECT_EQ(ReadCFont("const uint8_t f[] U8X8_FONT_SECTION(\"f\") = {66, 65, 1, 1};").message,
            "a bad u8x8 header: 66, 65, 1, 1");
  ForgetMessageLanguageForTests();
}

// ---- u8x8 ------------------------------------------------------------------

TEST(U8x8Read, RandomSetsReadBackIntoTheSameSet) {
  const struct {
    int x, y;
    CodePage page;
  } rows[] = {{8, 8, CodePage::Cp437}, {5, 7, CodePage::Windows1251}, {3, 8, CodePage::None}};
  unsigned seed = 3;
  for (const auto& row : rows) {
    Font font;
    font.X = row.x, font.Y = row.y, font.KS = 256, font.Codes = row.page;
    FillCell(font, ++seed);
    const FontImport import = ReadCFont(WriteU8x8Font(font, "f", "test"));
    ASSERT_TRUE(import.accepted) << import.message;
    ExpectSameSet(SetOf(import), font, std::to_string(row.x) + "x" + std::to_string(row.y));
  }
}

// A font of u8g2's collection: tiles of 2 x 2 (16 x 16 dots), tile by tile
// row by row, as u8x8_draw_2x2 takes them.
TEST(U8x8Read, TilesOfALargerGlyphAreTakenRowByRow) {
  std::string text = "const uint8_t f[36] U8X8_FONT_SECTION(\"f\") = {65, 65, 2, 2,";
  for (int tile = 0; tile < 4; ++tile)
    for (int column = 0; column < 8; ++column) text += column == tile ? "1," : "0,";
  text += "};";
  const FontImport import = ReadCFont(text);
  ASSERT_TRUE(import.accepted) << import.message;
  EXPECT_EQ(import.X, 16);
  EXPECT_EQ(import.Y, 16);
  EXPECT_EQ(import.KS, 66);
  // The top row of each tile: (0,0) (9,0) (2,8) (11,8).
  EXPECT_EQ(import.glyphs['A'][0][0], 1);
  EXPECT_EQ(import.glyphs['A'][9][0], 1);
  EXPECT_EQ(import.glyphs['A'][2][8], 1);
  EXPECT_EQ(import.glyphs['A'][11][8], 1);
  int lit = 0;
  for (const DotMatrix::Column column : import.glyphs['A'].Columns()) lit += std::popcount(column);
  EXPECT_EQ(lit, 4);
  SetMessageLanguage(Language::English);
  EXPECT_EQ(ReadCFont("const uint8_t f[] U8X8_FONT_SECTION(\"f\") = {65, 66, 1, 1, 0};").message,
            "the glyphs' tiles run past the u8x8 font's end: 5 bytes for 20");
  EXPECT_EQ(ReadCFont("const uint8_t f[] U8X8_FONT_SECTION(\"f\") = {66, 65, 1, 1};").message,
            "a bad u8x8 header: 66, 65, 1, 1");
  ForgetMessageLanguageForTests();
}

}  // namespace
