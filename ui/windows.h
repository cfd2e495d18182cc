#pragma once
// The windows of the program, created in their start-up order and wired
// together: the main window's menu shows the others, the settings window
// copies the grid as shown. The one place that knows them all.
//
// Only the main window is built before the first paint; the others are
// built right after it, or earlier when something needs one first. Each
// takes the state of the moment when it is built.

#include <QRect>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "editor.h"
#include "format_question.h"
#include "help_window.h"
#include "layout_settings.h"
#include "main_window.h"
#include "new_set_dialog.h"
#include "text_check_window.h"
#include "text_preview_window.h"

class QtPlatform;

// A window built on its first use.
template <typename T>
class LazyWindow {
 public:
  explicit LazyWindow(std::function<std::unique_ptr<T>()> make) : m_make(std::move(make)) {}
  T* get() {
    if (!m_window) m_window = m_make();
    return m_window.get();
  }
  T& operator*() { return *get(); }
  T* operator->() { return get(); }
  bool IsBuilt() const { return m_window != nullptr; }

 private:
  std::function<std::unique_ptr<T>()> m_make;
  std::unique_ptr<T> m_window;
};

class Windows {
 public:
  // The main window is shown at once, as at start-up. screenArea stands for
  // the available geometry of every screen (tests); by default each
  // window's own screen tells it.
  explicit Windows(Editor& editor, std::optional<QRect> screenArea = std::nullopt);
  ~Windows();
  Windows(const Windows&) = delete;
  Windows& operator=(const Windows&) = delete;

  // The platform's dialogs sit on the main window; the format question is
  // ours, built when it is first asked.
  void ConnectPlatform(QtPlatform& platform);
  // Runs task once the main window has been painted and the others built;
  // at once (queued) when that has happened already.
  void AfterFirstPaint(std::function<void()> task);
  // Builds the windows not built yet. Runs by itself after the first paint.
  void BuildAll();
  bool IsPainted() const { return m_painted; }
  // For the start-up benchmark: with RASTRION_REPORT_FIRST_PAINT set, prints
  // the wall-clock times (ns) of the first paint and of all windows built,
  // then quits.
  void ReportFirstPaintWhenAsked();

  std::unique_ptr<MainWindow> main;
  LazyWindow<NewSetDialog> newSet;
  LazyWindow<FormatQuestion> question;
  LazyWindow<LayoutSettings> settings;
  LazyWindow<HelpWindow> help;
  LazyWindow<TextPreviewWindow> preview;
  LazyWindow<TextCheckWindow> textCheck;

 private:
  class PaintWatch;
  // Moves window from the place it was built at to the nearest place that
  // lies inside its screen, frame included; a window larger than the screen
  // gets scroll bars (ScrollWhenTooLarge).
  void KeepOnScreen(QWidget& window);
  // The available area of the screen at `at`.
  std::optional<QRect> AvailableAt(QPoint at) const;
  // The usual place of a window that opens over the main window, kept at
  // the same offset from it when the main window is elsewhere.
  void FollowMain(QWidget& window, QPoint usual);
  void OnFirstPaint();

  Editor& m_editor;
  std::optional<QRect> m_screenArea;
  // The sizes the new-set fields show once built: the last ones a command
  // handed to them before then.
  std::optional<std::array<int, 3>> m_newSetSizes;
  bool m_settingsShown = false;
  bool m_helpShown = false;
  std::unique_ptr<PaintWatch> m_paintWatch;
  std::vector<std::function<void()>> m_afterPaint;
  bool m_painted = false;
  qint64 m_firstPaintNs = 0;
};
