// The new-set window: its fields, the checks of X, Y and KS, the empty set,
// the set filled from a font, and the cancel.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <vector>

#include "font_render.h"
#include "test_support.h"
#include "text/char_list.h"

namespace {

// The window's messages are compared with these texts whole. X is checked first, then Y, then the
// count, and only the first failure is told.
const std::string kXMessage = "Значение X должно быть не более 64 и не менее 3";
const std::string kYMessage = "Значение Y должно быть не более 64 и не менее 3";
const std::string kCountMessage = "Количество символов должно быть не более 256 и не менее 4";

// One typed character as a real key press: '\b' is Backspace, '\r' Enter.
void Type(QWidget* field, QChar ch) {
  // Qt's key codes for digits and Latin letters equal their upper-case characters: 'a' becomes
  // 0x41, which is Qt::Key_A. Backspace and Enter have codes of their own and are replaced below.
  Qt::Key key = static_cast<Qt::Key>(ch.toUpper().unicode());
  QString text(ch);
  if (ch == QChar('\b')) {
    key = Qt::Key_Backspace;
    text.clear();
  } else if (ch == QChar('\r')) {
    key = Qt::Key_Return;
  }
  // The event is delivered straight to the field and handled before sendEvent returns. A key the
  // field ignores goes on to its parents, which is how Enter in a field can reach the window.
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(field, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(field, &release);
}

// The keys go in one by one from left to right, so "\b3" turns 16 into 1 and then into 13.
void TypeAll(QWidget* field, const QString& keys) {
  for (QChar ch : keys) Type(field, ch);
}

ChosenFont SixteenPixelFont() {
  ChosenFont font;
  font.face = "DejaVu Sans";
  font.pixelSize = 16;
  return font;
}

// Every dot of all 256 glyphs, 16 by 16, set to `value`.
void FillSet(Workspace& ws, uint8_t value) {
  // Whole columns are written, so dots outside the set's X by Y are changed too. The font fill
  // test needs this to see that such dots are left alone.
  for (DotMatrix& g : ws.font.GlyphSet)
    g.Columns().fill(value ? ~DotMatrix::Column{0} : 0);
}

// Whole columns are compared, so a single dot left outside X by Y also gives false. Any value but
// 0 stands for all dots set.
bool AllDots(const GlyphStore& set, uint8_t value) {
  for (const DotMatrix& g : set)
    for (const DotMatrix::Column column : g.Columns())
      if (column != (value ? ~DotMatrix::Column{0} : 0)) return false;
  return true;
}

// The 19 by 19 interior of glyph n's table cell, one letter per pixel.
std::string TableCell(const Raster& table, int n) {
  // Cells stand 20 pixels apart, 16 to a row, after one row and one column that are skipped. Glyph
  // 65 is in column 1 and row 4, so its interior starts at x = 20 * 2 + 1 = 41 and y = 20 * 5 + 1
  // = 101.
  return Picture(table, 20 * (n % 16 + 1) + 1, 20 * (n / 16 + 1) + 1, 19, 19);
}

// Built once at start-up in the format Picture gives: 19 rows of 19 dots, each row ended by a line
// break, 380 characters in all.
const std::string kWhiteCell = [] {
  std::string s;
  for (int i = 0; i < 19; ++i) s += std::string(19, '.') + "\n";
  return s;
}();

using NewSetWindow = AppFixture;

// --- The window as laid out -------------------------------------------------

TEST_F(NewSetWindow, BorderlessAtItsPlaceAndHiddenAtStart) {
  EXPECT_FALSE(newSet->isVisible());
  EXPECT_TRUE(newSet->windowFlags() & Qt::FramelessWindowHint);
  // As a window of its own it is placed in screen coordinates, not relative to the main window.
  EXPECT_TRUE(newSet->isWindow());
  EXPECT_EQ(newSet->size(), QSize(455, 120));
  EXPECT_EQ(newSet->pos(), QPoint(531, 130));
  // The frame covers the whole window, so its one-pixel box is the window's border and places
  // inside the frame are places in the window.
  EXPECT_EQ(newSet->m_frame->geometry(), QRect(0, 0, 455, 120));
  EXPECT_EQ(newSet->m_frame->frameShape(), QFrame::Box);
  EXPECT_EQ(newSet->m_frame->lineWidth(), 1);
}

// The border is a dark line all round the window, the bottom one too.
TEST_F(NewSetWindow, TheBorderIsDrawnOnEverySide) {
  main->onNewSet();
  const QImage shot = newSet->grab().toImage();
  // The loops below read pixels by these sizes, so another size, as on a scaled display, ends the
  // test here.
  ASSERT_EQ(shot.size(), QSize(455, 120));
  auto dark = [&](int x, int y) { return qGray(shot.pixel(x, y)) < 100; };
  // Light pixels are collected instead of failing one by one; a missing top side alone would give
  // 455 failures.
  std::string missing;
  for (int x = 0; x < shot.width(); ++x) {
    if (!dark(x, 0)) missing += "top " + std::to_string(x) + "; ";
    if (!dark(x, shot.height() - 1)) missing += "bottom " + std::to_string(x) + "; ";
  }
  for (int y = 0; y < shot.height(); ++y) {
    if (!dark(0, y)) missing += "left " + std::to_string(y) + "; ";
    if (!dark(shot.width() - 1, y)) missing += "right " + std::to_string(y) + "; ";
  }
  // Only the first 200 characters are compared, to keep a failure short. An empty report stays
  // empty when cut.
  EXPECT_EQ(missing.substr(0, 200), "");
  // Inside the line, the button face.
  EXPECT_FALSE(dark(1, 1));
  EXPECT_FALSE(dark(shot.width() - 2, shot.height() - 2));
}

TEST_F(NewSetWindow, ControlsTextsPlacesAndFonts) {
  struct Row {
    QWidget* control;
    QString text;
    QRect place;
    int pixelHeight;
  };
  // The last cast is not checked, so a row may hold only a label, a push button or a line edit.
  auto textOf = [](QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QPushButton*>(w)) return button->text();
    return qobject_cast<QLineEdit*>(w)->text();
  };
  for (const Row& row : {
           Row{newSet->m_sizeCaption, "Задайте размер битовой матрицы", {16, 8, 257, 16}, 13},
           Row{newSet->m_widthCaption, "X -", {296, 8, 29, 24}, 19},
           Row{newSet->m_widthField, "5", {336, 8, 25, 24}, 13},
           Row{newSet->m_heightCaption, "Y -", {362, 8, 27, 24}, 19},
           Row{newSet->m_heightField, "7", {404, 8, 25, 24}, 13},
           Row{newSet->m_countCaption, "Количество символов в таблице", {24, 40, 244, 16}, 13},
           Row{newSet->m_glyphCountField, "256", {296, 40, 33, 24}, 13},
           Row{newSet->m_acceptButton, "Принять", {344, 40, 97, 25}, 13},
           Row{newSet->m_acceptWithFontButton,
               "Принять с загрузкой стандартного шрифта",
               {112, 88, 337, 25},
               13},
           Row{newSet->m_cancelButton, "Отмена", {24, 88, 57, 25}, 13},
       }) {
    SCOPED_TRACE(row.text.toStdString());
    EXPECT_EQ(textOf(row.control), row.text);
    EXPECT_EQ(row.control->parentWidget(), newSet->m_frame);
    // Geometry is relative to the parent, which the check before this one fixes as the frame.
    EXPECT_EQ(row.control->geometry(), row.place);
    // Qt gives -1 here for a font sized in points, so this also checks that the size was set in
    // pixels.
    EXPECT_EQ(row.control->font().pixelSize(), row.pixelHeight);
    EXPECT_TRUE(row.control->font().bold());
  }
}

TEST_F(NewSetWindow, FocusMovesInTheOrderOfTheFields) {
  std::vector<QWidget*> order;
  QWidget* w = newSet->m_widthField;
  // Qt's focus chain is a ring through all widgets of the window, so the walk ends when it is back
  // at X. The limit of 20 stops it if X is never met again.
  do {
    // Widgets that Tab passes over, such as the captions, are left out. The placement options are
    // not in the expected order, so they must not take Tab focus either.
    if (w->focusPolicy() & Qt::TabFocus) order.push_back(w);
    w = w->nextInFocusChain();
  } while (w != newSet->m_widthField && order.size() < 20);
  EXPECT_EQ(order, (std::vector<QWidget*>{newSet->m_widthField, newSet->m_heightField,
                                          newSet->m_glyphCountField, newSet->m_acceptButton,
                                          newSet->m_acceptWithFontButton, newSet->m_cancelButton}));
}

TEST_F(NewSetWindow, ShowDialogDisablesMainWindowAndSelectsX) {
  // The call returns while the window is still open; the main window is blocked by being disabled,
  // so the test can go on and type.
  main->onNewSet();
  EXPECT_TRUE(newSet->isVisible());
  EXPECT_FALSE(main->isEnabled());
  EXPECT_EQ(newSet->m_widthField->selectedText(), "5");
  // The first digit typed replaces the selected text.
  Type(newSet->m_widthField, '8');
  EXPECT_EQ(newSet->m_widthField->text(), "8");
}

// Enter presses "Принять", or the button that has the keyboard; Esc is
// "Отмена". Each key goes where the keyboard is.
TEST_F(NewSetWindow, EnterAcceptsAndEscCancels) {
  for (QPushButton* b :
       {newSet->m_acceptButton, newSet->m_acceptWithFontButton, newSet->m_cancelButton}) {
    // With both flags off Qt presses no button by itself for an Enter typed in a field, so the
    // rows below show the window's own handling.
    EXPECT_FALSE(b->autoDefault());
    EXPECT_FALSE(b->isDefault());
  }
  enum class Outcome { Accepted, AskedFont, Cancelled };
  struct Row {
    const char* name;
    QWidget* focus;
    QChar key;
    Outcome outcome;
  };
  const QChar enter('\r');
  const QChar escape(27);
  for (const Row& row : {
           Row{"Enter in X", newSet->m_widthField, enter, Outcome::Accepted},
           Row{"Enter in Y", newSet->m_heightField, enter, Outcome::Accepted},
           Row{"Enter in the count", newSet->m_glyphCountField, enter, Outcome::Accepted},
           Row{"Enter on Принять", newSet->m_acceptButton, enter, Outcome::Accepted},
           Row{"Enter on the font button", newSet->m_acceptWithFontButton, enter,
               Outcome::AskedFont},
           Row{"Enter on Отмена", newSet->m_cancelButton, enter, Outcome::Cancelled},
           Row{"Esc in X", newSet->m_widthField, escape, Outcome::Cancelled},
           Row{"Esc in the count", newSet->m_glyphCountField, escape, Outcome::Cancelled},
           Row{"Esc on Принять", newSet->m_acceptButton, escape, Outcome::Cancelled},
       }) {
    SCOPED_TRACE(row.name);
    // A set of 3 x 3 that is not there yet, so that an accept shows.
    AcceptNewSet("5", "7", "256");
    // Every row queues a cancelled font dialog, but only the AskedFont row uses it. The rest is
    // cleared at the end of the row so that answers do not pile up.
    platform.fontAnswers.push_back(std::nullopt);
    platform.fontRequests.clear();
    main->onNewSet();
    // All three values are within the limits and differ from the 5, 7 and 256 accepted just
    // before.
    newSet->ShowSizes(3, 3, 16);
    row.focus->setFocus(Qt::TabFocusReason);
    // focusWidget tells which child holds the focus inside the window even when the desktop has
    // not made the window active.
    ASSERT_EQ(newSet->focusWidget(), row.focus);
    // Type would turn character 27 into a key code that is not Qt::Key_Escape, so Esc is sent by
    // hand.
    if (row.key == escape) {
      for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier, QString(escape));
        QApplication::sendEvent(row.focus, &key);
      }
    } else {
      Type(row.focus, row.key);
    }
    const bool made = ws.font.X == 3 && ws.font.Y == 3 && ws.font.KS == 16;
    EXPECT_EQ(made, row.outcome == Outcome::Accepted);
    EXPECT_EQ(platform.fontRequests.size(), row.outcome == Outcome::AskedFont ? 1u : 0u);
    // The font dialog cancelled leaves the window open.
    EXPECT_EQ(newSet->isVisible(), row.outcome == Outcome::AskedFont);
    EXPECT_EQ(main->isEnabled(), row.outcome != Outcome::AskedFont);
    EXPECT_TRUE(platform.messages.empty());
    // Only the row that asked for a font still has the window open here.
    if (newSet->isVisible()) newSet->onCancel();
    platform.fontAnswers.clear();
  }
}

