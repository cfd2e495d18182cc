// "Добавить символы...", "Удалить символ" and "Найти символ..." in
// "Правка": when each is offered, what each does from the menu, their
// dialogs, and the questions of a set taken into Unicode and out of it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "qt_platform.h"
#include "test_support.h"

namespace {

// Triggers the menu actions for adding, removing and finding characters and for changing the code
// page, and checks the font, the fields, the undo text and which actions stay enabled. In most
// tests a scripted platform stands in for the dialogs: its answers are queued before the action
// runs, and the questions it was asked are read afterwards. The last three tests call a QtPlatform
// instead, whose real modal dialogs are answered by a callback while the call is still blocked.
class CharacterCommandsTest : public AppFixture {
 protected:
  // The defaulted comparison lets one check cover the three actions together, in the order add,
  // remove, find.
  struct Offered {
    bool add, remove, find;
    bool operator==(const Offered&) const = default;
  };
  Offered Entries() const {
    return {ui.addCharactersAction->isEnabled(), ui.removeGlyphAction->isEnabled(),
            ui.findCharacterAction->isEnabled()};
  }
  // Relies on the actions standing in the same order as CodePages(), since the index found in one
  // is used in the other. A page that is not listed gives nullptr.
  QAction* PageAction(CodePage page) const {
    const std::span<const CodePage> pages = CodePages();
    for (std::size_t i = 0; i < pages.size(); ++i)
      if (pages[i] == page) return ui.codePageActions[i];
    return nullptr;
  }
};

TEST_F(CharacterCommandsTest, AddAndRemoveAreOfferedForAUnicodeSetOnly) {
  EXPECT_EQ(Entries(), (Offered{false, false, false})) << "before any set";
  AcceptNewSet("8", "8", "256");
  EXPECT_EQ(Entries(), (Offered{false, false, true})) << "Windows-1251: find only";
  QAction* unicode = PageAction(CodePage::Unicode);
  ASSERT_NE(unicode, nullptr);
  // After none, as ever; the pages added later follow it.
  ASSERT_EQ(ui.codePageActions.size(), 31u);
  EXPECT_EQ(unicode, ui.codePageActions[23]);
  EXPECT_EQ(unicode->text(), "unicode");
  EXPECT_EQ(ui.codePageActions[22]->text(), "none");
  EXPECT_EQ(ui.codePageActions[24]->text(), "iso-8859-3");
  EXPECT_EQ(ui.codePageActions.back()->text(), "pt154");
  unicode->trigger();  // a blank set drops nothing: no question
  ASSERT_TRUE(ws.font.IsUnicode());
  EXPECT_TRUE(unicode->isChecked());
  EXPECT_EQ(Entries(), (Offered{true, true, true}));
  // Down to one glyph: it cannot go.
  while (ws.font.KS > 2) ws.font.RemoveGlyph(ws.font.KS - 1);
  // The loop above works on the font directly and stops at two glyphs, so that the last removal
  // goes through the menu, which has to withdraw its own offer at one glyph.
  ui.removeGlyphAction->trigger();
  EXPECT_EQ(ws.font.KS, 1);
  EXPECT_EQ(Entries(), (Offered{true, false, true}));
  ui.undoAction->trigger();
  EXPECT_EQ(Entries(), (Offered{true, true, true})) << "an undo offers it again";
  PageAction(CodePage::Koi8R)->trigger();
  EXPECT_EQ(ws.font.Codes, CodePage::Koi8R);
  EXPECT_EQ(Entries(), (Offered{false, false, true}));
  EXPECT_TRUE(platform.pageChangeQuestions.empty()) << "no question of keeping codes";
}

// Past 256 glyphs, with every window built.
TEST_F(CharacterCommandsTest, TheEntriesAddRemoveAndFind) {
  AcceptNewSet("8", "8", "256");
  PageAction(CodePage::Unicode)->trigger();
  // One less than 256, because code 0x98 has no character in Windows-1251 and is left out.
  ASSERT_EQ(ws.font.KS, 255);
  // Three characters, appended after glyph 254: U+4E00 becomes glyph 255, U+4E01 glyph 256 and
  // U+4E02 glyph 257, for a count of 258.
  platform.charactersAnswers.push_back("U+4E00-U+4E02");
  ui.addCharactersAction->trigger();
  EXPECT_EQ(ws.font.KS, 258);
  // The count's field shows the new count, as the panel does.
  EXPECT_EQ(ui.glyphCountField->text(), "258");
  EXPECT_EQ(ui.glyphCountValue->text(), "258");
  EXPECT_EQ(ws.font.CharacterOf(255), U'\u4E00');
  EXPECT_EQ(ui.undoAction->text(), "Отменить: Добавить символы");
  platform.findAnswers.push_back("丁");  // U+4E01
  ui.findCharacterAction->trigger();
  EXPECT_EQ(ws.edit.CurrentGlyph, 256);
  // Removes the glyph just found, number 256. The one after it moves down from 257, so the current
  // glyph is then U+4E02.
  ui.removeGlyphAction->trigger();
  EXPECT_EQ(ws.font.KS, 257);
  EXPECT_EQ(ui.glyphCountField->text(), "257");
  // -1 means that the set has no glyph for the character.
  EXPECT_EQ(ws.font.GlyphOf(U'丁'), -1);
  EXPECT_EQ(ws.font.CharacterOf(ws.edit.CurrentGlyph), U'\u4E02');
  EXPECT_EQ(ui.undoAction->text(), "Отменить: Удалить символ");
  ui.undoAction->trigger();
  EXPECT_EQ(ws.font.KS, 258);
  EXPECT_TRUE(platform.errors.empty() && platform.messages.empty());
}

// Into Unicode the codes without a character are told first; out of it,
// the characters the page lacks. A cancel keeps the set and its page's check.
TEST_F(CharacterCommandsTest, ConversionsAskAboutWhatIsDropped) {
  AcceptNewSet("8", "8", "256");
  // Needs a dot, because blank codes are dropped without a question.
  ws.font.GlyphSet[0x98][1][1] = 1;  // no character in Windows-1251
  // Inked too, but it has a character and survives, so the count asked about must stay 1.
  ws.font.GlyphSet[0xC0][2][2] = 1;  // А
  // Taken in order: the first change is cancelled, the second accepted.
  platform.unicodeChangeAnswers = {false, true};
  PageAction(CodePage::Unicode)->trigger();
  EXPECT_EQ(ws.font.Codes, CodePage::Windows1251);
  // Triggering a checkable action moves the check before the answer is known, so a cancel has to
  // put it back.
  EXPECT_TRUE(PageAction(CodePage::Windows1251)->isChecked());
  PageAction(CodePage::Unicode)->trigger();
  // The cancelled question is recorded too. The size is asserted first because the next check
  // reads index 1.
  ASSERT_EQ(platform.unicodeChangeQuestions.size(), 2u);
  EXPECT_EQ(platform.unicodeChangeQuestions[1],
            (ScriptedPlatform::PageChangeQuestion{CodePage::Windows1251, CodePage::Unicode, 1}));
  EXPECT_TRUE(ws.font.IsUnicode());
  EXPECT_EQ(ui.codePageLine->text(), "Кодовая страница: Unicode");
  platform.unicodeChangeAnswers = {true};
  PageAction(CodePage::UsAscii)->trigger();
  ASSERT_EQ(platform.unicodeChangeQuestions.size(), 3u);
  // The set holds 255 characters and US-ASCII keeps 128 of them: 255 - 128 = 127. Blank glyphs
  // count here, as just one of those left was given a dot.
  EXPECT_EQ(platform.unicodeChangeQuestions[2].dropped, 127) << "every character from U+0080 on";
  EXPECT_EQ(ws.font.Codes, CodePage::UsAscii);
  EXPECT_TRUE(platform.pageChangeQuestions.empty());
}

// The modal dialog or box shown while `act` runs, handled by `answer`.
template <typename Act, typename Answer>
void WhileShown(Act act, Answer answer) {
  bool seen = false;
  // Queued before act() because act() blocks in the dialog's own event loop, and that loop is what
  // fires the timer. The answer must close the dialog, or act() does not return.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    seen = true;
    answer(modal);
  });
  act();
  // Stays false if act() returned without running an event loop, so a dialog that was not shown
  // fails the test.
  EXPECT_TRUE(seen);
}

