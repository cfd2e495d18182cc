#include "editor.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "bdf_file.h"
#include "c_array.h"
#include "file_io.h"
#include "font_import.h"
#include "font_render.h"
#include "gfx_font.h"
#include "hex_file.h"
#include "reader_text.h"
#include "set_file.h"

namespace {

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Asked of the bytes: a name that is not UTF-8 would not survive a QString.
// A link counts, even a dangling one: replacing it is still a replacement.
bool NameExists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// Appends `extension` to a chosen name that does not end in `ending`, then
// asks before an existing file of that name is replaced: false when the
// user will not. The dialogs leave the question to this, so that it is put
// once, about the file that is written.
bool CompleteSaveName(Platform& platform, std::string& path, const std::string& extension,
                      const std::string& ending) {
  if (!EndsWith(path, ending)) path += extension;
  return !NameExists(path) || platform.ConfirmReplace(path);
}

// "myfont" of ".../myfont.sam" or "myfont.pcf.gz": the name a file made
// from the set is proposed under.
std::string StemOfFileName(std::string name) {
  name = name.substr(name.rfind('/') + 1);
  if (EndsWith(name, ".gz")) name.resize(name.size() - 3);
  if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

// The writer the exported files name.
constexpr const char* kEditorName = "rastrion";

// The chosen font before any choice: the substitute of "MS Sans Serif",
// 8 points, regular.
ChosenFont InitialFont() {
  ChosenFont font;
  font.face = "Liberation Sans";
  font.pointSize = 8;
  font.pixelSize = 0;
  return font;
}

// The table's thumbnails are repainted; that ends a copy, though the
// indicator stays as it is.
void RepaintThumbnails(Workspace& ws, Change& change) {
  ws.CopyMode = false;
  change.thumbnails = true;
}

}  // namespace

Change& Change::operator|=(const Change& later) {
  auto take = [](auto& mine, const auto& theirs) {
    if (theirs) mine = theirs;
  };
  take(widthText, later.widthText);
  take(heightText, later.heightText);
  take(countText, later.countText);
  take(countFieldText, later.countFieldText);
  take(clearNewSetField, later.clearNewSetField);
  take(oneCell, later.oneCell);
  take(storedGlyph, later.storedGlyph);
  take(selection, later.selection);
  take(copyIndicatorOn, later.copyIndicatorOn);
  take(documentFile, later.documentFile);
  for (auto [mine, theirs] : {std::pair{&clearCountField, later.clearCountField},
                              {&enableCountField, later.enableCountField},
                              {&newSetFields, later.newSetFields},
                              {&closeNewSet, later.closeNewSet},
                              {&modeLine, later.modeLine},
                              {&grid, later.grid},
                              {&cells, later.cells},
                              {&handCursor, later.handCursor},
                              {&focusKeySink, later.focusKeySink},
                              {&browse, later.browse},
                              {&table, later.table},
                              {&thumbnails, later.thumbnails},
                              {&toolFrames, later.toolFrames},
                              {&enableEditing, later.enableEditing},
                              {&enableMainWindow, later.enableMainWindow},
                              {&loadFileName, later.loadFileName},
                              {&layoutSwitches, later.layoutSwitches},
                              {&layoutPreview, later.layoutPreview},
                              {&layoutFrame, later.layoutFrame},
                              {&hexKind, later.hexKind},
                              {&browseThumbnails, later.browseThumbnails},
                              {&document, later.document}})
    *mine = *mine || theirs;
  return *this;
}

Editor::Editor(Workspace& ws, Platform& platform)
    : m_ws(ws),
      m_platform(platform),
      m_history(ws, [this](const DocumentDelta& step) { ShowRestoredDocument(step); }) {
  m_ws.ModeName = "5x7_256_VLS.heh";
  m_ws.X = 5;
  m_ws.Y = 7;
  m_ws.KS = 256;
  m_ws.BrowseRow = 0;
  m_ws.ClearGlyphSet();
  m_ws.EditMatrix = DotMatrix{};
  m_ws.OverlayMatrix = DotMatrix{};
}

Change Editor::Run(const std::function<Change()>& command) { return Run(tr("Изменение"), command); }

Change Editor::Run(const QString& stepName, const std::function<Change()>& command) {
  // A command run from within another is part of that one's step.
  const bool outermost = m_runDepth == 0;
  if (outermost) m_history.Begin(m_setAvailable);
  if (beforeCommand) beforeCommand();
  ++m_runDepth;
  const Change change = command();
  --m_runDepth;
  if (outermost) {
    m_history.End(stepName);
    if (change.enableEditing) m_setAvailable = true;
    if (change.documentFile) {
      const std::string& path = *change.documentFile;
      m_documentFileName = path.substr(path.rfind('/') + 1);
      m_history.MarkClean();
      m_fileContent = StoredSet::Of(m_ws);
    }
  }
  if (afterCommand) afterCommand(change);
  emit changed(change);
  // After the repaint, so that the note stands over the set it speaks of.
  if (!m_fillNote.empty()) m_platform.ShowMessage(std::exchange(m_fillNote, {}));
  return change;
}

bool Editor::IsModified() const { return m_setAvailable && !m_fileContent.Matches(m_ws); }

bool Editor::GridHoldsUnstoredDots() const { return m_setAvailable && GridDiffersFromGlyph(m_ws); }

bool Editor::MayDiscardWork() {
  if (!IsModified() && !GridHoldsUnstoredDots()) return true;
  switch (m_platform.AskSaveChanges()) {
    case Platform::UnsavedWork::Discard:
      return true;
    case Platform::UnsavedWork::Cancel:
      return false;
    case Platform::UnsavedWork::Save:
      break;
  }
  if (GridHoldsUnstoredDots()) StoreGlyph();
  return SaveSetInPlace().documentFile.has_value();
}

Change Editor::RestoredChange() const {
  Change change;
  change.document = true;
  change.widthText = std::to_string(m_ws.X);
  change.heightText = std::to_string(m_ws.Y);
  change.countText = change.countFieldText = std::to_string(m_ws.KS);
  change.newSetFields = true;
  change.modeLine = true;
  change.grid = change.cells = true;
  change.browse = change.table = change.thumbnails = true;
  change.copyIndicatorOn = m_ws.CopyMode;
  change.layoutSwitches = change.layoutPreview = change.layoutFrame = change.hexKind = true;
  return change;
}

Change Editor::RestoredChange(const DocumentDelta& step) const {
  Change change = RestoredChange();
  if (step.ChangesScalars() || step.ChangesTexts()) return change;
  // The sizes, the glyph shown and the layout stayed: no view is drawn anew
  // but the pictures of the dots that changed.
  change.grid = change.browse = change.table = false;
  change.cells = change.layoutPreview = step.ChangesEditMatrix();
  change.thumbnails = change.browseThumbnails = step.ChangedGlyphCount() > 0;
  return change;
}

void Editor::ShowRestoredDocument(const DocumentDelta& step) { emit changed(RestoredChange(step)); }

void Editor::Publish(const Change& part) { emit changed(part); }

// --- The edited glyph -----------------------------------------------------

Change Editor::PressDot(int column, int row, bool shownBlack) {
  return Run(tr("Точка"), [&] {
    Change change;
    if (m_ws.ActiveTool != Tool::Point || column < 0 || row < 0 || column >= m_ws.X ||
        row >= m_ws.Y)
      return change;
    m_ws.SetDot(column, row, shownBlack ? 0 : 1);
    change.oneCell = Cell{column, row};
    return change;
  });
}

Change Editor::StartCopyMode() {
  return Run(tr("Копирование"), [&] {
    Change change;
    if (m_ws.ActiveTool != Tool::Point) return change;
    m_ws.CopyMode = true;
    change.copyIndicatorOn = true;
    return change;
  });
}

Change Editor::ClearGlyph() {
  return Run(tr("Обнулить"), [&] {
    ClearDots(m_ws.EditMatrix, m_ws.X, m_ws.Y);
    Change change;
    change.cells = true;
    return change;
  });
}

Change Editor::InvertGlyph() {
  return Run(tr("Инверсия"), [&] {
    InvertDots(m_ws.EditMatrix, m_ws.X, m_ws.Y);
    Change change;
    change.cells = true;
    return change;
  });
}

Change Editor::StoreGlyph() {
  return Run(tr("Сохранить"), [&] {
    Change change;
    if (!m_ws.StoreArmed) return change;
    m_ws.CopyMode = false;
    m_ws.StoreGlyph();
    change.copyIndicatorOn = false;
    change.storedGlyph = m_ws.CurrentGlyph;
    return change;
  });
}

// --- Tools and shapes -------------------------------------------------------

Change Editor::ChooseToolNow(Tool tool) {
  m_ws.ActiveTool = tool;
  m_ws.Stage = ShapeStage::Fixed;
  m_ws.OverlayMatrix = DotMatrix{};
  Change change;
  change.toolFrames = true;
  change.cells = true;
  return change;
}

Change Editor::ChooseTool(Tool tool) {
  return Run([&] { return ChooseToolNow(tool); });
}

Change Editor::Shift(ShiftDirection direction) {
  return Run(tr("Сдвиг"), [&] {
    DotMatrix& m = m_ws.ActiveTool == Tool::Point ? m_ws.EditMatrix : m_ws.OverlayMatrix;
    Change change;
    change.cells = ShiftDots(m, m_ws.X, m_ws.Y, direction);
    return change;
  });
}

Change Editor::TraceNow() {
  Change change;
  if (!TraceShape(m_ws.ActiveTool, m_ws.AnchorCell, m_ws.HoverCell, m_ws.X, m_ws.Y, m_shapeRaster,
                  m_ws.OverlayMatrix)) {
    m_platform.ShowMessage("qwerty");
    return change;
  }
  change.cells = true;
  change.focusKeySink = true;
  return change;
}

Change Editor::MovePointer(int column, int row) {
  return Run([&] {
    if (column < 0 || column > m_ws.X - 1) return Change{};
    m_ws.HoverCell.column = column;
    if (row < 0 || row > m_ws.Y - 1) return Change{};
    m_ws.HoverCell.row = row;
    if (m_ws.ActiveTool == Tool::Point || m_ws.Stage == ShapeStage::Fixed) return Change{};
    return TraceNow();
  });
}

Change Editor::ClickShape() {
  return Run([&] {
    Change change;
    if (m_ws.ActiveTool == Tool::Point) return change;
    switch (m_ws.Stage) {
      case ShapeStage::Fixed:
        change.handCursor = true;
        m_ws.OverlayMatrix = DotMatrix{};
        m_shapeRaster.FillRect(0, 0, m_ws.X, m_ws.Y, colours::White);
        m_ws.AnchorCell = m_ws.HoverCell;
        if (InShapeRaster(m_ws.HoverCell))
          m_ws.OverlayMatrix[m_ws.HoverCell.column][m_ws.HoverCell.row] = 1;
        m_ws.Stage = ShapeStage::Tracking;
        change.cells = true;
        break;
      case ShapeStage::Tracking:
        m_ws.Stage = ShapeStage::Fixed;
        break;
      case ShapeStage::Idle:
        m_ws.AnchorCell = m_ws.HoverCell;
        m_ws.Stage = ShapeStage::Tracking;
        break;
    }
    return change;
  });
}

Change Editor::PressShapeKey(int character) {
  return Run(tr("Фигура"), [&] {
    if (character == 27)
      DiscardOverlay(m_ws.OverlayMatrix, m_ws.X, m_ws.Y);
    else if (character == 13)
      MergeOverlay(m_ws.EditMatrix, m_ws.OverlayMatrix, m_ws.X, m_ws.Y);
    m_ws.Stage = ShapeStage::Fixed;
    Change change;
    change.cells = true;
    return change;
  });
}

// --- Glyph selection --------------------------------------------------------

Change Editor::SelectNow(int entry) {
  Change change;
  if (entry < 0 || entry > 15 || m_ws.BrowseRow < 0 || m_ws.BrowseRow > 15) return change;
  const int n = m_ws.BrowseRow * 16 + entry;
  Change::Selection selection;
  selection.previous = m_ws.HighlightGlyph;
  selection.unmarkPrevious = m_ws.HighlightRow == m_ws.BrowseRow;
  selection.entry = entry;
  m_ws.CurrentGlyph = n;
  m_ws.HighlightRow = m_ws.BrowseRow;
  m_ws.HighlightGlyph = n;
  // In copy mode the grid holds the copy source and n is only the target.
  if (!m_ws.CopyMode) {
    selection.loadsGrid = true;
    m_ws.LoadGlyph(n);
    change.cells = true;
  }
  change.selection = selection;
  return change;
}

Change Editor::SelectEntry(int entry, bool armStore) {
  return Run(tr("Выбор символа"), [&] {
    Change change = SelectNow(entry);
    if (armStore) m_ws.StoreArmed = true;
    return change;
  });
}

Change Editor::SelectTableCell(int column, int row, bool rightButton) {
  return Run(rightButton && !m_ws.CopyMode ? tr("Копирование") : tr("Выбор символа"), [&] {
    Change change;
    if (column < 0 || column > 15 || row < 0 || row > 15) return change;
    m_ws.BrowseRow = row;
    change.browse = true;
    change.grid = !m_ws.CopyMode;
    change |= SelectNow(column);
    m_ws.StoreArmed = true;
    if (rightButton && !m_ws.CopyMode) {
      change.copyIndicatorOn = true;
      m_ws.CopyMode = true;
    }
    return change;
  });
}

// --- Sizes and count --------------------------------------------------------

Change Editor::ResizedNow() {
  Change change;
  change.grid = true;
  RepaintThumbnails(m_ws, change);
  // Unsaved dots in the grid are dropped: the grid shows the stored glyph.
  m_ws.LoadGlyph(m_ws.CurrentGlyph);
  change.cells = true;
  return change;
}

void Editor::ClearShapeRaster() {
  m_shapeRaster.FillRect(0, 0, m_ws.X - 1, m_ws.Y - 1, colours::White);
}

Change Editor::RefreshThumbnails() {
  return Run([&] {
    Change change;
    RepaintThumbnails(m_ws, change);
    return change;
  });
}

Change Editor::ReloadAtSize() {
  return Run([&] { return ResizedNow(); });
}

Change Editor::StepWidth(int step) {
  return Run(step > 0 ? tr("X+") : tr("X-"), [&] {
    if (m_ws.X + step < kMinSide || m_ws.X + step > kMaxDots) return Change{};
    m_ws.X += step;
    Change change = ResizedNow();
    change.widthText = std::to_string(m_ws.X);
    return change;
  });
}

Change Editor::StepHeight(int step) {
  return Run(step > 0 ? tr("Y+") : tr("Y-"), [&] {
    if (m_ws.Y + step < kMinSide || m_ws.Y + step > kMaxDots) return Change{};
    m_ws.Y += step;
    Change change = ResizedNow();
    change.heightText = std::to_string(m_ws.Y);
    return change;
  });
}

Change Editor::FillFromFontNow() {
  const FillReport report = RenderFontIntoGlyphSet(m_ws, m_fillOptions, fontProgress);
  if (std::string notes = FillNotes(m_fillOptions, report); !notes.empty())
    m_fillNote = std::move(notes);
  Change change;
  RepaintThumbnails(m_ws, change);
  return change;
}

Change Editor::EnterGlyphCount(const std::string& typed) {
  return Run(tr("Количество символов"), [&] {
    Change change;
    if (const auto refusal = CheckGlyphCount(typed)) {
      if (refusal->kind == GlyphCountRefusal::NotANumber) {
        m_platform.ShowError(refusal->message);
      } else {
        if (refusal->kind == GlyphCountRefusal::OutOfRange) {
          Change cleared;
          cleared.clearCountField = true;
          Publish(cleared);
        }
        m_platform.ShowMessage(refusal->message);
      }
      return change;
    }
    m_ws.KS = *ParseSignedDecimal(typed);
    change.countText = typed;
    ClearShapeRaster();
    change.grid = change.browse = change.table = true;
    RepaintThumbnails(m_ws, change);
    // Shows the EditMatrix on the new grid without reloading it: unsaved dots stay.
    change |= ChooseToolNow(Tool::Point);
    if (m_ws.FromSystemFont) change |= FillFromFontNow();
    return change;
  });
}

// --- New set ------------------------------------------------------------------

Change Editor::SetBecameAvailableNow(const std::string& x, const std::string& y,
                                     const std::string& count) {
  Change change;
  change.widthText = x;
  change.heightText = y;
  change.countText = count;
  change.countFieldText = count;
  change.enableCountField = true;
  change.enableMainWindow = true;
  change.enableEditing = true;
  change.modeLine = true;
  ClearShapeRaster();
  change.grid = change.browse = change.table = true;
  change |= ChooseToolNow(Tool::Point);
  return change;
}

Change Editor::NewSet(const std::string& x, const std::string& y, const std::string& count,
                      bool withFont) {
  return Run(tr("Новый набор"), [&] {
    Change change;
    if (const auto refusal = CheckNewSetFields(x, y, count)) {
      if (!refusal->empty) {
        Change cleared;
        cleared.clearNewSetField = refusal->field;
        Publish(cleared);
      }
      m_platform.ShowMessage(refusal->message);
      return change;
    }
    if (withFont) {
      const ChosenFont initial = m_ws.Font.face.empty() ? InitialFont() : m_ws.Font;
      const std::optional<ChosenFont> chosen = m_platform.ChooseFont(initial);
      if (!chosen) return change;
      m_ws.Font = *chosen;
    } else {
      m_ws.ClearGlyphSet();
    }
    m_ws.FromSystemFont = withFont;
    m_ws.X = *ParseDecimal(x);
    m_ws.Y = *ParseDecimal(y);
    m_ws.KS = *ParseDecimal(count);
    m_ws.ModeName = ComposeModeName(m_ws);
    for (DotMatrix& glyph : m_ws.GlyphSet) ClearDots(glyph, m_ws.X, m_ws.Y);
    m_ws.EditMatrix = DotMatrix{};
    m_ws.OverlayMatrix = DotMatrix{};
    change = SetBecameAvailableNow(x, y, count);
    change.closeNewSet = true;
    change.documentFile = std::string();
    m_setFilePath.clear();
    if (m_ws.FromSystemFont) {
      // The window goes before the fill starts, as the fill takes a while.
      Change closed;
      closed.closeNewSet = true;
      Publish(closed);
      change |= FillFromFontNow();
    }
    return change;
  });
}

Change Editor::FillFromFont() {
  return Run(tr("Заполнение из шрифта"), [&] { return FillFromFontNow(); });
}

Change Editor::CancelNewSet() {
  return Run([&] {
    Change change;
    change.enableMainWindow = true;
    change.enableEditing = true;
    change.closeNewSet = true;
    return change;
  });
}

// --- Files --------------------------------------------------------------------

bool Editor::ChooseLoadFile(const std::string& filter, Change& change) {
  auto path = m_platform.OpenFile(filter);
  m_ws.LoadFileName = path.value_or(std::string());
  if (!path) return false;
  TakeLoadFile(*path, change);
  return true;
}

void Editor::TakeLoadFile(const std::string& path, Change& change) {
  m_ws.LoadFileName = path;
  // Shown at once, before any question or message about the file.
  Change shown;
  shown.loadFileName = true;
  Publish(shown);
  change.loadFileName = true;
}

Change Editor::LoadedNow(bool followLayout) {
  Change change;
  change.layoutSwitches = followLayout;
  ClearShapeRaster();
  change |= ChooseToolNow(Tool::Point);
  change.newSetFields = true;
  change.widthText = std::to_string(m_ws.X);
  change.heightText = std::to_string(m_ws.Y);
  change.countText = change.countFieldText = std::to_string(m_ws.KS);
  // The grid shows what a store would write: the edited dots stay.
  change.grid = change.cells = change.browse = change.table = true;
  change.enableMainWindow = change.enableCountField = change.enableEditing = true;
  RepaintThumbnails(m_ws, change);
  m_ws.ModeName = ComposeModeName(m_ws);
  change.modeLine = true;
  change.documentFile = m_ws.LoadFileName;
  return change;
}

Change Editor::LoadSet() {
  return Run(tr("Загрузка набора"), [&] {
    Change change;
    // Off even when the dialog is cancelled: a later change of KS must not
    // render the font over a set the user meant to replace.
    m_ws.FromSystemFont = false;
    if (!ChooseLoadFile(".sam|*.sam", change)) return change;
    return LoadSetNow(change);
  });
}

Change Editor::LoadSetFrom(const std::string& path) {
  return Run(tr("Загрузка набора"), [&] {
    Change change;
    m_ws.FromSystemFont = false;
    TakeLoadFile(path, change);
    return LoadSetNow(change);
  });
}

Change Editor::LoadSetNow(Change change) {
  // The file is read and the question put before any view is reset, so a
  // refused file leaves the set and its pictures exactly as they were.
  FileReadResult file = ReadWholeFile(m_ws.LoadFileName);
  if (!file.ok) {
    m_platform.ShowError(file.error);
    return change;
  }
  ReadResult result = ReadSetFile(m_ws, file.bytes, [this](int fileX, int fileY) {
    return m_platform.ConfirmFormatMismatch(fileX, fileY);
  });
  if (result.status != ReadStatus::Loaded && result.status != ReadStatus::Declined) {
    m_platform.ShowError(m_ws.LoadFileName + ": " + result.message);
    return change;
  }
  if (result.loaded()) {
    change |= LoadedNow(false);
    m_setFilePath = m_ws.LoadFileName;
    return change;
  }
  // Declined: the set stays, its views start over.
  ClearShapeRaster();
  change.grid = change.browse = change.table = true;
  change |= ChooseToolNow(Tool::Point);
  RepaintThumbnails(m_ws, change);
  change.enableEditing = true;
  m_ws.ModeName = ComposeModeName(m_ws);
  change.modeLine = true;
  return change;
}

Change Editor::LoadHex() {
  return Run(tr("Загрузка HEX"), [&] {
    Change change;
    if (!ChooseLoadFile(".heh;*heb|*.heh;*heb", change)) return change;
    return LoadHexNow(change);
  });
}

Change Editor::LoadHexFrom(const std::string& path) {
  return Run(tr("Загрузка HEX"), [&] {
    Change change;
    TakeLoadFile(path, change);
    return LoadHexNow(change);
  });
}

Change Editor::LoadHexNow(Change change) {
  // The kind is decided once, from the name, so that gathering the bytes
  // and placing them can never disagree about it.
  std::optional<HexKind> kind = HexKindOfFileName(m_ws.LoadFileName);
  if (!kind) {
    // In pieces: the name is bytes and must reach the message unchanged.
    m_platform.ShowError(
        QCoreApplication::translate("Editor", "Файл ").toStdString() + m_ws.LoadFileName +
        QCoreApplication::translate(
            "Editor", ": вид HEX-файла определяется окончанием имени, «heh» или «heb»")
            .toStdString());
    return change;
  }
  FileReadResult file = ReadWholeFile(m_ws.LoadFileName);
  if (!file.ok) {
    m_platform.ShowError(file.error);
    return change;
  }
  ReadResult result = ReadHexFile(m_ws, file.bytes, *kind);
  if (result.status == ReadStatus::NotHex) return change;
  if (!result.loaded()) {
    m_platform.ShowError(m_ws.LoadFileName + ": " + result.message);
    return change;
  }
  change |= LoadedNow(true);
  m_setFilePath.clear();
  return change;
}

Change Editor::SaveNow(const std::string& extension, const std::string& presetName,
                       std::string (*write)(const Workspace&)) {
  auto path = m_platform.SaveFile(extension + "|*" + extension, presetName);
  if (!path) {
    m_ws.SaveFileName.clear();
    return {};
  }
  m_ws.SaveFileName = *path;
  // A set file's name needs only to end in "sam", as the open filter has it.
  const std::string ending = extension == ".sam" ? "sam" : extension;
  if (!CompleteSaveName(m_platform, m_ws.SaveFileName, extension, ending)) return {};
  if (auto error = SaveFileSafely(m_ws.SaveFileName, write(m_ws))) {
    m_platform.ShowError(*error);
    return {};
  }
  Change change;
  change.documentFile = m_ws.SaveFileName;
  return change;
}

Change Editor::SaveSet() {
  return Run([&] {
    Change change = SaveNow(".sam", SizeName(m_ws) + "_.sam", WriteSetFile);
    if (change.documentFile) m_setFilePath = *change.documentFile;
    return change;
  });
}

Change Editor::SaveSetInPlace() {
  if (m_setFilePath.empty()) return SaveSet();
  return Run([&] {
    if (auto error = SaveFileSafely(m_setFilePath, WriteSetFile(m_ws))) {
      m_platform.ShowError(*error);
      return Change{};
    }
    m_ws.SaveFileName = m_setFilePath;
    Change change;
    change.documentFile = m_setFilePath;
    return change;
  });
}

Change Editor::SaveHex() {
  return Run([&] {
    const std::string extension = std::string(".") + HexKindText(m_ws.Layout.hexKind);
    return SaveNow(extension,
                   SizeName(m_ws) + "_" + LayoutLetters(m_ws.Layout) + "_HEX_" + extension,
                   WriteHexFile);
  });
}

Change Editor::ImportFont() {
  std::string notes;
  const Change result = Run(tr("Импорт шрифта"), [&] {
    Change change;
    const QString filter = tr("Растровые шрифты") +
                           "|*.bdf;*.bdf.gz;*.pcf;*.pcf.gz;*.otb;*.psf;*.psf.gz;*.psfu;*.psfu.gz";
    const std::optional<std::string> path = m_platform.OpenFile(filter.toStdString());
    if (!path) return change;
    FontImport font = ImportFontFile(*path);
    // Asked only of a font that can be taken at all, and only when there is a choice.
    if (font.accepted && font.fittingStrikeSizes.size() > 1) {
      const std::optional<int> size = m_platform.ChooseFontSize(font.fittingStrikeCells);
      if (!size) return change;
      if (*size != font.strikeSize) font = ImportFontFile(*path, *size);
    }
    if (!font.accepted) {
      m_platform.ShowError(font.message);
      return change;
    }
    ApplyFontImport(m_ws, font);
    // As after a set load: a later change of KS must not render the
    // system font over the imported glyphs.
    m_ws.FromSystemFont = false;
    m_ws.LoadFileName = *path;
    change.loadFileName = true;
    change |= LoadedNow(false);
    m_setFilePath.clear();
    notes = FontImportNotes(font);
    return change;
  });
  // After the command, so that the set is on the screen while the notes are read.
  if (!notes.empty()) m_platform.ShowMessage(notes);
  return result;
}

Change Editor::ExportFont() {
  return Run([&] {
    struct Kind {
      QString description;
      std::string extension;
      std::string (*write)(const Workspace&, const std::string& name);
    };
    const Kind kinds[] = {
        {QStringLiteral("BDF"), ".bdf", WriteBdfFile},
        {QStringLiteral("Adafruit GFX"), ".h",
         [](const Workspace& ws, const std::string& name) {
           return WriteGfxFont(ws, name, kEditorName);
         }},
        {tr("Массив C"), ".c",
         [](const Workspace& ws, const std::string& name) {
           return WriteCArray(ws, name, false, kEditorName);
         }},
    };
    constexpr int kKinds = static_cast<int>(std::size(kinds));
    std::vector<std::string> filters;
    for (const Kind& kind : kinds)
      filters.push_back((kind.description + "|*").toStdString() + kind.extension);
    const int offered = std::clamp(m_exportKind, 0, kKinds - 1);
    const std::string stem =
        m_documentFileName.empty() ? SizeName(m_ws) + "_" : StemOfFileName(m_documentFileName);
    const std::optional<Platform::SaveChoice> choice =
        m_platform.SaveFileChoice(filters, offered, stem + kinds[offered].extension);
    if (!choice || choice->filter < 0 || choice->filter >= kKinds) {
      m_ws.SaveFileName.clear();
      return Change{};
    }
    // A name typed with an offered extension says the kind, whatever the filter.
    int chosen = choice->filter;
    for (int k = 0; k < kKinds; ++k)
      if (EndsWith(choice->path, kinds[k].extension)) chosen = k;
    m_exportKind = chosen;
    const Kind& kind = kinds[chosen];
    m_ws.SaveFileName = choice->path;
    if (!CompleteSaveName(m_platform, m_ws.SaveFileName, kind.extension, kind.extension))
      return Change{};
    // The converter names the font or array after its output file the same way.
    const std::string bytes = kind.write(m_ws, CIdentifierOfFileName(m_ws.SaveFileName));
    if (auto error = SaveFileSafely(m_ws.SaveFileName, bytes)) m_platform.ShowError(*error);
    return Change{};
  });
}

void Editor::SavePicture(const std::string& pngBytes, const std::string& presetName) {
  // No bytes would make an empty file that no viewer opens.
  if (pngBytes.empty()) {
    m_platform.ShowError(tr("Картинку не удалось закодировать в PNG").toStdString());
    return;
  }
  std::optional<std::string> path = m_platform.SaveFile(".png|*.png", presetName);
  if (!path) return;
  if (!CompleteSaveName(m_platform, *path, ".png", ".png")) return;
  if (auto error = SaveFileSafely(*path, pngBytes)) m_platform.ShowError(*error);
}

void Editor::ShowHexLetters() {
  const auto& letters = m_ws.HexFileLetters;
  m_platform.ShowMessage(letters[0] + "  " + letters[1] + "  " + letters[2]);
}

// --- Layout -------------------------------------------------------------------

Change Editor::ChooseOrientation(Orientation orientation) {
  return Run(tr("Расположение байтов"), [&] {
    m_ws.Layout.orientation = orientation;
    Change change;
    change.layoutPreview = change.layoutFrame = true;
    return change;
  });
}

Change Editor::ChooseByteOrder(ByteOrder order) {
  return Run(tr("Расположение байтов"), [&] {
    m_ws.Layout.byteOrder = order;
    Change change;
    change.layoutPreview = true;
    return change;
  });
}

Change Editor::ChooseBitOrder(BitOrder order) {
  return Run(tr("Расположение байтов"), [&] {
    m_ws.Layout.bitOrder = order;
    Change change;
    change.layoutPreview = true;
    return change;
  });
}

Change Editor::ToggleHexKind() {
  return Run(tr("Расположение байтов"), [&] {
    m_ws.Layout.hexKind = m_ws.Layout.hexKind == HexKind::heh ? HexKind::heb : HexKind::heh;
    Change change;
    change.hexKind = true;
    return change;
  });
}

Change Editor::CloseLayoutSettings() {
  return Run(tr("Расположение байтов"), [&] {
    m_ws.ModeName = ComposeModeName(m_ws);
    Change change;
    change.modeLine = true;
    change.enableMainWindow = true;
    return change;
  });
}

// --- Transforms -----------------------------------------------------------------

QString Editor::TransformName(GlyphTransform transform) {
  switch (transform) {
    case GlyphTransform::MirrorLeftRight:
      return tr("Отразить слева направо");
    case GlyphTransform::MirrorTopBottom:
      return tr("Отразить сверху вниз");
    case GlyphTransform::RotateClockwise:
      return tr("Повернуть на 90° по часовой");
    case GlyphTransform::RotateCounterClockwise:
      return tr("Повернуть на 90° против часовой");
    case GlyphTransform::ShiftLeft:
      return tr("Сдвинуть с переносом влево");
    case GlyphTransform::ShiftRight:
      return tr("Сдвинуть с переносом вправо");
    case GlyphTransform::ShiftUp:
      return tr("Сдвинуть с переносом вверх");
    case GlyphTransform::ShiftDown:
      return tr("Сдвинуть с переносом вниз");
    case GlyphTransform::Bolder:
      return tr("Жирнее");
  }
  return {};
}

Change Editor::Transform(GlyphTransform transform, bool wholeSet) {
  return Run(TransformName(transform), [&] {
    Change change;
    if (!TransformApplies(transform, m_ws.X, m_ws.Y)) return change;
    if (wholeSet) {
      TransformWholeSet(m_ws, transform);
      // Not RepaintThumbnails: a transform is no reason to end a copy.
      change.thumbnails = change.browseThumbnails = true;
    } else {
      TransformEditMatrix(m_ws, transform);
    }
    change.cells = true;
    return change;
  });
}
