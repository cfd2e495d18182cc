#pragma once
// A Workspace with every member away from its start value, so that a command
// that touches more than it should shows in a comparison with the copy taken
// before. The one fixture of the editor's tests and the benchmarks: a member
// added to the Workspace is made busy here once.
#include "busy_font.h"
#include "workspace.h"

// The font as BusyFont(x, y, ks, seed) makes it.
Workspace BusyWorkspace(int x, int y, int ks, unsigned seed);
