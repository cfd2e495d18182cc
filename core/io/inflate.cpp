/*
 * Unpacks deflate data, bare or wrapped as zlib or gzip, from memory into one string. The zlib and
 * gzip readers check their header, hand the stream to InflateInto, and use the count of input
 * bytes it reports to find the trailer they compare the output with. Inside, an Inflater goes from
 * block to block: bits come from a 64-bit buffer, Build turns code lengths into tables, and Codes
 * writes literals and copies matches. The first fault is kept and ends the work, and the output is
 * then cleared, so a failed result carries no bytes.
 */
#include "io/inflate.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "text/language.h"

namespace {

// Codes of up to this many bits are found by one look-up; longer ones (rare:
// the code is built so that frequent symbols are short) canonically.
constexpr int kFastBits = 10;
constexpr int kMaxCodeBits = 15;
constexpr size_t kMaxMatch = 258;

// A prefix code in two forms: fast is indexed by the next kFastBits input bits, while count and
// symbols let Decode follow a longer code bit by bit. Symbols stay below 512, so nine bits hold
// one, and the length above them keeps a filled entry from being 0.
struct Huffman {
  // (length << 9) | symbol for each kFastBits-bit prefix; 0: a longer code.
  std::array<uint16_t, 1 << kFastBits> fast;
  std::array<uint16_t, kMaxCodeBits + 1> count;
  std::array<uint16_t, 288> symbols;  // in the order of their codes
};

// False for a code over-subscribed, or incomplete with more than one code
// (zlib takes an incomplete code only of one symbol of 1 bit, which a
// distance code of one distance needs).
bool Build(Huffman& h, const uint8_t* lengths, int n) {
  h.count.fill(0);
  for (int i = 0; i < n; ++i) ++h.count[lengths[i]];
  h.count[0] = 0;
  // left is how many codes of the current length are still free: it doubles with each bit and
  // loses those used. Lengths 1, 2, 2 give 1, then 0, a complete code; 1, 1, 1 give -1 and are
  // refused.
  int left = 1;
  int used = 0;
  for (int len = 1; len <= kMaxCodeBits; ++len) {
    left = (left << 1) - h.count[len];
    if (left < 0) return false;
    used += h.count[len];
  }
  // A code without symbols passes as well, since a block without matches needs no distances;
  // Decode reports a fault if one is looked up in it after all.
  if (left > 0 && !(used == 1 && h.count[1] == 1) && used != 0) return false;
  // Sorts the symbols by code length and, within a length, by number: the order in which canonical
  // codes are given out.
  std::array<uint16_t, kMaxCodeBits + 2> offset{};
  for (int len = 1; len <= kMaxCodeBits; ++len) offset[len + 1] = offset[len] + h.count[len];
  std::array<uint16_t, kMaxCodeBits + 2> next = offset;
  for (int i = 0; i < n; ++i)
    if (lengths[i]) h.symbols[next[lengths[i]]++] = static_cast<uint16_t>(i);
  h.fast.fill(0);
  // Canonical codes, bit-reversed: deflate sends a code's first bit first.
  uint32_t code = 0;
  int index = 0;
  for (int len = 1; len <= kFastBits; ++len) {
    for (int k = 0; k < h.count[len]; ++k, ++code, ++index) {
      uint32_t reversed = 0;
      for (int b = 0; b < len; ++b) reversed |= ((code >> b) & 1u) << (len - 1 - b);
      const auto entry = static_cast<uint16_t>(len << 9 | h.symbols[index]);
      // The bits above the code belong to whatever follows it, so each index with the code in its
      // low bits gets the entry. The 3-bit code 110 is reversed to 3 and fills 3, 11, 19 and so
      // on, 128 slots in all.
      for (uint32_t at = reversed; at < h.fast.size(); at += 1u << len) h.fast[at] = entry;
    }
    // The next length starts at the code after the last one, with a zero bit appended.
    code <<= 1;
  }
  return true;
}

// One object serves one stream: Run goes through the blocks once, and Used then tells how much
// input they took. The output string is the caller's and has to outlive the object.
class Inflater {
 public:
  Inflater(std::string_view in, std::string& out, size_t limit)
      : in_(reinterpret_cast<const uint8_t*>(in.data())), size_(in.size()), out_(out),
        limit_(limit), start_(out.size()), written_(out.size()) {}

