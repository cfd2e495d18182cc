/*
 * Turns strict decimal text into numbers and raw file bytes into UTF-8 message text in the current
 * language; a failed parse is an empty optional, so the caller words the refusal.
 */
#include "reader_text.h"

#include "cp1251.h"
#include "language.h"

std::optional<int> ParseDecimal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  constexpr int kCeiling = 1'000'000'000;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Below 100000000 the step gives at most 999999999, so int cannot overflow; a tenth
    // significant digit gives the ceiling, which then holds while later characters are still
    // checked.
    value = value >= kCeiling / 10 ? kCeiling : value * 10 + (c - '0');
  }
  return value;
}

std::optional<int> ParseSignedDecimal(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  // Only one sign goes, so "+-5" and a lone "-" fail in ParseDecimal.
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  const std::optional<int> value = ParseDecimal(text);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

std::string ShownFileText(std::string_view raw) {
  constexpr size_t kMaxShown = 20;
  std::string shown;
  const bool cut = raw.size() > kMaxShown;
  // Cut before decoding, while a character is one byte; cutting the UTF-8 could split a letter.
  for (char c : raw.substr(0, kMaxShown)) {
    const auto byte = static_cast<unsigned char>(c);
    shown.push_back(byte < 0x20 || byte == 0x7F ? '?' : c);
  }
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
  // Tested before the last digit: 11 and 112 take many, but 21 takes one and 22 few.
  if (lastTwo >= 11 && lastTwo <= 14) return std::string(many);
  if (last == 1) return std::string(one);
  if (last >= 2 && last <= 4) return std::string(few);
  return std::string(many);
}