// --- Key filter ------------------------------------------------------------

TEST_F(NewSetWindow, FieldsTakeOnlyDigitsAndBackspaceUpToTheirLength) {
  struct Row {
    const char* name;
    DigitField* field;
    QString start;
    bool selectAll;
    QString keys;
    QString expected;
  };
  main->onNewSet();
  for (const Row& row : {
           Row{"two digits take no third", newSet->m_widthField, "57", false, "1", "57"},
           Row{"selection cleared, the digit starts the field", newSet->m_widthField, "57", true,
               "1", "1"},
           Row{"selection cleared even for a letter", newSet->m_heightField, "57", true, "a", ""},
           Row{"letters, signs and blanks never enter", newSet->m_heightField, "", false, "a-+ 9x",
               "9"},
           Row{"Backspace works in a full field", newSet->m_widthField, "57", false, "\b", "5"},
           Row{"Backspace then a digit", newSet->m_heightField, "16", false, "\b3", "13"},
           Row{"count takes three digits", newSet->m_glyphCountField, "", false, "1234", "123"},
           Row{"three digits take no fourth", newSet->m_glyphCountField, "256", false, "1", "256"},
           Row{"selected count", newSet->m_glyphCountField, "256", true, "7", "7"},
           Row{"leading zeros are digits", newSet->m_glyphCountField, "", false, "004", "004"},
       }) {
    SCOPED_TRACE(row.name);
    // setText bypasses the key filter, drops any selection and puts the cursor at the end. Typed
    // digits are therefore appended, Backspace takes the last one, and selectAll has to come after
    // it.
    row.field->setText(row.start);
    if (row.selectAll) row.field->selectAll();
    TypeAll(row.field, row.keys);
    EXPECT_EQ(row.field->text(), row.expected);
  }
}

