#include "windows.h"

Windows::Windows(Editor& editor) {
  main = std::make_unique<MainWindow>(editor);
  main->show();
  newSet = std::make_unique<NewSetDialog>(editor, *main);
  question = std::make_unique<FormatQuestion>(editor.workspace());
  GlyphGrid* grid = main->m_grid;
  settings = std::make_unique<LayoutSettings>(editor, *main, [grid]() -> const Raster* {
    const Surface& shown = *grid;
    return shown.IsDrawn() ? &shown.Picture() : nullptr;
  });
  help = std::make_unique<HelpWindow>();
  preview = std::make_unique<TextPreviewWindow>(editor);
  QObject::connect(main.get(), &MainWindow::newSetRequested, newSet.get(),
                   &NewSetDialog::ShowDialog);
  QObject::connect(main.get(), &MainWindow::settingsRequested, settings.get(),
                   &LayoutSettings::ShowWindow);
  QObject::connect(main.get(), &MainWindow::helpRequested, help.get(), &HelpWindow::ShowWindow);
  QObject::connect(main.get(), &MainWindow::previewRequested, preview.get(),
                   &TextPreviewWindow::ShowWindow);
  // Only the main window ends the program; the others close with it.
  for (QWidget* w :
       std::initializer_list<QWidget*>{newSet.get(), question.get(), settings.get(), help.get()})
    w->setAttribute(Qt::WA_QuitOnClose, false);
  preview->setAttribute(Qt::WA_QuitOnClose, false);
}
