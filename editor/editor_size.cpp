// X, Y and the glyph count.
#include "editor.h"
#include "reader_text.h"

Change Editor::ResizedNow() {
  Change change;
  change.grid = true;
  RepaintThumbnails(change);
  // Unsaved dots in the grid are dropped: the grid shows the stored glyph.
  m_ws.LoadGlyph(m_ws.edit.CurrentGlyph);
  change.cells = true;
  return change;
}

void Editor::ClearShapeRaster() {
  m_shapeRaster.FillRect(0, 0, m_ws.font.X - 1, m_ws.font.Y - 1, colours::White);
}

Change Editor::RefreshThumbnails() {
  return Run([&] {
    Change change;
    RepaintThumbnails(change);
    return change;
  });
}

Change Editor::ReloadAtSize() {
  return Run([&] { return ResizedNow(); });
}

Change Editor::StepWidth(int step) {
  return Run(step > 0 ? tr("X+") : tr("X-"), [&] {
    if (m_ws.font.X + step < kMinSide || m_ws.font.X + step > kMaxDots) return Change{};
    m_ws.font.X += step;
    Change change = ResizedNow();
    change.widthText = std::to_string(m_ws.font.X);
    return change;
  });
}

Change Editor::StepHeight(int step) {
  return Run(step > 0 ? tr("Y+") : tr("Y-"), [&] {
    if (m_ws.font.Y + step < kMinSide || m_ws.font.Y + step > kMaxDots) return Change{};
    m_ws.font.Y += step;
    Change change = ResizedNow();
    change.heightText = std::to_string(m_ws.font.Y);
    return change;
  });
}

Change Editor::EnterGlyphCount(const std::string& typed) {
  return Run(tr("Количество символов"), [&] {
    Change change;
    if (const auto refusal = CheckGlyphCount(typed)) {
      if (refusal->kind == GlyphCountRefusal::NotANumber) {
        m_platform.ShowError(refusal->message);
      } else {
        if (refusal->kind == GlyphCountRefusal::OutOfRange) {
          Change cleared;
          cleared.clearCountField = true;
          Publish(cleared);
        }
        m_platform.ShowMessage(refusal->message);
      }
      return change;
    }
    m_ws.font.KS = *ParseSignedDecimal(typed);
    change.countText = typed;
    ClearShapeRaster();
    change.grid = change.browse = change.table = true;
    RepaintThumbnails(change);
    // Shows the EditMatrix on the new grid without reloading it: unsaved dots stay.
    change |= ChooseToolNow(Tool::Point);
    if (m_ws.source.FromSystemFont) change |= FillFromFontNow();
    return change;
  });
}
