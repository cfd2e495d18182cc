#pragma once
// Firmware fonts read back from their C source, so that a font kept only
// there can be edited again:
//
//   - an Adafruit GFX header: `GFXfont NAME = {(uint8_t *)B, (GFXglyph *)G,
//     first, last, yAdvance}`, B the bitmaps (each glyph's box row by row,
//     bits one after another from the high bit, from its bitmapOffset), G a
//     {bitmapOffset, width, height, xAdvance, xOffset, yOffset} per code from
//     first to last, yOffset the box's top from the cursor's row, which sits
//     on the baseline. Ours and the library's own Fonts/*.h.
//   - our C array, .h or .c: NAME_WIDTH, NAME_HEIGHT, NAME_COUNT,
//     NAME_BYTES_PER_GLYPH (and NAME_FIRST, NAME_BASELINE, NAME_widths[])
//     and the bytes of NAME[] in the layout its comment names.
//
// The text is C as a compiler sees it: comments, line breaks and the
// spelling of numbers (0x41, 65, 0101) do not matter.
#include <string_view>

#include "model/bitmap_font.h"

// Whether the text is a C source at all (the extensions .h and .c say so).
bool LooksLikeCFont(std::string_view text);

// The set the source holds, as an import: codes first..last (the rest
// empty), KS last + 1. Our own headers give back their size, baseline and
// code page from their comment; the library's fonts get the cell of their
// glyphs' boxes. Refused with the reason (without the file name): not such
// a font, a table shorter than its glyphs or codes, a box beyond the cell
// limit, codes above 255.
FontImport ReadCFont(std::string_view text);
