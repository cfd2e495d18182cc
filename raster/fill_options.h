#pragma once
// The fill's options live with the fill's placement, which every font fill shares.
#include "model/glyph_fill.h"
