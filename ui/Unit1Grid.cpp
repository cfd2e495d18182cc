// The editor grid: X by Y cells of 20 pixels with one-pixel black lines.
#include "Unit1.h"

void MainForm::DrawGrid() {
  const int w = m_ws.X * 20 + 1;
  const int h = m_ws.Y * 20 + 1;
  Raster& grid = Image1->Picture();
  grid.Resize(w, h, colours::White);
  // The white inside is down already: the outline alone completes the
  // rectangle of black pen and white brush.
  grid.FrameRect(0, 0, w, h, colours::Black);
  for (int k = 0; k < m_ws.X; ++k) grid.Line(20 * k, 1, 20 * k, h, colours::Black);
  for (int k = 0; k < m_ws.Y; ++k) grid.Line(1, 20 * k, w, 20 * k, colours::Black);
  Image1->FitToPicture();
}

void MainForm::SetCell(int c, int r, int v) {
  m_ws.SetDot(c, r, v);
  const Rgb colour =
      m_ws.EditMatrix[c][r] == 1 || m_ws.OverlayMatrix[c][r] == 1 ? colours::Black : colours::White;
  // Cells are always painted whole, so the centre tells what a cell shows;
  // a cell that shows the right colour already is left alone, which makes a
  // rubber-band step or a glyph load cost only the cells that change.
  const Surface* grid = Image1;
  const bool wholeCellOnPicture =
      20 * c + 20 <= grid->Picture().Width() && 20 * r + 20 <= grid->Picture().Height();
  if (grid->IsDrawn() && wholeCellOnPicture &&
      grid->Picture().Pixel(20 * c + 10, 20 * r + 10) == colour)
    return;
  Image1->Picture().FillRect(20 * c + 1, 20 * r + 1, 20 * c + 20, 20 * r + 20, colour);
}

void MainForm::RepaintCells() {
  for (int c = 0; c < m_ws.X; ++c)
    for (int r = 0; r < m_ws.Y; ++r) SetCell(c, r, m_ws.EditMatrix[c][r]);
}

void MainForm::Image1MouseDown(Qt::MouseButton button, int x, int y) {
  if (!Image1->isEnabled() || m_ws.ActiveTool != Tool::Point) return;
  if (button == Qt::RightButton) {
    m_ws.CopyMode = true;
    PaintCopyIndicator(colours::Red);
    return;
  }
  if (button != Qt::LeftButton && button != Qt::MiddleButton) return;
  if (x < 0 || y < 0) return;
  const int c = x / 20;
  const int r = y / 20;
  if (c >= m_ws.X || r >= m_ws.Y) return;
  // A click on a grid line toggles by the line's colour: it clears the cell
  // whose left or top edge that line is.
  const bool black = Image1->Picture().Pixel(x, y) == colours::Black;
  SetCell(c, r, black ? 0 : 1);
}

void MainForm::Button2Click() {
  for (int c = 0; c < m_ws.X; ++c)
    for (int r = 0; r < m_ws.Y; ++r) SetCell(c, r, 0);
}

void MainForm::Button4Click() {
  for (int c = 0; c < m_ws.X; ++c)
    for (int r = 0; r < m_ws.Y; ++r) SetCell(c, r, m_ws.EditMatrix[c][r] == 0 ? 1 : 0);
}

void MainForm::PaintCopyIndicator(Rgb colour) { Image6->Picture().FillRect(1, 1, 16, 16, colour); }

void MainForm::Button3Click() {
  if (!m_ws.StoreArmed) return;
  PaintCopyIndicator(colours::White);
  m_ws.CopyMode = false;
  m_ws.StoreGlyph();
  const int n = m_ws.CurrentGlyph;
  DrawThumbnail(n, m_ws.IsOutsideSet(n) ? colours::Grey : colours::White);
  const int m = n % 16;
  const int q = n / 16;
  Image2->Picture().StretchCopy(Image4, 0, 0, 19, 19, 93, 20 * (m + 1) + 1, 112, 20 * (m + 1) + 19);
  Image3->Picture().StretchCopy(Image4, 0, 0, 19, 19, 20 * (m + 1) + 1, 20 * (q + 1) + 1,
                                20 * (m + 1) + 19, 20 * (q + 1) + 19);
}
