// A set of 64 by 64 dots in the main window on a netbook's 1024 x 600: the
// grid keeps the 321 pixels of the 16 by 16 grid, and the window fits the
// screen with every control inside it.
#include <QAbstractButton>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "grid_geometry.h"
#include "test_support.h"

namespace {

TEST(LargestGridOnScreen, A64By64GridFits1024x600WithEveryControl) {
  const QRect netbook(0, 0, 1024, 600);
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor(ws, platform);
  Windows windows(editor, netbook);
  windows.main->show();
  editor.NewSet(std::to_string(kMaxDots), std::to_string(kMaxDots), "256", false);
  const MainControls ui = FindControls(*windows.main);
  ASSERT_EQ(ws.font.X, 64);
  EXPECT_EQ(ui.grid->CellSize(), 5);
  const Raster& grid = std::as_const(*ui.grid).Picture();
  EXPECT_EQ(grid.Width(), kLargestGrid);
  EXPECT_EQ(grid.Height(), kLargestGrid);
  EXPECT_EQ(ui.grid->size(), QSize(kLargestGrid, kLargestGrid));

  const QRect frame = windows.main->frameGeometry();
  EXPECT_TRUE(netbook.contains(frame)) << frame.width() << "x" << frame.height();
  const QRect inside(windows.main->mapToGlobal(QPoint(0, 0)), windows.main->size());
  QList<QWidget*> controls{ui.grid, ui.table, ui.browse, ui.glyphCountField};
  for (QAbstractButton* button : windows.main->findChildren<QAbstractButton*>())
    if (button->isVisibleTo(windows.main.get())) controls.push_back(button);
  for (QWidget* control : controls) {
    const QRect at(control->mapToGlobal(QPoint(0, 0)), control->size());
    EXPECT_TRUE(inside.contains(at)) << control->metaObject()->className() << " "
                                     << control->objectName().toStdString();
  }
  // The last dot takes a click in its cell, at the grid's far corner.
  ClickSurface(ui.grid, 63 * 5 + 2, 63 * 5 + 2);
  EXPECT_EQ(ws.edit.EditMatrix[63][63], 1);

  if (!qEnvironmentVariableIsEmpty("RASTRION_SHOT_DIR") &&
      QGuiApplication::platformName() == QLatin1String("xcb")) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.main.get()));
    QTest::qWait(300);
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    EXPECT_TRUE(shot.save(qEnvironmentVariable("RASTRION_SHOT_DIR") + "/grid_64x64_1024x600.png"));
  }
}

}  // namespace
