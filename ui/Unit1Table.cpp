// The symbol table, the browse window and the selection of a glyph.
#include <QLabel>

#include "Unit1.h"
#include "cp1251.h"
#include "fonts.h"

namespace {

constexpr int kCell = 20;
constexpr int kTableSide = 341;

QString TwoHexDigits(int n) { return QStringLiteral("%1").arg(n, 2, 16, QChar('0')).toUpper(); }

// Codes without a visible character would reach the text renderer as
// control characters (a tab, a line break) and lay out unpredictably over
// the neighbouring columns, so they show as an empty cell.
QString CharacterOfCode(int n) {
  const char32_t cp = Cp1251ToUnicode(static_cast<uint8_t>(n));
  if (cp < 0x20 || cp == 0x7F || cp == 0xFFFD) return QString();
  return QString::fromUcs4(&cp, 1);
}

}  // namespace

void MainForm::DrawThumbnail(int n, Rgb background) {
  Image4.FillRect(0, 0, 20, 20, background);
  if (n < 0 || n >= kMaxGlyphs) return;
  int s = 1;
  int left = (19 - m_ws.X) / 2;
  int top = (19 - m_ws.Y) / 2;
  if (m_ws.X <= 8 && m_ws.Y <= 8) {
    s = 2;
    left = 10 - m_ws.X;
    top = 10 - m_ws.Y;
  }
  Image4.FillDots(left, top, s, m_ws.GlyphSet[n], m_ws.X, m_ws.Y, colours::Black);
}

void MainForm::DrawTable() {
  Raster& table = Image3->Picture();
  table.Resize(kTableSide, kTableSide);
  Image3->FitToPicture();
  table.FillRect(0, 0, kTableSide, kTableSide, colours::White);
  table.DrawRect(0, 0, kTableSide, kTableSide, colours::Black, colours::White);
  for (int k = 0; k <= 16; ++k) table.Line(kCell * k, 1, kCell * k, kTableSide, colours::Black);
  for (int k = 0; k <= 16; ++k) table.Line(1, kCell * k, kTableSide, kCell * k, colours::Black);
  const QFont font = UiFont(13, true);
  for (int i = 0; i < 16; ++i) {
    const QString digit = QString::number(i, 16).toUpper();
    table.TextOut(21 + kCell * i, 2, QStringLiteral("_") + digit, font);
    table.TextOut(1, 21 + kCell * i, digit + QStringLiteral("_"), font);
  }
  // Wide header texts cover parts of these two lines.
  table.Line(20, 250, 20, 300, colours::Black);
  table.Line(300, 1, 300, 19, colours::Black);
}

void MainForm::RepaintTable() {
  m_ws.CopyMode = false;
  // Until its first DrawTable the table shows nothing, even when a change of
  // size before any set asks for its thumbnails.
  if (!Image3->IsDrawn()) return;
  Raster& table = Image3->Picture();
  for (int n = 0; n < kMaxGlyphs; ++n) {
    DrawThumbnail(n, m_ws.IsOutsideSet(n) ? colours::Grey : colours::White);
    const int x = kCell * (n % 16 + 1);
    const int y = kCell * (n / 16 + 1);
    table.StretchCopy(Image4, 0, 0, 19, 19, x + 2, y + 2, x + 19, y + 19);
  }
  // The 17-pixel copies leave the first row and column of every interior
  // alone, and on the selected cell they are still green: put them back to
  // the white of the empty table, so no highlight survives.
  const int n = m_ws.HighlightGlyph;
  if (n >= 0 && n < kMaxGlyphs) {
    const int x = kCell * (n % 16 + 1);
    const int y = kCell * (n / 16 + 1);
    table.FillRect(x + 1, y + 1, x + 20, y + 2, colours::White);
    table.FillRect(x + 1, y + 1, x + 2, y + 20, colours::White);
  }
  Image3->update();
}

void MainForm::PaintTableCell(int n, bool highlighted) {
  if (n < 0 || n >= kMaxGlyphs) return;
  Rgb background = m_ws.IsOutsideSet(n) ? colours::Grey : colours::White;
  if (highlighted) background = colours::Green;
  DrawThumbnail(n, background);
  const int x = kCell * (n % 16 + 1);
  const int y = kCell * (n / 16 + 1);
  Image3->Picture().StretchCopy(Image4, 0, 0, 19, 19, x + 1, y + 1, x + 19, y + 19);
}

