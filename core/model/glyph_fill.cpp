#include "model/glyph_fill.h"

#include <algorithm>
#include <utility>

#include "text/language.h"

namespace {

// The character each glyph of the set stands for: codes 0..255 of a
// single-byte page (nullopt for a code of none), a Unicode set's KS
// characters.
std::vector<std::optional<char32_t>> CharactersOfGlyphs(const Font& set) {
  std::vector<std::optional<char32_t>> chars;
  if (set.IsUnicode()) {
    for (char32_t c : set.Chars) chars.emplace_back(c);
    return chars;
  }
  for (int code = 0; code < kMaxGlyphs; ++code) chars.push_back(CodeToUnicode(set.Codes, code));
  return chars;
}

// Where in the raster cell (0, 0) of the glyph is read from.
struct Origin {
  int row = 0, column = 0;
};

class Placement {
 public:
  Placement(const FillOptions& options, const GlyphRaster& raster, int x, int y)
      : m_options(options), m_x(x) {
    // Drawn at a baseline of y = ascent, the lowest row of a letter without a
    // descender is raster row ascent - 1; it goes to cell row y - 1 - descent,
    // the descent shortened to y - 1 for a cell lower than the font.
    const int descent = std::clamp(raster.Descent(), 0, std::max(0, y - 1));
    m_baselineTop = (raster.BaselineRow() - 1) - (y - 1 - descent);
    m_ascent = y - descent;
  }

  // The cell's rows above the baseline the placement puts every glyph on.
  int Ascent() const { return m_ascent; }

  Origin OriginOf(const RasterInk& ink) const {
    Origin origin;
    origin.row = m_options.vertical == VerticalPlacement::Baseline ? m_baselineTop : ink.top;
    origin.column = ink.left;
    // Floor division: the spare column of an odd difference stays on the right.
    if (m_options.horizontal == HorizontalPlacement::Centre && !m_options.proportional)
      origin.column -= FloorHalf(m_x - ink.Width());
    return origin;
  }

 private:
  static int FloorHalf(int n) { return n >= 0 ? n / 2 : -((1 - n) / 2); }

