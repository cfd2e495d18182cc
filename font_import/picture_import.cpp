#include "picture_import.h"

#include <zlib.h>

std::optional<std::string> InflateZlib(std::string_view bytes, size_t limit) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  // One byte more than the limit tells a longer stream from one that fits.
  std::string out(limit + 1, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = inflate(&stream, Z_FINISH);
  const size_t produced = out.size() - stream.avail_out;
  inflateEnd(&stream);
  if (status != Z_STREAM_END || produced > limit) return std::nullopt;
  out.resize(produced);
  return out;
}

FontImport ImportPictureSheet(std::string_view bytes, std::string_view fileName,
                              const SheetOptions& options) {
  const PngReadResult png = ReadPng(bytes, InflateZlib);
  FontImport import;
  if (png.picture) import = SheetFromPicture(*png.picture, options);
  if (!import.accepted)
    import.message = std::string(fileName) + ": " + (png.picture ? import.message : png.error);
  return import;
}
