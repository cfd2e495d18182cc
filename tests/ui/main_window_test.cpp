// The main window's start state, its editor grid and the store command.
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "test_support.h"

namespace {

using MainWindowStart = AppFixture;

TEST_F(MainWindowStart, EditingControlsDisabledMenuAndPanelsEnabled) {
  for (QWidget* w : std::initializer_list<QWidget*>{
           main->Image1, main->Image2, main->Image3, main->Button2, main->Button3, main->Button4,
           main->Image8, main->Image9, main->Image10, main->Image11, main->Edit1})
    EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
  for (Surface* icon : main->ToolIcons) EXPECT_FALSE(icon->isEnabled());
  for (QWidget* w : std::initializer_list<QWidget*>{main->Panel2, main->Panel3, main->Panel4,
                                                    main->Panel5, main->Label15})
    EXPECT_TRUE(w->isEnabled());
  EXPECT_TRUE(main->menuBar()->isEnabled());
}

TEST_F(MainWindowStart, TextsOfInformationPanelAndStatusLines) {
  EXPECT_EQ(main->windowTitle(), QStringLiteral("Растрион"));
  EXPECT_EQ(main->Label6->text(), "5");
  EXPECT_EQ(main->Label8->text(), "7");
  EXPECT_EQ(main->Label2->text(), "0");
  EXPECT_EQ(main->Label4->text(), "0");
  EXPECT_EQ(main->Label10->text(), "256");
  EXPECT_EQ(main->Edit1->text(), "256");
  EXPECT_EQ(main->Label18->text(), "5x7_256_VLS.heh");
  EXPECT_EQ(main->Label15->text(), QStringLiteral("Последний загруженный файл "));
  EXPECT_EQ(main->Label16->text(), "");
  EXPECT_EQ(main->Label16->width(), 497);
  EXPECT_EQ(main->client->size(), QSize(894, 487));
  QStringList menu;
  for (QAction* a : main->menuBar()->actions()) menu << a->text();
  EXPECT_EQ(menu, (QStringList{QStringLiteral("Файл"), QStringLiteral("Настройки"),
                               QStringLiteral("Описание"), QStringLiteral("Выход")}));
  EXPECT_EQ(ws.X, 5);
  EXPECT_EQ(ws.Y, 7);
  EXPECT_EQ(ws.KS, 256);
  EXPECT_EQ(ws.ModeName, "5x7_256_VLS.heh");
}

TEST_F(MainWindowStart, CopyIndicatorHasBlackFrameAndWhiteInside) {
  EXPECT_EQ(main->Image6->geometry(), QRect(608, 8, 17, 17));
  std::string row0(17, '#'), inner = "#" + std::string(15, '.') + "#";
  std::string expected = row0 + "\n";
  for (int i = 0; i < 15; ++i) expected += inner + "\n";
  expected += row0 + "\n";
  EXPECT_EQ(Picture(main->Image6->Picture(), 0, 0, 17, 17), expected);
}

TEST_F(MainWindowStart, DisabledGridIgnoresClicksAndStoreDoesNothing) {
  ws.ActiveTool = Tool::Point;
  main->DrawGrid();
  ClickSurface(main->Image1, 25, 45);
  EXPECT_EQ(ws.EditMatrix[1][2], 0);
  EXPECT_FALSE(main->Image1->IsDrawn() && main->Image1->Picture().Pixel(25, 45) == colours::Black);
  EXPECT_FALSE(main->Button3->isEnabled());
}

// Cancelling the first new set leaves the grid at its first size, 65 x 81,
// narrower than the 5 x 7 cells: a cell cut by the edge must still follow
// its dot.
TEST_F(MainWindowStart, CellCutByTheEdgeFollowsItsDot) {
  main->N1Click();
  form2->Button3Click();
  main->SelectTool(Tool::Point);
  for (int click = 1; click <= 3; ++click) {
    main->Image1MouseDown(Qt::LeftButton, 62, 10);
    const int dot = click % 2;
    EXPECT_EQ(ws.EditMatrix[3][0], dot) << "click " << click;
    EXPECT_EQ(main->Image1->Picture().Pixel(62, 10), dot ? colours::Black : colours::White)
        << "click " << click;
  }
}

class EditorGrid : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    AcceptNewSet("5", "7", "256");
  }
  Rgb At(int x, int y) { return main->Image1->Picture().Pixel(x, y); }
};

