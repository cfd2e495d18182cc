#include "windows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QSessionManager>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>

#include "controls.h"
#include "qt_platform.h"
#include "window_placement.h"

class Windows::PaintWatch : public QObject {
 public:
  explicit PaintWatch(std::function<void()> painted) : m_painted(std::move(painted)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && m_painted) {
      watched->removeEventFilter(this);
      // Queued: the picture reaches the screen before anything else is built.
      QTimer::singleShot(0, this, std::exchange(m_painted, {}));
    }
    return false;
  }

 private:
  std::function<void()> m_painted;
};

namespace {

// A window larger than the area it may take gets scroll bars over its
// content, and only then: the content keeps its own size and layout, so
// every control stays reachable on a small screen.
void ScrollWhenTooLarge(QWidget& window, QSize room) {
  const QSize size = window.size();
  if (size.width() <= room.width() && size.height() <= room.height()) return;
  if (window.findChild<QScrollArea*>(QStringLiteral("screenScroll"), Qt::FindDirectChildrenOnly))
    return;
  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("screenScroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(false);
  if (auto* main = qobject_cast<QMainWindow*>(&window)) {
    QWidget* content = main->takeCentralWidget();
    const QSize client = content->size();
    scroll->setWidget(content);
    main->setCentralWidget(scroll);
    const int menu = main->menuWidget() ? main->menuWidget()->sizeHint().height() : 0;
    main->setFixedSize(std::min(client.width(), room.width()),
                       std::min(client.height() + menu, room.height()));
    return;
  }
  auto* content = new QWidget;
  content->setFixedSize(size);
  content->setAutoFillBackground(window.autoFillBackground());
  content->setPalette(window.palette());
  // A new parent hides a widget: each keeps the visibility it had.
  for (QObject* child : window.children())
    if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) {
      const bool hidden = widget->isHidden();
      widget->setParent(content);
      widget->setVisible(!hidden);
    }
  // A layout of the window's own would fight the scroll area for the room.
  delete window.layout();
  scroll->setWidget(content);
  scroll->setParent(&window);
  const QSize fitted(std::min(size.width(), room.width()), std::min(size.height(), room.height()));
  window.setMinimumSize(0, 0);
  window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  window.setFixedSize(fitted);
  scroll->setGeometry(0, 0, fitted.width(), fitted.height());
  scroll->show();
}

}  // namespace

Windows::Windows(Editor& editor, std::optional<QRect> screenArea)
    : newSet([this] {
        auto w = std::make_unique<NewSetDialog>(m_editor, *main);
        if (m_newSetSizes)
          w->ShowSizes((*m_newSetSizes)[0], (*m_newSetSizes)[1], (*m_newSetSizes)[2]);
        KeepOnScreen(*w);
        return w;
      }),
      question([this] {
        auto w = std::make_unique<FormatQuestion>(m_editor.workspace());
        w->setAttribute(Qt::WA_QuitOnClose, false);
        KeepOnScreen(*w);
        return w;
      }),
      settings([this] {
        const MainWindow* shown = main.get();
        auto w = std::make_unique<LayoutSettings>(m_editor, *main,
                                                  [shown] { return shown->GridPicture(); });
        w->setAttribute(Qt::WA_QuitOnClose, false);
        KeepOnScreen(*w);
        return w;
      }),
      help([this] {
        auto w = std::make_unique<HelpWindow>();
        w->setAttribute(Qt::WA_QuitOnClose, false);
        KeepOnScreen(*w);
        QObject::connect(w.get(), &HelpWindow::closed, main.get(),
                         [this] { GiveKeyboardBack(main.get()); });
        return w;
      }),
      // It places itself beside the main window when first shown.
      preview([this] {
        auto w = std::make_unique<TextPreviewWindow>(m_editor);
        w->setAttribute(Qt::WA_QuitOnClose, false);
        // A tool window of the main window: a click there never hides it.
        KeepAbove(w.get(), main.get());
        QObject::connect(w.get(), &TextPreviewWindow::closed, main.get(),
                         [this] { GiveKeyboardBack(main.get()); });
        return w;
      }),
      textCheck([this] {
        auto w = std::make_unique<TextCheckWindow>(m_editor);
        w->setAttribute(Qt::WA_QuitOnClose, false);
        KeepAbove(w.get(), main.get());
        KeepOnScreen(*w);
        QObject::connect(w.get(), &TextCheckWindow::closed, main.get(),
                         [this] { GiveKeyboardBack(main.get()); });
        return w;
      }),
      m_editor(editor),
      m_screenArea(screenArea) {
  main = std::make_unique<MainWindow>(editor);
  KeepOnScreen(*main);
  // Only the main window ends the program; the others close with it (each
  // is marked so as it is built).
  QObject::connect(main.get(), &MainWindow::newSetRequested, main.get(), [this] {
    // It has no frame to be moved by: it follows the main window every time.
    FollowMain(*newSet, NewSetDialog::kUsualPlace);
    newSet->ShowDialog();
  });
  QObject::connect(main.get(), &MainWindow::settingsRequested, main.get(), [this] {
    // Later openings keep the place the user gave it.
    if (!std::exchange(m_settingsShown, true)) FollowMain(*settings, LayoutSettings::kUsualPlace);
    settings->ShowWindow();
  });
  QObject::connect(main.get(), &MainWindow::helpRequested, main.get(), [this] {
    if (!std::exchange(m_helpShown, true)) FollowMain(*help, HelpWindow::kUsualPlace);
    help->ShowWindow();
  });
  QObject::connect(main.get(), &MainWindow::previewRequested, main.get(), [this] {
    const QWindow* handle = main->windowHandle();
    preview->ShowWindow({main->frameGeometry(), main->EditingArea(), main->TableArea(),
                         main->pos() - MainWindow::kUsualPlace,
                         handle != nullptr ? handle->frameMargins() : QMargins()},
                        AvailableAt(main->pos()));
  });
  // Shown once files are chosen; a choice cancelled leaves it as it was.
  QObject::connect(main.get(), &MainWindow::textCheckRequested, main.get(), [this] {
    if (!textCheck->ChooseFiles()) return;
    textCheck->show();
    BringToFront(textCheck.get());
  });
  // Until the new-set window exists, what it would have followed is kept.
  QObject::connect(&editor, &Editor::changed, main.get(), [this](const Change& change) {
    if (NewSetDialog::TakesSizes(change) && !newSet.IsBuilt()) {
      const Workspace& ws = m_editor.workspace();
      m_newSetSizes = std::array<int, 3>{ws.font.X, ws.font.Y, ws.font.KS};
    }
  });
  // A logout asks about unsaved work as "Выход" does, and a "no" keeps the session.
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QObject::connect(gui, &QGuiApplication::commitDataRequest, main.get(),
                     [this](QSessionManager& manager) {
                       if (manager.allowsInteraction()) {
                         const bool mayEnd = m_editor.MayDiscardWork();
                         manager.release();
                         if (!mayEnd) manager.cancel();
                       }
                     });
  m_paintWatch = std::make_unique<PaintWatch>([this] { OnFirstPaint(); });
  main->installEventFilter(m_paintWatch.get());
  main->show();
  // Some platforms know the frame as soon as the window is shown.
  KeepOnScreen(*main);
}

