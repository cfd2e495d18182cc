#pragma once
// How one glyph is packed into the bytes the indicator firmware expects.
// (The worked tables live beside the implementation and its tests.)

#include <cstdint>
#include <vector>

#include "workspace.h"

// Bytes of one glyph: V: Y (X <= 8) or 2Y; G: X (Y <= 8) or 2X. At most 32.
int GlyphByteCount(int x, int y, Orientation orientation);

// Fills entries 0..n-1 (direct bit order) and 32..32+n-1 (mirrored) of bytes,
// natural byte order. Only dots exactly 1 inside X by Y count.
void PackGlyph(const DotMatrix& dots, int x, int y, Orientation orientation,
               std::array<int, 64>& bytes);

// The n bytes of the glyph in memory order for the whole layout.
std::vector<uint8_t> GlyphBytes(const DotMatrix& dots, int x, int y, const LayoutMode& mode);

// The inverse: the dots of a glyph from its n bytes in memory order. Only the
// X by Y region of dots is written.
void UnpackGlyph(const uint8_t* bytes, int x, int y, const LayoutMode& mode, DotMatrix& dots);
