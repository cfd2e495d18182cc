/*
 * Picks one strike from the sizes a font offers and builds the FontImport, placed or refused, that
 * the readers return. SizesOf lists the sizes, ChooseStrike answers with a strike or the text of a
 * refusal, and PlacedStrike or RefusedImport wraps the outcome. Both wrappers store the sizes, so
 * a refused import can still show what else there is.
 */
#include "strike_choice.h"

#include "text/language.h"

FontImport PlacedStrike(const BitmapFont& font, const ImportCodes& codes,
                        std::string_view fileName, const StrikeSizes& sizes, int pixels) {
  FontImport result = PlaceFont(font, codes);
  // Only a refusal gets the file's name in front; the message of an accepted font stays as
  // PlaceFont left it.
  if (!result.accepted) result.message = std::string(fileName) + ": " + result.message;
  result.strikeSizes = sizes.all;
  result.fittingStrikeCells = sizes.fittingCells;
  result.strikeSize = pixels;
  return result;
}

FontImport RefusedImport(std::string_view fileName, std::string_view reason,
                         const StrikeSizes& sizes) {
  FontImport result;
  result.message = std::string(fileName) + ": " + std::string(reason);
  result.strikeSizes = sizes.all;
  result.fittingStrikeCells = sizes.fittingCells;
  return result;
}

namespace {

std::string SizeList(const std::vector<int>& sizes) {
  std::string list;
  for (int size : sizes) list += (list.empty() ? "" : ", ") + std::to_string(size);
  return list;
}

}  // namespace


std::string NoSuchSize(int pixels, const std::vector<int>& sizes) {
  if (MessagesInEnglish())
    return "no size of " + std::to_string(pixels) + " pixels (there are: " + SizeList(sizes) + ")";
  return "нет размера " + std::to_string(pixels) + " пикселей (есть: " + SizeList(sizes) + ")";
}

std::variant<Strike, std::string> ChooseStrike(const std::vector<Strike>& strikes,
                                               std::optional<int> pixels,
                                               const std::vector<int>& sizes) {
  if (pixels) {
    for (const Strike& strike : strikes)
      if (strike.pixels == *pixels) {
        const std::string refusal = CellRefusal(strike.width, strike.height);
        if (!refusal.empty()) return refusal;
        return strike;
      }
    return NoSuchSize(*pixels, sizes);
  }
  const Strike* best = nullptr;
  const Strike* nearestTooLarge = nullptr;
  for (const Strike& strike : strikes) {
    if (CellRefusal(strike.width, strike.height).empty()) {
      // The strict comparison keeps the earlier of two fitting strikes of equal size, so the
      // caller's order settles ties.
      if (!best || strike.pixels > best->pixels) best = &strike;
    } else if (strike.width > kMaxDots || strike.height > kMaxDots) {
      if (!nearestTooLarge || strike.pixels < nearestTooLarge->pixels) nearestTooLarge = &strike;
    }
  }
  if (best) return *best;
  // When no cell is over kMaxDots, yet none fits, the last strike supplies the reason; back() is
  // why the list must not be empty.
  const Strike& named = nearestTooLarge ? *nearestTooLarge : strikes.back();
  return CellRefusal(named.width, named.height);
}


StrikeSizes SizesOf(const std::vector<Strike>& strikes) {
  StrikeSizes sizes;
  for (const Strike& strike : strikes) {
    // Looking at the last entry alone drops repeats only in sorted input: 12, 12, 16 gives 12, 16,
    // while 12, 16, 12 would list 12 twice.
    if (sizes.all.empty() || sizes.all.back() != strike.pixels) sizes.all.push_back(strike.pixels);
    if (CellRefusal(strike.width, strike.height).empty() &&
        (sizes.fittingCells.empty() || sizes.fittingCells.back().pixels != strike.pixels))
      sizes.fittingCells.push_back({strike.pixels, strike.width, strike.height});
  }
  return sizes;
}
