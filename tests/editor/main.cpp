#include <gtest/gtest.h>

#include <QGuiApplication>

#include "history.h"

// The raster needs the GUI application for its fonts; no window is made.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Every grid command of every test proves that it changed no glyph.
  History::CheckGridReach(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
