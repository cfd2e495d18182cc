/*
 * Reads a font out of C source text: either a GFXfont with its bitmap and glyph tables, or a byte
 * array described by NAME_ defines. The text is cut once into tokens and #defines, without the
 * branches known to be left out; then a GFXfont definition is looked for, and failing that the
 * defines of an array, and the matching reader checks the numbers and fills a FontImport. Tokens
 * and names are views into the caller's text, which must outlive them and be the very text handed
 * to LineOf. Failed checks return a message, and accepted is set last.
 */
#include "formats/c_font.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "model/byte_layout.h"
#include "text/language.h"
#include "text/reader_text.h"

namespace {

// Far above any font of 256 glyphs of 32 x 32 written out in hexadecimal.
constexpr size_t kMaxTokens = 4u << 20;

// A sign is not part of a Number but a token of its own, so the readers apply it. For kinds other
// than Number, value stays 0 and means nothing.
struct Token {
  // BadNumber: digits C does not take as a number ("09", a 23-digit value).
  enum class Kind { Identifier, Number, BadNumber, Punctuation } kind = Kind::Punctuation;
  std::string_view text;
  long long value = 0;
};

// Compared with ASCII ranges, so neither the locale nor the sign of char matters; a byte above 127
// is no part of a name.
bool IsIdentifierStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsIdentifierPart(char c) { return IsIdentifierStart(c) || (c >= '0' && c <= '9'); }

// A #define of an object-like macro; value when its text is a number.
struct Definition {
  // A view into the file, so that LineOf can find the line of the define.
  std::string_view name;
  std::optional<long long> value;
  // A copy, unlike the name: it is cut from the joined directive line, a local string of Tokenize
  // that is gone after each directive.
  std::string valueText;
};

// The tokens outside comments, strings, preprocessor lines and the branches
// of #if that a compiler leaves out (#if 0, #else of #if 1), and the
// #defines. Every text is a view into the source, so that a refusal can
// name its line.
struct Source {
  std::vector<Token> tokens;
  std::vector<Definition> defines;
  // The first font (a GFXfont or a NAME_BYTES_PER_GLYPH) in a branch left out.
  std::string_view skippedFont;
  // Set when Tokenize stopped at kMaxTokens. The lists then hold just the beginning of the file
  // and must not be read as a font.
  bool tooLong = false;
};

int LineOf(std::string_view text, std::string_view part) {
  const size_t before = static_cast<size_t>(part.data() - text.data());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(before),
                                         '\n'));
}

// Separates a number that overflows long long from one that is malformed. 23 nines give
// result_out_of_range and true; "09" is read in base 8, where 9 is no digit, and gives another
// error and false.
bool TooLarge(std::string_view digits) {
  // from_chars says out of range only for digits it takes; "09" is none.
  long long value = 0;
  int base = 10;
  if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
    base = 16, digits.remove_prefix(2);
  else if (digits.size() > 1 && digits[0] == '0')
    base = 8, digits.remove_prefix(1);
  return std::from_chars(digits.data(), digits.data() + digits.size(), value, base).ec ==
         std::errc::result_out_of_range;
}

// A number of the file named in a refusal: long ones cut.
std::string ShownNumber(std::string_view text) {
  // Bytes outside printable ASCII become '?', which also keeps a UTF-8 character cut at byte 32
  // from leaving half of itself in the message.
  constexpr size_t kShown = 32;
  std::string shown(text.substr(0, kShown));
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
  return shown + (text.size() > kShown ? "…" : "");
}

std::string NotANumber(std::string_view text) {
  if (TooLarge(text))
    return InLanguage("число ", "the number ") + ShownNumber(text) +
           InLanguage(" слишком велико", " is too large");
  return MessagesInEnglish() ? "\"" + ShownNumber(text) + "\" is not a number"
                             : "«" + ShownNumber(text) + "» — не число";
}

