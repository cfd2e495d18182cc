#include "model/bitmap_font.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>

#include "text/char_list.h"
#include "text/language.h"

std::string CellRefusal(int width, int height) {
  const std::string size =
      InLanguage("шрифт ", "font ") + std::to_string(width) + "x" + std::to_string(height) + ": ";
  if (width > kMaxDots || height > kMaxDots)
    return size + InLanguage("больше ", "larger than ") + std::to_string(kMaxDots) + "x" +
           std::to_string(kMaxDots);
  if (width < kMinSide || height < kMinSide)
    return size + InLanguage("меньше ", "smaller than ") + std::to_string(kMinSide) + "x" +
           std::to_string(kMinSide);
  return {};
}

std::optional<Placement> PlacementOf(const std::optional<CodePage>& ownPage,
                                     const ImportCodes& codes) {
  if (codes.fontsOwn) {
    if (!ownPage) return std::nullopt;
    return Placement{true, *ownPage};
  }
  if (ownPage == CodePage::None) return Placement{true, CodePage::None};
  return Placement{codes.page == CodePage::None, codes.page, &codes.chars};
}

bool Placement::Takes(uint32_t code, std::optional<char32_t> character) const {
  if (page != CodePage::Unicode || byOwnCodes) return CodeOf(code, character).has_value();
  if (!character || !IsScalarValue(*character)) return false;
  return !only || only->empty() || std::binary_search(only->begin(), only->end(), *character);
}

std::string NoOwnPageRefusal() {
  return InLanguage("шрифт в Unicode: своей кодовой страницы у него нет",
                    "the font is in Unicode: it has no code page of its own");
}

namespace {

// Where the font's glyphs land in the set's cell: shifted by (dx, dy) from
// the font's cell.
struct CellPlace {
  int dx = 0, dy = 0;
  int width = 0, height = 0;
};

// Whether a row of dots holds a lit one, a word at a time: most rows of a
// glyph are blank.
bool AnyLit(const uint8_t* row, int width) {
  uint64_t any = 0;
  int x = 0;
  for (uint64_t word; x + 8 <= width; x += 8) {
    std::memcpy(&word, row + x, sizeof word);
    any |= word;
  }
  for (; x < width; ++x) any |= row[x];
  return any != 0;
}

// The lit dots of a bitmap of 0s and 1s, a word at a time.
int LitDots(const std::vector<uint8_t>& dots) {
  int lit = 0;
  size_t i = 0;
  // The product's top byte is the sum of the word's eight bytes.
  for (uint64_t word; i + 8 <= dots.size(); i += 8) {
    std::memcpy(&word, dots.data() + i, sizeof word);
    lit += static_cast<int>(word * 0x0101010101010101 >> 56);
  }
  for (; i < dots.size(); ++i) lit += dots[i] == 1;
  return lit;
}

// The lit dots 0..count-1 of a row into bit `shift` of columns 0..count-1
// of `added`. Only the lit ones are visited, a word at a time where the
// bytes of a word lie in its order.
void AddRow(const uint8_t* row, int count, int shift, DotMatrix::Column* added) {
  const DotMatrix::Column bit = DotMatrix::Column{1} << shift;
  int x = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (uint64_t word; x + 8 <= count; x += 8) {
      std::memcpy(&word, row + x, sizeof word);
      // A byte above 1 is met once a bit, which lights the same dot again.
      for (; word != 0; word &= word - 1) added[x + std::countr_zero(word) / 8] |= bit;
    }
  }
  for (; x < count; ++x)
    if (row[x] != 0) added[x] |= bit;
}

// The box of a glyph's lit dots, in the font's cell; nullopt without ink.
std::optional<InkBox> GlyphInk(const FontGlyph& glyph) {
  int left = glyph.width, right = -1, top = glyph.height, bottom = -1;
  for (int y = 0; y < glyph.height; ++y) {
    const uint8_t* row = glyph.dots.data() + static_cast<size_t>(y) * glyph.width;
    if (!AnyLit(row, glyph.width)) continue;
    int first = 0, last = glyph.width - 1;
    while (!row[first]) ++first;
    while (!row[last]) --last;
    left = std::min(left, first), right = std::max(right, last), top = std::min(top, y),
    bottom = y;
  }
  if (right < 0) return std::nullopt;
  return InkBox{glyph.column + left, glyph.row + top, right - left + 1, bottom - top + 1};
}

