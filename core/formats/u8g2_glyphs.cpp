// The glyphs of a u8g2 font encoded: each one's box and runs, and the run
// bits that make the smallest font; u8g2.cpp lays them out.
#include <algorithm>
#include <array>
#include <bit>

#include "formats/u8g2.h"
#include "model/glyph_stage.h"

using u8g2_detail::Encoded;
using u8g2_detail::FieldBits;
using u8g2_detail::Glyph;

namespace {

// The run bit sizes bdfconv tries; the first smallest font wins, as there.
constexpr int kFirstM0 = 2, kLastM0 = 8, kFirstM1 = 2, kLastM1 = 6;

int UnsignedBits(unsigned value) { return static_cast<int>(std::bit_width(value)); }

int SignedBits(int value) {
  return UnsignedBits(static_cast<unsigned>(value < 0 ? -value - 1 : value)) + 1;
}

// Bits filled from bit 0 of each byte, as u8g2 reads them.
class BitStream {
 public:
  void Put(int count, unsigned value) {
    m_pending |= static_cast<uint64_t>(value & ((1u << count) - 1)) << m_pendingBits;
    m_pendingBits += count;
    while (m_pendingBits >= 8) {
      m_bytes.push_back(static_cast<uint8_t>(m_pending));
      m_pending >>= 8;
      m_pendingBits -= 8;
    }
  }
  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> bytes = m_bytes;
    if (m_pendingBits > 0) bytes.push_back(static_cast<uint8_t>(m_pending));
    return bytes;
  }

 private:
  std::vector<uint8_t> m_bytes;
  uint64_t m_pending = 0;
  int m_pendingBits = 0;
};

// A run too long for its bit size goes in parts: unlit ones with no lit
// dots, then lit ones after the unlit. A pair equal to the one before is a
// single 1.
template <typename Out>
void PutRuns(Out& out, const std::vector<std::pair<int, int>>& runs, int m0, int m1) {
  bool first = true;
  int last0 = 0, last1 = 0;
  const int max0 = (1 << m0) - 1, max1 = (1 << m1) - 1;
  auto pair = [&](int a, int b) {
    if (!first && a == last0 && b == last1) {
      out.Put(1, 1);
      return;
    }
    if (!first) out.Put(1, 0);
    out.Put(m0, static_cast<unsigned>(a));
    out.Put(m1, static_cast<unsigned>(b));
    first = false, last0 = a, last1 = b;
  };
  for (auto [a, b] : runs) {
    for (; a > max0; a -= max0) pair(max0, 0);
    for (; b > max1; b -= max1) pair(a, max1), a = 0;
    if (a != 0 || b != 0) pair(a, b);
  }
  out.Put(1, 0);
}

template <typename Out>
void PutGlyphBits(Out& out, const Glyph& g, const FieldBits& bits, int m0, int m1) {
  auto offset = [](int field) { return field > 0 ? 1u << (field - 1) : 0u; };
  out.Put(bits.w, static_cast<unsigned>(g.box.w));
  out.Put(bits.h, static_cast<unsigned>(g.box.h));
  out.Put(bits.x, static_cast<unsigned>(g.box.x) + offset(bits.x));
  out.Put(bits.y, static_cast<unsigned>(g.box.y) + offset(bits.y));
  out.Put(bits.advance, static_cast<unsigned>(g.advance) + offset(bits.advance));
  // An empty glyph is never decoded past its advance.
  if (g.box.w > 0) PutRuns(out, g.runs, m0, m1);
}

size_t RecordHead(const Glyph& g) { return g.encoding > 0xFF ? 3 : 2; }

// What choosing m0 and m1 needs of a glyph, found once. Its run bits for a
// choice are those of its pairs as they stand, each new one 1 + m0 + m1 bits
// and each repeated one 1, but around a pair too long for the choice: such
// stretches are counted pair by pair. A pair of runs up to 3 is never split.
struct RunCost {
  size_t fixedBits = 0;  // the fields, and the closing 0 of the runs
  size_t newPairs = 0, repeatedPairs = 0;
  std::vector<uint8_t> repeated;  // each pair: the same as the one before
  std::vector<uint32_t> longPairs;
  // Their runs side by side for the scan (up to 1024 dots).
  std::vector<uint16_t> longUnlit, longLit;
};

RunCost RunCostOf(const Glyph& g, const FieldBits& bits) {
  RunCost cost;
  cost.fixedBits = static_cast<size_t>(bits.w + bits.h + bits.x + bits.y + bits.advance);
  if (g.box.w == 0) return cost;
  cost.fixedBits += 1;
  cost.repeated.resize(g.runs.size());
  for (size_t i = 0; i < g.runs.size(); ++i) {
    cost.repeated[i] = i > 0 && g.runs[i] == g.runs[i - 1];
    ++(cost.repeated[i] ? cost.repeatedPairs : cost.newPairs);
    if (g.runs[i].first > 3 || g.runs[i].second > 3) {
      cost.longPairs.push_back(static_cast<uint32_t>(i));
      cost.longUnlit.push_back(static_cast<uint16_t>(g.runs[i].first));
      cost.longLit.push_back(static_cast<uint16_t>(g.runs[i].second));
    }
  }
  return cost;
}

