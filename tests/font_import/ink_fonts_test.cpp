// Installed fonts whose ink leaves their cells import with every dot, each
// where FreeType draws it from the pen and the baseline.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "font_import.h"
#include "text/code_page.h"

namespace {

// Each listed font is imported and applied to a Font, and FreeType then renders chosen characters
// from the same file in one-bit mode. Every lit FreeType dot is moved from pen and baseline
// coordinates into the cell, and the matrix built so must equal the imported glyph. A path that
// cannot be read gives an empty string, which the test takes as a font not installed.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(InkFonts, GlyphsWhoseInkLeavesTheCellKeepEveryDot) {
  const struct {
    const char* path;
    const char* why;
    std::u32string characters;
  } rows[] = {
      {"/usr/share/fonts/X11/75dpi/helvR12.pcf.gz", "ink left of the pen", U"j,W"},
      {"/usr/share/fonts/X11/75dpi/helvO12.pcf.gz", "ink past the advance", U"M"},
      {"/usr/share/fonts/X11/75dpi/timB14.pcf.gz", "ink below the descent", U"_"},
      {"/usr/share/fonts/opentype/terminus/terminus-bold-oblique.otb", "a slanted strike",
       U"AWfjЖ"},
  };
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.path) + ": " + row.why);
    const std::string bytes = ReadAll(row.path);
    if (bytes.empty()) GTEST_SKIP() << "not installed: " << row.path;
    // Every character of the font, so that every glyph's ink counts.
    const FontImport font = ImportFontBytes(bytes, row.path, std::nullopt, {CodePage::Unicode});
    ASSERT_TRUE(font.accepted) << font.message;
    EXPECT_EQ(font.droppedDots, 0);
    Font set;
    ApplyFontImport(set, font);

    // FreeType reads the file as it is, gzip and all.
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, row.path, 0, &face), 0);
    ASSERT_EQ(FT_Select_Charmap(face, FT_ENCODING_UNICODE), 0);
    // Asks FreeType for the very strike the import took, as dots of another size could not be
    // compared.
    ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(font.strikeSize)), 0);
    for (char32_t c : row.characters) {
      const int g = set.GlyphOf(c);
      ASSERT_GE(g, 0);
      ASSERT_EQ(FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO), 0);
      const FT_GlyphSlot slot = face->glyph;
      const FT_Bitmap& bitmap = slot->bitmap;
      DotMatrix expected{};
      int lit = 0;
      for (int y = 0; y < static_cast<int>(bitmap.rows); ++y)
        for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
          // Eight dots to a byte, leftmost in the highest bit, rows pitch bytes apart: x = 10 is
          // byte 1, shifted by 5.
          if (!(bitmap.buffer[y * bitmap.pitch + x / 8] >> (7 - x % 8) & 1)) continue;
          ++lit;
          // bitmap_left is negative for ink left of the pen, so Origin must be wide enough to
          // bring the column back to 0 or more.
          const int column = set.Metrics.Origin + slot->bitmap_left + x;
          const int line = set.Ascent() - slot->bitmap_top + y;
          ASSERT_TRUE(column >= 0 && column < set.X && line >= 0 && line < set.Y)
              << static_cast<uint32_t>(c) << " at " << column << ", " << line;
          expected[column][line] = 1;
        }
      // Two empty glyphs would compare equal, so some ink is required.
      EXPECT_GT(lit, 0) << static_cast<uint32_t>(c);
      EXPECT_EQ(std::as_const(set.GlyphSet)[g], expected) << static_cast<uint32_t>(c);
      // The advance is in 64ths of a pixel, rounded to the nearest: 448 + 32 = 480 gives 7.
      EXPECT_EQ(set.Width(g), static_cast<int>((slot->advance.x + 32) >> 6))
          << static_cast<uint32_t>(c);
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
}

}  // namespace
