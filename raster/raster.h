#pragma once
// A pixel surface with exactly the drawing operations the views use. Lines
// and ellipses are our own integer rasterisers (shapes.h: which pixels; here:
// writing them), so the same input gives the same dots on every desktop; only
// text goes through QPainter.
//
// Conventions: (0,0) is the top left pixel; a rectangle (l,t,r,b) covers
// columns l..r-1 and rows t..b-1 (right and bottom edges excluded). Every
// operation clips to the surface.

#include <QFont>
#include <QImage>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "model/font.h"
#include "shapes.h"

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

namespace colours {
constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Grey{220, 220, 220};      // glyphs outside the set
constexpr Rgb Green{50, 255, 50};       // the selected glyph
constexpr Rgb Red{255, 0, 0};           // copy pending, selected tool
constexpr Rgb IconGrey{200, 200, 200};  // tool and arrow icons
}  // namespace colours

struct RasterCaches;

class Raster {
 public:
  Raster();
  Raster(int width, int height, Rgb fill = colours::White);
  Raster(const Raster& other);
  Raster& operator=(const Raster& other);
  Raster(Raster&&) noexcept;
  Raster& operator=(Raster&&) noexcept;
  ~Raster();
  // Copies share the pixels until one of them is drawn on (QImage sharing).

  int Width() const { return m_image.width(); }
  int Height() const { return m_image.height(); }
  // New size, every pixel the fill colour (white unless told); negative
  // sizes count as 0.
  void Resize(int width, int height, Rgb fill = colours::White);

  // White for a position outside the surface.
  Rgb Pixel(int x, int y) const;
  void SetPixel(int x, int y, Rgb colour);

  // A rectangle with r <= l or b <= t covers nothing (no normalising: only
  // the ellipse's box is normalised).
  void FillRect(int l, int t, int r, int b, Rgb brush);
  // Every dot exactly 1 of the columns x rows corner of dots as a size x size
  // square of ink, dot (c, r) at (left + size*c, top + size*r); the other
  // pixels stay as they are.
  void FillDots(int left, int top, int size, const DotMatrix& dots, int columns, int rows, Rgb ink);
  // The insides of the cells of a grid whose one-pixel lines run every pitch
  // pixels from (0, 0): cell (c, r) of the columns x rows corner, the
  // pitch - 1 pixels square from (pitch*c + 1, pitch*r + 1), in ink where
  // dots[c][r] is 1 and paper elsewhere; only cells wholly on the surface.
  // A row of cells is painted only when a cell of it shows the other colour
  // at its centre (pitch*c + pitch/2, pitch*r + pitch/2), and then from its
  // top pixel row down, the lines between its cells included: so each inside
  // must be of one colour and each line alike down a row of cells, as in a
  // grid of full-length lines. Returns whether any row was painted.
  bool PaintCells(int pitch, const DotMatrix& dots, int columns, int rows, Rgb ink, Rgb paper);
  // Outline in the pen on the border pixels, inside filled with the brush.
  void DrawRect(int l, int t, int r, int b, Rgb pen, Rgb brush);
  // Only the one-pixel border, in the brush colour.
  void FrameRect(int l, int t, int r, int b, Rgb brush);
  // The pixels of LinePoints: the end point stays unpainted.
  void Line(int x0, int y0, int x1, int y1, Rgb pen);
  // The outline of EllipsePixels in the pen, its inside in the brush.
  void Ellipse(int l, int t, int r, int b, Rgb pen, Rgb brush);
  // Opaque text: the text cell whose top left corner is (x,y) is filled with
  // the brush, then the characters drawn in ink, without smoothing. The cell
  // is QFontMetrics' horizontalAdvance of the text wide and the font's
  // height high. Ink is not clipped to the cell: a slanted face may
  // overhang it, as the face draws. The raster is at 96 dots per inch
  // whatever the screen, so a 10-point face is about 13 pixels high.
  // Precondition: a QGuiApplication exists.
  void TextOut(int x, int y, const QString& text, const QFont& font, Rgb ink = colours::Black,
               Rgb brush = colours::White);
  // Stretches src's rectangle (sl,st,sr,sb) onto this raster's (dl,dt,dr,db).
  // Per axis, with source size s and destination size d: enlarging, the
  // destination index i takes source index floor(i*s/d), so some source
  // rows or columns repeat (growing by one, the first); shrinking, source index j goes to
  // floor(j*d/s) and the sources meeting there combine by bitwise AND of their RGB values, so black
  // wins. Source pixels outside src are left out of the AND; a destination pixel with none inside
  // is left as it was. An empty or inverted rectangle copies nothing. src may be this raster.
  void StretchCopy(const Raster& src, int sl, int st, int sr, int sb, int dl, int dt, int dr,
                   int db);
  // Copies the whole of src to (x,y), pixel for pixel.
  void CopyFrom(const Raster& src, int x = 0, int y = 0);

  const QImage& Image() const { return m_image; }

 private:
  qsizetype Stride() const { return m_image.bytesPerLine() / qsizetype{sizeof(QRgb)}; }
  RasterCaches& Caches() { return m_caches ? *m_caches : MakeCaches(); }
  RasterCaches& MakeCaches();

  QImage m_image;  // Format_RGB32
  // Text stamps and stretch maps of this raster's own calls; made on first use.
  std::unique_ptr<RasterCaches> m_caches;
};
