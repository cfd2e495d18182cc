#pragma once
// The operations on the dots of the edited glyph that the drawing commands
// are made of. Plain functions over the model: testable without a window.

#include <optional>
#include <string>

#include "raster.h"
#include "workspace.h"

enum class ShiftDirection { Down, Up, Left, Right };

// Moves the X by Y picture of m one dot; false, with m unchanged, when a lit
// dot on the edge it moves towards would be lost.
bool ShiftDots(DotMatrix& m, int x, int y, ShiftDirection direction);

// The dots of the X by Y region become 0; or their opposite.
void ClearDots(DotMatrix& m, int x, int y);
void InvertDots(DotMatrix& m, int x, int y);

// Enter: the lit overlay dots become lit dots of the glyph and leave the
// overlay. Esc: the overlay's X by Y region is dropped.
void MergeOverlay(DotMatrix& glyph, DotMatrix& overlay, int x, int y);
void DiscardOverlay(DotMatrix& overlay, int x, int y);

// A cell on the 64 x 64 raster of the shapes.
bool InShapeRaster(const Cell& cell);

// The shape of tool from anchor to hover into overlay, drawn through the
// 64 x 64 shape raster for lines and ellipses (their dots are the raster's
// black pixels). false, with nothing changed, when either cell lies off the
// raster.
bool TraceShape(Tool tool, Cell anchor, Cell hover, int x, int y, Raster& shapeRaster,
                DotMatrix& overlay);

// The three fields of a new set. Empty when the texts give an acceptable
// set; otherwise the first field that fails, whether it was empty (an empty
// field keeps its text, any other failure clears it) and the message.
struct NewSetRefusal {
  int field = 0;  // 0 X, 1 Y, 2 glyph count
  bool empty = false;
  std::string message;
};
std::optional<NewSetRefusal> CheckNewSetFields(const std::string& x, const std::string& y,
                                               const std::string& count);

// The glyph-count field: nullopt for an acceptable count, else what went
// wrong.
struct GlyphCountRefusal {
  enum Kind { Empty, NotANumber, OutOfRange } kind;
  std::string message;
};
std::optional<GlyphCountRefusal> CheckGlyphCount(const std::string& typed);
