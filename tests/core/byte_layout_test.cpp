/*
 * Checks how a glyph's dots are packed into bytes under the eight combinations of orientation,
 * byte order and bit order, and how those bytes become dots again. Small helpers turn three
 * letters into a mode, a drawn picture into dots and bytes into hex text, so expected values can
 * stand as readable tables. One table of worked examples feeds two tests, one of the packing and
 * one of the text in the header, so neither can change without the other. The remaining tests use
 * random, stale, blank and full dots to check how modes relate, where the glyph's region ends and
 * what unpacking may touch. The tests share no changing state, so their order does not matter.
 */
#include "model/byte_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "glyph_picture.h"
#include "round_trip_sides.h"

namespace {

// Casts the characters straight to the enums, which works only while each enumerator's value is
// its own letter. The order is orientation, byte order, bit order. Nothing is checked, so the
// caller must pass at least three valid letters.
LayoutMode ModeOf(std::string_view letters, HexKind kind = HexKind::heh) {
  return {static_cast<Orientation>(letters[0]), static_cast<ByteOrder>(letters[1]),
          static_cast<BitOrder>(letters[2]), kind};
}

// The 2 x 2 x 2 combinations of the letters, with the hex kind left at heh; a test that cares
// about the kind sets it on its own copy.
std::vector<LayoutMode> AllLayouts() {
  std::vector<LayoutMode> modes;
  for (const char* letters : {"VLS", "VLR", "VHS", "VHR", "GLS", "GLR", "GHS", "GHR"})
    modes.push_back(ModeOf(letters));
  return modes;
}

// Gives two uppercase digits a byte with single spaces between and none at the end, the form the
// expected strings use. The cast to int keeps a byte from being printed as a character, and the
// width is set again for each byte because a stream drops it after one output.
std::string HexText(const std::vector<uint8_t>& bytes) {
  std::ostringstream text;
  for (size_t i = 0; i < bytes.size(); ++i)
    text << (i ? " " : "") << std::uppercase << std::hex << std::setw(2) << std::setfill('0')
         << int(bytes[i]);
  return text.str();
}

// The picture is read line by line but stored column first, so line r, character c goes to
// dots[c][r]. Anything but '#' is blank, and dots beyond the picture stay 0.
DotMatrix DotsOf(const std::vector<std::string>& picture) {
  DotMatrix dots{};
  for (size_t r = 0; r < picture.size(); ++r)
    for (size_t c = 0; c < picture[r].size(); ++c) dots[c][r] = picture[r][c] == '#' ? 1 : 0;
  return dots;
}

// The mode's letters stand at indices 0, 2 and 4. The bytes must be spelled exactly as HexText
// prints them, since they are compared as text.
struct LayoutRow {
  std::string mode;  // "V L S"
  std::string bytes;
};

// The picture holds y lines of x characters. The rows may cover just some of the eight modes, as
// examples 3 to 7 do.
struct WorkedExample {
  std::string title;
  int x;
  int y;
  std::vector<std::string> picture;
  std::vector<LayoutRow> rows;
};

// Built once, on the first call, and shared by reference. Titles, pictures and rows are also
// matched against the header's comment, so an edit here needs the same edit there.
const std::vector<WorkedExample>& WorkedExamples() {
  static const std::vector<WorkedExample> examples = {
      {"Worked example 1: X = 5, Y = 7, the letter F.",
       5,
       7,
       {"#####", "#....", "#....", "####.", "#....", "#....", "#...."},
       {{"V L S", "F8 80 80 F0 80 80 80"},
        {"V L R", "1F 01 01 0F 01 01 01"},
        {"V H S", "80 80 80 F0 80 80 F8"},
        {"V H R", "01 01 01 0F 01 01 1F"},
        {"G L S", "FE 90 90 90 80"},
        {"G L R", "7F 09 09 09 01"},
        {"G H S", "80 90 90 90 FE"},
        {"G H R", "01 09 09 09 7F"}}},
      {"Worked example 2: X = 10, Y = 7, an arrow pointing right.",
       10,
       7,
       {"......#...", "......##..", "##########", "##########", "......##..", "......#...",
        ".........."},
       {{"V L S", "02 03 FF FF 03 02 00 00 00 C0 C0 00 00 00"},
        {"V L R", "40 C0 FF FF C0 40 00 00 00 03 03 00 00 00"},
        {"V H S", "00 00 00 C0 C0 00 00 00 02 03 FF FF 03 02"},
        {"V H R", "00 00 00 03 03 00 00 00 40 C0 FF FF C0 40"},
        {"G L S", "30 30 30 30 30 30 FC 78 30 30"},
        {"G L R", "0C 0C 0C 0C 0C 0C 3F 1E 0C 0C"},
        {"G H S", "30 30 78 FC 30 30 30 30 30 30"},
        {"G H R", "0C 0C 1E 3F 0C 0C 0C 0C 0C 0C"}}},
      {"Worked example 3: X = 3, Y = 10, the second part in G.",
       3,
       10,
       {"#..", "#..", "#..", "#..", "#..", "#..", "#..", "#..", "#..", "#.#"},
       {{"G L S", "FF 00 00 C0 00 40"},
        {"G L R", "FF 00 00 03 00 02"},
        {"G H S", "40 00 C0 00 00 FF"}}},
      {"Worked example 4: X = 17, Y = 3, three parts in V.",
       17,
       3,
       {"#.......#.......#", "########.........", "........########."},
       {{"V L S", "80 FF 00 80 00 FF 80 00 00"},
        {"V L R", "01 FF 00 01 00 FF 01 00 00"},
        {"V H S", "00 00 80 FF 00 80 00 FF 80"},
        {"G L S", "C0 40 40 40 40 40 40 40 A0 20 20 20 20 20 20 20 80"}}},
      {"Worked example 5: X = 32, Y = 3, four parts in V.",
       32,
       3,
       {"#.......#.......#.......#.......", ".......#.......#.......#.......#",
        "........................########"},
       {{"V L S", "80 01 00 80 01 00 80 01 00 80 01 FF"},
        {"V L R", "01 80 00 01 80 00 01 80 00 01 80 FF"},
        {"V H S", "FF 01 80 00 01 80 00 01 80 00 01 80"},
        {"G L S",
         "80 00 00 00 00 00 00 40 80 00 00 00 00 00 00 40 "
         "80 00 00 00 00 00 00 40 A0 20 20 20 20 20 20 60"}}},
      {"Worked example 6: X = 3, Y = 25, four parts in G, the last of one dot.",
       3,
       25,
       {"#..", "...", "...", "...", "...", "...", "...", "..#", "#..", "...", "...", "...", "...",
        "...", "...", "..#", "#..", "...", "...", "...", "...", "...", "...", "..#", "#.."},
       {{"G L S", "80 00 01 80 00 01 80 00 01 80 00 00"},
        {"G H R", "00 00 01 80 00 01 80 00 01 80 00 01"},
        {"V L S",
         "80 00 00 00 00 00 00 20 80 00 00 00 00 00 00 20 "
         "80 00 00 00 00 00 00 20 80"}}},
      {"Worked example 7: X = 64, Y = 3, eight parts in V.",
       64,
       3,
       {"#.......#.......#.......#.......#.......#.......#.......#.......",
        ".......#.......#.......#.......#.......#.......#.......#.......#",
        "........................................................########"},
       {{"V L S", "80 01 00 80 01 00 80 01 00 80 01 00 80 01 00 80 01 00 80 01 00 80 01 FF"},
        {"V L R", "01 80 00 01 80 00 01 80 00 01 80 00 01 80 00 01 80 00 01 80 00 01 80 FF"},
        {"V H S", "FF 01 80 00 01 80 00 01 80 00 01 80 00 01 80 00 01 80 00 01 80 00 01 80"},
        {"G L S",
         "80 00 00 00 00 00 00 40 80 00 00 00 00 00 00 40 "
         "80 00 00 00 00 00 00 40 80 00 00 00 00 00 00 40 "
         "80 00 00 00 00 00 00 40 80 00 00 00 00 00 00 40 "
         "80 00 00 00 00 00 00 40 A0 20 20 20 20 20 20 60"}}},
  };
  return examples;
}

// Example 1 shows the rules. In V a byte is a row: "#####" is 11111000, F8, and with R the bits
// are mirrored to 1F. In G a byte is a column: the first, seven dots high, is 11111110, FE. H
// gives the same bytes last to first.
TEST(ByteLayoutTest, WorkedExamplesInEveryListedMode) {
  for (const WorkedExample& example : WorkedExamples()) {
    const DotMatrix dots = DotsOf(example.picture);
    for (const LayoutRow& row : example.rows) {
      SCOPED_TRACE(example.title + " " + row.mode);
      // Picks the letters out from between the spaces: "V L S" becomes "VLS".
      const std::string letters{row.mode[0], row.mode[2], row.mode[4]};
      const LayoutMode mode = ModeOf(letters);
      const std::vector<uint8_t> bytes = GlyphBytes(dots, example.x, example.y, mode);
      EXPECT_EQ(HexText(bytes), row.bytes);
      // n bytes take 3n - 1 characters of text, so adding 1 and dividing by 3 gives n: 20
      // characters are 7 bytes.
      EXPECT_EQ(GlyphByteCount(example.x, example.y, mode.orientation),
                static_cast<int>((row.bytes.size() + 1) / 3));
    }
  }
}

// The comment in the header shows these very tables; any drift fails here.
TEST(ByteLayoutTest, HeaderCommentShowsTheWorkedExamples) {
  std::ifstream header(RASTRION_TEST_DATA "/../../core/model/byte_layout.h");
  // Stops here if the file cannot be opened; otherwise each example would be reported as missing
  // from an empty text.
  ASSERT_TRUE(header) << "byte_layout.h not found beside the test data";
  const std::string text{std::istreambuf_iterator<char>(header), {}};
  for (const WorkedExample& example : WorkedExamples()) {
    // Rebuilds the comment character by character, with the byte count right-aligned in four
    // places: "//   V L S   7  F8 80 80 F0 80 80 80". Spacing counts, and a row of bytes wrapped
    // over two lines in the header would not match.
    std::ostringstream block;
    block << "// " << example.title << "\n";
    for (const std::string& line : example.picture) block << "//   " << line << "\n";
    for (const LayoutRow& row : example.rows)
      block << "//   " << row.mode << std::setw(4) << (row.bytes.size() + 1) / 3 << "  "
            << row.bytes << "\n";
    EXPECT_NE(text.find(block.str()), std::string::npos) << "missing in the header:\n"
                                                         << block.str();
  }
}

// A glyph of x columns and y rows, with its expected byte count in V and in G.
struct CountRow {
  int x, y;
  int v, g;
};

// The side along the byte is rounded up to whole parts of eight dots, then multiplied by the other
// side. For 25x9, V needs 4 parts for each of 9 rows, 36, and G needs 2 parts for each of 25
// columns, 50. Sizes on both sides of a multiple of eight catch wrong rounding.
TEST(ByteLayoutTest, GlyphByteCount) {
  const CountRow rows[] = {{3, 3, 3, 3},
                           {5, 7, 7, 5},
                           {8, 8, 8, 8},
                           {9, 8, 16, 9},
                           {8, 9, 9, 16},
                           {9, 9, 18, 18},
                           {10, 7, 14, 10},
                           {3, 10, 10, 6},
                           {16, 16, 32, 32},
                           {16, 3, 6, 16},
                           {3, 16, 16, 6},
                           // three and four parts
                           {17, 3, 9, 17},
                           {24, 8, 24, 24},
                           {25, 9, 36, 50},
                           {3, 25, 25, 12},
                           {32, 17, 68, 96},
                           {9, 24, 48, 27},
                           {32, 32, 128, 128},
                           // five to eight parts
                           {33, 3, 15, 33},
                           {57, 10, 80, 114},
                           {3, 64, 64, 24},
                           {64, 64, 512, 512}};
  for (const CountRow& row : rows) {
    EXPECT_EQ(GlyphByteCount(row.x, row.y, Orientation::V), row.v) << row.x << "x" << row.y;
    EXPECT_EQ(GlyphByteCount(row.x, row.y, Orientation::G), row.g) << row.x << "x" << row.y;
  }
}

// Parts are not interleaved: the first part of all rows comes before the second part of any row.
// Widening from 8 to 9 columns therefore keeps the first three bytes and appends three. Column 8
// is the first dot of its part, so it is 80 with S and 01 with R.
TEST(ByteLayoutTest, NineColumnsPutColumnEightAloneInThePartTwoBytes) {
  const DotMatrix dots = DotsFromPicture({
      "........#",
      "#########",
      "#........",
  });
  EXPECT_EQ(HexText(GlyphBytes(dots, 8, 3, ModeOf("VLS"))), "00 FF 80");
  EXPECT_EQ(HexText(GlyphBytes(dots, 9, 3, ModeOf("VLS"))), "00 FF 80 80 80 00");
  EXPECT_EQ(HexText(GlyphBytes(dots, 9, 3, ModeOf("VLR"))), "00 FF 01 01 01 00");
}

// Both sides are multiples of eight, so side / 8 is the exact number of parts: 32 bytes for 16x16
// and 128 for 32x32. The corner dot is the last bit of the last byte in V and G alike, so an index
// off by one shows up here.
TEST(ByteLayoutTest, LargestGlyphEndsWithTheLastPartOfTheLastLine) {
  for (int side : {16, 32}) {
    SCOPED_TRACE(side);
    const int last = side - 1;
    const size_t n = static_cast<size_t>(side * (side / 8));
    DotMatrix dots{};
    dots[last][last] = 1;
    for (const char* letters : {"VLS", "GLS"}) {
      std::vector<uint8_t> expected(n, 0);
      expected[n - 1] = 0x01;
      EXPECT_EQ(GlyphBytes(dots, side, side, ModeOf(letters)), expected) << letters;
    }
    dots = {};
    dots[side - 8][last] = 1;  // first dot of the last part of the last row
    EXPECT_EQ(GlyphBytes(dots, side, side, ModeOf("VLS"))[n - 1], 0x80);
    dots = {};
    dots[last][side - 8] = 1;  // first dot of the last part of the last column
    EXPECT_EQ(GlyphBytes(dots, side, side, ModeOf("GLS"))[n - 1], 0x80);
  }
}

// The two matrices differ only outside the 3x3 region. Unused bits of a byte must stay 0: the top
// row "#.#" is A0 in VLS, but would be BF if the stale dots beside it were counted.
TEST(ByteLayoutTest, StaleDotsOutsideTheRegionAndValuesOtherThanOneDoNotCount) {
  const DotMatrix clean = DotsFromPicture({"#.#", ".#.", "#.#"});
  DotMatrix stale = clean;
  for (int c = 0; c < kMaxDots; ++c)
    for (int r = 0; r < kMaxDots; ++r)
      if (c >= 3 || r >= 3) stale[c][r] = 1;
  for (const LayoutMode& mode : AllLayouts())
    EXPECT_EQ(GlyphBytes(stale, 3, 3, mode), GlyphBytes(clean, 3, 3, mode)) << LayoutLetters(mode);
}

// PackGlyph writes the bytes from entry 0 and their bit-mirrored twins from entry kMaxGlyphBytes,
// wherever the glyph's own bytes end. All sizes from 3 to kMaxDots are tried in both orientations.
TEST(ByteLayoutTest, PackGlyphFillsOnlyItsEntriesAndMirrorsTheSecondHalf) {
  // A fixed seed makes the same pictures on each run, so a failure can be repeated.
  std::mt19937 random(5);
  for (int x = 3; x <= kMaxDots; ++x) {
    for (int y = 3; y <= kMaxDots; ++y) {
      DotMatrix dots{};
      for (int col = 0; col < kMaxDots; ++col)
        for (int row = 0; row < kMaxDots; ++row) dots[col][row] = random() & 1;
      for (Orientation orientation : {Orientation::V, Orientation::G}) {
        // Entries are ints so that -1, which is no byte value, can mark those that were not
        // written.
        std::array<int, 2 * kMaxGlyphBytes> bytes;
        bytes.fill(-1);
        PackGlyph(dots, x, y, orientation, bytes);
        const int n = GlyphByteCount(x, y, orientation);
        for (int k = 0; k < kMaxGlyphBytes; ++k) {
          const int mirrored = kMaxGlyphBytes + k;
          if (k < n) {
            ASSERT_GE(bytes[k], 0);
            ASSERT_LE(bytes[k], 255);
            EXPECT_EQ(bytes[mirrored], MirrorBits(static_cast<uint8_t>(bytes[k])));
          } else {
            EXPECT_EQ(bytes[k], -1) << "entry " << k << " of " << n;
            EXPECT_EQ(bytes[mirrored], -1) << "entry " << mirrored << " of " << n;
          }
        }
      }
    }
  }
}

// Each pair is checked both ways, since mirroring twice gives the byte back: 0x12 is 00010010,
// which turns into 01001000, 0x48.
TEST(ByteLayoutTest, MirrorBits) {
  const std::pair<int, int> pairs[] = {{0x80, 0x01}, {0xF0, 0x0F}, {0xC0, 0x03},
                                       {0x00, 0x00}, {0xFF, 0xFF}, {0x12, 0x48}};
  for (const auto& [a, b] : pairs) {
    EXPECT_EQ(MirrorBits(static_cast<uint8_t>(a)), b);
    EXPECT_EQ(MirrorBits(static_cast<uint8_t>(b)), a);
  }
}

// H reverses the whole sequence, parts included, not the bytes within each part. The sizes give
// both odd and even byte counts.
TEST(ByteLayoutTest, ByteOrderHReversesAllBytesAndKeepsTheMiddleOne) {
  std::mt19937 random(9);
  DotMatrix dots{};
  for (int col = 0; col < kMaxDots; ++col)
    for (int row = 0; row < kMaxDots; ++row) dots[col][row] = random() & 1;
  for (const auto& [x, y] :
       {std::pair{5, 7}, {10, 7}, {3, 9}, {16, 16}, {9, 3}, {25, 17}, {32, 32}}) {
    for (const char* letters : {"VLS", "VLR", "GLS", "GLR"}) {
      LayoutMode natural = ModeOf(letters);
      LayoutMode reversed = natural;
      reversed.byteOrder = ByteOrder::H;
      std::vector<uint8_t> bytes = GlyphBytes(dots, x, y, reversed);
      const std::vector<uint8_t> expected = GlyphBytes(dots, x, y, natural);
      // Only an odd count has a byte that stays in place: 5x7 in V has 7 bytes, and entry 3 is the
      // same in both orders.
      if (bytes.size() % 2 == 1) {
        EXPECT_EQ(bytes[bytes.size() / 2], expected[bytes.size() / 2]);
      }
      std::reverse(bytes.begin(), bytes.end());
      EXPECT_EQ(bytes, expected) << x << "x" << y << " " << letters;
    }
  }
}

TEST(ByteLayoutTest, EmptyAndFullGlyphsAndTheKindDoNotMatter) {
  DotMatrix full;
  // Sets whole columns at once, every bit of each, so dots outside the tested region are on as
  // well.
  full.Columns().fill(~DotMatrix::Column{0});
  for (LayoutMode mode : AllLayouts()) {
    for (HexKind kind : {HexKind::heh, HexKind::heb}) {
      mode.hexKind = kind;
      // 7x11 takes 11 bytes in V and 14 in G, so the expected size follows the orientation.
      EXPECT_EQ(GlyphBytes(DotMatrix{}, 7, 11, mode),
                std::vector<uint8_t>(GlyphByteCount(7, 11, mode.orientation), 0x00));
      // 8x8 leaves no unused bits in either orientation, which is why every byte can be FF.
      EXPECT_EQ(GlyphBytes(full, 8, 8, mode), std::vector<uint8_t>(8, 0xFF));
    }
  }
}

// Unpacking must set and clear dots inside the region and leave all others alone. The source has
// random dots outside the region too, and these must not come back.
TEST(ByteLayoutTest, UnpackGlyphUndoesGlyphBytesInsideTheRegionOnly) {
  std::mt19937 random(21);
  for (const LayoutMode& mode : AllLayouts()) {
    for (int x : kRoundTripSides) {
      for (int y : kRoundTripSides) {
        DotMatrix dots{};
        for (int col = 0; col < kMaxDots; ++col)
          for (int row = 0; row < kMaxDots; ++row) dots[col][row] = random() & 1;
        const std::vector<uint8_t> bytes = GlyphBytes(dots, x, y, mode);
        // Both fills show what was not written.
        for (const uint8_t fill : {0, 1}) {
          DotMatrix back;
          // Starting from all ones proves that blank dots are really cleared, and starting from
          // all zeros that inked ones are set.
          back.Columns().fill(fill ? ~DotMatrix::Column{0} : 0);
          UnpackGlyph(bytes.data(), x, y, mode, back);
          for (int c = 0; c < kMaxDots; ++c)
            for (int r = 0; r < kMaxDots; ++r)
              ASSERT_EQ(back[c][r], c < x && r < y ? dots[c][r] : fill)
                  << LayoutLetters(mode) << " " << x << "x" << y << " dot " << c << "," << r;
        }
      }
    }
  }
}

}  // namespace
