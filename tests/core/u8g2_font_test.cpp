// The u8g2 font: a worked example of its bytes, and every glyph of sets of
// every size read back by a decoder written from the format's description;
// the u8x8 tile font beside it.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "font_compare.h"
#include "formats/u8g2.h"
#include "formats/u8x8.h"
#include "glyph_picture.h"
#include "text/char_list.h"
#include "text/language.h"

namespace {

// ---- the decoder ----------------------------------------------------------

// The core's decoder (u8g2.h), written from the format's description, which
// the reader of u8g2 fonts uses too.
using DecodedFont = U8g2Decoded;
using DecodedGlyph = U8g2DecodedGlyph;

// Ours always has its Unicode part and ends where the decoder stops.
DecodedFont Decode(const std::vector<uint8_t>& bytes) {
  DecodedFont font = DecodeU8g2(bytes);
  if (font.error.empty() && font.unicodePart == 0) font.error = "no Unicode part";
  if (font.error.empty() && font.end != bytes.size()) font.error = "bytes after the end";
  return font;
}

// Where a glyph above 255 is found the way u8g2 finds it: the table's
// offsets added up while an entry's character is below the one sought, then
// glyph by glyph up to the end; nullopt for a character the font lacks.
std::optional<size_t> Lookup(const std::vector<uint8_t>& bytes, const DecodedFont& font,
                             unsigned character) {
  auto word = [&](size_t at) { return static_cast<unsigned>(bytes[at] << 8 | bytes[at + 1]); };
  size_t at = font.unicodePart;
  for (const auto& [offset, upTo] : font.table) {
    at += offset;
    if (upTo >= character) break;
  }
  for (; at + 2 < bytes.size() && word(at) != 0; at += bytes[at + 2])
    if (word(at) == character) return at;
  return std::nullopt;
}

// The glyph as a set holds it: its box put back into an X x Y cell.
DotMatrix CellOf(const DecodedGlyph& g, int ascent) {
  DotMatrix cell{};
  for (int j = 0; j < g.h; ++j)
    for (int i = 0; i < g.w; ++i)
      if (g.dots[static_cast<size_t>(j * g.w + i)]) {
        const int row = ascent - 1 - (g.y + g.h - 1 - j);
        const int column = g.x + i;
        if (row >= 0 && row < kMaxDots && column >= 0 && column < kMaxDots) cell[column][row] = 1;
      }
  return cell;
}

// ---- the worked example -----------------------------------------------------

// A 3 x 3 set, codes 65..66: A is ".#." "#.#" "###", B one dot in the middle.
// Field bits: w 2 (3), h 2, x 2 (B's 1 needs a sign), y 2, advance 3 (3).
// A: w 11, h 11, x 0+2 = 01 (bit 0 first), y 01, advance 3+4 = 111; its runs
// (1,1) (1,1) (1,4), the last too long for two lit bits: (1,3) (0,1). Bits:
// 11 11 01 01 | 111 10 10 1 | 0 10 11 0 00 | 10 0, bytes AF AF 1A 01.
// B: w 10, h 10, x 1+2 = 11, y 11, advance 111, runs (0,1): 00 10 0, bytes
// F5 27. m0 = m1 = 2 is the first of the smallest (m1 = 3 gives as many
// bytes). The largest box is A's; no 'g' and no '(': their ascent is A's 3.
TEST(U8g2Font, AWorkedExampleOfTwoGlyphs) {
  Font font;
  font.X = 3;
  font.Y = 3;
  font.KS = 67;
  for (auto [c, r] : {std::pair{1, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}})
    font.GlyphSet['A'][c][r] = 1;
  font.GlyphSet['B'][1][1] = 1;
  font.GlyphSet['C'][0][0] = 1;  // outside the range
  const std::vector<uint8_t> expected = {
      2,    0,    2,    2,    2,    2,    2, 2, 3, 3, 3,  0,
      0,    3,    0,    3,    0,    0,    0, 0, 0, 0, 12,  // font information
      0x41, 0x06, 0xAF, 0xAF, 0x1A, 0x01,                  // A
      0x42, 0x04, 0xF5, 0x27,                              // B
      0x00, 0x00,                                          // end of codes 0..255
      0x00, 0x04, 0xFF, 0xFF,                              // one block
      0x00, 0x00};                                         // end
  EXPECT_EQ(U8g2FontBytes(font, false, CodeRange{65, 66}), expected);
  const std::string source =
      WriteU8g2Font(font, "tiny", "rastrion", false, false, CodeRange{65, 66});
  EXPECT_NE(source.find("const uint8_t tiny[41] U8G2_FONT_SECTION(\"tiny\") = {\n"),
            std::string::npos)
      << source;
  EXPECT_NE(source.find("  0x41, 0x06, 0xAF, 0xAF, 0x1A, 0x01,  // 65 0x41 U+0041 'A'\n"),
            std::string::npos)
      << source;
  EXPECT_NE(source.find("  0x00, 0x04, 0xFF, 0xFF,  // Unicode lookup table: one block\n"),
            std::string::npos);
}

// ---- every glyph read back --------------------------------------------------

TEST(U8g2Font, EveryGlyphOfEverySizeReadsBackUnderItsCharacter) {
  const struct {
    int x, y, ks;
    CodePage page;
    bool setCodes;
    int ascent;  // 0: none of its own
    bool proportional;
  } rows[] = {
      {3, 3, 256, CodePage::Windows1251, false, 0, false},
      {5, 7, 256, CodePage::Windows1251, false, 6, true},
      {8, 8, 256, CodePage::Cp866, false, 0, false},
      {8, 16, 200, CodePage::Koi8R, true, 12, true},
      {16, 16, 256, CodePage::UsAscii, false, 13, true},
      {17, 9, 100, CodePage::Iso8859_2, false, 0, false},
      {32, 32, 256, CodePage::None, false, 25, true},
  };
  unsigned seed = 7;
  for (const auto& row : rows) {
    Font font;
    font.X = row.x;
    font.Y = row.y;
    font.KS = row.ks;
    font.Codes = row.page;
    FillRandomly(font.GlyphSet, ++seed);
    font.GlyphSet[' '] = {};  // an empty glyph: its advance only
    if (row.ascent) font.SetAscent(row.ascent);
    if (row.proportional)
      for (int g = 0; g < row.ks; ++g) font.SetWidth(g, 1 + (g * 7) % row.x);
    const std::string name =
        std::to_string(row.x) + "x" + std::to_string(row.y) + " " + CodePageName(row.page);
    ASSERT_EQ(U8g2Unfit(font, row.setCodes), "") << name;
    const DecodedFont decoded = Decode(U8g2FontBytes(font, row.setCodes));
    ASSERT_EQ(decoded.error, "") << name;
    size_t expectedGlyphs = 0;
    for (int code = 0; code < row.ks; ++code) {
      const bool byCode = row.setCodes || row.page == CodePage::None;
      const std::optional<char32_t> character = CodeToUnicode(row.page, code);
      if (!byCode && !character) continue;
      ++expectedGlyphs;
      const uint32_t encoding = byCode ? static_cast<uint32_t>(code) : *character;
      const auto found = decoded.glyphs.find(encoding);
      ASSERT_NE(found, decoded.glyphs.end()) << name << " code " << code;
      EXPECT_EQ(found->second.advance, font.Width(code)) << name << " code " << code;
      EXPECT_EQ(CellOf(found->second, font.Ascent()),
                DotsWithinCell(font.GlyphSet[code], row.x, row.y))
          << name << " code " << code;
    }
    EXPECT_EQ(decoded.glyphs.size(), expectedGlyphs) << name;
    EXPECT_EQ(decoded.info[0], expectedGlyphs & 0xFF) << name;
    EXPECT_EQ(decoded.glyphs.at(' ').w, 0) << name;
  }
}

// The run bits chosen make the smallest font of all bdfconv tries, and every
// other choice decodes to the same glyphs: dense and sparse dots, runs far
// past 255 (an empty 32 x 32 box but for its corners) and lit runs that split.
TEST(U8g2Font, TheRunBitsChosenGiveTheSmallestFont) {
  Font font;
  font.X = font.Y = 32;
  font.KS = 8;
  // Random dots in a corner of 10 x 10: every choice keeps each record
  // within its 255 bytes.
  FillRandomly(font.GlyphSet, 3);
  for (auto& glyph : font.GlyphSet)
    for (int c = 0; c < 32; ++c)
      for (int r = 0; r < 32; ++r)
        if (c >= 10 || r >= 10) glyph[c][r] = 0;
  font.GlyphSet[1] = {};
  font.GlyphSet[1][0][0] = font.GlyphSet[1][31][31] = 1;
  for (int c = 0; c < 16; ++c)
    for (int r = 0; r < 16; ++r) font.GlyphSet[2][c][r] = (c + r) % 9 < 7;
  for (int c = 0; c < 32; ++c) font.GlyphSet[3][c][c] = 1;
  const std::vector<uint8_t> chosen = U8g2FontBytes(font, true);
  const DecodedFont reference = Decode(chosen);
  ASSERT_EQ(reference.error, "");
  for (int m0 = 2; m0 <= 8; ++m0)
    for (int m1 = 2; m1 <= 6; ++m1) {
      const std::vector<uint8_t> forced =
          U8g2FontBytes(font, true, std::nullopt, std::pair{m0, m1});
      EXPECT_LE(chosen.size(), forced.size()) << m0 << " " << m1;
      // The choice counts each font's bytes without writing it: exactly.
      EXPECT_EQ(U8g2CountedSize(font, true, std::nullopt, {m0, m1}), forced.size())
          << m0 << " " << m1;
      const DecodedFont decoded = Decode(forced);
      ASSERT_EQ(decoded.error, "") << m0 << " " << m1;
      for (uint32_t g = 0; g < 8; ++g)
        EXPECT_EQ(decoded.glyphs.at(g).dots, reference.glyphs.at(g).dots) << m0 << " " << m1;
    }
}

// ---- Unicode sets -----------------------------------------------------------

// Blank 3 x 3 glyphs from U+0400 (each record 04 xx 04 1F: a one-bit x and y
// of 0, the advance 3 in three bits) after a glyph 'A' of its own: the lookup
// table has an entry for each 101 glyphs above 255, the last with FFFF and
// the rest; each block of 101 takes 404 bytes (01 94).
TEST(U8g2Font, TheLookupTableHasAnEntryForEach101GlyphsAsBdfconvCounts) {
  const struct {
    int above255;
    std::vector<uint8_t> table;
  } rows[] = {
      {0, {0x00, 0x04, 0xFF, 0xFF}},
      {201, {0x00, 0x04, 0xFF, 0xFF}},
      {202, {0x00, 0x08, 0x04, 0x64, 0x01, 0x94, 0xFF, 0xFF}},
      {303, {0x00, 0x0C, 0x04, 0x64, 0x01, 0x94, 0x04, 0xC9, 0x01, 0x94, 0xFF, 0xFF}},
      {404,
       {0x00, 0x10, 0x04, 0x64, 0x01, 0x94, 0x04, 0xC9, 0x01, 0x94, 0x05, 0x2E, 0x01, 0x94, 0xFF,
        0xFF}},
      {450,
       {0x00, 0x10, 0x04, 0x64, 0x01, 0x94, 0x04, 0xC9, 0x01, 0x94, 0x05, 0x2E, 0x01, 0x94, 0xFF,
        0xFF}},
  };
  for (const auto& row : rows) {
    std::vector<char32_t> chars = {'A'};
    for (int i = 0; i < row.above255; ++i) chars.push_back(0x400 + static_cast<char32_t>(i));
    Font font;
    font.X = font.Y = 3;
    font.MakeUnicode(chars);
    const std::vector<uint8_t> bytes = U8g2FontBytes(font, false);
    // The information, 'A' (41 03 1F), the end of codes 0..255, the table.
    const size_t table = 23 + 3 + 2;
    ASSERT_EQ(bytes.size(), table + row.table.size() + 4 * static_cast<size_t>(row.above255) + 2)
        << row.above255;
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + table,
                                   bytes.begin() + static_cast<long>(table + row.table.size())),
              row.table)
        << row.above255;
    EXPECT_EQ(U8g2CountedSize(font, false, std::nullopt, {2, 2}), bytes.size()) << row.above255;
    if (row.above255 > 0) {
      const size_t first = table + row.table.size();
      EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + static_cast<long>(first),
                                     bytes.begin() + static_cast<long>(first) + 4),
                (std::vector<uint8_t>{0x04, 0x00, 0x04, 0x1F}));
    }
    const std::string source = WriteU8g2Font(font, "uni", "rastrion", false);
    EXPECT_NE(source.find(" as a u8g2 font under their Unicode\n   characters.\n"),
              std::string::npos)
        << source;
    // A line for each entry: the first one's says which kind of table it is.
    char first[32];
    std::snprintf(first, sizeof first, "  0x%02X, 0x%02X, 0x%02X, 0x%02X,  // ", row.table[0],
                  row.table[1], row.table[2], row.table[3]);
    EXPECT_NE(source.find(first + std::string(row.table.size() == 4
                                                  ? "Unicode lookup table: one block\n"
                                                  : "Unicode lookup table: bytes to the block, "
                                                    "its last character\n")),
              std::string::npos)
        << row.above255;
    if (row.above255 > 0) {
      EXPECT_NE(source.find("  0x04, 0x00, 0x04, 0x1F,  // 1 U+0400\n"), std::string::npos);
    }
  }
}

