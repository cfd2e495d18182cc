#pragma once
// Everything that asks the user goes through this interface, so that tests
// replace it with scripted answers and never open a modal loop.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fonts/picture_sheet.h"
#include "model/bitmap_font.h"
#include "workspace.h"

class Platform {
 public:
  virtual ~Platform() = default;

  // filter in the form ".sam|*.sam" (description|patterns; patterns split by
  // ';'). The dialog starts with no preset directory and an empty name.
  // nullopt when cancelled. Paths are UTF-8.
  //
  // The save dialogs never ask about an existing file: the name they return
  // may still get its extension, so the editor asks (ConfirmReplace) about
  // the file it will write, once.
  virtual std::optional<std::string> OpenFile(const std::string& filter) = 0;
  // Several files at once, in OpenFile's form; none when cancelled.
  virtual std::vector<std::string> OpenFiles(const std::string& filter) = 0;
  // presetName is the proposed file name.
  virtual std::optional<std::string> SaveFile(const std::string& filter,
                                              const std::string& presetName) = 0;
  // The export's save dialog, titled as such, with several kinds of file to
  // choose from, filters in SaveFile's form, filter `chosen` in force at the
  // start: the name and the index of the filter in force when the user
  // accepted. nullopt when cancelled.
  //
  // flashNote, when given, is the line shown below the dialog's controls
  // for the filter in force (what its format takes in flash); it may be
  // slow, so it is asked only of the filters the user comes to.
  struct SaveChoice {
    std::string path;
    int filter = 0;
  };
  using FilterNote = std::function<std::string(int filter)>;
  virtual std::optional<SaveChoice> SaveFileChoice(const std::vector<std::string>& filters,
                                                   int chosen, const std::string& presetName,
                                                   const FilterNote& flashNote) = 0;
  virtual std::optional<ChosenFont> ChooseFont(const ChosenFont& initial) = 0;
  // Which size of a font that comes in several, each shown with its cell
  // ("16 (8x16)"): ascending, the largest one proposed. The pixel size
  // chosen; nullopt when cancelled.
  virtual std::optional<int> ChooseFontSize(const std::vector<StrikeCell>& strikes) = 0;
  // The codes an export holds, first and last among 0..glyphCount-1, with
  // proposed in the fields at the start; nullopt when cancelled.
  virtual std::optional<CodeRange> ChooseCodeRange(const CodeRange& proposed, int glyphCount) = 0;
  // A plain message box with one OK button.
  virtual void ShowMessage(const std::string& text) = 0;
  // An error message box giving the reason.
  virtual void ShowError(const std::string& text) = 0;
  // The format question of the set load: true for "Продолжить загрузку".
  // The set's size is the Workspace's; fileX and fileY the file's.
  virtual bool ConfirmFormatMismatch(int fileX, int fileY) = 0;
  // Asked before a save writes over an existing file: true to replace it.
  virtual bool ConfirmReplace(const std::string& path) = 0;
  // "Сохранить изменения?" before unsaved work would be lost.
  enum class UnsavedWork { Save, Discard, Cancel };
  virtual UnsavedWork AskSaveChanges() = 0;
  // Asked on an import of a font whose own code page is not the set's:
  // place the glyphs by the font's codes and take its page, or by their
  // characters into the set's page. For a font in Unicode fontPage is
  // CodePage::Unicode: Font makes a Unicode set of all its characters.
  enum class ImportPage { Font, Set, Cancel };
  virtual ImportPage AskImportCodePage(CodePage fontPage, CodePage setPage) = 0;
  // Asked when another code page would move glyphs: each to the code of its
  // character in `to` (`dropped` glyphs holding dots have none within the
  // set there and go), or each kept at its code, standing for the new
  // page's character there.
  enum class PageChange { Move, Keep, Cancel };
  virtual PageChange AskCodePageChange(CodePage from, CodePage to, int dropped) = 0;
  // Asked before a set goes into Unicode or out of it to a single-byte page
  // and `dropped` glyphs go with it (codes without a character, or
  // characters the page lacks): true to go on.
  virtual bool ConfirmUnicodeChange(CodePage from, CodePage to, int dropped) = 0;
  // The single-byte page a Unicode set is exported through by a format that
  // indexes glyphs by one byte (`format`, as the export window names it):
  // one of `pages`, `proposed` chosen at the start; nullopt when cancelled.
  virtual std::optional<CodePage> ChooseExportPage(const std::string& format,
                                                   const std::vector<CodePage>& pages,
                                                   CodePage proposed) = 0;
  // The characters to add to a Unicode set as the user types or pastes
  // them (characters, U+XXXX, ranges U+XXXX-U+YYYY), `typed` in the field
  // at the start; nullopt when cancelled.
  virtual std::optional<std::string> AskCharacters(const std::string& typed) = 0;
  // The character to find: one typed, or U+XXXX; `typed` as AskCharacters.
  virtual std::optional<std::string> AskCharacterToFind(const std::string& typed) = 0;
  // How a picture of width x height pixels holds its glyphs: the grid of
  // cells, the gap between them, the threshold of a dot and the code of the
  // first cell, `proposed` in the fields at the start; nullopt when cancelled.
  virtual std::optional<SheetOptions> AskPictureSheet(int width, int height,
                                                      const SheetOptions& proposed) = 0;
  // The opacity, 0..255, from which a pixel of a font of bitsPerPixel bits
  // a pixel (2, 4 or 8) is a dot, `proposed` in the field at the start;
  // nullopt when cancelled.
  virtual std::optional<int> AskFontThreshold(int bitsPerPixel, int proposed) = 0;
};
