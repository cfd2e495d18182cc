#include <gtest/gtest.h>

#include <QApplication>

#include "history.h"

int main(int argc, char** argv) {
  // The default offscreen screen (800 x 600) would move the windows.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" RASTRION_TEST_DATA "/screens/screen_1920x1080.json");
  QApplication app(argc, argv);
  // Every grid command of every test proves that it changed no glyph.
  History::CheckGridReach(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