// Random Unicode sets read back through the lookup table as u8g2 reads it:
// every glyph exact, under its character, and characters the set lacks
// found absent.
TEST(U8g2Font, RandomUnicodeSetsReadBackThroughTheLookupTable) {
  const struct {
    int x, y, ks;
    unsigned seed;
  } rows[] = {{5, 7, 150, 1},   {8, 8, 202, 2},    {16, 16, 2000, 3},
              {12, 9, 1111, 4}, {6, 13, 20000, 5}, {0, 0, 0, 6}};
  for (const auto& row : rows) {
    Font font;
    if (row.ks > 0) {
      MakeRandomUnicodeSet(font, row.x, row.y, row.ks, row.seed, true);
    } else {
      // Latin, Latin-1, Cyrillic and the two last characters of the plane.
      std::vector<char32_t> chars;
      for (char32_t c = 0x20; c <= 0xFF; ++c) chars.push_back(c);
      for (char32_t c = 0x400; c <= 0x4FF; ++c) chars.push_back(c);
      chars.push_back(0xFFFE), chars.push_back(0xFFFF);
      font.X = 7, font.Y = 11;
      font.MakeUnicode(chars);
      FillRandomly(font.GlyphSet, row.seed);
      font.SetWidth(1, 3);
    }
    const std::string name = std::to_string(font.KS) + " glyphs of " + std::to_string(font.X) +
                             "x" + std::to_string(font.Y);
    ASSERT_EQ(U8g2Unfit(font, false), "") << name;
    const std::vector<uint8_t> bytes = U8g2FontBytes(font, false);
    const DecodedFont decoded = Decode(bytes);
    ASSERT_EQ(decoded.error, "") << name;
    EXPECT_EQ(decoded.glyphs.size(), static_cast<size_t>(font.KS)) << name;
    EXPECT_EQ(decoded.info[0], font.KS & 0xFF) << name;
    std::vector<char32_t> above255;
    for (int g = 0; g < font.KS; ++g) {
      const char32_t c = font.Chars[static_cast<size_t>(g)];
      if (c > 0xFF) above255.push_back(c);
      const auto found = decoded.glyphs.find(c);
      ASSERT_NE(found, decoded.glyphs.end()) << name << " glyph " << g;
      EXPECT_EQ(found->second.advance, font.Width(g)) << name << " glyph " << g;
      EXPECT_EQ(CellOf(found->second, font.Ascent()),
                DotsWithinCell(font.GlyphSet[g], font.X, font.Y))
          << name << " glyph " << g;
      if (c > 0xFF) {
        EXPECT_EQ(Lookup(bytes, decoded, c), decoded.records.at(c)) << name << " glyph " << g;
      }
    }
    // The entries as bdfconv makes them: one for each 101, each naming its
    // block's last character, the last FFFF; the offsets reach each block.
    const size_t entries = std::max<size_t>(1, above255.size() / 101);
    ASSERT_EQ(decoded.table.size(), entries) << name;
    size_t at = decoded.unicodePart;
    for (size_t k = 0; k < entries; ++k) {
      at += decoded.table[k].first;
      if (k * 101 < above255.size()) {
        EXPECT_EQ(at, decoded.records.at(above255[k * 101])) << name << " entry " << k;
      }
      EXPECT_EQ(decoded.table[k].second, k + 1 == entries ? 0xFFFF : above255[k * 101 + 100])
          << name << " entry " << k;
    }
    // Absent: characters around and between the set's.
    const std::set<char32_t> present(font.Chars.begin(), font.Chars.end());
    int absent = 0;
    for (char32_t c = 0x100; c < 0x10000; c += 37) {
      if (present.contains(c) || (c >= 0xD800 && c <= 0xDFFF)) continue;
      ++absent;
      EXPECT_EQ(Lookup(bytes, decoded, c), std::nullopt) << name << " " << CodePointName(c);
    }
    EXPECT_GT(absent, 1000) << name;
    for (char32_t c = 0; c <= 0xFF; ++c)
      EXPECT_EQ(decoded.glyphs.contains(c), present.contains(c)) << name << " " << CodePointName(c);
  }
}

