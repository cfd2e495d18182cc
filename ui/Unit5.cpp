#include "Unit5.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "fonts.h"
#include "help_text.h"
#include "tool_icons.h"
#include "widgets.h"

HelpForm::HelpForm()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Растрион"));
  setFixedSize(kClientWidth, kClientHeight);
  move(668, 170);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(kButtonFace));
  setPalette(pal);

  Memo1 = new PasteSafeTextEdit(this);
  Memo1->setGeometry(8, 8, 745, 809);
  Memo1->setFont(WindowFont());
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setPlainText(HelpText());

  // A child of the window, not of the memo, so that it stays put when the
  // text scrolls; created after the memo so that it lies over it.
  Panel1 = new QFrame(this);
  Panel1->setFrameShape(QFrame::NoFrame);
  Panel1->setGeometry(72, 392, kIconPanelSide, kIconPanelSide);
  Image1 = new Surface(Panel1, 0, 0, kIconPanelSide, kIconPanelSide);
  Raster& picture = Image1->Picture();
  picture.Resize(kIconPanelSide, kIconPanelSide, kButtonFace);
  Raster icon(kIconSide, kIconSide, colours::IconGrey);
  DrawPointerIcon(icon);
  picture.CopyFrom(icon, 0, 0);
}

void HelpForm::ShowForm() {
  show();
  BringToFront(this);
}

QRect HelpForm::IconLineBlankRun() const {
  if (Memo1->verticalScrollBar()->value() != 0) return {};
  const QTextBlock block = Memo1->document()->findBlockByNumber(kIconLineIndex);
  if (!block.isValid()) return {};
  const int wordLength = QString::fromUtf8(kIconLineFirstWord).size();
  QTextCursor start(block);
  start.setPosition(block.position() + wordLength);
  QTextCursor end(block);
  end.setPosition(block.position() + wordLength + kIconBlankRun);
  const QRect a = Memo1->cursorRect(start);
  const QRect b = Memo1->cursorRect(end);
  if (a.top() != b.top() || b.left() <= a.left()) return {};  // wrapped or not laid out
  const QPoint origin = Memo1->viewport()->mapTo(this, QPoint(0, 0));
  return QRect(origin + QPoint(a.left(), a.top()), QSize(b.left() - a.left(), a.height()));
}

void HelpForm::PlaceIcon() {
  const QRect run = IconLineBlankRun();
  if (run.isEmpty()) return;
  Panel1->move(run.center().x() - kIconPanelSide / 2, run.center().y() - kIconPanelSide / 2);
  m_iconPlaced = true;
}

void HelpForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The memo lays its text out only once it has its size on screen; the
  // place is taken while the text is at its top and then kept.
  if (!m_iconPlaced) PlaceIcon();
}
