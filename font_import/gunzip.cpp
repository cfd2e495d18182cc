/*
 * Inflates gzip data through a fixed buffer into a growing string, checking the ceiling after each
 * chunk rather than trusting a declared size.
 */
#include "gunzip.h"

#include <zlib.h>

bool LooksLikeGzip(std::string_view bytes) {
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
         static_cast<unsigned char>(bytes[1]) == 0x8B;
}

std::optional<std::string> Gunzip(std::string_view bytes, size_t limit, GunzipLimit atLimit) {
  z_stream stream{};
  // 16 + MAX_WBITS: a gzip wrapper, not a bare zlib stream.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
  std::string out;
  char buffer[16384];
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    out.append(buffer, sizeof buffer - stream.avail_out);
    // Checked after the append, so out overshoots by at most one buffer: with limit 20000, a
    // second full chunk makes 32768, refused or cut back.
    if (out.size() > limit) {
      inflateEnd(&stream);
      if (atLimit == GunzipLimit::Refuse) return std::nullopt;
      out.resize(limit);
      return out;
    }
    // Input spent with room left in the buffer means truncated data; a full buffer may still have
    // output pending, so it loops again.
    if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) status = Z_DATA_ERROR;
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) return std::nullopt;
  return out;
}