// The font's cell from the pen on (a box reaching left of the pen with no
// ink there is not kept) joined with the ink of the glyphs placed, when
// that fits; else the ink with the pen, the advances and the baseline,
// which no format's own cell decides, when that fits; else the font's
// cell, whose outside dots are dropped.
CellPlace CellOf(const BitmapFont& font, const std::vector<int>& placed) {
  int left = font.origin, right = font.cellWidth, top = 0, bottom = font.cellHeight;
  const int baseline = font.ascent > 0 ? font.ascent : font.cellHeight;
  int inkRight = font.origin, inkTop = baseline, inkBottom = baseline;
  std::vector<bool> seen(font.glyphs.size(), false);
  for (int index : placed) {
    if (seen[static_cast<size_t>(index)]) continue;
    seen[static_cast<size_t>(index)] = true;
    const FontGlyph& glyph = font.glyphs[static_cast<size_t>(index)];
    if (glyph.advance != FontGlyph::kNoAdvance) inkRight = std::max(inkRight, glyph.advance);
    if (const std::optional<InkBox> ink = GlyphInk(glyph)) {
      left = std::min(left, ink->left), right = std::max(right, ink->left + ink->width);
      top = std::min(top, ink->top), bottom = std::max(bottom, ink->top + ink->height);
      inkRight = std::max(inkRight, ink->left + ink->width);
      inkTop = std::min(inkTop, ink->top), inkBottom = std::max(inkBottom, ink->top + ink->height);
    }
  }
  if (CellRefusal(right - left, bottom - top).empty())
    return {-left, -top, right - left, bottom - top};
  if (CellRefusal(inkRight - left, inkBottom - inkTop).empty())
    return {-left, -inkTop, inkRight - left, inkBottom - inkTop};
  return {0, 0, font.cellWidth, font.cellHeight};
}

// The glyph's dots into glyph g of the set, its advance from the pen into
// g's width; returns the lit dots outside the cell.
int PutGlyph(const FontGlyph& glyph, int g, int origin, const CellPlace& place, Font& set) {
  // Clamped into the cell; a monospaced font keeps X everywhere. An advance
  // at the pen or behind it leaves the pen where it is.
  if (glyph.advance != FontGlyph::kNoAdvance) {
    const long long fromPen = static_cast<long long>(glyph.advance) - origin;
    if (fromPen <= 0)
      set.Metrics.SetZeroWidth(g);
    else
      set.SetWidth(g, static_cast<int>(std::min<long long>(fromPen, set.X)));
  }
  // Only the part of the bitmap inside the cell is visited; what lies
  // outside is the lit dots less those copied.
  const int lit = LitDots(glyph.dots);
  const int column = glyph.column + place.dx, row0 = glyph.row + place.dy;
  const int firstX = std::max(0, -column), lastX = std::min(glyph.width, set.X - column);
  const int firstY = std::max(0, -row0), lastY = std::min(glyph.height, set.Y - row0);
  if (lit == 0 || firstX >= lastX || firstY >= lastY) return lit;
  // Gathered into whole columns of the set's store, then joined with them.
  using Column = DotMatrix::Column;
  // Only the columns visited are cleared: the rest is never read.
  std::array<Column, kMaxDots> added;
  std::fill_n(added.begin(), lastX - firstX, Column{0});
  // A glyph wholly inside, as the cell from the ink makes most, keeps all.
  const bool whole = firstX == 0 && lastX == glyph.width && firstY == 0 && lastY == glyph.height;
  int copied = whole ? lit : 0;
  for (int y = firstY; y < lastY; ++y) {
    const uint8_t* row = glyph.dots.data() + static_cast<size_t>(y) * glyph.width;
    AddRow(row + firstX, lastX - firstX, row0 + y, added.data());
    if (!whole) copied += static_cast<int>(std::count(row + firstX, row + lastX, uint8_t{1}));
  }
  DotMatrix& dots = set.GlyphSet[g];
  for (int x = firstX; x < lastX; ++x) dots.Bits(column + x) |= added[static_cast<size_t>(x - firstX)];
  return lit - copied;
}

