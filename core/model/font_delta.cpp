/*
 * Records the difference between two fonts as a step that can be applied either way, joined with a
 * neighbour or inverted. While both fonts have the same characters and store size, changed glyphs
 * are held by number as XORs; otherwise RekeyBetween pairs glyphs by character and holds for each
 * side what the other cannot supply. Then adds up XORs, but keeps steps side by side as parts once
 * either one changes keys. Apply needs the font in the state where the step starts, or ends when
 * going backwards, because XORs and rebuilding both work from what the font holds.
 */
#include "model/font_delta.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

#include "model/members.h"

namespace {

// Column c's bits are bytes kPartsOfAColumn * c on, lowest rows first.
bool XorPacked(const DotMatrix& a, const DotMatrix& b, PackedDots& out) {
  // Gathers every difference outside the packed square. A false result means that out does not
  // hold the whole change, and the caller must keep the pair raw instead.
  DotMatrix::Column beyond = 0;
  for (int c = kPackedSide; c < kMaxDots; ++c) beyond |= a.Bits(c) ^ b.Bits(c);
  for (int c = 0; c < kPackedSide; ++c) {
    DotMatrix::Column bits = a.Bits(c) ^ b.Bits(c);
    beyond |= bits & ~DotMatrix::RowsMask(kPackedSide);
    // Each byte takes the next eight rows: a change at row 10 of column c lands in byte
    // kPartsOfAColumn * c + 1, bit 2.
    for (int part = 0; part < kPartsOfAColumn; ++part, bits >>= 8)
      out[kPartsOfAColumn * c + part] = static_cast<uint8_t>(bits);
  }
  return beyond == 0;
}

// XOR is its own inverse, so the same call takes dots from before to after and back again. Dots
// outside the packed square are left as they are.
void XorInPacked(DotMatrix& dots, const PackedDots& bits) {
  for (int c = 0; c < kPackedSide; ++c) {
    DotMatrix::Column column = 0;
    for (int part = 0; part < kPartsOfAColumn; ++part)
      column |= DotMatrix::Column{bits[kPartsOfAColumn * c + part]} << (8 * part);
    dots.Bits(c) ^= column;
  }
}

void XorInRaw(DotMatrix& dots, const DotMatrix& bytes) {
  for (int c = 0; c < kMaxDots; ++c) dots.Bits(c) ^= bytes.Bits(c);
}

DotMatrix XorRaw(const DotMatrix& a, const DotMatrix& b) {
  DotMatrix out;
  for (int c = 0; c < kMaxDots; ++c) out.Bits(c) = a.Bits(c) ^ b.Bits(c);
  return out;
}

bool Same(const DotMatrix& a, const DotMatrix& b) { return a == b; }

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
  // A short string may keep its characters inside the object itself, which sizeof already counts.
  // Data pointing elsewhere is on the heap, with one more byte for the terminator.
  const bool inside = data >= self && data < self + sizeof(s);
  return inside ? 0 : s.capacity() + 1;
}

FontDelta FontDelta::Between(const Font& before, const Font& after, bool glyphs) {
  // Glyph numbers can be compared only while they mean the same on both sides. Another store size,
  // a move into or out of Unicode, or other characters need pairing by character. Without glyphs
  // none of this is looked at, so the caller must know that the keys and the store did not change.
  if (glyphs && (before.GlyphSet.size() != after.GlyphSet.size() ||
                 before.IsUnicode() != after.IsUnicode() || !(before.Chars == after.Chars)))
    return RekeyBetween(before, after);
  FontDelta delta;
  // The glyphs are compared once: most of a command's cost is that pass.
  // Blocks the two stores share hold the same dots and are passed over.
  std::vector<uint16_t> changed;
  // A count of 0 keeps the dots from being compared when the caller left the glyphs out. The
  // 16-bit numbers below suffice, since a set has at most 65,536 glyphs, numbered to 65,535.
  const int count = glyphs ? after.GlyphSet.size() : 0;
  for (int g = before.GlyphSet.NextUnshared(after.GlyphSet, 0); g < count;
       g = before.GlyphSet.NextUnshared(after.GlyphSet, g + 1))
    if (!Same(before.GlyphSet[g], after.GlyphSet[g])) changed.push_back(static_cast<uint16_t>(g));
  delta.m_glyphs.reserve(changed.size());
  for (const uint16_t g : changed) {
    const DotMatrix& a = before.GlyphSet[g];
    const DotMatrix& b = after.GlyphSet[g];
    PackedDots bits;
    if (XorPacked(a, b, bits))
      delta.m_glyphs.push_back({g, bits});
    else
      delta.m_raw.push_back({g, XorRaw(a, b)});
  }
  // Fewer glyphs went raw than were counted; give the difference back.
  delta.m_glyphs.shrink_to_fit();
  delta.m_raw.shrink_to_fit();
  // Only the FontShape part of each font is taken here; both shapes are kept even when they are
  // equal.
  delta.m_shapeBefore = before;
  delta.m_shapeAfter = after;
  delta.m_metrics = PartChange<FontMetrics>::Between(before.Metrics, after.Metrics);
  delta.m_absent = PartChange<CodeFlags>::Between(before.Absent, after.Absent);
  return delta;
}

