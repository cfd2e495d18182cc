// The matrix size panels and the glyph-count field of the main window.

#include <QLabel>
#include <algorithm>
#include <optional>

#include "Unit1.h"
#include "Unit2.h"

namespace {

const char kGlyphCountMessage[] = "Значение должно быть не более 256 и не менее 4";

// A decimal number with an optional sign, as the field may hold only after a
// paste; nullopt for anything else. Saturates far outside the accepted range
// so that a long run of digits reads as "too large", not as garbage.
std::optional<long> ParseDecimal(const QString& text) {
  int i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  if (i == text.size()) return std::nullopt;
  long value = 0;
  for (; i < text.size(); ++i) {
    const char16_t ch = text[i].unicode();
    if (ch < u'0' || ch > u'9') return std::nullopt;
    value = std::min(value * 10 + (ch - u'0'), 1000000L);
  }
  return negative ? -value : value;
}

// One step of X or Y, shown in its label; false at the limits 3 and 16,
// where nothing happens.
bool StepSide(int& side, int step, QLabel* label) {
  if (side + step < kMinSide || side + step > kMaxDots) return false;
  side += step;
  label->setText(QString::number(side));
  return true;
}

}  // namespace

void MainForm::Panel2Click() {
  if (StepSide(m_ws.X, +1, Label6)) ApplyMatrixSize();
}

void MainForm::Panel3Click() {
  if (StepSide(m_ws.X, -1, Label6)) ApplyMatrixSize();
}

void MainForm::Panel4Click() {
  if (StepSide(m_ws.Y, +1, Label8)) ApplyMatrixSize();
}

void MainForm::Panel5Click() {
  if (StepSide(m_ws.Y, -1, Label8)) ApplyMatrixSize();
}

void MainForm::ApplyMatrixSize() {
  DrawGrid();
  RepaintTable();
  // Unsaved dots in the grid are dropped: the grid shows the stored glyph.
  m_ws.LoadGlyph(m_ws.CurrentGlyph);
  RepaintCells();
}

void MainForm::Edit1Enter() {
  const QString text = Edit1->text();
  if (text.isEmpty()) {
    m_platform.ShowMessage(kGlyphCountMessage);
    return;
  }
  std::optional<long> n = ParseDecimal(text);
  if (!n) {
    m_platform.ShowError("«" + text.toStdString() + "» не является целым числом");
    return;
  }
  if (*n > kMaxGlyphs || *n < kMinGlyphCount) {
    Edit1->clear();
    m_platform.ShowMessage(kGlyphCountMessage);
    return;
  }
  ApplyGlyphCount(static_cast<int>(*n), text);
}

void MainForm::ApplyGlyphCount(int n, const QString& typed) {
  m_ws.KS = n;
  Label10->setText(typed);
  ClearShapeRaster();
  DrawGrid();
  DrawBrowse();
  DrawTable();
  RepaintTable();
  update();
  // Shows the EditMatrix on the new grid without reloading it: unsaved dots stay.
  SelectTool(Tool::Point);
  if (m_ws.FromSystemFont) RenderFontIntoSet(*this);
}
