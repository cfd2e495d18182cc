// A Unicode set in the main window: the symbol table shows one page of 256
// characters, chosen above it; the browse window lists the set's glyphs;
// the panel names the character.

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include "grid_geometry.h"
#include "model/page_move.h"
#include "test_support.h"

namespace {

int CellLeft(int cell) { return 20 * (cell % 16 + 1); }
int CellTop(int cell) { return 20 * (cell / 16 + 1); }

// Latin, the degree sign, Cyrillic and four arrows: three pages.
std::vector<char32_t> FirmwareChars() {
  std::vector<char32_t> chars;
  for (char32_t c = 0x20; c <= 0x7E; ++c) chars.push_back(c);
  chars.push_back(0xB0);
  chars.push_back(0x401);
  for (char32_t c = 0x410; c <= 0x44F; ++c) chars.push_back(c);
  for (char32_t c = 0x2190; c <= 0x2193; ++c) chars.push_back(c);
  return chars;
}

// Each glyph's dots tell it apart: its index in binary down column 0 and
// a full bottom row.
DotMatrix PatternOf(int g) {
  DotMatrix dots{};
  for (int r = 0; r < 7; ++r) dots[0][r] = (g >> r) & 1;
  for (int c = 0; c < 8; ++c) dots[c][7] = 1;
  return dots;
}

class UnicodeTableTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  }
  // An 8 x 8 set made Unicode in the workspace, as loaded.
  void MakeSet(const std::vector<char32_t>& chars, bool patterns = true) {
    AcceptNewSet("8", "8", "256");
    ws.font.MakeUnicode(chars);
    if (patterns)
      for (int g = 0; g < ws.font.KS; ++g) ws.font.GlyphSet[g] = PatternOf(g);
    editor->RefreshThumbnails();
  }
  std::string CellPicture(int cell) const {
    return Picture(ui.table->Picture(), CellLeft(cell) + 1, CellTop(cell) + 1, 19, 19);
  }
  // The thumbnail glyph g shows on background, as the table copies it
  // into a cell of a white table.
  std::string ThumbnailOf(int g, Rgb background) {
    Thumbnail thumbnail(ws);
    thumbnail.Draw(g, background);
    Raster table(41, 41);
    table.FillRect(0, 0, 41, 41, colours::White);
    CopyThumbnail(table, thumbnail.raster, kThumbnailWhole, TableThumbnail(0, 1));
    return Picture(table, CellLeft(0) + 1, CellTop(0) + 1, 19, 19);
  }
  QStringList PageNames() const {
    QStringList names;
    for (int i = 0; i < ui.pageChooser->list->count(); ++i)
      names << ui.pageChooser->list->itemText(i);
    return names;
  }
  void Press(Qt::Key key) {
    QTest::keyClick(main->windowHandle(), key);
    QApplication::processEvents();
  }
};

// An empty dotted cell: the grey of a glyph outside the set, a square of
// every other pixel; the interior's last row and column stay the white of
// the table, as under every single cell's thumbnail.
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

