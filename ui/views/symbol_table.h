#pragma once
// The symbol table: 16 x 16 cells of 20 pixels under a heading row and
// column of hexadecimal digits, each cell the thumbnail of its glyph. A
// Unicode set's table shows one page of 256 characters, U+xx00..U+xxFF; a
// character of the page the set lacks is an empty dotted cell.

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

  // The page of a Unicode set shown: character / 256; 0 for any other set.
  int Page() const { return m_page; }
  // The table shows page (of a Unicode set) with every thumbnail.
  void ShowPage(int page);
  // The page glyph n's character lies on; -1 for none. Any other set's
  // glyphs all lie on page 0.
  int PageOf(int n) const;
  // The glyph of cell 0..255 of the page shown; -1 where the set has none.
  int GlyphAt(int cell) const;

 private:
  // Glyph n's cell on the page shown; -1 when it lies elsewhere.
  int CellOf(int n) const;

  const Workspace& m_ws;
  Thumbnail& m_thumbnail;
  int m_page = 0;
  // The cells of a single-byte set last drawn as absent, whole: the
  // 17-pixel copy of a present glyph leaves their first row and column.
  CodeFlags m_drawnAbsent;
};
