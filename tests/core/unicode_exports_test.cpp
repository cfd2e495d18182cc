// A Unicode set through the table of formats: the set file, BDF, the C
// arrays, u8g2 and LVGL take it, every other writer refuses it with one
// message that says what takes it; BDF and the C arrays key each glyph by its
// character (u8g2's and LVGL's own tests read their glyphs back).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "font_compare.h"
#include "formats/bdf.h"
#include "formats/c_array.h"
#include "formats/table.h"
#include "text/language.h"

namespace {

// Latin, the degree sign, Cyrillic, arrows and two characters above U+FFFF.
std::vector<char32_t> FirmwareChars() {
  std::vector<char32_t> chars;
  for (char32_t c = 0x20; c <= 0x7E; ++c) chars.push_back(c);
  chars.push_back(0xB0);
  chars.push_back(0x401);
  for (char32_t c = 0x410; c <= 0x44F; ++c) chars.push_back(c);
  for (char32_t c = 0x2190; c <= 0x2193; ++c) chars.push_back(c);
  chars.push_back(0x1F600);
  chars.push_back(0x10FFFD);
  return chars;
}

Font UnicodeSet(int x, int y, const std::vector<char32_t>& chars, unsigned seed) {
  Font font;
  font.X = x;
  font.Y = y;
  font.MakeUnicode(chars);
  FillRandomly(font.GlyphSet, seed);
  return font;
}

// The same dots under Windows-1251: a set every writer takes.
Font PlainSet(int x, int y, unsigned seed) {
  Font font;
  font.X = x;
  font.Y = y;
  FillRandomly(font.GlyphSet, seed);
  return font;
}

bool TakesUnicode(Format format) {
  return format == Format::Set || format == Format::Bdf || format == Format::CArrayHeader ||
         format == Format::CArraySource || format == Format::U8g2 || format == Format::Lvgl ||
         format == Format::Lvgl8 || format == Format::UnifontHex;
}

TEST(UnicodeExports, EveryOtherWriterRefusesAUnicodeSetSayingWhatTakesIt) {
  for (const bool english : {false, true}) {
    SetMessageLanguage(english ? Language::English : Language::Russian);
    // 5x8 and 8 rows: sizes HD44780, MAX7219 and u8x8 take in a plain set.
    const Font unicode = UnicodeSet(5, 8, FirmwareChars(), 3);
    const Font plain = PlainSet(5, 8, 3);
    OutputOptions options;
    options.name = "font";
    int refused = 0;
    for (const FormatRow& row : Formats()) {
      if (!row.write) continue;
      SCOPED_TRACE(std::string(row.name) + " " + row.extension);
      const std::string reason = row.unfit ? row.unfit(unicode, options) : "";
      if (TakesUnicode(row.format)) {
        // u8g2 keys a glyph by 16 bits: the first character past them is named.
        // A .hex takes a Unicode set, but not of 5x8.
        if (row.format == Format::UnifontHex) {
          EXPECT_EQ(reason, row.unfit(plain, options));
          continue;
        }
        EXPECT_EQ(reason, row.format != Format::U8g2 ? ""
                          : english ? "characters past U+FFFF do not fit u8g2: the set has U+1F600"
                                    : "символы после U+FFFF u8g2 не хранит: в наборе есть U+1F600");
        continue;
      }
      ++refused;
      // A format indexed by a byte asks for the page to write the set through.
      EXPECT_TRUE(row.throughPage) << "refused only for want of a page";
      EXPECT_EQ(reason, PageNeededRefusal(row));
      EXPECT_EQ(row.unfit(plain, options), "") << "the refusal is the Unicode set's";
    }
    // HEX twice, GFX, MAX7219, HD44780, u8x8, the picture sheet.
    EXPECT_EQ(refused, 7);
  }
  ForgetMessageLanguageForTests();
}

// Each glyph's STARTCHAR and ENCODING, in glyph order.
std::vector<std::pair<std::string, std::string>> BdfKeys(const std::string& bdf) {
  std::vector<std::pair<std::string, std::string>> keys;
  for (size_t at = bdf.find("\nSTARTCHAR "); at != std::string::npos;
       at = bdf.find("\nSTARTCHAR ", at + 1)) {
    const size_t nameEnd = bdf.find('\n', at + 1);
    const size_t encoding = bdf.find("ENCODING ", nameEnd);
    keys.emplace_back(bdf.substr(at + 11, nameEnd - at - 11),
                      bdf.substr(encoding + 9, bdf.find('\n', encoding) - encoding - 9));
  }
  return keys;
}

TEST(UnicodeExports, BdfKeysEveryGlyphByItsCharacter) {
  const std::vector<char32_t> chars = FirmwareChars();
  const std::string bdf = WriteBdfFile(UnicodeSet(6, 9, chars, 5), "uni");
  EXPECT_NE(bdf.find("-ISO10646-1\n"), std::string::npos);
  EXPECT_NE(bdf.find("\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\n"),
            std::string::npos);
  EXPECT_NE(bdf.find("\nCHARS " + std::to_string(chars.size()) + "\n"), std::string::npos);
  const auto keys = BdfKeys(bdf);
  ASSERT_EQ(keys.size(), chars.size());
  const struct {
    size_t glyph;
    const char* name;
    const char* encoding;
  } rows[] = {{0, "U+0020", "32"},
              {95, "U+00B0", "176"},
              {96, "U+0401", "1025"},
              {97, "U+0410", "1040"},
              {chars.size() - 2, "U+1F600", "128512"},
              {chars.size() - 1, "U+10FFFD", "1114109"}};
  for (const auto& row : rows) {
    EXPECT_EQ(keys[row.glyph].first, row.name);
    EXPECT_EQ(keys[row.glyph].second, row.encoding);
  }
  for (size_t g = 0; g < chars.size(); ++g)
    EXPECT_EQ(keys[g].second, std::to_string(chars[g])) << g;
}

// The numbers of the C table NAME_CHARS[] in the text.
std::vector<unsigned long> CharTable(const std::string& text, const std::string& name) {
  std::vector<unsigned long> values;
  const size_t open = text.find("const uint32_t " + name + "_CHARS[] PROGMEM");
  if (open == std::string::npos) return values;
  const size_t from = text.find('{', open), to = text.find('}', from);
  for (size_t at = text.find("0x", from); at < to; at = text.find("0x", at + 2))
    values.push_back(std::stoul(text.substr(at, 10), nullptr, 16));
  return values;
}

TEST(UnicodeExports, TheCArraysHoldTheCharactersBesideTheGlyphs) {
  const std::vector<char32_t> chars = FirmwareChars();
  const Font font = UnicodeSet(8, 8, chars, 7);
  const std::vector<unsigned long> expected(chars.begin(), chars.end());
  OutputOptions options;
  options.name = "uni";
  // A range would count codes that a Unicode set has not: it is written whole.
  options.range = CodeRange{32, 126};
  const std::string header = WriteCArrayHeader(font, options);
  const std::string source = WriteCArraySource(font, options);
  const std::string declarations = WriteCArrayDeclarations(font, options);
  EXPECT_EQ(CharTable(header, "uni"), expected);
  EXPECT_EQ(CharTable(source, "uni"), expected);
  for (const std::string* text : {&header, &source, &declarations}) {
    EXPECT_NE(text->find("#define uni_COUNT " + std::to_string(chars.size()) + "\n"),
              std::string::npos);
    EXPECT_EQ(text->find("uni_FIRST"), std::string::npos);
    EXPECT_NE(text->find("#include <stdint.h>\n"), std::string::npos);
  }
  // The finder goes with the header, and with the declarations of a source.
  EXPECT_NE(header.find("static inline int uni_glyph(uint32_t codepoint)"), std::string::npos);
  EXPECT_NE(declarations.find("static inline int uni_glyph(uint32_t codepoint)"),
            std::string::npos);
  EXPECT_NE(declarations.find("extern const uint32_t uni_CHARS[] PROGMEM;"), std::string::npos);
  EXPECT_EQ(source.find("static inline"), std::string::npos);
  // A file that declares only: the characters too.
  EXPECT_NE(header.find("extern const uint32_t uni_CHARS[uni_COUNT] PROGMEM;"), std::string::npos);
  // No UTF-8 text functions of a single-byte page.
  EXPECT_EQ(header.find("uni_text"), std::string::npos);
  // Each glyph's comment names its character; ASCII unless asked.
  EXPECT_NE(header.find("  /* 0 U+0020 */\n"), std::string::npos);
  EXPECT_NE(header.find("  /* 33 U+0041 'A' */\n"), std::string::npos);
  EXPECT_NE(header.find("  /* 97 U+0410 */\n"), std::string::npos);
  EXPECT_NE(header.find("  /* " + std::to_string(chars.size() - 1) + " U+10FFFD */\n"),
            std::string::npos);
  options.utf8Comments = true;
  EXPECT_NE(WriteCArrayHeader(font, options).find("  /* 97 U+0410 'А' */\n"), std::string::npos);
  EXPECT_NE(header.find("Glyph n stands for the character uni_CHARS[n] (Unicode)"),
            std::string::npos);
}

}  // namespace