// Takes an unsigned C integer: 0x means base 16, a leading 0 base 8, and the suffixes u and l are
// dropped. "0x1F" is 31, "010" is 8, "12UL" is 12; a sign, a stray letter or a value beyond long
// long gives nullopt.
std::optional<long long> NumberOf(std::string_view text) {
  // The bytes of a table are nearly all 0xNN: read those at once.
  if (text.size() == 4 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    auto digit = [](char c) {
      return c >= '0' && c <= '9'   ? c - '0'
             : c >= 'a' && c <= 'f' ? c - 'a' + 10
             : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                    : -1;
    };
    const int high = digit(text[2]), low = digit(text[3]);
    // If one of the two is no hexadecimal digit, the general path decides: "0x5u" has low = -1
    // here and comes out below as 5, its suffix cut.
    if (high >= 0 && low >= 0) return high * 16 + low;
  }
  int base = 10;
  if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    base = 16, text.remove_prefix(2);
  else if (text.size() > 1 && text[0] == '0')
    base = 8, text.remove_prefix(1);
  while (!text.empty() &&
         (text.back() == 'u' || text.back() == 'U' || text.back() == 'l' || text.back() == 'L'))
    text.remove_suffix(1);
  // A sign is a token of its own; from_chars would take one.
  if (text.empty() || text[0] == '-' || text[0] == '+') return std::nullopt;
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // from_chars stops at the first character it cannot use and still reports success, so the end is
  // compared too; otherwise "12ab" would pass as 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// A directive's text as the preprocessor reads it: continued lines joined,
// comments a space.
std::string DirectiveText(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (size_t k = 0; k < line.size(); ++k) {
    const char c = line[k];
    // Backslash and line break vanish without a space, so a word split across two lines comes out
    // whole. The next test does the same for CR LF.
    if (c == '\\' && k + 1 < line.size() && line[k + 1] == '\n') {
      ++k;
      continue;
    }
    if (c == '\\' && k + 2 < line.size() && line[k + 1] == '\r' && line[k + 2] == '\n') {
      k += 2;
      continue;
    }
    if (c == '/' && k + 1 < line.size() && line[k + 1] == '/') break;
    if (c == '/' && k + 1 < line.size() && line[k + 1] == '*') {
      const size_t close = line.find("*/", k + 2);
      if (close == std::string_view::npos) break;
      out += ' ';
      // Puts k on the closing '/', and the loop's ++k steps past it. The space added above keeps
      // the words on both sides of the comment apart.
      k = close + 1;
      continue;
    }
    // Tabs and the other blanks become spaces here, which is why Trimmed needs to look for ' '
    // alone.
    out += IsBlank(c) ? ' ' : c;
  }
  return out;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A directive's value that is a number: "5", "(5)", "-1", "(-1)".
std::optional<long long> ConstantOf(std::string_view text) {
  text = Trimmed(text);
  // Outer brackets are peeled without checking that they belong together. "((5))" gives 5, while
  // "(1)+(2)" becomes "1)+(2", which NumberOf refuses, so such an expression counts as unknown and
  // not as a wrong number.
  while (text.size() >= 2 && text.front() == '(' && text.back() == ')')
    text = Trimmed(text.substr(1, text.size() - 2));
  bool negative = false;
  // NumberOf refuses signs, so a single one is taken off here: "(-1)" loses its brackets, then its
  // sign, and returns -1.
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text = Trimmed(text.substr(1));
  }
  const std::optional<long long> value = NumberOf(text);
  if (!value) return std::nullopt;
  return negative ? -*value : *value;
}

// The branches of #if, #ifdef, #elif, #else and #endif. Only a condition
// that is a number is known; the branches of any other are all read, as
// before.
class Conditions {
 public:
  // True while at least one open group is in a branch left out, so an #if 1 inside an #if 0 stays
  // left out.
  bool Skipping() const { return m_skipped > 0; }
  // Must be told of directives in skipped text too, or a nested #endif would close the wrong
  // group. For #if 0, #elif 1, #else, the first branch raises m_skipped to 1, the second brings it
  // back to 0 and marks the group taken, and the #else raises it again until #endif. An #elif,
  // #else or #endif with no group open does nothing.
  void Directive(std::string_view word, std::string_view rest) {
    if (word == "if" || word == "ifdef" || word == "ifndef") {
      Group group;
      // The names behind #ifdef and #ifndef are not looked up, so these conditions count as
      // unknown, like an #if that is no plain number.
      const std::optional<long long> value =
          word == "if" ? ConstantOf(rest) : std::optional<long long>();
      group.allKnown = value.has_value();
      group.taken = value && *value != 0;
      Push(group, !value || *value != 0);
    } else if (word == "elif" && !m_groups.empty()) {
      Group& group = m_groups.back();
      // A branch known to be compiled came earlier, so this one is left out whatever its condition
      // says, and the condition is not even read.
      if (group.taken) return Set(false);
      const std::optional<long long> value = ConstantOf(rest);
      if (!value) {
        group.allKnown = false;
        return Set(true);
      }
      // After an unknown #if X, an #elif 1 is read but not marked as taken: X may be the branch
      // compiled, and so the #else cannot be ruled out by it alone.
      group.taken = *value != 0 && group.allKnown;
      Set(*value != 0);
    } else if (word == "else" && !m_groups.empty()) {
      // Left out only after a branch known to be taken: skipped after #if 1, read after #if 0, and
      // read as well after #if X.
      Set(!m_groups.back().taken);
    } else if (word == "endif" && !m_groups.empty()) {
      // A group that ends in a left-out branch takes its share of m_skipped with it; without this
      // the rest of the file would be skipped.
      if (!m_groups.back().active) --m_skipped;
      m_groups.pop_back();
    }
  }

 private:
  struct Group {
    bool active = true;
    bool taken = false;     // a branch known to be the one compiled was seen
    bool allKnown = false;  // every condition so far was a number
  };
  void Push(Group group, bool active) {
    group.active = active;
    m_skipped += active ? 0 : 1;
    m_groups.push_back(group);
  }
  void Set(bool active) {
    Group& group = m_groups.back();
    // The count moves only when the state flips, so that two left-out branches in a row are not
    // counted twice.
    if (group.active != active) m_skipped += active ? -1 : 1;
    group.active = active;
  }
  std::vector<Group> m_groups;
  // The number of groups in m_groups with active false. Push, Set and #endif keep the two in step,
  // which spares Skipping a walk over the stack.
  size_t m_skipped = 0;
};

// One pass from left to right. Directives feed the conditions and the defines, comments and blanks
// are dropped, and the rest goes through push, which stores a token or discards it when the branch
// is left out.
Source Tokenize(std::string_view text) {
  Source source;
  // Half the text's length is room enough for ordinary source, and the cap keeps a huge file from
  // reserving more than the limit allows.
  source.tokens.reserve(std::min(text.size() / 2, kMaxTokens));
  Conditions conditions;
  // Kept apart from the conditions, so that a token's store never makes the
  // compiler load it again.
  bool skipping = false;
  // Stays true over blanks and comments and turns false at the first token of a line; a '#' opens
  // a directive only while it is true.
  bool lineStart = true;
  size_t i = 0;
  auto push = [&](const Token& token) {
    if (!skipping) [[likely]] {
      source.tokens.push_back(token);
    } else if (source.skippedFont.empty() && token.text == "GFXfont") {
      // Tokens of a branch left out are dropped, but the first GFXfont among them is remembered,
      // so that ReadCFont can say where the font is.
      source.skippedFont = token.text;
    }
  };
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n') {
      lineStart = true, ++i;
      continue;
    }
    if (IsBlank(c)) {
      ++i;
      continue;
    }
    if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r')) {
      ++i;  // a continued line
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const size_t end = text.find("*/", i + 2);
      // A comment that is not closed takes the rest of the file.
      i = end == std::string_view::npos ? text.size() : end + 2;
      continue;
    }
    if (c == '#' && lineStart) {
      // A whole directive, continued lines included.
      size_t end = i;
      // Stops at the first line break without a backslash before it, where a CR may stand between
      // the two. Looking at text[end - 1] stays in range because text[i] is '#', so a break comes
      // at i + 1 at the earliest.
      while (end < text.size() &&
             !(text[end] == '\n' && text[end - 1] != '\\' &&
               !(text[end - 1] == '\r' && end >= 2 && text[end - 2] == '\\')))
        ++end;
      const std::string line = DirectiveText(text.substr(i + 1, end - i - 1));
      std::string_view rest = Trimmed(line);
      size_t n = 0;
      while (n < rest.size() && IsIdentifierPart(rest[n])) ++n;
      const std::string_view word = rest.substr(0, n);
      rest.remove_prefix(n);
      conditions.Directive(word, rest);
      skipping = conditions.Skipping();
      if (word == "define" && !skipping) {
        // The name as a view into the file, for the line of a refusal.
        size_t at = i + 1;
        while (at < end && !IsIdentifierStart(text[at])) ++at;
        // at stands on the 'd' of the directive's own word, whose 6 letters must be passed before
        // the macro's name is looked for.
        at += 6;  // "define"
        while (at < end && !IsIdentifierStart(text[at])) ++at;
        size_t nameEnd = at;
        while (nameEnd < end && IsIdentifierPart(text[nameEnd])) ++nameEnd;
        const std::string_view name = text.substr(at, nameEnd - at);
        rest = Trimmed(rest);
        size_t length = 0;
        while (length < rest.size() && IsIdentifierPart(rest[length])) ++length;
        // A macro with parameters is no number.
        const bool function = length < rest.size() && rest[length] == '(';
        // The name found in the raw text must equal the one in the joined text; a comment with
        // letters before the name makes them differ, and that define is not recorded. A '('
        // directly after the name means parameters, while in `N (5)` the space makes the bracket
        // part of the value.
        if (!name.empty() && name == rest.substr(0, length) && !function) {
          const std::string_view value = Trimmed(rest.substr(length));
          // Recorded even when ConstantOf finds no number, so that a reader that needs this define
          // can quote its text in the refusal.
          source.defines.push_back({name, ConstantOf(value), std::string(value)});
        }
      } else if (word == "define" && source.skippedFont.empty() &&
                 rest.find("_BYTES_PER_GLYPH") != std::string_view::npos) {
        // The '#' alone is enough here: skippedFont has to be non-empty and to lie on the line to
        // be reported.
        source.skippedFont = text.substr(i, 1);
      }
      i = end;
      continue;
    }
    lineStart = false;
    // Tokens of left-out branches are not stored and so do not count towards the limit.
    if (source.tokens.size() >= kMaxTokens) {
      source.tooLong = true;
      return source;
    }
    // A whole literal becomes one token, so that words, commas and braces inside it cannot be
    // taken for code. An unclosed one ends at the line break.
    if (c == '"' || c == '\'') {
      size_t end = i + 1;
      while (end < text.size() && text[end] != c && text[end] != '\n')
        end += text[end] == '\\' ? 2 : 1;
      // An escape as the last character can carry end beyond the text, hence the min.
      const std::string_view literal = text.substr(i, std::min(end + 1, text.size()) - i);
      Token token{Token::Kind::Punctuation, literal, 0};
      // A literal of one plain character counts as its code, so a font may give its first code as
      // ' ', which is 32. An escaped one like '\n' is four characters long and stays punctuation,
      // which BraceList does not accept as a number.
      if (c == '\'' && literal.size() == 3) token = {Token::Kind::Number, literal, literal[1]};
      push(token);
      i = end + 1;
      continue;
    }
    if (IsIdentifierStart(c)) {
      size_t end = i;
      while (end < text.size() && IsIdentifierPart(text[end])) ++end;
      push({Token::Kind::Identifier, text.substr(i, end - i), 0});
      i = end;
      continue;
    }
    if (c >= '0' && c <= '9') {
      // 0xNN, nearly every number of a table, without the general path.
      if (c == '0' && i + 4 <= text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
          (i + 4 == text.size() || !IsIdentifierPart(text[i + 4]))) {
        if (const std::optional<long long> value = NumberOf(text.substr(i, 4))) {
          push({Token::Kind::Number, text.substr(i, 4), *value});
          i += 4;
          continue;
        }
      }
      size_t end = i;
      while (end < text.size() && IsIdentifierPart(text[end])) ++end;
      // Letters are gathered along with the digits, so that "09" or "12ab" stays one BadNumber
      // token and a refusal can quote it whole.
      const std::string_view digits = text.substr(i, end - i);
      const std::optional<long long> value = NumberOf(digits);
      push(value ? Token{Token::Kind::Number, digits, *value}
                 : Token{Token::Kind::BadNumber, digits, 0});
      i = end;
      continue;
    }
    push({Token::Kind::Punctuation, text.substr(i, 1), 0});
    ++i;
  }
  return source;
}