TEST_F(EditorGrid, SizeFollowsMatrix) {
  EXPECT_EQ(main->Image1->Picture().Width(), 101);
  EXPECT_EQ(main->Image1->Picture().Height(), 141);
  EXPECT_EQ(main->Image1->size(), QSize(101, 141));
  ws.X = 16;
  ws.Y = 16;
  main->DrawGrid();
  EXPECT_EQ(main->Image1->size(), QSize(321, 321));
  // Lines at every 20 pixels, white cells between them.
  EXPECT_EQ(Picture(main->Image1->Picture(), 0, 0, 22, 2),
            "######################\n#...................#.\n");
  EXPECT_EQ(At(320, 320), colours::Black);
  EXPECT_EQ(At(319, 319), colours::White);
}

TEST_F(EditorGrid, ClicksToggleDotsByTheColourUnderThePointer) {
  ClickSurface(main->Image1, 25, 45);
  EXPECT_EQ(ws.EditMatrix[1][2], 1);
  EXPECT_EQ(At(21, 41), colours::Black);
  EXPECT_EQ(At(39, 59), colours::Black);
  EXPECT_EQ(At(40, 60), colours::Black);  // grid line
  ClickSurface(main->Image1, 25, 45);
  EXPECT_EQ(ws.EditMatrix[1][2], 0);
  EXPECT_EQ(At(25, 45), colours::White);

  // On a grid line: the cell whose left edge it is, cleared.
  ws.EditMatrix[2][1] = 1;
  main->RepaintCells();
  main->Image1MouseDown(Qt::LeftButton, 40, 30);
  EXPECT_EQ(ws.EditMatrix[2][1], 0);
  main->Image1MouseDown(Qt::LeftButton, 40, 30);
  EXPECT_EQ(ws.EditMatrix[2][1], 0) << "a line click never lights a dot";

  // The right and bottom frame lines are outside every cell.
  const DotMatrix before = ws.EditMatrix;
  main->Image1MouseDown(Qt::LeftButton, 100, 50);
  main->Image1MouseDown(Qt::LeftButton, 50, 140);
  EXPECT_EQ(ws.EditMatrix, before);

  main->Image1MouseDown(Qt::MiddleButton, 5, 5);
  EXPECT_EQ(ws.EditMatrix[0][0], 1);
  main->Image1MouseDown(Qt::BackButton, 5, 5);
  EXPECT_EQ(ws.EditMatrix[0][0], 1) << "only the left and middle buttons set dots";
}

TEST_F(EditorGrid, RightClickStartsCopyOnlyWithPointTool) {
  ws.EditMatrix[0][0] = 1;
  const DotMatrix before = ws.EditMatrix;
  main->Image1MouseDown(Qt::RightButton, 25, 25);
  EXPECT_TRUE(ws.CopyMode);
  EXPECT_EQ(main->Image6->Picture().Pixel(8, 8), colours::Red);
  EXPECT_EQ(ws.EditMatrix, before);

  main->Button3Click();  // not armed yet: nothing, the copy stays pending
  EXPECT_TRUE(ws.CopyMode);

  ws.CopyMode = false;
  main->PaintCopyIndicator(colours::White);
  ws.ActiveTool = Tool::Line;
  main->Image1MouseDown(Qt::RightButton, 25, 25);
  EXPECT_FALSE(ws.CopyMode);
  EXPECT_EQ(main->Image6->Picture().Pixel(8, 8), colours::White);
}

TEST_F(EditorGrid, InvertTwiceRestoresAndClearKeepsOverlayBlack) {
  ws.EditMatrix = DotsFrom({"#....", ".#...", "..#.."});
  const DotMatrix glyph = ws.EditMatrix;
  main->RepaintCells();
  main->Button4Click();
  EXPECT_EQ(ws.EditMatrix[0][0], 0);
  EXPECT_EQ(ws.EditMatrix[4][6], 1);
  EXPECT_EQ(At(90, 130), colours::Black);
  main->Button4Click();
  EXPECT_EQ(ws.EditMatrix, glyph);

  ws.OverlayMatrix[3][3] = 1;
  main->Button2Click();
  EXPECT_EQ(Dots(ws.EditMatrix, 5, 7), ".....\n.....\n.....\n.....\n.....\n.....\n.....\n");
  EXPECT_EQ(At(70, 70), colours::Black) << "overlay cell (3,3) stays black";
  EXPECT_EQ(At(10, 10), colours::White);
}