// The glyph of each code 0..255: the first glyph to claim a code keeps it,
// as a font's own lookup would.
// Counts into leftOut the characters that no code of the page stands for.
std::array<int, kMaxGlyphs> GlyphsOfCodes(const BitmapFont& font, const Placement& placement,
                                          int& leftOut) {
  std::array<int, kMaxGlyphs> glyphOfCode;
  glyphOfCode.fill(-1);
  const int count = static_cast<int>(font.glyphs.size());
  for (int i = 0; i < count; ++i) {
    const FontGlyph& glyph = font.glyphs[i];
    if (placement.byOwnCodes) {
      for (uint32_t code : glyph.codes)
        if (code < kMaxGlyphs && glyphOfCode[code] < 0) glyphOfCode[code] = i;
      continue;
    }
    for (char32_t character : glyph.characters) {
      const std::optional<uint8_t> code = UnicodeToCode(placement.page, character);
      if (!code)
        ++leftOut;
      else if (glyphOfCode[*code] < 0)
        glyphOfCode[*code] = i;
    }
  }
  return glyphOfCode;
}

// A Unicode set's characters, ascending, each with the first glyph that
// stands for it.
std::vector<std::pair<char32_t, int>> GlyphsOfCharacters(const BitmapFont& font,
                                                         const Placement& placement) {
  std::vector<std::pair<char32_t, int>> taken;
  for (size_t i = 0; i < font.glyphs.size(); ++i)
    for (char32_t character : font.glyphs[i].characters)
      if (placement.Takes(0, character)) taken.emplace_back(character, static_cast<int>(i));
  // Stable, so that of a character's glyphs the first comes first.
  std::stable_sort(taken.begin(), taken.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  taken.erase(std::unique(taken.begin(), taken.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first; }),
              taken.end());
  return taken;
}

}  // namespace

namespace {

// Why an import into a single-byte set placed no glyph.
std::string NothingPlacedReason(const Placement& placement) {
  if (placement.byOwnCodes)
    return InLanguage("ни один код шрифта не меньше 256", "none of the font's codes is below 256");
  return std::string(InLanguage("ни одного символа шрифта нет в кодовой странице ",
                                "none of the font's characters is in code page ")) +
         CodePageName(placement.page);
}

// The converter's way out, after the reason; none where the font's own
// codes or page were taken already.
std::string NothingPlacedHint(const std::optional<CodePage>& fontPage, const Placement& placement) {
  if (!fontPage)
    return InLanguage("; --codepage unicode возьмёт все его символы",
                      "; --codepage unicode takes all of its characters");
  if (*fontPage == CodePage::None || *fontPage == placement.page || placement.byOwnCodes) return {};
  return std::string(InLanguage("; --codepage font возьмёт страницу шрифта ",
                                "; --codepage font takes the font's page ")) +
         CodePageName(*fontPage);
}

}  // namespace

std::string TooManyGlyphsRefusal(size_t count) {
  return InLanguage("в шрифте ", "the font has ") + std::to_string(count) +
         InLanguage(" глифов: в наборе Unicode их не больше ",
                    " glyphs: a Unicode set holds at most ") +
         std::to_string(kMaxUnicodeGlyphs);
}

