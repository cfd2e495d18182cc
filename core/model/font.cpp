/*
 * Turns a font's stored values into usable ones and keeps its parts in step. The getters resolve
 * stored metrics against the current size, while the setters store 0 for whatever equals the
 * default. The store, the widths and, in a Unicode set, the characters share one glyph number, so
 * the methods that add or remove characters change them together with KS. The row functions turn
 * the column-wise dots by one transposition of 8 x 8 blocks, and the ink box is read from the row
 * masks.
 */
#include "model/font.h"

#include <algorithm>
#include <bit>
#include <utility>

const char* HexKindText(HexKind kind) { return kind == HexKind::heb ? "heb" : "heh"; }

std::string LayoutLetters(const LayoutMode& mode) {
  return {static_cast<char>(mode.orientation), static_cast<char>(mode.byteOrder),
          static_cast<char>(mode.bitOrder)};
}

std::optional<Orientation> OrientationOfLetter(char letter) {
  if (letter == 'V') return Orientation::V;
  if (letter == 'G') return Orientation::G;
  return std::nullopt;
}

std::optional<ByteOrder> ByteOrderOfLetter(char letter) {
  if (letter == 'L') return ByteOrder::L;
  if (letter == 'H') return ByteOrder::H;
  return std::nullopt;
}

std::optional<BitOrder> BitOrderOfLetter(char letter) {
  if (letter == 'S') return BitOrder::S;
  if (letter == 'R') return BitOrder::R;
  return std::nullopt;
}

// The length is tested before the letters are indexed, and one unknown letter refuses the whole
// string: "VLS" is read, "VL" and "vls" are not.
std::optional<LayoutMode> LayoutOfLetters(std::string_view letters) {
  if (letters.size() != 3) return std::nullopt;
  const auto orientation = OrientationOfLetter(letters[0]);
  const auto byteOrder = ByteOrderOfLetter(letters[1]);
  const auto bitOrder = BitOrderOfLetter(letters[2]);
  if (!orientation || !byteOrder || !bitOrder) return std::nullopt;
  return LayoutMode{*orientation, *byteOrder, *bitOrder, HexKind::heh};
}

int Font::Ascent() const { return Metrics.Ascent > 0 && Metrics.Ascent < Y ? Metrics.Ascent : Y; }

// The zero-width mark must be tested before the range, since 255 would otherwise count as too wide
// and become X. With X = 8, a stored 0 gives 8, 5 gives 5, 8 gives 8 and 255 gives 0. A glyph
// number outside the widths gives X.
int Font::Width(int g) const {
  const int w = g >= 0 && static_cast<std::size_t>(g) < Metrics.Widths.size()
                    ? Metrics.Widths[static_cast<std::size_t>(g)]
                    : 0;
  if (w == FontMetrics::kZeroWidth) return 0;
  return w > 0 && w < X ? w : X;
}

int Font::Origin() const { return Metrics.Origin > 0 && Metrics.Origin < X ? Metrics.Origin : 0; }

void Font::SetAscent(int a) { Metrics.SetAscent(a, Y); }

void Font::SetOrigin(int o) { Metrics.SetOrigin(o, X); }

void Font::SetWidth(int g, int w) { Metrics.SetWidth(g, w, X); }

// Compares resolved values, not stored ones, so a zero width counts as a metric and a stored width
// that no longer fits X does not.
bool Font::HasMetrics() const {
  if (Ascent() != Y) return true;
  for (int g = 0; g < KS; ++g)
    if (Width(g) != X) return true;
  return false;
}

void Font::KeepMetricsWithinSize() {
  SetAscent(Metrics.Ascent);
  SetOrigin(Metrics.Origin);
  // Zero widths are passed over because SetWidth would store 255 as 0, and the mark would turn
  // into a full advance of X. The glyphs from KS on are brought within the size too.
  for (std::size_t g = 0; g < Metrics.Widths.size(); ++g)
    if (Metrics.Widths[g] != FontMetrics::kZeroWidth) SetWidth(static_cast<int>(g), Metrics.Widths[g]);
}

CodeFlags Font::AbsentCodes() const {
  if (IsUnicode()) return {};
  // Shifting all ones right by 256 - KS leaves bits 0..KS-1: KS = 4 shifts by 252 and keeps codes
  // 0..3. The clamp keeps the shift within 0..256.
  return Absent &
         (~CodeFlags{} >> static_cast<std::size_t>(kMaxGlyphs - std::clamp(KS, 0, kMaxGlyphs)));
}

