#pragma once
// The Platform of the running program: Qt's dialogs and message boxes, and
// the format question window.

#include <QMessageBox>
#include <QString>
#include <functional>
#include <string>

#include "platform.h"

class QWidget;
class FormatQuestion;

class QtPlatform : public Platform {
 public:
  // The dialogs are centred on mainWindow; the format question is the one
  // question gives, asked for only when a load needs it.
  void SetWindows(QWidget* mainWindow, std::function<FormatQuestion*()> question);

  std::optional<std::string> OpenFile(const std::string& filter) override;
  std::vector<std::string> OpenFiles(const std::string& filter) override;
  std::optional<std::string> SaveFile(const std::string& filter,
                                      const std::string& presetName) override;
  std::optional<SaveChoice> SaveFileChoice(const std::vector<std::string>& filters, int chosen,
                                           const std::string& presetName,
                                           const FilterNote& flashNote) override;
  std::optional<ChosenFont> ChooseFont(const ChosenFont& initial) override;
  std::optional<int> ChooseFontSize(const std::vector<StrikeCell>& strikes) override;
  std::optional<CodeRange> ChooseCodeRange(const CodeRange& proposed, int glyphCount) override;
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;
  bool ConfirmFormatMismatch(int fileX, int fileY) override;
  bool ConfirmReplace(const std::string& path) override;
  UnsavedWork AskSaveChanges() override;
  ImportPage AskImportCodePage(CodePage fontPage, CodePage setPage) override;
  PageChange AskCodePageChange(CodePage from, CodePage to, int dropped) override;
  bool ConfirmUnicodeChange(CodePage from, CodePage to, int dropped) override;
  std::optional<CodePage> ChooseExportPage(const std::string& format,
                                           const std::vector<CodePage>& pages,
                                           CodePage proposed) override;
  std::optional<std::string> AskCharacters(const std::string& typed) override;
  std::optional<std::string> AskCharacterToFind(const std::string& typed) override;
  std::optional<int> AskFontThreshold(int bitsPerPixel, int proposed) override;
  std::optional<SheetOptions> AskPictureSheet(int width, int height,
                                              const SheetOptions& proposed) override;

 private:
  // A message box with one OK button, the text never read as markup.
  void ShowBox(QMessageBox::Icon icon, const std::string& text);
  QWidget* m_main = nullptr;
  std::function<FormatQuestion*()> m_question;
};

// Paths are bytes, Qt's strings text: a name that is not UTF-8 comes out of
// a dialog with its odd bytes lost. PathOfDialogName finds the bytes of the
// file on the disk that the dialog showed under that text (the name as
// encoded when no such file exists, as for a new one); DialogNameOfPath is
// the way back, for a name put into a dialog.
std::string PathOfDialogName(const QString& name);
QString DialogNameOfPath(const std::string& path);

// ".heh;*heb|*.heh;*heb" -> ".heh;*heb (*.heh *heb)": the description before
// the bar, the patterns after it, as Qt's name filter.
QString QtNameFilter(const std::string& filter);
