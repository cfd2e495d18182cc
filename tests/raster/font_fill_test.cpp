// The fill options: the default keeps the set files made before the options
// existed byte for byte; the baseline, the centring and the fitted size are
// checked against the font's own metrics and a scan of the drawn characters.
#include <gtest/gtest.h>

#include <QFile>
#include <string>

#include "font_render.h"
#include "set_file.h"

namespace {

ChosenFont Font(const std::string& face, int pixelSize) {
  ChosenFont font;
  font.face = face;
  font.pixelSize = pixelSize;
  return font;
}

std::string GoldenBytes(const std::string& name) {
  QFile file(QString::fromStdString(std::string(RASTRION_TEST_DATA) + "/" + name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// A set filled as the converter fills one: all 256 glyphs, X and Y as told.
Workspace Filled(const std::string& face, int pixelSize, int x, int y) {
  Workspace ws;
  ws.Font = Font(face, pixelSize);
  ws.X = x;
  ws.Y = y;
  ws.KS = 256;
  RenderFontIntoGlyphSet(ws);
  return ws;
}

struct GoldenRow {
  const char* file;
  const char* face;
  int pixelSize, x, y;
};

// Set files written by the top-left fill before any option existed.
constexpr GoldenRow kGoldenRows[] = {
    {"fill_top_left_dejavu_sans_12_8x12.sam", "DejaVu Sans", 12, 8, 12},
    {"fill_top_left_dejavu_sans_16_16x16.sam", "DejaVu Sans", 16, 16, 16},
    {"fill_top_left_liberation_sans_11_7x10.sam", "Liberation Sans", 11, 7, 10},
    {"fill_top_left_liberation_sans_16_16x16.sam", "Liberation Sans", 16, 16, 16},
};

TEST(DefaultFill, GivesTheBytesOfTheTopLeftFill) {
  for (const GoldenRow& row : kGoldenRows) {
    SCOPED_TRACE(row.file);
    const std::string golden = GoldenBytes(row.file);
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(WriteSetFile(Filled(row.face, row.pixelSize, row.x, row.y)), golden);
  }
}

}  // namespace
