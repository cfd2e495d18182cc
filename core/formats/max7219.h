#pragma once
// The set as a font table of the MAX7219 LED-matrix library MD_MAX72XX (and
// Parola on top of it), for its setFont(): a header of 'F', the version 1,
// the first and the last code and the height, then per glyph its width and
// one byte per column, the left column first, the top row in bit 0, as the
// library's own system font has them. Widths come from the metrics; a set
// with a baseline of its own tells it in the first comment.
#include <optional>
#include <string>
#include <string_view>

#include "formats/table.h"
#include "model/bitmap_font.h"
#include "model/font.h"

struct CSource;

// Why the set cannot be such a table (taller than the 8 rows of a column
// byte); empty when it can. In the messages' language.
std::string Max7219Unfit(const Font& font);

// Glyphs 0..KS-1 as `NAME[]`, with a comment line before each glyph
// (CodeTitle). ASSUMPTION: Max7219Unfit(font) is empty, name a C identifier.
// With range only its codes, the table's first and last.
std::string WriteMax7219Font(const Font& font, const std::string& name, const std::string& program,
                             bool utf8Comments = false,
                             std::optional<CodeRange> range = std::nullopt);

// The table's entry points: the options a row is given.
std::string Max7219Unfit(const Font& font, const OutputOptions& options);
std::string WriteMax7219Font(const Font& font, const OutputOptions& options);

// The first MD_MAX72XX font table in C source (ReadCFont's part): an array
// declared as the library's fontType_t, or one whose bytes open with 'F'
// and the version 1 or 2. Version 0 has no header (codes 0..255, 8 rows);
// 1 has first, last and height bytes; 2 first and last in two bytes each,
// the high one first, then the height. Bytes after the last character are
// not read, as the library does not. Ours gives back its size, baseline and
// page from its comment; the library's is as wide as its widest character,
// in windows-1252 (its codes above 127 are Latin-1's), with the baseline
// under row 6 of 8. nullopt when the source holds no such table; refused
// with the reason when the table is damaged.
std::optional<FontImport> ReadMax7219Font(const CSource& source, std::string_view text);
