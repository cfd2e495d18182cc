// The baseline and the advances through the editor's commands: their
// limits, the whole set, one undo step each, and the set file round trip.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "editor.h"
#include "formats/set_file.h"
#include "glyph_picture.h"
#include "scripted_platform.h"

namespace {

class MetricsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    editor.NewSet("8", "10", "16", false);
    editor.SelectTableCell(2, 0, false);  // glyph 2
  }
  int Steps() const { return editor.history().stack().count(); }
  QString UndoText() const { return editor.history().stack().undoText(); }

  Workspace ws;
  ScriptedPlatform platform;
  Editor editor{ws, platform};
};

TEST_F(MetricsTest, EachCommandIsOneNamedStepWithinItsLimits) {
  struct Row {
    const char* step;
    std::function<void()> command;
    int width2, ascent;  // after the command, from width 8 and ascent 10
  };
  const Row rows[] = {
      {"Уже", [&] { editor.StepGlyphWidth(-1, false); }, 7, 10},
      {"Шире", [&] { editor.StepGlyphWidth(+1, false); }, 8, 10},
      {"Базовая линия выше", [&] { editor.StepBaseline(-1); }, 8, 9},
      {"Базовая линия ниже", [&] { editor.StepBaseline(+1); }, 8, 10},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    const Workspace before = ws;
    const int steps = Steps();
    row.command();
    // At the edge of 1..X or 1..Y a command changes nothing and is no step.
    const bool changed =
        ws.font.Width(2) != before.font.Width(2) || ws.font.Ascent() != before.font.Ascent();
    EXPECT_EQ(Steps(), steps + (changed ? 1 : 0));
    if (changed) {
      EXPECT_EQ(UndoText().toStdString(), row.step);
    }
    EXPECT_EQ(ws.font.Width(2), row.width2);
    EXPECT_EQ(ws.font.Ascent(), row.ascent);
    EXPECT_EQ(ws.font.Width(3), 8) << "another glyph";
  }
  // Down to 1 column and 1 row, and no further.
  for (int i = 0; i < 12; ++i) editor.StepGlyphWidth(-1, false);
  for (int i = 0; i < 12; ++i) editor.StepBaseline(-1);
  EXPECT_EQ(ws.font.Width(2), 1);
  EXPECT_EQ(ws.font.Ascent(), 1);
  // Every step undone gives the set without metrics back.
  while (editor.history().stack().canUndo() && ws.font.HasMetrics())
    editor.history().stack().undo();
  EXPECT_FALSE(ws.font.HasMetrics());
  EXPECT_TRUE(ws.font.Metrics == FontMetrics{});
}

TEST_F(MetricsTest, WidthFromDrawing) {
  // Glyph 2 on the grid: ink up to column 3 gives 5; glyph 3 stored with ink
  // in its last column gives X; glyph 4 has no ink and keeps its width.
  editor.PressDot(3, 4, false);
  ws.font.GlyphSet[3][7][0] = 1;
  ws.font.SetWidth(4, 6);
  ws.font.GlyphSet[5][1][9] = 1;
  editor.WidthFromDrawing(false);
  EXPECT_EQ(ws.font.Width(2), 5);
  EXPECT_EQ(ws.font.Width(3), 8) << "only the current glyph";
  EXPECT_EQ(UndoText(), QStringLiteral("Ширина по рисунку"));
  const int steps = Steps();
  editor.WidthFromDrawing(true);
  EXPECT_EQ(Steps(), steps + 1) << "the whole set in one step";
  EXPECT_EQ(ws.font.Width(2), 5) << "the grid's dots, not the stored glyph's";
  EXPECT_EQ(ws.font.Width(3), 8);
  EXPECT_EQ(ws.font.Width(4), 6);
  EXPECT_EQ(ws.font.Width(5), 3);
  EXPECT_EQ(ws.font.Width(0), 8);
}

