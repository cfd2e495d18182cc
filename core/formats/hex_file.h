#pragma once
// ".heh" (eight bytes a ".DB" line) and ".heb" (one byte a line with its bits
// as a comment) assembler files: six comment lines, the label line
// "s5x7_256_VLS:", then the bytes of glyphs 0..KS-1. Windows-1251, CR LF.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/table.h"
#include "io/read_result.h"
#include "model/font.h"

// The bytes of the HEX file of font for font.Layout (its hexKind picks the kind).
std::string WriteHexFile(const Font& font);

// The label line without its line end, as "s5x7_256_VLS:".
std::string LabelLine(const Font& font);

// The kind told by the name's last three characters, in any letter case;
// nullopt for any other ending.
std::optional<HexKind> HexKindOfFileName(std::string_view fileName);

// Parses and checks the whole file; only when it is accepted sets X, Y, KS,
// the dots (rest of the set cleared), font.Layout (kind = the given kind) and
// fileLetters. NotHex (nothing changed): line 7 missing, empty or not
// beginning with "s". Refused (nothing changed): label X or Y outside 3..64,
// KS outside 1..256, a label number that is not plain decimal, layout letters
// other than V/G, H/L, S/R, a character that is no hex digit where one
// belongs, fewer bytes than the KS glyphs need. Lines 1..6 are not read; the
// label and the data lines are read by position, as the writer lays them out.
// The layout letters of an accepted file, as written in it, go to fileLetters.
using HexLetters = std::array<std::string, 3>;
ReadResult ReadHexFile(Font& font, std::string_view bytes, HexKind kind, HexLetters& fileLetters);

// Eight binary digits, most significant first: 14 -> "00001110". Only the low
// eight bits of value count.
std::string ByteToBinary(int value);
// "0".."9", "A".."F" and "a".."f" -> 0..15; anything else -1.
int HexDigitValue(char c);

// The table's entry points: the options a row is given.
std::string WriteHehFile(const Font& font, const OutputOptions& options);
std::string WriteHebFile(const Font& font, const OutputOptions& options);
