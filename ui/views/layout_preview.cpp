#include "layout_preview.h"

#include <QString>
#include <array>

#include "byte_layout.h"
#include "style.h"

namespace {

// Stands in for the 8-point bold default small font. Not kept in a static:
// a font must not outlive the application object.
QFont PreviewFont() { return UiFont(11, true); }

// Two upper-case hexadecimal digits.
QString HexByte(int value) { return QStringLiteral("%1").arg(value, 2, 16, QChar('0')).toUpper(); }

// A 0 bit: white with a 2 x 2 mark near the middle of the lower edge, drawn
// at 9 x 9 and stretched to the cell, as the cell picture always was.
const Raster& ZeroBitCell() {
  static const Raster cell = [] {
    Raster picture(9, 9, colours::White);
    picture.FillRect(4, 7, 6, 9, colours::Black);
    Raster stretched(kPreviewCellSize, kPreviewCellSize, colours::White);
    stretched.StretchCopy(picture, 0, 0, 9, 9, 0, 0, kPreviewCellSize, kPreviewCellSize);
    return stretched;
  }();
  return cell;
}

// Text is the slow part of the preview (a painter per call), so what never
// changes is drawn once and copied: the empty preview with its addresses,
// and each byte value as it first occurs. Copied onto white, a picture drawn
// on white gives the very pixels a direct drawing would.
const Raster& EmptyPreview() {
  static const Raster picture = [] {
    Raster r(kPreviewWidth, kPreviewHeight, colours::White);
    for (int i = 0; i < kPreviewRows; ++i) {
      const int y = PreviewRowTop(i);
      r.TextOut(kPreviewDecimalLeft, y, QString::number(i), PreviewFont());
      r.TextOut(kPreviewAddressLeft, y, QChar('x') + HexByte(i), PreviewFont());
    }
    return r;
  }();
  return picture;
}

// Room for ink that strays left of the text's origin; the picture ends
// before the next row begins.
constexpr int kValueMargin = 2;
constexpr int kValueWidth = 40;
constexpr int kValueHeight = 15;

const Raster& ValuePicture(uint8_t value) {
  static std::array<Raster, 256> pictures;
  Raster& picture = pictures[value];
  if (picture.Width() == 0) {
    picture.Resize(kValueWidth, kValueHeight, colours::White);
    picture.TextOut(kValueMargin, 0, HexByte(value), PreviewFont());
  }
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
        preview.CopyFrom(ZeroBitCell(), left, top);
    }
    preview.CopyFrom(ValuePicture(bytes[k]), kPreviewValueLeft - kValueMargin, top);
  }
}
