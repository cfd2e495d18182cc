// Looks at the real editor window on an X display: saves a screenshot and
// checks pixels that only a correctly placed window shows. Prints the screen
// position of the "Выход" menu entry for the caller to click.
//
// usage: screen_probe SCREENSHOT.png WINDOW_X WINDOW_Y
//   WINDOW_X/Y: the screen position of the window's client area (the menu
//   bar's top left corner).
// usage: screen_probe --dark-line SCREENSHOT.png X Y LENGTH
//   saves a screenshot and succeeds when the LENGTH pixels to the right of
//   (X, Y) are all dark (a border line drawn whole).
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
bool IsDark(QRgb p) { return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100; }
bool Is(QRgb p, int r, int g, int b) { return qRed(p) == r && qGreen(p) == g && qBlue(p) == b; }
}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::string(argv[1]) == "--dark-line") {
    QGuiApplication app(argc, argv);
    const QImage shot = app.primaryScreen()->grabWindow(0).toImage();
    shot.save(QString::fromLocal8Bit(argv[2]));
    const int x = std::atoi(argv[3]);
    const int y = std::atoi(argv[4]);
    const int length = std::atoi(argv[5]);
    for (int i = 0; i < length; ++i)
      if (!shot.rect().contains(x + i, y) || !IsDark(shot.pixel(x + i, y))) {
        std::fprintf(stderr, "not dark at (%d, %d)\n", x + i, y);
        return 1;
      }
    return 0;
  }
  if (argc != 4) {
    std::fprintf(stderr, "usage: screen_probe SCREENSHOT.png WINDOW_X WINDOW_Y\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const int wx = std::atoi(argv[2]);
  const int wy = std::atoi(argv[3]);
  const QImage shot = app.primaryScreen()->grabWindow(0).toImage();
  shot.save(QString::fromLocal8Bit(argv[1]));

  // The client area starts below the menu bar: find the indicator's frame,
  // a 17 x 17 black square with a white inside, at client (608, 8).
  int clientTop = -1;
  for (int menu = 10; menu < 60 && clientTop < 0; ++menu) {
    const int x = wx + 608;
    const int y = wy + menu + 8;
    if (y + 17 > shot.height()) break;
    bool frame = true;
    for (int i = 0; i < 17 && frame; ++i)
      frame = Is(shot.pixel(x + i, y), 0, 0, 0) && Is(shot.pixel(x + i, y + 16), 0, 0, 0) &&
              Is(shot.pixel(x, y + i), 0, 0, 0) && Is(shot.pixel(x + 16, y + i), 0, 0, 0);
    bool inside = frame;
    for (int i = 1; i < 16 && inside; ++i)
      for (int j = 1; j < 16 && inside; ++j) inside = Is(shot.pixel(x + i, y + j), 255, 255, 255);
    if (inside) clientTop = wy + menu;
  }
  if (clientTop < 0) {
    std::fprintf(stderr, "copy-mode indicator not found at client (608, 8)\n");
    return 1;
  }
  // The information panel's white inside at client (100, 70).
  if (!Is(shot.pixel(wx + 100, clientTop + 70), 255, 255, 255)) {
    std::fprintf(stderr, "information panel not white at client (100, 70)\n");
    return 1;
  }

  // "Выход" is the last group of dark pixels in the menu bar.
  int lastStart = -1, lastEnd = -1, gap = 100;
  for (int x = wx; x < wx + 894; ++x) {
    bool dark = false;
    for (int y = wy; y < clientTop && !dark; ++y) dark = IsDark(shot.pixel(x, y));
    if (dark) {
      if (gap > 8) lastStart = x;
      lastEnd = x;
      gap = 0;
    } else {
      ++gap;
    }
  }
  if (lastStart < 0) {
    std::fprintf(stderr, "menu bar text not found\n");
    return 1;
  }
  std::printf("%d %d\n", (lastStart + lastEnd) / 2, (wy + clientTop) / 2);
  return 0;
}