  FillOptions m_options;
  int m_x;
  int m_baselineTop = 0;
  int m_ascent = 0;
};

// The X by Y block of the raster from `origin` into `glyph`, pixels beyond
// it white; all 0 when it holds no ink. Returns the ink pixels that did not fit.
int CopyInk(const GlyphRaster& raster, const RasterInk& ink, Origin origin, int x, int y,
            DotMatrix& glyph) {
  for (int c = 0; c < x; ++c)
    for (int r = 0; r < y; ++r) glyph[c][r] = 0;
  if (ink.Empty()) return 0;
  const int side = kFontRasterSide;
  int copied = 0;
  for (int r = std::max(0, -origin.row); r < y && origin.row + r < side; ++r)
    for (int c = std::max(0, -origin.column); c < x && origin.column + c < side; ++c) {
      const uint8_t dot = raster.IsInk(origin.row + r, origin.column + c) ? 1 : 0;
      glyph[c][r] = dot;
      copied += dot;
    }
  return ink.count - copied;
}

// The glyphs of the set that advance furthest: likely the widest ink, so a
// size too large is found out before the whole set is drawn.
std::vector<int> WidestByAdvance(const GlyphRaster& raster, int ks) {
  constexpr size_t kProbes = 4;
  std::vector<std::pair<int, int>> advances;  // advance, glyph
  for (int code = 0; code < ks; ++code)
    if (raster.Drawable(code)) advances.emplace_back(raster.Advance(code), code);
  const size_t probes = std::min(kProbes, advances.size());
  std::partial_sort(advances.begin(), advances.begin() + static_cast<long>(probes), advances.end(),
                    [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<int> codes;
  for (size_t i = 0; i < probes; ++i) codes.push_back(advances[i].second);
  return codes;
}

// Every glyph of one size placed in the cell; the result counts only when
// no glyph of the set was too wide.
struct SizedFill {
  bool fits = true;
  int droppedDots = 0;
  // Each glyph's advance from the cell's left edge (0 for none), and the
  // rows above the baseline of the placement.
  std::vector<int> advances;
  int ascent = 0;
  // The codes whose character the font lacks (or draws nothing for, as a
  // control): absent in the set.
  CodeFlags absent;
};

// Fills every glyph of the raster's characters into `store` at its size. With `widthLimit`
// it stops at the first glyph of the set whose ink is wider and adds its
// code to `wide`, which is drawn first next time: the same glyphs are the
// widest at every size, so a size too large is turned down after a glyph.
SizedFill FillAtSize(GlyphRaster& raster, const FillOptions& options, int x, int y, int ks,
                     int widthLimit, std::vector<int>& wide, GlyphStore& store,
                     const std::function<void(int code)>& progress) {
  SizedFill fill;
  for (int code : wide) {
    if (!raster.Draw(code)) continue;
    if (raster.Ink().Width() > widthLimit) return {false, 0, {}, 0, {}};
  }
  const Placement placement(options, raster, x, y);
  fill.ascent = placement.Ascent();
  fill.advances.assign(static_cast<size_t>(raster.Count()), 0);
  for (int code = 0; code < raster.Count(); ++code) {
    if (progress) progress(code);
    const bool drawn = raster.Draw(code);
    if (!drawn && raster.HasCharacter(code) && code < kMaxGlyphs)
      fill.absent.set(static_cast<size_t>(code));
    const RasterInk ink = drawn ? raster.Ink() : RasterInk{};
    if (code < ks && ink.Width() > widthLimit) {
      wide.push_back(code);
      return {false, 0, {}, 0, {}};
    }
    const Origin origin = placement.OriginOf(ink);
    const int dropped = CopyInk(raster, ink, origin, x, y, store[code]);
    if (code < ks) fill.droppedDots += dropped;
    // The pen's move less the columns the ink was moved left by.
    if (drawn)
      fill.advances[static_cast<size_t>(code)] =
          raster.Advance(code) - (ink.Empty() ? 0 : origin.column - raster.PenColumn());
  }
  return fill;
}

}  // namespace

FillReport FillGlyphSet(Font& set, const FillFont& font, int pixelSize, const FillOptions& options,
                        const std::function<void(int code)>& progress) {
  const int x = std::clamp(set.X, 0, kMaxDots);
  const int y = std::clamp(set.Y, 0, kMaxDots);
  FillReport report;
  // A Unicode set leaves out the characters the face lacks: no glyph of
  // the set would show them.
  if (set.IsUnicode()) {
    std::vector<char32_t> kept = font.CharactersInFont(set.Chars.items());
    report.missingChars = static_cast<int>(set.Chars.size() - kept.size());
    if (report.missingChars > 0) set.MakeUnicode(std::move(kept));
  }
  const std::vector<std::optional<char32_t>> chars = CharactersOfGlyphs(set);
  const int ks = std::clamp(set.KS, 0, static_cast<int>(chars.size()));
  std::vector<int> noWide;
  // The fill makes the set's metrics: the baseline it placed on, the
  // font's advances; neither for the default fill.
  auto takeMetrics = [&](const SizedFill& fill) {
    set.Metrics = {};
    // A width for every glyph of the store, which a Unicode set may make larger.
    set.Metrics.Widths = SharedVector<uint8_t>(static_cast<size_t>(set.GlyphSet.size()));
    // A Unicode set leaves out the characters the font lacks instead.
    set.Absent = set.IsUnicode() ? CodeFlags{} : fill.absent;
    if (options.vertical == VerticalPlacement::Baseline) set.SetAscent(fill.ascent);
    if (options.proportional)
      for (size_t code = 0; code < fill.advances.size(); ++code)
        if (const int advance = fill.advances[code]; advance > 0)
          set.SetWidth(static_cast<int>(code), std::min(advance, x));
  };
  if (!options.fitSize) {
    const std::unique_ptr<GlyphRaster> raster = font.Open(chars, pixelSize);
    report.pixelSize = raster->PixelSize();
    const SizedFill fill =
        FillAtSize(*raster, options, x, y, ks, kFontRasterSide, noWide, set.GlyphSet, progress);
    report.droppedDots = fill.droppedDots;
    takeMetrics(fill);
    return report;
  }

  // Searched into a copy, so that only the size that is taken shows, and its
  // progress is reported once.
  auto store = std::make_unique<GlyphStore>(set.GlyphSet);
  std::vector<int> wide;
  int chosen = 1;
  SizedFill fill;
  // The font's height grows with its size, so halving finds the largest size
  // that fits in Y; opening the face at every size costs more on a first fill
  // than drawing the whole set.
  int tallest = 0;
  for (int low = 1, high = kFontRasterSide; low <= high;) {
    const int middle = (low + high) / 2;
    if (font.Height(middle) <= y) {
      tallest = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  for (int size = std::max(tallest, 1); size >= 1; --size) {
    const bool last = size == 1;  // nothing fits: the smallest size, cut
    const std::unique_ptr<GlyphRaster> raster = font.Open(chars, size);
    if (wide.empty()) wide = WidestByAdvance(*raster, ks);
    fill = FillAtSize(*raster, options, x, y, ks, last ? kFontRasterSide : x, wide, *store, {});
    if (fill.fits) {
      chosen = size;
      break;
    }
  }
  for (int code = 0; code < static_cast<int>(chars.size()); ++code) {
    if (progress) progress(code);
    set.GlyphSet[code] = std::as_const(*store)[code];
  }
  report.pixelSize = chosen;
  report.droppedDots = fill.droppedDots;
  takeMetrics(fill);
  return report;
}

std::string FillNotes(const FillOptions& options, const FillReport& report) {
  std::string notes;
  // A Unicode set is new to the fill: what it left out is told whatever
  // the options.
  if (report.missingChars > 0)
    notes = InLanguage("символов нет в шрифте: ", "characters not in the font: ") +
            std::to_string(report.missingChars);
  if (options == FillOptions{}) return notes;
  if (options.fitSize) {
    if (!notes.empty()) notes += '\n';
    notes += InLanguage("подобран размер в пикселях: ", "pixel size chosen: ") +
             std::to_string(report.pixelSize);
  }
  if (report.droppedDots > 0) {
    if (!notes.empty()) notes += '\n';
    notes += InLanguage("обрезано точек: ", "dots cut off: ") + std::to_string(report.droppedDots);
  }
  return notes;
}
