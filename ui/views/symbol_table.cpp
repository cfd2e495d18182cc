#include "symbol_table.h"

#include <algorithm>
#include <optional>

#include "grid_geometry.h"
#include "style.h"

namespace {
constexpr int kTableSide = 341;
}  // namespace

SymbolTable::SymbolTable(QWidget* parent, const Workspace& ws, Thumbnail& thumbnail, int left,
                         int top)
    : Surface(parent, left, top, 340, 345), m_ws(ws), m_thumbnail(thumbnail) {}

void SymbolTable::Draw() {
  Raster& table = Picture();
  table.Resize(kTableSide, kTableSide);
  FitToPicture();
  table.FillRect(0, 0, kTableSide, kTableSide, colours::White);
  table.DrawRect(0, 0, kTableSide, kTableSide, colours::Black, colours::White);
  for (int k = 0; k <= 16; ++k)
    table.Line(kCellSize * k, 1, kCellSize * k, kTableSide, colours::Black);
  for (int k = 0; k <= 16; ++k)
    table.Line(1, kCellSize * k, kTableSide, kCellSize * k, colours::Black);
  const QFont font = UiFont(13, true);
  for (int i = 0; i < 16; ++i) {
    const QString digit = QString::number(i, 16).toUpper();
    table.TextOut(21 + kCellSize * i, 2, QStringLiteral("_") + digit, font);
    table.TextOut(1, 21 + kCellSize * i, digit + QStringLiteral("_"), font);
  }
  // Wide header texts cover parts of these two lines.
  table.Line(20, 250, 20, 300, colours::Black);
  table.Line(300, 1, 300, 19, colours::Black);
}

int SymbolTable::PageOf(int n) const {
  if (!m_ws.font.IsUnicode()) return n >= 0 && n < kMaxGlyphs ? 0 : -1;
  const std::optional<char32_t> c = m_ws.font.CharacterOf(n);
  return c ? static_cast<int>(*c >> 8) : -1;
}

int SymbolTable::CellOf(int n) const {
  if (!m_ws.font.IsUnicode()) return n >= 0 && n < kMaxGlyphs ? n : -1;
  const std::optional<char32_t> c = m_ws.font.CharacterOf(n);
  return c && static_cast<int>(*c >> 8) == m_page ? static_cast<int>(*c & 0xFF) : -1;
}

int SymbolTable::GlyphAt(int cell) const {
  if (cell < 0 || cell >= kMaxGlyphs) return -1;
  if (!m_ws.font.IsUnicode()) return cell;
  return m_ws.font.GlyphOf(static_cast<char32_t>(m_page << 8 | cell));
}

void SymbolTable::ShowPage(int page) {
  m_page = page;
  RepaintThumbnails();
}

void SymbolTable::RepaintThumbnails() {
  // Until its first Draw the table shows nothing, even when a change of
  // size before any set asks for its thumbnails.
  if (!IsDrawn()) return;
  Raster& table = Picture();
  if (m_ws.font.IsUnicode()) {
    // Every interior whole: a highlight of the page shown before goes too.
    // The page's glyphs follow each other in Chars, so one search finds
    // them all.
    const Font& font = m_ws.font;
    const int glyphs = std::min(font.KS, static_cast<int>(font.Chars.size()));
    const auto first = std::lower_bound(font.Chars.begin(), font.Chars.begin() + glyphs,
                                        static_cast<char32_t>(m_page << 8));
    int g = static_cast<int>(first - font.Chars.begin());
    for (int cell = 0; cell < kMaxGlyphs; ++cell) {
      const char32_t c = static_cast<char32_t>(m_page << 8 | cell);
      if (g < glyphs && font.Chars[static_cast<size_t>(g)] == c) {
        m_thumbnail.Draw(g, m_thumbnail.BackgroundOf(g));
        ++g;
      } else {
        m_thumbnail.DrawAbsent();
      }
      CopyThumbnail(table, m_thumbnail.raster, kThumbnailWhole, TableThumbnail(cell, 1));
    }
    update();
    return;
  }
  for (int n = 0; n < kMaxGlyphs; ++n) {
    m_thumbnail.Draw(n, m_thumbnail.BackgroundOf(n));
    // An absent code is the dotted cell of a Unicode page, whole.
    const bool absent = !m_ws.font.IsOutsideSet(n) && m_ws.font.IsAbsent(n);
    if (!absent && m_drawnAbsent[static_cast<size_t>(n)]) {
      const PixelRect cell = TableThumbnail(n, 1);
      table.FillRect(cell.left, cell.top, cell.left + kCellSize - 1, cell.top + 1, colours::White);
      table.FillRect(cell.left, cell.top, cell.left + 1, cell.top + kCellSize - 1, colours::White);
    }
    m_drawnAbsent.set(static_cast<size_t>(n), absent);
    CopyThumbnail(table, m_thumbnail.raster, kThumbnailWhole, TableThumbnail(n, absent ? 1 : 2));
  }
  // The 17-pixel copies leave the first row and column of every interior
  // alone, and on the selected cell they are still green: put them back to
  // the white of the empty table, so no highlight survives.
  const int n = m_ws.view.HighlightGlyph;
  if (n >= 0 && n < kMaxGlyphs && !m_drawnAbsent[static_cast<size_t>(n)]) {
    const PixelRect cell = TableThumbnail(n, 1);
    table.FillRect(cell.left, cell.top, cell.left + kCellSize - 1, cell.top + 1, colours::White);
    table.FillRect(cell.left, cell.top, cell.left + 1, cell.top + kCellSize - 1, colours::White);
  }
  update();
}

void SymbolTable::PaintCell(int n, bool highlighted) {
  const int cell = CellOf(n);
  if (cell < 0) return;
  m_thumbnail.Draw(n, highlighted ? colours::Green : m_thumbnail.BackgroundOf(n));
  CopyThumbnail(Picture(), m_thumbnail.raster, kThumbnailWhole, TableThumbnail(cell, 1));
  if (!m_ws.font.IsUnicode())
    m_drawnAbsent.set(static_cast<size_t>(n), !m_ws.font.IsOutsideSet(n) && m_ws.font.IsAbsent(n));
}

void SymbolTable::PaintStored(int n) {
  const int cell = CellOf(n);
  if (cell < 0) return;
  CopyThumbnail(Picture(), m_thumbnail.raster, kThumbnailWhole, TableThumbnail(cell, 1));
}
