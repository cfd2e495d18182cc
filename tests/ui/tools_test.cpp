// The drawing tools: shapes traced into the overlay, frozen, shifted,
// merged with Enter and erased with Esc; the palette and the arrows.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "test_support.h"
#include "tool_icons.h"

namespace {

// Works on an 8 by 8 set whose grid cells are 20 pixels wide and high. Hover and Trace call the
// main window's handlers directly, while Key goes through keySink. Grid, Overlay and Glyph read
// the three places a dot can show up: the painted picture, the shape not yet merged, and the glyph
// being edited. Comparing them tells a wrong matrix from a wrong repaint.
class ToolsTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    AcceptNewSet("8", "8", "256");
    // Several tests choose no tool and rely on the point tool being active after a new set.
    ASSERT_EQ(ws.tool.ActiveTool, Tool::Point);
  }
  // The pointer over the middle of cell (c, r), as the grid reports it.
  void Hover(int c, int r) { main->onGridMove(20 * c + 10, 20 * r + 10); }
  // A shape from the anchor to the hover cell, left tracking.
  void Trace(Tool tool, Cell anchor, Cell hover) {
    // The order matters: choosing a tool discards the previous shape, and onGridClick takes no
    // position but anchors at the cell hovered last. The anchor is therefore hovered before the
    // click, and the second hover stretches the shape.
    main->onChooseTool(tool);
    Hover(anchor.column, anchor.row);
    main->onGridClick();
    Hover(hover.column, hover.row);
  }
  void Key(Qt::Key key, const QString& text) {
    // Sent straight to keySink, so the result does not depend on which widget has the focus.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(ui.keySink, &press);
  }
  // What the grid shows: '#' for a black cell, '.' for a white one.
  std::string Grid() const {
    std::string out;
    for (int r = 0; r < ws.font.Y; ++r) {
      for (int c = 0; c < ws.font.X; ++c) {
        // One pixel from the middle stands for the whole cell: cell (3, 1) is read at (70, 30). A
        // colour other than black or white gives '?', which matches no expected picture.
        const Rgb p = ui.grid->Picture().Pixel(20 * c + 10, 20 * r + 10);
        out += p == colours::Black ? '#' : p == colours::White ? '.' : '?';
      }
      out += '\n';
    }
    return out;
  }
  std::string Overlay() const { return Dots(ws.tool.OverlayMatrix, ws.font.X, ws.font.Y); }
  std::string Glyph() const { return Dots(ws.edit.EditMatrix, ws.font.X, ws.font.Y); }
};

// Ends each row with a newline, the form Dots and Grid give, so the rows must be written at full
// width to compare equal.
std::string Lines(const std::vector<std::string>& rows) {
  std::string out;
  for (const std::string& row : rows) out += row + "\n";
  return out;
}

struct ShapeCase {
  // Becomes the last part of the test's name, so it must be unique within its list and made of
  // letters and digits, as GoogleTest requires.
  const char* name;
  Tool tool;
  Cell anchor, hover;
  std::vector<std::string> dots;  // 8 x 8
};

class ShapeTest : public ToolsTest, public ::testing::WithParamInterface<ShapeCase> {};

// Follows one shape through both clicks. The first anchors it and tracking begins; the second
// fixes it. The dots stay in the overlay all along, so the glyph must still be empty while the
// grid already shows the shape.
TEST_P(ShapeTest, TracedShapeHasExactlyItsDots) {
  const ShapeCase& c = GetParam();
  Trace(c.tool, c.anchor, c.hover);
  EXPECT_EQ(ws.tool.Stage, ShapeStage::Tracking);
  EXPECT_EQ(Overlay(), Lines(c.dots));
  EXPECT_EQ(Grid(), Lines(c.dots));
  EXPECT_EQ(Glyph(), Dots(DotMatrix{}, 8, 8));
  main->onGridClick();
  EXPECT_EQ(ws.tool.Stage, ShapeStage::Fixed);
  Hover(7, 7);  // frozen: the pointer no longer moves the shape
  EXPECT_EQ(Overlay(), Lines(c.dots));
}

const std::vector<std::string> kRect = {"........", ".###....", ".#.#....", ".#.#....",
                                        ".###....", "........", "........", "........"};
