#include "model/document_delta.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "model/members.h"

namespace {

constexpr uint64_t kLowBits = 0x0101010101010101;

// Eight dots, each 0 or 1, as they lie in memory; dot i becomes bit i.
uint8_t PackEight(uint64_t word) {
  if constexpr (std::endian::native == std::endian::little) {
    // Dot i is byte i: the multiplier moves its bit to bit 56 + i, every
    // product term to a bit of its own, so that nothing carries.
    return static_cast<uint8_t>((word * 0x0102040810204080) >> 56);
  } else {
    uint8_t dots[8];
    std::memcpy(dots, &word, sizeof(word));
    unsigned bits = 0;
    for (int i = 0; i < 8; ++i) bits |= unsigned(dots[i] & 1) << i;
    return static_cast<uint8_t>(bits);
  }
}

// The XOR of a and b bit-packed into out; false, and out unusable, when a dot
// of either is neither 0 nor 1.
bool PackedXor(const DotMatrix& a, const DotMatrix& b, PackedDots& out) {
  uint64_t stray = 0;
  for (int c = 0; c < kMaxDots; ++c)
    for (int part = 0; part < kPartsOfAColumn; ++part) {
      uint64_t wordA;
      uint64_t wordB;
      std::memcpy(&wordA, &a[c][8 * part], 8);
      std::memcpy(&wordB, &b[c][8 * part], 8);
      stray |= (wordA | wordB) & ~kLowBits;
      out[kPartsOfAColumn * c + part] = PackEight(wordA ^ wordB);
    }
  return stray == 0;
}

// Entry b holds bit i of b in its byte i, as laid out in memory: one XOR of a
// word gives a byte of packed bits back to its eight dots.
constexpr std::array<uint64_t, 256> kSpread = [] {
  std::array<uint64_t, 256> table{};
  for (int b = 0; b < 256; ++b) {
    std::array<uint8_t, 8> bytes{};
    for (int i = 0; i < 8; ++i) bytes[i] = (b >> i) & 1;
    table[b] = std::bit_cast<uint64_t>(bytes);
  }
  return table;
}();

void ApplyPacked(DotMatrix& dots, const PackedDots& bits) {
  for (int c = 0; c < kMaxDots; ++c)
    for (int part = 0; part < kPartsOfAColumn; ++part) {
      uint64_t word;
      std::memcpy(&word, &dots[c][8 * part], 8);
      word ^= kSpread[bits[kPartsOfAColumn * c + part]];
      std::memcpy(&dots[c][8 * part], &word, 8);
    }
}

void ApplyRaw(DotMatrix& dots, const DotMatrix& bytes) {
  for (int c = 0; c < kMaxDots; ++c)
    for (int r = 0; r < kMaxDots; ++r) dots[c][r] ^= bytes[c][r];
}

DotMatrix RawXorOf(const DotMatrix& a, const DotMatrix& b) {
  DotMatrix out;
  for (int c = 0; c < kMaxDots; ++c)
    for (int r = 0; r < kMaxDots; ++r) out[c][r] = a[c][r] ^ b[c][r];
  return out;
}

bool SameDots(const DotMatrix& a, const DotMatrix& b) {
  return std::memcmp(a.data(), b.data(), sizeof(DotMatrix)) == 0;
}

// Heap bytes of a string, nothing when it lives inside the object.
std::size_t HeapBytes(const std::string& s) {
  const char* data = s.data();
  const char* self = reinterpret_cast<const char*>(&s);
  const bool inside = data >= self && data < self + sizeof(s);
  return inside ? 0 : s.capacity() + 1;
}

std::size_t HeapBytes(const EditSession&) { return 0; }
std::size_t HeapBytes(const FontMetrics&) { return 0; }
std::size_t HeapBytes(const ViewMarks& view) { return HeapBytes(view.ModeName); }
std::size_t HeapBytes(const SetSource& source) {
  std::size_t bytes = HeapBytes(source.Chosen.face);
  for (const std::string& letter : source.HexFileLetters) bytes += HeapBytes(letter);
  for (const std::string* name :
       {&source.Names.foundry, &source.Names.family, &source.Names.copyright})
    bytes += HeapBytes(*name);
  return bytes;
}

// What a change of a part holds: make_shared puts two counts and a vtable
// beside the pair.
template <typename T>
std::size_t HeldBytesOf(const PartChange<T>& change) {
  if (!change) return 0;
  return 2 * sizeof(T) + 2 * sizeof(long) + sizeof(void*) + HeapBytes(change.before()) +
         HeapBytes(change.after());
}

// The session without its dots, which the step holds as an XOR.
EditSession WithoutDots(EditSession edit) {
  edit.EditMatrix = DotMatrix{};
  return edit;
}

}  // namespace

DocumentSnapshot DocumentSnapshot::Of(const Workspace& ws) {
  return {ws.font, ws.edit, ws.view, ws.source};
}

