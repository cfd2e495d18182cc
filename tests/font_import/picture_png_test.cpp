// PNG pictures read through zlib: our own sheets, pictures compressed and
// filtered as image editors write them, and damaged files refused.
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

#include "fonts/png.h"
#include "picture_import.h"
#include "text/language.h"

namespace {

// Builds PNG bytes in memory in two ways, with WriteGreyPng and by hand through EditorPng, and
// checks the picture or the error that ReadPng gives for them when InflateZlib does the unpacking.
// PutBigEndian and PutChunk give EditorPng the byte order and chunk framing it needs, and
// RandomGrey gives the tests pixels that are the same on each run. The damage test makes one good
// file, then changes or cuts copies of it and expects the exact reason for each.
void PutBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// The length counts the data alone, while the CRC covers the type and the data. An empty IEND is
// therefore 12 bytes: length 0, four letters and the CRC.
void PutChunk(std::string& out, const std::string& type, const std::string& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  const std::string body = type + data;
  out += body;
  PutBigEndian(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                static_cast<uInt>(body.size()))));
}

// A PNG of rows already packed for its colour type and depth, each row
// filtered by filters[row % size] and the whole compressed by zlib, the
// IDAT split in two: as image editors write them, not as we do.
std::string EditorPng(int width, int height, int depth, int colourType,
                      const std::vector<std::string>& rows, size_t pixelBytes,
                      const std::vector<int>& filters, const std::string& palette = {},
                      const std::string& transparency = {}) {
  std::string raw;
  for (size_t y = 0; y < rows.size(); ++y) {
    // The list repeats down the picture: with nine filters, rows 9 and 10 take entries 0 and 1
    // again.
    const int filter = filters[y % filters.size()];
    raw += static_cast<char>(filter);
    const std::string& row = rows[y];
    for (size_t i = 0; i < row.size(); ++i) {
      // The neighbours come from the unfiltered rows, because a reader predicts from bytes it has
      // already restored. Left of the first pixel and above the first row they count as 0. The
      // step back is a whole pixel, 4 bytes for RGBA, and 1 byte where several pixels share one.
      const int a = i >= pixelBytes ? static_cast<unsigned char>(row[i - pixelBytes]) : 0;
      const int b = y > 0 ? static_cast<unsigned char>(rows[y - 1][i]) : 0;
      const int c = y > 0 && i >= pixelBytes ? static_cast<unsigned char>(rows[y - 1][i - pixelBytes]) : 0;
      const int p = a + b - c;
      const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
      // Indexed by filter type; the last entry is Paeth's, where a tie goes to a, then b, then c.
      // With a = 10, b = 20 and c = 15, p is 15 and the distances are 5, 5 and 0, so c is taken.
      // The average is formed in int, so a + b keeps its ninth bit.
      const int predictor[] = {0, a, b, (a + b) / 2,
                               pa <= pb && pa <= pc ? a : pb <= pc ? b : c};
      // The difference wraps modulo 256: 5 less a prediction of 10 is stored as 0xFB, and adding
      // 10 modulo 256 gives 5 back.
      raw += static_cast<char>(static_cast<unsigned char>(row[i]) - predictor[filter]);
    }
  }
  // compressBound is the worst case for this input; compress2 then overwrites size with the length
  // really used, and the string is cut to it.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
            reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 9);
  packed.resize(size);
  std::string png("\x89PNG\r\n\x1A\n", 8);
  std::string header;
  PutBigEndian(header, static_cast<uint32_t>(width));
  PutBigEndian(header, static_cast<uint32_t>(height));
  header += static_cast<char>(depth);
  header += static_cast<char>(colourType);
  // Compression method, filter method and interlace, all 0, which completes IHDR's 13 bytes.
  header += std::string(3, '\0');
  PutChunk(png, "IHDR", header);
  // PNG wants the palette before its transparency, and both before the first IDAT.
  if (!palette.empty()) PutChunk(png, "PLTE", palette);
  if (!transparency.empty()) PutChunk(png, "tRNS", transparency);
  // A chunk the picture does not depend on, for the reader to pass over. The explicit length 13
  // keeps the zero byte between keyword and text, where a plain literal would end.
  PutChunk(png, "tEXt", std::string("Comment\0drawn", 13));
  // Both halves belong to one zlib stream cut at an arbitrary byte, so neither unpacks alone: the
  // reader has to carry on from one IDAT into the next.
  PutChunk(png, "IDAT", packed.substr(0, packed.size() / 2));
  PutChunk(png, "IDAT", packed.substr(packed.size() / 2));
  PutChunk(png, "IEND", "");
  return png;
}

GreyPicture RandomGrey(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  GreyPicture picture{width, height, {}};
  // Each pixel is the low byte of one draw, row by row, so a seed and a size fix the whole
  // picture.
  for (int i = 0; i < width * height; ++i) picture.grey.push_back(static_cast<uint8_t>(random()));
  return picture;
}

TEST(PicturePng, OurGreyPngReadsBackTheSamePicture) {
  for (auto [width, height] : {std::pair{1, 1}, {3, 200}, {527, 527}, {600, 300}}) {
    const GreyPicture picture = RandomGrey(width, height, static_cast<unsigned>(width * height));
    const PngReadResult read = ReadPng(WriteGreyPng(picture), InflateZlib);
    ASSERT_TRUE(read.picture) << read.error;
    EXPECT_EQ(*read.picture, picture) << width << "x" << height;
  }
}