// False beyond the last token, so callers can look ahead without a check of their own. Reading
// token[0] is fine because Tokenize makes no empty token, and the equal sizes were tested before
// it.
bool Is(const std::vector<Token>& tokens, size_t i, std::string_view text) {
  if (i >= tokens.size()) return false;
  const std::string_view token = tokens[i].text;
  return token.size() == text.size() && token[0] == text[0] && token == text;
}

// The numbers of `{ a, -b, ... }` from tokens[at] == "{", one after
// another; with width, of `{ {a, b, ...}, ... }`, each brace of width
// numbers. nullopt when it is not so, and *failedAt the token where it
// stops being so. Each number's token in *where, when asked.
std::optional<std::vector<long long>> BraceList(const std::vector<Token>& tokens, size_t at,
                                                int width = 0, size_t* failedAt = nullptr,
                                                std::vector<size_t>* where = nullptr) {
  if (!Is(tokens, at, "{")) return std::nullopt;
  std::vector<long long> values;
  values.reserve(tokens.size() / 2);
  size_t i = at + 1;
  auto number = [&]() -> bool {
    // Each "-" flips the sign and "+" leaves it, so `- -5` is 5.
    bool negative = false;
    while (Is(tokens, i, "-") || Is(tokens, i, "+")) negative ^= tokens[i++].text == "-";
    if (i >= tokens.size() || tokens[i].kind != Token::Kind::Number) return false;
    // Noted after the signs were passed, so the index is that of the digits themselves.
    if (where) where->push_back(i);
    const long long value = tokens[i++].value;
    values.push_back(negative ? -value : value);
    return true;
  };
  auto fail = [&]() -> std::optional<std::vector<long long>> {
    // i is still at the token that did not fit, which is what BadNumberAt wants to look at.
    if (failedAt) *failedAt = i;
    return std::nullopt;
  };
  while (i < tokens.size() && !Is(tokens, i, "}")) {
    // With width 6, `{ {0, 5, 7, 6, 0, -6}, }` gives the flat list 0, 5, 7, 6, 0, -6, so record g
    // starts at 6 * g. A record with fewer or more numbers fails at its closing brace or at the
    // surplus number.
    if (width > 0) {
      if (!Is(tokens, i, "{")) return fail();
      ++i;
      for (int k = 0; k < width; ++k) {
        if (!number()) return fail();
        if (Is(tokens, i, ",")) ++i;
      }
      if (!Is(tokens, i, "}")) return fail();
      ++i;
    } else if (!number()) {
      return fail();
    }
    // Stepped over when present, so the last item needs no comma and a trailing one is accepted,
    // as in C.
    if (Is(tokens, i, ",")) ++i;
  }
  // Reached without "}" when the tokens run out. i is then the token count, which BadNumberAt
  // answers with nullopt.
  if (!Is(tokens, i, "}")) return fail();
  return values;
}