TEST_F(UnicodeTableTest, ThePagesHoldingGlyphsAreListedWithTheirBlocks) {
  MakeSet(FirmwareChars());
  EXPECT_TRUE(ui.pageChooser->isVisible());
  EXPECT_EQ(PageNames(), (QStringList{QString::fromUtf8("U+0000 Основная латиница"),
                                      QString::fromUtf8("U+0400 Кириллица"),
                                      QString::fromUtf8("U+2100 Стрелки")}));
  // Under the table, within its width, clear of every other control.
  const QRect chooser = ui.pageChooser->geometry();
  EXPECT_GT(chooser.top(), ui.table->geometry().bottom());
  EXPECT_LE(chooser.right(), ui.table->geometry().right());
  for (QWidget* other : ui.client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (other != ui.pageChooser && other->isVisible()) {
      EXPECT_FALSE(other->geometry().intersects(chooser)) << other->objectName().toStdString();
    }

  // A set of a single-byte page again shows the caption, not the chooser.
  TakePageMove(ws.font, CodePage::Windows1251, MoveGlyphsToPage(ws.font, CodePage::Windows1251));
  editor->RefreshThumbnails();
  EXPECT_FALSE(ui.pageChooser->isVisible());
}

// Each cell is its character's glyph, or an empty dotted cell where the set
// lacks the character.
TEST_F(UnicodeTableTest, APageShowsItsGlyphsAndDottedCellsForCharactersTheSetLacks) {
  MakeSet(FirmwareChars());
  ASSERT_EQ(ui.table->Page(), 0);
  const int space = ws.font.GlyphOf(0x20), degree = ws.font.GlyphOf(0xB0);
  EXPECT_EQ(CellPicture(0x20), ThumbnailOf(space, colours::White));
  EXPECT_EQ(CellPicture(0xB0), ThumbnailOf(degree, colours::White));
  EXPECT_EQ(CellPicture(0x00), kAbsentCell);
  EXPECT_EQ(CellPicture(0x7F), kAbsentCell);
  EXPECT_EQ(CellPicture(0xFF), kAbsentCell);

  ui.pageChooser->Choose(0x04);
  EXPECT_EQ(ui.table->Page(), 4);
  EXPECT_EQ(CellPicture(0x00), kAbsentCell);
  EXPECT_EQ(CellPicture(0x01), ThumbnailOf(ws.font.GlyphOf(0x401), colours::White));
  EXPECT_EQ(CellPicture(0x16), ThumbnailOf(ws.font.GlyphOf(0x416), colours::White));
  EXPECT_EQ(CellPicture(0x4F), ThumbnailOf(ws.font.GlyphOf(0x44F), colours::White));
  for (int cell : {0x02, 0x0F, 0x50, 0xFF}) EXPECT_EQ(CellPicture(cell), kAbsentCell) << cell;
}

// PgDn and PgUp step through the pages that hold glyphs, and stop at the
// ends; so do the buttons.
TEST_F(UnicodeTableTest, PgUpPgDnAndTheButtonsStepToThePreviousAndNextPage) {
  MakeSet(FirmwareChars());
  struct Step {
    Qt::Key key;
    int page;
  };
  for (const Step& step :
       {Step{Qt::Key_PageDown, 0x04}, Step{Qt::Key_PageDown, 0x21}, Step{Qt::Key_PageDown, 0x21},
        Step{Qt::Key_PageUp, 0x04}, Step{Qt::Key_PageUp, 0x00}, Step{Qt::Key_PageUp, 0x00}}) {
    Press(step.key);
    EXPECT_EQ(ui.table->Page(), step.page);
    EXPECT_EQ(ui.pageChooser->list->currentText().left(6),
              QStringLiteral("U+%1").arg(step.page << 8, 4, 16, QChar('0')).toUpper());
  }
  EXPECT_EQ(CellPicture(0x20), ThumbnailOf(ws.font.GlyphOf(0x20), colours::White));
  ClickWidget(ui.pageChooser->next);
  EXPECT_EQ(ui.table->Page(), 0x04);
  EXPECT_EQ(CellPicture(0x7E), kAbsentCell);
  EXPECT_EQ(CellPicture(0x30), ThumbnailOf(ws.font.GlyphOf(0x430), colours::White));
  ClickWidget(ui.pageChooser->previous);
  EXPECT_EQ(ui.table->Page(), 0x00);
  // The list itself chooses too.
  ui.pageChooser->list->activated(2);
  EXPECT_EQ(ui.table->Page(), 0x21);

  // A set of a single-byte page has no pages to step through.
  TakePageMove(ws.font, CodePage::Windows1251, MoveGlyphsToPage(ws.font, CodePage::Windows1251));
  editor->RefreshThumbnails();
  Press(Qt::Key_PageDown);
  EXPECT_EQ(ui.table->Page(), 0);
}

// A cell chooses its character's glyph: the panel shows the character, the
// grid the glyph, the browse window its row; a dotted cell chooses nothing.
TEST_F(UnicodeTableTest, ACellChoosesItsCharactersGlyph) {
  MakeSet(FirmwareChars());
  ui.pageChooser->Choose(0x04);
  const int zhe = ws.font.GlyphOf(0x416);
  ASSERT_GT(zhe, 16);
  ClickSurface(ui.table, CellLeft(0x16) + 10, CellTop(0x16) + 10);
  EXPECT_EQ(ws.edit.CurrentGlyph, zhe);
  EXPECT_EQ(ws.view.BrowseRow, zhe / 16);
  EXPECT_EQ(ui.glyphNumberValue->text(), QString::number(zhe));
  EXPECT_EQ(ui.glyphCodeValue->text(), "U+0416");
  EXPECT_EQ(Dots(ws.edit.EditMatrix, 8, 8), Dots(PatternOf(zhe), 8, 8));
  EXPECT_EQ(CellPicture(0x16), ThumbnailOf(zhe, colours::Green));

  ClickSurface(ui.table, CellLeft(0x60) + 10, CellTop(0x60) + 10);
  EXPECT_EQ(ws.edit.CurrentGlyph, zhe);
  EXPECT_EQ(CellPicture(0x60), kAbsentCell);
  // The page after keeps the choice; back on its page it is still marked.
  Press(Qt::Key_PageDown);
  EXPECT_EQ(ws.edit.CurrentGlyph, zhe);
  Press(Qt::Key_PageUp);
  EXPECT_EQ(CellPicture(0x16), ThumbnailOf(zhe, colours::Green));
}

// The current glyph's cell stays marked when glyphs come or go around it:
// the table shows its page anew each time.
TEST_F(UnicodeTableTest, TheChosenCellStaysMarkedAsGlyphsComeAndGo) {
  MakeSet(FirmwareChars());
  ui.pageChooser->Choose(0x04);
  const auto marked = [&](int cell) {
    return CellPicture(cell) == ThumbnailOf(ws.font.GlyphOf(0x400 | cell), colours::Green);
  };
  ClickSurface(ui.table, CellLeft(0x16) + 10, CellTop(0x16) + 10);
  ASSERT_TRUE(marked(0x16));
  platform.charactersAnswers.push_back("U+0417-U+0418 U+2190");
  ui.addCharactersAction->trigger();
  EXPECT_TRUE(marked(0x16)) << "after an add";
  ClickSurface(ui.table, CellLeft(0x17) + 10, CellTop(0x17) + 10);
  ui.removeGlyphAction->trigger();
  // The glyph after the removed one is current, and marked.
  ASSERT_EQ(ws.font.CharacterOf(ws.edit.CurrentGlyph), U'\u0418');
  EXPECT_TRUE(marked(0x18)) << "after a removal";
  EXPECT_EQ(CellPicture(0x17), kAbsentCell);
  ui.undoAction->trigger();
  EXPECT_TRUE(marked(0x17)) << "after its undo";
}

// A glyph chosen on another page by the glyph choice takes the table there,
// without a trace of the page it left.
TEST_F(UnicodeTableTest, TheTableFollowsTheChosenGlyphToItsPage) {
  MakeSet(FirmwareChars());
  ui.pageChooser->Choose(0x04);
  ClickSurface(ui.table, CellLeft(0x16) + 10, CellTop(0x16) + 10);
  const int arrow = ws.font.GlyphOf(0x2192);
  editor->SelectTableCell(arrow % 16, arrow / 16, false);
  EXPECT_EQ(ui.table->Page(), 0x21);
  EXPECT_EQ(ui.pageChooser->list->currentText(), QString::fromUtf8("U+2100 Стрелки"));
  EXPECT_EQ(CellPicture(0x92), ThumbnailOf(arrow, colours::Green));
  EXPECT_EQ(CellPicture(0x16), kAbsentCell);
  EXPECT_EQ(ui.glyphCodeValue->text(), "U+2192");
}

// The browse window lists only the set's glyphs, its code the character's;
// the wheel scrolls through all 65,536 of them with its 16 entries, and an
// entry scrolled to is chosen.
TEST_F(UnicodeTableTest, TheBrowseWindowListsTheGlyphsOfAFullSetScrolled) {
  std::vector<char32_t> chars;
  for (char32_t c = 0x10000; c < 0x20000; ++c) chars.push_back(c);
  MakeSet(chars, false);
  ASSERT_EQ(ws.font.KS, 65536);
  EXPECT_EQ(ui.pageChooser->list->count(), 256);
  EXPECT_EQ(ui.pageChooser->list->itemText(0), QString::fromUtf8("U+10000 Linear B Syllabary"));
  const auto wheel = [&](int notches) {
    QWheelEvent event(QPointF(50, 100), ui.browse->mapToGlobal(QPointF(50, 100)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(ui.browse, &event);
  };
  wheel(-5);
  EXPECT_EQ(ui.browse->Row(), 5);
  wheel(-100000);
  EXPECT_EQ(ui.browse->Row(), 4095);
  EXPECT_TRUE(ui.browse->findChildren<QWidget*>().isEmpty());
  // The last entry: glyph 65535, U+1FFFF, chosen from the row scrolled to.
  ClickSurface(ui.browse, 50, 16 * kCellSize + 5);
  EXPECT_EQ(ws.edit.CurrentGlyph, 65535);
  EXPECT_EQ(ui.glyphNumberValue->text(), "65535");
  EXPECT_EQ(ui.glyphCodeValue->text(), "U+1FFFF");
  EXPECT_EQ(ui.table->Page(), 0x1FF);
  EXPECT_NE(Picture(ui.browse->Picture(), 3, 16 * kCellSize + 2, 26, 17).find('G'),
            std::string::npos);
  // Five digits and U+1FFFF stay within their places: the panel's values
  // within their widths, the marked number within its column.
  for (QLabel* value : {ui.glyphNumberValue, ui.glyphCodeValue})
    EXPECT_LE(QFontMetrics(value->font()).horizontalAdvance(value->text()), value->width());
  for (int y = 16 * kCellSize + 1; y < 17 * kCellSize; ++y)
    EXPECT_EQ(ui.browse->Picture().Pixel(30, y), colours::Black) << y;
  wheel(3);
  EXPECT_EQ(ui.browse->Row(), 4092);
}

// Past the last glyph the browse window's entries are empty and choose nothing.
TEST_F(UnicodeTableTest, EntriesPastTheLastGlyphChooseNothing) {
  MakeSet({U'A', U'B', U'Ж'});
  ClickSurface(ui.browse, 50, 2 * kCellSize + 5);
  EXPECT_EQ(ws.edit.CurrentGlyph, 1);
  EXPECT_EQ(ui.glyphCodeValue->text(), "U+0042");
  ClickSurface(ui.browse, 50, 5 * kCellSize + 5);
  EXPECT_EQ(ws.edit.CurrentGlyph, 1);
  // The number column of entry 4 holds no digit.
  EXPECT_EQ(Picture(ui.browse->Picture(), 1, 5 * kCellSize + 1, 29, 19).find('#'),
            std::string::npos);
}

}  // namespace
