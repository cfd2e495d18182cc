#pragma once
// The set as a u8x8 font, the 8 x 8 tile font of u8g2's text layer
// (u8x8.setFont(), drawString()): the first and the last code, the tiles
// across and down (1 and 1 here), then per glyph the 8 bytes of its tile, a
// byte a column from the left, the top row in bit 0. A glyph narrower or
// shorter than 8 dots sits in the tile's top-left corner. Codes stay codes:
// u8x8 draws bytes 0..255.
#include <optional>
#include <string>

#include "formats/table.h"
#include "model/font.h"

// Why the set cannot be such a font (wider or taller than a tile); empty
// when it can. In the messages' language.
std::string U8x8Unfit(const Font& font);

// `const uint8_t NAME[N] U8X8_FONT_SECTION("NAME")`, a line per glyph with
// its comment (CodeTitle). ASSUMPTION: U8x8Unfit(font) is empty.
std::string WriteU8x8Font(const Font& font, const std::string& name, const std::string& program,
                          bool utf8Comments = false, std::optional<CodeRange> range = std::nullopt);
// Its header is WriteU8g2Declaration(name, program, "u8x8").

// The table's entry points: the options a row is given.
std::string U8x8Unfit(const Font& font, const OutputOptions& options);
std::string WriteU8x8Font(const Font& font, const OutputOptions& options);
std::string WriteU8x8Declaration(const Font& font, const OutputOptions& options);