// Where the initializer of array `name` starts: `name [ ... ] ... = {`.
// Every name before the same "=" or ";" ends its look there, so a look
// that fails goes on from that end: one pass over the tokens.
std::optional<size_t> ArrayInitializer(const std::vector<Token>& tokens, std::string_view name) {
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    // The "[" must follow the name directly, which passes over plain uses such as `(uint8_t
    // *)NAME`.
    if (tokens[i].text != name || !Is(tokens, i + 1, "[")) continue;
    size_t j = i + 2;
    while (j < tokens.size() && !Is(tokens, j, "=") && !Is(tokens, j, ";")) ++j;
    // Returns the index of "{", where BraceList begins. A declaration like `extern const unsigned
    // char NAME[];` ends at ";" instead, and the search goes on to a definition further down.
    if (Is(tokens, j, "=") && Is(tokens, j + 1, "{")) return j + 1;
    i = j;
  }
  return std::nullopt;
}

// The first definition wins when a name is defined twice. The pointer leads into source.defines,
// so it holds as long as that list is not changed.
const Definition* Define(const Source& source, std::string_view name) {
  for (const Definition& defined : source.defines)
    if (defined.name == name) return &defined;
  return nullptr;
}

FontImport Refused(std::string message) {
  FontImport result;
  result.message = std::move(message);
  return result;
}

// A list that stopped at tokens[at] on a number C does not take names it
// and its line.
std::optional<std::string> BadNumberAt(const Source& source, std::string_view text, size_t at) {
  if (at >= source.tokens.size() || source.tokens[at].kind != Token::Kind::BadNumber)
    return std::nullopt;
  return AtLine(LineOf(text, source.tokens[at].text), NotANumber(source.tokens[at].text));
}

std::string NotA(std::string_view what) {
  return InLanguage("не шрифт: ", "not a font: ") + std::string(what);
}

// What our own writers put in their first comment: "5x7 dots", ", 6 rows
// above the baseline", "(CP866)".
struct OwnComment {
  // Zero means the comment does not say. ReadGfx takes x > 0 as the sign that the font came from
  // our own writer.
  int x = 0, y = 0, ascent = 0;
  std::optional<CodePage> page;
};

