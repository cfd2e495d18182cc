#pragma once
// A text drawn with the set the way a dot-matrix display shows it: every dot
// an LED, lit or dark, with a gap around it. A pure drawing function, so a
// window only shows the picture and a test can read its pixels.
//
// Why a QImage and not a Raster: the picture is shown and saved as it is
// (QPainter::drawImage, PNG), needs none of Raster's drawing operations, and
// is written a scan line at a time, which keeps a redraw well inside a
// keystroke.

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/font.h"

enum class LedShape { Round, Square };
enum class DisplayLook { GreenLcd, RedLeds, WhiteOled };

constexpr int kMinPreviewZoom = 1;
constexpr int kMaxPreviewZoom = 8;
constexpr int kMaxTextPreviewSpacing = 2;
// Neither side of a picture grows past this, nor its area past the second: a
// long pasted text is cut at the last whole cell and line that fit, so that
// a picture takes at most 16 MB and is drawn within a frame.
constexpr int kMaxPreviewPicturePixels = 16384;
constexpr int kMaxPreviewPictureArea = 4 << 20;

struct TextPreviewStyle {
  DisplayLook look = DisplayLook::GreenLcd;
  LedShape shape = LedShape::Round;
  int spacing = 1;  // dark dot columns between two glyphs, and dot rows between lines: 0..2
  int zoom = 4;     // screen pixels of one dot and its gap: 1..8
};

// The name of a look as the interface shows it, UTF-8: "зелёный ЖКИ",
// "красные светодиоды", "белый OLED".
const char* DisplayLookName(DisplayLook look);

struct LookColours {
  QRgb background;  // the gaps and the margin
  QRgb lit;
  QRgb dark;  // a dot that is off, still faintly visible as on a real display
};
LookColours ColoursOf(DisplayLook look);

// One cell a character: its glyph, or nothing when the character has no
// code in the set's page, its code lies outside the set's KS glyphs, or a
// Unicode set lacks it.
using PreviewLine = std::vector<std::optional<uint16_t>>;

// The text split into lines at "\n" (a "\r" before it is dropped), one cell
// a Unicode character (a surrogate pair is one character).
std::vector<PreviewLine> PreviewLinesOf(const QString& text, int ks,
                                        CodePage page = CodePage::Windows1251);
// The same through the font's own characters when it is a Unicode set.
std::vector<PreviewLine> PreviewLinesOf(const QString& text, const Font& font);

// A glyph being drawn, shown before it is stored.
struct LiveGlyph {
  int code = 0;
  const DotMatrix* dots = nullptr;
};

// Every line a row of cells of X by Y dots from the font's glyphs, `spacing` dark
// dots between two cells and between two lines. A character the set has no
// code for is a dotted box: every other dot of the cell's edge lit. With
// live, its glyph is drawn from its dots (the editor's grid) instead.
// Each dot is a zoom x zoom square: the LED in its top left corner, zoom - gap
// wide, and the gap (0 at zoom 1, 2 at zoom 8, else 1) in the background
// colour; a round LED leaves out the pixels whose centres lie outside the
// circle of 0.9 of its half width. A margin of one dot in the background
// colour goes round it all. At least one cell wide and one line high.
// Spacing and zoom out of range are taken to the nearest allowed value.
// *cut tells whether lines or cells were left out for the size bounds. A
// null image when the picture cannot be had at all.
QImage DrawTextPreview(const Font& font, const std::vector<PreviewLine>& lines,
                       const TextPreviewStyle& style, std::optional<LiveGlyph> live = std::nullopt,
                       bool* cut = nullptr);
QImage DrawTextPreview(const Font& font, const QString& text, const TextPreviewStyle& style,
                       std::optional<LiveGlyph> live = std::nullopt, bool* cut = nullptr);

// The picture as PNG, for the safe save; empty when it cannot be encoded.
std::string PngBytesOf(const QImage& picture);
