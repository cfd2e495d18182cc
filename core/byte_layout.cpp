#include "byte_layout.h"

#include <algorithm>

namespace {

int ClampSide(int side) { return std::clamp(side, 0, kMaxDots); }

// The packed line runs along a row for V and along a column for G.
struct Lines {
  int count;   // lines of the glyph: Y for V, X for G
  int length;  // dots a line: X for V, Y for G
};

Lines LinesOf(int x, int y, Orientation orientation) {
  return orientation == Orientation::G ? Lines{x, y} : Lines{y, x};
}

uint8_t& DotAt(DotMatrix& dots, Orientation orientation, int line, int dot) {
  return orientation == Orientation::G ? dots[line][dot] : dots[dot][line];
}

uint8_t DotAt(const DotMatrix& dots, Orientation orientation, int line, int dot) {
  return orientation == Orientation::G ? dots[line][dot] : dots[dot][line];
}

}  // namespace

uint8_t MirrorBits(uint8_t value) {
  uint8_t mirrored = 0;
  for (int bit = 0; bit < 8; ++bit)
    if (value & (1 << bit)) mirrored |= static_cast<uint8_t>(0x80 >> bit);
  return mirrored;
}

int GlyphByteCount(int x, int y, Orientation orientation) {
  const Lines lines = LinesOf(ClampSide(x), ClampSide(y), orientation);
  return lines.length > 8 ? 2 * lines.count : lines.count;
}

void PackGlyph(const DotMatrix& dots, int x, int y, Orientation orientation,
               std::array<int, 64>& bytes) {
  const Lines lines = LinesOf(ClampSide(x), ClampSide(y), orientation);
  const int parts = lines.length > 8 ? 2 : 1;
  for (int part = 0; part < parts; ++part) {
    for (int line = 0; line < lines.count; ++line) {
      int direct = 0;
      int reverse = 0;
      for (int j = 0; j < 8; ++j) {
        const int dot = 8 * part + j;
        if (dot < lines.length && DotAt(dots, orientation, line, dot) == 1) {
          direct |= 0x80 >> j;
          reverse |= 1 << j;
        }
      }
      const int entry = part * lines.count + line;
      bytes[entry] = direct;
      bytes[32 + entry] = reverse;
    }
  }
}

int GlyphBytesTo(const DotMatrix& dots, int x, int y, const LayoutMode& mode,
                 std::array<uint8_t, 32>& out) {
  std::array<int, 64> packed{};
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
  const Lines lines = LinesOf(ClampSide(x), ClampSide(y), mode.orientation);
  const int n = GlyphByteCount(x, y, mode.orientation);
  for (int k = 0; k < n; ++k) {
    // Natural entry k sits at k (L) or n - 1 - k (H) in memory.
    uint8_t value = bytes[mode.byteOrder == ByteOrder::H ? n - 1 - k : k];
    if (mode.bitOrder == BitOrder::R) value = MirrorBits(value);
    const int part = k / lines.count;
    const int line = k % lines.count;
    for (int j = 0; j < 8; ++j) {
      const int dot = 8 * part + j;
      if (dot >= lines.length) break;
      DotAt(dots, mode.orientation, line, dot) = (value & (0x80 >> j)) ? 1 : 0;
    }
  }
}