  // The early returns leave unwritten room at the end of out_, so a caller must drop the bytes on
  // a fault.
  InflateFault Run() {
    bool last = false;
    while (!last && fault_ == InflateFault::None) {
      Refill();
      if (!Have(3)) return Fail(InflateFault::Truncated);
      last = Take(1) != 0;
      switch (Take(2)) {
        case 0: Stored(); break;
        case 1: Fixed(); break;
        case 2: Dynamic(); break;
        default: return Fail(InflateFault::BadBlockType);
      }
    }
    out_.resize(written_);
    return fault_;
  }

  // The input bytes taken, the last partial byte included.
  size_t Used() const { return pos_ - static_cast<size_t>(count_ / 8); }

 private:
  // A later fault does not replace the first, which names the cause.
  InflateFault Fail(InflateFault fault) {
    if (fault_ == InflateFault::None) fault_ = fault;
    return fault_;
  }

  // At least 56 bits when the input has them; bits above count_ are the
  // input's next bytes or zero.
  void Refill() {
    if (size_ - pos_ >= 8) {
      // Little-endian whatever the machine; the compiler makes it one load.
      uint64_t word = 0;
      for (int i = 7; i >= 0; --i) word = word << 8 | in_[pos_ + static_cast<size_t>(i)];
      // OR, not addition: after an earlier load bits_ may already hold some of these bits above
      // count_, and the same values are laid over them.
      bits_ |= word << count_;
      // Counts just the whole bytes that fit: with count_ at 13, (63 - 13) >> 3 = 6 bytes are
      // taken, and 13 | 56 = 61 is 13 + 48.
      pos_ += static_cast<size_t>((63 - count_) >> 3);
      count_ |= 56;
      return;
    }
    // With fewer than eight bytes left, a load of a whole word would read past the input.
    while (count_ <= 56 && pos_ < size_) {
      bits_ |= static_cast<uint64_t>(in_[pos_++]) << count_;
      count_ += 8;
    }
  }
  bool Have(int n) const { return count_ >= n; }
  // The caller makes sure that n bits are there, or count_ would go negative. Zero bits are
  // allowed and give 0.
  uint32_t Take(int n) {
    const auto value = static_cast<uint32_t>(bits_ & ((uint64_t{1} << n) - 1));
    bits_ >>= n;
    count_ -= n;
    return value;
  }
  // n bits, Refill()ed before; false when the input has ended.
  bool Bits(int n, uint32_t& value) {
    if (!Have(n)) {
      Refill();
      if (!Have(n)) return Fail(InflateFault::Truncated), false;
    }
    value = Take(n);
    return true;
  }

  // A symbol, or -1 with the fault set.
  int Decode(const Huffman& h) {
    // If fewer than 15 bits are there even after this, the input is at its end and the missing
    // bits read as zeros.
    if (count_ < kMaxCodeBits) Refill();
    const uint16_t entry = h.fast[bits_ & ((1u << kFastBits) - 1)];
    if (entry) {
      const int len = entry >> 9;
      // The match was made with zeros from beyond the input, so it is no symbol.
      if (len > count_) return Fail(InflateFault::Truncated), -1;
      Take(len);
      return entry & 0x1FF;
    }
    // first is the lowest code of the current length and index the place of its symbol. With
    // lengths 1, 2, 2 the bits 1, 1 go thus: code 1 is not below 0 + 1, so index becomes 1 and
    // first 2; then code 3 - 2 = 1 picks symbols[2].
    int code = 0, first = 0, index = 0;
    for (int len = 1; len <= kMaxCodeBits; ++len) {
      code |= static_cast<int>((bits_ >> (len - 1)) & 1u);
      const int n = h.count[len];
      if (code - first < n) {
        if (len > count_) return Fail(InflateFault::Truncated), -1;
        Take(len);
        return h.symbols[static_cast<size_t>(index + code - first)];
      }
      index += n;
      first = (first + n) << 1;
      code <<= 1;
    }
    // Past the input's end the bits are zeros that may spell no code.
    return Fail(count_ < kMaxCodeBits ? InflateFault::Truncated : InflateFault::BadCode), -1;
  }

