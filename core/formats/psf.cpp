/*
 * Turns the bytes of a PSF 1 or PSF 2 console font into a BitmapFont, or into a refusal that
 * carries its reason. ReadPsfFont tells the format by its opening bytes and reduces either header
 * to the same few values: cell size, glyph count, bytes per glyph, start of the data and kind of
 * Unicode table. It checks these against the file's length before allocating glyphs, then unpacks
 * the dots and reads the table that follows them. One offset runs through the table and must end
 * exactly at the end of the file.
 */
#include "formats/psf.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "text/language.h"

namespace {

constexpr unsigned char kPsf1Magic[] = {0x36, 0x04};
constexpr unsigned char kPsf2Magic[] = {0x72, 0xB5, 0x4A, 0x86};
constexpr size_t kPsf2HeaderSize = 32;
constexpr uint32_t kMaxPsfGlyphs = 65536;
// Bits 0-2 of the mode; mode 6 and 7 are refused by the console tools too.
constexpr uint8_t kMaxPsf1Mode = 5;

// The cast matters where char is signed: a byte 0xFF would otherwise read as -1 and match neither
// the magic bytes nor the table's markers.
uint8_t Byte(std::string_view bytes, size_t at) { return static_cast<uint8_t>(bytes[at]); }

// Low byte first, so 00 01 00 00 gives 256. The top byte is widened to unsigned before its shift,
// as 0x80 << 24 does not fit in an int. The caller makes sure that four bytes are there.
uint32_t Word32(std::string_view bytes, size_t at) {
  return Byte(bytes, at) | Byte(bytes, at + 1) << 8 | Byte(bytes, at + 2) << 16 |
         static_cast<uint32_t>(Byte(bytes, at + 3)) << 24;
}

bool StartsWith(std::string_view bytes, const unsigned char* magic, size_t size) {
  if (bytes.size() < size) return false;
  for (size_t i = 0; i < size; ++i)
    if (Byte(bytes, i) != magic[i]) return false;
  return true;
}

// Starts from a fresh result, so a font that was partly read before the failure is not handed out
// with the error.
PsfReadResult Refused(std::string error) {
  PsfReadResult result;
  result.error = std::move(error);
  return result;
}

// The glyph number counts from 0, as the glyphs stand in the file.
std::string AtGlyph(size_t glyph, std::string_view text) {
  return InLanguage("таблица Unicode, глиф ", "Unicode table, glyph ") + std::to_string(glyph) +
         ": " + std::string(text);
}

// One UTF-8 character at pos, advancing pos; nullopt for a malformed one.
std::optional<char32_t> NextUtf8(std::string_view s, size_t& pos) {
  const uint8_t lead = Byte(s, pos);
  // The count of leading one bits gives the length. A continuation byte (0x80 to 0xBF) or a lead
  // from 0xF8 up gets 0 and is refused below.
  int length = lead < 0x80             ? 1
               : (lead & 0xE0) == 0xC0 ? 2
               : (lead & 0xF0) == 0xE0 ? 3
               : (lead & 0xF8) == 0xF0 ? 4
                                       : 0;
  if (length == 0 || pos + length > s.size()) return std::nullopt;
  // The mask keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. A
  // single byte is taken whole, as 0x7F >> 1 would cut bit 6 off "A". For D0 96 the lead leaves
  // 0x10, and the next byte makes it 0x10 << 6 | 0x16 = 0x416.
  char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const uint8_t next = Byte(s, pos + i);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    cp = cp << 6 | (next & 0x3F);
  }
  // Moved only on success, so a malformed character leaves pos at its lead byte.
  pos += length;
  return cp;
}

// The table of PSF 2 from `at` on, one list per glyph; `at` ends past it.
std::optional<std::string> ReadUtf8Table(std::string_view bytes, size_t& at, BitmapFont& font) {
  // Gathered here first, so that each glyph's list is allocated once, to size.
  std::vector<char32_t> characters;
  for (size_t g = 0; g < font.glyphs.size(); ++g) {
    bool inSequence = false;
    characters.clear();
    while (true) {
      if (at >= bytes.size())
        return AtGlyph(g, InLanguage("файл обрывается", "the file breaks off"));
      const uint8_t lead = Byte(bytes, at);
      // 0xFF ends a glyph's list and 0xFE opens a sequence. Neither byte occurs in UTF-8, so both
      // are tested before decoding.
      if (lead == 0xFF) {
        ++at;
        font.glyphs[g].characters.assign(characters.begin(), characters.end());
        break;
      }
      if (lead == 0xFE) {
        inSequence = true;
        ++at;
        continue;
      }
      const std::optional<char32_t> cp = NextUtf8(bytes, at);
      if (!cp) return AtGlyph(g, InLanguage("неверный UTF-8", "invalid UTF-8"));
      // Characters of a sequence are decoded but not kept: they stand for the glyph only in
      // combination. Decoding them still moves `at` and still refuses malformed bytes.
      if (!inSequence) characters.push_back(*cp);
    }
  }
  return std::nullopt;
}

