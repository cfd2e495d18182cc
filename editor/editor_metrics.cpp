// The baseline and the glyphs' advances.
#include <algorithm>

#include "editor.h"
#include "model/page_move.h"

namespace {

// The last column with a lit dot + 2, at most x: one column of space after
// the ink. 0 for a glyph without ink.
int WidthOfInk(const DotMatrix& dots, int x, int y) {
  for (int c = x - 1; c >= 0; --c)
    for (int r = 0; r < y; ++r)
      if (dots[c][r] == 1) return std::min(c + 2, x);
  return 0;
}

}  // namespace

void Editor::ForGlyphWidths(bool wholeSet, const std::function<int(int glyph)>& width) {
  Font& font = m_ws.font;
  const int current = m_ws.edit.CurrentGlyph;
  if (wholeSet)
    for (int g = 0; g < font.KS; ++g)
      if (g != current) font.SetWidth(g, width(g));
  font.SetWidth(current, width(current));
}

Change Editor::StepGlyphWidth(int step, bool wholeSet) {
  return Run(step < 0 ? tr("Уже") : tr("Шире"), [&] {
    const Font& font = m_ws.font;
    ForGlyphWidths(wholeSet, [&](int g) { return std::clamp(font.Width(g) + step, 1, font.X); });
    return Change{};
  });
}

Change Editor::WidthFromDrawing(bool wholeSet) {
  return Run(tr("Ширина по рисунку"), [&] {
    const Font& font = m_ws.font;
    ForGlyphWidths(wholeSet, [&](int g) {
      // The current glyph as the grid shows it; the others as stored.
      const DotMatrix& dots = g == m_ws.edit.CurrentGlyph ? m_ws.edit.EditMatrix : font.GlyphSet[g];
      const int ink = WidthOfInk(dots, font.X, font.Y);
      return ink > 0 ? ink : font.Width(g);
    });
    return Change{};
  });
}

Change Editor::ChooseCodePage(CodePage page) {
  const PageMove move = MoveGlyphsToPage(m_ws.font, page);
  // Nothing to move (no set yet, an empty one, pages that agree on every
  // glyph there is): a new meaning of the codes is all there is to choose.
  const Platform::PageChange answer =
      m_setAvailable && page != m_ws.font.Codes && move.movesAny
          ? m_platform.AskCodePageChange(m_ws.font.Codes, page, move.dropped)
          : Platform::PageChange::Keep;
  if (answer == Platform::PageChange::Cancel) return Change{};
  if (answer == Platform::PageChange::Keep)
    return RunOnGrid(tr("Кодовая страница"), [&] {
      m_ws.font.Codes = page;
      return Change{};
    });
  return Run(tr("Кодовая страница"), [&] {
    // A grid that shows its glyph as stored shows what comes to its code;
    // dots not stored, or a copy's source, stay for the user to place.
    const bool showsStored = !GridHoldsUnstoredDots() && !m_ws.edit.CopyMode;
    m_ws.font.Codes = page;
    m_ws.font.GlyphSet = move.glyphs;
    m_ws.font.Metrics.Widths = move.widths;
    if (showsStored) m_ws.LoadGlyph(m_ws.edit.CurrentGlyph);
    return Change{};
  });
}

Change Editor::StepBaseline(int step) {
  return Run(step < 0 ? tr("Базовая линия выше") : tr("Базовая линия ниже"), [&] {
    Font& font = m_ws.font;
    font.SetAscent(std::clamp(font.Ascent() + step, 1, font.Y));
    return Change{};
  });
}
