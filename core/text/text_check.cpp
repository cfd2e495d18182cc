/*
 * Collects the distinct characters a text can show, each with its line and column.
 * CharsOfFirmwareText first runs FirstBadByte over the whole text, so the later passes decode
 * without checking for failure, then hands the text to CollectPlain or CScanner. Both move
 * forwards and report to one Collector, which drops repeats and counts places as it goes, so
 * characters must reach it in text order. CScanner passes over code and comments and enters
 * literals; escaped bytes are held back until it is known whether they join into one character.
 */
#include "text/text_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <tuple>

#include "text/c_source.h"
#include "text/char_list.h"
#include "text/language.h"

namespace {

// One past the last code point, 0x10FFFF. Collector also uses it as the offset of the bits for
// codes.
constexpr size_t kCharCount = 0x110000;

// The dot is looked for after the last slash only, so "a.b/c" has no extension, and a leading dot
// starts a name: ".c" has none either.
std::string_view ExtensionOf(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  return dot == std::string_view::npos || dot == 0 ? std::string_view() : name.substr(dot + 1);
}

bool IsContinuationByte(unsigned char b) { return (b & 0xC0) == 0x80; }
bool IsLineEnd(char32_t c) { return c == '\n' || c == '\r'; }

// Each character once, at its first place. Places are asked in the order of
// the text, so that lines and columns are counted once over the whole of it
// however long a line is.
class Collector {
 public:
  // A byte order mark before `start` is no column.
  Collector(std::string_view text, size_t start)
      : m_text(text), m_seen((kCharCount + 256) / 64), m_counted(start), m_columnAt(start) {}

  bool Seen(size_t bit) const { return (m_seen[bit >> 6] >> (bit & 63)) & 1; }
  // Characters and codes have separate bits, so U+00B0 and the byte 0xB0 are both listed: bits
  // 0xB0 and 0x1100B0. A repeat returns before PlaceOf, which saves the counting.
  void Add(char32_t value, bool code, size_t at) {
    const size_t bit = code ? kCharCount + value : value;
    if (Seen(bit)) return;
    m_seen[bit >> 6] |= uint64_t{1} << (bit & 63);
    const auto [line, column] = PlaceOf(at);
    m_chars.push_back({value, code, line, column});
  }
  std::pair<int, int> PlaceOf(size_t at) {
    while (true) {
      const void* found = std::memchr(m_text.data() + m_counted, '\n', at - m_counted);
      if (!found) break;
      m_counted = static_cast<size_t>(static_cast<const char*>(found) - m_text.data()) + 1;
      ++m_line;
      m_columnAt = m_counted;
      m_column = 1;
    }
    m_counted = at;
    // A character adds its column at its lead byte; the continuation bytes add none.
    for (; m_columnAt < at; ++m_columnAt)
      m_column += IsContinuationByte(static_cast<unsigned char>(m_text[m_columnAt])) ? 0 : 1;
    return {m_line, m_column};
  }
  std::vector<TextChar> Take() { return std::move(m_chars); }

 private:
  std::string_view m_text;
  std::vector<uint64_t> m_seen;
  std::vector<TextChar> m_chars;
  size_t m_counted;  // newlines before here are counted
  int m_line = 1;
  size_t m_columnAt;  // the column of this byte is m_column
  int m_column = 1;
};

// The place of the first byte that is not UTF-8, or npos.
size_t FirstBadByte(std::string_view text, size_t pos) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  while (pos < text.size()) {
    // Eight bytes with no high bit set are ASCII and are passed at once; memcpy makes the read
    // valid at an unaligned place.
    if (pos + 8 <= text.size()) {
      uint64_t eight;
      std::memcpy(&eight, bytes + pos, 8);
      if ((eight & 0x8080808080808080u) == 0) {
        pos += 8;
        continue;
      }
    }
    if (bytes[pos] < 0x80) {
      ++pos;
      continue;
    }
    const size_t at = pos;
    if (!DecodeUtf8(text, pos)) return at;
  }
  return std::string_view::npos;
}

void CollectPlain(std::string_view text, size_t pos, Collector& out) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  while (pos < text.size()) {
    const unsigned b = bytes[pos];
    if (b < 0x80) {
      if (!out.Seen(b) && !IsLineEnd(b)) out.Add(b, false, pos);
      ++pos;
      continue;
    }
    const size_t at = pos;
    // The result is used unchecked: FirstBadByte has already passed the whole text.
    out.Add(*DecodeUtf8(text, pos), false, at);
  }
}