// The table of PSF 1: two-byte values, low byte first, with 0xFFFF ending a glyph's list and
// 0xFFFE opening a sequence. After 0xFFFE the rest of that glyph's list is skipped, so 41 00 FE FF
// 41 00 01 03 FF FF yields U+0041 once.
std::optional<std::string> ReadUcs2Table(std::string_view bytes, size_t& at, BitmapFont& font) {
  for (size_t g = 0; g < font.glyphs.size(); ++g) {
    bool inSequence = false;
    while (true) {
      if (at + 2 > bytes.size())
        return AtGlyph(g, InLanguage("файл обрывается", "the file breaks off"));
      const char32_t value = Byte(bytes, at) | Byte(bytes, at + 1) << 8;
      at += 2;
      if (value == 0xFFFF) break;
      if (value == 0xFFFE) {
        inSequence = true;
        continue;
      }
      if (!inSequence) font.glyphs[g].characters.push_back(value);
    }
  }
  return std::nullopt;
}

// The eight dots of each byte value, 0 or 1 a byte, leftmost first.
constexpr std::array<std::array<uint8_t, 8>, 256> kByteDots = [] {
  std::array<std::array<uint8_t, 8>, 256> dots{};
  for (int value = 0; value < 256; ++value)
    for (int bit = 0; bit < 8; ++bit) dots[value][bit] = value >> (7 - bit) & 1;
  return dots;
}();

// Unpacks rows that each start on a byte boundary into one byte per dot. A cell 12 wide takes 2
// bytes a row: one full byte, then 4 dots from the high bits of the second, whose low bits are
// padding. The caller has checked that all glyphs lie within the bytes.
void ReadGlyphs(std::string_view bytes, size_t at, size_t bytesPerGlyph, BitmapFont& font) {
  const int rowBytes = (font.cellWidth + 7) / 8;
  const int fullBytes = font.cellWidth / 8;
  const size_t tail = static_cast<size_t>(font.cellWidth % 8);
  for (FontGlyph& glyph : font.glyphs) {
    glyph.width = font.cellWidth;
    glyph.height = font.cellHeight;
    glyph.dots.resize(static_cast<size_t>(glyph.width) * glyph.height);
    // Every dot of every glyph passes here: eight at a time from a table.
    uint8_t* dot = glyph.dots.data();
    for (int y = 0; y < glyph.height; ++y) {
      const size_t row = at + static_cast<size_t>(y) * rowBytes;
      for (int b = 0; b < fullBytes; ++b, dot += 8)
        std::memcpy(dot, kByteDots[Byte(bytes, row + b)].data(), 8);
      if (tail != 0) {
        std::memcpy(dot, kByteDots[Byte(bytes, row + fullBytes)].data(), tail);
        dot += tail;
      }
    }
    // Steps by the stated glyph size rather than by the rows read, so spare bytes after a glyph's
    // last row are passed over.
    at += bytesPerGlyph;
  }
}

}  // namespace

// Looks at the opening bytes alone; ReadPsfFont can still refuse what passes here.
bool LooksLikePsf(std::string_view bytes) {
  return StartsWith(bytes, kPsf1Magic, sizeof kPsf1Magic) ||
         StartsWith(bytes, kPsf2Magic, sizeof kPsf2Magic);
}

