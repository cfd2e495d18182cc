// The five windows on the screen: where each lands, and when the secondary
// ones are built.

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "formats/hex_file.h"
#include "qt_platform.h"
#include "test_support.h"

namespace {

// The pointer is borrowed from the Windows object, which must outlive the row. The usual point is
// the top left corner of the frame, title bar included, not of the client area.
struct ShownWindow {
  const char* name;
  QWidget* window;
  QPoint usual;
};

// Every window as the user opens it.
std::vector<ShownWindow> ShowAll(Windows& w) {
  // Opened, cancelled and opened again, so the place checked later is the one the dialog takes
  // when reopened.
  w.newSet->ShowDialog();
  w.newSet->onCancel();
  w.newSet->ShowDialog();
  w.question->show();
  w.settings->ShowWindow();
  w.help->ShowWindow();
  return {{"main", w.main.get(), {297, 121}},
          {"new set", w.newSet.get(), {531, 130}},
          {"question", w.question.get(), {545, 143}},
          {"settings", w.settings.get(), {252, 323}},
          {"help", w.help.get(), {668, 170}}};
}

// Where a window lands in an area: at its usual place when its frame fits
// there, else inside; one larger than the area at its top or left edge.
void ExpectPlaced(const ShownWindow& shown, const QRect& area) {
  SCOPED_TRACE(shown.name);
  const QRect frame = shown.window->frameGeometry();
  // The usual place is tried with the size the frame really has, wherever the window is now; if
  // that rectangle fits, the window must be exactly there.
  if (area.contains(QRect(shown.usual, frame.size()))) {
    EXPECT_EQ(frame.topLeft(), shown.usual);
    return;
  }
  EXPECT_TRUE(area.contains(frame.topLeft()));
  if (frame.width() <= area.width()) {
    // The left edge is already covered by the corner check. On both rectangles right() is left +
    // width - 1, so equal values mean the frame touches the edge without crossing it.
    EXPECT_LE(frame.right(), area.right());
  } else {
    EXPECT_EQ(frame.left(), area.left());
  }
  if (frame.height() <= area.height()) {
    EXPECT_LE(frame.bottom(), area.bottom());
  } else {
    EXPECT_EQ(frame.top(), area.top());
  }
}

void ExpectCloseButtonShown(const LayoutSettings& settings, const QRect& area) {
  const QPushButton* close = settings.m_closeButton;
  // A child's own position is relative to its parent, so it is mapped to screen coordinates before
  // it is compared with the area. The window has to be shown and placed by then.
  EXPECT_TRUE(area.contains(QRect(close->mapToGlobal(QPoint(0, 0)), close->size())));
}

// Runs on the screen the test runs on: the large one of the window tests,
// and again on a 1280 x 800 one (a ctest entry of its own).
TEST(WindowsOnScreen, EachWindowAtItsPlaceWhenItFitsElseInside) {
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor(ws, platform);
  Windows windows(editor);
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  for (const ShownWindow& shown : ShowAll(windows)) ExpectPlaced(shown, available);
  ExpectCloseButtonShown(*windows.settings, available);
}

// The last field counts the windows that end away from their usual corner. It is 5 for the area
// starting at x 1920, since the usual x values run from 252 to 668, and 0 for the large one, where
// each stays put.
struct ScreenRow {
  const char* name;
  QRect area;
  int movedWindows;
};

class WindowsPlacedTest : public testing::TestWithParam<ScreenRow> {};

TEST_P(WindowsPlacedTest, WindowsMoveInsideTheArea) {
  const ScreenRow& row = GetParam();
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor(ws, platform);
  // The area is handed in instead of being read from the screen, so one that starts at x 1920 can
  // be tried without such a monitor.
  Windows windows(editor, row.area);
  int moved = 0;
  for (const ShownWindow& shown : ShowAll(windows)) {
    ExpectPlaced(shown, row.area);
    moved += shown.window->pos() != shown.usual;
  }
  EXPECT_EQ(moved, row.movedWindows);
  // The button has to be in view at once only when the area is high enough; in a lower one it may
  // first need scrolling to.
  if (row.area.height() >= LayoutSettings::kClientHeight + 30)
    ExpectCloseButtonShown(*windows.settings, row.area);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowsPlacedTest,
    testing::Values(ScreenRow{"Laptop1280x800WithPanel", QRect(0, 27, 1280, 773), 2},
                    ScreenRow{"Laptop1366x768", QRect(0, 0, 1366, 728), 2},
                    ScreenRow{"Large", QRect(0, 0, 2560, 1440), 0},
                    ScreenRow{"RightOfAFirstMonitor", QRect(1920, 0, 1280, 1024), 5},
                    ScreenRow{"Netbook1024x600", QRect(0, 0, 1024, 600), 3}),
    [](const testing::TestParamInfo<ScreenRow>& info) { return std::string(info.param.name); });

// On a small screen a window larger than the area gets scroll bars, and
// every control can be scrolled into view; on a larger one nothing changes.
TEST(WindowsOnScreen, SmallScreensScrollEveryControlIntoReach) {
  const struct {
    QRect area;
    bool small;
  } rows[] = {{QRect(0, 0, 1024, 600), true},
              {QRect(0, 0, 800, 600), true},
              {QRect(0, 0, 1920, 1080), false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.area.width());
    Workspace ws;
    ScriptedPlatform platform;
    Editor editor(ws, platform);
    Windows windows(editor, row.area);
    ShowAll(windows);
    const struct {
      QWidget* window;
      QWidget* farthest;  // the control nearest the bottom right
    } shown[] = {{windows.main.get(), FindControls(*windows.main).modeLine},
                 {windows.settings.get(), windows.settings->m_closeButton},
                 {windows.help.get(), windows.help->m_text}};
    for (const auto& [window, farthest] : shown) {
      SCOPED_TRACE(window->metaObject()->className());
      auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("screenScroll"));
      const bool larger =
          window->width() > row.area.width() || window->height() > row.area.height();
      EXPECT_FALSE(larger) << "the window fits the area";
      if (!row.small || scroll == nullptr) {
        EXPECT_TRUE(scroll == nullptr || row.small) << "no scroll bars where everything fits";
        if (row.small && window == windows.settings.get())
          ADD_FAILURE() << "settings: no scroll bars";
        continue;
      }
      ASSERT_TRUE(scroll->widget()->isAncestorOf(farthest));
      scroll->ensureWidgetVisible(farthest, 0, 0);
      const QRect inViewport(farthest->mapTo(scroll->viewport(), QPoint(0, 0)), farthest->size());
      EXPECT_TRUE(scroll->viewport()->rect().intersects(inViewport));
      EXPECT_GE(inViewport.top(), 0);
    }
  }
}

