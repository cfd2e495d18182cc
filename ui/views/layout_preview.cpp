#include "layout_preview.h"

#include <QString>
#include <algorithm>
#include <array>

#include "model/byte_layout.h"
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

// The addresses of page `page`: bytes 32 * page on.
Raster EmptyPreview(int page) {
  Raster r(kPreviewWidth, kPreviewHeight, colours::White);
  for (int i = 0; i < kPreviewRows; ++i) {
    const int y = PreviewRowTop(i);
    const int address = page * kPreviewRows + i;
    // Three digits start further left, clear of the hexadecimal column.
    r.TextOut(address < 100 ? kPreviewDecimalLeft : 2, y, QString::number(address), PreviewFont());
    r.TextOut(kPreviewAddressLeft, y, QChar('x') + HexByte(address), PreviewFont());
  }
  return r;
}

// Room for ink that strays left of the text's origin; the picture ends
// before the next row begins.
constexpr int kValueMargin = 2;
constexpr int kValueWidth = 40;
constexpr int kValueHeight = 15;

}  // namespace

LayoutPreview::LayoutPreview() : m_zeroBit(ZeroBitCell()) { m_empty[0] = EmptyPreview(0); }

int PreviewPageCount(const Workspace& ws) {
  const int n = GlyphByteCount(ws.font.X, ws.font.Y, ws.font.Layout.orientation);
  return (n + kPreviewRows - 1) / kPreviewRows;
}

const Raster& LayoutPreview::ValuePicture(uint8_t value) {
  Raster& picture = m_values[value];
  if (picture.Width() == 0) {
    picture.Resize(kValueWidth, kValueHeight, colours::White);
    picture.TextOut(kValueMargin, 0, HexByte(value), PreviewFont());
  }
  return picture;
}

void LayoutPreview::Draw(Raster& preview, const Workspace& ws, int page) {
  if (preview.Width() != kPreviewWidth || preview.Height() != kPreviewHeight)
    preview.Resize(kPreviewWidth, kPreviewHeight);
  page = std::clamp(page, 0, PreviewPageCount(ws) - 1);
  Raster& empty = m_empty[static_cast<size_t>(page)];
  if (empty.Width() == 0) empty = EmptyPreview(page);
  preview.CopyFrom(empty);

  GlyphByteArray bytes{};
  const int n = GlyphBytesTo(ws.edit.EditMatrix, ws.font.X, ws.font.Y, ws.font.Layout, bytes);
  for (int i = 0; i < kPreviewRows && page * kPreviewRows + i < n; ++i) {
    const int k = page * kPreviewRows + i;
    const int top = PreviewRowTop(i);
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
