/*
 * Tries the built-in readers in turn on a font file and gives nullopt when none of them claims it.
 * Gzip is taken off first, then the name or the bytes pick a reader; once one is picked, its
 * failure is a refusal and no other reader is tried. The font that was read is checked against the
 * size asked for and placed into the set, both with the helpers of strike_choice.h.
 */
#include "own_readers.h"

#include <string>
#include <utility>

#include "fonts/pcf.h"
#include "fonts/unifont_hex.h"
#include "fonts/winfnt.h"
#include "formats/bdf.h"
#include "formats/psf.h"
#include "formats/table.h"
#include "gunzip.h"
#include "strike_choice.h"
#include "win_font_import.h"

namespace {

// A font of one size, its cell: PSF and Unifont's .hex.
FontImport ImportOneStrike(const BitmapFont& font, std::string_view fileName,
                           std::optional<int> strikePixels, const ImportCodes& codes) {
  // The readers have refused every cell that does not fit.
  const StrikeSizes sizes{{font.cellHeight}, {{font.cellHeight, font.cellWidth, font.cellHeight}}};
  // The cell height serves as the size: a font 16 high asked for at 20 is refused, and the refusal
  // still carries 16 as the size on offer.
  if (strikePixels && *strikePixels != font.cellHeight)
    return RefusedImport(fileName, NoSuchSize(*strikePixels, sizes.all), sizes);
  return PlacedStrike(font, codes, fileName, sizes, font.cellHeight);
}

// A BDF or PCF font: one strike, chosen as FreeType's strikes are.
FontImport ImportX11Strike(const OwnFontReading& reading, std::string_view fileName,
                           std::optional<int> strikePixels, const ImportCodes& codes) {
  if (!reading.ok) return RefusedImport(fileName, reading.error);
  // A list of one, so that ChooseStrike applies the same cell limits and wording as for a font of
  // several sizes; it also meets that function's need for a list that is not empty.
  const std::vector<Strike> strikes{
      {0, reading.pixels, reading.font.cellWidth, reading.font.cellHeight, {}}};
  const StrikeSizes sizes = SizesOf(strikes);
  const auto chosen = ChooseStrike(strikes, strikePixels, sizes.all);
  if (const std::string* reason = std::get_if<std::string>(&chosen))
    return RefusedImport(fileName, *reason, sizes);
  return PlacedStrike(reading.font, codes, fileName, sizes, reading.pixels);
}

OwnFontReading FromX11(X11FontReading&& x11) {
  return {x11.ok, std::move(x11.error), std::move(x11.font), x11.pixels};
}

// A .hex has no mark of its own: it is known by its name.
bool IsUnifontHexName(std::string_view fileName) {
  // A null row, for a name that gives no format, counts as not .hex.
  const FormatRow* row = InputFormatOfName(fileName);
  return row && row->format == Format::UnifontHex;
}

}  // namespace

std::optional<OwnFontReading> ReadX11FontFile(std::string_view bytes, const ImportCodes& codes) {
  // substr stops at the end of the data, so input shorter than nine bytes just compares unequal.
  if (bytes.substr(0, 9) == "STARTFONT") {
    const BdfReadResult bdf = ReadBdfFont(bytes);
    // A recognised font that fails to parse is a reading with ok false; nullopt would tell the
    // caller that the format is unknown.
    if (!bdf.ok) return OwnFontReading{false, bdf.error, {}, 0};
    return FromX11(BitmapFontOfX11(bdf.font, codes));
  }
  if (LooksLikePcf(bytes)) {
    const PcfReadResult pcf = ReadPcfFont(bytes);
    if (!pcf.ok) return OwnFontReading{false, pcf.error, {}, 0};
    return FromX11(BitmapFontOfX11(pcf.font, codes));
  }
  return std::nullopt;
}

namespace {

std::optional<FontImport> ImportUnpackedWithOwnReaders(std::string_view bytes,
                                                       std::string_view fileName,
                                                       std::optional<int> strikePixels,
                                                       const ImportCodes& codes) {
  // Asked before the tests on the bytes, so a .hex name decides even where another reader would
  // accept the content.
  if (IsUnifontHexName(fileName)) {
    const UnifontHexReadResult hex = ReadUnifontHex(bytes);
    if (!hex.ok) return RefusedImport(fileName, hex.error);
    return ImportOneStrike(hex.font, fileName, strikePixels, codes);
  }
  if (LooksLikePsf(bytes)) {
    const PsfReadResult psf = ReadPsfFont(bytes);
    if (!psf.ok) return RefusedImport(fileName, psf.error);
    return ImportOneStrike(psf.font, fileName, strikePixels, codes);
  }
  // Passed on whole, because such a file can hold several strikes and ImportWinFont makes the
  // choice itself.
  if (LooksLikeWinFont(bytes)) return ImportWinFont(bytes, fileName, strikePixels, codes);
  if (const std::optional<OwnFontReading> x11 = ReadX11FontFile(bytes, codes))
    return ImportX11Strike(*x11, fileName, strikePixels, codes);
  return std::nullopt;
}

}  // namespace

std::optional<FontImport> ImportWithOwnReaders(std::string_view bytes, std::string_view fileName,
                                               std::optional<int> strikePixels,
                                               const ImportCodes& codes) {
  if (!LooksLikeGzip(bytes)) return ImportUnpackedWithOwnReaders(bytes, fileName, strikePixels, codes);
  // Unpacked once: a gzip in a gzip is no font of ours.
  UnpackedFont unpacked = GunzipFont(bytes, fileName);
  if (unpacked.refused) return *std::move(unpacked.refused);
  // fileName is still the name of the packed file, and the .hex test goes by it.
  return ImportUnpackedWithOwnReaders(unpacked.bytes, fileName, strikePixels, codes);
}
