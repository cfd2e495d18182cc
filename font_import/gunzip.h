#pragma once
// gzip members to their bytes, with a ceiling, so that a small file cannot
// claim all memory.
#include <optional>
#include <string>
#include <string_view>

bool LooksLikeGzip(std::string_view bytes);

enum class GunzipLimit {
  Refuse,  // more than limit bytes: nullopt
  Stop,    // more than limit bytes: the first limit of them
};

// nullopt when the data is damaged (or too long, see GunzipLimit).
std::optional<std::string> Gunzip(std::string_view bytes, size_t limit, GunzipLimit atLimit);
