#include "text_preview.h"

#include <QBuffer>
#include <algorithm>
#include <cstring>

#include "text/cp1251.h"

namespace {

// The gap is part of the zoom, not added to it: zoom 4 is an LED of 3 pixels and a gap of 1, zoom
// 8 is 6 and 2.
int GapOf(int zoom) {
  if (zoom <= 1) return 0;
  return zoom >= 8 ? 2 : 1;
}

// One dot, zoom x zoom pixels, row after row.
std::vector<QRgb> DotTile(int zoom, LedShape shape, QRgb led, QRgb background) {
  const int gap = GapOf(zoom);
  const int d = zoom - gap;
  std::vector<QRgb> tile(static_cast<size_t>(zoom * zoom), background);
  for (int j = 0; j < d; ++j)
    for (int i = 0; i < d; ++i) {
      // Twice the distance of the pixel's centre from the LED's centre,
      // against 0.9 of the LED's width: integers only.
      const int dx = 2 * i + 1 - d, dy = 2 * j + 1 - d;
      // At zoom 4 the LED is 3 wide: its top left corner has dx = dy = -2, and 800 > 729 leaves it
      // out, while the middle of an edge gives 400 and stays. At zoom 3 and below nothing is left
      // out, so round and square look the same.
      const bool inside = shape == LedShape::Square || 100 * (dx * dx + dy * dy) <= 81 * d * d;
      if (inside) tile[static_cast<size_t>(j * zoom + i)] = led;
    }
  return tile;
}

}  // namespace

const char* DisplayLookName(DisplayLook look) {
  switch (look) {
    case DisplayLook::GreenLcd:
      return QT_TRANSLATE_NOOP("TextPreview", "зелёный ЖКИ");
    case DisplayLook::RedLeds:
      return QT_TRANSLATE_NOOP("TextPreview", "красные светодиоды");
    case DisplayLook::WhiteOled:
      return QT_TRANSLATE_NOOP("TextPreview", "белый OLED");
  }
  return "";
}

LookColours ColoursOf(DisplayLook look) {
  switch (look) {
    case DisplayLook::GreenLcd:
      return {qRgb(0xA8, 0xC6, 0x4E), qRgb(0x1C, 0x2A, 0x10), qRgb(0x9A, 0xB8, 0x46)};
    case DisplayLook::RedLeds:
      return {qRgb(0x10, 0x0C, 0x0C), qRgb(0xFF, 0x30, 0x20), qRgb(0x3C, 0x0E, 0x0A)};
    case DisplayLook::WhiteOled:
      return {qRgb(0x00, 0x00, 0x00), qRgb(0xF2, 0xF5, 0xFF), qRgb(0x16, 0x16, 0x18)};
  }
  return {};
}

namespace {

// The lines of text, each character's cell the glyph that cellOf gives.
template <typename CellOf>
std::vector<PreviewLine> LinesOf(const QString& text, const CellOf& cellOf) {
  std::vector<PreviewLine> lines(1);
  const std::u32string points = text.toStdU32String();
  for (size_t i = 0; i < points.size(); ++i) {
    const char32_t point = points[i];
    if (point == U'\r' && i + 1 < points.size() && points[i + 1] == U'\n') continue;
    if (point == U'\n') {
      lines.emplace_back();
      continue;
    }
    lines.back().push_back(cellOf(point));
  }
  return lines;
}

}  // namespace

std::vector<PreviewLine> PreviewLinesOf(const QString& text, int ks, CodePage page) {
  // A pasted megabyte goes through here: a table, not a search a character.
  const CodeLookup codes(page);
  return LinesOf(text, [&](char32_t point) -> std::optional<uint16_t> {
    const std::optional<uint8_t> code =
        page == CodePage::Windows1251 ? UnicodeToCp1251(point) : codes.Of(point);
    if (!code || *code >= ks) return std::nullopt;
    return *code;
  });
}

std::vector<PreviewLine> PreviewLinesOf(const QString& text, const Font& font) {
  if (!font.IsUnicode()) return PreviewLinesOf(text, font.KS, font.Codes);
  return LinesOf(text, [&](char32_t point) -> std::optional<uint16_t> {
    const int g = font.GlyphOf(point);
    if (g < 0) return std::nullopt;
    return static_cast<uint16_t>(g);
  });
}