// The size comes first and the rest depends on it: when no valid "5x7 dots" is found the function
// returns at once, with neither baseline nor page.
OwnComment OwnCommentOf(std::string_view text) {
  OwnComment own;
  const size_t line = text.find('\n');
  const std::string_view first = text.substr(0, line);
  const size_t dots = first.find(" dots");
  if (dots == std::string_view::npos) return own;
  size_t start = dots;
  while (start > 0 && (IsIdentifierPart(first[start - 1]))) --start;
  // The characters directly before " dots", for example "5x7": 'x' is at index 1, so NumberOf sees
  // "5" and "7".
  const std::string_view size = first.substr(start, dots - start);
  const size_t cross = size.find('x');
  if (cross == std::string_view::npos) return own;
  const std::optional<long long> x = NumberOf(size.substr(0, cross));
  const std::optional<long long> y = NumberOf(size.substr(cross + 1));
  if (!x || !y || *x < kMinSide || *x > kMaxDots || *y < kMinSide || *y > kMaxDots) return own;
  own.x = static_cast<int>(*x), own.y = static_cast<int>(*y);
  constexpr std::string_view kRows = " rows above the baseline";
  if (const size_t rows = first.find(kRows); rows != std::string_view::npos) {
    size_t from = rows;
    while (from > 0 && first[from - 1] >= '0' && first[from - 1] <= '9') --from;
    // Kept only within 1..y. For a cell 7 rows high, 6 is stored and 9 is ignored as if nothing
    // had been said.
    if (const std::optional<long long> a = NumberOf(first.substr(from, rows - from));
        a && *a >= 1 && *a <= own.y)
      own.ascent = static_cast<int>(*a);
  }
  // The page's title in the first comment lines: "character code n (CP866)".
  constexpr std::string_view kCode = "character code n (";
  const std::string_view head = text.substr(0, std::min<size_t>(text.size(), 600));
  if (const size_t at = head.find(kCode); at != std::string_view::npos) {
    const size_t close = head.find(')', at);
    // If ")" does not follow within the head, the count is still huge and substr cuts at the end,
    // so the title then is the rest of the head and would have to match as such.
    const std::string_view title = head.substr(at + kCode.size(), close - at - kCode.size());
    for (CodePage page : CodePages())
      if (title == CodePageTitle(page)) own.page = page;
  }
  return own;
}

