// GNU Unifont's .hex: sets of 8x16 and 16x16 written and read back into the
// same set, Unicode or through a page; the bytes of Unifont's own files; the
// sets it cannot hold and the damaged files it refuses, with the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "font_compare.h"
#include "fonts/unifont_hex.h"
#include "formats/table.h"
#include "model/bitmap_font.h"
#include "glyph_picture.h"

namespace {

// One hex digit holds four dots, so 32 zeros make a blank 8x16 glyph and 64 a blank 16x16 one.
std::string Zeros(size_t n) { return std::string(n, '0'); }

// The set a .hex reads into, through `page` (Unicode: every character).
Font ReadBack(const std::string& hex, CodePage page) {
  const UnifontHexReadResult read = ReadUnifontHex(hex);
  // EXPECT and not ASSERT: gtest's fatal checks return without a value, which a function that
  // returns a Font cannot do. After a failure the import below still runs, so later messages may
  // only follow from this one.
  EXPECT_TRUE(read.ok) << read.error;
  const FontImport import = PlaceFont(read.font, ImportCodes{page});
  EXPECT_TRUE(import.accepted) << import.message;
  Font set;
  set.Codes = page;
  ApplyFontImport(set, import);
  return set;
}

// A random Unicode set of x by 16 without a baseline; with `narrow`, every
// other glyph of advance 8 and no dot right of it, the others X wide.
Font RandomSet(int x, int ks, bool narrow, unsigned seed) {
  // `narrow` picks the odd glyphs: at x = 16 glyph 0 keeps advance 16 and glyph 1 gets 8. The dots
  // right of such an advance must be cleared, because the writer gives a glyph with a dot there 16
  // columns, and a line of 16 columns reads back with advance 16, not 8.
  Font font;
  MakeRandomUnicodeSet(font, x, kUnifontRows, ks, seed);
  font.SetAscent(0);
  for (int g = 0; g < ks; ++g) {
    font.SetWidth(g, narrow && g % 2 ? 8 : x);
    if (narrow && g % 2)
      for (int c = 8; c < x; ++c) font.GlyphSet[g].Bits(c) = 0;
  }
  return font;
}

struct RoundTrip {
  const char* name;
  int x;
  int ks;
  bool narrow;
};

// Counts of 300 and 500 go past the 256 codes of a single-byte page, and the mixed row checks that
// each glyph's own advance survives.
TEST(UnifontHex, RandomSetsReadBackAsTheyWere) {
  const RoundTrip cases[] = {
      {"8x16", 8, 300, false},
      {"16x16", 16, 500, false},
      {"16x16 of 8 and 16 wide", 16, 400, true},
      {"one glyph", 16, 1, false},
  };
  for (const RoundTrip& row : cases) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
      const Font set = RandomSet(row.x, row.ks, row.narrow, seed);
      // An empty text means the set fits; a set that does not fit ends the test here, before
      // anything is written.
      ASSERT_TRUE(UnifontHexUnfit(set, {}).empty()) << row.name;
      const Font back = ReadBack(WriteUnifontHex(set, {}), CodePage::Unicode);
      // The expected set starts as a copy of the result and then takes from the source what must
      // survive: size, count, characters, metrics and glyphs. Fields not copied compare equal by
      // construction, so a new field that has to survive needs a line of its own here.
      Font expected = back;
      expected.X = set.X;
      expected.Y = set.Y;
      expected.KS = set.KS;
      expected.Chars = set.Chars;
      expected.Metrics = set.Metrics;
      for (int g = 0; g < set.KS; ++g) expected.GlyphSet[g] = set.GlyphSet[g];
      EXPECT_EQ(FontDifference(back, expected), "") << row.name << ", seed " << seed;
    }
  }
}

// A single-byte set is written under the characters of its codes, so the page has to be given
// again on reading to bring each glyph back to its code.
TEST(UnifontHex, ASetOfAPageWritesItsCharactersAndReadsBackThroughIt) {
  Font set;
  set.X = 8;
  set.Y = 16;
  set.Codes = CodePage::Windows1251;
  FillRandomly(set.GlyphSet, 7);
  set.Absent.set(0x41);
  const std::string hex = WriteUnifontHex(set, {});
  // Every code but the absent one and 0x98, which stands for no character.
  EXPECT_EQ(std::count(hex.begin(), hex.end(), '\n'), 254);
  // The newline in front pins the match to the start of a line, so a longer code such as 10416
  // could not satisfy it.
  EXPECT_NE(hex.find("\n0416:"), std::string::npos);  // Ж at 0xC6
  EXPECT_EQ(hex.find("\n0041:"), std::string::npos);
  const Font back = ReadBack(hex, CodePage::Windows1251);
  for (int g = 0; g < kMaxGlyphs; ++g) {
    SCOPED_TRACE(g);
    // 0x98 asks for no character, so none is missing: it comes blank.
    EXPECT_EQ(back.IsAbsent(g), g == 0x41);
    // Neither code has dots to compare: the glyph at 0x41 was left out as absent, and the random
    // dots at 0x98 had no character to be written under.
    if (g != 0x41 && g != 0x98) {
      EXPECT_EQ(PictureOfDots(back.GlyphSet[g], 8, 16), PictureOfDots(set.GlyphSet[g], 8, 16));
    }
  }
}

