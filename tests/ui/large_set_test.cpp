// Sets larger than 16 by 16 dots in the windows: the grid keeps its place,
// the thumbnails go to half scale, and the byte view pages.

#include <QAction>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

#include "grid_geometry.h"
#include "layout_preview.h"
#include "model/byte_layout.h"
#include "test_support.h"
#include "thumbnail.h"

namespace {

class LargeSetTest : public AppFixture {};

// The cells shrink so that X by Y fits the 16 by 16 grid's 321 pixels; a
// click in a cell's middle sets that dot and the cell shows it, up to the
// last one.
TEST_F(LargeSetTest, TheGridFitsTheAreaOfSixteenBySixteenAndTakesClicksEverywhere) {
  const struct {
    int x, y, cell;
  } rows[] = {{16, 16, 20}, {17, 9, 18}, {24, 32, 10}, {25, 25, 12},
              {32, 32, 10}, {33, 57, 5},  {64, 3, 5},   {64, 64, 5}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.x) + "x" + std::to_string(row.y));
    AcceptNewSet(QString::number(row.x), QString::number(row.y), "256");
    const Raster& grid = std::as_const(*ui.grid).Picture();
    EXPECT_EQ(ui.grid->CellSize(), row.cell);
    EXPECT_EQ(grid.Width(), row.x * row.cell + 1);
    EXPECT_EQ(grid.Height(), row.y * row.cell + 1);
    EXPECT_LE(std::max(grid.Width(), grid.Height()), 16 * kCellSize + 1);
    for (const Cell cell : {Cell{0, 0}, Cell{row.x - 1, row.y - 1}, Cell{row.x / 2, 1}}) {
      const int px = cell.column * row.cell + row.cell / 2, py = cell.row * row.cell + row.cell / 2;
      ClickSurface(ui.grid, px, py);
      EXPECT_EQ(ws.edit.EditMatrix[cell.column][cell.row], 1) << cell.column << "," << cell.row;
      EXPECT_EQ(grid.Pixel(px, py), colours::Black);
    }
  }
}

// The grid as drawn at once from the model: black frame and lines, the
// advance mark down its line and the baseline mark across over them (to
// the frame's far side, not its near one), each mark also on the cells'
// pixels beside its line; each
// cell black where the glyph or the shape has a dot.
Raster GridOf(const Workspace& ws, int cell) {
  const int w = ws.font.X * cell + 1, h = ws.font.Y * cell + 1;
  const int width = ws.font.Width(ws.edit.CurrentGlyph);
  const int advance = width < ws.font.X ? width : 0;
  const int baseline = ws.font.Ascent() < ws.font.Y ? ws.font.Ascent() : 0;
  Raster grid(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int c = std::min(x / cell, kMaxDots - 1), r = std::min(y / cell, kMaxDots - 1);
      Rgb p = ws.edit.EditMatrix[c][r] == 1 || ws.tool.OverlayMatrix[c][r] == 1 ? colours::Black
                                                                                : colours::White;
      // A mark is its line and the pixel of each cell beside it.
      const auto onMark = [&](int along, int across, int line) {
        return line > 0 &&
               (along == cell * line || (std::abs(along - cell * line) == 1 && across % cell != 0));
      };
      if (x == 0 || y == 0)
        p = colours::Black;
      else if (onMark(y, x, baseline))
        p = GlyphGrid::kBaselineColour;
      else if (onMark(x, y, advance))
        p = GlyphGrid::kAdvanceColour;
      else if (x % cell == 0 || y % cell == 0 || x == w - 1 || y == h - 1)
        p = colours::Black;
      grid.SetPixel(x, y, p);
    }
  return grid;
}

// Where two pictures differ: the size, or the first pixel that does.
std::string Difference(const Raster& shown, const Raster& expected) {
  if (shown.Width() != expected.Width() || shown.Height() != expected.Height())
    return "size " + std::to_string(shown.Width()) + "x" + std::to_string(shown.Height());
  for (int y = 0; y < shown.Height(); ++y)
    for (int x = 0; x < shown.Width(); ++x)
      if (!(shown.Pixel(x, y) == expected.Pixel(x, y)))
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return "";
}

