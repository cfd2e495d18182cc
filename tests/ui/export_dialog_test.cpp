// The program's own save dialog of the export, as the user sees it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>

#include "formats/table.h"
#include "qt_platform.h"

namespace {

// The dialog says what it writes: a font, not just "save as".
TEST(ExportDialog, IsTitledForTheExport) {
  QtPlatform platform;
  QString title;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && dialog->isVisible()) {
        title = dialog->windowTitle();
        dialog->reject();
        poll.stop();
      }
  });
  poll.start(10);
  EXPECT_FALSE(platform.SaveFileChoice({"BDF|*.bdf", "LVGL 8|*.c"}, 1, "font.c"));
  EXPECT_EQ(title, "Экспорт шрифта");
}

// The page a Unicode set goes through: the pages of one byte by their titles,
// the proposed one chosen at the start, the format named; OK gives the page
// then chosen, Cancel none.
TEST(ExportDialog, ThePageQuestionListsThePagesAndGivesTheChosenOne) {
  const std::vector<CodePage> pages = SingleBytePages();
  for (const bool accept : {true, false}) {
    SCOPED_TRACE(accept);
    QtPlatform platform;
    QStringList items;
    QString current, text;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (!dialog || !dialog->isVisible()) continue;
        auto* list = dialog->findChild<QComboBox*>("exportPage");
        if (!list) continue;
        for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
        current = list->currentText();
        for (QLabel* label : dialog->findChildren<QLabel*>()) text += label->text() + "\n";
        list->setCurrentIndex(list->findText("CP866"));
        accept ? dialog->accept() : dialog->reject();
        poll.stop();
      }
    });
    poll.start(10);
    const std::optional<CodePage> chosen =
        platform.ChooseExportPage("Adafruit GFX", pages, CodePage::Koi8R);
    EXPECT_EQ(chosen, accept ? std::optional(CodePage::Cp866) : std::nullopt);
    QStringList titles;
    for (CodePage page : pages) titles << QString::fromUtf8(CodePageTitle(page));
    EXPECT_EQ(items, titles);
    EXPECT_EQ(current, "KOI8-R");
    EXPECT_TRUE(text.contains("Формат Adafruit GFX хранит символы под кодами одного байта"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Кодовая страница:"));
  }
}

}  // namespace
