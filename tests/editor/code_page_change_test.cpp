// "Кодовая страница" on a set with glyphs: the question whether they move to
// their characters' codes in the new page or keep their codes, what moves
// with them, what is dropped, the cancel, and one undo step either way.
#include <gtest/gtest.h>

#include "editor.h"
#include "model/page_move.h"
#include "scripted_platform.h"

namespace {

using PageChange = Platform::PageChange;

// Windows-1251 А is 0xC0, cp866 А 0x80; Ё is 0xA8 and 0xF0. Windows-1251's
// box of "№" (0xB9) has no place in KOI8-R.
class CodePageChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    editor.NewSet("8", "8", "256", false);
    Draw(0xC0, 1);  // А
    Draw(0xA8, 2);  // Ё
    Draw(0x41, 3);  // A, the same code in every page
    ws.font.SetWidth(0xC0, 5);
    editor.SelectTableCell(0, 0xC, false);  // А on the grid
  }
  // Glyph g with a dot in column `column`.
  void Draw(int g, int column) { ws.font.GlyphSet[g][column][column] = 1; }
  int Steps() const { return editor.history().stack().count(); }

  Workspace ws;
  ScriptedPlatform platform;
  Editor editor{ws, platform};
};

TEST_F(CodePageChangeTest, MovedGlyphsTakeTheirCharactersCodesAndWidths) {
  const Font before = ws.font;
  const int steps = Steps();
  platform.pageChangeAnswers.push_back(PageChange::Move);
  editor.ChooseCodePage(CodePage::Cp866);
  ASSERT_EQ(platform.pageChangeQuestions.size(), 1u);
  EXPECT_EQ(platform.pageChangeQuestions[0],
            (ScriptedPlatform::PageChangeQuestion{CodePage::Windows1251, CodePage::Cp866, 0}));
  EXPECT_EQ(ws.font.Codes, CodePage::Cp866);
  EXPECT_EQ(ws.font.GlyphSet[0x80], before.GlyphSet[0xC0]);
  EXPECT_EQ(ws.font.GlyphSet[0xF0], before.GlyphSet[0xA8]);
  EXPECT_EQ(ws.font.GlyphSet[0x41], before.GlyphSet[0x41]);
  EXPECT_EQ(ws.font.GlyphSet[0xC0], DotMatrix{}) << "cp866 0xC0 is a box line 1251 lacks";
  EXPECT_EQ(ws.font.Width(0x80), 5);
  EXPECT_EQ(ws.font.Width(0xC0), 8);
  // The grid showed А as stored: it shows what is at its code now.
  EXPECT_EQ(ws.edit.CurrentGlyph, 0xC0);
  EXPECT_EQ(ws.edit.EditMatrix, DotMatrix{});

  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_EQ(editor.history().stack().undoText(), QStringLiteral("Кодовая страница"));
  editor.history().stack().undo();
  EXPECT_TRUE(ws.font == before);
  EXPECT_EQ(ws.edit.EditMatrix[1][1], 1);
  editor.history().stack().redo();
  EXPECT_EQ(ws.font.GlyphSet[0x80], before.GlyphSet[0xC0]);
}

TEST_F(CodePageChangeTest, KeptGlyphsStayAtTheirCodes) {
  const Font before = ws.font;
  const int steps = Steps();
  platform.pageChangeAnswers.push_back(PageChange::Keep);
  editor.ChooseCodePage(CodePage::Cp866);
  EXPECT_EQ(ws.font.Codes, CodePage::Cp866);
  EXPECT_EQ(ws.font.GlyphSet, before.GlyphSet);
  EXPECT_TRUE(ws.font.Metrics == before.Metrics);
  EXPECT_EQ(Steps(), steps + 1);
  editor.history().stack().undo();
  EXPECT_TRUE(ws.font == before);
}

TEST_F(CodePageChangeTest, ACancelChangesNothing) {
  const Workspace before = ws;
  const int steps = Steps();
  platform.pageChangeAnswers.push_back(PageChange::Cancel);
  editor.ChooseCodePage(CodePage::Cp866);
  EXPECT_TRUE(ws.font == before.font);
  EXPECT_TRUE(ws.edit == before.edit);
  EXPECT_EQ(Steps(), steps);
}

// The question counts the glyphs with dots or a width that the new page
// has no code for, or none within the set; blank ones lost are no loss.
TEST_F(CodePageChangeTest, TheQuestionCountsTheGlyphsThatWouldGo) {
  struct Row {
    const char* name;
    CodePage page;
    int ks;
    int dropped;
  };
  const Row rows[] = {
      {"every character in cp866", CodePage::Cp866, 256, 0},
      {"US-ASCII lacks А and Ё", CodePage::UsAscii, 256, 2},
      {"ISO 8859-5 has both, Ё at 0xA1", CodePage::Iso8859_5, 256, 0},
      {"cp866 Ё at 0xF0 is outside 200 codes", CodePage::Cp866, 200, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ws.font.KS = row.ks;
    EXPECT_EQ(MoveGlyphsToPage(ws.font, row.page).dropped, row.dropped);
  }
  Draw(0xB9, 4);  // №, which KOI8-R lacks
  platform.pageChangeAnswers.push_back(PageChange::Move);
  ws.font.KS = 256;
  editor.ChooseCodePage(CodePage::Koi8R);
  ASSERT_EQ(platform.pageChangeQuestions.size(), 1u);
  EXPECT_EQ(platform.pageChangeQuestions[0].dropped, 1);
  for (int g = 0; g < kMaxGlyphs; ++g)
    EXPECT_EQ(ws.font.GlyphSet[g][4][4], 0) << "№ is gone, from " << g;
}

// Nothing to move, nothing to ask: an empty set, a page named again, a set
// whose glyphs sit where both pages agree, and page none either way.
TEST_F(CodePageChangeTest, NoQuestionWhereNothingWouldMove) {
  ws.font.ClearGlyphSet();
  ws.font.Metrics = FontMetrics{};
  editor.ChooseCodePage(CodePage::Koi8R);
  EXPECT_EQ(ws.font.Codes, CodePage::Koi8R);
  editor.ChooseCodePage(CodePage::Koi8R);
  Draw(0x41, 3);
  editor.ChooseCodePage(CodePage::Cp437);
  Draw(0xE0, 3);
  editor.ChooseCodePage(CodePage::None);
  editor.ChooseCodePage(CodePage::Cp866);
  EXPECT_EQ(ws.font.Codes, CodePage::Cp866);
  EXPECT_EQ(ws.font.GlyphSet[0xE0][3][3], 1);
  EXPECT_TRUE(platform.pageChangeQuestions.empty());
}

// Dots not stored stay on the grid, for the user to store where they belong.
TEST_F(CodePageChangeTest, UnstoredDotsStayOnTheGrid) {
  editor.PressDot(6, 6, false);
  const DotMatrix grid = ws.edit.EditMatrix;
  platform.pageChangeAnswers.push_back(PageChange::Move);
  editor.ChooseCodePage(CodePage::Cp866);
  EXPECT_EQ(ws.edit.EditMatrix, grid);
  EXPECT_TRUE(editor.GridHoldsUnstoredDots());
}

}  // namespace
