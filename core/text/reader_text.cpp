#include "text/reader_text.h"

#include "text/cp1251.h"
#include "text/language.h"

std::optional<int> ParseDecimal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  constexpr int kCeiling = 1'000'000'000;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value >= kCeiling / 10 ? kCeiling : value * 10 + (c - '0');
  }
  return value;
}

std::optional<int> ParseSignedDecimal(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  const std::optional<int> value = ParseDecimal(text);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

namespace {

// The length of the well-formed UTF-8 sequence of more than one byte at
// text[i], or 0.
size_t Utf8SequenceAt(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i);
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
      const size_t length = static_cast<unsigned char>(raw[i]) < 0x80 ? 1 : Utf8SequenceAt(raw, i);
      if (length == 1)
        shown.push_back(control(raw[i]) ? '?' : raw[i]);
      else
        shown.append(raw, i, length);
      i += length;
    }
    return shown + (i < raw.size() ? "…" : "");
  }
  const bool cut = raw.size() > kMaxShown;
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
  if (lastTwo >= 11 && lastTwo <= 14) return std::string(many);
  if (last == 1) return std::string(one);
  if (last >= 2 && last <= 4) return std::string(few);
  return std::string(many);
}
