#pragma once
// What a BDF and a PCF font hold once read, and how it becomes a font to
// import: the X server's view of a glyph (its ink box from the origin, its
// advance) under the font's codes, which both formats share.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/bitmap_font.h"

struct X11Glyph {
  int left = 0;  // the bitmap's left edge from the origin
  int top = 0;   // its top row above the baseline
  int width = 0;
  int height = 0;
  int advance = 0;
  // width x height dots, 0 or 1; empty when the font gives no rows.
  std::vector<uint8_t> dots;
};

struct X11Box {
  int width = 0;
  int height = 0;
  int xOffset = 0;
  int yOffset = 0;
};

struct X11Font {
  bool bdf = true;                                          // a BDF doubles a quote inside a string
  std::map<std::string, std::string, std::less<>> strings;  // atom properties
  std::vector<X11Glyph> glyphs;
  // Ascending codes, each with its glyph; several codes may share one.
  std::vector<std::pair<uint32_t, uint32_t>> codes;
  size_t glyphCount = 0;      // as the font counts them
  std::optional<X11Box> box;  // a BDF's FONTBOUNDINGBOX, its ascent when it states none
  int pixels = 0;             // the strike's size, as FreeType computes it
  int height = 0;             // ascent + descent
  int ascent = 0;
  int averageWidth = 0;  // the strike's width when no advance says more
  int maxAdvance = 0;    // over every glyph of the font, placed or not
};

struct X11FontReading {
  bool ok = false;
  std::string error;  // without the file name
  BitmapFont font;
  int pixels = 0;
};

// The font under the codes the set takes, with its cell; refused for its
// encoding, for a page of its own it lacks, or for too many glyphs.
X11FontReading BitmapFontOfX11(const X11Font& x11, const ImportCodes& codes);

// a * b / c rounded, as FreeType scales its sizes.
long X11MulDiv(long a, long b, long c);

// FreeType's pixel size of a strike: PIXEL_SIZE, else the size (in 1/64
// points) at the vertical resolution; the height when neither says.
int X11StrikePixels(std::optional<long> pixelSize, long size64, long resolutionY, int height);
