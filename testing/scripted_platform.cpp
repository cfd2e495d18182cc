/*
 * Stands in for the dialogs of the platform: a test queues answers beforehand and reads afterwards
 * what was asked. Each method first records its question, then takes the oldest answer from its
 * own queue. An empty queue means the test did not expect the dialog; that is reported as a test
 * failure and the question is declined. Nothing here checks that the queues end up empty, so a
 * test that cares about unused answers has to look itself.
 */
#include "scripted_platform.h"

#include <gtest/gtest.h>

// Shares openFilters with OpenFiles but not its answers, so the filters of both kinds of dialog
// stand in one list in the order they were opened.
std::optional<std::string> ScriptedPlatform::OpenFile(const std::string& filter) {
  openFilters.push_back(filter);
  if (openAnswers.empty()) {
    // ADD_FAILURE marks the test as failed without leaving the function, so a value must still be
    // returned; an empty one lets the caller carry on as after a closed dialog.
    ADD_FAILURE() << "unexpected open dialog " << filter;
    return std::nullopt;
  }
  // Copied out before pop_front, which destroys the element at the front.
  auto answer = openAnswers.front();
  openAnswers.pop_front();
  return answer;
}

// One queued answer is the whole list of files for one dialog: two files picked together are one
// entry, not two.
std::vector<std::string> ScriptedPlatform::OpenFiles(const std::string& filter) {
  openFilters.push_back(filter);
  if (openFilesAnswers.empty()) {
    ADD_FAILURE() << "unexpected open dialog of several files " << filter;
    return {};
  }
  auto answer = openFilesAnswers.front();
  openFilesAnswers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedPlatform::SaveFile(const std::string& filter,
                                                      const std::string& presetName) {
  // Recorded before the queue is looked at, so that an unexpected dialog too can be found among
  // the requests.
  saveRequests.push_back({filter, presetName});
  if (saveAnswers.empty()) {
    ADD_FAILURE() << "unexpected save dialog " << presetName;
    return std::nullopt;
  }
  auto answer = saveAnswers.front();
  saveAnswers.pop_front();
  return answer;
}

std::optional<Platform::SaveChoice> ScriptedPlatform::SaveFileChoice(
    const std::vector<std::string>& filters, int chosen, const std::string& presetName,
    const FilterNote& flashNote) {
  // The notes start empty and are filled in below, on the entry just added.
  saveChoiceRequests.push_back({filters, presetName, chosen, {}});
  // The note is asked for once for each filter, by index and in order, so flashNotes[i] belongs to
  // filters[i]: three filters give calls with 0, 1 and 2. Without a callback the list stays empty.
  // This happens before the answer is taken, so the notes are kept even when none was queued.
  if (flashNote)
    for (int filter = 0; filter < static_cast<int>(filters.size()); ++filter)
      saveChoiceRequests.back().flashNotes.push_back(flashNote(filter));
  if (saveChoiceAnswers.empty()) {
    ADD_FAILURE() << "unexpected save dialog with choices " << presetName;
    return std::nullopt;
  }
  auto answer = saveChoiceAnswers.front();
  saveChoiceAnswers.pop_front();
  return answer;
}

std::optional<int> ScriptedPlatform::ChooseFontSize(const std::vector<StrikeCell>& strikes) {
  // The same question is kept in two forms, the bare pixel sizes for short comparisons and the
  // full cells. Both lists grow by one at each call, so equal indexes mean the same question.
  std::vector<int> pixelSizes;
  for (const StrikeCell& strike : strikes) pixelSizes.push_back(strike.pixels);
  fontSizeRequests.push_back(pixelSizes);
  fontSizeCells.push_back(strikes);
  if (fontSizeAnswers.empty()) {
    ADD_FAILURE() << "unexpected font size question";
    return std::nullopt;
  }
  auto answer = fontSizeAnswers.front();
  fontSizeAnswers.pop_front();
  return answer;
}

std::optional<CodeRange> ScriptedPlatform::ChooseCodeRange(const CodeRange& proposed,
                                                           int glyphCount) {
  // The proposed range is kept with the glyph count it was made for, so a test can check the two
  // against each other.
  rangeRequests.push_back({proposed, glyphCount});
  if (rangeAnswers.empty()) {
    ADD_FAILURE() << "unexpected code range question";
    return std::nullopt;
  }
  auto answer = rangeAnswers.front();
  rangeAnswers.pop_front();
  return answer;
}

std::optional<ChosenFont> ScriptedPlatform::ChooseFont(const ChosenFont& initial) {
  fontRequests.push_back(initial);
  if (fontAnswers.empty()) {
    ADD_FAILURE() << "unexpected font dialog";
    return std::nullopt;
  }
  auto answer = fontAnswers.front();
  fontAnswers.pop_front();
  return answer;
}

// The two arguments are ignored: a test can tell how often the question came up, but not with
// which values.
bool ScriptedPlatform::ConfirmFormatMismatch(int, int) {
  ++mismatchQuestions;
  if (mismatchAnswers.empty()) {
    ADD_FAILURE() << "unexpected format question";
    return false;
  }
  bool answer = mismatchAnswers.front();
  mismatchAnswers.pop_front();
  return answer;
}

// The path is kept, so a test can check which file was about to be replaced; with no answer queued
// the reply is no.
bool ScriptedPlatform::ConfirmReplace(const std::string& path) {
  replaceQuestions.push_back(path);
  if (replaceAnswers.empty()) {
    ADD_FAILURE() << "unexpected replace question " << path;
    return false;
  }
  bool answer = replaceAnswers.front();
  replaceAnswers.pop_front();
  return answer;
}

Platform::ImportPage ScriptedPlatform::AskImportCodePage(CodePage fontPage, CodePage setPage) {
  importPageQuestions.push_back({fontPage, setPage});
  if (importPageAnswers.empty()) {
    ADD_FAILURE() << "unexpected code page question";
    // Here declining has a value of its own, Cancel, where the optional results use nullopt.
    return ImportPage::Cancel;
  }
  const ImportPage answer = importPageAnswers.front();
  importPageAnswers.pop_front();
  return answer;
}

Platform::PageChange ScriptedPlatform::AskCodePageChange(CodePage from, CodePage to, int dropped) {
  // One entry for each question, answered or not, so comparing the size before and after a command
  // shows whether it asked; RunRandomCommand relies on that.
  pageChangeQuestions.push_back({from, to, dropped});
  if (pageChangeAnswers.empty()) {
    ADD_FAILURE() << "unexpected question about moving the glyphs to another page";
    return PageChange::Cancel;
  }
  const PageChange answer = pageChangeAnswers.front();
  pageChangeAnswers.pop_front();
  return answer;
}

bool ScriptedPlatform::ConfirmUnicodeChange(CodePage from, CodePage to, int dropped) {
  // Kept apart from pageChangeQuestions though the fields are the same, because this question
  // takes only yes or no.
  unicodeChangeQuestions.push_back({from, to, dropped});
  if (unicodeChangeAnswers.empty()) {
    ADD_FAILURE() << "unexpected question about the glyphs a change of Unicode drops";
    return false;
  }
  const bool answer = unicodeChangeAnswers.front();
  unicodeChangeAnswers.pop_front();
  return answer;
}

std::optional<CodePage> ScriptedPlatform::ChooseExportPage(const std::string& format,
                                                           const std::vector<CodePage>& pages,
                                                           CodePage proposed) {
  exportPageRequests.push_back({format, pages, proposed});
  if (exportPageAnswers.empty()) {
    ADD_FAILURE() << "unexpected question of the page to export through";
    return std::nullopt;
  }
  // An optional holding CodePage::None is not an empty one: the first names a page value, the
  // second declines.
  const std::optional<CodePage> answer = exportPageAnswers.front();
  exportPageAnswers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedPlatform::AskCharacters(const std::string& typed) {
  // The text handed to the dialog is kept, so a test can see what a repeated request starts from.
  charactersRequests.push_back(typed);
  if (charactersAnswers.empty()) {
    ADD_FAILURE() << "unexpected request for characters to add";
    return std::nullopt;
  }
  std::optional<std::string> answer = charactersAnswers.front();
  charactersAnswers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedPlatform::AskCharacterToFind(const std::string& typed) {
  findRequests.push_back(typed);
  if (findAnswers.empty()) {
    ADD_FAILURE() << "unexpected request for a character to find";
    return std::nullopt;
  }
  std::optional<std::string> answer = findAnswers.front();
  findAnswers.pop_front();
  return answer;
}

std::optional<SheetOptions> ScriptedPlatform::AskPictureSheet(int width, int height,
                                                              const SheetOptions& proposed) {
  sheetRequests.push_back({width, height, proposed});
  if (sheetAnswers.empty()) {
    ADD_FAILURE() << "unexpected picture sheet question";
    return std::nullopt;
  }
  std::optional<SheetOptions> answer = sheetAnswers.front();
  sheetAnswers.pop_front();
  return answer;
}

std::optional<int> ScriptedPlatform::AskFontThreshold(int bitsPerPixel, int proposed) {
  // The depth and the proposed threshold are kept as a pair, so a test can check the proposal for
  // each depth.
  thresholdRequests.push_back({bitsPerPixel, proposed});
  if (thresholdAnswers.empty()) {
    ADD_FAILURE() << "unexpected threshold question";
    return std::nullopt;
  }
  const std::optional<int> answer = thresholdAnswers.front();
  thresholdAnswers.pop_front();
  return answer;
}

Platform::UnsavedWork ScriptedPlatform::AskSaveChanges() {
  // Only counted, as the question carries no arguments.
  ++saveChangesQuestions;
  if (saveChangesAnswers.empty()) {
    ADD_FAILURE() << "unexpected question to save the changes";
    // Cancel rather than Discard, so that an unexpected question does not tell the editor to drop
    // the work.
    return UnsavedWork::Cancel;
  }
  const UnsavedWork answer = saveChangesAnswers.front();
  saveChangesAnswers.pop_front();
  return answer;
}
