// Start-up: the title, the editor and its five windows, the file named on
// the command line, the event loop.
#include <QApplication>
#include <cstdio>

#include "command_line.h"
#include "editor.h"
#include "file_io.h"
#include "qt_platform.h"
#include "windows.h"
#include "workspace.h"

int main(int argc, char** argv) {
  if (const std::optional<int> status = AnswerInformationOptions(argc, argv, stdout))
    return *status;
  IgnoreFileSizeLimitSignal();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Rastrion"));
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
