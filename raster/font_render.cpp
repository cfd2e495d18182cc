/*
 * Draws the characters of an installed font with Qt into a small two-colour raster and hands the
 * pixels to the shared glyph fill. A fill wraps the chosen font in a FillFont, whose Open gives a
 * GlyphRaster; its Draw paints one character over the last, and Ink and IsInk then read the
 * picture that Draw left. Measuring and drawing both use devices of the same fixed resolution, so
 * that sizes agree. Single characters can also be rendered or tested without a fill, through the
 * same raster class.
 */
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


namespace {

// 96 dots per inch, so that a size in points gives the same pixels on every
// screen (a QImage otherwise takes the primary screen's resolution).
constexpr int kDotsPerMeter = 3780;

// The mask drops the alpha byte: white 0xFFFFFFFF becomes 0xFFFFFF and is no ink, black 0xFF000000
// becomes 0 and is. Every colour but pure white counts.
bool InkPixel(QRgb pixel) { return (pixel & 0xFFFFFFu) != 0xFFFFFFu; }

// A character above U+FFFF becomes two UTF-16 units here, so the string's length is not a count of
// characters.
QString TextOf(char32_t c) { return QString::fromUcs4(&c, 1); }

// One 128 x 128 raster and one painter for all the characters: opening a
// painter per character costs more than drawing the character.
class CharacterRaster final : public GlyphRaster {
 public:
  CharacterRaster(const QFont& font, const std::vector<std::optional<char32_t>>& chars)
      : m_image(kFontRasterSide, kFontRasterSide, QImage::Format_RGB32),
        m_metrics(font),
        m_chars(chars) {
    // The resolution must be set before the painter begins and takes the font, as it turns points
    // into pixels: 12 pt at 96 dpi is 16 pixels.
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

  bool Drawable(int g) const override {
    return !DrawsNothingWith(m_metrics, m_chars[static_cast<size_t>(g)]);
  }
  // The raster is cleared before the test, so a false return leaves it blank rather than showing
  // the previous character. The text's baseline lies at the ascent, which puts the top of the
  // font's line on row 0; whatever falls outside the raster is clipped.
  bool Draw(int g) override {
    m_painter.fillRect(0, 0, kFontRasterSide, kFontRasterSide, Qt::white);
    const std::optional<char32_t> c = m_chars[static_cast<size_t>(g)];
    if (DrawsNothingWith(m_metrics, c)) return false;
    m_painter.drawText(QPoint(0, m_metrics.ascent()), TextOf(*c));
    return true;
  }

  // The raster engine paints straight into the image, so its pixels can be
  // read while the painter stays open.
  const QImage& Image() const { return m_image; }
  RasterInk Ink() const override;
  bool IsInk(int row, int column) const override {
    // Reading a pixel as one QRgb relies on the 32-bit format chosen in the constructor. Row and
    // column are not checked against the raster's side.
    return InkPixel(reinterpret_cast<const QRgb*>(m_image.constScanLine(row))[column]);
  }
  int Ascent() const override { return m_metrics.ascent(); }
  int Descent() const override { return m_metrics.descent(); }
  int Advance(int g) const override {
    // A code of no character gets the advance of U+FFFD, the replacement character, since there is
    // no text of its own to measure.
    return m_metrics.horizontalAdvance(TextOf(m_chars[static_cast<size_t>(g)].value_or(0xFFFD)));
  }
  // Asks the open painter for the font really in use, so it has to be called before End().
  int PixelSize() const override { return m_painter.fontInfo().pixelSize(); }
  int Count() const override { return static_cast<int>(m_chars.size()); }
  bool HasCharacter(int g) const override { return m_chars[static_cast<size_t>(g)].has_value(); }

  ~CharacterRaster() override { End(); }
  // May be called twice: RenderCharacter ends the painter itself, and the destructor then finds it
  // inactive.
  void End() {
    if (m_painter.isActive()) m_painter.end();
  }

  // The empty case must come first, as the later tests read the character. A space that the font
  // has does not count as drawing nothing here, though it leaves no ink.
  static bool DrawsNothingWith(const QFontMetrics& metrics, std::optional<char32_t> c) {
    if (!c) return true;  // a code of no character
    if (QChar::category(*c) == QChar::Other_Control) return true;
    return !metrics.inFontUcs4(*c);
  }

 private:
  // Declared before the painter so that it is destroyed after it, as a painter must not outlive
  // its device.
  QImage m_image;
  QPainter m_painter;
  QFontMetrics m_metrics;
  // Only a reference: the caller's list must outlive the raster.
  const std::vector<std::optional<char32_t>>& m_chars;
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
    // Both ends start outside the row, so the first ink pixel sets them: ink in columns 5 and 9
    // alone gives first 5, last 9, count 2.
    int first = kFontRasterSide, last = -1, count = 0;
    for (int col = 0; col < kFontRasterSide; ++col) {
      if (!InkPixel(line[col])) continue;
      first = std::min(first, col);
      last = col;
      ++count;
    }
    // A row that differs from white only in its alpha bytes gets this far without ink and must not
    // stretch the box.
    if (count == 0) continue;
    if (box.top < 0) box.top = row;
    box.bottom = row;
    box.left = std::min(box.left, first);
    box.right = std::max(box.right, last);
    box.count += count;
  }
  return box;
}

RasterInk CharacterRaster::Ink() const { return RasterInkOf(m_image); }

QFont WithPixelSize(QFont font, int pixelSize) {
  font.setPixelSize(pixelSize);
  return font;
}

// An installed font for the fill: the toolkit draws its characters.
class ToolkitFillFont final : public FillFont {
 public:
  explicit ToolkitFillFont(const ChosenFont& chosen) : m_chosen(chosen), m_font(FontOf(chosen)) {
    m_probe.setDotsPerMeterX(kDotsPerMeter);
    m_probe.setDotsPerMeterY(kDotsPerMeter);
  }
  std::vector<char32_t> CharactersInFont(const std::vector<char32_t>& chars) const override {
    return ::CharactersInFont(m_chosen, chars);
  }
  // A pixelSize of 0 or less keeps the size chosen with the font. The returned raster refers to
  // chars, which must live as long as it does.
  std::unique_ptr<GlyphRaster> Open(const std::vector<std::optional<char32_t>>& chars,
                                    int pixelSize) const override {
    return std::make_unique<CharacterRaster>(pixelSize > 0 ? WithPixelSize(m_font, pixelSize)
                                                           : m_font,
                                             chars);
  }
  int Height(int pixelSize) const override {
    // Measured against the probe so that the height is that of the raster's resolution, not the
    // screen's.
    const QFontMetrics metrics(WithPixelSize(m_font, pixelSize), &m_probe);
    return metrics.ascent() + metrics.descent();
  }

