#include "document_delta.h"

#include <cstring>

namespace {

bool IsBinary(const DotMatrix& dots) {
  for (const auto& column : dots)
    for (uint8_t dot : column)
      if (dot > 1) return false;
  return true;
}

PackedDots Packed(const DotMatrix& dots) {
  PackedDots bits{};
  for (int c = 0; c < kMaxDots; ++c) {
    unsigned low = 0;
    unsigned high = 0;
    for (int r = 0; r < 8; ++r) {
      low |= unsigned(dots[c][r] & 1) << r;
      high |= unsigned(dots[c][r + 8] & 1) << r;
    }
    bits[2 * c] = static_cast<uint8_t>(low);
    bits[2 * c + 1] = static_cast<uint8_t>(high);
  }
  return bits;
}

PackedDots Xor(const PackedDots& a, const PackedDots& b) {
  PackedDots out;
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = a[i] ^ b[i];
  return out;
}

void ApplyPacked(DotMatrix& dots, const PackedDots& bits) {
  for (int c = 0; c < kMaxDots; ++c)
    for (int r = 0; r < kMaxDots; ++r) dots[c][r] ^= (bits[2 * c + r / 8] >> (r % 8)) & 1;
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

void ApplyScalars(Workspace& ws, const DocumentScalars& s) {
  ws.X = s.X;
  ws.Y = s.Y;
  ws.KS = s.KS;
  ws.CurrentGlyph = s.CurrentGlyph;
  ws.Layout = s.Layout;
  ws.StoreArmed = s.StoreArmed;
  ws.CopyMode = s.CopyMode;
  ws.FromSystemFont = s.FromSystemFont;
  ws.BrowseRow = s.BrowseRow;
  ws.HighlightRow = s.HighlightRow;
  ws.HighlightGlyph = s.HighlightGlyph;
}

void ApplyTexts(Workspace& ws, const DocumentTexts& t) {
  ws.ModeName = t.ModeName;
  ws.Font = t.Font;
  ws.HexFileLetters = t.HexFileLetters;
  ws.LayoutBytes = t.LayoutBytes;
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
  return {ws.X,
          ws.Y,
          ws.KS,
          ws.CurrentGlyph,
          ws.Layout,
          ws.StoreArmed,
          ws.CopyMode,
          ws.FromSystemFont,
          ws.BrowseRow,
          ws.HighlightRow,
          ws.HighlightGlyph};
}

DocumentTexts TextsOf(const Workspace& ws) {
  return {ws.ModeName, ws.Font, ws.HexFileLetters, ws.LayoutBytes};
}

DocumentSnapshot DocumentSnapshot::Of(const Workspace& ws) {
  return {ws.GlyphSet, ws.EditMatrix, ScalarsOf(ws), TextsOf(ws)};
}

bool SameDocument(const Workspace& a, const Workspace& b) {
  return a.GlyphSet == b.GlyphSet && a.EditMatrix == b.EditMatrix && ScalarsOf(a) == ScalarsOf(b) &&
         TextsOf(a) == TextsOf(b);
}

DocumentDelta DocumentDelta::Between(const DocumentSnapshot& before, const Workspace& after) {
  DocumentDelta delta;
  std::size_t changed = 0;
  for (int g = 0; g < kMaxGlyphs; ++g) changed += !SameDots(before.GlyphSet[g], after.GlyphSet[g]);
  delta.m_glyphs.reserve(changed);
  for (int g = 0; g < kMaxGlyphs; ++g) {
    const DotMatrix& a = before.GlyphSet[g];
    const DotMatrix& b = after.GlyphSet[g];
    if (SameDots(a, b)) continue;
    if (IsBinary(a) && IsBinary(b))
      delta.m_glyphs.push_back({static_cast<uint8_t>(g), Xor(Packed(a), Packed(b))});
    else
      delta.m_raw.push_back({static_cast<uint16_t>(g), RawXorOf(a, b)});
  }
  if (!SameDots(before.EditMatrix, after.EditMatrix)) {
    if (IsBinary(before.EditMatrix) && IsBinary(after.EditMatrix)) {
      delta.m_editChanged = true;
      delta.m_editXor = Xor(Packed(before.EditMatrix), Packed(after.EditMatrix));
    } else {
      delta.m_raw.push_back({kEditMatrix, RawXorOf(before.EditMatrix, after.EditMatrix)});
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
  for (const GlyphXor& change : m_glyphs) ApplyPacked(ws.GlyphSet[change.glyph], change.bits);
  if (m_editChanged) ApplyPacked(ws.EditMatrix, m_editXor);
  for (const RawXor& change : m_raw)
    ApplyRaw(change.matrix == kEditMatrix ? ws.EditMatrix : ws.GlyphSet[change.matrix],
             change.bytes);
}

void DocumentDelta::Undo(Workspace& ws) const {
  ApplyDots(ws);
  ApplyScalars(ws, m_before);
  if (m_texts) ApplyTexts(ws, m_texts->before);
}

void DocumentDelta::Redo(Workspace& ws) const {
  ApplyDots(ws);
  ApplyScalars(ws, m_after);
  if (m_texts) ApplyTexts(ws, m_texts->after);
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

bool DocumentDelta::ChangesEditMatrix() const {
  if (m_editChanged) return true;
  for (const RawXor& change : m_raw)
    if (change.matrix == kEditMatrix) return true;
  return false;
}
