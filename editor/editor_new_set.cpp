// A new set, empty or filled from a system font.
#include "editor.h"
#include "font_render.h"
#include "glyph_ops.h"
#include "text/reader_text.h"

namespace {

// The chosen font before any choice: the substitute of "MS Sans Serif",
// 8 points, regular.
ChosenFont InitialFont() {
  ChosenFont font;
  font.face = "Liberation Sans";
  font.pointSize = 8;
  font.pixelSize = 0;
  return font;
}

}  // namespace

Change Editor::NewSet(const std::string& x, const std::string& y, const std::string& count,
                      bool withFont, const NewSetForm& form) {
  // A refused field replaces nothing: its message comes without the question.
  if (!CheckNewSetFields(x, y, count) && !MayDiscardWork()) return {};
  return Run(tr("Новый набор"), [&] {
    Change change;
    if (const auto refusal = CheckNewSetFields(x, y, count)) {
      if (!refusal->empty && form.clearField) form.clearField(refusal->field);
      m_platform.ShowMessage(refusal->message);
      return change;
    }
    if (withFont) {
      const ChosenFont initial =
          m_ws.source.Chosen.face.empty() ? InitialFont() : m_ws.source.Chosen;
      const std::optional<ChosenFont> chosen = m_platform.ChooseFont(initial);
      if (!chosen) return change;
      m_ws.source.Chosen = *chosen;
    } else {
      m_ws.font.ClearGlyphSet();
    }
    m_ws.font.Metrics = {};
    m_ws.font.Absent.reset();
    m_ws.source.FromSystemFont = withFont;
    m_ws.source.Names = {};
    m_ws.font.X = *ParseDecimal(x);
    m_ws.font.Y = *ParseDecimal(y);
    m_ws.font.KS = *ParseDecimal(count);
    m_ws.view.ModeName = ComposeModeName(m_ws.font);
    for (DotMatrix& glyph : m_ws.font.GlyphSet) ClearDots(glyph, m_ws.font.X, m_ws.font.Y);
    m_ws.edit.EditMatrix = DotMatrix{};
    m_ws.tool.OverlayMatrix = DotMatrix{};
    m_ws.panel = PanelTexts{x, y, count};
    ClearShapeRaster();
    ChooseToolNow(Tool::Point);
    m_setAvailable = true;
    change.newSet = true;
    change.documentFile = std::string();
    m_setFilePath.clear();
    if (m_ws.source.FromSystemFont) {
      // The window goes before the fill starts, as the fill takes a while.
      if (form.close) form.close();
      change |= FillFromFontNow();
      // The grid shows the current glyph as the font drew it.
      m_ws.LoadGlyph(m_ws.edit.CurrentGlyph);
    }
    return change;
  });
}

Change Editor::FillFromFontNow() {
  const FillReport report =
      RenderFontIntoGlyphSet(m_ws.font, m_ws.source.Chosen, m_fillOptions, fontProgress);
  if (std::string notes = FillNotes(m_fillOptions, report); !notes.empty())
    m_fillNote = std::move(notes);
  EndCopy();
  Change change;
  change.filled = true;
  return change;
}

Change Editor::FillFromFont() {
  return Run(tr("Заполнение из шрифта"), [&] { return FillFromFontNow(); });
}

Change Editor::CancelNewSet() {
  return Run([&] {
    // The blank start set is no work of the user's: nothing to save until it changes.
    if (!m_setAvailable) m_fileContent = StoredSet::Of(m_ws.font);
    m_setAvailable = true;
    return Change{};
  });
}