Windows::~Windows() {
  // The watch may still have its queued call; it dies before the windows.
  m_paintWatch.reset();
}

void Windows::ConnectPlatform(QtPlatform& platform) {
  platform.SetWindows(main.get(), [this] {
    FollowMain(*question, FormatQuestion::kUsualPlace);
    return question.get();
  });
}

std::optional<QRect> Windows::AvailableAt(QPoint at) const {
  if (m_screenArea) return m_screenArea;
  QScreen* screen = QGuiApplication::screenAt(at);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return std::nullopt;
  return screen->availableGeometry();
}

void Windows::FollowMain(QWidget& window, QPoint usual) {
  // A window without a frame keeps its offset from the main window's inside
  // (over the menu bar, not over the title bar a desktop draws above it).
  const bool frameless = window.windowFlags().testFlag(Qt::FramelessWindowHint);
  const QPoint mainAt = frameless ? main->geometry().topLeft() : main->pos();
  window.move(usual + (mainAt - MainWindow::kUsualPlace));
  KeepOnScreen(window);
}

void Windows::AfterFirstPaint(std::function<void()> task) {
  if (m_painted)
    QTimer::singleShot(0, main.get(), std::move(task));
  else
    m_afterPaint.push_back(std::move(task));
}

void Windows::BuildAll() {
  // In the order of the eager start-up, so that they follow the editor's
  // reports in that order too.
  newSet.get();
  question.get();
  settings.get();
  help.get();
  preview.get();
}

namespace {
qint64 WallClockNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}
}  // namespace

void Windows::ReportFirstPaintWhenAsked() {
  if (qEnvironmentVariableIsEmpty("RASTRION_REPORT_FIRST_PAINT")) return;
  AfterFirstPaint([this] {
    std::printf("first-paint-ns %lld\nall-windows-ns %lld\n",
                static_cast<long long>(m_firstPaintNs), static_cast<long long>(WallClockNs()));
    std::fflush(stdout);
    QCoreApplication::quit();
  });
}

void Windows::OnFirstPaint() {
  m_firstPaintNs = WallClockNs();
  m_painted = true;
  // The frame is known now on a desktop with a window manager.
  KeepOnScreen(*main);
  // Without a window manager nobody gives a new window the keyboard; a
  // window opened before the first paint keeps it.
  if (QApplication::activeWindow() == nullptr) main->activateWindow();
  BuildAll();
  for (auto& task : std::exchange(m_afterPaint, {})) task();
}

void Windows::KeepOnScreen(QWidget& window) {
  const QPoint usual = window.pos();
  const std::optional<QRect> area = AvailableAt(usual);
  if (!area) return;
  const QRect available = *area;
  // A window not yet on the screen has no frame yet: it gets the main
  // window's, as the desktop draws the same title bar for both.
  QMargins frame;
  if (!window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
    const QWindow* handle = window.windowHandle();
    frame = handle != nullptr && handle->isVisible() ? handle->frameMargins() : QMargins();
    if (frame.isNull() && &window != main.get() && main->windowHandle() != nullptr)
      frame = main->windowHandle()->frameMargins();
  }
  ScrollWhenTooLarge(window, available.size().shrunkBy(frame));
  const QRect frameRect(usual, window.size().grownBy(frame));
  const QPoint placed = PlaceWindow(frameRect, available);
  if (placed != usual) window.move(placed);
}
