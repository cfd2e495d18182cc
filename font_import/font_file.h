#pragma once
// A TrueType or OpenType font file (TTF, OTF, a face of a TTC, WOFF) drawn
// by FreeType's monochrome rasteriser with the font's own hinting, for the
// fill: the dots FreeType gives, without the toolkit or an installed font.
#include <memory>
#include <string>
#include <string_view>

#include "model/glyph_fill.h"

struct OpenedFontFile {
  std::unique_ptr<FillFont> font;  // null when refused
  std::string error;               // why, without the file's name
};

// Opens face `face` (0 for a single font) of the file's bytes; `pixelSize`
// is the size an Open at 0 draws at. Refused: no font FreeType reads, a face
// beyond the file's, a font without outlines or without Unicode characters.
OpenedFontFile OpenFontFile(std::string bytes, int face, int pixelSize);
// The same over bytes that outlive the font, without a copy of them.
OpenedFontFile OpenFontFileInPlace(std::string_view bytes, int face, int pixelSize);