TEST(PicturePng, ReadsTheFiltersAndColourTypesOfOtherWriters) {
  const GreyPicture grey = RandomGrey(37, 11, 7);
  const std::vector<int> filters = {0, 1, 2, 3, 4, 4, 3, 2, 1};
  std::vector<std::string> greyRows, rgbaRows, wideRows, bitRows;
  GreyPicture bits{37, 11, {}};
  for (int y = 0; y < grey.height; ++y) {
    // 37 pixels need 5 bytes; the last 3 bits of the row are padding and stay 0.
    std::string g, rgba, wide, packedBits((37 + 7) / 8, '\0');
    for (int x = 0; x < grey.width; ++x) {
      const char v = static_cast<char>(grey.At(x, y));
      g += v;
      // Opaque, equal channels: the luminance is the grey itself.
      rgba += std::string{v, v, v, '\xFF'};
      // 16-bit samples are stored high byte first. The expected picture is the grey itself, so the
      // low byte 0x37 must leave no trace in the result.
      wide += std::string{v, '\x37'};
      const bool on = grey.At(x, y) >= 128;
      // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
      if (on) packedBits[static_cast<size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
      bits.grey.push_back(on ? 255 : 0);
    }
    greyRows.push_back(g);
    rgbaRows.push_back(rgba);
    wideRows.push_back(wide);
    bitRows.push_back(packedBits);
  }
  struct Case {
    const char* name;
    std::string png;
    GreyPicture expected;
  };
  const Case cases[] = {
      {"8-bit grey", EditorPng(37, 11, 8, 0, greyRows, 1, filters), grey},
      {"8-bit RGBA", EditorPng(37, 11, 8, 6, rgbaRows, 4, filters), grey},
      {"16-bit grey", EditorPng(37, 11, 16, 0, wideRows, 2, filters), grey},
      {"1-bit grey", EditorPng(37, 11, 1, 0, bitRows, 1, filters), bits},
      // Palette entry 0 red (luminance 76), entry 1 transparent: white.
      {"1-bit palette with transparency",
       EditorPng(37, 11, 1, 3, bitRows, 1, filters, std::string("\xFF\0\0\0\0\0", 6),
                 std::string("\xFF\x00", 2)),
       [&] {
         // Pixels that are on use entry 1, black with alpha 0, and are already 255 here; only
         // those that are off change, to the 76 of pure red (0.299 * 255).
         GreyPicture p = bits;
         for (uint8_t& v : p.grey) v = v ? 255 : 76;
         return p;
       }()},
  };
  for (const Case& c : cases) {
    const PngReadResult read = ReadPng(c.png, InflateZlib);
    ASSERT_TRUE(read.picture) << c.name << ": " << read.error;
    EXPECT_EQ(*read.picture, c.expected) << c.name;
  }
}

TEST(PicturePng, RefusesDamagedFilesWithTheReason) {
  // The reasons below are compared word for word in English.
  SetMessageLanguage(Language::English);
  const std::string good = WriteGreyPng(RandomGrey(20, 10, 3));
  // Byte 8 + 8 + 13 is the first of IHDR's CRC; IDAT's data begins at 41.
  std::string badCrc = good;
  // Flipping one bit makes the stored CRC differ whatever its value was.
  badCrc[29] = static_cast<char>(badCrc[29] ^ 1);
  std::string badZlib = good;
  badZlib[41] = '\x0F';  // a compression method zlib does not know
  std::string badData = good;
  // A stored block whose length and its complement disagree: the CRC is
  // made right again, so that only zlib sees it.
  badData[44] = static_cast<char>(badData[44] ^ 0x55);
  {
    // IHDR's chunk takes 25 bytes after the 8 of the signature, so IDAT's length lies at 33 to 36,
    // its type at 37 and its data at 41. The casts keep bytes above 0x7F from turning negative.
    const uint32_t length = 0x01000000u * static_cast<unsigned char>(badData[33]) +
                            0x10000u * static_cast<unsigned char>(badData[34]) +
                            0x100u * static_cast<unsigned char>(badData[35]) +
                            static_cast<unsigned char>(badData[36]);
    const uint32_t crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(badData.data() + 37), length + 4));
    // The new CRC goes right behind the data, high byte first.
    for (int i = 0; i < 4; ++i)
      badData[41 + length + static_cast<size_t>(i)] = static_cast<char>(crc >> (24 - 8 * i));
  }
  struct Case {
    const char* name;
    std::string bytes;
    std::string reason;
  };
  // Byte 60 lies inside IDAT's data, and the last 12 bytes are exactly the IEND chunk. In the
  // badZlib case the CRC is stale, so the CRC is the reason expected although the stream is wrong
  // too.
  const Case cases[] = {
      {"no signature", "GIF89a", "not a PNG picture: no PNG signature"},
      {"a bad CRC", badCrc, "the PNG is damaged: wrong CRC of chunk IHDR"},
      {"cut in IDAT", good.substr(0, 60), "the PNG is cut short in chunk IDAT"},
      {"cut before IEND", good.substr(0, good.size() - 12), "the PNG is cut short: no IEND chunk"},
      {"IDAT changed, its CRC not", badZlib, "the PNG is damaged: wrong CRC of chunk IDAT"},
      {"bad zlib data", badData, "the PNG's data is damaged: its zlib stream does not unpack"},
  };
  for (const Case& c : cases) {
    const PngReadResult read = ReadPng(c.bytes, InflateZlib);
    EXPECT_FALSE(read.picture) << c.name;
    EXPECT_EQ(read.error, c.reason) << c.name;
  }
  // The same damage through the sheet import has to give the reader's reason unchanged, with the
  // file's name in front.
  const FontImport import = ImportPictureSheet(badData, "drawn.png", {.columns = 2, .rows = 1});
  EXPECT_FALSE(import.accepted);
  EXPECT_EQ(import.message, "drawn.png: the PNG's data is damaged: its zlib stream does not unpack");
  // Other font import tests compare messages in Russian, so English must not stay set after this
  // one.
  SetMessageLanguage(Language::Russian);
}

}  // namespace
