// The reading side of our C arrays: their own comment, and the array back
// as a set.
#include "formats/c_array.h"

#include <algorithm>

#include "model/byte_layout.h"
#include "text/language.h"
#include "text/reader_text.h"

// Turns a C byte array and its NAME_ defines back into a font set, and reads what the generated
// first comment says about the cell. ReadCArrayFont goes from the defines to the byte layout, then
// the array, then baseline and widths; the first check that fails returns a refusal, so sizes are
// bounded before anything is computed or indexed with them. OwnCommentOf works on the text alone,
// and the array reader takes just the code page from it. A result becomes a font when accepted is
// set, which is the last step.
FontImport RefusedFont(std::string message) {
  FontImport result;
  result.message = std::move(message);
  return result;
}

std::string NotAFont(std::string_view what) {
  return InLanguage("не шрифт: ", "not a font: ") + std::string(what);
}

// Looks for fixed phrases. Without "5x7 dots" and two sides within kMinSide..kMaxDots everything
// stays at its default and the page is not looked for either; after that the rows, the pen and the
// page are optional, one being absent or unfit does not disturb the others.
OwnComment OwnCommentOf(std::string_view text) {
  OwnComment own;
  const size_t line = text.find('\n');
  // With no line break, find gives npos and substr takes the whole text as the first line.
  const std::string_view first = text.substr(0, line);
  const size_t dots = first.find(" dots");
  if (dots == std::string_view::npos) return own;
  // Walks back from " dots" over name characters, so ", 5x7 dots" gives the size "5x7", cut at the
  // 'x' into 5 and 7.
  size_t start = dots;
  while (start > 0 && (IsCNamePart(first[start - 1]))) --start;
  const std::string_view size = first.substr(start, dots - start);
  const size_t cross = size.find('x');
  if (cross == std::string_view::npos) return own;
  const std::optional<long long> x = CNumberOf(size.substr(0, cross));
  const std::optional<long long> y = CNumberOf(size.substr(cross + 1));
  if (!x || !y || *x < kMinSide || *x > kMaxDots || *y < kMinSide || *y > kMaxDots) return own;
  own.x = static_cast<int>(*x), own.y = static_cast<int>(*y);
  constexpr std::string_view kRows = " rows above the baseline";
  if (const size_t rows = first.find(kRows); rows != std::string_view::npos) {
    // The number stands before the phrase, so its digits are walked backwards. In a 5x7 cell "6
    // rows above the baseline" gives 6; 8 would exceed the cell and leave 0, which means not
    // stated.
    size_t from = rows;
    while (from > 0 && first[from - 1] >= '0' && first[from - 1] <= '9') --from;
    if (const std::optional<long long> a = CNumberOf(first.substr(from, rows - from));
        a && *a >= 1 && *a <= own.y)
      own.ascent = static_cast<int>(*a);
  }
  constexpr std::string_view kPen = ", the pen at column ";
  if (const size_t pen = first.find(kPen); pen != std::string_view::npos) {
    // Here the number follows the phrase, so the digits are walked forwards. The column must lie
    // inside the cell: with 5 columns, 2 is taken and 5 leaves the origin at 0.
    size_t to = pen + kPen.size();
    while (to < first.size() && first[to] >= '0' && first[to] <= '9') ++to;
    if (const std::optional<long long> o =
            CNumberOf(first.substr(pen + kPen.size(), to - pen - kPen.size()));
        o && *o >= 0 && *o < own.x)
      own.origin = static_cast<int>(*o);
  }
  // The page's title in the first comment lines: "character code n (CP866)".
  constexpr std::string_view kCode = "character code n (";
  // The title may stand below the first line, so this search covers the first 600 characters, or
  // all of a shorter text.
  const std::string_view head = text.substr(0, std::min<size_t>(text.size(), 600));
  if (const size_t at = head.find(kCode); at != std::string_view::npos) {
    const size_t close = head.find(')', at);
    const std::string_view title = head.substr(at + kCode.size(), close - at - kCode.size());
    // The title has to equal a known page's title exactly; otherwise page stays empty and the
    // caller picks the default.
    for (CodePage page : CodePages())
      if (title == CodePageTitle(page)) own.page = page;
  }
  return own;
}

