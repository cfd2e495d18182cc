// Core's own inflate against streams zlib makes, and against damaged ones.
#include "io/inflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// zlib is the reference here: Deflate packs known bytes under chosen options, Unpack hands the
// stream to the reader for its wrapper, and the result must equal what went in. Damage is made in
// two ways, by changing or cutting a stream zlib wrote, or by writing raw deflate bits by hand
// with BitWriter where zlib would not emit such a block. For installed fonts there is no original
// to compare with, so Inflated has zlib unpack the same file. The checksums are held against
// zlib's in the same way. All inputs are seeded or fixed, save the installed fonts, so a failure
// repeats.
constexpr size_t kLimit = size_t{64} << 20;

// The framing round the deflate data. Deflate and Unpack must be given the same one, since it
// picks the window bits on one side and the reader on the other.
enum class Wrapper { Raw, Zlib, Gzip };

// Left as it is, this gives a gzip stream at zlib's default level. Callers name the fields they
// change, and C++ wants those names in the order of declaration, so moving a field breaks the
// calls.
struct DeflateOptions {
  int level = Z_DEFAULT_COMPRESSION;
  int strategy = Z_DEFAULT_STRATEGY;
  Wrapper wrapper = Wrapper::Gzip;
  int windowBits = 15;
  int memLevel = 8;
  size_t flushEvery = 0;  // a Z_SYNC_FLUSH after so many input bytes, 0: none
  // Borrowed, not copied: the header and the strings it points to must outlive the Deflate call.
  // zlib takes it for gzip streams only.
  gz_header* header = nullptr;
};

