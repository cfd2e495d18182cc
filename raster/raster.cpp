#include "raster.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using shape_walk::Wide;

constexpr int kDotsPerMeter = 3780;  // 96 dots per inch

QRgb ToQRgb(Rgb c) { return qRgb(c.r, c.g, c.b); }

Rgb FromQRgb(QRgb v) {
  return Rgb{static_cast<uint8_t>(qRed(v)), static_cast<uint8_t>(qGreen(v)),
             static_cast<uint8_t>(qBlue(v))};
}

// count pixels of one colour from p; count is small, a cell's width.
void FillRun(QRgb* p, int count, QRgb colour) {
#if defined(__SSE2__)
  if (count >= 4) {
    const __m128i four = _mm_set1_epi32(static_cast<int>(colour));
    int i = 0;
    for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), four);
    // The last four overlap those before rather than a loop for the rest.
    if (i < count) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + count - 4), four);
    return;
  }
#endif
  std::fill(p, p + count, colour);
}

int64_t FloorDiv(Wide num, int64_t den) {  // den > 0
  // 128-bit division is slow; the sizes in use always fit 64 bits.
  if (num >= INT64_MIN && num <= INT64_MAX) {
    const int64_t n = static_cast<int64_t>(num);
    return n / den - (n % den != 0 && n < 0);
  }
  Wide q = num / den;
  if (num % den != 0 && num < 0) --q;
  return static_cast<int64_t>(q);
}

// Paints columns left..right of row y, clipped to the image.
void PaintSpan(QImage& image, int64_t y, int64_t left, int64_t right, QRgb colour) {
  if (y < 0 || y >= image.height()) return;
  left = std::max<int64_t>(left, 0);
  right = std::min<int64_t>(right, image.width() - 1);
  if (left > right) return;
  QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
  std::fill(line + left, line + right + 1, colour);
}

}  // namespace

Raster::Raster(int width, int height, Rgb fill) { Resize(width, height, fill); }

void Raster::Resize(int width, int height, Rgb fill) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // The grid is redrawn at the same size on most changes: keep the buffer.
  if (m_image.isNull() || m_image.width() != width || m_image.height() != height) {
    m_image = QImage(width, height, QImage::Format_RGB32);
    // Text sizes in points then give the same pixels on every screen.
    m_image.setDotsPerMeterX(kDotsPerMeter);
    m_image.setDotsPerMeterY(kDotsPerMeter);
  }
  m_image.fill(ToQRgb(fill));
}

Rgb Raster::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return colours::White;
  return FromQRgb(reinterpret_cast<const QRgb*>(m_image.constScanLine(y))[x]);
}

void Raster::SetPixel(int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = ToQRgb(colour);
}

void Raster::FillRect(int l, int t, int r, int b, Rgb brush) {
  const int left = std::max(l, 0), right = std::min(r, Width());
  const int top = std::max(t, 0), bottom = std::min(b, Height());
  if (left >= right || top >= bottom) return;
  const qsizetype stride = Stride();
  QRgb* const first = reinterpret_cast<QRgb*>(m_image.bits()) + qsizetype{top} * stride + left;
  const size_t count = static_cast<size_t>(right - left);
  std::fill(first, first + count, ToQRgb(brush));
  // The other rows copy the first: memcpy moves a row in a few wide stores,
  // and the grid paints hundreds of cells a click.
  for (QRgb* line = first + stride; line < first + qsizetype{bottom - top} * stride; line += stride)
    std::memcpy(line, first, count * sizeof(QRgb));
}

