// The editor's commands on the largest sets, 32 x 32 and 64 x 64 dots:
// every one reaches the whole X by Y, the last row and column included.

#include <gtest/gtest.h>

#include "editor.h"
#include "scripted_platform.h"

namespace {

class LargeSetCommands : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    editor.NewSet(std::to_string(n), std::to_string(n), "256", false);
    editor.SelectTableCell(1, 4, false);  // glyph 65, so that a store writes it
  }
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor{ws, platform};
  const DotMatrix& grid() const { return ws.edit.EditMatrix; }
  const int n = GetParam();
};

// An ellipse traced corner to corner touches all four edges of the n x n.
TEST_P(LargeSetCommands, AShapeSpansTheWholeGrid) {
  editor.ChooseTool(Tool::Ellipse);
  editor.MovePointer(0, 0);
  editor.ClickShape();
  editor.MovePointer(n - 1, n - 1);
  editor.ClickShape();
  editor.PressShapeKey(13);
  bool left = false, right = false, top = false, bottom = false;
  for (int k = 0; k < n; ++k) {
    left |= grid()[0][k] == 1;
    right |= grid()[n - 1][k] == 1;
    top |= grid()[k][0] == 1;
    bottom |= grid()[k][n - 1] == 1;
  }
  EXPECT_TRUE(left && right && top && bottom);
  EXPECT_EQ(grid()[n / 2][n / 2], 0) << "an outline, not a filled ellipse";
}

// Transforms, the shift buttons, X- and X+ and the width from the drawing
// reach column and row n - 1; one undo takes each back.
TEST_P(LargeSetCommands, TransformsShiftsSizesAndWidthsReachTheLastRowAndColumn) {
  editor.PressDot(n - 1, 0, false);  // top right
  editor.Transform(GlyphTransform::RotateClockwise, false);
  EXPECT_EQ(grid()[n - 1][n - 1], 1) << "to the bottom right";
  EXPECT_EQ(grid()[n - 1][0], 0);
  editor.Transform(GlyphTransform::ShiftRight, false);
  EXPECT_EQ(grid()[0][n - 1], 1) << "the last column wraps round to column 0";
  editor.history().stack().undo();
  EXPECT_EQ(grid()[n - 1][n - 1], 1);

  // An arrow that would push the lit dot off the grid does nothing.
  const Workspace before = ws;
  editor.Shift(ShiftDirection::Right);
  EXPECT_EQ(ws.edit.EditMatrix, before.edit.EditMatrix);
  editor.Shift(ShiftDirection::Left);
  EXPECT_EQ(grid()[n - 2][n - 1], 1);

  // X+ at the limit does nothing (below it, X+ and X- are a step each); X-
  // keeps the last column, X+ shows it again.
  editor.StoreGlyph();
  const int steps = editor.history().stack().count();
  editor.StepWidth(+1);
  if (n < kMaxDots) {
    EXPECT_EQ(ws.font.X, n + 1);
    editor.StepWidth(-1);
    EXPECT_EQ(editor.history().stack().count(), steps + 2);
  } else {
    EXPECT_EQ(editor.history().stack().count(), steps);
  }
  EXPECT_EQ(ws.font.X, n);
  editor.PressDot(n - 1, 5, false);
  editor.StoreGlyph();
  editor.StepWidth(-1);
  EXPECT_EQ(ws.font.X, n - 1);
  editor.StepWidth(+1);
  EXPECT_EQ(ws.font.GlyphSet[ws.edit.CurrentGlyph][n - 1][5], 1);

  // Ink up to column n - 4 makes a width of n - 2: the ink and a column of space.
  editor.PressDot(n - 1, 5, true);
  editor.PressDot(n - 2, n - 1, true);
  editor.PressDot(n - 4, 3, false);
  editor.WidthFromDrawing(false);
  EXPECT_EQ(ws.font.Width(ws.edit.CurrentGlyph), n - 2);
}

// A set-wide transform of all 256 glyphs of n x n is one step that undo
// and redo walk exactly.
TEST_P(LargeSetCommands, ASetWideTransformIsOneStep) {
  for (int g = 0; g < kMaxGlyphs; ++g) ws.font.GlyphSet[g][g % n][(g * 7) % n] = 1;
  const Workspace start = ws;
  const int steps = editor.history().stack().count();
  editor.Transform(GlyphTransform::MirrorTopBottom, true);
  EXPECT_EQ(editor.history().stack().count(), steps + 1);
  for (int g = 0; g < kMaxGlyphs; ++g)
    EXPECT_EQ(ws.font.GlyphSet[g][g % n][n - 1 - (g * 7) % n], 1) << g;
  const Workspace after = ws;
  editor.history().stack().undo();
  EXPECT_EQ(ws.font.GlyphSet, start.font.GlyphSet);
  editor.history().stack().redo();
  EXPECT_EQ(ws.font.GlyphSet, after.font.GlyphSet);
}

INSTANTIATE_TEST_SUITE_P(Sides, LargeSetCommands, ::testing::Values(32, kMaxDots));

}  // namespace
