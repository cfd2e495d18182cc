#pragma once
// The interface face. The layout was drawn for "MS Sans Serif", which Linux
// desktops lack; Liberation Sans is metric-compatible with the Arial family
// and is set by pixel height so every text fits where the layout puts it.
#include <QColor>
#include <QFont>

class QWidget;

#include "raster.h"

QFont UiFont(int pixelHeight, bool bold = true);
// The window font: 13 pixels, bold.
inline QFont WindowFont() { return UiFont(13, true); }

// The button face of the desktop the layout was drawn for: the background of
// the secondary windows and of the settings window's kind panel for heh.
constexpr Rgb kButtonFace{212, 208, 200};
inline QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }
// Gives a window the button-face background.
void UseButtonFace(QWidget* window);
