/*
 * Puts a yes-or-no question and returns the answer to the caller as if from a plain function call.
 * Ask shows the window and blocks in a nested event loop; the buttons and the close box all go
 * through Answer, which stores the result, clears m_pending and ends the loop.
 */
#include "format_question.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "controls.h"
#include "style.h"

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

FormatQuestion::FormatQuestion(const Workspace& ws)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ws(ws) {
  setFont(UiFont(13, true));
  UseButtonFace(this);
  setFixedSize(274, 119);
  move(kUsualPlace);

  m_frame = new QFrame(this);
  m_frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  m_frame->setLineWidth(1);
  m_frame->setGeometry(0, 0, 273, 118);
  m_questionFirstLine = PlacedLabel(m_frame, tr("Формат текущего символа"), 24, 8, 198, 16);
  m_questionSecondLine = PlacedLabel(m_frame, tr("не соответствует загружаемому"), 16, 24, 247, 16);
  m_continueButton = PlacedButton(m_frame, tr("Продолжить загрузку"), 32, 48);
  m_cancelButton = PlacedButton(m_frame, tr("Отмена"), 32, 80);
  connect(m_continueButton, &QPushButton::clicked, this, [this] { onContinue(); });
  connect(m_cancelButton, &QPushButton::clicked, this, [this] { onCancel(); });
}

bool FormatQuestion::Ask(QWidget* mainWindow, int fileX, int fileY) {
  setWindowTitle(
      tr("Размер символа: %1x%2 → %3x%4").arg(m_ws.font.X).arg(m_ws.font.Y).arg(fileX).arg(fileY));
  m_pending = true;
  // Set beforehand so that a loop ended without any answer returns false.
  m_answer = false;
  KeepAbove(this, mainWindow);
  show();
  BringToFront(this);
  if (mainWindow != nullptr) mainWindow->setEnabled(false);
  // The user interface keeps running while the load waits for the answer.
  QEventLoop loop;
  m_loop = &loop;
  // An answer given before this point found m_loop null and had no loop to quit; starting one now
  // would wait for an answer that has already come.
  if (m_pending) loop.exec();
  // The loop is a local object, so the pointer must not outlive this call.
  m_loop = nullptr;
  // An application quitting ends the loop too; that counts as "Отмена".
  m_pending = false;
  hide();
  if (mainWindow != nullptr) mainWindow->setEnabled(true);
  // Comes after enabling, since a disabled window cannot take the keyboard focus.
  GiveKeyboardBack(mainWindow);
  return m_answer;
}

void FormatQuestion::onContinue() { Answer(true); }

void FormatQuestion::onCancel() { Answer(false); }

void FormatQuestion::Answer(bool answer) {
  // With no question waiting, a button only hides the window and the last answer stays.
  if (!m_pending) {
    hide();
    return;
  }
  m_answer = answer;
  m_pending = false;
  hide();
  if (m_loop != nullptr) m_loop->quit();
}

void FormatQuestion::closeEvent(QCloseEvent* event) {
  // The close box presses neither button; the question must still end.
  if (m_pending) Answer(false);
  event->accept();
}
