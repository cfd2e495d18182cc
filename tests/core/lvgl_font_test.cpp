// The LVGL font: a worked example, the character maps chosen for the least
// bytes, and every glyph of sets of every size, of single-byte pages and
// Unicode, looked up and decoded as the format's description says and as
// each LVGL release reads the maps.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "font_compare.h"
#include "formats/lvgl.h"
#include "glyph_picture.h"
#include "text/char_list.h"

namespace {

// How an LVGL release finds a character's glyph in the maps.
enum class Reader {
  Lvgl93,   // LVGL 9.3 on and 8.4.1: a gap in a range of offsets is no glyph
  Lvgl90,   // LVGL 9.0 to 9.2: a gap is the range's first glyph
  Lvgl840,  // LVGL 8 to 8.4.0: as 9.0, and a map reaches range_length past its start
};

// The glyph id of a character through the maps, as LVGL looks it up; 0 for
// none. The first map whose range holds it answers, found or not.
int GlyphId(const std::vector<LvglCmap>& cmaps, uint32_t unicode, Reader reader = Reader::Lvgl93) {
  for (const LvglCmap& cmap : cmaps) {
    const uint32_t offset = unicode - cmap.rangeStart;
    // The LVGL 8 maps of a Unicode set give the older releases one less.
    if (reader == Reader::Lvgl840 ? offset > static_cast<uint32_t>(cmap.rangeLength - 1)
                                  : offset >= static_cast<uint32_t>(cmap.rangeLength))
      continue;
    switch (cmap.type) {
      case LvglCmap::Type::Format0Tiny:
        return cmap.glyphIdStart + static_cast<int>(offset);
      case LvglCmap::Type::Format0Full:
        if (reader == Reader::Lvgl93 && cmap.glyphIdOffsets.at(offset) == 0 &&
            unicode != cmap.rangeStart)
          continue;
        return cmap.glyphIdStart + cmap.glyphIdOffsets.at(offset);
      case LvglCmap::Type::SparseTiny: {
        const auto at = std::lower_bound(cmap.unicodeList.begin(), cmap.unicodeList.end(), offset);
        if (at == cmap.unicodeList.end() || *at != offset) return 0;
        return cmap.glyphIdStart + static_cast<int>(at - cmap.unicodeList.begin());
      }
    }
  }
  return 0;
}

int GlyphId(const LvglFont& font, uint32_t unicode) { return GlyphId(font.cmaps, unicode); }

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

// The bytes lv_font_conv counts for a map.
size_t CmapBytes(const std::vector<LvglCmap>& cmaps) {
  size_t bytes = 0;
  for (const LvglCmap& cmap : cmaps)
    bytes += 16 + cmap.glyphIdOffsets.size() + 2 * cmap.unicodeList.size();
  return bytes;
}

// The fewest bytes by trying every start of the last map (quadratic), with
// the kinds of map the LVGL release reads right; lists span less than 65,535.
size_t FewestCmapBytes(const std::vector<char32_t>& chars, bool gaps) {
  std::vector<size_t> best(chars.size() + 1, 0);
  for (size_t i = 0; i < chars.size(); ++i) {
    best[i + 1] = SIZE_MAX;
    for (size_t j = 0; j <= i; ++j) {
      const char32_t span = chars[i] - chars[j];
      size_t bytes = SIZE_MAX;
      if (span < 256 && span == i - j)
        bytes = 16;
      else if (span < 256 && gaps)
        bytes = 16 + span + 1;
      else if (span < 65535)
        bytes = 16 + 2 * (i - j + 1);
      if (bytes != SIZE_MAX) best[i + 1] = std::min(best[i + 1], best[j] + bytes);
    }
  }
  return best.back();
}

// Characters of the shapes firmware sets have, sorted, without U+0000 and tab.
std::vector<char32_t> CharsOf(const std::string& shape, std::mt19937& random) {
  std::set<char32_t> chars;
  const auto add = [&](char32_t c) {
    if (c != 0 && c != '\t' && (c < 0xD800 || c > 0xDFFF) && c <= 0x10FFFF) chars.insert(c);
  };
  if (shape == "latin cyrillic") {
    for (char32_t c = 0x20; c <= 0x7E; ++c) add(c);
    add(0xB0);
    for (char32_t c = 0x400; c <= 0x45F; ++c) add(c);
  } else if (shape == "cjk") {
    while (chars.size() < 2000) add(0x4E00 + random() % 0x5200);
  } else if (shape == "every plane") {
    while (chars.size() < 3000) add(random() % 0x110000);
  } else if (shape == "runs with gaps") {
    // About four of five characters: ranges of offsets are fewest.
    for (char32_t c = 0x100; c < 0x2000; c += random() % 4 == 0 ? 2 : 1) add(c);
    for (char32_t c = 0x3000; c < 0x3040; ++c) add(c);
  } else if (shape == "spans of 65535") {
    // Characters exactly a list's greatest span apart and one further.
    for (char32_t c : {0x10000u, 0x1FFFEu, 0x1FFFFu, 0x30000u, 0x3FFFFu}) add(c);
  } else if (shape == "many runs") {
    // Runs of ten a hundred apart over the BMP: more than 511 maps at their
    // cheapest.
    for (char32_t start = 0x100; start < 0xFF00; start += 97)
      for (char32_t c = start; c < start + 10; ++c) add(c);
  } else if (shape == "full") {
    // 65,536 glyphs, the last far away: the last map starts at glyph 65,536.
    for (char32_t c = 0x20; chars.size() < 65535; ++c) add(c);
    add(0x10FFFD);
  }
  return {chars.begin(), chars.end()};
}

// Random Unicode sets: through the maps of every LVGL release each of its
// characters finds its own glyph with its dots and advance, and every
// character around and between them, absent from the set, finds none, so
// that LVGL's fallback font draws it. The maps are the fewest bytes, within
// LVGL's 16-bit fields and 511 maps.
TEST(LvglFont, UnicodeSetsReadBackUnderEveryLvglAndAbsentCharactersAreAbsent) {
  const struct {
    const char* shape;
    int x, y;
    bool fewest;  // the split is the fewest bytes
  } rows[] = {
      {"latin cyrillic", 8, 16, true}, {"cjk", 16, 16, true},          {"every plane", 5, 7, true},
      {"runs with gaps", 6, 9, true},  {"spans of 65535", 3, 3, true}, {"many runs", 7, 7, false},
      {"full", 4, 4, false},
  };
  std::mt19937 random(35);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.shape);
    const std::vector<char32_t> chars = CharsOf(row.shape, random);
    Font font;
    font.X = row.x;
    font.Y = row.y;
    font.MakeUnicode(chars);
    font.SetAscent(row.y - 1);
    const bool dense = chars.size() > 10000;
    for (int g = 0; g < font.KS; ++g) {
      // Of the largest sets every 97th glyph has dots, the others one.
      DotMatrix& dots = font.GlyphSet[g];
      for (int c = 0; c < row.x; ++c)
        for (int r = 0; r < row.y; ++r)
          dots[c][r] = dense && g % 97 ? c == g % row.x && r == g % row.y : random() & 1;
      font.SetWidth(g, 1 + static_cast<int>(random() % static_cast<unsigned>(row.x)));
    }
    const LvglFont lv = LvglFontOf(font);
    ASSERT_EQ(lv.glyphs.size(), chars.size());
    EXPECT_LE(lv.cmaps.size(), 511u);
    for (const std::vector<LvglCmap>* maps : {&lv.cmaps, &lv.gaplessCmaps})
      for (const LvglCmap& cmap : *maps) {
        EXPECT_LE(cmap.rangeLength, 65535);
        EXPECT_LE(cmap.glyphIdStart, 65535);
      }
    // Runs every 97 characters are 16 bytes each in a map of their own, too
    // many maps: fewer take more bytes.
    if (std::string(row.shape) == "many runs") {
      EXPECT_GT(CmapBytes(lv.cmaps), FewestCmapBytes(chars, true));
    }
    if (row.fewest) {
      EXPECT_EQ(CmapBytes(lv.cmaps), FewestCmapBytes(chars, true));
      if (!lv.gaplessCmaps.empty()) {
        EXPECT_EQ(CmapBytes(lv.gaplessCmaps), FewestCmapBytes(chars, false));
      }
    }
    const std::vector<LvglCmap>& older = lv.gaplessCmaps.empty() ? lv.cmaps : lv.gaplessCmaps;
    const std::pair<const std::vector<LvglCmap>*, Reader> readers[] = {
        {&lv.cmaps, Reader::Lvgl93},
        {&older, Reader::Lvgl93},  // 9.3 on; 8.4.1
        {&older, Reader::Lvgl90},
        {&older, Reader::Lvgl840}};
    for (const auto& [maps, reader] : readers) {
      for (size_t g = 0; g < chars.size(); ++g) {
        const int id = GlyphId(*maps, chars[g], reader);
        ASSERT_EQ(id, static_cast<int>(g + 1)) << CodePointName(chars[g]);
        if (dense && g % 97 && g + 1 != chars.size()) continue;
        const LvglGlyph& glyph = lv.glyphs[g];
        EXPECT_EQ(glyph.unicode, chars[g]);
        EXPECT_EQ(glyph.advance, 16 * font.Width(static_cast<int>(g)));
        EXPECT_EQ(CellOf(lv, glyph),
                  DotsWithinCell(std::as_const(font.GlyphSet)[static_cast<int>(g)], row.x, row.y))
            << "glyph " << g;
      }
      // Around every character, and at random.
      std::vector<char32_t> absent;
      for (char32_t c : chars)
        for (int d : {-2, -1, 1, 2}) absent.push_back(c + static_cast<char32_t>(d));
      for (int k = 0; k < 2000; ++k) absent.push_back(random() % 0x110000);
      for (const LvglCmap& cmap : *maps)
        absent.push_back(cmap.rangeStart + static_cast<char32_t>(cmap.rangeLength));
      for (char32_t c : absent)
        if (c > 0 && !std::binary_search(chars.begin(), chars.end(), c)) {
          ASSERT_EQ(GlyphId(*maps, c, reader), 0) << CodePointName(c);
        }
    }
  }
}

