#pragma once
// The ".sam" set file: KS, X and Y on the first three lines, then KS x Y dot
// lines of X characters "0" or "1", glyph 0 first, top row first. CR LF.
//
// A set with metrics (FontMetrics) has, after its last dot line, a block that
// readers of the plain format ignore, as they ignore every line after the
// last dot line:
//
//   #rastrion 1          the block's first line
//   baseline A           rows above the baseline, 1..Y; only when A is not Y
//   width CODE W         advance of glyph CODE (0..KS-1), 1..X; only when W
//                        is not X, in code order
//
// Decimal numbers, one space between words. A set whose metrics are all the
// default has no block and is byte for byte the plain format. A damaged
// block (an unknown keyword or version, a number out of range, a keyword or
// a code twice) refuses the file with its line; lines after the dots before
// "#rastrion" are ignored, and so are empty lines within the block.

#include <functional>
#include <string>
#include <string_view>

#include "formats/table.h"
#include "io/read_result.h"
#include "model/font.h"

// The bytes of the set file of font (glyphs 0..KS-1, X by Y each).
std::string WriteSetFile(const Font& font);

// What the set file of a font holds, kept to tell later whether the set
// still matches its file. Dots outside X by Y and glyphs from KS on are no
// part of it: a file does not hold them.
class StoredSet {
 public:
  static StoredSet Of(const Font& font);
  // True when WriteSetFile(font) would write the bytes it was taken from.
  bool Matches(const Font& font) const;

 private:
  // A copy of the font shares its dots and lists with it until either is
  // written, so that a Unicode set is not held twice.
  // Of no set at all until taken: it matches only the empty editor's.
  Font m_font = [] {
    Font none;
    none.X = none.Y = none.KS = 0;
    return none;
  }();
};

// Asked at most once, and only for a file that is otherwise accepted, when the
// current X and Y are both non-zero and the file's X or Y differ from them.
// true: go on loading. It is told the file's X and Y. An empty function
// asks nothing and loads.
using ConfirmFormatMismatch = std::function<bool(int fileX, int fileY)>;

// Parses and checks the whole file first; the font takes X, Y, KS and the
// dots only when the file is accepted (the rest of the GlyphSet is cleared
// then). Nothing else of it changes, on any outcome.
// Refused: a header line that is missing or not a plain decimal number, X or
// Y outside 3..32, KS outside 1..256, a dot line shorter than X, a file that
// ends before its last dot line, a dot line that begins with "#rastrion"
// (the metrics block put before the dots). Only "0" clears a dot; any other character
// sets it, and characters beyond the X-th and lines beyond the last are
// ignored.
ReadResult ReadSetFile(Font& font, std::string_view bytes, const ConfirmFormatMismatch& confirm);

// The table's entry point: the options a row is given.
std::string WriteSetFile(const Font& font, const OutputOptions& options);
