#pragma once
// The new set with a system font, as the editor makes it. The only part of
// the converter that starts the toolkit's GUI layer, built into the font
// module: plain conversions stay fast and need no display.
#include <optional>
#include <string>

#include "command_line.h"
#include "model/font.h"

// Sets X, Y and KS and renders the font into all 256 glyphs. Returns the
// error (the family is not installed), or nothing when the set is made.
std::optional<std::string> RenderSet(const FontRequest& font, Font& set);
