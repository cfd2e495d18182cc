#include "glyph_grid.h"

#include "grid_geometry.h"

GlyphGrid::GlyphGrid(QWidget* parent, const Workspace& ws, int left, int top)
    : Surface(parent, left, top, 65, 81), m_ws(ws) {}

int GlyphGrid::CellSize() const { return GridCellSize(m_ws.font.X, m_ws.font.Y); }

void GlyphGrid::Draw() {
  const int cell = CellSize();
  const int w = m_ws.font.X * cell + 1;
  const int h = m_ws.font.Y * cell + 1;
  Raster& grid = Picture();
  grid.Resize(w, h, colours::White);
  // The white inside is down already: the outline alone completes the
  // rectangle of black pen and white brush.
  grid.FrameRect(0, 0, w, h, colours::Black);
  for (int k = 0; k < m_ws.font.X; ++k) grid.Line(cell * k, 1, cell * k, h, colours::Black);
  for (int k = 0; k < m_ws.font.Y; ++k) grid.Line(1, cell * k, w, cell * k, colours::Black);
  m_advanceLine = -1;
  m_baselineLine = m_originLine = 0;
  m_linesX = m_ws.font.X;
  m_linesY = m_ws.font.Y;
  FitToPicture();
}

void GlyphGrid::DrawMarks(int advanceLine, int baselineLine, int originLine, Rgb advance,
                          Rgb baseline) {
  Raster& grid = Picture();
  const int cell = CellSize();
  const int w = m_ws.font.X * cell + 1;
  const int h = m_ws.font.Y * cell + 1;
  if (originLine > 0) grid.Line(cell * originLine, 1, cell * originLine, h, baseline);
  if (advanceLine >= 0) grid.Line(cell * advanceLine, 1, cell * advanceLine, h, advance);
  if (baselineLine > 0) grid.Line(1, cell * baselineLine, w, cell * baselineLine, baseline);
}

void GlyphGrid::ShowMetrics() {
  const Font& font = m_ws.font;
  // The advance is counted from the pen's column; a width of 0 is marked
  // on the pen, at column 0 the grid's left edge, and X is unmarked (-1).
  const int origin = font.Origin();
  const int end = origin + font.Width(m_ws.edit.CurrentGlyph);
  const int advance = end < font.X ? end : -1;
  const int baseline = font.Ascent() < font.Y ? font.Ascent() : 0;
  if (advance == m_advanceLine && baseline == m_baselineLine && origin == m_originLine) return;
  const int oldAdvance = m_advanceLine, oldBaseline = m_baselineLine, oldOrigin = m_originLine;
  DrawMarks(m_advanceLine, m_baselineLine, m_originLine, colours::Black, colours::Black);
  m_advanceLine = advance;
  m_baselineLine = baseline;
  m_originLine = origin;
  DrawMarks(advance, baseline, origin, kAdvanceColour, kBaselineColour);
  // The cells beside the old lines lose their edge of the mark, those beside
  // the new ones get it.
  FillCellsBeside(oldAdvance, oldBaseline, oldOrigin);
  FillCellsBeside(advance, baseline, origin);
  Picture();  // tells the screen
}

Rgb GlyphGrid::CellColour(int c, int r) const {
  return m_ws.edit.EditMatrix[c][r] == 1 || m_ws.tool.OverlayMatrix[c][r] == 1 ? colours::Black
                                                                               : colours::White;
}

void GlyphGrid::FillCellOn(Raster& picture, int cell, int c, int r) const {
  const int x = cell * c, y = cell * r;
  picture.FillRect(x + 1, y + 1, x + cell, y + cell, CellColour(c, r));
  // A one-pixel line between two lit cells is lost among them: each mark
  // takes the pixels of the cells along it as well.
  if (m_originLine > 0 && c == m_originLine - 1)
    picture.FillRect(x + cell - 1, y + 1, x + cell, y + cell, kBaselineColour);
  if (m_originLine > 0 && c == m_originLine)
    picture.FillRect(x + 1, y + 1, x + 2, y + cell, kBaselineColour);
  if (m_advanceLine > 0 && c == m_advanceLine - 1)
    picture.FillRect(x + cell - 1, y + 1, x + cell, y + cell, kAdvanceColour);
  if (m_advanceLine >= 0 && c == m_advanceLine)
    picture.FillRect(x + 1, y + 1, x + 2, y + cell, kAdvanceColour);
  if (m_baselineLine > 0 && r == m_baselineLine - 1)
    picture.FillRect(x + 1, y + cell - 1, x + cell, y + cell, kBaselineColour);
  if (m_baselineLine > 0 && r == m_baselineLine)
    picture.FillRect(x + 1, y + 1, x + cell, y + 2, kBaselineColour);
}

