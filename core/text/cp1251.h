#pragma once
// Windows-1251, the code page of the files and of the character column.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/code_page.h"

// The Unicode code point of a Windows-1251 byte (0x98, undefined, gives U+FFFD).
char32_t Cp1251ToUnicode(uint8_t byte);
// The Windows-1251 byte of a code point; nullopt when the code page lacks it.
std::optional<uint8_t> UnicodeToCp1251(char32_t codePoint);
// UTF-8 text to Windows-1251; characters it lacks, and bytes that are not
// valid UTF-8, become '?'.
std::string Utf8ToCp1251(std::string_view utf8);
// Windows-1251 bytes to UTF-8.
std::string Cp1251ToUtf8(std::string_view bytes);

// "65 0x41 U+0041 'A'", "198 0xC6 U+0416": a code as the comment lines of
// generated sources show it, its character that of `page`, ASCII only, so
// that -finput-charset=ascii and older compilers take them; a printable
// ASCII character is shown. With utf8 every character that can be seen is,
// in UTF-8 ("198 0xC6 U+0416 'Ж'").
std::string CodeTitle(int code, bool utf8 = false, CodePage page = CodePage::Windows1251);
// "1040 U+0410": glyph 1040 of a Unicode set and its character, shown as
// CodeTitle shows it.
std::string GlyphTitle(int glyph, char32_t character, bool utf8 = false);