bool Raster::PaintCells(int pitch, const DotMatrix& dots, int columns, int rows, Rgb ink,
                        Rgb paper) {
  if (pitch < 2) return false;
  columns = std::clamp(columns, 0, std::min(kMaxDots, Width() / pitch));
  rows = std::clamp(rows, 0, std::min(kMaxDots, Height() / pitch));
  if (columns == 0 || rows == 0) return false;
  const QRgb inkColour = ToQRgb(ink), paperColour = ToQRgb(paper);
  QRgb* const pixels = reinterpret_cast<QRgb*>(m_image.bits());
  const qsizetype stride = Stride();
  const int inside = pitch - 1;
  // A large set's cells are a few pixels wide: rows of them, each a copy of
  // the first, cost the same at every cell size, where a rectangle a cell
  // would cost a call and a short fill for every pixel row of every cell.
  const size_t span = (static_cast<size_t>(pitch) * columns - 1) * sizeof(QRgb);
  bool painted = false;
  std::array<QRgb, kMaxDots> wanted;
  for (int r = 0; r < rows; ++r) {
    const QRgb* const centres = pixels + qsizetype{pitch * r + pitch / 2} * stride + pitch / 2;
    QRgb differs = 0;
    for (int c = 0; c < columns; ++c) {
      wanted[c] = dots[c][r] == 1 ? inkColour : paperColour;
      differs |= (centres[qsizetype{pitch} * c] ^ wanted[c]) & 0xffffffu;
    }
    if (differs == 0) continue;
    painted = true;
    QRgb* const top = pixels + qsizetype{pitch * r + 1} * stride + 1;
    for (int c = 0; c < columns; ++c) FillRun(top + qsizetype{pitch} * c, inside, wanted[c]);
    for (int y = 1; y < inside; ++y) std::memcpy(top + y * stride, top, span);
  }
  return painted;
}

void Raster::FillDots(int left, int top, int size, const DotMatrix& dots, int columns, int rows,
                      Rgb ink) {
  if (size <= 0) return;
  columns = std::clamp(columns, 0, kMaxDots);
  rows = std::clamp(rows, 0, kMaxDots);
  // The pixel columns of each dot column, clipped once for all rows.
  std::array<int, kMaxDots> x0{}, x1{};
  for (int c = 0; c < columns; ++c) {
    x0[c] = static_cast<int>(std::clamp<int64_t>(int64_t{left} + int64_t{size} * c, 0, Width()));
    x1[c] =
        static_cast<int>(std::clamp<int64_t>(int64_t{left} + int64_t{size} * (c + 1), 0, Width()));
  }
  const QRgb colour = ToQRgb(ink);
  QRgb* const pixels = reinterpret_cast<QRgb*>(m_image.bits());
  const qsizetype stride = Stride();
  // A row's lit dots as bits: only those are visited.
  const RowMasks lit = RowMasksOf(dots, columns, rows);
  for (int r = 0; r < rows; ++r) {
    const int64_t y0 = std::max<int64_t>(int64_t{top} + int64_t{size} * r, 0);
    const int64_t y1 = std::min<int64_t>(int64_t{top} + int64_t{size} * (r + 1), Height());
    for (int64_t y = y0; y < y1; ++y) {
      QRgb* const line = pixels + y * stride;
      for (DotMatrix::Column bits = lit[static_cast<size_t>(r)]; bits != 0; bits &= bits - 1) {
        const int c = std::countr_zero(bits);
        for (int x = x0[c]; x < x1[c]; ++x) line[x] = colour;
      }
    }
  }
}

void Raster::DrawRect(int l, int t, int r, int b, Rgb pen, Rgb brush) {
  if (r <= l || b <= t) return;
  FillRect(l + 1, t + 1, r - 1, b - 1, brush);
  FrameRect(l, t, r, b, pen);
}

void Raster::FrameRect(int l, int t, int r, int b, Rgb brush) {
  if (r <= l || b <= t) return;
  FillRect(l, t, r, t + 1, brush);
  FillRect(l, b - 1, r, b, brush);
  FillRect(l, t, l + 1, b, brush);
  FillRect(r - 1, t, r, b, brush);
}

void Raster::Line(int x0, int y0, int x1, int y1, Rgb pen) {
  if (m_image.isNull()) return;
  const int64_t dx = int64_t{x1} - x0, dy = int64_t{y1} - y0;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const int64_t width = Width(), height = Height();
  // Only the steps whose major coordinate lies on the surface are walked,
  // so a far-reaching line costs no more than one across the surface.
  const int64_t major0 = xMajor ? x0 : y0;
  const int64_t extent = xMajor ? width : height;
  const bool forward = (xMajor ? dx : dy) >= 0;
  const int64_t first = forward ? -major0 : major0 - extent + 1;
  const int64_t last = forward ? extent - major0 : major0 + 1;
  const QRgb colour = ToQRgb(pen);
  QRgb* const pixels = reinterpret_cast<QRgb*>(m_image.bits());
  const int64_t stride = m_image.bytesPerLine() / int64_t{sizeof(QRgb)};
  shape_walk::Line(x0, y0, x1, y1, first, last, [&](int64_t x, int64_t y) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[y * stride + x] = colour;
  });
}

