/*
 * Reads a font back from C source text, either a GFXfont definition or a NAME array described by
 * #defines, and returns its dots, metrics and code page, or a refusal with a message. The text is
 * first cut into tokens and numeric #defines; these are views into the caller's text, so that text
 * must outlive them. A GFXfont definition is looked for first and the #define form only after it,
 * and each form has its own reader. Both readers check every number before it becomes an index, a
 * size or a narrower type. The original text is passed along with the tokens because the cell
 * size, the byte layout and the code page are read from comments, which the tokens leave out.
 */
#include "c_font.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "byte_layout.h"
#include "language.h"

namespace {

// Far above any font of 256 glyphs of 32 x 32 written out in hexadecimal.
constexpr size_t kMaxTokens = 4u << 20;

// text is a view into the source, not a copy. value means something only when kind is Number; the
// other kinds carry 0.
struct Token {
  enum class Kind { Identifier, Number, Punctuation } kind = Kind::Punctuation;
  std::string_view text;
  long long value = 0;
};

// Plain ASCII ranges, independent of the locale. A byte above 127 outside comments and literals
// therefore becomes a punctuation token of its own.
bool IsIdentifierStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsIdentifierPart(char c) { return IsIdentifierStart(c) || (c >= '0' && c <= '9'); }

// The tokens outside comments, strings and preprocessor lines, and the
// #defines of a number. nullopt-like: an empty list for text that is no C.
struct Source {
  std::vector<Token> tokens;
  // In the order of the text, repeated names included. A #define whose value is not one plain
  // number, such as an expression in parentheses, is absent from this list.
  std::vector<std::pair<std::string_view, long long>> defines;
  bool tooLong = false;
};

std::optional<long long> NumberOf(std::string_view text) {
  // The bytes of a table are nearly all 0xNN: read those at once.
  if (text.size() == 4 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    // The digit is -1 for anything that is not hexadecimal, so a four-character text like 0x5U
    // fails here and goes on to the general path, which reads it as 5. For 0xFF both digits are
    // 15: 15 * 16 + 15 = 255.
    auto digit = [](char c) {
      return c >= '0' && c <= '9'   ? c - '0'
             : c >= 'a' && c <= 'f' ? c - 'a' + 10
             : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                    : -1;
    };
    const int high = digit(text[2]), low = digit(text[3]);
    if (high >= 0 && low >= 0) return high * 16 + low;
  }
  // The prefix picks the base as in C: 0x1F is 31, 010 is 8, and a lone 0 stays decimal because
  // the size test keeps its only digit from being taken as a prefix.
  int base = 10;
  if (text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    base = 16, text.remove_prefix(2);
  else if (text.size() > 1 && text[0] == '0')
    base = 8, text.remove_prefix(1);
  // Neither u nor l is a digit in any of the three bases, so stripping suffixes such as UL from
  // the end cannot eat part of the value.
  while (!text.empty() &&
         (text.back() == 'u' || text.back() == 'U' || text.back() == 'l' || text.back() == 'L'))
    text.remove_suffix(1);
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // Both tests are needed: error catches an empty text and a value too large for long long, while
  // end catches trailing characters, as in 12ab, where from_chars stops happily after 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

Source Tokenize(std::string_view text) {
  Source source;
  // A guess of one token for two characters, capped so that a huge text does not reserve more than
  // the token limit allows.
  source.tokens.reserve(std::min(text.size() / 2, kMaxTokens));
  bool lineStart = true;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\n') {
      lineStart = true, ++i;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
      ++i;
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const size_t end = text.find("*/", i + 2);
      // A comment that is never closed swallows the rest of the text. Comments leave lineStart
      // alone, so a # that follows one on the same line still opens a directive.
      i = end == std::string_view::npos ? text.size() : end + 2;
      continue;
    }
    if (c == '#' && lineStart) {
      // A whole directive, continued lines included; a #define of a number kept.
      size_t end = i;
      while (end < text.size() && !(text[end] == '\n' && text[end - 1] != '\\')) ++end;
      std::string_view line = text.substr(i + 1, end - i - 1);
      auto word = [&]() {
        while (!line.empty() && (line[0] == ' ' || line[0] == '\t')) line.remove_prefix(1);
        size_t n = 0;
        while (n < line.size() && line[n] != ' ' && line[n] != '\t' && line[n] != '\r' &&
               line[n] != '/')
          ++n;
        const std::string_view w = line.substr(0, n);
        line.remove_prefix(n);
        return w;
      };
      if (word() == "define") {
        const std::string_view name = word();
        if (const std::optional<long long> value = NumberOf(word()))
          source.defines.emplace_back(name, *value);
      }
      // Stops on the newline itself, not after it, so that the next turn of the loop sets
      // lineStart again and a directive on the following line is recognized.
      i = end;
      continue;
    }
    lineStart = false;
    // Tested before a token is added, so the list never grows past the limit. The tokens are then
    // incomplete, and ReadCFont must look at tooLong before it uses them.
    if (source.tokens.size() >= kMaxTokens) {
      source.tooLong = true;
      return source;
    }
    if (c == '"' || c == '\'') {
      size_t end = i + 1;
      // A backslash skips the character after it, so an escaped quote does not end the literal.
      // This step can carry end past the end of the text, which is why the length below is cut
      // with min.
      while (end < text.size() && text[end] != c && text[end] != '\n')
        end += text[end] == '\\' ? 2 : 1;
      const std::string_view literal = text.substr(i, std::min(end + 1, text.size()) - i);
      Token token{Token::Kind::Punctuation, literal, 0};
      // 'A' is three characters long and becomes the number 65, so a table or a GFXfont may give
      // codes as characters. Escapes such as '\n' are longer and stay punctuation, which no table
      // of numbers accepts.
      if (c == '\'' && literal.size() == 3) token = {Token::Kind::Number, literal, literal[1]};
      source.tokens.push_back(token);
      i = end + 1;
      continue;
    }
    if (IsIdentifierStart(c)) {
      size_t end = i;
      while (end < text.size() && IsIdentifierPart(text[end])) ++end;
      source.tokens.push_back({Token::Kind::Identifier, text.substr(i, end - i), 0});
      i = end;
      continue;
    }
    if (c >= '0' && c <= '9') {
      // 0xNN, nearly every number of a table, without the general path.
      if (c == '0' && i + 4 <= text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
          (i + 4 == text.size() || !IsIdentifierPart(text[i + 4]))) {
        // The condition above makes sure the number ends after four characters; without it 0x123
        // would be split into 0x12 and 3. Something like 0xZZ fails here and falls through to the
        // general path.
        if (const std::optional<long long> value = NumberOf(text.substr(i, 4))) {
          source.tokens.push_back({Token::Kind::Number, text.substr(i, 4), *value});
          i += 4;
          continue;
        }
      }
      size_t end = i;
      while (end < text.size() && IsIdentifierPart(text[end])) ++end;
      const std::string_view digits = text.substr(i, end - i);
      const std::optional<long long> value = NumberOf(digits);
      // A malformed number is kept as an identifier, so a table holding it is refused by BraceList
      // instead of being read with a wrong value.
      source.tokens.push_back(value ? Token{Token::Kind::Number, digits, *value}
                                    : Token{Token::Kind::Identifier, digits, 0});
      i = end;
      continue;
    }
    source.tokens.push_back({Token::Kind::Punctuation, text.substr(i, 1), 0});
    ++i;
  }
  return source;
}

bool Is(const std::vector<Token>& tokens, size_t i, std::string_view text) {
  // An index past the end is simply no match, which lets the parsers look one or two tokens ahead
  // without checking the bounds themselves. The size and the first character are compared first
  // because nearly all calls fail there.
  if (i >= tokens.size()) return false;
  const std::string_view token = tokens[i].text;
  return token.size() == text.size() && token[0] == text[0] && token == text;
}

// The numbers of `{ a, -b, ... }` from tokens[at] == "{", one after
// another; with width, of `{ {a, b, ...}, ... }`, each brace of width
// numbers. nullopt when it is not so.
std::optional<std::vector<long long>> BraceList(const std::vector<Token>& tokens, size_t at,
                                                int width = 0) {
  if (!Is(tokens, at, "{")) return std::nullopt;
  std::vector<long long> values;
  // Numbers and commas alternate in a table, so about half of all tokens is room enough for a
  // source that is mostly one table.
  values.reserve(tokens.size() / 2);
  size_t i = at + 1;
  auto number = [&]() -> bool {
    // Each minus flips the sign, so "- -5" gives 5. The number lambda advances i past what it has
    // read, and the loops below rely on that to move on.
    bool negative = false;
    while (Is(tokens, i, "-") || Is(tokens, i, "+")) negative ^= tokens[i++].text == "-";
    if (i >= tokens.size() || tokens[i].kind != Token::Kind::Number) return false;
    const long long value = tokens[i++].value;
    values.push_back(negative ? -value : value);
    return true;
  };
  while (i < tokens.size() && !Is(tokens, i, "}")) {
    if (width > 0) {
      if (!Is(tokens, i, "{")) return std::nullopt;
      ++i;
      // With width 6, { {0, 5, 7, 6, 0, -6}, } gives six values in one flat list, and value k of
      // row r lies at 6 * r + k. A row that is too short fails in number(), one that is too long
      // fails at the closing brace below. Commas are optional, which also admits one after the
      // last number.
      for (int k = 0; k < width; ++k) {
        if (!number()) return std::nullopt;
        if (Is(tokens, i, ",")) ++i;
      }
      if (!Is(tokens, i, "}")) return std::nullopt;
      ++i;
    } else if (!number()) {
      return std::nullopt;
    }
    if (Is(tokens, i, ",")) ++i;
  }
  // The loop also ends when the tokens run out, so this tells a closed list from one cut off in
  // the middle. An empty { } is accepted and gives no values.
  if (!Is(tokens, i, "}")) return std::nullopt;
  return values;
}

// Where the initializer of array `name` starts: `name [ ... ] ... = {`.
std::optional<size_t> ArrayInitializer(const std::vector<Token>& tokens, std::string_view name) {
  // The result is the index of the "{", as BraceList wants it. Words between the brackets and "=",
  // such as PROGMEM, are passed over. A declaration or a use reaches ";" before "=" and the search
  // goes on to the next place with that name.
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i].text != name || !Is(tokens, i + 1, "[")) continue;
    size_t j = i + 2;
    while (j < tokens.size() && !Is(tokens, j, "=") && !Is(tokens, j, ";")) ++j;
    if (Is(tokens, j, "=") && Is(tokens, j + 1, "{")) return j + 1;
  }
  return std::nullopt;
}

