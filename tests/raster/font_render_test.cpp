// Filling a glyph set from an installed font, checked against a scan of the
// characters' pixels written here independently of the renderer.
#include "font_render.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <string>
#include <vector>

#include "text/cp1251.h"

namespace {

// What a fill changes: the set and the font chosen for it.
struct FilledSet {
  Font font;
  ChosenFont chosen;
};

constexpr int kSide = kFontRasterSide;

// Leaves the other fields at their defaults. A pixel size of 0 lets a point size set afterwards
// take effect, as the FontOf test shows.
ChosenFont Font(const std::string& face, int pixelSize) {
  ChosenFont font;
  font.face = face;
  font.pixelSize = pixelSize;
  return font;
}

// The character of `code` drawn as the renderer promises to draw it: black on
// a white 64 x 64 image at 96 dpi, the text cell's corner at (0, 0).
QImage DrawOwn(const QFont& font, int code) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  // 96 dots per inch over 0.0254 metres is 3779.5, rounded to 3780. It is set before the metrics
  // and the painter are made, since a size in points is scaled by the image's resolution.
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);
  if (DrawsNothing(font, code)) return image;
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QChar ch(static_cast<char16_t>(Cp1251ToUnicode(static_cast<uint8_t>(code))));
  // drawText takes the y of the baseline, so passing the ascent puts the top of the text cell on
  // row 0. The metrics are made for the image, not the screen, to match the resolution the painter
  // uses.
  painter.drawText(0, QFontMetrics(font, &image).ascent(), QString(ch));
  return image;
}

// A place outside the image counts as blank, which lets callers read a block that overhangs the
// edge. The mask drops the alpha byte, and whatever is not pure white is ink.
bool Ink(const QImage& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return false;
  return (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
}

// kSide, one past the last row or column, stands for no ink. Both fields are lowered together, so
// looking at top is enough.
struct Corner {
  int top = kSide, left = kSide;
  bool Inked() const { return top < kSide; }
};

// The top left corner of the ink's bounding box, scanning every pixel.
Corner InkCorner(const QImage& image) {
  Corner corner;
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c)
      if (Ink(image, c, r)) {
        // Row and column are minimised separately, so the corner need not be an ink pixel itself:
        // ink at row 0, column 5 and at row 9, column 1 gives row 0, column 1.
        corner.top = std::min(corner.top, r);
        corner.left = std::min(corner.left, c);
      }
  return corner;
}

// The x by y block from the corner of the ink's bounding box, as '#'/'.' rows.
std::string ExpectedDots(const QImage& image, int x, int y) {
  const Corner corner = InkCorner(image);
  const int top = corner.top, left = corner.left;
  std::string out;
  for (int r = 0; r < y; ++r) {
    for (int c = 0; c < x; ++c) out += (top < kSide && Ink(image, left + c, top + r)) ? '#' : '.';
    out += '\n';
  }
  return out;
}

// The matrix is indexed by column first, while the text runs row by row, in the same form as
// ExpectedDots so that the two strings can be compared and a failure prints a readable picture.
std::string DotsOf(const DotMatrix& glyph, int x, int y) {
  std::string out;
  for (int r = 0; r < y; ++r) {
    for (int c = 0; c < x; ++c) out += glyph[c][r] ? '#' : '.';
    out += '\n';
  }
  return out;
}

bool Empty(const DotMatrix& glyph, int x, int y) {
  for (int c = 0; c < x; ++c)
    for (int r = 0; r < y; ++r)
      if (glyph[c][r]) return false;
  return true;
}

FilledSet Rendered(const ChosenFont& font, int x, int y) {
  FilledSet ws;
  ws.chosen = font;
  ws.font.X = x;
  ws.font.Y = y;
  RenderFontIntoGlyphSet(ws.font, ws.chosen);
  return ws;
}

