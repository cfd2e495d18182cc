// The text preview: the picture of a short text read back pixel by pixel as
// characters, " " the background, "#" a lit LED pixel, "." a dark one.
#include "text_preview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glyph_picture.h"

namespace {

std::string PictureOf(const QImage& image, const LookColours& colours) {
  std::string text;
  for (int r = 0; r < image.height(); ++r) {
    if (r > 0) text += '\n';
    for (int c = 0; c < image.width(); ++c) {
      const QRgb p = image.pixel(c, r);
      text += p == colours.background ? ' '
              : p == colours.lit      ? '#'
              : p == colours.dark     ? '.'
                                      : '?';
    }
  }
  return text;
}

std::string Rows(std::initializer_list<std::string_view> rows) {
  std::string text;
  for (std::string_view row : rows) {
    if (!text.empty()) text += '\n';
    text += row;
  }
  return text;
}

// Glyphs of 3 by 3 dots: "L", "T" and "Ж" (0xC6); the set holds 200 codes.
Font SmallSet() {
  Font font;
  font.X = 3;
  font.Y = 3;
  font.KS = 200;
  font.GlyphSet['L'] = DotsFromPicture({"#..", "#..", "###"});
  font.GlyphSet['T'] = DotsFromPicture({"###", ".#.", ".#."});
  font.GlyphSet[0xC6] = DotsFromPicture({"#.#", ".#.", "#.#"});
  font.GlyphSet[0xE6] = DotsFromPicture({"###", "###", "###"});  // "ж", outside the set
  return font;
}

TextPreviewStyle Style(int spacing, int zoom, LedShape shape = LedShape::Square,
                       DisplayLook look = DisplayLook::GreenLcd) {
  TextPreviewStyle style;
  style.look = look;
  style.spacing = spacing;
  style.zoom = zoom;
  style.shape = shape;
  return style;
}

TEST(TextPreview, GlyphsSideBySideWithEachSpacing) {
  struct Row {
    int spacing;
    std::string expected;
  };
  const Row rows[] = {
      {0, Rows({"        ",  //
                " #..### ",  //
                " #...#. ",  //
                " ###.#. ",  //
                "        "})},
      {1, Rows({"         ",  //
                " #...### ",  //
                " #....#. ",  //
                " ###..#. ",  //
                "         "})},
      {2, Rows({"          ",  //
                " #....### ",  //
                " #.....#. ",  //
                " ###...#. ",  //
                "          "})},
  };
  const Font font = SmallSet();
  for (DisplayLook look : {DisplayLook::GreenLcd, DisplayLook::RedLeds, DisplayLook::WhiteOled})
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(DisplayLookName(look)) + " spacing " + std::to_string(row.spacing));
      const TextPreviewStyle style = Style(row.spacing, 1, LedShape::Round, look);
      EXPECT_EQ(PictureOf(DrawTextPreview(font, QString("LT"), style), ColoursOf(look)),
                row.expected);
    }
}

// Codes without a glyph of the set, characters without a code, and lines.
// A character the set has no code for is a dotted box, not a blank that
// reads as a space.
TEST(TextPreview, DottedBoxesForWhatTheSetCannotShowAndOneRowOfCellsALine) {
  const Font font = SmallSet();
  // "Ж", a snowman (no Windows-1251 code), a smiling face (a surrogate pair),
  // "ж" (code 0xE6, outside the 200 glyphs); then "T" on a second line.
  const QString text = QString::fromUtf8("\xD0\x96\xE2\x98\x83\xF0\x9F\x98\x80\xD0\xB6\r\nT");
  EXPECT_EQ(PictureOf(DrawTextPreview(font, text, Style(1, 1)), ColoursOf(DisplayLook::GreenLcd)),
            Rows({"                 ",  //
                  " #.#.#.#.#.#.#.# ",  //
                  " .#............. ",  //
                  " #.#.#.#.#.#.#.# ",  //
                  " ............... ",  //
                  " ###............ ",  //
                  " .#............. ",  //
                  " .#............. ",  //
                  "                 "}));
  const std::vector<PreviewLine> lines = PreviewLinesOf(text, font.KS);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (PreviewLine{0xC6, std::nullopt, std::nullopt, std::nullopt}));
  EXPECT_EQ(lines[1], (PreviewLine{'T'}));
  // Nothing to show is still one dark cell.
  EXPECT_EQ(PictureOf(DrawTextPreview(font, QString(),
                                      Style(1, 1, LedShape::Square, DisplayLook::RedLeds)),
                      ColoursOf(DisplayLook::RedLeds)),
            Rows({"     ", " ... ", " ... ", " ... ", "     "}));
}

