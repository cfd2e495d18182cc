/*
 * Turns a picture cut into a grid into a set of glyphs and draws a set back as such a picture.
 * Reading goes from the cell size, through the trimming of grey cells at the end, to the dots, and
 * each refusal leaves with a message before any glyph is filled. Writing lays the glyphs over a
 * sheet prefilled with the gap grey and hands it to the PNG writer. The two directions agree
 * through that grey: what drawing leaves untouched, reading takes for the end of the set.
 */
#include "fonts/picture_sheet.h"

#include <charconv>

#include "text/language.h"

namespace {

// from_chars stops at the first character it cannot use, so the end is compared as well: "8x" or
// "8 " is refused instead of read as 8. A number too large for int comes back as an error.
std::optional<int> CountOf(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1 ||
      value > kMaxGlyphs)
    return std::nullopt;
  return value;
}

std::string Size(int width, int height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// The side of a cell when `cells` of them and their gaps make `pixels`; 0
// when they do not.
int CellSide(int pixels, int cells, int gap) {
  // There is one gap fewer than cells. With 143 pixels, 16 cells and a gap of 1, the gaps take 15
  // and the other 128 give a side of 8; 144 pixels leave 129, which 16 does not divide, so the
  // result is 0. The count of cells must not be 0.
  const int gaps = gap * (cells - 1);
  if (pixels <= gaps || (pixels - gaps) % cells != 0) return 0;
  return (pixels - gaps) / cells;
}

bool WhollyGapGrey(const GreyPicture& picture, int left, int top, int width, int height) {
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x)
      if (picture.At(x, y) != kSheetGapGrey) return false;
  return true;
}

FontImport Refused(std::string message) {
  FontImport refused;
  refused.message = std::move(message);
  return refused;
}

}  // namespace

std::optional<std::pair<int, int>> ParseSheetGrid(std::string_view text) {
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const std::optional<int> columns = CountOf(text.substr(0, x));
  // Only the first x splits the text, so in "16x8x2" the rows are "8x2" and CountOf refuses them.
  const std::optional<int> rows = CountOf(text.substr(x + 1));
  if (!columns || !rows) return std::nullopt;
  return std::pair{*columns, *rows};
}

std::optional<std::pair<int, int>> SheetCellOf(int width, int height, const SheetOptions& options) {
  const int cellWidth = CellSide(width, options.columns, options.gap);
  const int cellHeight = CellSide(height, options.rows, options.gap);
  if (cellWidth == 0 || cellHeight == 0) return std::nullopt;
  return std::pair{cellWidth, cellHeight};
}

FontImport SheetFromPicture(const GreyPicture& picture, const SheetOptions& options) {
  const std::optional<std::pair<int, int>> cell =
      SheetCellOf(picture.width, picture.height, options);
  const int width = cell ? cell->first : 0;
  const int height = cell ? cell->second : 0;
  if (!cell)
    return Refused(InLanguage("картинка ", "the picture ") + Size(picture.width, picture.height) +
                   InLanguage(" не делится на сетку ", " does not divide into a grid of ") +
                   Size(options.columns, options.rows) +
                   InLanguage(" с промежутком ", " cells with a gap of ") +
                   std::to_string(options.gap));
  if (width > kMaxDots || height > kMaxDots || width < kMinSide || height < kMinSide)
    return Refused(InLanguage("клетка ", "a cell of ") + Size(width, height) +
                   (width > kMaxDots || height > kMaxDots ? InLanguage(": больше ", ": larger than ")
                                                          : InLanguage(": меньше ", ": smaller than ")) +
                   (width > kMaxDots || height > kMaxDots ? Size(kMaxDots, kMaxDots)
                                                          : Size(kMinSide, kMinSide)));
  // Cells are numbered in reading order. In 16 columns of cells 8 wide with a gap of 1, cell 17 is
  // in column 1 of row 1, and its left edge is at pixel 9.
  const auto left = [&](int cell) { return (cell % options.columns) * (width + options.gap); };
  const auto top = [&](int cell) { return (cell / options.columns) * (height + options.gap); };
  int cells = options.columns * options.rows;
  // Trimming stops at the first cell from the end that has another shade. A grey cell before it
  // keeps its place, since dropping it would shift the codes of the cells after it.
  while (cells > 0 && WhollyGapGrey(picture, left(cells - 1), top(cells - 1), width, height))
    --cells;
  if (cells == 0)
    return Refused(InLanguage("в картинке нет ни одного глифа: все клетки серые, как промежутки",
                              "the picture holds no glyph: every cell is the gaps' grey"));
  // This comes after the trimming, so grey cells at the end use up no codes. With 256 codes, a
  // first code of 32 leaves room for 224 cells.
  if (options.first + cells > kMaxGlyphs)
    return Refused(InLanguage("в сетке клеток: ", "the grid has cells: ") + std::to_string(cells) +
                   InLanguage(", а кодов от ", ", but codes from ") + std::to_string(options.first) +
                   InLanguage(" до 255 только ", " to 255 are only ") +
                   std::to_string(kMaxGlyphs - options.first));
  FontImport import;
  import.accepted = true;
  import.X = width;
  import.Y = height;
  import.KS = std::max(kMinGlyphCount, options.first + cells);
  import.strikeSizes = {height};
  import.strikeSize = height;
  for (int cell = 0; cell < cells; ++cell) {
    DotMatrix& dots = import.glyphs[options.first + cell];
    // The matrix is indexed by column first and the picture is stored by rows. A pixel equal to
    // the threshold is no dot.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        dots[static_cast<size_t>(x)][static_cast<size_t>(y)] =
            picture.At(left(cell) + x, top(cell) + y) < options.threshold ? 1 : 0;
  }
  return import;
}

GreyPicture SheetPictureOf(const Font& font) {
  const int columns = kWrittenSheetColumns;
  // Rounds up, so that a last row that is not full gets its space: 100 glyphs take 7 rows, and 12
  // cells of the last one stay grey.
  const int rows = (font.KS + columns - 1) / columns;
  GreyPicture picture;
  picture.width = columns * font.X + columns - 1;
  picture.height = rows * font.Y + rows - 1;
  picture.grey.assign(static_cast<size_t>(picture.width) * picture.height, kSheetGapGrey);
  for (int g = 0; g < font.KS; ++g) {
    const DotMatrix& dots = font.OutputDots(g);
    const int left = (g % columns) * (font.X + 1);
    const int top = (g / columns) * (font.Y + 1);
    for (int y = 0; y < font.Y; ++y) {
      // The step between cells is one more than the glyph's side, so the pixels of the gap are
      // never written and keep the grey of the fill.
      uint8_t* row = picture.grey.data() + static_cast<size_t>(top + y) * picture.width + left;
      for (int x = 0; x < font.X; ++x)
        row[x] = dots[static_cast<size_t>(x)][static_cast<size_t>(y)] ? 0 : 255;
    }
  }
  return picture;
}

std::string WritePictureSheet(const Font& font, const OutputOptions&) {
  return WriteGreyPng(SheetPictureOf(font));
}
