#include "font_render.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "text/language.h"

namespace {

// 96 dots per inch, so that a size in points gives the same pixels on every
// screen (a QImage otherwise takes the primary screen's resolution).
constexpr int kDotsPerMeter = 3780;

bool IsInk(QRgb pixel) { return (pixel & 0xFFFFFFu) != 0xFFFFFFu; }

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

QString TextOf(char32_t c) { return QString::fromUcs4(&c, 1); }

// One 64 x 64 raster and one painter for all the characters: opening a
// painter per character costs more than drawing the character.
class CharacterRaster {
 public:
  CharacterRaster(const QFont& font, const std::vector<std::optional<char32_t>>& chars)
      : m_image(kFontRasterSide, kFontRasterSide, QImage::Format_RGB32),
        m_metrics(font),
        m_chars(chars) {
    m_image.setDotsPerMeterX(kDotsPerMeter);
    m_image.setDotsPerMeterY(kDotsPerMeter);
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, false);
    m_painter.setFont(font);
    m_painter.setPen(Qt::black);
    // The metrics of the raster itself (96 dpi), not of the screen.
    m_metrics = m_painter.fontMetrics();
  }

  // False when glyph g's character draws nothing and the raster stays white.
  bool Draw(int g) {
    m_painter.fillRect(0, 0, kFontRasterSide, kFontRasterSide, Qt::white);
    const std::optional<char32_t> c = m_chars[static_cast<size_t>(g)];
    if (DrawsNothingWith(m_metrics, c)) return false;
    m_painter.drawText(QPoint(0, m_metrics.ascent()), TextOf(*c));
    return true;
  }

  // The raster engine paints straight into the image, so its pixels can be
  // read while the painter stays open.
  const QImage& Image() const { return m_image; }
  const QFontMetrics& Metrics() const { return m_metrics; }
  int Advance(int g) const {
    return m_metrics.horizontalAdvance(TextOf(m_chars[static_cast<size_t>(g)].value_or(0xFFFD)));
  }
  int PixelSize() const { return m_painter.fontInfo().pixelSize(); }
  int Count() const { return static_cast<int>(m_chars.size()); }
  bool HasCharacter(int g) const { return m_chars[static_cast<size_t>(g)].has_value(); }

  void End() { m_painter.end(); }

  static bool DrawsNothingWith(const QFontMetrics& metrics, std::optional<char32_t> c) {
    if (!c) return true;  // a code of no character
    if (QChar::category(*c) == QChar::Other_Control) return true;
    return !metrics.inFontUcs4(*c);
  }

 private:
  QImage m_image;
  QPainter m_painter;
  QFontMetrics m_metrics;
  const std::vector<std::optional<char32_t>>& m_chars;
};

// The bounding box of the ink, edges included, and how many pixels it has.
struct RasterInk {
  int top = -1, bottom = -1, left = kFontRasterSide, right = -1;
  int count = 0;
  bool Empty() const { return count == 0; }
  int Width() const { return right - left + 1; }
};

constexpr auto kWhiteRow = [] {
  std::array<QRgb, kFontRasterSide> row{};
  row.fill(0xFFFFFFFFu);
  return row;
}();

RasterInk RasterInkOf(const QImage& image) {
  RasterInk box;
  for (int row = 0; row < kFontRasterSide; ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    // Most rows are blank; a whole-row compare finds them faster than the
    // pixel loop (RGB32 keeps its alpha byte at 0xFF).
    if (std::memcmp(line, kWhiteRow.data(), sizeof kWhiteRow) == 0) continue;
    int first = kFontRasterSide, last = -1, count = 0;
    for (int col = 0; col < kFontRasterSide; ++col) {
      if (!IsInk(line[col])) continue;
      first = std::min(first, col);
      last = col;
      ++count;
    }
    if (count == 0) continue;
    if (box.top < 0) box.top = row;
    box.bottom = row;
    box.left = std::min(box.left, first);
    box.right = std::max(box.right, last);
    box.count += count;
  }
  return box;
}

// Where in the raster cell (0, 0) of the glyph is read from.
struct Origin {
  int row = 0, column = 0;
};

