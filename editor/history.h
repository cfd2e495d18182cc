#pragma once
// The undo history of the document: one QUndoStack step a command that
// changed it, holding only what changed (DocumentDelta).
//
// The editor calls Begin before a command and End after it. A step is kept
// only once a set is available: before that the windows show no set, and
// undoing into that state would show dots no one can edit.

#include <QObject>
#include <QUndoStack>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "change.h"
#include "document_delta.h"
#include "workspace.h"

// What a step restores beside the document, from outside it (the file a
// replaced set stood for). It holds the side of the step that is not in
// force: each undo and redo puts it in force and keeps the one it leaves.
class StepSide {
 public:
  virtual ~StepSide() = default;
  // Before the step's document change is applied: the side in force is kept.
  virtual void Leave() = 0;
  // After it: the side held is put in force.
  virtual void Arrive() = 0;
  virtual std::size_t HeldBytes() const = 0;
  // It differs from the side in force: a step is kept for it alone.
  virtual bool Differs() const = 0;
};

class History : public QObject {
  Q_OBJECT
 public:
  static constexpr int kStepLimit = 1000;

  // restored runs after every undo and redo, with ws in its new state and
  // the step that took it there.
  using Restored = std::function<void(const DocumentDelta& step)>;
  History(Workspace& ws, Restored restored);

  QUndoStack& stack() { return m_stack; }
  const QUndoStack& stack() const { return m_stack; }

  // What a command may change: the whole document, or anything but the
  // glyphs (the grid, the session, the tool, the view marks). The snapshot
  // of a Grid command leaves out the glyph store, a quarter of a megabyte:
  // the dots, the pointer's moves, the shapes and the selections go through
  // here at the pace of the mouse.
  enum class Reach { Document, Grid };
  // Takes the document as it is before a command; a step is recorded only
  // when asked.
  void Begin(bool record, Reach reach = Reach::Document);
  // What the command changed of the document; pushes the step named
  // stepName when it changed anything and Begin asked to record, with
  // what it restores beside the document.
  ModelFacts End(const QString& stepName, std::unique_ptr<StepSide> side = {});
  // What a command that is no change (a glyph chosen) changed of the
  // document. It records no step: when Begin asked to record, the steps on
  // either side take it in, so that undo and redo pass over it, and the
  // step undone before it comes back to where it left the document.
  ModelFacts EndWithoutStep();
  // The document as the command found it, between Begin and End.
  const DocumentSnapshot& before() const { return m_before; }
  // The document as it is now is the one last loaded or saved.
  void MarkClean() { m_stack.setClean(); }

  // What the steps on the stack hold, for the memory bound.
  std::size_t HeldBytes() const;

  // For the test programs: a Grid command is snapshot whole after all, and
  // one that changed a glyph stops the program, naming its step.
  static void CheckGridReach(bool on);

 private:
  // The command's change of the document, checked against its reach.
  DocumentDelta Finish(const QString& stepName);

  Workspace& m_ws;
  Restored m_restored;
  QUndoStack m_stack;
  // Kept from command to command and copied into, not built anew: it
  // holds the whole glyph store, and every command takes it.
  DocumentSnapshot m_before;
  Reach m_reach = Reach::Document;
  bool m_begun = false;
  bool m_record = false;
};
