// The help window: the text, the pointer icon over its line, and edits that
// last until the program ends.

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "help_text.h"
#include "test_support.h"
#include "tool_icons.h"

namespace {

class HelpTest : public AppFixture {
 protected:
  QStringList MemoLines() const {
    QStringList lines;
    for (QTextBlock b = form5->Memo1->document()->begin(); b.isValid(); b = b.next())
      lines << b.text();
    return lines;
  }
};

TEST_F(HelpTest, FiftyOneLinesWithBlankLinesAt24_26_38) {
  const QStringList lines = MemoLines();
  ASSERT_EQ(lines.size(), 51);
  for (int n = 1; n <= 51; ++n) {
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
  const QStringList lines = MemoLines();
  ASSERT_EQ(lines.size(), 51);
  for (const auto& [n, text] : quoted) EXPECT_EQ(lines[n - 1], QString::fromUtf8(text)) << n;
  EXPECT_EQ(lines[24].mid(5, 15), QString(15, ' '));
}

TEST_F(HelpTest, SectionHeadingsAndTheTrueLimits) {
  const QStringList lines = MemoLines();
  ASSERT_EQ(lines.size(), 51);
  const std::pair<int, const char*> headings[] = {
      {3, "1. Новый набор-"}, {12, "2. Загрузить набор-"},    {14, "3. Сохранить набор-"},
      {39, "Настройки."},     {48, "Сохранение HEX файла. "},
  };
  for (const auto& [n, text] : headings) EXPECT_EQ(lines[n - 1], QString::fromUtf8(text)) << n;
  EXPECT_TRUE(lines[0].contains(QStringLiteral("\"Растрион\"")));
  // The limits the matrix-size panels really keep.
  EXPECT_TRUE(lines[32].contains(QStringLiteral("от 3 до 16"))) << lines[32].toStdString();
  EXPECT_FALSE(MemoLines().join('\n').contains(QStringLiteral("от 4 до 16")));
  EXPECT_FALSE(MemoLines().join('\n').contains(QStringLiteral("VLS")));
}

TEST_F(HelpTest, IconLiesOverTheBlankRunOfLine25) {
  form5->ShowForm();
  QPlainTextEdit* memo = form5->Memo1;
  ASSERT_EQ(memo->verticalScrollBar()->value(), 0);

  // The run measured from the memo's font: the viewport's left edge, the
  // document margin, then the advance of the first word.
  const QFontMetricsF metrics(memo->font());
  const QPoint viewport = memo->viewport()->mapTo(form5.get(), QPoint(0, 0));
  const double margin = memo->document()->documentMargin();
  const double runLeft = viewport.x() + margin + metrics.horizontalAdvance(QStringLiteral("Опция"));
  const double runWidth = metrics.horizontalAdvance(QString(15, ' '));
  ASSERT_GE(runWidth, HelpForm::kIconPanelSide) << "15 blanks are narrower than the icon";

  // The line's vertical place from the document layout.
  const QTextBlock line25 = memo->document()->findBlockByNumber(24);
  QTextCursor cursor(line25);
  cursor.setPosition(line25.position() + 5);
  const QRect at = memo->cursorRect(cursor);
  const int lineTop = viewport.y() + at.top();
  const int lineHeight = at.height();

  const QRect icon = form5->Panel1->geometry();
  EXPECT_EQ(icon.size(), QSize(33, 33));
  EXPECT_GE(icon.left(), runLeft - 1);
  EXPECT_LE(icon.left() + icon.width(), runLeft + runWidth + 1);
  // Centred on line 25; it reaches only into the blank lines 24 and 26.
  EXPECT_LE(std::abs(icon.center().y() - (lineTop + lineHeight / 2)), 1);
  EXPECT_GE(icon.top(), lineTop - lineHeight);
  EXPECT_LE(icon.bottom(), lineTop + 2 * lineHeight);
  EXPECT_NEAR(form5->IconLineBlankRun().left(), runLeft, 1.0);
  EXPECT_NEAR(form5->IconLineBlankRun().width(), runWidth, 1.0);
}

TEST_F(HelpTest, IconShowsThePointerPictureAndStaysWhenTheTextScrolls) {
  form5->ShowForm();
  Raster expected(kIconSide, kIconSide, colours::IconGrey);
  DrawPointerIcon(expected);
  const Raster& shown = std::as_const(*form5->Image1).Picture();
  EXPECT_EQ(Picture(shown, 0, 0, 32, 32), Picture(expected, 0, 0, 32, 32));

  const QRect before = form5->Panel1->geometry();
  form5->Memo1->setPlainText(form5->Memo1->toPlainText() + QString(60, '\n'));
  form5->Memo1->verticalScrollBar()->setValue(20);
  ASSERT_GT(form5->Memo1->verticalScrollBar()->value(), 0);
  form5->hide();
  form5->ShowForm();
  EXPECT_EQ(form5->Panel1->geometry(), before);
  EXPECT_EQ(form5->Panel1->parentWidget(), form5.get());
}

TEST_F(HelpTest, EditsAreKeptAfterHideAndShow) {
  form5->ShowForm();
  EXPECT_FALSE(form5->Memo1->isReadOnly());
  form5->Memo1->moveCursor(QTextCursor::End);
  form5->Memo1->insertPlainText(QStringLiteral("\nзаметка"));
  form5->close();
  EXPECT_FALSE(form5->isVisible());
  main->HelpClick();
  EXPECT_TRUE(form5->isVisible());
  EXPECT_TRUE(form5->Memo1->toPlainText().endsWith(QStringLiteral("\nзаметка")));
  EXPECT_EQ(MemoLines().size(), 52);
}

TEST_F(HelpTest, ShownAgainUnchangedAndTheMainWindowStaysEnabled) {
  AcceptNewSet("5", "7", "256");
  main->HelpClick();
  EXPECT_TRUE(main->isEnabled());
  form5->Memo1->verticalScrollBar()->setValue(form5->Memo1->verticalScrollBar()->maximum());
  const int scrolled = form5->Memo1->verticalScrollBar()->value();
  const QString text = form5->Memo1->toPlainText();
  main->HelpClick();
  EXPECT_TRUE(form5->isVisible());
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(form5->Memo1->toPlainText(), text);
  EXPECT_EQ(form5->Memo1->verticalScrollBar()->value(), scrolled);
  EXPECT_EQ(form5->windowTitle(), QStringLiteral("Растрион"));
  EXPECT_EQ(form5->size(), QSize(758, 822));
  EXPECT_EQ(form5->Memo1->geometry(), QRect(8, 8, 745, 809));
}

}  // namespace
