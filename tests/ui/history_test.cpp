// Undo and redo on the real windows: the views show the document after every
// step exactly as windows drawing it afresh do, and the "Правка" menu, its
// shortcuts, the transforms and the title follow the history.

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <random>

#include "grid_geometry.h"
#include "random_commands.h"
#include "test_support.h"
#include "workspace_compare.h"

// Lets GoogleTest print strings as readable text in failure messages. It is found by
// argument-dependent lookup, so it has to stand in the global namespace beside QString; inside the
// unnamed namespace below it would not be found.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace {

// The five windows drawn from nothing but a copy of the document.
struct FreshWindows {
  // The windows are built over the still empty workspace, then the document is assigned into that
  // same object, which the editor already refers to. The whole-document change makes the views
  // redraw from it. Without the signal they would go on showing the start.
  explicit FreshWindows(const Workspace& document) {
    windows = std::make_unique<Windows>(editor);
    ws = document;
    emit editor.changed(Change::WholeDocument());
  }
  // The order of these members matters: the editor is initialised from ws and platform, so both
  // must exist before it. The windows stand last, so they are destroyed before the editor they
  // use.
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor{ws, platform};
  std::unique_ptr<Windows> windows;
};

std::string TableCell(const SymbolTable& table, int n) {
  const PixelRect cell = TableThumbnail(n, 0);
  // Starts one pixel left of and above the thumbnail, so the pixels beside it take part in the
  // comparison and a selection mark there counts as a difference.
  return Picture(table.Picture(), cell.left - 1, cell.top - 1, kCellSize + 1, kCellSize + 1);
}

QStringList Texts(const MainControls& m) {
  // The code as a number: the start shows glyph 0 as "0", a selection as "00".
  return {m.widthValue->text(),       m.heightValue->text(),
          m.glyphNumberValue->text(), QString::number(m.glyphCodeValue->text().toInt(nullptr, 16)),
          m.glyphCountValue->text(),  m.glyphCountField->text(),
          m.modeLine->text()};
}

QStringList Switches(const LayoutSettings& s) {
  // The buttons are visited in a fixed order, so two lists are equal exactly when the same choices
  // are on.
  QStringList on;
  for (QRadioButton* b : {s.m_verticalButton, s.m_horizontalButton, s.m_highFirstButton,
                          s.m_lowFirstButton, s.m_directBitsButton, s.m_reversedBitsButton})
    if (b->isChecked()) on << b->text();
  return on;
}

QStringList NewSetFields(const NewSetDialog& d) {
  return {d.m_widthField->text(), d.m_heightField->text(), d.m_glyphCountField->text()};
}

// Every view of the live windows against the fresh ones; where says when.
// After a command (not an undo) the new-set window keeps what was typed in
// it: newSetFields false leaves its fields out.
void ExpectViewsShowTheDocument(Windows& live, const Workspace& ws, const std::string& where,
                                bool newSetFields = true) {
  // Built anew for every call from a copy of ws, so no drawing left over from an earlier step can
  // hide a fault, and the live document is not touched. The checks below do not stop at a failure:
  // one run names every view that is behind.
  const FreshWindows fresh(ws);
  const MainControls a = FindControls(*live.main);
  const MainControls b = FindControls(*fresh.windows->main);
  EXPECT_TRUE(a.grid->Picture().Image() == b.grid->Picture().Image()) << where << ": grid";
  // Compared as text ahead of the whole table: a failure prints the dots of the current cell,
  // while the image comparison can only say that something differs.
  EXPECT_EQ(TableCell(*a.table, ws.edit.CurrentGlyph), TableCell(*b.table, ws.edit.CurrentGlyph))
      << where << ": table cell of glyph " << ws.edit.CurrentGlyph;
  EXPECT_TRUE(a.table->Picture().Image() == b.table->Picture().Image()) << where << ": table";
  EXPECT_TRUE(a.browse->Picture().Image() == b.browse->Picture().Image())
      << where << ": browse list";
  EXPECT_TRUE(a.copyIndicator->Picture().Image() == b.copyIndicator->Picture().Image())
      << where << ": copy indicator";
  EXPECT_EQ(Texts(a), Texts(b)) << where;
  EXPECT_EQ(Switches(*live.settings), Switches(*fresh.windows->settings)) << where;
  // A hidden window draws nothing: its preview shows the document once shown.
  live.settings->ShowWindow();
  fresh.windows->settings->ShowWindow();
  EXPECT_TRUE(live.settings->m_preview->Picture().Image() ==
              fresh.windows->settings->m_preview->Picture().Image())
      << where << ": layout preview";
  // Hidden again so that the next step reaches the settings as a hidden window. The fresh one
  // needs no such care, as it goes when this function returns.
  live.settings->hide();
  EXPECT_EQ(live.settings->HexKindColour(), fresh.windows->settings->HexKindColour()) << where;
  if (newSetFields) {
    EXPECT_EQ(NewSetFields(*live.newSet), NewSetFields(*fresh.windows->newSet)) << where;
  }
}