TEST_F(CharacterCommandsTest, TheCharactersDialogKeepsWhatWasTyped) {
  QtPlatform real;
  windows->ConnectPlatform(real);
  // Both passes type the same text, so the button alone decides between that text and no value.
  for (bool accept : {true, false}) {
    std::optional<std::string> got;
    WhileShown([&] { got = real.AskCharacters("U+0400-"); },
               [&](QWidget* dialog) {
                 EXPECT_EQ(dialog->objectName(), "charactersDialog");
                 EXPECT_EQ(dialog->windowTitle(), "Добавить символы");
                 auto* field = dialog->findChild<QPlainTextEdit*>("field");
                 ASSERT_NE(field, nullptr);
                 EXPECT_EQ(field->toPlainText(), "U+0400-") << "as typed before";
                 field->setPlainText("U+0400-U+04FF\nПривет");
                 // The buttons are found by object name, and their captions are checked
                 // separately.
                 auto* button =
                     dialog->findChild<QPushButton*>(accept ? "acceptButton" : "cancelButton");
                 EXPECT_EQ(button->text(), accept ? "Добавить" : "Отмена");
                 button->click();
               });
    // The line break must come back unchanged; a cancel gives nullopt although the field was
    // edited.
    EXPECT_EQ(got, accept ? std::optional<std::string>("U+0400-U+04FF\nПривет") : std::nullopt);
  }
}

