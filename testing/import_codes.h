#pragma once
// For the fuzz targets of the font import: a choice of code page taken from
// the input itself, so that every page and the font's own are tried, and the
// judgement of the page an import gave the set.
#include <string>
#include <string_view>

#include "model/bitmap_font.h"

ImportCodes ImportCodesOfInput(std::string_view bytes);

// Empty when the set's page is the one the import must give: none for a font
// of its own codes, the font's own when asked for, else the one asked for.
std::string ImportedPageFault(const FontImport& import, const ImportCodes& codes);

// What a BDF export of the set carries: codes that stand for no character
// in the set's page are left out, with their widths.
Font CarriedByBdf(const Font& font);

// The set before an import with what an import may change taken from the
// set after it: the sizes, the metrics, the page, the glyphs, a Unicode set's
// characters and the absent codes (not the layout, which only a C array gives).
Font WithImportedParts(Font before, const Font& after);
