#pragma once
// Every format a set is read from or written in, one row each, with all that
// names it. The converter's parsing, checks and help, the choice of a reader
// for an input and of a writer for an output, and the editor's import and
// export windows are made from it. Adding a format is adding a row.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/read_result.h"
#include "model/bitmap_font.h"
#include "model/font.h"

enum class Format {
  Set,
  HexHeh,
  HexHeb,
  Bdf,
  CArrayHeader,
  Gfx,
  CArraySource,
  Max7219,
  Hd44780,
  U8g2,
  U8x8,
  Lvgl,
  Lvgl8,
  Pcf,
  Otb,
  Psf,
  UnifontHex,
  Fon,
  Fnt,
  PictureSheet
};

// What a file of the format holds, which says how it is read. Lists of
// formats (messages, the help, the import window) go family by family.
enum class FileFamily {
  Set,    // a set file or a HEX file, read as it is
  CFont,  // a firmware font in C, read keeping its codes
  Font,   // a bitmap font, imported through FreeType
  Picture  // a picture of glyphs in a grid, read through the grid asked for
};

// What a writer is told besides the font.
struct OutputOptions {
  std::string name;                          // names the font or the array
  std::string program = "rastrion-convert";  // named as the file's writer
  // Glyph comments show the character itself in UTF-8; otherwise they are
  // ASCII (the code and its U+ value), as every compiler takes them.
  bool utf8Comments = false;
  // The glyphs an output of a few characters takes (HD44780), in order;
  // empty for its default.
  std::vector<int> codes;
  // The codes a GFX font, a C array or a MAX7219 table holds; the whole set
  // when not given. ASSUMPTION: first <= last < KS.
  std::optional<CodeRange> range;
  // A u8g2 font holds each glyph under its code, not its character.
  bool setCodes = false;
  // The LVGL the Lvgl row writes for: 9, or 8 (the Lvgl8 row writes for 8).
  int lvglVersion = 9;
  // What the font the set was imported from names itself: a BDF takes its
  // foundry, family and copyright (the family instead of name).
  FontNames fontNames;
  // The single-byte page a Unicode set is written through by a format
  // indexed by a byte (a row with throughPage): each character the page has
  // at its code, the others left out. No effect on any other set.
  std::optional<CodePage> page;
};

// The converter's options a row takes, besides the name.
struct FormatOptions {
  bool range = false;        // --range: a part of the set's codes
  bool codes = false;        // --codes
  bool encoding = false;     // --encoding
  bool lvglVersion = false;  // --lvgl
  bool comments = false;     // --comments: it has glyph comments
};

// How the data a firmware holds of an output is found (flash/flash_size.h).
enum class FlashData {
  None,      // not held in flash (a set file, BDF)
  HexLines,  // the bytes of the .DB lines
  CArrays    // the arrays and objects the C source defines
};

using FormatWriter = std::string (*)(const Font& font, const OutputOptions& options);

// How a firmware font in C is read: into the page asked for (nullopt: the
// font's own choice), a pixel of a font of several bits a dot from an
// opacity of threshold of 255 up; a u8g2 font's glyphs through the codes
// given (none: its own).
struct CFontOptions {
  std::optional<CodePage> page;
  int threshold = 128;
  const ImportCodes* codes = nullptr;
};

struct FormatRow {
  Format format;
  FileFamily family;
  const char* name;                      // in the converter's messages: "C array"
  const char* extension;                 // ".sam", what it is written as and read from
  const char* otherExtension = nullptr;  // read as the same: ".psfu"
  bool packed = false;                   // read gzip-packed too: ".pcf.gz"
  // --format NAME makes an output of the extension this row; nullptr for
  // the row the extension picks by itself (or none).
  const char* formatName = nullptr;
  // As the export window's filter names it (UTF-8, translated by the
  // editor), or nullptr for a format the editor writes through a menu entry
  // of its own.
  const char* shownName = nullptr;
  // Its lines in the converter's help: in the list of -o's extensions, or
  // (with formatName) its --format and the options that go with it.
  const char* help = nullptr;
  // At most one reader. A set or HEX file is read into the set; a C font
  // as a font to take in; a bitmap font by the font import, which needs
  // FreeType (the editor links it, the converter loads it as its module).
  ReadResult (*readSet)(Font& set, std::string_view bytes) = nullptr;
  FontImport (*readFont)(std::string_view bytes, const CFontOptions& options) = nullptr;
  bool imported = false;
  // A picture sheet: cut into the cells of a grid the user gives, its
  // data unpacked by zlib (the converter's bitmap module has it).
  bool sheet = false;
  FormatWriter write = nullptr;
  // Why a set cannot be written so, in the messages' language, empty when it
  // can; nullptr for a format that takes every set.
  FormatWriter unfit = nullptr;
  // A file written beside the output, under its stem and this extension
  // (the header of a C source); nullptr for none.
  const char* companionExtension = nullptr;
  FormatWriter writeCompanion = nullptr;
  FormatOptions takes{};
  FlashData flash = FlashData::None;
  // Its row in the converter's --sizes table; nullptr for a row not listed
  // there (one whose data another row's equals: .heb, the C array's .c).
  const char* flashName = nullptr;
  // Indexed by a byte: a Unicode set is written through OutputOptions::page,
  // as the set moved to that page would be. Without a page the row refuses
  // it (unfit), but for the C array, which then writes its character table.
  bool throughPage = false;

  bool readable() const { return readSet || readFont || imported || sheet; }
};

std::span<const FormatRow> Formats();
const FormatRow& FormatRowOf(Format format);
// The rows in the order a list of them is read: family by family, each in
// table order.
std::vector<const FormatRow*> FormatsByFamily();

// The row whose reader reads the file: by the extension after the last dot,
// in any letter case, a ".gz" after it for a packed format; nullptr for any
// other name.
const FormatRow* InputFormatOfName(std::string_view path);
// The row an output file's name asks for: nullptr for a name no writer
// takes (a font only read, a packed name, an unknown extension). The first
// row of the extension, unless chosen (the converter's --format) has it.
const FormatRow* OutputFormatOfName(std::string_view path, Format chosen = Format::CArrayHeader);
// The row --format NAME names; nullptr for none.
const FormatRow* FormatOfFormatName(std::string_view name);

// The rows that read files of the family, or that take an option, named
// (by extension or name) each once in table order.
std::vector<std::string> RowsNamed(const char* FormatRow::*by, FileFamily family);
std::vector<std::string> RowsNamed(const char* FormatRow::*by, bool FormatOptions::*option);
// "a, b or c": a list as the messages write it.
std::string ListInWords(const std::vector<std::string>& items, std::string_view last = " or ");
// The extensions of the rows that read (or write), family by family, each once.
std::vector<std::string> InputExtensions();
std::vector<std::string> OutputExtensions();
// The import window's patterns: the fonts, then the C fonts ("*.bdf;*.bdf.gz;...").
std::string ImportPatterns();

// Why a row indexed by a byte takes a Unicode set only through a page, and
// the converter's option that names one; in the messages' language.
std::string PageNeededRefusal(const FormatRow& row);
// The pages a Unicode set can be written through: those of one byte with
// characters (not none, not Unicode), in the list's order.
std::vector<CodePage> SingleBytePages();
// What writing the set with the row and options leaves out, as a note in the
// messages' language: empty unless a Unicode set goes through a page that
// lacks some of its characters.
std::string PageNote(const FormatRow& row, const Font& font, const OutputOptions& options);

// Where the companion of an output at path goes (its stem and the
// companion's extension); empty for a format without one.
std::string CompanionPath(const std::string& path, const FormatRow& row);