void Raster::Ellipse(int l, int t, int r, int b, Rgb pen, Rgb brush) {
  const QRgb penColour = ToQRgb(pen), brushColour = ToQRgb(brush);
  shape_walk::Ellipse(shape_walk::EllipseBox(l, t, r, b), 0, Height(),
                      [&](int64_t y, int64_t left, int64_t right, int64_t inLeft, int64_t inRight) {
                        if (inLeft > inRight) {
                          PaintSpan(m_image, y, left, right, penColour);
                          return;
                        }
                        PaintSpan(m_image, y, left, inLeft - 1, penColour);
                        PaintSpan(m_image, y, inLeft, inRight, brushColour);
                        PaintSpan(m_image, y, inRight + 1, right, penColour);
                      });
}

namespace {

// What a text looks like in one font: its cell and the ink pixels relative
// to the cell's corner. Text is drawn without smoothing, so every pixel is
// ink or untouched whatever lies beneath, and a text drawn once can be
// stamped again: the views write the same few texts hundreds of times.
struct TextStamp {
  int width = 0, height = 0;
  std::vector<Point> ink;
};

// Stamps by font, then by text. Few fonts are in use, so they are told
// apart by comparison, which is cheaper than building a key.
struct FontStamps {
  QFont font;
  std::unordered_map<QString, TextStamp> byText;
};

const TextStamp& StampOf(std::vector<FontStamps>& cache, const QString& text, const QFont& font) {
  constexpr size_t kMaxFonts = 16, kMaxTexts = 4096;  // bound memory for ever-new texts
  auto fonts =
      std::find_if(cache.begin(), cache.end(), [&](const FontStamps& f) { return f.font == font; });
  if (fonts == cache.end()) {
    if (cache.size() >= kMaxFonts) cache.clear();
    cache.push_back(FontStamps{font, {}});
    fonts = cache.end() - 1;
  }
  auto& byText = fonts->byText;
  if (auto it = byText.find(text); it != byText.end()) return it->second;
  if (byText.size() >= kMaxTexts) byText.clear();

  QFont face(font);
  face.setStyleStrategy(QFont::StyleStrategy(face.styleStrategy() | QFont::NoAntialias));
  QImage probe(1, 1, QImage::Format_ARGB32);
  probe.setDotsPerMeterX(kDotsPerMeter);
  probe.setDotsPerMeterY(kDotsPerMeter);
  const QFontMetrics metrics(face, &probe);
  TextStamp stamp;
  stamp.width = metrics.horizontalAdvance(text);
  stamp.height = metrics.height();
  // Room around the cell for ink that overhangs it (slanted faces).
  const int margin = metrics.height();
  QImage canvas(stamp.width + 2 * margin, stamp.height + 2 * margin, QImage::Format_ARGB32);
  canvas.setDotsPerMeterX(kDotsPerMeter);
  canvas.setDotsPerMeterY(kDotsPerMeter);
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(face);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(margin, margin + metrics.ascent()), text);
  }
  for (int y = 0; y < canvas.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < canvas.width(); ++x)
      if (qAlpha(line[x]) != 0) stamp.ink.push_back(Point{x - margin, y - margin});
  }
  return byText.emplace(text, std::move(stamp)).first->second;
}

}  // namespace

namespace {

// The sequence floor((d*S + bias) / D) for d = first, first+1, ..., one step
// at a time without dividing: a copy maps dozens of indices per call and
// divisions would dominate it.
class IndexStepper {
 public:
  IndexStepper(int64_t first, int64_t s, int64_t d, int64_t bias)
      : m_d(d), m_qs(s / d), m_rs(s % d) {
    const Wide num = Wide{first} * s + bias;
    m_q = FloorDiv(num, d);
    m_r = static_cast<int64_t>(num - Wide{m_q} * d);
  }
  int64_t Value() const { return m_q; }
  void Next() {
    m_q += m_qs;
    m_r += m_rs;
    if (m_r >= m_d) {
      m_r -= m_d;
      ++m_q;
    }
  }

