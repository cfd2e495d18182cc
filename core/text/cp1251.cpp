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

namespace {

// " U+0416", and the character itself where it can be seen and may be shown.
void AppendCharacter(std::string& title, char32_t c, bool utf8) {
  title += " " + CodePointName(c);
  // Controls, the spaces and the soft hyphen show nothing.
  const bool visible = c > 0x20 && !(c >= 0x7F && c <= 0xA0) && c != 0xAD;
  if (visible && (c < 0x80 || utf8)) {
    title += " '";
    AppendUtf8(title, c);
    title += "'";
  }
}

}  // namespace

std::string CodeTitle(int code, bool utf8, CodePage page) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const unsigned byte = static_cast<unsigned>(code) & 0xFF;
  std::string title = std::to_string(code) + " 0x" + kDigits[byte >> 4] + kDigits[byte & 15];
  const std::optional<char32_t> character = CodeToUnicode(page, code);
  if (character) AppendCharacter(title, *character, utf8);  // none for a code of no character
  return title;
}

std::string GlyphTitle(int glyph, char32_t character, bool utf8) {
  std::string title = std::to_string(glyph);
  AppendCharacter(title, character, utf8);
  return title;
}
