/*
 * Implements the shared small controls and the helpers that stack and activate windows. The
 * clickable labels act on mouse release, and DigitField passes typed characters through FilterKey
 * before QLineEdit sees them. The window helpers tolerate a missing owner where they take one.
 */
#include "controls.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWindow>

PanelButton::PanelButton(QWidget* parent, const QString& caption, int left, int top, int width,
                         int height)
    : QLabel(caption, parent) {
  setGeometry(left, top, width, height);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setAlignment(Qt::AlignCenter);
}

// The release must fall inside the panel, so dragging off before letting go cancels the click. An
// empty onClick is ignored.
void PanelButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
    onClick();
}

ClickLabel::ClickLabel(QWidget* parent, const QString& text, int left, int top)
    : QLabel(text, parent) {
  move(left, top);
  adjustSize();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
    onClick();
}

DigitField::DigitField(QWidget* parent, int maxLength, int left, int top, int width, int height)
    : QLineEdit(parent), m_maxLength(maxLength) {
  setGeometry(left, top, width, height);
}

// Clearing comes before the length check, so a full field accepts a digit typed over a selection:
// with maxLength 3 and "128" selected, '5' leaves "5". A refused key such as 'a' still empties the
// field when something is selected.
bool DigitField::FilterKey(QChar key) {
  if (hasSelectedText()) clear();
  const bool backspace = key == QChar(8);
  if (text().size() >= m_maxLength && !backspace) return false;
  return backspace || (key >= QChar('0') && key <= QChar('9'));
}

void DigitField::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Enter stops here and never reaches QLineEdit, so its returnPressed signal is not emitted.
    if (onEnter) onEnter();
    return;
  }
  QChar key;
  // Backspace is recognised by key code, so the filter gets character 8 whatever text the event
  // carries.
  if (event->key() == Qt::Key_Backspace)
    key = QChar(8);
  else if (!event->text().isEmpty())
    key = event->text().at(0);
  // Navigation and editing keys carry no character and pass untouched.
  if (key.isNull() || (key.unicode() < 32 && key != QChar(8))) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (FilterKey(key)) QLineEdit::keyPressEvent(event);
}

namespace {
bool HoldsData(const QMimeData* source) {
  return source != nullptr && !source->formats().isEmpty();
}
}  // namespace

bool PasteSafeTextEdit::canInsertFromMimeData(const QMimeData* source) const {
  return HoldsData(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void PasteSafeTextEdit::insertFromMimeData(const QMimeData* source) {
  // Checked again here, so data that arrives without a prior canInsertFromMimeData query is
  // stopped too.
  if (HoldsData(source)) QPlainTextEdit::insertFromMimeData(source);
}

void KeepAbove(QWidget* window, QWidget* owner) {
  if (window == nullptr || owner == nullptr) return;
  // windowHandle() is null until a native window exists, so both winId() calls must come before
  // the handles are read.
  window->winId();  // creates the native windows
  owner->winId();
  if (window->windowHandle() != nullptr && owner->windowHandle() != nullptr)
    window->windowHandle()->setTransientParent(owner->windowHandle());
}

void BringToFront(QWidget* window) {
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) window->raise();
  window->activateWindow();
}

void GiveKeyboardBack(QWidget* owner) {
  // A hidden or disabled owner is left alone, so a caller that disabled it must enable it before
  // this call.
  if (owner != nullptr && owner->isVisible() && owner->isEnabled()) owner->activateWindow();
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->move(left, top);
  // The size depends on the font, so this follows setFont.
  label->adjustSize();
  return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, int left, int top, int width,
                        int height) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(left, top, width, height);
  // Qt turns autoDefault on for buttons inside a QDialog, which would let a focused button answer
  // Enter; clearing the default flag alone would not prevent that.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}
