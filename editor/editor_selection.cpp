// Choosing the glyph to edit in the browse window and the table.
#include "editor.h"

Change Editor::SelectNow(int entry) {
  Change change;
  if (entry < 0 || entry > 15 || m_ws.BrowseRow < 0 || m_ws.BrowseRow > 15) return change;
  const int n = m_ws.BrowseRow * 16 + entry;
  Change::Selection selection;
  selection.previous = m_ws.HighlightGlyph;
  selection.unmarkPrevious = m_ws.HighlightRow == m_ws.BrowseRow;
  selection.entry = entry;
  m_ws.CurrentGlyph = n;
  m_ws.HighlightRow = m_ws.BrowseRow;
  m_ws.HighlightGlyph = n;
  // In copy mode the grid holds the copy source and n is only the target.
  if (!m_ws.CopyMode) {
    selection.loadsGrid = true;
    m_ws.LoadGlyph(n);
    change.cells = true;
  }
  change.selection = selection;
  return change;
}

Change Editor::SelectEntry(int entry, bool armStore) {
  return Run(tr("Выбор символа"), [&] {
    Change change = SelectNow(entry);
    if (armStore) m_ws.StoreArmed = true;
    return change;
  });
}

Change Editor::SelectTableCell(int column, int row, bool rightButton) {
  return Run(rightButton && !m_ws.CopyMode ? tr("Копирование") : tr("Выбор символа"), [&] {
    Change change;
    if (column < 0 || column > 15 || row < 0 || row > 15) return change;
    m_ws.BrowseRow = row;
    change.browse = true;
    change.grid = !m_ws.CopyMode;
    change |= SelectNow(column);
    m_ws.StoreArmed = true;
    if (rightButton && !m_ws.CopyMode) {
      change.copyIndicatorOn = true;
      m_ws.CopyMode = true;
    }
    return change;
  });
}
