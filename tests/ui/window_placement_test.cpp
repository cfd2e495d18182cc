// Where a window lands on screens of many sizes, and where one lands that
// leaves others in sight.

#include "window_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// The editor's windows at their usual places.
const QRect kMainWindow(297, 121, 894, 509);
const QRect kSettingsWindow(252, 323, 765, 614);
const QRect kHelpWindow(668, 170, 758, 822);
const QRect kNewSetWindow(531, 130, 455, 120);

// Available geometries: a panel on top, a taskbar at the bottom, netbooks,
// a large screen, and a second monitor to the right of a first one.
const QRect kLaptop1280(0, 27, 1280, 773);
const QRect kLaptop1366(0, 0, 1366, 728);
const QRect kNetbook(0, 0, 1024, 600);
const QRect kSmall(0, 0, 800, 600);
const QRect kLarge(0, 0, 2560, 1440);
// The origin is not zero, so a placement that measured from 0 instead of the screen's left edge
// would fail here. Every usual place above has an x below 1920, so each of those windows has to
// move right.
const QRect kRightMonitor(1920, 0, 1280, 1024);

// One case for PlaceWindow. Only a top-left point is expected, because the function returns a
// point and leaves the size to the caller. The name becomes part of the test's name, so it has to
// be unique and made of letters, digits or underscores.
struct PlacementRow {
  std::string name;
  QRect window;
  QRect screen;
  QPoint expected;
};

class WindowPlacementTest : public testing::TestWithParam<PlacementRow> {};

TEST_P(WindowPlacementTest, LandsWhereExpected) {
  const PlacementRow& row = GetParam();
  EXPECT_EQ(PlaceWindow(row.window, row.screen), row.expected);
}

// Each expected point can be worked out one axis at a time. Settings on the 1280 screen keeps x
// 252, since 252 + 765 fits, but 323 + 614 = 937 passes the bottom at 27 + 773 = 800, so y becomes
// 800 - 614 = 186. Help is 822 high, more than 773, so its top goes to the screen's top, 27, while
// x becomes 1280 - 758 = 522.
INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacementTest,
    testing::Values(
        PlacementRow{"SettingsOn1280x800", kSettingsWindow, kLaptop1280, {252, 186}},
        PlacementRow{"SettingsOn1366x768", kSettingsWindow, kLaptop1366, {252, 114}},
        PlacementRow{"SettingsTooLowFor1024x600", kSettingsWindow, kNetbook, {252, 0}},
        PlacementRow{"SettingsOn800x600", kSettingsWindow, kSmall, {35, 0}},
        PlacementRow{"SettingsStaysOnLarge", kSettingsWindow, kLarge, {252, 323}},
        PlacementRow{"SettingsOnRightMonitor", kSettingsWindow, kRightMonitor, {1920, 323}},
        PlacementRow{"HelpTooLowFor1280x800", kHelpWindow, kLaptop1280, {522, 27}},
        PlacementRow{"HelpOn1366x768", kHelpWindow, kLaptop1366, {608, 0}},
        PlacementRow{"HelpOn1024x600", kHelpWindow, kNetbook, {266, 0}},
        PlacementRow{"HelpOn800x600", kHelpWindow, kSmall, {42, 0}},
        PlacementRow{"HelpStaysOnLarge", kHelpWindow, kLarge, {668, 170}},
        PlacementRow{"MainStaysOn1280x800", kMainWindow, kLaptop1280, {297, 121}},
        PlacementRow{"MainOn1024x600", kMainWindow, kNetbook, {130, 91}},
        PlacementRow{"MainTooWideFor800x600", kMainWindow, kSmall, {0, 91}},
        PlacementRow{"NewSetOn800x600", kNewSetWindow, kSmall, {345, 130}},
        PlacementRow{"AboveAndLeftOfTheScreen", QRect(-50, -20, 300, 200), kLaptop1280, {0, 27}},
        PlacementRow{"ExactlyAsLargeAsTheScreen", QRect(10, 10, 1024, 600), kNetbook, {0, 0}},
        PlacementRow{"LargerBothWays", QRect(-300, 500, 3000, 2000), kRightMonitor, {1920, 0}}),
    [](const testing::TestParamInfo<PlacementRow>& info) { return info.param.name; });