void DocumentSnapshot::Take(const Workspace& ws, bool glyphs) {
  if (glyphs) {
    font = ws.font;
  } else {
    // Every part of the font but its glyphs: a member added to Font must be
    // added here too.
    static_assert(sizeof(Font) == sizeof(FontShape) + sizeof(FontMetrics) + sizeof(GlyphStore));
    static_cast<FontShape&>(font) = ws.font;
    font.Metrics = ws.font.Metrics;
  }
  edit = ws.edit;
  view = ws.view;
  source = ws.source;
}

bool SameDocument(const Workspace& a, const Workspace& b) {
  return a.font == b.font && a.edit == b.edit && a.view == b.view && a.source == b.source;
}

DocumentDelta DocumentDelta::Between(const DocumentSnapshot& before, const Workspace& after,
                                     bool glyphs) {
  DocumentDelta delta;
  // The glyphs are compared once: most of a command's cost is that pass.
  std::array<uint8_t, kMaxGlyphs> changed;
  std::size_t count = 0;
  for (int g = 0; glyphs && g < kMaxGlyphs; ++g)
    if (!SameDots(before.font.GlyphSet[g], after.font.GlyphSet[g]))
      changed[count++] = static_cast<uint8_t>(g);
  delta.m_glyphs.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int g = changed[i];
    const DotMatrix& a = before.font.GlyphSet[g];
    const DotMatrix& b = after.font.GlyphSet[g];
    PackedDots bits;
    if (PackedXor(a, b, bits))
      delta.m_glyphs.push_back({static_cast<uint8_t>(g), bits});
    else
      delta.m_raw.push_back({static_cast<uint16_t>(g), RawXorOf(a, b)});
  }
  const DotMatrix& editBefore = before.edit.EditMatrix;
  if (!SameDots(editBefore, after.edit.EditMatrix)) {
    if (PackedXor(editBefore, after.edit.EditMatrix, delta.m_editXor)) {
      delta.m_editChanged = true;
    } else {
      delta.m_editXor = {};
      delta.m_raw.push_back({kEditMatrix, RawXorOf(editBefore, after.edit.EditMatrix)});
    }
  }
  // Fewer glyphs went raw than were counted; give the difference back.
  delta.m_glyphs.shrink_to_fit();
  delta.m_raw.shrink_to_fit();
  delta.m_shapeBefore = before.font;
  delta.m_shapeAfter = after.font;
  delta.m_metrics = PartChange<FontMetrics>::Between(before.font.Metrics, after.font.Metrics);
  delta.m_edit =
      PartChange<EditSession>::Between(WithoutDots(before.edit), WithoutDots(after.edit));
  delta.m_view = PartChange<ViewMarks>::Between(before.view, after.view);
  delta.m_source = PartChange<SetSource>::Between(before.source, after.source);
  return delta;
}

void DocumentDelta::ApplyDots(Workspace& ws) const {
  for (const GlyphXor& change : m_glyphs) ApplyPacked(ws.font.GlyphSet[change.glyph], change.bits);
  if (m_editChanged) ApplyPacked(ws.edit.EditMatrix, m_editXor);
  for (const RawXor& change : m_raw)
    ApplyRaw(change.matrix == kEditMatrix ? ws.edit.EditMatrix : ws.font.GlyphSet[change.matrix],
             change.bytes);
}

// A step writes only the members it changed, member by member of each part
// (members.h), so that a part's new member is covered without a list.
void DocumentDelta::Apply(Workspace& ws, bool forwards) const {
  ApplyDots(ws);
  const auto take = [forwards](auto& part, const auto& before, const auto& after) {
    if (forwards)
      TakeChangedMembers(part, before, after);
    else
      TakeChangedMembers(part, after, before);
  };
  take(static_cast<FontShape&>(ws.font), m_shapeBefore, m_shapeAfter);
  if (m_metrics) take(ws.font.Metrics, m_metrics.before(), m_metrics.after());
  // The stored sessions have no dots: the EditMatrix is never taken here.
  if (m_edit) take(ws.edit, m_edit.before(), m_edit.after());
  if (m_view) take(ws.view, m_view.before(), m_view.after());
  if (m_source) take(ws.source, m_source.before(), m_source.after());
}

