#pragma once
// Glyphs of the set as custom characters of an HD44780 character LCD: the
// rows that LiquidCrystal's createChar(slot, rows) takes, one byte a row,
// the five dots in the low bits, the left dot in bit 4. The controller holds
// eight such characters of 5 by 8 dots, or four of 5 by 10.
#include <string>
#include <vector>

#include "formats/table.h"
#include "model/font.h"

// The characters the controller holds for a set of this size: 8 for 5 x 8,
// 4 for 5 x 10, else 0.
int Hd44780Slots(const Font& font);

// Why the set cannot be such characters (not 5 x 8 or 5 x 10), or the codes
// cannot (more than the slots, a code beyond the set), in the messages'
// language; empty when they can.
std::string Hd44780Unfit(const Font& font, const std::vector<int>& codes);

// The glyphs of `codes` in slot order, or of codes 0, 1, ... (as many as
// the slots and the set hold) when codes is empty, as `uint8_t NAME[n][Y]`
// in RAM, where createChar reads it. ASSUMPTION: Hd44780Unfit is empty.
std::string WriteHd44780Font(const Font& font, const std::string& name, const std::string& program,
                             const std::vector<int>& codes, bool utf8Comments = false);

// The table's entry points: the options a row is given.
std::string Hd44780Unfit(const Font& font, const OutputOptions& options);
std::string WriteHd44780Font(const Font& font, const OutputOptions& options);