// On one axis, by trying every start: the nearest that fits, or, when none
// does, the one that shows the most with the first dot visible.
int BestStart(int start, int length, int low, int room) {
  int best = start;
  // Below any count of visible dots, so the first visible candidate is taken whatever its shift.
  // With no room at all no candidate is visible, and the start comes back unchanged.
  int bestShown = -1;
  int bestShift = 0;
  for (int candidate = low - length; candidate <= low + room; ++candidate) {
    // The range is half open: low + room is the first dot past the screen.
    const bool firstVisible = candidate >= low && candidate < low + room;
    if (!firstVisible) continue;
    // Dots of the window inside the area when it starts at the candidate. For length 614, low 27
    // and room 773, candidate 186 shows 800 - 186 = 614, all of it, while 187 shows only 613.
    const int shown = std::min(candidate + length, low + room) - candidate;
    const int shift = std::abs(candidate - start);
    // Showing more comes before moving less. When the window fits, the starts that show it whole
    // form one unbroken range, so exactly one of them is nearest. When it does not fit, each step
    // past low hides one more dot, so low itself wins: 822 dots in 773 from 27 show 773 at 27 and
    // 772 at 28.
    if (shown > bestShown || (shown == bestShown && shift < bestShift)) {
      best = candidate;
      bestShown = shown;
      bestShift = shift;
    }
  }
  return best;
}

// Checks PlaceWindow against the slow search in BestStart over all 36 pairs of window and screen,
// together with rules that hold without it. A change to the placement rule has to be made in
// BestStart and in the table of rows as well.
TEST(WindowPlacement, EveryWindowOnEveryScreenMovesTheLeastAndStaysReachable) {
  // The last two windows start outside: one above and left of the origin, the other past the right
  // and bottom edges of every screen in the list.
  const std::vector<QRect> windows = {
      kMainWindow,   kSettingsWindow,           kHelpWindow,
      kNewSetWindow, QRect(-50, -20, 300, 200), QRect(5000, 3000, 640, 480)};
  const std::vector<QRect> screens = {kLaptop1280, kLaptop1366, kNetbook,
                                      kSmall,      kLarge,      kRightMonitor};
  for (const QRect& window : windows) {
    for (const QRect& screen : screens) {
      SCOPED_TRACE(testing::Message()
                   << "window " << window.x() << "," << window.y() << " " << window.width() << "x"
                   << window.height() << " on " << screen.x() << "," << screen.y() << " "
                   << screen.width() << "x" << screen.height());
      const QPoint placed = PlaceWindow(window, screen);
      // Asked even of windows larger than the screen: their top-left corner still has to be on it.
      EXPECT_TRUE(screen.contains(placed));
      const QRect moved(placed, window.size());
      // A window too large on either axis cannot be contained, so this is asked only when both
      // sides fit. Equal sizes count as fitting.
      if (window.width() <= screen.width() && window.height() <= screen.height()) {
        EXPECT_TRUE(screen.contains(moved));
      }
      if (screen.contains(window)) {
        EXPECT_EQ(placed, window.topLeft());
      }
      // The axes are compared separately, so a window too high for the screen must still take the
      // nearest fitting x.
      EXPECT_EQ(placed.x(), BestStart(window.x(), window.width(), screen.x(), screen.width()));
      EXPECT_EQ(placed.y(), BestStart(window.y(), window.height(), screen.y(), screen.height()));
    }
  }
}

// A window that leaves rectangles in sight: the text preview (640 x 300, at
// least 463 x 238) beside the main window, its grid with the controls that
// edit it, and its table.
const QRect kPreviewWindow(297, 660, 640, 300);
const QSize kLeastPreview(463, 238);
const QRect kMainFrame(297, 121, 894, 509);
// Its right edge is at 297 + 377 = 674, which leaves 606 dots on a screen 1280 wide, less than the
// preview's own 640 but more than its least 463.
const QRect kEditing1280(297, 121, 377, 507);
// Ends at 181 + 341 = 522, leaving 278 dots above a bottom edge at 800, enough for the least
// height of 238.
const QRect kTable1280(809, 181, 341, 341);
const QRect kEditing1024(130, 93, 377, 507);

// One case for PlaceClearOf, which may shrink the window as far as least. The expected value is
// therefore a whole rectangle, and std::nullopt stands for no room that takes even the least size.
struct ClearRow {
  std::string name;
  QRect window;
  QSize least;
  std::vector<QRect> keepClear;
  QRect screen;
  std::optional<QRect> expected;
};

class PlaceClearOfTest : public testing::TestWithParam<ClearRow> {};

TEST_P(PlaceClearOfTest, LandsWhereExpected) {
  const ClearRow& row = GetParam();
  EXPECT_EQ(PlaceClearOf(row.window, row.least, row.keepClear, row.screen), row.expected);
}

