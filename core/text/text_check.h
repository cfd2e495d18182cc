#pragma once
// The characters a firmware's text puts on its display, each with the place
// it first appears, so that a build can tell which ones a set lacks and
// point an editor at them (FILE:LINE:COLUMN, as compilers do).
#include <string>
#include <string_view>
#include <vector>

// C and C++ sources give the characters of their string and character
// literals only; every other file (.po, JSON, plain text) all its characters.
enum class TextKind { CSource, Plain };

// By the extension: .c .h .cpp .hpp .cc .cxx .hh .hxx .ino are C sources.
TextKind TextKindOfPath(std::string_view path);

struct TextChar {
  // A character; with code, a byte of a narrow literal written as an escape
  // ("\xB0", "\260") that forms no UTF-8 character with its neighbours: the
  // code a single-byte display is sent.
  char32_t value = 0;
  bool code = false;
  int line = 1;    // from 1
  int column = 1;  // from 1, in characters (code points; a tab is one)
  bool operator==(const TextChar&) const = default;
};

struct TextCharsResult {
  // Each character (and each code) once, at its first place, in the order
  // of the text.
  std::vector<TextChar> chars;
  // Empty when the text was read; else why not ("not UTF-8: byte 0xFF"),
  // at the place of the first byte that is wrong.
  std::string error;
  int errorLine = 0, errorColumn = 0;
};

// Line ends are never characters to check, neither as such nor written as
// \n or \r in a literal: a display library breaks the line there. Every
// other character counts, controls included (a code such as "\x01" names a
// glyph on a character display). In a C source: comments, header names of
// #include and the text of #error and #warning are left out; a literal's
// escapes (\n \t ... \x.. octal \u.... \U........) give the character they
// stand for, at the place of their backslash; raw strings R"d(...)d" are
// taken as written; prefixes u8 u U L are known. The whole text must be
// UTF-8 (a BOM at the start is skipped).
TextCharsResult CharsOfFirmwareText(std::string_view text, TextKind kind);