TEST_F(CharacterCommandsTest, TheFindDialogTakesOneLine) {
  QtPlatform real;
  windows->ConnectPlatform(real);
  std::optional<std::string> got;
  WhileShown([&] { got = real.AskCharacterToFind(""); },
             [&](QWidget* dialog) {
               EXPECT_EQ(dialog->objectName(), "findCharacterDialog");
               EXPECT_EQ(dialog->windowTitle(), "Найти символ");
               // The lookup matches the type as well as the name, so a field of several lines
               // would give nullptr here.
               auto* field = dialog->findChild<QLineEdit*>("field");
               ASSERT_NE(field, nullptr);
               field->setText("U+0416");
               auto* button = dialog->findChild<QPushButton*>("acceptButton");
               EXPECT_EQ(button->text(), "Найти");
               button->click();
             });
  // An optional without a value is unequal to any string, so this also fails if the dialog counted
  // as cancelled.
  EXPECT_EQ(got, "U+0416");
}

TEST_F(CharacterCommandsTest, TheConversionQuestionSaysHowManyGo) {
  QtPlatform real;
  windows->ConnectPlatform(real);
  struct Row {
    CodePage from, to;
    const char* text;
    bool accept;
  };
  // The wording depends on the direction: into Unicode it speaks of codes without a character, out
  // of it of characters the named page lacks. The 3 is the count passed to the call below.
  const Row rows[] = {
      {CodePage::Windows1251, CodePage::Unicode,
       "Набор станет набором Unicode. Пропадут коды без знака Unicode: 3.", true},
      {CodePage::Unicode, CodePage::Koi8R,
       "Набор станет набором страницы KOI8-R. Пропадут символы, которых в ней нет: 3.", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    // Starts as the opposite of the expected answer, so the check after the dialog cannot pass on
    // the initial value.
    bool got = !row.accept;
    WhileShown([&] { got = real.ConfirmUnicodeChange(row.from, row.to, 3); },
               [&](QWidget* modal) {
                 auto* box = qobject_cast<QMessageBox*>(modal);
                 ASSERT_NE(box, nullptr);
                 EXPECT_EQ(box->text(), row.text);
                 QStringList buttons;
                 for (QAbstractButton* b : box->buttons()) buttons << b->text();
                 // The order of a message box's buttons can differ with the platform's style, so
                 // the captions are sorted before they are compared.
                 buttons.sort();
                 EXPECT_EQ(buttons, (QStringList{"Отмена", "Продолжить"}));
                 // The click closes the box and lets ConfirmUnicodeChange return.
                 for (QAbstractButton* b : box->buttons())
                   if (b->text() == (row.accept ? "Продолжить" : "Отмена")) b->click();
               });
    EXPECT_EQ(got, row.accept);
  }
}

}  // namespace
