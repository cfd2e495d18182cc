#pragma once
// How a font fill places each character in the X by Y cell, whoever draws
// the characters: the toolkit for an installed font, FreeType for a font
// file. Plain data and rules without toolkit types, so that a command line
// can hold the options and both fills place alike.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/font.h"

enum class VerticalPlacement {
  Top,       // the ink's top row on row 0, as sets have always been filled
  Baseline,  // the font's baseline on one row for every glyph
};

enum class HorizontalPlacement {
  Left,    // the ink's left column on column 0
  Centre,  // the ink centred in the X columns, the odd spare column on the right
};

struct FillOptions {
  VerticalPlacement vertical = VerticalPlacement::Top;
  HorizontalPlacement horizontal = HorizontalPlacement::Left;
  // Instead of the font's own size, the largest pixel size at which the
  // font's ascent plus descent fit in Y and the widest glyph of the set in X.
  bool fitSize = false;
  // Each glyph's width is its advance in the font (at most X), and its ink
  // starts at the left column whatever `horizontal` says.
  bool proportional = false;

  bool operator==(const FillOptions&) const = default;
};

struct FillReport {
  int pixelSize = 0;  // the size drawn at: the chosen one when fitting
  // Ink pixels of glyphs 0..KS-1 that fell outside their X by Y cell. The
  // default fill has always cut silently; show the count where a user asked
  // for an option, so that a default fill looks as it always did.
  int droppedDots = 0;
  // The characters of a Unicode set that the font lacks, left out of it.
  int missingChars = 0;
};

// The side of the square raster that holds one rendered character.
constexpr int kFontRasterSide = 128;

// The bounding box of a character's ink in the raster, edges included, and
// how many pixels it has.
struct RasterInk {
  int top = -1, bottom = -1, left = kFontRasterSide, right = -1;
  int count = 0;
  bool Empty() const { return count == 0; }
  int Width() const { return right - left + 1; }
};

// One font at one size drawing the characters of a set, one at a time, into
// a 128 x 128 raster: the pen's start at column PenColumn() of row
// BaselineRow().
class GlyphRaster {
 public:
  virtual ~GlyphRaster() = default;
  virtual int Count() const = 0;  // the characters, one per glyph
  // False for a code of no character.
  virtual bool HasCharacter(int g) const = 0;
  // False when glyph g's character draws nothing (none, a control, one the
  // face lacks), without drawing it.
  virtual bool Drawable(int g) const = 0;
  // Draws glyph g's character; false, the raster blank, when not Drawable.
  virtual bool Draw(int g) = 0;
  virtual RasterInk Ink() const = 0;  // of the character drawn last
  virtual bool IsInk(int row, int column) const = 0;  // inside the raster
  virtual int Advance(int g) const = 0;  // the pen's move, in pixels
  virtual int Ascent() const = 0;
  virtual int Descent() const = 0;
  virtual int PixelSize() const = 0;
  // The raster column of the pen's start: ink left of it (a J's hook) is
  // kept only when it is more than 0.
  virtual int PenColumn() const { return 0; }
  // The raster row of the baseline: accents above the ascent are kept only
  // when it is below Ascent().
  virtual int BaselineRow() const { return Ascent(); }
};

// A font at any size.
class FillFont {
 public:
  virtual ~FillFont() = default;
  // The characters of `chars` that the font has, and the control characters
  // (which draw nothing in any font), in their order.
  virtual std::vector<char32_t> CharactersInFont(const std::vector<char32_t>& chars) const = 0;
  // The font at `pixelSize` (0: the size it was chosen at) drawing `chars`.
  virtual std::unique_ptr<GlyphRaster> Open(
      const std::vector<std::optional<char32_t>>& chars, int pixelSize) const = 0;
  // Ascent plus descent at the size.
  virtual int Height(int pixelSize) const = 0;
};

// For every code 0..255 in turn (every glyph of a Unicode set, whose
// characters the font lacks first leave the set): draws the character it
// stands for in the set's code page and puts the X by Y block of pixels
// that starts at the top left corner of its ink into glyph `code` of set
// (all dots 0 when there is no ink). Only the X by Y regions change; pixels
// beyond the raster count as white. A code whose character draws nothing
// becomes absent (Font::Absent), every other present. progress(code) runs
// just before code `code` is drawn.
//
// Baseline: raster row ascent - 1 (the foot of a letter without a
// descender) goes to cell row Y - 1 - descent, the descent at most Y - 1,
// for every glyph alike; ink above row 0 or below row Y - 1 is cut. Centre:
// the ink's left column goes to column floor((X - ink width) / 2). With
// fitSize the font is drawn at the largest pixel size 1..128 at which
// ascent + descent <= Y and no glyph 0..KS-1 has ink wider than X (1 when
// none does), reported as pixelSize; progress then runs as each glyph is
// stored, after the size is found. `pixelSize` is the size otherwise (0:
// the font's own).
FillReport FillGlyphSet(Font& set, const FillFont& font, int pixelSize, const FillOptions& options,
                        const std::function<void(int code)>& progress = {});

// What a fill placed as the user asked has to tell, a line each, in the
// messages' language: the characters left out of a Unicode set (whatever
// the options), the size taken (when fitted) and the dots cut. No size or
// cut for the default fill, which has always cut silently.
std::string FillNotes(const FillOptions& options, const FillReport& report);