// The lexical classes the C scanner stops at; everything else is passed by.
enum class CClass : uint8_t { Other, Newline, Slash, Hash, Quote, Digit, Dot, Name, Backslash };

constexpr std::array<CClass, 256> kCClasses = [] {
  std::array<CClass, 256> classes{};
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    classes[c] = ch == '\n'                ? CClass::Newline
                 : ch == '/'               ? CClass::Slash
                 : ch == '#'               ? CClass::Hash
                 : ch == '"' || ch == '\'' ? CClass::Quote
                 : ch >= '0' && ch <= '9'  ? CClass::Digit
                 : ch == '.'               ? CClass::Dot
                 : (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_' ? CClass::Name
                 : ch == '\\' ? CClass::Backslash
                              : CClass::Other;
  }
  return classes;
}();

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

int HexDigit(char c) {
  return c >= '0' && c <= '9'   ? c - '0'
         : c >= 'a' && c <= 'f' ? c - 'a' + 10
         : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                : -1;
}

// One escape sequence from the backslash at `at`.
struct Escape {
  size_t length = 1;
  char32_t value = 0;
  bool valid = false;
  bool numeric = false;  // \x or octal: a code unit, not a character
};

// An escape that is not valid still has a length of at least 1, so that Literal steps forward past
// it.
Escape EscapeAt(std::string_view t, size_t at) {
  Escape e;
  if (at + 1 >= t.size()) return e;
  const char c = t[at + 1];
  e.length = 2;
  // Digits up to `most` (or any number in braces, as C++23 writes them).
  auto digits = [&](size_t from, int base, size_t most) {
    const bool braced = from < t.size() && t[from] == '{';
    size_t k = from + (braced ? 1 : 0);
    uint64_t value = 0;
    size_t count = 0;
    while (k < t.size() && (braced || count < most)) {
      const int d = HexDigit(t[k]);
      if (d < 0 || d >= base) break;
      // Any number of digits may follow \x, so the value is capped at 2^40: far above 0x10FFFF,
      // hence still invalid, and small enough that the next multiplication cannot overflow.
      value = std::min<uint64_t>(value * static_cast<unsigned>(base) + static_cast<unsigned>(d),
                                 uint64_t{1} << 40);
      ++k, ++count;
    }
    if (braced) {
      // Not closed: no escape, and what follows is read as it is.
      if (k < t.size() && t[k] == '}')
        ++k;
      else
        count = 0;
    }
    e.length = k - at;
    e.valid = count > 0 && value <= 0x10FFFF;
    e.value = static_cast<char32_t>(value);
    return count;
  };
  switch (c) {
    case 'n':
      e.value = '\n', e.valid = true;
      break;
    case 'r':
      e.value = '\r', e.valid = true;
      break;
    case 't':
      e.value = '\t', e.valid = true;
      break;
    case 'a':
      e.value = 7, e.valid = true;
      break;
    case 'b':
      e.value = 8, e.valid = true;
      break;
    case 'f':
      e.value = 12, e.valid = true;
      break;
    case 'v':
      e.value = 11, e.valid = true;
      break;
    case 'e':
    case 'E':
      e.value = 27, e.valid = true;
      break;
    case 'x':
      // Takes every hex digit that follows, as C does: \x41B is the one value 0x41B, not 'A' and
      // 'B'.
      digits(at + 2, 16, SIZE_MAX), e.numeric = true;
      break;
    case 'u':
    case 'U': {
      const size_t want = c == 'u' ? 4 : 8;
      const bool braced = at + 2 < t.size() && t[at + 2] == '{';
      const size_t count = digits(at + 2, 16, want);
      e.valid = e.valid && (count == want || braced) && IsScalarValue(e.value);
      break;
    }
    default:
      if (c >= '0' && c <= '7') {
        // The digits start right after the backslash, three at most: \1012 is 'A' followed by '2'.
        digits(at + 1, 8, 3), e.numeric = true;
      } else if (c == 'o' && at + 2 < t.size() && t[at + 2] == '{') {
        digits(at + 2, 8, 0), e.numeric = true;
      } else if (static_cast<unsigned char>(c) < 0x80) {
        // \\ \' \" \? and any other: the character itself, as compilers take it.
        e.value = static_cast<unsigned char>(c), e.valid = true;
      } else {
        e.length = 1;  // a backslash before a character of its own
      }
  }
  return e;
}

class CScanner {
 public:
  CScanner(std::string_view text, Collector& out) : t(text), m_out(out) {}

