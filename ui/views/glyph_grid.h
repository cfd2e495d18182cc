#pragma once
// The editor grid: X by Y cells of 20 pixels (fewer for a set larger than
// 16 by 16) with one-pixel black lines; a cell is black where the edited
// glyph or the shape overlay has a dot.

#include "surface.h"
#include "workspace.h"

class GlyphGrid : public Surface {
  Q_OBJECT
 public:
  GlyphGrid(QWidget* parent, const Workspace& ws, int left, int top);

  // The lines at the size in force, every cell white.
  void Draw();
  // The pixels from one grid line to the next at the size in force.
  int CellSize() const;
  // Cell (c, r) shows the matrices.
  void PaintCell(int c, int r);
  void RepaintCells();
  // The cell under picture pixel (x, y), and whether the picture is black
  // there (a grid line, or a lit cell).
  bool ShowsBlackAt(int x, int y) const;
  // The current glyph's advance (a red line after its last column), the
  // baseline (a blue line under the last row above it) and the pen's column
  // (a blue line before it), each only where it is not the default, so that
  // a set without metrics looks as ever. Each is three pixels wide: the grid
  // line and the cells' pixels beside it.
  void ShowMetrics();

  static constexpr Rgb kAdvanceColour{255, 0, 0};
  static constexpr Rgb kBaselineColour{0, 0, 255};

 private:
  // Cell (c, r) of `cell` pixels onto picture; false when it showed that
  // already. The screen is told once, by the caller.
  bool PaintCellOn(Raster& picture, int cell, int c, int r) const;
  // Paints cell (c, r) whole, with the marks' pixels along its edges.
  void FillCellOn(Raster& picture, int cell, int c, int r) const;
  // The cells beside these width, baseline and pen lines (0: none), painted
  // whole again with the marks now shown.
  void FillCellsBeside(int advanceLine, int baselineLine, int originLine);
  // Black where the edited glyph or the shape overlay has a dot.
  Rgb CellColour(int c, int r) const;
  // The grid lines the marks were drawn on; 0 for none.
  void DrawMarks(int advanceLine, int baselineLine, int originLine, Rgb advance, Rgb baseline);
  const Workspace& m_ws;
  int m_advanceLine = -1;  // none
  int m_baselineLine = 0;
  int m_originLine = 0;
  // The size the lines were last drawn at.
  int m_linesX = 0;
  int m_linesY = 0;
};
