#pragma once
// The memory preview of the settings window: the bytes of the edited glyph in
// the current layout, one row per byte, with its bits, address and value.

#include "raster.h"
#include "workspace.h"

constexpr int kPreviewWidth = 281;
constexpr int kPreviewHeight = 489;
constexpr int kPreviewRows = 32;

// Geometry of row k and bit cell j (j = 0 is bit 7), in preview pixels.
constexpr int PreviewRowTop(int k) { return 10 + 15 * k; }
constexpr int PreviewCellLeft(int j) { return 60 + 15 * j; }
constexpr int kPreviewCellSize = 10;
constexpr int kPreviewDecimalLeft = 10;
constexpr int kPreviewAddressLeft = 30;
constexpr int kPreviewValueLeft = 200;

// Draws the whole preview of ws.EditMatrix for ws.Layout onto preview, which
// takes the preview's size. Depends on nothing but ws.
void LayoutPreview(Raster& preview, const Workspace& ws);