// The source says what an older LVGL needs: LVGL 8 the maps' lengths as
// the release reads them, LVGL 9 the maps without gaps before 9.3, large
// bitmaps LVGL's large fonts.
TEST(LvglFont, TheSourceOfAUnicodeSetServesEveryRelease) {
  std::mt19937 random(8);
  Font font;
  font.X = font.Y = 16;
  font.MakeUnicode(CharsOf("runs with gaps", random));
  const LvglFont lv = LvglFontOf(font);
  ASSERT_FALSE(lv.gaplessCmaps.empty());
  const std::string v9 = WriteLvglFont(font, "gaps", "rastrion", 9);
  const size_t newer = v9.find("#if LV_VERSION_CHECK(9, 3, 0)\n");
  const size_t older = v9.find("#else\n", newer);
  ASSERT_NE(older, std::string::npos);
  const auto count = [](const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count(v9.substr(newer, older - newer), "{.range_start"), lv.cmaps.size());
  EXPECT_EQ(count(v9.substr(older), "{.range_start"), lv.gaplessCmaps.size());
  EXPECT_EQ(count(v9.substr(older), "FORMAT0_FULL"), 0u);
  EXPECT_NE(v9.find(".cmap_num = sizeof(cmaps) / sizeof(cmaps[0]),"), std::string::npos);
  EXPECT_EQ(v9.find("LV_FONT_FMT_TXT_LARGE"), std::string::npos);
  EXPECT_NE(v9.find("  /* 2 U+0103 */\n"), std::string::npos);

  const std::string v8 = WriteLvglFont(font, "gaps", "rastrion", 8);
  EXPECT_NE(v8.find("#if LV_VERSION_CHECK(8, 4, 1)\n#define CMAP_RANGE_LENGTH(n) (n)\n#else\n"
                    "#define CMAP_RANGE_LENGTH(n) ((n) - 1)\n#endif\n"),
            std::string::npos);
  EXPECT_EQ(count(v8, "{.range_start"), lv.gaplessCmaps.size());
  EXPECT_EQ(count(v8, "CMAP_RANGE_LENGTH("), lv.gaplessCmaps.size() + 2);
  EXPECT_NE(v8.find(".cmap_num = " + std::to_string(lv.gaplessCmaps.size()) + ","),
            std::string::npos);

  // 40,000 glyphs of 16 x 16 full of dots: 1.28 MB of bitmaps.
  std::vector<char32_t> many;
  for (char32_t c = 0x4E00; many.size() < 40000; ++c) many.push_back(c);
  font.MakeUnicode(many);
  for (int g = 0; g < font.KS; ++g)
    font.GlyphSet[g].Columns().fill(~DotMatrix::Column{0});
  EXPECT_NE(WriteLvglFont(font, "big", "rastrion", 9)
                .find("#if LV_FONT_FMT_TXT_LARGE == 0\n#error \"big has over 1 MB of bitmaps: set "
                      "LV_FONT_FMT_TXT_LARGE to 1 in lv_conf.h\"\n#endif\n"),
            std::string::npos);
}

}  // namespace
