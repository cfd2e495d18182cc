#pragma once
// The converter's command line: what to read, what to write and how. Parsing
// touches no file, so every usage error is found before any work is done.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/picture_sheet.h"
#include "model/glyph_fill.h"
#include "formats/table.h"
#include "model/font.h"

// Exit statuses: scripts tell a wrong command line from a bad file.
constexpr int kExitDone = 0;
constexpr int kExitFileError = 1;
constexpr int kExitUsage = 2;

// Font sizes in pixels: a larger character does not fit the raster that it
// is drawn into.
constexpr int kMaxFontPixels = 128;

struct FontRequest {
  std::string family;
  // A font file drawn by FreeType instead of an installed family, and its
  // face in a collection.
  std::string file;
  int face = 0;
  int pixelSize = 0;  // 0 with fill.fitSize: the fill chooses
  // The new-set window's start values.
  int x = 5;
  int y = 7;
  int ks = 256;
  // A Unicode set of these characters (ascending) instead of KS codes; empty
  // for a set of a single-byte page.
  std::vector<char32_t> chars;
  FillOptions fill;
};

// Empty columns between two glyphs of the preview.
constexpr int kMaxPreviewSpacing = 2;

struct ConvertRequest {
  std::string input;                // empty when a font is rendered
  std::optional<FontRequest> font;  // set when a font is rendered
  // In the order given; written in that order. Empty when only previewing.
  std::vector<std::string> outputs;
  std::vector<const FormatRow*> outputRows;  // the row of each output
  std::optional<LayoutMode> layout;
  std::optional<std::string> arrayName;
  bool utf8Comments = false;         // --comments utf8
  std::vector<int> codes;            // --codes, for --format hd44780
  std::optional<CodeRange> range;    // --range, for .h and .c outputs
  std::optional<CodePage> codePage;  // --codepage; unicode with a list
  // A Unicode set's characters: --chars as parsed (ascending), or the file
  // of --chars-from, read when the work starts.
  std::vector<char32_t> chars;
  std::optional<std::string> charsFrom;
  bool fontsOwnPage = false;           // --codepage font
  bool setCodes = false;               // --encoding codes, for --format u8g2
  int lvglVersion = 9;                 // --lvgl, for --format lvgl
  int threshold = 128;                 // --threshold, for an LVGL font input
  int quarterTurns = 0;                // --rotate, clockwise, before any output
  // A picture sheet input's grid and how its cells are read (--sheet,
  // --sheet-gap, --sheet-threshold, --first); unset for any other input.
  std::optional<SheetOptions> sheet;
  std::optional<std::string> preview;  // UTF-8, as typed
  bool sizes = false;                  // --sizes: the flash of each format
  int previewSpacing = 1;
  std::optional<int> strikePixels;  // the strike of a font input
  // --check-text: the firmware's text files whose characters the set must have.
  std::vector<std::string> checkTexts;
  // What a .h or .c output is: the C array, or with --format an Adafruit
  // GFX font, a MAX7219 font table, HD44780 characters or a u8g2 font.
  Format headerFormat = Format::CArrayHeader;
};

enum class CommandAction { Convert, Help, Version, CodePages };

struct CommandLine {
  CommandAction action = CommandAction::Convert;
  ConvertRequest request;
  std::string error;  // a usage error, one line, without the program's prefix

  bool ok() const { return error.empty(); }
};

CommandLine ParseCommandLine(int argc, const char* const* argv);


// The --sheet options as typed (a bare --sheet is an empty value).
struct SheetValues {
  std::optional<std::string> grid;
  std::optional<std::string> gap;
  std::optional<std::string> threshold;
  std::optional<std::string> first;
};
// A usage error of them, or empty (request.sheet set for a picture input).
std::string CheckSheetValues(const SheetValues& values, bool pictureInput, bool pictureOutput,
                             ConvertRequest& request);

const char* HelpText();
// "a C array, GFX, ...": the outputs --range goes with, for messages and the help.
std::string RangeFormats();
