#pragma once
// The symbol table: 16 x 16 cells of 20 pixels under a heading row and
// column of hexadecimal digits, each cell the thumbnail of its glyph.

#include "surface.h"
#include "thumbnail.h"
#include "workspace.h"

class SymbolTable : public Surface {
  Q_OBJECT
 public:
  SymbolTable(QWidget* parent, const Workspace& ws, Thumbnail& thumbnail, int left, int top);

  // Lines and headings, every cell empty.
  void Draw();
  // Every thumbnail; nothing until the first Draw.
  void RepaintThumbnails();
  // Glyph n's cell, green when highlighted.
  void PaintCell(int n, bool highlighted);
  // Glyph n's thumbnail as a store leaves it.
  void PaintStored(int n);

 private:
  const Workspace& m_ws;
  Thumbnail& m_thumbnail;
};