namespace {

bool Blank(const DotMatrix& dots) {
  static const DotMatrix blank{};
  return Same(dots, blank);
}

// Calls same(i, j) for each glyph i of one side and j of the other that
// stand for the same character (both sides Unicode sets).
template <typename Same>
void EachPair(const std::vector<char32_t>& a, const std::vector<char32_t>& b, Same same) {
  // Both lists must ascend without repeats. For A, C and B, C the walk skips A, then B, and calls
  // same(1, 1) for C.
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i] < b[j]) {
      ++i;
    } else if (b[j] < a[i]) {
      ++j;
    } else {
      same(static_cast<int>(i++), static_cast<int>(j++));
    }
  }
}

// The characters of a Unicode set, none of any other.
std::vector<char32_t> KeysOf(const Font& font) {
  if (!font.IsUnicode()) return {};
  const std::vector<char32_t>& chars = font.Chars.items();
  // Cut at KS, so that only glyphs of the set are paired; min guards against a KS larger than the
  // list.
  return {chars.begin(), chars.begin() + std::min<std::ptrdiff_t>(font.KS, std::ssize(chars))};
}

// The metrics but the widths, which a change of keys holds glyph by glyph.
FontMetrics WithoutWidths(const FontMetrics& metrics) {
  FontMetrics without = metrics;
  // Emptied on both sides, the widths compare equal. They neither make a metrics change by
  // themselves nor get written by Apply over those that Rebuild has just set.
  without.Widths = SharedVector<uint8_t>();
  return without;
}

}  // namespace

FontDelta FontDelta::RekeyBetween(const Font& before, const Font& after) {
  auto rekey = std::make_shared<Rekey>();
  rekey->before.size = before.GlyphSet.size();
  rekey->after.size = after.GlyphSet.size();
  // What a glyph paired with the other side's of its character shares.
  enum Match : uint8_t { kPaired = 1, kSameDots = 2, kSameWidth = 4 };
  // 0 means unpaired. It stays so for characters of one side alone, for store glyphs from KS on,
  // and for the whole of a single-byte set, which has no keys.
  std::vector<uint8_t> matchBefore(static_cast<std::size_t>(rekey->before.size), 0);
  std::vector<uint8_t> matchAfter(static_cast<std::size_t>(rekey->after.size), 0);
  const std::vector<char32_t> keysBefore = KeysOf(before), keysAfter = KeysOf(after);
  EachPair(keysBefore, keysAfter, [&](int i, int j) {
    uint8_t match = kPaired;
    // The test for a shared block comes first and spares comparing the dots.
    if (before.GlyphSet.SharesGlyph(after.GlyphSet, i, j) ||
        Same(before.GlyphSet[i], after.GlyphSet[j]))
      match |= kSameDots;
    if (before.Metrics.Widths[static_cast<std::size_t>(i)] ==
        after.Metrics.Widths[static_cast<std::size_t>(j)])
      match |= kSameWidth;
    matchBefore[static_cast<std::size_t>(i)] = matchAfter[static_cast<std::size_t>(j)] = match;
  });
  const auto hold = [](const Font& font, const std::vector<char32_t>& keys,
                       const std::vector<uint8_t>& match, SideGlyphs& side) {
    static const DotMatrix blank{};
    // Keys are visited in order, so the list of characters only this side has is ascending, as
    // Rebuild's merge requires.
    for (std::size_t g = 0; g < keys.size(); ++g)
      if (!(match[g] & kPaired)) side.only.push_back(keys[g]);
    for (int g = 0; g < font.GlyphSet.size(); ++g) {
      const uint8_t m = match[static_cast<std::size_t>(g)];
      const uint8_t width = font.Metrics.Widths[static_cast<std::size_t>(g)];
      // Rebuild starts from widths of 0 and copies those of kept glyphs. So a paired glyph needs
      // its width held only if it differs, and an unpaired one only if it is not 0.
      if (m & kPaired ? !(m & kSameWidth) : width != 0)
        side.widths.emplace_back(static_cast<uint16_t>(g), width);
      const DotMatrix& dots = font.GlyphSet[g];
      // The same economy for dots: a pair with equal dots is copied by Rebuild, and an unpaired
      // blank glyph is blank in the new store already. A pair that differs is held on both sides,
      // even where one of them is blank.
      if (m & kPaired ? (m & kSameDots) != 0 : Blank(dots)) continue;
      PackedDots bits;
      // XOR with a blank glyph gives the dots themselves. The sides hold whole glyphs, not
      // differences, unlike the XORs of a step that keeps its keys.
      if (XorPacked(dots, blank, bits))
        side.packed.push_back({static_cast<uint16_t>(g), bits});
      else
        side.raw.push_back({static_cast<uint16_t>(g), dots});
    }
  };
  hold(before, keysBefore, matchBefore, rekey->before);
  hold(after, keysAfter, matchAfter, rekey->after);
  FontDelta delta;
  delta.m_rekey = std::move(rekey);
  delta.m_shapeBefore = before;
  delta.m_shapeAfter = after;
  delta.m_metrics =
      PartChange<FontMetrics>::Between(WithoutWidths(before.Metrics), WithoutWidths(after.Metrics));
  delta.m_absent = PartChange<CodeFlags>::Between(before.Absent, after.Absent);
  return delta;
}

