#include "document_delta.h"

#include <algorithm>
#include <bit>
#include <cstring>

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
    for (int half = 0; half < 2; ++half) {
      uint64_t wordA;
      uint64_t wordB;
      std::memcpy(&wordA, &a[c][8 * half], 8);
      std::memcpy(&wordB, &b[c][8 * half], 8);
      stray |= (wordA | wordB) & ~kLowBits;
      out[2 * c + half] = PackEight(wordA ^ wordB);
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
    for (int half = 0; half < 2; ++half) {
      uint64_t word;
      std::memcpy(&word, &dots[c][8 * half], 8);
      word ^= kSpread[bits[2 * c + half]];
      std::memcpy(&dots[c][8 * half], &word, 8);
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

// Sets field to its value after the step, but only where the step changed
// it, so that a member the step never touched keeps whatever it holds now.
template <typename T>
void Take(T& field, const T& from, const T& to) {
  if (from != to) field = to;
}

void ApplyScalars(Workspace& ws, const DocumentScalars& from, const DocumentScalars& to) {
  Take(ws.font.X, from.X, to.X);
  Take(ws.font.Y, from.Y, to.Y);
  Take(ws.font.KS, from.KS, to.KS);
  Take(ws.edit.CurrentGlyph, from.CurrentGlyph, to.CurrentGlyph);
  Take(ws.font.Layout, from.Layout, to.Layout);
  Take(ws.edit.StoreArmed, from.StoreArmed, to.StoreArmed);
  Take(ws.edit.CopyMode, from.CopyMode, to.CopyMode);
  Take(ws.source.FromSystemFont, from.FromSystemFont, to.FromSystemFont);
  Take(ws.view.BrowseRow, from.BrowseRow, to.BrowseRow);
  Take(ws.view.HighlightRow, from.HighlightRow, to.HighlightRow);
  Take(ws.view.HighlightGlyph, from.HighlightGlyph, to.HighlightGlyph);
}

void ApplyTexts(Workspace& ws, const DocumentTexts& from, const DocumentTexts& to) {
  Take(ws.view.ModeName, from.ModeName, to.ModeName);
  Take(ws.source.Chosen, from.Font, to.Font);
  Take(ws.source.HexFileLetters, from.HexFileLetters, to.HexFileLetters);
}

// Heap bytes of a string, nothing when it lives inside the object.
std::size_t HeapBytes(const std::string& s) {
  const char* data = s.data();
  const char* self = reinterpret_cast<const char*>(&s);
  const bool inside = data >= self && data < self + sizeof(s);
  return inside ? 0 : s.capacity() + 1;
}

std::size_t HeapBytes(const DocumentTexts& t) {
  std::size_t bytes = HeapBytes(t.ModeName) + HeapBytes(t.Font.face);
  for (const std::string& letter : t.HexFileLetters) bytes += HeapBytes(letter);
  return bytes;
}

}  // namespace

DocumentScalars ScalarsOf(const Workspace& ws) {
  return {ws.font.X,
          ws.font.Y,
          ws.font.KS,
          ws.edit.CurrentGlyph,
          ws.font.Layout,
          ws.edit.StoreArmed,
          ws.edit.CopyMode,
          ws.source.FromSystemFont,
          ws.view.BrowseRow,
          ws.view.HighlightRow,
          ws.view.HighlightGlyph};
}

DocumentTexts TextsOf(const Workspace& ws) {
  return {ws.view.ModeName, ws.source.Chosen, ws.source.HexFileLetters};
}

DocumentSnapshot DocumentSnapshot::Of(const Workspace& ws) {
  return {ws.font.GlyphSet, ws.edit.EditMatrix, ScalarsOf(ws), TextsOf(ws)};
}

bool SameDocument(const Workspace& a, const Workspace& b) {
  return a.font.GlyphSet == b.font.GlyphSet && a.edit.EditMatrix == b.edit.EditMatrix &&
         ScalarsOf(a) == ScalarsOf(b) && TextsOf(a) == TextsOf(b);
}

DocumentDelta DocumentDelta::Between(const DocumentSnapshot& before, const Workspace& after) {
  DocumentDelta delta;
  std::size_t changed = 0;
  for (int g = 0; g < kMaxGlyphs; ++g)
    changed += !SameDots(before.GlyphSet[g], after.font.GlyphSet[g]);
  delta.m_glyphs.reserve(changed);
  for (int g = 0; g < kMaxGlyphs; ++g) {
    const DotMatrix& a = before.GlyphSet[g];
    const DotMatrix& b = after.font.GlyphSet[g];
    if (SameDots(a, b)) continue;
    PackedDots bits;
    if (PackedXor(a, b, bits))
      delta.m_glyphs.push_back({static_cast<uint8_t>(g), bits});
    else
      delta.m_raw.push_back({static_cast<uint16_t>(g), RawXorOf(a, b)});
  }
  if (!SameDots(before.EditMatrix, after.edit.EditMatrix)) {
    if (PackedXor(before.EditMatrix, after.edit.EditMatrix, delta.m_editXor)) {
      delta.m_editChanged = true;
    } else {
      delta.m_editXor = {};
      delta.m_raw.push_back({kEditMatrix, RawXorOf(before.EditMatrix, after.edit.EditMatrix)});
    }
  }
  // Fewer glyphs went raw than were counted; give the difference back.
  delta.m_glyphs.shrink_to_fit();
  delta.m_raw.shrink_to_fit();
  delta.m_before = before.Scalars;
  delta.m_after = ScalarsOf(after);
  DocumentTexts texts = TextsOf(after);
  if (texts != before.Texts)
    delta.m_texts = std::make_shared<const TextChange>(TextChange{before.Texts, std::move(texts)});
  return delta;
}

void DocumentDelta::ApplyDots(Workspace& ws) const {
  for (const GlyphXor& change : m_glyphs) ApplyPacked(ws.font.GlyphSet[change.glyph], change.bits);
  if (m_editChanged) ApplyPacked(ws.edit.EditMatrix, m_editXor);
  for (const RawXor& change : m_raw)
    ApplyRaw(change.matrix == kEditMatrix ? ws.edit.EditMatrix : ws.font.GlyphSet[change.matrix],
             change.bytes);
}

void DocumentDelta::Undo(Workspace& ws) const {
  ApplyDots(ws);
  ApplyScalars(ws, m_after, m_before);
  if (m_texts) ApplyTexts(ws, m_texts->after, m_texts->before);
}

void DocumentDelta::Redo(Workspace& ws) const {
  ApplyDots(ws);
  ApplyScalars(ws, m_before, m_after);
  if (m_texts) ApplyTexts(ws, m_texts->before, m_texts->after);
}

bool DocumentDelta::IsEmpty() const {
  return m_glyphs.empty() && m_raw.empty() && !m_editChanged && m_before == m_after && !m_texts;
}

std::size_t DocumentDelta::HeldBytes() const {
  std::size_t bytes =
      sizeof(*this) + m_glyphs.capacity() * sizeof(GlyphXor) + m_raw.capacity() * sizeof(RawXor);
  // make_shared puts the counts beside the object: two counts and a vtable.
  if (m_texts)
    bytes += sizeof(TextChange) + 2 * sizeof(long) + sizeof(void*) + HeapBytes(m_texts->before) +
             HeapBytes(m_texts->after);
  return bytes;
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

bool DocumentDelta::ChangesEditMatrix() const {
  if (m_editChanged) return true;
  for (const RawXor& change : m_raw)
    if (change.matrix == kEditMatrix) return true;
  return false;
}