// Glyphs chosen one after another, with marks, and a shape followed over
// them: the grid is each time the grid drawn at once, at every cell size.
TEST_F(LargeSetTest, TheGridAfterChoicesAndShapesIsTheGridDrawnAtOnce) {
  const struct { int x, y; } sizes[] = {{16, 16}, {32, 32}, {25, 25}, {17, 9}, {5, 7}, {64, 64}, {33, 57}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    AcceptNewSet(QString::number(size.x), QString::number(size.y), "256");
    for (int n = 0; n < 32; ++n)
      for (int c = 0; c < size.x; ++c)
        for (int r = 0; r < size.y; ++r)
          ws.font.GlyphSet[n][c][r] = (c * r + n) % 3 == 0 || (c == n && r < n) ? 1 : 0;
    editor->StepBaseline(-1);
    const int cell = ui.grid->CellSize();
    const Raster& grid = std::as_const(*ui.grid).Picture();
    for (const int entry : {1, 2, 1, 0, 2, 15, 3, 7}) {
      main->SelectGlyphEntry(entry);
      if (entry == 2) editor->StepGlyphWidth(-1, false);
      ASSERT_EQ(Difference(grid, GridOf(ws, cell)), "") << "glyph " << entry;
    }
    main->onChooseTool(Tool::FilledRectangle);
    main->onGridMove(cell + 1, cell + 1);
    main->onGridClick();
    for (const int far : {size.x - 1, 2, size.x / 2}) {
      main->onGridMove(far * cell + cell / 2, (size.y - 1) * cell + 1);
      ASSERT_EQ(Difference(grid, GridOf(ws, cell)), "") << "to column " << far;
    }
    main->onChooseTool(Tool::Point);
    main->SelectGlyphEntry(4);
    ASSERT_EQ(Difference(grid, GridOf(ws, cell)), "") << "after the shape";
  }
}

// A pixel for each 2 x 2 dots, lit where any of them is, centred in the
// cell; a set of 16 by 16 keeps a pixel a dot.
TEST_F(LargeSetTest, ThumbnailsOfLargerGlyphsAreAtHalfScale) {
  Workspace large;
  large.font.X = 32;
  large.font.Y = 17;
  DotMatrix& dots = large.font.GlyphSet[5];
  dots[0][0] = dots[31][16] = dots[5][2] = dots[4][3] = 1;  // the last two share a pixel
  dots[1][17] = 1;                                          // below the 17 rows: kept, never shown
  Thumbnail thumbnail(large);
  thumbnail.Draw(5, colours::White);
  // 16 by 9 pixels at (1, 5).
  const std::string picture = Picture(thumbnail.raster, 1, 5, 16, 9);
  std::string expected(16 * 9 + 9, '.');
  for (int r = 0; r < 9; ++r) expected[static_cast<size_t>(r * 17 + 16)] = '\n';
  for (const auto& [c, r] : {std::pair{0, 0}, {15, 8}, {2, 1}}) expected[r * 17 + c] = '#';
  EXPECT_EQ(picture, expected);
  int lit = 0;  // and nothing else
  for (char ch : Picture(thumbnail.raster, 0, 0, 20, 20)) lit += ch == '#';
  EXPECT_EQ(lit, 3);

  large.font.X = large.font.Y = 16;
  thumbnail.Draw(5, colours::White);
  EXPECT_EQ(Picture(thumbnail.raster, 1 + 4, 1 + 2, 2, 2), ".#\n#.\n") << "a pixel a dot";
}

// Past 32 dots a pixel for each 4 x 4 dots, lit where any of them is.
TEST_F(LargeSetTest, ThumbnailsOfGlyphsPast32AreAtQuarterScale) {
  Workspace large;
  large.font.X = 64;
  large.font.Y = 57;
  DotMatrix& dots = large.font.GlyphSet[5];
  dots[0][0] = dots[63][56] = dots[9][5] = dots[10][6] = 1;  // the last two share a pixel
  dots[1][57] = 1;                                           // below the 57 rows: never shown
  Thumbnail thumbnail(large);
  thumbnail.Draw(5, colours::White);
  // 16 by 15 pixels at (1, 2).
  const std::string picture = Picture(thumbnail.raster, 1, 2, 16, 15);
  std::string expected(16 * 15 + 15, '.');
  for (int r = 0; r < 15; ++r) expected[static_cast<size_t>(r * 17 + 16)] = '\n';
  for (const auto& [c, r] : {std::pair{0, 0}, {15, 14}, {2, 1}}) expected[r * 17 + c] = '#';
  EXPECT_EQ(picture, expected);
  int lit = 0;  // and nothing else
  for (char ch : Picture(thumbnail.raster, 0, 0, 20, 20)) lit += ch == '#';
  EXPECT_EQ(lit, 3);

  large.font.X = large.font.Y = 32;
  thumbnail.Draw(5, colours::White);
  EXPECT_EQ(Picture(thumbnail.raster, 1 + 4, 1 + 2, 2, 2), "#.\n.#\n") << "half scale at 32";
}

