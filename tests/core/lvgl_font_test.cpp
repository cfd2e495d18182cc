// The LVGL font: a worked example, the character maps chosen for the least
// bytes, and every glyph of sets of every size looked up and decoded as the
// format's description says.

#include <gtest/gtest.h>

#include "font_compare.h"
#include "formats/lvgl.h"
#include "glyph_picture.h"

namespace {

// The glyph id of a character through the maps, as LVGL looks it up; 0 for none.
int GlyphId(const LvglFont& font, uint32_t unicode) {
  for (const LvglCmap& cmap : font.cmaps) {
    if (unicode < cmap.rangeStart) continue;
    const uint32_t offset = unicode - cmap.rangeStart;
    if (offset >= static_cast<uint32_t>(cmap.rangeLength)) continue;
    switch (cmap.type) {
      case LvglCmap::Type::Format0Tiny:
        return cmap.glyphIdStart + static_cast<int>(offset);
      case LvglCmap::Type::Format0Full:
        if (cmap.glyphIdOffsets.at(offset) == 0 && offset != 0) continue;
        return cmap.glyphIdStart + cmap.glyphIdOffsets[offset];
      case LvglCmap::Type::SparseTiny:
        for (size_t i = 0; i < cmap.unicodeList.size(); ++i)
          if (cmap.unicodeList[i] == offset) return cmap.glyphIdStart + static_cast<int>(i);
        continue;
    }
  }
  return 0;
}

// The glyph put back into a cell: its box at ofs_x, its bottom ofs_y above
// the baseline, the bits one after another from the high bit.
DotMatrix CellOf(const LvglFont& font, const LvglGlyph& g) {
  DotMatrix cell{};
  const int ascent = font.lineHeight - font.baseLine;
  for (int i = 0; i < g.w * g.h; ++i) {
    const uint8_t byte = font.bitmap.at(g.bitmapIndex + static_cast<size_t>(i) / 8);
    if (!(byte & 0x80 >> (i % 8))) continue;
    const int column = g.x + i % g.w, row = ascent - (g.y + g.h) + i / g.w;
    if (column >= 0 && column < kMaxDots && row >= 0 && row < kMaxDots) cell[column][row] = 1;
  }
  return cell;
}

// A 3 x 3 set, codes 65..66: A ".#." "#.#" "###" is the bits 010 101 111,
// bytes 57 80; B one dot at (1, 1), byte 80, from byte 2. Both advance 3
// dots, 48 sixteenths; B's box bottom is a row above the baseline. Two
// consecutive characters make one map of 16 bytes.
TEST(LvglFont, AWorkedExampleOfTwoGlyphs) {
  Font font;
  font.X = 3;
  font.Y = 3;
  font.KS = 67;
  for (auto [c, r] : {std::pair{1, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}})
    font.GlyphSet['A'][c][r] = 1;
  font.GlyphSet['B'][1][1] = 1;
  const LvglFont lv = LvglFontOf(font, CodeRange{65, 66});
  EXPECT_EQ(lv.bitmap, (std::vector<uint8_t>{0x57, 0x80, 0x80}));
  ASSERT_EQ(lv.glyphs.size(), 2u);
  const auto dsc = [](const LvglGlyph& g) {
    return std::vector<int>{static_cast<int>(g.bitmapIndex), g.advance, g.w, g.h, g.x, g.y};
  };
  EXPECT_EQ(dsc(lv.glyphs[0]), (std::vector<int>{0, 48, 3, 3, 0, 0}));
  EXPECT_EQ(dsc(lv.glyphs[1]), (std::vector<int>{2, 48, 1, 1, 1, 1}));
  ASSERT_EQ(lv.cmaps.size(), 1u);
  EXPECT_EQ(lv.cmaps[0].type, LvglCmap::Type::Format0Tiny);
  EXPECT_EQ(lv.cmaps[0].rangeStart, 65u);
  EXPECT_EQ(lv.cmaps[0].rangeLength, 2);
  EXPECT_EQ(lv.cmaps[0].glyphIdStart, 1);
  EXPECT_EQ(lv.lineHeight, 3);
  EXPECT_EQ(lv.baseLine, 0);

  const std::string source = WriteLvglFont(font, "tiny", "rastrion", 9, false, CodeRange{65, 66});
  for (const char* line :
       {"    {.bitmap_index = 2, .adv_w = 48, .box_w = 1, .box_h = 1, .ofs_x = 1, .ofs_y = 1},  /* "
        "66 0x42 U+0042 'B' */\n",
        "const lv_font_t tiny = {\n", "#if LV_VERSION_CHECK(9, 3, 0)\n    .static_bitmap = 1,\n"})
    EXPECT_NE(source.find(line), std::string::npos) << line << source;
  const std::string v8 = WriteLvglFont(font, "tiny", "rastrion", 8, false, CodeRange{65, 66});
  EXPECT_NE(v8.find("    .cache = &cache,\n"), std::string::npos);
  EXPECT_EQ(v8.find("static_bitmap"), std::string::npos);
}

// Long runs of characters are tiny ranges, scattered ones a sparse list,
// and a dense stretch with gaps a range of offsets, whichever is fewest bytes.
TEST(LvglFont, TheMapsAreTheFewestBytes) {
  Font font;
  font.X = font.Y = 5;
  font.KS = 256;
  const auto types = [](const LvglFont& lv) {
    std::vector<LvglCmap::Type> all;
    for (const LvglCmap& cmap : lv.cmaps) all.push_back(cmap.type);
    return all;
  };
  using T = LvglCmap::Type;
  EXPECT_EQ(types(LvglFontOf(font, CodeRange{32, 126})), std::vector<T>{T::Format0Tiny});
  // Windows-1251 from 0x80: its Cyrillic letters are one run; the rest,
  // Unicode values from U+00A0 to U+2122, do not fit one map of offsets.
  font.Codes = CodePage::Windows1251;
  const LvglFont cp1251 = LvglFontOf(font, CodeRange{0x80, 0xFF});
  EXPECT_EQ(cp1251.glyphs.size(), 127u);
  // Ў and Џ (U+040E, U+040F) run on into А..я: one tiny range holds all 66.
  bool lettersInOne = false;
  for (const LvglCmap& cmap : cp1251.cmaps)
    lettersInOne |=
        cmap.type == T::Format0Tiny && cmap.rangeStart == 0x40E && cmap.rangeLength == 66;
  EXPECT_TRUE(lettersInOne);
  EXPECT_EQ(types(cp1251), (std::vector<T>{T::Format0Full, T::Format0Tiny, T::Format0Tiny,
                                           T::Format0Tiny, T::SparseTiny}));
  // Every character goes to its own glyph and no other.
  for (size_t i = 0; i < cp1251.glyphs.size(); ++i)
    EXPECT_EQ(GlyphId(cp1251, cp1251.glyphs[i].unicode), static_cast<int>(i + 1));
  EXPECT_EQ(GlyphId(cp1251, 0x2123), 0);
  // Codes above 127 of US-ASCII stand for nothing: no font to write.
  font.Codes = CodePage::UsAscii;
  EXPECT_EQ(LvglUnfit(font, CodeRange{0x80, 0xFF}),
            "ни один код не стоит за символом, который рисует LVGL");
  EXPECT_EQ(LvglUnfit(font, CodeRange{0x7F, 0xFF}), "");
}

TEST(LvglFont, EveryGlyphOfEverySizeReadsBackUnderItsCharacter) {
  const struct {
    int x, y, ks;
    CodePage page;
    int ascent;
    bool proportional;
  } rows[] = {
      {3, 3, 256, CodePage::Windows1251, 0, false}, {5, 7, 256, CodePage::Cp866, 6, true},
      {8, 16, 200, CodePage::Koi8R, 12, true},      {17, 9, 100, CodePage::Iso8859_7, 0, false},
      {32, 32, 256, CodePage::None, 25, true},      {16, 16, 256, CodePage::UsAscii, 13, false},
  };
  unsigned seed = 40;
  for (const auto& row : rows) {
    Font font;
    font.X = row.x;
    font.Y = row.y;
    font.KS = row.ks;
    font.Codes = row.page;
    FillRandomly(font.GlyphSet, ++seed);
    font.GlyphSet[' '] = {};
    if (row.ascent) font.SetAscent(row.ascent);
    if (row.proportional)
      for (int g = 0; g < row.ks; ++g) font.SetWidth(g, 1 + (g * 5) % row.x);
    const std::string name =
        std::to_string(row.x) + "x" + std::to_string(row.y) + " " + CodePageName(row.page);
    const LvglFont lv = LvglFontOf(font);
    size_t expected = 0;
    for (int code = 0; code < row.ks; ++code) {
      const std::optional<char32_t> character = row.page == CodePage::None
                                                    ? std::optional<char32_t>(code)
                                                    : CodeToUnicode(row.page, code);
      if (!character || *character == 0 || *character == '\t') continue;
      ++expected;
      const int id = GlyphId(lv, *character);
      ASSERT_GT(id, 0) << name << " code " << code;
      const LvglGlyph& g = lv.glyphs.at(static_cast<size_t>(id - 1));
      EXPECT_EQ(g.code, code) << name;
      EXPECT_EQ(g.advance, 16 * font.Width(code)) << name << " code " << code;
      EXPECT_EQ(CellOf(lv, g), DotsWithinCell(font.GlyphSet[code], row.x, row.y))
          << name << " code " << code;
    }
    EXPECT_EQ(lv.glyphs.size(), expected) << name;
    EXPECT_EQ(lv.lineHeight, row.y);
    EXPECT_EQ(lv.baseLine, row.y - font.Ascent());
  }
}

}  // namespace