// Builds the store, characters and widths of the side `to` from a font that is on the side `from`.
// Characters only in `from` are dropped, those only in `to` are put in at their sorted place, and
// the rest are carried over. With A, B, D in the font, B only in `from` and C only in `to`, the
// result is A, C, D; A goes from 0 to 0 and D from 2 to 2, as two runs.
void FontDelta::Rebuild(Font& font, const SideGlyphs& from, const SideGlyphs& to) {
  const std::vector<char32_t> have = KeysOf(font);
  std::vector<char32_t> chars;
  chars.reserve(have.size() + to.only.size());
  GlyphStore store(to.size);
  std::vector<uint8_t> widths(static_cast<std::size_t>(to.size), 0);
  // The glyphs kept, a run of them at a time: whole blocks that line up
  // are shared, not copied.
  int runFrom = 0, runTo = 0, runLength = 0;
  const auto flush = [&] {
    if (runLength > 0) store.CopyFrom(font.GlyphSet, runFrom, runTo, runLength);
    runLength = 0;
  };
  std::size_t i = 0, left = 0, came = 0;
  while (i < have.size() || came < to.only.size()) {
    while (left < from.only.size() && i < have.size() && from.only[left] < have[i]) ++left;
    // The character leaves the set: it is passed in both lists and gets no place in the result.
    if (i < have.size() && left < from.only.size() && from.only[left] == have[i]) {
      ++i, ++left;
      continue;
    }
    const int j = static_cast<int>(chars.size());
    if (i < have.size() && (came == to.only.size() || have[i] < to.only[came])) {
      chars.push_back(have[i]);
      // The old width is only provisional; if the step changed it, the list in `to` overwrites it
      // below.
      widths[static_cast<std::size_t>(j)] = font.Metrics.Widths[i];
      const int g = static_cast<int>(i++);
      // The run goes on only if this glyph follows the last one in both the old and the new
      // numbering; otherwise the run so far is copied and a new one begins.
      if (runLength > 0 && runFrom + runLength == g && runTo + runLength == j) {
        ++runLength;
      } else {
        flush();
        runFrom = g, runTo = j, runLength = 1;
      }
    } else {
      chars.push_back(to.only[came++]);
    }
  }
  // The last run is still pending when the loop ends.
  flush();
  for (const GlyphXor& glyph : to.packed) {
    DotMatrix& dots = store[glyph.glyph];
    // A kept glyph whose dots changed arrives with its old dots from the copy. They must be
    // cleared, or the XOR would mix old and new.
    dots = DotMatrix{};
    XorInPacked(dots, glyph.bits);
  }
  for (const RawXor& glyph : to.raw) store[glyph.glyph] = glyph.bytes;
  for (const auto& [glyph, width] : to.widths) widths[glyph] = width;
  // The members are replaced only now, because the walk and the copies above read the old store
  // and widths.
  font.GlyphSet = std::move(store);
  font.Chars = std::move(chars);
  font.Metrics.Widths = std::move(widths);
}

