#pragma once
// --check-text: the characters of the firmware's text that the set lacks,
// one line each on standard error as compilers tell their errors
// ("FILE:LINE:COLUMN: U+00B0 '°' is not in the set"), so that an editor or
// a CI log jumps to the place.
#include <string>
#include <vector>

#include "model/font.h"

// The status of a check: every character in the set, some missing, or a
// file that could not be read (told on standard error, the others still
// checked).
constexpr int kExitCharsMissing = 1;
constexpr int kExitCheckFailed = 2;

// The line told for one character the set lacks, without its line end.
std::string MissingCharLine(const std::string& path, int line, int column, char32_t value,
                            bool code);

int CheckTexts(const Font& set, const std::vector<std::string>& paths);
