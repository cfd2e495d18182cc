#pragma once
// The set as a u8g2 font, the format u8g2's bdfconv writes with -f 1 (and
// the one u8g2_SetFont() reads), for u8g2_DrawUTF8() / print().
//
// 23 bytes of font information: the glyph count, the box mode (0: each
// glyph its ink box), the run bits m0 and m1, the bit sizes of a glyph's
// width, height, x, y and advance, the largest box (w, h, x, y), the ascent
// of 'A', the descent of 'g', those of '(' and ')', and three big-endian
// offsets counted from byte 23: the first glyph at or above 'A', at or
// above 'a', and the Unicode part.
//
// Then the glyphs of codes 0..255, ascending: the code, the record's size in
// bytes, and a bit stream filled from bit 0 of each byte: width and height
// (unsigned), x and y (signed: the value plus 2^(bits-1)) and the advance
// (signed), then the ink box's dots row by row from the top, as pairs of a
// run of m0 bits of unlit dots and m1 bits of lit ones; after each pair a 1
// repeats it and a 0 ends it. y is the box's bottom row counted from the
// baseline, up. Two zero bytes end the part.
//
// Then the Unicode part: a lookup table, the glyphs of characters above 255
// (up to U+FFFF) with a two-byte code, ascending, and two zero bytes. The
// table has an entry for each 101 glyphs (one at least), as bdfconv counts
// them: the bytes from the start of the block before (the first entry: from
// the table's start) to its block, and the block's last character; the last
// entry's character is FFFF and its block holds the rest. u8g2 adds up the
// offsets while the entry's character is below the one it seeks, then reads
// glyph by glyph. Fewer than 202 such glyphs make one entry, 00 04 FF FF.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "formats/table.h"
#include "model/bitmap_font.h"
#include "model/font.h"
#include "text/c_source.h"

// Glyph g goes under the character it stands for in the set's code page
// (its code for a set of page none), or under g itself with setCodes; a
// Unicode set's glyphs under their characters, the whole set.
// ASSUMPTION: U8g2Unfit is empty for the same arguments.
// runBits forces m0 and m1 (2..8, 2..6) instead of the smallest font's.
std::vector<uint8_t> U8g2FontBytes(const Font& font, bool setCodes,
                                   std::optional<CodeRange> range = std::nullopt,
                                   std::optional<std::pair<int, int>> runBits = std::nullopt);

// The font's bytes for m0 and m1 as the choice of them counts them, without
// writing the font: what U8g2FontBytes with runBits gives, for the tests.
size_t U8g2CountedSize(const Font& font, bool setCodes, std::optional<CodeRange> range,
                       std::pair<int, int> runBits);

// Why the glyphs cannot be so written: one whose record would pass the 255
// bytes its size byte counts, a character above U+FFFF (u8g2 keys glyphs by
// 16 bits), or setCodes for a Unicode set. Empty when they can.
std::string U8g2Unfit(const Font& font, bool setCodes,
                      std::optional<CodeRange> range = std::nullopt);

// `const uint8_t NAME[N] U8G2_FONT_SECTION("NAME")`, a line per glyph with
// its comment (CodeTitle); the section is in flash on AVR without u8g2's
// headers too.
std::string WriteU8g2Font(const Font& font, const std::string& name, const std::string& program,
                          bool setCodes, bool utf8Comments = false,
                          std::optional<CodeRange> range = std::nullopt);

// The header that declares a font of NAME.c for C and C++; kind is "u8g2"
// or "u8x8".
std::string WriteU8g2Declaration(const std::string& name, const std::string& program,
                                 const std::string& kind = "u8g2");

// The section macro (U8G2_FONT_SECTION or U8X8_FONT_SECTION, by prefix) for
// a file compiled without u8g2's headers: flash on AVR, nothing elsewhere.
std::string U8g2SectionFallback(const std::string& prefix);

// The table's entry points: the options a row is given.
std::string U8g2Unfit(const Font& font, const OutputOptions& options);
std::string WriteU8g2Font(const Font& font, const OutputOptions& options);
std::string WriteU8g2Declaration(const Font& font, const OutputOptions& options);

