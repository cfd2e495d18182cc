#pragma once
// Bitmap fonts into a set: OpenType bitmap fonts through FreeType; BDF, PCF
// and PSF 1 and 2 (each also gzip-compressed, unpacked with zlib), Unifont's
// .hex, Windows .fon and .fnt through the core readers (own_readers.h). What the bytes
// are decides the reader, not the name.
//
// Nothing here touches a Workspace: the caller looks at the result (asks for
// another strike, shows the notes) and applies it with ApplyFontImport.
#include <optional>
#include <string>
#include <string_view>

#include "model/bitmap_font.h"

// fileName only names the file in the refusal message. strikePixels picks
// the strike of a font with several sizes by its pixel size; without it the
// largest whose cell fits 64 x 64 is taken. FontImport::strikeSizes lists
// every size the font has, also when it is refused for its size. codes says
// which code of the set each glyph takes.
FontImport ImportFontBytes(std::string_view bytes, std::string_view fileName,
                           std::optional<int> strikePixels = std::nullopt,
                           const ImportCodes& codes = {});

// The same for a file; a file that cannot be read is refused with the
// system's reason.
FontImport ImportFontFile(const std::string& path, std::optional<int> strikePixels = std::nullopt,
                          const ImportCodes& codes = {});

// FreeType's reading alone, as BDF and PCF were once imported: what the
// tests check the core readers against. read, when given, receives the
// font before it is placed.
FontImport ImportThroughFreeTypeAlone(std::string_view bytes, std::string_view fileName,
                                      std::optional<int> strikePixels, const ImportCodes& codes,
                                      BitmapFont* read = nullptr);
