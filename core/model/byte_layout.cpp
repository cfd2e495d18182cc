#include "model/byte_layout.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

int ClampSide(int side) { return std::clamp(side, 0, kMaxDots); }

// The bytes a line of `length` dots takes: a part of the packing each.
int PartsOf(int length) { return (length + 7) / 8; }

constexpr std::array<uint8_t, 256> MakeMirrored() {
  std::array<uint8_t, 256> mirrored{};
  for (int value = 0; value < 256; ++value)
    for (int bit = 0; bit < 8; ++bit)
      if (value & (1 << bit)) mirrored[value] |= static_cast<uint8_t>(0x80 >> bit);
  return mirrored;
}

constexpr std::array<uint8_t, 256> kMirrored = MakeMirrored();

// Random dots make every branch a miss, so these loops have none; and they
// walk a column's dots, which lie side by side, in the innermost loop.

// The direct bytes in natural order into direct[0..n-1].
// V: byte r of a part holds row r; the j-th dot of the part is column 8p + j.
void PackV(const DotMatrix& dots, int x, int y, uint8_t* direct) {
  for (int part = 0; part < PartsOf(x); ++part) {
    const int dotsInByte = std::min(8, x - 8 * part);
    // All the rows, whatever Y is: a fixed count lets the compiler vectorise.
    std::array<uint8_t, kMaxDots> rows{};
    for (int j = 0; j < dotsInByte; ++j) {
      const auto& column = dots[8 * part + j];
      // A masked bit, not a shift or a choice: either keeps the loop from
      // vectorising.
      const uint8_t bit = static_cast<uint8_t>(0x80 >> j);
      for (int r = 0; r < kMaxDots; ++r) {
        const auto lit = static_cast<uint8_t>(-(column[r] == 1));  // 0x00 or 0xFF
        rows[r] |= static_cast<uint8_t>(lit & bit);
      }
    }
    std::copy_n(rows.begin(), y, direct + part * y);
  }
}

// G: byte c of a part holds column c; the j-th dot of the part is row 8p + j.
void PackG(const DotMatrix& dots, int x, int y, uint8_t* direct) {
#if defined(__SSE2__)
  // A column's lit dots as a bit a row (row r at bit r) in two compares;
  // each part is then a byte of that, mirrored so that its first row is bit 7.
  static_assert(kMaxDots == 32);
  const uint32_t rows = y >= 32 ? 0xFFFFFFFFu : (uint32_t{1} << y) - 1;
  const __m128i one = _mm_set1_epi8(1);
  for (int c = 0; c < x; ++c) {
    const auto* column = reinterpret_cast<const __m128i*>(dots[c].data());
    const uint32_t lit =
        (static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(column), one))) |
         static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(column + 1), one)))
             << 16) &
        rows;
    for (int part = 0; part < PartsOf(y); ++part)
      direct[part * x + c] = kMirrored[lit >> (8 * part) & 0xFF];
  }
#else
  for (int part = 0; part < PartsOf(y); ++part) {
    const int dotsInByte = std::min(8, y - 8 * part);
    for (int c = 0; c < x; ++c) {
      const auto& column = dots[c];
      int value = 0;
      for (int j = 0; j < dotsInByte; ++j) value |= (column[8 * part + j] == 1) << (7 - j);
      direct[part * x + c] = static_cast<uint8_t>(value);
    }
  }
#endif
}

// n direct bytes in natural order.
int PackDirect(const DotMatrix& dots, int x, int y, Orientation orientation,
               GlyphByteArray& direct) {
  x = ClampSide(x);
  y = ClampSide(y);
  if (orientation == Orientation::G)
    PackG(dots, x, y, direct.data());
  else
    PackV(dots, x, y, direct.data());
  return GlyphByteCount(x, y, orientation);
}

