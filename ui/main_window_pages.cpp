// The main window's views of a Unicode set: the page chooser under the
// table, the table following the chosen glyph, the panel's character.
#include "main_window.h"
#include "style.h"
#include "text/char_list.h"

void MainWindow::ShowGlyphValues() {
  const int g = m_ws.edit.CurrentGlyph;
  m_glyphNumberValue->setText(QString::number(g));
  if (!m_ws.font.IsUnicode()) {
    m_glyphCodeValue->setText(QStringLiteral("%1").arg(g, 2, 16, QChar('0')).toUpper());
    return;
  }
  const std::optional<char32_t> c = m_ws.font.CharacterOf(g);
  m_glyphCodeValue->setText(c ? QString::fromStdString(CodePointName(*c)) : QString());
  // Five digits and U+XXXXX outgrow the panel's size.
  for (QLabel* value : {m_glyphNumberValue, m_glyphCodeValue}) {
    const QFont panel = UiFont(16, true);
    const bool fits = QFontMetrics(panel).horizontalAdvance(value->text()) <= value->width();
    value->setFont(fits ? panel : WindowFont());
  }
}

void MainWindow::LayOutGlyphValues(bool unicode) {
  // "U+0410" and a number of five digits take the room of "Код -": the
  // number then runs to 76, the character after it to the panel's edge.
  m_glyphCodeCaption->setVisible(!unicode);
  m_glyphNumberValue->setFixedWidth(unicode ? 44 : 32);
  m_glyphCodeValue->move(unicode ? 76 : 112, m_glyphCodeValue->y());
  m_glyphCodeValue->setFixedWidth(unicode ? 68 : 32);
  if (!unicode)
    for (QLabel* value : {m_glyphNumberValue, m_glyphCodeValue}) value->setFont(UiFont(16, true));
}

void MainWindow::ShowPages() {
  const bool unicode = m_ws.font.IsUnicode();
  m_pageChooser->Fill(m_ws.font);
  LayOutGlyphValues(unicode);
  ShowGlyphValues();
  const int page = m_table->PageOf(m_ws.edit.CurrentGlyph);
  if (unicode && page >= 0) m_pageChooser->Choose(page);
  // Drawn afresh: a page's cells leave no trace in the table after it.
  m_table->Draw();
  ShowTablePage(unicode ? m_pageChooser->Page() : 0);
  m_browse->Draw();
  if (m_ws.edit.StoreArmed && m_ws.view.HighlightRow == m_ws.view.BrowseRow)
    m_browse->Mark(m_ws.view.HighlightGlyph % 16, m_ws.view.HighlightGlyph);
}

void MainWindow::ShowTablePage(int page) {
  m_table->ShowPage(page);
  if (m_ws.edit.StoreArmed) m_table->PaintCell(m_ws.view.HighlightGlyph, true);
  update();
}

void MainWindow::FollowCurrentGlyph() {
  if (!m_ws.font.IsUnicode()) return;
  const int page = m_table->PageOf(m_ws.edit.CurrentGlyph);
  if (page >= 0 && page != m_table->Page()) m_pageChooser->Choose(page);
}
