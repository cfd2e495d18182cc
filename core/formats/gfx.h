#pragma once
// The set as an Adafruit GFX font header: NAMEBitmaps, NAMEGlyphs and the
// GFXfont NAME, all PROGMEM, for Adafruit_GFX::setFont(). Each glyph's
// bitmap is its ink box (the smallest box holding its lit dots), row by row
// from the top, the first dot in the high bit, packed without a break
// between rows and padded to a whole byte at the end of the glyph:
//
//   GFXglyph  {bitmapOffset, width, height, xAdvance, xOffset, yOffset}
//
// width and height the ink box's (0 by 0, offsets 0, for a glyph without
// ink), xAdvance the glyph's width, xOffset the box's left column, yOffset
// its top row + 1 - A (A the rows above the baseline): the baseline is under
// the cursor's row, so a set without metrics has its bottom row on the
// cursor's line. first 0, last KS - 1, yAdvance Y + 1. The types come from
// the library's gfxfont.h, included before this header; PROGMEM is defined
// empty where the platform has none, so the header also builds on a host.
#include <optional>
#include <string>
#include <string_view>

#include "formats/table.h"
#include "model/bitmap_font.h"
#include "model/font.h"

// Glyphs 0..KS-1, a comment line before each with its code and character.
// ASSUMPTION: name is a C identifier. LF line ends. `program` is named as
// the file's writer: the converter's by default, the editor's from it.
// The glyph comments are ASCII unless utf8Comments (CodeTitle).
// Only the codes of range when one is given (the GFXfont's first and last).
std::string WriteGfxFont(const Font& font, const std::string& name,
                         const std::string& program = "rastrion-convert", bool utf8Comments = false,
                         std::optional<CodeRange> range = std::nullopt);

// Why the codes cannot be a GFX font: a glyph whose bitmap starts past the
// 65,535 bytes GFXglyph's bitmapOffset reaches (a set larger than 32 by 32
// with much ink). Empty when they can. In the messages' language.
std::string GfxUnfit(const Font& font, std::optional<CodeRange> range = std::nullopt);

// The table's entry points: the options a row is given.
std::string GfxUnfit(const Font& font, const OutputOptions& options);
std::string WriteGfxFont(const Font& font, const OutputOptions& options);
// Firmware fonts read back from their C source, so that a font kept only
// there can be edited again:
//
//   - an Adafruit GFX header: `GFXfont NAME = {(uint8_t *)B, (GFXglyph *)G,
//     first, last, yAdvance}`, B the bitmaps (each glyph's box row by row,
//     bits one after another from the high bit, from its bitmapOffset), G a
//     {bitmapOffset, width, height, xAdvance, xOffset, yOffset} per code from
//     first to last, yOffset the box's top from the cursor's row, which sits
//     on the baseline. Ours and the library's own Fonts/*.h.
//   - our C array, .h or .c (ReadCArrayFont, c_array.h).
//   - an MD_MAX72XX font table, ours or the library's (ReadMax7219Font,
//     max7219.h).
//   - a u8g2 or u8x8 font, ours or bdfconv's, as a string or a byte array
//     (ReadU8g2Font, u8g2.h): these take codes (the set's page).
//   - an LVGL C font (ReadLvglFont, lvgl.h), which takes the page and the threshold.
//
// The text is C as a compiler sees it: comments, line breaks and the
// spelling of numbers (0x41, 65, 0101) do not matter.

// Whether the text is a C source at all (the extensions .h and .c say so).
bool LooksLikeCFont(std::string_view text);

// The set the source holds, as an import: codes first..last (the rest
// empty), KS last + 1. Our own headers give back their size, baseline and
// code page from their comment; the library's fonts get the cell of their
// glyphs' boxes. Refused with the reason (without the file name): not such
// a font, a table shorter than its glyphs or codes, a box beyond the cell
// limit, codes above 255.
FontImport ReadCFont(std::string_view text, const CFontOptions& options = {});
