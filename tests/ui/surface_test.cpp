/*
 * Checks a widget that shows a raster picture and reports mouse input through three callbacks.
 * Synthetic mouse events are sent straight to the widget, its callbacks append text lines to a
 * recorder, and each test compares those lines in order. The painting tests grab the widget into
 * an image and look at single pixels. The fixture builds a fresh host, surface and recorder for
 * each test, so no press or drawing carries over.
 */
#include "surface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <memory>
#include <string>
#include <vector>

#include "raster.h"

namespace {

// What the handlers of one surface were called with, as text lines.
struct Recorder {
  std::vector<std::string> calls;

  // The handlers capture this recorder by address, so it must stay in place while the surface can
  // still receive events.
  void Attach(Surface& surface) {
    surface.onMouseDown = [this](Qt::MouseButton button, int x, int y) {
      calls.push_back("down " +
                      std::string(button == Qt::LeftButton    ? "left"
                                  : button == Qt::RightButton ? "right"
                                                              : "other") +
                      " " + std::to_string(x) + "," + std::to_string(y));
    };
    surface.onMouseMove = [this](int x, int y) {
      calls.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    };
    surface.onClick = [this] { calls.push_back("click"); };
  }
};

// "button" is the one that changed and "held" the state after the event, as Qt defines them. A
// press therefore passes its button twice, a release holds nothing and a move changes no button.
void Send(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons held) {
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

void Press(QWidget* w, QPointF at, Qt::MouseButton b = Qt::LeftButton) {
  Send(w, QEvent::MouseButtonPress, at, b, b);
}
void Release(QWidget* w, QPointF at, Qt::MouseButton b = Qt::LeftButton) {
  Send(w, QEvent::MouseButtonRelease, at, b, Qt::NoButton);
}
void Move(QWidget* w, QPointF at, Qt::MouseButtons held = Qt::NoButton) {
  Send(w, QEvent::MouseMove, at, Qt::NoButton, held);
}

class SurfaceTest : public testing::Test {
 protected:
  SurfaceTest() : m_host(std::make_unique<QWidget>()) {
    m_host->resize(200, 150);
    m_surface = new Surface(m_host.get(), 10, 20, 40, 30);
    m_recorder.Attach(*m_surface);
  }

  // grab() renders the widget into a pixmap without the host ever being put on screen.
  QImage Shown() const { return m_surface->grab().toImage(); }

  std::unique_ptr<QWidget> m_host;
  Surface* m_surface = nullptr;  // owned by m_host
  Recorder m_recorder;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(SurfaceTest, TakesItsGeometryAndAWhitePictureOfThatSize) {
  EXPECT_EQ(m_surface->geometry(), QRect(10, 20, 40, 30));
  EXPECT_FALSE(m_surface->IsDrawn());
  const Raster& picture = std::as_const(*m_surface).Picture();
  EXPECT_EQ(picture.Width(), 40);
  EXPECT_EQ(picture.Height(), 30);
  EXPECT_EQ(picture.Pixel(39, 29), colours::White);
}

// Resizing the picture does not move or resize the widget. That takes FitToPicture(), which
// changes the size to 7x9 and keeps the corner at (10, 20).
TEST_F(SurfaceTest, FitToPictureKeepsThePlace) {
  m_surface->Picture().Resize(7, 9);
  EXPECT_TRUE(m_surface->IsDrawn());
  EXPECT_EQ(m_surface->geometry(), QRect(10, 20, 40, 30));
  m_surface->FitToPicture();
  EXPECT_EQ(m_surface->geometry(), QRect(10, 20, 7, 9));
}

// Fractions are cut to the pixel they lie in: (3.7, 2.2) becomes 3,2. The right button's release
// adds no "click" line.
TEST_F(SurfaceTest, ReportsButtonAndPixelPosition) {
  Press(m_surface, {5, 7});
  Release(m_surface, {5, 7});
  Press(m_surface, {3.7, 2.2}, Qt::RightButton);
  Release(m_surface, {3.7, 2.2}, Qt::RightButton);
  Press(m_surface, {39, 29}, Qt::MiddleButton);
  EXPECT_EQ(m_recorder.calls,
            (Calls{"down left 5,7", "click", "down right 3,2", "down other 39,29"}));
}

// Without mouse tracking Qt would deliver moves just while a button is held, and hovering would go
// unnoticed.
TEST_F(SurfaceTest, ReportsMovesWithoutAButton) {
  EXPECT_TRUE(m_surface->hasMouseTracking());
  Move(m_surface, {12, 4});
  Move(m_surface, {0.5, 29.9});
  EXPECT_EQ(m_recorder.calls, (Calls{"move 12,4", "move 0,29"}));
}

// -0.5 must round down to -1. Cutting towards zero would give 0 and report a point outside as the
// first column.
TEST_F(SurfaceTest, DragBeyondTheEdgesGivesPositionsOutside) {
  Press(m_surface, {2, 2});
  Move(m_surface, {-0.5, 31}, Qt::LeftButton);
  Release(m_surface, {-0.5, 31});
  EXPECT_EQ(m_recorder.calls, (Calls{"down left 2,2", "move -1,31"}));
}

// Valid x runs from 0 to 39, so a release at 40 is outside. Press and release may be far apart, as
// (0, 0) and (39, 29) show, as long as both are inside.
TEST_F(SurfaceTest, ClickNeedsALeftPressAndReleaseInside) {
  Release(m_surface, {4, 4});  // no press before it
  Press(m_surface, {4, 4});
  Release(m_surface, {40, 4});  // just past the right edge
  Press(m_surface, {4, 4}, Qt::RightButton);
  Release(m_surface, {4, 4}, Qt::RightButton);
  Press(m_surface, {0, 0});
  Release(m_surface, {39, 29});
  EXPECT_EQ(m_recorder.calls, (Calls{"down left 4,4", "down right 4,4", "down left 0,0", "click"}));
}

TEST_F(SurfaceTest, DisabledIgnoresTheMouse) {
  // A child of a disabled parent is disabled too, so both ways of switching the surface off are
  // tried.
  for (QWidget* disabled : {static_cast<QWidget*>(m_surface), m_host.get()}) {
    disabled->setEnabled(false);
    Press(m_surface, {5, 5});
    Move(m_surface, {6, 6});
    Move(m_surface, {7, 7}, Qt::LeftButton);
    Release(m_surface, {5, 5});
    disabled->setEnabled(true);
  }
  EXPECT_TRUE(m_recorder.calls.empty());
  Move(m_surface, {6, 6});
  EXPECT_EQ(m_recorder.calls, (Calls{"move 6,6"}));
}

// Disabling forgets the pending press; otherwise this release would complete a click begun before
// it.
TEST_F(SurfaceTest, PressBeforeDisablingGivesNoClickLater) {
  Press(m_surface, {5, 5});
  m_surface->setEnabled(false);
  m_surface->setEnabled(true);
  Release(m_surface, {5, 5});
  EXPECT_EQ(m_recorder.calls, (Calls{"down left 5,5"}));
}

TEST_F(SurfaceTest, ShowsTheBackgroundUntilDrawn) {
  const QColor background = m_surface->palette().color(QPalette::Window);
  // If the window colour were white, an undrawn surface would look the same as its white picture
  // and the checks below would prove nothing.
  ASSERT_NE(background, QColor(Qt::white));
  const QImage shown = Shown();
  EXPECT_EQ(shown.pixelColor(0, 0), background);
  EXPECT_EQ(shown.pixelColor(39, 29), background);
}

TEST_F(SurfaceTest, ShowsThePictureEnabledOrNot) {
  Raster& picture = m_surface->Picture();
  picture.Resize(20, 10);
  picture.SetPixel(3, 4, colours::Black);
  picture.SetPixel(19, 9, colours::Red);
  for (const bool enabled : {true, false}) {
    // Disabled widgets are often painted greyed out; the picture must keep its exact colours in
    // both states.
    m_surface->setEnabled(enabled);
    const QImage shown = Shown();
    SCOPED_TRACE(enabled ? "enabled" : "disabled");
    EXPECT_EQ(shown.pixelColor(3, 4), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(19, 9), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::white));
    // Beyond the picture the window background shows.
    EXPECT_EQ(shown.pixelColor(25, 5), m_surface->palette().color(QPalette::Window));
  }
}
