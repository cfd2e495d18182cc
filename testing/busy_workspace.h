#pragma once
// A Workspace with every member away from its start value, so that a reader
// or a command that touches more than it should shows in a comparison with
// the copy taken before. The one fixture of the core tests, the fuzz targets
// and the benchmarks: a member added to the Workspace is made busy here once.
#include "model/workspace.h"

// X, Y and KS as the caller needs them (a set file of another size asks the
// format question); the dots random from seed.
Workspace BusyWorkspace(int x, int y, int ks, unsigned seed);
