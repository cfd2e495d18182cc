/*
 * Splits C source text into tokens without expanding macros, then picks numbers, arrays, fields
 * and records out of the token list. ReadCSource makes one pass, dropping comments and the
 * branches that Conditions knows to be off, and collects the defines on the way. ArrayInitializer
 * finds the opening brace that BraceList or CRecords starts from. Tokens and names are views into
 * the text, so the text must outlive the CSource; LineOf also relies on this to turn a token back
 * into a line number.
 */
#include "text/c_source.h"

#include <algorithm>
#include <charconv>

#include "text/language.h"
#include "text/reader_text.h"

namespace {

// Far above any font of 256 glyphs of 32 x 32 written out in hexadecimal.
constexpr size_t kMaxTokens = 4u << 20;

// Serves only to choose the wording of a refusal. A suffix does no harm, as from_chars stops at it
// and still reports an overflow of the digits before it.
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
  constexpr size_t kShown = 32;
  // The cut may split a UTF-8 character, but every byte outside printable ASCII becomes '?' next,
  // so no broken sequence reaches a message.
  std::string shown(text.substr(0, kShown));
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
  return shown + (text.size() > kShown ? "…" : "");
}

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
    // 0x1F gives 1 * 16 + 15 = 31. A text such as 0x5u has the right length but no second digit,
    // so it goes on to the general path and gives 5.
    if (high >= 0 && low >= 0) return high * 16 + low;
  }
  // The prefix chooses the base as in C: 0x1FF is hexadecimal, 017 is octal and gives 15, and 17
  // is decimal.
  int base = 10;
  if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    base = 16, text.remove_prefix(2);
  else if (text.size() > 1 && text[0] == '0')
    base = 8, text.remove_prefix(1);
  // Drops integer suffixes, so 10UL reads as 10. Neither u nor l is a hexadecimal digit, so no
  // digit is lost.
  while (!text.empty() &&
         (text.back() == 'u' || text.back() == 'U' || text.back() == 'l' || text.back() == 'L'))
    text.remove_suffix(1);
  // A sign is a token of its own; from_chars would take one.
  if (text.empty() || text[0] == '-' || text[0] == '+') return std::nullopt;
  long long value = 0;
  // from_chars succeeds on a valid start alone; without the check of end, 12ab would pass as 12.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<long long> CNumberOf(std::string_view text) { return NumberOf(text); }

// part must be a view into text, not a copy: its place comes from subtracting the two data
// pointers. The line is 1 plus the line feeds before it.
int LineOf(std::string_view text, std::string_view part) {
  const size_t before = static_cast<size_t>(part.data() - text.data());
  return 1 +
         static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(before), '\n'));
}

std::string NotANumber(std::string_view text) {
  if (TooLarge(text))
    return InLanguage("число ", "the number ") + ShownNumber(text) +
           InLanguage(" слишком велико", " is too large");
  return MessagesInEnglish() ? "\"" + ShownNumber(text) + "\" is not a number"
                             : "«" + ShownNumber(text) + "» — не число";
}

