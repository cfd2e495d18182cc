// Unsaved work: the set against its file, the grid against its glyph, saving
// in place, and the question before work would be lost.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "editor.h"
#include "file_io.h"
#include "scripted_platform.h"
#include "set_file.h"

namespace {

class UnsavedWorkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    editor.NewSet("5", "7", "16", false);
  }
  std::string PathOf(const char* name) const {
    return QDir(dir.path()).filePath(name).toStdString();
  }
  // Saved through the dialog under `name`.
  std::string SaveAs(const char* name) {
    const std::string path = PathOf(name);
    platform.saveAnswers.push_back(path);
    editor.SaveSet();
    return path;
  }
  std::string FileBytes(const std::string& path) {
    const FileReadResult file = ReadWholeFile(path);
    EXPECT_TRUE(file.ok) << file.error;
    return file.bytes;
  }

  QTemporaryDir dir;
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor{ws, platform};
};

// Only what a set file holds marks the set; what the grid holds is told apart.
TEST_F(UnsavedWorkTest, TheMarkFollowsWhatTheFileHolds) {
  SaveAs("a.sam");
  const struct {
    const char* name;
    std::function<void()> command;
    bool modified;
    bool gridDirty;
  } rows[] = {
      {"a glyph chosen in the table", [&] { editor.SelectTableCell(3, 0, false); }, false, false},
      {"a glyph chosen in the browse window", [&] { editor.SelectEntry(5, true); }, false, false},
      {"a tool",
       [&] {
         editor.ChooseTool(Tool::Line);
         editor.ChooseTool(Tool::Point);
       },
       false, false},
      {"the layout", [&] { editor.ChooseOrientation(Orientation::G); }, false, false},
      {"X+", [&] { editor.StepWidth(+1); }, true, false},
      {"X- back to the file's width", [&] { editor.StepWidth(-1); }, false, false},
      {"copy mode", [&] { editor.SelectTableCell(1, 0, true); }, false, false},
      {"a dot drawn", [&] { editor.PressDot(1, 1, false); }, false, true},
      {"the dot stored", [&] { editor.StoreGlyph(); }, true, false},
      {"undone", [&] { editor.history().stack().undo(); }, false, true},
      {"redone", [&] { editor.history().stack().redo(); }, true, false},
      {"the count", [&] { editor.EnterGlyphCount("20"); }, true, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    row.command();
    EXPECT_EQ(editor.IsModified(), row.modified);
    EXPECT_EQ(editor.GridHoldsUnstoredDots(), row.gridDirty);
  }
}

TEST_F(UnsavedWorkTest, SavingClearsTheMarkButNotTheGrids) {
  editor.SelectTableCell(2, 0, false);
  editor.PressDot(0, 0, false);
  editor.StoreGlyph();
  editor.PressDot(1, 0, false);
  EXPECT_TRUE(editor.IsModified());
  SaveAs("b.sam");
  EXPECT_FALSE(editor.IsModified());
  EXPECT_TRUE(editor.GridHoldsUnstoredDots()) << "the second dot was never stored";
}

TEST_F(UnsavedWorkTest, SaveInPlaceWritesTheSetFileWithoutAQuestion) {
  // No file yet: as "Сохранить набор".
  platform.saveAnswers.push_back(PathOf("first.sam"));
  editor.SaveSetInPlace();
  ASSERT_EQ(platform.saveRequests.size(), 1u);
  EXPECT_EQ(platform.saveRequests[0].presetName, "5x7_16_.sam");

  editor.SelectTableCell(0, 0, false);
  editor.PressDot(2, 3, false);
  editor.StoreGlyph();
  editor.SaveSetInPlace();
  EXPECT_EQ(platform.saveRequests.size(), 1u) << "no dialog once the set has its file";
  EXPECT_EQ(FileBytes(PathOf("first.sam")), WriteSetFile(ws.font));
  EXPECT_FALSE(editor.IsModified());

  // A set loaded from a file goes back into it.
  const std::string other = PathOf("other.sam");
  ASSERT_FALSE(SaveFileSafely(other, WriteSetFile(ws.font)).has_value());
  platform.openAnswers.push_back(other);
  editor.LoadSet();
  editor.StepHeight(+1);
  editor.SaveSetInPlace();
  EXPECT_EQ(platform.saveRequests.size(), 1u);
  EXPECT_EQ(FileBytes(other), WriteSetFile(ws.font));
  EXPECT_EQ(editor.documentFileName(), "other.sam");

  // A HEX file is no set file: the next save in place asks.
  const std::string hex = PathOf("font.heh");
  platform.saveAnswers.push_back(hex);
  editor.SaveHex();
  platform.openAnswers.push_back(hex);
  editor.LoadHex();
  ASSERT_TRUE(platform.errors.empty()) << platform.errors.front();
  platform.saveAnswers.push_back(std::nullopt);
  editor.SaveSetInPlace();
  EXPECT_EQ(platform.saveRequests.size(), 3u);

  // A new set starts without a file too.
  editor.NewSet("6", "6", "8", false);
  platform.saveAnswers.push_back(std::nullopt);
  editor.SaveSetInPlace();
  EXPECT_EQ(platform.saveRequests.size(), 4u);
}

TEST_F(UnsavedWorkTest, SaveInPlaceThatFailsKeepsTheMarkAndSaysWhy) {
  SaveAs("c.sam");
  editor.StepWidth(+1);
  ASSERT_TRUE(QDir(dir.path()).removeRecursively());
  editor.SaveSetInPlace();
  EXPECT_EQ(platform.errors.size(), 1u);
  EXPECT_TRUE(editor.IsModified());
}

TEST_F(UnsavedWorkTest, NothingToLoseAsksNothing) {
  EXPECT_TRUE(editor.MayDiscardWork()) << "a new set never touched";
  SaveAs("d.sam");
  editor.SelectTableCell(4, 0, false);
  EXPECT_TRUE(editor.MayDiscardWork());
  EXPECT_EQ(platform.saveChangesQuestions, 0);
}

TEST_F(UnsavedWorkTest, TheAnswersToSaveChanges) {
  const std::string path = SaveAs("e.sam");
  editor.SelectTableCell(1, 0, false);
  editor.PressDot(0, 0, false);  // on the grid only

  platform.saveChangesAnswers = {Platform::UnsavedWork::Cancel};
  EXPECT_FALSE(editor.MayDiscardWork());
  platform.saveChangesAnswers = {Platform::UnsavedWork::Discard};
  EXPECT_TRUE(editor.MayDiscardWork());
  EXPECT_EQ(platform.saveChangesQuestions, 2);
  EXPECT_EQ(FileBytes(path), WriteSetFile(ws.font)) << "nothing written on either answer";

  // "Сохранить" stores the grid into its glyph, then writes the set's file.
  platform.saveChangesAnswers = {Platform::UnsavedWork::Save};
  EXPECT_TRUE(editor.MayDiscardWork());
  EXPECT_EQ(ws.font.GlyphSet[1][0][0], 1);
  EXPECT_FALSE(editor.IsModified());
  EXPECT_FALSE(editor.GridHoldsUnstoredDots());
  EXPECT_EQ(FileBytes(path), WriteSetFile(ws.font));
  EXPECT_EQ(platform.saveRequests.size(), 1u) << "no dialog: the set has its file";
}

TEST_F(UnsavedWorkTest, ASaveThatDoesNotHappenKeepsTheWork) {
  editor.StepWidth(+1);
  // Cancelled in the save dialog of a set without a file.
  platform.saveChangesAnswers = {Platform::UnsavedWork::Save};
  platform.saveAnswers.push_back(std::nullopt);
  EXPECT_FALSE(editor.MayDiscardWork());
  // A save that fails.
  platform.saveChangesAnswers = {Platform::UnsavedWork::Save};
  platform.saveAnswers.push_back(PathOf("no/such/folder/f.sam"));
  EXPECT_FALSE(editor.MayDiscardWork());
  EXPECT_EQ(platform.errors.size(), 1u);
  // Only the grid differs, and the save dialog is cancelled: still no quit.
  SaveAs("g.sam");
  editor.NewSet("5", "7", "16", false);
  editor.PressDot(0, 0, false);
  platform.saveChangesAnswers = {Platform::UnsavedWork::Save};
  platform.saveAnswers.push_back(std::nullopt);
  EXPECT_FALSE(editor.MayDiscardWork());
}

}  // namespace