bool GlyphGrid::PaintCellOn(Raster& picture, int cell, int c, int r) const {
  const Rgb colour = CellColour(c, r);
  // Cells are always painted whole, so the centre tells what a cell shows;
  // a cell that shows the right colour already is left alone, which makes a
  // rubber-band step or a glyph load cost only the cells that change.
  const int x = cell * c, y = cell * r;
  const bool wholeCellOnPicture = x + cell <= picture.Width() && y + cell <= picture.Height();
  if (IsDrawn() && wholeCellOnPicture &&
      std::as_const(picture).Pixel(x + cell / 2, y + cell / 2) == colour)
    return false;
  FillCellOn(picture, cell, c, r);
  return true;
}

void GlyphGrid::PaintCell(int c, int r) {
  if (PaintCellOn(Canvas(), CellSize(), c, r)) Picture();  // tells the screen
}

namespace {

// 1 where either matrix has a dot.
DotMatrix Lit(const DotMatrix& a, const DotMatrix& b) {
  DotMatrix lit;
  for (int c = 0; c < kMaxDots; ++c) lit.Bits(c) = a.Bits(c) | b.Bits(c);
  return lit;
}

}  // namespace

void GlyphGrid::FillCellsBeside(int advanceLine, int baselineLine, int originLine) {
  Raster& picture = Canvas();
  const int cell = CellSize();
  const int X = m_ws.font.X, Y = m_ws.font.Y;
  for (int line : {advanceLine, originLine > 0 ? originLine : -1})
    for (int c : {line - 1, line})
      if (line >= 0 && c >= 0 && c < X)
        for (int r = 0; r < Y; ++r) FillCellOn(picture, cell, c, r);
  for (int r : {baselineLine - 1, baselineLine})
    if (baselineLine > 0 && r >= 0 && r < Y)
      for (int c = 0; c < X; ++c) FillCellOn(picture, cell, c, r);
}

void GlyphGrid::RepaintCells() {
  const int cell = CellSize();
  const int X = m_ws.font.X, Y = m_ws.font.Y;
  bool painted = false;
  // Drawn at this size, the picture holds whole cells between full-length
  // lines, which is what PaintCells takes.
  if (IsDrawn() && X == m_linesX && Y == m_linesY && Canvas().Width() == X * cell + 1 &&
      Canvas().Height() == Y * cell + 1) {
    painted = Canvas().PaintCells(cell, Lit(m_ws.edit.EditMatrix, m_ws.tool.OverlayMatrix), X, Y,
                                  colours::Black, colours::White);
    // PaintCells paints cells of one colour: the marks' edges within the
    // cells beside them come back after it.
    if (painted) FillCellsBeside(m_advanceLine, m_baselineLine, m_originLine);
  } else {
    for (int c = 0; c < X; ++c)
      for (int r = 0; r < Y; ++r) painted |= PaintCellOn(Canvas(), cell, c, r);
  }
  if (painted) Picture();
}

bool GlyphGrid::ShowsBlackAt(int x, int y) const {
  const Raster& shown = Picture();
  if (x < 0 || y < 0 || x >= shown.Width() || y >= shown.Height()) return false;
  // A mark is a grid line in colour: a click there acts as on the line; its
  // pixels within a cell are the cell's.
  const Rgb pixel = shown.Pixel(x, y);
  const bool mark = pixel == kAdvanceColour || pixel == kBaselineColour;
  const int cell = CellSize();
  if (mark && x % cell != 0 && y % cell != 0)
    return CellColour(x / cell, y / cell) == colours::Black;
  return pixel == colours::Black || pixel == kAdvanceColour || pixel == kBaselineColour;
}
