/*
 * Reads the given files one by one, splits their text into characters and tells on standard error
 * those that the set lacks. A file that cannot be read or split is told and skipped, so the others
 * are still checked, and one exit status sums up the run.
 */
#include "check_text.h"

#include <cstdio>

#include "command_line.h"
#include "error_line.h"
#include "io/file_io.h"
#include "text/char_list.h"
#include "text/text_check.h"

namespace {

// A control character shows nothing between quotes, and a line end or an
// escape sequence there would break the line or the terminal.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool Lacks(const Font& set, const TextChar& c) {
  return c.code ? !set.HasCode(static_cast<int>(c.value)) : set.GlyphOf(c.value) < 0;
}

}  // namespace

std::string MissingCharLine(const std::string& path, int line, int column, char32_t value,
                            bool code) {
  std::string text = path + ":" + std::to_string(line) + ":" + std::to_string(column) + ": ";
  if (code) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // One hex digit for each half of the byte: 0xB0 takes kDigits[11] and kDigits[0] and reads
    // "code 0xB0". The value must be below 256, or the first index runs past the digits.
    text += std::string("code 0x") + kDigits[value >> 4] + kDigits[value & 15];
  } else {
    text += CodePointName(value);
    if (!IsControl(value)) text += " '" + Utf8Of(value) + "'";
  }
  return text + " is not in the set";
}

int CheckTexts(const Font& set, const std::vector<std::string>& paths) {
  bool failed = false, missing = false;
  for (const std::string& path : paths) {
    const FileReadResult file = ReadWholeFile(path);
    if (!file.ok) {
      PrintErrorLine(file.error);
      failed = true;
      continue;
    }
    const TextCharsResult text = CharsOfFirmwareText(file.bytes, TextKindOfPath(path));
    if (!text.error.empty()) {
      std::fprintf(stderr, "%s:%d:%d: %s\n", path.c_str(), text.errorLine, text.errorColumn,
                   text.error.c_str());
      failed = true;
      continue;
    }
    for (const TextChar& c : text.chars)
      if (Lacks(set, c)) {
        const std::string line = MissingCharLine(path, c.line, c.column, c.value, c.code) + "\n";
        std::fputs(line.c_str(), stderr);
        missing = true;
      }
  }
  // A failed file outranks missing characters: with one of each the status is 2, though the
  // missing ones were told too. An empty list of paths gives 0.
  return failed ? kExitCheckFailed : missing ? kExitCharsMissing : kExitDone;
}
