#pragma once
// The kind of a file as its name's extension tells it, for the editor and
// the converter alike.
#include <optional>
#include <string_view>

enum class FileKind { Sam, Heh, Heb, CHeader, CSource, Bdf, Pcf, Otb, Psf };

// Bitmap fonts: read as a new set; of them only BDF is also written.
bool IsFontKind(FileKind kind);

// The kind told by the extension after the last dot of the name, in any
// letter case; a font's may end in ".gz" too (".pcf.gz", ".psfu.gz"), and
// ".psfu" is a PSF. nullopt for any other extension or none.
std::optional<FileKind> FileKindOf(std::string_view path);
