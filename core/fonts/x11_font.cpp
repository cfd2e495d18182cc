/*
 * Makes a font to import from what a BDF or PCF reader has gathered, and computes a strike's pixel
 * size in FreeType's way. BitmapFontOfX11 settles the encoding first, since it decides the font's
 * own page, and the page decides which codes the set takes. It then walks the codes, collecting
 * glyphs, chooses the cell, and only at the end copies dots and positions, because a glyph's row
 * is counted from the top of the chosen cell. Throughout, `placed` and font.glyphs grow together:
 * entry i of one is the source of entry i of the other.
 */
#include "x11_font.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "text/font_charset.h"
#include "text/language.h"

namespace {

// A property that is missing and one that is empty look the same to the callers.
std::string StringOf(const X11Font& x11, std::string_view name) {
  const auto found = x11.strings.find(name);
  return found == x11.strings.end() ? std::string() : found->second;
}

// A BDF string doubles a quote inside it; a PCF holds the one quote.
std::string NameOf(const X11Font& x11, std::string_view name) {
  const std::string written = StringOf(x11, name);
  if (!x11.bdf) return written;
  std::string value;
  // Each pair of quotes yields one and a lone quote is kept: A""B becomes A"B, and three in a row
  // become two.
  for (size_t i = 0; i < written.size(); ++i) {
    value.push_back(written[i]);
    if (written[i] == '"' && i + 1 < written.size() && written[i + 1] == '"') ++i;
  }
  return value;
}

std::string NotSupported(std::string_view name) {
  return InLanguage("кодировка «", "the encoding \"") + std::string(name) +
         InLanguage("» не поддерживается", "\" is not supported");
}

X11FontReading Refused(std::string reason) {
  X11FontReading reading;
  reading.error = std::move(reason);
  return reading;
}

// The box of the glyphs placed (their bitmaps, advances and the baseline).
X11Box PlacedGlyphsBox(const X11Font& x11, const std::vector<uint32_t>& placed) {
  // Starting from zero keeps the origin inside the box, so bottom is never above the baseline nor
  // top below it. A glyph without a bitmap counts only by its advance. A single bitmap with top 9
  // and height 12 gives bottom -3 and a box 12 high.
  int left = 0, right = 0, top = 0, bottom = 0;
  for (uint32_t index : placed) {
    const X11Glyph& glyph = x11.glyphs[index];
    right = std::max(right, glyph.advance);
    if (glyph.width == 0 || glyph.height == 0) continue;
    left = std::min(left, glyph.left);
    right = std::max(right, glyph.left + glyph.width);
    top = std::max(top, glyph.top);
    bottom = std::min(bottom, glyph.top - glyph.height);
  }
  return {right - left, top - bottom, left, bottom};
}

int WidestAdvance(const X11Font& x11, const std::vector<uint32_t>& placed) {
  int widest = 0;
  for (uint32_t index : placed) widest = std::max(widest, x11.glyphs[index].advance);
  return widest;
}

}  // namespace

// Rounds the magnitudes, then restores the sign, so halves go away from zero: -7 * 1 / 2 gives -4.
// A zero divisor gives the largest 32-bit value whatever the signs.
long X11MulDiv(long a, long b, long c) {
  if (c == 0) return 0x7FFFFFFFL;
  const long long product = static_cast<long long>(std::labs(a)) * std::labs(b);
  const long long value = (product + std::labs(c) / 2) / std::labs(c);
  const bool negative = ((a < 0) != (b < 0)) != (c < 0);
  return static_cast<long>(negative ? -value : value);
}

int X11StrikePixels(std::optional<long> pixelSize, long size64, long resolutionY, int height) {
  // In 1/64 pixel. The sign of PIXEL_SIZE is dropped, a magnitude above 0x7FFF is capped, and a
  // zero counts as not stated.
  long ppem = 0;
  if (pixelSize)
    ppem = std::labs(*pixelSize) > 0x7FFF
               ? 0x7FFFL << 6
               : static_cast<long>(std::abs(static_cast<short>(*pixelSize))) << 6;
  // 12 points are 768; at 100 dpi that is 768 * 100 / 72 = 1067, which the next step rounds to 17
  // pixels. Without a resolution the size is taken as it is, as if at 72 dpi.
  if (ppem == 0) ppem = resolutionY ? X11MulDiv(size64, resolutionY, 72) : size64;
  const int pixels = static_cast<int>((ppem + 32) >> 6);
  return pixels > 0 ? pixels : height;
}