const DotMatrix& Font::OutputDots(int g) const {
  // Static, because the function returns a reference that must outlive the call.
  static const DotMatrix blank{};
  return IsAbsent(g) ? blank : GlyphSet[g];
}

std::optional<char32_t> Font::CharacterOf(int g) const {
  if (g < 0 || g >= KS || IsAbsent(g)) return std::nullopt;
  if (IsUnicode())
    return static_cast<std::size_t>(g) < Chars.size()
               ? std::optional(Chars[static_cast<std::size_t>(g)])
               : std::nullopt;
  return CodeToUnicode(Codes, g);
}

int Font::GlyphOf(char32_t c) const {
  if (IsUnicode()) {
    // Only the first KS characters are searched, and never past the end of Chars. The binary
    // search relies on their ascending order.
    const auto end = Chars.begin() + std::min<std::ptrdiff_t>(KS, std::ssize(Chars.items()));
    const auto found = std::lower_bound(Chars.begin(), end, c);
    return found != end && *found == c ? static_cast<int>(found - Chars.begin()) : -1;
  }
  const std::optional<uint8_t> code = UnicodeToCode(Codes, c);
  return code && *code < KS && !IsAbsent(*code) ? *code : -1;
}

bool Font::HasCode(int code) const {
  if (IsUnicode()) return GlyphOf(static_cast<char32_t>(code)) >= 0;
  return code >= 0 && code < KS;
}

namespace {
// The store and the widths hold at least 256 glyphs, and every glyph of the set.
int StoreSizeFor(int ks) { return std::max(kMaxGlyphs, ks); }
}  // namespace

// The characters must come sorted and without repeats, as GlyphOf searches them by halves and
// nothing here checks it. Old dots, widths and absent flags are dropped; the ascent and the origin
// stay.
void Font::MakeUnicode(std::vector<char32_t> chars) {
  Codes = CodePage::Unicode;
  Absent.reset();
  Chars = SharedVector<char32_t>(std::move(chars));
  KS = static_cast<int>(Chars.size());
  GlyphSet = GlyphStore(StoreSizeFor(KS));
  Metrics.Widths = SharedVector<uint8_t>(static_cast<std::size_t>(StoreSizeFor(KS)));
}

int Font::AddCharacters(std::vector<char32_t> chars) {
  if (!IsUnicode()) return 0;
  std::sort(chars.begin(), chars.end());
  chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
  const std::vector<char32_t>& have = Chars.items();
  std::vector<char32_t> merged;
  merged.reserve(have.size() + chars.size());
  std::vector<uint8_t> widths;
  widths.reserve(have.size() + chars.size());
  // Where each run of the glyphs kept goes: their blocks are shared, not
  // copied, where they line up (all of them before the first new one).
  struct Run {
    int from, to, count;
  };
  std::vector<Run> runs;
  std::size_t i = 0, j = 0;
  int added = 0;
  // Merges two ascending lists. With A, C in the set and B, C to add, A stays glyph 0, B becomes
  // glyph 1 with width 0, C moves from 1 to 2, and added is 1.
  while (i < have.size() || j < chars.size()) {
    if (j == chars.size() || (i < have.size() && have[i] <= chars[j])) {
      // A character the set already has is skipped on the new side, so its glyph keeps its dots
      // and width.
      if (j < chars.size() && have[i] == chars[j]) ++j;
      const int from = static_cast<int>(i), to = static_cast<int>(merged.size());
      // A run grows only while source and destination both advance by one; a new character in
      // between shifts the destination and starts another run.
      if (!runs.empty() && runs.back().from + runs.back().count == from &&
          runs.back().to + runs.back().count == to)
        ++runs.back().count;
      else
        runs.push_back({from, to, 1});
      merged.push_back(have[i]);
      widths.push_back(Metrics.Widths[i]);
      ++i;
    } else {
      merged.push_back(chars[j++]);
      widths.push_back(0);
      ++added;
    }
  }
  // Both early returns come before any member is written, so the set is still whole when they are
  // taken.
  if (added == 0) return 0;
  if (merged.size() > static_cast<std::size_t>(kMaxUnicodeGlyphs)) return -1;
  const int ks = static_cast<int>(merged.size());
  GlyphStore store(StoreSizeFor(ks));
  for (const Run& run : runs) store.CopyFrom(GlyphSet, run.from, run.to, run.count);
  widths.resize(static_cast<std::size_t>(StoreSizeFor(ks)), 0);
  Chars = std::move(merged);
  KS = ks;
  GlyphSet = std::move(store);
  Metrics.Widths = std::move(widths);
  return added;
}

