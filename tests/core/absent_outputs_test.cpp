// Absent codes in every output: blank where the output is indexed by code,
// left out where it lists its characters, all through the glyph stage.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "busy_font.h"
#include "formats/lvgl.h"
#include "formats/table.h"
#include "formats/u8g2.h"
#include "model/glyph_stage.h"

namespace {

OutputOptions Named(const std::string& name) {
  OutputOptions options;
  options.name = name;
  return options;
}

// Codes with dots in the store that the set marks absent: controls, 'B',
// Cyrillic 'А' (0xC0 in Windows-1251) and the last code.
const std::vector<int> kAbsent = {0, 1, 31, 'B', 0xC0, 0xFF};

Font WithAbsentCodes(int x, int y, unsigned seed) {
  Font font = BusyFont(x, y, 256, seed);
  font.Codes = CodePage::Windows1251;
  for (const int code : kAbsent) {
    font.GlyphSet[code][0][0] = 1;  // dots an output must not show
    font.Absent.set(static_cast<size_t>(code));
  }
  return font;
}

// The same set as an output indexed by code should see it: absent glyphs
// blank, and no code absent.
Font Blanked(Font font) {
  for (const int code : kAbsent) font.GlyphSet[code] = DotMatrix{};
  font.Absent.reset();
  return font;
}

TEST(AbsentOutputs, AnOutputIndexedByCodeWritesAnAbsentGlyphBlank) {
  struct Row {
    Format format;
    int x, y;
    std::vector<int> codes;  // HD44780's characters
  };
  const Row rows[] = {
      {Format::HexHeh, 8, 8, {}},       {Format::HexHeb, 8, 8, {}},
      {Format::CArrayHeader, 8, 8, {}}, {Format::CArraySource, 8, 8, {}},
      {Format::Gfx, 8, 8, {}},          {Format::Max7219, 8, 8, {}},
      {Format::U8x8, 8, 8, {}},         {Format::Hd44780, 5, 8, {0, 'A', 'B', 0xC0, 0xFF}},
  };
  for (const Row& row : rows) {
    const FormatRow& format = FormatRowOf(row.format);
    SCOPED_TRACE(format.name);
    OutputOptions options;
    options.name = "probe";
    options.codes = row.codes;
    const Font absent = WithAbsentCodes(row.x, row.y, 9);
    ASSERT_TRUE(!format.unfit || format.unfit(absent, options).empty());
    const std::string written = format.write(absent, options);
    EXPECT_EQ(written, format.write(Blanked(absent), options));
    // The dots are there, and would be written but for the mark.
    Font present = absent;
    present.Absent.reset();
    EXPECT_NE(written, format.write(present, options));
  }
}

TEST(AbsentOutputs, TheGlyphStageLeavesAnAbsentCodeOutOfAListOfCharacters) {
  for (const CodePage page : {CodePage::Windows1251, CodePage::Cp866, CodePage::None}) {
    SCOPED_TRACE(CodePageName(page));
    Font font = WithAbsentCodes(6, 8, 4);
    font.Codes = page;
    std::set<int> listed;
    for (const StagedGlyph& glyph : StageGlyphs(font, WholeSet(font), GlyphKeys::Characters))
      listed.insert(glyph.code);
    for (int code = 0; code < 256; ++code) {
      const bool absent = std::find(kAbsent.begin(), kAbsent.end(), code) != kAbsent.end();
      const bool hasCharacter = page == CodePage::None || CodeToUnicode(page, code);
      EXPECT_EQ(listed.count(code) == 1, !absent && hasCharacter) << code;
    }
    // Indexed by code, every code, the absent ones blank.
    const std::vector<StagedGlyph> all = StageGlyphs(font, WholeSet(font), GlyphKeys::Codes);
    ASSERT_EQ(all.size(), 256u);
    for (const int code : kAbsent) EXPECT_EQ(all[static_cast<size_t>(code)].ink, InkBox{}) << code;
  }
}

// The characters a u8g2 font holds: the records of codes 0..255, then
// those of its Unicode part, one after another.
std::set<uint32_t> U8g2Characters(const std::vector<uint8_t>& bytes) {
  std::set<uint32_t> characters;
  auto word = [&](size_t at) {
    return static_cast<uint32_t>(bytes.at(at) << 8 | bytes.at(at + 1));
  };
  size_t at = 23;
  for (; bytes.at(at + 1) != 0; at += bytes[at + 1]) characters.insert(bytes[at]);
  at += 2;
  at += word(at);  // over the jump table
  for (; word(at) != 0; at += bytes.at(at + 2)) characters.insert(word(at));
  return characters;
}

// The characters an LVGL font's maps give a glyph.
std::set<uint32_t> LvglCharacters(const LvglFont& font) {
  std::set<uint32_t> characters;
  for (const LvglCmap& cmap : font.cmaps)
    for (uint32_t offset = 0; offset < static_cast<uint32_t>(cmap.rangeLength); ++offset) {
      const bool mapped = cmap.type == LvglCmap::Type::Format0Tiny ||
                          (cmap.type == LvglCmap::Type::Format0Full &&
                           (offset == 0 || cmap.glyphIdOffsets.at(offset) != 0)) ||
                          (cmap.type == LvglCmap::Type::SparseTiny &&
                           std::find(cmap.unicodeList.begin(), cmap.unicodeList.end(), offset) !=
                               cmap.unicodeList.end());
      if (mapped) characters.insert(cmap.rangeStart + offset);
    }
  return characters;
}

TEST(AbsentOutputs, AnOutputListingItsCharactersLeavesAnAbsentCodeOut) {
  const Font font = WithAbsentCodes(8, 8, 6);
  std::set<uint32_t> expected;
  for (int code = 0; code < 256; ++code)
    if (const auto c = font.CharacterOf(code)) expected.insert(*c);
  for (const int code : kAbsent) EXPECT_FALSE(font.CharacterOf(code)) << code;
  EXPECT_EQ(expected.size(), 255u - kAbsent.size());  // and 0x98, of no character

  std::set<uint32_t> bdf;
  const std::string text = FormatRowOf(Format::Bdf).write(font, Named("probe"));
  for (size_t at = text.find("\nENCODING "); at != std::string::npos;
       at = text.find("\nENCODING ", at + 1))
    bdf.insert(static_cast<uint32_t>(std::stoul(text.substr(at + 10))));
  EXPECT_EQ(bdf, expected);
  EXPECT_NE(text.find("CHARS " + std::to_string(expected.size()) + "\n"), std::string::npos);

  EXPECT_EQ(U8g2Characters(U8g2FontBytes(font, false, std::nullopt)), expected);
  // LVGL never draws a tab (nor U+0000, absent here anyway).
  std::set<uint32_t> lvgl = expected;
  lvgl.erase('\t');
  EXPECT_EQ(LvglCharacters(LvglFontOf(font)), lvgl);
  EXPECT_EQ(LvglFontOf(font).glyphs.size(), lvgl.size());
}

TEST(AbsentOutputs, ABdfOfASetWithEveryCodeAbsentKeepsItsFirstCodeBlank) {
  Font font = WithAbsentCodes(5, 7, 2);
  font.Absent.set();
  const std::string text = FormatRowOf(Format::Bdf).write(font, Named("probe"));
  EXPECT_NE(text.find("CHARS 1\n"), std::string::npos);
  EXPECT_NE(text.find("ENCODING 0\n"), std::string::npos);
}

}  // namespace
