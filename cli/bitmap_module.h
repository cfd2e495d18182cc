#pragma once
// The boundary between the converter and its bitmap font module, which holds
// FreeType for OTB input and font files by path.
#include <optional>
#include <string>
#include <string_view>

#include "fonts/picture_sheet.h"
#include "model/bitmap_font.h"

constexpr char kBitmapModuleFileName[] = "rastrion-convert-bitmap.so";

struct BitmapModuleResult {
  FontImport import;  // refused with its message, or the set to apply
  std::string notes;  // dropped dots and missing codes, empty when none
};

// Bumped whenever BitmapModuleResult or FontImport change shape.
constexpr int kBitmapModuleVersion = 6;

constexpr char kBitmapModuleEntry[] = "rastrion_bitmap_module_import";
using BitmapModuleImport = void (*)(int version, std::string_view bytes, std::string_view fileName,
                                    std::optional<int> strikePixels, ImportCodes codes,
                                    BitmapModuleResult& result);

// In the converter: loads the module and imports the font. A missing module
// is a refusal that says where it was looked for.
BitmapModuleResult ImportFontThroughModule(std::string_view bytes, const std::string& path,
                                           std::optional<int> strikePixels, ImportCodes codes);
