/*
 * Reads fonts back from their exported forms and draws codes with them, each into a set of lit
 * (column, row) pixels. Row 0 is the baseline row and rows grow downwards, so the results of
 * different formats can be compared directly. ReadGfxHeader supplies the tables DrawWithGfx uses;
 * DrawWithBdf parses its text itself, and the other two take fonts already decoded.
 */
#include "font_drawing.h"

#include <sstream>

GfxRead ReadGfxHeader(const std::string& header) {
  GfxRead read;
  const size_t bitmapStart = header.find("Bitmaps[] PROGMEM RASTRION_SHARED = {");
  const size_t bitmapEnd = header.find("};", bitmapStart);
  for (size_t p = header.find("0x", bitmapStart); p < bitmapEnd; p = header.find("0x", p + 4)) {
    // Comment lines name codes as "0x41" too: only values after a line's
    // indent or a comma are bytes.
    const size_t lineStart = header.rfind('\n', p) + 1;
    // With no newline before p, rfind gives npos and adding 1 wraps to 0, the start of the text.
    if (header.compare(lineStart, 4, "  //") == 0) continue;
    read.bitmap.push_back(std::stoi(header.substr(p + 2, 2), nullptr, 16));
  }
  const size_t glyphStart = header.find("Glyphs[] PROGMEM RASTRION_SHARED = {");
  const size_t glyphEnd = header.find("};", glyphStart);
  for (size_t p = header.find("  {", glyphStart); p < glyphEnd; p = header.find("  {", p + 3)) {
    std::array<int, 6> g{};
    size_t q = p + 3;
    for (int& value : g) {
      size_t used = 0;
      value = std::stoi(header.substr(q), &used);
      // Steps over the number and the comma and space after it: in "12, 5" used is 2, so q moves 4
      // on to the 5.
      q += used + 2;
    }
    read.glyphs.push_back(g);
  }
  return read;
}

LitPixels DrawWithGfx(const GfxRead& font, const std::vector<int>& codes) {
  LitPixels lit;
  int cursor = 0;
  for (int code : codes) {
    // A code is used directly as an index into the glyph table, so it must lie within it.
    const auto& [offset, w, h, advance, xo, yo] = font.glyphs[static_cast<size_t>(code)];
    // Bits run on across rows without padding: at width 5 the second row starts at bit 5 of the
    // first byte.
    int bit = 0;
    for (int yy = 0; yy < h; ++yy)
      for (int xx = 0; xx < w; ++xx, ++bit)
        if (font.bitmap[static_cast<size_t>(offset + bit / 8)] & (0x80 >> (bit % 8)))
          lit.insert({cursor + xo + xx, yo + yy});
    cursor += advance;
  }
  return lit;
}

LitPixels DrawWithBdf(const std::string& bdf, const std::vector<int>& encodings) {
  struct Glyph {
    int advance = 0, w = 0, h = 0, x = 0, y = 0;
    std::vector<unsigned> rows;
  };
  std::vector<std::pair<int, Glyph>> glyphs;
  std::istringstream in(bdf);
  std::string word;
  while (in >> word) {
    if (word == "ENCODING") {
      glyphs.emplace_back();
      in >> glyphs.back().first;
    } else if (word == "DWIDTH" && !glyphs.empty()) {
      in >> glyphs.back().second.advance;
    } else if (word == "BBX" && !glyphs.empty()) {
      Glyph& g = glyphs.back().second;
      in >> g.w >> g.h >> g.x >> g.y;
    } else if (word == "BITMAP" && !glyphs.empty()) {
      Glyph& g = glyphs.back().second;
      // Each row is one hexadecimal word, read whole as a number.
      for (int r = 0; r < g.h && in >> word; ++r) g.rows.push_back(std::stoul(word, nullptr, 16));
    }
  }
  LitPixels lit;
  int pen = 0;
  for (int encoding : encodings)
    for (const auto& [e, g] : glyphs) {
      if (e != encoding) continue;
      // Rows are padded to whole bytes: a width of 10 makes 16 bits, with column 0 at bit 15.
      const int bits = (g.w + 7) / 8 * 8;
      for (int r = 0; r < static_cast<int>(g.rows.size()); ++r)
        for (int c = 0; c < g.w; ++c)
          if (g.rows[static_cast<size_t>(r)] >> (bits - 1 - c) & 1)
            lit.insert({pen + g.x + c, -(g.y + g.h - 1) + r});
      pen += g.advance;
      break;
    }
  return lit;
}

LitPixels DrawWithU8g2(const U8g2Decoded& font, const std::vector<int>& encodings) {
  LitPixels lit;
  int pen = 0;
  for (int encoding : encodings) {
    const auto found = font.glyphs.find(static_cast<uint32_t>(encoding));
    // An encoding the font lacks draws nothing and leaves the pen where it is.
    if (found == font.glyphs.end()) continue;
    const U8g2DecodedGlyph& g = found->second;
    for (int r = 0; r < g.h; ++r)
      for (int c = 0; c < g.w; ++c)
        if (g.dots[static_cast<size_t>(r * g.w + c)])
          lit.insert({pen + g.x + c, -(g.y + g.h - 1) + r});
    pen += g.advance;
  }
  return lit;
}

LitPixels DrawWithLvgl(const LvglFont& font, const std::vector<int>& characters) {
  LitPixels lit;
  int pen = 0;
  for (int character : characters)
    for (const LvglGlyph& g : font.glyphs) {
      if (g.unicode != static_cast<uint32_t>(character)) continue;
      for (int i = 0; i < g.w * g.h; ++i)
        if (font.bitmap.at(g.bitmapIndex + static_cast<size_t>(i) / 8) & 0x80 >> (i % 8))
          lit.insert({pen + g.x + i % g.w, -(g.y + g.h - 1) + i / g.w});
      // The advance is in sixteenths of a pixel, so 128 moves the pen 8; a fraction is dropped.
      pen += g.advance / 16;
      break;
    }
  return lit;
}
