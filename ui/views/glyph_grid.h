#pragma once
// The editor grid: X by Y cells of 20 pixels with one-pixel black lines; a
// cell is black where the edited glyph or the shape overlay has a dot.

#include "surface.h"
#include "workspace.h"

class GlyphGrid : public Surface {
  Q_OBJECT
 public:
  GlyphGrid(QWidget* parent, const Workspace& ws, int left, int top);

  // The lines at the size in force, every cell white.
  void Draw();
  // Cell (c, r) shows the matrices.
  void PaintCell(int c, int r);
  void RepaintCells();
  // The cell under picture pixel (x, y), and whether the picture is black
  // there (a grid line, or a lit cell).
  bool ShowsBlackAt(int x, int y) const;

 private:
  const Workspace& m_ws;
};