// --- Checks of the fields ----------------------------------------------------

TEST_F(NewSetWindow, RefusedFieldsShowTheirMessageInOrderAndEmptyOutOfRange) {
  struct Row {
    const char* name;
    QString x, y, ks;
    std::string message;
    QString xAfter, yAfter, ksAfter;
  };
  // Only the first bad field is told and emptied. With X 2, Y 65 and count 3 the message is about
  // X, and 65 and 3 stay in their fields.
  for (const Row& row : {
           Row{"X empty stays empty", "", "7", "256", kXMessage, "", "7", "256"},
           Row{"X 2", "2", "7", "256", kXMessage, "", "7", "256"},
           Row{"X 65", "65", "7", "256", kXMessage, "", "7", "256"},
           Row{"X and Y bad: only X", "2", "65", "3", kXMessage, "", "65", "3"},
           Row{"Y empty", "5", "", "256", kYMessage, "5", "", "256"},
           Row{"Y 2", "5", "2", "256", kYMessage, "5", "", "256"},
           Row{"Y 65, count bad too", "5", "65", "300", kYMessage, "5", "", "300"},
           Row{"count empty", "5", "7", "", kCountMessage, "5", "7", ""},
           Row{"count 3", "5", "7", "3", kCountMessage, "5", "7", ""},
           Row{"count 257", "5", "7", "257", kCountMessage, "5", "7", ""},
           Row{"pasted X that is no number", "1a", "7", "256", kXMessage, "", "7", "256"},
           Row{"pasted count with a blank", "5", "7", " 5", kCountMessage, "5", "7", ""},
       }) {
    SCOPED_TRACE(row.name);
    // Both accept buttons have to run the same checks before they do anything else.
    for (bool withFont : {false, true}) {
      platform.messages.clear();
      // A marker dot: a refused accept that had already emptied the set would lose it.
      ws.font.GlyphSet[9][1][1] = 1;
      main->onNewSet();
      // The window is not closed between passes, so writing all three fields is what gives each
      // pass its own start. Text such as "1a" can get in only this way, not by typing.
      newSet->m_widthField->setText(row.x);
      newSet->m_heightField->setText(row.y);
      newSet->m_glyphCountField->setText(row.ks);
      if (withFont)
        newSet->onAcceptWithFont();
      else
        newSet->onAccept();
      EXPECT_EQ(platform.messages, std::vector<std::string>{row.message});
      EXPECT_EQ(newSet->m_widthField->text(), row.xAfter);
      EXPECT_EQ(newSet->m_heightField->text(), row.yAfter);
      EXPECT_EQ(newSet->m_glyphCountField->text(), row.ksAfter);
      EXPECT_TRUE(newSet->isVisible());
      EXPECT_FALSE(main->isEnabled());
      EXPECT_EQ(ws.font.X, 5);
      EXPECT_EQ(ws.font.Y, 7);
      EXPECT_EQ(ws.font.KS, 256);
      EXPECT_EQ(ws.font.GlyphSet[9][1][1], 1);
      // The main window's count field is enabled by an accepted set, and none has been accepted in
      // this test.
      EXPECT_FALSE(ui.glyphCountField->isEnabled());
    }
  }
  EXPECT_TRUE(platform.fontRequests.empty());  // refused input opens no font dialog
}

