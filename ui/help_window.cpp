#include "help_window.h"

#include <QCoreApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>

#include "controls.h"
#include "help_text.h"
#include "style.h"
#include "tool_icons.h"

HelpWindow::HelpWindow()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint) {
  setWindowTitle(tr("Растрион"));
  setFixedSize(kClientWidth, kClientHeight);
  move(kUsualPlace);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(kButtonFace));
  setPalette(pal);

  m_text = new PasteSafeTextEdit(this);
  m_text->setGeometry(8, 8, 745, 809);
  m_text->setFont(WindowFont());
  m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  m_text->setPlainText(HelpText());

  // A child of the window, not of the memo, so that it stays put when the
  // text scrolls; created after the memo so that it lies over it.
  m_iconPanel = new QFrame(this);
  m_iconPanel->setFrameShape(QFrame::NoFrame);
  m_iconPanel->setGeometry(72, 392, kIconPanelSide, kIconPanelSide);
  m_pointerIcon = new Surface(m_iconPanel, 0, 0, kIconPanelSide, kIconPanelSide);
  Raster& picture = m_pointerIcon->Picture();
  picture.Resize(kIconPanelSide, kIconPanelSide, kButtonFace);
  Raster icon(kIconSide, kIconSide, colours::IconGrey);
  DrawPointerIcon(icon);
  picture.CopyFrom(icon, 0, 0);

  // Without a window manager there is no close box: Esc closes it.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  emit closed();
}

void HelpWindow::ShowWindow() {
  show();
  BringToFront(this);
}

QRect HelpWindow::IconLineBlankRun() const {
  if (m_text->verticalScrollBar()->value() != 0) return {};
  const QTextBlock block = m_text->document()->findBlockByNumber(kIconLineIndex);
  if (!block.isValid()) return {};
  const int wordLength = QCoreApplication::translate("Help", kIconLineFirstWord).size();
  QTextCursor start(block);
  start.setPosition(block.position() + wordLength);
  QTextCursor end(block);
  end.setPosition(block.position() + wordLength + kIconBlankRun);
  const QRect a = m_text->cursorRect(start);
  const QRect b = m_text->cursorRect(end);
  if (a.top() != b.top() || b.left() <= a.left()) return {};  // wrapped or not laid out
  const QPoint origin = m_text->viewport()->mapTo(this, QPoint(0, 0));
  return QRect(origin + QPoint(a.left(), a.top()), QSize(b.left() - a.left(), a.height()));
}

void HelpWindow::PlaceIcon() {
  const QRect run = IconLineBlankRun();
  if (run.isEmpty()) return;
  m_iconPanel->move(run.center().x() - kIconPanelSide / 2, run.center().y() - kIconPanelSide / 2);
  m_iconPlaced = true;
}

void HelpWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The memo lays its text out only once it has its size on screen; the
  // place is taken while the text is at its top and then kept.
  if (!m_iconPlaced) PlaceIcon();
}