// ASSUMPTION: natural has kMaxGlyphBytes entries, those past the glyph's
// bytes zero.
void UnpackV(const uint8_t* natural, int x, int y, DotMatrix& dots) {
  for (int part = 0; part < PartsOf(x); ++part) {
    const int dotsInByte = std::min(8, x - 8 * part);
    const uint8_t* rows = natural + part * y;  // + kMaxDots - 1 stays inside
    // All the rows, those from Y on masked to keep their dots: a fixed count
    // of plain arithmetic vectorises, a loop to Y does not.
    std::array<uint8_t, kMaxDots> outside;
    for (int r = 0; r < kMaxDots; ++r) outside[r] = r < y ? 0x00 : 0xFF;
    for (int j = 0; j < dotsInByte; ++j) {
      auto& column = dots[8 * part + j];
      // A test of the bit, not a shift: shifts widen bytes to ints.
      const uint8_t bit = static_cast<uint8_t>(0x80 >> j);
      for (int r = 0; r < kMaxDots; ++r) {
        const uint8_t lit = (rows[r] & bit) != 0;
        column[r] = static_cast<uint8_t>((column[r] & outside[r]) | (lit & ~outside[r]));
      }
    }
  }
}

// Entry b holds the eight dots of byte b as they lie in a column, the
// first (bit 7) first: a whole part goes in with one copy.
constexpr std::array<std::array<uint8_t, 8>, 256> kDotsOfByte = [] {
  std::array<std::array<uint8_t, 8>, 256> table{};
  for (int b = 0; b < 256; ++b)
    for (int j = 0; j < 8; ++j) table[b][j] = (b >> (7 - j)) & 1;
  return table;
}();

void UnpackG(const uint8_t* natural, int x, int y, DotMatrix& dots) {
  for (int part = 0; part < PartsOf(y); ++part) {
    const int dotsInByte = std::min(8, y - 8 * part);
    for (int c = 0; c < x; ++c) {
      auto& column = dots[c];
      const auto& lit = kDotsOfByte[natural[part * x + c]];
      // The dots of a short last part beyond Y keep what they hold.
      if (dotsInByte == 8)
        std::memcpy(&column[8 * part], lit.data(), 8);
      else
        std::copy_n(lit.begin(), dotsInByte, column.begin() + 8 * part);
    }
  }
}

}  // namespace

uint8_t MirrorBits(uint8_t value) { return kMirrored[value]; }

int GlyphByteCount(int x, int y, Orientation orientation) {
  x = ClampSide(x);
  y = ClampSide(y);
  // The packed line runs along a row for V and along a column for G.
  const int lines = orientation == Orientation::G ? x : y;
  const int length = orientation == Orientation::G ? y : x;
  return PartsOf(length) * lines;
}

void PackGlyph(const DotMatrix& dots, int x, int y, Orientation orientation,
               std::array<int, 2 * kMaxGlyphBytes>& bytes) {
  GlyphByteArray direct;
  const int n = PackDirect(dots, x, y, orientation, direct);
  for (int k = 0; k < n; ++k) {
    bytes[k] = direct[k];
    bytes[kMaxGlyphBytes + k] = kMirrored[direct[k]];
  }
}

int GlyphBytesTo(const DotMatrix& dots, int x, int y, const LayoutMode& mode, GlyphByteArray& out) {
  GlyphByteArray direct;
  const int n = PackDirect(dots, x, y, mode.orientation, direct);
  const bool reversed = mode.byteOrder == ByteOrder::H;
  const bool mirrored = mode.bitOrder == BitOrder::R;
  for (int k = 0; k < n; ++k) {
    const uint8_t value = direct[reversed ? n - 1 - k : k];
    out[k] = mirrored ? kMirrored[value] : value;
  }
  return n;
}

std::vector<uint8_t> GlyphBytes(const DotMatrix& dots, int x, int y, const LayoutMode& mode) {
  GlyphByteArray bytes{};
  const int n = GlyphBytesTo(dots, x, y, mode, bytes);
  return {bytes.begin(), bytes.begin() + n};
}

void UnpackGlyph(const uint8_t* bytes, int x, int y, const LayoutMode& mode, DotMatrix& dots) {
  const int n = GlyphByteCount(x, y, mode.orientation);
  // Back to natural order and direct bits first: natural entry k sits at k
  // (L) or n - 1 - k (H) in memory.
  GlyphByteArray natural{};
  for (int k = 0; k < n; ++k) {
    const uint8_t value = bytes[mode.byteOrder == ByteOrder::H ? n - 1 - k : k];
    natural[k] = mode.bitOrder == BitOrder::R ? kMirrored[value] : value;
  }
  if (mode.orientation == Orientation::G)
    UnpackG(natural.data(), ClampSide(x), ClampSide(y), dots);
  else
    UnpackV(natural.data(), ClampSide(x), ClampSide(y), dots);
}