// The grid stands for its glyph when asked: the picture shows a glyph
// being drawn before it is stored.
TEST(TextPreview, ALiveGlyphIsDrawnFromTheGrid) {
  Font font = SmallSet();
  const DotMatrix grid = DotsFromPicture({"...", "###", "..."});
  const QString text("TL");
  EXPECT_EQ(PictureOf(DrawTextPreview(font, text, Style(1, 1), LiveGlyph{'L', &grid}),
                      ColoursOf(DisplayLook::GreenLcd)),
            Rows({"         ",  //
                  " ###.... ",  //
                  " .#..### ",  //
                  " .#..... ",  //
                  "         "}));
}

// A pasted text of a megabyte asks for no gigabyte picture: lines and cells
// past the bounds are left out, and the caller is told.
TEST(TextPreview, ALongTextIsCutToTheAreaBound) {
  Font font = SmallSet();
  font.X = font.Y = 16;
  QString line(600, QChar('T'));
  QString text;
  for (int i = 0; i < 1700; ++i) text += line + '\n';
  for (int zoom : {1, 4, 8}) {
    bool cut = false;
    const QImage picture = DrawTextPreview(font, text, Style(2, zoom), std::nullopt, &cut);
    ASSERT_FALSE(picture.isNull()) << zoom;
    EXPECT_TRUE(cut) << zoom;
    EXPECT_LE(static_cast<qint64>(picture.width()) * picture.height(), kMaxPreviewPictureArea)
        << zoom;
    EXPECT_LE(picture.width(), kMaxPreviewPicturePixels);
  }
  bool cut = true;
  DrawTextPreview(font, QString("TT"), Style(1, 4), std::nullopt, &cut);
  EXPECT_FALSE(cut);
}

TEST(TextPreview, LedsAreRoundOrSquareWithAGapAtEachZoom) {
  Font font;
  font.X = 3;
  font.Y = 3;
  font.GlyphSet['o'] = DotsFromPicture({"...", ".#.", "..."});
  const LookColours colours = ColoursOf(DisplayLook::WhiteOled);
  auto centreDot = [&](int zoom, LedShape shape) {
    const QImage image =
        DrawTextPreview(font, QString("o"), Style(0, zoom, shape, DisplayLook::WhiteOled));
    // The middle dot's pitch square: margin and one dot in.
    return PictureOf(image.copy(2 * zoom, 2 * zoom, zoom, zoom), colours);
  };
  EXPECT_EQ(centreDot(1, LedShape::Round), "#");
  EXPECT_EQ(centreDot(2, LedShape::Round), Rows({"# ", "  "}));
  EXPECT_EQ(centreDot(4, LedShape::Square), Rows({"### ", "### ", "### ", "    "}));
  EXPECT_EQ(centreDot(4, LedShape::Round), Rows({" #  ", "### ", " #  ", "    "}));
  EXPECT_EQ(centreDot(5, LedShape::Round), Rows({" ##  ", "#### ", "#### ", " ##  ", "     "}));
  EXPECT_EQ(centreDot(8, LedShape::Round), Rows({"  ##    ",  //
                                                 " ####   ",  //
                                                 "######  ",  //
                                                 "######  ",  //
                                                 " ####   ",  //
                                                 "  ##    ",  //
                                                 "        ",  //
                                                 "        "}));
  // A dark neighbour has the same shape in the dark colour.
  const QImage image =
      DrawTextPreview(font, QString("o"), Style(0, 4, LedShape::Round, DisplayLook::WhiteOled));
  EXPECT_EQ(PictureOf(image.copy(4, 4, 4, 4), colours), Rows({" .  ", "... ", " .  ", "    "}));
  // Margin of one dot on every side, the last gap inside it.
  EXPECT_EQ(image.size(), QSize(4 + 3 * 4 - 1 + 4, 4 + 3 * 4 - 1 + 4));
}

TEST(TextPreview, OutOfRangeStyleIsTakenToTheNearestAllowed) {
  const Font font = SmallSet();
  const QImage tooSmall = DrawTextPreview(font, QString("LT"), Style(-3, 0));
  EXPECT_EQ(tooSmall, DrawTextPreview(font, QString("LT"), Style(0, 1)));
  const QImage tooLarge = DrawTextPreview(font, QString("LT"), Style(9, 30));
  EXPECT_EQ(tooLarge, DrawTextPreview(font, QString("LT"), Style(2, 8)));
}

TEST(TextPreview, ALongTextIsCutAtTheLastWholeCellThatFits) {
  const Font font = SmallSet();
  const QImage image = DrawTextPreview(font, QString(100000, QChar('L')), Style(2, 8));
  EXPECT_LE(image.width(), kMaxPreviewPicturePixels);
  // Cells of 5 dots of 8 pixels: one more would not fit.
  EXPECT_GT(image.width() + 5 * 8, kMaxPreviewPicturePixels);
}