TEST_F(EditorGrid, StoreDoesNothingBeforeFirstSelection) {
  ws.EditMatrix[1][1] = 1;
  main->Button3Click();
  EXPECT_EQ(ws.GlyphSet[0][1][1], 0);
  EXPECT_EQ(ws.GlyphSet[ws.CurrentGlyph], DotMatrix{});
}

TEST_F(EditorGrid, StoreWritesGlyphEndsCopyAndDrawsThumbnails) {
  main->Image3MouseDown(Qt::LeftButton, 50, 30);  // glyph 1
  ASSERT_EQ(ws.CurrentGlyph, 1);
  ws.EditMatrix = DotsFrom({"#####", "#....", "#....", "####.", "#....", "#....", "#...."});
  ws.CopyMode = true;
  main->PaintCopyIndicator(colours::Red);
  main->Button3Click();
  EXPECT_FALSE(ws.CopyMode);
  EXPECT_EQ(main->Image6->Picture().Pixel(8, 8), colours::White);
  EXPECT_EQ(Dots(ws.GlyphSet[1], 5, 7), Dots(ws.EditMatrix, 5, 7));
  EXPECT_TRUE(ws.StoreArmed);
  // 5 x 7 thumbnails: 2-pixel dots from (5, 3); the table cell of glyph 1
  // starts at (41, 21), scaled from 19 to 18 pixels.
  const Raster& table = main->Image3->Picture();
  EXPECT_EQ(table.Pixel(41 + 5, 21 + 3), colours::Black);
  EXPECT_EQ(table.Pixel(41 + 1, 21 + 1), colours::White);
  const Raster& browse = main->Image2->Picture();
  EXPECT_EQ(browse.Pixel(93 + 5, 41 + 3), colours::Black);
}

TEST_F(EditorGrid, StoreChangesOnlyTheMatrixRegion) {
  ws.GlyphSet[0][4][4] = 1;
  ws.GlyphSet[0][10][10] = 1;
  ws.X = 3;
  ws.Y = 3;
  main->DrawGrid();
  main->Image3MouseDown(Qt::LeftButton, 30, 30);
  ws.EditMatrix[1][1] = 1;
  ws.EditMatrix[4][4] = 0;
  main->Button3Click();
  EXPECT_EQ(ws.GlyphSet[0][1][1], 1);
  EXPECT_EQ(ws.GlyphSet[0][4][4], 1);
  EXPECT_EQ(ws.GlyphSet[0][10][10], 1);
}

struct ThumbnailCase {
  int x, y;
  int dotSize, left, top;
};

class Thumbnail : public AppFixture, public ::testing::WithParamInterface<ThumbnailCase> {};

TEST_P(Thumbnail, DotSizeAndOffsetFollowMatrixSize) {
  const auto p = GetParam();
  ws.X = p.x;
  ws.Y = p.y;
  for (int c = 0; c < 16; ++c)
    for (int r = 0; r < 16; ++r) ws.GlyphSet[7][c][r] = (c == 0 && r == 0) ? 1 : 0;
  main->DrawThumbnail(7, colours::White);
  const Raster& t = main->Image4;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool dot = x >= p.left && x < p.left + p.dotSize && y >= p.top && y < p.top + p.dotSize;
      ASSERT_EQ(t.Pixel(x, y), dot ? colours::Black : colours::White) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Thumbnail,
                         ::testing::Values(ThumbnailCase{8, 8, 2, 2, 2},
                                           ThumbnailCase{9, 8, 1, 5, 5},
                                           ThumbnailCase{5, 7, 2, 5, 3},
                                           ThumbnailCase{16, 16, 1, 1, 1}));

TEST_F(EditorGrid, StoredThumbnailIsGreyOutsideTheSet) {
  for (int ks : {37, 38}) {
    ws.KS = ks;
    ws.BrowseRow = 2;
    main->SelectGlyph(5);  // glyph 37
    ws.StoreArmed = true;
    main->Button3Click();
    const Rgb background = main->Image3->Picture().Pixel(20 * 6 + 2, 20 * 3 + 2);
    EXPECT_EQ(background, ks == 37 ? colours::Grey : colours::White) << "KS " << ks;
  }
}

}  // namespace
