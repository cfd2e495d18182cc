// A set of 64 by 64 dots in the table of formats: the display drivers with
// limits of their own refuse it with the reason, the libraries take it.
#include <gtest/gtest.h>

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
      {Format::Gfx, ""},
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

}  // namespace
