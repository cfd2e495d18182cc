#pragma once
// The fonts read by the program's own code, without FreeType or zlib: BDF,
// PCF, PSF, Unifont's .hex and Windows .fon/.fnt, plain or gzip-compressed
// (core's own inflate), so that the converter imports them without loading
// its bitmap font module.
#include <optional>
#include <string_view>

#include "model/bitmap_font.h"

// nullopt for bytes none of these readers takes, unpacked or not (OpenType,
// anything else): FreeType's part. A damaged gzip is refused here.
std::optional<FontImport> ImportWithOwnReaders(std::string_view bytes, std::string_view fileName,
                                               std::optional<int> strikePixels,
                                               const ImportCodes& codes);

// A BDF or PCF font read by our readers, before it is placed: the font,
// its strike's size and the one refusal; for the tests that check the
// readers against FreeType. nullopt for neither format.
struct OwnFontReading {
  bool ok = false;
  std::string error;
  BitmapFont font;
  int pixels = 0;
};
std::optional<OwnFontReading> ReadX11FontFile(std::string_view bytes, const ImportCodes& codes);
