#pragma once
// Windows-1251, the code page of the files and of the character column.
#include <cstdint>
#include <string>
#include <string_view>

// The Unicode code point of a Windows-1251 byte (0x98, undefined, gives U+FFFD).
char32_t Cp1251ToUnicode(uint8_t byte);
// UTF-8 text to Windows-1251; characters it lacks become '?'.
std::string Utf8ToCp1251(std::string_view utf8);
// Windows-1251 bytes to UTF-8.
std::string Cp1251ToUtf8(std::string_view bytes);
