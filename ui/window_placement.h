#pragma once

#include <QPoint>
#include <QRect>

// Where a window goes on a screen: its usual place when that lies inside the
// screen's available geometry, else the nearest place that does. A window is
// never resized: on a screen too narrow or too low for it, it sits at the
// available area's left or top edge, so its top-left corner (title bar, menu)
// stays reachable. Pass the frame rectangle when it is known: the title bar
// must fit too.
QPoint PlaceWindow(const QRect& usual, const QRect& available);
