#pragma once
// The set as a font table of the MAX7219 LED-matrix library MD_MAX72XX (and
// Parola on top of it), for its setFont(): a header of 'F', the version 1,
// the first and the last code and the height, then per glyph its width and
// one byte per column, the left column first, the top row in bit 0, as the
// library's own system font has them. Widths come from the metrics.
#include <optional>
#include <string>

#include "formats/table.h"
#include "model/font.h"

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
