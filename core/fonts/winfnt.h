#pragma once
// Windows bitmap fonts: a .fnt is one FNT resource, a .fon an NE executable
// holding one FNT resource per strike. All numbers are little-endian.
//
// FNT 2.0 and 3.0: dfVersion at 0 (0x0200, 0x0300), dfSize at 2, a
// 60-byte copyright, dfType at 66 (bit 0: a vector font), dfAscent at 74,
// dfCharSet at 85, dfPixWidth at 86 (0 for a proportional font),
// dfPixHeight at 88, dfFirstChar and dfLastChar at 95 and 96, dfFace (the
// offset of the face name) at 105. The char table follows the header (at
// 118 in 2.0, 148 in 3.0, where dfFlags at 118 tells colour fonts) with
// dfLastChar - dfFirstChar + 2 entries: a 16-bit width and an offset of the
// bits (16-bit in 2.0, 32-bit in 3.0) from the resource's start. A glyph's
// bits are stored in columns of 8 dots: all rows of the first column from
// the top, then the next column; the first dot is the high bit.
//
// NE: "MZ" with the NE header's offset at 0x3C; "NE" there, the resource
// table's offset from the NE header at 0x24. The table begins with the
// alignment shift, then per type: type ID (0x8008 for FONT, 0 ends), count,
// 4 reserved bytes, and per resource 12 bytes whose first two words are
// its offset and length in units of 1 << shift.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/bitmap_font.h"

// Whether the bytes begin like an MZ executable or an FNT of version 2 or 3
// (truncated or not).
bool LooksLikeWinFont(std::string_view bytes);

// One FNT resource of the file, checked: every glyph's bits lie inside it.
struct WinFontStrike {
  size_t offset = 0;  // the resource in the file
  size_t size = 0;
  int pixels = 0;  // dfPixHeight
  int width = 0;   // the widest glyph
  int height = 0;  // dfPixHeight
};

struct WinFontStrikes {
  bool ok = false;
  std::vector<WinFontStrike> strikes;  // in the file's order
  std::string error;  // in the messages' language, without the file name
};

// Every strike of a .fon, or the one of a .fnt. A damaged file is refused
// with the reason; nothing past the input is read.
WinFontStrikes ReadWinFontStrikes(std::string_view bytes);

// The strike's glyphs, each of its own width and of the strike's height, its
// codes the font's, its code page from dfCharSet, dfAscent as the baseline,
// dfFace and the copyright as its names.
// ASSUMPTION: strike comes from ReadWinFontStrikes of the same bytes.
BitmapFont WinFontOfStrike(std::string_view bytes, const WinFontStrike& strike);

// The code page of a dfCharSet; CodePage::None for a font whose codes are
// its own (SYMBOL, and the sets of no single-byte page this program has).
CodePage PageOfWinCharset(int charset);