namespace {

// The line feed is left out because ReadCSource needs to see it to know where a directive may
// start.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// A directive's text as the preprocessor reads it: continued lines joined,
// comments a space.
std::string DirectiveText(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (size_t k = 0; k < line.size(); ++k) {
    const char c = line[k];
    if (c == '\\' && k + 1 < line.size() && line[k + 1] == '\n') {
      // Steps onto the line feed, and the loop's own increment passes it. Nothing is put in its
      // place, so a word broken over two lines becomes whole again.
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
      // Stops on the closing slash, which the loop's increment then passes.
      k = close + 1;
      continue;
    }
    out += IsBlank(c) ? ' ' : c;
  }
  return out;
}

// Spaces alone are enough here, since DirectiveText has already turned the other blanks into
// spaces.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A directive's value that is a number: "5", "(5)", "-1", "(-1)".
std::optional<long long> ConstantOf(std::string_view text) {
  text = Trimmed(text);
  // Peels any depth, so ((5)) gives 5. The outer pair need not match: (1)+(2) becomes 1)+(2, which
  // NumberOf then rejects, so an expression stays unknown.
  while (text.size() >= 2 && text.front() == '(' && text.back() == ')')
    text = Trimmed(text.substr(1, text.size() - 2));
  bool negative = false;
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
  // m_skipped counts the open groups whose current branch is off, so an inner #if 1 cannot switch
  // reading back on inside an outer #if 0.
  bool Skipping() const { return m_skipped > 0; }
  // Must see the conditional directives of skipped text too; otherwise an inner #endif would close
  // the outer group. An #elif, #else or #endif without an open group is ignored.
  void Directive(std::string_view word, std::string_view rest) {
    if (word == "if" || word == "ifdef" || word == "ifndef") {
      Group group;
      // The names of #ifdef and #ifndef are never looked up, so their value stays unknown and the
      // branch is read.
      const std::optional<long long> value =
          word == "if" ? ConstantOf(rest) : std::optional<long long>();
      group.allKnown = value.has_value();
      group.taken = value && *value != 0;
      Push(group, !value || *value != 0);
    } else if (word == "elif" && !m_groups.empty()) {
      Group& group = m_groups.back();
      if (group.taken) return Set(false);
      const std::optional<long long> value = ConstantOf(rest);
      if (!value) {
        group.allKnown = false;
        return Set(true);
      }
      // For #if 0, #elif 2, #else the second branch is taken and the #else skipped. After a
      // condition that is not a number nothing here counts as taken, so later branches stay open.
      group.taken = *value != 0 && group.allKnown;
      Set(*value != 0);
    } else if (word == "else" && !m_groups.empty()) {
      Set(!m_groups.back().taken);
    } else if (word == "endif" && !m_groups.empty()) {
      // The group's share of m_skipped has to go before the group does.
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
    // Only a real change moves the count; setting an inactive branch inactive again would
    // otherwise count it twice.
    if (group.active != active) m_skipped += active ? -1 : 1;
    group.active = active;
  }
  std::vector<Group> m_groups;
  size_t m_skipped = 0;
};

}  // namespace

// Each step of the loop consumes one piece of text from i and goes on. skippedMark keeps the first
// trace, in a skipped branch, of markWord as a token or of markDefine in a #define, as a view from
// which a line can be found.
CSource ReadCSource(std::string_view text, std::string_view markWord, std::string_view markDefine) {
  CSource source;
  source.tokens.reserve(std::min(text.size() / 2, kMaxTokens));
  Conditions conditions;
  // Kept apart from the conditions, so that a token's store never makes the
  // compiler load it again.
  bool skipping = false;
  // Blanks and comments leave this set, so an indented # still starts a directive; a # after a
  // token is plain punctuation.
  bool lineStart = true;
  size_t i = 0;
  // Skipped text is still split into tokens, so a quote or comment in it is passed over properly;
  // its tokens are just not stored.
  auto push = [&](const CToken& token) {
    if (!skipping) [[likely]] {
      source.tokens.push_back(token);
    } else if (source.skippedMark.empty() && token.text == markWord) {
      source.skippedMark = token.text;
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
      i = end == std::string_view::npos ? text.size() : end + 2;
      continue;
    }
    if (c == '#' && lineStart) {
      // A whole directive, continued lines included.
      size_t end = i;
      // Goes on over a line feed that follows a backslash, or a backslash and CR. text[i] is '#',
      // so the looks back happen only after it and stay inside the text.
      while (end < text.size() && !(text[end] == '\n' && text[end - 1] != '\\' &&
                                    !(text[end - 1] == '\r' && end >= 2 && text[end - 2] == '\\')))
        ++end;
      const std::string line = DirectiveText(text.substr(i + 1, end - i - 1));
      std::string_view rest = Trimmed(line);
      size_t n = 0;
      while (n < rest.size() && IsCNamePart(rest[n])) ++n;
      const std::string_view word = rest.substr(0, n);
      rest.remove_prefix(n);
      // Comes before the #define test so that an #else or #endif already decides about the text
      // right after it.
      conditions.Directive(word, rest);
      skipping = conditions.Skipping();
      if (word == "define" && !skipping) {
        // The name as a view into the file, for the line of a refusal.
        size_t at = i + 1;
        while (at < end && !IsCNameStart(text[at])) ++at;
        // at stands on the directive's word here, so this steps over its six letters to look for
        // the name.
        at += 6;  // "define"
        while (at < end && !IsCNameStart(text[at])) ++at;
        size_t nameEnd = at;
        while (nameEnd < end && IsCNamePart(text[nameEnd])) ++nameEnd;
        const std::string_view name = text.substr(at, nameEnd - at);
        rest = Trimmed(rest);
        size_t length = 0;
        while (length < rest.size() && IsCNamePart(rest[length])) ++length;
        // A macro with parameters is no number.
        const bool function = length < rest.size() && rest[length] == '(';
        // The name found in the raw file must equal the one in the joined text. Where they differ,
        // as with a comment between the word and the name, the view may point at another word, so
        // the define is left out.
        if (!name.empty() && name == rest.substr(0, length) && !function) {
          const std::string_view value = Trimmed(rest.substr(length));
          // A value that is no number is kept as well, with an empty constant and its text. For
          // #define N (5) the blank before the parenthesis makes it a value: constant 5, text (5).
          source.defines.push_back({name, ConstantOf(value), std::string(value)});
        }
      } else if (word == "define" && source.skippedMark.empty() &&
                 rest.find(markDefine) != std::string_view::npos) {
        source.skippedMark = text.substr(i, 1);
      }
      i = end;
      continue;
    }
    lineStart = false;
    // Only stored tokens count towards the limit. The caller gets the tokens so far, with tooLong
    // set.
    if (source.tokens.size() >= kMaxTokens) {
      source.tooLong = true;
      return source;
    }
    if (c == '"' || c == '\'') {
      size_t end = i + 1;
      // A backslash takes the next character with it, so an escaped quote does not end the
      // literal. A line feed does, so a stray quote costs no more than its line.
      while (end < text.size() && text[end] != c && text[end] != '\n')
        end += text[end] == '\\' ? 2 : 1;
      // end may lie at or past the end of the text after an unclosed literal or a final backslash,
      // hence the min.
      const std::string_view literal = text.substr(i, std::min(end + 1, text.size()) - i);
      CToken token{CToken::Kind::Punctuation, literal, 0};
      // 'A' is three bytes long and becomes the number 65; strings and escaped characters stay
      // punctuation.
      if (c == '\'' && literal.size() == 3) token = {CToken::Kind::Number, literal, literal[1]};
      push(token);
      i = end + 1;
      continue;
    }
    if (IsCNameStart(c)) {
      size_t end = i;
      while (end < text.size() && IsCNamePart(text[end])) ++end;
      push({CToken::Kind::Identifier, text.substr(i, end - i), 0});
      i = end;
      continue;
    }
    if (c >= '0' && c <= '9') {
      // 0xNN, nearly every number of a table, without the general path.
      if (c == '0' && i + 4 <= text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
          (i + 4 == text.size() || !IsCNamePart(text[i + 4]))) {
        // The condition above makes sure the number ends here, so 0x1F2 is not cut to 0x1F. A pair
        // such as 0x4G gives no value and falls through to the general path.
        if (const std::optional<long long> value = NumberOf(text.substr(i, 4))) {
          push({CToken::Kind::Number, text.substr(i, 4), *value});
          i += 4;
          continue;
        }
      }
      size_t end = i;
      while (end < text.size() && IsCNamePart(text[end])) ++end;
      // Takes letters along with the digits, so 12ab is one BadNumber that a refusal can quote
      // whole, not 12 followed by a name.
      const std::string_view digits = text.substr(i, end - i);
      const std::optional<long long> value = NumberOf(digits);
      push(value ? CToken{CToken::Kind::Number, digits, *value}
                 : CToken{CToken::Kind::BadNumber, digits, 0});
      i = end;
      continue;
    }
    // One character a token, so == arrives as two = tokens.
    push({CToken::Kind::Punctuation, text.substr(i, 1), 0});
    ++i;
  }
  return source;
}

// Reads the numbers of a brace list into one flat vector. With width 0 they stand directly in it;
// with width 2, {{1, 2}, {3, 4}} gives 1, 2, 3, 4 and each row must hold exactly two. where
// receives the token index of each number. failedAt is set to the token that did not fit, but not
// when the opening brace itself is missing.
std::optional<std::vector<long long>> BraceList(const std::vector<CToken>& tokens, size_t at,
                                                int width, size_t* failedAt,
                                                std::vector<size_t>* where) {
  if (!TokenIs(tokens, at, "{")) return std::nullopt;
  std::vector<long long> values;
  values.reserve(tokens.size() / 2);
  size_t i = at + 1;
  auto number = [&]() -> bool {
    bool negative = false;
    while (TokenIs(tokens, i, "-") || TokenIs(tokens, i, "+")) negative ^= tokens[i++].text == "-";
    // i stays on the offending token, which is the index that failedAt reports and BadNumberAt can
    // take.
    if (i >= tokens.size() || tokens[i].kind != CToken::Kind::Number) return false;
    if (where) where->push_back(i);
    const long long value = tokens[i++].value;
    values.push_back(negative ? -value : value);
    return true;
  };
  auto fail = [&]() -> std::optional<std::vector<long long>> {
    if (failedAt) *failedAt = i;
    return std::nullopt;
  };
  while (i < tokens.size() && !TokenIs(tokens, i, "}")) {
    if (width > 0) {
      if (!TokenIs(tokens, i, "{")) return fail();
      ++i;
      for (int k = 0; k < width; ++k) {
        if (!number()) return fail();
        // The comma is optional, which also lets a trailing one pass before the closing brace.
        if (TokenIs(tokens, i, ",")) ++i;
      }
      // A row with more than width numbers ends here, as the next token is a number and not the
      // brace.
      if (!TokenIs(tokens, i, "}")) return fail();
      ++i;
    } else if (!number()) {
      return fail();
    }
    if (TokenIs(tokens, i, ",")) ++i;
  }
  // Reached without a brace only when the tokens ran out; failedAt is then tokens.size(), which
  // BadNumberAt accepts.
  if (!TokenIs(tokens, i, "}")) return fail();
  return values;
}

// Every name before the same "=" or ";" ends its look there, so a look
// that fails goes on from that end: one pass over the tokens.
std::optional<size_t> ArrayInitializer(const std::vector<CToken>& tokens, std::string_view name) {
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    // Wants a [ after the name, so a mere use of it is passed by. Whatever stands between the
    // brackets and the = is skipped, while a declaration that ends in ; has no initializer and the
    // search goes on.
    if (tokens[i].text != name || !TokenIs(tokens, i + 1, "[")) continue;
    size_t j = i + 2;
    while (j < tokens.size() && !TokenIs(tokens, j, "=") && !TokenIs(tokens, j, ";")) ++j;
    if (TokenIs(tokens, j, "=") && TokenIs(tokens, j + 1, "{")) return j + 1;
    i = j;
  }
  return std::nullopt;
}

