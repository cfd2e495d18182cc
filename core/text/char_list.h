#pragma once
// Characters as a Unicode set names them: code points written U+XXXX, runs
// of consecutive ones, the lists a user types or a text holds, UTF-8 and the
// Unicode blocks.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A Unicode scalar value: 0..0x10FFFF but not a surrogate (0xD800..0xDFFF).
constexpr bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

// "U+0410" style: 'U+' (or 'u+') then 4 to 6 hex digits, a scalar value.
// nullopt otherwise.
std::optional<char32_t> ParseCodePoint(std::string_view text);
// "U+0041", at least 4 upper-case hex digits ("U+1F600").
std::string CodePointName(char32_t c);

struct CharRun {
  char32_t first = 0, last = 0;
  bool operator==(const CharRun&) const = default;
};
// Runs of consecutive characters of a sorted list without repeats.
std::vector<CharRun> RunsOf(std::span<const char32_t> sorted);
// "U+0020-U+007E" for a run of more than one, "U+00B0" for one.
std::string RunText(const CharRun& run);

// The most characters one list of a set file may name: a set holds at most
// this many glyphs, and a damaged list must not grow beyond it.
inline constexpr size_t kMaxListedChars = 65536;

// The set file's "chars" lines: the runs joined into lines "chars RUN RUN
// ...", each under 100 characters (without the CR LF), as many as needed;
// none for no characters.
std::vector<std::string> CharsLines(std::span<const char32_t> sorted);
// One "chars" line's words after the keyword, appended to `out`; the error
// text (no line number) for a bad word: not U+XXXX, a surrogate or beyond
// U+10FFFF, a range whose end is below its start or that takes in the
// surrogates, or more than kMaxListedChars in `out`. Order and repeats are
// the caller's to check.
std::optional<std::string> AppendRuns(std::string_view words, std::vector<char32_t>& out);
// The same, the list kept ascending without repeats: the error names the
// character given twice or out of order.
std::optional<std::string> AppendAscendingRuns(std::string_view words, std::vector<char32_t>& out);

struct CharListResult {
  std::vector<char32_t> chars;  // sorted, without repeats
  std::string error;            // empty when the text was read
};
// A character list as the user types it: items separated by commas and/or
// blanks (spaces, tabs, line ends), each U+XXXX, a range U+XXXX-U+YYYY
// (its surrogates left out), or literal UTF-8 text whose every character is
// taken; a comma or space itself is given as U+002C / U+0020. An item that
// starts with U+ and a hex digit is a code point or a range, or an error.
// The error quotes the bad item.
CharListResult ParseCharList(std::string_view text);
// Every character of a UTF-8 text; line ends (CR, LF) and a leading BOM are
// not characters. Bytes that are not well-formed UTF-8 give an error with
// their line.
CharListResult CharsOfText(std::string_view utf8);

// The Unicode block a character lies in, named in the messages' language;
// "Нет блока" / "No block" outside every block.
std::string UnicodeBlockName(char32_t c);
struct UnicodeBlock {
  char32_t first, last;
  const char* english;
  const char* russian;  // the English name where there is no Russian one
};
// Every block of Unicode 15, in ascending order (unicode_blocks.cpp).
std::span<const UnicodeBlock> UnicodeBlocks();

// UTF-8 of one scalar value.
std::string Utf8Of(char32_t c);
void AppendUtf8(std::string& out, char32_t c);
// Decodes one UTF-8 sequence at pos and advances pos past it; nullopt for a
// malformed one (overlong forms, surrogates and values beyond U+10FFFF
// included), and pos then moves by one byte.
std::optional<char32_t> DecodeUtf8(std::string_view s, size_t& pos);