// Qt reports -1 for the size unit a font was not given, so a row expects -1 in one of its two
// columns. Without merging no other face lends its glyphs, and without smoothing a pixel is either
// ink or background.
TEST(FontOf, SizeStyleAndStrategy) {
  struct Row {
    const char* name;
    ChosenFont chosen;
    int pixelSize, pointSize;
  };
  ChosenFont both = Font("DejaVu Sans", 16);
  both.pointSize = 30;
  ChosenFont points = Font("DejaVu Sans", 0);
  points.pointSize = 12;
  for (const Row& row :
       {Row{"pixels", Font("DejaVu Sans", 16), 16, -1}, Row{"pixels win over points", both, 16, -1},
        Row{"points when no pixels", points, -1, 12}}) {
    SCOPED_TRACE(row.name);
    const QFont font = FontOf(row.chosen);
    EXPECT_EQ(font.family(), "DejaVu Sans");
    EXPECT_EQ(font.pixelSize(), row.pixelSize);
    EXPECT_EQ(font.pointSize(), row.pointSize);
    EXPECT_TRUE(font.styleStrategy() & QFont::NoFontMerging);
    EXPECT_TRUE(font.styleStrategy() & QFont::NoAntialias);
  }
}

// A QFont keeps one size unit, so each sample sets just one; a choice holding both could not come
// back whole.
TEST(FontOf, RoundTripThroughChosenFont) {
  ChosenFont bold = Font("Liberation Sans", 0);
  bold.pointSize = 8;
  bold.bold = true;
  ChosenFont decorated = Font("DejaVu Serif", 13);
  decorated.italic = true;
  decorated.underline = true;
  decorated.strikeOut = true;
  for (const ChosenFont& chosen : {bold, decorated, Font("DejaVu Sans", 16)}) {
    SCOPED_TRACE(chosen.face);
    EXPECT_EQ(ChosenFontOf(FontOf(chosen)), chosen);
  }
}

TEST(DrawsNothing, ControlCodesUndefinedCodeAndPrintables) {
  const QFont font = FontOf(Font("DejaVu Sans", 16));
  for (int code = 0; code < 32; ++code) EXPECT_TRUE(DrawsNothing(font, code)) << code;
  EXPECT_TRUE(DrawsNothing(font, 0x7F));
  EXPECT_TRUE(DrawsNothing(font, 0x98));
  for (int code : {int{'A'}, int{'0'}, int{','}, 0xC0 /* А */, 0xFF /* я */, 0xB9 /* № */})
    EXPECT_FALSE(DrawsNothing(font, code)) << code;
}

TEST(RenderCharacter, MatchesOwnDrawingAndIsBlackOnWhite) {
  const QFont font = FontOf(Font("DejaVu Sans", 16));
  for (int code = 0; code < 256; ++code) {
    const QImage image = RenderCharacter(font, code);
    ASSERT_EQ(image.size(), QSize(kSide, kSide));
    ASSERT_EQ(image.dotsPerMeterY(), 3780);  // 96 dpi, not the screen's
    EXPECT_EQ(image, DrawOwn(font, code)) << code;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        // A value between black and white would mean smoothing. The assertion ends the test at the
        // first such pixel instead of reporting up to 4096 per character.
        const QRgb p = image.pixel(x, y) & 0xFFFFFF;
        ASSERT_TRUE(p == 0 || p == 0xFFFFFF) << "smoothed pixel in code " << code;
      }
  }
}

class RenderFontIntoGlyphSetTest : public ::testing::Test {};

TEST_F(RenderFontIntoGlyphSetTest, SmallFontStartsEveryGlyphAtTopLeftCorner) {
  // Every character of a 10-pixel face fits into 16 by 16 dots.
  const FilledSet ws = Rendered(Font("DejaVu Sans", 10), 16, 16);
  int inked = 0;
  for (int n = 0; n < 256; ++n) {
    const DotMatrix& g = ws.font.GlyphSet[n];
    if (Empty(g, 16, 16)) continue;
    ++inked;
    bool row0 = false, column0 = false;
    for (int i = 0; i < 16; ++i) {
      row0 = row0 || g[i][0];
      column0 = column0 || g[0][i];
    }
    EXPECT_TRUE(row0 && column0) << "glyph " << n << "\n" << DotsOf(g, 16, 16);
  }
  EXPECT_GT(inked, 180);
}

