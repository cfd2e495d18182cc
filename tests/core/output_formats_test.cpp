// The one table of output formats: what a name asks for, and that each row
// writes the bytes of its own writer.
#include <gtest/gtest.h>

#include "font_compare.h"
#include "formats/bdf.h"
#include "formats/c_array.h"
#include "formats/gfx.h"
#include "formats/hd44780.h"
#include "formats/hex_file.h"
#include "formats/lvgl.h"
#include "formats/max7219.h"
#include "formats/set_file.h"
#include "formats/table.h"
#include "formats/u8g2.h"
#include "formats/u8x8.h"

namespace {

TEST(OutputFormats, ANameAsksForItsRow) {
  const struct {
    const char* name;
    OutputFormat header;  // what --format makes a .h or .c
    std::optional<OutputFormat> format;
  } rows[] = {
      {"a.sam", OutputFormat::CArrayHeader, OutputFormat::Set},
      {"a.heh", OutputFormat::CArrayHeader, OutputFormat::HexHeh},
      {"a.HEB", OutputFormat::CArrayHeader, OutputFormat::HexHeb},
      {"a.bdf", OutputFormat::CArrayHeader, OutputFormat::Bdf},
      {"a.h", OutputFormat::CArrayHeader, OutputFormat::CArrayHeader},
      {"a.h", OutputFormat::Gfx, OutputFormat::Gfx},
      {"a.h", OutputFormat::Max7219, OutputFormat::Max7219},
      {"a.h", OutputFormat::Hd44780, OutputFormat::Hd44780},
      {"a.c", OutputFormat::CArrayHeader, OutputFormat::CArraySource},
      {"a.c", OutputFormat::Gfx, OutputFormat::CArraySource},
      {"a.c", OutputFormat::U8g2, OutputFormat::U8g2},
      {"a.h", OutputFormat::U8g2, OutputFormat::CArrayHeader},
      {"a.bdf.gz", OutputFormat::CArrayHeader, std::nullopt},
      {"a.pcf", OutputFormat::CArrayHeader, std::nullopt},
      {"a.psf", OutputFormat::CArrayHeader, std::nullopt},
      {"a.txt", OutputFormat::CArrayHeader, std::nullopt},
  };
  for (const auto& row : rows) {
    const OutputFormatRow* found = OutputFormatOfName(row.name, row.header);
    EXPECT_EQ(found ? std::optional(found->format) : std::nullopt, row.format) << row.name;
  }
}

TEST(OutputFormats, EachRowWritesWithItsWriter) {
  Font font;
  FillRandomly(font.GlyphSet, 4);
  font.KS = 40;
  Font heb = font;
  heb.Layout.hexKind = HexKind::heb;
  const std::string by = "rastrion";
  const struct {
    OutputFormat format;
    std::string bytes;
  } rows[] = {
      {OutputFormat::Set, WriteSetFile(font)},
      {OutputFormat::HexHeh, WriteHexFile(font)},
      {OutputFormat::HexHeb, WriteHexFile(heb)},
      {OutputFormat::Bdf, WriteBdfFile(font, "f")},
      {OutputFormat::Gfx, WriteGfxFont(font, "f", by)},
      {OutputFormat::CArrayHeader, WriteCArray(font, "f", true, by)},
      {OutputFormat::CArraySource, WriteCArray(font, "f", false, by)},
      {OutputFormat::Max7219, WriteMax7219Font(font, "f", by)},
      {OutputFormat::Hd44780, WriteHd44780Font(font, "f", by, {})},
      {OutputFormat::U8g2, WriteU8g2Font(font, "f", by, false)},
      {OutputFormat::U8x8, WriteU8x8Font(font, "f", by)},
      {OutputFormat::Lvgl, WriteLvglFont(font, "f", by)},
      {OutputFormat::Lvgl8, WriteLvglFont(font, "f", by, 8)},
  };
  ASSERT_EQ(std::size(rows), OutputFormats().size()) << "a row without its writer here";
  OutputOptions options;
  options.name = "f";
  options.program = by;
  for (const auto& row : rows)
    EXPECT_EQ(OutputFormatRowOf(row.format).write(font, options), row.bytes)
        << OutputFormatRowOf(row.format).extension;
  // The export offers BDF, GFX, the C array, MAX7219, HD44780, u8g2, u8x8, LVGL and
  // LVGL 8, in that order.
  std::vector<std::string> offered;
  for (const OutputFormatRow& row : OutputFormats())
    if (row.shownName) offered.push_back(row.extension);
  EXPECT_EQ(offered,
            (std::vector<std::string>{".bdf", ".h", ".c", ".h", ".h", ".c", ".c", ".c", ".c"}));
}

}  // namespace
