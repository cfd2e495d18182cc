/*
 * Imports one strike of a Windows font: reads the list of strikes, sorts it by size, lets
 * ChooseStrike pick, and builds a font from the picked strike alone before placing it.
 */
#include "win_font_import.h"

#include <algorithm>
#include <vector>

#include "fonts/winfnt.h"
#include "strike_choice.h"

FontImport ImportWinFont(std::string_view bytes, std::string_view fileName,
                         std::optional<int> strikePixels, const ImportCodes& codes) {
  const WinFontStrikes read = ReadWinFontStrikes(bytes);
  if (!read.ok) return RefusedImport(fileName, read.error);
  std::vector<Strike> strikes;
  for (size_t i = 0; i < read.strikes.size(); ++i) {
    const WinFontStrike& strike = read.strikes[i];
    // The index remembers the place in read.strikes, which the sort below would otherwise lose.
    strikes.push_back({static_cast<int>(i), strike.pixels, strike.width, strike.height, {}});
  }
  // Stable: of two strikes of one size (a bold beside a regular) the file's
  // first is taken.
  std::stable_sort(strikes.begin(), strikes.end(),
                   [](const Strike& a, const Strike& b) { return a.pixels < b.pixels; });
  const StrikeSizes sizes = SizesOf(strikes);
  const auto chosen = ChooseStrike(strikes, strikePixels, sizes.all);
  if (const std::string* reason = std::get_if<std::string>(&chosen))
    return RefusedImport(fileName, *reason, sizes);
  const Strike& strike = std::get<Strike>(chosen);
  // Back to the file's own order: with 16 and 12 in the file, asking for 12 picks the first sorted
  // entry, whose index is 1.
  const BitmapFont font = WinFontOfStrike(bytes, read.strikes[static_cast<size_t>(strike.index)]);
  return PlacedStrike(font, codes, fileName, sizes, strike.pixels);
}
