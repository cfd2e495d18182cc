#include "layout_preview.h"

#include <QString>
#include <array>

#include "byte_layout.h"
#include "fonts.h"

namespace {

// Stands in for the 8-point bold default small font.
const QFont& PreviewFont() {
  static const QFont font = UiFont(11, true);
  return font;
}

// A 0 bit: white with a 2 x 2 mark near the middle of the lower edge, drawn
// at 9 x 9 and stretched to the cell, as the cell picture always was.
const Raster& ZeroBitPicture() {
  static const Raster picture = [] {
    Raster r(9, 9, colours::White);
    r.FillRect(4, 7, 6, 9, colours::Black);
    return r;
  }();
  return picture;
}

// The preview without bytes: white with the 32 addresses. It never changes,
// so it is drawn once and copied; text is the slow part of the preview.
const Raster& EmptyPreview() {
  static const Raster picture = [] {
    Raster r(kPreviewWidth, kPreviewHeight, colours::White);
    for (int i = 0; i < kPreviewRows; ++i) {
      const int y = PreviewRowTop(i);
      r.TextOut(kPreviewDecimalLeft, y, QString::number(i), PreviewFont());
      r.TextOut(kPreviewAddressLeft, y, QStringLiteral("x%1").arg(i, 2, 16, QChar('0')).toUpper(),
                PreviewFont());
    }
    return r;
  }();
  return picture;
}

}  // namespace

void LayoutPreview(Raster& preview, const Workspace& ws) {
  if (preview.Width() != kPreviewWidth || preview.Height() != kPreviewHeight)
    preview.Resize(kPreviewWidth, kPreviewHeight);
  preview.CopyFrom(EmptyPreview());

  std::array<uint8_t, 32> bytes{};
  const int n = GlyphBytesTo(ws.EditMatrix, ws.X, ws.Y, ws.Layout, bytes);
  for (int k = 0; k < n && k < kPreviewRows; ++k) {
    const int top = PreviewRowTop(k);
    for (int j = 0; j < 8; ++j) {
      const int left = PreviewCellLeft(j);
      const int right = left + kPreviewCellSize;
      const int bottom = top + kPreviewCellSize;
      if (bytes[k] & (0x80 >> j))
        preview.FillRect(left, top, right, bottom, colours::Black);
      else
        preview.StretchCopy(ZeroBitPicture(), 0, 0, 9, 9, left, top, right, bottom);
    }
    preview.TextOut(kPreviewValueLeft, top, QStringLiteral("%1").arg(bytes[k], 2, 16, QChar('0')).toUpper(),
                    PreviewFont());
  }
}