PsfReadResult ReadPsfFont(std::string_view bytes) {
  PsfReadResult result;
  BitmapFont& font = result.font;
  size_t glyphCount = 0;
  size_t bytesPerGlyph = 0;
  size_t dataStart = 0;
  bool hasTable = false;
  bool wideTable = false;

  if (StartsWith(bytes, kPsf1Magic, sizeof kPsf1Magic)) {
    if (bytes.size() < 4)
      return Refused(InLanguage("заголовок PSF обрывается", "the PSF header breaks off"));
    const uint8_t mode = Byte(bytes, 2);
    if (mode > kMaxPsf1Mode)
      return Refused(InLanguage("неизвестный режим PSF 1: ", "unknown PSF 1 mode: ") +
                     std::to_string(mode));
    font.cellWidth = 8;
    font.cellHeight = Byte(bytes, 3);
    // Bit 0 of the mode doubles the glyphs, and either of bits 1 and 2 announces a table: mode 3
    // is 512 glyphs with one. The width is fixed at 8, so a glyph takes one byte per row.
    glyphCount = mode & 0x01 ? 512 : 256;
    bytesPerGlyph = font.cellHeight;
    dataStart = 4;
    hasTable = (mode & 0x06) != 0;
  } else if (StartsWith(bytes, kPsf2Magic, sizeof kPsf2Magic)) {
    if (bytes.size() < kPsf2HeaderSize)
      return Refused(InLanguage("заголовок PSF обрывается", "the PSF header breaks off"));
    // Version 0 is the only one there is; another may lay its data out otherwise.
    if (const uint32_t version = Word32(bytes, 4); version != 0)
      return Refused(InLanguage("неизвестная версия PSF 2: ", "unknown PSF 2 version: ") +
                     std::to_string(version));
    const uint32_t headerSize = Word32(bytes, 8);
    const uint32_t flags = Word32(bytes, 12);
    const uint32_t length = Word32(bytes, 16);
    const uint32_t charSize = Word32(bytes, 20);
    const uint32_t height = Word32(bytes, 24);
    const uint32_t width = Word32(bytes, 28);
    // Sizes beyond any console font are shown as they are, then refused.
    if (width > 0xFFFF || height > 0xFFFF)
      return Refused(InLanguage("шрифт ", "font ") + std::to_string(width) + "x" +
                     std::to_string(height) + InLanguage(": больше ", ": larger than ") +
                     std::to_string(kMaxDots) + "x" + std::to_string(kMaxDots));
    font.cellWidth = static_cast<int>(width);
    font.cellHeight = static_cast<int>(height);
    // The data starts where the header says it ends, so a header longer than 32 bytes is accepted.
    // The upper bound also keeps bytes.size() - dataStart below from wrapping around.
    if (headerSize < kPsf2HeaderSize || headerSize > bytes.size())
      return Refused(InLanguage("неверный размер заголовка PSF: ", "invalid PSF header size: ") +
                     std::to_string(headerSize));
    if (length == 0) return Refused(InLanguage("в шрифте нет глифов", "the font has no glyphs"));
    // Each glyph is kept apart, so a file of tiny glyphs could claim many
    // times its size in memory; console fonts hold 512 at most.
    if (length > kMaxPsfGlyphs)
      return Refused(InLanguage("слишком много глифов: ", "too many glyphs: ") +
                     std::to_string(length));
    glyphCount = length;
    bytesPerGlyph = charSize;
    dataStart = headerSize;
    hasTable = (flags & 0x01) != 0;
    wideTable = true;
  } else {
    return Refused(InLanguage("не шрифт PSF", "not a PSF font"));
  }

  if (std::string refusal = CellRefusal(font.cellWidth, font.cellHeight); !refusal.empty())
    return Refused(refusal);
  const size_t rowBytes = (static_cast<size_t>(font.cellWidth) + 7) / 8;
  // A glyph may take more bytes than its rows need, but not fewer: 12x16 needs 2 * 16 = 32.
  if (bytesPerGlyph < rowBytes * font.cellHeight)
    return Refused(InLanguage("глиф ", "a glyph ") + std::to_string(font.cellWidth) + "x" +
                   std::to_string(font.cellHeight) +
                   InLanguage(" не помещается в ", " does not fit in ") +
                   std::to_string(bytesPerGlyph) + InLanguage(" байт", " bytes"));
  // Divided rather than multiplied, so that a huge count cannot overflow.
  if ((bytes.size() - dataStart) / bytesPerGlyph < glyphCount)
    return Refused(InLanguage("файл обрывается: нужно ", "the file breaks off: it needs ") +
                   std::to_string(glyphCount) + InLanguage(" глифов", " glyphs"));

  // Allocated only now that the file is known to hold this many glyphs.
  font.glyphs.resize(glyphCount);
  ReadGlyphs(bytes, dataStart, bytesPerGlyph, font);
  // The table begins right after the last glyph. Its reader moves `end` past it; without a table,
  // `end` is already where the file must stop.
  size_t end = dataStart + glyphCount * bytesPerGlyph;
  if (hasTable) {
    const std::optional<std::string> error =
        wideTable ? ReadUtf8Table(bytes, end, font) : ReadUcs2Table(bytes, end, font);
    if (error) return Refused(*error);
  }
  // Bytes after the font mean its header lies about what follows.
  if (end != bytes.size())
    return Refused(InLanguage("лишние байты после шрифта: ", "stray bytes after the font: ") +
                   std::to_string(bytes.size() - end));
  if (hasTable) {
    // A font in Unicode: its codes are its characters.
    for (FontGlyph& glyph : font.glyphs)
      glyph.codes.assign(glyph.characters.begin(), glyph.characters.end());
  } else {
    // With no table a glyph is known only by its position, so its index becomes its one code.
    font.ownPage = CodePage::None;
    font.whyOwnCodes =
        InLanguage("в шрифте PSF нет таблицы Unicode", "the PSF font has no Unicode table");
    for (size_t i = 0; i < font.glyphs.size(); ++i)
      font.glyphs[i].codes = {static_cast<uint32_t>(i)};
  }
  result.ok = true;
  return result;
}