// What u8g2.cpp and u8g2_glyphs.cpp share: the glyphs found and encoded.
namespace u8g2_detail {

// A glyph's ink box as BDF has it: x from the origin, y of its bottom row
// from the baseline, up.
struct Box {
  int x = 0, y = 0, w = 0, h = 0;
};

// A run of unlit dots and the run of lit ones after it, as one word
// (unlit << 16 | lit), so that pairs compare at once.
using RunPair = uint32_t;
constexpr int UnlitOf(RunPair p) { return static_cast<int>(p >> 16); }
constexpr int LitOf(RunPair p) { return static_cast<int>(p & 0xFFFF); }
constexpr RunPair PairOf(int unlit, int lit) {
  return static_cast<RunPair>(unlit) << 16 | static_cast<RunPair>(lit);
}

struct Glyph {
  uint32_t encoding = 0;
  int code = 0;
  Box box;
  int advance = 0;
  uint32_t firstRun = 0, runCount = 0;  // its pairs in Glyphs::runs
};

// Ascending by encoding; the pairs of all glyphs in one store rather than a
// vector each (57,000 allocations in a Unicode set).
struct Glyphs {
  std::vector<Glyph> list;
  std::vector<RunPair> runs;  // row by row, each glyph's in turn
};

struct FieldBits {
  int w = 0, h = 0, x = 0, y = 0, advance = 0;
};

struct Encoded {
  int m0 = 2, m1 = 2;
  // Each glyph's record, head included, one after another: glyph i's is
  // records[starts[i]] up to records[starts[i + 1]].
  std::vector<uint8_t> records;
  std::vector<size_t> starts;
};

Glyphs GlyphsOf(const Font& font, bool setCodes, std::optional<CodeRange> range);
FieldBits FieldBitsOf(const Glyphs& glyphs);
// The run bits bdfconv would choose (the first of the smallest), or runBits.
Encoded Encode(const Glyphs& glyphs, const FieldBits& bits,
               std::optional<std::pair<int, int>> runBits);
// The records' bytes for m0 and m1, counted without writing them.
size_t CountedRecordBytes(const Glyphs& glyphs, const FieldBits& bits, int m0, int m1);

}  // namespace u8g2_detail

// ---- the reading side (u8g2_read.cpp) ---------------------------------------

// A u8g2 font decoded as u8g2 draws it, for the reader and the tests: every
// glyph's box, advance and dots, where each glyph above 255 starts and the
// lookup table. Never reads past the bytes; error says why the font is
// damaged (empty when it is whole).
struct U8g2DecodedGlyph {
  int w = 0, h = 0, x = 0, y = 0, advance = 0;
  std::vector<uint8_t> dots;  // w x h, row by row from the top
};
struct U8g2Decoded {
  std::vector<uint8_t> info;  // the 23 bytes of font information
  std::map<uint32_t, U8g2DecodedGlyph> glyphs;
  std::map<uint32_t, size_t> records;                // where each glyph above 255 starts
  std::vector<std::pair<unsigned, unsigned>> table;  // the lookup table's entries
  size_t unicodePart = 0;                            // where the table starts; 0: none
  size_t end = 0;                                    // past the last byte read
  std::string error;
};
U8g2Decoded DecodeU8g2(const std::vector<uint8_t>& bytes);

// The bytes of a C array `NAME[...] SECTION(...) = "..." ...;` or `= {...};`
// whose SECTION token is tokens[at] (U8G2_FONT_SECTION, U8X8_FONT_SECTION).
// Refused with the reason (a number that is no byte, a string that does not
// end) in *error.
std::optional<std::vector<uint8_t>> SectionArrayBytes(const CSource& source, std::string_view text,
                                                      size_t at, std::string* error);

// The u8g2 and u8x8 fonts of C source (the SECTION token at tokens[at]),
// as an import. Ours give back their cell, baseline and page from their
// comment; others get the cell of their glyphs' boxes (u8x8: of its tiles).
// The font's glyphs stand for Unicode characters (u8x8: Latin-1 codes):
// with codes, through its page (Unicode: a Unicode set); without, as the
// font has them: codes 0..255 as ISO 8859-1, a Unicode set when a glyph is
// above 255.
FontImport ReadU8g2Font(const CSource& source, std::string_view text, size_t at,
                        const ImportCodes* codes);
FontImport ReadU8x8Font(const CSource& source, std::string_view text, size_t at,
                        const ImportCodes* codes);
