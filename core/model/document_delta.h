#pragma once
// One step of the undo history: what a command changed in the document, and
// nothing else, so that a thousand steps of the largest set stay small.
//
// The editor takes a DocumentSnapshot before a command and, after it, keeps
// DocumentDelta::Between(snapshot, ws) unless it IsEmpty. Undo applies it
// backwards, Redo forwards. A changed glyph is held as the XOR of its 32 x 32
// dots bit-packed (128 bytes), the EditMatrix likewise, and every other part
// the step changed as its value before and after. The 32 x 32 dots, not only
// X by Y: dots outside the size are kept on purpose (a later X+ shows them)
// and a step must give them back too.
//
// What a step covers, by type: the font (Font), the editing session
// (EditSession), the view marks (ViewMarks, the mode line among them: it is
// built only by the new set, the loads and the settings window's "Закрыть",
// so after X+ it still names the old size, and undo must bring back what it
// said then) and where the set came from (SetSource). Not the tool and its
// traced shape (ToolState: a shape not yet merged is no step) nor the file
// names (FileNames: saving is no step).
//
// Size: a step that changes all 256 glyphs (a set-wide transform, a load)
// holds 256 x 129 bytes plus about 200 of its own, so 1000 such steps stay
// under 34 MB. A dot that is neither 0 nor 1 cannot be bit-packed; a glyph
// holding one is kept as 1024 raw bytes instead, still exact. No reader and no
// command puts such a dot into a set (LoadedSetFault refuses it).

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/workspace.h"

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

// A part of the document before and after a step, held only when the step
// changed it (most steps change dots alone).
template <typename T>
class PartChange {
 public:
  static PartChange Between(const T& before, const T& after) {
    PartChange change;
    if (!(before == after)) change.m_change = std::make_shared<const Pair>(Pair{before, after});
    return change;
  }
  // This change followed by `later`, which starts where this one ends.
  PartChange Then(const PartChange& later) const {
    if (!later) return *this;
    if (!*this) return later;
    return Between(before(), later.after());
  }
  PartChange Inverse() const { return *this ? Between(after(), before()) : PartChange{}; }
  explicit operator bool() const { return m_change != nullptr; }
  const T& before() const { return m_change->before; }
  const T& after() const { return m_change->after; }

 private:
  struct Pair {
    T before;
    T after;
  };
  std::shared_ptr<const Pair> m_change;
};

// Dots [column][row] as kMaxDots bits a column: dot (c, r) is bit r % 8 of
// byte kPartsOfAColumn * c + r / 8.
constexpr int kPartsOfAColumn = kMaxDots / 8;
using PackedDots = std::array<uint8_t, kMaxDots * kPartsOfAColumn>;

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
  int ChangedGlyphCount() const;
  std::vector<int> ChangedGlyphs() const;  // ascending
  bool ChangesEditMatrix() const;
  // The grid cells (column, row) whose dots the step changed, when it holds
  // them bit-packed: nullopt for a raw one (any of them, then).
  std::optional<std::vector<Cell>> ChangedEditCells() const;
  bool ChangesShape() const { return m_shapeBefore != m_shapeAfter; }
  bool ChangesCodePage() const { return m_shapeBefore.Codes != m_shapeAfter.Codes; }
  bool ChangesMetrics() const { return static_cast<bool>(m_metrics); }
  bool ChangesSizes() const {
    return m_shapeBefore.X != m_shapeAfter.X || m_shapeBefore.Y != m_shapeAfter.Y;
  }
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
    return m_shapeBefore != m_shapeAfter || m_metrics || m_edit || m_view || m_source;
  }

 private:
  struct GlyphXor {
    uint8_t glyph;
    PackedDots bits;
  };
  // A glyph (0..255) or the EditMatrix (kEditMatrix) with a dot other than
  // 0 or 1 before or after.
  struct RawXor {
    uint16_t matrix;
    DotMatrix bytes;
  };
  static constexpr uint16_t kEditMatrix = kMaxGlyphs;

  void ApplyDots(Workspace& ws) const;
  bool ChangesNoGlyph() const { return m_glyphs.empty() && m_raw.empty(); }
  void XorEditMatrix(const DocumentDelta& other);
  void Apply(Workspace& ws, bool forwards) const;

  std::vector<GlyphXor> m_glyphs;  // in glyph order
  std::vector<RawXor> m_raw;
  bool m_editChanged = false;
  PackedDots m_editXor{};
  // The font but its dots, inline: it is small.
  FontShape m_shapeBefore;
  FontShape m_shapeAfter;
  PartChange<FontMetrics> m_metrics;
  PartChange<EditSession> m_edit;  // its EditMatrix cleared: the dots go above
  PartChange<ViewMarks> m_view;
  PartChange<SetSource> m_source;
};
