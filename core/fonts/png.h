#pragma once
// PNG pictures as grey levels, read and written with the standard library
// only: the writer stores its data in deflate's uncompressed blocks, and the
// reader is handed an inflate (the program hands io/inflate.h's own), so that
// a damaged stream's reason can be told where it is read.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/inflate.h"  // Crc32, Adler32

// A picture as luminance, 0 black .. 255 white, row by row from the top.
struct GreyPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> grey;

  uint8_t At(int x, int y) const { return grey[static_cast<size_t>(y) * width + x]; }
  bool operator==(const GreyPicture&) const = default;
};

// A zlib stream to at most limit bytes; nullopt when it is damaged or longer.
using ZlibInflate = std::optional<std::string> (*)(std::string_view stream, size_t limit);

// The pictures a reader takes: a side of at most this many pixels.
constexpr int kMaxPngSide = 8192;

struct PngReadResult {
  std::optional<GreyPicture> picture;
  std::string error;  // why it was refused, in the messages' language
};

// Any colour type and depth of a non-interlaced PNG; a pixel's luminance is
// 0.299 R + 0.587 G + 0.114 B, over white where it is transparent.
PngReadResult ReadPng(std::string_view bytes, ZlibInflate inflate);

// The grey of a pixel of 8-bit channels as the reader takes it: its
// luminance over white, so that a picture read elsewhere gives the same dots.
uint8_t PixelGrey(int red, int green, int blue, int alpha);

// An 8-bit grey PNG of the picture.
// ASSUMPTION: 1 <= width, height <= kMaxPngSide and grey holds width x height.
std::string WriteGreyPng(const GreyPicture& picture);
