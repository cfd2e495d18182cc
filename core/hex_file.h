#pragma once
// ".heh" (eight bytes a ".DB" line) and ".heb" (one byte a line with its bits
// as a comment) assembler files: six comment lines, the label line
// "s5x7_256_VLS:", then the bytes of glyphs 0..KS-1.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "read_result.h"
#include "workspace.h"

// The bytes of the HEX file of ws for ws.Layout (its hexKind picks the kind).
std::string WriteHexFile(const Workspace& ws);

// The label line without its line end, as "s5x7_256_VLS:".
std::string LabelLine(const Workspace& ws);

// The kind told by the name's last three characters, in any letter case;
// nullopt for any other ending.
std::optional<HexKind> HexKindOfFileName(std::string_view fileName);

// Parses the whole file; on success sets X, Y, KS, the dots (rest of the set
// cleared), ws.Layout (the kind included) and HexFileLetters.
ReadResult ReadHexFile(Workspace& ws, std::string_view bytes, HexKind kind);

// Eight binary digits, most significant first: 14 -> "00001110".
std::string ByteToBinary(int value);
// "0".."9", "A".."F" and "a".."f" -> 0..15; anything else -1.
int HexDigitValue(char c);