class Placement {
 public:
  Placement(const FillOptions& options, const QFontMetrics& metrics, int x, int y)
      : m_options(options), m_x(x) {
    // Drawn at a baseline of y = ascent, the lowest row of a letter without a
    // descender is raster row ascent - 1; it goes to cell row y - 1 - descent,
    // the descent shortened to y - 1 for a cell lower than the font.
    const int descent = std::clamp(metrics.descent(), 0, std::max(0, y - 1));
    m_baselineTop = (metrics.ascent() - 1) - (y - 1 - descent);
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

// The X by Y block of `image` from `origin` into `glyph`, pixels beyond the
// raster white; all 0 when the image holds no ink. Returns the ink pixels
// that did not fit.
int CopyInk(const QImage& image, const RasterInk& ink, Origin origin, int x, int y,
            DotMatrix& glyph) {
  for (int c = 0; c < x; ++c)
    for (int r = 0; r < y; ++r) glyph[c][r] = 0;
  if (ink.Empty()) return 0;
  const int side = kFontRasterSide;
  int copied = 0;
  for (int r = std::max(0, -origin.row); r < y && origin.row + r < side; ++r) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(origin.row + r));
    for (int c = std::max(0, -origin.column); c < x && origin.column + c < side; ++c) {
      const uint8_t dot = IsInk(line[origin.column + c]) ? 1 : 0;
      glyph[c][r] = dot;
      copied += dot;
    }
  }
  return ink.count - copied;
}

// The glyphs of the set that advance furthest: likely the widest ink, so a
// size too large is found out before the whole set is drawn.
std::vector<int> WidestByAdvance(const QFontMetrics& metrics,
                                 const std::vector<std::optional<char32_t>>& chars, int ks) {
  constexpr size_t kProbes = 4;
  std::vector<std::pair<int, int>> advances;  // advance, glyph
  for (int code = 0; code < ks; ++code) {
    const std::optional<char32_t> c = chars[static_cast<size_t>(code)];
    if (CharacterRaster::DrawsNothingWith(metrics, c)) continue;
    advances.emplace_back(metrics.horizontalAdvance(TextOf(*c)), code);
  }
  const size_t probes = std::min(kProbes, advances.size());
  std::partial_sort(advances.begin(), advances.begin() + probes, advances.end(),
                    [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<int> codes;
  for (size_t i = 0; i < probes; ++i) codes.push_back(advances[i].second);
  return codes;
}

QFont WithPixelSize(QFont font, int pixelSize) {
  font.setPixelSize(pixelSize);
  return font;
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
SizedFill FillAtSize(CharacterRaster& raster, const FillOptions& options, int x, int y, int ks,
                     int widthLimit, std::vector<int>& wide, GlyphStore& store,
                     const std::function<void(int code)>& progress) {
  SizedFill fill;
  for (int code : wide) {
    if (!raster.Draw(code)) continue;
    if (RasterInkOf(raster.Image()).Width() > widthLimit) return {false, 0, {}, 0, {}};
  }
  const Placement placement(options, raster.Metrics(), x, y);
  fill.ascent = placement.Ascent();
  fill.advances.assign(static_cast<size_t>(raster.Count()), 0);
  for (int code = 0; code < raster.Count(); ++code) {
    if (progress) progress(code);
    const bool drawn = raster.Draw(code);
    if (!drawn && raster.HasCharacter(code) && code < kMaxGlyphs)
      fill.absent.set(static_cast<size_t>(code));
    const RasterInk ink = drawn ? RasterInkOf(raster.Image()) : RasterInk{};
    if (code < ks && ink.Width() > widthLimit) {
      wide.push_back(code);
      return {false, 0, {}, 0, {}};
    }
    const Origin origin = placement.OriginOf(ink);
    const int dropped = CopyInk(raster.Image(), ink, origin, x, y, store[code]);
    if (code < ks) fill.droppedDots += dropped;
    // The pen's move less the columns the ink was moved left by.
    if (drawn)
      fill.advances[static_cast<size_t>(code)] =
          raster.Advance(code) - (ink.Empty() ? 0 : origin.column);
  }
  return fill;
}

}  // namespace

QFont FontOf(const ChosenFont& chosen) {
  QFont font(QString::fromStdString(chosen.face));
  if (chosen.pixelSize > 0)
    font.setPixelSize(chosen.pixelSize);
  else if (chosen.pointSize > 0)
    font.setPointSize(chosen.pointSize);
  font.setBold(chosen.bold);
  font.setItalic(chosen.italic);
  font.setUnderline(chosen.underline);
  font.setStrikeOut(chosen.strikeOut);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoAntialias));
  return font;
}

ChosenFont ChosenFontOf(const QFont& font) {
  ChosenFont chosen;
  chosen.face = font.family().toStdString();
  if (font.pixelSize() > 0) {
    chosen.pixelSize = font.pixelSize();
  } else {
    chosen.pixelSize = 0;
    chosen.pointSize = std::max(1, qRound(font.pointSizeF()));
  }
  chosen.bold = font.bold();
  chosen.italic = font.italic();
  chosen.underline = font.underline();
  chosen.strikeOut = font.strikeOut();
  return chosen;
}

