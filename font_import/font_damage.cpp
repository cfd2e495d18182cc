#include "font_damage.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <vector>

#include "text/language.h"
#include "text/reader_text.h"

namespace {

// A table: every byte of every bitmap row passes here.
constexpr auto kHexDigits = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[c] = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  return table;
}();

bool IsHexDigit(char c) { return kHexDigits[static_cast<unsigned char>(c)]; }

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
    line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

bool StartsWithWord(std::string_view line, std::string_view word) {
  return line.substr(0, word.size()) == word &&
         (line.size() == word.size() || line[word.size()] == ' ' || line[word.size()] == '\t');
}

// The whitespace-separated integers after the keyword.
std::vector<long long> NumbersAfter(std::string_view line, std::string_view word) {
  std::vector<long long> numbers;
  const char* p = line.data() + word.size();
  const char* end = line.data() + line.size();
  while (p < end) {
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    if (p == end) break;
    long long value = 0;
    const auto [next, error] = std::from_chars(p, end, value);
    if (error != std::errc()) break;
    numbers.push_back(value);
    p = next;
  }
  return numbers;
}

uint32_t BigEndian32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

std::optional<std::string> BdfDamage(std::string_view text) {
  long long declaredChars = -1;
  int charsLine = 0;
  long long glyphs = 0;
  long long rowsPromised = 0;  // of the glyph being read
  long long rowsLeft = -1;     // after BITMAP; -1 outside a bitmap
  int bitmapLine = 0;
  int lineNumber = 0;
  size_t at = 0;
  while (at < text.size()) {
    const size_t newline = text.find('\n', at);
    const std::string_view line = Trimmed(
        text.substr(at, newline == std::string_view::npos ? text.size() - at : newline - at));
    at = newline == std::string_view::npos ? text.size() : newline + 1;
    ++lineNumber;
    if (rowsLeft >= 0) {
      if (!line.empty() && line[0] == 'E' && line == "ENDCHAR") {
        if (rowsLeft > 0)
          return AtLine(bitmapLine, InLanguage("в глифе ", "the glyph has ") +
                                        std::to_string(rowsPromised - rowsLeft) +
                                        InLanguage(" строк точек из ", " dot rows of the ") +
                                        std::to_string(rowsPromised) +
                                        InLanguage(", обещанных BBX", " its BBX promises"));
        rowsLeft = -1;
        continue;
      }
      if (!std::all_of(line.begin(), line.end(), IsHexDigit))
        return AtLine(lineNumber, InLanguage("строка точек не шестнадцатеричная: ",
                                             "a dot row that is not hexadecimal: ") +
                                      QuoteFileText(line));
      if (!line.empty()) --rowsLeft;
      continue;
    }
    if (StartsWithWord(line, "CHARS")) {
      const std::vector<long long> numbers = NumbersAfter(line, "CHARS");
      if (!numbers.empty()) declaredChars = numbers[0], charsLine = lineNumber;
    } else if (StartsWithWord(line, "STARTCHAR")) {
      ++glyphs;
      rowsPromised = 0;
    } else if (StartsWithWord(line, "BBX")) {
      const std::vector<long long> numbers = NumbersAfter(line, "BBX");
      if (numbers.size() >= 2 && (numbers[0] < 0 || numbers[1] < 0))
        return AtLine(lineNumber,
                      InLanguage("BBX отрицательного размера: ", "a BBX of negative size: ") +
                          QuoteFileText(line));
      if (numbers.size() >= 2) rowsPromised = numbers[1];
    } else if (line == "BITMAP") {
      rowsLeft = rowsPromised;
      bitmapLine = lineNumber;
    }
  }
  if (rowsLeft > 0)
    return AtLine(bitmapLine,
                  InLanguage("файл кончился внутри глифа", "the file ends inside a glyph"));
  // FreeType reads no glyph of a BDF without it.
  if (declaredChars < 0) return InLanguage("нет строки CHARS", "no CHARS line");
  if (declaredChars > glyphs)
    return AtLine(charsLine, "CHARS " + std::to_string(declaredChars) +
                                 InLanguage(", а глифов в файле ", ", but the file holds ") +
                                 std::to_string(glyphs) + InLanguage("", " glyphs"));
  return std::nullopt;
}

std::optional<std::string> SfntDamage(std::string_view bytes) {
  const std::string cutOff = InLanguage("файл обрезан: таблица ", "the file is cut off: table ");
  if (bytes.size() < 12)
    return InLanguage("файл обрезан внутри заголовка", "the file is cut off inside its header");
  const size_t tables =
      static_cast<unsigned char>(bytes[4]) << 8 | static_cast<unsigned char>(bytes[5]);
  if (bytes.size() < 12 + 16 * tables)
    return InLanguage("файл обрезан внутри списка таблиц",
                      "the file is cut off inside its table directory");
  for (size_t i = 0; i < tables; ++i) {
    const size_t entry = 12 + 16 * i;
    const uint64_t offset = BigEndian32(bytes, entry + 8);
    const uint64_t length = BigEndian32(bytes, entry + 12);
    if (offset + length > bytes.size())
      return cutOff + QuoteFileText(bytes.substr(entry, 4)) +
             InLanguage(" кончается за концом файла", " ends past the end of the file");
  }
  return std::nullopt;
}
