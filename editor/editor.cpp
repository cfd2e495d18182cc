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
  m_ws.view.BrowseRow = 0;
  m_ws.font.ClearGlyphSet();
  m_ws.edit.EditMatrix = DotMatrix{};
  m_ws.tool.OverlayMatrix = DotMatrix{};
}

Change Editor::Run(const std::function<Change()>& command) { return Run(tr("Изменение"), command); }

Change Editor::Run(const QString& stepName, const std::function<Change()>& command) {
  // A command run from within another is part of that one's step.
  const bool outermost = m_runDepth == 0;
  if (outermost) m_history.Begin(m_setAvailable);
  if (beforeCommand) beforeCommand();
  ++m_runDepth;
  Change change = command();
  --m_runDepth;
  if (outermost) {
    change.facts = m_history.End(stepName);
    if (change.enableEditing) m_setAvailable = true;
    if (change.documentFile) {
      const std::string& path = *change.documentFile;
      m_documentFileName = path.substr(path.rfind('/') + 1);
      m_history.MarkClean();
      m_fileContent = StoredSet::Of(m_ws.font);
    }
  }
  if (afterCommand) afterCommand(change);
  emit changed(change);
  // After the repaint, so that the note stands over the set it speaks of.
  if (!m_fillNote.empty()) m_platform.ShowMessage(std::exchange(m_fillNote, {}));
  return change;
}

bool Editor::IsModified() const { return m_setAvailable && !m_fileContent.Matches(m_ws.font); }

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

void Editor::RepaintThumbnails(Change& change) {
  m_ws.edit.CopyMode = false;
  change.thumbnails = true;
}

Change Editor::RestoredChange() const {
  Change change;
  change.document = true;
  change.widthText = std::to_string(m_ws.font.X);
  change.heightText = std::to_string(m_ws.font.Y);
  change.countText = change.countFieldText = std::to_string(m_ws.font.KS);
  change.newSetFields = true;
  change.modeLine = true;
  change.grid = change.cells = true;
  change.browse = change.table = change.thumbnails = true;
  change.copyIndicatorOn = m_ws.edit.CopyMode;
  change.facts = ModelFacts::All();
  return change;
}

Change Editor::RestoredChange(const DocumentDelta& step) const {
  Change change = RestoredChange();
  change.facts = ModelFacts::Of(step);
  if (step.ChangesMoreThanDots()) return change;
  // The sizes, the glyph shown and the layout stayed: no view is drawn anew
  // but the pictures of the dots that changed.
  change.grid = change.browse = change.table = false;
  change.cells = step.ChangesEditMatrix();
  change.thumbnails = change.browseThumbnails = step.ChangedGlyphCount() > 0;
  if (change.thumbnails) return change;
  // Only the grid's dots: the texts, the marks, the copy indicator and the
  // layout are as they were, and only the dots' pictures follow; one dot
  // is one cell, as when it was pressed.
  Change dots;
  dots.facts = change.facts;
  dots.cells = change.cells;
  if (const auto cells = step.ChangedEditCells(); cells && cells->size() == 1 &&
                                                  cells->front().column < m_ws.font.X &&
                                                  cells->front().row < m_ws.font.Y) {
    dots.cells = false;
    dots.oneCell = cells->front();
  }
  return dots;
}

void Editor::ShowRestoredDocument(const DocumentDelta& step) { emit changed(RestoredChange(step)); }

void Editor::Publish(const Change& part) { emit changed(part); }
