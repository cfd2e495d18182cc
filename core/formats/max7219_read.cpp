#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "formats/c_array.h"
#include "formats/max7219.h"
#include "text/c_source.h"
#include "text/language.h"

namespace {

constexpr long long kIndicator = 'F';
constexpr int kColumnRows = 8;

// Where the initializer of the array whose name is tokens[at - 1] starts,
// with tokens[at] its "[": `NAME [ ... ] WORDS = {`. A look stops at the
// next "[", so that looks from every "[" read the tokens once in all.
std::optional<size_t> InitializerAfter(const std::vector<CToken>& tokens, size_t at) {
  size_t i = at;
  while (TokenIs(tokens, i, "[")) {
    ++i;
    while (i < tokens.size() && !TokenIs(tokens, i, "]") && !TokenIs(tokens, i, "[") &&
           !TokenIs(tokens, i, ";"))
      ++i;
    if (!TokenIs(tokens, i, "]")) return std::nullopt;
    ++i;
  }
  while (i < tokens.size() && tokens[i].kind == CToken::Kind::Identifier) ++i;
  if (!TokenIs(tokens, i, "=") || !TokenIs(tokens, i + 1, "{")) return std::nullopt;
  return i + 1;
}

// Whether the declaration before tokens[nameAt] names the library's type.
bool DeclaredAsFontType(const std::vector<CToken>& tokens, size_t nameAt) {
  for (size_t back = 1; back <= 6 && back <= nameAt; ++back) {
    const std::string_view word = tokens[nameAt - back].text;
    if (word == ";" || word == "}" || word == "{") return false;
    if (word == "fontType_t") return true;
  }
  return false;
}

// Value n (from 1) of the list from tokens[at] == "{", without reading it all.
std::optional<long long> ValueOfList(const std::vector<CToken>& tokens, size_t at, int n) {
  size_t i = at + 1;
  long long value = 0;
  for (int k = 0; k < n; ++k, i += 2) {
    if (i >= tokens.size() || tokens[i].kind != CToken::Kind::Number) return std::nullopt;
    value = tokens[i].value;
    if (k + 1 < n && !TokenIs(tokens, i + 1, ",")) return std::nullopt;
  }
  return value;
}

std::string GlyphPrefix(long long code) {
  return InLanguage("символ ", "character ") + std::to_string(code) + ": ";
}

}  // namespace

