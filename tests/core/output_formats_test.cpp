// The one table of output formats: what a name asks for, and that each row
// writes the bytes of its own writer.
#include "output_formats.h"

#include <gtest/gtest.h>

#include "bdf_file.h"
#include "c_array.h"
#include "gfx_font.h"
#include "hex_file.h"
#include "set_file.h"
#include "workspace_compare.h"

namespace {

TEST(OutputFormats, ANameAsksForItsRow) {
  const struct {
    const char* name;
    bool gfx;
    std::optional<OutputFormat> format;
  } rows[] = {
      {"a.sam", false, OutputFormat::Set},
      {"a.heh", false, OutputFormat::HexHeh},
      {"a.HEB", false, OutputFormat::HexHeb},
      {"a.bdf", false, OutputFormat::Bdf},
      {"a.h", false, OutputFormat::CArrayHeader},
      {"a.h", true, OutputFormat::Gfx},
      {"a.c", false, OutputFormat::CArraySource},
      {"a.c", true, OutputFormat::CArraySource},
      {"a.bdf.gz", false, std::nullopt},
      {"a.pcf", false, std::nullopt},
      {"a.psf", false, std::nullopt},
      {"a.txt", false, std::nullopt},
  };
  for (const auto& row : rows) {
    const OutputFormatRow* found = OutputFormatOfName(row.name, row.gfx);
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
  };
  ASSERT_EQ(std::size(rows), OutputFormats().size()) << "a row without its writer here";
  for (const auto& row : rows)
    EXPECT_EQ(OutputFormatRowOf(row.format).write(font, {"f", by}), row.bytes)
        << OutputFormatRowOf(row.format).extension;
  // The export offers BDF, GFX and the C array, in that order.
  std::vector<std::string> offered;
  for (const OutputFormatRow& row : OutputFormats())
    if (row.shownName) offered.push_back(row.extension);
  EXPECT_EQ(offered, (std::vector<std::string>{".bdf", ".h", ".c"}));
}

}  // namespace
