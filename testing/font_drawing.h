#pragma once
// Text drawn through an exported font the way each display library draws
// it, read back from the export alone: the lit pixels, x from the first
// glyph's pen, y down from the baseline's row (the cell's row A - 1 is 0).

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "formats/lvgl.h"
#include "formats/u8g2.h"

using LitPixels = std::set<std::pair<int, int>>;

// A reader of the header text written from the library's documented fields
// (gfxfont.h): the bitmap bytes and the six numbers of each glyph.
struct GfxRead {
  std::vector<int> bitmap;
  std::vector<std::array<int, 6>> glyphs;
};
GfxRead ReadGfxHeader(const std::string& header);
// As Adafruit_GFX::drawChar and write draw a custom font: the glyph's box at
// (cursor + xOffset, baseline + yOffset), bits row by row from
// bitmapOffset, then the cursor moves by xAdvance. codes index the glyphs.
LitPixels DrawWithGfx(const GfxRead& font, const std::vector<int>& codes);
// A BDF font's glyphs by ENCODING: each BBX box at (pen + x offset, its
// bottom y offset above the baseline), the pen moved by DWIDTH.
LitPixels DrawWithBdf(const std::string& bdf, const std::vector<int>& encodings);
// A u8g2 font as u8g2_DrawGlyph draws it: the box x from the pen, its bottom
// y above the baseline, the pen moved by the advance.
LitPixels DrawWithU8g2(const U8g2Decoded& font, const std::vector<int>& encodings);
// An LVGL font as lv_font draws it: ofs_x from the pen, the box's bottom
// ofs_y above the baseline, the pen moved by adv_w / 16.
LitPixels DrawWithLvgl(const LvglFont& font, const std::vector<int>& characters);
