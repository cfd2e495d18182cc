// The keyboard: the menu's shortcuts, the menu bar's own keys, and the keys
// of the drawing tools and the digit fields, as real key events through the
// window system.

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "test_support.h"

namespace {

class ShortcutsTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  }
  QWindow* Window() { return main->windowHandle(); }
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Window(), static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
  }
  void Click(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(widget->window(), at));
    QApplication::processEvents();
  }
  // "Новый набор" accepted through its window, as the user does it.
  void NewSetByHand() {
    main->onNewSet();
    QApplication::processEvents();
    Click(newSet->m_acceptButton, QPoint(5, 5));
    QApplication::processEvents();
  }
  // A line traced on the grid: the key sink takes the focus.
  void TraceLine() {
    main->onChooseTool(Tool::Line);
    main->onGridMove(25, 25);
    main->onGridClick();
    main->onGridMove(65, 25);
    QApplication::processEvents();
  }
};

TEST_F(ShortcutsTest, TheMenuShowsThem) {
  const std::pair<QAction*, const char*> rows[] = {
      {ui.newSetAction, "Ctrl+N"},
      {ui.loadSetAction, "Ctrl+O"},
      {ui.saveInPlaceAction, "Ctrl+S"},
      {ui.saveSetAction, "Ctrl+Shift+S"},
      {ui.saveHexAction, "Ctrl+E"},
      {ui.loadHexAction, "Ctrl+Shift+O"},
      {ui.helpAction, "F1"},
  };
  for (const auto& [action, text] : rows) {
    EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText), text) << text;
    EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut) << text;
  }
}

