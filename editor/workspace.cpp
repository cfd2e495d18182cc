/*
 * Moves dots between the glyph store and the edit grid, and compares or transforms them. Edits
 * stay in the EditMatrix until StoreGlyph writes them to CurrentGlyph. Loading, storing and
 * comparing stop at X by Y, so dots beyond that survive a change of size.
 */
#include "workspace.h"

#include <algorithm>
#include <utility>

void Workspace::LoadGlyph(int g) {
  // Read only: a write access would copy the glyph's shared block.
  const DotMatrix& glyph = std::as_const(font.GlyphSet)[g];
  for (int c = 0; c < font.X; ++c)
    for (int r = 0; r < font.Y; ++r) edit.EditMatrix[c][r] = glyph[c][r];
}

void Workspace::StoreGlyph() {
  // The index is not checked here: CurrentGlyph must name a glyph of the set.
  DotMatrix& glyph = font.GlyphSet[edit.CurrentGlyph];
  for (int c = 0; c < font.X; ++c)
    for (int r = 0; r < font.Y; ++r) glyph[c][r] = edit.EditMatrix[c][r];
  // Drawn into, an absent code is present.
  if (font.IsAbsent(edit.CurrentGlyph)) font.Absent.reset(static_cast<size_t>(edit.CurrentGlyph));
}

void Workspace::SetDot(int c, int r, int value) { edit.EditMatrix[c][r] = value != 0 ? 1 : 0; }

bool GridDiffersFromGlyph(const Workspace& ws) {
  if (ws.edit.CurrentGlyph < 0 || ws.edit.CurrentGlyph >= ws.font.GlyphSet.size()) return false;
  const int x = std::clamp(ws.font.X, 0, kMaxDots), y = std::clamp(ws.font.Y, 0, kMaxDots);
  const DotMatrix& glyph = ws.font.GlyphSet[ws.edit.CurrentGlyph];
  // The XOR leaves a bit for each dot that only one side has, so erased dots count too. With Y at
  // 7 the mask drops rows 7 and up.
  for (int c = 0; c < x; ++c)
    if (((glyph.Bits(c) ^ ws.edit.EditMatrix.Bits(c)) & DotMatrix::RowsMask(y)) != 0)
      return true;
  return false;
}

void TransformEditMatrix(Workspace& ws, GlyphTransform transform) {
  ws.edit.EditMatrix = Transformed(ws.edit.EditMatrix, ws.font.X, ws.font.Y, transform);
}

void TransformWholeSet(Workspace& ws, GlyphTransform transform) {
  if (!TransformApplies(transform, ws.font.X, ws.font.Y)) return;
  TransformSet(ws.font, transform);
  TransformEditMatrix(ws, transform);
}
