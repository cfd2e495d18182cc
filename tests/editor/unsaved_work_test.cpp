// Unsaved work: the set against its file, the grid against its glyph, saving
// in place, and the question before work would be lost.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QUndoStack>
#include <functional>

#include "editor.h"
#include "formats/hex_file.h"
#include "formats/set_file.h"
#include "io/file_io.h"
#include "scripted_platform.h"
#include "workspace_compare.h"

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

// The blank start set that a cancelled new-set window leaves is no work of
// the user's: a new set over it asks nothing, until a dot is stored.
TEST(StartSet, TheBlankSetOfACancelledNewSetWindowIsNoWork) {
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor{ws, platform};
  editor.CancelNewSet();
  EXPECT_FALSE(editor.IsModified());
  EXPECT_TRUE(editor.MayDiscardWork());
  editor.NewSet("6", "8", "16", false);
  EXPECT_EQ(platform.saveChangesQuestions, 0);
  EXPECT_EQ(ws.font.X, 6);

  Workspace again;
  Editor other{again, platform};
  other.CancelNewSet();
  other.SelectTableCell(2, 0, false);
  other.ChooseTool(Tool::Point);
  other.PressDot(1, 1, false);
  other.StoreGlyph();
  EXPECT_TRUE(other.IsModified()) << "a stored dot is work";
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

// The files a replacement takes, of the fixture's size (no size question).
class ReplacementTest : public UnsavedWorkTest {
 protected:
  void SetUp() override {
    UnsavedWorkTest::SetUp();
    Workspace other;
    other.font.X = 5;
    other.font.Y = 7;
    other.font.KS = 16;
    other.font.GlyphSet[2][1][1] = 1;
    otherSet = PathOf("other.sam");
    otherHex = PathOf("other.heh");
    font = PathOf("font.bdf");
    ASSERT_FALSE(SaveFileSafely(otherSet, WriteSetFile(other.font)).has_value());
    ASSERT_FALSE(SaveFileSafely(otherHex, WriteHexFile(other.font)).has_value());
    ASSERT_FALSE(
        SaveFileSafely(font,
                       "STARTFONT 2.1\nFONT -T-A-Medium-R-Normal--7-70-72-72-C-50-ISO10646-1\n"
                       "SIZE 7 72 72\nFONTBOUNDINGBOX 5 7 0 0\nSTARTPROPERTIES 2\n"
                       "FONT_ASCENT 7\nFONT_DESCENT 0\nENDPROPERTIES\nCHARS 1\n"
                       "STARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 5 0\n"
                       "BBX 5 7 0 0\nBITMAP\nF8\n88\n88\nF8\n88\n88\n88\nENDCHAR\n"
                       "ENDFONT\n")
            .has_value());
    work = SaveAs("work.sam");
    saved = FileBytes(work);
  }
  // A dot of glyph 1 turned over and stored: the set differs from work.sam.
  void DoWork() {
    editor.SelectTableCell(1, 0, false);
    editor.PressDot(0, 0, ws.edit.EditMatrix[0][0] != 0);
    editor.StoreGlyph();
  }

  struct Replacement {
    const char* name;
    std::function<void()> run;  // queues the answers it needs past the question
  };
  std::vector<Replacement> Replacements() {
    ChosenFont mono;
    mono.face = "DejaVu Sans Mono";
    mono.pixelSize = 7;
    return {
        {"Новый набор", [&] { editor.NewSet("5", "7", "16", false); }},
        {"Новый набор from a font",
         [&, mono] {
           platform.fontAnswers.push_back(mono);
           editor.NewSet("5", "7", "16", true);
         }},
        {"Загрузить набор",
         [&] {
           platform.openAnswers.push_back(otherSet);
           editor.LoadSet();
         }},
        {"Загрузить HEX",
         [&] {
           platform.openAnswers.push_back(otherHex);
           editor.LoadHex();
         }},
        {"Импорт шрифта...",
         [&] {
           platform.openAnswers.push_back(font);
           editor.ImportFont();
         }},
    };
  }

  std::string otherSet, otherHex, font, work, saved;
};

// Unsaved work is never replaced unasked: "Отмена" leaves everything, "Не
// сохранять" replaces it, "Сохранить" saves it into its file first.
TEST_F(ReplacementTest, EveryReplacementAsksFirst) {
  using Answer = Platform::UnsavedWork;
  for (const Replacement& replacement : Replacements()) {
    for (const Answer answer : {Answer::Cancel, Answer::Discard, Answer::Save}) {
      SCOPED_TRACE(std::string(replacement.name) + " answered " +
                   std::to_string(static_cast<int>(answer)));
      if (!editor.IsModified()) DoWork();
      ASSERT_TRUE(editor.IsModified());
      const Workspace before = ws;
      const std::string workBytes = WriteSetFile(ws.font);
      platform.saveChangesQuestions = 0;
      platform.openFilters.clear();
      platform.fontRequests.clear();
      platform.saveChangesAnswers = {answer};
      replacement.run();
      // Nothing past the question is asked when it is cancelled.
      platform.openAnswers.clear();
      platform.fontAnswers.clear();
      EXPECT_EQ(platform.saveChangesQuestions, 1);
      EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();
      if (answer == Answer::Cancel) {
        EXPECT_EQ(ws, before);
        EXPECT_TRUE(platform.openFilters.empty() && platform.fontRequests.empty());
        EXPECT_TRUE(editor.IsModified());
        EXPECT_EQ(FileBytes(work), saved);
        continue;
      }
      EXPECT_FALSE(editor.IsModified()) << "the set now is the one that replaced it";
      EXPECT_EQ(FileBytes(work), answer == Answer::Save ? workBytes : saved);
      // Back to the saved work for the next answer.
      ASSERT_FALSE(SaveFileSafely(work, saved).has_value());
      platform.openAnswers.push_back(work);
      editor.LoadSet();
      ASSERT_FALSE(editor.IsModified());
    }
  }
}

TEST_F(ReplacementTest, AFailedOrCancelledSaveReplacesNothing) {
  editor.NewSet("5", "7", "16", false);  // no file: "Сохранить" asks where
  DoWork();
  const Workspace before = ws;
  platform.saveChangesAnswers = {Platform::UnsavedWork::Save};
  platform.saveAnswers.push_back(std::nullopt);
  editor.LoadSet();
  platform.saveChangesAnswers = {Platform::UnsavedWork::Save};
  platform.saveAnswers.push_back(PathOf("no/such/folder/f.sam"));
  editor.ImportFont();
  EXPECT_EQ(platform.errors.size(), 1u);
  EXPECT_TRUE(platform.openFilters.empty()) << "no open dialog";
  EXPECT_TRUE(SameDocument(ws, before)) << WorkspaceDifference(ws, before);
  EXPECT_TRUE(editor.IsModified());
}

// An undo of a replacement brings the set back with the file it stood for:
// its name, where "Сохранить" writes it, and whether it matched it.
TEST_F(ReplacementTest, AnUndoOfAReplacementBringsBackTheFile) {
  QUndoStack& stack = editor.history().stack();
  const struct {
    const char* name;
    std::string after;  // the name of the set that replaced it
  } rows[] = {{"Новый набор", ""},
              {"Новый набор from a font", ""},
              {"Загрузить набор", "other.sam"},
              {"Загрузить HEX", "other.heh"},
              {"Импорт шрифта...", "font.bdf"}};
  const std::vector<Replacement> replacements = Replacements();
  for (std::size_t i = 0; i < replacements.size(); ++i) {
    for (const bool modified : {false, true}) {
      SCOPED_TRACE(std::string(rows[i].name) + (modified ? " over work" : " over the file"));
      if (modified) {
        DoWork();
        platform.saveChangesAnswers = {Platform::UnsavedWork::Discard};
      }
      const Workspace before = ws;
      replacements[i].run();
      ASSERT_TRUE(platform.errors.empty()) << platform.errors.front();
      ASSERT_EQ(editor.documentFileName(), rows[i].after);
      stack.undo();
      EXPECT_TRUE(SameDocument(ws, before));
      EXPECT_EQ(editor.documentFileName(), "work.sam");
      EXPECT_EQ(editor.IsModified(), modified);
      stack.redo();
      EXPECT_EQ(editor.documentFileName(), rows[i].after);
      EXPECT_FALSE(editor.IsModified());
      stack.undo();
      // "Сохранить" writes the set back into its own file, without a dialog.
      const std::size_t dialogs = platform.saveRequests.size();
      editor.SaveSetInPlace();
      EXPECT_EQ(platform.saveRequests.size(), dialogs);
      EXPECT_EQ(FileBytes(work), WriteSetFile(ws.font));
      EXPECT_FALSE(editor.IsModified());
      saved = FileBytes(work);
    }
  }
}

// "Сохранить набор" proposes the name of the file the set came from.
TEST_F(ReplacementTest, SaveProposesTheSetsOwnName) {
  const struct {
    const char* name;
    std::function<void()> run;
    std::string proposed;
  } rows[] = {
      {"a set file", [&] {}, "work.sam"},
      {"another set file",
       [&] {
         platform.openAnswers.push_back(otherSet);
         editor.LoadSet();
       },
       "other.sam"},
      {"an imported font",
       [&] {
         platform.openAnswers.push_back(font);
         editor.ImportFont();
       },
       "font.sam"},
      {"a new set", [&] { editor.NewSet("5", "7", "16", false); }, "5x7_16_.sam"},
  };
  for (const auto& row : rows) {
    row.run();
    platform.saveAnswers.push_back(std::nullopt);
    editor.SaveSet();
    EXPECT_EQ(platform.saveRequests.back().presetName, row.proposed) << row.name;
  }
}

}  // namespace
