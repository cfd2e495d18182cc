// The symbol table: thumbnails, the selection of a glyph and the copy flow.
#include <QLabel>

#include "style.h"
#include "test_support.h"

namespace {

// The letter used throughout: 5 x 7 with a distinct top, bar and legs.
const std::vector<std::string> kLetterA = {".###.", "#...#", "#...#", "#####",
                                           "#...#", "#...#", "#...#"};

// Left edge of glyph n's cell, on its grid line; the interior starts one pixel further. The first
// 20 pixels are the header. Glyph 65 is column 1, row 4, so its cell starts at (40, 100).
int CellLeft(int n) { return 20 * (n % 16 + 1); }
int CellTop(int n) { return 20 * (n / 16 + 1); }

class TableTest : public AppFixture {
 protected:
  void MakeSet(const QString& x, const QString& y, const QString& ks) {
    AcceptNewSet(x, y, ks);
    ASSERT_TRUE(ui.table->isEnabled());
  }
  // A click on the middle of glyph n's cell, as real mouse events.
  void ClickCell(int n, Qt::MouseButton button = Qt::LeftButton) {
    ClickSurface(ui.table, CellLeft(n) + 10, CellTop(n) + 10, button);
  }
  const Raster& Table() const { return ui.table->Picture(); }
  // The 19 x 19 interior of glyph n's cell.
  std::string CellPicture(int n) const {
    return Picture(Table(), CellLeft(n) + 1, CellTop(n) + 1, 19, 19);
  }
  int CountColour(const Raster& raster, Rgb colour) const {
    int count = 0;
    for (int y = 0; y < raster.Height(); ++y)
      for (int x = 0; x < raster.Width(); ++x) count += raster.Pixel(x, y) == colour;
    return count;
  }
};

TEST_F(TableTest, SelectingGlyph41ShowsItEverywhere) {
  MakeSet("5", "7", "256");
  ws.font.GlyphSet[0x41] = DotsFrom(kLetterA);
  editor->RefreshThumbnails();

  ClickCell(0x41);

  EXPECT_EQ(ws.edit.CurrentGlyph, 65);
  EXPECT_EQ(ui.glyphNumberValue->text(), "65");
  EXPECT_EQ(ui.glyphCodeValue->text(), "41");
  EXPECT_EQ(ws.view.BrowseRow, 4);
  EXPECT_TRUE(ws.edit.StoreArmed);
  EXPECT_FALSE(ws.edit.CopyMode);
  EXPECT_EQ(Dots(ws.edit.EditMatrix, 5, 7), Dots(DotsFrom(kLetterA), 5, 7));
  // Green behind the 2-pixel dots of the letter; the last row and column
  // of the interior are left as they were.
  EXPECT_EQ(CellPicture(0x41),
            "GGGGGGGGGGGGGGGGGG.\n"
            "GGGGGGGGGGGGGGGGGG.\n"
            "GGGGGG######GGGGGG.\n"
            "GGGGGG######GGGGGG.\n"
            "GGGG##GGGGGG##GGGG.\n"
            "GGGG##GGGGGG##GGGG.\n"
            "GGGG##GGGGGG##GGGG.\n"
            "GGGG##GGGGGG##GGGG.\n"
            "GGGG##########GGGG.\n"
            "GGGG##########GGGG.\n"
            "GGGG##GGGGGG##GGGG.\n"
            "GGGG##GGGGGG##GGGG.\n"
            "GGGG##GGGGGG##GGGG.\n"
            "GGGG##GGGGGG##GGGG.\n"
            "GGGG##GGGGGG##GGGG.\n"
            "GGGG##GGGGGG##GGGG.\n"
            "GGGGGGGGGGGGGGGGGG.\n"
            "GGGGGGGGGGGGGGGGGG.\n"
            "...................\n");
  // Entry 1 of the browse window is the marked one.
  const Raster& browse = ui.browse->Picture();
  for (int k = 0; k < 16; ++k)
    EXPECT_EQ(browse.Pixel(27, 20 * (k + 1) + 17), k == 1 ? colours::Green : colours::White)
        << "entry " << k;
}

struct HeaderClick {
  const char* name;
  int x, y;
  // For a valid click, also gives the expected browse row, glyph / 16.
  int glyph;  // -1: nothing is selected
};

class TableClickTest : public TableTest, public ::testing::WithParamInterface<HeaderClick> {};

TEST_P(TableClickTest, ClickSelectsGlyphOrNothing) {
  const HeaderClick& c = GetParam();
  MakeSet("5", "7", "256");
  // Recognisable starting values that belong together, 123 / 16 = 7. A click that selects nothing
  // must leave both as they are.
  ws.view.BrowseRow = 7;
  ws.edit.CurrentGlyph = 123;
  main->onTablePress(Qt::LeftButton, c.x, c.y);
  if (c.glyph < 0) {
    EXPECT_EQ(ws.edit.CurrentGlyph, 123);
    EXPECT_EQ(ws.view.BrowseRow, 7);
    EXPECT_FALSE(ws.edit.StoreArmed);
    EXPECT_EQ(CountColour(Table(), colours::Green), 0);
  } else {
    EXPECT_EQ(ws.edit.CurrentGlyph, c.glyph);
    EXPECT_EQ(ws.view.BrowseRow, c.glyph / 16);
    EXPECT_TRUE(ws.edit.StoreArmed);
    EXPECT_EQ(Table().Pixel(CellLeft(c.glyph) + 1, CellTop(c.glyph) + 1), colours::Green);
  }
}

// Header clicks count as the first row or column: at (10, 65) row 65 / 20 - 1 = 2 gives glyph 32.
// Pixel 39 still belongs to the first cell, and 40 starts column 1, row 1, glyph 17. The outer
// border lines at 0 and 340 select nothing.
INSTANTIATE_TEST_SUITE_P(Cells, TableClickTest,
                         ::testing::Values(HeaderClick{"TopLeftCorner", 10, 10, 0},
                                           HeaderClick{"HeaderColumnRow2", 10, 65, 32},
                                           HeaderClick{"HeaderRowColumn5", 125, 5, 5},
                                           HeaderClick{"LastPixelOfFirstCell", 39, 39, 0},
                                           HeaderClick{"FirstPixelOfSecondCell", 40, 40, 17},
                                           HeaderClick{"LastCell", 339, 339, 255},
                                           HeaderClick{"LeftBorder", 0, 100, -1},
                                           HeaderClick{"RightBorder", 340, 100, -1},
                                           HeaderClick{"TopBorder", 100, 0, -1},
                                           HeaderClick{"BottomBorder", 100, 340, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableTest, CellsOutsideTheSetAreGreyAndTurnGreenWhenSelected) {
  MakeSet("5", "7", "100");
  // A new set made without a font leaves every cell white.
  EXPECT_EQ(Table().Pixel(CellLeft(200) + 5, CellTop(200) + 5), colours::White);
  editor->RefreshThumbnails();
  // The border is sharp: 99 is the last white cell and 100 the first grey one.
  for (int n = 0; n < 256; ++n)
    ASSERT_EQ(Table().Pixel(CellLeft(n) + 5, CellTop(n) + 5),
              n >= 100 ? colours::Grey : colours::White)
        << "glyph " << n;

  // Glyph 120 is past the count of 100 but can be selected all the same. When the selection moves
  // on to glyph 3, its cell must return to grey, not white.
  main->onTablePress(Qt::LeftButton, CellLeft(120) + 3, CellTop(120) + 3);
  EXPECT_EQ(Table().Pixel(CellLeft(120) + 5, CellTop(120) + 5), colours::Green);
  ClickCell(3);
  EXPECT_EQ(Table().Pixel(CellLeft(120) + 5, CellTop(120) + 5), colours::Grey);
  EXPECT_EQ(Table().Pixel(CellLeft(3) + 5, CellTop(3) + 5), colours::Green);
}

TEST_F(TableTest, ThumbnailRefreshShowsNoHighlightAndEndsACopy) {
  MakeSet("5", "7", "256");
  ClickCell(77, Qt::RightButton);
  ASSERT_TRUE(ws.edit.CopyMode);
  ASSERT_GT(CountColour(Table(), colours::Green), 0);

  editor->RefreshThumbnails();

  EXPECT_EQ(CountColour(Table(), colours::Green), 0);
  EXPECT_FALSE(ws.edit.CopyMode);
  EXPECT_EQ(ws.edit.CurrentGlyph, 77);
  // The indicator is left as it was.
  EXPECT_EQ(ui.copyIndicator->Picture().Pixel(8, 8), colours::Red);
}

TEST_F(TableTest, ThumbnailRefreshLeavesFirstAndLastLinesOfACell) {
  // With a count of 4, glyph 200 lies outside the set. Its dots are drawn nevertheless, on the
  // grey background, 'g' in the picture below.
  MakeSet("5", "7", "4");
  ws.font.GlyphSet[200] = DotsFrom(kLetterA);
  editor->RefreshThumbnails();
  // 17 x 17 from (2,2) of the interior; the rest stays white from the
  // empty table. The letter is squeezed, but every dot row survives.
  EXPECT_EQ(CellPicture(200),
            "...................\n"
            ".ggggggggggggggggg.\n"
            ".ggggggggggggggggg.\n"
            ".gggggg#####gggggg.\n"
            ".gggggg#####gggggg.\n"
            ".gggg##ggggg##gggg.\n"
            ".gggg##ggggg##gggg.\n"
            ".gggg##ggggg##gggg.\n"
            ".gggg##ggggg##gggg.\n"
            ".gggg#########gggg.\n"
            ".gggg##ggggg##gggg.\n"
            ".gggg##ggggg##gggg.\n"
            ".gggg##ggggg##gggg.\n"
            ".gggg##ggggg##gggg.\n"
            ".gggg##ggggg##gggg.\n"
            ".gggg##ggggg##gggg.\n"
            ".ggggggggggggggggg.\n"
            ".ggggggggggggggggg.\n"
            "...................\n");
}

TEST_F(TableTest, DrawTableDrawsFrameLinesAndHeaders) {
  ui.table->Draw();
  EXPECT_EQ(ui.table->width(), 341);
  EXPECT_EQ(ui.table->height(), 341);
  ASSERT_EQ(Table().Width(), 341);
  ASSERT_EQ(Table().Height(), 341);
  // Lines outside the header row and column, where no text lies on them.
  for (int k = 0; k <= 17; ++k) {
    const int line = std::min(20 * k, 340);
    for (int i = 20; i <= 340; ++i) {
      ASSERT_EQ(Table().Pixel(line, i), colours::Black) << "vertical " << line << " at " << i;
      ASSERT_EQ(Table().Pixel(i, line), colours::Black) << "horizontal " << line << " at " << i;
    }
  }
  // Every cell interior is white.
  std::string white;
  for (int r = 0; r < 19; ++r) white += std::string(19, '.') + "\n";
  for (int n = 0; n < 256; ++n) ASSERT_EQ(CellPicture(n), white) << "glyph " << n;
  // The headers: each text as the raster writes it at its place.
  const QFont font = UiFont(13, true);
  for (int i = 0; i < 16; ++i) {
    const QString digit = QString::number(i, 16).toUpper();
    Raster top(341, 341);
    top.TextOut(21 + 20 * i, 2, "_" + digit, font);
    EXPECT_EQ(Picture(Table(), 21 + 20 * i, 2, 19, 17), Picture(top, 21 + 20 * i, 2, 19, 17))
        << "column header " << i;
    Raster left(341, 341);
    left.TextOut(1, 21 + 20 * i, digit + "_", font);
    EXPECT_EQ(Picture(Table(), 1, 21 + 20 * i, 19, 17), Picture(left, 1, 21 + 20 * i, 19, 17))
        << "row header " << i;
  }
}

struct ThumbnailCase {
  const char* name;
  int x, y;
  // Coordinates within the 20 x 20 thumbnail, before it is fitted into a table cell.
  int left, top, right, bottom;  // the lit area, inclusive
};

class ThumbnailTest : public TableTest, public ::testing::WithParamInterface<ThumbnailCase> {};

TEST_P(ThumbnailTest, AllDotsLitFillTheCentredArea) {
  const ThumbnailCase& c = GetParam();
  ws.font.X = c.x;
  ws.font.Y = c.y;
  ws.font.GlyphSet[9].Columns().fill(~DotMatrix::Column{0});
  Thumbnail thumbnail(ws);
  thumbnail.Draw(9, colours::Grey);
  std::string expected;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x)
      expected += (x >= c.left && x <= c.right && y >= c.top && y <= c.bottom) ? '#' : 'g';
    expected += '\n';
  }
  EXPECT_EQ(Picture(thumbnail.raster, 0, 0, 20, 20), expected);
}

// Dots are 2 pixels wide while both sides are at most 8: 5x7 covers 10 by 14 and starts at (20 -
// 10) / 2 = 5 and (20 - 14) / 2 = 3. A single side above 8 makes them 1 pixel in both directions,
// as 9x8 and 3x16 show. A side of 16 starts at 1.
INSTANTIATE_TEST_SUITE_P(Sizes, ThumbnailTest,
                         ::testing::Values(ThumbnailCase{"X5Y7", 5, 7, 5, 3, 14, 16},
                                           ThumbnailCase{"X8Y8", 8, 8, 2, 2, 17, 17},
                                           ThumbnailCase{"X16Y16", 16, 16, 1, 1, 16, 16},
                                           ThumbnailCase{"X9Y8", 9, 8, 5, 5, 13, 12},
                                           ThumbnailCase{"X3Y16", 3, 16, 8, 1, 10, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TableTest, ThumbnailKeepsTheBackgroundWhereDotsAreDark) {
  ws.font.X = 3;
  ws.font.Y = 3;
  ws.font.GlyphSet[5] = DotsFrom({"#..", ".#.", "..#"});
  Thumbnail thumbnail(ws);
  thumbnail.Draw(5, colours::Green);
  EXPECT_EQ(Picture(thumbnail.raster, 6, 6, 8, 8),
            "GGGGGGGG\n"
            "G##GGGGG\n"
            "G##GGGGG\n"
            "GGG##GGG\n"
            "GGG##GGG\n"
            "GGGGG##G\n"
            "GGGGG##G\n"
            "GGGGGGGG\n");
}

TEST_F(TableTest, CopyGoesToTheLastOfThreeTargets) {
  MakeSet("5", "7", "256");
  ws.font.GlyphSet[0x41] = DotsFrom(kLetterA);
  ws.font.GlyphSet[0x50] = DotsFrom({"#####", "#####"});
  editor->RefreshThumbnails();

  ClickCell(0x41, Qt::RightButton);
  ASSERT_TRUE(ws.edit.CopyMode);
  EXPECT_EQ(ui.copyIndicator->Picture().Pixel(8, 8), colours::Red);
  const std::string grid = Picture(ui.grid->Picture(), 0, 0, 101, 141);
  ASSERT_EQ(Dots(ws.edit.EditMatrix, 5, 7), Dots(DotsFrom(kLetterA), 5, 7));

  ClickCell(0x50);                                      // left click, another row
  ClickCell(0x52, Qt::RightButton);                     // a right click keeps the copy
  main->onBrowsePress(Qt::LeftButton, 50, 20 * 4 + 5);  // browse entry 3: 0x53
  EXPECT_EQ(ws.edit.CurrentGlyph, 0x53);
  EXPECT_TRUE(ws.edit.CopyMode);
  EXPECT_EQ(ui.copyIndicator->Picture().Pixel(8, 8), colours::Red);
  EXPECT_EQ(Dots(ws.edit.EditMatrix, 5, 7), Dots(DotsFrom(kLetterA), 5, 7));
  EXPECT_EQ(Picture(ui.grid->Picture(), 0, 0, 101, 141), grid);
  EXPECT_EQ(Table().Pixel(CellLeft(0x53) + 1, CellTop(0x53) + 1), colours::Green);

  main->onStoreGlyph();
  EXPECT_FALSE(ws.edit.CopyMode);
  EXPECT_EQ(ui.copyIndicator->Picture().Pixel(8, 8), colours::White);
  EXPECT_EQ(Dots(ws.font.GlyphSet[0x53], 5, 7), Dots(DotsFrom(kLetterA), 5, 7));
  EXPECT_EQ(Dots(ws.font.GlyphSet[0x52], 5, 7), Dots(DotsFrom({}), 5, 7));
  EXPECT_EQ(Dots(ws.font.GlyphSet[0x50], 5, 7), Dots(DotsFrom({"#####", "#####"}), 5, 7));
}

TEST_F(TableTest, DisabledTableIgnoresClicks) {
  ui.table->Draw();
  ASSERT_FALSE(ui.table->isEnabled());
  main->onTablePress(Qt::RightButton, 100, 100);
  EXPECT_EQ(ws.edit.CurrentGlyph, 0);
  EXPECT_FALSE(ws.edit.StoreArmed);
  EXPECT_FALSE(ws.edit.CopyMode);
}

TEST_F(TableTest, NineColumnsSwitchThumbnailsToOnePixelDots) {
  MakeSet("8", "8", "256");
  ws.font.GlyphSet[1].Columns().fill(~DotMatrix::Column{0});
  editor->RefreshThumbnails();
  // 2-pixel dots from (2,2) of the thumbnail land from (2,2) of the interior.
  EXPECT_EQ(Table().Pixel(CellLeft(1) + 2, CellTop(1) + 2), colours::White);
  EXPECT_EQ(Table().Pixel(CellLeft(1) + 3, CellTop(1) + 3), colours::Black);
  main->onWider();  // X+
  ASSERT_EQ(ws.font.X, 9);
  // 1-pixel dots from (5,5): nine columns and eight rows, of which the
  // squeeze to 17 pixels merges one of each.
  int lit = 0;
  for (int y = 0; y < 19; ++y)
    for (int x = 0; x < 19; ++x)
      lit += Table().Pixel(CellLeft(1) + 1 + x, CellTop(1) + 1 + y) == colours::Black;
  EXPECT_EQ(lit, 8 * 7);
  EXPECT_EQ(Table().Pixel(CellLeft(1) + 3, CellTop(1) + 3), colours::White);
  EXPECT_EQ(Table().Pixel(CellLeft(1) + 6, CellTop(1) + 6), colours::Black);
}

}  // namespace
