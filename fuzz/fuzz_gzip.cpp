// Fuzzes core's inflate against zlib's: a bare deflate stream unpacks in
// both or in neither, to the same bytes; a zlib stream zlib unpacks, ours
// unpacks to the same bytes; a gzip file never passes the limit.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "io/inflate.h"

namespace {

constexpr size_t kLimit = size_t{4} << 20;

[[noreturn]] void Fail(const char* what, InflateFault fault) {
  std::fprintf(stderr, "fuzz_gzip: %s (%s)\n", what, InflateFaultText(fault).c_str());
  std::abort();
}

// zlib's reading, or false when it refuses or passes the limit.
bool ZlibInflate(std::string_view bytes, int windowBits, std::string& out) {
  z_stream stream{};
  if (inflateInit2(&stream, windowBits) != Z_OK) std::abort();
  out.assign(kLimit + 1, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = inflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  inflateEnd(&stream);
  return status == Z_STREAM_END && out.size() <= kLimit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string theirs;
  if (LooksLikeGzip(bytes)) {
    const InflateResult ours = GunzipMembers(bytes, kLimit);
    if (ours.bytes.size() > kLimit) Fail("gzip past the limit", ours.fault);
    if (!ours.ok() && !ours.bytes.empty()) Fail("gzip refused with bytes", ours.fault);
    // One member alone (zlib reads the first): the same bytes.
    if (ours.ok() && ZlibInflate(bytes, 16 + MAX_WBITS, theirs) && !ours.bytes.starts_with(theirs))
      Fail("gzip differs from zlib's", ours.fault);
    return 0;
  }
  const InflateResult raw = InflateRaw(bytes, kLimit);
  const bool zlibRaw = ZlibInflate(bytes, -MAX_WBITS, theirs);
  if (raw.ok() != zlibRaw && raw.fault != InflateFault::TooLong)
    Fail(raw.ok() ? "raw taken, zlib refuses" : "raw refused, zlib takes", raw.fault);
  if (raw.ok() && raw.bytes != theirs) Fail("raw differs from zlib's", raw.fault);
  const InflateResult wrapped = InflateZlibStream(bytes, kLimit);
  if (ZlibInflate(bytes, MAX_WBITS, theirs) && (!wrapped.ok() || wrapped.bytes != theirs))
    Fail("zlib stream differs from zlib's", wrapped.fault);
  return 0;
}