void MainForm::SelectGlyph(int a) {
  if (a < 0 || a > 15 || m_ws.BrowseRow < 0 || m_ws.BrowseRow > 15) return;
  const int n = m_ws.BrowseRow * 16 + a;
  m_ws.CurrentGlyph = n;
  Label2->setText(QString::number(n));
  Label4->setText(TwoHexDigits(n));
  if (m_ws.HighlightRow == m_ws.BrowseRow) UnmarkBrowseEntry(m_ws.HighlightGlyph);
  PaintTableCell(m_ws.HighlightGlyph, false);
  MarkBrowseEntry(a, n);
  PaintTableCell(n, true);
  m_ws.HighlightRow = m_ws.BrowseRow;
  m_ws.HighlightGlyph = n;
  // In copy mode the grid holds the copy source and n is only the target.
  if (m_ws.CopyMode) return;
  PaintBrowseThumbnail(a);
  for (int c = 0; c < m_ws.X; ++c)
    for (int r = 0; r < m_ws.Y; ++r) SetCell(c, r, m_ws.GlyphSet[n][c][r]);
}

void MainForm::Image3MouseDown(Qt::MouseButton button, int x, int y) {
  if (!Image3->isEnabled()) return;
  // Truncation toward zero: the header row and column act on row and
  // column 0. The outermost pixels give -1 or 16 and select nothing.
  const int m = (x - kCell) / kCell;
  const int q = (y - kCell) / kCell;
  if (m < 0 || m > 15 || q < 0 || q > 15) return;
  m_ws.BrowseRow = q;
  DrawBrowse();
  if (!m_ws.CopyMode) DrawGrid();
  SelectGlyph(m);
  m_ws.StoreArmed = true;
  if (button == Qt::RightButton && !m_ws.CopyMode) {
    PaintCopyIndicator(colours::Red);
    m_ws.CopyMode = true;
  }
  update();
}

void MainForm::DrawBrowse() {
  Raster& browse = Image2->Picture();
  browse.FillRect(0, 0, 111, 340, colours::White);
  for (int x : {0, 30, 70, 91, 112}) browse.Line(x, 0, x, 340, colours::Black);
  for (int j = 0; j <= 17; ++j) browse.Line(1, kCell * j, 113, kCell * j, colours::Black);
  const QFont font = UiFont(13, true);
  browse.TextOut(1, 1, QStringLiteral("№"), font);
  browse.TextOut(33, 1, QStringLiteral("HEX"), font);
  browse.TextOut(74, 1, QStringLiteral("C"), font);
  browse.TextOut(94, 1, QStringLiteral("M"), font);
  for (int k = 0; k < 16; ++k) {
    const int n = m_ws.BrowseRow * 16 + k;
    const int y = kCell * (k + 1) + 1;
    browse.TextOut(2, y, QStringLiteral("      "), font);
    browse.TextOut(2, y, QString::number(n), font);
    browse.TextOut(37, y, TwoHexDigits(n), font);
    browse.TextOut(74, y, QStringLiteral("    "), font);
    browse.TextOut(74, y, CharacterOfCode(n), font);
  }
  for (int k = 0; k < 16; ++k) PaintBrowseThumbnail(k);
}

void MainForm::PaintBrowseThumbnail(int k) {
  const int n = m_ws.BrowseRow * 16 + k;
  if (k < 0 || k > 15 || n < 0 || n >= kMaxGlyphs) return;
  DrawThumbnail(n, m_ws.IsOutsideSet(n) ? colours::Grey : colours::White);
  const int y = kCell * (k + 1);
  Image2->Picture().StretchCopy(Image4, 1, 1, 19, 19, 93, y + 1, 112, y + 20);
}

void MainForm::MarkBrowseEntry(int k, int n) {
  const int y0 = kCell * (k + 1);
  Raster& browse = Image2->Picture();
  browse.FillRect(3, y0 + 2, 29, y0 + 19, colours::Green);
  browse.TextOut(2, y0 + 2, QString::number(n), UiFont(13, true), colours::Black, colours::Green);
  browse.Line(0, y0, 30, y0, colours::Black);
}

void MainForm::UnmarkBrowseEntry(int g) {
  const int y0 = kCell * (g % 16 + 1);
  const Rgb brush = m_ws.IsOutsideSet(g) ? colours::Grey : colours::White;
  Raster& browse = Image2->Picture();
  browse.FillRect(3, y0 + 2, 29, y0 + 19, brush);
  browse.TextOut(2, y0 + 2, QString::number(g), UiFont(13, true), colours::Black, brush);
  browse.Line(0, y0, 30, y0, colours::Black);
}

void MainForm::Image2MouseDown(Qt::MouseButton, int, int y) {
  if (!Image2->isEnabled()) return;
  // The heading row and the pixels below the last line are no entry.
  if (y < kCell || y >= 17 * kCell) return;
  SelectGlyph(y / kCell - 1);
  m_ws.StoreArmed = true;
  update();
}
