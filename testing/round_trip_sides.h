#pragma once
// The sides the round trips of the files and layouts run over, each way:
// the sizes of the commonest displays (5 and 7),
// the limits 3 and 64, and the sides where a line takes a byte more (8 and
// 9, 16 and 17, 24 and 25, 32 and 33, 56 and 57). The converter's round
// trip, a process a case, takes the limits and the first three edges.
#include <array>

#include "model/glyph_store.h"

inline constexpr std::array kRoundTripSides{3, 5, 7, 8, 9, 16, 17, 24, 25, 32, 33, 56, 57, kMaxDots};
inline constexpr std::array kConverterRoundTripSides{3, 8, 9, 16, 17, 32, 33, kMaxDots};
