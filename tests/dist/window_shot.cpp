// Saves a rectangle of the X screen as a PNG, for the README's screenshot.
//
// usage: window_shot OUT.png X Y WIDTH HEIGHT

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: window_shot OUT.png X Y WIDTH HEIGHT\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const QPixmap shot = app.primaryScreen()->grabWindow(0, std::atoi(argv[2]), std::atoi(argv[3]),
                                                       std::atoi(argv[4]), std::atoi(argv[5]));
  return shot.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
