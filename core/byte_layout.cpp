#include "byte_layout.h"

#include <algorithm>

namespace {

int ClampSide(int side) { return std::clamp(side, 0, kMaxDots); }

// Random dots make every branch a miss, so these loops have none; and they
// walk a column's dots, which lie side by side, in the innermost loop.

// V: byte r of a part holds row r; the j-th dot of the part is column 8p + j.
void PackV(const DotMatrix& dots, int x, int y, std::array<int, 64>& bytes) {
  for (int part = 0; part < (x > 8 ? 2 : 1); ++part) {
    const int dotsInByte = std::min(8, x - 8 * part);
    // All 16 rows, whatever Y is: a fixed count lets the compiler vectorise.
    std::array<uint8_t, kMaxDots> direct{};
    for (int j = 0; j < dotsInByte; ++j) {
      const auto& column = dots[8 * part + j];
      for (int r = 0; r < kMaxDots; ++r) direct[r] |= (column[r] == 1) << (7 - j);
    }
    for (int r = 0; r < y; ++r) {
      bytes[part * y + r] = direct[r];
      bytes[32 + part * y + r] = MirrorBits(direct[r]);
    }
  }
}

// G: byte c of a part holds column c; the j-th dot of the part is row 8p + j.
void PackG(const DotMatrix& dots, int x, int y, std::array<int, 64>& bytes) {
  for (int part = 0; part < (y > 8 ? 2 : 1); ++part) {
    const int dotsInByte = std::min(8, y - 8 * part);
    for (int c = 0; c < x; ++c) {
      const auto& column = dots[c];
      int direct = 0;
      for (int j = 0; j < dotsInByte; ++j) direct |= (column[8 * part + j] == 1) << (7 - j);
      bytes[part * x + c] = direct;
      bytes[32 + part * x + c] = MirrorBits(static_cast<uint8_t>(direct));
    }
  }
}

void UnpackV(const uint8_t* natural, int x, int y, DotMatrix& dots) {
  for (int part = 0; part < (x > 8 ? 2 : 1); ++part) {
    const int dotsInByte = std::min(8, x - 8 * part);
    for (int j = 0; j < dotsInByte; ++j) {
      auto& column = dots[8 * part + j];
      for (int r = 0; r < y; ++r) column[r] = (natural[part * y + r] >> (7 - j)) & 1;
    }
  }
}

void UnpackG(const uint8_t* natural, int x, int y, DotMatrix& dots) {
  for (int part = 0; part < (y > 8 ? 2 : 1); ++part) {
    const int dotsInByte = std::min(8, y - 8 * part);
    for (int c = 0; c < x; ++c) {
      auto& column = dots[c];
      const int value = natural[part * x + c];
      for (int j = 0; j < dotsInByte; ++j) column[8 * part + j] = (value >> (7 - j)) & 1;
    }
  }
}

}  // namespace

uint8_t MirrorBits(uint8_t value) {
  int v = value;
  v = ((v & 0xF0) >> 4) | ((v & 0x0F) << 4);
  v = ((v & 0xCC) >> 2) | ((v & 0x33) << 2);
  v = ((v & 0xAA) >> 1) | ((v & 0x55) << 1);
  return static_cast<uint8_t>(v);
}

int GlyphByteCount(int x, int y, Orientation orientation) {
  x = ClampSide(x);
  y = ClampSide(y);
  // The packed line runs along a row for V and along a column for G.
  const int lines = orientation == Orientation::G ? x : y;
  const int length = orientation == Orientation::G ? y : x;
  return length > 8 ? 2 * lines : lines;
}

void PackGlyph(const DotMatrix& dots, int x, int y, Orientation orientation,
               std::array<int, 64>& bytes) {
  if (orientation == Orientation::G)
    PackG(dots, ClampSide(x), ClampSide(y), bytes);
  else
    PackV(dots, ClampSide(x), ClampSide(y), bytes);
}

int GlyphBytesTo(const DotMatrix& dots, int x, int y, const LayoutMode& mode,
                 std::array<uint8_t, 32>& out) {
  std::array<int, 64> packed;
  PackGlyph(dots, x, y, mode.orientation, packed);
  const int n = GlyphByteCount(x, y, mode.orientation);
  const int half = mode.bitOrder == BitOrder::R ? 32 : 0;
  for (int k = 0; k < n; ++k) {
    const int source = mode.byteOrder == ByteOrder::H ? n - 1 - k : k;
    out[k] = static_cast<uint8_t>(packed[half + source]);
  }
  return n;
}

std::vector<uint8_t> GlyphBytes(const DotMatrix& dots, int x, int y, const LayoutMode& mode) {
  std::array<uint8_t, 32> bytes{};
  const int n = GlyphBytesTo(dots, x, y, mode, bytes);
  return {bytes.begin(), bytes.begin() + n};
}

void UnpackGlyph(const uint8_t* bytes, int x, int y, const LayoutMode& mode, DotMatrix& dots) {
  const int n = GlyphByteCount(x, y, mode.orientation);
  // Back to natural order and direct bits first: natural entry k sits at k
  // (L) or n - 1 - k (H) in memory.
  std::array<uint8_t, 32> natural;
  for (int k = 0; k < n; ++k) {
    const uint8_t value = bytes[mode.byteOrder == ByteOrder::H ? n - 1 - k : k];
    natural[k] = mode.bitOrder == BitOrder::R ? MirrorBits(value) : value;
  }
  if (mode.orientation == Orientation::G)
    UnpackG(natural.data(), ClampSide(x), ClampSide(y), dots);
  else
    UnpackV(natural.data(), ClampSide(x), ClampSide(y), dots);
}
