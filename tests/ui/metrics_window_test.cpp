// The metrics on the main window: the grid's advance and baseline marks,
// the width after the caption, the "Правка" entries, and a set without
// metrics looking as it always did.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QUndoStack>

#include "grid_geometry.h"
#include "test_support.h"

namespace {

class MetricsWindowTest : public AppFixture {
 protected:
  QAction* Entry(const char* text) const {
    for (QAction* a : ui.editMenu->actions())
      if (a->text() == QString::fromUtf8(text)) return a;
    ADD_FAILURE() << text;
    return nullptr;
  }
  const Raster& Grid() const { return std::as_const(*ui.grid).Picture(); }
  // The colours along grid line x = 20 * k (a column line) or y = 20 * k,
  // where no other line crosses it.
  std::vector<Rgb> ColumnLine(int k) const {
    std::vector<Rgb> line;
    for (int y = 1; y < Grid().Height() - 1; ++y)
      if (y % kCellSize != 0) line.push_back(Grid().Pixel(kCellSize * k, y));
    return line;
  }
  std::vector<Rgb> RowLine(int k) const {
    std::vector<Rgb> line;
    for (int x = 1; x < Grid().Width() - 1; ++x)
      if (x % kCellSize != 0) line.push_back(Grid().Pixel(x, kCellSize * k));
    return line;
  }
  static bool All(const std::vector<Rgb>& line, Rgb colour) {
    for (const Rgb& p : line)
      if (!(p == colour)) return false;
    return true;
  }
};

TEST_F(MetricsWindowTest, MarksFollowTheCurrentGlyphAndUndo) {
  AcceptNewSet("5", "7", "16");
  const QImage plain = Grid().Image();
  // At full width and the baseline under the last row, only these can act.
  for (const char* text : {"Уже", "Ширина по рисунку", "Базовая линия выше"})
    EXPECT_TRUE(Entry(text)->isEnabled()) << text;
  EXPECT_TRUE(ui.glyphWidthValue->isHidden());

  Entry("Уже")->trigger();
  Entry("Базовая линия выше")->trigger();
  EXPECT_TRUE(All(ColumnLine(4), GlyphGrid::kAdvanceColour)) << "after column 3";
  EXPECT_TRUE(All(RowLine(6), GlyphGrid::kBaselineColour)) << "under row 5";
  EXPECT_TRUE(All(ColumnLine(3), colours::Black));
  EXPECT_FALSE(ui.glyphWidthValue->isHidden());
  EXPECT_EQ(ui.glyphWidthValue->text(), QStringLiteral("Ширина - 4  База - 6"));
  // A click on a mark acts as on a grid line: it clears the cell after it.
  EXPECT_TRUE(ui.grid->ShowsBlackAt(kCellSize * 4, 5));

  // Another glyph has its own width: the mark goes, the baseline stays.
  main->onTablePress(Qt::LeftButton, 2 * kCellSize + 5, kCellSize + 5);
  EXPECT_EQ(ws.edit.CurrentGlyph, 1);
  EXPECT_TRUE(All(ColumnLine(4), colours::Black));
  EXPECT_TRUE(All(RowLine(6), GlyphGrid::kBaselineColour));
  EXPECT_EQ(ui.glyphWidthValue->text(), QStringLiteral("Ширина - 5  База - 6"));

  // Undone to the start, the grid is the grid of a set without metrics.
  while (ws.font.HasMetrics()) ui.undoAction->trigger();
  EXPECT_TRUE(Grid().Image() == plain);
  EXPECT_TRUE(ui.glyphWidthValue->isHidden());
}

// Over lit cells a one-pixel line is lost: each mark takes the pixels of
// the cells beside it too, and a click there still acts on the cell.
TEST_F(MetricsWindowTest, MarksShowOverLitCells) {
  AcceptNewSet("5", "7", "16");
  for (int r : {5, 6}) editor->PressDot(1, r, false);
  for (int c : {3, 4}) editor->PressDot(c, 2, false);
  Entry("Уже")->trigger();                 // the red line at x = 80
  Entry("Базовая линия выше")->trigger();  // the blue line at y = 120
  for (int x = 21; x < 40; ++x) {
    EXPECT_EQ(Grid().Pixel(x, 118), colours::Black) << x;
    for (int y : {119, 120, 121}) EXPECT_EQ(Grid().Pixel(x, y), GlyphGrid::kBaselineColour) << x;
    EXPECT_EQ(Grid().Pixel(x, 122), colours::Black) << x;
  }
  for (int y = 41; y < 60; ++y) {
    EXPECT_EQ(Grid().Pixel(78, y), colours::Black) << y;
    for (int x : {79, 80, 81}) EXPECT_EQ(Grid().Pixel(x, y), GlyphGrid::kAdvanceColour) << y;
    EXPECT_EQ(Grid().Pixel(82, y), colours::Black) << y;
  }
  EXPECT_TRUE(ui.grid->ShowsBlackAt(25, 121));
  EXPECT_FALSE(ui.grid->ShowsBlackAt(45, 121)) << "cell (2, 6) is white";
  main->onGridPress(Qt::LeftButton, 45, 121);
  EXPECT_EQ(ws.edit.EditMatrix[2][6], 1);
  // Back to the default, the cells are whole again.
  Entry("Базовая линия ниже")->trigger();
  Entry("Шире")->trigger();
  for (int x = 21; x < 40; ++x) EXPECT_EQ(Grid().Pixel(x, 119), colours::Black) << x;
  for (int y = 41; y < 60; ++y) EXPECT_EQ(Grid().Pixel(79, y), colours::Black) << y;
  EXPECT_EQ(Grid().Pixel(45, 121), colours::Black);
}

// The panel's fourth line holds both numbers at the largest size.
TEST_F(MetricsWindowTest, WidthAndBaselineFitThePanel) {
  AcceptNewSet("32", "32", "16");
  Entry("Уже")->trigger();
  Entry("Базовая линия выше")->trigger();
  EXPECT_EQ(ui.glyphWidthValue->text(), QStringLiteral("Ширина - 31  База - 31"));
  EXPECT_LE(ui.glyphWidthValue->sizeHint().width(), ui.glyphWidthValue->width());
  EXPECT_LE(ui.glyphWidthValue->geometry().right(), ui.infoPanel->width() - 2);
  EXPECT_LE(ui.glyphWidthValue->geometry().bottom(), ui.infoPanel->height() - 2);
}

// An entry that would do nothing is greyed, as the glyph, the switch, the
// size and undo take it to its limit and back.
TEST_F(MetricsWindowTest, EntriesAtTheirLimitsAreGreyed) {
  const auto enabled = [&] {
    std::string out;
    for (const char* text :
         {"Уже", "Шире", "Ширина по рисунку", "Базовая линия выше", "Базовая линия ниже"})
      out += Entry(text)->isEnabled() ? '+' : '-';
    return out;
  };
  EXPECT_EQ(enabled(), "-----") << "before any set";
  AcceptNewSet("3", "3", "16");
  EXPECT_EQ(enabled(), "+-++-");
  Entry("Уже")->trigger();
  EXPECT_EQ(enabled(), "++++-");
  Entry("Уже")->trigger();
  EXPECT_EQ(enabled(), "-+++-") << "one column";
  Entry("Базовая линия выше")->trigger();
  EXPECT_EQ(enabled(), "-++++");
  Entry("Базовая линия выше")->trigger();
  EXPECT_EQ(enabled(), "-++-+") << "the baseline under the first row";
  EXPECT_EQ(ws.font.Ascent(), 1);
  // Glyph 1 is at full width: "Шире" goes, unless the whole set has room.
  main->onTablePress(Qt::LeftButton, 2 * kCellSize + 5, kCellSize + 5);
  ASSERT_EQ(ws.edit.CurrentGlyph, 1);
  EXPECT_EQ(enabled(), "+-+-+");
  ui.wholeSetAction->setChecked(true);
  EXPECT_EQ(enabled(), "+++-+") << "glyph 0 can grow";
  ui.wholeSetAction->setChecked(false);
  Entry("Базовая линия ниже")->trigger();
  EXPECT_EQ(enabled(), "+-+++");
  main->onWider();  // X+: every glyph at the default grows with it
  EXPECT_EQ(ws.font.Width(1), 4);
  EXPECT_EQ(enabled(), "+-+++");
}

TEST_F(MetricsWindowTest, TheWidthCommandsFollowTheWholeSetSwitch) {
  AcceptNewSet("6", "8", "20");
  ui.wholeSetAction->setChecked(true);
  Entry("Уже")->trigger();
  for (int g = 0; g < 20; ++g) EXPECT_EQ(ws.font.Width(g), 5) << g;
  EXPECT_EQ(ws.font.Width(20), 6);
  EXPECT_EQ(editor->history().stack().undoText(), QStringLiteral("Уже"));
}

// "Пропорционально" in "Правка" makes the next fill from a font take each
// glyph's advance; the new-set window's own options are kept beside it.
TEST_F(MetricsWindowTest, TheProportionalFillFromTheEditMenu) {
  QAction* proportional = Entry("Пропорционально");
  ASSERT_TRUE(proportional->isCheckable());
  EXPECT_TRUE(proportional->isEnabled()) << "an option for the next fill, before any set";
  proportional->setChecked(true);
  ChosenFont font;
  font.face = "DejaVu Sans";
  font.pixelSize = 11;
  platform.fontAnswers.push_back(font);
  main->onNewSet();
  newSet->m_widthField->setText("12");
  newSet->m_heightField->setText("14");
  newSet->m_baselineButton->setChecked(true);
  newSet->onAcceptWithFont();
  EXPECT_TRUE(editor->fillOptions().proportional);
  EXPECT_EQ(editor->fillOptions().vertical, VerticalPlacement::Baseline);
  EXPECT_LT(ws.font.Width('i'), ws.font.Width('m'));
  EXPECT_LT(ws.font.Ascent(), 14);
  EXPECT_FALSE(ui.glyphWidthValue->isHidden());

  proportional->setChecked(false);
  platform.fontAnswers.push_back(font);
  main->onNewSet();
  newSet->m_topButton->setChecked(true);
  newSet->onAcceptWithFont();
  EXPECT_FALSE(ws.font.HasMetrics());
  EXPECT_TRUE(ui.glyphWidthValue->isHidden());
}

}  // namespace