TEST(UnifontHex, WritesSortedUpperCaseLinesOfEightOrSixteenColumns) {
  Font set;
  set.X = 16;
  set.Y = 16;
  set.MakeUnicode({U'A', U'\u263A', U'\U0001F600'});
  // A: 8 columns, advance 8; the smile reaches column 15; the last glyph is
  // of advance 8 but has a dot right of it, which it keeps.
  set.SetWidth(0, 8);
  set.SetWidth(2, 8);
  set.GlyphSet[0][0][0] = 1;
  set.GlyphSet[0][7][15] = 1;
  set.GlyphSet[1][15][1] = 1;
  set.GlyphSet[2][9][0] = 1;
  // Rows go from top to bottom, the leftmost column in the highest bit. For A the dot at column 0,
  // row 0 gives the first 80 and the one at column 7, row 15 the last 01, with 14 blank rows of
  // two digits between. Column 15 of row 1 gives 0001 as the second group of the smile, and column
  // 9 of row 0 gives 0040. Codes are padded to four digits and grow to five for 1F600.
  EXPECT_EQ(WriteUnifontHex(set, {}),
            "0041:80" + Zeros(28) + "01\n" +                 //
                "263A:0000" + "0001" + Zeros(56) + "\n" +    //
                "1F600:0040" + Zeros(60) + "\n");
}

TEST(UnifontHex, ReadsEachWidthAndSortsLinesInAnyOrder) {
  // Lines of 8, 16, 24 and 32 columns, unsorted, lower-case digits, CRLF
  // and an empty line; the cell is the widest glyph.
  const std::string hex = "0042:ff" + Zeros(30) + "\r\n\n" +  //
                          "10FFFD:" + Zeros(64) + "\n" +                           //
                          "0041:" + "8000" + Zeros(60) + "\n" +                    //
                          "0043:" + "000001" + Zeros(90) + "\n" +                  //
                          "0044:" + "00000001" + Zeros(120);
  const UnifontHexReadResult read = ReadUnifontHex(hex);
  ASSERT_TRUE(read.ok) << read.error;
  const BitmapFont& font = read.font;
  EXPECT_EQ(font.cellWidth, 32);
  EXPECT_EQ(font.cellHeight, 16);
  EXPECT_FALSE(font.ownPage.has_value());
  std::vector<char32_t> chars;
  std::vector<int> widths;
  for (const FontGlyph& glyph : font.glyphs) {
    chars.push_back(glyph.characters.at(0));
    widths.push_back(glyph.advance);
    // One element per dot, sized by the glyph's own width and not by the 32 columns of the cell.
    EXPECT_EQ(glyph.dots.size(), static_cast<size_t>(glyph.width) * 16);
  }
  // Sorting moves each width along with its character: U+0042, first in the file, comes second
  // here with its 8.
  EXPECT_EQ(chars, (std::vector<char32_t>{0x41, 0x42, 0x43, 0x44, 0x10FFFD}));
  EXPECT_EQ(widths, (std::vector<int>{16, 8, 24, 32, 16}));
  const Font set = ReadBack(hex, CodePage::Unicode);
  // Indices follow the sorted order, so glyph 1 is U+0042, whose ff fills the top row. In the next
  // two the lowest bit of the first row lights the last column, 23 and then 31.
  EXPECT_EQ(PictureOfDots(set.GlyphSet[1], 8, 3), "########\n........\n........");
  EXPECT_EQ(PictureOfDots(set.GlyphSet[2], 24, 1), std::string(23, '.') + "#");
  EXPECT_EQ(PictureOfDots(set.GlyphSet[3], 32, 1), std::string(31, '.') + "#");
  EXPECT_EQ(set.Width(0), 16);
  EXPECT_EQ(set.Width(1), 8);
  EXPECT_EQ(set.Width(3), 32);
}

// `error` is the whole message, compared exactly, so a change of wording in the reader has to be
// repeated in the table.
struct Damage {
  const char* name;
  std::string bytes;
  const char* error;
};