TEST_F(NewSetWindow, LimitsAreAccepted) {
  struct Row {
    QString x, y, ks;
    int X, Y, KS;
  };
  // The last row shows that leading zeros do not matter for the value: "007" gives a height of 7.
  for (const Row& row : {Row{"3", "3", "4", 3, 3, 4}, Row{"16", "16", "256", 16, 16, 256},
                         Row{"05", "007", "004", 5, 7, 4}}) {
    SCOPED_TRACE((row.x + " " + row.y + " " + row.ks).toStdString());
    AcceptNewSet(row.x, row.y, row.ks);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(ws.font.X, row.X);
    EXPECT_EQ(ws.font.Y, row.Y);
    EXPECT_EQ(ws.font.KS, row.KS);
    EXPECT_FALSE(newSet->isVisible());
    EXPECT_TRUE(main->isEnabled());
  }
}

// --- "Принять" --------------------------------------------------------------

TEST_F(NewSetWindow, CountTypedWithZerosIsShownAsTyped) {
  AcceptNewSet("5", "7", "004");
  EXPECT_EQ(ws.font.KS, 4);
  EXPECT_EQ(ui.glyphCountValue->text(), "004");
  EXPECT_EQ(ui.widthValue->text(), "5");
  EXPECT_EQ(ui.heightValue->text(), "7");
  EXPECT_EQ(ui.glyphCountField->text(), "004");
  EXPECT_TRUE(ui.glyphCountField->isEnabled());
  // The mode line is built from the number, so it has 4 where the count labels keep "004".
  EXPECT_EQ(ui.modeLine->text(), "5x7_4_VLS.heh");
}

