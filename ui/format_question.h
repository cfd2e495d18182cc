#pragma once
// The format question of the set load: the file's matrix size differs.

#include <QPoint>
#include <QWidget>

#include "workspace.h"

class QEventLoop;
class QFrame;
class QLabel;
class QPushButton;

class FormatQuestion : public QWidget {
  Q_OBJECT
 public:
  // Where it opens while the main window is at its own usual place.
  static constexpr QPoint kUsualPlace{545, 143};
  // ws gives the set's size for the title; the answer goes back to the
  // load through Ask's result, never through the model.
  explicit FormatQuestion(const Workspace& ws);

  // Shows the window, disables mainWindow and waits in a nested event loop
  // until a button or the close box answers; enables mainWindow again.
  // true for "Продолжить загрузку"; the close box counts as "Отмена".
  bool Ask(QWidget* mainWindow, int fileX, int fileY);
  // A question is waiting for its answer.
  bool IsAsking() const { return m_pending; }
  // The answer of the last question.
  bool LastAnswer() const { return m_answer; }

  void onContinue();  // "Продолжить загрузку"
  void onCancel();    // "Отмена"

  QFrame* m_frame = nullptr;
  QLabel* m_questionFirstLine = nullptr;
  QLabel* m_questionSecondLine = nullptr;
  QPushButton* m_continueButton = nullptr;
  QPushButton* m_cancelButton = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Answer(bool answer);

  const Workspace& m_ws;
  QEventLoop* m_loop = nullptr;
  bool m_pending = false;
  bool m_answer = false;
};
