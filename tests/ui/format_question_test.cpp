// The format question window: its layout, and the real nested wait of Ask
// answered by timers that press a button or close the window.

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <functional>

#include "style.h"
#include "test_support.h"

namespace {

// While Ask waits: records what the user would see, then answers.
struct Observed {
  bool called = false;
  bool mainEnabled = true;
  bool formVisible = false;
};

class FormatQuestionTest : public AppFixture {
 protected:
  // Runs Ask with `answer` done from inside its wait. A second timer ends a
  // wait that the answer failed to end, so a fault fails instead of hanging.
  bool AskAnswered(const std::function<void()>& answer, Observed& seen) {
    QTimer::singleShot(0, question, [&, answer] {
      seen.called = true;
      seen.mainEnabled = main->isEnabled();
      seen.formVisible = question->isVisible();
      answer();
    });
    QTimer guard;
    guard.setSingleShot(true);
    bool guardFired = false;
    QObject::connect(&guard, &QTimer::timeout, [&] {
      guardFired = true;
      question->onCancel();
    });
    guard.start(5000);
    const bool result = question->Ask(main, 8, 12);
    EXPECT_FALSE(guardFired) << "the answer did not end the wait"
                             << (seen.called ? " (answered)" : " (never answered)");
    return result;
  }
};

TEST_F(FormatQuestionTest, LayoutOfTheQuestionWindow) {
  // Named for what it asks once asked: the set's size and the file's.
  Observed seen;
  AskAnswered(
      [&] {
        EXPECT_EQ(question->windowTitle(), "Размер символа: 5x7 → 8x12");
        question->onCancel();
      },
      seen);
  EXPECT_FALSE(question->isVisible());
  EXPECT_EQ(question->size(), QSize(274, 119));
  EXPECT_EQ(question->minimumSize(), question->maximumSize());
  EXPECT_EQ(question->pos(), QPoint(545, 143));
  const Qt::WindowFlags flags = question->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(question->windowType(), Qt::Tool);

  EXPECT_EQ(question->m_frame->geometry(), QRect(0, 0, 273, 118));
  EXPECT_EQ(question->m_frame->frameShape(), QFrame::Box);
  EXPECT_EQ(question->m_frame->lineWidth(), 1);
  struct Placed {
    QWidget* widget;
    QString text;
    QRect geometry;
  };
  for (const Placed& p :
       {Placed{question->m_questionFirstLine, "Формат текущего символа", {24, 8, 198, 16}},
        Placed{question->m_questionSecondLine, "не соответствует загружаемому", {16, 24, 247, 16}},
        Placed{question->m_continueButton, "Продолжить загрузку", {32, 48, 177, 25}},
        Placed{question->m_cancelButton, "Отмена", {32, 80, 177, 25}}}) {
    EXPECT_EQ(p.widget->parentWidget(), question->m_frame) << p.text.toStdString();
    EXPECT_EQ(p.widget->geometry(), p.geometry) << p.text.toStdString();
    EXPECT_EQ(p.widget->font(), UiFont(13, true)) << p.text.toStdString();
    const auto* label = qobject_cast<QLabel*>(p.widget);
    const auto* button = qobject_cast<QPushButton*>(p.widget);
    EXPECT_EQ(label ? label->text() : button->text(), p.text);
  }
}

TEST_F(FormatQuestionTest, AskReturnsTheAnswerAndEnablesTheMainWindow) {
  struct Case {
    const char* name;
    std::function<void(FormatQuestion&)> answer;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"continue", [](FormatQuestion& f) { f.m_continueButton->click(); }, true},
      {"cancel", [](FormatQuestion& f) { f.m_cancelButton->click(); }, false},
      {"close box",
       [](FormatQuestion& f) {
         f.close();
         // The offscreen platform queues the close as a window-system event
         // and does not wake the waiting loop for it: a timer does.
         QTimer::singleShot(1, &f, [] {});
       },
       false},
      // A second question after an answered one waits again.
      {"continue again", [](FormatQuestion& f) { f.m_continueButton->click(); }, true},
  };
  for (const Case& row : cases) {
    Observed seen;
    SCOPED_TRACE(row.name);
    const bool answer = AskAnswered([&] { row.answer(*question); }, seen);
    EXPECT_TRUE(seen.called) << row.name;
    EXPECT_FALSE(seen.mainEnabled) << row.name;
    EXPECT_TRUE(seen.formVisible) << row.name;
    EXPECT_EQ(answer, row.expected) << row.name;
    EXPECT_TRUE(main->isEnabled()) << row.name;
    EXPECT_FALSE(question->isVisible()) << row.name;
    EXPECT_FALSE(question->IsAsking()) << row.name;
  }
}

TEST_F(FormatQuestionTest, MainWindowIgnoresClicksWhileTheQuestionWaits) {
  AcceptNewSet("5", "7", "256");
  Observed seen;
  const bool answer = AskAnswered(
      [&] {
        ClickSurface(ui.table, 50, 50);  // would select glyph 17
        question->m_cancelButton->click();
      },
      seen);
  EXPECT_FALSE(answer);
  EXPECT_FALSE(ws.edit.StoreArmed);
  EXPECT_EQ(ws.edit.CurrentGlyph, 0);
}

// The scripted dialogs, but the real format question window.
class RealQuestionPlatform : public ScriptedPlatform {
 public:
  FormatQuestion* form = nullptr;
  QWidget* mainWindow = nullptr;
  bool ConfirmFormatMismatch(int fileX, int fileY) override {
    ++mismatchQuestions;
    return form->Ask(mainWindow, fileX, fileY);
  }
};

TEST_F(FormatQuestionTest, SetLoadPutsTheRealQuestion) {
  QTemporaryDir dir;
  // A 3 x 3 set of four glyphs, the first a cross.
  const std::string path = QDir(dir.path()).filePath("cross.sam").toStdString();
  std::string text = "4\r\n3\r\n3\r\n010\r\n111\r\n010\r\n";
  for (int line = 0; line < 9; ++line) text += "000\r\n";
  std::ofstream(path, std::ios::binary) << text;
  for (bool proceed : {false, true}) {
    Workspace localWs;
    RealQuestionPlatform real;
    Editor localEditor(localWs, real);
    Windows localWindows(localEditor);
    MainWindow& window = *localWindows.main;
    FormatQuestion& question = *localWindows.question;
    real.form = &question;
    real.mainWindow = &window;
    // The question needs a set whose format the file differs from.
    localEditor.NewSet("5", "7", "256", false);
    real.openAnswers.push_back(path);

    bool sawQuestion = false;
    QTimer::singleShot(0, &question, [&] {
      sawQuestion = question.isVisible() && !window.isEnabled();
      (proceed ? question.m_continueButton : question.m_cancelButton)->click();
    });
    window.onLoadSet();

    EXPECT_TRUE(sawQuestion) << proceed;
    EXPECT_EQ(real.mismatchQuestions, 1);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(question.IsAsking());
    EXPECT_EQ(question.LastAnswer(), proceed);
    EXPECT_EQ(localWs.font.X, proceed ? 3 : 5);
    EXPECT_EQ(localWs.font.Y, proceed ? 3 : 7);
    EXPECT_EQ(localWs.font.KS, proceed ? 4 : 256);
    EXPECT_EQ(FindControls(window).widthValue->text(), proceed ? "3" : "5");
    EXPECT_EQ(Dots(localWs.font.GlyphSet[0], 3, 3),
              proceed ? ".#.\n###\n.#.\n" : "...\n...\n...\n");
    EXPECT_TRUE(real.errors.empty());
  }
}

}  // namespace
