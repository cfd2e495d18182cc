/*
 * Turns the difference a command makes to the workspace into one undo step. Begin takes a
 * snapshot, the command runs, and End compares the two and pushes a DocumentStep, or
 * EndWithoutStep folds the difference into the neighbouring steps. Either ending without a Begin
 * changes nothing and reports ModelFacts::All. The steps refer to the workspace and to the
 * History's own callback, so they must not outlive them.
 */
#include "history.h"

#include <QUndoCommand>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

class DocumentStep : public QUndoCommand {
 public:
  DocumentStep(const QString& name, DocumentDelta delta, std::unique_ptr<StepSide> side,
               Workspace& ws, const History::Restored& restored)
      : QUndoCommand(name),
        m_delta(std::move(delta)),
        m_side(std::move(side)),
        m_ws(ws),
        m_restored(restored) {}

  // The command has already changed the document when its step is pushed,
  // and QUndoStack::push calls redo at once: that first call does nothing.
  void redo() override {
    if (!m_done) {
      m_done = true;
      return;
    }
    Apply(true);
  }

  void undo() override { Apply(false); }

  // A command that is no change, done just after this step (undone to its
  // start, before it): the step takes it in.
  void FollowedBy(const DocumentDelta& choice) { m_delta.Append(choice); }
  // The change arrives as start to choice and is stored inverted. If glyph 3 was current and 5 is
  // chosen, the step gains 5 to 3 at its front: redo first returns to 3, and undo ends at 5.
  void PrecededBy(const DocumentDelta& choice) { m_delta.Prepend(choice.Inverse()); }

  std::size_t HeldBytes() const {
    return sizeof(*this) - sizeof(m_delta) + m_delta.HeldBytes() +
           static_cast<std::size_t>(text().capacity()) * sizeof(QChar) +
           (m_side ? m_side->HeldBytes() : 0);
  }

 private:
  void Apply(bool forwards) {
    if (m_side) m_side->Leave();
    if (forwards)
      m_delta.Redo(m_ws);
    else
      m_delta.Undo(m_ws);
    if (m_side) m_side->Arrive();
    // Runs last, so the callback finds both the document and the side switched. It gets the same
    // delta for an undo as for a redo.
    if (m_restored) m_restored(m_delta);
  }

  DocumentDelta m_delta;
  std::unique_ptr<StepSide> m_side;
  Workspace& m_ws;
  const History::Restored& m_restored;
  bool m_done = false;
};

}  // namespace

History::History(Workspace& ws, Restored restored) : m_ws(ws), m_restored(std::move(restored)) {
  // QUndoStack accepts a limit only while it is empty, hence here.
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

DocumentDelta History::Finish(const QString& stepName) {
  // The same condition as in Begin, so glyphs are compared only when the snapshot took them. The
  // flag must therefore not change between the two calls.
  const bool glyphs = m_reach == Reach::Document || gCheckGridReach;
  DocumentDelta delta = DocumentDelta::Between(m_before, m_ws, glyphs);
  m_begun = false;
  if (m_reach == Reach::Grid && delta.ChangedGlyphCount() > 0) {
    std::fprintf(stderr, "the grid command \"%s\" changed %d glyphs\n",
                 stepName.toUtf8().constData(), delta.ChangedGlyphCount());
    std::abort();
  }
  return delta;
}

ModelFacts History::End(const QString& stepName, std::unique_ptr<StepSide> side) {
  if (!m_begun) return ModelFacts::All();
  DocumentDelta delta = Finish(stepName);
  // Worked out before the push, which moves the delta away.
  const ModelFacts facts = ModelFacts::Of(delta, m_ws.font.X, m_ws.font.Y);
  if (m_record && (!delta.IsEmpty() || (side && side->Differs())))
    m_stack.push(new DocumentStep(stepName, std::move(delta), std::move(side), m_ws, m_restored));
  return facts;
}

namespace {
// The steps are all DocumentSteps, and the stack's own: changing one in
// place changes nothing the stack keeps of it.
DocumentStep* StepAt(QUndoStack& stack, int index) {
  return const_cast<DocumentStep*>(static_cast<const DocumentStep*>(stack.command(index)));
}
}  // namespace

ModelFacts History::EndWithoutStep() {
  if (!m_begun) return ModelFacts::All();
  const DocumentDelta delta = Finish("a glyph chosen");
  if (m_record && !delta.IsEmpty()) {
    // The index counts the steps in force. With five steps and two undone it is 3: step 2 was done
    // last and step 3 is redone next. At either end of the stack one neighbour is missing.
    const int index = m_stack.index();
    if (index > 0) StepAt(m_stack, index - 1)->FollowedBy(delta);
    if (index < m_stack.count()) StepAt(m_stack, index)->PrecededBy(delta);
  }
  return ModelFacts::Of(delta, m_ws.font.X, m_ws.font.Y);
}

std::size_t History::HeldBytes() const {
  std::size_t held = 0;
  for (int i = 0; i < m_stack.count(); ++i)
    held += static_cast<const DocumentStep*>(m_stack.command(i))->HeldBytes();
  return held;
}
