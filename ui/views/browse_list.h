#pragma once
// The browse window: the 16 glyphs of one table row, each with its number,
// code, character and thumbnail; the selected one marked green.

#include "surface.h"
#include "thumbnail.h"
#include "workspace.h"

class BrowseList : public Surface {
  Q_OBJECT
 public:
  BrowseList(QWidget* parent, const Workspace& ws, Thumbnail& thumbnail, int left, int top);

  // Headings and the 16 entries of BrowseRow.
  void Draw();
  void PaintThumbnail(int k);
  // Entry k shows glyph n marked; the mark of glyph g taken away.
  void Mark(int k, int n);
  void Unmark(int g);
  // Entry k's thumbnail as a store leaves it.
  void PaintStored(int k);

 private:
  const Workspace& m_ws;
  Thumbnail& m_thumbnail;
};
