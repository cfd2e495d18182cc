// Choosing the glyph to edit in the browse window and the table.
#include "editor.h"

namespace {
// The rows of 16 glyphs of the store: 16 of a single-byte set, as many as a
// Unicode set's glyphs take.
int GlyphRows(const Font& font) { return (font.GlyphSet.size() + 15) / 16; }
}  // namespace

Change Editor::SelectNow(int entry) {
  Change change;
  if (entry < 0 || entry > 15 || m_ws.view.BrowseRow < 0 ||
      m_ws.view.BrowseRow >= GlyphRows(m_ws.font))
    return change;
  const int n = m_ws.view.BrowseRow * 16 + entry;
  if (n >= m_ws.font.GlyphSet.size()) return change;
  GlyphChoice choice;
  choice.previous = m_ws.view.HighlightGlyph;
  choice.previousInRow = m_ws.view.HighlightRow == m_ws.view.BrowseRow;
  choice.entry = entry;
  m_ws.edit.CurrentGlyph = n;
  m_ws.view.HighlightRow = m_ws.view.BrowseRow;
  m_ws.view.HighlightGlyph = n;
  // In copy mode the grid holds the copy source and n is only the target.
  if (!m_ws.edit.CopyMode) {
    choice.loadsGrid = true;
    m_ws.LoadGlyph(n);
  }
  change.choice = choice;
  return change;
}

// Choosing a glyph is no change of the document: undo and redo pass over it.
Change Editor::SelectEntry(int entry, bool armStore) {
  return RunChoice([&] {
    Change change = SelectNow(entry);
    if (armStore) m_ws.edit.StoreArmed = true;
    return change;
  });
}

Change Editor::ChooseGlyphNow(int glyph) {
  if (glyph < 0 || glyph >= m_ws.font.GlyphSet.size()) return Change{};
  m_ws.view.BrowseRow = glyph / 16;
  Change change = SelectNow(glyph % 16);
  change.choice->rowChosen = true;
  m_ws.edit.StoreArmed = true;
  return change;
}

Change Editor::SelectTableCell(int column, int row, bool rightButton) {
  const auto select = [&] {
    Change change;
    if (column < 0 || column > 15 || row < 0 || row >= GlyphRows(m_ws.font)) return change;
    change |= ChooseGlyphNow(row * 16 + column);
    if (rightButton && !m_ws.edit.CopyMode) m_ws.edit.CopyMode = true;
    return change;
  };
  // The start of a copy is a step; the choice of its target, as any other, is not.
  if (rightButton && !m_ws.edit.CopyMode) return RunOnGrid(tr("Копирование"), select);
  return RunChoice(select);
}
