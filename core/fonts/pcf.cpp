/*
 * Reads a PCF bitmap font held in memory into an X11Font. ReadPcfFont first gathers the table
 * directory, clipping each table to the file's end, and then reads properties, accelerators,
 * metrics, bitmaps and encodings in that order: the bitmaps need the boxes from the metrics, and
 * the encodings need the glyph count. TableReader remembers a failed read and gives zeros from
 * then on, so a run of reads is checked once with ok() before its values are relied on. Damage
 * that is found ends in Refused with a message, and no partly read font is returned.
 */
#include "fonts/pcf.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "text/language.h"

namespace {

enum TableType : uint32_t {
  kProperties = 1,
  kAccelerators = 2,
  kMetrics = 4,
  kBitmaps = 8,
  kEncodings = 32,
  kBdfAccelerators = 256,
};

const char* TableName(uint32_t type) {
  switch (type) {
    case kProperties:
      return "properties";
    case kAccelerators:
      return "accelerators";
    case kMetrics:
      return "metrics";
    case kBitmaps:
      return "bitmaps";
    case kEncodings:
      return "encodings";
    default:
      return "BDF accelerators";
  }
}

struct Table {
  uint32_t type = 0, format = 0;
  size_t size = 0, offset = 0;
};

// A table's bytes in its own order; a read past its end fails the reader.
class TableReader {
 public:
  // Bit 4 of the format means the most significant byte comes first: the bytes 01 02 read by U16
  // give 0x0102 with it and 0x0201 without.
  TableReader(std::string_view bytes, uint32_t format) : bytes_(bytes), msb_(format & 4) {}
  bool ok() const { return ok_; }
  size_t at() const { return at_; }
  void Skip(size_t count) { Take(count); }
  uint32_t U32() { return Unsigned(4); }
  int32_t I32() { return static_cast<int32_t>(Unsigned(4)); }
  uint16_t U16() { return static_cast<uint16_t>(Unsigned(2)); }
  int16_t I16() { return static_cast<int16_t>(Unsigned(2)); }
  uint8_t U8() { return static_cast<uint8_t>(Unsigned(1)); }

 private:
  const unsigned char* Take(size_t count) {
    // at_ never exceeds the size, so the subtraction cannot wrap, and a huge count cannot overflow
    // as at_ + count could. After one failure each later read fails too, even one that would fit.
    if (!ok_ || count > bytes_.size() - at_) {
      ok_ = false;
      return nullptr;
    }
    const auto* start = reinterpret_cast<const unsigned char*>(bytes_.data()) + at_;
    at_ += count;
    return start;
  }
  uint32_t Unsigned(size_t count) {
    const unsigned char* p = Take(count);
    if (!p) return 0;
    uint32_t value = 0;
    for (size_t i = 0; i < count; ++i)
      value = msb_ ? value << 8 | p[i] : value | static_cast<uint32_t>(p[i]) << (8 * i);
    return value;
  }
  std::string_view bytes_;
  bool msb_;
  size_t at_ = 0;
  bool ok_ = true;
};

struct Metric {
  int left = 0, right = 0, width = 0, ascent = 0, descent = 0;
};

// A compressed metric is five bytes, each stored with 0x80 added, so 0x7E means -2; a full one is
// six 16-bit values. The assignments are sequenced by commas and semicolons, which keeps the reads
// in file order.
Metric ReadMetric(TableReader& in, bool compressed) {
  Metric m;
  if (compressed) {
    m.left = in.U8() - 0x80, m.right = in.U8() - 0x80, m.width = in.U8() - 0x80;
    m.ascent = in.U8() - 0x80, m.descent = in.U8() - 0x80;
  } else {
    m.left = in.I16(), m.right = in.I16(), m.width = in.I16();
    m.ascent = in.I16(), m.descent = in.I16();
    in.U16();  // attributes
  }
  return m;
}

std::string CutOff(uint32_t type) {
  return std::string(InLanguage("файл обрезан: таблица «", "the file is cut off: table \"")) +
         TableName(type) + InLanguage("» неполна", "\" is incomplete");
}

PcfReadResult Refused(std::string reason) {
  PcfReadResult result;
  result.error = std::move(reason);
  return result;
}

// The header and the directory are little-endian whatever order the tables use. The caller has to
// make sure that four bytes exist at this position.
uint32_t Le32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i)
    value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}

