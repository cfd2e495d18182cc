#pragma once
// The fill from a font file, in the bitmap font module beside FreeType's
// other readers: a TrueType or OpenType file needs neither the toolkit nor
// an installed font.
#include <optional>
#include <string>
#include <string_view>

#include "command_line.h"
#include "font_module.h"
#include "model/font.h"

constexpr char kFontFileEntry[] = "rastrion_bitmap_module_fill";
using FontFileFill = void (*)(int version, std::string_view bytes, const FontRequest& request,
                              Font& set, FontModuleResult& result);

// In the module: sets X, Y and KS (or the characters) and fills the set
// from the file's bytes; the error names the file.
std::optional<std::string> FillSetFromFontFile(std::string_view bytes, const FontRequest& font,
                                               Font& set);

// In the converter: reads the file, loads the module and fills the set.
std::optional<std::string> FillSetThroughModule(const FontRequest& font, Font& set);
