#include "model/byte_layout.h"

#include <algorithm>
#include <cstring>

#include "model/font.h"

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

// Each of the eight bytes mirrored.
uint64_t MirroredBytes(uint64_t bytes) {
  bytes = (bytes >> 1 & 0x5555555555555555) | (bytes & 0x5555555555555555) << 1;
  bytes = (bytes >> 2 & 0x3333333333333333) | (bytes & 0x3333333333333333) << 2;
  return (bytes >> 4 & 0x0F0F0F0F0F0F0F0F) | (bytes & 0x0F0F0F0F0F0F0F0F) << 4;
}

// The direct bytes in natural order into direct[0..n-1].
// V: byte r of a part holds row r; the j-th dot of the part is column 8p + j.
// In blocks of 8 x 8 dots: 8 columns' bytes turned into 8 rows' bytes.
void PackV(const DotMatrix& dots, int x, int y, uint8_t* direct) {
  const DotMatrix::Column inside = DotMatrix::RowsMask(y);
  for (int part = 0; part < PartsOf(x); ++part) {
    const int n = std::min(8, x - 8 * part);
    for (int q = 0; q < y; q += 8) {
      uint64_t block = 0;
      for (int j = 0; j < n; ++j)
        block |= uint64_t{static_cast<uint8_t>((dots.Bits(8 * part + j) & inside) >> q)} << 8 * j;
      block = MirroredBytes(FlipDiagonal(block));
      for (int i = 0; i < std::min(8, y - q); ++i)
        direct[part * y + q + i] = static_cast<uint8_t>(block >> 8 * i);
    }
  }
}

// G: byte c of a part holds column c; the j-th dot of the part is row 8p + j.
void PackG(const DotMatrix& dots, int x, int y, uint8_t* direct) {
  const DotMatrix::Column inside = DotMatrix::RowsMask(y);
  for (int c = 0; c < x; ++c) {
    const DotMatrix::Column lit = dots.Bits(c) & inside;
    for (int part = 0; part < PartsOf(y); ++part)
      direct[part * x + c] = kMirrored[lit >> (8 * part) & 0xFF];
  }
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

// The dots past x and y keep what they hold.
void UnpackV(const uint8_t* natural, int x, int y, DotMatrix& dots) {
  const DotMatrix::Column inside = DotMatrix::RowsMask(y);
  for (int part = 0; part < PartsOf(x); ++part) {
    const int n = std::min(8, x - 8 * part);
    std::array<DotMatrix::Column, 8> lit{};
    for (int q = 0; q < y; q += 8) {
      uint64_t block = 0;
      for (int i = 0; i < std::min(8, y - q); ++i)
        block |= uint64_t{natural[part * y + q + i]} << 8 * i;
      block = FlipDiagonal(MirroredBytes(block));
      for (int j = 0; j < n; ++j)
        lit[static_cast<size_t>(j)] |= static_cast<DotMatrix::Column>(block >> 8 * j & 0xFF) << q;
    }
    for (int j = 0; j < n; ++j) {
      DotMatrix::Column& column = dots.Bits(8 * part + j);
      column = (column & ~inside) | (lit[static_cast<size_t>(j)] & inside);
    }
  }
}

void UnpackG(const uint8_t* natural, int x, int y, DotMatrix& dots) {
  const DotMatrix::Column inside = DotMatrix::RowsMask(y);
  for (int c = 0; c < x; ++c) {
    DotMatrix::Column lit = 0;
    for (int part = 0; part < PartsOf(y); ++part)
      lit |= DotMatrix::Column{kMirrored[natural[part * x + c]]} << (8 * part);
    dots.Bits(c) = (dots.Bits(c) & ~inside) | (lit & inside);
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
