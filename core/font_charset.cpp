#include "font_charset.h"

#include <array>
#include <string>

#include "cp1251.h"

namespace {

// Bytes 0x80..0xFF: box drawing first, then the Cyrillic letters in the
// order of their Latin look-alikes, which is why no formula gives them.
constexpr std::array<char16_t, 128> kKoi8rUpperHalf = {
    0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C, 0x2524,  // 80
    0x252C, 0x2534, 0x253C, 0x2580, 0x2584, 0x2588, 0x258C, 0x2590,  // 88
    0x2591, 0x2592, 0x2593, 0x2320, 0x25A0, 0x2219, 0x221A, 0x2248,  // 90
    0x2264, 0x2265, 0x00A0, 0x2321, 0x00B0, 0x00B2, 0x00B7, 0x00F7,  // 98
    0x2550, 0x2551, 0x2552, 0x0451, 0x2553, 0x2554, 0x2555, 0x2556,  // A0
    0x2557, 0x2558, 0x2559, 0x255A, 0x255B, 0x255C, 0x255D, 0x255E,  // A8
    0x255F, 0x2560, 0x2561, 0x0401, 0x2562, 0x2563, 0x2564, 0x2565,  // B0
    0x2566, 0x2567, 0x2568, 0x2569, 0x256A, 0x256B, 0x256C, 0x00A9,  // B8
    0x044E, 0x0430, 0x0431, 0x0446, 0x0434, 0x0435, 0x0444, 0x0433,  // C0
    0x0445, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E,  // C8
    0x043F, 0x044F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0436, 0x0432,  // D0
    0x044C, 0x044B, 0x0437, 0x0448, 0x044D, 0x0449, 0x0447, 0x044A,  // D8
    0x042E, 0x0410, 0x0411, 0x0426, 0x0414, 0x0415, 0x0424, 0x0413,  // E0
    0x0425, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E,  // E8
    0x041F, 0x042F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0416, 0x0412,  // F0
    0x042C, 0x042B, 0x0417, 0x0428, 0x042D, 0x0429, 0x0427, 0x042A,  // F8
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace

char32_t Koi8rToUnicode(uint8_t byte) { return byte < 0x80 ? byte : kKoi8rUpperHalf[byte - 0x80]; }

char32_t Iso8859_5ToUnicode(uint8_t byte) {
  // Ё..Ќ, then Ў..џ run parallel to U+0401.., broken by three characters
  // that kept their Latin-1 or other places.
  if (byte < 0xA1 || byte == 0xAD) return byte;
  if (byte == 0xF0) return 0x2116;  // №
  if (byte == 0xFD) return 0x00A7;  // §
  return byte + 0x0360;
}

std::optional<FontCharset> FontCharsetOf(std::string_view registry, std::string_view encoding) {
  const std::string name = Lower(registry) + "-" + Lower(encoding);
  if (Lower(registry) == "iso10646") return FontCharset::Unicode;
  if (name == "iso8859-1") return FontCharset::Latin1;
  if (name == "iso8859-5") return FontCharset::Iso8859_5;
  if (name == "koi8-r") return FontCharset::Koi8R;
  if (name == "microsoft-cp1251") return FontCharset::Cp1251;
  return std::nullopt;
}

std::optional<char32_t> FontCodeToUnicode(FontCharset charset, uint32_t code) {
  if (charset == FontCharset::Unicode) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return static_cast<char32_t>(code);
  }
  if (code > 0xFF) return std::nullopt;
  const auto byte = static_cast<uint8_t>(code);
  switch (charset) {
    case FontCharset::Latin1:
      return byte;
    case FontCharset::Iso8859_5:
      return Iso8859_5ToUnicode(byte);
    case FontCharset::Koi8R:
      return Koi8rToUnicode(byte);
    case FontCharset::Cp1251:
    case FontCharset::Unicode:
      break;
  }
  if (byte == 0x98) return std::nullopt;
  return Cp1251ToUnicode(byte);
}
