// The flash each format takes: the rules of reading back a C source, and the
// figures of whole sets checked against what the writers' own model holds.
#include "flash/flash_size.h"

#include <gtest/gtest.h>

#include "busy_font.h"
#include "formats/lvgl.h"
#include "formats/u8g2.h"
#include "model/byte_layout.h"

namespace {

// The two sizes are the bytes expected on AVR and on a 32-bit target. They differ as soon as a
// type's width or padding does. The ram flag defaults to false, so only a row whose array lacks
// const has to set it.
struct SourceCase {
  const char* name;
  const char* source;
  size_t avr;
  size_t bits32;
  bool ram = false;
};

class MeasuredSource : public testing::TestWithParam<SourceCase> {};

TEST_P(MeasuredSource, CountsElementsBySize) {
  const SourceCase& c = GetParam();
  const FlashSize size = MeasureCArrays(c.source);
  ASSERT_TRUE(size.ok()) << size.error;
  EXPECT_EQ(size.AvrBytes(), c.avr);
  EXPECT_EQ(size.Bytes32(), c.bits32);
  EXPECT_EQ(size.ram, c.ram);
}

// A declared length outweighs the initialisers: a[10] with two values takes 10 bytes. An int is 2
// bytes on AVR and 4 elsewhere, so two of them give 4 and 8. A GFXglyph is 7 bytes, padded to 8 on
// 32 bits, hence 14 and 16 for two. A GFXfont is two pointers, two 16-bit codes and a byte:
// 2+2+2+2+1 = 9 on AVR, and 4+4+2+2+1 = 13 padded to 16.
INSTANTIATE_TEST_SUITE_P(
    Rules, MeasuredSource,
    testing::Values(
        SourceCase{"Bytes", "const uint8_t a[] = {1, 2, 'F', 4};", 4, 4},
        SourceCase{"TrailingComma", "const unsigned char a[] PROGMEM = {1, 2, 3,};", 3, 3},
        SourceCase{"GivenLength", "const uint8_t a[10] X(\"a\") = {1, 2};", 10, 10},
        SourceCase{"TwoDimensions", "uint8_t a[][3] = {{1, 2, 3}, {4, 5, 6}};", 6, 6, true},
        SourceCase{"Words", "const unsigned short a[3] = {1, 2, 3};", 6, 6},
        SourceCase{"IntByTarget", "const int a[] = {1, 2};", 4, 8},
        SourceCase{"GfxStructs",
                   "const GFXglyph g[] = {{0, 1, 1, 1, 0, 0}, {1, 0, 0, 1, 0, 0}};\n"
                   "const GFXfont f PROGMEM = {(uint8_t *)b, (GFXglyph *)g, 0, 1, 8};",
                   14 + 9, 16 + 16},
        SourceCase{"DeclarationsAndFunctions",
                   "extern const uint8_t a[4];\nstatic int f(int c) { int x = 1; return c; }\n"
                   "#ifdef __cplusplus\nextern \"C\" {\n#endif\nconst uint8_t a[] = {1, 2};\n"
                   "#ifdef __cplusplus\n}\n#endif\n",
                   2, 2},
        // A table only a function reads is held when that is called.
        SourceCase{"HelperTable",
                   "const uint8_t a[] = {1};\nstatic const unsigned short u[2] = {1, 2};\n"
                   "static int f(int c) { return u[c]; }",
                   1, 1}),
    [](const auto& info) { return info.param.name; });

TEST(MeasuredSource, LvglStructsAreForThirtyTwoBitsByVersion) {
  const char* source =
      "static const lv_font_fmt_txt_glyph_dsc_t d[] = {{.bitmap_index = 0}, {.adv_w = 1}};\n"
      "static const lv_font_fmt_txt_cmap_t c[] = {{.range_start = 1}};\n"
      "static const lv_font_fmt_txt_dsc_t s = {.glyph_dsc = d, .cmaps = c};\n"
      "const lv_font_t f = {.dsc = &s};";
  // The same source is measured twice because the structs change with the library's major version:
  // the totals are 100 bytes for 9 and 88 for 8. The two glyph descriptors take 16 bytes in both.
  const FlashSize nine = MeasureCArrays(source, 9);
  const FlashSize eight = MeasureCArrays(source, 8);
  EXPECT_FALSE(nine.avr);
  EXPECT_EQ(nine.Bytes32(), 16u + 24 + 24 + 36);
  EXPECT_EQ(eight.Bytes32(), 16u + 20 + 24 + 28);
}

TEST(MeasuredSource, RefusesWhatItCannotRead) {
  // An unknown element type and a length given by an unknown name both leave the size open, so the
  // result must carry an error instead of a guess.
  for (const char* source : {"const mystery_t a[] = {1};", "const uint8_t a[N] = {1};"})
    EXPECT_FALSE(MeasureCArrays(source).error.empty()) << source;
}

TEST(MeasuredHex, CountsTheDbBytesOnly) {
  // Three values follow .DB. The $FF of the comment line and the 0000$ after the semicolon must
  // not be added, and the CRLF line ends must not disturb the count.
  const FlashSize size =
      MeasureHexLines(";| $FF in a comment\r\nname:\r\n.DB     $70,$88\r\n.DB     $00  ;0000$\r\n");
  EXPECT_EQ(size.AvrBytes(), 3u);
}

// The figures of whole sets, from the sizes each format is made of.
TEST(FlashSizeOf, EachFormatHoldsItsOwnModel) {
  // The three cells split the display formats: 5x8 fits both HD44780 and MAX7219, 8x8 only
  // MAX7219, and 16x16 neither.
  for (auto [x, y, ks] : {std::tuple{5, 8, 96}, std::tuple{8, 8, 256}, std::tuple{16, 16, 256}}) {
    SCOPED_TRACE(std::to_string(x) + "x" + std::to_string(y));
    Font font = BusyFont(x, y, ks, 7);
    font.Codes = CodePage::Windows1251;
    OutputOptions options;
    options.name = "font";
    // Glyphs of one set share a cell and a layout, so the first glyph's length times the count is
    // the size of them all.
    const size_t glyphBytes =
        static_cast<size_t>(ks) * GlyphBytes(font.GlyphSet[0], x, y, font.Layout).size();
    const FlashSize hex = FlashSizeOf(FormatRowOf(Format::HexHeh), font, options);
    EXPECT_EQ(hex.AvrBytes(), glyphBytes);
    const FlashSize array = FlashSizeOf(FormatRowOf(Format::CArraySource), font, options);
    EXPECT_GE(array.AvrBytes(), glyphBytes);  // with its widths when proportional
    EXPECT_EQ(array.parts[0].avrBytes, glyphBytes);
    const FlashSize gfx = FlashSizeOf(FormatRowOf(Format::Gfx), font, options);
    ASSERT_TRUE(gfx.ok()) << gfx.error;
    EXPECT_EQ(gfx.parts[1].count, static_cast<size_t>(ks));
    // The bitmaps weigh the same on both targets. The difference is one padding byte per glyph
    // record and 7 for the font record, 16 against 9.
    EXPECT_EQ(gfx.Bytes32() - gfx.AvrBytes(), static_cast<size_t>(ks) + 7);
    const FlashSize u8g2 = FlashSizeOf(FormatRowOf(Format::U8g2), font, options);
    EXPECT_EQ(u8g2.AvrBytes(), U8g2FontBytes(font, false).size());
    const LvglFont lvgl = LvglFontOf(font);
    const FlashSize lv = FlashSizeOf(FormatRowOf(Format::Lvgl8), font, options);
    ASSERT_TRUE(lv.ok()) << lv.error;
    EXPECT_EQ(lv.parts[0].count, std::max<size_t>(1, lvgl.bitmap.size()));
    // LVGL reserves glyph id 0, so the descriptor table is one longer than the list of glyphs.
    EXPECT_EQ(lv.parts[1].count, lvgl.glyphs.size() + 1);
    const FlashSize max7219 = FlashSizeOf(FormatRowOf(Format::Max7219), font, options);
    EXPECT_EQ(max7219.ok(), y <= 8);
    EXPECT_EQ(max7219.unfit.empty(), y <= 8);
    const FlashSize hd = FlashSizeOf(FormatRowOf(Format::Hd44780), font, options);
    EXPECT_EQ(hd.ok(), x == 5 && y == 8);
    if (hd.ok()) {
      // The controller holds eight user characters of eight rows, so the size stays 64 bytes
      // although the set has 96 glyphs.
      EXPECT_EQ(hd.AvrBytes(), 8u * 8);
      EXPECT_TRUE(hd.ram);
    }
  }
}

TEST(FlashSizeOf, FormatsOutsideFlashAreNotMeasured) {
  const Font font = BusyFont(5, 7, 32, 1);
  for (Format format : {Format::Set, Format::Bdf})
    EXPECT_FALSE(FlashSizeOf(FormatRowOf(format), font, {}).measured);
}

TEST(FlashSizeTable, ListsEveryFlashRowOnceWithItsReason) {
  const Font font = BusyFont(16, 16, 256, 3);
  OutputOptions options;
  options.name = "font";
  const std::string table = FlashSizeTable(font, options);
  for (const FormatRow& row : Formats()) {
    if (!row.flashName) continue;
    // The line break before the name and the space after it tie the match to the start of a table
    // row.
    EXPECT_NE(table.find("\n" + std::string(row.flashName) + " "), std::string::npos)
        << row.flashName;
  }
  EXPECT_NE(table.find("MAX7219"), std::string::npos);
  EXPECT_EQ(table.find("not measured"), std::string::npos);
  EXPECT_EQ(table.find("не измерено"), std::string::npos);
}

}  // namespace