// The parts PutRuns writes for one pair too long for m0 or m1, at once:
// (max0, 0) k0 times, then (a', max1) and (0, max1) k1 times in all, then
// the rest; how many, how many of them repeat the part before, the first
// and the last.
struct Parts {
  int count = 0, repeats = 0;
  std::pair<int, int> first, last;
};

Parts PartsOf(int a, int b, int max0, int max1) {
  Parts parts;
  const int k0 = a > max0 ? (a - 1) / max0 : 0;
  const int k1 = b > max1 ? (b - 1) / max1 : 0;
  const int restA = a - k0 * max0, restB = b - k1 * max1;  // 0 only when a (b) is
  parts.count = k0 + k1 + 1;
  parts.repeats = std::max(0, k0 - 1);
  if (k1 > 0) {
    // (a', max1) never repeats (max0, 0); the (0, max1) after it repeat each
    // other, the first of them (a', max1) when a' is 0, and the rest (0, b'')
    // repeats the part before when b'' is max1.
    if (k1 > 1) parts.repeats += k1 - 2 + (restA == 0 ? 1 : 0);
    if (restB == max1 && (k1 > 1 || restA == 0)) ++parts.repeats;
    parts.first = k0 > 0 ? std::pair{max0, 0} : std::pair{restA, max1};
    parts.last = {0, restB};
  } else {
    if (restA == max0 && b == 0) ++parts.repeats;
    parts.first = {max0, 0};
    parts.last = {restA, b};
  }
  return parts;
}

size_t GlyphBits(const Glyph& g, const RunCost& cost, int m0, int m1,
                 std::vector<uint32_t>& split) {
  if (g.box.w == 0) return cost.fixedBits;
  const size_t fresh = static_cast<size_t>(1 + m0 + m1);
  // The first pair has no 0 before it.
  size_t bits = cost.fixedBits + cost.newPairs * fresh + cost.repeatedPairs - 1;
  const int max0 = (1 << m0) - 1, max1 = (1 << m1) - 1;
  // The pairs this choice splits, gathered without a branch on each.
  split.resize(cost.longPairs.size());
  size_t count = 0;
  for (size_t k = 0; k < cost.longPairs.size(); ++k) {
    split[count] = cost.longPairs[k];
    count += static_cast<size_t>(static_cast<int>(cost.longUnlit[k] > max0) |
                                 static_cast<int>(cost.longLit[k] > max1));
  }
  auto asItStands = [&](size_t i) {
    return cost.repeated[i] ? size_t{1} : (i == 0 ? fresh - 1 : fresh);
  };
  // Each split pair's parts in place of the pair, and the pair after it
  // (when that is not split too) against the last of them.
  const size_t last = g.runs.size() - 1;
  std::pair<int, int> lastOfSplit{-1, -1};
  size_t previous = SIZE_MAX;
  for (size_t k = 0; k < count; ++k) {
    const size_t i = split[k];
    const auto [a, b] = g.runs[i];
    const Parts parts = PartsOf(a, b, max0, max1);
    const std::pair<int, int> before =
        i == 0 ? std::pair{-1, -1} : (previous == i - 1 ? lastOfSplit : g.runs[i - 1]);
    bits -= asItStands(i);
    bits += i == 0 ? fresh - 1 : (parts.first == before ? 1 : fresh);
    bits += static_cast<size_t>(parts.count - 1 - parts.repeats) * fresh +
            static_cast<size_t>(parts.repeats);
    if (i < last && !(k + 1 < count && split[k + 1] == i + 1)) {
      bits -= asItStands(i + 1);
      bits += g.runs[i + 1] == parts.last ? 1 : fresh;
    }
    previous = i, lastOfSplit = parts.last;
  }
  return bits;
}

}  // namespace

