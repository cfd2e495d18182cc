#include "text/cp1251.h"

#include <array>

#include "text/code_page.h"

namespace {

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at pos and advances pos; nullopt for a malformed
// one (overlong forms and surrogates included), pos then moves by one byte.
std::optional<char32_t> DecodeUtf8(std::string_view s, size_t& pos) {
  const auto lead = static_cast<uint8_t>(s[pos]);
  int length = 0;
  char32_t cp = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, smallest = 0x10000;
  } else {
    ++pos;
    return std::nullopt;
  }
  if (pos + length > s.size()) {
    ++pos;
    return std::nullopt;
  }
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(s[pos + i]);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return std::nullopt;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  if (cp < smallest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return std::nullopt;
  }
  pos += length;
  return cp;
}

}  // namespace

// The code page's own table, with the contiguous А..я and ASCII taken
// first: text is mostly those.
char32_t Cp1251ToUnicode(uint8_t byte) {
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
  return CodeToUnicode(CodePage::Windows1251, byte).value_or(0xFFFD);
}

std::optional<uint8_t> UnicodeToCp1251(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<uint8_t>(codePoint);
  if (codePoint >= 0x0410 && codePoint <= 0x044F)
    return static_cast<uint8_t>(0xC0 + (codePoint - 0x0410));
  return UnicodeToCode(CodePage::Windows1251, codePoint);
}

std::string Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t pos = 0;
  while (pos < utf8.size()) {
    const std::optional<char32_t> cp = DecodeUtf8(utf8, pos);
    const std::optional<uint8_t> byte = cp ? UnicodeToCp1251(*cp) : std::nullopt;
    out.push_back(byte ? static_cast<char>(*byte) : '?');
  }
  return out;
}

std::string Cp1251ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) AppendUtf8(out, Cp1251ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

std::string CodeTitle(int code, bool utf8, CodePage page) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  auto hex = [](unsigned value, int digits) {
    std::string text(static_cast<size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
      text[static_cast<size_t>(i)] = kDigits[value & 15];
    return text;
  };
  std::string title = std::to_string(code) + " 0x" + hex(static_cast<unsigned>(code), 2);
  const std::optional<char32_t> character = CodeToUnicode(page, code);
  if (!character) return title;  // a code of no character
  title += " U+" + hex(*character, 4);
  // Controls, the spaces and the soft hyphen show nothing.
  const char32_t c = *character;
  const bool visible = c > 0x20 && !(c >= 0x7F && c <= 0xA0) && c != 0xAD;
  if (visible && (c < 0x80 || utf8)) {
    title += " '";
    AppendUtf8(title, c);
    title += "'";
  }
  return title;
}