X11FontReading BitmapFontOfX11(const X11Font& x11, const ImportCodes& codes) {
  BitmapFont font;
  font.names = {NameOf(x11, "FOUNDRY"), NameOf(x11, "FAMILY_NAME"), NameOf(x11, "COPYRIGHT")};
  FontEncoding fontEncoding{FontEncoding::Kind::Unicode};
  const std::string registry = StringOf(x11, "CHARSET_REGISTRY");
  const std::string encoding = StringOf(x11, "CHARSET_ENCODING");
  if (!registry.empty()) {
    fontEncoding = FontEncodingOf(registry, encoding);
    if (fontEncoding.kind == FontEncoding::Kind::Unsupported)
      return Refused(NotSupported(RegistryTitle(registry, encoding)));
    if (fontEncoding.kind == FontEncoding::Kind::OwnCodes ||
        fontEncoding.kind == FontEncoding::Kind::VendorCodes) {
      // The reason is worded from the original kind, so this must come before both kinds are
      // merged into OwnCodes.
      font.whyOwnCodes = WhyOwnCodes(fontEncoding, registry, encoding);
      fontEncoding = {FontEncoding::Kind::OwnCodes};
    }
  } else {
    // ProFont, Proggy, the cursor font: no registry, no character set.
    fontEncoding = {FontEncoding::Kind::OwnCodes};
    font.whyOwnCodes = InLanguage("в шрифте не указана кодировка", "the font names no encoding");
  }
  if (fontEncoding.kind == FontEncoding::Kind::Page) font.ownPage = fontEncoding.page;
  if (fontEncoding.kind == FontEncoding::Kind::OwnCodes) font.ownPage = CodePage::None;
  const std::optional<Placement> placement = PlacementOf(font.ownPage, codes);
  if (!placement) return Refused(NoOwnPageRefusal());
  // The limit holds only when the set takes Unicode with no list of characters, and it goes by the
  // font's stated count, before any glyph is gathered.
  if (placement->page == CodePage::Unicode && !placement->byOwnCodes && codes.chars.empty() &&
      x11.glyphCount > static_cast<size_t>(kMaxUnicodeGlyphs))
    return Refused(TooManyGlyphsRefusal(x11.glyphCount));

  std::unordered_map<uint32_t, size_t> entryOfGlyph;
  std::vector<uint32_t> placed;
  for (const auto& [code, index] : x11.codes) {
    const std::optional<char32_t> character = FontCodeToUnicode(fontEncoding, code);
    if (!placement->Takes(code, character)) {
      // Only codes that stand for a character are counted as not read.
      if (character) ++font.charactersNotRead;
      continue;
    }
    // Codes that share a glyph share one entry: if 32 and 160 both point at glyph 5, the first
    // creates the entry and the second only adds its code and character.
    auto [entry, added] = entryOfGlyph.try_emplace(index, font.glyphs.size());
    if (added) {
      font.glyphs.emplace_back();
      placed.push_back(index);
    }
    // Taken after emplace_back, which may move the glyphs and leave an earlier reference dangling.
    FontGlyph& glyph = font.glyphs[entry->second];
    glyph.codes.push_back(code);
    if (character) glyph.characters.push_back(*character);
  }

  // Every format of a font states the same cell: its ascent and descent and
  // its widest advance, the pen at the left edge (a BDF's FONTBOUNDINGBOX
  // is the ink of every glyph, which no other format keeps).
  int width = x11.maxAdvance > 0 ? x11.maxAdvance : x11.box ? x11.box->width : x11.averageWidth;
  int cellHeight = x11.height;
  int cellTop = x11.ascent;
  // A cell too large only for glyphs the set leaves out (helvB10's is
  // widened by U+2103): the glyphs placed decide, when they fit.
  if (width > kMaxDots)
    if (const int widest = WidestAdvance(x11, placed); widest > 0 && widest <= kMaxDots)
      width = widest;
  if (cellHeight > kMaxDots || cellHeight < kMinSide) {
    const X11Box box = PlacedGlyphsBox(x11, placed);
    // The top moves with the height: for a box 12 high at offset -3 it becomes 9. If this box does
    // not fit either, the stated cell stays.
    if (box.height >= kMinSide && box.height <= kMaxDots)
      cellHeight = box.height, cellTop = box.yOffset + box.height;
  }
  const int cellLeft = 0;
  font.cellWidth = width;
  font.cellHeight = cellHeight;
  font.ascent = cellTop;
  font.origin = 0;
  for (size_t i = 0; i < font.glyphs.size(); ++i) {
    FontGlyph& glyph = font.glyphs[i];
    const X11Glyph& source = x11.glyphs[placed[i]];
    // A glyph without dots keeps its default size but still gets its position and advance below.
    if (!source.dots.empty() && source.width > 0 && source.height > 0) {
      glyph.width = source.width;
      glyph.height = source.height;
      glyph.dots = source.dots;
    }
    glyph.column = source.left - cellLeft;
    // Counted down from the cell's top: with a cell top of 14, a bitmap whose top is 9 starts at
    // row 5. Ink above the cell gives a negative row.
    glyph.row = cellTop - source.top;
    glyph.advance = source.advance - cellLeft;
  }
  X11FontReading reading;
  reading.ok = true;
  reading.font = std::move(font);
  reading.pixels = x11.pixels;
  return reading;
}