TEST_F(RenderFontIntoGlyphSetTest, SpaceAndCodesThatDrawNothingGiveEmptyGlyphs) {
  FilledSet ws;
  ws.chosen = Font("DejaVu Sans", 16);
  ws.font.X = 8;
  ws.font.Y = 9;
  for (DotMatrix& g : ws.font.GlyphSet)
    g.Columns().fill(~DotMatrix::Column{0});
  RenderFontIntoGlyphSet(ws.font, ws.chosen);
  std::vector<int> silent{0x20, 0x7F, 0x98, 0xA0 /* no-break space */};
  for (int code = 0; code < 32; ++code) silent.push_back(code);
  for (int code : silent) EXPECT_TRUE(Empty(ws.font.GlyphSet[code], 8, 9)) << code;
  EXPECT_FALSE(Empty(ws.font.GlyphSet['A'], 8, 9));
  // Only the X by Y region is written.
  for (int n = 0; n < 256; ++n)
    for (int c = 0; c < 16; ++c)
      for (int r = 0; r < 16; ++r)
        if (c >= 8 || r >= 9) {
          ASSERT_EQ(ws.font.GlyphSet[n][c][r], 1) << n << " " << c << " " << r;
        }
}

TEST_F(RenderFontIntoGlyphSetTest, SixteenPixelFontFiveByFiveIsTopLeftOfInk) {
  const ChosenFont chosen = Font("DejaVu Sans", 16);
  const FilledSet ws = Rendered(chosen, 5, 5);
  const QFont font = FontOf(chosen);
  for (int n = 0; n < 256; ++n)
    EXPECT_EQ(DotsOf(ws.font.GlyphSet[n], 5, 5), ExpectedDots(DrawOwn(font, n), 5, 5))
        << "glyph " << n;
  // A capital A leans in from the right: its ink corner is not an ink pixel.
  EXPECT_EQ(ws.font.GlyphSet['A'][0][0], 0);
}

TEST_F(RenderFontIntoGlyphSetTest, InkNearTheEdgeReadsNothingBeyondTheRaster) {
  // At 120 pixels low marks such as '.' and '_' begin near the bottom, so
  // their 64 rows reach past the raster's last row.
  const ChosenFont chosen = Font("DejaVu Sans", 120);
  const FilledSet ws = Rendered(chosen, kMaxDots, kMaxDots);
  const QFont font = FontOf(chosen);
  int nearEdge = 0;
  for (int n = 0; n < 256; ++n) {
    const QImage own = DrawOwn(font, n);
    EXPECT_EQ(DotsOf(ws.font.GlyphSet[n], kMaxDots, kMaxDots), ExpectedDots(own, kMaxDots, kMaxDots))
        << "glyph " << n;
    const Corner corner = InkCorner(own);
    if (corner.Inked() && corner.top + kMaxDots > kSide) ++nearEdge;
  }
  EXPECT_GT(nearEdge, 0) << "no glyph began low enough to test the edge";
}

TEST_F(RenderFontIntoGlyphSetTest, SameResultOnEveryRun) {
  const ChosenFont chosen = Font("DejaVu Sans", 16);
  const FilledSet first = Rendered(chosen, 16, 16);
  Rendered(Font("DejaVu Serif", 11), 16, 16);
  for (int run = 0; run < 3; ++run)
    EXPECT_EQ(Rendered(chosen, 16, 16).font.GlyphSet, first.font.GlyphSet);
}

TEST_F(RenderFontIntoGlyphSetTest, PointsAreTakenAtNinetySixDotsPerInch) {
  ChosenFont points = Font("DejaVu Sans", 0);
  points.pointSize = 12;  // 16 pixels at 96 dpi
  // A point is 1/72 inch, so 12 points make 12 * 96 / 72 = 16 pixels.
  EXPECT_EQ(Rendered(points, 16, 16).font.GlyphSet,
            Rendered(Font("DejaVu Sans", 16), 16, 16).font.GlyphSet);
}

