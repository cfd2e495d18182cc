#pragma once
// The set as an LVGL C font (lv_font_t of the built-in "fmt_txt" kind), as
// lv_font_conv writes it, one bit a dot: the glyphs' bitmaps (each glyph's
// ink box row by row, its bits one after another from the high bit, from a
// byte of its own), a descriptor per glyph (bitmap index, advance in 1/16
// dot, box width and height, box x and the box bottom's y from the
// baseline), glyph 0 reserved, and the character maps from Unicode to glyph
// ids: ranges of consecutive characters, ranges with a byte offset a code,
// and sparse lists, chosen for the least bytes as lv_font_conv chooses.
// A Unicode set takes any characters: LVGL 8 and LVGL 9 before 9.3 take the
// character of a gap in a range with offsets for the range's first glyph,
// and LVGL 8 before 8.4.1 takes range_length as the last character's offset,
// so their maps are runs and lists only, written for either reading.
#include <cstdint>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "formats/table.h"
#include "model/bitmap_font.h"
#include "model/font.h"

struct LvglGlyph {
  uint32_t unicode = 0;
  int code = 0;
  uint32_t bitmapIndex = 0;
  int advance = 0;  // in 1/16 dot
  int w = 0, h = 0, x = 0, y = 0;
};

struct LvglCmap {
  enum class Type { Format0Tiny, Format0Full, SparseTiny };
  Type type = Type::Format0Tiny;
  uint32_t rangeStart = 0;
  int rangeLength = 0;
  int glyphIdStart = 0;
  std::vector<uint8_t> glyphIdOffsets;  // Format0Full: one a character, 0 for none
  std::vector<uint16_t> unicodeList;    // SparseTiny: each character less rangeStart
};

struct LvglFont {
  std::vector<uint8_t> bitmap;
  std::vector<LvglGlyph> glyphs;  // glyph id i + 1, by Unicode
  std::vector<LvglCmap> cmaps;    // the fewest bytes, as LVGL 9.3 and 8.4.1 read them
  // A Unicode set's maps without gaps, when cmaps has a range with gaps;
  // empty otherwise.
  std::vector<LvglCmap> gaplessCmaps;
  int lineHeight = 0;
  int baseLine = 0;  // from the bottom of the line
};

// Glyph g goes under the character it stands for in the set's code page (its
// code for a set of page none, its character in a Unicode set); a code
// without a character is left out, and so are U+0000 and the tab, which LVGL
// never draws from a font.
LvglFont LvglFontOf(const Font& font, std::optional<CodeRange> range = std::nullopt);

// Why the codes cannot be an LVGL font: none of them stands for a character
// LVGL draws. Empty when they can. In the messages' language.
std::string LvglUnfit(const Font& font, std::optional<CodeRange> range = std::nullopt);

// The C source for LVGL 9, or with version 8 for LVGL 8: `const lv_font_t
// NAME`, to use as `LV_FONT_DECLARE(NAME)` and &NAME.
std::string WriteLvglFont(const Font& font, const std::string& name, const std::string& program,
                          int version = 9, bool utf8Comments = false,
                          std::optional<CodeRange> range = std::nullopt);

// The table's entry points: the options a row is given.
std::string LvglUnfit(const Font& font, const OutputOptions& options);
std::string WriteLvglFont(const Font& font, const OutputOptions& options);
std::string WriteLvgl8Font(const Font& font, const OutputOptions& options);

// The reading side (lvgl_read.cpp): an LVGL C font of LVGL 8 or 9, ours or
// lv_font_conv's, plain or compressed (its run-length code, with or without
// the rows' prefilter), of 1, 2, 4 or 8 bits a pixel (3 compressed), each
// character that LVGL's lookup finds (9.3's) read as LVGL draws it: a dot
// where its opacity reaches options.threshold. Our own fonts give back their
// cell, glyph count and page from their comment; the library's fonts get the
// cell of line_height and their boxes, Latin-1 when no character passes 255
// and a Unicode set otherwise, unless options.page names one. Refused with
// the reason: no such font, a table shorter than its glyphs or maps, a
// bitmap past its table, numbers outside their C types.
bool LooksLikeLvglFont(std::string_view text);
FontImport ReadLvglFont(std::string_view text, const CFontOptions& options = {});
