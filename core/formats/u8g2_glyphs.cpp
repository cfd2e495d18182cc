// The glyphs of a u8g2 font encoded: each one's box and runs, and the run
// bits that make the smallest font; u8g2.cpp lays them out.
#include <algorithm>
#include <array>
#include <bit>
#include <span>

#include "formats/u8g2.h"
#include "model/glyph_stage.h"

using u8g2_detail::Encoded;
using u8g2_detail::FieldBits;
using u8g2_detail::Glyph;
using u8g2_detail::Glyphs;
using u8g2_detail::LitOf;
using u8g2_detail::PairOf;
using u8g2_detail::RunPair;
using u8g2_detail::UnlitOf;

namespace {

// The run bit sizes bdfconv tries; the first smallest font wins, as there.
constexpr int kFirstM0 = 2, kLastM0 = 8, kFirstM1 = 2, kLastM1 = 6;

int UnsignedBits(unsigned value) { return static_cast<int>(std::bit_width(value)); }

int SignedBits(int value) {
  return UnsignedBits(static_cast<unsigned>(value < 0 ? -value - 1 : value)) + 1;
}

// Bits filled from bit 0 of each byte, as u8g2 reads them, onto the end of
// the bytes given: four bytes at a time into room made for a whole record,
// since a byte at a time was most of the writing.
class BitStream {
 public:
  explicit BitStream(std::vector<uint8_t>& bytes) : m_bytes(bytes), m_size(bytes.size()) {}
  ~BitStream() { m_bytes.resize(m_size); }
  size_t Size() const { return m_size; }
  void Push(uint8_t byte) {
    Room(1);
    m_bytes[m_size++] = byte;
  }
  // Room for so many bytes more than are written (bytes past the end are
  // left out when done).
  void Room(size_t count) {
    if (m_bytes.size() < m_size + count)
      m_bytes.resize(std::max({m_size + count, 2 * m_bytes.size(), m_bytes.capacity()}));
  }
  uint8_t& operator[](size_t at) { return m_bytes[at]; }
  // Up to 25 bits, within the room made.
  void Put(int count, unsigned value) {
    m_pending |= static_cast<uint64_t>(value & ((1u << count) - 1)) << m_pendingBits;
    m_pendingBits += count;
    if (m_pendingBits >= 32) {
      uint8_t* at = m_bytes.data() + m_size;
      for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(m_pending >> (8 * i));
      m_size += 4, m_pending >>= 32, m_pendingBits -= 32;
    }
  }
  void Finish() {
    for (; m_pendingBits > 0; m_pendingBits -= 8, m_pending >>= 8)
      m_bytes[m_size++] = static_cast<uint8_t>(m_pending);
    m_pending = 0, m_pendingBits = 0;
  }

