// The pen's column through the editor's commands: one named step each,
// within 0..X-1, undone and redone, and the width from the drawing counted
// from the pen.

#include <gtest/gtest.h>

#include "editor.h"
#include "glyph_picture.h"
#include "scripted_platform.h"

namespace {

class OriginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    editor.NewSet("5", "7", "16", false);
    editor.SelectTableCell(2, 0, false);  // glyph 2
  }
  int Steps() const { return editor.history().stack().count(); }
  QString UndoText() const { return editor.history().stack().undoText(); }

  Workspace ws;
  ScriptedPlatform platform;
  Editor editor{ws, platform};
};

TEST_F(OriginTest, EachStepIsOneNamedStepWithinTheCell) {
  const struct {
    const char* step;
    int move, origin;  // the origin after it, from 0
  } rows[] = {
      {"Начало левее", -1, 0},  {"Начало правее", +1, 1}, {"Начало правее", +1, 2},
      {"Начало правее", +1, 3}, {"Начало правее", +1, 4}, {"Начало правее", +1, 4},
      {"Начало левее", -1, 3},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.step) + " to " + std::to_string(row.origin));
    const int before = ws.font.Origin(), steps = Steps();
    editor.StepOrigin(row.move);
    EXPECT_EQ(ws.font.Origin(), row.origin);
    const bool changed = before != row.origin;
    EXPECT_EQ(Steps(), steps + (changed ? 1 : 0)) << "at its limit a step is none";
    if (changed) {
      EXPECT_EQ(UndoText().toStdString(), row.step);
    }
  }
  EXPECT_EQ(ws.font.Width(2), 5) << "the widths stay";
  // Each step undone moves the pen back by one column; redone, forward.
  for (int origin : {4, 3, 2, 1, 0}) {
    editor.history().stack().undo();
    EXPECT_EQ(ws.font.Origin(), origin);
  }
  editor.history().stack().redo();
  EXPECT_EQ(ws.font.Origin(), 1);
}

TEST_F(OriginTest, TheWidthFromTheDrawingIsCountedFromThePen) {
  ws.edit.EditMatrix =
      DotsFromPicture({"#....", "..#..", ".....", ".....", ".....", ".....", "....."});
  editor.StepOrigin(+1);
  editor.StepOrigin(+1);
  editor.WidthFromDrawing(false);
  // Ink to column 2, a column of space after it: 4 columns from column 0,
  // 2 from the pen at column 2.
  EXPECT_EQ(ws.font.Width(2), 2);
  editor.history().stack().undo();
  EXPECT_EQ(ws.font.Width(2), 5);
  EXPECT_EQ(ws.font.Origin(), 2);
}

}  // namespace
