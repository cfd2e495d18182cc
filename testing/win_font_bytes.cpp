/*
 * Builds Windows bitmap fonts in memory as byte strings. FntOfSet turns a set into an FntFont,
 * FntBytes lays that out as one FNT resource, and FonBytes packs finished resources into an NE
 * file. Both writers start from a zero-filled header, append the data behind it and patch sizes
 * and offsets into the header as they become known, so the current length of the string serves as
 * the offset of whatever is appended next.
 */
#include "win_font_bytes.h"

#include <algorithm>

namespace {

// Low byte first: 0x0300 becomes 00 03. It overwrites in place, so both bytes must already exist,
// and bits above the sixteenth are dropped.
void Put16(std::string& bytes, size_t at, uint32_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8 & 0xFF);
}

void Put32(std::string& bytes, size_t at, uint32_t value) {
  Put16(bytes, at, value & 0xFFFF);
  Put16(bytes, at + 2, value >> 16);
}

}  // namespace

// Each glyph must bring width x height dots. A version other than 0x0200 gets the 3.0 layout,
// whose glyph entries have 4-byte offsets instead of 2-byte ones.
std::string FntBytes(const FntFont& font) {
  const bool v2 = font.version == 0x0200;
  const size_t header = v2 ? 118 : 148;
  const size_t entry = v2 ? 4 : 6;
  const size_t entries = font.glyphs.size() + 1;  // and the space after the last
  std::string bytes(header + entries * entry, '\0');
  Put16(bytes, 0, static_cast<uint32_t>(font.version));
  // At most 60 bytes, so that a long text does not run into the fields after it; a short one
  // leaves zeros.
  std::copy_n(font.copyright.begin(), std::min<size_t>(font.copyright.size(), 60),
              bytes.begin() + 6);
  int widest = 0;
  for (const FntGlyph& glyph : font.glyphs) widest = std::max(widest, glyph.width);
  Put16(bytes, 68, 10);  // dfPoints
  Put16(bytes, 70, 96);
  Put16(bytes, 72, 96);
  Put16(bytes, 74, static_cast<uint32_t>(font.ascent));
  Put16(bytes, 83, 400);
  bytes[85] = static_cast<char>(font.charset);
  Put16(bytes, 86, static_cast<uint32_t>(font.pixWidth));
  Put16(bytes, 88, static_cast<uint32_t>(font.height));
  bytes[90] = static_cast<char>(font.pixWidth ? 0x30 : 0x21);
  Put16(bytes, 91, static_cast<uint32_t>(widest));
  Put16(bytes, 93, static_cast<uint32_t>(widest));
  bytes[95] = static_cast<char>(font.first);
  // The last code is inclusive: 95 glyphs from 32 end at 126. It is stored in one byte, so first
  // plus the count must not pass 256.
  bytes[96] = static_cast<char>(font.first + static_cast<int>(font.glyphs.size()) - 1);
  // The widest row in bytes, rounded up to whole 16-bit words: 5 dots give 2 bytes, 17 give 4.
  Put16(bytes, 99, static_cast<uint32_t>((widest + 15) / 16 * 2));
  if (!v2) Put32(bytes, 118, font.pixWidth ? 0x01 : 0x02);  // DFF_FIXED or DFF_PROPORTIONAL
  for (size_t i = 0; i < entries; ++i) {
    const FntGlyph space{
        std::max(1, widest / 2),
        std::vector<uint8_t>(static_cast<size_t>(std::max(1, widest / 2)) * font.height)};
    const FntGlyph& glyph = i < font.glyphs.size() ? font.glyphs[i] : space;
    const size_t at = header + i * entry;
    // The entry is written before the glyph's bytes are appended, while the length is still the
    // offset where they start. In 2.0 that offset has only 16 bits.
    Put16(bytes, at, static_cast<uint32_t>(glyph.width));
    if (v2)
      Put16(bytes, at + 2, static_cast<uint32_t>(bytes.size()));
    else
      Put32(bytes, at + 2, static_cast<uint32_t>(bytes.size()));
    // Bytes go down one 8-dot column, then down the next: a glyph 10 wide and 8 high takes 2
    // columns, 16 bytes.
    for (int column = 0; column < (glyph.width + 7) / 8; ++column)
      for (int y = 0; y < font.height; ++y) {
        int bits = 0;
        for (int k = 0; k < 8; ++k) {
          const int x = 8 * column + k;
          // The leftmost dot is the highest bit, and places past the right edge are 0: the row 1 0
          // 1 1 1 of a 5-wide glyph becomes 0xB8.
          bits = bits << 1 |
                 (x < glyph.width ? glyph.dots[static_cast<size_t>(y) * glyph.width + x] : 0);
        }
        bytes.push_back(static_cast<char>(bits));
      }
  }
  Put32(bytes, 105, static_cast<uint32_t>(bytes.size()));  // dfFace
  bytes += font.face;
  bytes.push_back('\0');
  // The total size comes last, as it counts the face name and its closing zero.
  Put32(bytes, 2, static_cast<uint32_t>(bytes.size()));
  return bytes;
}

