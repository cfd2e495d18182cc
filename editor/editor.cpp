// The gate every command passes (Run), unsaved work, and what an undo or a
// redo repaints. The commands live in editor_*.cpp by family.
#include "editor.h"

#include <utility>

Editor::Editor(Workspace& ws, Platform& platform)
    : m_ws(ws),
      m_platform(platform),
      m_history(ws, [this](const DocumentDelta& step) { ShowRestoredDocument(step); }) {
  m_ws.view.ModeName = "5x7_256_VLS.heh";
  m_ws.font.X = 5;
  m_ws.font.Y = 7;
  m_ws.font.KS = 256;
  m_ws.panel = PanelTexts{};
  m_ws.view.BrowseRow = 0;
  m_ws.font.ClearGlyphSet();
  m_ws.edit.EditMatrix = DotMatrix{};
  m_ws.tool.OverlayMatrix = DotMatrix{};
}

Change Editor::Run(const std::function<Change()>& command) { return Run(tr("Изменение"), command); }

Change Editor::RunOnGrid(const std::function<Change()>& command) {
  return Run(tr("Изменение"), command, History::Reach::Grid);
}

// The file a step that replaced the set stands for on the side not in force.
class Editor::FileSide : public StepSide {
 public:
  // `differs`: held is not the file the set stands for after the step.
  FileSide(Editor& editor, DocumentFile held, bool differs)
      : m_editor(editor), m_held(std::move(held)), m_differs(differs) {}
  void Leave() override { m_leaving = m_editor.CurrentDocumentFile(); }
  void Arrive() override {
    m_editor.RestoreDocumentFile(m_held);
    m_held = std::move(m_leaving);
  }
  std::size_t HeldBytes() const override {
    return sizeof(*this) + m_held.name.capacity() + m_held.setPath.capacity() +
           m_leaving.name.capacity() + m_leaving.setPath.capacity();
  }
  bool Differs() const override { return m_differs; }

 private:
  Editor& m_editor;
  DocumentFile m_held;
  DocumentFile m_leaving;
  bool m_differs;
};

Editor::DocumentFile Editor::CurrentDocumentFile() const {
  return {m_documentFileName, m_setFilePath, !IsModified()};
}

void Editor::RestoreDocumentFile(const DocumentFile& file) {
  m_fileRestored = m_fileRestored || file.name != m_documentFileName;
  m_documentFileName = file.name;
  m_setFilePath = file.setPath;
  // The set is as it was when it was left: what its file held then is
  // what it holds now only if it matched the file then.
  m_fileContent = file.matchesFile ? std::optional(StoredSet::Of(m_ws.font)) : std::nullopt;
}

Change Editor::Run(const QString& stepName, const std::function<Change()>& command,
                   History::Reach reach, bool choice) {
  // A command run from within another is part of that one's step.
  const bool outermost = m_runDepth == 0;
  const bool wasAvailable = m_setAvailable;
  std::optional<ToolState> toolBefore;
  std::optional<PanelTexts> panelBefore;
  std::optional<DocumentFile> fileBefore;
  if (outermost) {
    m_history.Begin(m_setAvailable, reach);
    toolBefore = m_ws.tool;
    panelBefore = m_ws.panel;
    // Its match with the file is asked only of a command that replaced the set.
    fileBefore = DocumentFile{m_documentFileName, m_setFilePath};
  }
  if (beforeCommand) beforeCommand();
  ++m_runDepth;
  Change change = command();
  --m_runDepth;
  if (outermost) {
    std::unique_ptr<StepSide> side;
    // A save names the set anew but is no step; a replacement is one.
    if (change.documentFile && (change.loaded || change.newSet)) {
      fileBefore->matchesFile =
          wasAvailable && m_fileContent && m_fileContent->Matches(m_history.before().font);
      const std::string& path = *change.documentFile;
      const bool differs = fileBefore->name != path.substr(path.rfind('/') + 1) ||
                           fileBefore->setPath != m_setFilePath || !fileBefore->matchesFile;
      side = std::make_unique<FileSide>(*this, *fileBefore, differs);
    }
    change.facts = choice ? m_history.EndWithoutStep() : m_history.End(stepName, std::move(side));
    change.facts.tool = toolBefore->ActiveTool != m_ws.tool.ActiveTool;
    change.facts.traced = toolBefore->OverlayMatrix != m_ws.tool.OverlayMatrix;
    change.facts.panel = *panelBefore != m_ws.panel;
    change.facts.available = !wasAvailable && m_setAvailable;
    if (change.documentFile) {
      const std::string& path = *change.documentFile;
      m_documentFileName = path.substr(path.rfind('/') + 1);
      m_history.MarkClean();
      m_fileContent = StoredSet::Of(m_ws.font);
    }
    change.facts.file = fileBefore->name != m_documentFileName;
  }
  if (afterCommand) afterCommand(change);
  emit changed(change);
  // After the repaint, so that the note stands over the set it speaks of.
  if (!m_fillNote.empty()) m_platform.ShowMessage(AsSentence(std::exchange(m_fillNote, {})));
  return change;
}

std::string Editor::AsSentence(const std::string& text) {
  QString sentence = QString::fromStdString(text);
  if (!sentence.isEmpty()) sentence[0] = sentence[0].toUpper();
  return sentence.toStdString();
}

bool Editor::IsModified() const {
  return m_setAvailable && (!m_fileContent || !m_fileContent->Matches(m_ws.font));
}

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

void Editor::ShowNumbersInPanel() {
  m_ws.panel.Width = std::to_string(m_ws.font.X);
  m_ws.panel.Height = std::to_string(m_ws.font.Y);
  m_ws.panel.Count = std::to_string(m_ws.font.KS);
}

void Editor::ShowRestoredDocument(const DocumentDelta& step) {
  Change change;
  change.restored = true;
  change.facts = ModelFacts::Of(step, m_ws.font.X, m_ws.font.Y);
  change.facts.file = std::exchange(m_fileRestored, false);
  // Undone, a copy's start is no start: the views show copy mode as it is.
  change.facts.copyStarted = false;
  if (change.DocumentAnew()) {
    ShowNumbersInPanel();
    change.facts.panel = true;
  }
  emit changed(change);
}

void Editor::Publish(const Change& part) { emit changed(part); }
