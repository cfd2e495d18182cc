#pragma once
// The user commands. Every change of the set, the sizes, the edited glyph,
// the current glyph and the layout is one of these: each changes the
// Workspace, and reports what changed through the changed signal (and as
// its result), from which the windows repaint.
//
// Every command passes through Run (editor.cpp), which keeps the document
// before it and records an undo step after it, named as the command gives
// it. The commands live in files by family: editor_glyph.cpp (the edited
// glyph, tools and shapes), editor_selection.cpp, editor_size.cpp,
// editor_new_set.cpp (and the fill), editor_files.cpp, editor_layout.cpp,
// editor_transforms.cpp, editor_metrics.cpp and editor_chars.cpp.

#include <QObject>
#include <functional>
#include <optional>
#include <string>

#include "change.h"
#include "checked_text.h"
#include "fill_options.h"
#include "formats/set_file.h"
#include "glyph_ops.h"
#include "history.h"
#include "model/glyph_transform.h"
#include "platform.h"
#include "raster.h"
#include "workspace.h"

class Editor : public QObject {
  Q_OBJECT
 public:
  // Puts the Workspace into its start state.
  Editor(Workspace& ws, Platform& platform);

  Workspace& workspace() { return m_ws; }
  const Workspace& workspace() const { return m_ws; }
  Platform& platform() { return m_platform; }
  // The 64 x 64 raster the shape tools draw lines and ellipses on.
  Raster& shapeRaster() { return m_shapeRaster; }
  // Whitens the shape raster's by (Y-1) corner, where a new set or
  // load starts; the last column and row are left as they are.
  void ClearShapeRaster();

  // The undo history; its stack gives the menu's undo and redo entries.
  History& history() { return m_history; }
  const History& history() const { return m_history; }
  // A set has been shown for editing (after the first new set, load or
  // cancelled new-set window); the history records from then on.
  bool setAvailable() const { return m_setAvailable; }
  // The file last loaded or saved, without its folder; empty for a new set
  // never saved.
  const std::string& documentFileName() const { return m_documentFileName; }
  // The set differs from what its file holds (sizes, count, the stored
  // glyphs); a new set never saved counts as its file. Choosing a glyph, a
  // tool or the layout changes nothing a set file holds.
  bool IsModified() const;
  // The grid holds dots that the current glyph of the set does not.
  bool GridHoldsUnstoredDots() const;
  // Before work would be lost (quitting, logging out): nothing to lose, or
  // the user's answer to "Сохранить изменения?". "Сохранить" stores the
  // grid into its glyph when a store would, then saves as SaveSetInPlace:
  // true only when that save succeeded.
  bool MayDiscardWork();

  // Runs before and after every command; empty by default.
  std::function<void()> beforeCommand;
  std::function<void(const Change&)> afterCommand;
  // Runs just before each code 0..255 of the font fill; a direct call, as
  // it runs 256 times in a row.
  std::function<void(int code)> fontProgress;

  // --- The edited glyph -------------------------------------------------
  // A press on cell (column, row) with the point tool; shownBlack is what
  // the grid shows under the pointer (a grid line clears its cell).
  Change PressDot(int column, int row, bool shownBlack);
  Change StartCopyMode();  // the right button on the grid
  Change ClearGlyph();
  Change InvertGlyph();
  Change StoreGlyph();

  // --- Tools and shapes ---------------------------------------------------
  Change ChooseTool(Tool tool);
  Change Shift(ShiftDirection direction);
  // The pointer over the grid at this cell (either may be out of range).
  Change MovePointer(int column, int row);
  // A click on the grid with a shape tool: starts, freezes or moves a shape.
  Change ClickShape();
  // A key in the shape tools' key sink: 13 merges the shape, 27 drops it.
  Change PressShapeKey(int character);

  // --- Glyph selection ----------------------------------------------------
  // Entry 0..15 of the browse window's row; arms the store when asked.
  Change SelectEntry(int entry, bool armStore);
  // Table cell (column, row), 0..15 each; the right button starts copying.
  Change SelectTableCell(int column, int row, bool rightButton);

  // --- Sizes and count ----------------------------------------------------
  Change StepWidth(int step);
  Change StepHeight(int step);
  // The glyph-count field's Enter; clearField empties the field before the
  // message about a count out of range.
  Change EnterGlyphCount(const std::string& typed, const std::function<void()>& clearField = {});
  // The edited glyph reloads at the size in force and every view follows;
  // what each step of X or Y does after the step.
  Change ReloadAtSize();
  // Every thumbnail of the table is shown anew from the set; this ends a
  // copy (the indicator stays as it is).
  Change RefreshThumbnails();

