#pragma once
// The interface face. The layout was drawn for "MS Sans Serif", which Linux
// desktops lack; Liberation Sans is metric-compatible with the Arial family
// and is set by pixel height so every text fits where the layout puts it.
#include <QFont>

QFont UiFont(int pixelHeight, bool bold = true);
// The window font: 13 pixels, bold.
inline QFont WindowFont() { return UiFont(13, true); }