TEST_F(NewSetWindow, AcceptClearsAStoredSetAndLeavesEveryCellWhite) {
  // Everything is put in a state other than its start value, so that the checks can tell what the
  // accept clears from what it keeps.
  FillSet(ws, 1);
  ws.edit.EditMatrix.Columns().fill(~DotMatrix::Column{0});
  ws.tool.OverlayMatrix.Columns().fill(~DotMatrix::Column{0});
  ws.edit.CurrentGlyph = 37;
  ws.view.BrowseRow = 2;
  ws.edit.StoreArmed = true;
  ws.edit.CopyMode = true;
  ws.source.FromSystemFont = true;
  AcceptNewSet("10", "7", "100");

  // All 256 stored glyphs are emptied, not just the 100 the new set counts.
  EXPECT_TRUE(AllDots(ws.font.GlyphSet, 0));
  EXPECT_EQ(ws.edit.EditMatrix, DotMatrix{});
  EXPECT_EQ(ws.tool.OverlayMatrix, DotMatrix{});
  EXPECT_FALSE(ws.source.FromSystemFont);
  EXPECT_EQ(ws.view.ModeName, "10x7_100_VLS.heh");
  EXPECT_EQ(ui.modeLine->text(), "10x7_100_VLS.heh");
  // A grid cell takes 20 pixels and one closing line is added: 10 * 20 + 1 = 201 across and 7 * 20
  // + 1 = 141 down.
  EXPECT_EQ(ui.grid->Picture().Width(), 201);
  EXPECT_EQ(ui.grid->Picture().Height(), 141);
  EXPECT_EQ(ui.grid->size(), QSize(201, 141));
  // The last cell, column 9 and row 6, starts at 9 * 20 + 1 = 181 and 6 * 20 + 1 = 121.
  EXPECT_EQ(Picture(ui.grid->Picture(), 181, 121, 19, 19), kWhiteCell);
  const Raster& table = ui.table->Picture();
  // Seventeen columns of 20 pixels and the closing line, the first column not being a glyph's.
  ASSERT_EQ(table.Width(), 341);
  // The cells from 100 on are white as well, unlike after a font fill, which greys the codes
  // beyond the count.
  for (int n = 0; n < 256; ++n) EXPECT_EQ(TableCell(table, n), kWhiteCell) << "glyph " << n;
  // Selection, copy and layout stay as they were.
  EXPECT_EQ(ws.edit.CurrentGlyph, 37);
  EXPECT_EQ(ws.view.BrowseRow, 2);
  EXPECT_TRUE(ws.edit.StoreArmed);
  EXPECT_TRUE(ws.edit.CopyMode);
  EXPECT_EQ(ws.font.Layout, LayoutMode{});
  // Accepting a set makes the point tool active, while a cancel at the start leaves no tool
  // chosen.
  EXPECT_EQ(ws.tool.ActiveTool, Tool::Point);
  EXPECT_EQ(ws.tool.Stage, ShapeStage::Fixed);
  EXPECT_FALSE(newSet->isVisible());
  EXPECT_TRUE(main->isEnabled());
  // The list's type is written out because the controls are of different classes, and a plain
  // braced list of them would not compile.
  for (QWidget* w :
       std::initializer_list<QWidget*>{ui.grid, ui.browse, ui.table, ui.clearButton, ui.storeButton,
                                       ui.invertButton, ui.shiftDownButton, ui.shiftUpButton,
                                       ui.shiftLeftButton, ui.shiftRightButton, ui.glyphCountField})
    EXPECT_TRUE(w->isEnabled());
  for (Surface* icon : ui.toolIcons) EXPECT_TRUE(icon->isEnabled());
}

TEST_F(NewSetWindow, StatusLineShowsTheLayoutOfTheSettings) {
  ws.font.Layout.hexKind = HexKind::heb;
  // The accept takes the layout as it stands and does not reset it, so only the ending changes
  // here.
  AcceptNewSet("5", "7", "256");
  EXPECT_EQ(ui.modeLine->text(), "5x7_256_VLS.heb");
  // The three letters follow the order of these fields, G, H and R giving "GHR", and the hex kind
  // gives the ending.
  ws.font.Layout = {Orientation::G, ByteOrder::H, BitOrder::R, HexKind::heh};
  AcceptNewSet("12", "16", "96");
  EXPECT_EQ(ui.modeLine->text(), "12x16_96_GHR.heh");
}

// --- "Отмена" -----------------------------------------------------------------

