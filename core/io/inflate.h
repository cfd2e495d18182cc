#pragma once
// Deflate streams unpacked with the standard library only: bare (RFC 1951),
// in zlib's wrapper (RFC 1950, a PNG's data) and in gzip's (RFC 1952, most
// installed X11 and console fonts), so that no compression library is loaded
// to read them. Damaged input is refused with the fault; nothing is read
// past the input nor written past the limit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

enum class InflateFault {
  None,
  BadHeader,        // not a zlib or gzip header, a reserved flag, data after the last member
  BadBlockType,     // block type 3
  BadStoredLength,  // a stored block's length and its complement disagree
  BadCodeLengths,   // a Huffman code over- or under-subscribed, too many codes, no end code
  BadCode,          // a code that stands for no length or distance
  DistanceTooFar,   // a distance back past the stream's start
  Truncated,        // the input ends inside the stream or its trailer
  BadCheck,         // CRC-32 or Adler-32 of the data, or the gzip header's CRC
  BadLength,        // a gzip member's ISIZE is not its length
  TooLong,          // more than the limit of bytes
};

struct InflateResult {
  std::string bytes;
  InflateFault fault = InflateFault::None;
  bool ok() const { return fault == InflateFault::None; }
};

// A bare deflate stream of at most limit bytes; used, when given, receives
// how many input bytes the stream took (its last byte included).
InflateResult InflateRaw(std::string_view stream, size_t limit, size_t* used = nullptr);

// A zlib stream (header, deflate data, Adler-32); bytes after it are ignored,
// as zlib ignores them.
InflateResult InflateZlibStream(std::string_view stream, size_t limit);

bool LooksLikeGzip(std::string_view bytes);

// Every member of a gzip file, one after another (as gzip -d gives them);
// each member's CRC-32 and length are checked, and its header's CRC when it
// has one. Zero bytes after the last member are padding; anything else is
// refused.
InflateResult GunzipMembers(std::string_view bytes, size_t limit);

// The fault in the messages' language, lower case: "the CRC does not match".
std::string InflateFaultText(InflateFault fault);

uint32_t Crc32(std::string_view bytes);
uint32_t Crc32Update(uint32_t crc, std::string_view bytes);  // crc: of the bytes before
uint32_t Adler32(std::string_view bytes);
