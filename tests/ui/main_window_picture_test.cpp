// The whole main window of a plain set (Windows-1251, no metrics, at most
// 16 x 16) against pictures taken before the window learnt to show code
// pages and metrics: what it adds must never reach such a set.
//
// RASTRION_WRITE_PICTURES=1 writes the pictures instead of comparing them
// (only ever from a build that is known to show these sets as they were).
#include <QAction>
#include <QImage>

#include "test_support.h"

namespace {

struct PlainScene {
  const char* name;  // the picture's file: tests/data/screens/NAME.png
  const char* x;
  const char* y;
  int glyph;  // the glyph chosen in the table, after one is stored
};

class MainWindowPicture : public AppFixture, public ::testing::WithParamInterface<PlainScene> {
 protected:
  // A set with dots stored in glyph 0, the scene's glyph chosen, and dots
  // drawn into the grid, not stored.
  void Stage(const PlainScene& scene) {
    AcceptNewSet(scene.x, scene.y, "256");
    main->onTablePress(Qt::LeftButton, 20 * 1 + 5, 20 * 1 + 5);
    for (int k = 0; k < 3; ++k) editor->PressDot(k, k, false);
    main->onStoreGlyph();
    main->onTablePress(Qt::LeftButton, 20 * (scene.glyph % 16 + 1) + 5,
                       20 * (scene.glyph / 16 + 1) + 5);
    editor->PressDot(1, 2, false);
  }
  QImage Shot() const { return main->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  static QString PathOf(const PlainScene& scene) {
    return QStringLiteral(RASTRION_TEST_DATA "/screens/%1.png").arg(scene.name);
  }
  void ExpectAsBefore(const PlainScene& scene, const char* when) const {
    const QImage shot = Shot();
    if (qEnvironmentVariableIsSet("RASTRION_WRITE_PICTURES")) {
      ASSERT_TRUE(shot.save(PathOf(scene)));
      return;
    }
    const QImage before = QImage(PathOf(scene)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(before.isNull()) << PathOf(scene).toStdString();
    ASSERT_EQ(shot.size(), before.size()) << when;
    int differing = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) differing += shot.pixel(x, y) != before.pixel(x, y);
    EXPECT_EQ(differing, 0) << when;
  }
};

TEST_P(MainWindowPicture, APlainSetLooksAsBefore) {
  Stage(GetParam());
  ExpectAsBefore(GetParam(), "as staged");
}

INSTANTIATE_TEST_SUITE_P(Scenes, MainWindowPicture,
                         ::testing::Values(PlainScene{"plain_5x7", "5", "7", 0x41},
                                           PlainScene{"plain_16x16", "16", "16", 0xC0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