// A step writes only the members it changed, member by member (members.h),
// so that a new member is covered without a list.
void FontDelta::Apply(Font& font, bool forwards) const {
  // Each part starts from the state its predecessor leaves, so going back takes them in reverse.
  // The parts carry their own shapes, metrics and flags, and nothing more is applied after them.
  if (m_parts) {
    if (forwards)
      for (const FontDelta& part : *m_parts) part.Apply(font, true);
    else
      for (auto part = m_parts->rbegin(); part != m_parts->rend(); ++part) part->Apply(font, false);
    return;
  }
  // Must come before the shape is written: Rebuild reads the font's keys through its code page and
  // KS, which still have to be those of the side it leaves.
  if (m_rekey)
    Rebuild(font, forwards ? m_rekey->before : m_rekey->after,
            forwards ? m_rekey->after : m_rekey->before);
  for (const GlyphXor& change : m_glyphs) XorInPacked(font.GlyphSet[change.glyph], change.bits);
  for (const RawXor& change : m_raw) XorInRaw(font.GlyphSet[change.glyph], change.bytes);
  // Going backwards is the same write with before and after exchanged.
  const auto take = [forwards](auto& part, const auto& before, const auto& after) {
    if (forwards)
      TakeChangedMembers(part, before, after);
    else
      TakeChangedMembers(part, after, before);
  };
  take(static_cast<FontShape&>(font), m_shapeBefore, m_shapeAfter);
  if (m_metrics) take(font.Metrics, m_metrics.before(), m_metrics.after());
  if (m_absent) font.Absent = forwards ? m_absent.after() : m_absent.before();
}

// Gives a joined step as its parts and any other as a list of itself, so that Then builds one flat
// list, with no parts inside parts.
std::vector<FontDelta> FontDelta::Parts() const {
  if (m_parts) return *m_parts;
  return {*this};
}

FontDelta FontDelta::Then(const FontDelta& later) const {
  // An empty step's shapes are any (a new step's are the default's): the
  // other step's say where the two start and end.
  if (later.IsEmpty()) return *this;
  if (IsEmpty()) return later;
  // Once keys change, a glyph number may mean another character in the second step, so XORs can no
  // longer be added by number. The steps are kept in order instead, and the joined shape, metrics
  // and flags describe the change from end to end.
  if (ChangesKeys() || later.ChangesKeys()) {
    std::vector<FontDelta> parts = Parts();
    for (FontDelta& part : later.Parts()) parts.push_back(std::move(part));
    FontDelta both;
    both.m_shapeBefore = m_shapeBefore;
    both.m_shapeAfter = later.m_shapeAfter;
    both.m_metrics = m_metrics.Then(later.m_metrics);
    both.m_absent = m_absent.Then(later.m_absent);
    both.m_parts = std::make_shared<const std::vector<FontDelta>>(std::move(parts));
    return both;
  }
  FontDelta both;
  // The XORs of a glyph changed by both add up; one that adds up to nothing
  // is no change.
  const auto nonZero = [](const PackedDots& bits) {
    return std::any_of(bits.begin(), bits.end(), [](uint8_t b) { return b != 0; });
  };
  std::size_t i = 0, j = 0;
  // Merges the two lists by glyph number. Both must ascend, and the result does too, so it can be
  // joined again.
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
      // A byte 0x05 changed by 0x05 again gives 0: the second step put those dots back. A glyph
      // with nothing left is dropped.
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
  both.m_absent = m_absent.Then(later.m_absent);
  return both;
}

void FontDelta::Append(const FontDelta& later) {
  if (later.IsEmpty()) return;
  // The short way below touches only the end shape, metrics and flags, leaving the XORs in place.
  // It does not serve if `later` has glyphs to add, if this step changes keys, or if this step is
  // empty, whose own start shape means nothing.
  if (!later.ChangesNoGlyph() || ChangesKeys() || IsEmpty()) {
    *this = Then(later);
    return;
  }
  m_shapeAfter = later.m_shapeAfter;
  m_metrics = m_metrics.Then(later.m_metrics);
  m_absent = m_absent.Then(later.m_absent);
}

void FontDelta::Prepend(const FontDelta& earlier) {
  if (earlier.IsEmpty()) return;
  // As in Append, but only the start of this step moves back. The earlier change comes first in
  // each Then, since a part's before is taken from the first and its after from the second.
  if (!earlier.ChangesNoGlyph() || ChangesKeys() || IsEmpty()) {
    *this = earlier.Then(*this);
    return;
  }
  m_shapeBefore = earlier.m_shapeBefore;
  m_metrics = earlier.m_metrics.Then(m_metrics);
  m_absent = earlier.m_absent.Then(m_absent);
}

