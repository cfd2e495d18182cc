// The set file and HEX file commands of the main window.

#include <QFileInfo>
#include <QLabel>
#include <optional>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit4.h"
#include "file_io.h"
#include "hex_file.h"
#include "set_file.h"

namespace {

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The save dialog asked about the name as chosen; with the extension
// appended it may name another file that already exists.
bool MayWrite(Platform& platform, const std::string& path, bool appended) {
  return !appended || !QFileInfo::exists(QString::fromStdString(path)) ||
         platform.ConfirmReplace(path);
}

std::string SizeStem(const Workspace& ws) {
  return std::to_string(ws.X) + "x" + std::to_string(ws.Y) + "_" + std::to_string(ws.KS) + "_";
}

}  // namespace

bool MainForm::ChooseLoadFile(const std::string& filter) {
  auto path = m_platform.OpenFile(filter);
  m_ws.LoadFileName = path.value_or(std::string());
  if (path) Label16->setText(QString::fromStdString(m_ws.LoadFileName));
  return path.has_value();
}

void MainForm::ResetViewsForLoad() {
  ClearShapeRaster();
  DrawGrid();
  DrawBrowse();
  DrawTable();
  SelectTool(Tool::Point);
  RepaintCells();
}

void MainForm::ShowLoadedSizes() {
  if (Form2 != nullptr) Form2->SetFields(m_ws.X, m_ws.Y, m_ws.KS);
  ShowSizes(QString::number(m_ws.X), QString::number(m_ws.Y), QString::number(m_ws.KS));
}

void MainForm::ShowComposedModeName() {
  m_ws.ModeName = ComposeModeName(m_ws);
  SetModeLine(m_ws.ModeName);
}

void MainForm::N3Click() {
  // Off even when the dialog is cancelled: a later change of KS must not
  // render the font over a set the user meant to replace.
  m_ws.FromSystemFont = false;
  if (!ChooseLoadFile(".sam|*.sam")) return;

  // The file is read and the question put before any view is reset, so a
  // refused file leaves the set and its pictures exactly as they were.
  FileReadResult file = ReadWholeFile(m_ws.LoadFileName);
  if (!file.ok) {
    m_platform.ShowError(file.error);
    return;
  }
  ReadResult result =
      ReadSetFile(m_ws, file.bytes, [this] { return m_platform.ConfirmFormatMismatch(); });
  if (result.status != ReadStatus::Loaded && result.status != ReadStatus::Declined) {
    m_platform.ShowError(m_ws.LoadFileName + ": " + result.message);
    return;
  }

  if (result.loaded()) {
    // Grid, browse window and table are drawn for the loaded set right
    // here; drawing them for the reset first would only be drawn over.
    ClearShapeRaster();
    SelectTool(Tool::Point);
    ShowLoadedSizes();
    DrawGrid();
    // The grid shows what "Сохранить" would store: the edited dots stay.
    RepaintCells();
    DrawBrowse();
    DrawTable();
    setEnabled(true);
    Edit1->setEnabled(true);
  } else {
    ResetViewsForLoad();
  }
  RepaintTable();
  update();
  EnableEditingControls();
  ShowComposedModeName();
}

void MainForm::N4Click() {
  auto path = m_platform.SaveFile(".sam|*.sam", SizeStem(m_ws) + ".sam");
  if (!path) {
    m_ws.SaveFileName.clear();
    return;
  }
  m_ws.SaveFileName = *path;
  const bool appended = !EndsWith(m_ws.SaveFileName, "sam");
  if (appended) m_ws.SaveFileName += ".sam";
  if (!MayWrite(m_platform, m_ws.SaveFileName, appended)) return;
  if (auto error = SaveFileSafely(m_ws.SaveFileName, WriteSetFile(m_ws)))
    m_platform.ShowError(*error);
}

void MainForm::HEX1Click() {
  const std::string extension = std::string(".") + HexKindText(m_ws.Layout.hexKind);
  const std::string name = SizeStem(m_ws) + LayoutLetters(m_ws.Layout) + "_HEX_" + extension;
  auto path = m_platform.SaveFile(extension + "|*" + extension, name);
  if (!path) {
    m_ws.SaveFileName.clear();
    return;
  }
  m_ws.SaveFileName = *path;
  const bool appended = !EndsWith(m_ws.SaveFileName, extension);
  if (appended) m_ws.SaveFileName += extension;
  if (!MayWrite(m_platform, m_ws.SaveFileName, appended)) return;
  if (auto error = SaveFileSafely(m_ws.SaveFileName, WriteHexFile(m_ws)))
    m_platform.ShowError(*error);
}

void MainForm::HEX2Click() {
  if (!ChooseLoadFile(".heh;*heb|*.heh;*heb")) return;

  // The kind is decided once, from the name, so that gathering the bytes and
  // placing them can never disagree about it.
  std::optional<HexKind> kind = HexKindOfFileName(m_ws.LoadFileName);
  if (!kind) {
    m_platform.ShowError("Файл " + m_ws.LoadFileName +
                         ": вид HEX-файла определяется окончанием имени, «heh» или «heb»");
    return;
  }
  FileReadResult file = ReadWholeFile(m_ws.LoadFileName);
  if (!file.ok) {
    m_platform.ShowError(file.error);
    return;
  }
  ReadResult result = ReadHexFile(m_ws, file.bytes, *kind);
  if (result.status == ReadStatus::NotHex) return;
  if (!result.loaded()) {
    m_platform.ShowError(m_ws.LoadFileName + ": " + result.message);
    return;
  }

  if (Form4 != nullptr) Form4->FollowLayout();
  ClearShapeRaster();
  DrawBrowse();
  DrawTable();
  SelectTool(Tool::Point);
  DrawGrid();
  // The grid shows what "Сохранить" would store: the edited dots stay.
  RepaintCells();
  ShowLoadedSizes();
  setEnabled(true);
  Edit1->setEnabled(true);
  EnableEditingControls();
  RepaintTable();
  ShowComposedModeName();
}

void MainForm::Label15Click() {
  const auto& letters = m_ws.HexFileLetters;
  m_platform.ShowMessage(letters[0] + "  " + letters[1] + "  " + letters[2]);
}
