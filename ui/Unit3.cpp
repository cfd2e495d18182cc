/*
 * Asks whether to go on loading when the format differs, and holds the caller until there is an
 * answer. Ask disables the main window and runs a local event loop; the buttons and the close box
 * lead to Answer, which records the choice in the Workspace and quits that loop. MismatchPending
 * marks an open question and must be set before the window is shown.
 */
#include "Unit3.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "fonts.h"
#include "widgets.h"

namespace {

QLabel* PlacedLabel(QWidget* parent, const QString& text, int left, int top, int width,
                    int height) {
  auto* label = new QLabel(text, parent);
  label->setFont(UiFont(13, true));
  label->setGeometry(left, top, width, height);
  return label;
}

QPushButton* PlacedButton(QWidget* parent, const QString& text, int left, int top) {
  auto* button = new QPushButton(text, parent);
  button->setFont(UiFont(13, true));
  button->setGeometry(left, top, 177, 25);
  return button;
}

}  // namespace

FormatQuestionForm::FormatQuestionForm(Workspace& ws)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ws(ws) {
  setWindowTitle(QStringLiteral("Form3"));
  setFont(UiFont(13, true));
  UseButtonFace(this);
  setFixedSize(274, 119);
  move(545, 143);

  Panel1 = new QFrame(this);
  Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Panel1->setLineWidth(1);
  Panel1->setGeometry(0, 0, 273, 118);
  Label3 = PlacedLabel(Panel1, QStringLiteral("Формат текущего символа"), 24, 8, 198, 16);
  Label4 = PlacedLabel(Panel1, QStringLiteral("не соответствует загружаемому"), 16, 24, 247, 16);
  Button3 = PlacedButton(Panel1, QStringLiteral("Продолжить загрузку"), 32, 48);
  Button4 = PlacedButton(Panel1, QStringLiteral("Отмена"), 32, 80);
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

bool FormatQuestionForm::Ask(QWidget* mainWindow) {
  m_ws.MismatchPending = true;
  m_ws.MismatchAnswer = false;
  KeepAbove(this, mainWindow);
  show();
  BringToFront(this);
  if (mainWindow != nullptr) mainWindow->setEnabled(false);
  // The user interface keeps running while the load waits for the answer.
  QEventLoop loop;
  // The loop lives on the stack, so m_loop is valid only during this call and is reset right after
  // it.
  m_loop = &loop;
  // Quitting a loop that is not yet running has no effect, so an answer given before this point
  // must skip exec, or the wait would not end.
  if (m_ws.MismatchPending) loop.exec();
  m_loop = nullptr;
  // An application quitting ends the loop too; that counts as "Отмена".
  m_ws.MismatchPending = false;
  hide();
  if (mainWindow != nullptr) mainWindow->setEnabled(true);
  return m_ws.MismatchAnswer;
}

void FormatQuestionForm::Button3Click() { Answer(true); }

void FormatQuestionForm::Button4Click() { Answer(false); }

// Only the first answer counts: once MismatchPending is false, a further call just hides the
// window and leaves MismatchAnswer alone.
void FormatQuestionForm::Answer(bool answer) {
  if (!m_ws.MismatchPending) {
    hide();
    return;
  }
  m_ws.MismatchAnswer = answer;
  m_ws.MismatchPending = false;
  hide();
  if (m_loop != nullptr) m_loop->quit();
}

void FormatQuestionForm::closeEvent(QCloseEvent* event) {
  // The close box presses neither button; the question must still end.
  if (m_ws.MismatchPending) Answer(false);
  event->accept();
}
