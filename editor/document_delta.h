#pragma once
// One step of the undo history: what a command changed in the document, and
// nothing else, so that a thousand steps of the largest set stay small.
//
// The editor takes a DocumentSnapshot before a command and, after it, keeps
// DocumentDelta::Between(snapshot, ws) unless it IsEmpty. Undo applies it
// backwards, Redo forwards. The font's part is a FontDelta (model/
// font_delta.h); the EditMatrix is held as its XOR the same way, and every
// other part the step changed as its value before and after.
//
// What a step covers, by type: the font (Font), the editing session
// (EditSession), the view marks (ViewMarks, the mode line among them: it is
// built only by the new set, the loads and the settings window's "Закрыть",
// so after X+ it still names the old size, and undo must bring back what it
// said then) and where the set came from (SetSource). Not the tool and its
// traced shape (ToolState: a shape not yet merged is no step) nor the file
// names (FileNames: saving is no step).

#include <cstddef>
#include <optional>
#include <vector>

#include "model/font_delta.h"
#include "workspace.h"

// The document as it was before a command: every part the history covers,
// by its type, so that a member added to a part is covered with it. A plain
// copy (about 260 KB): taking it must cost next to nothing, as every command
// takes one.
struct DocumentSnapshot {
  Font font;
  EditSession edit;
  ViewMarks view;
  SetSource source;

  static DocumentSnapshot Of(const Workspace& ws);
  // The same into this one, without a second copy of the glyphs; without
  // the glyphs at all unless `glyphs`, the store keeping what it held.
  void Take(const Workspace& ws, bool glyphs = true);
};

// True when a and b agree in every part a step covers.
bool SameDocument(const Workspace& a, const Workspace& b);

class DocumentDelta {
 public:
  DocumentDelta() = default;  // the empty step

  // Without `glyphs`, the glyph store is taken as unchanged and not looked
  // at (a snapshot taken without it).
  static DocumentDelta Between(const DocumentSnapshot& before, const Workspace& after,
                               bool glyphs = true);

  // ASSUMPTION: ws is in the state after the step (for Undo) or before it
  // (for Redo) in every member the step changed: steps are undone in the
  // reverse order of recording and redone in their order, as on a stack.
  // A step writes only the members it changed; any other keeps what it holds.
  void Undo(Workspace& ws) const;
  void Redo(Workspace& ws) const;

  // The change of this step followed by `later` (which starts where this
  // one ends), as one step; and the change that takes it back. A command
  // that is no change of its own (a glyph chosen) is folded into the steps
  // beside it this way, so that they still undo and redo from where it left
  // the document.
  DocumentDelta Then(const DocumentDelta& later) const;
  DocumentDelta Inverse() const;
  // As *this = Then(later) and *this = earlier.Then(*this), in place: a
  // step of all 256 glyphs takes in a choice without a copy of its dots.
  void Append(const DocumentDelta& later);
  void Prepend(const DocumentDelta& earlier);

  // Nothing changed: the command records no step.
  bool IsEmpty() const;
  // The memory the step holds: the object itself and what it owns on the heap.
  std::size_t HeldBytes() const;

  // What the step changes, so that a refresh can repaint only that.
  int ChangedGlyphCount() const { return m_font.ChangedGlyphCount(); }
  std::vector<int> ChangedGlyphs() const { return m_font.ChangedGlyphs(); }  // ascending
  bool ChangesEditMatrix() const { return m_editChanged || !m_editRaw.empty(); }
  // The grid cells (column, row) whose dots the step changed.
  std::optional<std::vector<Cell>> ChangedEditCells() const;
  bool ChangesShape() const { return m_font.ChangesShape(); }
  // Which glyphs the set holds: characters added or removed, a set taken
  // into Unicode or out of it.
  bool ChangesKeys() const { return m_font.ChangesKeys(); }
  bool ChangesCodePage() const { return m_font.ChangesCodePage(); }
  bool ChangesMetrics() const { return m_font.ChangesMetrics(); }
  bool ChangesSizes() const { return m_font.ChangesSizes(); }
  // Copy mode was off before the step and is on after it.
  bool StartsCopyMode() const {
    return m_edit && !m_edit.before().CopyMode && m_edit.after().CopyMode;
  }
  bool ChangesSession() const { return static_cast<bool>(m_edit); }
  bool ChangesView() const { return static_cast<bool>(m_view); }
  bool ChangesSource() const { return static_cast<bool>(m_source); }
  // Anything but dots: the sizes, the layout, the session's place, the view
  // marks or the set's source.
  bool ChangesMoreThanDots() const {
    return m_font.ChangesMoreThanDots() || m_edit || m_view || m_source;
  }

 private:
  void XorEditMatrix(const DocumentDelta& other);
  void Apply(Workspace& ws, bool forwards) const;

  FontDelta m_font;
  bool m_editChanged = false;
  PackedDots m_editXor{};
  // The EditMatrix with a dot other than 0 or 1 before or after, side by side.
  std::vector<DotMatrix> m_editRaw;
  PartChange<EditSession> m_edit;  // its EditMatrix cleared: the dots go above
  PartChange<ViewMarks> m_view;
  PartChange<SetSource> m_source;
};
