#pragma once
// The question of a picture import: how the picture holds its glyphs.
// Tests find its fields and buttons by object name.

#include <optional>

#include "fonts/picture_sheet.h"

class QWidget;

// The grid, gap, threshold and first code of a picture of width x height
// pixels, `proposed` in the fields at the start; nullopt when cancelled.
std::optional<SheetOptions> AskPictureSheet(QWidget* parent, int width, int height,
                                            const SheetOptions& proposed);