  // Each case moves i past what it has read, and the helpers return the place to go on from.
  // lineStart stays true across blanks and block comments, so that a # after them still opens a
  // directive.
  void Scan(size_t i) {
    bool lineStart = true;
    const size_t n = t.size();
    while (i < n) {
      const char c = t[i];
      switch (kCClasses[static_cast<unsigned char>(c)]) {
        case CClass::Newline:
          lineStart = true, ++i;
          continue;
        case CClass::Other:
          if (!IsBlank(c)) lineStart = false;
          ++i;
          continue;
        case CClass::Backslash:
          ++i;
          continue;  // a continued line, or a stray one
        case CClass::Slash:
          if (i + 1 < n && t[i + 1] == '/') {
            i = LogicalLineEnd(i);
          } else if (i + 1 < n && t[i + 1] == '*') {
            const size_t end = t.find("*/", i + 2);
            i = end == std::string_view::npos ? n : end + 2;
          } else {
            lineStart = false, ++i;
          }
          continue;
        case CClass::Hash:
          // After other directives the scan goes on behind the word, so the literals of a #define
          // are collected.
          i = lineStart ? Directive(i + 1) : i + 1;
          lineStart = false;
          continue;
        case CClass::Quote:
          lineStart = false, i = Literal(i, true);
          continue;
        case CClass::Dot:
          lineStart = false;
          i = i + 1 < n && t[i + 1] >= '0' && t[i + 1] <= '9' ? Number(i + 1) : i + 1;
          continue;
        case CClass::Digit:
          // Numbers are read whole so that the apostrophe in 1'000 does not open a character
          // literal.
          lineStart = false, i = Number(i + 1);
          continue;
        case CClass::Name:
          lineStart = false, i = Name(i);
          continue;
      }
    }
  }

 private:
  // The end of a line that a backslash before its line end continues.
  size_t LogicalLineEnd(size_t i) const {
    while (true) {
      const size_t end = t.find('\n', i);
      if (end == std::string_view::npos) return t.size();
      size_t before = end;
      if (before > i && t[before - 1] == '\r') --before;
      // With a backslash here the search goes on in the next line. An empty line ends it at once,
      // since t[before - 1] would lie before i.
      if (before == i || t[before - 1] != '\\') return end;
      i = end + 1;
    }
  }

  size_t Directive(size_t i) {
    while (i < t.size() && IsBlank(t[i])) ++i;
    size_t end = i;
    while (end < t.size() && IsCNamePart(t[end])) ++end;
    const std::string_view word = t.substr(i, end - i);
    // Their text is a file's name or a message to the builder, never shown.
    for (std::string_view skipped :
         {"include", "include_next", "import", "embed", "error", "warning", "line", "pragma"})
      if (word == skipped) return LogicalLineEnd(end);
    return end;
  }

  // A pp-number from after its first character: 1'000, 0x1p-3, 1e+5.
  size_t Number(size_t i) const {
    // 1e+5 from its 'e': the sign is taken together with the exponent letter, then '5' as a name
    // part. An apostrophe counts only when a name part follows.
    while (i < t.size()) {
      const char c = t[i];
      if ((c == 'e' || c == 'E' || c == 'p' || c == 'P') && i + 1 < t.size() &&
          (t[i + 1] == '+' || t[i + 1] == '-'))
        i += 2;
      else if (IsCNamePart(c) || c == '.')
        ++i;
      else if (c == '\'' && i + 1 < t.size() && IsCNamePart(t[i + 1]))
        i += 2;
      else
        break;
    }
    return i;
  }

