// Reading a BDF font: its damage first, as bdftopcf refuses it, then its
// glyphs as FreeType's BDF driver takes them.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "formats/bdf.h"
#include "text/language.h"
#include "text/reader_text.h"

namespace {

// A table: every byte of every bitmap row passes here.
constexpr auto kHexDigits = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[c] = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  return table;
}();

// The cast keeps a byte of 0x80 or above from becoming a negative index where char is signed.
bool IsHexDigit(char c) { return kHexDigits[static_cast<unsigned char>(c)]; }

// A "\r" is cut at the end, so a CRLF file reads as an LF one. The result is a view into the
// caller's text and lives no longer than it.
std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
    line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

// The word has to end at a blank or at the end of the line: "CHARSET_REGISTRY" is not taken for
// "CHARS".
bool StartsWithWord(std::string_view line, std::string_view word) {
  return line.substr(0, word.size()) == word &&
         (line.size() == word.size() || line[word.size()] == ' ' || line[word.size()] == '\t');
}

// The whitespace-separated integers after the keyword.
std::vector<long long> NumbersAfter(std::string_view line, std::string_view word) {
  std::vector<long long> numbers;
  // The line must begin with the word, which the callers have checked with StartsWithWord.
  const char* p = line.data() + word.size();
  const char* end = line.data() + line.size();
  while (p < end) {
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    if (p == end) break;
    long long value = 0;
    const auto [next, error] = std::from_chars(p, end, value);
    // The first field that is no integer, or one too big for long long, ends the list, and what
    // came before it is kept: "BBX 8 x 0 0" gives {8}. from_chars takes no leading "+", so that
    // ends it too.
    if (error != std::errc()) break;
    numbers.push_back(value);
    p = next;
  }
  return numbers;
}

}  // namespace

