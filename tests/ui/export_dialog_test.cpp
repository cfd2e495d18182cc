// The program's own save dialog of the export, as the user sees it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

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

}  // namespace
