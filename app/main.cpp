// Start-up: the title, the language, the editor and its windows, the file
// named on the command line, the event loop.
#include <QApplication>
#include <cstdio>
#include <vector>

#include "command_line.h"
#include "editor.h"
#include "interface_language.h"
#include "io/file_io.h"
#include "qt_platform.h"
#include "windows.h"
#include "workspace.h"

int main(int argc, char** argv) {
  if (AsksForInformation(argc, argv)) {
    // No display is needed to answer, but the interface's language is.
    QCoreApplication information(argc, argv);
    const InterfaceTranslation translation(InterfaceLanguage(ProcessLocaleEnvironment()));
    return AnswerInformationOptions(argc, argv, stdout).value_or(0);
  }
  // Before Qt connects to a display, which aborts when there is none.
  {
    int checkArgc = argc;
    std::vector<char*> checkArgv(argv, argv + argc);
    const QCoreApplication checking(checkArgc, checkArgv.data());
    const InterfaceTranslation translation(InterfaceLanguage(ProcessLocaleEnvironment()));
    const CommandLineFile checked = FileOfCommandLineBeforeQt(argc, argv);
    if (!checked.error.empty()) {
      std::fputs(checked.error.c_str(), stderr);
      return 2;
    }
  }
  IgnoreFileSizeLimitSignal();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Rastrion"));
  const InterfaceTranslation translation(InterfaceLanguage(ProcessLocaleEnvironment()));
  const CommandLineFile named = FileOfCommandLine(argc, argv);
  if (!named.error.empty()) {
    std::fputs(named.error.c_str(), stderr);
    return 2;
  }

  Workspace ws;
  QtPlatform platform;
  Editor editor(ws, platform);
  Windows windows(editor);
  windows.ConnectPlatform(platform);
  if (named.path) windows.AfterFirstPaint([&] { OpenNamedFile(editor, *named.path); });
  windows.ReportFirstPaintWhenAsked();
  return app.exec();
}
