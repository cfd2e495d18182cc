/*
 * Derives a file's kind from the extension of its path alone, in either ASCII letter case, without
 * opening the file.
 */
#include "file_kind.h"

#include <algorithm>
#include <string>

std::optional<FileKind> FileKindOf(std::string_view path) {
  // Cutting at the last slash first keeps a directory's dot out: "fonts.h/readme" has no extension
  // and gives nullopt.
  const size_t slash = path.find_last_of('/');
  const std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = base.find_last_of('.');
  if (dot == std::string_view::npos) return std::nullopt;
  std::string extension(base.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  if (extension == "sam") return FileKind::Sam;
  if (extension == "heh") return FileKind::Heh;
  if (extension == "heb") return FileKind::Heb;
  if (extension == "h") return FileKind::CHeader;
  if (extension == "c") return FileKind::CSource;
  return std::nullopt;
}
