/*
 * Turns the registry and encoding names of a bitmap font into a FontCharset, and then the font's
 * codes into Unicode characters. Codes outside the chosen set give nullopt rather than a
 * substitute character.
 */
#include "font_charset.h"

#include <string>

#include "code_page.h"
#include "cp1251.h"

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace

// Both pages give every byte a character.
char32_t Koi8rToUnicode(uint8_t byte) { return *CodeToUnicode(CodePage::Koi8R, byte); }

char32_t Iso8859_5ToUnicode(uint8_t byte) { return *CodeToUnicode(CodePage::Iso8859_5, byte); }

std::optional<FontCharset> FontCharsetOf(std::string_view registry, std::string_view encoding) {
  const std::string name = Lower(registry) + "-" + Lower(encoding);
  // The registry alone decides here, so any encoding after iso10646 is taken as Unicode.
  if (Lower(registry) == "iso10646") return FontCharset::Unicode;
  if (name == "iso8859-1") return FontCharset::Latin1;
  if (name == "iso8859-5") return FontCharset::Iso8859_5;
  if (name == "koi8-r") return FontCharset::Koi8R;
  if (name == "microsoft-cp1251") return FontCharset::Cp1251;
  return std::nullopt;
}

std::optional<char32_t> FontCodeToUnicode(FontCharset charset, uint32_t code) {
  if (charset == FontCharset::Unicode) {
    // Surrogates are no characters of their own, and nothing lies above 0x10FFFF.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return static_cast<char32_t>(code);
  }
  if (code > 0xFF) return std::nullopt;
  const auto byte = static_cast<uint8_t>(code);
  switch (charset) {
    case FontCharset::Latin1:
      // Latin-1 codes equal their Unicode values.
      return byte;
    case FontCharset::Iso8859_5:
      return Iso8859_5ToUnicode(byte);
    case FontCharset::Koi8R:
      return Koi8rToUnicode(byte);
    case FontCharset::Cp1251:
    case FontCharset::Unicode:
      break;
  }
  // Only Cp1251 gets this far, as Unicode returned before the switch.
  if (byte == 0x98) return std::nullopt;
  return Cp1251ToUnicode(byte);
}
