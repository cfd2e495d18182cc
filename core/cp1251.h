#pragma once
// Windows-1251, the code page of the files and of the character column.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The Unicode code point of a Windows-1251 byte (0x98, undefined, gives U+FFFD).
char32_t Cp1251ToUnicode(uint8_t byte);
// The Windows-1251 byte of a code point; nullopt when the code page lacks it.
std::optional<uint8_t> UnicodeToCp1251(char32_t codePoint);
// UTF-8 text to Windows-1251; characters it lacks, and bytes that are not
// valid UTF-8, become '?'.
std::string Utf8ToCp1251(std::string_view utf8);
// Windows-1251 bytes to UTF-8.
std::string Cp1251ToUtf8(std::string_view bytes);

// "65 0x41 'A'": a code as the comment lines of generated sources show it;
// the character only where one can be seen, in UTF-8, which compilers accept
// in comments.
std::string CodeTitle(int code);
