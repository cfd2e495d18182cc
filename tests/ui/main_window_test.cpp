// The main window's start state, its editor grid and the store command.
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QPushButton>

#include "test_support.h"

namespace {

using MainWindowStart = AppFixture;

TEST_F(MainWindowStart, EditingControlsDisabledMenuAndPanelsEnabled) {
  for (QWidget* w :
       std::initializer_list<QWidget*>{ui.grid, ui.browse, ui.table, ui.clearButton, ui.storeButton,
                                       ui.invertButton, ui.shiftDownButton, ui.shiftUpButton,
                                       ui.shiftLeftButton, ui.shiftRightButton, ui.glyphCountField})
    EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
  for (Surface* icon : ui.toolIcons) EXPECT_FALSE(icon->isEnabled());
  for (QWidget* w :
       std::initializer_list<QWidget*>{ui.widerButton, ui.narrowerButton, ui.tallerButton,
                                       ui.shorterButton, ui.lastFileCaption})
    EXPECT_TRUE(w->isEnabled());
  EXPECT_TRUE(main->menuBar()->isEnabled());
}

// Tests find the controls by name, and a name found twice would hand them
// whichever control comes first.
TEST_F(MainWindowStart, EveryControlNameIsGivenOnce) {
  // Counts how often each object name occurs; operator[] starts an unseen name at 0, so a name
  // given once ends at 1.
  QMap<QString, int> uses;
  // findChildren searches the whole tree below the window, not just direct children. Unnamed
  // objects and names starting with "qt_", which Qt gives its own internal widgets, are skipped
  // because tests don't look them up.
  for (const QObject* object : main->findChildren<QObject*>())
    if (!object->objectName().isEmpty() && !object->objectName().startsWith(QLatin1String("qt_")))
      ++uses[object->objectName()];
  // Without this lower bound the loop below would pass on an empty map, for instance if the names
  // were no longer set.
  EXPECT_GE(uses.size(), 70);
  for (auto it = uses.cbegin(); it != uses.cend(); ++it)
    EXPECT_EQ(it.value(), 1) << it.key().toStdString();
}

TEST_F(MainWindowStart, TextsOfInformationPanelAndStatusLines) {
  EXPECT_EQ(main->windowTitle(), QStringLiteral("Растрион"));
  EXPECT_EQ(ui.widthValue->text(), "5");
  EXPECT_EQ(ui.heightValue->text(), "7");
  EXPECT_EQ(ui.glyphNumberValue->text(), "0");
  EXPECT_EQ(ui.glyphCodeValue->text(), "0");
  EXPECT_EQ(ui.glyphCountValue->text(), "256");
  EXPECT_EQ(ui.glyphCountField->text(), "256");
  EXPECT_EQ(ui.modeLine->text(), "5x7_256_VLS.heh");
  EXPECT_EQ(ui.lastFileCaption->text(), QStringLiteral("Последний загруженный файл "));
  EXPECT_EQ(ui.lastFileName->text(), "");
  EXPECT_EQ(ui.lastFileName->width(), 497);
  EXPECT_EQ(ui.client->size(), QSize(894, 487));
  QStringList menu;
  // Both lists keep their order, so this pins the sequence of the menus as well as their texts.
  for (QAction* a : main->menuBar()->actions()) menu << a->text();
  EXPECT_EQ(menu, (QStringList{QStringLiteral("Файл"), QStringLiteral("Правка"),
                               QStringLiteral("Настройки"), QStringLiteral("Просмотр"),
                               QStringLiteral("Описание"), QStringLiteral("Выход")}));
  // The labels above are only text; the set behind them must hold the same size and count.
  EXPECT_EQ(ws.font.X, 5);
  EXPECT_EQ(ws.font.Y, 7);
  EXPECT_EQ(ws.font.KS, 256);
  EXPECT_EQ(ws.view.ModeName, "5x7_256_VLS.heh");
}

TEST_F(MainWindowStart, CopyIndicatorHasBlackFrameAndWhiteInside) {
  EXPECT_EQ(ui.copyIndicator->geometry(), QRect(608, 8, 17, 17));
  // A framed row is one black pixel, 15 white ones and one black again, which makes the 17 of the
  // widget's width.
  std::string row0(17, '#'), inner = "#" + std::string(15, '.') + "#";
  std::string expected = row0 + "\n";
  for (int i = 0; i < 15; ++i) expected += inner + "\n";
  expected += row0 + "\n";
  EXPECT_EQ(Picture(ui.copyIndicator->Picture(), 0, 0, 17, 17), expected);
}

TEST_F(MainWindowStart, DisabledGridIgnoresClicksAndStoreDoesNothing) {
  ws.tool.ActiveTool = Tool::Point;
  ui.grid->Draw();
  // Pixel (25, 45) lies in column 25 / 20 = 1, row 45 / 20 = 2, and matrices are indexed
  // [column][row], hence the check of [1][2].
  ClickSurface(ui.grid, 25, 45);
  EXPECT_EQ(ws.edit.EditMatrix[1][2], 0);
  // IsDrawn is asked first, so a grid without a picture passes without its pixel being read.
  EXPECT_FALSE(ui.grid->IsDrawn() && ui.grid->Picture().Pixel(25, 45) == colours::Black);
  EXPECT_FALSE(ui.storeButton->isEnabled());
}

// Cancelling the first new set leaves the grid at its first size, 65 x 81,
// narrower than the 5 x 7 cells: a cell cut by the edge must still follow
// its dot.
TEST_F(MainWindowStart, CellCutByTheEdgeFollowsItsDot) {
  main->onNewSet();
  newSet->onCancel();
  main->onChooseTool(Tool::Point);
  // The expected dot is click % 2, so the three clicks light, clear and light again. x = 62 falls
  // in column 3 (60 to 79), of which a 65-pixel picture shows only x = 60 to 64.
  for (int click = 1; click <= 3; ++click) {
    main->onGridPress(Qt::LeftButton, 62, 10);
    const int dot = click % 2;
    EXPECT_EQ(ws.edit.EditMatrix[3][0], dot) << "click " << click;
    EXPECT_EQ(ui.grid->Picture().Pixel(62, 10), dot ? colours::Black : colours::White)
        << "click " << click;
  }
}

// Starts each test with an accepted 5 x 7 set of 256 glyphs.
class EditorGrid : public AppFixture {
 protected:
  void SetUp() override {
    // This override replaces the base's SetUp, so the base has to be called explicitly, before the
    // set is made.
    AppFixture::SetUp();
    AcceptNewSet("5", "7", "256");
  }
  Rgb At(int x, int y) { return ui.grid->Picture().Pixel(x, y); }
};

TEST_F(EditorGrid, SizeFollowsMatrix) {
  // Each cell takes 20 pixels and one closing line is added: 5 * 20 + 1 = 101 and 7 * 20 + 1 =
  // 141.
  EXPECT_EQ(ui.grid->Picture().Width(), 101);
  EXPECT_EQ(ui.grid->Picture().Height(), 141);
  EXPECT_EQ(ui.grid->size(), QSize(101, 141));
  ws.font.X = 16;
  ws.font.Y = 16;
  // The size was written straight into the font, so the grid only takes it up when it is drawn
  // again: 16 * 20 + 1 = 321.
  ui.grid->Draw();
  EXPECT_EQ(ui.grid->size(), QSize(321, 321));
  // Lines at every 20 pixels, white cells between them.
  EXPECT_EQ(Picture(ui.grid->Picture(), 0, 0, 22, 2),
            "######################\n#...................#.\n");
  EXPECT_EQ(At(320, 320), colours::Black);
  EXPECT_EQ(At(319, 319), colours::White);
}

TEST_F(EditorGrid, ClicksToggleDotsByTheColourUnderThePointer) {
  ClickSurface(ui.grid, 25, 45);
  EXPECT_EQ(ws.edit.EditMatrix[1][2], 1);
  // Cell (1, 2) fills x = 21 to 39 and y = 41 to 59 between its lines; these two checks take
  // opposite corners.
  EXPECT_EQ(At(21, 41), colours::Black);
  EXPECT_EQ(At(39, 59), colours::Black);
  EXPECT_EQ(At(40, 60), colours::Black);  // grid line
  ClickSurface(ui.grid, 25, 45);
  EXPECT_EQ(ws.edit.EditMatrix[1][2], 0);
  EXPECT_EQ(At(25, 45), colours::White);

  // On a grid line: the cell whose left edge it is, cleared.
  ws.edit.EditMatrix[2][1] = 1;
  // A click goes by the colour on screen, so a dot written directly into the matrix has to be
  // painted before the next press.
  ui.grid->RepaintCells();
  // x = 40 gives column 40 / 20 = 2 and y = 30 gives row 1. The line itself is black, so the press
  // reads as one on a lit dot and clears it.
  main->onGridPress(Qt::LeftButton, 40, 30);
  EXPECT_EQ(ws.edit.EditMatrix[2][1], 0);
  main->onGridPress(Qt::LeftButton, 40, 30);
  EXPECT_EQ(ws.edit.EditMatrix[2][1], 0) << "a line click never lights a dot";

  // The right and bottom frame lines are outside every cell.
  const DotMatrix before = ws.edit.EditMatrix;
  // x = 100 would be column 5 and y = 140 row 7, one past the last column and the last row of a 5
  // x 7 matrix.
  main->onGridPress(Qt::LeftButton, 100, 50);
  main->onGridPress(Qt::LeftButton, 50, 140);
  EXPECT_EQ(ws.edit.EditMatrix, before);

  main->onGridPress(Qt::MiddleButton, 5, 5);
  EXPECT_EQ(ws.edit.EditMatrix[0][0], 1);
  // The dot is lit by now, so a button that toggled it would leave 0 here.
  main->onGridPress(Qt::BackButton, 5, 5);
  EXPECT_EQ(ws.edit.EditMatrix[0][0], 1) << "only the left and middle buttons set dots";
}

TEST_F(EditorGrid, RightClickStartsCopyOnlyWithPointTool) {
  ws.edit.EditMatrix[0][0] = 1;
  const DotMatrix before = ws.edit.EditMatrix;
  main->onGridPress(Qt::RightButton, 25, 25);
  EXPECT_TRUE(ws.edit.CopyMode);
  // (8, 8) is the centre of the 17 x 17 indicator, well inside its frame.
  EXPECT_EQ(ui.copyIndicator->Picture().Pixel(8, 8), colours::Red);
  EXPECT_EQ(ws.edit.EditMatrix, before);

  main->onStoreGlyph();  // not armed yet: nothing, the copy stays pending
  EXPECT_TRUE(ws.edit.CopyMode);

  // Ends the pending copy by hand; the indicator is painted separately from the flag, so it is
  // reset too before the second case.
  ws.edit.CopyMode = false;
  main->ShowCopyIndicator(colours::White);
  ws.tool.ActiveTool = Tool::Line;
  main->onGridPress(Qt::RightButton, 25, 25);
  EXPECT_FALSE(ws.edit.CopyMode);
  EXPECT_EQ(ui.copyIndicator->Picture().Pixel(8, 8), colours::White);
}

TEST_F(EditorGrid, InvertTwiceRestoresAndClearKeepsOverlayBlack) {
  // Only three rows are given; the rest stay blank, so inverting clears (0, 0) and lights (4, 6),
  // whose cell holds pixel (90, 130).
  ws.edit.EditMatrix = DotsFrom({"#....", ".#...", "..#.."});
  const DotMatrix glyph = ws.edit.EditMatrix;
  ui.grid->RepaintCells();
  main->onInvertGlyph();
  EXPECT_EQ(ws.edit.EditMatrix[0][0], 0);
  EXPECT_EQ(ws.edit.EditMatrix[4][6], 1);
  EXPECT_EQ(At(90, 130), colours::Black);
  main->onInvertGlyph();
  EXPECT_EQ(ws.edit.EditMatrix, glyph);

  // The overlay is a matrix of its own: clearing empties the glyph's dots, yet a cell lit in the
  // overlay is still painted black.
  ws.tool.OverlayMatrix[3][3] = 1;
  main->onClearGlyph();
  EXPECT_EQ(Dots(ws.edit.EditMatrix, 5, 7), ".....\n.....\n.....\n.....\n.....\n.....\n.....\n");
  EXPECT_EQ(At(70, 70), colours::Black) << "overlay cell (3,3) stays black";
  EXPECT_EQ(At(10, 10), colours::White);
}

TEST_F(EditorGrid, StoreDoesNothingBeforeFirstSelection) {
  // The dot is there to be stored, but no glyph has been pressed in the table, so the store must
  // leave the set alone.
  ws.edit.EditMatrix[1][1] = 1;
  main->onStoreGlyph();
  EXPECT_EQ(ws.font.GlyphSet[0][1][1], 0);
  EXPECT_EQ(ws.font.GlyphSet[ws.edit.CurrentGlyph], DotMatrix{});
}

TEST_F(EditorGrid, StoreWritesGlyphEndsCopyAndDrawsThumbnails) {
  // The table's first row and column are headings, so x = 50 gives column 50 / 20 - 1 = 1 and y =
  // 30 gives row 0. The press also arms the store.
  main->onTablePress(Qt::LeftButton, 50, 30);  // glyph 1
  ASSERT_EQ(ws.edit.CurrentGlyph, 1);
  ws.edit.EditMatrix = DotsFrom({"#####", "#....", "#....", "####.", "#....", "#....", "#...."});
  ws.edit.CopyMode = true;
  main->ShowCopyIndicator(colours::Red);
  main->onStoreGlyph();
  EXPECT_FALSE(ws.edit.CopyMode);
  EXPECT_EQ(ui.copyIndicator->Picture().Pixel(8, 8), colours::White);
  EXPECT_EQ(Dots(ws.font.GlyphSet[1], 5, 7), Dots(ws.edit.EditMatrix, 5, 7));
  EXPECT_TRUE(ws.edit.StoreArmed);
  // 5 x 7 thumbnails: 2-pixel dots from (5, 3); the table cell of glyph 1
  // starts at (41, 21), scaled from 19 to 18 pixels.
  const Raster& table = ui.table->Picture();
  EXPECT_EQ(table.Pixel(41 + 5, 21 + 3), colours::Black);
  // The thumbnail's corner lies outside the dots and shows the background, white for a glyph
  // within the set.
  EXPECT_EQ(table.Pixel(41 + 1, 21 + 1), colours::White);
  const Raster& browse = ui.browse->Picture();
  EXPECT_EQ(browse.Pixel(93 + 5, 41 + 3), colours::Black);
}

TEST_F(EditorGrid, StoreChangesOnlyTheMatrixRegion) {
  // Both dots lie outside the 3 x 3 size set below.
  ws.font.GlyphSet[0][4][4] = 1;
  ws.font.GlyphSet[0][10][10] = 1;
  ws.font.X = 3;
  ws.font.Y = 3;
  ui.grid->Draw();
  main->onTablePress(Qt::LeftButton, 30, 30);
  ws.edit.EditMatrix[1][1] = 1;
  // The editor differs from the stored glyph at (4, 4), so a store that copied more than 3 x 3
  // would erase that dot and fail the test.
  ws.edit.EditMatrix[4][4] = 0;
  main->onStoreGlyph();
  EXPECT_EQ(ws.font.GlyphSet[0][1][1], 1);
  EXPECT_EQ(ws.font.GlyphSet[0][4][4], 1);
  EXPECT_EQ(ws.font.GlyphSet[0][10][10], 1);
}

// One matrix size with the expected side of a dot and the position of dot (0, 0), in pixels of the
// 20 x 20 thumbnail.
struct ThumbnailCase {
  int x, y;
  int dotSize, left, top;
};

// The fixture has the same name as the class under test, which is why the test body writes
// ::Thumbnail.
class Thumbnail : public AppFixture, public ::testing::WithParamInterface<ThumbnailCase> {};

TEST_P(Thumbnail, DotSizeAndOffsetFollowMatrixSize) {
  const auto p = GetParam();
  ws.font.X = p.x;
  ws.font.Y = p.y;
  // Only dot (0, 0) of glyph 7 is lit, so the single black square shows both the dot size and the
  // offset.
  for (int c = 0; c < 16; ++c)
    for (int r = 0; r < 16; ++r) ws.font.GlyphSet[7][c][r] = (c == 0 && r == 0) ? 1 : 0;
  ::Thumbnail thumbnail(ws);
  thumbnail.Draw(7, colours::White);
  const Raster& t = thumbnail.raster;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      // For 5 x 7 the square covers x = 5 to 6 and y = 3 to 4; every other pixel must be white.
      const bool dot = x >= p.left && x < p.left + p.dotSize && y >= p.top && y < p.top + p.dotSize;
      ASSERT_EQ(t.Pixel(x, y), dot ? colours::Black : colours::White) << x << "," << y;
    }
}

