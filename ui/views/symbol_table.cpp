#include "symbol_table.h"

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

void SymbolTable::RepaintThumbnails() {
  // Until its first Draw the table shows nothing, even when a change of
  // size before any set asks for its thumbnails.
  if (!IsDrawn()) return;
  Raster& table = Picture();
  for (int n = 0; n < kMaxGlyphs; ++n) {
    m_thumbnail.Draw(n, m_thumbnail.BackgroundOf(n));
    CopyThumbnail(table, m_thumbnail.raster, kThumbnailWhole, TableThumbnail(n, 2));
  }
  // The 17-pixel copies leave the first row and column of every interior
  // alone, and on the selected cell they are still green: put them back to
  // the white of the empty table, so no highlight survives.
  const int n = m_ws.view.HighlightGlyph;
  if (n >= 0 && n < kMaxGlyphs) {
    const PixelRect cell = TableThumbnail(n, 1);
    table.FillRect(cell.left, cell.top, cell.left + kCellSize - 1, cell.top + 1, colours::White);
    table.FillRect(cell.left, cell.top, cell.left + 1, cell.top + kCellSize - 1, colours::White);
  }
  update();
}

void SymbolTable::PaintCell(int n, bool highlighted) {
  if (n < 0 || n >= kMaxGlyphs) return;
  m_thumbnail.Draw(n, highlighted ? colours::Green : m_thumbnail.BackgroundOf(n));
  CopyThumbnail(Picture(), m_thumbnail.raster, kThumbnailWhole, TableThumbnail(n, 1));
}

void SymbolTable::PaintStored(int n) {
  CopyThumbnail(Picture(), m_thumbnail.raster, kThumbnailWhole, TableThumbnail(n, 1));
}
