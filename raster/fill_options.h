#pragma once
// How a font fill places each character in the X by Y cell. Plain data
// without toolkit types, so that a command line can hold it.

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