std::optional<FontImport> ReadMax7219Font(const CSource& source, std::string_view text) {
  const std::vector<CToken>& tokens = source.tokens;
  // The table: an array of the library's fontType_t, or any whose bytes open
  // with the header of version 1 or 2 ('F' and the version).
  std::optional<size_t> listAt;
  std::string_view name;
  for (size_t i = 1; i < tokens.size() && !listAt; ++i) {
    if (!TokenIs(tokens, i, "[") || tokens[i - 1].kind != CToken::Kind::Identifier) continue;
    const std::optional<size_t> at = InitializerAfter(tokens, i);
    if (!at) continue;
    const std::optional<long long> indicator = ValueOfList(tokens, *at, 1);
    const std::optional<long long> version = ValueOfList(tokens, *at, 2);
    if (DeclaredAsFontType(tokens, i - 1) ||
        (indicator == kIndicator && (version == 1 || version == 2))) {
      listAt = at;
      name = tokens[i - 1].text;
    }
  }
  if (!listAt) return std::nullopt;

  size_t failedAt = 0;
  const std::optional<std::vector<long long>> values = BraceList(tokens, *listAt, 0, &failedAt);
  if (!values) {
    if (const std::optional<std::string> bad = BadNumberAt(source, text, failedAt))
      return RefusedFont(*bad);
    return RefusedFont(InLanguage("таблица ", "table ") + std::string(name) +
                       InLanguage(" не из чисел", " is not of numbers"));
  }
  std::vector<uint8_t> bytes;
  bytes.reserve(values->size());
  for (const long long value : *values) {
    if (value < 0 || value > 255)
      return RefusedFont(InLanguage("в таблице не байт: ", "a table value that is no byte: ") +
                         std::to_string(value));
    bytes.push_back(static_cast<uint8_t>(value));
  }

  // The header, as the library's loadFontInfo takes it; without 'F' the
  // table is of version 0: codes 0..255, 8 rows.
  long long first = 0, last = 255, height = kColumnRows;
  size_t at = 0;
  auto headerShort = [&] {
    return RefusedFont(
        InLanguage("таблица кончается в заголовке", "the table ends inside its header"));
  };
  if (!bytes.empty() && bytes[0] == kIndicator) {
    if (bytes.size() < 2) return headerShort();
    const int version = bytes[1];
    const size_t headerSize = version == 2 ? 7 : 5;
    if (version != 1 && version != 2)
      return RefusedFont(InLanguage("версия таблицы ", "table version ") + std::to_string(version) +
                         InLanguage(" неизвестна (есть 1 и 2)", " is not known (1 or 2 is)"));
    if (bytes.size() < headerSize) return headerShort();
    if (version == 1) {
      first = bytes[2], last = bytes[3], height = bytes[4];
    } else {
      first = bytes[2] << 8 | bytes[3], last = bytes[4] << 8 | bytes[5], height = bytes[6];
    }
    at = headerSize;
  }
  if (last < first)
    return RefusedFont(InLanguage("коды шрифта ", "the font's codes ") + std::to_string(first) +
                       ".." + std::to_string(last) +
                       InLanguage(" идут не по порядку", " are out of order"));
  if (last - first + 1 > kMaxGlyphs)
    return RefusedFont(InLanguage("символов ", "") + std::to_string(last - first + 1) +
                       InLanguage(", больше 256", " characters, more than 256"));
  if (last >= kMaxGlyphs)
    return RefusedFont(InLanguage("последний код шрифта ", "the font's last code ") +
                       std::to_string(last) + InLanguage(" больше 255", " is above 255"));
  if (height < 1 || height > kColumnRows)
    return RefusedFont(
        InLanguage("высота ", "a height of ") + std::to_string(height) +
        InLanguage(": в байте столбца 1..8 строк", ": a column byte holds 1 to 8 rows"));

  // Each character: its width, then a byte a column.
  struct Glyph {
    size_t offset;
    int width;
  };
  std::vector<Glyph> glyphs;
  glyphs.reserve(static_cast<size_t>(last - first + 1));
  int widest = 0;
  // Ours counts its columns from the cell's left edge, its pen at a column of the cell.
  const OwnComment own = OwnCommentOf(text);
  const bool ours = own.x > 0;
  const int pen = ours ? std::clamp(own.origin, 0, own.x - 1) : 0;
  for (long long code = first; code <= last; ++code) {
    if (at >= bytes.size())
      return RefusedFont(GlyphPrefix(code) + InLanguage("таблица кончилась до его ширины",
                                                        "the table ends before its width"));
    const int width = bytes[at];
    if (bytes.size() - at - 1 < static_cast<size_t>(width))
      return RefusedFont(
          GlyphPrefix(code) + InLanguage("ширина ", "its width ") + std::to_string(width) +
          InLanguage(" выходит за конец таблицы", " runs past the end of the table"));
    if (width - pen > kMaxDots)
      return RefusedFont(CellRefusal(width - pen, static_cast<int>(height)));
    glyphs.push_back({at + 1, width});
    widest = std::max(widest, width - pen);
    at += 1 + static_cast<size_t>(width);
  }

  // The cell: ours from its comment, the library's as wide as its widest
  // character. The library's system font has its capitals on rows 0..6 and
  // the descenders of g, j, p, q, y and the comma in row 7: a table of 8
  // rows has its baseline under row 6; a lower one, under its bottom row.
  const int width = std::max({ours ? own.x : kMinSide, widest, kMinSide});
  const int rows = static_cast<int>(height);
  if (rows < kMinSide) return RefusedFont(CellRefusal(width, rows));
  FontImport result;
  result.X = width;
  result.Y = rows;
  result.KS = static_cast<int>(last + 1);
  result.codePage = own.page.value_or(CodePage::Windows1252);
  Font metrics;
  metrics.X = width, metrics.Y = rows;
  metrics.SetOrigin(pen);
  if (ours)
    metrics.SetAscent(own.ascent > 0 ? own.ascent : rows);
  else
    metrics.SetAscent(rows == kColumnRows ? kColumnRows - 1 : rows);
  for (size_t g = 0; g < glyphs.size(); ++g) {
    const int code = static_cast<int>(first) + static_cast<int>(g);
    // A character of no columns past the pen draws nothing and leaves the pen.
    if (glyphs[g].width <= pen)
      metrics.Metrics.SetZeroWidth(code);
    else
      metrics.SetWidth(code, glyphs[g].width - pen);
    auto& cell = result.glyphs[static_cast<size_t>(code)];
    int dropped = 0;
    // Past the cell, ours holds blank columns of the advance.
    for (int c = 0; c < std::min(glyphs[g].width, width); ++c) {
      const unsigned column = bytes[glyphs[g].offset + static_cast<size_t>(c)];
      for (int r = 0; r < rows; ++r) cell[c][r] = column >> r & 1u;
      dropped += std::popcount(column >> rows);
    }
    result.droppedDots += dropped;
  }
  result.metrics = metrics.Metrics;
  result.accepted = true;
  return result;
}