 private:
  std::vector<uint8_t>& m_bytes;
  size_t m_size = 0;
  uint64_t m_pending = 0;
  int m_pendingBits = 0;
};

// A run too long for its bit size goes in parts: unlit ones with no lit
// dots, then lit ones after the unlit. A pair equal to the one before is a
// single 1; a new one its 0, m0 and m1 bits in one go.
void PutRuns(BitStream& out, std::span<const RunPair> runs, int m0, int m1) {
  bool first = true;
  RunPair last = 0;
  const int max0 = (1 << m0) - 1, max1 = (1 << m1) - 1;
  auto pair = [&](int a, int b) {
    const RunPair p = PairOf(a, b);
    if (!first && p == last) {
      out.Put(1, 1);
      return;
    }
    const unsigned value = static_cast<unsigned>(a) | static_cast<unsigned>(b) << m0;
    if (first)
      out.Put(m0 + m1, value);
    else
      out.Put(1 + m0 + m1, value << 1);
    first = false, last = p;
  };
  for (const RunPair p : runs) {
    int a = UnlitOf(p), b = LitOf(p);
    for (; a > max0; a -= max0) pair(max0, 0);
    for (; b > max1; b -= max1) pair(a, max1), a = 0;
    if (a != 0 || b != 0) pair(a, b);
  }
  out.Put(1, 0);
}

void PutGlyphBits(BitStream& out, const Glyph& g, std::span<const RunPair> runs,
                  const FieldBits& bits, int m0, int m1) {
  auto offset = [](int field) { return field > 0 ? 1u << (field - 1) : 0u; };
  out.Put(bits.w, static_cast<unsigned>(g.box.w));
  out.Put(bits.h, static_cast<unsigned>(g.box.h));
  out.Put(bits.x, static_cast<unsigned>(g.box.x) + offset(bits.x));
  out.Put(bits.y, static_cast<unsigned>(g.box.y) + offset(bits.y));
  out.Put(bits.advance, static_cast<unsigned>(g.advance) + offset(bits.advance));
  // An empty glyph is never decoded past its advance.
  if (g.box.w > 0) PutRuns(out, runs, m0, m1);
  out.Finish();
}

size_t RecordHead(const Glyph& g) { return g.encoding > 0xFF ? 3 : 2; }

std::span<const RunPair> RunsOf(const Glyphs& glyphs, const Glyph& g) {
  return {glyphs.runs.data() + g.firstRun, g.runCount};
}

// n / (2^m - 1) as a product: exact for n below 2^16 and m up to 8, as runs
// are (up to 1024 dots); a division costs more than all the rest of a part.
uint32_t Quotient(uint32_t n, int m) {
  static constexpr auto kReciprocals = [] {
    std::array<uint64_t, kLastM0 + 1> r{};
    for (int b = 1; b <= kLastM0; ++b)
      r[b] = ((uint64_t{1} << 32) + (1u << b) - 2) / ((1u << b) - 1);
    return r;
  }();
  return static_cast<uint32_t>(n * kReciprocals[static_cast<size_t>(m)] >> 32);
}

// The parts PutRuns writes for one pair too long for m0 or m1, at once:
// (max0, 0) k0 times, then (a', max1) and (0, max1) k1 times in all, then
// the rest; how many, how many of them repeat the part before, the first
// and the last.
struct Parts {
  int count = 0, repeats = 0;
  RunPair first = 0, last = 0;
};

Parts PartsOf(int a, int b, int m0, int m1) {
  const int max0 = (1 << m0) - 1, max1 = (1 << m1) - 1;
  Parts parts;
  const int k0 = a > max0 ? static_cast<int>(Quotient(static_cast<uint32_t>(a - 1), m0)) : 0;
  const int k1 = b > max1 ? static_cast<int>(Quotient(static_cast<uint32_t>(b - 1), m1)) : 0;
  const int restA = a - k0 * max0, restB = b - k1 * max1;  // 0 only when a (b) is
  parts.count = k0 + k1 + 1;
  parts.repeats = std::max(0, k0 - 1);
  if (k1 > 0) {
    // (a', max1) never repeats (max0, 0); the (0, max1) after it repeat each
    // other, the first of them (a', max1) when a' is 0, and the rest (0, b'')
    // repeats the part before when b'' is max1.
    if (k1 > 1) parts.repeats += k1 - 2 + (restA == 0 ? 1 : 0);
    if (restB == max1 && (k1 > 1 || restA == 0)) ++parts.repeats;
    parts.first = k0 > 0 ? PairOf(max0, 0) : PairOf(restA, max1);
    parts.last = PairOf(0, restB);
  } else {
    if (restA == max0 && b == 0) ++parts.repeats;
    parts.first = PairOf(max0, 0);
    parts.last = PairOf(restA, b);
  }
  return parts;
}

// What choosing m0 and m1 needs of a glyph, found once. Its runs are so
// many parts, some of them repeating the part before; a choice splits some
// pairs into more (never a pair of runs up to 3), and those, with their
// neighbours, are kept here to count the parts and repeats it changes.
constexpr RunPair kNoPair = UINT32_MAX;

struct LongPair {
  int unlit = 0, lit = 0;
  int need0 = 0, need1 = 0;    // the bits of the runs
  RunPair before = kNoPair;    // the pair before, kNoPair for the first
  RunPair after = kNoPair;     // and after, kNoPair for the last
  bool repeatsBefore = false;  // it repeats the pair before
  bool repeatedAfter = false;  // the pair after repeats it
  bool longBefore = false;     // the pair before is long too
  bool longAfter = false;      // and the one after
};

struct RunCost {
  size_t fixedBits = 0;  // the fields, and the closing 0 of the runs
  bool inked = false;
  int parts = 0, repeats = 0;  // as the pairs stand
  int need0 = 0, need1 = 0;    // past these bits nothing is split
  std::vector<LongPair> longPairs;
};

void FindRunCost(const Glyph& g, std::span<const RunPair> runs, const FieldBits& bits,
                 RunCost& cost) {
  cost.fixedBits = static_cast<size_t>(bits.w + bits.h + bits.x + bits.y + bits.advance);
  cost.inked = g.box.w > 0;
  cost.parts = cost.repeats = cost.need0 = cost.need1 = 0;
  cost.longPairs.clear();
  if (!cost.inked) return;
  cost.fixedBits += 1;
  cost.parts = static_cast<int>(runs.size());
  for (size_t i = 0; i < runs.size(); ++i) {
    const RunPair p = runs[i];
    cost.repeats += i > 0 && p == runs[i - 1];
    const int a = UnlitOf(p), b = LitOf(p);
    if (a <= 3 && b <= 3) continue;
    LongPair& l = cost.longPairs.emplace_back();
    l.unlit = a, l.lit = b;
    l.need0 = UnsignedBits(static_cast<unsigned>(a));
    l.need1 = UnsignedBits(static_cast<unsigned>(b));
    cost.need0 = std::max(cost.need0, l.need0), cost.need1 = std::max(cost.need1, l.need1);
    if (i > 0) {
      l.before = runs[i - 1], l.repeatsBefore = p == runs[i - 1];
      l.longBefore = UnlitOf(runs[i - 1]) > 3 || LitOf(runs[i - 1]) > 3;
    }
    if (i + 1 < runs.size()) {
      l.after = runs[i + 1], l.repeatedAfter = p == runs[i + 1];
      l.longAfter = UnlitOf(runs[i + 1]) > 3 || LitOf(runs[i + 1]) > 3;
    }
  }
}

// The choices of m0 and m1 counted, and a figure for each.
struct Choices {
  int firstM0 = kFirstM0, lastM0 = kLastM0, firstM1 = kFirstM1, lastM1 = kLastM1;
};
template <typename T>
using ChoiceTable = std::array<std::array<T, kLastM1 + 1>, kLastM0 + 1>;

bool Splits(const LongPair& l, int m0, int m1) { return l.need0 > m0 || l.need1 > m1; }

// The glyph's bits for each choice: each part 1 + m0 + m1 bits, a repeated
// one 1, the first without the 0 before it. Pair by pair, only the choices
// that split it, so that a pair is read once for all of them.
void CountGlyphBits(const RunCost& cost, const Choices& c, ChoiceTable<size_t>& bits) {
  if (!cost.inked) {
    for (int m0 = c.firstM0; m0 <= c.lastM0; ++m0)
      for (int m1 = c.firstM1; m1 <= c.lastM1; ++m1) bits[m0][m1] = cost.fixedBits;
    return;
  }
  ChoiceTable<int> parts, repeats, lastSplit;  // lastSplit: the long pair split last
  ChoiceTable<RunPair> lastPart;               // and its last part
  for (int m0 = c.firstM0; m0 <= c.lastM0; ++m0)
    for (int m1 = c.firstM1; m1 <= c.lastM1; ++m1)
      parts[m0][m1] = cost.parts, repeats[m0][m1] = cost.repeats, lastSplit[m0][m1] = -2;
  const std::vector<LongPair>& pairs = cost.longPairs;
  for (int k = 0; k < static_cast<int>(pairs.size()); ++k) {
    const LongPair& l = pairs[static_cast<size_t>(k)];
    for (int m0 = c.firstM0; m0 <= c.lastM0; ++m0) {
      const int lastM1 = l.need0 > m0 ? c.lastM1 : std::min(c.lastM1, l.need1 - 1);
      for (int m1 = c.firstM1; m1 <= lastM1; ++m1) {
        const Parts p = PartsOf(l.unlit, l.lit, m0, m1);
        int& r = repeats[m0][m1];
        parts[m0][m1] += p.count - 1;
        r += p.repeats;
        // The pair before as it is written: the last part of a split one.
        const RunPair before =
            l.longBefore && lastSplit[m0][m1] == k - 1 ? lastPart[m0][m1] : l.before;
        r += static_cast<int>(p.first == before) - static_cast<int>(l.repeatsBefore);
        // The pair after, when not split too (then it counts this border).
        if (l.after != kNoPair &&
            !(l.longAfter && Splits(pairs[static_cast<size_t>(k) + 1], m0, m1)))
          r += static_cast<int>(l.after == p.last) - static_cast<int>(l.repeatedAfter);
        lastSplit[m0][m1] = k, lastPart[m0][m1] = p.last;
      }
    }
  }
  for (int m0 = c.firstM0; m0 <= c.lastM0; ++m0)
    for (int m1 = c.firstM1; m1 <= c.lastM1; ++m1) {
      const size_t fresh = static_cast<size_t>(1 + m0 + m1);
      bits[m0][m1] = cost.fixedBits + static_cast<size_t>(parts[m0][m1]) * fresh -
                     static_cast<size_t>(repeats[m0][m1]) * (fresh - 1) - 1;
    }
}

// Each choice's bytes of the records, glyph by glyph while its pairs are at
// hand.
ChoiceTable<size_t> CountRecordBytes(const Glyphs& glyphs, const FieldBits& fields,
                                     const Choices& c) {
  ChoiceTable<size_t> bytes{}, bits{};
  RunCost cost;
  for (const Glyph& g : glyphs.list) {
    FindRunCost(g, RunsOf(glyphs, g), fields, cost);
    CountGlyphBits(cost, c, bits);
    for (int m0 = c.firstM0; m0 <= c.lastM0; ++m0)
      for (int m1 = c.firstM1; m1 <= c.lastM1; ++m1)
        bytes[m0][m1] += RecordHead(g) + (bits[m0][m1] + 7) / 8;
  }
  return bytes;
}

}  // namespace