// A glyph's rows as they are stored, into the first bit of a byte first:
// bits reversed when stored the other way, then bytes swapped within their
// unit when the byte order is not the bit order, as FreeType has it.
std::vector<unsigned char> RowsInOrder(const unsigned char* bits, size_t length, uint32_t format) {
  std::vector<unsigned char> rows(bits, bits + length);
  // Without bit 8 the leftmost dot is in the lowest bit, so each byte is mirrored: 0x01 becomes
  // 0x80.
  if (!(format & 8))
    for (unsigned char& byte : rows) {
      unsigned char reversed = 0;
      for (int i = 0; i < 8; ++i) reversed |= ((byte >> i) & 1) << (7 - i);
      byte = reversed;
    }
  // Format bits 4 and 5 give a unit of 1, 2, 4 or 8 bytes. With a unit of 2 and differing orders,
  // the bytes A B C D become B A D C; bytes left after the last whole unit stay in place.
  const size_t unit = size_t{1} << (format >> 4 & 3);
  if (((format & 4) != 0) != ((format & 8) != 0) && unit > 1)
    for (size_t at = 0; at + unit <= rows.size(); at += unit)
      std::reverse(rows.begin() + at, rows.begin() + at + unit);
  return rows;
}

}  // namespace

// The octal escape ends before f; written as \x01 it would take f and c as further hex digits. A
// text shorter than four bytes just compares unequal.
bool LooksLikePcf(std::string_view bytes) { return bytes.substr(0, 4) == "\1fcp"; }

