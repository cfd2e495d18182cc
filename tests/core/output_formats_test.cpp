// The one table of formats: what a name asks for, that each row writes the
// bytes of its own writer, and that every row is reached from each entry
// point made from the table.
#include <gtest/gtest.h>

#include <algorithm>

#include "font_compare.h"
#include "fonts/picture_sheet.h"
#include "fonts/unifont_hex.h"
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
    Format header;  // what --format makes a .h or .c
    std::optional<Format> format;
  } rows[] = {
      {"a.sam", Format::CArrayHeader, Format::Set},
      {"a.heh", Format::CArrayHeader, Format::HexHeh},
      {"a.HEB", Format::CArrayHeader, Format::HexHeb},
      {"a.bdf", Format::CArrayHeader, Format::Bdf},
      {"a.h", Format::CArrayHeader, Format::CArrayHeader},
      {"a.h", Format::Gfx, Format::Gfx},
      {"a.h", Format::Max7219, Format::Max7219},
      {"a.h", Format::Hd44780, Format::Hd44780},
      {"a.c", Format::CArrayHeader, Format::CArraySource},
      {"a.c", Format::Gfx, Format::CArraySource},
      {"a.c", Format::U8g2, Format::U8g2},
      {"a.h", Format::U8g2, Format::CArrayHeader},
      {"a.bdf.gz", Format::CArrayHeader, std::nullopt},
      {"a.pcf", Format::CArrayHeader, std::nullopt},
      {"a.psf", Format::CArrayHeader, std::nullopt},
      {"a.psfu", Format::CArrayHeader, std::nullopt},
      {"a.otb", Format::CArrayHeader, std::nullopt},
      {"a.txt", Format::CArrayHeader, std::nullopt},
  };
  for (const auto& row : rows) {
    const FormatRow* found = OutputFormatOfName(row.name, row.header);
    // A null pointer becomes an empty optional, so a name without a row is compared in the same
    // way as one with a row.
    EXPECT_EQ(found ? std::optional(found->format) : std::nullopt, row.format) << row.name;
  }
}

TEST(OutputFormats, EachRowWritesWithItsWriter) {
  Font font;
  FillRandomly(font.GlyphSet, 4);
  font.KS = 40;
  // The HexHeb row is later given the plain font, not this copy, so it has to pick the heb kind by
  // itself to match these bytes.
  Font heb = font;
  heb.Layout.hexKind = HexKind::heb;
  const std::string by = "rastrion";
  const struct {
    Format format;
    std::string bytes;
  } rows[] = {
      {Format::Set, WriteSetFile(font)},
      {Format::HexHeh, WriteHexFile(font)},
      {Format::HexHeb, WriteHexFile(heb)},
      {Format::Bdf, WriteBdfFile(font, "f")},
      {Format::Gfx, WriteGfxFont(font, "f", by)},
      {Format::CArrayHeader, WriteCArray(font, "f", true, by)},
      {Format::CArraySource, WriteCArray(font, "f", false, by)},
      {Format::Max7219, WriteMax7219Font(font, "f", by)},
      {Format::Hd44780, WriteHd44780Font(font, "f", by, {})},
      {Format::U8g2, WriteU8g2Font(font, "f", by, false)},
      {Format::U8x8, WriteU8x8Font(font, "f", by)},
      {Format::Lvgl, WriteLvglFont(font, "f", by)},
      {Format::Lvgl8, WriteLvglFont(font, "f", by, 8)},
      {Format::UnifontHex, WriteUnifontHex(font, {})},
      {Format::PictureSheet, WritePictureSheet(font, {})},
  };
  // Adds 1 for each row with a non-null writer, so a writer newly added to the table fails here
  // until it gets its line above.
  size_t writers = 0;
  for (const FormatRow& row : Formats()) writers += row.write != nullptr;
  ASSERT_EQ(std::size(rows), writers) << "a row without its writer here";
  // The name and program must equal the arguments of the direct calls above, or the outputs that
  // carry them would differ.
  OutputOptions options;
  options.name = "f";
  options.program = by;
  for (const auto& row : rows)
    EXPECT_EQ(FormatRowOf(row.format).write(font, options), row.bytes)
        << FormatRowOf(row.format).extension;
  // The export offers BDF, GFX, the C array, MAX7219, HD44780, u8g2, u8x8, LVGL,
  // LVGL 8, GNU Unifont .hex and the picture sheet, in that order.
  std::vector<std::string> offered;
  // Rows without a shown name write but are not offered: of the 15 writers above 11 remain,
  // without the set, the two hex kinds and the C array header.
  for (const FormatRow& row : Formats())
    if (row.shownName) offered.push_back(row.extension);
  EXPECT_EQ(offered,
            (std::vector<std::string>{".bdf", ".h", ".c", ".h", ".h", ".c", ".c", ".c", ".c",
                                      ".hex", ".png"}));
}

