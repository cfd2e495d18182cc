// The pen's column on the grid: a blue line before it, the advance counted
// from it, the "Правка" entries greyed at the cell's edges, and undo giving
// back the grid of a set without one.
#include <QAction>
#include <QMenu>
#include <QUndoStack>

#include "grid_geometry.h"
#include "test_support.h"

namespace {

class OriginGridTest : public AppFixture {
 protected:
  QAction* Entry(const char* text) const {
    for (QAction* a : ui.editMenu->actions())
      if (a->text() == QString::fromUtf8(text)) return a;
    ADD_FAILURE() << text;
    return nullptr;
  }
  const Raster& Grid() const { return std::as_const(*ui.grid).Picture(); }
  // Pixel row y of the grid as characters: "#" black, " " white, "b" the
  // blue of the baseline and the pen, "r" the red of the advance.
  std::string RowPicture(int y) const {
    std::string row;
    for (int x = 0; x < Grid().Width(); ++x) {
      const Rgb p = Grid().Pixel(x, y);
      row += p == colours::Black               ? '#'
             : p == colours::White             ? ' '
             : p == GlyphGrid::kBaselineColour ? 'b'
             : p == GlyphGrid::kAdvanceColour  ? 'r'
                                               : '?';
    }
    return row;
  }
  std::string Enabled() const {
    std::string out;
    for (const char* text : {"Начало левее", "Начало правее"})
      out += Entry(text)->isEnabled() ? '+' : '-';
    return out;
  }
};

TEST_F(OriginGridTest, ThePensColumnIsMarkedAndTheAdvanceCountedFromIt) {
  EXPECT_EQ(Enabled(), "--") << "before any set";
  AcceptNewSet("5", "7", "16");
  ASSERT_EQ(kCellSize, 20);
  const QImage plain = Grid().Image();
  EXPECT_EQ(Enabled(), "-+");
  Entry("Начало правее")->trigger();
  Entry("Начало правее")->trigger();
  EXPECT_EQ(Enabled(), "++");
  for (int i = 0; i < 3; ++i) Entry("Уже")->trigger();
  ASSERT_EQ(ws.font.Origin(), 2);
  ASSERT_EQ(ws.font.Width(0), 2);
  const std::string cell(19, ' '), inside(18, ' ');
  // The pen before column 2, the advance two columns on, before column 4.
  EXPECT_EQ(RowPicture(10),
            "#" + cell + "#" + inside + "bbb" + inside + "#" + inside + "rrr" + inside + "#");
  EXPECT_EQ(RowPicture(20), std::string(101, '#').replace(40, 1, "b").replace(80, 1, "r"))
      << "the marks cross the row lines";
  EXPECT_TRUE(ui.grid->ShowsBlackAt(40, 10)) << "a mark acts as the grid line";
  EXPECT_FALSE(ui.grid->ShowsBlackAt(41, 10)) << "its pixel in a cell is the cell's";
  Entry("Начало правее")->trigger();
  Entry("Начало правее")->trigger();
  EXPECT_EQ(Enabled(), "+-") << "the pen at the last column";
  // Every step undone, the grid is that of a set without metrics.
  while (editor->history().stack().canUndo()) editor->history().stack().undo();
  EXPECT_EQ(ws.font.Origin(), 0);
  EXPECT_EQ(Grid().Image(), plain);
  EXPECT_EQ(Enabled(), "-+");
}

// A width of 0 (a mark) is marked on the pen: at column 0 the grid's left
// edge turns red; "Шире" moves the mark one column on, undo brings it back.
TEST_F(OriginGridTest, AWidthOf0IsMarkedOnThePen) {
  AcceptNewSet("5", "7", "16");
  ws.font.Metrics.SetZeroWidth(ws.edit.CurrentGlyph);
  ui.grid->ShowMetrics();
  const std::string cell(19, ' '), inside(18, ' ');
  const std::string zero = "rr" + inside + "#" + cell + "#" + cell + "#" + cell + "#" + cell + "#";
  EXPECT_EQ(RowPicture(10), zero);
  editor->StepGlyphWidth(+1, false);  // "Шире", greyed for the set as it was
  ASSERT_EQ(ws.font.Width(ws.edit.CurrentGlyph), 1);
  EXPECT_EQ(RowPicture(10),
            "#" + inside + "rrr" + inside + "#" + cell + "#" + cell + "#" + cell + "#");
  editor->history().stack().undo();
  EXPECT_EQ(RowPicture(10), zero);
}

}  // namespace