void Font::RemoveGlyph(int g) {
  if (!IsUnicode() || g < 0 || g >= KS) return;
  Chars.Edit().erase(Chars.Edit().begin() + g);
  GlyphSet.Erase(g, 1);
  std::vector<uint8_t>& widths = Metrics.Widths.Edit();
  widths.erase(widths.begin() + g);
  --KS;
  // Erasing shortens the store and the widths by one. Resizing brings both back to 256 when KS is
  // at most that; a larger set simply ends one glyph shorter.
  GlyphSet.resize(StoreSizeFor(KS));
  widths.resize(static_cast<std::size_t>(StoreSizeFor(KS)), 0);
}

namespace {

}  // namespace

// Swaps across the diagonal in three passes: 4 x 4 quarters (bits 28 apart), 2 x 2 squares (14
// apart), then single bits (7 apart). Bit 1 of byte 0 trades places with bit 0 of byte 1, index 1
// with index 8. Applying it twice gives the block back.
uint64_t FlipDiagonal(uint64_t block) {
  uint64_t t = 0x0F0F0F0F00000000 & (block ^ block << 28);
  block ^= t ^ t >> 28;
  t = 0x3333000033330000 & (block ^ block << 14);
  block ^= t ^ t >> 14;
  t = 0x5500550055005500 & (block ^ block << 7);
  return block ^ t ^ t >> 7;
}

namespace {

// Bit b of in[l] becomes bit l of out[b], for l < lines and b < bits, in
// blocks of 8 x 8: only the blocks of the glyph's size are visited.
void Transpose(const DotMatrix::Column* in, int lines, int bits, DotMatrix::Column* out) {
  using Column = DotMatrix::Column;
  const Column inside = DotMatrix::RowsMask(bits);
  for (int p = 0; p < lines; p += 8) {
    const int n = std::min(8, lines - p);
    for (int q = 0; q < bits; q += 8) {
      uint64_t block = 0;
      // Byte j of the block takes eight bits of line p + j, from bit q on. In a last band of fewer
      // than 8 lines the other bytes stay 0.
      for (int j = 0; j < n; ++j) block |= uint64_t{static_cast<uint8_t>((in[p + j] & inside) >> q)} << 8 * j;
      block = FlipDiagonal(block);
      const int m = std::min(8, bits - q);
      // The result is OR-ed in, band after band, so out must be blank on entry.
      for (int i = 0; i < m; ++i) out[q + i] |= static_cast<Column>(block >> 8 * i & 0xFF) << p;
    }
  }
}

}  // namespace

RowMasks RowMasksOf(const DotMatrix& dots, int x, int y) {
  // The store keeps dots past x and y: they are left out.
  RowMasks rows{};
  // The clamps keep the transposition within the kMaxDots columns and rows of the arrays.
  Transpose(dots.Columns().data(), std::clamp(x, 0, kMaxDots), std::clamp(y, 0, kMaxDots), rows.data());
  return rows;
}

DotMatrix DotsOfRowMasks(const RowMasks& rows, int x, int y) {
  DotMatrix dots;
  Transpose(rows.data(), std::clamp(y, 0, kMaxDots), std::clamp(x, 0, kMaxDots), dots.Columns().data());
  return dots;
}

InkBox InkBoxOf(const RowMasks& rows, int y) {
  DotMatrix::Column columns = 0;
  for (int r = 0; r < y; ++r) columns |= rows[r];
  if (columns == 0) return {};
  const int left = std::countr_zero(columns), right = DotMatrix::kColumnBits - 1 - std::countl_zero(columns);
  // The two loops need no bound: columns is not 0, so some row below y has ink and stops both.
  // Columns 2 and 3 lit give left 2, right 3 and width 2.
  int top = 0, bottom = y - 1;
  while (rows[top] == 0) ++top;
  while (rows[bottom] == 0) --bottom;
  return {left, top, right - left + 1, bottom - top + 1};
}

InkBox InkBoxOf(const DotMatrix& dots, int x, int y) { return InkBoxOf(RowMasksOf(dots, x, y), y); }

std::string SizeName(const FontShape& font) {
  return std::to_string(font.X) + "x" + std::to_string(font.Y) + "_" + std::to_string(font.KS);
}

std::string ComposeModeName(const FontShape& font) {
  return SizeName(font) + "_" + LayoutLetters(font.Layout) + "." + HexKindText(font.Layout.hexKind);
}
