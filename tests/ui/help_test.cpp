// The help window: the text, the pointer icon over its line, and edits that
// last until the program ends.

#include <QApplication>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "help_text.h"
#include "test_support.h"
#include "tool_icons.h"

namespace {

class HelpTest : public AppFixture {
 protected:
  // Walks the live document block by block. A block is a paragraph, not a wrapped row, so a line
  // keeps its index whatever the window's width, and text typed by a test is seen as well. Line n
  // of the help stands at index n - 1.
  QStringList TextLines() const {
    QStringList lines;
    for (QTextBlock b = help->m_text->document()->begin(); b.isValid(); b = b.next())
      lines << b.text();
    return lines;
  }
};

TEST_F(HelpTest, FiftyOneLinesWithBlankLinesAt24_26_38) {
  const QStringList lines = TextLines();
  // Fatal on purpose: the loop indexes the list by line number, and a shorter text would be read
  // past its end.
  ASSERT_EQ(lines.size(), kHelpLineCount);
  for (int n = 1; n <= kHelpFirstLineCount; ++n) {
    // n counts from 1. The loop stops at the first text's last line, so blank lines among the
    // later additions do not disturb the rule.
    const bool blank = n == 24 || n == 26 || n == 38;
    EXPECT_EQ(lines[n - 1].isEmpty(), blank) << "line " << n;
  }
}

TEST_F(HelpTest, QuotedLinesStandExactly) {
  const std::pair<int, const char*> quoted[] = {
      {25, "Опция               позволяет щелчком мыши на клетку менять ее цвет на обратный."},
      {42, "Вертикальная ориентация - расположение по строкам."},
      {43, "Горизонтальная ориентация - расположение по столбцам."},
      {44, "Первый младший - в памяти первым идет верхний байт символа."},
      {45, "Первый старший - в памяти первым идет нижний байт."},
      {46, "Прямой - левый старший бит."},
      {47, "Обратный - левый младший бит."},
  };
  const QStringList lines = TextLines();
  ASSERT_EQ(lines.size(), kHelpLineCount);
  for (const auto& [n, text] : quoted) EXPECT_EQ(lines[n - 1], QString::fromUtf8(text)) << n;
  EXPECT_EQ(lines[24].mid(5, 15), QString(15, ' '));
}

TEST_F(HelpTest, SectionHeadingsAndTheTrueLimits) {
  const QStringList lines = TextLines();
  ASSERT_EQ(lines.size(), kHelpLineCount);
  const std::pair<int, const char*> headings[] = {
      {3, "1. Новый набор-"}, {12, "2. Загрузить набор-"},    {14, "3. Сохранить набор-"},
      {39, "Настройки."},     {48, "Сохранение HEX файла. "},
  };
  for (const auto& [n, text] : headings) EXPECT_EQ(lines[n - 1], QString::fromUtf8(text)) << n;
  EXPECT_TRUE(lines[0].contains(QStringLiteral("\"Растрион\"")));
  // The limits the matrix-size panels really keep.
  for (int n : {5, 32})
    EXPECT_TRUE(lines[n].contains(QStringLiteral("от 3 до %1").arg(kMaxDots)))
        << lines[n].toStdString();
  EXPECT_FALSE(TextLines().join('\n').contains(QStringLiteral("от 4 до 16")));
  EXPECT_FALSE(TextLines().join('\n').contains(QStringLiteral("VLS")));
  // The pen's commands beside the baseline's, under "Правка".
  const QString edit = TextLines().join('\n');
  // indexOf gives -1 for text that is absent, so a missing baseline entry fails the comparison
  // with the heading.
  const qsizetype baseline = edit.indexOf(QStringLiteral("Базовая линия выше и ниже"));
  EXPECT_GT(baseline, edit.indexOf(QStringLiteral("Правка.")));
  // The search starts at the baseline entry, and a miss gives -1, which fails too. The line break
  // inside the sought text demands that the two pen entries stand on neighbouring lines.
  EXPECT_GT(edit.indexOf(QStringLiteral("Начало левее и\nНачало правее"), baseline), baseline);
}

TEST_F(HelpTest, IconLiesOverTheBlankRunOfLine25) {
  help->ShowWindow();
  QPlainTextEdit* memo = help->m_text;
  // cursorRect below answers in viewport coordinates, which move with scrolling, so the line's
  // place is meaningful only with the text at its top.
  ASSERT_EQ(memo->verticalScrollBar()->value(), 0);

  // The run measured from the memo's font: the viewport's left edge, the
  // document margin, then the advance of the first word.
  const QFontMetricsF metrics(memo->font());
  // Mapped to the help window because the icon panel is its child: both sides of the later
  // comparisons then share one coordinate system.
  const QPoint viewport = memo->viewport()->mapTo(help, QPoint(0, 0));
  const double margin = memo->document()->documentMargin();
  const double runLeft = viewport.x() + margin + metrics.horizontalAdvance(QStringLiteral("Опция"));
  const double runWidth = metrics.horizontalAdvance(QString(15, ' '));
  // With a narrower run the two horizontal checks below could not both hold, whatever the panel's
  // place, so a font that is too narrow is reported here by name.
  ASSERT_GE(runWidth, HelpWindow::kIconPanelSide) << "15 blanks are narrower than the icon";

  // The line's vertical place from the document layout.
  const QTextBlock line25 = memo->document()->findBlockByNumber(24);
  QTextCursor cursor(line25);
  cursor.setPosition(line25.position() + 5);
  const QRect at = memo->cursorRect(cursor);
  const int lineTop = viewport.y() + at.top();
  const int lineHeight = at.height();

  const QRect icon = help->m_iconPanel->geometry();
  EXPECT_EQ(icon.size(), QSize(33, 33));
  // One pixel of slack on either side: the font's advances are fractional, the panel's geometry is
  // whole pixels.
  EXPECT_GE(icon.left(), runLeft - 1);
  EXPECT_LE(icon.left() + icon.width(), runLeft + runWidth + 1);
  // Centred on line 25; it reaches only into the blank lines 24 and 26.
  EXPECT_LE(std::abs(icon.center().y() - (lineTop + lineHeight / 2)), 1);
  // The icon may be taller than its line, so it is allowed one line height above and one below.
  EXPECT_GE(icon.top(), lineTop - lineHeight);
  EXPECT_LE(icon.bottom(), lineTop + 2 * lineHeight);
  EXPECT_NEAR(help->IconLineBlankRun().left(), runLeft, 1.0);
  EXPECT_NEAR(help->IconLineBlankRun().width(), runWidth, 1.0);
}

TEST_F(HelpTest, IconShowsThePointerPictureAndStaysWhenTheTextScrolls) {
  help->ShowWindow();
  Raster expected(kIconSide, kIconSide, colours::IconGrey);
  DrawPointerIcon(expected);
  const Raster& shown = std::as_const(*help->m_pointerIcon).Picture();
  EXPECT_EQ(Picture(shown, 0, 0, 32, 32), Picture(expected, 0, 0, 32, 32));

  const QRect before = help->m_iconPanel->geometry();
  // Sixty more line breaks make the text long enough to scroll. A scroll bar clamps its value to
  // its range, so the check after setValue proves that the text really moved.
  help->m_text->setPlainText(help->m_text->toPlainText() + QString(60, '\n'));
  help->m_text->verticalScrollBar()->setValue(20);
  ASSERT_GT(help->m_text->verticalScrollBar()->value(), 0);
  help->hide();
  help->ShowWindow();
  EXPECT_EQ(help->m_iconPanel->geometry(), before);
  EXPECT_EQ(help->m_iconPanel->parentWidget(), help);
}

TEST_F(HelpTest, EditsAreKeptAfterHideAndShow) {
  help->ShowWindow();
  EXPECT_FALSE(help->m_text->isReadOnly());
  help->m_text->moveCursor(QTextCursor::End);
  help->m_text->insertPlainText(QStringLiteral("\nзаметка"));
  // Closing must leave the window and its document alive, since the same help pointer is used
  // afterwards and onHelp has to bring back the edited text. The one inserted line break accounts
  // for the one extra line.
  help->close();
  EXPECT_FALSE(help->isVisible());
  main->onHelp();
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->m_text->toPlainText().endsWith(QStringLiteral("\nзаметка")));
  EXPECT_EQ(TextLines().size(), kHelpLineCount + 1);
}

