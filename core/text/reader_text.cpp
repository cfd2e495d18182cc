/*
 * Reads and writes decimal numbers and lists of codes, and turns raw file bytes into text fit for
 * a message. DecimalRunLines and AppendDecimalRuns are the two directions of one notation, the
 * first folding neighbouring codes into N-M and the second unfolding them from words whose keyword
 * is already gone. Mind the results: nullopt from the number parsers means failure, from
 * AppendDecimalRuns success. A refused word is quoted through QuoteFileText, which relies on
 * ShownFileText to settle its encoding and length.
 */
#include "text/reader_text.h"

#include "text/cp1251.h"
#include "text/language.h"

std::optional<int> ParseDecimal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  constexpr int kCeiling = 1'000'000'000;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // The ceiling is applied before multiplying: below 100000000 the result is at most 999999999,
    // so int cannot overflow. The loop still runs on, so a letter after a very long number is
    // refused.
    value = value >= kCeiling / 10 ? kCeiling : value * 10 + (c - '0');
  }
  return value;
}

std::optional<int> ParseSignedDecimal(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  // One sign at most is removed; "+-5" and a lone "-" leave text that ParseDecimal refuses.
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  const std::optional<int> value = ParseDecimal(text);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

std::vector<std::string> DecimalRunLines(std::string_view keyword, const std::vector<int>& sorted) {
  // "absent" and the widest word, " 100-255", stay well under 100.
  constexpr size_t kMostChars = 90;
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < sorted.size();) {
    // Codes 0, 1, 2, 5 give the words "0-2" and "5". A repeated code would end the run and be
    // written again, which AppendDecimalRuns refuses as out of order.
    size_t last = i;
    while (last + 1 < sorted.size() && sorted[last + 1] == sorted[last] + 1) ++last;
    std::string word = std::to_string(sorted[i]);
    if (last > i) word += "-" + std::to_string(sorted[last]);
    if (!line.empty() && line.size() + 1 + word.size() > kMostChars) {
      lines.push_back(std::move(line));
      line.clear();
    }
    // The keyword goes in only when a word follows, so no codes give no lines, and a fresh line
    // always takes its word.
    if (line.empty()) line = keyword;
    line += " " + word;
    i = last + 1;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// Codes are appended word by word: after an error, `out` still holds those of the words before the
// bad one.
std::optional<std::string> AppendDecimalRuns(std::string_view words, int high,
                                             std::vector<int>& out) {
  const auto bad = [](std::string_view word, std::string_view why) {
    return QuoteFileText(word) + ": " + std::string(why);
  };
  size_t start = 0;
  while (true) {
    const size_t space = words.find(' ', start);
    // Words are parted by exactly one space. A doubled, leading or trailing space makes an empty
    // word, which ParseDecimal refuses, as it does empty `words`.
    const std::string_view word =
        words.substr(start, space == std::string_view::npos ? space : space - start);
    const size_t dash = word.find('-');
    const std::optional<int> first = ParseDecimal(word.substr(0, dash));
    // Only the first dash splits: "1-2-3" leaves "2-3" as the end and is refused, and so is "5-".
    const std::optional<int> last =
        dash == std::string_view::npos ? first : ParseDecimal(word.substr(dash + 1));
    if (!first || !last)
      return bad(word, InLanguage("ожидался код N или коды N-M", "expected a code N or codes N-M"));
    // Checked before the run is expanded, so a huge end cannot fill `out` with codes beyond
    // `high`.
    if (*first > high || *last > high)
      return bad(word,
                 InLanguage("код вне пределов 0..", "a code outside 0..") + std::to_string(high));
    // A single code has equal ends by construction, hence the test for a dash; "5-5" is refused.
    if (*last <= *first && dash != std::string_view::npos)
      return bad(word,
                 InLanguage("конец меньше начала или равен ему", "the end is not above the start"));
    // The last code may come from an earlier call: after 0-31, both "31" and "7" are refused.
    // Testing the start is enough, as the end is never below it.
    if (!out.empty() && *first <= out.back())
      return bad(word, InLanguage("не по порядку: после ", "out of order: after ") +
                           std::to_string(out.back()));
    for (int code = *first; code <= *last; ++code) out.push_back(code);
    if (space == std::string_view::npos) return std::nullopt;
    start = space + 1;
  }
}

namespace {

// The length of the well-formed UTF-8 sequence of more than one byte at
// text[i], or 0.
size_t Utf8SequenceAt(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i);
  // C0 and C1 could only begin overlong forms, and F5 upwards would pass U+10FFFF.
  const size_t length = c >= 0xC2 && c <= 0xDF   ? 2
                        : c >= 0xE0 && c <= 0xEF ? 3
                        : c >= 0xF0 && c <= 0xF4 ? 4
                                                 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  char32_t code = c & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i + k) & 0x3F);
  }
  const char32_t lowest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  // The bytes E0 80 80 have the right shape but decode to 0, below 0x800, so they are refused as
  // overlong.
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// Text of bytes above 0x7F that all make well-formed UTF-8: text in
// Windows-1251 nearly never does (its capitals would each have to be
// followed by a byte of 0x80..0xBF).
bool IsUtf8Text(std::string_view text) {
  bool wide = false;
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const size_t length = Utf8SequenceAt(text, i);
    if (length == 0) return false;
    wide = true;
    i += length;
  }
  // Plain ASCII and empty text give false; ShownFileText then takes the Windows-1251 path, which
  // leaves ASCII as it is.
  return wide;
}

}  // namespace

std::string ShownFileText(std::string_view raw) {
  constexpr size_t kMaxShown = 20;
  const auto control = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  };
  std::string shown;
  if (IsUtf8Text(raw)) {
    // Characters counted, not bytes; a sequence is never cut.
    size_t i = 0;
    for (size_t characters = 0; i < raw.size() && characters < kMaxShown; ++characters) {
      // IsUtf8Text has accepted the whole text, so the length is not 0 here and `i` always moves
      // on.
      const size_t length = static_cast<unsigned char>(raw[i]) < 0x80 ? 1 : Utf8SequenceAt(raw, i);
      if (length == 1)
        shown.push_back(control(raw[i]) ? '?' : raw[i]);
      else
        shown.append(raw, i, length);
      i += length;
    }
    // `i` falls short of the end only when the limit stopped the loop; exactly 20 characters get
    // no "…".
    return shown + (i < raw.size() ? "…" : "");
  }
  const bool cut = raw.size() > kMaxShown;
  // One byte is one character in this code page, so cutting by bytes before the conversion splits
  // nothing.
  for (char c : raw.substr(0, kMaxShown)) shown.push_back(control(c) ? '?' : c);
  return Cp1251ToUtf8(shown) + (cut ? "…" : "");
}

std::string QuoteFileText(std::string_view raw) {
  if (MessagesInEnglish()) return "\"" + ShownFileText(raw) + "\"";
  return "«" + ShownFileText(raw) + "»";
}

std::string AtLine(int line, std::string_view text) {
  return InLanguage("Строка ", "Line ") + std::to_string(line) + ": " + std::string(text);
}

std::string CountedNoun(int count, std::string_view one, std::string_view few,
                        std::string_view many) {
  const int lastTwo = count % 100;
  const int last = count % 10;
  // Tested before the last digit: 11 and 112 take `many`, though 21 takes `one` and 22 `few`.
  if (lastTwo >= 11 && lastTwo <= 14) return std::string(many);
  if (last == 1) return std::string(one);
  if (last >= 2 && last <= 4) return std::string(few);
  return std::string(many);
}