// u8g2 keys a glyph by 16 bits, and a Unicode set's glyphs by their
// characters only.
TEST(U8g2Font, AUnicodeSetPastU_FFFFOrUnderCodesIsRefused) {
  const struct {
    std::vector<char32_t> chars;
    bool setCodes;
    const char* russian;
    const char* english;
  } rows[] = {
      {{0x41, 0x410, 0xFFFF}, false, "", ""},
      {{0x41, 0x10000, 0x1F600},
       false,
       "символы после U+FFFF u8g2 не хранит: в наборе есть U+10000",
       "characters past U+FFFF do not fit u8g2: the set has U+10000"},
      {{0x41, 0x410},
       true,
       "набор Unicode пишется в u8g2 под своими символами: уберите --encoding codes",
       "a Unicode set is written to u8g2 under its characters: leave out --encoding codes"},
  };
  for (const auto& row : rows) {
    Font font;
    font.X = font.Y = 8;
    font.MakeUnicode(row.chars);
    SetMessageLanguage(Language::Russian);
    EXPECT_EQ(U8g2Unfit(font, row.setCodes), row.russian);
    SetMessageLanguage(Language::English);
    EXPECT_EQ(U8g2Unfit(font, row.setCodes), row.english);
  }
  ForgetMessageLanguageForTests();
}

