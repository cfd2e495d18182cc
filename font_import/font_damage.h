#pragma once
// Damage that FreeType passes over in silence: it reads bad BDF rows as blank,
// takes a BDF's CHARS count on trust and loads an OpenType font whose tables
// run past its end, so a damaged font would import as a set with holes.
// Each returns the reason (Russian or English) or nullopt for a sound file.
#include <optional>
#include <string>
#include <string_view>

// A BDF text: no CHARS line, a BBX of negative size, a bitmap row that is not hexadecimal,
// fewer rows than the BBX promises after BITMAP, CHARS above the glyphs the
// file holds. The reason names the line.
std::optional<std::string> BdfDamage(std::string_view text);

// An sfnt (OpenType, TrueType) font: a table directory or a table that
// reaches past the end of the file.
std::optional<std::string> SfntDamage(std::string_view bytes);
