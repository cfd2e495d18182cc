#pragma once
// Helpers of the tests, fuzz targets and benchmarks that judge Workspaces.
#include <string>

#include "model/workspace.h"

// Empty when a == b; otherwise the names of the differing members, separated
// by ", " (glyph sets name their first differing glyph, column and row).
// Workspace::operator== stays the judge; this only explains it.
std::string WorkspaceDifference(const Workspace& a, const Workspace& b);

// Every dot of all 256 glyphs 0 or 1 at random, the same for the same seed.
void FillRandomly(GlyphStore& set, unsigned seed);

// What makes ws no set a reader may load: sizes out of range, a dot other
// than 0 or 1, or a lit dot outside the X by Y by KS set. Empty when none.
std::string LoadedSetFault(const Workspace& ws);