 private:
  int64_t m_d, m_qs, m_rs, m_q = 0, m_r = 0;
};

// One axis of a copy: for each destination index, relative to the
// destination's start, the source indices [from, to) it takes (absolute,
// clipped to the source surface).
struct AxisEntry {
  int dest = 0;
  int from = 0, to = 0;
  int last = 0;  // to - from - 1: the offset of the last source index
};

struct AxisMap {
  int sourceStart = 0, sourceEnd = 0, sourceExtent = 0, destSize = 0;
  std::vector<AxisEntry> entries;
  int widest = 0;  // the most source indices one entry takes

  bool Matches(int ss, int se, int sx, int ds) const {
    return sourceStart == ss && sourceEnd == se && sourceExtent == sx && destSize == ds;
  }
};

AxisMap BuildAxis(int sourceStart, int sourceEnd, int sourceExtent, int destSize) {
  AxisMap map{sourceStart, sourceEnd, sourceExtent, destSize, {}};
  const int64_t sourceSize = int64_t{sourceEnd} - sourceStart;
  if (sourceSize <= 0 || destSize <= 0) return map;
  map.entries.reserve(static_cast<size_t>(destSize));
  // Enlarging, destination d takes source floor(d*S/D); shrinking, it takes
  // every source j with floor(j*D/S) == d, that is from ceil(d*S/D) up to
  // ceil((d+1)*S/D).
  const bool enlarging = destSize >= sourceSize;
  IndexStepper step(0, sourceSize, destSize, enlarging ? 0 : destSize - 1);
  for (int d = 0; d < destSize; ++d) {
    const int64_t rangeFrom = step.Value();
    step.Next();
    const int64_t rangeTo = enlarging ? rangeFrom + 1 : step.Value();
    const int64_t from = std::max<int64_t>(sourceStart + rangeFrom, 0);
    const int64_t to = std::min<int64_t>(sourceStart + rangeTo, sourceExtent);
    if (from >= to) continue;
    map.entries.push_back(AxisEntry{d, static_cast<int>(from), static_cast<int>(to),
                                    static_cast<int>(to - from - 1)});
    map.widest = std::max(map.widest, static_cast<int>(to - from));
  }
  return map;
}

// The views copy the same few rectangle sizes over and over (a thumbnail
// into 256 cells), so the last maps of each axis are kept.
struct AxisCache {
  std::array<AxisMap, 4> recent;
  size_t next = 0;  // the slot replaced next
};

const AxisMap& AxisFor(AxisCache& cache, int sourceStart, int sourceEnd, int sourceExtent,
                       int destSize) {
  for (const AxisMap& map : cache.recent)
    if (map.Matches(sourceStart, sourceEnd, sourceExtent, destSize)) return map;
  AxisMap& slot = cache.recent[cache.next];
  cache.next = (cache.next + 1) % cache.recent.size();
  slot = BuildAxis(sourceStart, sourceEnd, sourceExtent, destSize);
  return slot;
}

// The entries whose destination, destStart + dest, lies in 0..destExtent-1.
std::pair<const AxisEntry*, const AxisEntry*> OnSurface(const AxisMap& map, int64_t destStart,
                                                        int64_t destExtent) {
  const AxisEntry* first = map.entries.data();
  const AxisEntry* last = first + map.entries.size();
  while (first < last && destStart + first->dest < 0) ++first;
  while (last > first && destStart + (last - 1)->dest >= destExtent) --last;
  return {first, last};
}

}  // namespace

// What a raster keeps between its own calls. It depends on no pixel, so a
// copy of the raster starts without it, and it goes with its raster.
struct RasterCaches {
  std::vector<FontStamps> stamps;
  AxisCache columns, rows;
};

Raster::Raster() = default;

Raster::Raster(const Raster& other) : m_image(other.m_image) {}

Raster& Raster::operator=(const Raster& other) {
  m_image = other.m_image;
  return *this;
}

Raster::Raster(Raster&&) noexcept = default;
Raster& Raster::operator=(Raster&&) noexcept = default;
Raster::~Raster() = default;

RasterCaches& Raster::MakeCaches() {
  m_caches = std::make_unique<RasterCaches>();
  return *m_caches;
}

