#pragma once
// GNU Unifont's .hex: one glyph a line, "CODE:DOTS". CODE is the Unicode
// character in 4 to 6 hex digits; DOTS are 16 rows from the top, each row
// 2, 4, 6 or 8 hex digits (8, 16, 24 or 32 dots across, first dot in the
// high bit), so 32, 64, 96 or 128 digits a line. Unifont's own files are
// sorted, upper case, LF-ended, and hold glyphs of 8 and 16 dots.
#include <string>
#include <string_view>

#include "model/bitmap_font.h"
#include "model/font.h"

struct OutputOptions;

constexpr int kUnifontRows = 16;

struct UnifontHexReadResult {
  bool ok = false;
  BitmapFont font;    // in Unicode, glyphs ascending; each glyph's advance its width
  std::string error;  // "строка 3: ...", without the file name
};

// Every line is checked; empty lines (and a CR before the LF) are passed
// over, lines in any order are taken and sorted, a character given twice
// is refused.
UnifontHexReadResult ReadUnifontHex(std::string_view bytes);

// The characters of a Unicode set, or of a set's page, ascending; a glyph
// of advance at most 8 and no dot right of column 8 in 32 digits, any other
// in 64. Of codes of a page that stand for the same character the first is
// written.
// ASSUMPTION: UnifontHexUnfit(font, ...) is empty.
std::string WriteUnifontHex(const Font& font, const OutputOptions& options);

// Why the set cannot be written as .hex: a size other than 8x16 or 16x16,
// or no characters (page none, or every code absent); empty when it can.
std::string UnifontHexUnfit(const Font& font, const OutputOptions& options);
