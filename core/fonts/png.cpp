/*
 * Decodes a PNG into one grey byte a pixel and encodes such a picture back. Reading walks the
 * chunks once, checking each CRC and collecting the header, palette, transparency and joined image
 * data; only then does it inflate the data, undo the row filters and turn samples into luminance
 * over white. The order matters, because the header fixes the exact size the inflated data must
 * have and the later steps index into it by that size. Writing builds the same layers from the
 * inside out: filtered rows, a zlib stream, then chunks.
 */
#include "fonts/png.h"

#include <algorithm>
#include <array>

#include "text/language.h"

namespace {

// The length is given so that the view's size does not depend on a search for the terminating
// zero.
constexpr std::string_view kSignature{"\x89PNG\r\n\x1A\n", 8};
// A sheet of 256 cells of 32 x 32 with wide gaps is well within it; a
// larger claim is refused before its data is unpacked.
constexpr int64_t kMaxPngPixels = int64_t{1} << 22;

// The caller makes sure that four bytes are there. The step through unsigned char keeps a byte of
// 0x80 or more from being sign-extended over the higher ones.
uint32_t BigEndian32(std::string_view bytes, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

void PutBigEndian32(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
  PutBigEndian32(out, static_cast<uint32_t>(data.size()));
  // The CRC covers the type and the data but not the length, so the start is taken after the
  // length is written.
  const size_t start = out.size();
  out += type;
  out += data;
  PutBigEndian32(out, Crc32(std::string_view(out).substr(start)));
}

PngReadResult Refused(const char* russian, const char* english, const std::string& detail = {}) {
  return {std::nullopt, std::string(InLanguage(russian, english)) + detail};
}

struct Header {
  int width = 0;
  int height = 0;
  int depth = 0;
  int colourType = 0;
  int interlace = 0;
  int Channels() const {
    switch (colourType) {
      case 2: return 3;
      case 4: return 2;
      case 6: return 4;
      // Grey has one sample a pixel, and so has a palette picture, whose sample is an index and
      // not a colour.
      default: return 1;
    }
  }
};

bool ValidDepth(int colourType, int depth) {
  switch (colourType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
  }
}

// Picks the neighbour closest to a + b - c, where a is to the left, b above and c above left. For
// 10, 20 and 12 the estimate is 18, the distances are 8, 2 and 6, and b wins. Ties go to a, then
// b; another order would decode differently from what the encoder used.
int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = p > a ? p - a : a - p;
  const int pb = p > b ? p - b : b - p;
  const int pc = p > c ? p - c : c - p;
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes each row's filter in place; false for an unknown filter.
bool Unfilter(std::string& raw, size_t rowBytes, int height, size_t pixelBytes) {
  // Rows go from the top and bytes from the left, since a filter refers to neighbours that are
  // already restored.
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<unsigned char*>(raw.data()) + y * (rowBytes + 1);
    // Points past the filter byte of the row above, so that up[i] and p[i] are the same column.
    // The first row has none above and reads zeros in its place.
    const unsigned char* up = y > 0 ? row - (rowBytes + 1) + 1 : nullptr;
    const int filter = row[0];
    unsigned char* p = row + 1;
    for (size_t i = 0; i < rowBytes; ++i) {
      // The left neighbour is the same byte of the previous pixel, not the previous byte; before
      // the first pixel it counts as 0.
      const int a = i >= pixelBytes ? p[i - pixelBytes] : 0;
      const int b = up ? up[i] : 0;
      const int c = up && i >= pixelBytes ? up[i - pixelBytes] : 0;
      switch (filter) {
        case 0: break;
        case 1: p[i] = static_cast<unsigned char>(p[i] + a); break;
        case 2: p[i] = static_cast<unsigned char>(p[i] + b); break;
        case 3: p[i] = static_cast<unsigned char>(p[i] + ((a + b) >> 1)); break;
        case 4: p[i] = static_cast<unsigned char>(p[i] + Paeth(a, b, c)); break;
        // The filter is looked at for each byte, so an unknown one is noticed only if rows hold at
        // least one byte; the header check, which refuses a zero width, ensures it.
        default: return false;
      }
    }
  }
  return true;
}

// The weights add up to 1000, so white stays exactly 255, and the 500 rounds to the nearest level.
int Luminance(int r, int g, int b) { return (299 * r + 587 * g + 114 * b + 500) / 1000; }
// Alpha 255 gives the grey back unchanged and alpha 0 gives 255. Black at alpha 128 becomes (0 +
// 32385 + 127) / 255 = 127.
int OverWhite(int grey, int alpha) { return (grey * alpha + 255 * (255 - alpha) + 127) / 255; }

}  // namespace

