// The yardstick of the editor's first paint: a QMainWindow holding one
// QLabel, reporting its first paint the way the editor does (the wall-clock
// time in the call queued right after the first paint event), then quitting.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {
class PaintWatch : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [] {
        const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        std::printf("first-paint-ns %lld\n", static_cast<long long>(now));
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return false;
  }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QLabel(QStringLiteral("Растрион")));
  PaintWatch watch;
  window.installEventFilter(&watch);
  window.show();
  return app.exec();
}