// fontAt is the index of the token GFXfont with the font's name after it. The five parts are read
// first, then the two tables they name, then the glyph records; after that come the cell and the
// dots, which need all records checked.
FontImport ReadGfx(const Source& source, std::string_view text, size_t fontAt) {
  const std::vector<Token>& tokens = source.tokens;
  // GFXfont NAME ... = { (uint8_t *)B, (GFXglyph *)G, first, last, yAdvance }
  size_t i = fontAt + 2;
  while (i < tokens.size() && !Is(tokens, i, "=") && !Is(tokens, i, ";")) ++i;
  if (!Is(tokens, i, "=") || !Is(tokens, i + 1, "{"))
    return Refused(NotA(InLanguage("у GFXfont нет значения", "the GFXfont has no value")));
  i += 2;
  std::vector<std::string_view> tables;
  std::vector<long long> numbers;
  for (int element = 0; element < 5 && i < tokens.size(); ++element) {
    std::string_view lastIdentifier;
    std::optional<long long> value;
    bool negative = false;
    // Of each part the last identifier and the last number are kept, so `(uint8_t *)Bitmaps` gives
    // Bitmaps and the cast is ignored.
    for (; i < tokens.size() && !Is(tokens, i, ",") && !Is(tokens, i, "}"); ++i) {
      if (tokens[i].kind == Token::Kind::Identifier) lastIdentifier = tokens[i].text;
      if (Is(tokens, i, "-")) negative = !negative;
      if (tokens[i].kind == Token::Kind::Number)
        value = negative ? -tokens[i].value : tokens[i].value;
      if (const std::optional<std::string> bad = BadNumberAt(source, text, i))
        return Refused(*bad);
    }
    if (element < 2)
      tables.push_back(lastIdentifier);
    else if (value)
      numbers.push_back(*value);
    // At "}" i stays put, so the remaining rounds find nothing: a missing table comes out as an
    // empty name and a missing number leaves numbers short, and both are refused below.
    if (Is(tokens, i, ",")) ++i;
  }
  if (tables.size() != 2 || tables[0].empty() || tables[1].empty() || numbers.size() != 3)
    return Refused(
        NotA(InLanguage("GFXfont не из пяти частей {bitmaps, glyphs, first, last, "
                        "yAdvance}",
                        "the GFXfont is not {bitmaps, glyphs, first, last, yAdvance}")));
  // Of the three numbers the yAdvance has to be present but is not used; the cell's height comes
  // from the comment or the boxes.
  const long long first = numbers[0], last = numbers[1];
  if (first < 0)
    return Refused(InLanguage("первый код шрифта ", "the font's first code ") +
                   std::to_string(first) + InLanguage(" меньше 0", " is below 0"));
  if (last < first)
    return Refused(InLanguage("коды шрифта ", "the font's codes ") + std::to_string(first) + ".." +
                   std::to_string(last) + InLanguage(" идут не по порядку", " are out of order"));
  // Together with the two checks above this bounds count by kMaxGlyphs and keeps each code a valid
  // index into result.glyphs.
  if (last >= kMaxGlyphs)
    return Refused(InLanguage("последний код шрифта ", "the font's last code ") +
                   std::to_string(last) + InLanguage(" больше 255", " is above 255"));
  const std::optional<size_t> bitmapAt = ArrayInitializer(tokens, tables[0]);
  const std::optional<size_t> glyphAt = ArrayInitializer(tokens, tables[1]);
  if (!bitmapAt || !glyphAt)
    return Refused(InLanguage("нет таблицы ", "no table ") +
                   std::string(bitmapAt ? tables[1] : tables[0]));
  size_t bitmapEnd = 0, glyphEnd = 0;
  const auto bitmapItems = BraceList(tokens, *bitmapAt, 0, &bitmapEnd);
  // Six numbers a glyph, in the order of the fields of Glyph: offset, width, height, advance, x
  // and y.
  const auto glyphItems = BraceList(tokens, *glyphAt, 6, &glyphEnd);
  if (!bitmapItems)
    if (const std::optional<std::string> bad = BadNumberAt(source, text, bitmapEnd))
      return Refused(*bad);
  if (!glyphItems)
    if (const std::optional<std::string> bad = BadNumberAt(source, text, glyphEnd))
      return Refused(*bad);
  if (!bitmapItems || !glyphItems)
    return Refused(InLanguage("таблица ", "table ") +
                   std::string(bitmapItems ? tables[1] : tables[0]) +
                   InLanguage(" не из чисел", " is not of numbers"));
  std::vector<uint8_t> bitmap;
  for (const long long value : *bitmapItems) {
    if (value < 0 || value > 255)
      return Refused(InLanguage("в растре не байт: ", "a bitmap value that is no byte: ") +
                     std::to_string(value));
    bitmap.push_back(static_cast<uint8_t>(value));
  }
  const size_t count = static_cast<size_t>(last - first + 1);
  // More records than codes are accepted and the surplus is ignored; fewer would make the loop
  // below read past the list.
  if (glyphItems->size() / 6 < count)
    return Refused(InLanguage("глифов ", "") + std::to_string(glyphItems->size() / 6) +
                   InLanguage(", а кодов от первого до последнего ", " glyphs for the ") +
                   std::to_string(count) + InLanguage("", " codes from first to last"));

  struct Glyph {
    long long offset, w, h, advance, x, y;
  };
  std::vector<Glyph> glyphs;
  for (size_t g = 0; g < count; ++g) {
    const long long* v = glyphItems->data() + 6 * g;
    const std::string code = std::to_string(first + static_cast<long long>(g));
    Glyph glyph{v[0], v[1], v[2], v[3], v[4], v[5]};
    // With w and h at most 255, w * h below stays small. The offset has no upper limit here; the
    // next check ties it to the table's size.
    if (glyph.w < 0 || glyph.h < 0 || glyph.offset < 0 || glyph.w > 255 || glyph.h > 255 ||
        glyph.advance < 0 || glyph.advance > 255 || glyph.x < -128 || glyph.x > 127 ||
        glyph.y < -128 || glyph.y > 127)
      return Refused(InLanguage("глиф ", "glyph ") + code +
                     InLanguage(": числа вне своих типов", ": numbers outside their types"));
    // Bits are packed without padding between rows, so 5 x 7 dots are 35 bits and take (35 + 7) /
    // 8 = 5 bytes. The sum is unsigned, so an offset near the top of long long cannot overflow it.
    if (static_cast<unsigned long long>(glyph.offset) +
            static_cast<unsigned long long>((glyph.w * glyph.h + 7) / 8) >
        bitmap.size())
      return Refused(
          InLanguage("глиф ", "glyph ") + code +
          InLanguage(": его растр за концом таблицы ", ": its bitmap runs past the table ") +
          std::string(tables[0]));
    glyphs.push_back(glyph);
  }

  // The cell: ours from its comment; the library's from the boxes, the
  // cursor's row A - 1 the last above the baseline.
  const OwnComment own = OwnCommentOf(text);
  // Bounds relative to the cursor: left and right are columns, above counts the rows down to and
  // including the cursor's row, and below the rows under it. Starting above at 1 keeps the
  // cursor's row in the cell even for a font without dots.
  long long left = 0, right = 0, above = 1, below = 0;
  for (const Glyph& g : glyphs) {
    // Taken before empty boxes are skipped, as a space has no dots but still needs its advance to
    // fit in the cell.
    right = std::max(right, g.advance);
    if (g.w == 0 || g.h == 0) continue;
    left = std::min(left, g.x), right = std::max(right, g.x + g.w);
    // A glyph with y = -6 and h = 7 needs 1 + 6 = 7 rows above and 0 below; one with y = -4 and h
    // = 7 reaches 2 rows below. Together they make a cell of 9 rows.
    above = std::max(above, 1 - g.y), below = std::max(below, g.y + g.h - 1);
  }
  FontImport result;
  const bool ours = own.x > 0;
  const long long width = ours ? own.x : right - left;
  const long long height = ours ? own.y : above + below;
  // When our comment gives no baseline, it is put under the cell's last row.
  const int ascent = ours ? (own.ascent > 0 ? own.ascent : own.y) : static_cast<int>(above);
  if (width > kMaxDots || height > kMaxDots || width < kMinSide || height < kMinSide)
    return Refused(CellRefusal(static_cast<int>(std::min<long long>(width, INT_MAX)),
                               static_cast<int>(std::min<long long>(height, INT_MAX))));
  // In our own files x already counts from the cell's edge. For others left is 0 or less, and
  // subtracting it moves a glyph at x = -1 to column 0.
  if (ours) left = 0;
  result.X = static_cast<int>(width);
  result.Y = static_cast<int>(height);
  result.KS = static_cast<int>(last + 1);
  result.codePage = own.page.value_or(CodePage::Windows1251);
  Font metrics;
  metrics.X = result.X, metrics.Y = result.Y;
  metrics.SetAscent(ascent);
  for (size_t g = 0; g < count; ++g) {
    const Glyph& glyph = glyphs[g];
    const int code = static_cast<int>(first) + static_cast<int>(g);
    // The shift that makes room for dots left of the cursor is added to the advance too: left = -1
    // and advance 6 give 7. The result is kept within 1..width, so an advance of 0 becomes at
    // least 1.
    metrics.SetWidth(code, static_cast<int>(std::clamp<long long>(glyph.advance - left, 1, width)));
    int dropped = 0;
    // Rows and columns counted up, and no branch on a dot inside the cell:
    // a font of random dots would mispredict half of them.
    const int w = static_cast<int>(glyph.w), h = static_cast<int>(glyph.h);
    const uint8_t* bits = bitmap.data() + glyph.offset;
    // With ascent 7, a glyph at y = -6 starts in row 7 - 1 - 6 = 0 and one at y = 0 in row 6, the
    // last above the baseline.
    const long long top = ascent - 1 + glyph.y, firstColumn = glyph.x - left;
    // For a cell computed from the boxes this holds for each glyph with dots. A cell taken from
    // the comment can be smaller than a box, and the slower loop then clips it.
    const bool inside =
        top >= 0 && top + h <= height && firstColumn >= 0 && firstColumn + w <= width;
    auto& cell = result.glyphs[code];
    int at = 0;
    for (int yy = 0; yy < h; ++yy) {
      const long long row = top + yy;
      if (inside) {
        // at counts bits through the whole glyph and does not restart at a row, highest bit first:
        // in a box 5 wide, row 2 begins at bit 10, which is byte 1 shifted right by 5.
        for (int xx = 0; xx < w; ++xx, ++at)
          cell[firstColumn + xx][row] = bits[at >> 3] >> (7 - (at & 7)) & 1;
        continue;
      }
      for (int xx = 0; xx < w; ++xx, ++at) {
        const uint8_t dot = bits[at >> 3] >> (7 - (at & 7)) & 1;
        const long long column = firstColumn + xx;
        // Bits outside the cell are counted only when set, so droppedDots tells of lost dots and
        // not of cut empty margins.
        if (column < 0 || column >= width || row < 0 || row >= height)
          dropped += dot;
        else
          cell[column][row] = dot;
      }
    }
    result.droppedDots += dropped;
  }
  result.metrics = metrics.Metrics;
  result.accepted = true;
  return result;
}

