#include "document_delta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "model/glyph_transform.h"
#include "model/members.h"
#include "model/page_move.h"
#include "workspace_compare.h"

namespace {

// 64 MB for 1000 steps of the largest set, whatever the steps are.
constexpr std::size_t kStepBudget = 64 * 1024 * 1024 / 1000;
// Past 32 by 32 a glyph's change is held whole: four times the bytes.
constexpr std::size_t kLargestStepBudget = kStepBudget * (kMaxDots / 32) * (kMaxDots / 32);

// doc with the members no step covers taken from other: what a step must
// give back is then compared member by member by WorkspaceDifference.
Workspace WithUncoveredOf(Workspace doc, const Workspace& other) {
  doc.tool = other.tool;
  doc.files = other.files;
  return doc;
}

// Every member a step covers, each changed alone; and those it does not.
struct MemberRow {
  const char* name;
  bool covered;
  std::function<void(Workspace&)> change;
  bool changesKeys = false;  // which glyph stands for which character
};

const std::vector<MemberRow>& MemberRows() {
  static const std::vector<MemberRow> rows = {
      {"GlyphSetInside", true, [](Workspace& ws) { ws.font.GlyphSet[7][1][1] ^= 1; }},
      {"GlyphSetOutsideTheSize", true, [](Workspace& ws) { ws.font.GlyphSet[255][15][15] ^= 1; }},
      {"EditMatrix", true, [](Workspace& ws) { ws.edit.EditMatrix[4][6] ^= 1; }},
      {"EditMatrixOutsideTheSize", true, [](Workspace& ws) { ws.edit.EditMatrix[15][0] ^= 1; }},
      {"X", true, [](Workspace& ws) { ws.font.X = 9; }},
      {"Y", true, [](Workspace& ws) { ws.font.Y = 3; }},
      {"KS", true, [](Workspace& ws) { ws.font.KS = 17; }},
      {"CurrentGlyph", true, [](Workspace& ws) { ws.edit.CurrentGlyph = 200; }},
      {"Orientation", true, [](Workspace& ws) { ws.font.Layout.orientation = Orientation::G; }},
      {"ByteOrder", true, [](Workspace& ws) { ws.font.Layout.byteOrder = ByteOrder::H; }},
      {"BitOrder", true, [](Workspace& ws) { ws.font.Layout.bitOrder = BitOrder::R; }},
      {"HexKind", true, [](Workspace& ws) { ws.font.Layout.hexKind = HexKind::heb; }},
      {"StoreArmed", true, [](Workspace& ws) { ws.edit.StoreArmed = true; }},
      {"CopyMode", true, [](Workspace& ws) { ws.edit.CopyMode = true; }},
      {"FromSystemFont", true, [](Workspace& ws) { ws.source.FromSystemFont = true; }},
      {"BrowseRow", true, [](Workspace& ws) { ws.view.BrowseRow = 12; }},
      {"HighlightRow", true, [](Workspace& ws) { ws.view.HighlightRow = 12; }},
      {"HighlightGlyph", true, [](Workspace& ws) { ws.view.HighlightGlyph = 201; }},
      {"ModeName", true, [](Workspace& ws) { ws.view.ModeName = "16x16_256_GHR.heb"; }},
      {"Font", true,
       [](Workspace& ws) { ws.source.Chosen.face = "A family with a long name, on the heap"; }},
      {"FontSize", true, [](Workspace& ws) { ws.source.Chosen.pixelSize = 13; }},
      {"HexFileLetters", true,
       [](Workspace& ws) {
         ws.source.HexFileLetters = {"V", "L", "S"};
       }},
      {"Names", true,
       [](Workspace& ws) {
         ws.source.Names = {"Adobe", "Helvetica", "Copyright (c) 1984, 1987 Adobe Systems"};
       }},
      {"IntoUnicode", true,
       [](Workspace& ws) {
         TakePageMove(ws.font, CodePage::Unicode, MoveGlyphsToPage(ws.font, CodePage::Unicode));
       },
       true},
      {"UnicodeSetOfThree", true,
       [](Workspace& ws) {
         ws.font.MakeUnicode({0x41, 0x410, 0x1F600});
         ws.font.GlyphSet[2][3][3] = 1;
         ws.font.SetWidth(1, 2);
       },
       true},
      {"OverlayMatrix", false, [](Workspace& ws) { ws.tool.OverlayMatrix[2][2] = 1; }},
      {"ActiveTool", false, [](Workspace& ws) { ws.tool.ActiveTool = Tool::Ellipse; }},
      {"Stage", false, [](Workspace& ws) { ws.tool.Stage = ShapeStage::Tracking; }},
      {"HoverCell", false,
       [](Workspace& ws) {
         ws.tool.HoverCell = {3, 4};
       }},
      {"AnchorCell", false,
       [](Workspace& ws) {
         ws.tool.AnchorCell = {1, 2};
       }},
      {"LoadFileName", false, [](Workspace& ws) { ws.files.LoadFileName = "/tmp/a.sam"; }},
      {"SaveFileName", false, [](Workspace& ws) { ws.files.SaveFileName = "/tmp/b.sam"; }},
  };
  return rows;
}

TEST(DocumentDeltaTest, EveryCoveredMemberComesBackAndNoOtherIsAStep) {
  Workspace start;
  FillRandomly(start.font.GlyphSet, 3);
  for (const MemberRow& row : MemberRows()) {
    SCOPED_TRACE(row.name);
    Workspace ws = start;
    const DocumentSnapshot before = DocumentSnapshot::Of(ws);
    row.change(ws);
    ASSERT_NE(WorkspaceDifference(ws, start), "");
    const Workspace after = ws;
    const DocumentDelta delta = DocumentDelta::Between(before, ws);
    EXPECT_EQ(delta.IsEmpty(), !row.covered);
    EXPECT_EQ(SameDocument(ws, start), !row.covered);
    if (!row.covered) continue;
    delta.Undo(ws);
    EXPECT_EQ(WorkspaceDifference(ws, start), "");
    delta.Redo(ws);
    EXPECT_EQ(WorkspaceDifference(ws, after), "");
  }
}

// Two steps in a row as one (a glyph choice taken into the step beside it):
// every pair of covered members, the same one twice among them, goes from
// the first state to the last and back, however it is composed.
TEST(DocumentDeltaTest, TwoStepsComposedGoFromTheFirstStateToTheLast) {
  Workspace start;
  FillRandomly(start.font.GlyphSet, 6);
  for (const MemberRow& first : MemberRows()) {
    if (!first.covered) continue;
    for (const MemberRow& second : MemberRows()) {
      if (!second.covered) continue;
      SCOPED_TRACE(std::string(first.name) + " then " + second.name);
      Workspace ws = start;
      DocumentSnapshot snapshot = DocumentSnapshot::Of(ws);
      first.change(ws);
      const DocumentDelta one = DocumentDelta::Between(snapshot, ws);
      const Workspace middle = ws;
      snapshot = DocumentSnapshot::Of(ws);
      // The same member twice: changed back by the second step.
      if (first.name == second.name)
        ws = WithUncoveredOf(start, ws);
      else
        second.change(ws);
      const DocumentDelta two = DocumentDelta::Between(snapshot, ws);
      const Workspace end = ws;
      DocumentDelta appended = one;
      appended.Append(two);
      DocumentDelta prepended = two;
      prepended.Prepend(one);
      // Two changes of keys are held side by side, not compared: a change
      // and its reverse make an empty step that does not know it is one.
      const bool keysTwice = first.changesKeys && second.changesKeys;
      for (const DocumentDelta& both : {one.Then(two), appended, prepended}) {
        if (!keysTwice) {
          EXPECT_EQ(both.IsEmpty(), SameDocument(start, end));
        }
        Workspace w = end;
        both.Undo(w);
        EXPECT_EQ(WorkspaceDifference(w, start), "");
        both.Redo(w);
        EXPECT_EQ(WorkspaceDifference(w, end), "");
      }
      Workspace w = middle;
      one.Inverse().Redo(w);
      EXPECT_EQ(WorkspaceDifference(w, start), "");
      one.Inverse().Undo(w);
      EXPECT_EQ(WorkspaceDifference(w, middle), "");
    }
  }
}

TEST(DocumentDeltaTest, ACommandThatChangesNothingIsNoStep) {
  Workspace ws;
  FillRandomly(ws.font.GlyphSet, 4);
  const DocumentSnapshot before = DocumentSnapshot::Of(ws);
  TransformWholeSet(ws, GlyphTransform::RotateClockwise);  // 5 x 7: not square
  ws.SetDot(0, 0, ws.edit.EditMatrix[0][0]);
  const DocumentDelta delta = DocumentDelta::Between(before, ws);
  EXPECT_TRUE(delta.IsEmpty());
  EXPECT_TRUE(DocumentDelta().IsEmpty());
  EXPECT_EQ(delta.ChangedGlyphCount(), 0);
  EXPECT_FALSE(delta.ChangesEditMatrix());
}

TEST(DocumentDeltaTest, ADotEditHoldsOnlyTheEditMatrix) {
  Workspace ws;
  FillRandomly(ws.font.GlyphSet, 5);
  const DocumentSnapshot before = DocumentSnapshot::Of(ws);
  ws.SetDot(2, 3, 1);
  const DocumentDelta delta = DocumentDelta::Between(before, ws);
  EXPECT_TRUE(delta.ChangesEditMatrix());
  EXPECT_EQ(delta.ChangedGlyphCount(), 0);
  EXPECT_FALSE(delta.ChangesMoreThanDots());
  EXPECT_EQ(delta.HeldBytes(), sizeof(DocumentDelta));
  EXPECT_TRUE(delta.ChangedGlyphs().empty());
}

TEST(DocumentDeltaTest, AStoreHoldsOneGlyph) {
  Workspace ws;
  FillRandomly(ws.font.GlyphSet, 9);
  ws.edit.CurrentGlyph = 77;
  const Workspace start = ws;
  const DocumentSnapshot before = DocumentSnapshot::Of(ws);
  ws.StoreGlyph();
  const DocumentDelta delta = DocumentDelta::Between(before, ws);
  EXPECT_EQ(delta.ChangedGlyphs(), std::vector<int>{77});
  EXPECT_FALSE(delta.ChangesEditMatrix());
  // The glyph's place in two bytes (a Unicode set has up to 65,536), its dots packed.
  EXPECT_EQ(delta.HeldBytes(), sizeof(DocumentDelta) + 2 + sizeof(PackedDots));
  delta.Undo(ws);
  EXPECT_EQ(WorkspaceDifference(ws, start), "");
}

// A dot past 32 x 32 on the grid and in a glyph: the step holds them whole,
// names the grid's one cell and gives both back.
TEST(DocumentDeltaTest, ADotPast32IsHeldWholeAndNamesItsCell) {
  Workspace ws;
  ws.font.X = ws.font.Y = kMaxDots;
  FillRandomly(ws.font.GlyphSet, 8);
  const Workspace start = ws;
  const DocumentSnapshot before = DocumentSnapshot::Of(ws);
  ws.edit.EditMatrix[40][50] ^= 1;
  ws.font.GlyphSet[7][3][60] ^= 1;
  const DocumentDelta delta = DocumentDelta::Between(before, ws);
  EXPECT_EQ(delta.ChangedGlyphs(), std::vector<int>{7});
  ASSERT_TRUE(delta.ChangedEditCells().has_value());
  EXPECT_EQ(delta.ChangedEditCells()->size(), 1u);
  EXPECT_EQ(delta.ChangedEditCells()->front().column, 40);
  EXPECT_EQ(delta.ChangedEditCells()->front().row, 50);
  EXPECT_GE(delta.HeldBytes(), 2 * sizeof(DotMatrix));
  delta.Undo(ws);
  EXPECT_EQ(WorkspaceDifference(ws, start), "");
}

TEST(DocumentDeltaTest, ASetWideTransformOfTheLargestSetFitsTheBudget) {
  for (const int side : {32, kMaxDots}) {
    SCOPED_TRACE(side);
    Workspace ws;
    ws.font.X = side;
    ws.font.Y = side;
    ws.font.KS = 256;
    FillRandomly(ws.font.GlyphSet, 6);
    ws.edit.EditMatrix = ws.font.GlyphSet[9];
    const Workspace start = ws;
    const DocumentSnapshot before = DocumentSnapshot::Of(ws);
    TransformWholeSet(ws, GlyphTransform::ShiftDown);
    const DocumentDelta delta = DocumentDelta::Between(before, ws);
    EXPECT_EQ(delta.ChangedGlyphCount(), 256);
    EXPECT_TRUE(delta.ChangesEditMatrix());
    EXPECT_LE(delta.HeldBytes(), side <= 32 ? kStepBudget : kLargestStepBudget);
    EXPECT_GE(delta.HeldBytes(), 256u * (side <= 32 ? 128u : 512u));
    delta.Undo(ws);
    EXPECT_EQ(WorkspaceDifference(ws, start), "");
  }
}

// Nothing should change the document outside the history, but if something
// does, undoing an unrelated step must not wipe it out.
// A grid command's snapshot leaves the store as it was and takes every
// other part of the font, a Unicode set's characters among them.
TEST(DocumentDeltaTest, ASnapshotWithoutTheGlyphsTakesAllTheFontButTheStore) {
  Workspace ws;
  ws.font.MakeUnicode({0x20, 0x41, 0x410, 0x2192});
  ws.font.SetWidth(2, 3);
  DocumentSnapshot snapshot;
  snapshot.font.GlyphSet[9][1][1] = 1;
  const GlyphStore held = snapshot.font.GlyphSet;
  snapshot.Take(ws, false);
  EXPECT_TRUE(snapshot.font.GlyphSet == held);
  Font rest = snapshot.font;
  rest.GlyphSet = ws.font.GlyphSet;
  EXPECT_EQ(FontDifference(rest, ws.font), "");
  ws.SetDot(1, 1, 1);
  const Workspace after = ws;
  const DocumentDelta delta = DocumentDelta::Between(snapshot, ws, false);
  delta.Undo(ws);
  delta.Redo(ws);
  EXPECT_EQ(WorkspaceDifference(ws, after), "");
}

TEST(DocumentDeltaTest, AStepWritesOnlyWhatItChanged) {
  Workspace ws;
  FillRandomly(ws.font.GlyphSet, 8);
  const DocumentSnapshot before = DocumentSnapshot::Of(ws);
  ws.SetDot(1, 1, 1);
  ws.view.ModeName = "3x3_4_GHR.heb";
  const DocumentDelta delta = DocumentDelta::Between(before, ws);
  ws.view.BrowseRow = 9;
  ws.font.GlyphSet[40][0][0] ^= 1;
  ws.source.Chosen.face = "Outside the history";
  Workspace expected = ws;
  expected.edit.EditMatrix = before.edit.EditMatrix;
  expected.view.ModeName = before.view.ModeName;
  delta.Undo(ws);
  EXPECT_EQ(WorkspaceDifference(ws, expected), "");
}

// No command makes such a dot, but a step must not turn it into a 1.
TEST(DocumentDeltaTest, DotsOtherThanZeroOrOneComeBackExactly) {
  Workspace start;
  FillRandomly(start.font.GlyphSet, 7);
  start.font.GlyphSet[3][0][0] = 2;
  start.edit.EditMatrix[5][5] = 255;
  start.font.GlyphSet[4][15][15] = 0;
  Workspace ws = start;
  const DocumentSnapshot before = DocumentSnapshot::Of(ws);
  ws.font.GlyphSet[3][1][0] ^= 1;
  ws.font.GlyphSet[4][15][15] = 7;
  ws.font.GlyphSet[5][0][0] ^= 1;
  ws.edit.EditMatrix[0][0] ^= 1;
  const Workspace after = ws;
  const DocumentDelta delta = DocumentDelta::Between(before, ws);
  EXPECT_EQ(delta.ChangedGlyphCount(), 3);
  EXPECT_EQ(delta.ChangedGlyphs(), (std::vector<int>{3, 4, 5}));
  EXPECT_TRUE(delta.ChangesEditMatrix());
  delta.Undo(ws);
  EXPECT_EQ(WorkspaceDifference(ws, start), "");
  delta.Redo(ws);
  EXPECT_EQ(WorkspaceDifference(ws, after), "");
}

// What the editor's commands do to the Workspace, drawn at random. Returns
// false for a command that must record no step.
bool RandomCommand(Workspace& ws, std::mt19937& random) {
  auto below = [&random](int n) { return static_cast<int>(random() % unsigned(n)); };
  auto between = [&below](int low, int high) { return low + below(high - low + 1); };
  switch (below(13)) {
    case 0:  // a dot with the mouse
    case 1: {
      const int c = below(ws.font.X);
      const int r = below(ws.font.Y);
      ws.SetDot(c, r, ws.edit.EditMatrix[c][r] == 0);
      return true;
    }
    case 2:  // "Сохранить"
      ws.edit.CurrentGlyph = below(ws.font.KS);
      ws.StoreGlyph();
      return true;
    case 3: {  // another glyph from the table
      const int n = below(ws.font.KS);
      ws.view.BrowseRow = n / 16;
      ws.view.HighlightRow = ws.view.BrowseRow;
      ws.view.HighlightGlyph = n;
      ws.edit.CurrentGlyph = n;
      ws.LoadGlyph(n);
      ws.edit.StoreArmed = true;
      ws.edit.CopyMode = below(4) == 0;
      return true;
    }
    case 4:  // X+ X- Y+ Y-
      if (below(2) == 0)
        ws.font.X = std::clamp(ws.font.X + (below(2) == 0 ? 1 : -1), kMinSide, kMaxDots);
      else
        ws.font.Y = std::clamp(ws.font.Y + (below(2) == 0 ? 1 : -1), kMinSide, kMaxDots);
      return true;
    case 5:  // a new glyph count
      ws.font.KS = between(kMinGlyphCount, kMaxGlyphs);
      return true;
    case 6:  // a layout from the settings window
      ws.font.Layout = {
          below(2) ? Orientation::V : Orientation::G, below(2) ? ByteOrder::L : ByteOrder::H,
          below(2) ? BitOrder::S : BitOrder::R, below(2) ? HexKind::heh : HexKind::heb};
      ws.view.ModeName = ComposeModeName(ws.font);
      return true;
    case 7:
      TransformWholeSet(ws, static_cast<GlyphTransform>(below(9)));
      return true;
    case 8:
      TransformEditMatrix(ws, static_cast<GlyphTransform>(below(9)));
      return true;
    case 9:  // "Инверсия"
      for (int c = 0; c < ws.font.X; ++c)
        for (int r = 0; r < ws.font.Y; ++r) ws.SetDot(c, r, ws.edit.EditMatrix[c][r] == 0);
      return true;
    case 10:  // a new set, a load or a HEX import
      FillRandomly(ws.font.GlyphSet, random());
      ws.font.X = between(kMinSide, kMaxDots);
      ws.font.Y = between(kMinSide, kMaxDots);
      ws.font.KS = between(kMinGlyphCount, kMaxGlyphs);
      ws.edit.CurrentGlyph = 0;
      ws.edit.StoreArmed = false;
      ws.source.FromSystemFont = below(2) == 0;
      ws.source.Chosen.face =
          "Family " + std::to_string(random()) + " with a name too long to stay inline";
      ws.source.HexFileLetters = {"G", "H", below(2) ? "R" : "S"};
      ws.view.ModeName = ComposeModeName(ws.font);
      return true;
    case 11:  // a traced shape, a tool, a save: no step
      ws.tool.OverlayMatrix[below(kMaxDots)][below(kMaxDots)] ^= 1;
      ws.tool.ActiveTool = static_cast<Tool>(below(7));
      ws.tool.Stage = ShapeStage::Tracking;
      ws.files.SaveFileName = "/tmp/set" + std::to_string(below(100)) + ".sam";
      return false;
    default:  // "Обнулить"
      for (int c = 0; c < ws.font.X; ++c)
        for (int r = 0; r < ws.font.Y; ++r) ws.SetDot(c, r, 0);
      return true;
  }
}

struct SequenceRow {
  const char* name;
  int x;
  int y;
  int ks;
  unsigned seed;
};

void PrintTo(const SequenceRow& row, std::ostream* out) { *out << row.name; }

class HistorySequence : public testing::TestWithParam<SequenceRow> {};

TEST_P(HistorySequence, UndoAndRedoWalkThroughEveryRecordedState) {
  const SequenceRow& row = GetParam();
  std::mt19937 random(row.seed);
  Workspace ws;
  ws.font.X = row.x;
  ws.font.Y = row.y;
  ws.font.KS = row.ks;
  FillRandomly(ws.font.GlyphSet, row.seed);
  ws.view.ModeName = ComposeModeName(ws.font);
  std::vector<Workspace> states = {ws};
  std::vector<DocumentDelta> steps;
  constexpr int kCommands = 150;
  for (int i = 0; i < kCommands; ++i) {
    const DocumentSnapshot before = DocumentSnapshot::Of(ws);
    const Workspace beforeWs = ws;
    const bool step = RandomCommand(ws, random);
    DocumentDelta delta = DocumentDelta::Between(before, ws);
    ASSERT_EQ(delta.IsEmpty(), SameDocument(ws, beforeWs)) << "command " << i;
    if (!step) {
      ASSERT_TRUE(delta.IsEmpty()) << "command " << i;
    }
    if (delta.IsEmpty()) continue;
    ASSERT_LE(delta.HeldBytes(), kLargestStepBudget) << "command " << i;
    steps.push_back(std::move(delta));
    states.push_back(ws);
  }
  ASSERT_GT(steps.size(), kCommands / 2u);
  const Workspace end = ws;
  for (std::size_t i = steps.size(); i-- > 0;) {
    const Workspace beforeUndo = ws;
    steps[i].Undo(ws);
    ASSERT_EQ(WorkspaceDifference(WithUncoveredOf(states[i], ws), ws), "") << "undo of step " << i;
    ASSERT_EQ(WorkspaceDifference(WithUncoveredOf(ws, beforeUndo), ws), "") << "undo of step " << i;
  }
  EXPECT_EQ(WorkspaceDifference(WithUncoveredOf(states.front(), ws), ws), "");
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i].Redo(ws);
    ASSERT_EQ(WorkspaceDifference(WithUncoveredOf(states[i + 1], ws), ws), "")
        << "redo of step " << i;
  }
  EXPECT_EQ(WorkspaceDifference(ws, end), "");
}