uint8_t PixelGrey(int red, int green, int blue, int alpha) {
  return static_cast<uint8_t>(OverWhite(Luminance(red, green, blue), alpha));
}

PngReadResult ReadPng(std::string_view bytes, ZlibInflate inflate) {
  if (!bytes.starts_with(kSignature))
    return Refused("не картинка PNG: нет подписи PNG", "not a PNG picture: no PNG signature");
  Header header;
  bool haveHeader = false, ended = false;
  std::string data;
  std::string palette;  // RGB triples
  std::string transparency;
  size_t at = kSignature.size();
  while (!ended) {
    // The subtraction cannot wrap: a chunk is accepted only when it fits with its CRC, so the
    // position never passes the end.
    if (bytes.size() - at < 8)
      return Refused("картинка PNG обрывается: нет блока IEND",
                     "the PNG is cut short: no IEND chunk");
    const uint32_t length = BigEndian32(bytes, at);
    const std::string type(bytes.substr(at + 4, 4));
    // Written as subtractions from what remains, so a huge claimed length is not added to a
    // position. The second part asks for the four bytes of the CRC after the body.
    if (length > bytes.size() - at - 8 || bytes.size() - at - 8 - length < 4)
      return Refused("картинка PNG обрывается в блоке ", "the PNG is cut short in chunk ", type);
    const std::string_view body = bytes.substr(at + 8, length);
    if (Crc32(bytes.substr(at + 4, length + 4)) != BigEndian32(bytes, at + 8 + length))
      return Refused("картинка PNG повреждена: не сходится CRC блока ",
                     "the PNG is damaged: wrong CRC of chunk ", type);
    // Twelve bytes surround the body: the length, the type and the CRC, four each.
    at += 12 + length;
    if (!haveHeader && type != "IHDR")
      return Refused("картинка PNG повреждена: первый блок не IHDR",
                     "the PNG is damaged: its first chunk is not IHDR");
    if (type == "IHDR") {
      if (haveHeader || length != 13)
        return Refused("картинка PNG повреждена: неверный блок IHDR",
                       "the PNG is damaged: a wrong IHDR chunk");
      haveHeader = true;
      const uint32_t width = BigEndian32(body, 0), height = BigEndian32(body, 4);
      header.depth = static_cast<unsigned char>(body[8]);
      header.colourType = static_cast<unsigned char>(body[9]);
      header.interlace = static_cast<unsigned char>(body[12]);
      if (!ValidDepth(header.colourType, header.depth) || body[10] != 0 || body[11] != 0 ||
          header.interlace > 1)
        return Refused("картинка PNG повреждена: неверный блок IHDR",
                       "the PNG is damaged: a wrong IHDR chunk");
      // The sides are compared while still unsigned, before the casts to int, and the product is
      // taken in 64 bits.
      if (width == 0 || height == 0 || width > kMaxPngSide || height > kMaxPngSide ||
          int64_t{width} * height > kMaxPngPixels)
        return Refused("картинка PNG слишком велика или пуста: ",
                       "the PNG is too large or empty: ",
                       std::to_string(width) + "x" + std::to_string(height));
      header.width = static_cast<int>(width);
      header.height = static_cast<int>(height);
      if (header.interlace == 1)
        return Refused("картинка PNG с чересстрочной записью (Adam7) не читается: сохраните её "
                       "без чересстрочности",
                       "an interlaced (Adam7) PNG is not read: save it without interlacing");
    } else if (type == "PLTE") {
      if (length % 3 != 0 || length == 0 || length > 768)
        return Refused("картинка PNG повреждена: неверная палитра",
                       "the PNG is damaged: a wrong palette");
      palette = body;
    } else if (type == "tRNS") {
      transparency = body;
    } else if (type == "IDAT") {
      // The image data may be split between chunks at any byte, so the pieces are joined and
      // unpacked as one stream.
      data += body;
    } else if (type == "IEND") {
      // Ends the loop, so bytes after this chunk are not looked at.
      ended = true;
    } else if (type[0] >= 'A' && type[0] <= 'Z') {
      return Refused("картинка PNG с неизвестным обязательным блоком ",
                     "the PNG has an unknown critical chunk ", type);
    }
  }
  if (header.colourType == 3 && palette.empty())
    return Refused("картинка PNG повреждена: нет палитры", "the PNG is damaged: no palette");
  const int channels = header.Channels();
  // Rows begin on a whole byte: 10 pixels of 1 bit take (10 + 7) / 8 = 2 bytes. One more byte a
  // row holds its filter.
  const size_t rowBytes = (static_cast<size_t>(header.width) * channels * header.depth + 7) / 8;
  const size_t expected = (rowBytes + 1) * header.height;
  // With the exact size as the limit, a longer stream already fails here, which leaves only a
  // shorter one for the next check.
  std::optional<std::string> raw = inflate(data, expected);
  if (!raw)
    return Refused("данные картинки PNG повреждены: поток zlib не распаковывается",
                   "the PNG's data is damaged: its zlib stream does not unpack");
  if (raw->size() != expected)
    return Refused("данные картинки PNG короче её размера",
                   "the PNG's data is shorter than its size");
  // Filters work on bytes, so pixels smaller than a byte use a distance of 1; 16-bit RGB uses 6.
  const size_t pixelBytes = std::max<size_t>(1, static_cast<size_t>(channels) * header.depth / 8);
  if (!Unfilter(*raw, rowBytes, header.height, pixelBytes))
    return Refused("данные картинки PNG повреждены: неизвестный фильтр строки",
                   "the PNG's data is damaged: an unknown row filter");

  GreyPicture picture{header.width, header.height, {}};
  picture.grey.resize(static_cast<size_t>(header.width) * header.height);
  const int maxSample = (1 << header.depth) - 1;
  // 16-bit keys of tRNS compare whole samples; the picture keeps 8 bits.
  const auto key = [&](int i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(transparency[k]); };
    return byte(2 * static_cast<size_t>(i)) << 8 | byte(2 * static_cast<size_t>(i) + 1);
  };
  // The sizes are checked here because key() reads two bytes a channel without looking at the
  // length. A chunk that is too short is ignored.
  const bool keyed = (header.colourType == 0 && transparency.size() >= 2) ||
                     (header.colourType == 2 && transparency.size() >= 6);
  for (int y = 0; y < header.height; ++y) {
    const auto* row = reinterpret_cast<const unsigned char*>(raw->data()) + y * (rowBytes + 1) + 1;
    const auto sample = [&](int index) -> int {  // index-th sample of the row, whole
      if (header.depth == 16) return row[2 * index] << 8 | row[2 * index + 1];
      if (header.depth == 8) return row[index];
      // Samples are packed from the high bits down. At depth 2, sample 1 starts at bit 2 and is
      // shifted right by 8 - 2 - 2 = 4.
      const int bit = index * header.depth;
      return (row[bit / 8] >> (8 - header.depth - bit % 8)) & maxSample;
    };
    const auto eight = [&](int value) {
      // Small depths are stretched to the full range, so 2 out of 3 becomes 170 and the largest
      // sample 255; 16-bit samples keep their high byte.
      return header.depth == 16 ? value >> 8 : value * 255 / maxSample;
    };
    for (int x = 0; x < header.width; ++x) {
      const int s = x * channels;
      int grey = 255, alpha = 255;
      switch (header.colourType) {
        case 0:
          grey = eight(sample(s));
          // Compares the sample before scaling, as the key is given in the picture's own depth.
          if (keyed && sample(s) == key(0)) alpha = 0;
          break;
        case 2:
          grey = Luminance(eight(sample(s)), eight(sample(s + 1)), eight(sample(s + 2)));
          if (keyed && sample(s) == key(0) && sample(s + 1) == key(1) && sample(s + 2) == key(2))
            alpha = 0;
          break;
        case 3: {
          const size_t index = static_cast<size_t>(sample(s));
          // A palette may hold fewer colours than the depth can index, so the last byte of the
          // triple is checked before it is read.
          if (3 * index + 2 >= palette.size())
            return Refused("картинка PNG повреждена: цвет вне палитры",
                           "the PNG is damaged: a colour outside its palette");
          const auto channel = [&](size_t k) { return static_cast<unsigned char>(palette[k]); };
          grey = Luminance(channel(3 * index), channel(3 * index + 1), channel(3 * index + 2));
          // The list of alphas may be shorter than the palette; colours beyond it stay opaque.
          if (index < transparency.size()) alpha = static_cast<unsigned char>(transparency[index]);
          break;
        }
        case 4:
          grey = eight(sample(s));
          alpha = eight(sample(s + 1));
          break;
        default:
          grey = Luminance(eight(sample(s)), eight(sample(s + 1)), eight(sample(s + 2)));
          alpha = eight(sample(s + 3));
          break;
      }
      picture.grey[static_cast<size_t>(y) * header.width + x] =
          static_cast<uint8_t>(OverWhite(grey, alpha));
    }
  }
  return {std::move(picture), {}};
}