TEST(OutputFormats, AnInputNameAsksForItsReader) {
  const struct {
    const char* name;
    std::optional<Format> format;
  } rows[] = {
      {"a.sam", Format::Set},        {"A.HEH", Format::HexHeh},        {"a.heb", Format::HexHeb},
      {"a.h", Format::CArrayHeader}, {"a.c", Format::CArraySource},    {"a.bdf", Format::Bdf},
      {"a.bdf.gz", Format::Bdf},     {"a.pcf.GZ", Format::Pcf},        {"a.otb", Format::Otb},
      {"a.psf", Format::Psf},        {"dir.x/a.psfu.gz", Format::Psf}, {"a.otb.gz", std::nullopt},
      {"a.fon", Format::Fon},        {"A.FNT", Format::Fnt},           {"a.fon.gz", std::nullopt},
      {"a.sam.gz", std::nullopt},    {"a.h.gz", std::nullopt},         {"a.txt", std::nullopt},
      {"sam", std::nullopt},
  };
  for (const auto& row : rows) {
    const FormatRow* found = InputFormatOfName(row.name);
    EXPECT_EQ(found ? std::optional(found->format) : std::nullopt, row.format) << row.name;
  }
}

// A row the entry points miss would be a format that cannot be chosen.
TEST(OutputFormats, EveryRowIsReachedFromEachEntryPoint) {
  // Separators at both ends let the first and last patterns be found like the others. The closing
  // one in each search keeps *.h from being found inside *.hex or *.heh.
  const std::string patterns = ";" + ImportPatterns() + ";";
  for (const FormatRow& row : Formats()) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(row.readable() || row.write) << "a row that neither reads nor writes";
    if (row.write) {
      // Passing the row's own format lets each of the rows that share an extension be found.
      // Pointers are compared, so the very row of the table must come back.
      const FormatRow* written = OutputFormatOfName(std::string("a") + row.extension, row.format);
      EXPECT_EQ(written, &row) << "no output name reaches the row";
      EXPECT_TRUE(row.shownName || !row.formatName) << "--format row the export does not offer";
      if (row.formatName) {
        EXPECT_EQ(FormatOfFormatName(row.formatName), &row);
      }
      // Only the extension's first row goes without --format (or the export).
      if (OutputFormatOfName(std::string("a") + row.extension) != &row) {
        EXPECT_TRUE(row.formatName || row.shownName) << "a writer no one can choose";
      }
    }
    if (row.readable()) {
      for (const char* extension : {row.extension, row.otherExtension}) {
        if (!extension) continue;
        // Rows can share an extension, so the row found may be another one. It is therefore
        // compared by family, by which readers it has and by its imported flag, not by its
        // address.
        const FormatRow* read = InputFormatOfName(std::string("a") + extension);
        ASSERT_NE(read, nullptr) << extension;
        EXPECT_EQ(read->family, row.family) << extension;
        EXPECT_EQ(read->readSet == nullptr, row.readSet == nullptr) << extension;
        EXPECT_EQ(read->readFont == nullptr, row.readFont == nullptr) << extension;
        EXPECT_EQ(read->imported, row.imported) << extension;
        EXPECT_TRUE(std::ranges::count(InputExtensions(), extension)) << extension;
        // The import window takes every font and C font, packed ones packed too.
        if (row.family == FileFamily::Font || row.family == FileFamily::CFont) {
          EXPECT_NE(patterns.find(";*" + std::string(extension) + ";"), std::string::npos)
              << extension;
        }
        if (row.packed) {
          EXPECT_NE(patterns.find(";*" + std::string(extension) + ".gz;"), std::string::npos)
              << extension;
        }
      }
      EXPECT_EQ(row.readSet != nullptr, row.family == FileFamily::Set);
      // A C font row is thus not marked as imported, though its extension is among the import
      // patterns checked above.
      EXPECT_EQ(row.imported, row.family == FileFamily::Font);
    }
  }
}

}  // namespace
