#pragma once
// The Platform of the running program: Qt's dialogs and message boxes, and
// the format question window.

#include <QString>

#include "platform.h"

class QWidget;
class FormatQuestion;

class QtPlatform : public Platform {
 public:
  // The dialogs are centred on mainWindow; the format question is question.
  void SetWindows(QWidget* mainWindow, FormatQuestion* question);

  std::optional<std::string> OpenFile(const std::string& filter) override;
  std::optional<std::string> SaveFile(const std::string& filter,
                                      const std::string& presetName) override;
  std::optional<ChosenFont> ChooseFont(const ChosenFont& initial) override;
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;
  bool ConfirmFormatMismatch() override;
  bool ConfirmReplace(const std::string& path) override;

 private:
  QWidget* m_main = nullptr;
  FormatQuestion* m_question = nullptr;
};

// ".heh;*heb|*.heh;*heb" -> ".heh;*heb (*.heh *heb)": the description before
// the bar, the patterns after it, as Qt's name filter.
QString QtNameFilter(const std::string& filter);
