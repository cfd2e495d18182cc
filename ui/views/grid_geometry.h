#pragma once
// The one geometry of the grids: the editor grid, the symbol table and the
// browse window all lay their cells out 20 pixels apart, with one-pixel
// black lines between them.

#include "raster.h"

constexpr int kCellSize = 20;

// The editor grid's cells: 20 pixels up to 16 by 16 dots; a larger set's
// cells shrink so that its X by Y fits the area of the 16 by 16 grid.
constexpr int GridCellSize(int x, int y) {
  const int side = x > y ? x : y;
  return side <= 16 ? kCellSize : 16 * kCellSize / side;
}

// The side of the editor grid at its largest, lines included: the grid of
// every set fits in this square.
constexpr int kLargestGrid = 16 * kCellSize + 1;

// Division rounding toward minus infinity, so a pointer left of or above a
// grid never counts as column or row 0.
constexpr int FloorDiv(int value, int divisor) {
  const int q = value / divisor;
  return (value % divisor != 0 && value < 0) ? q - 1 : q;
}

// The left, top, right and bottom of a rectangle, right and bottom excluded.
struct PixelRect {
  int left, top, right, bottom;
};

// Where glyph n's thumbnail lies in the symbol table: column n % 16 and row
// n / 16 after the heading row and column. The repaint of all thumbnails
// leaves the cell's first row and column alone (inset 2), a single cell
// repaints its whole interior (inset 1).
constexpr PixelRect TableThumbnail(int n, int inset) {
  const int x = kCellSize * (n % 16 + 1);
  const int y = kCellSize * (n / 16 + 1);
  return {x + inset, y + inset, x + kCellSize - 1, y + kCellSize - 1};
}

// Where entry k's thumbnail lies in the browse window's M column. The
// browse window's own repaint reaches the line below the entry; the copy
// after a store stops one row short of it.
constexpr PixelRect BrowseThumbnail(int k) {
  const int y = kCellSize * (k + 1);
  return {93, y + 1, 112, y + kCellSize};
}
constexpr PixelRect StoredBrowseThumbnail(int k) {
  const int y = kCellSize * (k + 1);
  return {93, y + 1, 112, y + kCellSize - 1};
}

// The thumbnail raster's source rectangle: the whole 20 x 20 for the table,
// without its first row and column for the browse window.
constexpr PixelRect kThumbnailWhole{0, 0, 19, 19};
constexpr PixelRect kThumbnailInner{1, 1, 19, 19};

inline void CopyThumbnail(Raster& target, const Raster& thumbnail, PixelRect from, PixelRect to) {
  target.StretchCopy(thumbnail, from.left, from.top, from.right, from.bottom, to.left, to.top,
                     to.right, to.bottom);
}
