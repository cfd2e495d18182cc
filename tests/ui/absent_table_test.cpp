// Absent codes of a single-byte set in the main window: the table shows
// them as the empty dotted cell of a character a Unicode set lacks, until
// a glyph is stored into one; undo brings the dotted cell back.

#include <QTest>
#include <QWindow>

#include "test_support.h"

namespace {

int CellLeft(int cell) { return 20 * (cell % 16 + 1); }
int CellTop(int cell) { return 20 * (cell / 16 + 1); }

// Each glyph's dots tell it apart: its code in binary down column 0 and a
// full bottom row.
DotMatrix PatternOf(int g) {
  DotMatrix dots{};
  for (int r = 0; r < 7; ++r) dots[0][r] = (g >> r) & 1;
  for (int c = 0; c < 8; ++c) dots[c][7] = 1;
  return dots;
}

// The grey of a glyph outside the set, a square of every other pixel; the
// interior's last row and column stay the white of the table.
const char* const kAbsentCell =
    "gggggggggggggggggg.\n"
    "gggggggggggggggggg.\n"
    "gg#g#g#g#g#g#g#ggg.\n"
    "gggggggggggggggggg.\n"
    "gg#ggggggggggg#ggg.\n"
    "gggggggggggggggggg.\n"
    "gg#ggggggggggg#ggg.\n"
    "gggggggggggggggggg.\n"
    "gg#ggggggggggg#ggg.\n"
    "gggggggggggggggggg.\n"
    "gg#ggggggggggg#ggg.\n"
    "gggggggggggggggggg.\n"
    "gg#ggggggggggg#ggg.\n"
    "gggggggggggggggggg.\n"
    "gg#g#g#g#g#g#g#ggg.\n"
    "gggggggggggggggggg.\n"
    "gggggggggggggggggg.\n"
    "gggggggggggggggggg.\n"
    "...................\n";

class AbsentTableTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    AcceptNewSet("8", "8", "256");
    for (int g = 0; g < kMaxGlyphs; ++g) ws.font.GlyphSet[g] = PatternOf(g);
    for (int code = 0; code < 32; ++code) ws.font.Absent.set(static_cast<size_t>(code));
    ws.font.Absent.set('B');
    editor->RefreshThumbnails();
  }
  std::string CellPicture(int cell) const {
    return Picture(ui.table->Picture(), CellLeft(cell) + 1, CellTop(cell) + 1, 19, 19);
  }
};

TEST_F(AbsentTableTest, AnAbsentCodeIsADottedCellUntilAGlyphIsStoredIntoIt) {
  for (const int code : {0, 31, int{'B'}}) EXPECT_EQ(CellPicture(code), kAbsentCell) << code;
  // A present code shows its dots, which an absent one keeps unseen.
  const std::string a = CellPicture('A');
  EXPECT_NE(a, kAbsentCell);
  EXPECT_NE(a.find('#'), std::string::npos);

  editor->SelectTableCell('B' % 16, 'B' / 16, false);
  editor->PressDot(3, 3, ws.edit.EditMatrix[3][3] != 0);
  editor->StoreGlyph();
  editor->SelectTableCell('C' % 16, 'C' / 16, false);
  const std::string stored = CellPicture('B');
  EXPECT_NE(stored, kAbsentCell);
  EXPECT_NE(stored.find('#'), std::string::npos);

  QUndoStack& stack = editor->history().stack();
  stack.undo();  // the store
  EXPECT_TRUE(ws.font.IsAbsent('B'));
  editor->SelectTableCell('C' % 16, 'C' / 16, false);
  EXPECT_EQ(CellPicture('B'), kAbsentCell);
  stack.redo();
  EXPECT_FALSE(ws.font.IsAbsent('B'));
  // Drawn again with the whole table, so a pixel further in than a cell
  // repainted alone, as every present glyph.
  EXPECT_NE(CellPicture('B'), kAbsentCell);
  EXPECT_NE(CellPicture('B').find('#'), std::string::npos);
  EXPECT_EQ(CellPicture('B').find('g'), std::string::npos);
}

TEST_F(AbsentTableTest, ClearedAnAbsentCodeIsAPresentBlankCell) {
  editor->SelectTableCell(5, 0, false);
  editor->ClearGlyph();
  editor->SelectTableCell('C' % 16, 'C' / 16, false);
  // White with no dot: a present glyph without ink.
  const std::string cleared = CellPicture(5);
  EXPECT_EQ(cleared.find('#'), std::string::npos);
  EXPECT_EQ(cleared.find('g'), std::string::npos);
  EXPECT_EQ(CellPicture(6), kAbsentCell);
}

}  // namespace