const std::vector<std::string> kFilledRect = {"........", ".###....", ".###....", ".###....",
                                              ".###....", "........", "........", "........"};
const std::vector<std::string> kEmpty(8, "........");

// Lines and rectangles give the same dots from either end; ellipses do not. Dragged from (2, 2) to
// (5, 5) an ellipse fills columns 2 to 5 and rows 2 to 5, but from (5, 5) to (2, 2) it has columns
// 3 to 4 and rows 2 to 4. One that stays on the start row, or goes one column left, is empty, yet
// ending on the start dot itself gives that dot. LineShallow splits its four columns two and two:
// at column 2 the exact height is 2/3, nearer to row 1.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        ShapeCase{"LineShallow",
                  Tool::Line,
                  {0, 0},
                  {3, 1},
                  {"##......", "..##....", "........", "........", "........", "........",
                   "........", "........"}},
        ShapeCase{"LineDiagonal",
                  Tool::Line,
                  {0, 0},
                  {4, 4},
                  {"#.......", ".#......", "..#.....", "...#....", "....#...", "........",
                   "........", "........"}},
        ShapeCase{"LineSingleDot",
                  Tool::Line,
                  {2, 2},
                  {2, 2},
                  {"........", "........", "..#.....", "........", "........", "........",
                   "........", "........"}},
        ShapeCase{"LineBackwards",
                  Tool::Line,
                  {3, 1},
                  {0, 0},
                  {"##......", "..##....", "........", "........", "........", "........",
                   "........", "........"}},
        ShapeCase{"Rectangle", Tool::Rectangle, {1, 1}, {3, 4}, kRect},
        ShapeCase{"RectangleBackwards", Tool::Rectangle, {3, 4}, {1, 1}, kRect},
        ShapeCase{"FilledRectangle", Tool::FilledRectangle, {1, 1}, {3, 4}, kFilledRect},
        ShapeCase{"FilledRectangleBackwards", Tool::FilledRectangle, {3, 4}, {1, 1}, kFilledRect},
        ShapeCase{"EllipseAlongStartRow", Tool::Ellipse, {2, 2}, {6, 2}, kEmpty},
        ShapeCase{"EllipseOnStartDot",
                  Tool::Ellipse,
                  {2, 2},
                  {2, 2},
                  {"........", "........", "..#.....", "........", "........", "........",
                   "........", "........"}},
        ShapeCase{"EllipseDown",
                  Tool::Ellipse,
                  {2, 2},
                  {5, 5},
                  {"........", "........", "...##...", "..#..#..", "..#..#..", "...##...",
                   "........", "........"}},
        ShapeCase{"FilledEllipseDown",
                  Tool::FilledEllipse,
                  {2, 2},
                  {5, 5},
                  {"........", "........", "...##...", "..####..", "..####..", "...##...",
                   "........", "........"}},
        ShapeCase{"EllipseUpAndLeft",
                  Tool::Ellipse,
                  {5, 5},
                  {2, 2},
                  {"........", "........", "...##...", "...##...", "...##...", "........",
                   "........", "........"}},
        ShapeCase{"EllipseOneColumnLeft", Tool::Ellipse, {5, 1}, {4, 6}, kEmpty},
        ShapeCase{"EllipseWide",
                  Tool::Ellipse,
                  {0, 1},
                  {7, 5},
                  {"........", "..####..", "##....##", "#......#", "##....##", "..####..",
                   "........", "........"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolsTest, ShapeFollowsThePointerAndStaysWhenItLeavesTheGrid) {
  // The empty strings leave their rows blank, so the glyph has the single dot (7, 7), away from
  // the shapes traced below.
  ws.edit.EditMatrix = DotsFrom({"", "", "", "", "", "", "", ".......#"});
  // Writing EditMatrix directly paints nothing, so the grid is brought up to date by hand.
  ui.grid->RepaintCells();
  Trace(Tool::FilledRectangle, {0, 0}, {1, 1});
  const std::vector<std::string> square = {"##......", "##......", "........", "........",
                                           "........", "........", "........", "........"};
  const std::vector<std::string> bar = {"###.....", "........", "........", "........",
                                        "........", "........", "........", "........"};
  const std::vector<std::string> post = {"#.......", "#.......", "#.......", "........",
                                         "........", "........", "........", "........"};
  // Takes the rows by value, so adding the glyph's dot leaves square, bar and post as they are for
  // the overlay checks.
  auto withGlyph = [](std::vector<std::string> rows) {
    rows[7][7] = '#';
    return Lines(rows);
  };
  EXPECT_EQ(Overlay(), Lines(square));
  EXPECT_EQ(Grid(), withGlyph(square));
  Hover(2, 0);  // the cells the shape leaves turn white again
  EXPECT_EQ(Overlay(), Lines(bar));
  EXPECT_EQ(Grid(), withGlyph(bar));
  main->onGridMove(20 * 8 + 5, 30);            // right of the grid
  main->onGridMove(30, -5);                    // above it
  // The column is checked before the row. At x = 165, past 8 * 20 = 160, neither is taken, so the
  // row stays 0 although y = 30 lies in row 1. Then x = 30 gives column 1 before y = -5 is
  // refused.
  EXPECT_EQ(ws.tool.HoverCell, (Cell{1, 0}));  // the column was still taken
  EXPECT_EQ(Overlay(), Lines(bar));
  Hover(0, 2);
  EXPECT_EQ(Overlay(), Lines(post));
  EXPECT_EQ(Grid(), withGlyph(post));
  // A grid drawn empty behind the tool's back is repainted whole.
  ui.grid->Draw();
  Hover(0, 1);
  // The dot at (7, 7) is the proof of a whole repaint: shortening the post from row 2 to row 1
  // changes column 0 alone.
  EXPECT_EQ(Grid(), withGlyph({"#.......", "#.......", "........", "........", "........",
                               "........", "........", "........"}));
}

TEST_F(ToolsTest, ArrowIconsPointTheirWay) {
  Raster down(32, 32), up(32, 32), left(32, 32), right(32, 32);
  DrawArrowIcon(ArrowPointing::Down, down);
  DrawArrowIcon(ArrowPointing::Up, up);
  DrawArrowIcon(ArrowPointing::Left, left);
  DrawArrowIcon(ArrowPointing::Right, right);
  int black = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const Rgb p = down.Pixel(x, y);
      ASSERT_TRUE(p == colours::Black || p == colours::IconGrey);
      black += p == colours::Black;
      // The other three arrows must be the down arrow mirrored or turned. A pixel at (16, 30),
      // near the tip, belongs at (16, 1) in up, at (30, 16) in right and at (1, 16) in left.
      ASSERT_EQ(up.Pixel(x, 31 - y), p);
      ASSERT_EQ(right.Pixel(y, x), p);
      ASSERT_EQ(left.Pixel(31 - y, x), p);
    }
  // Four icons of plain grey would pass all the comparisons above, so a fair amount of black is
  // required too.
  EXPECT_GT(black, 100);
  // The head is at the bottom: the widest black row lies below the
  // narrow shaft at the top.
  auto width = [&](int y) {
    int n = 0;
    for (int x = 0; x < 32; ++x) n += down.Pixel(x, y) == colours::Black;
    return n;
  };
  int widest = 0;
  // The strict comparison keeps the topmost of equally wide rows, so the check below speaks of
  // where the widest part begins. Row 8 then stands for the shaft.
  for (int y = 0; y < 32; ++y)
    if (width(y) > width(widest)) widest = y;
  EXPECT_GE(widest, 15);
  EXPECT_GT(width(widest), 2 * width(8));
  EXPECT_GT(width(8), 0);
  EXPECT_EQ(ui.shiftDownButton->Picture().Image(), down.Image());
  EXPECT_EQ(ui.shiftUpButton->Picture().Image(), up.Image());
  EXPECT_EQ(ui.shiftLeftButton->Picture().Image(), left.Image());
  EXPECT_EQ(ui.shiftRightButton->Picture().Image(), right.Image());
}