// With the main frame kept clear, its right edge is 1191 and its bottom 630. On 1920 x 800 only
// 170 dots remain below, under the least 238, so the preview goes to x 1191 and up to y 800 - 300
// = 500. On 1600 x 900 the 409 dots at the right are under 463, so it goes below, cut to 270 high.
// In the last two rows, x 600 is 220 away and beats x 100 at 280; then a full 300 wide at x 400
// beats a nearer room only 200 wide at x 800.
INSTANTIATE_TEST_SUITE_P(Screens, PlaceClearOfTest,
                         testing::Values(ClearRow{"UsualPlaceWhenItIsClear",
                                                  kPreviewWindow,
                                                  kLeastPreview,
                                                  {kMainFrame},
                                                  QRect(0, 0, 1920, 1080),
                                                  kPreviewWindow},
                                         ClearRow{"BesideWhenThereIsNoRoomBelow",
                                                  kPreviewWindow,
                                                  kLeastPreview,
                                                  {kMainFrame},
                                                  QRect(0, 0, 1920, 800),
                                                  QRect(1191, 500, 640, 300)},
                                         ClearRow{"LowerBelowWhenThatIsAllTheRoom",
                                                  kPreviewWindow,
                                                  kLeastPreview,
                                                  {kMainFrame},
                                                  QRect(0, 0, 1600, 900),
                                                  QRect(297, 630, 640, 270)},
                                         ClearRow{"NothingWhereNoRoomTakesTheLeast",
                                                  kPreviewWindow,
                                                  kLeastPreview,
                                                  {kMainFrame},
                                                  QRect(0, 0, 1280, 800),
                                                  std::nullopt},
                                         ClearRow{"BelowTheTableRightOfTheGrid",
                                                  kPreviewWindow,
                                                  kLeastPreview,
                                                  {kEditing1280, kTable1280},
                                                  QRect(0, 0, 1280, 800),
                                                  QRect(674, 522, 606, 278)},
                                         ClearRow{"RightOfTheGridOn1024x600",
                                                  QRect(130, 632, 640, 300),
                                                  kLeastPreview,
                                                  {kEditing1024},
                                                  QRect(0, 0, 1024, 600),
                                                  QRect(507, 300, 517, 300)},
                                         ClearRow{"AKeptRectangleOffTheScreenLeavesTheUsualPlace",
                                                  kPreviewWindow,
                                                  kLeastPreview,
                                                  {QRect(3000, 0, 100, 100), QRect()},
                                                  QRect(0, 0, 1920, 1080),
                                                  kPreviewWindow},
                                         ClearRow{"TheNearerOfTwoEqualRooms",
                                                  QRect(380, 50, 300, 100),
                                                  QSize(100, 100),
                                                  {QRect(400, 0, 200, 400)},
                                                  QRect(0, 0, 1000, 400),
                                                  QRect(600, 50, 300, 100)},
                                         ClearRow{"TheLargerSizeBeforeTheNearerRoom",
                                                  QRect(650, 0, 300, 100),
                                                  QSize(100, 100),
                                                  {QRect(700, 0, 100, 400)},
                                                  QRect(0, 0, 1000, 400),
                                                  QRect(400, 0, 300, 100)}),
                         [](const testing::TestParamInfo<ClearRow>& info) {
                           return info.param.name;
                         });

// Checks rules rather than exact places, over 6 screens, 5 sets of kept rectangles and 3 windows.
// The rows above pin down the exact choice.
TEST(WindowPlacement, AWindowClearOfRectanglesStaysInsideAndClearAtASizeBetweenItsLeastAndOwn) {
  // The last set mixes a small block, a larger one and a strip higher than every screen, which
  // parts a wide screen into left and right. All the sets end left of x 1920, so on the right
  // monitor nothing is in the way and only the move onto the screen is tested.
  const std::vector<std::vector<QRect>> keeps = {
      {kMainFrame},
      {kEditing1280, kTable1280},
      {kEditing1024},
      {QRect(0, 0, 300, 300)},
      {QRect(200, 100, 50, 50), QRect(600, 400, 100, 300), QRect(900, 0, 20, 2000)}};
  const std::vector<QRect> screens = {kLaptop1280, kLaptop1366, kNetbook,
                                      kSmall,      kLarge,      kRightMonitor};
  for (const QRect& screen : screens)
    for (const std::vector<QRect>& keep : keeps)
      for (const QRect& window : {kPreviewWindow, kNewSetWindow, QRect(-50, -20, 300, 200)}) {
        SCOPED_TRACE(testing::Message()
                     << "window " << window.x() << "," << window.y() << " on " << screen.width()
                     << "x" << screen.height() << " keeping " << keep.size());
        // Half the window's own size, rounded down: 455 x 120 gives 227 x 60.
        const QSize least(window.width() / 2, window.height() / 2);
        const std::optional<QRect> placed = PlaceClearOf(window, least, keep, screen);
        // Having no place is a valid answer, so such a combination is passed over. The rules below
        // apply only to a rectangle that was returned.
        if (!placed) continue;
        EXPECT_TRUE(screen.contains(*placed));
        // Sharing an edge is allowed: a QRect at x 297 and 894 wide has 1190 as its last column,
        // so one starting at 1191 does not intersect it.
        for (const QRect& kept : keep) EXPECT_FALSE(kept.intersects(*placed));
        EXPECT_GE(placed->width(), least.width());
        EXPECT_GE(placed->height(), least.height());
        // Room to spare must not make the window larger than it was.
        EXPECT_LE(placed->width(), window.width());
        EXPECT_LE(placed->height(), window.height());
      }
}

}  // namespace