// The sizes and the count are text because they are entered in the fields of the new-set window.
// The seed drives both the dots of the glyphs and the choice of commands, so a failing case can be
// repeated.
struct ViewCase {
  const char* name;
  const char *x, *y, *count;
  unsigned seed;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

// AppFixture is already a test class, so the parameter comes in through the interface alone;
// TestWithParam would bring in a second Test base.
class HistoryViewsTest : public AppFixture, public ::testing::WithParamInterface<ViewCase> {};

// Runs random commands until the history has grown by 14 steps, keeping a copy of the workspace
// for each, then walks back and forward through the menu actions. At every stop the document is
// compared with its copy and the views with fresh windows.
TEST_P(HistoryViewsTest, EveryUndoAndRedoShowsTheDocumentInEveryView) {
  const ViewCase& row = GetParam();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  AcceptNewSet(row.x, row.y, row.count);
  // Writes straight into the glyphs, past the history. It must therefore come before the first
  // state is recorded, and the thumbnails have to be refreshed by hand.
  FillRandomly(ws.font.GlyphSet, row.seed);
  editor->RefreshThumbnails();
  QUndoStack& stack = editor->history().stack();
  // Steps are counted from here, so whatever the stack already holds does not shorten the run.
  const int start = stack.count();
  RandomCommandFiles files;
  files.saveFile = QDir(dir.path()).filePath("saved.sam").toStdString();
  std::mt19937 random(row.seed);
  // states[0] is the document before any command; each command that lengthens the stack appends
  // the document it left.
  std::vector<Workspace> states{ws};
  while (stack.count() - start < 14) {
    const int before = stack.count();
    const bool choice = RunRandomCommand(*editor, platform, random, files).choice;
    // A command can leave the stack as it was, and then no state is added. That is why the loop
    // runs on the stack's growth and not on the number of commands.
    if (stack.count() > before) states.push_back(ws);
    // No step: the step before it ends where it left the document.
    if (choice) states.back() = ws;
  }
  // Some commands leave a view short of a fresh drawing on purpose (the
  // settings preview waits for its window, a stored thumbnail is one row
  // short); from views that show the document, every step must keep them so.
  emit editor->changed(Change::WholeDocument());
  ExpectViewsShowTheDocument(*windows, ws, "before the first undo");
  // The document already stands at the last state, so the first undo must land on the one before
  // it: with 15 states, i runs from 13 down to 0. The index is signed because the loop ends by
  // going below zero.
  for (int i = static_cast<int>(states.size()) - 2; i >= 0; --i) {
    ui.undoAction->trigger();
    // The document is checked first and fatally. Views compared with a wrong document would tell
    // nothing, and every later state would be off as well.
    ASSERT_TRUE(SameDocument(ws, states[i])) << WorkspaceDifference(ws, states[i]);
    ExpectViewsShowTheDocument(*windows, ws, "undo to state " + std::to_string(i));
  }
  // The undos ended at state 0, so the first redo must give state 1.
  for (std::size_t i = 1; i < states.size(); ++i) {
    ui.redoAction->trigger();
    ASSERT_TRUE(SameDocument(ws, states[i])) << WorkspaceDifference(ws, states[i]);
    ExpectViewsShowTheDocument(*windows, ws, "redo to state " + std::to_string(i));
  }
}

// The last argument uses the case names as test name suffixes, so they may hold only letters,
// digits and underscores and must differ from one another. The shapes are narrow, flat, square and
// wider than high, with full and partly filled sets.
INSTANTIATE_TEST_SUITE_P(RandomSets, HistoryViewsTest,
                         ::testing::Values(ViewCase{"small_4x6_20", "4", "6", "20", 31},
                                           ViewCase{"odd_9x3_100", "9", "3", "100", 32},
                                           ViewCase{"largest_16x16_256", "16", "16", "256", 33},
                                           ViewCase{"wide_25x17_200", "25", "17", "200", 34},
                                           ViewCase{"largest_32x32_256", "32", "32", "256", 35}),
                         [](const auto& info) { return std::string(info.param.name); });

class EditMenuTest : public AppFixture {
 protected:
  QStringList MenuTexts() const {
    QStringList texts;
    // A separator is listed as a dash, so its place in the menu is compared along with the
    // entries.
    for (QAction* a : ui.editMenu->actions()) texts << (a->isSeparator() ? "-" : a->text());
    return texts;
  }
  QAction* TransformAction(GlyphTransform t) const {
    // The enum's value is the index, so the actions must be stored in the order in which
    // GlyphTransform declares its values.
    return ui.transformActions[static_cast<std::size_t>(t)];
  }
};

TEST_F(EditMenuTest, EntriesInOrderAndUndoTextsNameTheStep) {
  const QStringList entries = {"Отменить",
                               "Повторить",
                               "-",
                               "Отразить слева направо",
                               "Отразить сверху вниз",
                               "Повернуть на 90° по часовой",
                               "Повернуть на 90° против часовой",
                               "Сдвинуть с переносом влево",
                               "Сдвинуть с переносом вправо",
                               "Сдвинуть с переносом вверх",
                               "Сдвинуть с переносом вниз",
                               "Жирнее",
                               "-",
                               "Применить ко всему набору",
                               "-",
                               "Уже",
                               "Шире",
                               "Ширина по рисунку",
                               "Базовая линия выше",
                               "Базовая линия ниже",
                               "Начало левее",
                               "Начало правее",
                               "-",
                               "Пропорционально",
                               "Кодовая страница",
                               "-",
                               "Добавить символы...",
                               "Удалить символ",
                               "Найти символ...",
                               "-",
                               "Повернуть набор на 90° вправо",
                               "Повернуть набор на 90° влево"};
  EXPECT_EQ(MenuTexts(), entries);
  // Index 1 is the second menu of the bar.
  EXPECT_EQ(main->menuBar()->actions().at(1)->menu(), ui.editMenu);

  AcceptNewSet("5", "7", "16");
  main->onInvertGlyph();
  EXPECT_EQ(ui.undoAction->text(), "Отменить: Инверсия");
  EXPECT_EQ(ui.redoAction->text(), "Повторить");
  EXPECT_TRUE(ui.undoAction->isEnabled());
  EXPECT_FALSE(ui.redoAction->isEnabled());
  // The inversion is the sole step since the new set, so undoing it empties the undo side: the
  // entry loses its step name and is greyed.
  ui.undoAction->trigger();
  EXPECT_EQ(ui.undoAction->text(), "Отменить");
  EXPECT_EQ(ui.redoAction->text(), "Повторить: Инверсия");
  EXPECT_FALSE(ui.undoAction->isEnabled());
  main->onWider();
  EXPECT_EQ(ui.undoAction->text(), "Отменить: X+");
  EXPECT_EQ(ui.redoAction->text(), "Повторить") << "a new step drops what was undone";
}

TEST_F(EditMenuTest, ShortcutsOfTheMenu) {
  using Keys = QList<QKeySequence>;
  // The whole list is compared, so an additional shortcut would fail as well.
  EXPECT_EQ(ui.undoAction->shortcuts(), Keys{QKeySequence("Ctrl+Z")});
  // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
  // The order counts too, as the first shortcut is the one a menu shows.
  EXPECT_EQ(ui.redoAction->shortcuts(),
            (Keys{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
  EXPECT_EQ(TransformAction(GlyphTransform::ShiftLeft)->shortcut(), QKeySequence("Ctrl+Left"));
  EXPECT_EQ(TransformAction(GlyphTransform::ShiftRight)->shortcut(), QKeySequence("Ctrl+Right"));
  EXPECT_EQ(TransformAction(GlyphTransform::ShiftUp)->shortcut(), QKeySequence("Ctrl+Up"));
  EXPECT_EQ(TransformAction(GlyphTransform::ShiftDown)->shortcut(), QKeySequence("Ctrl+Down"));
}

// The keys as the keyboard gives them, with the focus in the shape tools'
// key sink, which as a line edit would take Ctrl+Z and Ctrl+arrows itself.
TEST_F(EditMenuTest, KeysUndoRedoAndShiftWithTheFocusInALineEdit) {
  AcceptNewSet("5", "5", "16");
  // A widget has the keyboard focus only in the active window, so without this the hasFocus check
  // and the shortcuts would fail.
  QApplication::setActiveWindow(main);
  ui.keySink->setFocus();
  ASSERT_TRUE(ui.keySink->hasFocus());
  main->onGridPress(Qt::LeftButton, 5, 5);  // dot (0, 0)
  ASSERT_EQ(Dots(ws.edit.EditMatrix, 5, 1), "#....\n");
  QTest::keyClick(ui.keySink, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(Dots(ws.edit.EditMatrix, 5, 1), ".#...\n");
  // Two shifts from column 1: the first brings the dot to column 0, the second carries it over the
  // left edge to column 4.
  QTest::keyClick(ui.keySink, Qt::Key_Left, Qt::ControlModifier);
  QTest::keyClick(ui.keySink, Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(Dots(ws.edit.EditMatrix, 5, 1), "....#\n") << "the dot wraps round";
  // Takes back the last shift alone, from column 4 to column 0: the two shifts to the left are
  // separate steps.
  QTest::keyClick(ui.keySink, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Dots(ws.edit.EditMatrix, 5, 1), "#....\n");
  QTest::keyClick(ui.keySink, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Dots(ws.edit.EditMatrix, 5, 1), "....#\n");
  // Undo followed by the other redo shortcut, so the dot ends in column 4 again.
  QTest::keyClick(ui.keySink, Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(ui.keySink, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Dots(ws.edit.EditMatrix, 5, 1), "....#\n");

  // A new set leaves the focus in the glyph-count field, a line edit too.
  ui.glyphCountField->setFocus();
  ASSERT_TRUE(ui.glyphCountField->hasFocus());
  // The undo moves the dot from column 4 to column 0, and the shift after it to column 1. The
  // field's own text must stay "16", which shows that neither key was used for editing the line.
  QTest::keyClick(ui.glyphCountField, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Dots(ws.edit.EditMatrix, 5, 1), "#....\n");
  QTest::keyClick(ui.glyphCountField, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(Dots(ws.edit.EditMatrix, 5, 1), ".#...\n");
  EXPECT_EQ(ui.glyphCountField->text(), "16");
}

TEST_F(EditMenuTest, TransformsWaitForASetAndRotationsForASquare) {
  for (QAction* a : ui.transformActions) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
  EXPECT_FALSE(ui.wholeSetAction->isEnabled());
  EXPECT_FALSE(ui.undoAction->isEnabled());
  AcceptNewSet("5", "7", "16");
  for (GlyphTransform t :
       {GlyphTransform::MirrorLeftRight, GlyphTransform::ShiftUp, GlyphTransform::Bolder})
    EXPECT_TRUE(TransformAction(t)->isEnabled());
  EXPECT_TRUE(ui.wholeSetAction->isEnabled());
  EXPECT_FALSE(TransformAction(GlyphTransform::RotateClockwise)->isEnabled());
  EXPECT_FALSE(TransformAction(GlyphTransform::RotateCounterClockwise)->isEnabled());
  // One row more and one less leave the height at 7; the two narrowings then take the width from 5
  // to 3.
  main->onTaller();
  main->onShorter();
  main->onNarrower();
  main->onNarrower();  // 3 x 7
  EXPECT_FALSE(TransformAction(GlyphTransform::RotateClockwise)->isEnabled());
  // Four rows less, from 7 to 3, make the cell square, and the rotations must become available
  // without a new set.
  for (int i = 0; i < 4; ++i) main->onShorter();  // 3 x 3
  EXPECT_TRUE(TransformAction(GlyphTransform::RotateClockwise)->isEnabled());
  EXPECT_TRUE(TransformAction(GlyphTransform::RotateCounterClockwise)->isEnabled());
  // Undo changes the size without a resize command, so the actions have to follow the document and
  // not the buttons.
  ui.undoAction->trigger();  // 3 x 4 again
  EXPECT_FALSE(TransformAction(GlyphTransform::RotateClockwise)->isEnabled());
}

TEST_F(EditMenuTest, ATransformShowsOnTheGridAtOnce) {
  AcceptNewSet("3", "3", "16");
  // These dots are put in past the editor; the reload replaces them with the stored glyph, so the
  // presses below start from an empty grid.
  ws.edit.EditMatrix = DotsFrom({"##.", "...", "..."});
  editor->ReloadAtSize();  // glyph 0 is empty: the grid shows it
  main->onGridPress(Qt::LeftButton, 5, 5);
  main->onGridPress(Qt::LeftButton, 25, 5);
  // The presses set columns 0 and 1 of the top row. Turned clockwise in a 3 x 3 cell, dot (x, y)
  // goes to (2 - y, x): (0, 0) to (2, 0) and (1, 0) to (2, 1), which fills the top two rows of the
  // right column.
  TransformAction(GlyphTransform::RotateClockwise)->trigger();
  EXPECT_EQ(Dots(ws.edit.EditMatrix, 3, 3), "..#\n..#\n...\n");
  const FreshWindows fresh(ws);
  EXPECT_TRUE(ui.grid->Picture().Image() ==
              FindControls(*fresh.windows->main).grid->Picture().Image());
  EXPECT_EQ(ui.undoAction->text(), "Отменить: Повернуть на 90° по часовой");
}

TEST_F(EditMenuTest, ASetWideTransformReachesTheTableAndBrowseListAsOneStep) {
  AcceptNewSet("8", "8", "20");
  FillRandomly(ws.font.GlyphSet, 77);
  editor->RefreshThumbnails();
  main->onTablePress(Qt::LeftButton, 3 * kCellSize + 5, 1 * kCellSize + 5);  // glyph 2
  const Workspace before = ws;
  const int steps = editor->history().stack().count();
  ui.wholeSetAction->setChecked(true);
  TransformAction(GlyphTransform::MirrorLeftRight)->trigger();
  // One step for twenty glyphs and the grid together, so the single undo further down has to
  // restore them all.
  EXPECT_EQ(editor->history().stack().count(), steps + 1);
  // Runs past the set's count of 20 up to the storage limit: the glyphs beyond the count must keep
  // their dots.
  for (int n = 0; n < kMaxGlyphs; ++n)
    ASSERT_EQ(ws.font.GlyphSet[n],
              n < 20 ? Transformed(before.font.GlyphSet[n], 8, 8, GlyphTransform::MirrorLeftRight)
                     : before.font.GlyphSet[n])
        << "glyph " << n;
  EXPECT_EQ(ws.edit.EditMatrix,
            Transformed(before.edit.EditMatrix, 8, 8, GlyphTransform::MirrorLeftRight));
  // The thumbnails of the table and the browse list as drawn afresh; the
  // selection's marks are no part of a transform.
  const FreshWindows fresh(ws);
  // The comparison is expected to be true for 0, 19 and 20 and false for 2, whose cell carries the
  // live selection's mark that the fresh windows lack. Glyph 19 is the last of the set and 20 the
  // first beyond it.
  for (int n : {0, 2, 19, 20})
    EXPECT_EQ(TableCell(*ui.table, n) == TableCell(*FindControls(*fresh.windows->main).table, n),
              n != 2)
        << "glyph " << n << " (2 is marked green)";
  // Only the thumbnail's own rectangle is compared, which leaves out marks drawn around an entry.
  for (int k : {0, 5, 15}) {
    const PixelRect m = BrowseThumbnail(k);
    EXPECT_EQ(Picture(ui.browse->Picture(), m.left, m.top, m.right - m.left, m.bottom - m.top),
              Picture(FindControls(*fresh.windows->main).browse->Picture(), m.left, m.top,
                      m.right - m.left, m.bottom - m.top))
        << "entry " << k;
  }
  ui.undoAction->trigger();
  EXPECT_TRUE(SameDocument(ws, before));
  // With the switch off the same action changes the edit matrix alone, and the stored glyphs stay
  // as they were until the glyph is stored.
  ui.wholeSetAction->setChecked(false);
  TransformAction(GlyphTransform::MirrorLeftRight)->trigger();
  EXPECT_EQ(ws.font.GlyphSet, before.font.GlyphSet) << "the edited glyph alone";
}

// Greyed until a set is shown; each turn is one step after which every
// view shows the set at its new size, as after its undo and its redo.
TEST_F(EditMenuTest, TheSetTurnsWaitForASetAndEveryViewFollowsThem) {
  EXPECT_FALSE(ui.turnSetRightAction->isEnabled());
  EXPECT_FALSE(ui.turnSetLeftAction->isEnabled());
  AcceptNewSet("5", "9", "40");
  EXPECT_TRUE(ui.turnSetRightAction->isEnabled());
  EXPECT_TRUE(ui.turnSetLeftAction->isEnabled());
  FillRandomly(ws.font.GlyphSet, 78);
  editor->RefreshThumbnails();
  // Leaves a dot in the grid that is not stored, so the undo has to bring back the edit matrix as
  // well as the set.
  main->onGridPress(Qt::LeftButton, 5, 5);
  const Workspace before = ws;
  const int steps = editor->history().stack().count();
  ui.turnSetRightAction->trigger();
  EXPECT_EQ(editor->history().stack().count(), steps + 1);
  EXPECT_EQ(ui.undoAction->text(), "Отменить: Повернуть набор на 90° вправо");
  EXPECT_EQ(ws.font.X, 9);
  EXPECT_EQ(ws.font.Y, 5);
  EXPECT_EQ(ui.widthValue->text(), "9");
  EXPECT_EQ(ui.heightValue->text(), "5");
  // The turn is a command, so the new-set fields still hold the typed 5 and 9 while the set is 9 x
  // 5; they are left out here. After the undo and the redo they are compared again.
  ExpectViewsShowTheDocument(*windows, ws, "turned right", false);
  const Workspace after = ws;
  ui.undoAction->trigger();
  EXPECT_TRUE(SameDocument(ws, before));
  ExpectViewsShowTheDocument(*windows, ws, "undone");
  ui.redoAction->trigger();
  EXPECT_TRUE(SameDocument(ws, after));
  ExpectViewsShowTheDocument(*windows, ws, "redone");
  // Starts from the redone 9 x 5 set and gives 5 x 9 by a new step, not by an undo, so the fields
  // are left out once more.
  ui.turnSetLeftAction->trigger();
  EXPECT_EQ(ui.undoAction->text(), "Отменить: Повернуть набор на 90° влево");
  EXPECT_EQ(ws.font.X, 5);
  EXPECT_EQ(ws.font.Y, 9);
  ExpectViewsShowTheDocument(*windows, ws, "turned back left", false);
}

TEST_F(EditMenuTest, TitleNamesTheFileAndMarksUnsavedWork) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  EXPECT_EQ(main->windowTitle(), "Растрион");
  EXPECT_FALSE(main->isWindowModified());
  AcceptNewSet("5", "7", "16");
  // Qt shows the [*] as an asterisk while the window is modified and hides it otherwise, but
  // windowTitle returns it as set. The title text is therefore the same in both states, and
  // isWindowModified is checked separately.
  EXPECT_EQ(main->windowTitle(), "Растрион — без имени[*]");
  EXPECT_FALSE(main->isWindowModified());
  main->onTablePress(Qt::LeftButton, 40, 20);
  EXPECT_FALSE(main->isWindowModified()) << "choosing a glyph changes no file";
  EXPECT_FALSE(ui.gridMark->isVisible());
  main->onInvertGlyph();
  EXPECT_FALSE(main->isWindowModified()) << "the grid alone is not the set";
  EXPECT_TRUE(ui.gridMark->isVisible()) << "the caption marked: dots not stored";
  // Storing moves the unsaved dots from the grid into the set: the caption's mark goes out and the
  // title's comes on. The undo below swaps them back.
  main->onStoreGlyph();
  EXPECT_TRUE(main->isWindowModified());
  EXPECT_FALSE(ui.gridMark->isVisible());
  ui.undoAction->trigger();
  EXPECT_FALSE(main->isWindowModified()) << "back at the start of the set";
  EXPECT_TRUE(ui.gridMark->isVisible());
  ui.redoAction->trigger();
  EXPECT_TRUE(main->isWindowModified());

  const QString path = QDir(dir.path()).filePath("шрифт.sam");
  platform.saveAnswers.push_back(path.toStdString());
  main->onSaveSet();
  EXPECT_EQ(main->windowTitle(), "Растрион — шрифт.sam[*]");
  EXPECT_FALSE(main->isWindowModified());
  EXPECT_TRUE(ui.undoAction->isEnabled()) << "saving keeps the history";
  // The saved state lies in the middle of the history, not at its start: stepping back from it
  // makes the set differ from the file, and the redo returns to what was saved.
  ui.undoAction->trigger();
  EXPECT_TRUE(main->isWindowModified());
  ui.redoAction->trigger();
  EXPECT_FALSE(main->isWindowModified());

  // Makes the set 6 wide and unsaved, so the load meets both questions, the discarding of changes
  // and the mismatch of formats. The answers are prepared beforehand because the questions come up
  // inside onLoadSet.
  main->onWider();
  platform.openAnswers.push_back(path.toStdString());
  platform.mismatchAnswers.push_back(true);  // the file is 5 wide, the set 6
  DiscardWhenAsked();
  main->onLoadSet();
  EXPECT_EQ(main->windowTitle(), "Растрион — шрифт.sam[*]");
  EXPECT_FALSE(main->isWindowModified());
  // The file just loaded is unchanged, and the new set must drop its name from the title.
  AcceptNewSet("6", "6", "8");
  EXPECT_EQ(main->windowTitle(), "Растрион — без имени[*]");
  EXPECT_FALSE(main->isWindowModified());
}

}  // namespace
