#pragma once
// The set as a BDF 2.1 font, the text format of X11 that bdftopcf, FreeType,
// u8g2's bdfconv and FontForge read. The cell is X by Y with A rows above
// the baseline (A = Y without a baseline of its own); each glyph is its ink
// box:
//
//   FONTBOUNDINGBOX X Y 0 -(Y-A), FONT_ASCENT A, FONT_DESCENT Y-A,
//   DWIDTH the glyph's width, BBX the ink box (BBX 0 0 0 0 without ink; the
//   last glyph written BBX 1 1 0 0, one unlit dot, which the X server needs),
//   SWIDTH = DWIDTH * 1000 / Y rounded (a point size of Y at 72 dpi),
//   SPACING "C" when every width is X, else "P", AVERAGE_WIDTH in tenths,
//   DEFAULT_CHAR the first glyph without ink, FOUNDRY "Rastrion",
//   CHARSET_REGISTRY "ISO10646", ENCODING the Unicode value.
//
// The names of the font the set was imported from replace FOUNDRY and
// FAMILY_NAME, in the XLFD name too, and give COPYRIGHT. COPYRIGHT is
// written only when the font gives one: an empty one is a null string to
// FreeType, and fonttosfnt (xfonts-utils 7.7) crashes on it.
//
// A Unicode set: every glyph under its character, STARTCHAR U+0410 (five or
// six digits above U+FFFF: U+1F600); bdftopcf, whose PCF encodings are two
// bytes, leaves out those above U+FFFF, FreeType reads them all.
//
// Codes that stand for no character (0x98) are left out. Rows are hex,
// (width + 7) / 8 bytes each, first dot in the high bit.
#include <optional>
#include <string>
#include <string_view>

#include "fonts/x11_font.h"
#include "formats/table.h"
#include "model/font.h"

// Glyphs 0..KS-1. family names the font when names has none. In the XLFD
// name, characters it reserves ("-", "?", "*", ",", quotes) become "_"; the
// properties keep names as they are, a quote doubled as BDF strings have it
// and a control character (which would end the line) a space. LF line ends.
std::string WriteBdfFile(const Font& font, const std::string& family, const FontNames& names);
// A set of no font's names.
std::string WriteBdfFile(const Font& font, const std::string& family);

// The table's entry point: the options a row is given.
std::string WriteBdfFile(const Font& font, const OutputOptions& options);

// Reading a BDF font (bdf_read.cpp), as FreeType's BDF driver takes its
// glyphs. Refused, with the reason, for what bdftopcf refuses: no CHARS
// line, CHARS above the glyphs held, a BBX of negative size, a dot row
// that is not hexadecimal, fewer rows than a BBX promises, no
// FONTBOUNDINGBOX or SIZE line.
struct BdfReadResult {
  bool ok = false;
  X11Font font;
  std::string error;  // without the file name; names the line
};
BdfReadResult ReadBdfFont(std::string_view text);

// The damage alone: the reason, or nullopt for a sound text.
std::optional<std::string> BdfDamage(std::string_view text);