// Feeds the input piece by piece and drains the output through a small buffer until zlib reports
// the end of the stream. Failed zlib calls are recorded as test failures and do not stop the
// function.
std::string Deflate(const std::string& bytes, const DeflateOptions& o) {
  z_stream stream{};
  // zlib reads the wrapper out of the window bits: with 15, raw is -15, gzip 31 and zlib 15.
  const int bits = o.wrapper == Wrapper::Raw    ? -o.windowBits
                   : o.wrapper == Wrapper::Gzip ? 16 + o.windowBits
                                                : o.windowBits;
  EXPECT_EQ(deflateInit2(&stream, o.level, Z_DEFLATED, bits, o.memLevel, o.strategy), Z_OK);
  if (o.header) {
    EXPECT_EQ(deflateSetHeader(&stream, o.header), Z_OK);
  }
  std::string out;
  char buffer[4096];
  size_t at = 0;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    // The last piece is cut to what is left: 2000 bytes flushed every 777 go in as 777, 777 and
    // 446.
    const size_t piece = o.flushEvery ? std::min(o.flushEvery, bytes.size() - at) : bytes.size() - at;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data() + at));
    stream.avail_in = static_cast<uInt>(piece);
    at += piece;
    // Z_FINISH goes with the piece that reaches the end. Empty input is at its end from the start,
    // so it is finished in the first round and still gives a valid stream.
    const int flush = at == bytes.size() ? Z_FINISH : Z_SYNC_FLUSH;
    // A full buffer may mean that more output is waiting, so deflate is called again with the same
    // flush until it leaves room. Going on to the next piece earlier would lose track of a flush
    // not yet complete.
    do {
      stream.next_out = reinterpret_cast<Bytef*>(buffer);
      stream.avail_out = sizeof buffer;
      status = deflate(&stream, flush);
      EXPECT_NE(status, Z_STREAM_ERROR);
      out.append(buffer, sizeof buffer - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  return out;
}

InflateResult Unpack(std::string_view stream, Wrapper wrapper, size_t limit = kLimit) {
  switch (wrapper) {
    case Wrapper::Raw: return InflateRaw(stream, limit);
    case Wrapper::Zlib: return InflateZlibStream(stream, limit);
    case Wrapper::Gzip: return GunzipMembers(stream, limit);
  }
  return {};
}

// Keeps the low byte of each draw. Such bytes hardly compress, which drives zlib towards stored
// blocks and literals.
std::string RandomBytes(size_t n, unsigned seed) {
  std::mt19937 random(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(random());
  return s;
}

// Words drawn from a small vocabulary: matches near and far (past 32 KB
// the window ends), as in a BDF.
std::string Text(size_t n, unsigned seed) {
  static const char* const kWords[] = {"STARTCHAR", "ENCODING", "SWIDTH", "DWIDTH", "BBX",
                                       "BITMAP",    "ENDCHAR",  "00",     "7E",     "3C\n",
                                       "FF\n",      "\n",       "uni",    "0 -2",   "8 16"};
  std::mt19937 random(seed);
  std::string s;
  while (s.size() < n) {
    s += kWords[random() % std::size(kWords)];
    s += random() % 3 ? ' ' : '\n';
  }
  // The last word may overshoot, so the text is cut to exactly n bytes, perhaps in the middle of a
  // word.
  s.resize(n);
  return s;
}

// A few bits of a hand-made stream, first bit first; Huffman codes are
// sent with their first bit first.
struct BitWriter {
  std::string bytes;
  // Bits taken in the last byte. Starting at 8 makes the first Put append a byte, so an empty
  // writer holds no bytes.
  int used = 8;
  // Sends the lowest bit first, filling each byte from its low end: Put(1, 1) and then Put(3, 2)
  // leave the single byte 7. Bits not reached in the last byte stay zero.
  void Put(uint32_t value, int n) {
    for (int i = 0; i < n; ++i) {
      if (used == 8) bytes += '\0', used = 0;
      bytes.back() = static_cast<char>(bytes.back() | ((value >> i) & 1) << used++);
    }
  }
  // Sends the highest bit first, unlike Put: Code(1, 2) sends 0 and then 1. Numbers such as extra
  // bits and header counts must go through Put instead.
  void Code(uint32_t code, int n) {
    for (int i = n - 1; i >= 0; --i) Put(code >> i & 1, 1);
  }
  // A symbol of the fixed literal/length code.
  void Fixed(int symbol) {
    // Each range starts at its own base code: 'a' (97) is 0x30 + 97 = 0x91 in 8 bits, 257 is 1 in
    // 7 bits, and 286 is 0xC0 + 6 = 0xC6 in 8 bits.
    if (symbol < 144) Code(0x30 + symbol, 8);
    else if (symbol < 256) Code(0x190 + symbol - 144, 9);
    else if (symbol < 280) Code(symbol - 256, 7);
    else Code(0xC0 + symbol - 280, 8);
  }
};

std::string Gzipped(const std::string& bytes) { return Deflate(bytes, {}); }

// Works on its own copy, so one sound stream can serve many damaged rows. The position must lie
// inside the string.
std::string WithByte(std::string s, size_t at, char value) {
  s[at] = value;
  return s;
}

// Six inputs, ten levels, five strategies and three wrappers make 900 streams. The first one that
// fails ends the test, and its message names the combination.
TEST(Inflate, EveryLevelAndStrategyOfZlibUnpacksToTheOriginal) {
  const struct {
    const char* name;
    std::string bytes;
  } data[] = {
      {"empty", ""},
      {"one byte", "A"},
      {"random", RandomBytes(20000, 1)},
      {"text", Text(90000, 2)},
      {"zeros", std::string(70000, '\0')},
      {"runs", [] {
         std::string s;
         // Runs of 0 to 299 equal bytes, ten times over, 448500 bytes in all. The longest pass
         // deflate's longest match of 258, so one run can need more than one match.
         for (int i = 0; i < 3000; ++i) s += std::string(static_cast<size_t>(i % 300), char(i));
         return s;
       }()},
  };
  const struct {
    const char* name;
    int strategy;
  } strategies[] = {{"default", Z_DEFAULT_STRATEGY}, {"filtered", Z_FILTERED},
                    {"huffman-only", Z_HUFFMAN_ONLY}, {"rle", Z_RLE}, {"fixed", Z_FIXED}};
  for (const auto& d : data)
    for (int level = 0; level <= 9; ++level)
      for (const auto& s : strategies)
        for (const Wrapper wrapper : {Wrapper::Raw, Wrapper::Zlib, Wrapper::Gzip}) {
          const std::string stream =
              Deflate(d.bytes, {.level = level, .strategy = s.strategy, .wrapper = wrapper});
          const InflateResult result = Unpack(stream, wrapper);
          ASSERT_TRUE(result.ok()) << d.name << " level " << level << " " << s.name << " "
                                   << static_cast<int>(wrapper) << ": "
                                   << InflateFaultText(result.fault);
          ASSERT_EQ(result.bytes, d.bytes) << d.name << " level " << level << " " << s.name;
        }
}

// Small windows, small hash memory, and blocks ended early (a stored block
// of no bytes after each piece, as a sync flush leaves).
TEST(Inflate, SmallWindowsAndFlushedBlocksUnpack) {
  // 165000 bytes, well past the largest window of 32768, with a stretch in the middle that hardly
  // compresses.
  const std::string text = Text(120000, 3) + RandomBytes(5000, 4) + Text(40000, 5);
  // Windows from 512 bytes (9 bits) to 32768 (15 bits).
  for (int windowBits = 9; windowBits <= 15; ++windowBits)
    for (const size_t flushEvery : {size_t{0}, size_t{1}, size_t{777}, size_t{40000}}) {
      // Flushing after each byte ends a block each time, so that case takes only 3000 bytes to
      // keep the stream and the work small.
      const std::string piece = flushEvery == 1 ? text.substr(0, 3000) : text;
      const std::string stream = Deflate(
          piece, {.level = 6, .wrapper = Wrapper::Zlib, .windowBits = windowBits,
                  .memLevel = windowBits == 9 ? 1 : 9, .flushEvery = flushEvery});
      const InflateResult result = InflateZlibStream(stream, kLimit);
      ASSERT_TRUE(result.ok()) << windowBits << " " << flushEvery << ": "
                               << InflateFaultText(result.fault);
      ASSERT_EQ(result.bytes, piece) << windowBits << " " << flushEvery;
    }
}

TEST(Gunzip, HeaderFieldsAndSeveralMembers) {
  const std::string a = Text(5000, 6), b = RandomBytes(3000, 7);
  std::string extra = "AB\x04\0abcd";
  std::string name = "font.pcf", comment = "a comment";
  gz_header header{};
  header.extra = reinterpret_cast<Bytef*>(extra.data());
  header.extra_len = static_cast<uInt>(extra.size());
  header.name = reinterpret_cast<Bytef*>(name.data());
  header.comment = reinterpret_cast<Bytef*>(comment.data());
  // Asks zlib for a CRC of the header itself, which the changed name further down relies on.
  header.hcrc = 1;
  const std::string full = Deflate(a, {.header = &header});
  // Byte 3 holds the gzip flags: 2 for the header CRC, 4 for the extra field, 8 for the name and
  // 16 for the comment, 30 together. This makes sure the reader really has all four to step over.
  ASSERT_EQ(static_cast<uint8_t>(full[3]), 2 | 4 | 8 | 16);
  const struct {
    const char* name;
    std::string bytes;
    std::string expected;
  } rows[] = {
      {"every field", full, a},
      {"two members", Gzipped(a) + Gzipped(b), a + b},
      {"three members, fields in one", Gzipped(b) + full + Gzipped(""), b + a},
      {"zeros after the last", Gzipped(a) + std::string(512, '\0'), a},
  };
  for (const auto& row : rows) {
    const InflateResult result = GunzipMembers(row.bytes, kLimit);
    ASSERT_TRUE(result.ok()) << row.name << ": " << InflateFaultText(result.fault);
    EXPECT_EQ(result.bytes, row.expected) << row.name;
  }
  // The header's CRC covers its fields.
  std::string badName = full;
  // The name becomes "gont.pcf", still a well-formed field, and the packed data is untouched, so
  // only the header's CRC can tell.
  badName[full.find("font.pcf")] = 'g';
  EXPECT_EQ(GunzipMembers(badName, kLimit).fault, InflateFault::BadCheck);
}

TEST(Inflate, DamagedStreamsAreRefusedWithTheFault) {
  const std::string text = Text(4000, 8);
  const std::string gz = Gzipped(text);
  const std::string stored = Deflate(text, {.level = 0});
  const std::string zlib = Deflate(text, {.wrapper = Wrapper::Zlib});
  // Hand-made raw streams.
  BitWriter blockType3;
  // One bit says this is the last block, two bits give its type. The hand-made streams below open
  // in the same way.
  blockType3.Put(1, 1), blockType3.Put(3, 2);
  BitWriter storedLength;
  storedLength.Put(1, 1), storedLength.Put(0, 2), storedLength.Put(5, 8), storedLength.Put(5, 8);
  storedLength.Put(0xFA, 8), storedLength.Put(0xFE, 8);  // NLEN of 5 would be 0xFFFA
  BitWriter tooFar;  // 'a', then a match 2 back
  // Only one byte has been written when distance code 1, which means 2 back, asks for a byte
  // before the start of the output.
  tooFar.Put(1, 1), tooFar.Put(1, 2), tooFar.Fixed('a'), tooFar.Fixed(257), tooFar.Code(1, 5),
      tooFar.Fixed(256);
  BitWriter distance30;
  // The literal and the length 257 come first so that the reader expects a distance. Five bits can
  // carry 30, but no distance belongs to it, hence BadCode and not DistanceTooFar.
  distance30.Put(1, 1), distance30.Put(1, 2), distance30.Fixed('a'), distance30.Fixed(257),
      distance30.Code(30, 5);
  BitWriter length286;
  // The fixed code has a pattern for 286, yet no length is assigned to it, so it must fail after
  // it has been decoded.
  length286.Put(1, 1), length286.Put(1, 2), length286.Fixed(286);
  // Dynamic headers: every code length code 1 bit long (too many codes of
  // 1 bit); a repeat with nothing before it; no end-of-block code.
  BitWriter oversubscribed;
  oversubscribed.Put(1, 1), oversubscribed.Put(2, 2), oversubscribed.Put(0, 5),
      oversubscribed.Put(0, 5), oversubscribed.Put(15, 4);
  // The count of 15 above stands for 15 + 4 = 19 code lengths. Nineteen codes of 1 bit cannot
  // exist, as one bit tells only two apart.
  for (int i = 0; i < 19; ++i) oversubscribed.Put(1, 3);
  auto dynamicWith = [](bool repeatFirst) {
    // 257 literal and 1 distance lengths; code lengths 16, 17, 18 and 0 of
    // 2 bits each, a complete code: 0 is 00, 16 01, 17 10, 18 11.
    BitWriter w;
    w.Put(1, 1), w.Put(2, 2), w.Put(0, 5), w.Put(0, 5), w.Put(0, 4);
    // A count of 0 means four code lengths, which the format sends in the order 16, 17, 18, 0.
    for (int i = 0; i < 4; ++i) w.Put(2, 3);
    // Symbol 16 repeats the length before it, and here nothing is before it. Symbol 18 gives 11
    // zeros plus its 7 extra bits: 127 + 11 = 138 and 109 + 11 = 120, together the 258 lengths
    // declared.
    if (repeatFirst) {
      w.Code(1, 2), w.Put(0, 2);
    } else {
      // 138 + 120 zeros: every length, the end code's too.
      w.Code(3, 2), w.Put(127, 7), w.Code(3, 2), w.Put(109, 7);
    }
    return w.bytes;
  };
  // Places in the streams: a gzip stream ends with four bytes of CRC and four of length, so size -
  // 8 and size - 4 hit the low byte of each. In the stored stream 10 bytes of gzip header and 5 of
  // block header come first, so byte 100 is text. The pair 78 BB is a multiple of 31 (30907 = 31 *
  // 997), so its check bits hold and the dictionary flag is what gets it refused.
  const struct {
    const char* name;
    std::string bytes;
    Wrapper wrapper;
    InflateFault fault;
  } rows[] = {
      {"gzip magic", WithByte(gz, 1, '\x8C'), Wrapper::Gzip, InflateFault::BadHeader},
      {"gzip method", WithByte(gz, 2, 7), Wrapper::Gzip, InflateFault::BadHeader},
      {"gzip reserved flag", WithByte(gz, 3, 0x20), Wrapper::Gzip, InflateFault::BadHeader},
      {"gzip garbage after", gz + "junk", Wrapper::Gzip, InflateFault::BadHeader},
      {"zlib check bits", WithByte(zlib, 1, static_cast<char>(zlib[1] ^ 1)), Wrapper::Zlib,
       InflateFault::BadHeader},
      {"zlib method", std::string("\x79\x9C", 2) + zlib.substr(2), Wrapper::Zlib,
       InflateFault::BadHeader},
      {"zlib dictionary", std::string("\x78\xBB", 2) + zlib.substr(2), Wrapper::Zlib,
       InflateFault::BadHeader},
      {"block type 3", blockType3.bytes, Wrapper::Raw, InflateFault::BadBlockType},
      {"stored length", storedLength.bytes, Wrapper::Raw, InflateFault::BadStoredLength},
      {"code lengths oversubscribed", oversubscribed.bytes, Wrapper::Raw,
       InflateFault::BadCodeLengths},
      {"repeat of nothing", dynamicWith(true), Wrapper::Raw, InflateFault::BadCodeLengths},
      {"no end code", dynamicWith(false), Wrapper::Raw, InflateFault::BadCodeLengths},
      {"distance too far", tooFar.bytes, Wrapper::Raw, InflateFault::DistanceTooFar},
      {"distance code 30", distance30.bytes, Wrapper::Raw, InflateFault::BadCode},
      {"length code 286", length286.bytes, Wrapper::Raw, InflateFault::BadCode},
      {"gzip crc", WithByte(gz, gz.size() - 8, static_cast<char>(gz[gz.size() - 8] ^ 1)),
       Wrapper::Gzip, InflateFault::BadCheck},
      {"stored data changed", WithByte(stored, 100, static_cast<char>(stored[100] ^ 1)),
       Wrapper::Gzip, InflateFault::BadCheck},
      {"adler", WithByte(zlib, zlib.size() - 1, static_cast<char>(zlib.back() ^ 1)), Wrapper::Zlib,
       InflateFault::BadCheck},
      {"gzip length", WithByte(gz, gz.size() - 4, static_cast<char>(gz[gz.size() - 4] ^ 1)),
       Wrapper::Gzip, InflateFault::BadLength},
  };
  for (const auto& row : rows) {
    const InflateResult result = Unpack(row.bytes, row.wrapper);
    EXPECT_EQ(result.fault, row.fault) << row.name << ": " << InflateFaultText(result.fault);
    // In the checksum rows all the data unpacks before the fault shows, and even then none of it
    // may be handed out.
    EXPECT_TRUE(result.bytes.empty()) << row.name;
    EXPECT_FALSE(InflateFaultText(result.fault).empty()) << row.name;
  }
}

// Cut anywhere, a stream is truncated: never a fault of what lies past its
// end, never output.
TEST(Inflate, EveryCutOfAStreamIsTruncated) {
  // Big enough for a dynamic block's tables, matches and a stored tail;
  // every cut is tried, so the work grows with the square of the size.
  const std::string text = Text(1000, 9) + RandomBytes(200, 10);
  for (const int level : {0, 1, 9})
    for (const Wrapper wrapper : {Wrapper::Raw, Wrapper::Zlib, Wrapper::Gzip}) {
      const std::string stream = Deflate(text, {.level = level, .wrapper = wrapper});
      // Raw streams are cut from nothing on. The wrapped ones keep two bytes, the gzip magic or
      // the whole zlib header. The full length is left out, since that stream is sound.
      for (size_t cut = wrapper == Wrapper::Raw ? 0 : 2; cut < stream.size(); ++cut) {
        const InflateResult result = Unpack(stream.substr(0, cut), wrapper);
        ASSERT_EQ(result.fault, InflateFault::Truncated)
            << "level " << level << " wrapper " << static_cast<int>(wrapper) << " cut " << cut
            << ": " << InflateFaultText(result.fault);
      }
    }
}

TEST(Inflate, TheLimitIsKept) {
  const std::string zeros(1 << 20, '\0');
  for (const Wrapper wrapper : {Wrapper::Raw, Wrapper::Zlib, Wrapper::Gzip})
    for (const int level : {0, 9}) {
      // Level 0 stores the zeros and level 9 packs them into matches, so the limit is tried on
      // both ways of producing output.
      const std::string stream = Deflate(zeros, {.level = level, .wrapper = wrapper});
      EXPECT_EQ(Unpack(stream, wrapper, zeros.size() - 1).fault, InflateFault::TooLong);
      EXPECT_EQ(Unpack(stream, wrapper, 1000).fault, InflateFault::TooLong);
      // The limit is inclusive: 1048576 bytes fit a limit of 1048576, while one less is refused
      // above.
      EXPECT_TRUE(Unpack(stream, wrapper, zeros.size()).ok());
    }
  // Over several members, the limit is of them all.
  const std::string two = Gzipped(zeros) + Gzipped(zeros);
  // Each member alone fits in 2097151 bytes, and only their sum of 2097152 passes it. A limit
  // counted afresh for each member would let this through.
  EXPECT_EQ(GunzipMembers(two, 2 * zeros.size() - 1).fault, InflateFault::TooLong);
  EXPECT_EQ(GunzipMembers(two, 2 * zeros.size()).bytes.size(), 2 * zeros.size());
}

// zlib's answer for one gzip file. It stops at the end of the first member, so it matches
// GunzipMembers only for files of a single member.
std::string Inflated(const std::string& gz) {
  z_stream stream{};
  EXPECT_EQ(inflateInit2(&stream, 16 + MAX_WBITS), Z_OK);
  std::string out;
  char buffer[65536];
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.data()));
  stream.avail_in = static_cast<uInt>(gz.size());
  int status = Z_OK;
  // Runs while zlib makes progress. Damaged or cut input ends the loop with another status, which
  // the check after it reports.
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
  }
  EXPECT_EQ(status, Z_STREAM_END);
  inflateEnd(&stream);
  return out;
}

