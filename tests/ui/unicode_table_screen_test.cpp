// A Unicode set's symbol table on a real X screen of 1024 x 600 (Xvfb, the
// test UnicodeTableOnScreen.Xvfb1024x600): a Cyrillic page drawn from a
// system font, as the screen shows it. Skipped on any other platform.

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "font_render.h"
#include "model/page_move.h"
#include "test_support.h"

namespace {

class UnicodeTableOnScreen : public AppFixture {};

TEST_F(UnicodeTableOnScreen, ACyrillicPageAt1024x600) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "an X screen only";
  const QSize screen = QGuiApplication::primaryScreen()->size();
  ASSERT_EQ(screen, QSize(1024, 600));
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));

  // Windows-1251 letters from DejaVu Sans Mono, each code then its character.
  AcceptNewSet("16", "16", "256");
  ChosenFont face;
  face.face = "DejaVu Sans Mono";
  face.pixelSize = 15;
  RenderFontIntoGlyphSet(ws.font, face);
  TakePageMove(ws.font, CodePage::Unicode, MoveGlyphsToPage(ws.font, CodePage::Unicode));
  editor->RefreshThumbnails();
  ui.pageChooser->Choose(0x04);
  const int zhe = ws.font.GlyphOf(0x416);
  ClickSurface(ui.table, 20 * (0x16 % 16 + 1) + 10, 20 * (0x16 / 16 + 1) + 10);
  ASSERT_EQ(ws.edit.CurrentGlyph, zhe);
  QTest::qWait(300);

  const QRect frame = main->frameGeometry();
  EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(frame)) << frame.x() << "," << frame.y();
  const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
  const QString out =
      qEnvironmentVariable("RASTRION_SHOT_DIR", QDir::tempPath()) + "/unicode_table_1024x600.png";
  EXPECT_TRUE(shot.copy(frame).save(out)) << out.toStdString();

  // The screen shows the table's picture pixel for pixel: the Cyrillic
  // glyphs, the dotted cells after "я", the chosen "Ж" green.
  const Raster& table = ui.table->Picture();
  const QPoint at = ui.table->mapToGlobal(QPoint(0, 0));
  int differing = 0;
  for (int y = 0; y < table.Height(); ++y)
    for (int x = 0; x < table.Width(); ++x) {
      const Rgb p = table.Pixel(x, y);
      differing += shot.pixel(at.x() + x, at.y() + y) != qRgb(p.r, p.g, p.b);
    }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(table.Pixel(20 * 7 + 10, 20 * 2 + 10), colours::Green);  // under "Ж"
  // The chooser names the page, on the screen: its text in dark pixels.
  EXPECT_EQ(ui.pageChooser->list->currentText(), QString::fromUtf8("U+0400 Кириллица"));
  const QRect list(ui.pageChooser->list->mapToGlobal(QPoint(0, 0)), ui.pageChooser->list->size());
  EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(list));
  int dark = 0;
  for (int y = list.top(); y <= list.bottom(); ++y)
    for (int x = list.left(); x <= list.left() + list.width() / 2; ++x)
      dark += qGray(shot.pixel(x, y)) < 80;
  EXPECT_GT(dark, 40);
  EXPECT_EQ(ui.glyphCodeValue->text(), "U+0416");
}

}  // namespace