TEST_F(HelpTest, ShownAgainUnchangedAndTheMainWindowStaysEnabled) {
  AcceptNewSet("5", "7", "256");
  main->onHelp();
  EXPECT_TRUE(main->isEnabled());
  help->m_text->verticalScrollBar()->setValue(help->m_text->verticalScrollBar()->maximum());
  const int scrolled = help->m_text->verticalScrollBar()->value();
  const QString text = help->m_text->toPlainText();
  // Called while the window is already visible: this second request must neither reload the text
  // nor move the scroll position.
  main->onHelp();
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(help->m_text->toPlainText(), text);
  EXPECT_EQ(help->m_text->verticalScrollBar()->value(), scrolled);
  EXPECT_EQ(help->windowTitle(), QStringLiteral("Растрион"));
  EXPECT_EQ(help->size(), QSize(758, 822));
  EXPECT_EQ(help->m_text->geometry(), QRect(8, 8, 745, 809));
}

// After the first text, unchanged, the help tells what was added since: the
// menu entries, the keys and the command line.
TEST_F(HelpTest, TheAdditionsFollowTheFirstText) {
  const QStringList lines = TextLines();
  ASSERT_EQ(lines.size(), kHelpLineCount);
  EXPECT_TRUE(lines[kHelpFirstLineCount - 1].startsWith(QStringLiteral("При загрузке файла")));
  // The first index after the first text holds a blank separator line, so the additions start with
  // an empty line.
  EXPECT_TRUE(lines[kHelpFirstLineCount].isEmpty());
  const QString added = lines.mid(kHelpFirstLineCount).join('\n');
  for (const char* text : {"4. Сохранить-", "5. Импорт шрифта...-", "6. Экспорт...-", "Правка.",
                           "Просмотр.", "Заполнение из шрифта.", "Ctrl+Shift+S", "F10",
                           "rastrion-convert", "Применить ко всему набору", "подобрать размер"})
    EXPECT_TRUE(added.contains(QString::fromUtf8(text))) << text;
}

// Without a window manager there is no close box: Esc closes the help, and
// the main window takes the keyboard again.
TEST_F(HelpTest, EscClosesItAndGivesTheKeyboardBack) {
  main->activateWindow();
  // The main window is made active first, so that its activation at the end is a return from the
  // help.
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  main->onHelp();
  ASSERT_TRUE(QTest::qWaitForWindowActive(help));
  // The key goes to the native window, not to a chosen widget, so it takes the path of a real key
  // press, with the focus wherever the help put it.
  QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(help->isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(main));
}

}  // namespace
