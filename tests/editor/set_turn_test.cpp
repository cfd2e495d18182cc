// "Повернуть набор на 90° вправо" and "... влево": one step that turns the
// set and the grid with it, undone and redone exactly.
#include <gtest/gtest.h>

#include <string>

#include "editor.h"
#include "glyph_picture.h"
#include "scripted_platform.h"
#include "workspace_compare.h"

namespace {

const char* const kLetterF5x7 =
    "#####\n"
    "#....\n"
    "#....\n"
    "####.\n"
    "#....\n"
    "#....\n"
    "#....";

class SetTurnCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    editor.NewSet("5", "7", "16", false);
    FillRandomly(ws.font.GlyphSet, 21);
    ws.font.GlyphSet[2] = DotsAroundPicture(kLetterF5x7, 22);
    ws.font.SetWidth(1, 3);
    ws.font.SetAscent(5);
    editor.SelectTableCell(2, 0, false);
    // A dot drawn and not stored: it turns with the grid and stays unstored.
    editor.PressDot(4, 6, false);
    steps = editor.history().stack().count();
  }

  Workspace ws;
  ScriptedPlatform platform;
  Editor editor{ws, platform};
  int steps = 0;  // those of the set-up
};

TEST_F(SetTurnCommandTest, OneStepTurnsTheSetAndTheGridUndoneAndRedone) {
  ASSERT_TRUE(editor.CanTurnSet());
  ASSERT_TRUE(editor.GridHoldsUnstoredDots());
  struct Row {
    bool right;
    const char* step;
    const char* grid;  // the letter with its unstored dot at the bottom right, turned
  };
  const Row rows[] = {
      {true, "Повернуть набор на 90° вправо",
       "#######\n"
       "...#..#\n"
       "...#..#\n"
       "...#..#\n"
       "#.....#"},
      {false, "Повернуть набор на 90° влево",
       "#.....#\n"
       "#..#...\n"
       "#..#...\n"
       "#..#...\n"
       "#######"},
  };
  const Workspace before = ws;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.step);
    editor.TurnWholeSet(row.right);
    QUndoStack& stack = editor.history().stack();
    ASSERT_EQ(stack.count(), steps + 1);
    EXPECT_EQ(stack.undoText().toStdString(), row.step);
    Font expected = before.font;
    ASSERT_TRUE(TurnSet(expected, row.right ? 1 : 3));
    EXPECT_EQ(FontDifference(ws.font, expected), "");
    EXPECT_EQ(PictureOfDots(ws.edit.EditMatrix, 7, 5), row.grid);
    EXPECT_TRUE(editor.GridHoldsUnstoredDots());
    EXPECT_EQ(ws.edit.CurrentGlyph, 2);
    EXPECT_EQ(ws.panel.Width, "7");
    EXPECT_EQ(ws.panel.Height, "5");
    EXPECT_EQ(ws.font.Metrics.Ascent, 0);
    const Workspace after = ws;
    stack.undo();
    EXPECT_EQ(WorkspaceDifference(ws, before), "");
    stack.redo();
    EXPECT_EQ(WorkspaceDifference(ws, after), "");
    stack.undo();
  }
}

TEST_F(SetTurnCommandTest, RightThenLeftGivesTheSetAndTheGridBack) {
  // Dots outside X by Y are dropped by a turn; without them the way back is exact.
  for (int g = 0; g < ws.font.GlyphSet.size(); ++g)
    ws.font.GlyphSet[g] = DotsWithinCell(ws.font.GlyphSet[g], 5, 7);
  ws.edit.EditMatrix = DotsWithinCell(ws.edit.EditMatrix, 5, 7);
  ws.font.Metrics = FontMetrics{};
  const Workspace before = ws;
  editor.TurnWholeSet(true);
  editor.TurnWholeSet(false);
  EXPECT_EQ(editor.history().stack().count(), steps + 2);
  EXPECT_EQ(WorkspaceDifference(ws, before), "");
}

TEST(SetTurnCommand, NoneBeforeASetNorWhereTheTurnedSidesWouldPassTheLimits) {
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor{ws, platform};
  EXPECT_FALSE(editor.CanTurnSet());
  const Workspace start = ws;
  editor.TurnWholeSet(true);
  EXPECT_EQ(WorkspaceDifference(ws, start), "");
  EXPECT_EQ(editor.history().stack().count(), 0);

  editor.NewSet("3", "32", "16", false);
  EXPECT_TRUE(editor.CanTurnSet());
  // No size a user can give passes a limit when turned: a shape beyond one
  // stands for a limit below the other side.
  ws.font.X = kMaxDots + 1;
  EXPECT_FALSE(editor.CanTurnSet());
  ws.font.X = 3;
}

}  // namespace
