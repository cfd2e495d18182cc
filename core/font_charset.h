#pragma once
// The character sets bitmap fonts name in their registry and encoding, and
// the 8-bit code tables behind them. The X11 fonts come in ISO 8859-1,
// ISO 8859-5 and KOI8-R besides Unicode.
#include <cstdint>
#include <optional>
#include <string_view>

enum class FontCharset { Unicode, Latin1, Iso8859_5, Koi8R, Cp1251 };

// From a registry and an encoding such as "ISO8859" and "5" or "KOI8" and "R",
// in any letter case; nullopt for a set without a table here.
std::optional<FontCharset> FontCharsetOf(std::string_view registry, std::string_view encoding);

// The character a font code stands for; nullopt when the code stands for none
// (outside the table, or 0x98 of Windows-1251).
std::optional<char32_t> FontCodeToUnicode(FontCharset charset, uint32_t code);

char32_t Koi8rToUnicode(uint8_t byte);
char32_t Iso8859_5ToUnicode(uint8_t byte);
