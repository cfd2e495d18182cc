#pragma once
// C source as a compiler reads it, for the readers of fonts kept in C: the
// tokens outside comments, strings, preprocessor lines and the branches of
// #if that a compiler leaves out (#if 0, #else of #if 1), and the #defines.
// Every text is a view into the source, so that a refusal can name its line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CToken {
  // BadNumber: digits C does not take as a number ("09", a 23-digit value).
  enum class Kind { Identifier, Number, BadNumber, Punctuation } kind = Kind::Punctuation;
  std::string_view text;
  long long value = 0;
};

// A #define of an object-like macro; value when its text is a number.
struct CDefine {
  std::string_view name;
  std::optional<long long> value;
  std::string valueText;
};

struct CSource {
  std::vector<CToken> tokens;
  std::vector<CDefine> defines;
  // The first mark (ReadCSource) in a branch left out.
  std::string_view skippedMark;
  // More tokens than any font of 256 glyphs of 32 x 32 holds: read no further.
  bool tooLong = false;
};

// The tokens and #defines of text. A mark is the token markWord, or a
// #define whose text holds markDefine: the first in a branch left out is
// kept, so that a reader can tell why it found nothing.
CSource ReadCSource(std::string_view text, std::string_view markWord, std::string_view markDefine);

// Inline, as the rest of the small ones: the core is built position
// independent, where a call of an exported function is not inlined.
inline bool IsCNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
inline bool IsCNamePart(char c) { return IsCNameStart(c) || (c >= '0' && c <= '9'); }
// A C integer literal (0x41, 65, 0101, with u and l suffixes), no sign.
std::optional<long long> CNumberOf(std::string_view text);
// Why digits are no number C takes, naming them (long ones cut).
std::string NotANumber(std::string_view text);
// The line (from 1) of text that part, a view into it, starts on.
int LineOf(std::string_view text, std::string_view part);

inline bool TokenIs(const std::vector<CToken>& tokens, size_t i, std::string_view text) {
  if (i >= tokens.size()) return false;
  const std::string_view token = tokens[i].text;
  return token.size() == text.size() && token[0] == text[0] && token == text;
}
// The numbers of `{ a, -b, ... }` from tokens[at] == "{", one after
// another; with width, of `{ {a, b, ...}, ... }`, each brace of width
// numbers. nullopt when it is not so, and *failedAt the token where it
// stops being so. Each number's token in *where, when asked.
std::optional<std::vector<long long>> BraceList(const std::vector<CToken>& tokens, size_t at,
                                                int width = 0, size_t* failedAt = nullptr,
                                                std::vector<size_t>* where = nullptr);
// Where the initializer of array `name` starts: `name [ ... ] ... = {`.
std::optional<size_t> ArrayInitializer(const std::vector<CToken>& tokens, std::string_view name);
const CDefine* FindDefine(const CSource& source, std::string_view name);
// A list that stopped at tokens[at] on a number C does not take names it
// and its line.
std::optional<std::string> BadNumberAt(const CSource& source, std::string_view text, size_t at);

// A value of an initializer as C has it: a number (-3,
// CMAP_RANGE_LENGTH(95)), or a name (glyph_bitmap, NULL, LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY).
struct CValue {
  std::optional<long long> number;
  std::string_view name;
};
// The first `.name = value` of the tokens, the value to the ',', '}' or ';'
// that ends it outside parentheses.
std::optional<CValue> CField(const std::vector<CToken>& tokens, std::string_view name);
// `{ {.a = 1, ...}, {...} }` from tokens[at]: each brace's values by the
// names of `order` (positional values take them in order); nullopt when it
// is not so.
using CRecord = std::vector<std::optional<CValue>>;
std::optional<std::vector<CRecord>> CRecords(const std::vector<CToken>& tokens, size_t at,
                                             const std::vector<std::string_view>& order);

// A keyword of C23 or C++20: an array may be used from either.
bool IsCKeyword(std::string_view name);
