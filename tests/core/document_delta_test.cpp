/*
 * Checks that one step of the undo history, a DocumentDelta, takes a Workspace back and forward
 * exactly. The pattern is the same throughout: a DocumentSnapshot is taken before a command,
 * DocumentDelta::Between compares it with the Workspace afterwards, and Undo and Redo write the
 * difference into the live Workspace. WorkspaceDifference gives the verdict, an empty string
 * meaning equal. The early tests change one thing at a time and look at what a step holds and how
 * many bytes it takes; the last runs random command sequences and walks the recorded states in
 * both directions.
 */
#include "document_delta.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "glyph_transform.h"
#include "workspace_compare.h"

namespace {

// 16 MB for 1000 steps of the largest set, whatever the steps are.
constexpr std::size_t kStepBudget = 16 * 1024 * 1024 / 1000;

// doc with the members no step covers taken from other: what a step must
// give back is then compared member by member by WorkspaceDifference.
Workspace WithUncoveredOf(Workspace doc, const Workspace& other) {
  // These nine members are the ones marked false in MemberRows; a member that becomes covered, or
  // stops being so, must be moved in both places. doc is a copy, so the recorded state passed in
  // stays as it was.
  doc.OverlayMatrix = other.OverlayMatrix;
  doc.ActiveTool = other.ActiveTool;
  doc.Stage = other.Stage;
  doc.HoverCell = other.HoverCell;
  doc.AnchorCell = other.AnchorCell;
  doc.LoadFileName = other.LoadFileName;
  doc.SaveFileName = other.SaveFileName;
  doc.MismatchPending = other.MismatchPending;
  doc.MismatchAnswer = other.MismatchAnswer;
  return doc;
}

// Every member a step covers, each changed alone; and those it does not.
struct MemberRow {
  const char* name;
  // True when a change of this member alone must make a step, false when it must leave the delta
  // empty.
  bool covered;
  // Must give the member a value it does not already have. Dots are flipped with ^= 1 because a
  // random set may hold either value, while the other members get fixed values unlike the starting
  // ones.
  std::function<void(Workspace&)> change;
};

const std::vector<MemberRow>& MemberRows() {
  static const std::vector<MemberRow> rows = {
      {"GlyphSetInside", true, [](Workspace& ws) { ws.GlyphSet[7][1][1] ^= 1; }},
      {"GlyphSetOutsideTheSize", true, [](Workspace& ws) { ws.GlyphSet[255][15][15] ^= 1; }},
      {"EditMatrix", true, [](Workspace& ws) { ws.EditMatrix[4][6] ^= 1; }},
      {"EditMatrixOutsideTheSize", true, [](Workspace& ws) { ws.EditMatrix[15][0] ^= 1; }},
      {"X", true, [](Workspace& ws) { ws.X = 9; }},
      {"Y", true, [](Workspace& ws) { ws.Y = 3; }},
      {"KS", true, [](Workspace& ws) { ws.KS = 17; }},
      {"CurrentGlyph", true, [](Workspace& ws) { ws.CurrentGlyph = 200; }},
      {"Orientation", true, [](Workspace& ws) { ws.Layout.orientation = Orientation::G; }},
      {"ByteOrder", true, [](Workspace& ws) { ws.Layout.byteOrder = ByteOrder::H; }},
      {"BitOrder", true, [](Workspace& ws) { ws.Layout.bitOrder = BitOrder::R; }},
      {"HexKind", true, [](Workspace& ws) { ws.Layout.hexKind = HexKind::heb; }},
      {"StoreArmed", true, [](Workspace& ws) { ws.StoreArmed = true; }},
      {"CopyMode", true, [](Workspace& ws) { ws.CopyMode = true; }},
      {"FromSystemFont", true, [](Workspace& ws) { ws.FromSystemFont = true; }},
      {"BrowseRow", true, [](Workspace& ws) { ws.BrowseRow = 12; }},
      {"HighlightRow", true, [](Workspace& ws) { ws.HighlightRow = 12; }},
      {"HighlightGlyph", true, [](Workspace& ws) { ws.HighlightGlyph = 201; }},
      {"ModeName", true, [](Workspace& ws) { ws.ModeName = "16x16_256_GHR.heb"; }},
      {"Font", true,
       [](Workspace& ws) { ws.Font.face = "A family with a long name, on the heap"; }},
      {"FontSize", true, [](Workspace& ws) { ws.Font.pixelSize = 13; }},
      {"HexFileLetters", true,
       [](Workspace& ws) {
         ws.HexFileLetters = {"V", "L", "S"};
       }},
      {"OverlayMatrix", false, [](Workspace& ws) { ws.OverlayMatrix[2][2] = 1; }},
      {"ActiveTool", false, [](Workspace& ws) { ws.ActiveTool = Tool::Ellipse; }},
      {"Stage", false, [](Workspace& ws) { ws.Stage = ShapeStage::Tracking; }},
      {"HoverCell", false,
       [](Workspace& ws) {
         ws.HoverCell = {3, 4};
       }},
      {"AnchorCell", false,
       [](Workspace& ws) {
         ws.AnchorCell = {1, 2};
       }},
      {"LoadFileName", false, [](Workspace& ws) { ws.LoadFileName = "/tmp/a.sam"; }},
      {"SaveFileName", false, [](Workspace& ws) { ws.SaveFileName = "/tmp/b.sam"; }},
      {"MismatchPending", false, [](Workspace& ws) { ws.MismatchPending = true; }},
      {"MismatchAnswer", false, [](Workspace& ws) { ws.MismatchAnswer = true; }},
  };
  return rows;
}

TEST(DocumentDeltaTest, EveryCoveredMemberComesBackAndNoOtherIsAStep) {
  Workspace start;
  FillRandomly(start.GlyphSet, 3);
  for (const MemberRow& row : MemberRows()) {
    SCOPED_TRACE(row.name);
    Workspace ws = start;
    // Has to come before the change: the delta knows the old values only from this snapshot.
    const DocumentSnapshot before = DocumentSnapshot::Of(ws);
    row.change(ws);
    // Guards the table itself. A row whose change did nothing would pass as an uncovered member
    // without testing anything.
    ASSERT_NE(WorkspaceDifference(ws, start), "");
    const Workspace after = ws;
    const DocumentDelta delta = DocumentDelta::Between(before, ws);
    EXPECT_EQ(delta.IsEmpty(), !row.covered);
    // SameDocument and IsEmpty must draw the same line between document and passing state, as the
    // random sequences below compare the two after each command.
    EXPECT_EQ(SameDocument(ws, start), !row.covered);
    if (!row.covered) continue;
    delta.Undo(ws);
    EXPECT_EQ(WorkspaceDifference(ws, start), "");
    delta.Redo(ws);
    EXPECT_EQ(WorkspaceDifference(ws, after), "");
  }
}

TEST(DocumentDeltaTest, ACommandThatChangesNothingIsNoStep) {
  Workspace ws;
  FillRandomly(ws.GlyphSet, 4);
  const DocumentSnapshot before = DocumentSnapshot::Of(ws);
  TransformWholeSet(ws, GlyphTransform::RotateClockwise);  // 5 x 7: not square
  // Writes the dot's own value back. Between goes by contents, so a command that ran without
  // effect must still give an empty delta.
  ws.SetDot(0, 0, ws.EditMatrix[0][0]);
  const DocumentDelta delta = DocumentDelta::Between(before, ws);
  EXPECT_TRUE(delta.IsEmpty());
  EXPECT_TRUE(DocumentDelta().IsEmpty());
  EXPECT_EQ(delta.ChangedGlyphCount(), 0);
  EXPECT_FALSE(delta.ChangesEditMatrix());
}

TEST(DocumentDeltaTest, ADotEditHoldsOnlyTheEditMatrix) {
  Workspace ws;
  FillRandomly(ws.GlyphSet, 5);
  const DocumentSnapshot before = DocumentSnapshot::Of(ws);
  // The random fill went into GlyphSet only, so this dot of the edit matrix is still 0 and setting
  // it is a real change.
  ws.SetDot(2, 3, 1);
  const DocumentDelta delta = DocumentDelta::Between(before, ws);
  EXPECT_TRUE(delta.ChangesEditMatrix());
  EXPECT_EQ(delta.ChangedGlyphCount(), 0);
  EXPECT_FALSE(delta.ChangesScalars());
  EXPECT_FALSE(delta.ChangesTexts());
  // Nothing beyond the object itself: the change to the edit matrix has to fit inside it, which
  // keeps the commonest edits cheap.
  EXPECT_EQ(delta.HeldBytes(), sizeof(DocumentDelta));
  EXPECT_TRUE(delta.ChangedGlyphs().empty());
}

TEST(DocumentDeltaTest, AStoreHoldsOneGlyph) {
  Workspace ws;
  FillRandomly(ws.GlyphSet, 9);
  // Chosen before the snapshot, so that the step holds the stored glyph and not the choice of it
  // as well.
  ws.CurrentGlyph = 77;
  const Workspace start = ws;
  const DocumentSnapshot before = DocumentSnapshot::Of(ws);
  ws.StoreGlyph();
  const DocumentDelta delta = DocumentDelta::Between(before, ws);
  EXPECT_EQ(delta.ChangedGlyphs(), std::vector<int>{77});
  EXPECT_FALSE(delta.ChangesEditMatrix());
  // One bit for each dot of a 16 x 16 glyph takes 32 bytes, so 33 leaves no room for separate old
  // and new pictures, which would need 64.
  EXPECT_EQ(delta.HeldBytes(), sizeof(DocumentDelta) + 33);
  delta.Undo(ws);
  EXPECT_EQ(WorkspaceDifference(ws, start), "");
}

TEST(DocumentDeltaTest, ASetWideTransformOfTheLargestSetFitsTheBudget) {
  Workspace ws;
  ws.X = 16;
  ws.Y = 16;
  ws.KS = 256;
  FillRandomly(ws.GlyphSet, 6);
  // Gives the edit matrix dots to move; a blank one would look the same after the shift and the
  // check of ChangesEditMatrix would fail.
  ws.EditMatrix = ws.GlyphSet[9];
  const Workspace start = ws;
  const DocumentSnapshot before = DocumentSnapshot::Of(ws);
  TransformWholeSet(ws, GlyphTransform::ShiftDown);
  const DocumentDelta delta = DocumentDelta::Between(before, ws);
  EXPECT_EQ(delta.ChangedGlyphCount(), 256);
  EXPECT_TRUE(delta.ChangesEditMatrix());
  // The budget is 16777216 / 1000 = 16777 bytes. The floor below it is 256 glyphs of 32 bytes,
  // 8192, so a HeldBytes that forgot to count the glyphs would be caught.
  EXPECT_LE(delta.HeldBytes(), kStepBudget);
  EXPECT_GE(delta.HeldBytes(), 256u * 32u);
  delta.Undo(ws);
  EXPECT_EQ(WorkspaceDifference(ws, start), "");
}

// Nothing should change the document outside the history, but if something
// does, undoing an unrelated step must not wipe it out.
TEST(DocumentDeltaTest, AStepWritesOnlyWhatItChanged) {
  Workspace ws;
  FillRandomly(ws.GlyphSet, 8);
  const DocumentSnapshot before = DocumentSnapshot::Of(ws);
  ws.SetDot(1, 1, 1);
  ws.ModeName = "3x3_4_GHR.heb";
  const DocumentDelta delta = DocumentDelta::Between(before, ws);
  // From here to the font the Workspace changes after the delta was made. Each line touches a
  // neighbour of something recorded or a part the step does not hold: a scalar, another glyph,
  // another text beside ModeName.
  ws.BrowseRow = 9;
  ws.GlyphSet[40][0][0] ^= 1;
  ws.Font.face = "Outside the history";
  // Copied after the outside changes and then given back only the two members the step recorded,
  // so an Undo that restored the whole snapshot would differ.
  Workspace expected = ws;
  expected.EditMatrix = before.EditMatrix;
  expected.ModeName = before.Texts.ModeName;
  delta.Undo(ws);
  EXPECT_EQ(WorkspaceDifference(ws, expected), "");
}

// No command makes such a dot, but a step must not turn it into a 1.
TEST(DocumentDeltaTest, DotsOtherThanZeroOrOneComeBackExactly) {
  Workspace start;
  FillRandomly(start.GlyphSet, 7);
  // Set before the snapshot, so these values belong to the state Undo must restore. Packing a dot
  // into one bit would lose both the 2 and the 255.
  start.GlyphSet[3][0][0] = 2;
  start.EditMatrix[5][5] = 255;
  Workspace ws = start;
  const DocumentSnapshot before = DocumentSnapshot::Of(ws);
  // Flips a different dot of glyph 3, which puts the glyph in the step while its 2 stays
  // unchanged. Glyph 4 gains an odd value instead, and glyph 5 is an ordinary change between them
  // and the edit matrix.
  ws.GlyphSet[3][1][0] ^= 1;
  ws.GlyphSet[4][15][15] = 7;
  ws.GlyphSet[5][0][0] ^= 1;
  ws.EditMatrix[0][0] ^= 1;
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
  // Gives 0 to n - 1, so n must be positive.
  auto below = [&random](int n) { return static_cast<int>(random() % unsigned(n)); };
  // Both ends are included: between(4, 6) is 4 + below(3), that is 4, 5 or 6.
  auto between = [&below](int low, int high) { return low + below(high - low + 1); };
  // Thirteen equal chances, the default being 12. Dot edits take two of them. All choices come
  // from the one generator, so a seed replays the same commands.
  switch (below(13)) {
    case 0:  // a dot with the mouse
    case 1: {
      const int c = below(ws.X);
      const int r = below(ws.Y);
      ws.SetDot(c, r, ws.EditMatrix[c][r] == 0);
      return true;
    }
    case 2:  // "Сохранить"
      ws.CurrentGlyph = below(ws.KS);
      ws.StoreGlyph();
      return true;
    case 3: {  // another glyph from the table
      const int n = below(ws.KS);
      // The table has 16 glyphs to a row: glyph 200 lies in row 12.
      ws.BrowseRow = n / 16;
      ws.HighlightRow = ws.BrowseRow;
      ws.HighlightGlyph = n;
      ws.CurrentGlyph = n;
      ws.LoadGlyph(n);
      ws.StoreArmed = true;
      ws.CopyMode = below(4) == 0;
      return true;
    }
    case 4:  // X+ X- Y+ Y-
      // At a limit the clamp gives the old size back, so this command may return true and still
      // change nothing; the caller allows for that.
      if (below(2) == 0)
        ws.X = std::clamp(ws.X + (below(2) == 0 ? 1 : -1), kMinSide, kMaxDots);
      else
        ws.Y = std::clamp(ws.Y + (below(2) == 0 ? 1 : -1), kMinSide, kMaxDots);
      return true;
    case 5:  // a new glyph count
      ws.KS = between(kMinGlyphCount, kMaxGlyphs);
      return true;
    case 6:  // a layout from the settings window
      ws.Layout = {below(2) ? Orientation::V : Orientation::G,
                   below(2) ? ByteOrder::L : ByteOrder::H, below(2) ? BitOrder::S : BitOrder::R,
                   below(2) ? HexKind::heh : HexKind::heb};
      // Composed after the layout is set, since the name is built from the Workspace as it stands.
      ws.ModeName = ComposeModeName(ws);
      return true;
    case 7:
      TransformWholeSet(ws, static_cast<GlyphTransform>(below(9)));
      return true;
    case 8:
      TransformEditMatrix(ws, static_cast<GlyphTransform>(below(9)));
      return true;
    case 9:  // "Инверсия"
      // Goes dot by dot over the current size only, yet the snapshot around the whole command
      // makes it a single step.
      for (int c = 0; c < ws.X; ++c)
        for (int r = 0; r < ws.Y; ++r) ws.SetDot(c, r, ws.EditMatrix[c][r] == 0);
      return true;
    case 10:  // a new set, a load or a HEX import
      FillRandomly(ws.GlyphSet, random());
      ws.X = between(kMinSide, kMaxDots);
      ws.Y = between(kMinSide, kMaxDots);
      ws.KS = between(kMinGlyphCount, kMaxGlyphs);
      ws.CurrentGlyph = 0;
      ws.StoreArmed = false;
      ws.FromSystemFont = below(2) == 0;
      // Too long for the string's inline buffer, so the steps also have to carry text held on the
      // heap.
      ws.Font.face = "Family " + std::to_string(random()) + " with a name too long to stay inline";
      ws.HexFileLetters = {"G", "H", below(2) ? "R" : "S"};
      ws.ModeName = ComposeModeName(ws);
      return true;
    case 11:  // a traced shape, a tool, a save: no step
      // Only members left out of a step are touched here, hence the false: the delta must be empty
      // even though the Workspace differs.
      ws.OverlayMatrix[below(16)][below(16)] ^= 1;
      ws.ActiveTool = static_cast<Tool>(below(7));
      ws.Stage = ShapeStage::Tracking;
      ws.SaveFileName = "/tmp/set" + std::to_string(below(100)) + ".sam";
      return false;
    default:  // "Обнулить"
      for (int c = 0; c < ws.X; ++c)
        for (int r = 0; r < ws.Y; ++r) ws.SetDot(c, r, 0);
      return true;
  }
}

// One run of the random test: the starting width, height and glyph count, and the seed that fills
// the set and also drives the commands.
struct SequenceRow {
  const char* name;
  int x;
  int y;
  int ks;
  unsigned seed;
};

// GoogleTest finds this by its name and the argument's type, and prints the row's name where it
// would otherwise dump the struct's bytes.
void PrintTo(const SequenceRow& row, std::ostream* out) { *out << row.name; }

class HistorySequence : public testing::TestWithParam<SequenceRow> {};

TEST_P(HistorySequence, UndoAndRedoWalkThroughEveryRecordedState) {
  const SequenceRow& row = GetParam();
  std::mt19937 random(row.seed);
  Workspace ws;
  ws.X = row.x;
  ws.Y = row.y;
  ws.KS = row.ks;
  FillRandomly(ws.GlyphSet, row.seed);
  ws.ModeName = ComposeModeName(ws);
  // Kept one longer than steps: states[i] is the document before steps[i] and states[i + 1] the
  // one after it. Both grow together, or the walks below would compare the wrong pair.
  std::vector<Workspace> states = {ws};
  std::vector<DocumentDelta> steps;
  constexpr int kCommands = 150;
  for (int i = 0; i < kCommands; ++i) {
    const DocumentSnapshot before = DocumentSnapshot::Of(ws);
    // A full copy beside the snapshot, so that whether anything changed is judged by SameDocument
    // and not only by the delta under test.
    const Workspace beforeWs = ws;
    const bool step = RandomCommand(ws, random);
    DocumentDelta delta = DocumentDelta::Between(before, ws);
    ASSERT_EQ(delta.IsEmpty(), SameDocument(ws, beforeWs)) << "command " << i;
    if (!step) {
      ASSERT_TRUE(delta.IsEmpty()) << "command " << i;
    }
    // Empty deltas are not recorded, just as a history would skip them. What such a command did to
    // uncovered members stays in ws, which is why the states are compared through WithUncoveredOf.
    if (delta.IsEmpty()) continue;
    ASSERT_LE(delta.HeldBytes(), kStepBudget) << "command " << i;
    steps.push_back(std::move(delta));
    states.push_back(ws);
  }
  // More than 75 of the 150 commands must have left a step, or the walk would prove little.
  ASSERT_GT(steps.size(), kCommands / 2u);
  const Workspace end = ws;
  // The test comes before the decrement takes effect, so the body sees size - 1 down to 0 and the
  // unsigned index never has to go below zero.
  for (std::size_t i = steps.size(); i-- > 0;) {
    const Workspace beforeUndo = ws;
    steps[i].Undo(ws);
    // Two halves of one rule: the covered members must equal the recorded state, and the next line
    // requires the uncovered ones to be just as they were before this Undo.
    ASSERT_EQ(WorkspaceDifference(WithUncoveredOf(states[i], ws), ws), "") << "undo of step " << i;
    ASSERT_EQ(WorkspaceDifference(WithUncoveredOf(ws, beforeUndo), ws), "") << "undo of step " << i;
  }
  EXPECT_EQ(WorkspaceDifference(WithUncoveredOf(states.front(), ws), ws), "");
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i].Redo(ws);
    ASSERT_EQ(WorkspaceDifference(WithUncoveredOf(states[i + 1], ws), ws), "")
        << "redo of step " << i;
  }
  // Compared without WithUncoveredOf: neither walk may have moved an uncovered member, so the
  // Workspace must match the end of the run in full.
  EXPECT_EQ(WorkspaceDifference(ws, end), "");
}

// The sizes cover the default, both extremes and shapes wider than tall and taller than wide, some
// with fewer than 256 glyphs.
const SequenceRow kSequenceRows[] = {
    {"Start5x7", 5, 7, 256, 101}, {"Largest16x16", 16, 16, 256, 102}, {"Smallest3x3", 3, 3, 4, 103},
    {"Wide9x3", 9, 3, 100, 104},  {"Tall12x16", 12, 16, 37, 105},
};

// The lambda puts the row's name into the test's name, so names must be unique and made of letters
// and digits only.
INSTANTIATE_TEST_SUITE_P(RandomSets, HistorySequence, testing::ValuesIn(kSequenceRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
