/*
 * Shifts, clears and inverts a glyph's dots, traces shapes and checks the typed fields of a set.
 * Matrices are indexed by column, then row, and the sizes passed in bound the part in use.
 * TraceShape writes a shape to the overlay, not the glyph; MergeOverlay then moves it into the
 * glyph, or DiscardOverlay drops it. The field checks return a refusal with its translated message
 * and leave showing it to the caller.
 */
#include "glyph_ops.h"

#include <QCoreApplication>
#include <algorithm>

#include "text/reader_text.h"

namespace {
const char kGlyphCountMessage[] =
    QT_TRANSLATE_NOOP("Editor", "Значение должно быть не более 256 и не менее 4");

// Translates when the message is needed. The context must be the one QT_TRANSLATE_NOOP marked the
// text with, or no translation is found.
std::string Translated(const char* text) {
  return QCoreApplication::translate("Editor", text).toStdString();
}
}  // namespace

bool ShiftDots(DotMatrix& m, int X, int Y, ShiftDirection direction) {
  const bool vertical = direction == ShiftDirection::Down || direction == ShiftDirection::Up;
  // The edge is tested before anything is written, so a refusal leaves m as it was. A vertical
  // shift has X dots on that edge, a horizontal one Y.
  for (int i = 0; i < (vertical ? X : Y); ++i) {
    const bool lit = direction == ShiftDirection::Down   ? m[i][Y - 1]
                     : direction == ShiftDirection::Up   ? m[i][0]
                     : direction == ShiftDirection::Left ? m[0][i]
                                                         : m[X - 1][i];
    if (lit) return false;
  }
  // Sources are read from a copy, since m changes on the way: shifting Down, row 1 needs the old
  // row 0, which has already been blanked.
  const DotMatrix before = m;
  for (int c = 0; c < X; ++c)
    for (int r = 0; r < Y; ++r) {
      int sc = c, sr = r;
      switch (direction) {
        case ShiftDirection::Down:
          sr = r - 1;
          break;
        case ShiftDirection::Up:
          sr = r + 1;
          break;
        case ShiftDirection::Left:
          sc = c + 1;
          break;
        case ShiftDirection::Right:
          sc = c - 1;
          break;
      }
      m[c][r] = (sc >= 0 && sc < X && sr >= 0 && sr < Y) ? before[sc][sr] : 0;
    }
  return true;
}

void ClearDots(DotMatrix& m, int x, int y) {
  for (int c = 0; c < x; ++c)
    for (int r = 0; r < y; ++r) m[c][r] = 0;
}

void InvertDots(DotMatrix& m, int x, int y) {
  for (int c = 0; c < x; ++c)
    for (int r = 0; r < y; ++r) m[c][r] = m[c][r] == 0 ? 1 : 0;
}

void MergeOverlay(DotMatrix& glyph, DotMatrix& overlay, int x, int y) {
  for (int c = 0; c < x; ++c)
    for (int r = 0; r < y; ++r)
      if (overlay[c][r] == 1) {
        glyph[c][r] = 1;
        overlay[c][r] = 0;
      }
}

void DiscardOverlay(DotMatrix& overlay, int x, int y) { ClearDots(overlay, x, y); }

bool InShapeRaster(const Cell& cell) {
  return cell.column >= 0 && cell.column < kMaxDots && cell.row >= 0 && cell.row < kMaxDots;
}

bool TraceShape(Tool tool, Cell a, Cell h, int X, int Y, Raster& shape, DotMatrix& overlay) {
  if (!InShapeRaster(a) || !InShapeRaster(h)) return false;
  shape.FillRect(0, 0, X, Y, colours::White);
  if (h == a) shape.SetPixel(h.column, h.row, colours::Black);

  if (tool == Tool::Rectangle || tool == Tool::FilledRectangle) {
    // Rectangles are computed without the raster. From anchor (2,5) to hover (4,3) the sorted
    // corners give columns 2 to 4 and rows 3 to 5, and the outline leaves only (3,4) unlit.
    overlay = DotMatrix{};
    const int left = std::min(a.column, h.column), right = std::max(a.column, h.column);
    const int top = std::min(a.row, h.row), bottom = std::max(a.row, h.row);
    for (int c = left; c <= right; ++c)
      for (int r = top; r <= bottom; ++r) {
        const bool edge = c == a.column || c == h.column || r == a.row || r == h.row;
        if (tool == Tool::FilledRectangle || edge) overlay[c][r] = 1;
      }
    return true;
  }
  if (tool == Tool::Line) {
    shape.Line(a.column, a.row, h.column, h.row, colours::Black);
    shape.SetPixel(h.column, h.row, colours::Black);
  } else if (tool == Tool::Ellipse || tool == Tool::FilledEllipse) {
    // Dragged upwards, the box stops short of the pointer's row.
    const int bottom = a.row < h.row ? h.row + 1 : h.row;
    shape.Ellipse(a.column, a.row, h.column + 1, bottom, colours::Black,
                  tool == Tool::Ellipse ? colours::White : colours::Black);
  }
  // Each cell of the region is written, lit or not, so the previous trace of a drag does not
  // linger.
  for (int c = 0; c < X; ++c)
    for (int r = 0; r < Y; ++r) overlay[c][r] = shape.Pixel(c, r) == colours::Black ? 1 : 0;
  return true;
}

std::optional<NewSetRefusal> CheckNewSetFields(const std::string& x, const std::string& y,
                                               const std::string& count) {
  struct Check {
    const std::string& text;
    int low, high;
    const char* message;
  };
  const Check checks[] = {
      {x, kMinSide, kMaxDots,
       QT_TRANSLATE_NOOP("Editor", "Значение X должно быть не более 64 и не менее 3")},
      {y, kMinSide, kMaxDots,
       QT_TRANSLATE_NOOP("Editor", "Значение Y должно быть не более 64 и не менее 3")},
      {count, kMinGlyphCount, kMaxGlyphs,
       QT_TRANSLATE_NOOP("Editor", "Количество символов должно быть не более 256 и не менее 4")},
  };
  // The index doubles as the refusal's field number, so the checks must stay in the order X, Y,
  // count. An X of 65 with an empty Y reports field 0 only.
  for (int i = 0; i < 3; ++i) {
    const Check& check = checks[i];
    if (check.text.empty()) return NewSetRefusal{i, true, Translated(check.message)};
    const std::optional<int> value = ParseDecimal(check.text);
    if (!value || *value > check.high || *value < check.low)
      return NewSetRefusal{i, false, Translated(check.message)};
  }
  return std::nullopt;
}

std::optional<GlyphCountRefusal> CheckGlyphCount(const std::string& typed) {
  if (typed.empty())
    return GlyphCountRefusal{GlyphCountRefusal::Empty, Translated(kGlyphCountMessage)};
  // The kinds matter to EnterGlyphCount: text that is no number is shown as an error, and only
  // OutOfRange clears the field.
  const std::optional<int> n = ParseSignedDecimal(typed);
  if (!n)
    return GlyphCountRefusal{GlyphCountRefusal::NotANumber,
                             QCoreApplication::translate("Editor", "«%1» не является целым числом")
                                 .arg(QString::fromStdString(typed))
                                 .toStdString()};
  if (*n > kMaxGlyphs || *n < kMinGlyphCount)
    return GlyphCountRefusal{GlyphCountRefusal::OutOfRange, Translated(kGlyphCountMessage)};
  return std::nullopt;
}