PcfReadResult ReadPcfFont(std::string_view bytes) {
  if (!LooksLikePcf(bytes)) return Refused(InLanguage("не шрифт PCF", "not a PCF font"));
  if (bytes.size() < 8)
    return Refused(
        InLanguage("файл обрезан внутри заголовка", "the file is cut off inside its header"));
  const uint32_t count = Le32(bytes, 4);
  // An entry takes 16 bytes after the 8-byte header, so an 88-byte file has room for 5. Dividing
  // the room avoids overflow in count * 16 and bounds the loop below.
  if (count > (bytes.size() - 8) / 16)
    return Refused(InLanguage("файл обрезан внутри списка таблиц",
                              "the file is cut off inside its table directory"));
  std::optional<Table> tables[5];
  std::optional<Table> bdfAccelerators;
  for (uint32_t i = 0; i < count; ++i) {
    const size_t entry = 8 + 16 * static_cast<size_t>(i);
    Table table{Le32(bytes, entry), Le32(bytes, entry + 4), Le32(bytes, entry + 8),
                Le32(bytes, entry + 12)};
    if (table.offset > bytes.size())
      return Refused(
          std::string(InLanguage("файл обрезан: таблица «", "the file is cut off: table \"")) +
          TableName(table.type) +
          InLanguage("» начинается за концом файла", "\" starts past the end of the file"));
    // bdftopcf gives the accelerators 100 bytes whatever they hold, and
    // the last table its real size: a table is read as far as it goes.
    table.size = std::min(table.size, bytes.size() - table.offset);
    const int slot = table.type == kProperties     ? 0
                     : table.type == kAccelerators ? 1
                     : table.type == kMetrics      ? 2
                     : table.type == kBitmaps      ? 3
                     : table.type == kEncodings    ? 4
                                                   : -1;
    // Of several tables of one type the first is kept.
    if (slot >= 0 && !tables[slot]) tables[slot] = table;
    if (table.type == kBdfAccelerators && !bdfAccelerators) bdfAccelerators = table;
  }
  // The BDF accelerators take the place of the plain ones, and they also satisfy the check below
  // when the plain table is absent. The slot keeps its own type, so a later cut-off message names
  // the right table.
  if (bdfAccelerators) tables[1] = bdfAccelerators;
  for (int slot = 0; slot < 5; ++slot)
    if (!tables[slot])
      return Refused(std::string(InLanguage("в шрифте нет таблицы «", "the font has no table \"")) +
                     TableName(slot == 0   ? kProperties
                               : slot == 1 ? kAccelerators
                               : slot == 2 ? kMetrics
                               : slot == 3 ? kBitmaps
                                           : kEncodings) +
                     InLanguage("»", "\""));
  // Each table opens with its format, which must be the directory's.
  const auto open = [&](const Table& table) {
    const std::string_view data = bytes.substr(table.offset, table.size);
    // The format word itself is little-endian, hence a probe with format 0; the second reader then
    // uses the byte order this word gives. In a table shorter than four bytes the Skip fails, so
    // the caller sees ok() false.
    TableReader probe(data, 0);
    const uint32_t format = probe.U32();
    TableReader in(data, format);
    in.Skip(4);
    return std::pair{in, format};
  };

  X11Font font;
  font.bdf = false;
  std::optional<long> pixelSize, pointSize, resolutionY, averageWidth;
  {
    auto [in, format] = open(*tables[0]);
    const uint32_t n = in.U32();
    // A property takes 9 bytes, so this bound keeps a damaged count from allocating a huge vector.
    if (!in.ok() || n > tables[0]->size / 9) return Refused(CutOff(kProperties));
    struct Property {
      uint32_t name;
      bool isString;
      int32_t value;
    };
    std::vector<Property> properties(n);
    // A braced list is evaluated from left to right, so name, flag and value are read in file
    // order; function arguments would not guarantee that.
    for (Property& p : properties) p = {in.U32(), in.U8() != 0, in.I32()};
    // Pads the 9-byte records to a multiple of four: 5 properties take 45 bytes and 3 more are
    // skipped, giving 48.
    if (n & 3) in.Skip(4 - (n & 3));
    const uint32_t stringSize = in.U32();
    if (!in.ok() || stringSize > tables[0]->size - in.at()) return Refused(CutOff(kProperties));
    const std::string_view strings = bytes.substr(tables[0]->offset + in.at(), stringSize);
    // A string has to start inside the pool and end with a zero byte there, so a name never runs
    // on into other data. A negative offset turns into a large unsigned one and is refused as
    // well.
    const auto stringAt = [&](uint32_t at) -> std::optional<std::string_view> {
      if (at >= strings.size()) return std::nullopt;
      const size_t end = strings.find('\0', at);
      if (end == std::string_view::npos) return std::nullopt;
      return strings.substr(at, end - at);
    };
    for (const Property& p : properties) {
      const std::optional<std::string_view> name = stringAt(p.name);
      if (!name) return Refused(CutOff(kProperties));
      if (p.isString) {
        const std::optional<std::string_view> value = stringAt(static_cast<uint32_t>(p.value));
        if (!value) return Refused(CutOff(kProperties));
        font.strings.emplace(std::string(*name), std::string(*value));
      } else if (*name == "PIXEL_SIZE")
        pixelSize = p.value;
      else if (*name == "POINT_SIZE")
        pointSize = p.value;
      else if (*name == "RESOLUTION_Y")
        resolutionY = p.value;
      else if (*name == "AVERAGE_WIDTH")
        averageWidth = p.value;
    }
  }
  {
    auto [in, format] = open(*tables[1]);
    in.Skip(8);  // the flags
    const long ascent = in.I32(), descent = in.I32();
    in.I32();  // maxOverlap
    // Read only to step over it; the metric after it supplies the maximum advance.
    ReadMetric(in, false);
    const Metric maxBounds = ReadMetric(in, false);
    if (!in.ok()) return Refused(CutOff(tables[1]->type));
    font.ascent = static_cast<int>(ascent);
    font.maxAdvance = maxBounds.width;
    // The sum's magnitude is limited to 0x7FFF, so an ascent of 13 and a descent of 3 give 16.
    const long height = std::labs(ascent + descent);
    font.height = height > 0x7FFF ? 0x7FFF : std::abs(static_cast<short>(ascent + descent));
  }
  std::vector<Metric> metrics;
  {
    auto [in, format] = open(*tables[2]);
    const bool compressed = format & 0x100;
    if ((format & ~0xFFu) != 0 && (format & ~0xFFu) != 0x100)
      return Refused(InLanguage("неизвестный формат метрик", "an unknown format of metrics"));
    const uint32_t n = compressed ? in.U16() : in.U32();
    // The bound uses the record size, 5 or 12 bytes, before anything is allocated. A font without
    // metrics is refused too.
    if (!in.ok() || n == 0 || n > tables[2]->size / (compressed ? 5 : 12))
      return Refused(CutOff(kMetrics));
    // The cap keeps glyph indices below 0xFFFF, which the encodings use for no glyph.
    metrics.resize(std::min<uint32_t>(n, 65534));
    for (Metric& m : metrics) {
      m = ReadMetric(in, compressed);
      // FreeType's sanity rule: a box turned inside out is no box.
      if (m.right < m.left || m.ascent + m.descent < 0) m = Metric{};
    }
    if (!in.ok()) return Refused(CutOff(kMetrics));
  }
  {
    auto [in, format] = open(*tables[3]);
    // The same cap as for the metrics, so that the two counts still agree in a font above it.
    const uint32_t n = std::min<uint32_t>(in.U32(), 65534);
    if (!in.ok()) return Refused(CutOff(kBitmaps));
    if (n != metrics.size())
      return Refused(std::string(InLanguage("растров ", "the font has ")) + std::to_string(n) +
                     InLanguage(", а метрик ", " bitmaps for ") + std::to_string(metrics.size()) +
                     InLanguage("", " metrics"));
    std::vector<uint32_t> offsets(n);
    for (uint32_t& offset : offsets) offset = in.U32();
    // Four sizes of the bitmap data, one for each row padding; the low two format bits choose the
    // size and the padding of 1, 2, 4 or 8 bytes.
    uint32_t dataSizes[4];
    for (uint32_t& size : dataSizes) size = in.U32();
    if (!in.ok()) return Refused(CutOff(kBitmaps));
    const size_t data = tables[3]->offset + in.at();
    const int pad = 1 << (format & 3);
    // The bits of every glyph lie in the table's data, as far as it goes.
    const size_t dataSize = std::min<size_t>(dataSizes[format & 3], tables[3]->size - in.at());
    font.glyphs.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
      const Metric& m = metrics[i];
      X11Glyph& glyph = font.glyphs[i];
      glyph.left = m.left, glyph.top = m.ascent, glyph.advance = m.width;
      glyph.width = m.right - m.left, glyph.height = m.ascent + m.descent;
      // Bytes in a row, rounded up to the padding: with pad 4, a width of 9 gives 40 / 32 * 4 = 4
      // and a width of 33 gives 64 / 32 * 4 = 8. A width of 0 gives 0.
      const size_t pitch = static_cast<size_t>((glyph.width + 8 * pad - 1) / (8 * pad) * pad);
      const size_t length = pitch * static_cast<size_t>(glyph.height);
      // The offset is compared first, so the subtraction after it cannot wrap.
      if (offsets[i] > dataSize || length > dataSize - offsets[i]) return Refused(CutOff(kBitmaps));
      const size_t start = data + offsets[i];
      // An empty box, such as a space may have, keeps its advance and has no dots.
      if (length == 0) continue;
      glyph.dots.resize(static_cast<size_t>(glyph.width) * glyph.height);
      const std::vector<unsigned char> rows =
          RowsInOrder(reinterpret_cast<const unsigned char*>(bytes.data()) + start, length, format);
      // Unpacks to one value a dot, row by row from the top. For x = 10 the dot is in byte 1 of
      // the row, shifted down by 7 - 2 = 5.
      for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
          glyph.dots[static_cast<size_t>(y) * glyph.width + x] =
              rows[y * pitch + x / 8] >> (7 - x % 8) & 1;
    }
  }
  {
    auto [in, format] = open(*tables[4]);
    const int firstCol = in.I16(), lastCol = in.I16(), firstRow = in.I16(), lastRow = in.I16();
    in.I16();  // the default character
    // Both ranges have to lie within a byte, which limits the loops to 65536 codes and lets row
    // and column join into one code.
    if (!in.ok() || firstCol < 0 || firstCol > lastCol || lastCol > 0xFF || firstRow < 0 ||
        firstRow > lastRow || lastRow > 0xFF)
      return Refused(CutOff(kEncodings));
    for (int row = firstRow; row <= lastRow; ++row)
      for (int col = firstCol; col <= lastCol; ++col) {
        // Read even when the entry is dropped, as the indices follow one another without gaps. Row
        // 0x04 and column 0x10 make the code 0x0410.
        const uint16_t glyph = in.U16();
        if (glyph != 0xFFFF && glyph < metrics.size())
          font.codes.emplace_back(static_cast<uint32_t>(row << 8 | col), glyph);
      }
    // Reads past the end give index 0, so false codes may have been added by now; refusing here
    // keeps them from the caller.
    if (!in.ok()) return Refused(CutOff(kEncodings));
  }
  font.glyphCount = metrics.size();
  // The property is in tenths of a pixel and is rounded: 75 gives 80 / 10 = 8. Without it the
  // width is taken as two thirds of the height, so 16 gives 33 / 3 = 11.
  if (averageWidth)
    font.averageWidth = std::labs(*averageWidth) > 0x7FFFL * 10 - 5
                            ? 0x7FFF
                            : std::abs(static_cast<short>((*averageWidth + 5) / 10));
  else
    font.averageWidth = (font.height * 2 + 1) / 3;
  // Stays 0 without a POINT_SIZE, as the resolution does without a RESOLUTION_Y; a negative value
  // of either counts by its magnitude.
  long size64 = 0;
  if (pointSize)
    size64 = std::labs(*pointSize) > 0x504C2L ? 0x7FFF
                                              : X11MulDiv(std::labs(*pointSize), 64 * 7200, 72270);
  const long resolution =
      resolutionY
          ? (std::labs(*resolutionY) > 0x7FFF ? 0x7FFF : std::abs(static_cast<short>(*resolutionY)))
          : 0;
  // Comes last because it takes the height from the accelerators as well as the sizes from the
  // properties.
  font.pixels = X11StrikePixels(pixelSize, size64, resolution, font.height);
  PcfReadResult result;
  result.ok = true;
  result.font = std::move(font);
  return result;
}