std::optional<long long> Define(const Source& source, std::string_view name) {
  // With a name defined twice, the first definition wins.
  for (const auto& [defined, value] : source.defines)
    if (defined == name) return value;
  return std::nullopt;
}

FontImport Refused(std::string message) {
  // accepted is left as FontImport starts it; it is set only at the successful ends of ReadGfx and
  // ReadCArray.
  FontImport result;
  result.message = std::move(message);
  return result;
}

std::string NotA(std::string_view what) {
  return InLanguage("не шрифт: ", "not a font: ") + std::string(what);
}

// What our own writers put in their first comment: "5x7 dots", ", 6 rows
// above the baseline", "(CP866)".
struct OwnComment {
  // Zero means not found. x and y are set together and only after their range check, so x > 0
  // alone tells that the comment gave a cell; ascent can stay 0 beside a valid size.
  int x = 0, y = 0, ascent = 0;
  std::optional<CodePage> page;
};

OwnComment OwnCommentOf(std::string_view text) {
  OwnComment own;
  // The size and the ascent are looked for in the first line only. In "5x7 dots" the walk back
  // from " dots" stops before the 5 and leaves "5x7", split at the x into 5 and 7. Without a
  // usable size the function returns early, so no code page is reported either.
  const size_t line = text.find('\n');
  const std::string_view first = text.substr(0, line);
  const size_t dots = first.find(" dots");
  if (dots == std::string_view::npos) return own;
  size_t start = dots;
  while (start > 0 && (IsIdentifierPart(first[start - 1]))) --start;
  const std::string_view size = first.substr(start, dots - start);
  const size_t cross = size.find('x');
  if (cross == std::string_view::npos) return own;
  const std::optional<long long> x = NumberOf(size.substr(0, cross));
  const std::optional<long long> y = NumberOf(size.substr(cross + 1));
  if (!x || !y || *x < kMinSide || *x > kMaxDots || *y < kMinSide || *y > kMaxDots) return own;
  own.x = static_cast<int>(*x), own.y = static_cast<int>(*y);
  constexpr std::string_view kRows = " rows above the baseline";
  // Walks back over the digits before the phrase: ", 6 rows above the baseline" gives 6. No
  // digits, or a value outside 1..y, leaves ascent at 0.
  if (const size_t rows = first.find(kRows); rows != std::string_view::npos) {
    size_t from = rows;
    while (from > 0 && first[from - 1] >= '0' && first[from - 1] <= '9') --from;
    if (const std::optional<long long> a = NumberOf(first.substr(from, rows - from));
        a && *a >= 1 && *a <= own.y)
      own.ascent = static_cast<int>(*a);
  }
  // The page's title in the first comment lines: "character code n (CP866)".
  constexpr std::string_view kCode = "character code n (";
  const std::string_view head = text.substr(0, std::min<size_t>(text.size(), 600));
  if (const size_t at = head.find(kCode); at != std::string_view::npos) {
    // Without a closing parenthesis close is npos and the length stays huge; substr then cuts the
    // title at the end of head.
    const size_t close = head.find(')', at);
    const std::string_view title = head.substr(at + kCode.size(), close - at - kCode.size());
    for (CodePage page : CodePages())
      if (title == CodePageTitle(page)) own.page = page;
  }
  return own;
}