// A width of 0 (a mark that leaves the pen): "Ширина по рисунку" keeps it,
// with ink or without, and so does "Уже"; "Шире" makes it 1 column.
TEST_F(MetricsTest, AWidthOf0StaysUnderTheDrawingAndNarrowerAndWiderLeavesIt) {
  editor.PressDot(1, 0, false);  // glyph 2, the current, has ink
  ws.font.Metrics.SetZeroWidth(2);
  ws.font.Metrics.SetZeroWidth(3);  // no ink
  ws.font.GlyphSet[4][2][0] = 1;
  ws.font.Metrics.SetZeroWidth(4);  // ink, not current
  editor.WidthFromDrawing(true);
  for (int g : {2, 3, 4}) EXPECT_EQ(ws.font.Width(g), 0) << g;
  EXPECT_EQ(ws.font.Width(5), 8);
  const int steps = Steps();
  editor.StepGlyphWidth(-1, false);
  EXPECT_EQ(ws.font.Width(2), 0);
  EXPECT_EQ(Steps(), steps) << "no change, no step";
  editor.StepGlyphWidth(-1, true);
  for (int g : {2, 3, 4}) EXPECT_EQ(ws.font.Width(g), 0) << g;
  EXPECT_EQ(ws.font.Width(5), 7);
  editor.StepGlyphWidth(+1, false);
  EXPECT_EQ(ws.font.Width(2), 1);
  EXPECT_EQ(UndoText(), QStringLiteral("Шире"));
  editor.history().stack().undo();
  EXPECT_EQ(ws.font.Width(2), 0);
}

TEST_F(MetricsTest, TheWholeSetIsItsGlyphsAndTheCurrentOne) {
  editor.SelectTableCell(4, 1, false);  // glyph 20, outside the 16 of the set
  editor.StepGlyphWidth(-1, true);
  for (int g = 0; g < 16; ++g) EXPECT_EQ(ws.font.Width(g), 7) << g;
  EXPECT_EQ(ws.font.Width(20), 7);
  EXPECT_EQ(ws.font.Width(17), 8);
  editor.history().stack().undo();
  for (int g = 0; g < kMaxGlyphs; ++g) EXPECT_EQ(ws.font.Width(g), 8) << g;
}

TEST_F(MetricsTest, MetricsAreUnsavedWorkAndComeBackFromTheSetFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string path = QDir(dir.path()).filePath("m.sam").toStdString();
  platform.saveAnswers.push_back(path);
  editor.SaveSet();
  EXPECT_FALSE(editor.IsModified());
  editor.StepBaseline(-1);
  editor.StepGlyphWidth(-1, false);
  EXPECT_TRUE(editor.IsModified());
  editor.SaveSetInPlace();
  EXPECT_FALSE(editor.IsModified());
  const Font saved = ws.font;
  editor.NewSet("8", "10", "16", false);
  EXPECT_FALSE(ws.font.HasMetrics()) << "a new set starts without metrics";
  editor.LoadSetFrom(path);
  EXPECT_EQ(ws.font.Ascent(), 9);
  EXPECT_EQ(ws.font.Width(2), 7);
  EXPECT_TRUE(ws.font.Metrics == saved.Metrics);
}

TEST_F(MetricsTest, ASmallerSizeKeepsWhatStillFits) {
  editor.StepGlyphWidth(-1, false);  // 7
  editor.StepBaseline(-1);           // 9
  editor.StepWidth(-1);              // X 7: the width is X now
  editor.StepHeight(-1);             // Y 9
  EXPECT_FALSE(ws.font.HasMetrics());
  editor.StepWidth(+1);
  editor.StepHeight(+1);
  EXPECT_EQ(ws.font.Width(2), 8) << "what did not fit stays the default";
  EXPECT_EQ(ws.font.Ascent(), 10);
  // Undone step by step, the metrics come back with the sizes.
  for (int i = 0; i < 4; ++i) editor.history().stack().undo();
  EXPECT_EQ(ws.font.Width(2), 7);
  EXPECT_EQ(ws.font.Ascent(), 9);
}

}  // namespace
