/*
 * Paints 16 entries under a heading row, with glyph n at entry n % 16 of row n / 16. Draw lays
 * down the lines and headings and goes back to the workspace's row; Scroll replaces the entries
 * alone. The other painting methods change parts of the picture that Draw left, so Draw comes
 * first. Thumbnails pass through one shared raster, drawn for a glyph and then copied into its
 * entry.
 */
#include "browse_list.h"

#include <QWheelEvent>
#include <algorithm>

#include "grid_geometry.h"
#include "style.h"

namespace {

QString TwoHexDigits(int n) { return QStringLiteral("%1").arg(n, 2, 16, QChar('0')).toUpper(); }

// Codes without a visible character would reach the text renderer as
// control characters (a tab, a line break) and lay out unpredictably over
// the neighbouring columns, so they show as an empty cell.
QString CharacterOfCode(CodePage page, int n) {
  const std::optional<char32_t> character = CodeToUnicode(page, n);
  if (!character) return QString();
  const char32_t cp = *character;
  if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) return QString();
  return QString::fromUcs4(&cp, 1);
}

// A Unicode set's numbers run to five digits and its characters to six:
// beyond what fits a column in the headings' size, a smaller one.
QFont EntryFont(const QString& text, int fits) {
  // A number of 1000 with fits 3 takes size 10, while 999 keeps 13.
  return UiFont(text.size() > fits ? 10 : 13, true);
}

}  // namespace

BrowseList::BrowseList(QWidget* parent, const Workspace& ws, Thumbnail& thumbnail, int left,
                       int top)
    : Surface(parent, left, top, 113, 343), m_ws(ws), m_thumbnail(thumbnail) {}

void BrowseList::Draw() {
  Raster& browse = Picture();
  browse.FillRect(0, 0, 111, 340, colours::White);
  for (int x : {0, 30, 70, 91, 112}) browse.Line(x, 0, x, 340, colours::Black);
  for (int j = 0; j <= 17; ++j) browse.Line(1, kCellSize * j, 113, kCellSize * j, colours::Black);
  const QFont font = UiFont(13, true);
  browse.TextOut(1, 1, QStringLiteral("№"), font);
  browse.TextOut(33, 1, QStringLiteral("HEX"), font);
  browse.TextOut(74, 1, QStringLiteral("C"), font);
  browse.TextOut(94, 1, QStringLiteral("M"), font);
  // Must precede DrawRow: Row() prefers a scrolled row, which would otherwise survive a full
  // redraw.
  m_scrolled.reset();
  DrawRow();
}

void BrowseList::DrawRow() {
  Raster& browse = Picture();
  const QFont font = UiFont(13, true);
  const Font& set = m_ws.font;
  for (int k = 0; k < 16; ++k) {
    // With row 2 shown, k = 3 is glyph 35, painted in the fourth cell below the headings.
    const int n = Row() * 16 + k;
    const int y = kCellSize * (k + 1) + 1;
    if (set.IsUnicode()) {
      // Only the set's glyphs: past KS the entries stay empty.
      browse.FillRect(1, y - 1 + 1, 30, y + kCellSize - 1, colours::White);
      browse.FillRect(31, y, 70, y + kCellSize - 1, colours::White);
      browse.FillRect(71, y, 91, y + kCellSize - 1, colours::White);
      const std::optional<char32_t> c = set.CharacterOf(n);
      if (!c) continue;
      const QString number = QString::number(n);
      // At least four digits: U+0041 gives 0041, while U+1F600 gives 1F600, which takes the
      // smaller font and starts a pixel further left.
      const QString hex = QStringLiteral("%1").arg(*c, 4, 16, QChar('0')).toUpper();
      browse.TextOut(2, y, number, EntryFont(number, 3));
      browse.TextOut(hex.size() > 4 ? 32 : 33, y, hex, EntryFont(hex, 4));
      const char32_t cp = *c;
      if (cp >= 0x20 && !(cp >= 0x7F && cp < 0xA0))
        browse.TextOut(74, y, QString::fromUcs4(&cp, 1), font);
      continue;
    }
    browse.TextOut(2, y, QStringLiteral("      "), font);
    browse.TextOut(2, y, QString::number(n), font);
    browse.TextOut(37, y, TwoHexDigits(n), font);
    browse.TextOut(74, y, QStringLiteral("    "), font);
    browse.TextOut(74, y, CharacterOfCode(m_ws.font.Codes, n), font);
  }
  for (int k = 0; k < 16; ++k) PaintThumbnail(k);
}

void BrowseList::Scroll(int rows) {
  if (!m_ws.font.IsUnicode()) return;
  // 33 glyphs give 32 / 16 = 2, so rows 0 to 2; an empty set keeps row 0.
  const int last = std::max(0, (m_ws.font.KS - 1) / 16);
  const int row = std::clamp(Row() + rows, 0, last);
  if (row == Row()) return;
  m_scrolled = row;
  DrawRow();
  const int h = m_ws.view.HighlightGlyph;
  // DrawRow has painted over the mark, so it is put back when the highlighted glyph is in the new
  // row: glyph 35 is entry 3 of row 2.
  if (m_ws.edit.StoreArmed && h / 16 == row) Mark(h % 16, h);
}

void BrowseList::wheelEvent(QWheelEvent* event) {
  // A notch (120) a row; a touchpad's smaller steps add up to one.
  m_wheelAngle += event->angleDelta().y();
  // Division rounds toward zero and the rest keeps its sign: -150 gives -1 row and leaves -30.
  const int rows = m_wheelAngle / 120;
  m_wheelAngle -= rows * 120;
  if (rows != 0) Scroll(-rows);
  event->accept();
}

void BrowseList::PaintThumbnail(int k) {
  const int n = Row() * 16 + k;
  if (k < 0 || k > 15 || n < 0 || n >= m_ws.font.GlyphSet.size()) return;
  m_thumbnail.Draw(n, m_thumbnail.BackgroundOf(n));
  CopyThumbnail(Picture(), m_thumbnail.raster, kThumbnailInner, BrowseThumbnail(k));
}

void BrowseList::Mark(int k, int n) {
  const int y0 = kCellSize * (k + 1);
  Raster& browse = Picture();
  browse.FillRect(3, y0 + 2, 29, y0 + 19, colours::Green);
  const QString number = QString::number(n);
  browse.TextOut(2, y0 + 2, number, EntryFont(number, 3), colours::Black, colours::Green);
  browse.Line(0, y0, 30, y0, colours::Black);
}

void BrowseList::Unmark(int g) {
  // Off the shown row, entry g % 16 belongs to another glyph: with row 2 shown, unmarking 5 would
  // overwrite the number of glyph 37.
  if (g / 16 != Row()) return;
  const int y0 = kCellSize * (g % 16 + 1);
  const Rgb brush = m_thumbnail.BackgroundOf(g);
  Raster& browse = Picture();
  browse.FillRect(3, y0 + 2, 29, y0 + 19, brush);
  const QString number = QString::number(g);
  browse.TextOut(2, y0 + 2, number, EntryFont(number, 3), colours::Black, brush);
  browse.Line(0, y0, 30, y0, colours::Black);
}

void BrowseList::PaintStored(int k) {
  // Copies what the shared raster holds at the moment, so the stored glyph has to be drawn there
  // before the call.
  CopyThumbnail(Picture(), m_thumbnail.raster, kThumbnailWhole, StoredBrowseThumbnail(k));
}
