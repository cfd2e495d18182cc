#include "layout_preview.h"

#include <QString>
#include <array>

#include "byte_layout.h"
#include "style.h"

namespace {

// Stands in for the 8-point bold default small font.
QFont PreviewFont() { return UiFont(11, true); }

// Two upper-case hexadecimal digits.
QString HexByte(int value) { return QStringLiteral("%1").arg(value, 2, 16, QChar('0')).toUpper(); }

// A 0 bit: white with a 2 x 2 mark near the middle of the lower edge, drawn
// at 9 x 9 and stretched to the cell, as the cell picture always was.
Raster ZeroBitCell() {
  Raster picture(9, 9, colours::White);
  picture.FillRect(4, 7, 6, 9, colours::Black);
  Raster stretched(kPreviewCellSize, kPreviewCellSize, colours::White);
  stretched.StretchCopy(picture, 0, 0, 9, 9, 0, 0, kPreviewCellSize, kPreviewCellSize);
  return stretched;
}

Raster EmptyPreview() {
  Raster r(kPreviewWidth, kPreviewHeight, colours::White);
  for (int i = 0; i < kPreviewRows; ++i) {
    const int y = PreviewRowTop(i);
    r.TextOut(kPreviewDecimalLeft, y, QString::number(i), PreviewFont());
    r.TextOut(kPreviewAddressLeft, y, QChar('x') + HexByte(i), PreviewFont());
  }
  return r;
}

// Room for ink that strays left of the text's origin; the picture ends
// before the next row begins.
constexpr int kValueMargin = 2;
constexpr int kValueWidth = 40;
constexpr int kValueHeight = 15;

}  // namespace

LayoutPreview::LayoutPreview() : m_empty(EmptyPreview()), m_zeroBit(ZeroBitCell()) {}

const Raster& LayoutPreview::ValuePicture(uint8_t value) {
  Raster& picture = m_values[value];
  if (picture.Width() == 0) {
    picture.Resize(kValueWidth, kValueHeight, colours::White);
    picture.TextOut(kValueMargin, 0, HexByte(value), PreviewFont());
  }
  return picture;
}

void LayoutPreview::Draw(Raster& preview, const Workspace& ws) {
  if (preview.Width() != kPreviewWidth || preview.Height() != kPreviewHeight)
    preview.Resize(kPreviewWidth, kPreviewHeight);
  preview.CopyFrom(m_empty);

  GlyphByteArray bytes{};
  const int n = GlyphBytesTo(ws.edit.EditMatrix, ws.font.X, ws.font.Y, ws.font.Layout, bytes);
  for (int k = 0; k < n && k < kPreviewRows; ++k) {
    const int top = PreviewRowTop(k);
    for (int j = 0; j < 8; ++j) {
      const int left = PreviewCellLeft(j);
      const int right = left + kPreviewCellSize;
      const int bottom = top + kPreviewCellSize;
      if (bytes[k] & (0x80 >> j))
        preview.FillRect(left, top, right, bottom, colours::Black);
      else
        preview.CopyFrom(m_zeroBit, left, top);
    }
    preview.CopyFrom(ValuePicture(bytes[k]), kPreviewValueLeft - kValueMargin, top);
  }
}