FontImport PlaceFont(const BitmapFont& font, const ImportCodes& codes) {
  FontImport result;
  result.fontPage = font.ownPage;
  result.message = CellRefusal(font.cellWidth, font.cellHeight);
  if (!result.message.empty()) return result;
  const std::optional<Placement> placement = PlacementOf(font.ownPage, codes);
  if (!placement) {
    result.message = NoOwnPageRefusal();
    return result;
  }
  result.codePage = placement->page;
  if (font.ownPage == CodePage::None) result.whyOwnCodes = font.whyOwnCodes;
  result.names = font.names;

  // The metrics are found in a font of the cell's size, so that a value of
  // the size itself is the default; the cell is known once the glyphs
  // placed are.
  Font set;
  CellPlace place;
  auto size = [&](const std::vector<int>& placed) {
    place = CellOf(font, placed);
    result.X = set.X = place.width;
    result.Y = set.Y = place.height;
    // A font without a baseline has it under its cell's last row.
    const int ascent = font.ascent > 0 ? font.ascent : font.cellHeight;
    if (font.ascent > 0 || place.dy != 0 || place.height != font.cellHeight)
      set.SetAscent(std::clamp(ascent + place.dy, 1, set.Y));
    set.Metrics.Origin = std::max(0, font.origin + place.dx);
  };
  std::vector<bool> counted(font.glyphs.size(), false);
  auto put = [&](int index, int g) {
    const int dropped =
        PutGlyph(font.glyphs[static_cast<size_t>(index)], g, font.origin, place, set);
    if (!counted[static_cast<size_t>(index)]) {
      result.droppedDots += dropped;
      if (dropped > 0) result.droppedByGlyph.emplace_back(g, dropped);
    }
    counted[static_cast<size_t>(index)] = true;
  };
  if (placement->page == CodePage::Unicode && !placement->byOwnCodes) {
    const std::vector<std::pair<char32_t, int>> taken = GlyphsOfCharacters(font, *placement);
    if (taken.size() > static_cast<size_t>(kMaxUnicodeGlyphs)) {
      result.message = TooManyGlyphsRefusal(taken.size());
      return result;
    }
    if (taken.empty()) {
      result.message = codes.chars.empty()
                           ? InLanguage("в шрифте нет ни одного символа Unicode",
                                        "the font has no Unicode character")
                           : InLanguage("в шрифте нет ни одного символа списка",
                                        "the font has none of the listed characters");
      return result;
    }
    std::vector<char32_t> chars;
    chars.reserve(taken.size());
    for (const auto& [character, index] : taken) chars.push_back(character);
    // The listed characters the font lacks: both lists are ascending.
    std::set_difference(codes.chars.begin(), codes.chars.end(), chars.begin(), chars.end(),
                        std::back_inserter(result.missingChars));
    result.missingCodes = static_cast<int>(result.missingChars.size());
    std::vector<int> placed;
    placed.reserve(taken.size());
    for (const auto& [character, index] : taken) placed.push_back(index);
    size(placed);
    const FontMetrics metrics = set.Metrics;
    set.MakeUnicode(chars);
    set.Metrics.Ascent = metrics.Ascent;
    set.Metrics.Origin = metrics.Origin;
    for (size_t g = 0; g < taken.size(); ++g) put(taken[g].second, static_cast<int>(g));
    result.KS = set.KS;
    result.chars = std::move(chars);
  } else {
    result.charactersLeftOut = font.charactersNotRead;
    const std::array<int, kMaxGlyphs> glyphOfCode =
        GlyphsOfCodes(font, *placement, result.charactersLeftOut);
    // A set of no glyph would pass for a result; the reason and the way out
    // serve better.
    if (std::all_of(glyphOfCode.begin(), glyphOfCode.end(), [](int g) { return g < 0; })) {
      result.nothingPlaced = NothingPlacedReason(*placement);
      result.message = result.nothingPlaced + NothingPlacedHint(font.ownPage, *placement);
      return result;
    }
    std::vector<int> placed;
    for (int index : glyphOfCode)
      if (index >= 0) placed.push_back(index);
    size(placed);
    for (int code = 0; code < kMaxGlyphs; ++code) {
      if (glyphOfCode[code] >= 0) {
        put(glyphOfCode[code], code);
        continue;
      }
      // Windows-1251's 0x98 stands for no character, so no font can lack it;
      // every code of page none may hold a glyph.
      if (placement->page == CodePage::None || CodeToUnicode(placement->page, code)) {
        ++result.missingCodes;
        result.missingCodeSet.set(static_cast<std::size_t>(code));
      }
    }
  }
  result.metrics = set.Metrics;
  result.glyphs = std::move(set.GlyphSet);
  result.accepted = true;
  return result;
}

