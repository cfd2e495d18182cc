#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

// Where a window goes on a screen: its usual place when that lies inside the
// screen's available geometry, else the nearest place that does. A window is
// never resized: on a screen too narrow or too low for it, it sits at the
// available area's left or top edge, so its top-left corner (title bar, menu)
// stays reachable. Pass the frame rectangle when it is known: the title bar
// must fit too.
QPoint PlaceWindow(const QRect& usual, const QRect& available);

// Where a window goes that must leave the rectangles of keepClear in sight:
// its usual place when it lies inside the available area clear of them;
// else, among the free rectangles of the area around them, the one that
// takes the window at the largest size between least and its own, at the
// nearest place there (the least move of all on a tie). Nothing when no
// free rectangle takes least: the window cannot help covering one.
std::optional<QRect> PlaceClearOf(const QRect& usual, QSize least,
                                  const std::vector<QRect>& keepClear, const QRect& available);