std::string FonBytes(const std::vector<std::string>& fnts) {
  constexpr size_t kNe = 0x40;
  constexpr size_t kTable = 0x40;  // from the NE header
  constexpr unsigned kShift = 4;
  std::string bytes(kNe + 0x40, '\0');
  bytes[0] = 'M', bytes[1] = 'Z';
  Put32(bytes, 0x3C, kNe);
  bytes[kNe] = 'N', bytes[kNe + 1] = 'E';
  Put16(bytes, kNe + 0x24, kTable);
  const size_t table = bytes.size();
  // Shift, type record, 12 bytes per font and a zero end mark. One font takes 24 bytes, so the
  // table runs from 0x80 to 0x98.
  bytes.resize(table + 2 + 8 + 12 * fnts.size() + 2, '\0');
  // The resident-name table follows the resource table, which ends there.
  Put16(bytes, kNe + 0x26, static_cast<uint32_t>(bytes.size() - kNe));
  bytes.push_back('\0');
  Put16(bytes, table, kShift);
  Put16(bytes, table + 2, 0x8008);
  Put16(bytes, table + 4, static_cast<uint32_t>(fnts.size()));
  for (size_t i = 0; i < fnts.size(); ++i) {
    // Offsets are stored in units of 16 bytes, so a resource must start on such a boundary: after
    // 153 bytes it starts at 160, stored as 10.
    bytes.resize((bytes.size() + 15) / 16 * 16, '\0');
    const size_t at = table + 10 + 12 * i;
    Put16(bytes, at, static_cast<uint32_t>(bytes.size() >> kShift));
    // Rounded up, so that the last, partly filled unit counts: 1000 bytes are 63 units. The
    // padding after the loop fills that unit for the last font.
    Put16(bytes, at + 2, static_cast<uint32_t>((fnts[i].size() + 15) >> kShift));
    Put16(bytes, at + 6, static_cast<uint32_t>(0x8001 + i));
    bytes += fnts[i];
  }
  bytes.resize((bytes.size() + 15) / 16 * 16, '\0');
  return bytes;
}

FntFont FntOfSet(const Font& set, int version, int charset) {
  FntFont font;
  font.version = version;
  font.charset = charset;
  font.height = set.Y;
  // A set without an ascent of its own gets its full height.
  font.ascent = set.Ascent() > 0 ? set.Ascent() : set.Y;
  for (int g = 0; g < set.KS; ++g) {
    FntGlyph glyph;
    glyph.width = set.Width(g);
    // GlyphSet is indexed by column, then row, but dots run row by row, so y is the outer loop: in
    // a 3-wide glyph, column 2 of row 1 lands at index 5.
    for (int y = 0; y < set.Y; ++y)
      for (int x = 0; x < glyph.width; ++x) glyph.dots.push_back(set.GlyphSet[g][x][y] ? 1 : 0);
    font.glyphs.push_back(std::move(glyph));
  }
  return font;
}