TEST_F(ToolsTest, RealMouseEventsDrawARectangle) {
  main->onChooseTool(Tool::Rectangle);
  auto move = [&](int x, int y) {
    // No button is named or held, which makes this a hover and not a drag.
    QPointF local(x + 0.5, y + 0.5);
    QMouseEvent event(QEvent::MouseMove, local, ui.grid->mapToGlobal(local), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ui.grid, &event);
  };
  EXPECT_EQ(ui.grid->cursor().shape(), Qt::ArrowCursor);
  // The move has to come before the click, since it sets the cell the click anchors at. Pixel (25,
  // 25) is cell (1, 1) and (70, 50) is cell (3, 2), so the rectangle is 3 by 2 dots and its
  // outline leaves no hole.
  move(25, 25);
  ClickSurface(ui.grid, 25, 25);
  EXPECT_EQ(ws.tool.Stage, ShapeStage::Tracking);
  EXPECT_EQ(ui.grid->cursor().shape(), Qt::PointingHandCursor);
  move(70, 50);
  ClickSurface(ui.grid, 70, 50);
  EXPECT_EQ(ws.tool.Stage, ShapeStage::Fixed);
  EXPECT_EQ(Grid(), Lines({"........", ".###....", ".###....", "........", "........", "........",
                           "........", "........"}));
  // The grid's own dot clicks are off: nothing was toggled.
  EXPECT_EQ(Glyph(), Dots(DotMatrix{}, 8, 8));
  main->onChooseTool(Tool::Point);
  EXPECT_EQ(ui.grid->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(ToolsTest, PointToolIgnoresClicksAndMoves) {
  Hover(3, 3);
  main->onGridClick();
  Hover(5, 5);
  EXPECT_EQ(ws.tool.Stage, ShapeStage::Fixed);
  // The hovered cell is followed under the point tool too; what is missing is the tracing.
  EXPECT_EQ(ws.tool.HoverCell, (Cell{5, 5}));
  EXPECT_EQ(Overlay(), Dots(DotMatrix{}, 8, 8));
  // The click started no tracking, so the hand cursor that comes with it is absent.
  EXPECT_EQ(ui.grid->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ToolsTest, EnterMergesAndEscErases) {
  // The glyph already has both end dots of the line traced below. They must still be set after the
  // merge, which shows that Enter adds dots and does not toggle them.
  ws.edit.EditMatrix = DotsFrom({"#......#"});
  ui.grid->RepaintCells();
  Trace(Tool::Line, {0, 0}, {7, 0});
  main->onGridClick();
  ASSERT_EQ(Overlay(), Lines({"########", "........", "........", "........", "........",
                              "........", "........", "........"}));
  Key(Qt::Key_Return, "\r");
  EXPECT_EQ(Glyph(), Lines({"########", "........", "........", "........", "........", "........",
                            "........", "........"}));
  EXPECT_EQ(Overlay(), Dots(DotMatrix{}, 8, 8));
  EXPECT_EQ(ws.font.GlyphSet[0], DotMatrix{});  // only the store command writes the set
  EXPECT_EQ(ws.tool.Stage, ShapeStage::Fixed);
  const std::string merged = Glyph();
  Key(Qt::Key_Escape, "\x1b");  // after Enter: nothing left to erase
  EXPECT_EQ(Glyph(), merged);
  Key(Qt::Key_Return, "\r");  // empty overlay: nothing changes
  EXPECT_EQ(Glyph(), merged);

  Trace(Tool::Rectangle, {2, 2}, {4, 4});
  ASSERT_EQ(ws.tool.Stage, ShapeStage::Tracking);
  // Esc while the shape still follows the pointer both empties the overlay and ends the tracking.
  // The grid must show the merged glyph again, so the cells of the shape are repainted as well.
  Key(Qt::Key_Escape, "\x1b");
  EXPECT_EQ(ws.tool.Stage, ShapeStage::Fixed);
  EXPECT_EQ(Overlay(), Dots(DotMatrix{}, 8, 8));
  EXPECT_EQ(Grid(), merged);
  EXPECT_EQ(Glyph(), merged);
}

TEST_F(ToolsTest, AnyKeyFreezesTheShape) {
  Trace(Tool::Line, {1, 1}, {3, 1});
  // Handed to the handler directly, with a character that neither merges nor erases: the line must
  // stop following the pointer but keep its dots.
  main->onShapeKey('x');
  EXPECT_EQ(ws.tool.Stage, ShapeStage::Fixed);
  Hover(6, 6);
  EXPECT_EQ(Overlay(), Lines({"........", ".###....", "........", "........", "........",
                              "........", "........", "........"}));
  EXPECT_EQ(ui.keySink->text().size(), 0);
}

TEST_F(ToolsTest, TabMovesOnWithoutFreezingTheShape) {
  Trace(Tool::Line, {1, 1}, {3, 1});
  // Qt uses Tab to move the focus, so it does not count as a key for the shape. The letter after
  // it shows that keySink still freezes the shape on an ordinary key.
  Key(Qt::Key_Tab, "\t");
  EXPECT_EQ(ws.tool.Stage, ShapeStage::Tracking);
  Key(Qt::Key_A, "a");
  EXPECT_EQ(ws.tool.Stage, ShapeStage::Fixed);
}

TEST_F(ToolsTest, KeySinkGetsTheFocusWhenAShapeIsTraced) {
  // In Qt a widget has the focus only while its window is active, so the window is activated
  // first. The focus then goes to another button, so that the final check cannot pass by chance.
  QApplication::setActiveWindow(main);
  ui.clearButton->setFocus();
  Trace(Tool::Line, {1, 1}, {3, 3});
  EXPECT_TRUE(ui.keySink->hasFocus());
  // Placed below the client area: never seen.
  EXPECT_GE(ui.keySink->y(), 487);
}

TEST_F(ToolsTest, FrozenShapeSurvivesAnotherGlyph) {
  // Put straight into the set, not into EditMatrix, so it appears on the grid only when the glyph
  // is chosen below.
  ws.font.GlyphSet[40] = DotsFrom({"#.......", ".#......"});
  Trace(Tool::Rectangle, {4, 4}, {6, 6});
  main->onGridClick();
  const std::string shape = Overlay();
  // The glyph's place is one less than the 20-pixel step in both directions: column 9 - 1 = 8 and
  // row 3 - 1 = 2, and 2 * 16 + 8 = 40.
  main->onTablePress(Qt::LeftButton, 20 * 9 + 5, 20 * 3 + 5);  // glyph 40
  ASSERT_EQ(ws.edit.CurrentGlyph, 40);
  EXPECT_EQ(Overlay(), shape);
  EXPECT_EQ(Grid(), Lines({"#.......", ".#......", "........", "........", "....###.", "....#.#.",
                           "....###.", "........"}));
  // 13 is the carriage return that Enter sends. The shape is merged into the glyph open now, not
  // the one it was traced over.
  main->onShapeKey(13);
  EXPECT_EQ(Glyph(), Lines({"#.......", ".#......", "........", "........", "....###.", "....#.#.",
                            "....###.", "........"}));
}

TEST_F(ToolsTest, ChoosingAToolDiscardsTheShape) {
  Trace(Tool::Rectangle, {1, 1}, {3, 3});
  main->onGridClick();
  ClickSurface(ui.toolIcons[1], 10, 10);  // the line icon
  EXPECT_EQ(ws.tool.ActiveTool, Tool::Line);
  EXPECT_EQ(ws.tool.Stage, ShapeStage::Fixed);
  EXPECT_EQ(Overlay(), Dots(DotMatrix{}, 8, 8));
  // Emptying the overlay is not enough; the cells it had blackened must be painted white again.
  EXPECT_EQ(Grid(), Dots(DotMatrix{}, 8, 8));
}

TEST_F(ToolsTest, SelectedToolHasTheRedFrame) {
  // Gives the colour letter of an icon's frame, two pixels thick, or '?' when the frame is not of
  // one colour. For each i it takes a pair of pixels at the top, bottom, left and right edges.
  auto ring = [&](int icon) {
    const Raster& p = ui.toolIcons[icon]->Picture();
    std::string out;
    for (int i = 0; i < 32; ++i)
      out += Picture(p, i, 0, 1, 2) + Picture(p, i, 30, 1, 2) + Picture(p, 0, i, 2, 1) +
             Picture(p, 30, i, 2, 1);
    const char colour = out[0];
    // The newline is let through because Picture ends its rows with one.
    return out.find_first_not_of(std::string(1, colour) + "\n") == std::string::npos ? colour : '?';
  };
  const Tool tools[] = {Tool::Point,           Tool::Line,    Tool::Rectangle,
                        Tool::FilledRectangle, Tool::Ellipse, Tool::FilledEllipse};
  // Declared before the palette and so destroyed after it. This palette is used just to check that
  // Icon agrees with the order of toolIcons.
  QWidget parent;
  const ToolPalette palette(&parent);
  for (int chosen = 0; chosen < 6; ++chosen) {
    ClickSurface(ui.toolIcons[chosen], 16, 16);
    ASSERT_EQ(ws.tool.ActiveTool, tools[chosen]);
    EXPECT_EQ(palette.Icon(tools[chosen]), palette.toolIcons[chosen]);
    // Looking at all six frames after a click also shows that the tool chosen before has lost its
    // red one.
    for (int icon = 0; icon < 6; ++icon)
      EXPECT_EQ(ring(icon), icon == chosen ? 'R' : '#') << chosen << " " << icon;
  }
}

TEST_F(ToolsTest, PaletteAndArrowsArePlacedAndDisabledAtStart) {
  // A second editor and window on the same workspace, in which no new set is accepted, so their
  // controls are still in the starting state.
  Editor freshEditor(ws, platform);
  MainWindow freshWindow(freshEditor);
  const MainControls fresh = FindControls(freshWindow);
  const int tops[] = {208, 248, 288, 328, 368, 408};
  for (int i = 0; i < 6; ++i) {
    // The first icon is one pixel taller than the rest. The step of 40 still leaves a gap: 208 +
    // 33 = 241, and the next begins at 248.
    EXPECT_EQ(fresh.toolIcons[i]->geometry(), QRect(8, tops[i], 32, i == 0 ? 33 : 32)) << i;
    EXPECT_FALSE(fresh.toolIcons[i]->isEnabled());
  }
  Surface* arrows[] = {fresh.shiftDownButton, fresh.shiftUpButton, fresh.shiftLeftButton,
                       fresh.shiftRightButton};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(arrows[i]->geometry(), QRect(160 + 48 * i, 120, 32, 32)) << i;
    EXPECT_FALSE(arrows[i]->isEnabled());
  }
  ws.tool.ActiveTool = Tool::Point;
  // Qt widgets that are disabled ignore mouse events, so the tool must stay as set above. Likewise
  // the dot at (0, 0) would go to (1, 0) if the arrow worked.
  ClickSurface(fresh.toolIcons[2], 10, 10);
  EXPECT_EQ(ws.tool.ActiveTool, Tool::Point);
  ws.edit.EditMatrix = DotsFrom({"#"});
  ClickSurface(fresh.shiftRightButton, 10, 10);
  EXPECT_EQ(ws.edit.EditMatrix, DotsFrom({"#"}));
}

TEST_F(ToolsTest, PointerIconPicture) {
  // Begins white although no '.' is expected below, so a pixel the drawing skips would show.
  Raster icon(32, 32, colours::White);
  DrawPointerIcon(icon);
  EXPECT_EQ(Picture(icon, 0, 0, 32, 32),
            "################################\n"
            "################################\n"
            "##iiiiiiiiiiiiiiiiiiiiiiiiiiii##\n"
            "##iiiiiiiiiiiiiiiiiiiiiiiiiiii##\n"
            "##iiiiiiiiiiiiiiiiiiiiiiiiiiii##\n"
            "##iiiiiiiiiiiiiiiiiiiiiiiiiiii##\n"
            "##iiiiiiiiiiiiiiiiiiiiiiiiiiii##\n"
            "##iiiiiiiiiiiiiiiiiiiiiiiiiiii##\n"
            "##iiiiiiiii############iiiiiii##\n"
            "##iiiiiiiiiiiiiiiiiii##iiiiiii##\n"
            "##iiiiiiiiiiiiiiiiii#i#iiiiiii##\n"
            "##iiiiiiiiiiiiiiiii#ii#iiiiiii##\n"
            "##iiiiiiiiiiiiiiii#iii#iiiiiii##\n"
            "##iiiiiiiiiiiiiii#iiii#iiiiiii##\n"
            "##iiiiiiiiiiiiii#iiiii#iiiiiii##\n"
            "##iiiiiiiiiiiii#iiiiii#iiiiiii##\n"
            "##iiiiiiiiiiii#iiiiiii#iiiiiii##\n"
            "##iiiiiiiiiii#iiiiiiii#iiiiiii##\n"
            "##iiiiiiiiii#iiiiiiiii#iiiiiii##\n"
            "##iiiiiiiii#iiiiiiiiii#iiiiiii##\n"
            "##iiiiiiii#iiiiiiiiiiiiiiiiiii##\n"
            "##iiiiiii#iiiiiiiiiiiiiiiiiiii##\n"
            "##iiiiii#iiiiiiiiiiiiiiiiiiiii##\n"
            "##iiiii#iiiiiiiiiiiiiiiiiiiiii##\n"
            "##iiii#iiiiiiiiiiiiiiiiiiiiiii##\n"
            "##iii#iiiiiiiiiiiiiiiiiiiiiiii##\n"
            "##ii#iiiiiiiiiiiiiiiiiiiiiiiii##\n"
            "##iiiiiiiiiiiiiiiiiiiiiiiiiiii##\n"
            "##iiiiiiiiiiiiiiiiiiiiiiiiiiii##\n"
            "##iiiiiiiiiiiiiiiiiiiiiiiiiiii##\n"
            "################################\n"
            "################################\n");
}

struct ShiftCase {
  const char* name;
  // Serves both as the index in Arrow and as the value cast to ShiftDirection, so these orders
  // must agree.
  int arrow;  // 0..3: down, up, left, right
  std::vector<std::string> before, after;
};

class ShiftTest : public ToolsTest, public ::testing::WithParamInterface<ShiftCase> {
 protected:
  Surface* Arrow(int i) const {
    Surface* arrows[] = {ui.shiftDownButton, ui.shiftUpButton, ui.shiftLeftButton,
                         ui.shiftRightButton};
    return arrows[i];
  }
};

// On a 4 x 3 glyph so that every edge is near.
const ShiftCase kShifts[] = {
    {"Down", 0, {"#...", ".#..", "...."}, {"....", "#...", ".#.."}},
    {"DownBlocked", 0, {"#...", "....", "..#."}, {"#...", "....", "..#."}},
    {"Up", 1, {"....", ".#..", "...#"}, {".#..", "...#", "...."}},
    {"UpBlocked", 1, {".#..", "....", "...."}, {".#..", "....", "...."}},
    {"Left", 2, {".#..", "..#.", "...#"}, {"#...", ".#..", "..#."}},
    {"LeftBlocked", 2, {"....", "#...", ".#.."}, {"....", "#...", ".#.."}},
    {"Right", 3, {"#...", ".#..", "..#."}, {".#..", "..#.", "...#"}},
    {"RightBlocked", 3, {"...#", "....", "#..."}, {"...#", "....", "#..."}},
};

// A shift that would push a dot over the edge is refused whole. In DownBlocked the dot in row 0
// has room, but the one in row 2 is on the last row of three, so both stay.
TEST_P(ShiftTest, ThePointToolShiftsTheGlyph) {
  const ShiftCase& c = GetParam();
  ws.font.X = 4;
  ws.font.Y = 3;
  // The size was changed behind the grid's back. Draw lays out an empty grid for 4 by 3 cells, and
  // RepaintCells then fills in the dots, so it comes after the matrix is written.
  ui.grid->Draw();
  ws.edit.EditMatrix = DotsFrom(c.before);
  ws.edit.EditMatrix[10][10] = 1;  // outside the X by Y area: never moved
  ui.grid->RepaintCells();
  ClickSurface(Arrow(c.arrow), 16, 16);
  EXPECT_EQ(Glyph(), Lines(c.after));
  EXPECT_EQ(Grid(), Lines(c.after));
  EXPECT_EQ(ws.edit.EditMatrix[10][10], 1);
}

TEST_P(ShiftTest, AShapeToolShiftsTheOverlayOnly) {
  const ShiftCase& c = GetParam();
  ws.font.X = 4;
  ws.font.Y = 3;
  ui.grid->Draw();
  main->onChooseTool(Tool::Line);
  // The glyph's own edge dots do not block the overlay.
  ws.edit.EditMatrix = DotsFrom({"####", "#..#", "####"});
  // Filled after the tool is chosen, because choosing one empties the overlay.
  ws.tool.OverlayMatrix = DotsFrom(c.before);
  main->onShift(static_cast<ShiftDirection>(c.arrow));
  EXPECT_EQ(Overlay(), Lines(c.after));
  EXPECT_EQ(Glyph(), Lines({"####", "#..#", "####"}));
}

INSTANTIATE_TEST_SUITE_P(Arrows, ShiftTest, ::testing::ValuesIn(kShifts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolsTest, ShiftedShapeIsMergedAtItsNewPlace) {
  Trace(Tool::Line, {0, 0}, {2, 0});
  main->onGridClick();
  // The line tool is still active, so the arrows move the overlay. Dots 0 to 2 of row 0 go down to
  // row 1 and then right to columns 1 to 3, and Enter must merge them there.
  ClickSurface(ui.shiftDownButton, 16, 16);
  ClickSurface(ui.shiftRightButton, 16, 16);
  main->onShapeKey(13);
  EXPECT_EQ(Glyph(), Lines({"........", ".###....", "........", "........", "........", "........",
                            "........", "........"}));
}

TEST_F(ToolsTest, IdleStageAnchorsWithoutDrawing) {
  // As after the new-set window was cancelled before any set existed.
  ws.tool.ActiveTool = Tool::None;
  ws.tool.Stage = ShapeStage::Idle;
  Hover(2, 2);
  main->onGridClick();
  // From the idle stage a click begins tracking even with no tool chosen, unlike under the point
  // tool, where the stage stays fixed. The cursor remains an arrow all the same.
  EXPECT_EQ(ws.tool.Stage, ShapeStage::Tracking);
  EXPECT_EQ(ws.tool.AnchorCell, (Cell{2, 2}));
  EXPECT_EQ(ui.grid->cursor().shape(), Qt::ArrowCursor);
  Hover(3, 2);  // without a tool only the start dot can show
  EXPECT_EQ(Overlay(), Dots(DotMatrix{}, 8, 8));
  Hover(2, 2);
  EXPECT_EQ(Overlay(), Lines({"........", "........", "..#.....", "........", "........",
                              "........", "........", "........"}));
}

TEST_F(ToolsTest, FailedTraceSaysQwertyAndKeepsTheStage) {
  Trace(Tool::Line, {1, 1}, {2, 2});
  // The column lies outside the matrix, so the trace that the next hover starts has to fail.
  ws.tool.AnchorCell = {kMaxDots + 8, 1};  // no such dot
  Hover(3, 3);
  EXPECT_EQ(platform.messages, std::vector<std::string>{"qwerty"});
  EXPECT_EQ(ws.tool.Stage, ShapeStage::Tracking);
  // These are the dots of the last trace that worked, from (1, 1) to (2, 2): a failed one must not
  // leave the overlay emptied or half drawn.
  EXPECT_EQ(Overlay(), Lines({"........", ".#......", "..#.....", "........", "........",
                              "........", "........", "........"}));
}

TEST_F(ToolsTest, ClearShapeRasterStopsShortOfTheLastColumnAndRow) {
  // Painted black beyond the glyph's area, so that what is cleared stands out in white.
  editor->shapeRaster().FillRect(0, 0, 16, 16, colours::Black);
  ws.font.X = 4;
  ws.font.Y = 3;
  editor->ClearShapeRaster();
  // With X = 4 and Y = 3 the cleared part is 3 by 2: columns 0 to 2 of rows 0 and 1. The region
  // read is one column and one row larger than the glyph, to show that nothing past it changes
  // either.
  EXPECT_EQ(Picture(editor->shapeRaster(), 0, 0, 5, 4),
            "...##\n"
            "...##\n"
            "#####\n"
            "#####\n");
}

}  // namespace