  // Room for n more bytes: false when the limit would be passed.
  bool Room(size_t n) {
    // Bytes before start_ came from earlier gzip members and do not count here. What is written
    // never passes limit_, so the subtraction cannot wrap.
    if (n > limit_ - (written_ - start_)) return Fail(InflateFault::TooLong), false;
    if (written_ + n > out_.size()) {
      // Doubling keeps reallocations few; SIZE_MAX / 4 keeps the sum from wrapping when the limit
      // is huge.
      const size_t most = start_ + std::min(limit_, SIZE_MAX / 4) + kMaxMatch;
      out_.resize(std::min(most, std::max({written_ + n, out_.size() * 2, size_t{1} << 16})));
    }
    return true;
  }

  void Stored() {
    // A stored block's length starts at a byte boundary, so the rest of the current byte is
    // dropped and count_ becomes a multiple of 8.
    Take(count_ & 7);
    uint32_t length = 0, complement = 0;
    if (!Bits(16, length) || !Bits(16, complement)) return;
    // The length is sent twice, the second time inverted: 5 goes with 0xFFFA.
    if (length != (~complement & 0xFFFFu)) return static_cast<void>(Fail(InflateFault::BadStoredLength));
    if (!Room(length)) return;
    // Bytes already in the bit buffer come before those at pos_, so they go out first.
    for (; length && count_ >= 8; --length) out_[written_++] = static_cast<char>(Take(8));
    if (!length) return;
    // The bit buffer is empty: what it held past count_ is read again.
    bits_ = 0;
    if (size_ - pos_ < length) return static_cast<void>(Fail(InflateFault::Truncated));
    std::memcpy(out_.data() + written_, in_ + pos_, length);
    written_ += length;
    pos_ += length;
  }

  // Both sets of lengths form complete codes (24 of 7 bits, 152 of 8 and 112 of 9; 32 of 5), so
  // Build cannot fail here and its answer is not looked at. Literal symbols 286 and 287 and
  // distances 30 and 31 only fill up the codes; Codes refuses them.
  void Fixed() {
    std::array<uint8_t, 288 + 32> lengths{};
    std::fill(lengths.begin(), lengths.begin() + 144, 8);
    std::fill(lengths.begin() + 144, lengths.begin() + 256, 9);
    std::fill(lengths.begin() + 256, lengths.begin() + 280, 7);
    std::fill(lengths.begin() + 280, lengths.begin() + 288, 8);
    std::fill(lengths.begin() + 288, lengths.end(), 5);
    Build(literals_, lengths.data(), 288);
    Build(distances_, lengths.data() + 288, 32);
    Codes();
  }

  void Dynamic() {
    uint32_t hlit = 0, hdist = 0, hclen = 0;
    if (!Bits(5, hlit) || !Bits(5, hdist) || !Bits(4, hclen)) return;
    const int literals = static_cast<int>(hlit) + 257;
    const int distances = static_cast<int>(hdist) + 1;
    // The fields can say up to 288 and 32. The test also keeps every index into lengths, sized 286
    // + 30, in range.
    if (literals > 286 || distances > 30) return static_cast<void>(Fail(InflateFault::BadCodeLengths));
    static constexpr uint8_t kOrder[19] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                           11, 4,  12, 3, 13, 2, 14, 1, 15};
    // Lengths that are not sent stay 0, meaning no code; hclen + 4 is at most 19, the size of both
    // tables.
    std::array<uint8_t, 19> codeLengths{};
    for (uint32_t i = 0; i < hclen + 4; ++i) {
      uint32_t len = 0;
      if (!Bits(3, len)) return;
      codeLengths[kOrder[i]] = static_cast<uint8_t>(len);
    }
    // literals_ is borrowed for the code of the code lengths; it is rebuilt below only after the
    // last Decode with it.
    Huffman& lengthCode = literals_;
    // The code of the code lengths must be complete.
    if (!Build(lengthCode, codeLengths.data(), 19) || Incomplete(lengthCode))
      return static_cast<void>(Fail(InflateFault::BadCodeLengths));
    std::array<uint8_t, 286 + 30> lengths{};
    // Literal and distance lengths form one sequence, so a repeat may start in the first and run
    // on into the second.
    for (int i = 0; i < literals + distances;) {
      const int symbol = Decode(lengthCode);
      if (symbol < 0) return;
      if (symbol < 16) {
        lengths[static_cast<size_t>(i++)] = static_cast<uint8_t>(symbol);
        continue;
      }
      uint32_t extra = 0;
      uint8_t value = 0;
      int repeat = 0;
      // 16 repeats the previous length 3 to 6 times and so cannot come first; 17 stands for 3 to
      // 10 zeros, 18 for 11 to 138.
      if (symbol == 16) {
        if (i == 0) return static_cast<void>(Fail(InflateFault::BadCodeLengths));
        if (!Bits(2, extra)) return;
        value = lengths[static_cast<size_t>(i - 1)];
        repeat = 3 + static_cast<int>(extra);
      } else if (symbol == 17) {
        if (!Bits(3, extra)) return;
        repeat = 3 + static_cast<int>(extra);
      } else {
        if (!Bits(7, extra)) return;
        repeat = 11 + static_cast<int>(extra);
      }
      // Has to come before the fill, which could otherwise write past the array.
      if (i + repeat > literals + distances)
        return static_cast<void>(Fail(InflateFault::BadCodeLengths));
      std::fill_n(lengths.begin() + i, repeat, value);
      i += repeat;
    }
    // Symbol 256 ends a block; without a code for it Codes could stop only at a fault.
    if (lengths[256] == 0 || !Build(literals_, lengths.data(), literals) ||
        !Build(distances_, lengths.data() + literals, distances))
      return static_cast<void>(Fail(InflateFault::BadCodeLengths));
    Codes();
  }