// "Просмотр" with the largest grid (16 x 16 dots) in an area: the preview
// inside it, clear of the grid (and of the table, or of the whole main
// window, where asked), at its usual place where asked.
struct PreviewSight {
  bool table;
  bool mainWindow;
  bool usualPlace;
};

void ExpectPreviewPlaced(std::optional<QRect> area, PreviewSight sight) {
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor(ws, platform);
  Windows windows(editor, area);
  const QRect available = area ? *area : QGuiApplication::primaryScreen()->availableGeometry();
  windows.main->onNewSet();
  windows.newSet->ShowSizes(16, 16, 256);
  windows.newSet->onAccept();
  ASSERT_EQ(ws.font.X, 16);
  windows.main->onPreview();
  const TextPreviewWindow& preview = *windows.preview;
  ASSERT_TRUE(preview.isVisible());
  const QRect frame = preview.frameGeometry();
  auto onScreen = [](const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
  };
  EXPECT_TRUE(available.contains(frame));
  EXPECT_FALSE(frame.intersects(onScreen(FindControls(*windows.main).grid)))
      << "the preview covers the grid";
  if (sight.table) {
    EXPECT_FALSE(frame.intersects(onScreen(FindControls(*windows.main).table)))
        << "the preview covers the table";
  }
  if (sight.mainWindow) {
    EXPECT_FALSE(frame.intersects(windows.main->frameGeometry()));
  }
  if (sight.usualPlace) {
    EXPECT_EQ(frame.topLeft(), QPoint(TextPreviewWindow::kUsualLeft, TextPreviewWindow::kUsualTop));
    EXPECT_EQ(preview.size(), QSize(TextPreviewWindow::kWidth, TextPreviewWindow::kHeight));
  }
  EXPECT_GE(preview.width(), preview.minimumSizeHint().width());
  EXPECT_GE(preview.height(), preview.minimumSizeHint().height());
}

// Runs on the screen the test runs on, and again on 1280 x 800 and 1024 x 600.
TEST(WindowsOnScreen, ThePreviewLeavesTheGridInSight) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  ExpectPreviewPlaced(std::nullopt, {available.height() >= 800, available.height() >= 1080,
                                     available.height() >= 1080});
}

