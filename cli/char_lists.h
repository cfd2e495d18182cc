#pragma once
// The character lists of the converter's command line: what makes no set,
// and the characters of --chars-from's file.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Why a list of `count` characters makes no set (none, or more than a
// Unicode set holds); empty when it does.
std::string CharListRefusal(size_t count);

// The characters of --chars-from's file into chars, or why not.
std::optional<std::string> ReadCharsFrom(const std::string& path, std::vector<char32_t>& chars);