// The first define of a name wins. The pointer leads into source.defines, so it holds only while
// that vector is unchanged.
const CDefine* FindDefine(const CSource& source, std::string_view name) {
  for (const CDefine& defined : source.defines)
    if (defined.name == name) return &defined;
  return nullptr;
}

// text must be the one the source was read from, since the line comes from the token's place in
// it.
std::optional<std::string> BadNumberAt(const CSource& source, std::string_view text, size_t at) {
  if (at >= source.tokens.size() || source.tokens[at].kind != CToken::Kind::BadNumber)
    return std::nullopt;
  return AtLine(LineOf(text, source.tokens[at].text), NotANumber(source.tokens[at].text));
}

namespace {

// The value from tokens[i] to the ',' or '}' (or ';') that ends it, outside
// parentheses; i is left there.
CValue ValueAt(const std::vector<CToken>& tokens, size_t& i) {
  CValue value;
  bool negative = false;
  int depth = 0;
  for (; i < tokens.size(); ++i) {
    const std::string_view t = tokens[i].text;
    if (depth == 0 && (t == "," || t == "}" || t == ";")) break;
    if (t == "(") ++depth;
    // Held at 0, so a stray closing parenthesis cannot hide the ',' or '}' that ends the value.
    if (t == ")") depth = std::max(0, depth - 1);
    if (t == "-") negative = !negative;
    if (tokens[i].kind == CToken::Kind::Number)
      value.number = negative ? -tokens[i].value : tokens[i].value;
    // The last identifier before any number wins: in (const uint8_t*)&table the name moves from
    // const to uint8_t and ends as table.
    if (tokens[i].kind == CToken::Kind::Identifier && !value.number) value.name = t;
  }
  return value;
}

}  // namespace