// A glyph whose runs never repeat passes the 255 bytes a record can count.
TEST(U8g2Font, AGlyphTooLargeForItsRecordIsRefused) {
  Font font;
  font.X = font.Y = 32;
  font.KS = 100;
  for (int i = 0; i < 32 * 32; ++i)
    if (i % 5 == 1 || i % 5 == 4) font.GlyphSet[65][i % 32][i / 32] = 1;
  EXPECT_EQ(U8g2Unfit(font, false),
            "глиф 65 0x41 U+0041 'A' не укладывается в 255 байт глифа u8g2");
  font.GlyphSet[65] = {};
  EXPECT_EQ(U8g2Unfit(font, false), "");
}

// ---- u8x8 ------------------------------------------------------------------

// The same A and B in 8 x 8 tiles: a byte a column, the top row in bit 0.
TEST(U8x8Font, AWorkedExampleAndTheTileLimit) {
  Font font;
  font.X = 3;
  font.Y = 3;
  font.KS = 67;
  for (auto [c, r] : {std::pair{1, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}})
    font.GlyphSet['A'][c][r] = 1;
  font.GlyphSet['B'][1][1] = 1;
  const std::string source = WriteU8x8Font(font, "tiny", "rastrion", false, CodeRange{65, 66});
  for (const char* line :
       {"const uint8_t tiny[20] U8X8_FONT_SECTION(\"tiny\") = {\n",
        "  65, 66, 1, 1,  // first, last, tiles across and down\n",
        "  0x06, 0x05, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00,  // 65 0x41 U+0041 'A'\n",
        "  0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 66 0x42 U+0042 'B'\n"})
    EXPECT_NE(source.find(line), std::string::npos) << line << source;
  EXPECT_EQ(U8x8Unfit(font), "");
  font.X = 8, font.Y = 8;
  EXPECT_EQ(U8x8Unfit(font), "");
  font.X = 9;
  EXPECT_EQ(U8x8Unfit(font), "для u8x8 нужно не больше 8 на 8 точек, в наборе 9x8");
  font.X = 5, font.Y = 10;
  EXPECT_EQ(U8x8Unfit(font), "для u8x8 нужно не больше 8 на 8 точек, в наборе 5x10");
}

}  // namespace