TEST_F(RenderFontIntoGlyphSetTest, ProgressReportsEveryCodeInOrderBeforeItsGlyph) {
  FilledSet ws;
  ws.chosen = Font("DejaVu Sans", 16);
  ws.font.GlyphSet[' '][0][0] = 1;  // the space renders empty
  std::vector<int> codes;
  bool untouchedWhenReported = false;
  RenderFontIntoGlyphSet(ws.font, ws.chosen, [&](int code) {
    codes.push_back(code);
    if (code == ' ') untouchedWhenReported = ws.font.GlyphSet[' '][0][0] == 1;
  });
  std::vector<int> all(256);
  for (int i = 0; i < 256; ++i) all[i] = i;
  EXPECT_EQ(codes, all);
  EXPECT_TRUE(untouchedWhenReported);
  EXPECT_EQ(ws.font.GlyphSet[' '][0][0], 0);
}

// The character of `code`, for the face's own table of characters.
QChar CharOf(int code) {
  return QChar(static_cast<char16_t>(Cp1251ToUnicode(static_cast<uint8_t>(code))));
}

// Merging is off so that the answer concerns the face's own characters and not those another face
// could supply.
bool FaceHas(const QString& family, int code) {
  QFont own(family);
  own.setPixelSize(16);
  own.setStyleStrategy(QFont::NoFontMerging);
  return QFontMetrics(own).inFont(CharOf(code));
}

// Where a character a face lacks would come from if it were drawn as it is.
enum class StandIn { MissingGlyphBox, OtherFace };

// An installed face that lacks printable characters of the code page and
// would draw something for one of them: its own missing-glyph box when drawn
// unmerged, or another face's glyph when drawn with merging.
QString FindLackingFace(StandIn standIn) {
  QStringList families = QFontDatabase::families();
  // A fixed order makes the search settle on the same face in repeated runs with the same fonts
  // installed.
  families.sort();
  for (const QString& family : families) {
    QFont font(family);
    font.setPixelSize(16);
    // QFontInfo tells the family really matched. When it differs from the name asked for, another
    // face would be drawn and the result would say nothing about this one.
    if (QFontInfo(font).family() != family) continue;
    // For OtherFace merging stays on, so ink from a character the face lacks can come from a
    // different face.
    if (standIn == StandIn::MissingGlyphBox) font.setStyleStrategy(QFont::NoFontMerging);
    // Starts past the control codes and the space, which leave no ink, and passes over the two
    // codes the renderer leaves blank whatever the face.
    for (int code = 0x21; code < 256; ++code) {
      if (code == 0x7F || code == 0x98 || FaceHas(family, code)) continue;
      QImage image(kSide, kSide, QImage::Format_RGB32);
      image.fill(Qt::white);
      QPainter painter(&image);
      painter.setFont(font);
      painter.drawText(0, QFontMetrics(font).ascent(), QString(CharOf(code)));
      // Painting has to be finished before the image is scanned for ink.
      painter.end();
      if (InkCorner(image).Inked()) return family;
    }
  }
  return {};
}

class LackingCharacter : public ::testing::TestWithParam<StandIn> {};

TEST_P(LackingCharacter, GivesEmptyGlyph) {
  const QString family = FindLackingFace(GetParam());
  if (family.isEmpty()) GTEST_SKIP() << "no installed face shows this case";
  const FilledSet ws = Rendered(Font(family.toStdString(), 16), 16, 16);
  int lacking = 0, drawn = 0;
  for (int code = 0x21; code < 256; ++code) {
    if (code == 0x7F || code == 0x98) continue;
    if (FaceHas(family, code)) {
      drawn += Empty(ws.font.GlyphSet[code], 16, 16) ? 0 : 1;
      continue;
    }
    ++lacking;
    EXPECT_TRUE(Empty(ws.font.GlyphSet[code], 16, 16))
        << family.toStdString() << " code " << code << "\n"
        << DotsOf(ws.font.GlyphSet[code], 16, 16);
  }
  EXPECT_GT(lacking, 0);
  EXPECT_GT(drawn, 0) << family.toStdString() << " drew none of its own characters";
}

INSTANTIATE_TEST_SUITE_P(RenderFontIntoGlyphSet, LackingCharacter,
                         ::testing::Values(StandIn::MissingGlyphBox, StandIn::OtherFace),
                         [](const ::testing::TestParamInfo<StandIn>& info) {
                           return info.param == StandIn::MissingGlyphBox ? "MissingGlyphBox"
                                                                         : "OtherFace";
                         });

}  // namespace
