/*
 * Stands in for the dialogs of a Platform, so that a test can drive code that asks the user
 * something. The test fills the answer queues before it runs that code, because a question returns
 * its answer at once; afterwards it reads the vectors and counters to see what was asked and with
 * what proposals. ShowMessage and ShowError only record, since they return nothing. A new question
 * in Platform needs three things here: a queue for its answers, a record of its arguments and an
 * override that joins them.
 */
#pragma once
// A Platform for tests: answers queued by the test, every question asked
// recorded.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform.h"

// Answers queued by the test; every question asked is recorded. A question
// with no queued answer fails the test and answers "cancel".
class ScriptedPlatform : public Platform {
 public:
  // A queued nullopt is a cancel the test wants, while an empty queue means a question it did not
  // expect. Both answer "cancel", but only the second fails the test.
  std::deque<std::optional<std::string>> openAnswers;
  // The answer is a bare list with no nullopt around it, so an empty vector is the way to queue
  // that nothing was chosen.
  std::deque<std::vector<std::string>> openFilesAnswers;  // OpenFiles
  std::deque<std::optional<std::string>> saveAnswers;
  std::deque<std::optional<SaveChoice>> saveChoiceAnswers;
  std::deque<std::optional<ChosenFont>> fontAnswers;
  std::deque<std::optional<int>> fontSizeAnswers;
  std::deque<std::optional<CodeRange>> rangeAnswers;
  std::deque<bool> mismatchAnswers;
  std::deque<bool> replaceAnswers;
  // No optional wraps this answer, nor those of ImportPage and PageChange below: what the test
  // wants must be one of the type's own values.
  std::deque<UnsavedWork> saveChangesAnswers;
  std::deque<ImportPage> importPageAnswers;
  std::deque<PageChange> pageChangeAnswers;
  std::deque<bool> unicodeChangeAnswers;
  std::deque<std::optional<CodePage>> exportPageAnswers;     // ChooseExportPage
  std::deque<std::optional<std::string>> charactersAnswers;  // AskCharacters
  std::deque<std::optional<std::string>> findAnswers;        // AskCharacterToFind
  std::deque<std::optional<SheetOptions>> sheetAnswers;      // AskPictureSheet
  std::deque<std::optional<int>> thresholdAnswers;           // AskFontThreshold

  struct SaveRequest {
    std::string filter, presetName;
  };
  std::vector<std::string> openFilters;
  std::vector<SaveRequest> saveRequests;
  // Has no operator==, so a test checks the fields one by one. SaveFileChoice is handed a
  // FilterNote; the record holds plain strings instead, which can still be compared after the
  // call.
  struct SaveChoiceRequest {
    std::vector<std::string> filters;
    std::string presetName;
    int chosen = 0;  // the filter in force at the start
    // The flash note of each filter, asked when the question is put; empty
    // when the dialog shows none.
    std::vector<std::string> flashNotes;
  };
  std::vector<SaveChoiceRequest> saveChoiceRequests;
  std::vector<ChosenFont> fontRequests;
  // ChooseFontSize has the strikes as its one argument, and both this list and fontSizeCells are
  // drawn from it.
  std::vector<std::vector<int>> fontSizeRequests;      // the sizes offered
  std::vector<std::vector<StrikeCell>> fontSizeCells;  // with their cells
  struct RangeRequest {
    CodeRange proposed;
    int glyphCount = 0;
  };
  std::vector<RangeRequest> rangeRequests;
  std::vector<std::string> messages;  // ShowMessage texts
  std::vector<std::string> errors;    // ShowError texts
  // Only the number of questions is kept; fileX and fileY of ConfirmFormatMismatch have no place
  // in the record.
  int mismatchQuestions = 0;
  std::vector<std::string> replaceQuestions;  // the paths asked about
  // AskSaveChanges has no arguments, so a count is all there is to record.
  int saveChangesQuestions = 0;
  struct ImportPageQuestion {
    CodePage fontPage, setPage;
    // Lets a test compare the whole vector with an expected one, which checks the number and order
    // of the questions along with their pages.
    bool operator==(const ImportPageQuestion&) const = default;
  };
  std::vector<ImportPageQuestion> importPageQuestions;
  struct PageChangeQuestion {
    CodePage from, to;
    // Because of the default, {from, to} equals {from, to, 0}: an expected question may leave the
    // count out when nothing is dropped.
    int dropped = 0;
    bool operator==(const PageChangeQuestion&) const = default;
  };
  std::vector<PageChangeQuestion> pageChangeQuestions;
  // ConfirmUnicodeChange takes the same three arguments, hence the same struct; the separate list
  // shows which of the two questions was asked.
  std::vector<PageChangeQuestion> unicodeChangeQuestions;
  struct ExportPageRequest {
    std::string format;
    std::vector<CodePage> pages;
    CodePage proposed{};
  };
  std::vector<ExportPageRequest> exportPageRequests;
  std::vector<std::string> charactersRequests;  // the text in the field at the start
  std::vector<std::string> findRequests;
  struct SheetRequest {
    int width = 0, height = 0;  // the picture's
    SheetOptions proposed;
    bool operator==(const SheetRequest&) const = default;
  };
  std::vector<SheetRequest> sheetRequests;
  struct ThresholdRequest {
    int bitsPerPixel = 0;
    int proposed = 0;
    bool operator==(const ThresholdRequest&) const = default;
  };
  std::vector<ThresholdRequest> thresholdRequests;

  // With override on these methods, a signature changed in Platform fails to compile here instead
  // of leaving behind a method that nobody calls.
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
  // Takes nothing from a queue, so it cannot fail a test by itself: a test that cares about the
  // text must look into messages.
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ShowError(const std::string& text) override { errors.push_back(text); }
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
  std::optional<SheetOptions> AskPictureSheet(int width, int height,
                                              const SheetOptions& proposed) override;
  std::optional<int> AskFontThreshold(int bitsPerPixel, int proposed) override;
};
