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
    for (QAction* a : main->m_editMenu->actions())
      if (a->text() == QString::fromUtf8(text)) return a;
    ADD_FAILURE() << text;
    return nullptr;
  }
  const Raster& Grid() const { return std::as_const(*main->m_grid).Picture(); }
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
  for (const char* text :
       {"Уже", "Шире", "Ширина по рисунку", "Базовая линия выше", "Базовая линия ниже"})
    EXPECT_TRUE(Entry(text)->isEnabled()) << text;
  EXPECT_TRUE(main->m_glyphWidthValue->isHidden());

  Entry("Уже")->trigger();
  Entry("Базовая линия выше")->trigger();
  EXPECT_TRUE(All(ColumnLine(4), GlyphGrid::kAdvanceColour)) << "after column 3";
  EXPECT_TRUE(All(RowLine(6), GlyphGrid::kBaselineColour)) << "under row 5";
  EXPECT_TRUE(All(ColumnLine(3), colours::Black));
  EXPECT_FALSE(main->m_glyphWidthValue->isHidden());
  EXPECT_EQ(main->m_glyphWidthValue->text(), QStringLiteral("Ширина - 4"));
  // A click on a mark acts as on a grid line: it clears the cell after it.
  EXPECT_TRUE(main->m_grid->ShowsBlackAt(kCellSize * 4, 5));

  // Another glyph has its own width: the mark goes, the baseline stays.
  main->onTablePress(Qt::LeftButton, 2 * kCellSize + 5, kCellSize + 5);
  EXPECT_EQ(ws.edit.CurrentGlyph, 1);
  EXPECT_TRUE(All(ColumnLine(4), colours::Black));
  EXPECT_TRUE(All(RowLine(6), GlyphGrid::kBaselineColour));
  EXPECT_EQ(main->m_glyphWidthValue->text(), QStringLiteral("Ширина - 5"));

  // Undone to the start, the grid is the grid of a set without metrics.
  while (ws.font.HasMetrics()) main->m_undoAction->trigger();
  EXPECT_TRUE(Grid().Image() == plain);
  EXPECT_TRUE(main->m_glyphWidthValue->isHidden());
}

TEST_F(MetricsWindowTest, TheWidthCommandsFollowTheWholeSetSwitch) {
  AcceptNewSet("6", "8", "20");
  main->m_wholeSetAction->setChecked(true);
  Entry("Уже")->trigger();
  for (int g = 0; g < 20; ++g) EXPECT_EQ(ws.font.Width(g), 5) << g;
  EXPECT_EQ(ws.font.Width(20), 6);
  EXPECT_EQ(editor->history().stack().undoText(), QStringLiteral("Уже"));
}

// "пропорционально" in "Правка" makes the next fill from a font take each
// glyph's advance; the new-set window's own options are kept beside it.
TEST_F(MetricsWindowTest, TheProportionalFillFromTheEditMenu) {
  QAction* proportional = Entry("пропорционально");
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
  EXPECT_FALSE(main->m_glyphWidthValue->isHidden());

  proportional->setChecked(false);
  platform.fontAnswers.push_back(font);
  main->onNewSet();
  newSet->m_topButton->setChecked(true);
  newSet->onAcceptWithFont();
  EXPECT_FALSE(ws.font.HasMetrics());
  EXPECT_TRUE(main->m_glyphWidthValue->isHidden());
}

}  // namespace
