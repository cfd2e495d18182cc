/*
 * Reads and writes fonts as text with one glyph a line: the character's hex code, a colon and the
 * dots as hex digits, row after row. The reader checks each line on its own, collects the glyphs
 * together with their line numbers, and sorts them by character if the file was out of order, so
 * that a repeated character is refused with both lines named. The writer picks one glyph for each
 * character, ascending, and chooses 8 or 16 columns for it. It does not check the set's size
 * itself; the last function gives the reason when a set cannot be written.
 */
#include "fonts/unifont_hex.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "text/language.h"

namespace {

constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char kDigits[] = "0123456789ABCDEF";

// A table, so that a line of 64 digits costs no branch on its letters.
constexpr std::array<int8_t, 256> kNibble = [] {
  std::array<int8_t, 256> table{};
  // A value of -1 marks what is no hex digit, so callers need only test the sign.
  table.fill(-1);
  for (int i = 0; i < 10; ++i) table['0' + i] = static_cast<int8_t>(i);
  for (int i = 0; i < 6; ++i) {
    table['A' + i] = static_cast<int8_t>(10 + i);
    table['a' + i] = static_cast<int8_t>(10 + i);
  }
  return table;
}();

// Without the cast, a byte of 0x80 or more could become a negative index where char is signed.
int NibbleOf(char c) { return kNibble[static_cast<unsigned char>(c)]; }

std::string UPlus(char32_t c) {
  std::string text = "U+";
  // At least four digits, and more only when needed: U+0041, U+1F600, U+10FFFF. The writer takes
  // its codes from here too, without the first two characters.
  const int digits = c > 0xFFFF ? (c > 0xFFFFF ? 6 : 5) : 4;
  for (int i = digits - 1; i >= 0; --i) text += kDigits[(c >> (4 * i)) & 0xF];
  return text;
}

UnifontHexReadResult Refused(int line, const std::string& reason) {
  UnifontHexReadResult result;
  result.error = InLanguage("строка ", "line ") + std::to_string(line) + ": " + reason;
  return result;
}

// The glyph of a line's dots, or the reason they are not one.
std::optional<std::string> ReadDots(std::string_view digits, FontGlyph& glyph) {
  if (digits.size() != 32 && digits.size() != 64 && digits.size() != 96 && digits.size() != 128)
    return std::to_string(digits.size()) +
           InLanguage(" цифр точек глифа: нужно 32, 64, 96 или 128",
                      " digits of the glyph's dots: 32, 64, 96 or 128 are needed");
  // Every row has the same number of digits, so the length alone gives the width: 32 digits over
  // 16 rows are 2 a row, or 8 dots, and 128 digits are 32 dots.
  const size_t perRow = digits.size() / kUnifontRows;
  glyph.width = static_cast<int>(perRow * 4);
  glyph.height = kUnifontRows;
  glyph.advance = glyph.width;
  // One byte a dot, row by row. The size is exact for four dots a digit, so the pointer below
  // stays inside the vector.
  glyph.dots.resize(digits.size() * 4);
  uint8_t* dot = glyph.dots.data();
  for (char c : digits) {
    const int nibble = NibbleOf(c);
    if (nibble < 0)
      return InLanguage("не шестнадцатеричная цифра в точках глифа",
                        "not a hex digit in the glyph's dots");
    // The high bit is the leftmost dot: the digit 9 gives 1, 0, 0, 1.
    for (int bit = 3; bit >= 0; --bit) *dot++ = static_cast<uint8_t>(nibble >> bit & 1);
  }
  return std::nullopt;
}

// The character a line's code names, or the reason it names none.
std::variant<char32_t, std::string> ReadCode(std::string_view code) {
  // The limit of six digits also keeps the value within 24 bits, so the shifts below lose nothing.
  if (code.size() < 4 || code.size() > 6)
    return InLanguage("код символа должен быть из 4-6 шестнадцатеричных цифр",
                      "the character's code must be 4 to 6 hex digits");
  char32_t value = 0;
  for (char c : code) {
    const int nibble = NibbleOf(c);
    if (nibble < 0)
      return InLanguage("не шестнадцатеричная цифра в коде символа",
                        "not a hex digit in the character's code");
    value = value << 4 | static_cast<char32_t>(nibble);
  }
  // Surrogates are halves of UTF-16 pairs and not characters, so they are refused along with
  // values above the last code point.
  if (value > kLastCharacter || (value >= 0xD800 && value <= 0xDFFF))
    return UPlus(value) + InLanguage(" не символ Unicode", " is not a Unicode character");
  return value;
}

}  // namespace