DocumentDelta DocumentDelta::Then(const DocumentDelta& later) const {
  DocumentDelta both;
  // The XORs of a matrix changed by both add up; one that adds up to
  // nothing is no change.
  const auto nonZero = [](const PackedDots& bits) {
    return std::any_of(bits.begin(), bits.end(), [](uint8_t b) { return b != 0; });
  };
  std::size_t i = 0, j = 0;
  while (i < m_glyphs.size() || j < later.m_glyphs.size()) {
    if (j == later.m_glyphs.size() ||
        (i < m_glyphs.size() && m_glyphs[i].glyph < later.m_glyphs[j].glyph)) {
      both.m_glyphs.push_back(m_glyphs[i++]);
    } else if (i == m_glyphs.size() || later.m_glyphs[j].glyph < m_glyphs[i].glyph) {
      both.m_glyphs.push_back(later.m_glyphs[j++]);
    } else {
      GlyphXor sum = m_glyphs[i++];
      const PackedDots& more = later.m_glyphs[j++].bits;
      for (std::size_t k = 0; k < sum.bits.size(); ++k) sum.bits[k] ^= more[k];
      if (nonZero(sum.bits)) both.m_glyphs.push_back(sum);
    }
  }
  // Raw XORs are rare (a dot neither 0 nor 1); applied one after the other
  // they are exact, so they are kept side by side.
  both.m_raw = m_raw;
  both.m_raw.insert(both.m_raw.end(), later.m_raw.begin(), later.m_raw.end());
  for (std::size_t k = 0; k < both.m_editXor.size(); ++k)
    both.m_editXor[k] = m_editXor[k] ^ later.m_editXor[k];
  both.m_editChanged = nonZero(both.m_editXor);
  both.m_shapeBefore = m_shapeBefore;
  both.m_shapeAfter = later.m_shapeAfter;
  both.m_metrics = m_metrics.Then(later.m_metrics);
  both.m_edit = m_edit.Then(later.m_edit);
  both.m_view = m_view.Then(later.m_view);
  both.m_source = m_source.Then(later.m_source);
  return both;
}

void DocumentDelta::XorEditMatrix(const DocumentDelta& other) {
  uint8_t any = 0;
  for (std::size_t k = 0; k < m_editXor.size(); ++k) any |= m_editXor[k] ^= other.m_editXor[k];
  m_editChanged = any != 0;
}

void DocumentDelta::Append(const DocumentDelta& later) {
  if (!later.ChangesNoGlyph()) {
    *this = Then(later);
    return;
  }
  XorEditMatrix(later);
  m_shapeAfter = later.m_shapeAfter;
  m_metrics = m_metrics.Then(later.m_metrics);
  m_edit = m_edit.Then(later.m_edit);
  m_view = m_view.Then(later.m_view);
  m_source = m_source.Then(later.m_source);
}

void DocumentDelta::Prepend(const DocumentDelta& earlier) {
  if (!earlier.ChangesNoGlyph()) {
    *this = earlier.Then(*this);
    return;
  }
  XorEditMatrix(earlier);
  m_shapeBefore = earlier.m_shapeBefore;
  m_metrics = earlier.m_metrics.Then(m_metrics);
  m_edit = earlier.m_edit.Then(m_edit);
  m_view = earlier.m_view.Then(m_view);
  m_source = earlier.m_source.Then(m_source);
}

DocumentDelta DocumentDelta::Inverse() const {
  DocumentDelta back = *this;
  std::swap(back.m_shapeBefore, back.m_shapeAfter);
  back.m_metrics = m_metrics.Inverse();
  back.m_edit = m_edit.Inverse();
  back.m_view = m_view.Inverse();
  back.m_source = m_source.Inverse();
  return back;
}

void DocumentDelta::Undo(Workspace& ws) const { Apply(ws, false); }
void DocumentDelta::Redo(Workspace& ws) const { Apply(ws, true); }

bool DocumentDelta::IsEmpty() const {
  return m_glyphs.empty() && m_raw.empty() && !m_editChanged && !ChangesMoreThanDots();
}

std::size_t DocumentDelta::HeldBytes() const {
  std::size_t bytes =
      sizeof(*this) + m_glyphs.capacity() * sizeof(GlyphXor) + m_raw.capacity() * sizeof(RawXor);
  return bytes + HeldBytesOf(m_metrics) + HeldBytesOf(m_edit) + HeldBytesOf(m_view) +
         HeldBytesOf(m_source);
}

int DocumentDelta::ChangedGlyphCount() const {
  int count = static_cast<int>(m_glyphs.size());
  for (const RawXor& change : m_raw) count += change.matrix != kEditMatrix;
  return count;
}

std::vector<int> DocumentDelta::ChangedGlyphs() const {
  std::vector<int> glyphs;
  glyphs.reserve(m_glyphs.size() + m_raw.size());
  for (const GlyphXor& change : m_glyphs) glyphs.push_back(change.glyph);
  for (const RawXor& change : m_raw)
    if (change.matrix != kEditMatrix) glyphs.push_back(change.matrix);
  std::sort(glyphs.begin(), glyphs.end());
  return glyphs;
}

std::optional<std::vector<Cell>> DocumentDelta::ChangedEditCells() const {
  for (const RawXor& change : m_raw)
    if (change.matrix == kEditMatrix) return std::nullopt;
  std::vector<Cell> cells;
  if (!m_editChanged) return cells;
  // Byte by byte: a step mostly changes a dot or two of the 1024.
  for (std::size_t k = 0; k < m_editXor.size(); ++k)
    for (unsigned bits = m_editXor[k]; bits != 0; bits &= bits - 1) {
      const int c = static_cast<int>(k) / kPartsOfAColumn;
      const int r = static_cast<int>(k) % kPartsOfAColumn * 8 + std::countr_zero(bits);
      cells.push_back({c, r});
    }
  return cells;
}

bool DocumentDelta::ChangesEditMatrix() const {
  if (m_editChanged) return true;
  for (const RawXor& change : m_raw)
    if (change.matrix == kEditMatrix) return true;
  return false;
}
