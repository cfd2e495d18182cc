#pragma once
// The X11 server's compiled font, PCF, as bdftopcf writes it: "\1fcp", a
// little-endian table of contents (type, format, size, offset a table),
// then tables, each opening with its format again. A format's low bits say
// the glyph rows' padding (1, 2, 4 or 8 bytes), whether bytes and bits come
// most significant first, and the unit the bytes are swapped in; 0x100 marks
// compressed metrics (five bytes, each offset by 0x80) or accelerators with
// ink bounds.
//
// Read: the properties (names, registry, sizes), the BDF accelerators (or
// the old ones), the glyphs' metrics and bitmaps, the encodings (rows and
// columns of two-byte codes, 0xFFFF for none). The ink metrics, scalable
// widths and glyph names are left out, as FreeType leaves them.
#include <string>
#include <string_view>

#include "fonts/x11_font.h"

// Whether the bytes begin like a PCF font.
bool LooksLikePcf(std::string_view bytes);

struct PcfReadResult {
  bool ok = false;
  X11Font font;
  std::string error;  // without the file name
};

// A table that runs past the file or misses what it promises, a missing
// table, bitmaps that are not one a glyph, are refused with the reason.
PcfReadResult ReadPcfFont(std::string_view bytes);
