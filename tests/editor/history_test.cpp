// The undo history through the editor's commands: every change of the
// document is one step, undo and redo give it back exactly, and saving is
// no step.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <random>
#include <vector>

#include "editor.h"
#include "formats/hex_file.h"
#include "formats/set_file.h"
#include "glyph_picture.h"
#include "io/file_io.h"
#include "random_commands.h"
#include "scripted_platform.h"
#include "workspace_compare.h"

// Drives an Editor, fed by scripted dialog answers, and compares its Workspace and its undo stack
// before and after commands. The parameterised test snapshots the workspace after each recorded
// step of a random sequence, then walks the stack down and up against those snapshots. The fixture
// tests start from a small new set and check step names, reported changes, the clean mark, the
// step limit and set-wide transforms. The last test works on History directly, through its Begin
// and End pair. A first NewSet records nothing, so counts start at zero, while dots written
// straight into the workspace bypass the history and must precede the snapshot they belong to.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace {

// x counts columns, y rows and count glyphs. One seed fixes both the starting dots and the command
// sequence, so a failing case can be repeated.
struct SequenceCase {
  const char* name;
  int x, y, count;
  unsigned seed;
  int commands;
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class HistorySequenceTest : public ::testing::TestWithParam<SequenceCase> {};

// Writes a random set of this size as a set file and as a HEX file.
RandomCommandFiles WriteFiles(const QTemporaryDir& dir, int x, int y, int count, unsigned seed) {
  Workspace other;
  other.font.X = x;
  other.font.Y = y;
  other.font.KS = count;
  FillRandomly(other.font.GlyphSet, seed);
  // FillRandomly is not told the size, so dots outside the set are cleared here. For x 7, y 5 and
  // count 20, that means columns from 7, rows from 5 and glyphs from 20 on.
  for (int n = 0; n < kMaxGlyphs; ++n)
    for (int c = 0; c < kMaxDots; ++c)
      for (int r = 0; r < kMaxDots; ++r)
        if (n >= count || c >= x || r >= y) other.font.GlyphSet[n][c][r] = 0;
  // The HEX file's name below spells this same layout, G, H, R and heh, so the two must be changed
  // together.
  other.font.Layout = LayoutMode{Orientation::G, ByteOrder::H, BitOrder::R, HexKind::heh};
  RandomCommandFiles files;
  files.setFile = QDir(dir.path()).filePath("other.sam").toStdString();
  files.hexFile = QDir(dir.path()).filePath("other_GHR.heh").toStdString();
  // Only a path is made here; unlike the other two, this file is not written yet.
  files.saveFile = QDir(dir.path()).filePath("saved.sam").toStdString();
  // An empty result means the write succeeded. EXPECT is used because ASSERT cannot return from a
  // function that has a value to give back.
  EXPECT_FALSE(SaveFileSafely(files.setFile, WriteSetFile(other.font)).has_value());
  EXPECT_FALSE(SaveFileSafely(files.hexFile, WriteHexFile(other.font)).has_value());
  return files;
}

TEST_P(HistorySequenceTest, UndoAllGivesTheStartAndRedoAllTheEnd) {
  const SequenceCase& row = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor(ws, platform);
  const RandomCommandFiles files = WriteFiles(dir, row.y, row.x, 20, row.seed + 1);
  editor.NewSet(std::to_string(row.x), std::to_string(row.y), std::to_string(row.count), false);
  FillRandomly(ws.font.GlyphSet, row.seed);
  ws.edit.EditMatrix = ws.font.GlyphSet[7];
  QUndoStack& stack = editor.history().stack();
  ASSERT_EQ(stack.count(), 0) << "the first set is where the history starts";

  std::mt19937 random(row.seed);
  std::vector<Workspace> states{ws};
  std::vector<std::string> done;
  for (int i = 0; i < row.commands; ++i) {
    const int before = stack.count();
    const RandomCommand randomCommand = RunRandomCommand(editor, platform, random, files);
    const std::string& command = randomCommand.text;
    ASSERT_TRUE(platform.errors.empty()) << command << ": " << platform.errors.front();
    if (stack.count() > before) {
      ASSERT_EQ(stack.count(), before + 1) << command;
      states.push_back(ws);
      done.push_back(command);
    } else if (randomCommand.choice) {
      // No step: the step before it ends, and the next one starts, where it left.
      ASSERT_EQ(ws.font, states.back().font) << command << " changed the set";
      states.back() = ws;
    } else {
      // A command that records nothing must have changed nothing.
      ASSERT_TRUE(SameDocument(ws, states.back()))
          << command
          << " changed the document without a step: " << WorkspaceDifference(ws, states.back());
    }
  }
  ASSERT_GE(states.size(), static_cast<std::size_t>(row.commands / 3));

  for (int i = static_cast<int>(states.size()) - 2; i >= 0; --i) {
    stack.undo();
    ASSERT_TRUE(SameDocument(ws, states[i]))
        << "undo of " << done[i] << ": " << WorkspaceDifference(ws, states[i]);
  }
  EXPECT_FALSE(stack.canUndo());
  for (std::size_t i = 1; i < states.size(); ++i) {
    stack.redo();
    ASSERT_TRUE(SameDocument(ws, states[i]))
        << "redo of " << done[i - 1] << ": " << WorkspaceDifference(ws, states[i]);
  }
  EXPECT_FALSE(stack.canRedo());
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(RandomSets, HistorySequenceTest,
                         ::testing::Values(SequenceCase{"smallest_3x3_4", 3, 3, 4, 11, 120},
                                           SequenceCase{"letters_5x7_96", 5, 7, 96, 12, 120},
                                           SequenceCase{"odd_9x3_37", 9, 3, 37, 13, 120},
                                           SequenceCase{"largest_16x16_256", 16, 16, 256, 14, 120},
                                           SequenceCase{"wide_25x17_200", 25, 17, 200, 15, 120},
                                           SequenceCase{"largest_32x32_256", 32, 32, 256, 16, 120}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each test gets a fresh 5 x 7 set of 16 glyphs and an empty undo stack, so the absolute step
// counts below hold.
class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override { editor.NewSet("5", "7", "16", false); }

  QString UndoText() const { return editor.history().stack().undoText(); }

  // The editor is built from the workspace and the platform, so it must be declared after them; it
  // is also destroyed first.
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor{ws, platform};
};

// Each command names its step; a choice of a glyph (no step named) is none.
TEST_F(HistoryTest, EachCommandNamesItsStep) {
  struct Row {
    const char* step;  // nullptr: no step
    std::function<void()> command;
  };
  const Row rows[] = {
      {"Точка", [&] { editor.PressDot(1, 1, false); }},
      {"Инверсия", [&] { editor.InvertGlyph(); }},
      {"Обнулить", [&] { editor.ClearGlyph(); }},
      {nullptr, [&] { editor.SelectTableCell(3, 0, false); }},
      {"Сохранить",
       [&] {
         editor.PressDot(0, 0, false);
         editor.StoreGlyph();
       }},
      {"Копирование", [&] { editor.SelectTableCell(4, 0, true); }},
      {nullptr, [&] { editor.SelectEntry(5, true); }},
      {nullptr, [&] { editor.SelectTableCell(6, 0, false); }},
      {"X+", [&] { editor.StepWidth(+1); }},
      {"X-", [&] { editor.StepWidth(-1); }},
      {"Y+", [&] { editor.StepHeight(+1); }},
      {"Y-", [&] { editor.StepHeight(-1); }},
      {"Количество символов", [&] { editor.EnterGlyphCount("32"); }},
      {"Фигура",
       [&] {
         editor.ChooseTool(Tool::Line);
         editor.MovePointer(0, 0);
         editor.ClickShape();
         editor.MovePointer(3, 3);
         editor.ClickShape();
         editor.PressShapeKey(13);
       }},
      {"Сдвиг",
       [&] {
         editor.ChooseTool(Tool::Point);
         editor.ClearGlyph();
         editor.PressDot(1, 1, false);
         editor.Shift(ShiftDirection::Right);
       }},
      {"Расположение байтов", [&] { editor.ChooseOrientation(Orientation::G); }},
      {"Расположение байтов", [&] { editor.CloseLayoutSettings(); }},
      {"Отразить слева направо",
       [&] {
         editor.PressDot(0, 0, false);
         editor.Transform(GlyphTransform::MirrorLeftRight, false);
       }},
      {"Сдвинуть с переносом вниз", [&] { editor.Transform(GlyphTransform::ShiftDown, true); }},
      {"Жирнее", [&] { editor.Transform(GlyphTransform::Bolder, false); }},
      {"Новый набор",
       [&] {
         platform.saveChangesAnswers.push_back(Platform::UnsavedWork::Discard);
         editor.NewSet("7", "7", "8", false);
       }},
      {"Повернуть на 90° по часовой",
       [&] {
         editor.PressDot(0, 0, false);
         editor.Transform(GlyphTransform::RotateClockwise, false);
       }},
  };
  for (const Row& row : rows) {
    const int before = editor.history().stack().count();
    const QString undoBefore = UndoText();
    row.command();
    if (!row.step) {
      EXPECT_EQ(editor.history().stack().count(), before)
          << "a choice after " << undoBefore.toStdString();
      EXPECT_EQ(UndoText(), undoBefore);
      continue;
    }
    EXPECT_GT(editor.history().stack().count(), before) << row.step;
    EXPECT_EQ(UndoText(), QString::fromUtf8(row.step));
  }
  EXPECT_TRUE(platform.saveChangesAnswers.empty()) << "the new set asked about the work";
}

// An undo or redo tells what its step changed, no more: one dot is that one
// cell, as its press was; dots of the grid alone leave the texts and marks.
TEST_F(HistoryTest, AStepReportsWhatItChanged) {
  std::optional<Change> shown;
  QObject::connect(&editor, &Editor::changed, [&](const Change& change) { shown = change; });
  editor.PressDot(2, 3, false);
  editor.history().stack().undo();
  ASSERT_TRUE(shown.has_value());
  EXPECT_TRUE(shown->restored);
  EXPECT_EQ(shown->facts.oneGridCell, (Cell{2, 3}));
  EXPECT_FALSE(shown->DocumentAnew() || shown->ViewsStartOver() || shown->facts.glyphs.any());
  editor.InvertGlyph();
  editor.history().stack().undo();
  EXPECT_TRUE(shown->facts.gridDots && !shown->facts.oneGridCell);
  EXPECT_FALSE(shown->DocumentAnew() || shown->facts.panel || shown->facts.copyStarted);
  // A step undone across a glyph chosen after it brings the choice back
  // too: every view is shown anew.
  editor.PressDot(2, 3, false);
  editor.SelectTableCell(3, 0, false);
  editor.history().stack().undo();
  EXPECT_TRUE(shown->restored && shown->DocumentAnew());
}

// Every command and every undo step reports the model facts it changed,
// found from the document itself: the glyphs, the grid, the shape, the
// session, the view marks.
TEST_F(HistoryTest, CommandsAndStepsReportModelFacts) {
  std::optional<Change> shown;
  QObject::connect(&editor, &Editor::changed, [&](const Change& change) { shown = change; });
  // Spells the facts in a fixed order, so one comparison proves both that the expected ones are
  // set and that the others listed here are not. The tool is left out and is checked by itself at
  // the end.
  auto only = [](const ModelFacts& f) {
    std::string text;
    if (f.glyphs.any()) text += "glyphs " + std::to_string(f.glyphs.count()) + " ";
    if (f.gridDots) text += "grid ";
    if (f.shape) text += "shape ";
    if (f.session) text += "session ";
    if (f.view) text += "view ";
    if (f.source) text += "source ";
    return text;
  };
  editor.PressDot(1, 1, false);
  EXPECT_EQ(only(shown->facts), "grid ");
  // Column 2 of row 1 is glyph 1 * 16 + 2 = 18. Its empty dots replace the unstored dot at 1, 1,
  // so the grid changes while no glyph does.
  editor.SelectTableCell(2, 1, false);
  EXPECT_EQ(only(shown->facts), "grid session view ") << "the grid takes glyph 18";
  editor.PressDot(0, 0, false);
  editor.StoreGlyph();
  EXPECT_EQ(only(shown->facts), "glyphs 1 ");
  EXPECT_TRUE(shown->facts.glyphs.test(18));
  editor.history().stack().undo();
  EXPECT_EQ(only(shown->facts), "glyphs 1 ") << "an undo reports the same facts";
  editor.StepWidth(+1);
  // The new width may bring other facts with it, so the text is searched for the shape and not
  // compared whole.
  EXPECT_NE(only(shown->facts).find("shape"), std::string::npos);
  editor.ChooseTool(Tool::Line);
  EXPECT_EQ(only(shown->facts), "") << "the tool is no part of the document";
  EXPECT_TRUE(shown->facts.tool);
}

// Choosing a glyph is no change: it is no step, undo and redo pass over it,
// and a step undone brings back the glyph it was made on.
TEST_F(HistoryTest, ChoosingAGlyphIsNoStepAndUndoPassesOverIt) {
  QUndoStack& stack = editor.history().stack();
  ws.font.GlyphSet[5][4][6] = 1;  // glyph 5 is not empty
  editor.SelectTableCell(3, 0, false);
  editor.PressDot(1, 1, false);  // on glyph 3
  editor.SelectTableCell(5, 0, false);
  editor.SelectEntry(7, true);
  editor.SelectTableCell(5, 0, false);
  EXPECT_EQ(stack.count(), 1);
  EXPECT_EQ(UndoText(), QStringLiteral("Точка"));
  const Workspace onFive = ws;

  stack.undo();
  EXPECT_EQ(ws.edit.CurrentGlyph, 3) << "the dot's glyph comes back with the dot undone";
  EXPECT_EQ(ws.view.HighlightGlyph, 3);
  EXPECT_EQ(ws.edit.EditMatrix[1][1], 0);
  EXPECT_EQ(ws.edit.EditMatrix[4][6], 0);
  EXPECT_FALSE(stack.canUndo()) << "the choices before the dot are no steps either";
  stack.redo();
  EXPECT_TRUE(SameDocument(ws, onFive)) << WorkspaceDifference(ws, onFive);

  // Chosen while the dot is undone: its redo still goes to glyph 3's dot.
  stack.undo();
  editor.SelectTableCell(9, 0, false);
  EXPECT_TRUE(stack.canRedo()) << "a choice keeps what can be redone";
  stack.redo();
  EXPECT_EQ(ws.edit.CurrentGlyph, 5);
  EXPECT_EQ(ws.edit.EditMatrix[4][6], 1);
  // Undone again it comes back to where the choice left the document.
  stack.undo();
  EXPECT_EQ(ws.edit.CurrentGlyph, 9);
  EXPECT_EQ(ws.edit.EditMatrix[1][1], 0);
  editor.SelectTableCell(10, 0, false);
  const Workspace onTen = ws;
  stack.redo();
  EXPECT_TRUE(SameDocument(ws, onFive)) << WorkspaceDifference(ws, onFive);
  stack.undo();
  EXPECT_TRUE(SameDocument(ws, onTen)) << WorkspaceDifference(ws, onTen);
}

// The set is 5 x 7, and the dot in the corner would show any turn. The count stays and the whole
// workspace is compared, although the rotation is asked for the whole set.
TEST_F(HistoryTest, ARotationOfANonSquareGlyphIsNoStep) {
  editor.PressDot(0, 0, false);
  const int before = editor.history().stack().count();
  const Workspace kept = ws;
  editor.Transform(GlyphTransform::RotateCounterClockwise, true);
  EXPECT_EQ(editor.history().stack().count(), before);
  EXPECT_EQ(ws, kept);
}

TEST_F(HistoryTest, ACommandWithoutANameRecordsAGenericStep) {
  editor.SelectTableCell(2, 0, false);
  // Without copy mode running, the refresh below would have nothing to end and so no change to
  // record.
  editor.StartCopyMode();
  editor.RefreshThumbnails();  // ends the copy: a change of the document
  EXPECT_EQ(UndoText(), QStringLiteral("Изменение"));
}

// The trace gets its first click but no second, and key 27 ends it. Choosing the tool, moving the
// pointer and that click must leave the stack empty as well.
TEST_F(HistoryTest, ATracedShapeAndToolsAreNoStep) {
  editor.ChooseTool(Tool::Ellipse);
  editor.MovePointer(1, 1);
  editor.ClickShape();
  editor.MovePointer(4, 5);
  editor.PressShapeKey(27);
  EXPECT_EQ(editor.history().stack().count(), 0);
}

TEST_F(HistoryTest, SavingIsNoStepAndKeepsTheHistoryButMarksTheDocumentClean) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QUndoStack& stack = editor.history().stack();
  EXPECT_TRUE(stack.isClean()) << "a new set starts unmodified";
  EXPECT_EQ(editor.documentFileName(), "");
  editor.PressDot(2, 2, false);
  editor.InvertGlyph();
  EXPECT_FALSE(stack.isClean());
  const std::string path = QDir(dir.path()).filePath("glyphs.sam").toStdString();
  platform.saveAnswers.push_back(path);
  editor.SaveSet();
  EXPECT_EQ(stack.count(), 2);
  EXPECT_TRUE(stack.isClean());
  EXPECT_EQ(editor.documentFileName(), "glyphs.sam");
  stack.undo();
  EXPECT_FALSE(stack.isClean());
  stack.redo();
  EXPECT_TRUE(stack.isClean()) << "back at the saved state";

  // A save that fails leaves the mark as it was.
  editor.PressDot(0, 0, true);
  platform.saveAnswers.push_back(QDir(dir.path()).filePath("no/such/folder.sam").toStdString());
  editor.SaveSet();
  EXPECT_EQ(platform.errors.size(), 1u);
  EXPECT_FALSE(stack.isClean());
  EXPECT_EQ(editor.documentFileName(), "glyphs.sam");

  // A load is clean at its file.
  editor.SelectTableCell(1, 0, false);
  editor.PressDot(1, 1, ws.edit.EditMatrix[1][1] != 0);
  editor.StoreGlyph();
  platform.saveChangesAnswers.push_back(Platform::UnsavedWork::Discard);
  platform.openAnswers.push_back(path);
  editor.LoadSet();
  EXPECT_TRUE(stack.isClean());
  EXPECT_EQ(editor.documentFileName(), "glyphs.sam");
  EXPECT_EQ(UndoText(), QStringLiteral("Загрузка набора"));
}

// Builds its own editor because the fixture would already have made a set. Commands before the
// first set, and that set itself, leave no step; the dot after it is the first.
TEST(HistoryStartTest, NothingIsRecordedBeforeASetIsAvailable) {
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor(ws, platform);
  EXPECT_FALSE(editor.setAvailable());
  editor.StepWidth(+1);
  editor.ChooseOrientation(Orientation::G);
  EXPECT_EQ(editor.history().stack().count(), 0);
  editor.NewSet("8", "8", "64", false);
  EXPECT_TRUE(editor.setAvailable());
  EXPECT_EQ(editor.history().stack().count(), 0);
  editor.PressDot(0, 0, false);
  EXPECT_EQ(editor.history().stack().count(), 1);
}

TEST_F(HistoryTest, AThousandStepsAreKeptAndTheOldestGo) {
  QUndoStack& stack = editor.history().stack();
  for (int i = 0; i < History::kStepLimit + 5; ++i) {
    // Walks the 35 cells row by row: i = 4 is column 4 of row 0, 5 is column 0 of row 1, and 35 is
    // back at the first cell. There the press clears the lit dot, so it still changes something
    // and is a step.
    const int c = i % 5, r = i / 5 % 7;
    editor.PressDot(c, r, ws.edit.EditMatrix[c][r] != 0);
  }
  EXPECT_EQ(stack.count(), History::kStepLimit);
  // Each step is a dot and a few scalars: far below the bound for any step.
  EXPECT_LT(editor.history().HeldBytes(), std::size_t{1000} * 1000);
}

TEST_F(HistoryTest, ASetWideTransformIsOneStepOverGlyphsOfTheSetOnly) {
  FillRandomly(ws.font.GlyphSet, 5);
  const Workspace before = ws;
  editor.Transform(GlyphTransform::MirrorTopBottom, true);
  EXPECT_EQ(editor.history().stack().count(), 1);
  // Runs past the 16 glyphs of the set on purpose: those from 16 on hold random dots too and must
  // stay as they were.
  for (int n = 0; n < kMaxGlyphs; ++n) {
    const DotMatrix expected =
        n < ws.font.KS ? Transformed(before.font.GlyphSet[n], 5, 7, GlyphTransform::MirrorTopBottom)
                       : before.font.GlyphSet[n];
    ASSERT_EQ(ws.font.GlyphSet[n], expected) << "glyph " << n;
  }
  // The grid keeps its own copy of the dots, so it is checked apart from the glyph store, within 5
  // x 7.
  EXPECT_EQ(PictureOfDots(ws.edit.EditMatrix, 5, 7),
            PictureOfDots(
                Transformed(before.edit.EditMatrix, 5, 7, GlyphTransform::MirrorTopBottom), 5, 7));
  editor.history().stack().undo();
  EXPECT_EQ(ws, before);
}

}  // namespace

namespace {

// A command that claims to reach the grid alone and changes a glyph stops
// the test program (as every test program checks), naming its step; without
// the check the step does not look at the glyph store at all.
TEST(HistoryReach, AGridCommandThatChangesAGlyphIsCaught) {
  Workspace ws;
  History history(ws, {});
  // Begin opens the step and End compares, so the change has to be made between the two.
  history.Begin(true, History::Reach::Grid);
  ws.font.GlyphSet[3][0][0] = 1;
  // The statement dies in a child process, so here the step is still open and the glyph still
  // changed. It relies on the check that main switches on.
  EXPECT_DEATH(history.End("Dot"), "the grid command \"Dot\" changed 1 glyphs");

  History::CheckGridReach(false);
  // Clears the changed glyph by assigning in place, so the history goes on watching the same
  // workspace.
  ws = Workspace{};
  history.Begin(true, History::Reach::Grid);
  ws.edit.EditMatrix[1][1] = 1;
  const ModelFacts facts = history.End("Dot");
  // The switch is shared by the whole program, so it goes back on before any check can end the
  // test early.
  History::CheckGridReach(true);
  EXPECT_TRUE(facts.gridDots);
  EXPECT_TRUE(facts.glyphs.none());
  ASSERT_EQ(history.stack().count(), 1);
  history.stack().undo();
  EXPECT_EQ(ws.edit.EditMatrix[1][1], 0);
}

}  // namespace
