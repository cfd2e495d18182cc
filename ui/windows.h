#pragma once
// The five windows of the program, created in their start-up order and
// wired together: the main window's menu shows the others, the settings
// window copies the grid as shown. The one place that knows all five.

#include <memory>

#include "editor.h"
#include "format_question.h"
#include "help_window.h"
#include "layout_settings.h"
#include "main_window.h"
#include "new_set_dialog.h"
#include "text_preview_window.h"

struct Windows {
  // The main window is shown at once, as at start-up.
  explicit Windows(Editor& editor);

  std::unique_ptr<MainWindow> main;
  std::unique_ptr<NewSetDialog> newSet;
  std::unique_ptr<FormatQuestion> question;
  std::unique_ptr<LayoutSettings> settings;
  std::unique_ptr<HelpWindow> help;
  std::unique_ptr<TextPreviewWindow> preview;
};
