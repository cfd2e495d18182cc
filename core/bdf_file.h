#pragma once
// The set as a BDF 2.1 font, the text format of X11 that bdftopcf, FreeType,
// u8g2's bdfconv and FontForge read. Every glyph is the whole X by Y cell
// with its bottom row on the baseline:
//
//   FONTBOUNDINGBOX X Y 0 0, FONT_ASCENT Y, FONT_DESCENT 0, DWIDTH X 0,
//   BBX X Y 0 0, SWIDTH = X * 1000 / Y rounded (a point size of Y at 72 dpi),
//   CHARSET_REGISTRY "ISO10646", ENCODING the code's Unicode value.
//
// Codes that stand for no character (0x98) are left out. Rows are hex,
// (X + 7) / 8 bytes each, first dot in the high bit.
#include <string>

#include "workspace.h"

// Glyphs 0..KS-1. family names the font in its XLFD name; characters XLFD
// reserves ("-", "?", "*", ",", quotes) become "_". LF line ends.
std::string WriteBdfFile(const Font& font, const std::string& family);