namespace {
QImage Probe() {
  QImage probe(1, 1, QImage::Format_RGB32);
  probe.setDotsPerMeterX(kDotsPerMeter);
  probe.setDotsPerMeterY(kDotsPerMeter);
  return probe;
}
}  // namespace

bool DrawsNothing(const QFont& font, int code, CodePage page) {
  QImage probe = Probe();
  return CharacterRaster::DrawsNothingWith(QFontMetrics(font, &probe), CodeToUnicode(page, code));
}

std::vector<char32_t> CharactersInFont(const ChosenFont& chosen, std::span<const char32_t> chars) {
  QImage probe = Probe();
  const QFontMetrics metrics(FontOf(chosen), &probe);
  std::vector<char32_t> kept;
  for (char32_t c : chars)
    if (QChar::category(c) == QChar::Other_Control || metrics.inFontUcs4(c)) kept.push_back(c);
  return kept;
}

QImage RenderCharacter(const QFont& font, int code, CodePage page) {
  const std::vector<std::optional<char32_t>> chars{CodeToUnicode(page, code)};
  CharacterRaster raster(font, chars);
  raster.Draw(0);
  raster.End();
  return raster.Image();
}

FillReport RenderFontIntoGlyphSet(Font& set, ChosenFont& chosenFont,
                                  const std::function<void(int code)>& progress) {
  return RenderFontIntoGlyphSet(set, chosenFont, FillOptions{}, progress);
}

FillReport RenderFontIntoGlyphSet(Font& set, ChosenFont& chosenFont, const FillOptions& options,
                                  const std::function<void(int code)>& progress) {
  const int x = std::clamp(set.X, 0, kMaxDots);
  const int y = std::clamp(set.Y, 0, kMaxDots);
  FillReport report;
  // A Unicode set leaves out the characters the face lacks: no glyph of
  // the set would show them.
  if (set.IsUnicode()) {
    std::vector<char32_t> kept = CharactersInFont(chosenFont, set.Chars.items());
    report.missingChars = static_cast<int>(set.Chars.size() - kept.size());
    if (report.missingChars > 0) set.MakeUnicode(std::move(kept));
  }
  const std::vector<std::optional<char32_t>> chars = CharactersOfGlyphs(set);
  const int ks = std::clamp(set.KS, 0, static_cast<int>(chars.size()));
  const QFont font = FontOf(chosenFont);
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
    CharacterRaster raster(font, chars);
    report.pixelSize = raster.PixelSize();
    const SizedFill fill =
        FillAtSize(raster, options, x, y, ks, kFontRasterSide, noWide, set.GlyphSet, progress);
    report.droppedDots = fill.droppedDots;
    takeMetrics(fill);
    raster.End();
    return report;
  }

  // Searched into a copy, so that only the size that is taken shows, and its
  // progress is reported once.
  auto store = std::make_unique<GlyphStore>(set.GlyphSet);
  std::vector<int> wide;
  int chosen = 1;
  SizedFill fill;
  QImage probe(1, 1, QImage::Format_RGB32);
  probe.setDotsPerMeterX(kDotsPerMeter);
  probe.setDotsPerMeterY(kDotsPerMeter);
  auto heightFits = [&](int size) {
    const QFontMetrics metrics(WithPixelSize(font, size), &probe);
    return metrics.ascent() + metrics.descent() <= y;
  };
  // The font's height grows with its size, so halving finds the largest size
  // that fits in Y; opening the face at every size costs more on a first fill
  // than drawing the whole set.
  int tallest = 0;
  for (int low = 1, high = kFontRasterSide; low <= high;) {
    const int middle = (low + high) / 2;
    if (heightFits(middle)) {
      tallest = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  for (int size = std::max(tallest, 1); size >= 1; --size) {
    const QFont sized = WithPixelSize(font, size);
    const bool last = size == 1;  // nothing fits: the smallest size, cut
    if (wide.empty()) wide = WidestByAdvance(QFontMetrics(sized, &probe), chars, ks);
    CharacterRaster raster(sized, chars);
    fill = FillAtSize(raster, options, x, y, ks, last ? kFontRasterSide : x, wide, *store, {});
    raster.End();
    if (fill.fits) {
      chosen = size;
      break;
    }
  }
  for (int code = 0; code < static_cast<int>(chars.size()); ++code) {
    if (progress) progress(code);
    set.GlyphSet[code] = std::as_const(*store)[code];
  }
  chosenFont.pixelSize = chosen;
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