namespace u8g2_detail {

Glyphs GlyphsOf(const Font& font, bool setCodes, std::optional<CodeRange> range) {
  Glyphs glyphs;
  const bool unicode = font.IsUnicode();
  const GlyphKeys keys = setCodes && !unicode ? GlyphKeys::Codes : GlyphKeys::Characters;
  const std::vector<StagedGlyph> staged =
      StageGlyphs(font, unicode ? WholeSet(font) : range.value_or(WholeSet(font)), keys);
  glyphs.list.reserve(staged.size());
  for (const StagedGlyph& s : staged) {
    Glyph& glyph = glyphs.list.emplace_back();
    glyph.encoding = s.character, glyph.code = s.code, glyph.advance = s.advance;
    glyph.firstRun = static_cast<uint32_t>(glyphs.runs.size());
    if (const InkBox ink = s.ink; ink.width > 0) {
      const int left = ink.left, top = ink.top, bottom = ink.top + ink.height - 1;
      glyph.box = {s.penOffset, s.baselineOffset, ink.width, ink.height};
      // The box's dots row by row as one line of bits, then its runs a word
      // at a time.
      const int w = glyph.box.w, count = glyph.box.w * glyph.box.h;
      std::array<uint64_t, kMaxDots * kMaxDots / 64 + 1> line{};
      for (int r = top, at = 0; r <= bottom; ++r, at += w) {
        const uint64_t bits = uint64_t{s.rows[r] >> left} & (w >= 64 ? ~uint64_t{0} : (uint64_t{1} << w) - 1);
        line[static_cast<size_t>(at) / 64] |= bits << (at % 64);
        if (at % 64 + w > 64) line[static_cast<size_t>(at) / 64 + 1] |= bits >> (64 - at % 64);
      }
      // Where a dot differs from the one before (unlit before the first),
      // a run ends: the unlit and lit runs alternate between those places.
      bool lit = false;
      int previous = 0, unlit = 0;
      uint64_t carry = 0;
      for (int word = 0; word * 64 < count; ++word) {
        const uint64_t dots = line[static_cast<size_t>(word)];
        uint64_t changes = dots ^ (dots << 1 | carry);
        carry = dots >> 63;
        if ((word + 1) * 64 > count) changes &= (uint64_t{1} << (count - word * 64)) - 1;
        for (; changes != 0; changes &= changes - 1) {
          const int at = word * 64 + std::countr_zero(changes);
          if (lit)
            glyphs.runs.push_back(PairOf(unlit, at - previous));
          else
            unlit = at - previous;
          lit = !lit, previous = at;
        }
      }
      glyphs.runs.push_back(lit ? PairOf(unlit, count - previous) : PairOf(count - previous, 0));
    }
    glyph.runCount = static_cast<uint32_t>(glyphs.runs.size()) - glyph.firstRun;
  }
  std::stable_sort(glyphs.list.begin(), glyphs.list.end(),
                   [](const Glyph& a, const Glyph& b) { return a.encoding < b.encoding; });
  return glyphs;
}

FieldBits FieldBitsOf(const Glyphs& glyphs) {
  FieldBits bits;
  for (const Glyph& g : glyphs.list) {
    bits.w = std::max(bits.w, UnsignedBits(static_cast<unsigned>(g.box.w)));
    bits.h = std::max(bits.h, UnsignedBits(static_cast<unsigned>(g.box.h)));
    bits.x = std::max(bits.x, SignedBits(g.box.x));
    bits.y = std::max(bits.y, SignedBits(g.box.y));
    bits.advance = std::max(bits.advance, SignedBits(g.advance));
  }
  return bits;
}

Encoded Encode(const Glyphs& glyphs, const FieldBits& bits,
               std::optional<std::pair<int, int>> runBits) {
  Encoded best;
  if (runBits) {
    best.m0 = runBits->first, best.m1 = runBits->second;
  } else {
    // Past the bits of the longest run nothing is split any more, and each
    // bit more only adds to every new pair: the search stops there, which
    // keeps bdfconv's choice, the first of the smallest.
    int longest0 = 0, longest1 = 0;
    for (const RunPair p : glyphs.runs)
      longest0 = std::max(longest0, UnlitOf(p)), longest1 = std::max(longest1, LitOf(p));
    const int lastM0 = std::clamp(UnsignedBits(static_cast<unsigned>(longest0)), kFirstM0, kLastM0);
    const int lastM1 = std::clamp(UnsignedBits(static_cast<unsigned>(longest1)), kFirstM1, kLastM1);
    const Choices choices{kFirstM0, lastM0, kFirstM1, lastM1};
    const ChoiceTable<size_t> bytes = CountRecordBytes(glyphs, bits, choices);
    size_t bestBytes = SIZE_MAX;
    for (int m0 = kFirstM0; m0 <= lastM0; ++m0)
      for (int m1 = kFirstM1; m1 <= lastM1; ++m1)
        if (bytes[m0][m1] < bestBytes) bestBytes = bytes[m0][m1], best.m0 = m0, best.m1 = m1;
    best.records.reserve(bestBytes + 2 * kMaxDots * kMaxDots + 16);
  }
  best.starts.reserve(glyphs.list.size() + 1);
  {
    BitStream stream(best.records);
    for (const Glyph& g : glyphs.list) {
      const size_t start = stream.Size();
      best.starts.push_back(start);
      if (g.encoding > 0xFF) stream.Push(static_cast<uint8_t>(g.encoding >> 8));
      stream.Push(static_cast<uint8_t>(g.encoding & 0xFF));
      stream.Push(0);  // its size, known once written
      // A part covers a dot at least and takes 15 bits at most; then the
      // fields and the last bits.
      stream.Room(2 * static_cast<size_t>(g.box.w * g.box.h) + 16);
      PutGlyphBits(stream, g, RunsOf(glyphs, g), bits, best.m0, best.m1);
      stream[start + RecordHead(g) - 1] = static_cast<uint8_t>(stream.Size() - start);
    }
    best.starts.push_back(stream.Size());
  }
  return best;
}

size_t CountedRecordBytes(const Glyphs& glyphs, const FieldBits& bits, int m0, int m1) {
  return CountRecordBytes(glyphs, bits, {m0, m0, m1, m1})[m0][m1];
}

}  // namespace u8g2_detail
