#pragma once
// Damage that FreeType passes over in silence: it loads an OpenType font
// whose tables run past its end, so a damaged font would import as a set
// with holes. Returns the reason (Russian or English) or nullopt for a
// sound file. BDF damage is the BDF reader's own (formats/bdf.h).
#include <optional>
#include <string>
#include <string_view>

// An sfnt (OpenType, TrueType) font: a table directory or a table that
// reaches past the end of the file.
std::optional<std::string> SfntDamage(std::string_view bytes);