// Both source and text must come from the same file, since refusals find their line by looking up
// a piece of source in text.
FontImport ReadCArrayFont(const CSource& source, std::string_view text, std::string_view name) {
  const std::string prefix(name);
  const CDefine *x = FindDefine(source, prefix + "_WIDTH"),
                *y = FindDefine(source, prefix + "_HEIGHT"),
                *count = FindDefine(source, prefix + "_COUNT"),
                *perGlyph = FindDefine(source, prefix + "_BYTES_PER_GLYPH"),
                *firstCode = FindDefine(source, prefix + "_FIRST"),
                *baseline = FindDefine(source, prefix + "_BASELINE");
  auto lineOf = [&](const CDefine* d) { return LineOf(text, d->name); };
  // A define that is there but is no number is refused now, so that each *value below can be read.
  // An absent one is passed over here and judged where it is needed.
  for (const CDefine* d : {x, y, count, perGlyph, firstCode, baseline})
    if (d && !d->value)
      return RefusedFont(AtLine(lineOf(d), std::string(d->name) + ": " + NotANumber(d->valueText)));
  if (!x || !y || !count)
    return RefusedFont(NotAFont(InLanguage("нет NAME_WIDTH, NAME_HEIGHT или NAME_COUNT",
                                           "no NAME_WIDTH, NAME_HEIGHT or NAME_COUNT")));
  const long long width = *x->value, height = *y->value, glyphs = *count->value;
  // Without NAME_FIRST the array starts at code 0.
  const long long first = firstCode ? *firstCode->value : 0;
  // The casts to int and the byte count below rely on these bounds. The numbers for the refusal
  // are clamped first, so that a width of 5000000000 is passed on as 99 and not mangled by the
  // cast.
  if (width < kMinSide || width > kMaxDots || height < kMinSide || height > kMaxDots)
    return RefusedFont(CellRefusal(static_cast<int>(std::clamp<long long>(width, -1, 99)),
                                   static_cast<int>(std::clamp<long long>(height, -1, 99))));
  // Each bound on its own, so that no sum of the file's numbers can overflow.
  if (first < 0 || first >= kMaxGlyphs || glyphs < 1 || glyphs > kMaxGlyphs - first)
    return RefusedFont(AtLine(lineOf(firstCode ? firstCode : count),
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
    return RefusedFont(
        InLanguage("здесь только объявления массива ", "only the declarations of the array ") +
        std::string(name) +
        InLanguage(": откройте файл .c с его байтами", ": open the .c file with its bytes"));
  if (!layout)
    return RefusedFont(InLanguage("в комментарии нет раскладки байтов (layout VLS)",
                                  "the comment names no byte layout (layout VLS)"));
  // Glyph g starts at byte g * n, so a define that disagrees with the layout would shift each
  // glyph after the first.
  const int n =
      GlyphByteCount(static_cast<int>(width), static_cast<int>(height), layout->orientation);
  if (!perGlyph || *perGlyph->value != n)
    return RefusedFont(
        prefix + "_BYTES_PER_GLYPH " + std::to_string(perGlyph ? *perGlyph->value : 0) +
        InLanguage(", а в раскладке ", ", but the layout takes ") + std::to_string(n));
  const std::optional<size_t> dataAt = ArrayInitializer(source.tokens, name);
  size_t dataEnd = 0;
  const auto data = dataAt ? BraceList(source.tokens, *dataAt, 0, &dataEnd) : std::nullopt;
  // dataEnd tells where the list stopped. If a malformed number stands there, the refusal names it
  // and its line instead of saying that there is no array.
  if (!data && dataAt)
    if (const std::optional<std::string> bad = BadNumberAt(source, text, dataEnd))
      return RefusedFont(*bad);
  if (!data) return RefusedFont(InLanguage("нет массива ", "no array ") + prefix);
  // Both factors are bounded by now, so the product cannot overflow. The match must be exact: 95
  // glyphs of 5 bytes need 475 values, neither more nor fewer.
  if (data->size() != static_cast<size_t>(glyphs * n))
    return RefusedFont(InLanguage("в массиве ", "the array holds ") + std::to_string(data->size()) +
                       InLanguage(" байт, а нужно ", " bytes, not ") + std::to_string(glyphs * n));
  std::vector<uint8_t> bytes;
  bytes.reserve(data->size());
  for (const long long value : *data) {
    if (value < 0 || value > 255)
      return RefusedFont(InLanguage("в массиве не байт: ", "a value that is no byte: ") +
                         std::to_string(value));
    bytes.push_back(static_cast<uint8_t>(value));
  }
  FontImport result;
  result.X = static_cast<int>(width);
  result.Y = static_cast<int>(height);
  // KS counts from code 0: with NAME_FIRST 32 and 95 glyphs it is 127, and the array's glyph 0
  // lands at code 32.
  result.KS = static_cast<int>(first + glyphs);
  result.layout = layout;
  result.codePage = OwnCommentOf(text).page.value_or(CodePage::Windows1251);
  for (long long g = 0; g < glyphs; ++g)
    UnpackGlyph(bytes.data() + g * n, result.X, result.Y, *layout,
                result.glyphs[static_cast<size_t>(first + g)]);
  // The metrics in the ranges the set file takes, or refused as it refuses them.
  auto outside = [&](std::string_view what, long long value, int high, int low = 1) {
    const std::string range = std::to_string(low) + ".." + std::to_string(high);
    return MessagesInEnglish()
               ? std::string(what) + " = " + std::to_string(value) + " is outside " + range
               : std::string(what) + " = " + std::to_string(value) + " вне пределов " + range;
  };
  // A scratch set: its cell size is filled in before the setters are called, and its Metrics alone
  // go into the result.
  Font metrics;
  metrics.X = result.X, metrics.Y = result.Y;
  if (baseline) {
    if (*baseline->value < 1 || *baseline->value > result.Y)
      return RefusedFont(
          AtLine(lineOf(baseline), outside(prefix + "_BASELINE", *baseline->value, result.Y)));
    metrics.SetAscent(static_cast<int>(*baseline->value));
  }
  if (const std::optional<size_t> widthsAt = ArrayInitializer(source.tokens, prefix + "_widths")) {
    size_t widthsEnd = 0;
    // Keeps the token index of each width, so that a refusal can point at the line of that number
    // rather than at the start of the array.
    std::vector<size_t> where;
    const auto widths = BraceList(source.tokens, *widthsAt, 0, &widthsEnd, &where);
    if (!widths)
      if (const std::optional<std::string> bad = BadNumberAt(source, text, widthsEnd))
        return RefusedFont(*bad);
    if (!widths || widths->size() != static_cast<size_t>(glyphs))
      return RefusedFont(prefix + "_widths" +
                         InLanguage(": не по ширине на глиф", ": not one width a glyph"));
    for (long long g = 0; g < glyphs; ++g) {
      const long long w = (*widths)[static_cast<size_t>(g)];
      if (w < 0 || w > result.X)
        return RefusedFont(
            AtLine(LineOf(text, source.tokens[where[static_cast<size_t>(g)]].text),
                   outside(prefix + "_widths[" + std::to_string(g) + "]", w, result.X, 0)));
      metrics.SetWidth(static_cast<int>(first + g), static_cast<int>(w));
      // Width 0 is accepted here, unlike baseline 0, and is marked by a call of its own besides
      // SetWidth.
      if (w == 0) metrics.Metrics.SetZeroWidth(static_cast<int>(first + g));
    }
  }
  result.metrics = metrics.Metrics;
  result.accepted = true;
  return result;
}
