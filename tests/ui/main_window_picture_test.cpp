// The whole main window of a plain set (Windows-1251, no metrics, at most
// 16 x 16) against pictures taken before the window learnt to show code
// pages and metrics: what it adds must never reach such a set.
//
// RASTRION_WRITE_PICTURES=1 writes the pictures instead of comparing them
// (only ever from a build that is known to show these sets as they were).
#include <QAction>
#include <QImage>
#include <QLabel>
#include <algorithm>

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
  QAction* PageAction(CodePage page) const {
    const std::span<const CodePage> pages = CodePages();
    return ui.codePageActions[static_cast<std::size_t>(std::find(pages.begin(), pages.end(), page) -
                                                       pages.begin())];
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

// Another page shows after the mode line, and going back to Windows-1251
// leaves the window as a plain set's; the glyphs moved there and back.
TEST_P(MainWindowPicture, AnotherPageShowsAndGoesAgain) {
  Stage(GetParam());
  platform.pageChangeAnswers = {Platform::PageChange::Move, Platform::PageChange::Move};
  PageAction(CodePage::Koi8R)->trigger();
  EXPECT_EQ(ws.font.Codes, CodePage::Koi8R);
  EXPECT_FALSE(ui.codePageLine->isHidden());
  EXPECT_EQ(ui.codePageLine->text(), QStringLiteral("Кодовая страница: KOI8-R"));
  EXPECT_EQ(ui.codePageLine->geometry().topLeft(), QPoint(600, 464));
  EXPECT_GE(ui.codePageLine->x(), ui.modeLine->x() + ui.modeLine->sizeHint().width());
  PageAction(CodePage::Windows1251)->trigger();
  EXPECT_TRUE(ui.codePageLine->isHidden());
  ExpectAsBefore(GetParam(), "after KOI8-R and back");
}

// A cancelled question leaves the page, and the menu's check on it.
TEST_P(MainWindowPicture, ACancelledPageLeavesTheMenuOnTheSetsPage) {
  Stage(GetParam());
  ws.font.GlyphSet[0xC0][0][0] = 1;  // А, which US-ASCII lacks
  platform.pageChangeAnswers = {Platform::PageChange::Cancel};
  PageAction(CodePage::UsAscii)->trigger();
  EXPECT_EQ(platform.pageChangeQuestions.size(), 1u);
  EXPECT_EQ(ws.font.Codes, CodePage::Windows1251);
  EXPECT_TRUE(PageAction(CodePage::Windows1251)->isChecked());
  EXPECT_FALSE(PageAction(CodePage::UsAscii)->isChecked());
  EXPECT_TRUE(ui.codePageLine->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Scenes, MainWindowPicture,
                         ::testing::Values(PlainScene{"plain_5x7", "5", "7", 0x41},
                                           PlainScene{"plain_16x16", "16", "16", 0xC0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
