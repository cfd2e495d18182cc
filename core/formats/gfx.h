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

#include "formats/table.h"
#include "model/workspace.h"

// Glyphs 0..KS-1, a comment line before each with its code and character.
// ASSUMPTION: name is a C identifier. LF line ends. `program` is named as
// the file's writer: the converter's by default, the editor's from it.
// The glyph comments are ASCII unless utf8Comments (CodeTitle).
// Only the codes of range when one is given (the GFXfont's first and last).
std::string WriteGfxFont(const Font& font, const std::string& name,
                         const std::string& program = "rastrion-convert", bool utf8Comments = false,
                         std::optional<CodeRange> range = std::nullopt);

// The table's entry point: the options a row is given.
std::string WriteGfxFont(const Font& font, const OutputOptions& options);
