#pragma once
// The question of a font import of several bits a pixel: from which opacity
// a pixel is a dot. Tests find its field and buttons by object name.

#include <optional>

class QWidget;

// The threshold, 0..255, of a font of bitsPerPixel bits a pixel, `proposed`
// in the field at the start; nullopt when cancelled.
std::optional<int> AskFontThreshold(QWidget* parent, int bitsPerPixel, int proposed);
