// LVGL C fonts read back: ours into the very set, worked examples of
// lv_font_conv's plain and run-length coded bitmaps at every depth, the
// threshold, and damaged fonts refused with the reason.

#include <gtest/gtest.h>

#include <random>

#include "font_compare.h"
#include "formats/gfx.h"
#include "formats/lvgl.h"
#include "glyph_picture.h"
#include "text/code_page.h"
#include "text/language.h"

namespace {

Font Read(const std::string& source, const CFontOptions& options = {}) {
  const FontImport import = ReadCFont(source, options);
  EXPECT_TRUE(import.accepted) << import.message;
  Font font;
  if (import.accepted) ApplyFontImport(font, import);
  return font;
}

// What LVGL cannot hold: U+0000, the tab, and codes of no character; the
// font's dots outside its cell. A code of a character the font lacks is
// absent after the import.
Font Drawable(Font font) {
  for (int code = 0; code < font.KS; ++code) {
    font.GlyphSet[code] = DotsWithinCell(std::as_const(font.GlyphSet)[code], font.X, font.Y);
    const std::optional<char32_t> c =
        font.IsUnicode() ? std::optional<char32_t>(font.Chars[static_cast<size_t>(code)])
        : font.Codes == CodePage::None ? std::optional<char32_t>(code)
                                       : CodeToUnicode(font.Codes, code);
    if (!c || *c == 0 || *c == '\t') {
      font.GlyphSet[code] = {};
      font.SetWidth(code, font.X);
      if (c && !font.IsUnicode()) font.Absent.set(static_cast<size_t>(code));
    }
  }
  return font;
}

TEST(LvglRead, OurFontsReadBackIntoTheSameSet) {
  const struct {
    int x, y, ks;
    CodePage page;
    int ascent;  // 0: none
    bool proportional;
  } rows[] = {
      {8, 16, 256, CodePage::Windows1251, 12, true}, {5, 7, 256, CodePage::Cp866, 0, false},
      {16, 16, 200, CodePage::Iso8859_1, 13, true},  {32, 32, 256, CodePage::None, 25, true},
      {3, 3, 128, CodePage::UsAscii, 0, false},      {12, 9, 256, CodePage::Koi8R, 7, false},
      {64, 64, 256, CodePage::None, 50, true},       {33, 57, 100, CodePage::Cp866, 0, false},
      {64, 9, 256, CodePage::Windows1251, 6, false},
  };
  unsigned seed = 380;
  for (const auto& row : rows)
    for (int version : {9, 8}) {
      SCOPED_TRACE(std::to_string(row.x) + "x" + std::to_string(row.y) + " " +
                   CodePageName(row.page) + " LVGL " + std::to_string(version));
      Font font;
      font.X = row.x, font.Y = row.y, font.KS = row.ks, font.Codes = row.page;
      FillRandomly(font.GlyphSet, ++seed);
      for (int g = row.ks; g < kMaxGlyphs; ++g) font.GlyphSet[g] = {};
      if (row.ascent) font.SetAscent(row.ascent);
      if (row.proportional)
        for (int g = 0; g < row.ks; ++g) font.SetWidth(g, 1 + (g * 7) % row.x);
      const Font expected = Drawable(font);
      const Font read = Read(WriteLvglFont(font, "f", "rastrion", version));
      EXPECT_EQ(FontDifference(read, expected), "");
    }
}

TEST(LvglRead, OurUnicodeSetsReadBackIntoTheSameSet) {
  const struct {
    int x, y, ks;
    bool bmpOnly;
  } rows[] = {{8, 16, 300, true}, {16, 16, 2000, false}, {5, 7, 40, false}, {32, 32, 500, true}};
  unsigned seed = 1;
  for (const auto& row : rows)
    for (int version : {9, 8}) {
      SCOPED_TRACE(std::to_string(row.ks) + " glyphs, LVGL " + std::to_string(version));
      Font font;
      MakeRandomUnicodeSet(font, row.x, row.y, row.ks, ++seed, row.bmpOnly);
      const Font read = Read(WriteLvglFont(font, "u", "rastrion", version));
      EXPECT_EQ(FontDifference(read, Drawable(font)), "");
    }
}

// A font of lv_font_conv's shape: one glyph, 'A', of box w x h at (x, y),
// the bitmap's bytes given.
std::string LibraryFont(int bpp, int format, const std::string& bytes, int w, int h,
                        int ofsX = 0, int ofsY = 0, int advance = 64,
                        const std::string& cmap = "") {
  return "#include \"lvgl.h\"\n"
         "static LV_ATTRIBUTE_LARGE_CONST const uint8_t glyph_bitmap[] = {" +
         bytes +
         "};\n"
         "static const lv_font_fmt_txt_glyph_dsc_t glyph_dsc[] = {\n"
         "    {.bitmap_index = 0, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0} /* "
         "id = 0 reserved */,\n"
         "    {.bitmap_index = 0, .adv_w = " +
         std::to_string(advance) + ", .box_w = " + std::to_string(w) +
         ", .box_h = " + std::to_string(h) + ", .ofs_x = " + std::to_string(ofsX) +
         ", .ofs_y = " + std::to_string(ofsY) +
         "}\n};\n"
         "static const lv_font_fmt_txt_cmap_t cmaps[] =\n{\n    {\n" +
         (cmap.empty() ? "        .range_start = 65, .range_length = 1, .glyph_id_start = 1,\n"
                         "        .unicode_list = NULL, .glyph_id_ofs_list = NULL, .list_length "
                         "= 0, .type = LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY\n"
                       : cmap) +
         "    }\n};\n"
         "#if LVGL_VERSION_MAJOR == 8\nstatic  lv_font_fmt_txt_glyph_cache_t cache;\n#endif\n"
         "#if LVGL_VERSION_MAJOR >= 8\nstatic const lv_font_fmt_txt_dsc_t font_dsc = {\n#else\n"
         "static lv_font_fmt_txt_dsc_t font_dsc = {\n#endif\n"
         "    .glyph_bitmap = glyph_bitmap,\n    .glyph_dsc = glyph_dsc,\n    .cmaps = cmaps,\n"
         "    .kern_dsc = NULL,\n    .kern_scale = 0,\n    .cmap_num = 1,\n    .bpp = " +
         std::to_string(bpp) + ",\n    .kern_classes = 0,\n    .bitmap_format = " +
         std::to_string(format) +
         ",\n#if LVGL_VERSION_MAJOR == 8\n    .cache = &cache\n#endif\n};\n"
         "#if LVGL_VERSION_MAJOR >= 8\nconst lv_font_t f = {\n#else\nlv_font_t f = {\n#endif\n"
         "    .get_glyph_dsc = lv_font_get_glyph_dsc_fmt_txt,\n"
         "    .get_glyph_bitmap = lv_font_get_bitmap_fmt_txt,\n"
         "    .line_height = 4,\n    .base_line = 1,\n    .dsc = &font_dsc\n};\n";
}

// Each bitmap as lv_font_conv codes it, and the dots LVGL draws from it.
TEST(LvglRead, LibraryBitmapsOfEveryDepthAndCodeReadAsLvglDrawsThem) {
  const struct {
    const char* name;
    int bpp, format, threshold;
    std::string bytes;
    int w, h;
    std::vector<std::string_view> picture;  // the 4-row line, 4 dots wide
  } rows[] = {
      // 1 bpp: ### then .#. packed on: 111 010 (0xE8).
      {"1 bpp plain", 1, 0, 128, "0xE8", 3, 2, {"....", "###.", ".#..", "...."}},
      // 2 bpp: 3 2 1 0 / 0 1 2 3; opacity 255 170 85 0: at 128 the 3s and 2s.
      {"2 bpp plain", 2, 0, 128, "0xE4, 0x1B", 4, 2, {"....", "##..", "..##", "...."}},
      {"2 bpp at 85", 2, 0, 85, "0xE4, 0x1B", 4, 2, {"....", "###.", ".###", "...."}},
      // 4 bpp: 0xF0 0x80 / 0x07 0x00: 15 0 8 0 / 0 7 0 0: 8 is 136, 7 is 119.
      {"4 bpp plain", 4, 0, 128, "0xF0, 0x80, 0x07, 0x00", 4, 2, {"....", "#.#.", "....", "...."}},
      {"4 bpp at 119", 4, 0, 119, "0xF0, 0x80, 0x07, 0x00", 4, 2, {"....", "#.#.", ".#..", "...."}},
      {"8 bpp plain", 8, 0, 128, "0x80, 0x7F, 0xFF", 3, 1, {"....", "#.#.", "....", "...."}},
      // Run-length, 4 bpp, rows told by their difference: F, F (a repeat
      // begins), bit 1, bit 1 (two more Fs), bit 0 and 0, then F: the rows
      // F F F and F 0 F, which with the prefilter is the first row's
      // difference from the second, . F .
      {"4 bpp compressed", 4, 1, 128, "0xFF, 0xC1, 0xE0", 3, 2, {"....", "###.", ".#..", "...."}},
      {"4 bpp without prefilter", 4, 2, 128, "0xFF, 0xC1, 0xE0", 3, 2,
       {"....", "###.", "#.#.", "...."}},
      // Eleven repeats and a 6-bit count: 3 then 3 (a repeat begins), eleven
      // 1s, the count 3 (two more 3s, then a new value), 3: sixteen 3s.
      {"2 bpp count of repeats", 2, 2, 128, "0xFF, 0xFE, 0x1E", 4, 4,
       {"####", "####", "####", "####"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const FontImport import =
        ReadCFont(LibraryFont(row.bpp, row.format, row.bytes, row.w, row.h, 0,
                              row.h == 4 ? -1 : 2 - row.h),
                  {CodePage::Iso8859_1, row.threshold});
    ASSERT_TRUE(import.accepted) << import.message;
    EXPECT_EQ(import.X, 4);
    EXPECT_EQ(import.Y, 4);
    EXPECT_EQ(import.codePage, CodePage::Iso8859_1);
    EXPECT_EQ(PictureOfDots(import.glyphs['A'], 4, 4),
              PictureOfDots(DotsFromPicture({row.picture[0], row.picture[1], row.picture[2],
                                             row.picture[3]}),
                            4, 4));
    EXPECT_EQ(import.note.empty(), row.bpp == 1);
    if (row.bpp > 1) {
      EXPECT_NE(import.note.find(std::to_string(row.threshold)), std::string::npos) << import.note;
    }
  }
}

// Characters above 255 make a Unicode set unless a page is asked for.
TEST(LvglRead, ThePageOfALibraryFont) {
  const std::string cmap =
      "        .range_start = 1040, .range_length = 1, .glyph_id_start = 1,\n"
      "        .unicode_list = NULL, .glyph_id_ofs_list = NULL, .list_length = 0, .type = 2\n";
  const std::string source = LibraryFont(1, 0, "0xE8", 3, 2, 0, 0, 64, cmap);
  const FontImport unicode = ReadCFont(source);
  ASSERT_TRUE(unicode.accepted) << unicode.message;
  EXPECT_EQ(unicode.codePage, CodePage::Unicode);
  EXPECT_EQ(unicode.chars, std::vector<char32_t>{0x410});
  const FontImport cp1251 = ReadCFont(source, {CodePage::Windows1251});
  ASSERT_TRUE(cp1251.accepted) << cp1251.message;
  EXPECT_EQ(cp1251.codePage, CodePage::Windows1251);
  EXPECT_EQ(PictureOfDots(cp1251.glyphs[0xC0], 4, 4), "....\n###.\n.#..\n....");
}

TEST(LvglRead, DamagedFontsAreRefusedWithTheReason) {
  const std::string good = LibraryFont(1, 0, "0xE8", 3, 2, 0, 1);
  const auto swap = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  const struct {
    std::string source, reason;
  } rows[] = {
      {swap(".box_w = 3, .box_h = 2", ".box_w = 9, .box_h = 2"),
       "glyph 1: its bitmap runs past the table glyph_bitmap"},
      {swap(".glyph_id_start = 1", ".glyph_id_start = 2"),
       "character 65: its glyph is not in glyph_dsc"},
      {swap(".bpp = 1", ".bpp = 5"), "bits a pixel: 5, LVGL draws 1, 2, 4 or 8"},
      {swap(".bitmap_format = 0", ".bitmap_format = 1"),
       "LVGL draws no glyph of a compressed font of 1 bits a pixel"},
      {swap(".bitmap_format = 0", ".bitmap_format = 7"), "unknown bitmap_format 7"},
      {swap("0xE8", "0x1E8"), "a bitmap value that is no byte: 488"},
      {swap(".type = LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY", ".type = 3, .unicode_list = u"),
       "map 0: its lists are shorter than its length or out of order"},
      {swap(".range_length = 1", ".range_length = 70000"), "map 0: numbers outside their types"},
      {swap(".cmap_num = 1", ".cmap_num = 2"), "cmap_num exceeds the maps"},
      {swap(".line_height = 4", ".line_height = 300"),
       "line_height and base_line outside their types"},
      {swap(".ofs_x = 0, .ofs_y = 1}", ".ofs_x = 0, .ofs_y = 1000}"),
       "glyph 1: numbers outside their types"},
      {swap(".range_start = 65", ".range_start = 0"), "the font has no glyph"},
      {swap(".base_line = 1", ""), "not a font"},
      {swap(".line_height = 4", ".subpx = LV_FONT_SUBPX_HOR,\n    .line_height = 4"),
       "glyphs of subpixels (subpx) are not read"},
      {swap(".line_height = 4", ".subpx = 3,\n    .line_height = 4"),
       "glyphs of subpixels (subpx) are not read"},
  };
  SetMessageLanguage(Language::English);
  for (const auto& row : rows) {
    const FontImport import = ReadCFont(row.source);
    EXPECT_FALSE(import.accepted) << row.reason;
    EXPECT_NE(import.message.find(row.reason), std::string::npos)
        << import.message << " / " << row.reason;
  }
  // Whole pixels, as nearly every font has them, read.
  EXPECT_TRUE(
      ReadCFont(swap(".line_height = 4", ".subpx = LV_FONT_SUBPX_NONE,\n    .line_height = 4"))
          .accepted);
  SetMessageLanguage(Language::Russian);
  // Every cut of a font is read or refused with a reason, never past its end.
  const std::string ours = WriteLvglFont(Drawable(Font{}), "f", "rastrion");
  for (const std::string* text : {&good, &ours})
    for (size_t cut = 0; cut < text->size(); cut += 7) {
      const FontImport import = ReadCFont(std::string_view(*text).substr(0, cut));
      if (!import.accepted) {
        EXPECT_FALSE(import.message.empty()) << cut;
      }
    }
}

}  // namespace
