#pragma once
// A picture of glyphs in a grid of cells and the set it holds: each cell a
// glyph, one pixel a dot, the cells in reading order taking the codes from
// the first one on. The sheet this program writes has 16 columns, a gap of
// one pixel, and reads back into the same set.
#include <optional>
#include <string>
#include <string_view>

#include "fonts/png.h"
#include "formats/table.h"
#include "model/bitmap_font.h"
#include "model/font.h"

struct SheetOptions {
  int columns = 16;
  int rows = 16;
  int gap = 0;  // pixels between two cells, across and down; none at the edges
  // A pixel of luminance below it is a dot.
  int threshold = 128;
  int first = 0;  // the code of the top left cell
  bool operator==(const SheetOptions&) const = default;
};

constexpr int kMaxSheetGap = 32;
constexpr int kWrittenSheetColumns = 16;
// The grey of the written sheet's gaps and of its cells past the set's last
// code: light, so that it is no dot under any threshold up to 192, and a
// cell wholly of it is no glyph (the set ends before such cells at the end).
constexpr uint8_t kSheetGapGrey = 0xC0;

// "16x8": the columns and rows, each 1..256; nullopt for anything else.
std::optional<std::pair<int, int>> ParseSheetGrid(std::string_view text);

// The width and height of a cell when the grid divides a picture of
// width x height pixels; nullopt when it does not.
std::optional<std::pair<int, int>> SheetCellOf(int width, int height, const SheetOptions& options);

// Refused (the reason, without the file) when the picture does not divide
// into the grid, a cell is not 3..32 by 3..32, no cell holds a glyph, or
// there are more cells than codes from the first to 255.
FontImport SheetFromPicture(const GreyPicture& picture, const SheetOptions& options);

// The set's glyphs 0..KS-1 in 16 columns: a dot black, no dot white, the
// gaps and the cells past KS grey.
GreyPicture SheetPictureOf(const Font& font);
std::string WritePictureSheet(const Font& font, const OutputOptions& options);
