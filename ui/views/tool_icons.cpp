/*
 * Draws the palette icons and the shift arrows pixel by pixel onto the raster the caller passes
 * in. A palette icon begins with FramedGround, which wipes the 32 x 32 area and lays the frame;
 * the symbol goes on top afterwards, because the other order would erase it. The arrows have no
 * frame and share one shape test, InDownArrow, whose coordinates DrawArrowIcon mirrors or swaps
 * for each direction.
 */
#include "tool_icons.h"

namespace {

void FramedGround(Raster& raster) {
  raster.FillRect(0, 0, kIconSide, kIconSide, colours::IconGrey);
  raster.FrameRect(0, 0, kIconSide, kIconSide, colours::Black);
  raster.FrameRect(1, 1, kIconSide - 1, kIconSide - 1, colours::Black);
}

void DrawLineIcon(Raster& raster) {
  // Two neighbouring diagonals, so the stroke reads at icon size.
  for (int i = 0; i <= 19; ++i) {
    // The stroke runs from (6, 25) to (25, 6) and its twin ends at (26, 6), clear of the two-pixel
    // frame.
    raster.SetPixel(6 + i, 25 - i, colours::Black);
    raster.SetPixel(7 + i, 25 - i, colours::Black);
  }
}

void DrawRectangleIcon(Raster& raster, bool filled) {
  if (filled) {
    raster.FillRect(7, 9, 25, 23, colours::Black);
    return;
  }
  raster.FrameRect(7, 9, 25, 23, colours::Black);
  raster.FrameRect(8, 10, 24, 22, colours::Black);
}

void DrawCircleIcon(Raster& raster, bool filled) {
  if (filled) {
    raster.Ellipse(6, 6, 26, 26, colours::Black, colours::Black);
    return;
  }
  raster.Ellipse(6, 6, 26, 26, colours::Black, colours::IconGrey);
  // A second outline one pixel further in thickens the ring; its grey fill keeps the middle
  // looking like the ground.
  raster.Ellipse(7, 7, 25, 25, colours::Black, colours::IconGrey);
}

// Whether pixel (x, y) belongs to an arrow pointing down.
bool InDownArrow(int x, int y) {
  if (y >= 5 && y <= 14) return x >= 12 && x <= 19;  // shaft
  if (y >= 15 && y <= 24) {                          // head, narrowing by two a row
    // At y = 15 the row spans x = 6 to 25; at y = 24, j is 9 and only 15 and 16 remain as the tip.
    int j = y - 15;
    return x >= 6 + j && x <= 25 - j;
  }
  return false;
}

}  // namespace

void DrawPointerIcon(Raster& raster) {
  FramedGround(raster);
  // The two arms of the head meet at (22, 8). The shaft keeps x + y at 30, so it runs from (21, 9)
  // down to (4, 26).
  for (int x = 11; x <= 22; ++x) raster.SetPixel(x, 8, colours::Black);
  for (int y = 8; y <= 19; ++y) raster.SetPixel(22, y, colours::Black);
  for (int x = 21; x >= 4; --x) raster.SetPixel(x, 30 - x, colours::Black);
}

void DrawToolIcon(Tool tool, Raster& raster) {
  switch (tool) {
    case Tool::Point:
      DrawPointerIcon(raster);
      return;
    case Tool::None:
      FramedGround(raster);
      return;
    case Tool::Line:
      FramedGround(raster);
      DrawLineIcon(raster);
      return;
    case Tool::Rectangle:
    case Tool::FilledRectangle:
      FramedGround(raster);
      DrawRectangleIcon(raster, tool == Tool::FilledRectangle);
      return;
    case Tool::Ellipse:
    case Tool::FilledEllipse:
      FramedGround(raster);
      DrawCircleIcon(raster, tool == Tool::FilledEllipse);
      return;
  }
}

void DrawArrowIcon(ArrowPointing pointing, Raster& raster) {
  raster.FillRect(0, 0, kIconSide, kIconSide, colours::IconGrey);
  const int last = kIconSide - 1;
  for (int y = 0; y < kIconSide; ++y) {
    for (int x = 0; x < kIconSide; ++x) {
      // The other three arrows are the down arrow mirrored or transposed.
      bool inside = false;
      switch (pointing) {
        case ArrowPointing::Down:
          inside = InDownArrow(x, y);
          break;
        case ArrowPointing::Up:
          inside = InDownArrow(x, last - y);
          break;
        case ArrowPointing::Right:
          // Swapping the coordinates turns the tip at (15, 24) into (24, 15), which points right.
          inside = InDownArrow(y, x);
          break;
        case ArrowPointing::Left:
          inside = InDownArrow(y, last - x);
          break;
      }
      if (inside) raster.SetPixel(x, y, colours::Black);
    }
  }
}