// Each shortcut wherever the focus is in the main window: nowhere, in the
// shape tools' key sink, in the glyph-count field.
TEST_F(ShortcutsTest, EachRunsItsCommandWhereverTheFocusIs) {
  NewSetByHand();
  ASSERT_TRUE(main->isEnabled());
  const struct {
    const char* name;
    std::function<void()> focus;
  } places[] = {
      {"Nowhere", [] {}},
      {"KeySink",
       [&] {
         TraceLine();
         ASSERT_TRUE(ui.keySink->hasFocus());
       }},
      {"CountField", [&] { Click(ui.glyphCountField, QPoint(5, 5)); }},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.name);
    place.focus();
    platform.openAnswers = {std::nullopt, std::nullopt};
    platform.saveAnswers = {std::nullopt, std::nullopt, std::nullopt};
    Press(Qt::Key_O, Qt::ControlModifier);
    Press(Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(platform.openFilters,
              (std::vector<std::string>{".sam|*.sam", ".heh;*heb|*.heh;*heb"}));
    // The set has no file yet: saving in place asks for one.
    Press(Qt::Key_S, Qt::ControlModifier);
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    Press(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(platform.saveRequests.size(), 3u);
    EXPECT_EQ(platform.saveRequests[0].filter, ".sam|*.sam");
    EXPECT_EQ(platform.saveRequests[1].filter, ".sam|*.sam");
    EXPECT_EQ(platform.saveRequests[2].filter, ".heh|*.heh");
    Press(Qt::Key_F1);
    EXPECT_TRUE(help->isVisible());
    help->hide();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(newSet->isVisible());
    newSet->onCancel();
    platform.openFilters.clear();
    platform.saveRequests.clear();
  }
}

TEST_F(ShortcutsTest, TheShapeKeysStillReachTheKeySink) {
  NewSetByHand();
  TraceLine();
  ASSERT_TRUE(ui.keySink->hasFocus());
  Press(Qt::Key_Right);  // no key press for the shapes
  EXPECT_EQ(ws.tool.Stage, ShapeStage::Tracking);
  Press(Qt::Key_Return);
  EXPECT_EQ(ws.tool.Stage, ShapeStage::Fixed);
  EXPECT_EQ(Dots(ws.edit.EditMatrix, 4, 2), "....\n.###\n");
  TraceLine();
  Press(Qt::Key_Escape);
  EXPECT_EQ(ws.tool.Stage, ShapeStage::Fixed);
  EXPECT_EQ(Dots(ws.tool.OverlayMatrix, 4, 2), "....\n....\n");
  EXPECT_TRUE(platform.openFilters.empty() && platform.saveRequests.empty());
}

TEST_F(ShortcutsTest, TheNewSetFieldsKeepTheirKeys) {
  main->onNewSet();
  QApplication::processEvents();
  ASSERT_TRUE(newSet->m_widthField->hasFocus());
  QWindow* dialog = newSet->windowHandle();
  QTest::keyClick(dialog, Qt::Key_8);
  QTest::keyClick(dialog, Qt::Key_Tab);
  QTest::keyClick(dialog, Qt::Key_9);
  // The main window is disabled under it: its shortcuts stay quiet.
  QTest::keyClick(dialog, Qt::Key_O, Qt::ControlModifier);
  QTest::keyClick(dialog, Qt::Key_F1);
  QApplication::processEvents();
  EXPECT_EQ(newSet->m_widthField->text(), "8");
  EXPECT_EQ(newSet->m_heightField->text(), "9");
  EXPECT_TRUE(platform.openFilters.empty());
  EXPECT_FALSE(help->isVisible());
  QTest::keyClick(dialog, Qt::Key_Tab);
  QTest::keyClick(dialog, Qt::Key_Backspace);
  QTest::keyClick(dialog, Qt::Key_Backspace);
  QTest::keyClick(dialog, Qt::Key_Backspace);
  QTest::keyClick(dialog, Qt::Key_3);
  QTest::keyClick(dialog, Qt::Key_2);
  QApplication::processEvents();
  EXPECT_EQ(newSet->m_glyphCountField->text(), "32");
  Click(newSet->m_acceptButton, QPoint(5, 5));
  EXPECT_FALSE(newSet->isVisible());
  EXPECT_EQ(ws.font.X, 8);
  EXPECT_EQ(ws.font.Y, 9);
  EXPECT_EQ(ws.font.KS, 32);
}

// The user's way there: a new set accepted, a glyph picked in the table, then
// the keyboard. The closed dialog must not keep the keyboard.
TEST_F(ShortcutsTest, TheMenuBarKeyboardPathWorksAfterANewSetAndATableClick) {
  NewSetByHand();
  Click(ui.table, QPoint(50, 50));
  ASSERT_EQ(ws.edit.CurrentGlyph, 17);
  Press(Qt::Key_Alt, Qt::AltModifier);
  Press(Qt::Key_Down);
  Press(Qt::Key_Right);  // "Правка"
  Press(Qt::Key_Right);
  Press(Qt::Key_Return);
  EXPECT_TRUE(settings->isVisible());
}

// Alt, Down opens "Файл", Right twice moves over "Правка" to "Настройки",
// Return opens it: in every state the main window can be in.
TEST_F(ShortcutsTest, TheMenuBarKeyboardPathOpensTheSettingsInEveryState) {
  const struct {
    const char* name;
    std::function<void()> reach;
  } states[] = {
      {"AtStart", [] {}},
      {"AfterANewSet", [&] { NewSetByHand(); }},
      {"AfterATableClick", [&] { Click(ui.table, QPoint(50, 50)); }},
      {"AfterARightClickInTheTable",
       [&] {
         QTest::mouseClick(Window(), Qt::RightButton, Qt::NoModifier,
                           ui.table->mapTo(main, QPoint(70, 50)));
       }},
      {"KeySinkFocusedThenTableClick",
       [&] {
         TraceLine();
         Click(ui.table, QPoint(90, 50));
       }},
      {"CountFieldFocused", [&] { Click(ui.glyphCountField, QPoint(5, 5)); }},
  };
  for (const auto& state : states) {
    SCOPED_TRACE(state.name);
    state.reach();
    Press(Qt::Key_Alt, Qt::AltModifier);
    Press(Qt::Key_Down);
    EXPECT_NE(QApplication::activePopupWidget(), nullptr);
    Press(Qt::Key_Right);
    EXPECT_EQ(main->menuBar()->activeAction(), ui.editMenu->menuAction());
    Press(Qt::Key_Right);
    EXPECT_EQ(main->menuBar()->activeAction(), ui.settingsAction);
    Press(Qt::Key_Return);
    EXPECT_TRUE(settings->isVisible());
    ClickWidget(settings->m_closeButton);
    QApplication::processEvents();
    EXPECT_TRUE(main->isEnabled());
  }
}

// F10 is the way into the menu bar of other desktop programs.
TEST_F(ShortcutsTest, F10OpensTheMenuBar) {
  NewSetByHand();
  Press(Qt::Key_F10);
  EXPECT_EQ(main->menuBar()->activeAction(), main->menuBar()->actions().front());
  Press(Qt::Key_Down);
  EXPECT_NE(QApplication::activePopupWidget(), nullptr);
  Press(Qt::Key_Escape);
  Press(Qt::Key_Escape);
}

}  // namespace
