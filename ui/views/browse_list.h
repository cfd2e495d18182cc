#pragma once
// The browse window: the 16 glyphs of one table row, each with its number,
// code, character and thumbnail; the selected one marked green. A Unicode
// set's rows are its glyphs in order, 16 a row, the code the character's;
// the wheel scrolls through them, only 16 entries ever drawn.
#include <optional>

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

  // The row shown: BrowseRow until the wheel scrolls a Unicode set's list;
  // Draw shows BrowseRow again.
  int Row() const { return m_scrolled.value_or(m_ws.view.BrowseRow); }
  // The rows of a Unicode set move by rows, within its glyphs.
  void Scroll(int rows);

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  void DrawRow();

  const Workspace& m_ws;
  Thumbnail& m_thumbnail;
  std::optional<int> m_scrolled;
  int m_wheelAngle = 0;
};
