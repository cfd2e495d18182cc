#include "glyph_grid.h"

#include "grid_geometry.h"

GlyphGrid::GlyphGrid(QWidget* parent, const Workspace& ws, int left, int top)
    : Surface(parent, left, top, 65, 81), m_ws(ws) {}

void GlyphGrid::Draw() {
  const int w = m_ws.font.X * kCellSize + 1;
  const int h = m_ws.font.Y * kCellSize + 1;
  Raster& grid = Picture();
  grid.Resize(w, h, colours::White);
  // The white inside is down already: the outline alone completes the
  // rectangle of black pen and white brush.
  grid.FrameRect(0, 0, w, h, colours::Black);
  for (int k = 0; k < m_ws.font.X; ++k)
    grid.Line(kCellSize * k, 1, kCellSize * k, h, colours::Black);
  for (int k = 0; k < m_ws.font.Y; ++k)
    grid.Line(1, kCellSize * k, w, kCellSize * k, colours::Black);
  m_advanceLine = m_baselineLine = 0;
  FitToPicture();
}

void GlyphGrid::DrawMarks(int advanceLine, int baselineLine, Rgb advance, Rgb baseline) {
  Raster& grid = Picture();
  const int w = m_ws.font.X * kCellSize + 1;
  const int h = m_ws.font.Y * kCellSize + 1;
  if (advanceLine > 0) grid.Line(kCellSize * advanceLine, 1, kCellSize * advanceLine, h, advance);
  if (baselineLine > 0)
    grid.Line(1, kCellSize * baselineLine, w, kCellSize * baselineLine, baseline);
}

void GlyphGrid::ShowMetrics() {
  const Font& font = m_ws.font;
  const int width = font.Width(m_ws.edit.CurrentGlyph);
  const int advance = width < font.X ? width : 0;
  const int baseline = font.Ascent() < font.Y ? font.Ascent() : 0;
  if (advance == m_advanceLine && baseline == m_baselineLine) return;
  DrawMarks(m_advanceLine, m_baselineLine, colours::Black, colours::Black);
  m_advanceLine = advance;
  m_baselineLine = baseline;
  DrawMarks(advance, baseline, kAdvanceColour, kBaselineColour);
}

void GlyphGrid::PaintCell(int c, int r) {
  const Rgb colour = m_ws.edit.EditMatrix[c][r] == 1 || m_ws.tool.OverlayMatrix[c][r] == 1
                         ? colours::Black
                         : colours::White;
  // Cells are always painted whole, so the centre tells what a cell shows;
  // a cell that shows the right colour already is left alone, which makes a
  // rubber-band step or a glyph load cost only the cells that change.
  const Raster& shown = std::as_const(*this).Picture();
  const int x = kCellSize * c, y = kCellSize * r;
  const bool wholeCellOnPicture = x + kCellSize <= shown.Width() && y + kCellSize <= shown.Height();
  if (IsDrawn() && wholeCellOnPicture &&
      shown.Pixel(x + kCellSize / 2, y + kCellSize / 2) == colour)
    return;
  Picture().FillRect(x + 1, y + 1, x + kCellSize, y + kCellSize, colour);
}

void GlyphGrid::RepaintCells() {
  for (int c = 0; c < m_ws.font.X; ++c)
    for (int r = 0; r < m_ws.font.Y; ++r) PaintCell(c, r);
}

bool GlyphGrid::ShowsBlackAt(int x, int y) const {
  const Raster& shown = Picture();
  if (x < 0 || y < 0 || x >= shown.Width() || y >= shown.Height()) return false;
  // A mark is a grid line in colour: a click there acts as on the line.
  const Rgb pixel = shown.Pixel(x, y);
  return pixel == colours::Black || pixel == kAdvanceColour || pixel == kBaselineColour;
}