namespace u8g2_detail {

std::vector<Glyph> GlyphsOf(const Font& font, bool setCodes, std::optional<CodeRange> range) {
  std::vector<Glyph> glyphs;
  const bool unicode = font.IsUnicode();
  const GlyphKeys keys = setCodes && !unicode ? GlyphKeys::Codes : GlyphKeys::Characters;
  for (const StagedGlyph& s :
       StageGlyphs(font, unicode ? WholeSet(font) : range.value_or(WholeSet(font)), keys)) {
    Glyph& glyph = glyphs.emplace_back();
    glyph.encoding = s.character, glyph.code = s.code, glyph.advance = s.advance;
    if (const InkBox ink = s.ink; ink.width > 0) {
      const int left = ink.left, top = ink.top, bottom = ink.top + ink.height - 1;
      glyph.box = {left, s.baselineOffset, ink.width, ink.height};
      // The box's dots row by row as one line of bits, then its runs a word
      // at a time.
      const int w = glyph.box.w, count = glyph.box.w * glyph.box.h;
      std::array<uint64_t, kMaxDots * kMaxDots / 64 + 1> line{};
      for (int r = top, at = 0; r <= bottom; ++r, at += w) {
        const uint64_t bits = (s.rows[r] >> left) & ((uint64_t{1} << w) - 1);
        line[static_cast<size_t>(at) / 64] |= bits << (at % 64);
        if (at % 64 + w > 64) line[static_cast<size_t>(at) / 64 + 1] |= bits >> (64 - at % 64);
      }
      auto next = [&](int from, bool lit) {
        for (int i = from; i < count;) {
          const uint64_t word =
              lit ? line[static_cast<size_t>(i) / 64] : ~line[static_cast<size_t>(i) / 64];
          const uint64_t rest = word >> (i % 64);
          if (rest != 0) return std::min(count, i + std::countr_zero(rest));
          i += 64 - i % 64;
        }
        return count;
      };
      for (int at = 0; at < count;) {
        const int firstLit = next(at, true);
        const int firstUnlit = next(firstLit, false);
        glyph.runs.emplace_back(firstLit - at, firstUnlit - firstLit);
        at = firstUnlit;
      }
    }
  }
  std::stable_sort(glyphs.begin(), glyphs.end(),
                   [](const Glyph& a, const Glyph& b) { return a.encoding < b.encoding; });
  return glyphs;
}

FieldBits FieldBitsOf(const std::vector<Glyph>& glyphs) {
  FieldBits bits;
  for (const Glyph& g : glyphs) {
    bits.w = std::max(bits.w, UnsignedBits(static_cast<unsigned>(g.box.w)));
    bits.h = std::max(bits.h, UnsignedBits(static_cast<unsigned>(g.box.h)));
    bits.x = std::max(bits.x, SignedBits(g.box.x));
    bits.y = std::max(bits.y, SignedBits(g.box.y));
    bits.advance = std::max(bits.advance, SignedBits(g.advance));
  }
  return bits;
}

Encoded Encode(const std::vector<Glyph>& glyphs, const FieldBits& bits,
               std::optional<std::pair<int, int>> runBits) {
  std::vector<RunCost> costs;
  costs.reserve(glyphs.size());
  for (const Glyph& g : glyphs) costs.push_back(RunCostOf(g, bits));
  // Past the bits of the longest run nothing is split any more, and each
  // bit more only adds to every new pair: the search stops there, which
  // keeps bdfconv's choice, the first of the smallest.
  int longest0 = 0, longest1 = 0;
  for (const Glyph& g : glyphs)
    for (const auto& [a, b] : g.runs)
      longest0 = std::max(longest0, a), longest1 = std::max(longest1, b);
  const int lastM0 = std::clamp(UnsignedBits(static_cast<unsigned>(longest0)), kFirstM0, kLastM0);
  const int lastM1 = std::clamp(UnsignedBits(static_cast<unsigned>(longest1)), kFirstM1, kLastM1);
  Encoded best;
  size_t bestBytes = SIZE_MAX;
  std::vector<uint32_t> split;
  for (int m0 = kFirstM0; m0 <= lastM0 && !runBits; ++m0)
    for (int m1 = kFirstM1; m1 <= lastM1; ++m1) {
      size_t bytes = 0;
      for (size_t i = 0; i < glyphs.size(); ++i)
        bytes += RecordHead(glyphs[i]) + (GlyphBits(glyphs[i], costs[i], m0, m1, split) + 7) / 8;
      if (bytes < bestBytes) bestBytes = bytes, best.m0 = m0, best.m1 = m1;
    }
  if (runBits) best.m0 = runBits->first, best.m1 = runBits->second;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& g = glyphs[i];
    BitStream stream;
    PutGlyphBits(stream, g, bits, best.m0, best.m1);
    const std::vector<uint8_t> data = stream.Bytes();
    std::vector<uint8_t> record;
    if (g.encoding > 0xFF) record.push_back(static_cast<uint8_t>(g.encoding >> 8));
    record.push_back(static_cast<uint8_t>(g.encoding & 0xFF));
    record.push_back(static_cast<uint8_t>(RecordHead(g) + data.size()));
    record.insert(record.end(), data.begin(), data.end());
    best.records.push_back(std::move(record));
  }
  return best;
}

size_t CountedRecordBytes(const std::vector<Glyph>& glyphs, const FieldBits& bits, int m0, int m1) {
  std::vector<uint32_t> split;
  size_t bytes = 0;
  for (const Glyph& g : glyphs)
    bytes += RecordHead(g) + (GlyphBits(g, RunCostOf(g, bits), m0, m1, split) + 7) / 8;
  return bytes;
}

}  // namespace u8g2_detail
