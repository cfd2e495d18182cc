#pragma once
// The memory preview of the settings window: the bytes of the edited glyph in
// the current layout, one row per byte, with its bits, address and value; 32
// bytes a page, so a glyph of more than 32 bytes shows in pages.

#include <array>
#include <cstdint>

#include "model/byte_layout.h"
#include "raster.h"
#include "workspace.h"

constexpr int kPreviewWidth = 281;
constexpr int kPreviewHeight = 489;
constexpr int kPreviewRows = 32;

// The pages of 32 bytes the edited glyph's bytes take: 1 up to 32 bytes.
int PreviewPageCount(const Workspace& ws);

// Geometry of row k and bit cell j (j = 0 is bit 7), in preview pixels.
constexpr int PreviewRowTop(int k) { return 10 + 15 * k; }
constexpr int PreviewCellLeft(int j) { return 60 + 15 * j; }
constexpr int kPreviewCellSize = 10;
constexpr int kPreviewDecimalLeft = 10;
constexpr int kPreviewAddressLeft = 30;
constexpr int kPreviewValueLeft = 200;

// Text is the slow part of the preview (a painter per call), so what never
// changes is drawn once and copied: the empty preview with its addresses,
// and each byte value as it first occurs. Copied onto white, a picture drawn
// on white gives the very pixels a direct drawing would. The pictures hold
// fonts, so they live with their window, never past the application.
class LayoutPreview {
 public:
  LayoutPreview();
  // Draws page `page` of the preview of ws.edit.EditMatrix for
  // ws.font.Layout onto preview, which takes the preview's size. Depends on
  // nothing but ws and the page (clamped to the glyph's pages).
  void Draw(Raster& preview, const Workspace& ws, int page = 0);

 private:
  const Raster& ValuePicture(uint8_t value);

  std::array<Raster, kMaxGlyphBytes / kPreviewRows> m_empty;  // a page each
  Raster m_zeroBit;
  std::array<Raster, 256> m_values;
};