const SequenceRow kSequenceRows[] = {
    {"Start5x7", 5, 7, 256, 101},       {"Largest16x16", 16, 16, 256, 102},
    {"Largest32x32", 32, 32, 256, 106}, {"Smallest3x3", 3, 3, 4, 103},
    {"Wide9x3", 9, 3, 100, 104},        {"Tall12x16", 12, 16, 37, 105},
};

INSTANTIATE_TEST_SUITE_P(RandomSets, HistorySequence, testing::ValuesIn(kSequenceRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The members of a part are found from its type, so a member added to a
// part is taken back by a step without a list to keep: each kind of member,
// and only those that changed.
TEST(DocumentDeltaTest, MembersAreTakenByTheirType) {
  struct Part {
    int number = 0;
    std::string text;
    std::array<uint8_t, 3> bytes{};
    Cell cell;
    bool flag = false;
  };
  static_assert(kMemberCount<Part> == 5);
  static_assert(kMemberCount<EditSession> == 4 && kMemberCount<ViewMarks> == 4);
  const Part from{1, "a", {1, 2, 3}, {1, 1}, false};
  Part to = from;
  to.text = "b";
  to.cell = {2, 3};
  Part current{7, "x", {9, 9, 9}, {5, 5}, true};
  TakeChangedMembers(current, from, to);
  EXPECT_EQ(current.number, 7);
  EXPECT_EQ(current.text, "b");
  EXPECT_EQ(current.bytes, (std::array<uint8_t, 3>{9, 9, 9}));
  EXPECT_EQ(current.cell, (Cell{2, 3}));
  EXPECT_TRUE(current.flag);
}

}  // namespace