TEST_F(NewSetWindow, CancelAtStartEnablesTheEditorWithTheStartSet) {
  main->onNewSet();
  newSet->m_widthField->setText("9");
  newSet->onCancel();
  EXPECT_FALSE(newSet->isVisible());
  EXPECT_TRUE(main->isEnabled());
  // A cancel enables the editor too, so the user can draw in the start set. The count field is the
  // exception checked below.
  for (QWidget* w : std::initializer_list<QWidget*>{
           ui.grid, ui.browse, ui.table, ui.clearButton, ui.storeButton, ui.invertButton,
           ui.shiftDownButton, ui.shiftUpButton, ui.shiftLeftButton, ui.shiftRightButton})
    EXPECT_TRUE(w->isEnabled());
  for (Surface* icon : ui.toolIcons) EXPECT_TRUE(icon->isEnabled());
  EXPECT_FALSE(ui.glyphCountField->isEnabled());
  EXPECT_EQ(ws.font.X, 5);
  EXPECT_EQ(ws.font.Y, 7);
  EXPECT_EQ(ws.font.KS, 256);
  EXPECT_TRUE(AllDots(ws.font.GlyphSet, 0));
  EXPECT_EQ(ws.view.ModeName, "5x7_256_VLS.heh");
  EXPECT_EQ(ui.widthValue->text(), "5");
  EXPECT_EQ(ws.tool.ActiveTool, Tool::None);
  EXPECT_EQ(newSet->m_widthField->text(), "9");  // the fields keep what was typed
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(NewSetWindow, CancelAfterASetChangesNoData) {
  ChosenFont font = SixteenPixelFont();
  platform.fontAnswers.push_back(font);
  main->onNewSet();
  newSet->onAcceptWithFont();
  // The copy is taken after the font fill, so it holds drawn glyphs and a cleared set could not
  // pass for it.
  const GlyphStore before = ws.font.GlyphSet;
  // This dot is only in the edit matrix and not yet stored in the set; the cancel must not lose
  // it.
  ws.edit.EditMatrix[2][2] = 1;
  main->onNewSet();
  // Sizes that would be accepted, so only the cancel keeps them from the set.
  newSet->ShowSizes(9, 9, 9);
  newSet->onCancel();
  EXPECT_EQ(ws.font.GlyphSet, before);
  EXPECT_EQ(ws.edit.EditMatrix[2][2], 1);
  EXPECT_TRUE(ws.source.FromSystemFont);
  EXPECT_EQ(ws.font.X, 5);
  EXPECT_EQ(ws.view.ModeName, "5x7_256_VLS.heh");
  EXPECT_TRUE(main->isEnabled());
}

TEST_F(NewSetWindow, ClosedByTheDesktopActsAsCancel) {
  main->onNewSet();
  // close() sends the same close event as the desktop would, which has to end in the same state as
  // "Отмена".
  newSet->close();
  EXPECT_FALSE(newSet->isVisible());
  EXPECT_TRUE(main->isEnabled());
  EXPECT_TRUE(ui.table->isEnabled());
  EXPECT_FALSE(ui.glyphCountField->isEnabled());
}

TEST_F(NewSetWindow, SetFieldsWritesDecimal) {
  // The fields are written while the window is hidden, so this does not depend on its having been
  // opened.
  newSet->ShowSizes(12, 3, 64);
  EXPECT_EQ(newSet->m_widthField->text() + "," + newSet->m_heightField->text() + "," +
                newSet->m_glyphCountField->text(),
            "12,3,64");
}

// --- "Принять с загрузкой стандартного шрифта" -------------------------------

TEST_F(NewSetWindow, FontDialogCancelKeepsTheWindowOpenAndChangesNothing) {
  platform.fontAnswers.push_back(std::nullopt);
  ws.font.GlyphSet[65][0][0] = 1;
  main->onNewSet();
  // The fields have to pass their checks, or the font dialog would never be asked for.
  newSet->ShowSizes(8, 8, 100);
  newSet->onAcceptWithFont();
  ASSERT_EQ(platform.fontRequests.size(), 1u);
  // With no font chosen before, the dialog is offered this one. A cancelled dialog must not store
  // it, so Chosen is still the default afterwards.
  ChosenFont initial;
  initial.face = "Liberation Sans";
  initial.pointSize = 8;
  EXPECT_EQ(platform.fontRequests[0], initial);
  EXPECT_TRUE(newSet->isVisible());
  EXPECT_FALSE(main->isEnabled());
  EXPECT_FALSE(ws.source.FromSystemFont);
  EXPECT_EQ(ws.font.X, 5);
  EXPECT_EQ(ws.font.KS, 256);
  EXPECT_EQ(ws.font.GlyphSet[65][0][0], 1);
  EXPECT_EQ(ws.source.Chosen, ChosenFont{});
  EXPECT_EQ(ws.view.ModeName, "5x7_256_VLS.heh");
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(NewSetWindow, FontFillsAllGlyphsAndTheTable) {
  const ChosenFont font = SixteenPixelFont();
  platform.fontAnswers.push_back(font);
  FillSet(ws, 1);
  // The plain accept leaves this flag set; the font fill has to clear it.
  ws.edit.CopyMode = true;
  main->onNewSet();
  newSet->ShowSizes(5, 5, 100);
  newSet->onAcceptWithFont();

  EXPECT_TRUE(ws.source.FromSystemFont);
  EXPECT_EQ(ws.source.Chosen, font);
  EXPECT_EQ(ui.modeLine->text(), "5x5_100_VLS.heh");
  // The counter ends at the last code of the page, although the set has only 100 glyphs.
  EXPECT_EQ(ui.fontCounter->text(), "255");
  EXPECT_FALSE(newSet->isVisible());
  EXPECT_TRUE(main->isEnabled());
  EXPECT_FALSE(ws.edit.CopyMode);  // the table was drawn again

  // The reference starts from the same 1s, because the fill writes only the dots inside 5 by 5 and
  // the rest of each glyph is compared too.
  Workspace expected;
  expected.source.Chosen = font;
  expected.font.X = 5;
  expected.font.Y = 5;
  FillSet(expected, 1);
  RenderFontIntoGlyphSet(expected.font, expected.source.Chosen);
  EXPECT_EQ(ws.font.GlyphSet, expected.font.GlyphSet);  // dots beyond 5 by 5 keep their 1s
  EXPECT_EQ(ws.edit.EditMatrix, DotMatrix{});

  const Raster& table = ui.table->Picture();
  // Some ink shows that the table was drawn from the new glyphs and not just blanked.
  EXPECT_NE(TableCell(table, 'A'), kWhiteCell);
  // Code 200 is beyond the count of 100, so its cell is grey: column 8 and row 12 give x = 20 * 9
  // + 2 = 182 and y = 20 * 13 + 2 = 262. Code 32, the space, is within the count and stays white.
  EXPECT_EQ(table.Pixel(20 * (200 % 16 + 1) + 2, 20 * (200 / 16 + 1) + 2), colours::Grey);
  EXPECT_EQ(table.Pixel(20 * (32 % 16 + 1) + 2, 20 * (32 / 16 + 1) + 2), colours::White);
}

TEST_F(NewSetWindow, FontDialogStartsWithTheFontChosenLast) {
  ChosenFont font = SixteenPixelFont();
  // One more field away from its default, so the second request must carry the whole font and not
  // only its face and size.
  font.bold = true;
  platform.fontAnswers.push_back(font);
  // One answer for each opening: the first makes a set, the second cancels, and only what the
  // second dialog was offered matters.
  platform.fontAnswers.push_back(std::nullopt);
  main->onNewSet();
  newSet->onAcceptWithFont();
  main->onNewSet();
  newSet->onAcceptWithFont();
  ASSERT_EQ(platform.fontRequests.size(), 2u);
  EXPECT_EQ(platform.fontRequests[1], font);
}

// The counter's text each time it is painted.
class PaintRecorder : public QObject {
 public:
  std::vector<QString> painted;
  // Returning false lets the event go on, so the label still paints itself. The cast requires that
  // the filter is installed on a QLabel only.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted.push_back(static_cast<QLabel*>(watched)->text());
    return false;
  }
};

TEST_F(NewSetWindow, CounterIsPaintedAtOnceFromFirstToLastCode) {
  ws.source.Chosen = SixteenPixelFont();
  // Only a window on the screen paints.
  for (int i = 0; i < 100 && !main->windowHandle()->isExposed(); ++i)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  // The wait gives up after 100 rounds; a window still not on the screen fails here and not later
  // as a missing paint.
  ASSERT_TRUE(main->windowHandle()->isExposed());
  // Paints still pending from the start are let through first, so the recorder sees those of the
  // fill only.
  QApplication::processEvents();
  PaintRecorder recorder;
  ui.fontCounter->installEventFilter(&recorder);
  // No events are processed between this call and the checks, so all recorded paints happen during
  // the fill itself.
  editor->FillFromFont();
  ui.fontCounter->removeEventFilter(&recorder);
  ASSERT_FALSE(recorder.painted.empty());
  EXPECT_EQ(recorder.painted.front(), "0");
  EXPECT_EQ(recorder.painted.back(), "255");
  // The numbers must rise strictly, but steps may be skipped: a paint for every single code is not
  // required.
  for (size_t i = 1; i < recorder.painted.size(); ++i)
    EXPECT_LT(recorder.painted[i - 1].toInt(), recorder.painted[i].toInt());
  EXPECT_EQ(ui.fontCounter->text(), "255");
}

}  // namespace