// name is both the prefix of the defines and the name of the array. Each step uses numbers that
// the earlier ones have bounded, so the order of the checks matters.
FontImport ReadCArray(const Source& source, std::string_view text, std::string_view name) {
  const std::string prefix(name);
  const Definition *x = Define(source, prefix + "_WIDTH"), *y = Define(source, prefix + "_HEIGHT"),
                   *count = Define(source, prefix + "_COUNT"),
                   *perGlyph = Define(source, prefix + "_BYTES_PER_GLYPH"),
                   *firstCode = Define(source, prefix + "_FIRST"),
                   *baseline = Define(source, prefix + "_BASELINE");
  auto lineOf = [&](const Definition* d) { return LineOf(text, d->name); };
  // A define that has no number is refused here, whichever it is, so the *value reads below cannot
  // hit an empty optional.
  for (const Definition* d : {x, y, count, perGlyph, firstCode, baseline})
    if (d && !d->value)
      return Refused(AtLine(lineOf(d), std::string(d->name) + ": " + NotANumber(d->valueText)));
  if (!x || !y || !count)
    return Refused(NotA(InLanguage("нет NAME_WIDTH, NAME_HEIGHT или NAME_COUNT",
                                   "no NAME_WIDTH, NAME_HEIGHT or NAME_COUNT")));
  const long long width = *x->value, height = *y->value, glyphs = *count->value;
  const long long first = firstCode ? *firstCode->value : 0;
  // Must come before the casts to int and GlyphByteCount. The refusal gets the sizes clamped to
  // -1..99, so that a number too big for int is not changed by the cast.
  if (width < kMinSide || width > kMaxDots || height < kMinSide || height > kMaxDots)
    return Refused(CellRefusal(static_cast<int>(std::clamp<long long>(width, -1, 99)),
                               static_cast<int>(std::clamp<long long>(height, -1, 99))));
  // Each bound on its own, so that no sum of the file's numbers can overflow.
  if (first < 0 || first >= kMaxGlyphs || glyphs < 1 || glyphs > kMaxGlyphs - first)
    return Refused(AtLine(lineOf(firstCode ? firstCode : count),
                          InLanguage("коды ", "codes ") + std::to_string(first) +
                              InLanguage(" и далее, ", " on, ") + std::to_string(glyphs) +
                              InLanguage(": не в 0..255", ": not within 0..255")));
  // The layout is in our comment: "layout GLS".
  std::optional<LayoutMode> layout;
  constexpr std::string_view kLayout = "layout ";
  if (const size_t at = text.substr(0, 600).find(kLayout); at != std::string_view::npos)
    layout = LayoutOfLetters(text.substr(at + kLayout.size(), 3));
  // The header written beside a C source declares the array its .c holds.
  if (!layout && !ArrayInitializer(source.tokens, name))
    return Refused(
        InLanguage("здесь только объявления массива ", "only the declarations of the array ") +
        std::string(name) +
        InLanguage(": откройте файл .c с его байтами", ": open the .c file with its bytes"));
  // The array is there but its bit order is unknown. Since the same bytes give different pictures
  // under different layouts, it is refused rather than read with a default.
  if (!layout)
    return Refused(InLanguage("в комментарии нет раскладки байтов (layout VLS)",
                              "the comment names no byte layout (layout VLS)"));
  const int n = GlyphByteCount(static_cast<int>(width), static_cast<int>(height),
                               layout->orientation);
  // n is the stride used to unpack the glyphs, so a different number in the define means that the
  // comment and the array do not belong together. A missing define is shown as 0.
  if (!perGlyph || *perGlyph->value != n)
    return Refused(prefix + "_BYTES_PER_GLYPH " +
                   std::to_string(perGlyph ? *perGlyph->value : 0) +
                   InLanguage(", а в раскладке ", ", but the layout takes ") + std::to_string(n));
  const std::optional<size_t> dataAt = ArrayInitializer(source.tokens, name);
  size_t dataEnd = 0;
  const auto data = dataAt ? BraceList(source.tokens, *dataAt, 0, &dataEnd) : std::nullopt;
  if (!data && dataAt)
    if (const std::optional<std::string> bad = BadNumberAt(source, text, dataEnd))
      return Refused(*bad);
  if (!data) return Refused(InLanguage("нет массива ", "no array ") + prefix);
  // An exact match is what keeps bytes.data() + g * n inside the vector for the last glyph.
  if (data->size() != static_cast<size_t>(glyphs * n))
    return Refused(InLanguage("в массиве ", "the array holds ") + std::to_string(data->size()) +
                   InLanguage(" байт, а нужно ", " bytes, not ") + std::to_string(glyphs * n));
  std::vector<uint8_t> bytes;
  bytes.reserve(data->size());
  for (const long long value : *data) {
    if (value < 0 || value > 255)
      return Refused(InLanguage("в массиве не байт: ", "a value that is no byte: ") +
                     std::to_string(value));
    bytes.push_back(static_cast<uint8_t>(value));
  }
  FontImport result;
  result.X = static_cast<int>(width);
  result.Y = static_cast<int>(height);
  // One past the last code: first 32 with 95 glyphs gives 127. Codes below first are not touched
  // by the loop that unpacks.
  result.KS = static_cast<int>(first + glyphs);
  result.layout = layout;
  result.codePage = OwnCommentOf(text).page.value_or(CodePage::Windows1251);
  for (long long g = 0; g < glyphs; ++g)
    UnpackGlyph(bytes.data() + g * n, result.X, result.Y, *layout,
                result.glyphs[static_cast<size_t>(first + g)]);
  // The metrics in the ranges the set file takes, or refused as it refuses them.
  auto outside = [&](std::string_view what, long long value, int high) {
    return MessagesInEnglish()
               ? std::string(what) + " = " + std::to_string(value) + " is outside 1.." +
                     std::to_string(high)
               : std::string(what) + " = " + std::to_string(value) + " вне пределов 1.." +
                     std::to_string(high);
  };
  Font metrics;
  metrics.X = result.X, metrics.Y = result.Y;
  // Optional: without the define or the widths array, metrics keep what a new Font has.
  if (baseline) {
    if (*baseline->value < 1 || *baseline->value > result.Y)
      return Refused(AtLine(lineOf(baseline),
                            outside(prefix + "_BASELINE", *baseline->value, result.Y)));
    metrics.SetAscent(static_cast<int>(*baseline->value));
  }
  if (const std::optional<size_t> widthsAt = ArrayInitializer(source.tokens, prefix + "_widths")) {
    size_t widthsEnd = 0;
    // The token index of each width, needed only to name the line of one that is out of range.
    std::vector<size_t> where;
    const auto widths = BraceList(source.tokens, *widthsAt, 0, &widthsEnd, &where);
    if (!widths)
      if (const std::optional<std::string> bad = BadNumberAt(source, text, widthsEnd))
        return Refused(*bad);
    // One width for each glyph is required, as the loop below indexes both lists with g.
    if (!widths || widths->size() != static_cast<size_t>(glyphs))
      return Refused(prefix + "_widths" +
                     InLanguage(": не по ширине на глиф", ": not one width a glyph"));
    for (long long g = 0; g < glyphs; ++g) {
      const long long w = (*widths)[static_cast<size_t>(g)];
      // Here a width must lie in 1..X, so 0 is refused, like one wider than the cell.
      if (w < 1 || w > result.X)
        return Refused(AtLine(
            LineOf(text, source.tokens[where[static_cast<size_t>(g)]].text),
            outside(prefix + "_widths[" + std::to_string(g) + "]", w, result.X)));
      metrics.SetWidth(static_cast<int>(first + g), static_cast<int>(w));
    }
  }
  result.metrics = metrics.Metrics;
  result.accepted = true;
  return result;
}

}  // namespace

