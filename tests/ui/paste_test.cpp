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

// Installs a QMimeData that lists no formats. The clipboard takes ownership of the object it is
// given, so each mode needs its own new one.
void EmptyClipboard() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setMimeData(new QMimeData, QClipboard::Clipboard);
  // On X11 a middle click pastes from the selection, not from the clipboard; platforms without a
  // selection skip this.
  if (clipboard->supportsSelection()) clipboard->setMimeData(new QMimeData, QClipboard::Selection);
}

// Sends press and release straight to the widget, at its centre. The release reports no buttons
// held, because the middle one has just gone up.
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
  // 0x16 is the control character that Ctrl+V produces as text.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
  QCoreApplication::sendEvent(target, &release);
}

class PasteTest : public AppFixture {};

TEST_F(PasteTest, HelpTextKeepsItsTextOnAnEmptyPaste) {
  help->ShowWindow();
  const QString before = help->m_text->toPlainText();
  EmptyClipboard();
  // Mouse events of a QPlainTextEdit arrive at its viewport, key events at the widget itself.
  MiddleClick(help->m_text->viewport());
  // Emptied again so that the key paste starts from the same state whatever the click did.
  EmptyClipboard();
  PressCtrlV(help->m_text);
  EXPECT_EQ(help->m_text->toPlainText(), before);
}

// The counterpart of the empty paste: it shows that Ctrl+V does reach this field.
TEST_F(PasteTest, HelpTextStillTakesAPastedText) {
  help->ShowWindow();
  QGuiApplication::clipboard()->setText(QStringLiteral("вставка"));
  PressCtrlV(help->m_text);
  EXPECT_TRUE(help->m_text->toPlainText().contains(QStringLiteral("вставка")));
}

TEST_F(PasteTest, LineFieldsKeepTheirTextOnAnEmptyPaste) {
  AcceptNewSet("5", "7", "256");
  newSet->ShowDialog();
  const std::pair<const char*, QLineEdit*> fields[] = {
      {"glyph count", ui.glyphCountField},      {"key sink", ui.keySink},
      {"new X", newSet->m_widthField},          {"new Y", newSet->m_heightField},
      {"new count", newSet->m_glyphCountField},
  };
  for (const auto& [name, field] : fields) {
    // A disabled widget drops mouse and key events, so the text would stay the same without any
    // paste being tried.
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