TEST(UnifontHex, RefusesADamagedFileWithTheLineAndWhy) {
  const std::string good = "0041:" + Zeros(32) + "\n";
  const Damage cases[] = {
      {"empty", "", "в файле нет глифов"},
      {"only empty lines", "\n\r\n", "в файле нет глифов"},
      {"no colon", good + "0042" + Zeros(32) + "\n", "строка 2: нет двоеточия после кода символа"},
      {"short code", "041:" + Zeros(32), "строка 1: код символа должен быть из 4-6 шестнадцатеричных цифр"},
      {"long code", "0000041:" + Zeros(32), "строка 1: код символа должен быть из 4-6 шестнадцатеричных цифр"},
      {"code not hex", "00G1:" + Zeros(32), "строка 1: не шестнадцатеричная цифра в коде символа"},
      {"beyond Unicode", good + "110000:" + Zeros(32), "строка 2: U+110000 не символ Unicode"},
      {"surrogate", "D800:" + Zeros(32), "строка 1: U+D800 не символ Unicode"},
      {"few digits", "0041:" + Zeros(31), "строка 1: 31 цифр точек глифа: нужно 32, 64, 96 или 128"},
      {"digits between", "0041:" + Zeros(48), "строка 1: 48 цифр точек глифа: нужно 32, 64, 96 или 128"},
      {"a space", "0041:" + Zeros(31) + " ", "строка 1: не шестнадцатеричная цифра в точках глифа"},
      {"dots not hex", "0041:" + Zeros(63) + "x", "строка 1: не шестнадцатеричная цифра в точках глифа"},
      {"repeated next", good + good, "строка 2: U+0041 уже был в строке 1"},
      {"repeated later", good + "0040:" + Zeros(32) + "\n" + good, "строка 3: U+0041 уже был в строке 1"},
  };
  for (const Damage& row : cases) {
    const UnifontHexReadResult read = ReadUnifontHex(row.bytes);
    EXPECT_FALSE(read.ok) << row.name;
    EXPECT_EQ(read.error, row.error) << row.name;
  }
}

struct Unfit {
  int x;
  int y;
  CodePage page;
  const char* refusal;  // empty when it fits
};

// Writing is narrower than reading: 32x16 is refused here, though a line of 128 digits reads into
// a cell that wide. The last row has a size that fits and fails for want of characters.
TEST(UnifontHex, TakesOnlySetsOfEightOrSixteenBySixteenWithCharacters) {
  const Unfit cases[] = {
      {8, 16, CodePage::Windows1251, ""},
      {16, 16, CodePage::Cp437, ""},
      {5, 7, CodePage::Windows1251, "в .hex Unifont пишутся наборы 8x16 и 16x16, а не 5x7"},
      {8, 8, CodePage::Windows1251, "в .hex Unifont пишутся наборы 8x16 и 16x16, а не 8x8"},
      {12, 16, CodePage::Windows1251, "в .hex Unifont пишутся наборы 8x16 и 16x16, а не 12x16"},
      {32, 16, CodePage::Windows1251, "в .hex Unifont пишутся наборы 8x16 и 16x16, а не 32x16"},
      {16, 15, CodePage::Windows1251, "в .hex Unifont пишутся наборы 8x16 и 16x16, а не 16x15"},
      {8, 16, CodePage::None,
       "в наборе нет ни одного символа Unicode, а .hex Unifont хранит глифы под символами"},
  };
  for (const Unfit& row : cases) {
    Font set;
    set.X = row.x;
    set.Y = row.y;
    set.Codes = row.page;
    EXPECT_EQ(UnifontHexUnfit(set, {}), row.refusal) << row.x << "x" << row.y;
    // The format table must give the same answer as the function, word for word.
    EXPECT_EQ(FormatRowOf(Format::UnifontHex).unfit(set, {}), row.refusal);
  }
}

TEST(UnifontHex, TheTableReadsAndWritesHexFilesPackedOrNot) {
  for (const char* name : {"unifont.hex", "U.HEX", "unifont.hex.gz"}) {
    // The extension is matched without regard to case, and .hex.gz counts as one extension.
    const FormatRow* row = InputFormatOfName(name);
    ASSERT_NE(row, nullptr) << name;
    EXPECT_EQ(row->format, Format::UnifontHex) << name;
  }
  const FormatRow* out = OutputFormatOfName("x.hex");
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->format, Format::UnifontHex);
  // Packed files are taken for input but not offered for output.
  EXPECT_EQ(OutputFormatOfName("x.hex.gz"), nullptr);
  EXPECT_NE(ImportPatterns().find("*.hex;*.hex.gz"), std::string::npos);
}

}  // namespace