std::string WriteGreyPng(const GreyPicture& picture) {
  std::string out(kSignature);
  std::string header;
  PutBigEndian32(header, static_cast<uint32_t>(picture.width));
  PutBigEndian32(header, static_cast<uint32_t>(picture.height));
  // The length is needed here because the text holds zero bytes, and a plain literal would end at
  // the first.
  header += std::string_view("\x08\x00\x00\x00\x00", 5);  // 8-bit grey, not interlaced
  PutChunk(out, "IHDR", header);

  // Each row under filter 0 (none): the data is stored, not compressed.
  std::string raw;
  raw.reserve(static_cast<size_t>(picture.width + 1) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    raw += '\0';
    raw.append(reinterpret_cast<const char*>(picture.grey.data()) +
                   static_cast<size_t>(y) * picture.width,
               static_cast<size_t>(picture.width));
  }
  std::string zlib("\x78\x01", 2);
  zlib.reserve(raw.size() + raw.size() / 65535 * 5 + 16);
  // A stored block has a 16-bit length, hence the step of 65535. For 100000 bytes there are two
  // blocks, of 65535 and 34465, and only the second has the final flag.
  for (size_t start = 0; start < raw.size() || start == 0; start += 65535) {
    const size_t length = std::min<size_t>(65535, raw.size() - start);
    zlib += static_cast<char>(start + length >= raw.size() ? 1 : 0);
    // The block's length goes low byte first, unlike the numbers of PNG itself, and is followed by
    // its complement, which inflaters compare with it.
    zlib += static_cast<char>(length & 0xFF);
    zlib += static_cast<char>(length >> 8);
    zlib += static_cast<char>(~length & 0xFF);
    zlib += static_cast<char>((~length >> 8) & 0xFF);
    zlib.append(raw, start, length);
    if (start + length >= raw.size()) break;
  }
  // The checksum is of the rows before they were put into blocks, and it closes the zlib stream
  // high byte first.
  PutBigEndian32(zlib, Adler32(raw));
  PutChunk(out, "IDAT", zlib);
  PutChunk(out, "IEND", {});
  return out;
}