  // Stricter than Build, which lets an empty code or a single 1-bit code pass.
  static bool Incomplete(const Huffman& h) {
    int left = 1;
    for (int len = 1; len <= kMaxCodeBits; ++len) left = (left << 1) - h.count[len];
    return left != 0;
  }

  // The literals and matches of a block, to its end code.
  void Codes() {
    static constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,
                                                 15, 17, 19, 23, 27, 31, 35, 43, 51,  59,
                                                 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static constexpr uint16_t kDistanceBase[30] = {
        1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
        193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    static constexpr uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                   6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    for (;;) {
      const int symbol = Decode(literals_);
      if (symbol < 0) return;
      if (symbol < 256) {
        // The limit is tested apart from the size because out_ may have up to kMaxMatch bytes of
        // room beyond it.
        if ((written_ == out_.size() || written_ - start_ >= limit_) && !Room(1)) return;
        out_[written_++] = static_cast<char>(symbol);
        continue;
      }
      if (symbol == 256) return;
      // Symbol 266 gives index 9: base 13 and one extra bit, so a length of 13 or 14.
      const int lengthSymbol = symbol - 257;
      if (lengthSymbol >= 29) return static_cast<void>(Fail(InflateFault::BadCode));
      uint32_t extra = 0;
      if (!Bits(kLengthExtra[lengthSymbol], extra)) return;
      const size_t length = kLengthBase[lengthSymbol] + extra;
      const int distanceSymbol = Decode(distances_);
      if (distanceSymbol < 0) return;
      if (distanceSymbol >= 30) return static_cast<void>(Fail(InflateFault::BadCode));
      // Bits sets extra even when it takes no bits, so the length's extra does not carry over into
      // the distance.
      if (!Bits(kDistanceExtra[distanceSymbol], extra)) return;
      const size_t distance = kDistanceBase[distanceSymbol] + extra;
      // Measured from start_, so a gzip member cannot reach into the one before it.
      if (distance > written_ - start_) return static_cast<void>(Fail(InflateFault::DistanceTooFar));
      if (!Room(length)) return;
      // Taken only after Room, which may move the string's memory.
      char* to = out_.data() + written_;
      const char* from = to - distance;
      // memcpy needs ranges that do not overlap. Distance 1 with length 5 takes the other branch
      // and repeats the last byte five times.
      if (distance >= length) {
        std::memcpy(to, from, length);
      } else {
        // Overlapping: each byte may be one just written.
        for (size_t i = 0; i < length; ++i) to[i] = from[i];
      }
      written_ += length;
    }
  }

  const uint8_t* in_;
  size_t size_;
  // The next byte to load into bits_, which is ahead of the next one to decode.
  size_t pos_ = 0;
  // The next bit of the stream is the lowest one.
  uint64_t bits_ = 0;
  // How many low bits of bits_ are accounted for as loaded and not yet taken.
  int count_ = 0;
  std::string& out_;
  size_t limit_;
  size_t start_;    // where this stream's output starts (a gzip member's)
  size_t written_;  // out_ beyond it is room, not yet written
  InflateFault fault_ = InflateFault::None;
  Huffman literals_{};
  Huffman distances_{};
};

// Appends the stream's bytes to out.
InflateFault InflateInto(std::string_view stream, std::string& out, size_t limit, size_t* used) {
  Inflater inflater(stream, out, limit);
  const InflateFault fault = inflater.Run();
  // Whole bytes left in the bit buffer lie after the stream and are given back: of 20 bits left, 2
  // bytes are returned, and the other 4 bits belong to the last byte used.
  if (used) *used = inflater.Used();
  return fault;
}

// The caller checks that four bytes are there. The cast to uint8_t comes first, as a negative char
// would otherwise spread its sign over the higher bits.
uint32_t BigEndian32(std::string_view b) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[0])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[2])) << 8 | static_cast<uint8_t>(b[3]);
}

