// The program's own save dialog of the export, as the user sees it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "editor.h"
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
  EXPECT_FALSE(platform.SaveFileChoice({"BDF|*.bdf", "LVGL 8|*.c"}, 1, "font.c", {}));
  EXPECT_EQ(title, "Экспорт шрифта");
}

// Runs `drive` on the export dialog once it shows, then rejects it.
void OnExportDialog(const std::function<void(QFileDialog*)>& drive) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [=] {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && dialog->isVisible()) {
        poll->stop();
        poll->deleteLater();
        drive(dialog);
        dialog->reject();
        return;
      }
  });
  poll->start(10);
}

// The filter after the one in force, chosen as the user does in its list.
void ChooseNextFilter(QFileDialog* dialog) {
  auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  ASSERT_TRUE(filters);
  QTest::keyClick(filters, Qt::Key_Down);
}

QString NoteOf(QFileDialog* dialog) {
  auto* note = dialog->findChild<QLabel*>(QStringLiteral("flashNote"));
  return note ? note->text() : QStringLiteral("(no note)");
}

// Without a note to show the dialog has none; with one, the line below the
// controls shows the note of the filter in force, asked once a filter and
// only as a filter comes into force.
TEST(ExportDialog, TheNoteFollowsTheFilterAndIsAskedOnlyWhenShown) {
  QtPlatform platform;
  QString without;
  OnExportDialog([&](QFileDialog* dialog) { without = NoteOf(dialog); });
  EXPECT_FALSE(platform.SaveFileChoice({"BDF|*.bdf", "u8g2|*.c"}, 0, "font.bdf", {}));
  EXPECT_EQ(without, "(no note)");

  std::vector<int> asked;
  const auto note = [&](int filter) {
    asked.push_back(filter);
    return "note " + std::to_string(filter);
  };
  QStringList shown;
  OnExportDialog([&](QFileDialog* dialog) {
    shown << NoteOf(dialog);
    ChooseNextFilter(dialog);
    shown << NoteOf(dialog) << dialog->selectedNameFilter();
    QTest::keyClick(dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")), Qt::Key_Up);
    shown << NoteOf(dialog);
  });
  EXPECT_FALSE(platform.SaveFileChoice({"BDF|*.bdf", "u8g2|*.c", "LVGL|*.c", "HD44780|*.h"}, 1,
                                       "f.c", note));
  EXPECT_EQ(shown, QStringList({"note 1", "note 2", "LVGL (*.c)", "note 1"}));
  EXPECT_EQ(asked, std::vector<int>({1, 2}));
}

// The editor's export through the real dialog: at the start the note of the
// kind offered (BDF, which flash does not hold), then the C array's bytes
// (256 glyphs of 8 bytes); cancelled with a name typed, nothing is written.
TEST(ExportDialog, TheEditorsNoteShowsTheBytesOfTheChosenKindAndACancelWritesNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Workspace ws;
  QtPlatform platform;
  Editor editor{ws, platform};
  editor.NewSet("8", "8", "256", false);
  QStringList shown;
  OnExportDialog([&](QFileDialog* dialog) {
    dialog->setDirectory(dir.path());
    shown << dialog->selectedNameFilter() << NoteOf(dialog);
    // BDF, Adafruit GFX, then the C array.
    ChooseNextFilter(dialog);
    ChooseNextFilter(dialog);
    shown << dialog->selectedNameFilter() << NoteOf(dialog);
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
      name->setText(QStringLiteral("font.c"));
  });
  editor.ExportFont();
  EXPECT_EQ(shown, QStringList({"BDF (*.bdf)", "Во флеше не хранится", "Массив C (*.c)",
                                "Во флеше: 2\u00A0048 байт (AVR), 2\u00A0048 байт (32 бит)"}));
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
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