QImage DrawTextPreview(const Font& font, const std::vector<PreviewLine>& lines,
                       const TextPreviewStyle& style, std::optional<LiveGlyph> live, bool* cut) {
  const int x = std::clamp(font.X, 1, kMaxDots);
  const int y = std::clamp(font.Y, 1, kMaxDots);
  const int spacing = std::clamp(style.spacing, 0, kMaxTextPreviewSpacing);
  const int zoom = std::clamp(style.zoom, kMinPreviewZoom, kMaxPreviewZoom);
  const int gap = GapOf(zoom);
  const LookColours colours = ColoursOf(style.look);

  // Each cell as wide as its glyph's advance; a character without a glyph
  // is a box of the whole cell. A glyph of width 0 (a combining mark) draws
  // its ink at the pen and leaves the pen there, spacing and all.
  auto cellWidth = [&](const std::optional<uint16_t>& code) {
    if (!code || font.IsOutsideSet(*code)) return x;
    return std::clamp(font.Width(*code), 0, x);
  };
  auto penAfter = [&](int pen, const std::optional<uint16_t>& code) {
    const int w = cellWidth(code);
    return w > 0 ? pen + w + spacing : pen;
  };
  // Each line's pen starts at the cell's column Origin, so that the ink left
  // of it stays on the picture; a glyph's cell stands that far left of the
  // pen, over the cell before it.
  const int origin = std::clamp(font.Origin(), 0, x - 1);
  // Whole cells and lines only, as many as the largest picture holds.
  const int linePitch = (y + spacing) * zoom;
  const int usable = kMaxPreviewPicturePixels - 2 * zoom + spacing * zoom + gap;
  const int maxDots = (kMaxPreviewPicturePixels - 2 * zoom + gap) / zoom;
  const int maxLines = std::max(1, usable / linePitch);
  const int allLines = static_cast<int>(std::max<size_t>(lines.size(), 1));
  int lineCount = std::min(allLines, maxLines);
  // The cells of each line that fit, and the dot columns they take.
  std::vector<int> cellsOfLine(static_cast<size_t>(lineCount), 0);
  int dotColumns = x;
  bool cellsCut = false;
  for (int l = 0; l < lineCount && l < static_cast<int>(lines.size()); ++l) {
    int pen = 0, dots = 0, cells = 0;
    for (const std::optional<uint16_t>& code : lines[l]) {
      const int w = cellWidth(code);
      // A mark's ink may reach the cell's right edge.
      const int needed = std::max(dots, w > 0 ? origin + pen + w : pen + x);
      if (cells > 0 && needed > maxDots) break;
      dots = needed;
      pen = penAfter(pen, code);
      ++cells;
    }
    cellsOfLine[static_cast<size_t>(l)] = cells;
    cellsCut = cellsCut || cells < static_cast<int>(lines[l].size());
    dotColumns = std::max(dotColumns, dots);
  }
  const int width = 2 * zoom + dotColumns * zoom - gap;
  // As many lines as the area bound leaves room for at this width.
  const int linesInArea =
      (kMaxPreviewPictureArea / width - 2 * zoom + spacing * zoom + gap) / linePitch;
  lineCount = std::max(1, std::min(lineCount, linesInArea));
  if (cut) *cut = cellsCut || lineCount < allLines;

  const int dotRows = lineCount * y + (lineCount - 1) * spacing;
  const int height = 2 * zoom + dotRows * zoom - gap;
  QImage picture(width, height, QImage::Format_RGB32);
  // Nothing is ever drawn into a picture that could not be allocated.
  if (picture.isNull()) return {};
  picture.fill(colours.background);

  // Which dots are lit, row after row; every dot not lit is dark.
  std::vector<uint8_t> lit(static_cast<size_t>(dotColumns) * dotRows, 0);
  for (int l = 0; l < lineCount && l < static_cast<int>(lines.size()); ++l) {
    const PreviewLine& line = lines[l];
    const int cellCount = cellsOfLine[static_cast<size_t>(l)];
    int left = origin;
    for (int cell = 0; cell < cellCount; left = penAfter(left, line[cell]), ++cell) {
      const int top = l * (y + spacing);
      if (!line[cell] || font.IsOutsideSet(*line[cell])) {
        for (int r = 0; r < y; ++r) {
          uint8_t* row = &lit[static_cast<size_t>(top + r) * dotColumns + left];
          for (int c = 0; c < x; ++c)
            row[c] = (c == 0 || r == 0 || c == x - 1 || r == y - 1) && (c + r) % 2 == 0;
        }
        continue;
      }
      const DotMatrix& glyph =
          live && *line[cell] == live->code ? *live->dots : font.GlyphSet[*line[cell]];
      // Up to the advance, as a cell of the default origin is cut there;
      // ink left of the pen lights dots of the cell before.
      const int advance = cellWidth(line[cell]);
      const int w = advance > 0 ? std::min(origin + advance, x) : x;
      for (int r = 0; r < y; ++r) {
        uint8_t* row = &lit[static_cast<size_t>(top + r) * dotColumns + left - origin];
        for (int c = 0; c < w; ++c) row[c] |= glyph[c][r];
      }
    }
  }

  const std::vector<QRgb> litTile = DotTile(zoom, style.shape, colours.lit, colours.background);
  const std::vector<QRgb> darkTile = DotTile(zoom, style.shape, colours.dark, colours.background);
  const size_t tileRowBytes = sizeof(QRgb) * static_cast<size_t>(zoom - gap);
  for (int dotRow = 0; dotRow < dotRows; ++dotRow) {
    const uint8_t* flags = &lit[static_cast<size_t>(dotRow) * dotColumns];
    // The gap rows and columns keep the background they were filled with.
    for (int j = 0; j < zoom - gap; ++j) {
      auto* line = reinterpret_cast<QRgb*>(picture.scanLine(zoom + dotRow * zoom + j)) + zoom;
      const QRgb* litRow = &litTile[static_cast<size_t>(j * zoom)];
      const QRgb* darkRow = &darkTile[static_cast<size_t>(j * zoom)];
      for (int c = 0; c < dotColumns; ++c)
        std::memcpy(line + c * zoom, flags[c] ? litRow : darkRow, tileRowBytes);
    }
  }
  return picture;
}

QImage DrawTextPreview(const Font& font, const QString& text, const TextPreviewStyle& style,
                       std::optional<LiveGlyph> live, bool* cut) {
  return DrawTextPreview(font, PreviewLinesOf(text, font), style, live, cut);
}

std::string PngBytesOf(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
    return {};
  return bytes.toStdString();
}