// Text is laid out by the glyphs' advances: "L" 2 columns wide, "T" and "Ж"
// 3. A dot beyond a glyph's width is not shown.
TEST(TextPreview, CellsAreAsWideAsTheirGlyphsAdvance) {
  Font font = SmallSet();
  font.SetWidth('L', 2);
  EXPECT_EQ(PictureOf(DrawTextPreview(font, QString("LTL") + QChar(0x0416) + "L", Style(1, 1)),
                      ColoursOf(DisplayLook::GreenLcd)),
            Rows({"                  ",  //
                  " #..###.#..#.#.#. ",  //
                  " #...#..#...#..#. ",  //
                  " ##..#..##.#.#.## ",  //
                  "                  "}));
  // Cut at the last whole cell that fits, as with equal cells.
  const QImage image = DrawTextPreview(font, QString(100000, QChar('L')), Style(2, 8));
  EXPECT_LE(image.width(), kMaxPreviewPicturePixels);
  EXPECT_GT(image.width() + 4 * 8, kMaxPreviewPicturePixels);
}

// A glyph of width 0 (a combining mark, "^" here) draws its ink at the pen
// and leaves the pen there: the next glyph comes over it, no spacing
// between, and a mark at a line's end widens the picture to its ink.
TEST(TextPreview, AGlyphOfWidth0DrawsItsInkAtThePenAndLeavesThePen) {
  Font font = SmallSet();
  font.GlyphSet['^'] = DotsFromPicture({"...", "#..", "..#"});
  font.Metrics.SetZeroWidth('^');
  EXPECT_EQ(PictureOf(DrawTextPreview(font, QString("L^T\nL^"), Style(1, 1)),
                      ColoursOf(DisplayLook::GreenLcd)),
            Rows({"         ",  //
                  " #...### ",  //
                  " #...##. ",  //
                  " ###..## ",  //
                  " ....... ",  //
                  " #...... ",  //
                  " #...#.. ",  //
                  " ###...# ",  //
                  "         "}));
}

TEST(TextPreview, LooksHaveTheirNamesAndThreeDistinctColours) {
  const struct {
    DisplayLook look;
    const char* name;
  } rows[] = {{DisplayLook::GreenLcd, "зелёный ЖКИ"},
              {DisplayLook::RedLeds, "красные светодиоды"},
              {DisplayLook::WhiteOled, "белый OLED"}};
  for (const auto& row : rows) {
    EXPECT_STREQ(DisplayLookName(row.look), row.name);
    const LookColours c = ColoursOf(row.look);
    EXPECT_NE(c.lit, c.dark) << row.name;
    EXPECT_NE(c.lit, c.background) << row.name;
    EXPECT_NE(c.dark, c.background) << row.name;
  }
}

TEST(TextPreview, SavesAsPngWithEveryPixel) {
  const Font font = SmallSet();
  const QImage picture = DrawTextPreview(font, QString("LT\nT"), Style(1, 5, LedShape::Round));
  const std::string png = PngBytesOf(picture);
  ASSERT_TRUE(png.starts_with("\x89PNG"));
  const QImage back = QImage::fromData(QByteArray::fromStdString(png), "PNG");
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture);
  EXPECT_EQ(PngBytesOf(QImage()), "");
}

}  // namespace

namespace {

// A Unicode set of 3 by 3 dots past the single-byte range: "L", "Ж", an
// arrow and a face from the astral planes; glyph 1 narrower than X.
Font UnicodeSet() {
  Font font;
  font.X = 3;
  font.Y = 3;
  font.MakeUnicode({U'L', U'Ж', U'→', U'😀'});
  font.GlyphSet[0] = DotsFromPicture({"#..", "#..", "###"});
  font.GlyphSet[1] = DotsFromPicture({"#.#", ".#.", "#.#"});
  font.GlyphSet[2] = DotsFromPicture({".#.", "###", ".#."});
  font.GlyphSet[3] = DotsFromPicture({"#.#", "...", "###"});
  font.SetWidth(2, 2);
  return font;
}

// Mixed text through the set's own characters: each its glyph at its
// advance, a character the set lacks ("T", a snowman) a dotted box.
TEST(TextPreview, AUnicodeSetDrawsAnyTextThroughItsCharacters) {
  const Font font = UnicodeSet();
  const QString text = QString::fromUtf8("LЖT→\n😀☃");
  const std::vector<PreviewLine> lines = PreviewLinesOf(text, font);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (PreviewLine{0, 1, std::nullopt, 2}));
  EXPECT_EQ(lines[1], (PreviewLine{3, std::nullopt}));
  EXPECT_EQ(PictureOf(DrawTextPreview(font, text, Style(1, 1)), ColoursOf(DisplayLook::GreenLcd)),
            Rows({"                ",  //
                  " #...#.#.#.#..# ",  //
                  " #....#......## ",  //
                  " ###.#.#.#.#..# ",  //
                  " .............. ",  //
                  " #.#.#.#....... ",  //
                  " .............. ",  //
                  " ###.#.#....... ",  //
                  "                "}));
  // A single-byte set is read through its page as before: "Ж" of
  // Windows-1251 is 0xC6.
  Font plain;
  plain.KS = 256;
  EXPECT_EQ(PreviewLinesOf(QString::fromUtf8("Ж"), plain)[0], (PreviewLine{0xC6}));
}

}  // namespace
