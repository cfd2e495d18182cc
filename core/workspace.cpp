/*
 * Copies glyphs between the set and the EditMatrix dot by dot, and builds the texts that name a
 * layout.
 */
#include "workspace.h"

const char* HexKindText(HexKind kind) { return kind == HexKind::heb ? "heb" : "heh"; }

void Workspace::ClearGlyphSet() { GlyphSet = GlyphStore{}; }

void Workspace::LoadGlyph(int g) {
  for (int c = 0; c < X; ++c)
    for (int r = 0; r < Y; ++r) EditMatrix[c][r] = GlyphSet[g][c][r];
}

void Workspace::StoreGlyph() {
  for (int c = 0; c < X; ++c)
    for (int r = 0; r < Y; ++r) GlyphSet[CurrentGlyph][c][r] = EditMatrix[c][r];
}

void Workspace::SetDot(int c, int r, int value) { EditMatrix[c][r] = value != 0 ? 1 : 0; }

std::string LayoutLetters(const LayoutMode& mode) {
  // The enumerators' values are themselves the letters.
  return {static_cast<char>(mode.orientation), static_cast<char>(mode.byteOrder),
          static_cast<char>(mode.bitOrder)};
}

// X 8, Y 16 and KS 256 give 8x16_256_, then the three layout letters, then .heb or .heh.
std::string ComposeModeName(const Workspace& ws) {
  return std::to_string(ws.X) + "x" + std::to_string(ws.Y) + "_" + std::to_string(ws.KS) + "_" +
         LayoutLetters(ws.Layout) + "." + HexKindText(ws.Layout.hexKind);
}
