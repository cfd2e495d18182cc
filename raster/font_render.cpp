#include "font_render.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "cp1251.h"

namespace {

// 96 dots per inch, so that a size in points gives the same pixels on every
// screen (a QImage otherwise takes the primary screen's resolution).
constexpr int kDotsPerMeter = 3780;

bool IsInk(QRgb pixel) { return (pixel & 0xFFFFFFu) != 0xFFFFFFu; }

// One 40 x 40 raster and one painter for all 256 characters: opening a
// painter per character costs more than drawing the character.
class CharacterRaster {
 public:
  explicit CharacterRaster(const QFont& font)
      : m_image(kFontRasterSide, kFontRasterSide, QImage::Format_RGB32), m_metrics(font) {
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

  void Draw(int code) {
    m_painter.fillRect(0, 0, kFontRasterSide, kFontRasterSide, Qt::white);
    if (DrawsNothingWith(m_metrics, code)) return;
    const auto unicode = static_cast<char16_t>(Cp1251ToUnicode(static_cast<uint8_t>(code)));
    m_painter.drawText(QPoint(0, m_metrics.ascent()), QString(QChar(unicode)));
  }

  // The raster engine paints straight into the image, so its pixels can be
  // read while the painter stays open.
  const QImage& Image() const { return m_image; }

  void End() { m_painter.end(); }

  static bool DrawsNothingWith(const QFontMetrics& metrics, int code) {
    const char32_t unicode = Cp1251ToUnicode(static_cast<uint8_t>(code));
    if (unicode == 0xFFFD) return true;  // 0x98 has no character
    const QChar ch(static_cast<char16_t>(unicode));
    if (ch.category() == QChar::Other_Control) return true;
    return !metrics.inFont(ch);
  }

 private:
  QImage m_image;
  QPainter m_painter;
  QFontMetrics m_metrics;
};

// The X by Y block of `image` from the top left corner of its ink into
// `glyph`; all 0 when the image holds no ink.
void CopyInk(const QImage& image, int x, int y, DotMatrix& glyph) {
  const int side = kFontRasterSide;
  int top = -1;
  int left = side;
  for (int row = 0; row < side; ++row) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
    for (int col = 0; col < side; ++col) {
      if (!IsInk(line[col])) continue;
      if (top < 0) top = row;
      left = std::min(left, col);
      break;  // later columns of this row cannot lower `left`
    }
  }
  for (int c = 0; c < x; ++c)
    for (int r = 0; r < y; ++r) glyph[c][r] = 0;
  if (top < 0) return;
  for (int r = 0; r < y && top + r < side; ++r) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(top + r));
    for (int c = 0; c < x && left + c < side; ++c) glyph[c][r] = IsInk(line[left + c]) ? 1 : 0;
  }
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

bool DrawsNothing(const QFont& font, int code) {
  QImage probe(1, 1, QImage::Format_RGB32);
  probe.setDotsPerMeterX(kDotsPerMeter);
  probe.setDotsPerMeterY(kDotsPerMeter);
  return CharacterRaster::DrawsNothingWith(QFontMetrics(font, &probe), code);
}

QImage RenderCharacter(const QFont& font, int code) {
  CharacterRaster raster(font);
  raster.Draw(code);
  raster.End();
  return raster.Image();
}

void RenderFontIntoGlyphSet(Workspace& ws, const std::function<void(int code)>& progress) {
  const int x = std::clamp(ws.X, 0, kMaxDots);
  const int y = std::clamp(ws.Y, 0, kMaxDots);
  CharacterRaster raster(FontOf(ws.Font));
  for (int code = 0; code < kMaxGlyphs; ++code) {
    if (progress) progress(code);
    raster.Draw(code);
    CopyInk(raster.Image(), x, y, ws.GlyphSet[code]);
  }
  raster.End();
}