// One pass over the lines, with rowsLeft telling whether a bitmap is being read. Damage inside a
// glyph is returned at the first line that shows it; the CHARS count can be judged only after the
// last line, when the glyphs are counted.
std::optional<std::string> BdfDamage(std::string_view text) {
  long long declaredChars = -1;
  int charsLine = 0;
  long long glyphs = 0;
  long long rowsPromised = 0;  // of the glyph being read
  long long rowsLeft = -1;     // after BITMAP; -1 outside a bitmap
  int bitmapLine = 0;
  int lineNumber = 0;
  size_t at = 0;
  while (at < text.size()) {
    const size_t newline = text.find('\n', at);
    const std::string_view line = Trimmed(
        text.substr(at, newline == std::string_view::npos ? text.size() - at : newline - at));
    // A last line without a line feed is still read, and this then ends the loop.
    at = newline == std::string_view::npos ? text.size() : newline + 1;
    ++lineNumber;
    // Inside a bitmap no keyword but ENDCHAR is looked for, so a STARTCHAR there is reported as a
    // row that is not hexadecimal.
    if (rowsLeft >= 0) {
      // "E" is a hex digit as well, so a row such as "E0" must fail the full comparison and go on
      // to the check below.
      if (!line.empty() && line[0] == 'E' && line == "ENDCHAR") {
        // With BBX 8 16 0 0 and ten rows read, rowsLeft is 6 and the message speaks of 10 rows of
        // 16.
        if (rowsLeft > 0)
          return AtLine(bitmapLine, InLanguage("в глифе ", "the glyph has ") +
                                        std::to_string(rowsPromised - rowsLeft) +
                                        InLanguage(" строк точек из ", " dot rows of the ") +
                                        std::to_string(rowsPromised) +
                                        InLanguage(", обещанных BBX", " its BBX promises"));
        rowsLeft = -1;
        continue;
      }
      if (!std::all_of(line.begin(), line.end(), IsHexDigit))
        return AtLine(lineNumber, InLanguage("строка точек не шестнадцатеричная: ",
                                             "a dot row that is not hexadecimal: ") +
                                      QuoteFileText(line));
      // An empty line passes the hex check but is not counted as a row. One row more than promised
      // takes the counter from 0 to -1, which leaves the bitmap, so surplus rows are not refused.
      if (!line.empty()) --rowsLeft;
      continue;
    }
    if (StartsWithWord(line, "CHARS")) {
      const std::vector<long long> numbers = NumbersAfter(line, "CHARS");
      // A CHARS line without a number leaves -1 in place and ends as "no CHARS line".
      if (!numbers.empty()) declaredChars = numbers[0], charsLine = lineNumber;
    } else if (StartsWithWord(line, "STARTCHAR")) {
      ++glyphs;
      // Without this reset a glyph that has no BBX would be held to the rows of the glyph before
      // it.
      rowsPromised = 0;
    } else if (StartsWithWord(line, "BBX")) {
      const std::vector<long long> numbers = NumbersAfter(line, "BBX");
      if (numbers.size() >= 2 && (numbers[0] < 0 || numbers[1] < 0))
        return AtLine(lineNumber,
                      InLanguage("BBX отрицательного размера: ", "a BBX of negative size: ") +
                          QuoteFileText(line));
      if (numbers.size() >= 2) rowsPromised = numbers[1];
    } else if (line == "BITMAP") {
      // A glyph of no rows starts at 0, not -1: it is inside a bitmap and waits for its ENDCHAR.
      rowsLeft = rowsPromised;
      bitmapLine = lineNumber;
    }
  }
  // Only missing rows count here; a last glyph with its rows complete but no ENDCHAR passes.
  if (rowsLeft > 0)
    return AtLine(bitmapLine,
                  InLanguage("файл кончился внутри глифа", "the file ends inside a glyph"));
  // FreeType reads no glyph of a BDF without it.
  if (declaredChars < 0) return InLanguage("нет строки CHARS", "no CHARS line");
  // More glyphs than CHARS declares are accepted; only a shortage is damage.
  if (declaredChars > glyphs)
    return AtLine(charsLine, "CHARS " + std::to_string(declaredChars) +
                                 InLanguage(", а глифов в файле ", ", but the file holds ") +
                                 std::to_string(glyphs) + InLanguage("", " glyphs"));
  return std::nullopt;
}
namespace {

// FreeType's numbers: a sign, then decimal digits up to the first other
// character; none is 0.
long Number(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (negative || (i < text.size() && text[i] == '+')) ++i;
  long value = 0;
  // Once the value reaches 100000000000 further digits are passed over, so with a 64-bit long
  // "1234567890123" gives 123456789012.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value < 100000000000L ? value * 10 + (text[i] - '0') : value;
  return negative ? -value : value;
}

// The first fields of a line, its keyword first; no line read needs more.
struct LineFields {
  // Views into the line, so they are good only while its text is. An index past count gives an
  // empty view, which Number reads as 0: a missing field and a zero are the same to the callers
  // unless they ask size().
  std::array<std::string_view, 6> field;
  size_t count = 0;
  std::string_view operator[](size_t i) const { return i < count ? field[i] : std::string_view(); }
  size_t size() const { return count; }
};

LineFields Fields(std::string_view line) {
  LineFields fields;
  size_t at = 0;
  while (at < line.size() && fields.count < fields.field.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    size_t end = at;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    // Blanks at the end of a line leave nothing between at and end and make no field.
    if (end > at) fields.field[fields.count++] = line.substr(at, end - at);
    at = end;
  }
  return fields;
}

// The value of an atom: blanks and the outer quotes trimmed.
std::string_view AtomValue(std::string_view rest) {
  // One quote at most goes from each end, so "ISO10646" in quotes becomes the bare name, and
  // doubled quotes within the value stay doubled.
  rest = Trimmed(rest);
  if (!rest.empty() && rest.front() == '"') rest.remove_prefix(1);
  if (!rest.empty() && rest.back() == '"') rest.remove_suffix(1);
  return rest;
}

// Correct for hex digits alone: whatever is not 0-9 or a-f is reckoned as a capital, "F" giving
// 15. The caller has to have checked the character.
constexpr int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// The four dots of each hex digit at one bit a dot, leftmost first (of any
// other byte as HexValue takes it).
constexpr auto kDigitDots = [] {
  // "A" is 1010 in binary, so its entry is {1, 0, 1, 0}.
  std::array<std::array<uint8_t, 4>, 256> table{};
  for (int c = 0; c < 256; ++c)
    for (int k = 0; k < 4; ++k)
      table[c][k] = static_cast<uint8_t>(HexValue(static_cast<char>(c)) >> (3 - k) & 1);
  return table;
}();

// The properties kept as text; the others that are read go through Number.
constexpr std::string_view kAtoms[] = {"FOUNDRY", "FAMILY_NAME", "COPYRIGHT", "CHARSET_REGISTRY",
                                       "CHARSET_ENCODING"};

BdfReadResult Refused(std::string reason) {
  BdfReadResult result;
  result.error = std::move(reason);
  return result;
}

}  // namespace