// Finds the first .name = in the whole token list, at any depth of braces, and reads the value
// after it.
std::optional<CValue> CField(const std::vector<CToken>& tokens, std::string_view name) {
  for (size_t i = 0; i + 3 < tokens.size(); ++i)
    if (tokens[i].text == "." && tokens[i + 1].text == name && TokenIs(tokens, i + 2, "=")) {
      size_t at = i + 3;
      return ValueAt(tokens, at);
    }
  return std::nullopt;
}

// Reads a list of braced records into one row of slots each, laid out as in order. With order x,
// y, the record {3, 4} fills slots 0 and 1, and {.y = 4} fills slot 1 and leaves slot 0 empty. A
// list that breaks off gives nullopt, not the records read so far.
std::optional<std::vector<CRecord>> CRecords(const std::vector<CToken>& tokens, size_t at,
                                             const std::vector<std::string_view>& order) {
  std::vector<CRecord> records;
  if (!TokenIs(tokens, at, "{")) return std::nullopt;
  size_t i = at + 1;
  while (i < tokens.size() && !TokenIs(tokens, i, "}")) {
    if (!TokenIs(tokens, i, "{")) return std::nullopt;
    ++i;
    CRecord& record = records.emplace_back(order.size());
    size_t position = 0;
    while (i < tokens.size() && !TokenIs(tokens, i, "}")) {
      size_t slot = position++;
      if (TokenIs(tokens, i, ".") && i + 2 < tokens.size() && TokenIs(tokens, i + 2, "=")) {
        const auto named = std::find(order.begin(), order.end(), tokens[i + 1].text);
        // A name not in order gives order.size(), so its value is read, to move past it, and then
        // not stored.
        slot = static_cast<size_t>(named - order.begin());
        i += 3;
      }
      const CValue value = ValueAt(tokens, i);
      if (slot < order.size()) record[slot] = value;
      // ValueAt stops at ';' without passing it, so without this return the loop would stand there
      // for ever.
      if (TokenIs(tokens, i, ";")) return std::nullopt;
      if (TokenIs(tokens, i, ",")) ++i;
    }
    if (i >= tokens.size()) return std::nullopt;
    ++i;
    if (TokenIs(tokens, i, ",")) ++i;
  }
  if (i >= tokens.size()) return std::nullopt;
  return records;
}