struct PreviewRow {
  const char* name;
  QRect area;
  PreviewSight sight;
};

class PreviewPlacedTest : public testing::TestWithParam<PreviewRow> {};

TEST_P(PreviewPlacedTest, ThePreviewLeavesTheGridInSight) {
  ExpectPreviewPlaced(GetParam().area, GetParam().sight);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PreviewPlacedTest,
    testing::Values(
        PreviewRow{"Large1920x1080", QRect(0, 0, 1920, 1080), {true, true, true}},
        PreviewRow{"Wide1920x800", QRect(0, 0, 1920, 800), {true, true, false}},
        PreviewRow{"Laptop1600x900", QRect(0, 0, 1600, 900), {true, true, false}},
        PreviewRow{"Laptop1280x800WithPanel", QRect(0, 27, 1280, 773), {true, false, false}},
        PreviewRow{"Laptop1366x768", QRect(0, 0, 1366, 728), {false, false, false}},
        PreviewRow{"Netbook1024x600", QRect(0, 0, 1024, 600), {false, false, false}},
        PreviewRow{"RightOfAFirstMonitor", QRect(1920, 0, 1024, 600), {false, false, false}}),
    [](const testing::TestParamInfo<PreviewRow>& info) { return std::string(info.param.name); });

// The new-set window, the question, the settings and the help keep their
// offset from the main window when it is not at its usual place, and the
// new-set window and the preview are kept above it.
TEST(WindowsOnScreen, DialogsFollowTheMainWindowAndStayAboveIt) {
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor(ws, platform);
  Windows windows(editor, QRect(0, 0, 2560, 1440));
  windows.main->move(297 + 100, 121 + 60);
  windows.main->onNewSet();
  // Without a frame of its own it keeps its offset from the main window's
  // inside, so it lies over the menu bar and never over the title bar.
  EXPECT_EQ(windows.newSet->pos() - windows.main->geometry().topLeft(),
            NewSetDialog::kUsualPlace - MainWindow::kUsualPlace);
  EXPECT_GT(windows.main->geometry().top(), windows.main->pos().y()) << "a frame is drawn";
  windows.newSet->onCancel();
  windows.main->onSettings();
  EXPECT_EQ(windows.settings->pos(), QPoint(252 + 100, 323 + 60));
  windows.main->onHelp();
  EXPECT_EQ(windows.help->pos(), QPoint(668 + 100, 170 + 60));
  QtPlatform real;
  windows.ConnectPlatform(real);
  QTimer::singleShot(0, [&] {
    EXPECT_EQ(windows.question->pos(), QPoint(545 + 100, 143 + 60));
    windows.question->m_cancelButton->click();
  });
  real.ConfirmFormatMismatch(8, 12);

  EXPECT_EQ(windows.newSet->windowType(), Qt::Dialog) << "a dialog is kept above its owner";
  for (QWidget* window : {static_cast<QWidget*>(windows.newSet.get()),
                          static_cast<QWidget*>(windows.preview.get())}) {
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->transientParent(), windows.main->windowHandle());
  }
}

// The editor is declared last because members are initialised in declaration order and it is built
// from the other two.
class LazyWindowsTest : public testing::Test {
 protected:
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor{ws, platform};
};

TEST_F(LazyWindowsTest, SecondaryWindowsAreBuiltAfterTheFirstPaint) {
  Windows windows(editor);
  EXPECT_TRUE(windows.main->isVisible());
  EXPECT_FALSE(windows.IsPainted());
  EXPECT_FALSE(windows.newSet.IsBuilt());
  EXPECT_FALSE(windows.question.IsBuilt());
  EXPECT_FALSE(windows.settings.IsBuilt());
  EXPECT_FALSE(windows.help.IsBuilt());
  bool ranAfter = false;
  // The callback itself checks that the help is built, so it has to run after the building and not
  // merely after the paint. It needs the event loop, which the wait below runs for up to 2000 ms.
  windows.AfterFirstPaint([&] {
    ranAfter = true;
    EXPECT_TRUE(windows.help.IsBuilt());
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return ranAfter; }, 2000));
  EXPECT_TRUE(windows.IsPainted());
  EXPECT_TRUE(windows.newSet.IsBuilt() && windows.question.IsBuilt() &&
              windows.settings.IsBuilt() && windows.help.IsBuilt());
  for (QWidget* w : std::initializer_list<QWidget*>{windows.newSet.get(), windows.question.get(),
                                                    windows.settings.get(), windows.help.get()}) {
    EXPECT_FALSE(w->isVisible());
    // Qt leaves a window without this attribute out when it decides whether the last one has
    // closed, so an open secondary window does not keep the program running.
    EXPECT_FALSE(w->testAttribute(Qt::WA_QuitOnClose));
  }
}