// BdfDamage goes over the whole text first, then the loop builds the glyphs. The loop has three
// modes, tested in this order: the rows of a bitmap, the properties, and the keywords of the font
// and its glyphs. Sizes and the code table are settled after the loop, since they depend on lines
// that may come in any order.
BdfReadResult ReadBdfFont(std::string_view text) {
  if (text.substr(0, 9) != "STARTFONT")
    return Refused(InLanguage("нет строки STARTFONT", "no STARTFONT line"));
  if (const std::optional<std::string> damage = BdfDamage(text)) return Refused(*damage);
  X11Font font;
  font.bdf = true;
  // Optional, so that a property given as 0 is told from one not given; only the latter falls back
  // to SIZE or the bounding box.
  std::optional<long> pixelSize, pointSize, resolutionY, ascent, descent;
  long sizePoints = 0, sizeResolutionY = 0;
  int bitsPerPixel = 1;
  long chars = 0;
  bool inProperties = false;
  bool sawSize = false;
  // The glyph being read; encoding -1 for one without a code.
  X11Glyph glyph;
  long encoding = -1;
  bool inGlyph = false, bitmap = false, hasWidth = false;
  int row = 0, rowBytes = 0;
  // Pairs of character code and index in font.glyphs.
  std::vector<std::pair<uint32_t, uint32_t>> codes;
  size_t at = 0;
  int lineNumber = 0;
  while (at < text.size()) {
    const size_t newline = text.find('\n', at);
    const std::string_view line = Trimmed(
        text.substr(at, newline == std::string_view::npos ? text.size() - at : newline - at));
    at = newline == std::string_view::npos ? text.size() : newline + 1;
    ++lineNumber;
    if (line.empty()) continue;
    if (bitmap) {
      if (line == "ENDCHAR") {
        bitmap = inGlyph = false;
        // The index is taken before the push, so it is the one this glyph gets. A glyph without a
        // code is stored too, but no pair leads to it.
        if (encoding >= 0) codes.emplace_back(static_cast<uint32_t>(encoding), font.glyphs.size());
        font.glyphs.push_back(std::move(glyph));
        continue;
      }
      // Rows beyond the height of the BBX are dropped; the pointer below would otherwise pass the
      // end of dots.
      if (row >= glyph.height) continue;
      // Only the nibbles the width needs; the rest of a long row is dropped.
      const int digits = std::min<int>(static_cast<int>(line.size()), rowBytes * 2);
      uint8_t* dots = glyph.dots.data() + static_cast<size_t>(row) * glyph.width;
      // Pixels in a hex digit: 4 at one bit, 2 at two bits, 1 at four.
      const int perDigit = 4 / std::min(bitsPerPixel, 4);
      if (bitsPerPixel == 1) {
        // The common case, four dots a digit from a table.
        const int whole = std::min(digits, glyph.width / 4);
        for (int d = 0; d < whole; ++d)
          std::memcpy(dots + 4 * d, kDigitDots[static_cast<unsigned char>(line[d])].data(), 4);
        // The digits past the last full group of four. At width 10 the first two digits fill dots
        // 0 to 7, the third gives dots 8 and 9 only, and the fourth gives none.
        for (int d = whole; d < digits; ++d)
          for (int k = 0; k < 4 && 4 * d + k < glyph.width; ++k)
            dots[4 * d + k] = kDigitDots[static_cast<unsigned char>(line[d])][k];
      } else if (bitsPerPixel <= 4) {
        // Grey pixels become lit or unlit at half of the range. At two bits, digit "6" (0110)
        // holds 1 and 2, so its first dot is unlit and its second lit.
        for (int d = 0; d < digits; ++d) {
          const int value = HexValue(line[d]);
          for (int k = 0; k < perDigit; ++k) {
            const int x = d * perDigit + k;
            if (x >= glyph.width) break;
            const int shift = 4 - bitsPerPixel * (k + 1);
            const int dot = value >> shift & ((1 << bitsPerPixel) - 1);
            dots[x] = dot >= 1 << (bitsPerPixel - 1) ? 1 : 0;
          }
        }
      } else {
        // Eight bits a pixel take two digits, and the first alone decides: 8 or more means a value
        // of 0x80 or more.
        for (int x = 0; x < glyph.width && 2 * x + 1 < digits; ++x)
          dots[x] = HexValue(line[2 * x]) >= 8 ? 1 : 0;
      }
      ++row;
      continue;
    }
    const LineFields fields = Fields(line);
    const std::string_view key = fields[0];
    if (inProperties) {
      if (key == "ENDPROPERTIES") {
        inProperties = false;
        continue;
      }
      // The value is the rest of the line, not the next field, because a quoted string may hold
      // blanks.
      const std::string_view rest = line.substr(key.size());
      if (key == "PIXEL_SIZE")
        pixelSize = Number(rest);
      else if (key == "POINT_SIZE")
        pointSize = Number(rest);
      else if (key == "RESOLUTION_Y")
        resolutionY = Number(rest);
      else if (key == "FONT_ASCENT")
        ascent = Number(rest);
      else if (key == "FONT_DESCENT")
        descent = Number(rest);
      else if (std::find(std::begin(kAtoms), std::end(kAtoms), key) != std::end(kAtoms))
        font.strings.emplace(std::string(key), std::string(AtomValue(rest)));
      continue;
    }
    const auto field = [&](size_t i) { return fields[i]; };
    if (key == "STARTPROPERTIES") {
      inProperties = true;
    } else if (key == "SIZE") {
      sawSize = true;
      sizePoints = Number(field(1));
      sizeResolutionY = Number(field(3));
      // The fifth field, the bits per pixel, is optional; a depth other than 2, 4 or 8 is read as
      // 1.
      const long bits = fields.size() > 4 ? Number(field(4)) : 1;
      bitsPerPixel = bits == 2 || bits == 4 || bits == 8 ? static_cast<int>(bits) : 1;
    } else if (key == "FONTBOUNDINGBOX") {
      // The first FONTBOUNDINGBOX counts, later ones are ignored. A malformed first one is stored
      // with width -1, which the check after the loop refuses.
      if (!font.box) {
        // As the import has always taken it: four integers, else none.
        int values[4] = {};
        bool whole = fields.size() >= 5;
        for (int i = 0; i < 4 && whole; ++i) {
          const std::string_view f = fields[i + 1];
          const auto [end, error] = std::from_chars(f.data(), f.data() + f.size(), values[i]);
          whole = error == std::errc() && end == f.data() + f.size();
        }
        if (whole)
          font.box = X11Box{values[0], values[1], values[2], values[3]};
        else
          font.box = X11Box{-1, -1, 0, 0};
      }
    } else if (key == "CHARS") {
      chars = Number(field(1));
    } else if (key == "STARTCHAR") {
      glyph = X11Glyph{};
      encoding = -1;
      inGlyph = true;
      hasWidth = false;
    } else if (inGlyph && key == "ENCODING") {
      encoding = Number(field(1));
      if (encoding < -1) encoding = -1;
      // "ENCODING -1 65" has its code in the second number, here 65; "ENCODING -1" alone stays
      // without one.
      if (encoding == -1 && fields.size() > 2) encoding = Number(field(2));
      // Numbers beyond Unicode's last code point, 0x10FFFF, leave the glyph without a code.
      if (encoding < -1 || encoding >= 0x110000L) encoding = -1;
    } else if (inGlyph && key == "DWIDTH") {
      glyph.advance = static_cast<int>(std::clamp<long>(Number(field(1)), 0, 0xFFFF));
      hasWidth = true;
    } else if (inGlyph && key == "BBX") {
      glyph.width = static_cast<int>(std::clamp<long>(Number(field(1)), 0, 0xFFFF));
      glyph.height = static_cast<int>(std::clamp<long>(Number(field(2)), 0, 0xFFFF));
      glyph.left = static_cast<short>(Number(field(3)));
      // Rows from the baseline up to the top edge: BBX 8 12 0 -3 gives 12 - 3 = 9.
      glyph.top = static_cast<short>(glyph.height + static_cast<short>(Number(field(4))));
      // The advance when no DWIDTH came before the BBX; one that follows still replaces it.
      if (!hasWidth) glyph.advance = glyph.width;
    } else if (inGlyph && key == "BITMAP") {
      // Rows are padded to whole bytes: width 10 takes 2 bytes at one bit a pixel and 5 at four
      // bits.
      rowBytes = (glyph.width * bitsPerPixel + 7) / 8;
      if (rowBytes > 0xFFFF || static_cast<long>(rowBytes) * glyph.height > 0xFFFF)
        return Refused(AtLine(lineNumber, InLanguage("BBX слишком велик: ", "a BBX too large: ") +
                                              QuoteFileText(line)));
      // One byte a dot, all unlit. The size check comes first so that a huge BBX is refused before
      // this memory is taken.
      glyph.dots.assign(static_cast<size_t>(glyph.width) * glyph.height, 0);
      bitmap = true;
      row = 0;
    } else if (inGlyph && key == "ENDCHAR") {
      // A glyph without BITMAP has no rows at all.
      inGlyph = false;
      if (encoding >= 0) codes.emplace_back(static_cast<uint32_t>(encoding), font.glyphs.size());
      font.glyphs.push_back(std::move(glyph));
    }
  }
  if (!font.box || font.box->width < 0)
    return Refused(InLanguage("нет строки FONTBOUNDINGBOX", "no FONTBOUNDINGBOX line"));
  if (!sawSize) return Refused(InLanguage("нет строки SIZE", "no SIZE line"));
  // One glyph a code, the first of the file's; the codes ascending.
  std::stable_sort(codes.begin(), codes.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // unique keeps the first of each run, which is the file's first only because the sort is stable:
  // pairs (65, 3) and (65, 7) leave (65, 3).
  codes.erase(std::unique(codes.begin(), codes.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first; }),
              codes.end());
  font.codes = std::move(codes);
  // CHARS or the number of distinct codes, whichever is greater.
  font.glyphCount = std::max<size_t>(static_cast<size_t>(std::max(chars, 0L)), font.codes.size());
  // Without the two properties the box gives both: height 16 with offset -3 makes ascent 13 and
  // descent 3.
  const long fontAscent =
      std::clamp<long>(ascent.value_or(font.box->height + font.box->yOffset), -0x7FFF, 0x7FFF);
  const long fontDescent = std::clamp<long>(descent.value_or(-font.box->yOffset), -0x7FFF, 0x7FFF);
  font.ascent = static_cast<int>(fontAscent);
  // The widest advance of the glyphs with a code (FreeType keeps no other),
  // as a PCF's accelerators state it; a box that passes it on the right
  // (a set written as BDF: its cell) widens it.
  for (const auto& [code, index] : font.codes)
    font.maxAdvance = std::max(font.maxAdvance, font.glyphs[index].advance);
  // When no glyph with a code has an advance above 0, the maximum stays 0 and the box is not
  // consulted.
  if (font.maxAdvance > 0)
    font.maxAdvance = std::max(font.maxAdvance, font.box->xOffset + font.box->width);
  font.height = static_cast<short>(fontAscent + fontDescent);
  // The size in 64ths of a point, from the first source at hand: POINT_SIZE (tenths of a point,
  // 72.27 to the inch), then SIZE if not 0, then two thirds of the height. A height of 16 gives 33
  // / 3 = 11 points, so 704.
  long size64 = 0;
  if (pointSize)
    size64 = std::labs(*pointSize) > 0x504C2L ? 0x7FFF
                                              : X11MulDiv(std::labs(*pointSize), 64 * 7200, 72270);
  else if (sizePoints)
    size64 = sizePoints > 0x7FFF ? 0x7FFF : sizePoints << 6;
  else
    size64 = static_cast<long>((font.height * 2 + 1) / 3) * 64;
  const long resolution = std::labs(static_cast<short>(resolutionY.value_or(sizeResolutionY)));
  font.pixels = X11StrikePixels(pixelSize, size64, resolution, font.height);
  BdfReadResult result;
  result.ok = true;
  result.font = std::move(font);
  return result;
}
