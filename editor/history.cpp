/*
 * Turns what a command changed into an undo step. Begin takes a snapshot, the command changes the
 * workspace, and End compares the two, reports the difference and, when asked, pushes it onto the
 * stack. Undo and redo apply that difference to the workspace and then run the restored callback.
 */
#include "history.h"

#include <QUndoCommand>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

class DocumentStep : public QUndoCommand {
 public:
  DocumentStep(const QString& name, DocumentDelta delta, Workspace& ws,
               const History::Restored& restored)
      : QUndoCommand(name), m_delta(std::move(delta)), m_ws(ws), m_restored(restored) {}

  // The command has already changed the document when its step is pushed,
  // and QUndoStack::push calls redo at once: that first call does nothing.
  void redo() override {
    if (!m_done) {
      m_done = true;
      return;
    }
    m_delta.Redo(m_ws);
    if (m_restored) m_restored(m_delta);
  }

  void undo() override {
    m_delta.Undo(m_ws);
    if (m_restored) m_restored(m_delta);
  }

  std::size_t HeldBytes() const {
    // The delta's own size is taken out because m_delta.HeldBytes accounts for it.
    return sizeof(*this) - sizeof(m_delta) + m_delta.HeldBytes() +
           static_cast<std::size_t>(text().capacity()) * sizeof(QChar);
  }

 private:
  DocumentDelta m_delta;
  Workspace& m_ws;
  // Refers to the member of History, which is declared before m_stack and so outlives the steps.
  const History::Restored& m_restored;
  bool m_done = false;
};

}  // namespace

History::History(Workspace& ws, Restored restored) : m_ws(ws), m_restored(std::move(restored)) {
  // Qt accepts a limit only while the stack is empty, so it is set here.
  m_stack.setUndoLimit(kStepLimit);
}

namespace {
bool gCheckGridReach = false;
}  // namespace

void History::CheckGridReach(bool on) { gCheckGridReach = on; }

void History::Begin(bool record, Reach reach) {
  m_reach = reach;
  m_before.Take(m_ws, reach == Reach::Document || gCheckGridReach);
  m_begun = true;
  m_record = record;
}

ModelFacts History::End(const QString& stepName) {
  // Without a snapshot there is nothing to compare, so everything is reported as changed.
  if (!m_begun) return ModelFacts::All();
  // Must match the condition in Begin: glyphs can be compared only if the snapshot took them.
  const bool glyphs = m_reach == Reach::Document || gCheckGridReach;
  DocumentDelta delta = DocumentDelta::Between(m_before, m_ws, glyphs);
  m_begun = false;
  if (m_reach == Reach::Grid && delta.ChangedGlyphCount() > 0) {
    std::fprintf(stderr, "the grid command \"%s\" changed %d glyphs\n",
                 stepName.toUtf8().constData(), delta.ChangedGlyphCount());
    std::abort();
  }
  // Has to come before the push, which moves delta away.
  const ModelFacts facts = ModelFacts::Of(delta, m_ws.font.X, m_ws.font.Y);
  if (m_record && !delta.IsEmpty())
    m_stack.push(new DocumentStep(stepName, std::move(delta), m_ws, m_restored));
  return facts;
}

std::size_t History::HeldBytes() const {
  std::size_t held = 0;
  // The cast relies on End pushing nothing but DocumentStep; no other command may be pushed
  // through stack().
  for (int i = 0; i < m_stack.count(); ++i)
    held += static_cast<const DocumentStep*>(m_stack.command(i))->HeldBytes();
  return held;
}
