#pragma once
// The pictures of the tool palette and of the shift arrows: black drawings
// on icon grey, 32 x 32 pixels, drawn onto the top left of a raster.

#include "raster.h"
#include "workspace.h"

constexpr int kIconSide = 32;

// The pointer: a thin arrow pointing up and to the right inside a two-pixel
// black frame. The help window shows this very picture beside its text.
void DrawPointerIcon(Raster& raster);

// The icon of a palette tool, with the black two-pixel frame of a tool that
// is not selected. Tool::None draws only the frame and the grey.
void DrawToolIcon(Tool tool, Raster& raster);

enum class ArrowPointing { Down, Up, Left, Right };
// A thick black arrow on grey, without a frame.
void DrawArrowIcon(ArrowPointing pointing, Raster& raster);
