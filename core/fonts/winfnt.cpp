/*
 * Turns the bytes of a .fnt or .fon into a list of strikes, and later one strike of that list into
 * a BitmapFont. A bare FNT and each FONT resource of an NE executable go through the same check,
 * FntDamage, which walks the header and the char table and sets the strike's size in dots.
 * WinFontOfStrike then reads the same offsets again without checking the glyph bits' bounds, so it
 * must get the very bytes and strike that passed. Strike offsets count from the start of the file,
 * offsets inside a strike from the strike's own start. One refused resource refuses the whole
 * file.
 */
#include "fonts/winfnt.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "text/language.h"

namespace {

constexpr size_t kHeaderSize2 = 118;
constexpr size_t kHeaderSize3 = 148;
constexpr size_t kCopyrightSize = 60;
constexpr uint16_t kFontResource = 0x8008;

uint8_t Byte(std::string_view bytes, size_t at) { return static_cast<uint8_t>(bytes[at]); }

uint16_t Word16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(Byte(bytes, at) | Byte(bytes, at + 1) << 8);
}

// The high word is widened before the shift: as a promoted int, a word of 0x8000 or more would run
// into the sign bit.
uint32_t Word32(std::string_view bytes, size_t at) {
  return Word16(bytes, at) | static_cast<uint32_t>(Word16(bytes, at + 2)) << 16;
}

// Starts from an empty result, so strikes gathered before the failure are dropped with it.
WinFontStrikes Refused(std::string error) {
  WinFontStrikes result;
  result.error = std::move(error);
  return result;
}

std::string BreaksOff(const char* russian, const char* english) {
  return InLanguage("файл обрывается: ", "the file breaks off: ") +
         std::string(InLanguage(russian, english));
}

// A resource's header and char table, the bits of every glyph inside it;
// the reason when not.
std::optional<std::string> FntDamage(std::string_view fnt, WinFontStrike& strike) {
  if (fnt.size() < 2)
    return BreaksOff("нет заголовка FNT", "no FNT header");
  const uint16_t version = Word16(fnt, 0);
  if (version != 0x0200 && version != 0x0300) {
    // "0x" and four digits take six characters and the NUL a seventh; a 16-bit version cannot need
    // more.
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%04X", version);
    return InLanguage("неизвестная версия FNT ", "unknown FNT version ") + std::string(hex);
  }
  // From here on the fixed header fields can be read without further checks: the highest, the four
  // bytes at 118 in 3.0, lie below 148.
  const size_t headerSize = version == 0x0200 ? kHeaderSize2 : kHeaderSize3;
  if (fnt.size() < headerSize)
    return BreaksOff("заголовок FNT неполон", "the FNT header is incomplete");
  if (Word16(fnt, 66) & 1)
    return std::string(InLanguage("векторный шрифт, не растровый", "a vector font, not a bitmap one"));
  // 16, 256 colours or RGB: more than one bit a dot.
  if (version == 0x0300 && (Word32(fnt, 118) & 0x00E0))
    return std::string(InLanguage("цветной шрифт: больше одного бита на точку",
                                  "a colour font: more than one bit a dot"));
  // Both ends are inclusive and one byte each, so a font has at most 256 characters.
  const int first = Byte(fnt, 95);
  const int last = Byte(fnt, 96);
  if (last < first)
    return InLanguage("последний символ ", "the last character ") + std::to_string(last) +
           InLanguage(" меньше первого ", " is below the first ") + std::to_string(first);
  const int height = Word16(fnt, 88);
  const size_t entrySize = version == 0x0200 ? 4 : 6;
  // The entry after the last character is the font's space; it is checked
  // as the others, as Windows reads it.
  const size_t entries = static_cast<size_t>(last - first) + 2;
  // The subtraction cannot wrap, as the header is known to fit. For characters 32 to 126 there are
  // 96 entries, which take 384 bytes in 2.0 and 576 in 3.0.
  if (fnt.size() - headerSize < entries * entrySize)
    return BreaksOff("таблица символов неполна", "the character table is incomplete");
  int widest = 0;
  for (size_t i = 0; i < entries; ++i) {
    const size_t at = headerSize + i * entrySize;
    const int width = Word16(fnt, at);
    const size_t bits = version == 0x0200 ? Word16(fnt, at + 2) : Word32(fnt, at + 2);
    // Bytes of one glyph: its width rounded up to whole columns of 8, times the rows. A glyph 12
    // wide and 16 high has 2 columns, 32 bytes.
    const size_t length = static_cast<size_t>((width + 7) / 8) * height;
    // The offset is compared first and the length with what remains after it, because bits +
    // length could wrap where size_t has 32 bits.
    if (bits > fnt.size() || fnt.size() - bits < length)
      return InLanguage("точки символа ", "the bits of character ") +
             std::to_string(first + static_cast<int>(i)) +
             InLanguage(" за концом файла", " lie past the end of the file");
    // The extra last entry is left out of the width: WinFontOfStrike makes no glyph of it, so it
    // must not widen the cell.
    if (i + 1 < entries) widest = std::max(widest, width);
  }
  // dfSize: what follows the bits (the face name) is there too.
  if (const uint32_t size = Word32(fnt, 2); size > fnt.size())
    return InLanguage("файл обрывается: в заголовке ", "the file breaks off: its header says ") +
           std::to_string(size) + InLanguage(" байт, в файле ", " bytes, it holds ") +
           std::to_string(fnt.size());
  // Set only once every check has passed; offset and size are the caller's to fill in.
  strike.pixels = height;
  strike.height = height;
  strike.width = widest;
  return std::nullopt;
}