// A glyph of 128 bytes shows in four pages of 32; the scroll bar is there
// only when there is more than one.
TEST_F(LargeSetTest, TheByteViewPagesThroughEveryByte) {
  AcceptNewSet("32", "32", "256");
  ws.edit.EditMatrix[31][31] = 1;  // bit 0 of the last byte in V L S
  ui.grid->RepaintCells();
  main->onSettings();
  QScrollBar* pages = settings->m_previewPages;
  ASSERT_TRUE(pages->isVisible());
  EXPECT_EQ(pages->maximum(), 3);
  LayoutPreview painter;
  Raster expected;
  for (int page : {3, 0}) {
    pages->setValue(page);
    painter.Draw(expected, ws, page);
    EXPECT_TRUE(std::as_const(*settings->m_preview).Picture().Image() == expected.Image()) << page;
  }
  Raster last;
  painter.Draw(last, ws, 3);
  EXPECT_FALSE(last.Image() == expected.Image()) << "the last page shows other bytes";
  settings->onClose();

  // 512 bytes of 64 by 64 in sixteen.
  AcceptNewSet("64", "64", "256");
  main->onSettings();
  EXPECT_EQ(settings->m_previewPages->maximum(), 15);
  settings->onClose();

  AcceptNewSet("16", "16", "256");
  main->onSettings();
  EXPECT_FALSE(settings->m_previewPages->isVisible());
  settings->onClose();
}

}  // namespace

namespace {

class CodePageMenu : public AppFixture {
 protected:
  // The character cell of browse entry k, as drawn.
  std::string CharacterCell(int k) const {
    return Picture(std::as_const(*ui.browse).Picture(), 71, 20 * (k + 1) + 1, 19, 19);
  }
  QAction* PageAction(CodePage page) const {
    const std::span<const CodePage> pages = CodePages();
    return ui.codePageActions[static_cast<std::size_t>(std::find(pages.begin(), pages.end(), page) -
                                                       pages.begin())];
  }
};

// "Правка" -> "Кодовая страница": one step that changes no dot; the browse
// window's character column shows the page's characters (cp866's 0x80 is
// the А Windows-1251 has at 0xC0) and the menu's check follows undo.
TEST_F(CodePageMenu, AChosenPageIsOneStepAndTheBrowseColumnShowsIt) {
  AcceptNewSet("8", "8", "256");
  main->onTablePress(Qt::LeftButton, 20 * 1 + 5, 20 * 13 + 5);  // row 0xC_, А at entry 0
  const std::string a1251 = CharacterCell(0);
  main->onTablePress(Qt::LeftButton, 20 * 1 + 5, 20 * 9 + 5);  // row 0x8_
  const std::string row8 = CharacterCell(0);
  const Workspace before = ws;
  ASSERT_TRUE(PageAction(CodePage::Windows1251)->isChecked());

  PageAction(CodePage::Cp866)->trigger();
  EXPECT_EQ(ws.font.Codes, CodePage::Cp866);
  EXPECT_EQ(ws.font.GlyphSet, before.font.GlyphSet);
  EXPECT_EQ(ui.undoAction->text(), "Отменить: Кодовая страница");
  EXPECT_EQ(CharacterCell(0), a1251);
  EXPECT_NE(CharacterCell(0), row8);
  EXPECT_EQ(ws.view.HighlightGlyph, 0x80) << "the selection stays";

  ui.undoAction->trigger();
  EXPECT_EQ(ws.font.Codes, CodePage::Windows1251);
  EXPECT_EQ(CharacterCell(0), row8);
  EXPECT_TRUE(PageAction(CodePage::Windows1251)->isChecked());
  EXPECT_FALSE(PageAction(CodePage::Cp866)->isChecked());
}

// Before any set the browse window stays blank, as every other command leaves it.
TEST_F(CodePageMenu, APageChosenBeforeAnySetDrawsNoBrowseWindow) {
  const QImage blank = std::as_const(*ui.browse).Picture().Image();
  PageAction(CodePage::Koi8R)->trigger();
  EXPECT_EQ(ws.font.Codes, CodePage::Koi8R);
  EXPECT_TRUE(std::as_const(*ui.browse).Picture().Image() == blank);
}

}  // namespace
