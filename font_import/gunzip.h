#pragma once
// A gzip-compressed font unpacked by core's own inflate, with a ceiling, so
// that a small file cannot claim all memory; no compression library.
#include <optional>
#include <string>
#include <string_view>

#include "io/inflate.h"
#include "model/bitmap_font.h"

struct UnpackedFont {
  std::string bytes;
  std::optional<FontImport> refused;  // damaged or too long, with the file's name and the reason
};

// At most kMaxReadBytes unpacked.
UnpackedFont GunzipFont(std::string_view bytes, std::string_view fileName);