// A NUL-ended text at `at`, at most `limit` bytes, inside the bytes.
std::string TextAt(std::string_view bytes, size_t at, size_t limit) {
  // An offset outside the resource gives an empty name and no refusal, so a bad dfFace costs the
  // font only its family name.
  if (at >= bytes.size()) return {};
  std::string_view text = bytes.substr(at, limit);
  text = text.substr(0, text.find('\0'));
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return std::string(text);
}

WinFontStrikes ReadNeStrikes(std::string_view bytes) {
  if (bytes.size() < 0x40) return Refused(BreaksOff("нет заголовка MZ", "no MZ header"));
  // The four bytes at 0x3C are the last of the 0x40 just checked for.
  const size_t ne = Word32(bytes, 0x3C);
  // The bounds are tested before the signature is compared, since substr throws when its start is
  // past the end. A PE file is told apart only to give a clearer reason.
  if (ne > bytes.size() || bytes.size() - ne < 2 || bytes.substr(ne, 2) != "NE") {
    if (ne <= bytes.size() && bytes.size() - ne >= 2 && bytes.substr(ne, 2) == "PE")
      return Refused(InLanguage("не файл NE: шрифт в файле PE не поддерживается",
                                "not an NE file: a font in a PE file is not supported"));
    return Refused(InLanguage("не файл NE: в исполняемом файле нет заголовка NE",
                              "not an NE file: the executable has no NE header"));
  }
  if (bytes.size() - ne < 0x40) return Refused(BreaksOff("заголовок NE неполон", "the NE header is incomplete"));
  size_t at = ne + Word16(bytes, ne + 0x24);
  if (at > bytes.size() || bytes.size() - at < 2)
    return Refused(InLanguage("таблица ресурсов за концом файла",
                              "the resource table lies past the end of the file"));
  const unsigned shift = Word16(bytes, at);
  // A 16-bit word shifted by at most 16 stays below 2^32, so the offsets and lengths computed
  // below fit size_t even at 32 bits.
  if (shift > 16)
    return Refused(InLanguage("неверный сдвиг ресурсов: ", "invalid resource shift: ") +
                   std::to_string(shift));
  at += 2;
  WinFontStrikes result;
  // At the top of each turn `at` is never past the end, which keeps the unsigned subtractions from
  // wrapping.
  while (true) {
    if (bytes.size() - at < 2)
      return Refused(BreaksOff("таблица ресурсов неполна", "the resource table is incomplete"));
    const uint16_t type = Word16(bytes, at);
    // The end mark needs only its own two bytes; the full 8-byte type header is asked for after
    // it.
    if (type == 0) break;
    if (bytes.size() - at < 8)
      return Refused(BreaksOff("таблица ресурсов неполна", "the resource table is incomplete"));
    const size_t count = Word16(bytes, at + 2);
    at += 8;
    // Dividing the remaining bytes by 12 checks the type's whole resource list at once, so the
    // loop below reads its entries unchecked.
    if ((bytes.size() - at) / 12 < count)
      return Refused(BreaksOff("таблица ресурсов неполна", "the resource table is incomplete"));
    for (size_t i = 0; i < count; ++i, at += 12) {
      // Resources of other types are still stepped over, 12 bytes each, by the loop's own
      // increment, to reach the next type.
      if (type != kFontResource) continue;
      WinFontStrike strike;
      strike.offset = static_cast<size_t>(Word16(bytes, at)) << shift;
      strike.size = static_cast<size_t>(Word16(bytes, at + 2)) << shift;
      if (strike.offset > bytes.size() || bytes.size() - strike.offset < strike.size)
        return Refused(InLanguage("шрифт ", "font ") + std::to_string(result.strikes.size() + 1) +
                       InLanguage(" за концом файла", " lies past the end of the file"));
      // Only the resource's slice is passed, so a glyph offset that leaves the resource is refused
      // even if it would land elsewhere in the file. The number in the message counts fonts from
      // 1, not resources.
      if (std::optional<std::string> damage =
              FntDamage(bytes.substr(strike.offset, strike.size), strike))
        return Refused(InLanguage("шрифт ", "font ") + std::to_string(result.strikes.size() + 1) +
                       ": " + *damage);
      result.strikes.push_back(strike);
    }
  }
  if (result.strikes.empty())
    return Refused(InLanguage("в файле нет шрифтов (ресурсов FONT)",
                              "the file holds no fonts (no FONT resources)"));
  result.ok = true;
  return result;
}

}  // namespace

