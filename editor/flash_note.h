#pragma once
// The line the export window shows under its controls for the format in
// force: what the set takes in a firmware's flash written so, measured by
// writing it (flash/flash_size.h).

#include <string>

#include "formats/table.h"
#include "model/font.h"

// The bytes on AVR and on a 32-bit target of the set written with the row
// and options, or why the row does not take it; through options.page when
// one is given (a Unicode set in a format indexed by a byte), the page
// named. In the interface's language.
std::string FlashNote(const FormatRow& row, const Font& font, const OutputOptions& options);