  // --- New set ------------------------------------------------------------
  // The fields as typed; withFont asks for a font and fills the set from it.
  // While the set is a Unicode set, `count` is the new set's list of
  // characters ("U+0020-U+007E,U+0400-U+045F", ranges or text), and a
  // fill leaves out those the font lacks, telling how many.
  // What the new-set window does at the command's request: clear a refused
  // field (0 X, 1 Y, 2 count) before its message, and close before a fill.
  struct NewSetForm {
    std::function<void(int field)> clearField;
    std::function<void()> close;
  };
  Change NewSet(const std::string& x, const std::string& y, const std::string& count, bool withFont,
                const NewSetForm& form = {});
  Change CancelNewSet();
  // Renders the chosen font into all 256 glyphs, reporting each code on the way.
  Change FillFromFont();
  // How every fill from a font places the glyphs: the one with the new set
  // and the one after a change of the count. Kept here, not in the window,
  // so that it lasts as long as the program and a re-fill finds it.
  const FillOptions& fillOptions() const { return m_fillOptions; }
  void SetFillOptions(const FillOptions& options) { m_fillOptions = options; }

  // --- Files --------------------------------------------------------------
  Change LoadSet();
  Change SaveSet();
  // Into the set file last loaded or saved, without a question; as SaveSet
  // when there is none.
  Change SaveSetInPlace();
  Change SaveHex();
  Change LoadHex();
  // As LoadSet and LoadHex with this file chosen, for a file named on the
  // command line: the same questions and messages.
  Change LoadSetFrom(const std::string& path);
  Change LoadHexFrom(const std::string& path);
  // The layout letters of the last HEX import, as a message.
  void ShowHexLetters();
  // A BDF, PCF, OpenType bitmap or PSF font as the set, shown as a set load
  // shows one; what was cut or missing is told after it is shown.
  Change ImportFont();
  // The set as a BDF font, an Adafruit GFX header or the converter's C
  // array (in the current layout), as the save dialog's choice says.
  Change ExportFont();
  // A picture (PNG bytes) into a file the user names: ".png" is appended
  // when missing, and a file that name then hits is replaced only when the
  // user agrees, as with the other saves. Not a command: the set stays.
  void SavePicture(const std::string& pngBytes, const std::string& presetName);

  // --- Layout -------------------------------------------------------------
  Change ChooseOrientation(Orientation orientation);
  Change ChooseByteOrder(ByteOrder order);
  Change ChooseBitOrder(BitOrder order);
  Change ToggleHexKind();
  Change CloseLayoutSettings();

  // --- Transforms -----------------------------------------------------------
  // The edited glyph within X by Y; with wholeSet also glyphs 0 .. KS - 1.
  Change Transform(GlyphTransform transform, bool wholeSet);
  // The name of the transform, as the menu and the undo step show it.
  static QString TransformName(GlyphTransform transform);
  // The whole set a quarter clockwise (right) or back (TurnSet): X and Y
  // swap, and the grid turns with it, its dots not stored staying so. One
  // step; nothing where CanTurnSet is false.
  Change TurnWholeSet(bool right);
  bool CanTurnSet() const;
  static QString TurnSetName(bool right);

  // --- Metrics --------------------------------------------------------------
  // The current glyph's advance one column less (-1) or more (+1), within
  // 1..X (a width of 0 stays 0 when narrower); with wholeSet that of glyphs
  // 0 .. KS - 1 too.
  Change StepGlyphWidth(int step, bool wholeSet);
  // The advance from the drawing: the last column with ink + 2, at most X;
  // a glyph without ink, or of width 0 (a mark), keeps its own.
  Change WidthFromDrawing(bool wholeSet);
  // The baseline one row up (-1) or down (+1), within 1..Y rows above it.
  Change StepBaseline(int step);
  // The pen one column left (-1) or right (+1), within 0..X-1.
  Change StepOrigin(int step);
  // What the set's codes stand for, one step. When that would move glyphs,
  // the user chooses whether they go to their characters' codes in the new
  // page (their widths with them) or keep their codes.
  // Into Unicode or out of it, the glyphs always go to their characters,
  // after a question when some are dropped.
  Change ChooseCodePage(CodePage page);

  // --- Characters of a Unicode set (editor_chars.cpp) -----------------------
  // Blank glyphs of width X for the characters the user lists that the set
  // lacks; a list that does not read is told and asked again as typed.
  Change AddCharacters();
  // The characters of chars the set lacks, as AddCharacters adds them, one
  // step; nothing when it lacks none.
  Change AddTheseCharacters(std::vector<char32_t> chars);
  // "Проверить текст...": the files the user chooses, each with its
  // characters or why it was not read; none when cancelled. No change.
  std::vector<CheckedText> ChooseTextsToCheck();
  // The current glyph leaves the set; the one after it (or the last) becomes
  // current. Not for a set of a single-byte page, nor its only glyph.
  Change RemoveCurrentGlyph();
  bool CanAddCharacters() const;
  bool CanRemoveGlyph() const;
  // The glyph of a character the user types (or names U+XXXX) is chosen, as
  // a table cell is; a character the set lacks is told.
  Change FindCharacter();

 signals:
  void changed(const Change& change);