// 8 x 8 and 9 x 8 stand on either side of the change from two-pixel to one-pixel dots: one side
// above 8 is enough to shrink both directions.
INSTANTIATE_TEST_SUITE_P(Sizes, Thumbnail,
                         ::testing::Values(ThumbnailCase{8, 8, 2, 2, 2},
                                           ThumbnailCase{9, 8, 1, 5, 5},
                                           ThumbnailCase{5, 7, 2, 5, 3},
                                           ThumbnailCase{16, 16, 1, 1, 1}));

TEST_F(EditorGrid, StoredThumbnailIsGreyOutsideTheSet) {
  // Glyphs count from 0, so a set of 37 ends at glyph 36 and leaves 37 outside, while a set of 38
  // just includes it.
  for (int ks : {37, 38}) {
    ws.font.KS = ks;
    ws.view.BrowseRow = 2;
    // Entry 5 of browse row 2 is glyph 2 * 16 + 5 = 37.
    main->SelectGlyphEntry(5);  // glyph 37
    // Armed directly, so that the store below acts whatever the selection did.
    ws.edit.StoreArmed = true;
    main->onStoreGlyph();
    // Glyph 37 sits in column 5, row 2 of the table; the headings shift it by one cell each way,
    // to 6 and 3. The offset of 2 reads the background near the cell's corner.
    const Rgb background = ui.table->Picture().Pixel(20 * 6 + 2, 20 * 3 + 2);
    EXPECT_EQ(background, ks == 37 ? colours::Grey : colours::White) << "KS " << ks;
  }
}

}  // namespace