// --- A Unicode set ------------------------------------------------------------

// The list takes the count's place; each glyph is the one a fill of a
// single-byte page gives its character, and what the font lacks is left out
// and counted.
TEST_F(NewSetWindow, AUnicodeSetIsFilledFromTheListTypedInPlaceOfTheCount) {
  // The window shows the list or the count according to the set that is open, so the set has to be
  // a Unicode one before onNewSet.
  ws.font.MakeUnicode({U'A', U'B', U'C', U'D'});
  const ChosenFont font = SixteenPixelFont();
  platform.fontAnswers.push_back(font);
  main->onNewSet();
  EXPECT_FALSE(newSet->m_glyphCountField->isVisible());
  EXPECT_FALSE(newSet->m_countCaption->isVisible());
  ASSERT_TRUE(newSet->m_charsField->isVisible());
  EXPECT_EQ(newSet->m_charsField->geometry(), QRect(100, 40, 236, 24));
  EXPECT_EQ(newSet->m_charsCaption->text(), "Символы");
  // The 4 given here plays no part in the result: the list typed next decides how many glyphs
  // there are.
  newSet->ShowSizes(8, 16, 4);
  // A range, a comma, a blank, plain letters and a single code in one text. It names six
  // characters, and the font has no glyph for the last.
  newSet->m_charsField->setText(QString::fromUtf8("U+0041-U+0043, Жё U+10FFFD"));
  newSet->onAcceptWithFont();

  ASSERT_FALSE(newSet->isVisible());
  ASSERT_TRUE(ws.font.IsUnicode());
  // The order of the list is kept and U+10FFFD is gone, so the set has five glyphs.
  const std::vector<char32_t> chars{U'A', U'B', U'C', U'Ж', U'ё'};
  EXPECT_EQ(ws.font.Chars.items(), chars);
  EXPECT_EQ(ws.font.KS, 5);
  EXPECT_EQ(ui.modeLine->text(), "8x16_5_VLS.heh");
  // The reference is a single-byte set of the same size filled with the same font, in which each
  // character is found by its page code.
  Font single;
  single.X = 8;
  single.Y = 16;
  ChosenFont chosen = font;
  RenderFontIntoGlyphSet(single, chosen);
  for (int g = 0; g < ws.font.KS; ++g) {
    // The result is used without a check, which holds because all five characters are in
    // Windows-1251; Ж, for one, has code 0xC6.
    const int code = *UnicodeToCode(CodePage::Windows1251, chars[static_cast<size_t>(g)]);
    EXPECT_EQ(std::as_const(ws.font.GlyphSet)[g], std::as_const(single.GlyphSet)[code]) << g;
    // Two blank glyphs would also be equal, so each one must have ink.
    EXPECT_NE(std::as_const(ws.font.GlyphSet)[g], DotMatrix{}) << g;
  }
  ASSERT_FALSE(platform.messages.empty());
  EXPECT_EQ(platform.messages.back(), "Символов нет в шрифте: 1");
  EXPECT_EQ(ui.glyphCountField->text(), "5");
}

