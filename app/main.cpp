// Start-up: the title, the five windows in their order, the event loop.
#include <QApplication>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "file_io.h"
#include "qt_platform.h"
#include "workspace.h"

int main(int argc, char** argv) {
  IgnoreFileSizeLimitSignal();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Rastrion"));

  Workspace ws;
  QtPlatform platform;
  MainForm form1(ws, platform);
  form1.show();
  NewSetForm form2(ws, platform, form1);
  FormatQuestionForm form3(ws);
  SettingsForm form4(ws, form1);
  HelpForm form5;
  form1.AttachForms(&form2, &form3, &form4, &form5);
  platform.SetWindows(&form1, &form3);

  // Only the main window ends the program; the others close with it.
  for (QWidget* w : std::initializer_list<QWidget*>{&form2, &form3, &form4, &form5})
    w->setAttribute(Qt::WA_QuitOnClose, false);
  return app.exec();
}
