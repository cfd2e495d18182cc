#pragma once
// A Windows bitmap font (.fon, .fnt) into a set, its strike chosen by size
// as the other fonts of several sizes choose theirs.
#include <optional>
#include <string_view>

#include "model/bitmap_font.h"

// ASSUMPTION: LooksLikeWinFont(bytes).
FontImport ImportWinFont(std::string_view bytes, std::string_view fileName,
                         std::optional<int> strikePixels, const ImportCodes& codes);
