/*
 * Turns the text of a list file into characters, and refuses a list that can make no set because
 * it is empty or holds more than kMaxUnicodeGlyphs.
 */
#include "char_lists.h"

#include <utility>

#include "io/file_io.h"
#include "model/font.h"
#include "text/char_list.h"

std::string CharListRefusal(size_t count) {
  if (count == 0) return "the list holds no character";
  if (count > static_cast<size_t>(kMaxUnicodeGlyphs))
    return std::to_string(count) + " characters: a Unicode set holds at most " +
           std::to_string(kMaxUnicodeGlyphs);
  return {};
}

std::optional<std::string> ReadCharsFrom(const std::string& path, std::vector<char32_t>& chars) {
  const FileReadResult file = ReadWholeFile(path);
  if (!file.ok) return "--chars-from: " + file.error;
  CharListResult list = CharsOfText(file.bytes);
  if (!list.error.empty()) return "--chars-from: " + ReadablePath(path) + ": " + list.error;
  if (const std::string refusal = CharListRefusal(list.chars.size()); !refusal.empty())
    return "--chars-from: " + ReadablePath(path) + ": " + refusal;
  // Reached on success alone: each refusal above returns first and leaves the caller's chars as
  // they were.
  chars = std::move(list.chars);
  return std::nullopt;
}