TEST_F(LazyWindowsTest, AMenuEntryBuildsItsWindowWhenUsedFirst) {
  Windows windows(editor);
  // No events have been handled yet, so the menu call itself must build the settings, and it
  // leaves the help unbuilt.
  windows.main->onSettings();
  EXPECT_TRUE(windows.settings.IsBuilt());
  EXPECT_TRUE(windows.settings->isVisible());
  EXPECT_FALSE(windows.main->isEnabled());
  EXPECT_FALSE(windows.help.IsBuilt());
  windows.settings->onClose();
  windows.main->onHelp();
  EXPECT_TRUE(windows.help->isVisible());
}

// Loads before the windows exist: each shows, once built, what it would
// have shown had it been there all along.
TEST_F(LazyWindowsTest, WindowsBuiltLaterFollowWhatHappenedBefore) {
  QTemporaryDir dir;
  Workspace written;
  written.font.X = 6;
  written.font.Y = 9;
  written.font.KS = 32;
  written.font.Layout = {Orientation::G, ByteOrder::H, BitOrder::R, HexKind::heb};
  const std::string hex = QDir(dir.path()).filePath("font.heb").toStdString();
  // The temporary stream is closed at the end of this statement, so the file is complete before it
  // is loaded.
  std::ofstream(hex, std::ios::binary) << WriteHexFile(written.font);

  Windows windows(editor);
  editor.LoadHexFrom(hex);
  ASSERT_TRUE(platform.errors.empty()) << platform.errors.front();
  ASSERT_EQ(ws.font.X, 6);
  // X changes afterwards without the new-set fields following.
  editor.StepWidth(+1);
  ASSERT_EQ(ws.font.X, 7);
  // Checked first, because the access on the next line is what builds the window. Its width field
  // must then show 6, the width loaded, not 7, the width after the step.
  ASSERT_FALSE(windows.newSet.IsBuilt());

  EXPECT_EQ(windows.newSet->m_widthField->text(), "6");
  EXPECT_EQ(windows.newSet->m_heightField->text(), "9");
  EXPECT_EQ(windows.newSet->m_glyphCountField->text(), "32");
  // The settings, not opened before, must show the layout read from the file: G, H, R and heb give
  // these three checked buttons and kHebGreen.
  EXPECT_TRUE(windows.settings->m_horizontalButton->isChecked());
  EXPECT_TRUE(windows.settings->m_highFirstButton->isChecked());
  EXPECT_TRUE(windows.settings->m_reversedBitsButton->isChecked());
  EXPECT_EQ(windows.settings->HexKindColour(), LayoutSettings::kHebGreen);
}

// The program's own platform puts the real question, built when first asked.
TEST_F(LazyWindowsTest, TheFormatQuestionIsBuiltWhenALoadAsksIt) {
  Windows windows(editor);
  QtPlatform real;
  windows.ConnectPlatform(real);
  ASSERT_FALSE(windows.question.IsBuilt());
  for (bool proceed : {true, false}) {
    bool sawQuestion = false;
    QTimer::singleShot(0, [&] {
      // Noted while the question is open: it stays false if the timer never fired, the question
      // was hidden or the main window was still enabled.
      sawQuestion = windows.question->isVisible() && !windows.main->isEnabled();
      (proceed ? windows.question->m_continueButton : windows.question->m_cancelButton)->click();
    });
    EXPECT_EQ(real.ConfirmFormatMismatch(8, 12), proceed);
    EXPECT_TRUE(sawQuestion);
    EXPECT_TRUE(windows.main->isEnabled());
  }
}

TEST_F(LazyWindowsTest, NewSetFieldsStartAtTheDefaultSizes) {
  Windows windows(editor);
  // The width is stepped before the fields exist, yet they must show the starting size, 5, and not
  // the stepped width.
  editor.StepWidth(+1);
  EXPECT_EQ(windows.newSet->m_widthField->text(), "5");
  EXPECT_EQ(windows.newSet->m_heightField->text(), "7");
  EXPECT_EQ(windows.newSet->m_glyphCountField->text(), "256");
}

}  // namespace
