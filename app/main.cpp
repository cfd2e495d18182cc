// Start-up: the title, the language, the editor and its five windows, the
// event loop.
#include <QApplication>

#include "editor.h"
#include "file_io.h"
#include "interface_language.h"
#include "qt_platform.h"
#include "windows.h"
#include "workspace.h"

int main(int argc, char** argv) {
  IgnoreFileSizeLimitSignal();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Rastrion"));
  const InterfaceTranslation translation(InterfaceLanguage(ProcessLocaleEnvironment()));

  Workspace ws;
  QtPlatform platform;
  Editor editor(ws, platform);
  Windows windows(editor);
  platform.SetWindows(windows.main.get(), windows.question.get());
  return app.exec();
}
