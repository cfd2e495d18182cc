#pragma once
// The strike of a font of several sizes that an import takes, shared by the
// readers of such fonts.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "model/bitmap_font.h"

// The sizes a font comes in, and those whose cell fits, ascending.
struct StrikeSizes {
  std::vector<int> all;
  std::vector<StrikeCell> fittingCells;
};

// The file and the reason, with the font's sizes for a window to offer.
FontImport RefusedImport(std::string_view fileName, std::string_view reason,
                         const StrikeSizes& sizes = {});

// The strike's font placed into a set (PlaceFont), a refusal naming the
// file, with the font's sizes and the one taken.
FontImport PlacedStrike(const BitmapFont& font, const ImportCodes& codes,
                        std::string_view fileName, const StrikeSizes& sizes, int pixels);

struct Strike {
  int index = 0;
  int pixels = 0;
  int width = 0;
  int height = 0;
  // The cell's top-left corner from the glyph origin, when the font's or its
  // glyphs' box gives it; otherwise the strike's ascender, at the left edge.
  std::optional<std::pair<int, int>> corner;
};

// "нет размера 20 пикселей (есть: 12, 16)".
std::string NoSuchSize(int pixels, const std::vector<int>& sizes);

// The one asked for, else the largest that fits; when none fits, the
// smallest too large names the size, since that is the nearest miss.
// ASSUMPTION: strikes is not empty.
std::variant<Strike, std::string> ChooseStrike(const std::vector<Strike>& strikes,
                                               std::optional<int> pixels,
                                               const std::vector<int>& sizes);

// The sizes of the strikes, which are sorted by pixels.
StrikeSizes SizesOf(const std::vector<Strike>& strikes);