  size_t Name(size_t i) {
    // The identifier is read whole, so that a u at the end of a longer name is no prefix.
    size_t end = i;
    while (end < t.size() && IsCNamePart(t[end])) ++end;
    if (end >= t.size() || (t[end] != '"' && t[end] != '\'')) return end;
    const std::string_view word = t.substr(i, end - i);
    if (t[end] == '"' &&
        (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR"))
      return RawString(end);
    if (word == "u8") return Literal(end, true);
    // In these \xB0 is the character U+00B0, not a byte, so narrow is false.
    if (word == "u" || word == "U" || word == "L") return Literal(end, false);
    return end;
  }

  // A string or character literal from its quote; narrow when its code
  // units are bytes (plain and u8).
  size_t Literal(size_t i, bool narrow) {
    const char quote = t[i];
    size_t j = i + 1;
    while (j < t.size()) {
      const char c = t[j];
      if (c == quote) {
        ++j;
        break;
      }
      if (c == '\n') break;  // not closed: the compiler says so
      if (c == '\\') {
        // The held bytes are not flushed here: \xD0 and \x9F still join across a continued line.
        if (j + 1 < t.size() && t[j + 1] == '\n') {
          j += 2;
          continue;
        }
        if (j + 2 < t.size() && t[j + 1] == '\r' && t[j + 2] == '\n') {
          j += 3;
          continue;
        }
        const Escape e = EscapeAt(t, j);
        if (e.valid) {
          // A byte from 0x80 up may be part of a UTF-8 sequence and waits in m_bytes; a value
          // above 0xFF fits no byte and is dropped. Smaller values are ASCII and go to Character,
          // as do those of wide literals when they are scalar values.
          if (e.numeric && narrow && e.value >= 0x80) {
            if (e.value <= 0xFF) m_bytes.push_back({static_cast<unsigned char>(e.value), j});
          } else if (!e.numeric || IsScalarValue(e.value)) {
            Character(e.value, j);
          }
        }
        j += e.length;
        continue;
      }
      const size_t at = j;
      Character(*DecodeUtf8(t, j), at);
    }
    // Done at each literal's end, so bytes do not join with those of the next literal.
    FlushBytes();
    return j;
  }

  size_t RawString(size_t i) {
    const size_t open = t.find('(', i + 1);
    // The standard allows a delimiter of at most 16 characters. Where this is no raw string, the
    // scan goes on after the quote.
    if (open == std::string_view::npos || open - i - 1 > 16) return i + 1;
    const std::string_view delimiter = t.substr(i + 1, open - i - 1);
    for (char c : delimiter)
      if (IsBlank(c) || c == '\n' || c == ')' || c == '\\' || c == '"') return i + 1;
    const std::string close = ")" + std::string(delimiter) + "\"";
    // When it is not closed, find gives npos and the raw string runs to the end of the text. For
    // R"d(ab)d", open is 3 and end is 6, so the result is 9.
    const size_t end = std::min(t.find(close, open + 1), t.size());
    for (size_t j = open + 1; j < end;) {
      const size_t at = j;
      Character(*DecodeUtf8(t, j), at);
    }
    return end == t.size() ? end : end + close.size();
  }

  void Character(char32_t c, size_t at) {
    // The held bytes stand earlier in the text than this character, and Collector needs places in
    // ascending order.
    FlushBytes();
    if (!IsLineEnd(c)) m_out.Add(c, false, at);
  }

  // Escaped bytes written in a row ("\xD0\x9F") are the UTF-8 of a
  // character where they form one; the rest are codes of their own.
  void FlushBytes() {
    if (m_bytes.empty()) return;
    std::string bytes;
    for (const auto& [byte, at] : m_bytes) bytes.push_back(static_cast<char>(byte));
    // k indexes bytes and m_bytes alike. The loop needs DecodeUtf8 to advance k on failure as
    // well. \xD0\x9F gives U+041F at the first backslash; \xB0 alone gives the code 0xB0.
    for (size_t k = 0; k < bytes.size();) {
      const size_t at = k;
      const std::optional<char32_t> c = DecodeUtf8(bytes, k);
      if (c)
        m_out.Add(*c, false, m_bytes[at].second);
      else
        m_out.Add(m_bytes[at].first, true, m_bytes[at].second);
    }
    m_bytes.clear();
  }

  std::string_view t;
  Collector& m_out;
  std::vector<std::pair<unsigned char, size_t>> m_bytes;
};

}  // namespace

// The extension is compared as written: main.CPP is Plain.
TextKind TextKindOfPath(std::string_view path) {
  const std::string_view extension = ExtensionOf(path);
  for (std::string_view c : {"c", "h", "cpp", "hpp", "cc", "cxx", "hh", "hxx", "ino"})
    if (extension == c) return TextKind::CSource;
  return TextKind::Plain;
}

TextCharsResult CharsOfFirmwareText(std::string_view text, TextKind kind) {
  TextCharsResult result;
  const size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  Collector out(text, start);
  if (const size_t bad = FirstBadByte(text, start); bad != std::string_view::npos) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const auto b = static_cast<unsigned char>(text[bad]);
    const std::string hex = {'0', 'x', kDigits[b >> 4], kDigits[b & 15]};
    result.error = InLanguage("не UTF-8: байт ", "not UTF-8: byte ") + hex;
    std::tie(result.errorLine, result.errorColumn) = out.PlaceOf(bad);
    return result;
  }
  if (kind == TextKind::Plain)
    CollectPlain(text, start, out);
  else
    CScanner(text, out).Scan(start);
  result.chars = out.Take();
  return result;
}
