#include <gtest/gtest.h>

#include <QFontMetrics>
#include <cstdlib>

#include "picture.h"
#include "raster.h"

namespace {

QFont HeaderFont() {
  QFont font("DejaVu Sans");
  font.setPixelSize(13);
  font.setBold(true);
  return font;
}

// The text cell as the raster defines it: the advance of the text by the
// font's height, measured on the raster's own device.
QRect TextCell(const Raster& raster, int x, int y, const QString& text, const QFont& font) {
  QFont face(font);
  face.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(face, &raster.Image());
  return QRect(x, y, metrics.horizontalAdvance(text), metrics.height());
}

struct Census {
  int ink = 0, brush = 0, other = 0, changedOutside = 0;
};

Census Count(const Raster& raster, const QRect& cell, Rgb ink, Rgb brush, Rgb before) {
  Census census;
  for (int y = 0; y < raster.Height(); ++y) {
    for (int x = 0; x < raster.Width(); ++x) {
      const Rgb c = raster.Pixel(x, y);
      if (!cell.contains(x, y)) {
        census.changedOutside += !(c == before);
      } else if (c == ink) {
        ++census.ink;
      } else if (c == brush) {
        ++census.brush;
      } else {
        ++census.other;
      }
    }
  }
  return census;
}

}  // namespace

struct TextCase {
  const char* name;
  QString text;
  Rgb ink, brush, before;
};

class OpaqueText : public testing::TestWithParam<TextCase> {};

// The cell is painted with the brush over whatever was there, the characters
// in pure ink (no smoothed in-between colours), and nothing outside the cell.
TEST_P(OpaqueText, FillsTheCellAndInksWithoutSmoothing) {
  const TextCase& c = GetParam();
  Raster raster(80, 30, c.before);
  const QRect cell = TextCell(raster, 7, 5, c.text, HeaderFont());
  ASSERT_GT(cell.width(), 0);
  ASSERT_GT(cell.height(), 10);
  raster.TextOut(7, 5, c.text, HeaderFont(), c.ink, c.brush);
  const Census census = Count(raster, cell, c.ink, c.brush, c.before);
  EXPECT_EQ(census.other, 0);
  EXPECT_EQ(census.changedOutside, 0);
  EXPECT_GT(census.ink, 10);
  EXPECT_GT(census.brush, census.ink);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OpaqueText,
    testing::Values(TextCase{"HeaderOnGrey", "_0", colours::Black, colours::White, colours::Grey},
                    TextCase{"DigitsOnBlack", "F_", colours::Black, colours::White, colours::Black},
                    TextCase{"NumberOnGreen", "255", colours::Black, colours::Green, colours::Red},
                    TextCase{"RedInk", "HEX", colours::Red, colours::Grey, colours::White},
                    TextCase{"Cyrillic", QString::fromUtf8("Аж"), colours::Black, colours::White,
                             colours::Grey}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(OpaqueText, SpacesOnlyPaintTheCellWithTheBrush) {
  Raster raster(60, 20, colours::Black);
  const QString spaces = "      ";
  const QRect cell = TextCell(raster, 2, 1, spaces, HeaderFont());
  raster.TextOut(2, 1, spaces, HeaderFont());
  const Census census = Count(raster, cell, colours::Black, colours::White, colours::Black);
  EXPECT_EQ(census.brush, cell.width() * cell.height());
  EXPECT_EQ(census.changedOutside, 0);
}

TEST(OpaqueText, EmptyTextChangesNothing) {
  Raster raster(10, 10, colours::Grey);
  raster.TextOut(2, 2, QString(), HeaderFont());
  EXPECT_EQ(picture::Of(raster), picture::Of(Raster(10, 10, colours::Grey)));
}

// Text hanging over the left and top edges draws the part that is on the
// surface, which is the same as the matching part of an unclipped copy.
TEST(OpaqueText, ClipsAtTheEdges) {
  Raster whole(40, 30, colours::Grey);
  whole.TextOut(5, 6, "M8", HeaderFont());
  Raster clipped(40, 30, colours::Grey);
  clipped.TextOut(-3, -4, "M8", HeaderFont());
  EXPECT_EQ(picture::Of(clipped, 0, 0, 32, 20), picture::Of(whole, 8, 10, 40, 30));
  EXPECT_NE(picture::Of(clipped), picture::Of(Raster(40, 30, colours::Grey)));
}

TEST(OpaqueText, SameTextGivesTheSamePixelsAtAnyPlace) {
  Raster a(50, 40), b(50, 40);
  a.TextOut(1, 2, "_7", HeaderFont());
  b.TextOut(20, 17, "_7", HeaderFont());
  const QRect cell = TextCell(a, 0, 0, "_7", HeaderFont());
  EXPECT_EQ(picture::Of(a, 1, 2, 1 + cell.width(), 2 + cell.height()),
            picture::Of(b, 20, 17, 20 + cell.width(), 17 + cell.height()));
}

// Point sizes must not depend on the screen: the raster is at 96 dots per
// inch, where the table's 10-point bold face is about 13 pixels.
TEST(OpaqueText, PointSizesAreAtNinetySixDotsPerInch) {
  Raster raster(40, 30);
  EXPECT_EQ(raster.Image().logicalDpiX(), 96);
  EXPECT_EQ(raster.Image().logicalDpiY(), 96);
  QFont points("DejaVu Sans");
  points.setPointSize(10);
  points.setBold(true);
  QFont pixels(points);
  pixels.setPixelSize(13);
  Raster a(60, 30), b(60, 30);
  a.TextOut(0, 0, "_0", points);
  b.TextOut(0, 0, "_0", pixels);
  const QRect cellA = TextCell(a, 0, 0, "_0", points), cellB = TextCell(b, 0, 0, "_0", pixels);
  EXPECT_LE(std::abs(cellA.height() - cellB.height()), 1);
  EXPECT_LE(std::abs(cellA.width() - cellB.width()), 1);
}
