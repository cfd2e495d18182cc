#pragma once
// The font's part of one step of the undo history: what a command changed
// in the font, and nothing else, so that a thousand steps of the largest set
// stay small. The editor's step (editor/document_delta.h) holds one beside
// the parts of the editing session it covers.
//
// A changed glyph is held as the XOR of its top left 32 x 32 dots bit-packed
// (128 bytes), or of all its 64 x 64 (512 bytes) when the change reaches
// past them, and the sizes, layout, page and metrics as their values before
// and after. All the dots, not only X by Y: dots outside the size are kept on
// purpose (a later X+ shows them) and a step must give them back too.
//
// A step that changes which glyphs a set holds (characters added or
// removed, a set turned Unicode or back) is held as the glyphs that left
// and those that came, each bit-packed and keyed by its place, the rest
// found again by character; and two steps joined where one of them is such
// a step are held side by side, applied in turn.
//
// Size: a step that changes all 256 glyphs (a set-wide transform, a load)
// holds 256 x 129 bytes plus about 200 of its own in a set of at most 32 by
// 32, so 1000 such steps stay under 34 MB; 256 x 513 past 32, under 132 MB.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/font.h"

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
  // What the change holds, given what its values hold on the heap:
  // make_shared puts two counts and a vtable beside the pair.
  template <typename HeapOf>
  std::size_t HeldBytes(HeapOf heapOf) const {
    if (!*this) return 0;
    return 2 * sizeof(T) + 2 * sizeof(long) + sizeof(void*) + heapOf(before()) + heapOf(after());
  }

 private:
  struct Pair {
    T before;
    T after;
  };
  std::shared_ptr<const Pair> m_change;
};

// Heap bytes of a string, nothing when it lives inside the object.
std::size_t HeapBytes(const std::string& s);

// Dots [column][row] of the top left 32 x 32 as 32 bits a column: dot (c, r)
// is bit r % 8 of byte kPartsOfAColumn * c + r / 8. A change that reaches
// past them is held whole (a raw XOR), so that a step of a set of at most
// 32 by 32 holds 128 bytes a glyph as before glyphs grew to 64 by 64.
constexpr int kPackedSide = 32;
constexpr int kPartsOfAColumn = kPackedSide / 8;
using PackedDots = std::array<uint8_t, kPackedSide * kPartsOfAColumn>;

bool SameDots(const DotMatrix& a, const DotMatrix& b);
// The XOR of a and b bit-packed into out; false when it reaches past 32 x 32.
bool PackedXor(const DotMatrix& a, const DotMatrix& b, PackedDots& out);
void ApplyPacked(DotMatrix& dots, const PackedDots& bits);
// The XOR byte by byte, for dots that cannot be packed.
DotMatrix RawXorOf(const DotMatrix& a, const DotMatrix& b);
void ApplyRaw(DotMatrix& dots, const DotMatrix& bytes);

class FontDelta {
 public:
  FontDelta() = default;  // no change

  // Without `glyphs`, the glyph store is taken as unchanged and not looked
  // at (a font taken without it).
  static FontDelta Between(const Font& before, const Font& after, bool glyphs = true);

  // ASSUMPTION: font is in the state after the step (backwards) or before
  // it (forwards) in every member the step changed. A step writes only the
  // members it changed; any other keeps what it holds.
  void Apply(Font& font, bool forwards) const;

  // This change followed by `later` (which starts where this one ends); the
  // change that takes it back; and the first two in place.
  FontDelta Then(const FontDelta& later) const;
  FontDelta Inverse() const;
  void Append(const FontDelta& later);
  void Prepend(const FontDelta& earlier);

  bool IsEmpty() const { return ChangesNoGlyph() && !ChangesMoreThanDots(); }
  // Glyphs came or left: which glyph stands for which character changed.
  bool ChangesKeys() const { return m_rekey || m_parts; }
  // What the change owns on the heap.
  std::size_t HeapBytes() const;

  int ChangedGlyphCount() const;
  // Ascending; of a step that changes the keys, none (its shape changes).
  std::vector<int> ChangedGlyphs() const;
  // A glyph's dots, or whether its code is absent.
  bool ChangesNoGlyph() const {
    return m_glyphs.empty() && m_raw.empty() && !m_absent && !ChangesKeys();
  }
  bool ChangesShape() const { return m_shapeBefore != m_shapeAfter || ChangesKeys(); }
  bool ChangesCodePage() const { return m_shapeBefore.Codes != m_shapeAfter.Codes; }
  bool ChangesMetrics() const { return static_cast<bool>(m_metrics); }
  bool ChangesSizes() const {
    return m_shapeBefore.X != m_shapeAfter.X || m_shapeBefore.Y != m_shapeAfter.Y;
  }
  // The sizes, the layout, the page or the metrics.
  bool ChangesMoreThanDots() const { return ChangesShape() || ChangesMetrics(); }

 private:
  struct GlyphXor {
    uint16_t glyph;
    PackedDots bits;
  };
  // A glyph with a dot other than 0 or 1 before or after.
  struct RawXor {
    uint16_t glyph;
    DotMatrix bytes;
  };
  // One side of a change of keys: what it holds that the other side does
  // not (the rest is found again by character), so that a character added
  // to the largest set holds that character, not the set's lists.
  struct SideGlyphs {
    // Of a Unicode set, its characters the other side lacks, ascending.
    std::vector<char32_t> only;
    int size = 0;  // of the store
    // Glyphs, by place, not blank and not found on the other side with the
    // same character and dots; the dots themselves, ascending.
    std::vector<GlyphXor> packed;
    std::vector<RawXor> raw;
    // Widths, by place, not the default and not found on the other side
    // with the same character and width.
    std::vector<std::pair<uint16_t, uint8_t>> widths;
  };
  struct Rekey {
    SideGlyphs before;
    SideGlyphs after;
  };
  static FontDelta RekeyBetween(const Font& before, const Font& after);
  static void Rebuild(Font& font, const SideGlyphs& from, const SideGlyphs& to);
  std::vector<FontDelta> Parts() const;

  std::vector<GlyphXor> m_glyphs;  // in glyph order
  std::vector<RawXor> m_raw;
  // The font but its dots, inline: it is small.
  FontShape m_shapeBefore;
  FontShape m_shapeAfter;
  PartChange<FontMetrics> m_metrics;
  // The absent codes: a code that comes or goes is a change of its glyph.
  PartChange<CodeFlags> m_absent;
  std::shared_ptr<const Rekey> m_rekey;
  // Steps applied in turn; the members above then say what they change
  // together, and only these are applied.
  std::shared_ptr<const std::vector<FontDelta>> m_parts;
};
