// The baseline and the glyphs' advances.
#include <algorithm>

#include "editor.h"
#include "model/glyph_stage.h"
#include "model/page_move.h"

void Editor::ForGlyphWidths(bool wholeSet, const std::function<int(int glyph)>& width) {
  Font& font = m_ws.font;
  const int current = m_ws.edit.CurrentGlyph;
  // SetWidth takes 0 for the default, X: a width of 0 is a mark's own.
  const auto set = [&](int g, int w) {
    if (w == 0)
      font.Metrics.SetZeroWidth(g);
    else
      font.SetWidth(g, w);
  };
  if (wholeSet)
    for (int g = 0; g < font.KS; ++g)
      if (g != current) set(g, width(g));
  set(current, width(current));
}

Change Editor::StepGlyphWidth(int step, bool wholeSet) {
  return Run(step < 0 ? tr("Уже") : tr("Шире"), [&] {
    const Font& font = m_ws.font;
    // A width of 0 stays 0 when narrower: only "Шире" leaves it.
    ForGlyphWidths(wholeSet, [&](int g) {
      return std::clamp(font.Width(g) + step, std::min(font.Width(g), 1), font.X);
    });
    return Change{};
  });
}

Change Editor::WidthFromDrawing(bool wholeSet) {
  return Run(tr("Ширина по рисунку"), [&] {
    const Font& font = m_ws.font;
    const int current = m_ws.edit.CurrentGlyph;
    // The current glyph as the grid shows it; the others as stored.
    const StagedGlyph shown =
        StageGlyph(font, current, m_ws.edit.EditMatrix, static_cast<char32_t>(current));
    const std::vector<StagedGlyph> stored =
        wholeSet ? StageGlyphs(font, WholeSet(font), GlyphKeys::Codes) : std::vector<StagedGlyph>{};
    ForGlyphWidths(wholeSet, [&](int g) {
      const StagedGlyph& glyph = g == current ? shown : stored[static_cast<size_t>(g)];
      // One column of space after the ink, within the cell. A mark (width
      // 0) keeps its width: its ink is drawn over the glyph before it.
      const InkBox& ink = glyph.ink;
      return ink.width > 0 && glyph.advance > 0
                 ? std::clamp(ink.left + ink.width + 1 - font.Origin(), 1, font.X)
                 : glyph.advance;
    });
    return Change{};
  });
}

Change Editor::ChooseCodePage(CodePage page) {
  // Glyphs of a Unicode set have no codes to keep.
  if (page != m_ws.font.Codes && (page == CodePage::Unicode || m_ws.font.IsUnicode()))
    return ChangeUnicodePage(page);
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
    TakePageMove(m_ws.font, page, move);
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

Change Editor::StepOrigin(int step) {
  return Run(step < 0 ? tr("Начало левее") : tr("Начало правее"), [&] {
    Font& font = m_ws.font;
    font.SetOrigin(std::clamp(font.Origin() + step, 0, font.X - 1));
    return Change{};
  });
}
