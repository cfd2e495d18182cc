#pragma once
// Every format a set is written in, one row each. The converter picks the
// row by the output's extension (and --format gfx for a ".h"), the editor's
// "Экспорт..." offers the rows that have a shown name, in table order.
// Adding a format is adding a row.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "io/file_kind.h"
#include "model/font.h"

enum class OutputFormat {
  Set,
  HexHeh,
  HexHeb,
  Bdf,
  Gfx,
  CArrayHeader,
  CArraySource,
  Max7219,
  Hd44780,
  U8g2,
  U8x8,
  Lvgl,
  Lvgl8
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
};

struct OutputFormatRow {
  OutputFormat format;
  FileKind kind;          // what the extension reads as
  const char* extension;  // ".sam"
  // As the export dialog names it (UTF-8, translated by the editor), or
  // nullptr for a format the editor writes through a menu entry of its own.
  const char* shownName;
  std::string (*write)(const Font& font, const OutputOptions& options);
  // Why a set cannot be written so, in the messages' language; nullptr for
  // a format that takes every set.
  std::string (*unfit)(const Font& font, const OutputOptions& options) = nullptr;
  // A file written beside the output, under its stem and this extension
  // (the header of a C source); nullptr for none.
  const char* companionExtension = nullptr;
  std::string (*writeCompanion)(const Font& font, const OutputOptions& options) = nullptr;
  // Writes OutputOptions::range: a part of the set's codes.
  bool takesRange = false;
};

std::span<const OutputFormatRow> OutputFormats();
const OutputFormatRow& OutputFormatRowOf(OutputFormat format);
// The row an output file's name asks for: nullptr for a name no writer
// takes (a font kind other than BDF, a packed name, an unknown extension).
// A ".h" is a C array header and a ".c" a C array source, unless chosen
// names another of that extension (the converter's --format).
const OutputFormatRow* OutputFormatOfName(std::string_view path,
                                          OutputFormat chosen = OutputFormat::CArrayHeader);

// Where the companion of an output at path goes (its stem and the
// companion's extension); empty for a format without one.
std::string CompanionPath(const std::string& path, const OutputFormatRow& row);
