/*
 * Reads a text file, has its characters collected and finds those a font lacks. An error leaves
 * chars empty, so MissingChars passes over such a file without a check of its own.
 */
#include "checked_text.h"

#include <algorithm>

#include "io/file_io.h"

CheckedText CheckTextFile(const std::string& path) {
  CheckedText checked;
  checked.path = path;
  const FileReadResult file = ReadWholeFile(path);
  if (!file.ok) {
    checked.error = file.error;
    return checked;
  }
  TextCharsResult text = CharsOfFirmwareText(file.bytes, TextKindOfPath(path));
  if (!text.error.empty()) {
    checked.error = ReadablePath(path) + ":" + std::to_string(text.errorLine) + ":" +
                    std::to_string(text.errorColumn) + ": " + text.error;
    return checked;
  }
  checked.chars = std::move(text.chars);
  return checked;
}

std::vector<MissingChar> MissingChars(const Font& set, const std::vector<CheckedText>& texts) {
  std::vector<MissingChar> missing;
  // A code is looked up as a code, a character by its glyph; a character missing from two files is
  // listed for each.
  for (size_t f = 0; f < texts.size(); ++f)
    for (const TextChar& c : texts[f].chars)
      if (c.code ? !set.HasCode(static_cast<int>(c.value)) : set.GlyphOf(c.value) < 0)
        missing.push_back({f, c});
  return missing;
}

std::vector<char32_t> MissingCharacters(const std::vector<MissingChar>& missing) {
  std::vector<char32_t> chars;
  for (const MissingChar& m : missing)
    if (!m.ch.code) chars.push_back(m.ch.value);
  // unique needs equal values side by side.
  std::sort(chars.begin(), chars.end());
  chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
  return chars;
}
