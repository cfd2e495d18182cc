#pragma once
// What a set takes in a firmware's flash in each format, found by writing the
// format and measuring the data the firmware holds, not the source text:
//
//   - a HEX file: the bytes of its .DB lines;
//   - a C source: each array or object defined with an initializer, read
//     back with the C lexer: its element count (the number in its brackets,
//     else the initializer's elements, times any further dimensions) times
//     its element's size. Byte types are 1, uint16_t and short 2, uint32_t
//     and long 4, int 2 on AVR and 4 on 32-bit; the
//     libraries' structs as their compilers lay them out:
//
//       type                            AVR   32-bit
//       GFXglyph                          7        8   (uint16_t first: padded to 2)
//       GFXfont                           9       16   (two pointers, padded to 4)
//       lv_font_fmt_txt_glyph_dsc_t       -        8
//       lv_font_fmt_txt_cmap_t            -   24 / 20  (LVGL 9: an enum field; 8: a byte)
//       lv_font_fmt_txt_dsc_t             -   24 / 24  (LVGL 9.3: a stride byte; 8: a cache pointer)
//       lv_font_t                         -   36 / 28
//
//   A static table that no other data points to serves a function of the
//   file (the UTF-8 helper's) and is held only when that is called: it is
//   listed but not summed. LVGL runs on 32-bit targets only. An object defined without const (the
//   HD44780 rows createChar reads, LVGL 8's glyph cache) is counted too when
//   it has an initializer, which flash holds to copy into RAM.
#include <cstddef>
#include <string>
#include <vector>

#include "formats/table.h"
#include "model/font.h"

// One array or object of the output.
struct FlashPart {
  std::string name;  // the C name, or ".DB" for a HEX file
  bool array = false;
  size_t count = 1;  // elements; 1 for an object that is no array
  size_t avrBytes = 0;
  size_t bytes32 = 0;
  bool internal = false;  // static
  // A static table no data points to, which a function of the file reads
  // (the UTF-8 helper's): held only when that is called, so not in the sums.
  bool helper = false;
};

struct FlashSize {
  bool measured = false;  // false for a format flash does not hold (a set file, BDF)
  std::string unfit;      // why the set cannot be written so, in the messages' language
  std::string error;      // the output could not be read back (a fault of ours)
  bool avr = true;        // false: the format is for 32-bit targets only
  bool ram = false;       // the data is copied into RAM as well (not const)
  std::vector<FlashPart> parts;

  bool ok() const { return measured && unfit.empty() && error.empty(); }
  size_t AvrBytes() const;
  size_t Bytes32() const;
};

// The row written with the options and measured; a row whose flash kind is
// none is not written.
FlashSize FlashSizeOf(const FormatRow& row, const Font& font, const OutputOptions& options);

// The parts of a C source, in source order; error when the text cannot be
// read so (an unknown element type, an array of unknown length).
FlashSize MeasureCArrays(std::string_view source, int lvglVersion = 9);
// The bytes of a HEX file's .DB lines.
FlashSize MeasureHexLines(std::string_view text);

// The converter's --sizes table: a row for each format listed for it (its
// flashName), its bytes on AVR and on a 32-bit target, and its parts or
// why it does not fit. In the messages' language.
std::string FlashSizeTable(const Font& font, const OutputOptions& options);
