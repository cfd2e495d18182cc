// A set of 64 by 64 dots in the table of formats: the display drivers with
// limits of their own refuse it with the reason, the libraries take it.
#include <gtest/gtest.h>

#include "formats/gfx.h"
#include "formats/table.h"

namespace {

TEST(LargestSetFormats, DriversOfTheirOwnLimitsRefuseAndLibrariesTakeIt) {
  Font font;
  font.X = kMaxDots, font.Y = kMaxDots, font.KS = 256;
  // A frame round each cell: big digits' strokes, not random dots, which no
  // u8g2 glyph of 255 bytes holds at this size.
  for (int g = 1; g < 256; ++g)
    for (int k = 0; k < kMaxDots; ++k)
      font.GlyphSet[g][k][0] = font.GlyphSet[g][0][k] = font.GlyphSet[g][k][kMaxDots - 1] =
          font.GlyphSet[g][kMaxDots - 1][k] = 1;
  const OutputOptions options;
  const struct {
    Format format;
    std::string reason;
  } rows[] = {
      {Format::Max7219, "для MAX7219 нужно не больше 8 строк, в наборе 64"},
      {Format::Hd44780, "для HD44780 нужен набор 5x8 или 5x10, а не 64x64"},
      {Format::Bdf, ""},
      // 255 frames of 512 bytes: glyph 129's bitmap starts past GFX's 16 bits.
      {Format::Gfx,
       "глиф 129 0x81 U+0403 начинается дальше 65535 байт растров GFX (bitmapOffset в 16 бит)"},
      {Format::CArraySource, ""},
      {Format::U8g2, ""},
      {Format::Lvgl, ""},
  };
  for (const auto& row : rows) {
    const FormatRow& format = FormatRowOf(row.format);
    SCOPED_TRACE(static_cast<int>(row.format));
    EXPECT_EQ(format.unfit ? format.unfit(font, options) : std::string(), row.reason);
  }
}

// GFXglyph's bitmapOffset is 16 bits: every glyph's bitmap must start
// within 65,535 bytes. Glyphs 0..126 inked whole (512 bytes each), then
// glyph 127 and 128 of the boxes given: glyph 129 starts at 65,024 bytes
// and theirs.
TEST(LargestSetFormats, GfxTakesBitmapsStartingWithinSixteenBits) {
  struct Box {
    int w, h;
  };
  const struct {
    Box g127, g128;
    std::string reason;
  } rows[] = {
      {{64, 32}, {60, 34}, ""},  // 256 + 255: glyph 129 at 65,535, the last offset there is
      {{64, 32},
       {64, 32},
       "глиф 129 0x81 U+0403 начинается дальше 65535 байт растров GFX "
       "(bitmapOffset в 16 бит)"},
      {{64, 64},
       {0, 0},
       "глиф 128 0x80 U+0402 начинается дальше 65535 байт растров GFX "
       "(bitmapOffset в 16 бит)"},
  };
  for (const auto& row : rows) {
    Font font;
    font.X = kMaxDots, font.Y = kMaxDots, font.KS = 256;
    auto ink = [&](int g, Box box) {
      for (int c = 0; c < box.w; ++c)
        for (int r = 0; r < box.h; ++r) font.GlyphSet[g][c][r] = 1;
    };
    for (int g = 0; g < 127; ++g) ink(g, {kMaxDots, kMaxDots});
    ink(127, row.g127), ink(128, row.g128);
    SCOPED_TRACE(row.g128.w);
    EXPECT_EQ(FormatRowOf(Format::Gfx).unfit(font, OutputOptions{}), row.reason);
    if (!row.reason.empty()) continue;
    // What is taken reads back dot for dot, the last glyphs' bytes included.
    const FontImport back = ReadCFont(WriteGfxFont(font, "big"));
    ASSERT_TRUE(back.accepted) << back.message;
    for (int g = 0; g < 256; ++g)
      for (int c = 0; c < kMaxDots; ++c)
        for (int r = 0; r < kMaxDots; ++r)
          ASSERT_EQ(back.glyphs[g][c][r], font.GlyphSet[g][c][r]) << g << " " << c << " " << r;
  }
}

}  // namespace
