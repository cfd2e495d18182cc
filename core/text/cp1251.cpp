#include "text/cp1251.h"

#include <array>

#include "text/char_list.h"
#include "text/code_page.h"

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