UnifontHexReadResult ReadUnifontHex(std::string_view bytes) {
  UnifontHexReadResult result;
  BitmapFont& font = result.font;
  font.cellHeight = kUnifontRows;
  std::vector<int> lineOf;  // of each glyph
  bool sorted = true;
  int line = 0;
  for (size_t pos = 0; pos < bytes.size();) {
    size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view text = bytes.substr(pos, end - pos);
    // May end up one past the size when the last line has no newline; the loop's condition then
    // stops it.
    pos = end + 1;
    ++line;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    // Blank lines are skipped but already counted, so the numbers in messages match the file.
    if (text.empty()) continue;
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
      return Refused(line, InLanguage("нет двоеточия после кода символа",
                                      "no colon after the character's code"));
    const auto code = ReadCode(text.substr(0, colon));
    if (const std::string* reason = std::get_if<std::string>(&code)) return Refused(line, *reason);
    const char32_t character = std::get<char32_t>(code);
    FontGlyph glyph;
    if (const std::optional<std::string> reason = ReadDots(text.substr(colon + 1), glyph))
      return Refused(line, *reason);
    // In an ascending file a repeat can only be next to its twin, so this comparison finds it
    // without sorting. Once one line is out of order the flag stays false, and repeats further
    // apart are left to the check after the loop.
    if (!font.glyphs.empty()) {
      const char32_t last = font.glyphs.back().characters[0];
      if (character == last)
        return Refused(line, UPlus(character) + InLanguage(" уже был в строке ", " is on line ") +
                                 std::to_string(lineOf.back()) +
                                 InLanguage("", " already"));
      sorted = sorted && character > last;
    }
    glyph.characters = {character};
    glyph.codes = {static_cast<uint32_t>(character)};
    // The cell takes the widest glyph. This must come before the glyph is moved away.
    font.cellWidth = std::max(font.cellWidth, glyph.width);
    font.glyphs.push_back(std::move(glyph));
    lineOf.push_back(line);
  }
  if (font.glyphs.empty()) {
    result.error = InLanguage("в файле нет глифов", "the file has no glyphs");
    return result;
  }
  if (!sorted) {
    // Positions are sorted instead of glyphs, so that each still leads to its line number in
    // lineOf.
    std::vector<size_t> order(font.glyphs.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable, so that of a repeated character the later line is named.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      return font.glyphs[a].characters[0] < font.glyphs[b].characters[0];
    });
    for (size_t i = 1; i < order.size(); ++i) {
      const char32_t character = font.glyphs[order[i]].characters[0];
      if (character == font.glyphs[order[i - 1]].characters[0])
        return Refused(lineOf[order[i]],
                       UPlus(character) + InLanguage(" уже был в строке ", " is on line ") +
                           std::to_string(lineOf[order[i - 1]]) + InLanguage("", " already"));
    }
    std::vector<FontGlyph> glyphs;
    glyphs.reserve(order.size());
    // Each position occurs once in the order, so no glyph is moved from twice.
    for (size_t index : order) glyphs.push_back(std::move(font.glyphs[index]));
    font.glyphs = std::move(glyphs);
  }
  result.ok = true;
  return result;
}

namespace {

// The glyphs to write, ascending by character: of a page's codes that stand
// for one character, the first.
std::vector<std::pair<char32_t, int>> GlyphsToWrite(const Font& font) {
  std::vector<std::pair<char32_t, int>> glyphs;
  for (int g = 0; g < font.KS; ++g)
    if (const std::optional<char32_t> c = font.CharacterOf(g)) glyphs.emplace_back(*c, g);
  // Glyphs come in by ascending code and a stable sort keeps that order among equals, so unique,
  // which keeps the first of a run, leaves the lowest code. If codes 5 and 9 stand for one
  // character, 5 is written.
  std::stable_sort(glyphs.begin(), glyphs.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  glyphs.erase(std::unique(glyphs.begin(), glyphs.end(),
                           [](const auto& a, const auto& b) { return a.first == b.first; }),
               glyphs.end());
  return glyphs;
}

// Whether glyph g goes in 8 columns: a set of 8, or a glyph of advance at
// most 8 whose dots all lie in them.
bool IsNarrow(const Font& font, int g, const DotMatrix& dots) {
  if (font.X <= 8) return true;
  // A wide advance keeps 16 columns even when the right half is empty, so that the width is not
  // lost on reading back.
  if (font.Width(g) > 8) return false;
  for (int x = 8; x < font.X; ++x)
    for (int y = 0; y < kUnifontRows; ++y)
      if (dots[x][y]) return false;
  return true;
}

}  // namespace

std::string WriteUnifontHex(const Font& font, const OutputOptions&) {
  std::string text;
  const std::vector<std::pair<char32_t, int>> glyphs = GlyphsToWrite(font);
  // The longest line is 72 bytes: six digits of code, the colon, 64 digits of dots and the
  // newline.
  text.reserve(glyphs.size() * 72);
  for (const auto& [character, g] : glyphs) {
    const std::string code = UPlus(character);
    // Copies from position 2 to the end, leaving out the "U+".
    text.append(code, 2);
    text += ':';
    const DotMatrix& dots = font.OutputDots(g);
    const int width = IsNarrow(font, g, dots) ? 8 : 16;
    for (int y = 0; y < kUnifontRows; ++y)
      for (int x = 0; x < width; x += 4)
        text += kDigits[dots[x][y] << 3 | dots[x + 1][y] << 2 | dots[x + 2][y] << 1 |
                        dots[x + 3][y]];
    text += '\n';
  }
  return text;
}

std::string UnifontHexUnfit(const Font& font, const OutputOptions&) {
  // The writer reads 16 rows and whole groups of four columns, so a set of another size would be
  // cut or read past its edge.
  if ((font.X != 8 && font.X != 16) || font.Y != kUnifontRows)
    return InLanguage("в .hex Unifont пишутся наборы 8x16 и 16x16, а не ",
                      "a Unifont .hex holds sets of 8x16 or 16x16, not ") +
           std::to_string(font.X) + "x" + std::to_string(font.Y);
  for (int g = 0; g < font.KS; ++g)
    if (font.CharacterOf(g)) return {};
  return InLanguage(
      "в наборе нет ни одного символа Unicode, а .hex Unifont хранит глифы под символами",
      "the set has no Unicode character, and a Unifont .hex keeps glyphs under characters");
}
