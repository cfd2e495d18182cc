#include "model/font_delta.h"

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

bool XorPacked(const DotMatrix& a, const DotMatrix& b, PackedDots& out) {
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

void XorInPacked(DotMatrix& dots, const PackedDots& bits) {
  for (int c = 0; c < kMaxDots; ++c)
    for (int part = 0; part < kPartsOfAColumn; ++part) {
      uint64_t word;
      std::memcpy(&word, &dots[c][8 * part], 8);
      word ^= kSpread[bits[kPartsOfAColumn * c + part]];
      std::memcpy(&dots[c][8 * part], &word, 8);
    }
}

void XorInRaw(DotMatrix& dots, const DotMatrix& bytes) {
  for (int c = 0; c < kMaxDots; ++c)
    for (int r = 0; r < kMaxDots; ++r) dots[c][r] ^= bytes[c][r];
}

DotMatrix XorRaw(const DotMatrix& a, const DotMatrix& b) {
  DotMatrix out;
  for (int c = 0; c < kMaxDots; ++c)
    for (int r = 0; r < kMaxDots; ++r) out[c][r] = a[c][r] ^ b[c][r];
  return out;
}

bool Same(const DotMatrix& a, const DotMatrix& b) {
  return std::memcmp(a.data(), b.data(), sizeof(DotMatrix)) == 0;
}

}  // namespace

// Exported for the editor's grid; the core is built position independent,
// where a call of an exported function is not inlined, so the step's own
// loops call the local ones.
bool PackedXor(const DotMatrix& a, const DotMatrix& b, PackedDots& out) {
  return XorPacked(a, b, out);
}
void ApplyPacked(DotMatrix& dots, const PackedDots& bits) { XorInPacked(dots, bits); }
void ApplyRaw(DotMatrix& dots, const DotMatrix& bytes) { XorInRaw(dots, bytes); }
DotMatrix RawXorOf(const DotMatrix& a, const DotMatrix& b) { return XorRaw(a, b); }
bool SameDots(const DotMatrix& a, const DotMatrix& b) { return Same(a, b); }

std::size_t HeapBytes(const std::string& s) {
  const char* data = s.data();
  const char* self = reinterpret_cast<const char*>(&s);
  const bool inside = data >= self && data < self + sizeof(s);
  return inside ? 0 : s.capacity() + 1;
}

FontDelta FontDelta::Between(const Font& before, const Font& after, bool glyphs) {
  FontDelta delta;
  // The glyphs are compared once: most of a command's cost is that pass.
  std::array<uint8_t, kMaxGlyphs> changed;
  std::size_t count = 0;
  for (int g = 0; glyphs && g < kMaxGlyphs; ++g)
    if (!Same(before.GlyphSet[g], after.GlyphSet[g])) changed[count++] = static_cast<uint8_t>(g);
  delta.m_glyphs.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int g = changed[i];
    const DotMatrix& a = before.GlyphSet[g];
    const DotMatrix& b = after.GlyphSet[g];
    PackedDots bits;
    if (XorPacked(a, b, bits))
      delta.m_glyphs.push_back({static_cast<uint8_t>(g), bits});
    else
      delta.m_raw.push_back({static_cast<uint8_t>(g), XorRaw(a, b)});
  }
  // Fewer glyphs went raw than were counted; give the difference back.
  delta.m_glyphs.shrink_to_fit();
  delta.m_raw.shrink_to_fit();
  delta.m_shapeBefore = before;
  delta.m_shapeAfter = after;
  delta.m_metrics = PartChange<FontMetrics>::Between(before.Metrics, after.Metrics);
  return delta;
}

// A step writes only the members it changed, member by member (members.h),
// so that a new member is covered without a list.
void FontDelta::Apply(Font& font, bool forwards) const {
  for (const GlyphXor& change : m_glyphs) XorInPacked(font.GlyphSet[change.glyph], change.bits);
  for (const RawXor& change : m_raw) XorInRaw(font.GlyphSet[change.glyph], change.bytes);
  const auto take = [forwards](auto& part, const auto& before, const auto& after) {
    if (forwards)
      TakeChangedMembers(part, before, after);
    else
      TakeChangedMembers(part, after, before);
  };
  take(static_cast<FontShape&>(font), m_shapeBefore, m_shapeAfter);
  if (m_metrics) take(font.Metrics, m_metrics.before(), m_metrics.after());
}

FontDelta FontDelta::Then(const FontDelta& later) const {
  FontDelta both;
  // The XORs of a glyph changed by both add up; one that adds up to nothing
  // is no change.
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
  both.m_shapeBefore = m_shapeBefore;
  both.m_shapeAfter = later.m_shapeAfter;
  both.m_metrics = m_metrics.Then(later.m_metrics);
  return both;
}

void FontDelta::Append(const FontDelta& later) {
  if (!later.ChangesNoGlyph()) {
    *this = Then(later);
    return;
  }
  m_shapeAfter = later.m_shapeAfter;
  m_metrics = m_metrics.Then(later.m_metrics);
}

void FontDelta::Prepend(const FontDelta& earlier) {
  if (!earlier.ChangesNoGlyph()) {
    *this = earlier.Then(*this);
    return;
  }
  m_shapeBefore = earlier.m_shapeBefore;
  m_metrics = earlier.m_metrics.Then(m_metrics);
}

FontDelta FontDelta::Inverse() const {
  FontDelta back = *this;
  std::swap(back.m_shapeBefore, back.m_shapeAfter);
  back.m_metrics = m_metrics.Inverse();
  return back;
}

std::size_t FontDelta::HeapBytes() const {
  return m_glyphs.capacity() * sizeof(GlyphXor) + m_raw.capacity() * sizeof(RawXor) +
         m_metrics.HeldBytes([](const FontMetrics&) { return std::size_t{0}; });
}

std::vector<int> FontDelta::ChangedGlyphs() const {
  std::vector<int> glyphs;
  glyphs.reserve(m_glyphs.size() + m_raw.size());
  for (const GlyphXor& change : m_glyphs) glyphs.push_back(change.glyph);
  for (const RawXor& change : m_raw) glyphs.push_back(change.glyph);
  std::sort(glyphs.begin(), glyphs.end());
  return glyphs;
}