void Raster::TextOut(int x, int y, const QString& text, const QFont& font, Rgb ink, Rgb brush) {
  if (m_image.isNull()) return;
  const TextStamp& stamp = StampOf(Caches().stamps, text, font);
  auto clamped = [](int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
  };
  FillRect(x, y, clamped(int64_t{x} + stamp.width), clamped(int64_t{y} + stamp.height), brush);
  const QRgb colour = ToQRgb(ink);
  QRgb* const pixels = reinterpret_cast<QRgb*>(m_image.bits());
  for (const Point& p : stamp.ink) {
    const int64_t px = int64_t{x} + p.x, py = int64_t{y} + p.y;
    if (px >= 0 && py >= 0 && px < Width() && py < Height()) pixels[py * Stride() + px] = colour;
  }
}

void Raster::StretchCopy(const Raster& src, int sl, int st, int sr, int sb, int dl, int dt, int dr,
                         int db) {
  const int64_t destWidth = int64_t{dr} - dl, destHeight = int64_t{db} - dt;
  if (destWidth <= 0 || destHeight <= 0 || destWidth > INT_MAX || destHeight > INT_MAX) return;
  // A shallow copy: should src be this raster, writing detaches m_image and
  // the copy keeps the original pixels to read from.
  const QImage source = src.m_image;
  RasterCaches& caches = Caches();
  const AxisMap& columnMap =
      AxisFor(caches.columns, sl, sr, source.width(), static_cast<int>(destWidth));
  const AxisMap& rowMap =
      AxisFor(caches.rows, st, sb, source.height(), static_cast<int>(destHeight));
  const auto [columns, columnsEnd] = OnSurface(columnMap, dl, Width());
  const auto [rows, rowsEnd] = OnSurface(rowMap, dt, Height());
  if (columns == columnsEnd || rows == rowsEnd) return;
  const QRgb* const in = reinterpret_cast<const QRgb*>(source.constBits());
  const qsizetype inStride = source.bytesPerLine() / qsizetype{sizeof(QRgb)};
  QRgb* const out = reinterpret_cast<QRgb*>(m_image.bits());
  // Source columns in use, merged first over the rows of one entry.
  const int used0 = columns->from, used1 = (columnsEnd - 1)->to;
  std::array<QRgb, 64> small;
  std::vector<QRgb> large;
  QRgb* merged = small.data();
  if (used1 - used0 > static_cast<int>(small.size())) {
    large.resize(static_cast<size_t>(used1 - used0));
    merged = large.data();
  }
  for (const AxisEntry* row = rows; row < rowsEnd; ++row) {
    // line[x - base] is the source column x, merged over the entry's rows.
    const QRgb* line = in + row->from * inStride;
    int base = 0;
    if (row->to - row->from > 1) {
      std::copy(line + used0, line + used1, merged);
      for (int y = row->from + 1; y < row->to; ++y) {
        const QRgb* next = in + y * inStride;
        for (int x = used0; x < used1; ++x) merged[x - used0] &= next[x];
      }
      line = merged;
      base = used0;
    }
    QRgb* const outLine = out + (dt + row->dest) * Stride() + dl;
    if (columnMap.widest <= 2) {
      // Each destination takes one or two sources: no inner loop.
      for (const AxisEntry* column = columns; column < columnsEnd; ++column) {
        const QRgb* p = line + (column->from - base);
        outLine[column->dest] = p[0] & p[column->last];
      }
      continue;
    }
    for (const AxisEntry* column = columns; column < columnsEnd; ++column) {
      const QRgb* p = line + (column->from - base);
      QRgb value = p[0];
      for (int x = 1; x <= column->last; ++x) value &= p[x];
      outLine[column->dest] = value;
    }
  }
}

void Raster::CopyFrom(const Raster& src, int x, int y) {
  const QImage source = src.m_image;  // see StretchCopy
  const int64_t left = std::max<int64_t>(x, 0);
  const int64_t right = std::min<int64_t>(int64_t{x} + source.width(), Width());
  const int64_t top = std::max<int64_t>(y, 0);
  const int64_t bottom = std::min<int64_t>(int64_t{y} + source.height(), Height());
  if (left >= right) return;
  for (int64_t row = top; row < bottom; ++row) {
    const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(static_cast<int>(row - y)));
    QRgb* out = reinterpret_cast<QRgb*>(m_image.scanLine(static_cast<int>(row)));
    std::copy(in + (left - x), in + (right - x), out + left);
  }
}
