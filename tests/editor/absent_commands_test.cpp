// An absent code of a single-byte set in the editor: storing the grid into
// it and clearing it make it present, each one step that undoes exactly.
#include <gtest/gtest.h>

#include <string>

#include "editor.h"
#include "font_compare.h"
#include "formats/set_file.h"
#include "scripted_platform.h"
#include "workspace_compare.h"

namespace {

class AbsentCommandsTest : public ::testing::Test {
 public:
  // A 6 x 8 set of Windows-1251 with dots everywhere, codes 0..31 absent
  // (their dots kept in the store), code `current` on the grid.
  void MakeSet(int current) {
    if (editor.IsModified() || editor.GridHoldsUnstoredDots())
      platform.saveChangesAnswers.push_back(Platform::UnsavedWork::Discard);
    editor.NewSet("6", "8", "256", false);
    FillRandomly(ws.font.GlyphSet, 5);
    for (int code = 0; code < 32; ++code) ws.font.Absent.set(static_cast<size_t>(code));
    editor.SelectTableCell(current % 16, current / 16, false);
  }
  QUndoStack& stack() { return editor.history().stack(); }

  Workspace ws;
  ScriptedPlatform platform;
  Editor editor{ws, platform};
};

TEST_F(AbsentCommandsTest, StoringAndClearingMakeACodePresentAndUndoGivesItBack) {
  struct Row {
    const char* name;
    int code;
    bool clear;         // "Обнулить"; else a dot drawn and "Сохранить"
    bool presentAfter;  // the code is present after the command
    bool blankAfter;    // and its stored glyph blank
  };
  const Row rows[] = {
      {"a dot stored into an absent code", 7, false, true, false},
      {"an absent code cleared", 7, true, true, true},
      {"a present code cleared", 65, true, true, false},
      {"a dot stored into a present code", 65, false, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MakeSet(row.code);
    const bool absentBefore = ws.font.IsAbsent(row.code);
    const DotMatrix stored = ws.font.GlyphSet[row.code];
    const Workspace before = ws;
    const int steps = stack().count();
    Change change;
    if (row.clear) {
      change = editor.ClearGlyph();
    } else {
      editor.PressDot(2, 3, ws.edit.EditMatrix[2][3] != 0);
      change = editor.StoreGlyph();
    }
    const Workspace after = ws;
    EXPECT_EQ(ws.font.IsAbsent(row.code), !row.presentAfter);
    EXPECT_EQ(ws.font.CharacterOf(row.code).has_value(), row.presentAfter);
    if (row.blankAfter) {
      // Within X by Y: the dots beyond the size are kept, as by every clear.
      EXPECT_EQ(InkBoxOf(ws.font.GlyphSet[row.code], ws.font.X, ws.font.Y), InkBox{});
    }
    if (row.clear && !absentBefore) {
      EXPECT_EQ(ws.font.GlyphSet[row.code], stored);
    }
    // The table repaints the glyph whose code came.
    if (absentBefore) {
      EXPECT_TRUE(change.facts.glyphs.test(row.code));
    }
    EXPECT_EQ(stack().count(), steps + (row.clear ? 1 : 2));
    EXPECT_EQ(stack().text(stack().count() - 1).toStdString(),
              row.clear ? "Обнулить" : "Сохранить");
    // The other absent codes stay so.
    EXPECT_TRUE(ws.font.IsAbsent(row.code == 7 ? 8 : 7));
    while (stack().index() > steps) stack().undo();
    EXPECT_EQ(WorkspaceDifference(ws, before), "");
    EXPECT_EQ(ws.font.IsAbsent(row.code), absentBefore);
    while (stack().canRedo()) stack().redo();
    EXPECT_EQ(WorkspaceDifference(ws, after), "");
  }
  EXPECT_TRUE(platform.errors.empty());
}

// The set file's match sees a code come: a set loaded with absent codes is
// modified once one is stored into.
TEST_F(AbsentCommandsTest, ACodeThatComesIsAChangeOfTheDocument) {
  MakeSet(3);
  const Font before = ws.font;
  editor.ClearGlyph();
  EXPECT_FALSE(ws.font == before);
  EXPECT_FALSE(StoredSet::Of(before).Matches(ws.font));
}

}  // namespace
