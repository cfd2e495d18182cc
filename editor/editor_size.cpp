// X, Y and the glyph count.
#include "editor.h"
#include "text/reader_text.h"

void Editor::ResizedNow() {
  // What no longer fits the size in force becomes the default.
  m_ws.font.KeepMetricsWithinSize();
  EndCopy();
  // Unsaved dots in the grid are dropped: the grid shows the stored glyph.
  m_ws.LoadGlyph(m_ws.edit.CurrentGlyph);
}

void Editor::ClearShapeRaster() {
  m_shapeRaster.FillRect(0, 0, m_ws.font.X - 1, m_ws.font.Y - 1, colours::White);
}

Change Editor::RefreshThumbnails() {
  return Run([&] {
    EndCopy();
    Change change;
    change.refreshed = true;
    return change;
  });
}

Change Editor::ReloadAtSize() {
  return Run([&] {
    ResizedNow();
    Change change;
    change.refreshed = true;
    return change;
  });
}

Change Editor::StepWidth(int step) {
  return Run(step > 0 ? tr("X+") : tr("X-"), [&] {
    if (m_ws.font.X + step < kMinSide || m_ws.font.X + step > kMaxDots) return Change{};
    m_ws.font.X += step;
    ResizedNow();
    m_ws.panel.Width = std::to_string(m_ws.font.X);
    return Change{};
  });
}

Change Editor::StepHeight(int step) {
  return Run(step > 0 ? tr("Y+") : tr("Y-"), [&] {
    if (m_ws.font.Y + step < kMinSide || m_ws.font.Y + step > kMaxDots) return Change{};
    m_ws.font.Y += step;
    ResizedNow();
    m_ws.panel.Height = std::to_string(m_ws.font.Y);
    return Change{};
  });
}

Change Editor::EnterGlyphCount(const std::string& typed, const std::function<void()>& clearField) {
  return Run(tr("Количество символов"), [&] {
    Change change;
    // A Unicode set counts its characters; a count alone names none.
    if (m_ws.font.IsUnicode()) {
      m_platform.ShowMessage(
          tr("Символы набора Unicode добавляются и удаляются в меню «Правка»").toStdString());
      return change;
    }
    if (const auto refusal = CheckGlyphCount(typed)) {
      if (refusal->kind == GlyphCountRefusal::NotANumber) {
        m_platform.ShowError(refusal->message);
      } else {
        if (refusal->kind == GlyphCountRefusal::OutOfRange && clearField) clearField();
        m_platform.ShowMessage(refusal->message);
      }
      return change;
    }
    m_ws.font.KS = *ParseSignedDecimal(typed);
    m_ws.panel.Count = typed;
    ClearShapeRaster();
    change.countEntered = true;
    EndCopy();
    // Shows the EditMatrix on the new grid without reloading it: unsaved dots stay.
    ChooseToolNow(Tool::Point);
    if (m_ws.source.FromSystemFont) change |= FillFromFontNow();
    return change;
  });
}
