#pragma once
// Small controls the windows share: a panel used as a button, a clickable
// label, and a one-line field with the digit key filter.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

// A raised panel with a centred caption that acts on a click.
class PanelButton : public QLabel {
  Q_OBJECT
 public:
  PanelButton(QWidget* parent, const QString& caption, int left, int top, int width, int height);
  std::function<void()> onClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  ClickLabel(QWidget* parent, const QString& text, int left, int top);
  std::function<void()> onClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// Takes only digits and Backspace, at most maxLength characters; a selection
// clears the whole field first, whatever the key. onEnter runs on Enter.
class DigitField : public QLineEdit {
  Q_OBJECT
 public:
  DigitField(QWidget* parent, int maxLength, int left, int top, int width, int height);

  // The key filter for one typed character; true when the key reaches the
  // field. Public so handlers and tests can drive it.
  bool FilterKey(QChar key);
  std::function<void()> onEnter;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int m_maxLength;
};

// A plain text field that ignores a paste of nothing: Qt 6.4 crashes when
// asked to insert clipboard data without any format, which is what an X
// clipboard or selection without an owner (as after a fresh login) gives.
class PasteSafeTextEdit : public QPlainTextEdit {
  Q_OBJECT
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

// Keeps window above owner on the desktop: a window that must be answered
// while the main window is disabled can then never hide behind it.
void KeepAbove(QWidget* window, QWidget* owner);

// Raises and activates a shown window. The offscreen platform of the tests
// has no stacking and warns on every raise, so there it only activates.
void BringToFront(QWidget* window);

// The window under a closing one takes the keyboard again. Without it the
// focus stays with the hidden window on a desktop that does not hand it
// back, and the menu bar's keys (Alt, arrows, Return) reach nothing.
void GiveKeyboardBack(QWidget* owner);

// A push button at its place that Enter never presses: no window here has a
// default button.
QPushButton* MakeButton(QWidget* parent, const QString& text, int left, int top, int width,
                        int height);

// A label at (left, top) that sizes itself to its text.
QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, const QFont& font);
