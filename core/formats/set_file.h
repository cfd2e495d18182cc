#pragma once
// The ".sam" set file: KS, X and Y on the first three lines, then KS x Y dot
// lines of X characters "0" or "1", glyph 0 first, top row first. CR LF.
//
// A set with metrics (FontMetrics), absent codes or a code page other than
// Windows-1251 has, after its last dot line, a block that readers of the
// plain format ignore, as they ignore every line after the last dot line:
//
//   #rastrion 1          the block's first line
//   baseline A           rows above the baseline, 1..Y; only when A is not Y
//   origin O             the cell's column where the pen stands, 0..X-1
//                        (FontMetrics::Origin); only when O is not 0
//   codepage NAME        the set's page (CodePageName); only when it is not
//                        Windows-1251
//   chars RUN RUN ...    a Unicode set's characters in glyph order, each RUN
//                        U+XXXX or U+XXXX-U+YYYY (4 to 6 hex digits); as many
//                        lines as needed, each under 100 characters
//   absent RUN RUN ...   the codes of a single-byte set that stand for no
//                        character (Font::Absent), each RUN N or N-M in
//                        decimal, ascending; as many lines as needed, each
//                        under 100 characters; none without absent codes
//   width CODE W         advance of glyph CODE (0..KS-1), 1..X; only when W
//                        is not X, in code order
//   width U+XXXX W       the same in a Unicode set, its glyph named by its
//                        character, in glyph order
//
// Written in that order. A Unicode set ("codepage unicode") has KS glyphs,
// 1..65,536, one a character of its list: ascending scalar values (no
// surrogates, none beyond U+10FFFF) without repeats, KS of them. Decimal
// numbers, one space between words (a chars or absent line takes more). A
// set whose metrics are all the default, without absent codes and whose
// page is Windows-1251 has no block and is byte for byte the plain format;
// a file without absent lines has no absent codes. A damaged block (an unknown
// keyword or version, a number out of range, a keyword or a code twice, a
// list out of order, with a repeat or of a count other than KS, absent
// codes out of order, repeated or from KS on, chars or a width by
// character in a set of another page, absent codes or a width by code in a
// Unicode set, a width of a character the list lacks) refuses the file with its
// line; lines after the dots before "#rastrion" are ignored, and so are
// empty lines within the block.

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

// Parses and checks the whole file first; the font takes X, Y, KS, the page,
// a Unicode set's characters, the metrics and the dots only when the file is
// accepted (its store then max(256, KS) glyphs, those from KS on blank).
// Nothing else of it changes, on any outcome.
// Refused: a header line that is missing or not a plain decimal number, X or
// Y outside 3..64, KS outside 1..256 (1..65,536 in a Unicode set: a larger
// count is taken until the block shows the page, and refused at line 1 as
// before when it is no Unicode set), a dot line shorter than X, a file that
// ends before its last dot line, a dot line that begins with "#rastrion"
// (the metrics block put before the dots). Only "0" clears a dot; any other character
// sets it, and characters beyond the X-th and lines beyond the last are
// ignored.
ReadResult ReadSetFile(Font& font, std::string_view bytes, const ConfirmFormatMismatch& confirm);

// The table's entry point: the options a row is given.
std::string WriteSetFile(const Font& font, const OutputOptions& options);