bool LooksLikeWinFont(std::string_view bytes) {
  // "MZ" alone is enough: an executable without an NE header is taken here and refused by
  // ReadNeStrikes with the reason.
  if (bytes.substr(0, 2) == "MZ") return true;
  // No other font read here begins with 00 02 or 00 03; a truncated FNT is
  // still taken as one, to be refused with the reason.
  if (bytes.size() < 2) return false;
  const uint16_t version = Word16(bytes, 0);
  return version == 0x0200 || version == 0x0300;
}

WinFontStrikes ReadWinFontStrikes(std::string_view bytes) {
  if (bytes.substr(0, 2) == "MZ") return ReadNeStrikes(bytes);
  WinFontStrikes result;
  WinFontStrike strike;
  // The whole input is the one resource, at the default offset 0.
  strike.size = bytes.size();
  if (std::optional<std::string> damage = FntDamage(bytes, strike)) return Refused(*damage);
  result.strikes.push_back(strike);
  result.ok = true;
  return result;
}

// CodePage::None makes WinFontOfStrike explain in whyOwnCodes why the font keeps its own codes.
CodePage PageOfWinCharset(int charset) {
  switch (charset) {
    case 0: return CodePage::Windows1252;
    case 161: return CodePage::Windows1253;
    case 162: return CodePage::Windows1254;
    case 186: return CodePage::Windows1257;
    case 204: return CodePage::Windows1251;
    case 238: return CodePage::Windows1250;
    case 255: return CodePage::Cp437;
    default: return CodePage::None;
  }
}

BitmapFont WinFontOfStrike(std::string_view bytes, const WinFontStrike& strike) {
  const std::string_view fnt = bytes.substr(strike.offset, strike.size);
  const bool version2 = Word16(fnt, 0) == 0x0200;
  const size_t headerSize = version2 ? kHeaderSize2 : kHeaderSize3;
  const size_t entrySize = version2 ? 4 : 6;
  const int charset = Byte(fnt, 85);
  const int first = Byte(fnt, 95);
  const int last = Byte(fnt, 96);

  BitmapFont font;
  font.cellWidth = strike.width;
  font.cellHeight = strike.height;
  // The baseline is held inside the cell: a dfAscent of 20 in a font 16 high becomes 16.
  font.ascent = std::min<int>(Word16(fnt, 74), strike.height);
  font.ownPage = PageOfWinCharset(charset);
  if (font.ownPage == CodePage::None)
    font.whyOwnCodes =
        charset == 2
            ? std::string(InLanguage("шрифт символов (dfCharSet 2): его коды свои",
                                     "a symbol font (dfCharSet 2): its codes are its own"))
            : InLanguage("у набора символов шрифта (dfCharSet ", "the font's character set (dfCharSet ") +
                  std::to_string(charset) +
                  InLanguage(") нет однобайтовой кодовой страницы", ") has no single-byte code page");
  font.names.family = TextAt(fnt, Word32(fnt, 105), 256);
  font.names.copyright = TextAt(fnt, 6, kCopyrightSize);

  font.glyphs.reserve(static_cast<size_t>(last - first) + 1);
  // Stops at dfLastChar, so the extra space entry, though checked, yields no glyph.
  for (int code = first; code <= last; ++code) {
    const size_t at = headerSize + static_cast<size_t>(code - first) * entrySize;
    const int width = Word16(fnt, at);
    const size_t bits = version2 ? Word16(fnt, at + 2) : Word32(fnt, at + 2);
    FontGlyph& glyph = font.glyphs.emplace_back();
    glyph.codes.push_back(static_cast<uint32_t>(code));
    // A code with no character in the page keeps its glyph and its code, with no character listed.
    if (const std::optional<char32_t> character = CodeToUnicode(font.ownPage.value(), code))
      glyph.characters.push_back(*character);
    glyph.width = width;
    glyph.height = strike.height;
    glyph.advance = width;
    // One byte per dot, row after row, whereas the file keeps 8 dots a byte in columns; the loops
    // below turn one order into the other.
    glyph.dots.assign(static_cast<size_t>(width) * strike.height, 0);
    for (int x = 0; x < width; ++x) {
      // In a glyph 12 wide and 16 high, the dot at x 9, y 3 is in the second column, so in byte
      // bits + 16 + 3, at shift 7 - 1 = 6, and goes to dots[3 * 12 + 9], that is dots[45].
      const size_t column = bits + static_cast<size_t>(x / 8) * strike.height;
      for (int y = 0; y < strike.height; ++y)
        glyph.dots[static_cast<size_t>(y) * width + x] = Byte(fnt, column + y) >> (7 - x % 8) & 1;
    }
  }
  return font;
}
