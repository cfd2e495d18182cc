#pragma once
// The Linux console font, PSF 1 and PSF 2: a little-endian header, the
// glyph bitmaps (rows from the top, a whole number of bytes per row, first
// dot in the high bit) and, when the header says so, a Unicode table with
// the characters of each glyph in glyph order.
//
// PSF 1: 36 04, mode (bit 0: 512 glyphs, else 256; bit 1 or 2: a table),
//        bytes per glyph = height; width 8. Table entries are 16-bit, each
//        glyph's list ends with FFFF, and FFFE starts combining sequences.
// PSF 2: 72 B5 4A 86, then 32-bit version, header size, flags (bit 0: a
//        table), glyph count, bytes per glyph, height, width. Table entries
//        are UTF-8, each glyph's list ends with FF, and FE starts sequences.
// A sequence stands for several characters at once, so it gives no code.
#include <string>
#include <string_view>

#include "model/bitmap_font.h"

// Whether the bytes begin like a PSF 1 or PSF 2 file.
bool LooksLikePsf(std::string_view bytes);

struct PsfReadResult {
  bool ok = false;
  BitmapFont font;
  std::string error;  // Russian, without the file name
};

// The whole file is checked; a cell outside 3..64, and more than 65536
// glyphs, are refused before any glyph is read, an unknown PSF 1 mode or
// PSF 2 version before the header is trusted, and bytes after the glyphs
// and table as a header that does not describe the file.
PsfReadResult ReadPsfFont(std::string_view bytes);
