// A font's glyphs placed into a set keep their ink: the cell widens to it,
// the pen's column becomes the origin, and a zero advance a width of 0.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "formats/bdf.h"
#include "formats/c_array.h"
#include "formats/gfx.h"
#include "formats/lvgl.h"
#include "formats/set_file.h"
#include "formats/u8g2.h"
#include "glyph_picture.h"
#include "model/bitmap_font.h"
#include "model/glyph_stage.h"

namespace {

FontGlyph GlyphAt(char32_t character, int column, int row, int advance,
                  std::initializer_list<std::string_view> picture) {
  FontGlyph glyph;
  glyph.characters = {character};
  glyph.column = column;
  glyph.row = row;
  glyph.advance = advance;
  glyph.height = static_cast<int>(picture.size());
  glyph.width = static_cast<int>(picture.begin()->size());
  for (std::string_view line : picture)
    for (char c : line) glyph.dots.push_back(c == '#' ? 1 : 0);
  return glyph;
}

// A 4 by 5 font, baseline under row 3, pen at `origin`, with 'o' filling
// its cell and the glyph of the row.
struct InkRow {
  const char* what;
  int origin;
  FontGlyph glyph;
  int x, y, penColumn, ascent;
  std::string picture;  // the glyph in the set's cell
  int width;            // its width in the set
  int dropped;
  std::string notes;
};

TEST(InkCell, EveryCaseOfInkOutsideTheFontsCellKeepsItsDots) {
  const FontGlyph o = GlyphAt(U'o', 0, 0, 4, {"####", "#..#", "#..#", "####", "...."});
  const std::string missing = "кодов без символа: 253 (0x00-0x6E, 0x70-0x78, 0x7A-0x97, 0x99-0xFF)";
  const InkRow rows[] = {
      {"ink left of the pen", 0, GlyphAt(U'y', -1, 3, 3, {"##", ".#"}), 5, 5, 1, 4,
       ".....\n.....\n.....\n##...\n.#...", 3, 0, missing},
      {"ink past the advance", 0, GlyphAt(U'y', 2, 0, 3, {"###"}), 5, 5, 0, 4,
       "..###\n.....\n.....\n.....\n.....", 3, 0, missing},
      {"ink below the descent", 0, GlyphAt(U'y', 0, 4, 4, {"#", "#", "#"}), 4, 7, 0, 4,
       "....\n....\n....\n....\n#...\n#...\n#...", 4, 0, missing},
      {"ink above the ascent", 0, GlyphAt(U'y', 1, -2, 4, {"#", "#"}), 4, 7, 0, 6,
       ".#..\n.#..\n....\n....\n....\n....\n....", 4, 0, missing},
      // A cell reaching left of the pen with no ink there is not kept; the
      // advances count from the pen.
      {"a box left of the pen without ink there", 1, GlyphAt(U'y', 0, 0, 3, {"#"}), 4, 5, 0, 4,
       "#...\n....\n....\n....\n....", 3, 0, missing},
      {"a zero advance keeps its ink", 0, GlyphAt(U'y', -2, 0, 0, {"##"}), 6, 5, 2, 4,
       "##....\n......\n......\n......\n......", 0, 0, missing},
      {"a monospaced font's glyph", 0, GlyphAt(U'y', 0, 0, FontGlyph::kNoAdvance, {"#"}), 4, 5, 0,
       4, "#...\n....\n....\n....\n....", 4, 0, missing},
      // 72 rows would not fit: the font's cell, and what lies outside is
      // counted by glyph.
      {"ink too far to fit", 0, GlyphAt(U'y', -1, 2, 3, {"##", "..", "##"}), 4, 5, 0, 4,
       "....\n....\n#...\n....\n#...", 3, 2,
       "обрезано точек: 3 (0x79: 2, 0x7A: 1), кодов без символа: 252 (0x00-0x6E, 0x70-0x78, "
       "0x7B-0x97, 0x99-0xFF)"},
  };
  for (const InkRow& row : rows) {
    SCOPED_TRACE(row.what);
    BitmapFont font;
    font.cellWidth = 4 + row.origin;
    font.cellHeight = 5;
    font.ascent = 4;
    font.origin = row.origin;
    FontGlyph shifted = o;
    shifted.column += row.origin;
    shifted.advance += row.origin;
    font.glyphs = {shifted, row.glyph};
    font.glyphs[1].column += row.origin;
    if (font.glyphs[1].advance != FontGlyph::kNoAdvance) font.glyphs[1].advance += row.origin;
    if (row.dropped > 0) font.glyphs.push_back(GlyphAt(U'z', 0, 72, 1, {"#"}));
    const FontImport result = PlaceFont(font);
    ASSERT_TRUE(result.accepted) << result.message;
    EXPECT_EQ(result.X, row.x);
    EXPECT_EQ(result.Y, row.y);
    Font set;
    ApplyFontImport(set, result);
    EXPECT_EQ(set.Metrics.Origin, row.penColumn);
    EXPECT_EQ(set.Ascent(), row.ascent);
    EXPECT_EQ(PictureOfDots(set.GlyphSet['y'], row.x, row.y), row.picture);
    EXPECT_EQ(set.Width('y'), row.width);
    // 'o' keeps its place from the pen and its advance.
    EXPECT_TRUE(set.GlyphSet['o'][row.penColumn][row.ascent - 4]);
    EXPECT_EQ(set.Width('o'), 4);
    EXPECT_EQ(result.droppedDots, row.dropped + (row.dropped > 0 ? 1 : 0));
    EXPECT_EQ(FontImportNotes(result), row.notes);
  }
}

// A set with a zero width: the set file says "width N 0", keeps it, and the
// outputs that take advances give 0.
TEST(ZeroWidth, TheSetFileAndTheOutputsKeepIt) {
  Font font;
  font.X = 5;
  font.Y = 7;
  font.GlyphSet['a'][3][0] = 1;
  font.GlyphSet['b'][0][6] = 1;
  font.Metrics.SetZeroWidth('a');
  font.SetWidth('b', 3);
  EXPECT_EQ(font.Width('a'), 0);
  EXPECT_TRUE(font.HasMetrics());
  const std::string file = WriteSetFile(font);
  EXPECT_NE(file.find("\r\nwidth 97 0\r\nwidth 98 3\r\n"), std::string::npos) << file;
  Font again;
  ASSERT_TRUE(ReadSetFile(again, file, nullptr).loaded());
  EXPECT_EQ(again.Width('a'), 0);
  EXPECT_EQ(again.Width('b'), 3);
  EXPECT_EQ(WriteSetFile(again), file);
  // A change of size keeps a zero width.
  again.X = 4;
  again.KeepMetricsWithinSize();
  EXPECT_EQ(again.Width('a'), 0);

  EXPECT_EQ(StageGlyphs(font, {'a', 'a'}, GlyphKeys::Codes).at(0).advance, 0);
  const std::string bdf = WriteBdfFile(font, "zero");
  EXPECT_NE(bdf.find("ENCODING 97\nSWIDTH 0 0\nDWIDTH 0 0\nBBX 1 1 3 6\n"), std::string::npos)
      << bdf;
  // Each firmware font reads back with the zero advance and the mark's dot.
  const struct {
    const char* format;
    std::string text;
  } outputs[] = {
      {"GFX", WriteGfxFont(font, "zero")},
      {"u8g2", WriteU8g2Font(font, "zero", "rastrion-convert", false)},
      {"LVGL", WriteLvglFont(font, "zero", "rastrion-convert")},
      {"C array", WriteCArray(font, "zero", true)},
  };
  for (const auto& output : outputs) {
    SCOPED_TRACE(output.format);
    const FontImport read = ReadCFont(output.text);
    ASSERT_TRUE(read.accepted) << read.message;
    Font back;
    ApplyFontImport(back, read);
    const int a = back.GlyphOf(U'a'), b = back.GlyphOf(U'b');
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_EQ(back.Width(a), 0);
    EXPECT_EQ(back.Width(b), 3);
    EXPECT_EQ(back.GlyphSet[a][3][0], 1);
  }
}

}  // namespace