// A quick search for the two words a font must contain, true even when they stand in a comment.
// Whether there really is a font is for ReadCFont to find out.
bool LooksLikeCFont(std::string_view text) {
  return text.find("GFXfont") != std::string_view::npos ||
         text.find("_BYTES_PER_GLYPH") != std::string_view::npos;
}

FontImport ReadCFont(std::string_view text) {
  // source holds views into text, so it must not be used beyond this call.
  const Source source = Tokenize(text);
  if (source.tooLong)
    return Refused(InLanguage("файл слишком велик для шрифта", "the file is too large for a font"));
  // The definition of a GFXfont: its name, then an initializer before any ';'
  // (a declaration has none, a pointer is no font). The identifiers after
  // one GFXfont end where those after any GFXfont among them end: a look
  // that fails goes on from there, one pass over the tokens.
  const std::vector<Token>& tokens = source.tokens;
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    // An identifier must follow: this passes over the end of a typedef, `} GFXfont;`, and over
    // `GFXfont *p`.
    if (tokens[i].text != "GFXfont" || tokens[i + 1].kind != Token::Kind::Identifier) continue;
    size_t j = i + 2;
    while (j < tokens.size() && tokens[j].kind == Token::Kind::Identifier) ++j;
    // Words between the name and "=" are allowed, as in `const GFXfont Name PROGMEM = {`.
    if (Is(tokens, j, "=")) return ReadGfx(source, text, i);
    // The loop's ++i then lands on j, the token that ended the run of identifiers.
    i = j - 1;
  }
  // Comes second, so a file that has both kinds is read as a GFXfont. The 16 characters cut off
  // are the length of "_BYTES_PER_GLYPH"; what is left is NAME, and the first such define decides.
  for (const Definition& defined : source.defines)
    if (defined.name.ends_with("_BYTES_PER_GLYPH"))
      return ReadCArray(source, text, defined.name.substr(0, defined.name.size() - 16));
  // Asked only now that nothing was found in the branches that count, so a left-out font beside a
  // live one raises no complaint.
  if (!source.skippedFont.empty())
    return Refused(AtLine(LineOf(text, source.skippedFont),
                          InLanguage("шрифт в ветви #if, которую компилятор пропускает",
                                     "the font is in a branch of #if that a compiler leaves out")));
  return Refused(NotA(InLanguage("нет ни GFXfont, ни NAME_BYTES_PER_GLYPH",
                                 "neither a GFXfont nor a NAME_BYTES_PER_GLYPH")));
}
