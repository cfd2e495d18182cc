#pragma once
// How one glyph is packed into the bytes the indicator firmware expects.
//
// V packs one row a byte, left dot first; G one column a byte, top dot first.
// A line longer than 8 dots takes a byte for each 8 of its dots (a part of
// the packing), and they are not neighbours: part k holds dots 8k..8k+7 of
// every line, all lines in order, part after part (V: row r's byte of part k
// at k * Y + r, G: column c's at k * X + c). L keeps that natural order, H
// reverses the whole sequence (not pairs). S gives the first dot of a byte
// weight 128, R weight 1. Dots beyond the line leave their bits 0.
//
// The worked tables below are checked by a test against the code, block by
// block, so they cannot drift from it ("#" a lit dot, "." a dark one).
//
// The lines of the tables are longer than the code's.
// clang-format off
// Worked example 1: X = 5, Y = 7, the letter F.
//   #####
//   #....
//   #....
//   ####.
//   #....
//   #....
//   #....
//   V L S   7  F8 80 80 F0 80 80 80
//   V L R   7  1F 01 01 0F 01 01 01
//   V H S   7  80 80 80 F0 80 80 F8
//   V H R   7  01 01 01 0F 01 01 1F
//   G L S   5  FE 90 90 90 80
//   G L R   5  7F 09 09 09 01
//   G H S   5  80 90 90 90 FE
//   G H R   5  01 09 09 09 7F
//
// Worked example 2: X = 10, Y = 7, an arrow pointing right.
//   ......#...
//   ......##..
//   ##########
//   ##########
//   ......##..
//   ......#...
//   ..........
//   V L S  14  02 03 FF FF 03 02 00 00 00 C0 C0 00 00 00
//   V L R  14  40 C0 FF FF C0 40 00 00 00 03 03 00 00 00
//   V H S  14  00 00 00 C0 C0 00 00 00 02 03 FF FF 03 02
//   V H R  14  00 00 00 03 03 00 00 00 40 C0 FF FF C0 40
//   G L S  10  30 30 30 30 30 30 FC 78 30 30
//   G L R  10  0C 0C 0C 0C 0C 0C 3F 1E 0C 0C
//   G H S  10  30 30 78 FC 30 30 30 30 30 30
//   G H R  10  0C 0C 1E 3F 0C 0C 0C 0C 0C 0C
//
// Worked example 3: X = 3, Y = 10, the second part in G.
//   #..
//   #..
//   #..
//   #..
//   #..
//   #..
//   #..
//   #..
//   #..
//   #.#
//   G L S   6  FF 00 00 C0 00 40
//   G L R   6  FF 00 00 03 00 02
//   G H S   6  40 00 C0 00 00 FF
//
// Worked example 4: X = 17, Y = 3, three parts in V.
//   #.......#.......#
//   ########.........
//   ........########.
//   V L S   9  80 FF 00 80 00 FF 80 00 00
//   V L R   9  01 FF 00 01 00 FF 01 00 00
//   V H S   9  00 00 80 FF 00 80 00 FF 80
//   G L S  17  C0 40 40 40 40 40 40 40 A0 20 20 20 20 20 20 20 80
//
// Worked example 5: X = 32, Y = 3, four parts in V.
//   #.......#.......#.......#.......
//   .......#.......#.......#.......#
//   ........................########
//   V L S  12  80 01 00 80 01 00 80 01 00 80 01 FF
//   V L R  12  01 80 00 01 80 00 01 80 00 01 80 FF
//   V H S  12  FF 01 80 00 01 80 00 01 80 00 01 80
//   G L S  32  80 00 00 00 00 00 00 40 80 00 00 00 00 00 00 40 80 00 00 00 00 00 00 40 A0 20 20 20 20 20 20 60
//
// Worked example 6: X = 3, Y = 25, four parts in G, the last of one dot.
//   #..
//   ...
//   ...
//   ...
//   ...
//   ...
//   ...
//   ..#
//   #..
//   ...
//   ...
//   ...
//   ...
//   ...
//   ...
//   ..#
//   #..
//   ...
//   ...
//   ...
//   ...
//   ...
//   ...
//   ..#
//   #..
//   G L S  12  80 00 01 80 00 01 80 00 01 80 00 00
//   G H R  12  00 00 01 80 00 01 80 00 01 80 00 01
//   V L S  25  80 00 00 00 00 00 00 20 80 00 00 00 00 00 00 20 80 00 00 00 00 00 00 20 80
//
// Worked example 7: X = 64, Y = 3, eight parts in V.
//   #.......#.......#.......#.......#.......#.......#.......#.......
//   .......#.......#.......#.......#.......#.......#.......#.......#
//   ........................................................########
//   V L S  24  80 01 00 80 01 00 80 01 00 80 01 00 80 01 00 80 01 00 80 01 00 80 01 FF
//   V L R  24  01 80 00 01 80 00 01 80 00 01 80 00 01 80 00 01 80 00 01 80 00 01 80 FF
//   V H S  24  FF 01 80 00 01 80 00 01 80 00 01 80 00 01 80 00 01 80 00 01 80 00 01 80
//   G L S  64  80 00 00 00 00 00 00 40 80 00 00 00 00 00 00 40 80 00 00 00 00 00 00 40 80 00 00 00 00 00 00 40 80 00 00 00 00 00 00 40 80 00 00 00 00 00 00 40 80 00 00 00 00 00 00 40 A0 20 20 20 20 20 20 60
// clang-format on

#include <array>
#include <cstdint>
#include <vector>

#include "model/font.h"

// ASSUMPTION for every function here: 1 <= x, y <= kMaxDots. Larger values
// are clamped to kMaxDots so that a bad caller cannot write outside the
// buffers.

// The most bytes a glyph takes: 8 parts of 64 lines.
constexpr int kMaxGlyphBytes = (kMaxDots + 7) / 8 * kMaxDots;
using GlyphByteArray = std::array<uint8_t, kMaxGlyphBytes>;

// Bytes of one glyph: V: ceil(X / 8) * Y; G: ceil(Y / 8) * X.
int GlyphByteCount(int x, int y, Orientation orientation);

// Fills entries 0..n-1 (direct bit order) and kMaxGlyphBytes.. (mirrored)
// of bytes, natural byte order. Only dots exactly 1 inside X by Y count.
void PackGlyph(const DotMatrix& dots, int x, int y, Orientation orientation,
               std::array<int, 2 * kMaxGlyphBytes>& bytes);

// The n bytes of the glyph in memory order for the whole layout.
std::vector<uint8_t> GlyphBytes(const DotMatrix& dots, int x, int y, const LayoutMode& mode);

// The same without allocating: writes the n bytes to out and returns n.
int GlyphBytesTo(const DotMatrix& dots, int x, int y, const LayoutMode& mode, GlyphByteArray& out);

// The inverse: the dots of a glyph from its n bytes in memory order. Only the
// X by Y region of dots is written.
void UnpackGlyph(const uint8_t* bytes, int x, int y, const LayoutMode& mode, DotMatrix& dots);

// The byte with its eight bits in mirrored order: 0x80 <-> 0x01.
uint8_t MirrorBits(uint8_t value);
