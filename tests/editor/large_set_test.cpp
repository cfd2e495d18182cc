// The editor's commands on the largest set, 32 x 32 dots: every one reaches
// the whole X by Y, the last row and column included.

#include <gtest/gtest.h>

#include "editor.h"
#include "scripted_platform.h"

namespace {

class LargeSetCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    editor.NewSet("32", "32", "256", false);
    editor.SelectTableCell(1, 4, false);  // glyph 65, so that a store writes it
  }
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor{ws, platform};
  const DotMatrix& grid() const { return ws.edit.EditMatrix; }
};

// An ellipse traced corner to corner touches all four edges of the 32 x 32.
TEST_F(LargeSetCommands, AShapeSpansTheWholeGrid) {
  editor.ChooseTool(Tool::Ellipse);
  editor.MovePointer(0, 0);
  editor.ClickShape();
  editor.MovePointer(31, 31);
  editor.ClickShape();
  editor.PressShapeKey(13);
  bool left = false, right = false, top = false, bottom = false;
  for (int k = 0; k < 32; ++k) {
    left |= grid()[0][k] == 1;
    right |= grid()[31][k] == 1;
    top |= grid()[k][0] == 1;
    bottom |= grid()[k][31] == 1;
  }
  EXPECT_TRUE(left && right && top && bottom);
  EXPECT_EQ(grid()[16][16], 0) << "an outline, not a filled ellipse";
}

// Transforms, the shift buttons, X- and X+ and the width from the drawing
// reach column and row 31; one undo takes each back.
TEST_F(LargeSetCommands, TransformsShiftsSizesAndWidthsReachTheLastRowAndColumn) {
  editor.PressDot(31, 0, false);  // top right
  editor.Transform(GlyphTransform::RotateClockwise, false);
  EXPECT_EQ(grid()[31][31], 1) << "to the bottom right";
  EXPECT_EQ(grid()[31][0], 0);
  editor.Transform(GlyphTransform::ShiftRight, false);
  EXPECT_EQ(grid()[0][31], 1) << "column 31 wraps round to column 0";
  editor.history().stack().undo();
  EXPECT_EQ(grid()[31][31], 1);

  // An arrow that would push the lit dot off the grid does nothing.
  const Workspace before = ws;
  editor.Shift(ShiftDirection::Right);
  EXPECT_EQ(ws.edit.EditMatrix, before.edit.EditMatrix);
  editor.Shift(ShiftDirection::Left);
  EXPECT_EQ(grid()[30][31], 1);

  // X+ at the limit does nothing; X- keeps column 31, X+ shows it again.
  editor.StoreGlyph();
  const int steps = editor.history().stack().count();
  editor.StepWidth(+1);
  EXPECT_EQ(ws.font.X, 32);
  EXPECT_EQ(editor.history().stack().count(), steps);
  editor.PressDot(31, 5, false);
  editor.StoreGlyph();
  editor.StepWidth(-1);
  EXPECT_EQ(ws.font.X, 31);
  editor.StepWidth(+1);
  EXPECT_EQ(ws.font.GlyphSet[ws.edit.CurrentGlyph][31][5], 1);

  // Ink up to column 28 makes a width of 30: the ink and a column of space.
  editor.PressDot(31, 5, true);
  editor.PressDot(30, 31, true);
  editor.PressDot(28, 3, false);
  editor.WidthFromDrawing(false);
  EXPECT_EQ(ws.font.Width(ws.edit.CurrentGlyph), 30);
}

// A set-wide transform of all 256 glyphs of 32 x 32 is one step that undo
// and redo walk exactly.
TEST_F(LargeSetCommands, ASetWideTransformIsOneStep) {
  for (int g = 0; g < kMaxGlyphs; ++g) ws.font.GlyphSet[g][g % 32][(g * 7) % 32] = 1;
  const Workspace start = ws;
  const int steps = editor.history().stack().count();
  editor.Transform(GlyphTransform::MirrorTopBottom, true);
  EXPECT_EQ(editor.history().stack().count(), steps + 1);
  for (int g = 0; g < kMaxGlyphs; ++g)
    EXPECT_EQ(ws.font.GlyphSet[g][g % 32][31 - (g * 7) % 32], 1) << g;
  const Workspace after = ws;
  editor.history().stack().undo();
  EXPECT_EQ(ws.font.GlyphSet, start.font.GlyphSet);
  editor.history().stack().redo();
  EXPECT_EQ(ws.font.GlyphSet, after.font.GlyphSet);
}

}  // namespace
