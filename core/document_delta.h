#pragma once
// One step of the undo history: what a command changed in the document, and
// nothing else, so that a thousand steps of the largest set stay small.
//
// The editor takes a DocumentSnapshot before a command and, after it, keeps
// DocumentDelta::Between(snapshot, ws) unless it IsEmpty. Undo applies it
// backwards, Redo forwards. A changed glyph is held as the XOR of its 16 x 16
// dots bit-packed (32 bytes), the EditMatrix likewise, and every other member
// the step covers as its value before and after. The 16 x 16 dots, not only
// X by Y: dots outside the size are kept on purpose (a later X+ shows them)
// and a step must give them back too.
//
// What a step covers: every Workspace member except the traced shape and the
// drawing tool (OverlayMatrix, ActiveTool, Stage, HoverCell, AnchorCell: a
// shape not yet merged is no step), the file names (saving is no step) and
// the pending format question (MismatchPending, MismatchAnswer). ModeName is
// covered although it is built by ComposeModeName: it is built only by the
// new set, the loads and the settings window's "Закрыть", so after X+ or a
// new glyph count it still names the old size, and undo must bring back what
// it said then.
//
// Size: a step that changes all 256 glyphs (a set-wide transform, a load)
// holds 256 x 33 bytes plus about 200 of its own, so 1000 such steps stay
// under 9 MB. A dot that is neither 0 nor 1 cannot be bit-packed; a glyph
// holding one is kept as 256 raw bytes instead, still exact. No reader and no
// command puts such a dot into a set (LoadedSetFault refuses it).

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "workspace.h"

// The Workspace members a step covers, apart from the dots. Ints and flags
// only, so that a step keeps them inline; the rarely changed texts are apart.
struct DocumentScalars {
  int X = 0;
  int Y = 0;
  int KS = 0;
  int CurrentGlyph = 0;
  LayoutMode Layout;
  bool StoreArmed = false;
  bool CopyMode = false;
  bool FromSystemFont = false;
  int BrowseRow = 0;
  int HighlightRow = 0;
  int HighlightGlyph = 0;

  bool operator==(const DocumentScalars&) const = default;
};

struct DocumentTexts {
  std::string ModeName;
  ChosenFont Font;
  std::array<std::string, 3> HexFileLetters;

  bool operator==(const DocumentTexts&) const = default;
};

DocumentScalars ScalarsOf(const Workspace& ws);
DocumentTexts TextsOf(const Workspace& ws);

// The document as it was before a command. A plain copy (about 65 KB): taking
// it must cost next to nothing, as every command takes one.
struct DocumentSnapshot {
  GlyphStore GlyphSet{};
  DotMatrix EditMatrix{};
  DocumentScalars Scalars;
  DocumentTexts Texts;

  static DocumentSnapshot Of(const Workspace& ws);
};

// True when a and b agree in every member a step covers.
bool SameDocument(const Workspace& a, const Workspace& b);

// Dots [column][row] as 16 bits a column: dot (c, r) is bit r % 8 of byte
// 2c + r / 8.
using PackedDots = std::array<uint8_t, 32>;

class DocumentDelta {
 public:
  DocumentDelta() = default;  // the empty step

  static DocumentDelta Between(const DocumentSnapshot& before, const Workspace& after);

  // ASSUMPTION: ws is in the state after the step (for Undo) or before it
  // (for Redo) in every member the step changed: steps are undone in the
  // reverse order of recording and redone in their order, as on a stack.
  // A step writes only the members it changed; any other keeps what it holds.
  void Undo(Workspace& ws) const;
  void Redo(Workspace& ws) const;

  // Nothing changed: the command records no step.
  bool IsEmpty() const;
  // The memory the step holds: the object itself and what it owns on the heap.
  std::size_t HeldBytes() const;

  // What the step changes, so that a refresh can repaint only that.
  int ChangedGlyphCount() const;
  std::vector<int> ChangedGlyphs() const;  // ascending
  bool ChangesEditMatrix() const;
  bool ChangesScalars() const { return m_before != m_after; }
  bool ChangesTexts() const { return m_texts != nullptr; }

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
  struct TextChange {
    DocumentTexts before;
    DocumentTexts after;
  };

  void ApplyDots(Workspace& ws) const;

  std::vector<GlyphXor> m_glyphs;  // in glyph order
  std::vector<RawXor> m_raw;
  bool m_editChanged = false;
  PackedDots m_editXor{};
  DocumentScalars m_before;
  DocumentScalars m_after;
  std::shared_ptr<const TextChange> m_texts;  // null when the texts stayed
};
