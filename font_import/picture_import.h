#pragma once
// A PNG picture sheet into a set, its data unpacked by core's own inflate.
#include <optional>
#include <string>
#include <string_view>

#include "fonts/picture_sheet.h"

// A zlib stream of at most limit bytes; nullopt when damaged or longer.
std::optional<std::string> InflateZlib(std::string_view stream, size_t limit);

// Refused with the file's name and the reason.
FontImport ImportPictureSheet(std::string_view bytes, std::string_view fileName,
                              const SheetOptions& options);