 private:
  ChosenFont m_chosen;
  QFont m_font;
  mutable QImage m_probe{1, 1, QImage::Format_RGB32};
};

}  // namespace

QFont FontOf(const ChosenFont& chosen) {
  QFont font(QString::fromStdString(chosen.face));
  // A pixel size wins over a point size; with neither above 0 the font keeps Qt's default size.
  if (chosen.pixelSize > 0)
    font.setPixelSize(chosen.pixelSize);
  else if (chosen.pointSize > 0)
    font.setPointSize(chosen.pointSize);
  font.setBold(chosen.bold);
  font.setItalic(chosen.italic);
  font.setUnderline(chosen.underline);
  font.setStrikeOut(chosen.strikeOut);
  // Without NoFontMerging Qt would draw a character the font lacks from another font.
  font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoAntialias));
  return font;
}

ChosenFont ChosenFontOf(const QFont& font) {
  ChosenFont chosen;
  chosen.face = font.family().toStdString();
  // Qt gives -1 as the pixel size of a font set in points. Such a size is rounded to whole points,
  // at least 1: 8.25 becomes 8.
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

// Unlike DrawsNothingWith, this lets control characters through, so a line feed is kept even if
// the font has no glyph for it. Order and duplicates stay as given.
std::vector<char32_t> CharactersInFont(const ChosenFont& chosen, std::span<const char32_t> chars) {
  QImage probe = Probe();
  const QFontMetrics metrics(FontOf(chosen), &probe);
  std::vector<char32_t> kept;
  for (char32_t c : chars)
    if (QChar::category(c) == QChar::Other_Control || metrics.inFontUcs4(c)) kept.push_back(c);
  return kept;
}

QImage RenderCharacter(const QFont& font, int code, CodePage page) {
  // A named local, since the raster keeps a reference to it.
  const std::vector<std::optional<char32_t>> chars{CodeToUnicode(page, code)};
  CharacterRaster raster(font, chars);
  // The result is not needed: a code that draws nothing gives a plain white picture.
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
  const FillReport report = FillGlyphSet(set, ToolkitFillFont(chosenFont), 0, options, progress);
  // So that a later fill with the same options gives the same set.
  if (options.fitSize) chosenFont.pixelSize = report.pixelSize;
  return report;
}
