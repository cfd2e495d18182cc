// Fuzzes the characters of a firmware's text (--check-text). A plain text
// gives exactly the characters CharsOfText finds, and both refuse the same
// texts; in both kinds each character comes once, in the order of the text,
// and its line and column lead to its own UTF-8 there or to the backslash
// of the escape that wrote it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "text/char_list.h"
#include "text/text_check.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail = {}) {
  std::fprintf(stderr, "fuzz_text_check: %s %s\n", what, detail.c_str());
  std::abort();
}

// The byte where a line and column (in characters) begin; npos past the line.
size_t OffsetOf(std::string_view text, int line, int column) {
  size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  for (int l = 1; l < line; ++l) {
    at = text.find('\n', at);
    if (at == std::string_view::npos) return at;
    ++at;
  }
  for (int c = 1; c < column; ++c) {
    if (at >= text.size() || text[at] == '\n') return std::string_view::npos;
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return at;
}

void CheckPlaces(std::string_view text, const TextCharsResult& result, bool plain) {
  std::vector<bool> seen(0x110000 + 256);
  int line = 0, column = 0;
  for (const TextChar& c : result.chars) {
    if (c.code ? c.value < 0x80 || c.value > 0xFF : !IsScalarValue(c.value))
      Fail("a value out of range", CodePointName(c.value));
    if (c.value == '\n' || c.value == '\r') Fail("a line end taken");
    const size_t bit = c.code ? 0x110000 + c.value : c.value;
    if (seen[bit]) Fail("a character twice", CodePointName(c.value));
    seen[bit] = true;
    if (c.line < line || (c.line == line && c.column <= column)) Fail("places out of order");
    line = c.line, column = c.column;
    const size_t at = OffsetOf(text, c.line, c.column);
    if (at == std::string_view::npos) Fail("a place beyond its line");
    const bool own = !c.code && text.substr(at).starts_with(Utf8Of(c.value));
    if (!own && (plain || text[at] != '\\')) Fail("a place that does not hold it");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const CharListResult all = CharsOfText(text);
  for (TextKind kind : {TextKind::Plain, TextKind::CSource}) {
    const TextCharsResult result = CharsOfFirmwareText(text, kind);
    if (result.error.empty() != all.error.empty()) Fail("refused unlike CharsOfText");
    if (!result.error.empty()) {
      if (!result.chars.empty() || result.errorLine < 1 || result.errorColumn < 1)
        Fail("a refusal without its place");
      continue;
    }
    CheckPlaces(text, result, kind == TextKind::Plain);
    if (kind == TextKind::Plain) {
      std::vector<char32_t> chars;
      for (const TextChar& c : result.chars) chars.push_back(c.value);
      std::sort(chars.begin(), chars.end());
      if (chars != all.chars) Fail("plain characters unlike CharsOfText");
    }
  }
  return 0;
}
