/*
 * Tells a file's kind from its name alone, without opening it: the folder part is cut off, capital
 * letters are lowered, one ".gz" is dropped, and what follows the last dot is matched.
 */
#include "io/file_kind.h"

#include <algorithm>
#include <string>

bool IsFontKind(FileKind kind) {
  return kind == FileKind::Bdf || kind == FileKind::Pcf || kind == FileKind::Otb ||
         kind == FileKind::Psf;
}

std::optional<FileKind> FileKindOf(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  // Without the cut, a dot in a folder's name, as in "old.bdf/notes", would pass for the start of
  // an extension.
  std::string base(slash == std::string_view::npos ? path : path.substr(slash + 1));
  std::transform(base.begin(), base.end(), base.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  // The font readers unpack gzip themselves; ".psfu" is the usual name of a
  // console font with a Unicode table.
  const bool gzipped = base.ends_with(".gz");
  if (gzipped) base.resize(base.size() - 3);
  const size_t dot = base.find_last_of('.');
  // A bare ".gz" ends here too: with its suffix dropped, nothing is left to hold a dot.
  if (dot == std::string::npos) return std::nullopt;
  const std::string extension = base.substr(dot + 1);
  // Only a font is ever read packed.
  if (gzipped && extension != "bdf" && extension != "pcf" && extension != "psf" &&
      extension != "psfu")
    return std::nullopt;
  if (extension == "sam") return FileKind::Sam;
  if (extension == "heh") return FileKind::Heh;
  if (extension == "heb") return FileKind::Heb;
  if (extension == "h") return FileKind::CHeader;
  if (extension == "c") return FileKind::CSource;
  if (extension == "bdf") return FileKind::Bdf;
  if (extension == "pcf") return FileKind::Pcf;
  if (extension == "otb") return FileKind::Otb;
  if (extension == "psf" || extension == "psfu") return FileKind::Psf;
  return std::nullopt;
}