FontDelta FontDelta::Inverse() const {
  if (m_parts) {
    std::vector<FontDelta> parts;
    // To undo P then Q, Q is taken back first: the inverted parts are stored in reverse order.
    for (auto part = m_parts->rbegin(); part != m_parts->rend(); ++part)
      parts.push_back(part->Inverse());
    FontDelta back = *this;
    std::swap(back.m_shapeBefore, back.m_shapeAfter);
    back.m_metrics = m_metrics.Inverse();
    back.m_absent = m_absent.Inverse();
    back.m_parts = std::make_shared<const std::vector<FontDelta>>(std::move(parts));
    return back;
  }
  // The XORs are copied as they are, since they serve both directions; only what has a before and
  // an after is exchanged.
  FontDelta back = *this;
  if (m_rekey) back.m_rekey = std::make_shared<const Rekey>(Rekey{m_rekey->after, m_rekey->before});
  std::swap(back.m_shapeBefore, back.m_shapeAfter);
  back.m_metrics = m_metrics.Inverse();
  back.m_absent = m_absent.Inverse();
  return back;
}

std::size_t FontDelta::HeapBytes() const {
  const auto heapOfMetrics = [](const FontMetrics& metrics) { return metrics.Widths.size(); };
  // Counts capacity, not size, since that is what a vector occupies. The flags own nothing on the
  // heap, hence the 0.
  std::size_t bytes = m_glyphs.capacity() * sizeof(GlyphXor) + m_raw.capacity() * sizeof(RawXor) +
                      m_metrics.HeldBytes(heapOfMetrics) +
                      m_absent.HeldBytes([](const CodeFlags&) { return std::size_t{0}; });
  if (m_rekey)
    for (const SideGlyphs* side : {&m_rekey->before, &m_rekey->after})
      bytes += side->packed.capacity() * sizeof(GlyphXor) + side->raw.capacity() * sizeof(RawXor) +
               side->only.capacity() * sizeof(char32_t) +
               side->widths.capacity() * sizeof(side->widths[0]);
  // The metrics of steps side by side are their parts', shared with them.
  if (m_parts) {
    bytes = 0;
    // The parts lie in a vector on the heap, so each one counts with its own object size as well
    // as with what it owns.
    for (const FontDelta& part : *m_parts) bytes += sizeof(FontDelta) + part.HeapBytes();
  }
  return bytes;
}

namespace {
// The codes that came or went whose dots did not change. ASSUMPTION: dots ascending.
std::vector<int> FlagsOnly(const PartChange<CodeFlags>& absent, const std::vector<int>& dots) {
  std::vector<int> codes;
  if (!absent) return codes;
  // XOR leaves the codes whose flag differs. If codes 5 and 9 flipped and the dots of 9 changed,
  // only 5 is returned, so 9 is not listed twice.
  const CodeFlags flipped = absent.before() ^ absent.after();
  for (int g = 0; g < kMaxGlyphs; ++g)
    if (flipped[static_cast<std::size_t>(g)] && !std::binary_search(dots.begin(), dots.end(), g))
      codes.push_back(g);
  return codes;
}
}  // namespace

int FontDelta::ChangedGlyphCount() const {
  int count = static_cast<int>(m_glyphs.size() + m_raw.size());
  // A code may change both its flag and its dots. Counting through ChangedGlyphs, which joins the
  // two lists, counts it once.
  if (m_absent && !ChangesKeys()) count = static_cast<int>(ChangedGlyphs().size());
  // For a change of keys the glyphs held on both sides are added up, so a character whose dots
  // differ counts once on each side.
  if (m_rekey)
    for (const SideGlyphs* side : {&m_rekey->before, &m_rekey->after})
      count += static_cast<int>(side->packed.size() + side->raw.size());
  if (m_parts)
    for (const FontDelta& part : *m_parts) count += part.ChangedGlyphCount();
  return count;
}

std::vector<int> FontDelta::ChangedGlyphs() const {
  std::vector<int> glyphs;
  // After a change of keys one number can stand for different glyphs before and after, so no list
  // is given. An empty result here does not mean that nothing changed.
  if (ChangesKeys()) return glyphs;
  glyphs.reserve(m_glyphs.size() + m_raw.size());
  for (const GlyphXor& change : m_glyphs) glyphs.push_back(change.glyph);
  for (const RawXor& change : m_raw) glyphs.push_back(change.glyph);
  // The raw glyphs were put after the packed ones; the binary search in FlagsOnly and the merge
  // below both need ascending order.
  std::sort(glyphs.begin(), glyphs.end());
  if (m_absent) {
    const std::vector<int> flags = FlagsOnly(m_absent, glyphs);
    std::vector<int> both;
    both.reserve(glyphs.size() + flags.size());
    std::merge(glyphs.begin(), glyphs.end(), flags.begin(), flags.end(), std::back_inserter(both));
    return both;
  }
  return glyphs;
}