 private:
  // A picture of glyphs in a grid (any picture Qt reads) as a font to take
  // in, cut by the grid the user gives; refused with the file and the
  // reason, nullopt when the question is cancelled.
  std::optional<FontImport> ReadPictureSheet(const std::string& path);
  // The pictures Qt reads, by name: "*.bmp;*.png;..." and whether the path is one.
  static std::string PicturePatterns();
  static bool IsPictureName(const std::string& path);
  // A firmware font in C read by its row; a font of several bits a pixel
  // read again through the threshold the user gives. Refused with the file
  // and the reason, nullopt when the question is cancelled.
  std::optional<FontImport> ReadCFontFile(const std::string& path, const FormatRow& row);

  // stepName names the undo step the command records, if it changes the
  // document; a command without a name records one under a generic name.
  // A choice (of a glyph) is no change: it records no step of its own but
  // is taken into the steps beside it (History::EndWithoutStep).
  Change Run(const QString& stepName, const std::function<Change()>& command,
             History::Reach reach = History::Reach::Document, bool choice = false);
  Change Run(const std::function<Change()>& command);
  // A command that never changes a glyph (the test programs check that it
  // does not): its step leaves the glyph store out.
  Change RunOnGrid(const QString& stepName, const std::function<Change()>& command) {
    return Run(stepName, command, History::Reach::Grid);
  }
  Change RunOnGrid(const std::function<Change()>& command);
  // A core note or reason that starts a message box, where it needs a
  // capital (after a file name or in the converter it follows a colon).
  static std::string AsSentence(const std::string& text);
  Change RunChoice(const std::function<Change()>& command) {
    return Run(QString(), command, History::Reach::Grid, true);
  }
  // What the set stands for on disk: the name the title shows, the set
  // file a save in place writes, and whether the set is as that file holds
  // it. A step that replaces the set keeps the one it replaced (FileSide
  // in editor.cpp), and an undo brings it back.
  struct DocumentFile {
    std::string name;
    std::string setPath;
    bool matchesFile = true;
  };
  DocumentFile CurrentDocumentFile() const;
  void RestoreDocumentFile(const DocumentFile& file);
  class FileSide;
  // The views after an undo or a redo.
  void ShowRestoredDocument(const DocumentDelta& step);
  // The information panel shows X, Y and KS as numbers.
  void ShowNumbersInPanel();
  // A part of a command shown before the command goes on (a field cleared
  // before its message box).
  void Publish(const Change& part);

  // Every thumbnail of the table is shown anew after this command (a new
  // size or count, a fill, a load); that ends a copy, though the copy
  // indicator stays as it is.
  void EndCopy() { m_ws.edit.CopyMode = false; }
  void ChooseToolNow(Tool tool);
  // Glyph g's advance becomes width(g): the current glyph's, and with
  // wholeSet those of glyphs 0 .. KS - 1.
  void ForGlyphWidths(bool wholeSet, const std::function<int(int glyph)>& width);
  Change TraceNow();
  Change SelectNow(int entry);
  // Glyph g chosen as a table cell chooses it: its row listed, the store armed.
  Change ChooseGlyphNow(int glyph);
  // Into Unicode or out of it (ChooseCodePage).
  Change ChangeUnicodePage(CodePage page);
  void ResizedNow();
  Change FillFromFontNow();
  Change LoadedNow();
  bool ChooseLoadFile(const std::string& filter, Change& change);
  void TakeLoadFile(const std::string& path, Change& change);
  Change LoadSetNow(Change change);
  Change LoadHexNow(Change change);
  Change SaveNow(const std::string& extension, const std::string& presetName,
                 const std::function<std::string(const Font&)>& write);
  // Asks for the page a Unicode set is written through when the row, which
  // indexes glyphs by a byte, refuses it without one (`format` as the user
  // knows the row); false when the user cancels.
  bool AskExportPage(const FormatRow& row, const std::string& format, OutputOptions& options);
  // The page that question proposes for the row, or none when it is not asked.
  std::optional<CodePage> ProposedExportPage(const FormatRow& row) const;

  Workspace& m_ws;
  Platform& m_platform;
  Raster m_shapeRaster{kMaxDots, kMaxDots};
  FillOptions m_fillOptions;
  // What the last fill has to tell, shown once its command has repainted.
  std::string m_fillNote;
  History m_history;
  bool m_setAvailable = false;
  std::string m_documentFileName;
  // The set file last loaded or saved (full path); empty when the set came
  // from elsewhere (a new set, a HEX file, an imported font).
  std::string m_setFilePath;
  // What the set's file holds; none after an undo brought back a set that
  // differed from its file then (what that file held is not kept), so the
  // set counts as modified until it is saved.
  std::optional<StoredSet> m_fileContent = StoredSet{};
  // An undo or a redo brought back another file name.
  bool m_fileRestored = false;
  int m_runDepth = 0;
  // The kind of the last export, offered first by the next one.
  int m_exportKind = 0;
  // The codes of the last export that took a part of the set; none for the whole set.
  std::optional<CodeRange> m_exportRange;
  // The page the last export of a Unicode set went through, proposed again.
  std::optional<CodePage> m_exportPage;
  // The grid of the last picture import, proposed again.
  SheetOptions m_sheetOptions;
  // The threshold of the last font of several bits a pixel, proposed again.
  int m_fontThreshold = CFontOptions{}.threshold;
};