uint32_t LittleEndian32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 | static_cast<uint8_t>(b[at]);
}


}  // namespace

// used is set on a fault too, while the partial output is dropped.
InflateResult InflateRaw(std::string_view stream, size_t limit, size_t* used) {
  InflateResult result;
  result.fault = InflateInto(stream, result.bytes, limit, used);
  if (!result.ok()) result.bytes.clear();
  return result;
}

InflateResult InflateZlibStream(std::string_view stream, size_t limit) {
  InflateResult result;
  if (stream.size() < 2) {
    result.fault = InflateFault::Truncated;
    return result;
  }
  // 0x78 0x9C passes: the low 8 is deflate, the 7 above it a 32 KB window, and 0x789C = 30876 = 31
  // * 996.
  const auto method = static_cast<uint8_t>(stream[0]);
  const auto flags = static_cast<uint8_t>(stream[1]);
  // Deflate with a window of at most 32 KB, the check bits right, and no
  // preset dictionary (which a PNG never has).
  if ((method & 0x0F) != 8 || (method >> 4) > 7 || (method << 8 | flags) % 31 != 0 ||
      (flags & 0x20)) {
    result.fault = InflateFault::BadHeader;
    return result;
  }
  size_t used = 0;
  result.fault = InflateInto(stream.substr(2), result.bytes, limit, &used);
  if (result.ok()) {
    // used is counted from after the two header bytes. Anything past the four bytes of the
    // checksum is ignored.
    const std::string_view trailer = stream.substr(2 + used);
    if (trailer.size() < 4)
      result.fault = InflateFault::Truncated;
    else if (Adler32(result.bytes) != BigEndian32(trailer))
      result.fault = InflateFault::BadCheck;
  }
  if (!result.ok()) result.bytes.clear();
  return result;
}

// Looks at the two leading bytes only; the rest of the header is left to GunzipMembers.
bool LooksLikeGzip(std::string_view bytes) {
  return bytes.size() >= 2 && static_cast<uint8_t>(bytes[0]) == 0x1F &&
         static_cast<uint8_t>(bytes[1]) == 0x8B;
}

namespace {

// The length of a member's header, or 0 with the fault set.
size_t GzipHeader(std::string_view bytes, InflateFault& fault) {
  constexpr uint8_t kText = 1, kHeaderCrc = 2, kExtra = 4, kName = 8, kComment = 16;
  // What does not start as a member is no member, however short.
  if (!std::string_view("\x1F\x8B").starts_with(bytes.substr(0, 2)))
    return fault = InflateFault::BadHeader, 0;
  // Empty input or a lone 0x1F gets past the test above, being a beginning of the mark, and counts
  // as cut short.
  if (bytes.size() < 10) return fault = InflateFault::Truncated, 0;
  const auto flags = static_cast<uint8_t>(bytes[3]);
  if ( bytes[2] != 8 || (flags & ~(kText | kHeaderCrc | kExtra | kName | kComment)))
    return fault = InflateFault::BadHeader, 0;
  // The optional fields follow the ten fixed bytes in a set order: extra data, name, comment,
  // header checksum. They have to be skipped in that order.
  size_t at = 10;
  if (flags & kExtra) {
    if (bytes.size() - at < 2) return fault = InflateFault::Truncated, 0;
    const size_t extra = static_cast<uint8_t>(bytes[at]) | static_cast<size_t>(static_cast<uint8_t>(bytes[at + 1])) << 8;
    at += 2;
    if (bytes.size() - at < extra) return fault = InflateFault::Truncated, 0;
    at += extra;
  }
  for (const uint8_t field : {kName, kComment}) {
    if (!(flags & field)) continue;
    const size_t end = bytes.find('\0', at);
    if (end == std::string_view::npos) return fault = InflateFault::Truncated, 0;
    at = end + 1;
  }
  if (flags & kHeaderCrc) {
    if (bytes.size() - at < 2) return fault = InflateFault::Truncated, 0;
    const uint32_t stored = static_cast<uint8_t>(bytes[at]) | static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8;
    // The low half of the CRC-32 of all header bytes before this field.
    if ((Crc32(bytes.substr(0, at)) & 0xFFFF) != stored) return fault = InflateFault::BadCheck, 0;
    at += 2;
  }
  // At least 10, so 0 is free to mean a fault.
  return at;
}

}  // namespace