// Every compressed font installed unpacks as zlib unpacks it.
TEST(Gunzip, EveryInstalledFontUnpacksAsZlibUnpacksIt) {
  int files = 0;
  for (const char* folder : {"/usr/share/fonts/X11", "/usr/share/consolefonts"}) {
    // A missing folder is passed over, and the count at the end decides whether enough was
    // compared.
    if (!fs::exists(folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.path().extension() != ".gz") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      const InflateResult result = GunzipMembers(bytes.str(), kLimit);
      ASSERT_TRUE(result.ok()) << entry.path() << ": " << InflateFaultText(result.fault);
      ASSERT_EQ(result.bytes, Inflated(bytes.str())) << entry.path();
      ++files;
    }
  }
  // Without a floor the test would pass on a machine with no fonts, having compared nothing.
  EXPECT_GT(files, 600);
}

TEST(Checksums, AsZlibHasThem) {
  // The lengths sit at edges: nothing, round 8 bytes, and round 5552, the most bytes whose Adler
  // sums surely fit 32 bits before a reduction (4294690200 at worst, while 5553 could pass
  // 4294967295).
  for (const size_t n : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, size_t{9}, size_t{5552},
                         size_t{5553}, size_t{100000}}) {
    const std::string bytes = RandomBytes(n, static_cast<unsigned>(n));
    const auto* p = reinterpret_cast<const Bytef*>(bytes.data());
    EXPECT_EQ(Crc32(bytes), crc32(0, p, static_cast<uInt>(n))) << n;
    EXPECT_EQ(Adler32(bytes), adler32(1, p, static_cast<uInt>(n))) << n;
    // A CRC carried on from the first third must equal the CRC in one go. For 0 and 1 bytes that
    // third is empty, so it also covers going on from the CRC of nothing.
    EXPECT_EQ(Crc32Update(Crc32(bytes.substr(0, n / 3)), std::string_view(bytes).substr(n / 3)),
              Crc32(bytes))
        << n;
  }
  // Bytes of 255 make the Adler sums grow fastest, so a reduction done too late would overflow
  // here.
  EXPECT_EQ(Adler32(std::string(100000, '\xFF')),
            adler32(1, reinterpret_cast<const Bytef*>(std::string(100000, '\xFF').data()), 100000));
}

}  // namespace
