#pragma once
// A Font with every member away from its start value, so that a reader that
// touches more than it should shows in a comparison with the copy taken
// before. The fixture of the core tests and the fuzz targets: a member added
// to the Font is made busy here once.
#include "model/font.h"

// X, Y and KS as the caller needs them (a set file of another size asks the
// format question); the dots random from seed.
Font BusyFont(int x, int y, int ks, unsigned seed);