FontImport ReadGfx(const Source& source, std::string_view text, size_t fontAt) {
  const std::vector<Token>& tokens = source.tokens;
  // GFXfont NAME ... = { (uint8_t *)B, (GFXglyph *)G, first, last, yAdvance }
  size_t i = fontAt + 2;
  while (i < tokens.size() && !Is(tokens, i, "=") && !Is(tokens, i, ";")) ++i;
  if (!Is(tokens, i, "=") || !Is(tokens, i + 1, "{"))
    return Refused(NotA(InLanguage("у GFXfont нет значения", "the GFXfont has no value")));
  // Steps over "=" and "{" to the first of the five parts.
  i += 2;
  std::vector<std::string_view> tables;
  std::vector<long long> numbers;
  // Keeps the last identifier and the last number of each part, so the cast in (uint8_t *)Bitmaps
  // is passed over and Bitmaps remains. At "}" i stays put, so a short initializer yields empty
  // names or too few numbers, and the check below refuses it.
  for (int element = 0; element < 5 && i < tokens.size(); ++element) {
    std::string_view lastIdentifier;
    std::optional<long long> value;
    for (; i < tokens.size() && !Is(tokens, i, ",") && !Is(tokens, i, "}"); ++i) {
      if (tokens[i].kind == Token::Kind::Identifier) lastIdentifier = tokens[i].text;
      if (tokens[i].kind == Token::Kind::Number) value = tokens[i].value;
    }
    if (element < 2)
      tables.push_back(lastIdentifier);
    else if (value)
      numbers.push_back(*value);
    if (Is(tokens, i, ",")) ++i;
  }
  if (tables.size() != 2 || tables[0].empty() || tables[1].empty() || numbers.size() != 3)
    return Refused(
        NotA(InLanguage("GFXfont не из пяти частей {bitmaps, glyphs, first, last, "
                        "yAdvance}",
                        "the GFXfont is not {bitmaps, glyphs, first, last, yAdvance}")));
  // The third number, yAdvance, has to be present but is not used: the height of the cell comes
  // from the comment or from the glyph boxes.
  const long long first = numbers[0], last = numbers[1];
  if (first < 0 || last < first)
    return Refused(InLanguage("коды шрифта ", "the font's codes ") + std::to_string(first) + ".." +
                   std::to_string(last) + InLanguage(" идут не по порядку", " are out of order"));
  if (last >= kMaxGlyphs)
    return Refused(InLanguage("последний код шрифта ", "the font's last code ") +
                   std::to_string(last) + InLanguage(" больше 255", " is above 255"));
  const std::optional<size_t> bitmapAt = ArrayInitializer(tokens, tables[0]);
  const std::optional<size_t> glyphAt = ArrayInitializer(tokens, tables[1]);
  if (!bitmapAt || !glyphAt)
    return Refused(InLanguage("нет таблицы ", "no table ") +
                   std::string(bitmapAt ? tables[1] : tables[0]));
  const auto bitmapItems = BraceList(tokens, *bitmapAt);
  const auto glyphItems = BraceList(tokens, *glyphAt, 6);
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
  // Codes 32..126 make 95 glyphs. A glyph table with more rows than that is accepted and the extra
  // rows are ignored; fewer rows are refused, since the loop below reads six values for each code.
  const size_t count = static_cast<size_t>(last - first + 1);
  if (glyphItems->size() / 6 < count)
    return Refused(InLanguage("глифов ", "") + std::to_string(glyphItems->size() / 6) +
                   InLanguage(", а кодов от первого до последнего ", " glyphs for the ") +
                   std::to_string(count) + InLanguage("", " codes from first to last"));

  // The fields follow the order of the numbers in a table row. x and y place the upper left corner
  // of the box relative to the cursor, with y negative above the baseline.
  struct Glyph {
    long long offset, w, h, advance, x, y;
  };
  std::vector<Glyph> glyphs;
  for (size_t g = 0; g < count; ++g) {
    const long long* v = glyphItems->data() + 6 * g;
    const std::string code = std::to_string(first + static_cast<long long>(g));
    Glyph glyph{v[0], v[1], v[2], v[3], v[4], v[5]};
    // Besides matching the byte-sized fields of a glyph, these limits keep w * h and the sums of
    // the cell computation small enough not to overflow. The offset has no upper limit here; the
    // next check bounds it by the bitmap.
    if (glyph.w < 0 || glyph.h < 0 || glyph.offset < 0 || glyph.w > 255 || glyph.h > 255 ||
        glyph.advance < 0 || glyph.advance > 255 || glyph.x < -128 || glyph.x > 127 ||
        glyph.y < -128 || glyph.y > 127)
      return Refused(InLanguage("глиф ", "glyph ") + code +
                     InLanguage(": числа вне своих типов", ": numbers outside their types"));
    // The dots of a glyph run on without padding between rows, so 5 by 7 takes 35 bits, (35 + 7) /
    // 8 = 5 bytes. The sum is unsigned because the offset may be as large as a long long holds.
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
  // left and right start at the cursor and above at 1, so the cell always includes the cursor's
  // column and one row. A box with y = -6 and h = 7 gives above = 1 + 6 = 7 and below = -6 + 7 - 1
  // = 0: seven rows, all above the baseline. A glyph without dots, such as a space, counts by its
  // advance alone.
  long long left = 0, right = 0, above = 1, below = 0;
  for (const Glyph& g : glyphs) {
    right = std::max(right, g.advance);
    if (g.w == 0 || g.h == 0) continue;
    left = std::min(left, g.x), right = std::max(right, g.x + g.w);
    above = std::max(above, 1 - g.y), below = std::max(below, g.y + g.h - 1);
  }
  FontImport result;
  const bool ours = own.x > 0;
  const long long width = ours ? own.x : right - left;
  const long long height = ours ? own.y : above + below;
  // When our comment gives a size but no ascent, the baseline lies at the bottom of the cell.
  const int ascent = ours ? (own.ascent > 0 ? own.ascent : own.y) : static_cast<int>(above);
  if (width > kMaxDots || height > kMaxDots || width < kMinSide || height < kMinSide)
    return Refused(CellRefusal(static_cast<int>(std::min<long long>(width, INT_MAX)),
                               static_cast<int>(std::min<long long>(height, INT_MAX))));
  // A cell taken from the comment begins at the cursor. A left found from the boxes would shift
  // the glyphs inside it, so it is discarded; dots left of the cursor are then counted as dropped.
  if (ours) left = 0;
  result.X = static_cast<int>(width);
  result.Y = static_cast<int>(height);
  result.KS = static_cast<int>(last + 1);
  result.codePage = own.page.value_or(CodePage::Windows1251);
  // A scratch font, used for its setters; only its Metrics go into the result.
  Font metrics;
  metrics.X = result.X, metrics.Y = result.Y;
  metrics.SetAscent(ascent);
  for (size_t g = 0; g < count; ++g) {
    const Glyph& glyph = glyphs[g];
    const int code = static_cast<int>(first) + static_cast<int>(g);
    // The advance is counted from the cursor, the width from the cell's left edge. With left = -1
    // an advance of 6 becomes a width of 7.
    metrics.SetWidth(code, static_cast<int>(std::clamp<long long>(glyph.advance - left, 1, width)));
    int dropped = 0;
    // Rows and columns counted up, and no branch on a dot inside the cell:
    // a font of random dots would mispredict half of them.
    const int w = static_cast<int>(glyph.w), h = static_cast<int>(glyph.h);
    // The bitmap was checked to hold the whole glyph from this offset on, so the loops below read
    // bits without a bounds test.
    const uint8_t* bits = bitmap.data() + glyph.offset;
    // The cell row and column of the box's upper left dot. With ascent 7 and y = -6 the box starts
    // in row 7 - 1 - 6 = 0.
    const long long top = ascent - 1 + glyph.y, firstColumn = glyph.x - left;
    const bool inside =
        top >= 0 && top + h <= height && firstColumn >= 0 && firstColumn + w <= width;
    auto& cell = result.glyphs[code];
    // Counts dots through the whole glyph and must not restart with each row. Bits go from the
    // highest down: in a box 5 wide, the first dot of the second row is dot 5, bit 7 - 5 = 2 of
    // the first byte.
    int at = 0;
    for (int yy = 0; yy < h; ++yy) {
      const long long row = top + yy;
      if (inside) {
        for (int xx = 0; xx < w; ++xx, ++at)
          cell[firstColumn + xx][row] = bits[at >> 3] >> (7 - (at & 7)) & 1;
        continue;
      }
      for (int xx = 0; xx < w; ++xx, ++at) {
        const uint8_t dot = bits[at >> 3] >> (7 - (at & 7)) & 1;
        const long long column = firstColumn + xx;
        // Only lit dots count as dropped, since losing a clear one changes nothing. A cell
        // computed from the boxes holds them all, so dots are lost only when our comment names a
        // smaller cell.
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

FontImport ReadCArray(const Source& source, std::string_view text, std::string_view name) {
  auto define = [&](std::string_view suffix) {
    return Define(source, std::string(name) + std::string(suffix));
  };
  const std::optional<long long> x = define("_WIDTH"), y = define("_HEIGHT"),
                                 count = define("_COUNT"), perGlyph = define("_BYTES_PER_GLYPH");
  // NAME_FIRST is optional and the codes then start at 0; the width, height and count are
  // required.
  const long long first = define("_FIRST").value_or(0);
  if (!x || !y || !count)
    return Refused(NotA(InLanguage("нет NAME_WIDTH, NAME_HEIGHT или NAME_COUNT",
                                   "no NAME_WIDTH, NAME_HEIGHT or NAME_COUNT")));
  if (*x < kMinSide || *x > kMaxDots || *y < kMinSide || *y > kMaxDots)
    return Refused(CellRefusal(static_cast<int>(std::clamp<long long>(*x, -1, 99)),
                               static_cast<int>(std::clamp<long long>(*y, -1, 99))));
  // Keeps every index first + g used below inside the glyph table.
  if (first < 0 || *count < 1 || first + *count > kMaxGlyphs)
    return Refused(InLanguage("коды ", "codes ") + std::to_string(first) +
                   InLanguage(" и далее, ", " on, ") + std::to_string(*count) +
                   InLanguage(": не в 0..255", ": not within 0..255"));
  // The layout is in our comment: "layout GLS".
  std::optional<LayoutMode> layout;
  constexpr std::string_view kLayout = "layout ";
  // Only the first 600 characters are searched, so the word further down in the source is not
  // taken for the layout. The three letters after it go to LayoutOfLetters.
  if (const size_t at = text.substr(0, 600).find(kLayout); at != std::string_view::npos)
    layout = LayoutOfLetters(text.substr(at + kLayout.size(), 3));
  // The header written beside a C source declares the array its .c holds.
  if (!layout && !ArrayInitializer(source.tokens, name))
    return Refused(
        InLanguage("здесь только объявления массива ", "only the declarations of the array ") +
        std::string(name) +
        InLanguage(": откройте файл .c с его байтами", ": open the .c file with its bytes"));
  // The array is there, but without a layout its bytes cannot be assigned to dots, and guessing
  // one would give a scrambled font.
  if (!layout)
    return Refused(InLanguage("в комментарии нет раскладки байтов (layout VLS)",
                              "the comment names no byte layout (layout VLS)"));
  // A 5 by 7 glyph takes 7 bytes in V and 5 in G, so comparing with NAME_BYTES_PER_GLYPH also
  // catches a comment and #defines that disagree.
  const int n = GlyphByteCount(static_cast<int>(*x), static_cast<int>(*y), layout->orientation);
  if (!perGlyph || *perGlyph != n)
    return Refused(std::string(name) + "_BYTES_PER_GLYPH " + std::to_string(perGlyph.value_or(0)) +
                   InLanguage(", а в раскладке ", ", but the layout takes ") + std::to_string(n));
  const std::optional<size_t> dataAt = ArrayInitializer(source.tokens, name);
  const auto data = dataAt ? BraceList(source.tokens, *dataAt) : std::nullopt;
  if (!data) return Refused(InLanguage("нет массива ", "no array ") + std::string(name));
  // The size must match exactly: 95 glyphs of 7 bytes need 665 values. UnpackGlyph gets a bare
  // pointer below, so this is what keeps its reads inside the array.
  if (data->size() != static_cast<size_t>(*count * n))
    return Refused(InLanguage("в массиве ", "the array holds ") + std::to_string(data->size()) +
                   InLanguage(" байт, а нужно ", " bytes, not ") + std::to_string(*count * n));
  std::vector<uint8_t> bytes;
  for (const long long value : *data) {
    if (value < 0 || value > 255)
      return Refused(InLanguage("в массиве не байт: ", "a value that is no byte: ") +
                     std::to_string(value));
    bytes.push_back(static_cast<uint8_t>(value));
  }
  FontImport result;
  result.X = static_cast<int>(*x);
  result.Y = static_cast<int>(*y);
  // One past the last code, so codes 32..126 give 127. Glyphs below first are not written here.
  result.KS = static_cast<int>(first + *count);
  result.layout = layout;
  result.codePage = OwnCommentOf(text).page.value_or(CodePage::Windows1251);
  for (long long g = 0; g < *count; ++g)
    UnpackGlyph(bytes.data() + g * n, result.X, result.Y, *layout,
                result.glyphs[static_cast<size_t>(first + g)]);
  Font metrics;
  metrics.X = result.X, metrics.Y = result.Y;
  // Without NAME_BASELINE the ascent stays as Font sets it up.
  if (const std::optional<long long> baseline = define("_BASELINE"))
    metrics.SetAscent(static_cast<int>(std::clamp<long long>(*baseline, 0, result.Y)));
  // The widths table is optional, but once present it must hold one number for each glyph; a wrong
  // length refuses the whole font instead of leaving some glyphs without a width.
  if (const std::optional<size_t> widthsAt =
          ArrayInitializer(source.tokens, std::string(name) + "_widths")) {
    const auto widths = BraceList(source.tokens, *widthsAt);
    if (!widths || widths->size() != static_cast<size_t>(*count))
      return Refused(std::string(name) + "_widths" +
                     InLanguage(": не по ширине на глиф", ": not one width a glyph"));
    for (long long g = 0; g < *count; ++g)
      metrics.SetWidth(
          static_cast<int>(first + g),
          static_cast<int>(std::clamp<long long>((*widths)[static_cast<size_t>(g)], 0, 255)));
  }
  result.metrics = metrics.Metrics;
  result.accepted = true;
  return result;
}

}  // namespace

// A quick search of the raw text without tokenizing. It also matches inside comments and strings,
// so a true here does not mean that ReadCFont will accept the text.
bool LooksLikeCFont(std::string_view text) {
  return text.find("GFXfont") != std::string_view::npos ||
         text.find("_BYTES_PER_GLYPH") != std::string_view::npos;
}

FontImport ReadCFont(std::string_view text) {
  const Source source = Tokenize(text);
  if (source.tooLong)
    return Refused(InLanguage("файл слишком велик для шрифта", "the file is too large for a font"));
  // The definition of a GFXfont: its name, then an initializer before any ';'
  // (a declaration has none, a pointer is no font).
  const std::vector<Token>& tokens = source.tokens;
  // In "const GFXfont Name PROGMEM = {" the words after the name are skipped up to "=". "GFXfont
  // *p" fails because "*" is no identifier, and "extern const GFXfont Name;" because ";" comes
  // where "=" should. The first definition found is the one read.
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i].text != "GFXfont" || tokens[i + 1].kind != Token::Kind::Identifier) continue;
    size_t j = i + 2;
    while (j < tokens.size() && tokens[j].kind == Token::Kind::Identifier) ++j;
    if (Is(tokens, j, "=")) return ReadGfx(source, text, i);
  }
  // 16 is the length of "_BYTES_PER_GLYPH", so Small_BYTES_PER_GLYPH gives the array name Small.
  // With several such arrays in one source only the first is read.
  for (const auto& [name, value] : source.defines)
    if (name.ends_with("_BYTES_PER_GLYPH"))
      return ReadCArray(source, text, name.substr(0, name.size() - 16));
  return Refused(NotA(InLanguage("нет ни GFXfont, ни NAME_BYTES_PER_GLYPH",
                                 "neither a GFXfont nor a NAME_BYTES_PER_GLYPH")));
}