InflateResult GunzipMembers(std::string_view bytes, size_t limit) {
  InflateResult result;
  // The last member's length, a hint of the whole (mod 4 GB) for one member.
  if (bytes.size() >= 18)
    result.bytes.reserve(std::min<size_t>(limit, LittleEndian32(bytes, bytes.size() - 4)) + kMaxMatch);
  size_t at = 0;
  // The body runs at least once, so empty input reaches GzipHeader and is a fault, not an empty
  // success.
  do {
    const std::string_view member = bytes.substr(at);
    const size_t header = GzipHeader(member, result.fault);
    if (!header) break;
    const size_t start = result.bytes.size();
    size_t used = 0;
    // The limit holds for all members together: each gets what the earlier ones left.
    result.fault = InflateInto(member.substr(header), result.bytes, limit - start, &used);
    if (!result.ok()) break;
    const size_t trailer = header + used;
    if (member.size() - trailer < 8) {
      result.fault = InflateFault::Truncated;
      break;
    }
    // Made after the unpacking, which may move the string's memory.
    const std::string_view unpacked = std::string_view(result.bytes).substr(start);
    if (Crc32(unpacked) != LittleEndian32(member, trailer)) {
      result.fault = InflateFault::BadCheck;
      break;
    }
    // The trailer keeps the length modulo 2^32, hence the cast.
    if (static_cast<uint32_t>(unpacked.size()) != LittleEndian32(member, trailer + 4)) {
      result.fault = InflateFault::BadLength;
      break;
    }
    // Whatever follows, unless it is all zeros, is read as another member, so stray bytes there
    // fail the whole input and drop what was already unpacked.
    at += trailer + 8;
    // Zeros after the last member pad it to a block, as on a tape.
    if (bytes.find_first_not_of('\0', at) == std::string_view::npos) break;
  } while (true);
  if (!result.ok()) result.bytes.clear();
  return result;
}

// The switch has no default, so a compiler that checks enum switches can point out a fault without
// a text; such a value would get the empty string at the end.
std::string InflateFaultText(InflateFault fault) {
  switch (fault) {
    case InflateFault::None: return "";
    case InflateFault::BadHeader: return InLanguage("неверный заголовок", "bad header");
    case InflateFault::BadBlockType: return InLanguage("неверный тип блока", "bad block type");
    case InflateFault::BadStoredLength:
      return InLanguage("неверная длина несжатого блока", "bad stored block length");
    case InflateFault::BadCodeLengths:
      return InLanguage("неверные длины кодов Хаффмана", "bad Huffman code lengths");
    case InflateFault::BadCode: return InLanguage("неверный код", "bad code");
    case InflateFault::DistanceTooFar:
      return InLanguage("ссылка назад дальше начала данных", "distance too far back");
    case InflateFault::Truncated: return InLanguage("данные обрезаны", "truncated data");
    case InflateFault::BadCheck:
      return InLanguage("контрольная сумма не сходится", "the checksum does not match");
    case InflateFault::BadLength:
      return InLanguage("длина в конце не сходится с данными", "the length in the trailer does not match");
    case InflateFault::TooLong:
      return InLanguage("распакованные данные длиннее предела", "the unpacked data pass the limit");
  }
  return "";
}
