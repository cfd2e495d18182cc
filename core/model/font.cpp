#include "model/font.h"

#include <algorithm>
#include <bit>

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

std::optional<LayoutMode> LayoutOfLetters(std::string_view letters) {
  if (letters.size() != 3) return std::nullopt;
  const auto orientation = OrientationOfLetter(letters[0]);
  const auto byteOrder = ByteOrderOfLetter(letters[1]);
  const auto bitOrder = BitOrderOfLetter(letters[2]);
  if (!orientation || !byteOrder || !bitOrder) return std::nullopt;
  return LayoutMode{*orientation, *byteOrder, *bitOrder, HexKind::heh};
}

int Font::Ascent() const { return Metrics.Ascent > 0 && Metrics.Ascent < Y ? Metrics.Ascent : Y; }

int Font::Width(int g) const {
  const int w = g >= 0 && g < kMaxGlyphs ? Metrics.Widths[static_cast<std::size_t>(g)] : 0;
  return w > 0 && w < X ? w : X;
}

void Font::SetAscent(int a) { Metrics.SetAscent(a, Y); }

void Font::SetWidth(int g, int w) { Metrics.SetWidth(g, w, X); }

bool Font::HasMetrics() const {
  if (Ascent() != Y) return true;
  for (int g = 0; g < KS && g < kMaxGlyphs; ++g)
    if (Width(g) != X) return true;
  return false;
}

void Font::KeepMetricsWithinSize() {
  SetAscent(Metrics.Ascent);
  for (int g = 0; g < kMaxGlyphs; ++g) SetWidth(g, Metrics.Widths[static_cast<std::size_t>(g)]);
}

RowMasks RowMasksOf(const DotMatrix& dots, int x, int y) {
  // Eight columns at a time into a byte a row, every row of them: loops the
  // compiler makes vector code of (5 times faster than a dot at a time).
  // The rows past y are cleared after: the store keeps dots there.
  RowMasks rows{};
  for (int first = 0; first < x; first += 8) {
    std::array<uint8_t, kMaxDots> part{};
    for (int c = std::min(x, first + 8) - 1; c >= first; --c)
      for (int r = 0; r < kMaxDots; ++r)
        part[r] = static_cast<uint8_t>(part[r] << 1 | (dots[c][r] == 1));
    for (int r = 0; r < kMaxDots; ++r) rows[r] |= static_cast<uint32_t>(part[r]) << first;
  }
  for (int r = y; r < kMaxDots; ++r) rows[r] = 0;
  return rows;
}

InkBox InkBoxOf(const RowMasks& rows, int y) {
  uint32_t columns = 0;
  for (int r = 0; r < y; ++r) columns |= rows[r];
  if (columns == 0) return {};
  const int left = std::countr_zero(columns), right = 31 - std::countl_zero(columns);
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
