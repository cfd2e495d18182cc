// A paste with nothing on the clipboard must leave every text field as it
// is and the program running, by middle click and by Ctrl+V. An X server
// whose clipboard has no owner hands out data without any format; that is
// what the tests put there.

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <functional>

#include "test_support.h"

namespace {

void EmptyClipboard() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setMimeData(new QMimeData, QClipboard::Clipboard);
  if (clipboard->supportsSelection()) clipboard->setMimeData(new QMimeData, QClipboard::Selection);
}

void MiddleClick(QWidget* target) {
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  const QPointF global = target->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::MiddleButton, Qt::MiddleButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::MiddleButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(target, &release);
}

void PressCtrlV(QWidget* target) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
  QCoreApplication::sendEvent(target, &release);
}

class PasteTest : public AppFixture {};

TEST_F(PasteTest, HelpTextKeepsItsTextOnAnEmptyPaste) {
  form5->ShowForm();
  const QString before = form5->Memo1->toPlainText();
  EmptyClipboard();
  MiddleClick(form5->Memo1->viewport());
  EmptyClipboard();
  PressCtrlV(form5->Memo1);
  EXPECT_EQ(form5->Memo1->toPlainText(), before);
}

TEST_F(PasteTest, HelpTextStillTakesAPastedText) {
  form5->ShowForm();
  QGuiApplication::clipboard()->setText(QStringLiteral("вставка"));
  PressCtrlV(form5->Memo1);
  EXPECT_TRUE(form5->Memo1->toPlainText().contains(QStringLiteral("вставка")));
}

TEST_F(PasteTest, LineFieldsKeepTheirTextOnAnEmptyPaste) {
  AcceptNewSet("5", "7", "256");
  form2->ShowForm();
  const std::pair<const char*, QLineEdit*> fields[] = {
      {"glyph count", main->Edit1}, {"key sink", main->Edit5},   {"new X", form2->Edit5},
      {"new Y", form2->Edit6},      {"new count", form2->Edit7},
  };
  for (const auto& [name, field] : fields) {
    field->setEnabled(true);
    const QString before = field->text();
    EmptyClipboard();
    MiddleClick(field);
    EmptyClipboard();
    PressCtrlV(field);
    EXPECT_EQ(field->text(), before) << name;
  }
}

}  // namespace
