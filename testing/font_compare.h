#pragma once
// Helpers of the tests, fuzz targets and benchmarks that judge fonts.
#include <string>

#include "model/font.h"

// Empty when a == b; otherwise the names of the differing members, separated
// by ", " (glyph sets name their first differing glyph, column and row).
// Font::operator== stays the judge; this only explains it.
std::string FontDifference(const Font& a, const Font& b);
// "name[column][row]" of the first dot where a and b differ, or empty.
std::string FirstDotDifference(const DotMatrix& a, const DotMatrix& b, const std::string& name);

// Every dot of all 256 glyphs 0 or 1 at random, the same for the same seed.
void FillRandomly(GlyphStore& set, unsigned seed);

// font becomes a Unicode set of ks glyphs of x by y dots: characters at
// random over every plane (the first only with bmpOnly), runs of consecutive
// ones among them, random dots inside x by y only, a random baseline and
// random widths; its layout stays.
void MakeRandomUnicodeSet(Font& font, int x, int y, int ks, unsigned seed, bool bmpOnly = false);

// What makes font no set a reader may load: sizes out of range, a dot other
// than 0 or 1, a lit dot outside the X by Y by KS set, or a Unicode set's
// characters not KS ascending scalar values or its store of the wrong size.
// Empty when none.
std::string LoadedSetFault(const Font& font);