void ApplyFontImport(Font& font, const FontImport& import) {
  font.X = import.X;
  font.Y = import.Y;
  font.KS = import.KS;
  if (import.layout) {
    font.Layout.orientation = import.layout->orientation;
    font.Layout.byteOrder = import.layout->byteOrder;
    font.Layout.bitOrder = import.layout->bitOrder;
  }
  font.Metrics = import.metrics;
  font.Codes = import.codePage;
  font.GlyphSet = import.glyphs;
  font.Chars = SharedVector<char32_t>(
      import.codePage == CodePage::Unicode ? import.chars : std::vector<char32_t>{});
  // A code the font has no glyph for stands for nothing in the set either.
  font.Absent = import.codePage == CodePage::Unicode ? CodeFlags{} : import.missingCodeSet;
}

std::string CodeRanges(const std::bitset<kMaxGlyphs>& codes) {
  // A few runs tell where the gaps are; a scattered set would fill a screen.
  constexpr int kMostRuns = 8;
  const auto hex = [](int code) {
    const char* digits = "0123456789ABCDEF";
    return std::string{'0', 'x', digits[code >> 4], digits[code & 15]};
  };
  std::string text;
  int runs = 0;
  for (int code = 0; code < kMaxGlyphs; ++code) {
    if (!codes[static_cast<std::size_t>(code)]) continue;
    int last = code;
    while (last + 1 < kMaxGlyphs && codes[static_cast<std::size_t>(last + 1)]) ++last;
    if (runs == kMostRuns) return text + ", ...";
    if (runs++ > 0) text += ", ";
    text += last == code ? hex(code) : hex(code) + "-" + hex(last);
    code = last;
  }
  return text;
}

std::string CharRanges(std::span<const char32_t> sorted) {
  // As CodeRanges: the first few runs tell where the gaps are.
  constexpr size_t kMostRuns = 8;
  const std::vector<CharRun> runs = RunsOf(sorted);
  std::string text;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (i == kMostRuns) return text + ", ...";
    text += (i > 0 ? ", " : "") + RunText(runs[i]);
  }
  return text;
}

std::string FontImportNotes(const FontImport& import) {
  std::string notes;
  if (import.droppedDots > 0) {
    notes = InLanguage("обрезано точек: ", "dots cut off: ") + std::to_string(import.droppedDots);
    // The first few glyphs tell which; a damaged font may cut hundreds.
    constexpr size_t kMostGlyphs = 8;
    std::string glyphs;
    for (size_t i = 0; i < import.droppedByGlyph.size(); ++i) {
      if (i == kMostGlyphs) {
        glyphs += ", ...";
        break;
      }
      const auto [g, dropped] = import.droppedByGlyph[i];
      const bool unicode =
          import.codePage == CodePage::Unicode && static_cast<size_t>(g) < import.chars.size();
      std::bitset<kMaxGlyphs> code;
      if (!unicode) code.set(static_cast<size_t>(g));
      glyphs += (i > 0 ? ", " : "") +
                (unicode ? CodePointName(import.chars[static_cast<size_t>(g)]) : CodeRanges(code)) +
                ": " + std::to_string(dropped);
    }
    if (!glyphs.empty()) notes += " (" + glyphs + ")";
  }
  if (import.missingCodes > 0) {
    if (!notes.empty()) notes += ", ";
    if (import.codePage == CodePage::Unicode) {
      notes += InLanguage("символов списка нет в шрифте: ", "listed characters not in the font: ") +
               std::to_string(import.missingCodes) + " (" + CharRanges(import.missingChars) + ")";
    } else {
      notes += InLanguage("кодов без символа: ", "codes without a glyph: ") +
               std::to_string(import.missingCodes);
      if (const std::string ranges = CodeRanges(import.missingCodeSet); !ranges.empty())
        notes += " (" + ranges + ")";
    }
  }
  if (!import.whyOwnCodes.empty()) {
    if (!notes.empty()) notes += "; ";
    notes += import.whyOwnCodes +
             InLanguage(": глиф кода n шрифта стоит на коде n, кодовая страница none",
                        ": the font's glyph of code n is at code n, code page none");
  }
  if (!import.note.empty()) notes += (notes.empty() ? "" : "; ") + import.note;
  return notes;
}