TEST_F(NewSetWindow, AUnicodeSetsListIsRefusedWithItsReason) {
  ws.font.MakeUnicode({U'A', U'B', U'C', U'D'});
  struct Case {
    const char* typed;
    std::string message;
    bool cleared;
  };
  // The second message is taken from the parser itself, so it must not depend on what stands
  // before the bad code. In the third, the 1114112 codes up to U+10FFFF less the 2048 surrogates
  // make 1112064.
  const Case cases[] = {
      {"", "Введите символы набора: U+0020-U+007E, U+0400 или текст", false},
      {"U+0041,U+D800", ParseCharList("U+D800").error, true},
      {"U+0000-U+10FFFF", "В наборе Unicode от 1 до 65536 символов, в списке 1112064", true},
  };
  for (const Case& c : cases) {
    platform.messages.clear();
    main->onNewSet();
    newSet->m_charsField->setText(QString::fromUtf8(c.typed));
    newSet->onAccept();
    EXPECT_TRUE(newSet->isVisible()) << c.typed;
    ASSERT_EQ(platform.messages.size(), 1u) << c.typed;
    EXPECT_EQ(platform.messages[0], c.message);
    // An empty entry is empty afterwards whether or not it was cleared, hence the second
    // condition.
    EXPECT_EQ(newSet->m_charsField->text().isEmpty(), c.cleared || !*c.typed) << c.typed;
    EXPECT_EQ(ws.font.KS, 4);
    // The refused window is still open; it is closed so that the next case starts from a fresh
    // opening.
    newSet->onCancel();
  }
  // A font of none of the characters makes no set.
  platform.messages.clear();
  platform.fontAnswers.push_back(SixteenPixelFont());
  main->onNewSet();
  // The list itself is valid, so this refusal can come only after the font is known. It gives one
  // message, without a count of missing characters, and the old four glyphs stay.
  newSet->m_charsField->setText("U+10FFFD");
  newSet->onAcceptWithFont();
  EXPECT_EQ(platform.messages, std::vector<std::string>{"В шрифте нет ни одного символа списка"});
  EXPECT_EQ(ws.font.KS, 4);
}
// More glyphs than a page holds: the window, the fill and the views take them.
TEST_F(NewSetWindow, AUnicodeSetOfMoreThan256CharactersIsFilled) {
  ws.font.MakeUnicode({U'A', U'B', U'C', U'D'});
  platform.fontAnswers.push_back(SixteenPixelFont());
  main->onNewSet();
  newSet->ShowSizes(12, 16, 4);
  // The range has 0x800 - 0x20 = 2016 codes. The font lacks some of them, so only a lower bound of
  // the count is checked.
  newSet->m_charsField->setText("U+0020-U+07FF");
  newSet->onAcceptWithFont();
  EXPECT_FALSE(newSet->isVisible());
  ASSERT_GT(ws.font.KS, 1000);
  // Characters the font lacks are left out, so the glyph's number cannot be worked out from its
  // code and is looked up.
  const int zhe = ws.font.GlyphOf(U'Ж');
  // Up to 255 the glyph would also fit in a page, and the comparison below would show nothing new.
  ASSERT_GT(zhe, 255);
  Font single;
  single.X = 12;
  single.Y = 16;
  ChosenFont chosen = SixteenPixelFont();
  RenderFontIntoGlyphSet(single, chosen);
  // 0xC6 is the code of Ж in Windows-1251, so both sides are the same letter drawn at the same
  // size.
  EXPECT_EQ(std::as_const(ws.font.GlyphSet)[zhe], std::as_const(single.GlyphSet)[0xC6]);
  EXPECT_EQ(ui.glyphCountField->text().toStdString(), std::to_string(ws.font.KS));
}
