/*
 * Tests the HEX text format in both directions, mostly with a 5 by 7 letter A as the sample. The
 * writer is checked against stored files, exact lines and line counts; the reader is given those
 * files, written ones and hand-altered copies. Reads start from a set already full of other dots
 * and settings, so a value left over from before the read shows up as a difference. Accepted files
 * must replace size, count, layout, letters and glyphs, while refused ones must leave the whole
 * set as it was and give an exact message.
 */
#include "formats/hex_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "busy_font.h"
#include "round_trip_sides.h"
#include "font_compare.h"
#include "glyph_picture.h"
#include "model/byte_layout.h"
#include "text/cp1251.h"
#include "text/line_reader.h"

namespace {

// Opened in binary so that the CR LF endings reach the comparison unchanged. A file that cannot be
// opened is reported here as a failure and yields an empty string; ASSERT_TRUE cannot be used,
// since it needs a function returning void.
std::string ReadTestData(const std::string& name) {
  std::ifstream file(std::string(RASTRION_TEST_DATA) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file) << name;
  return {std::istreambuf_iterator<char>(file), {}};
}

// Casts each letter straight to its enum, so it relies on the enumerators having the letters'
// character codes as values. Needs at least three letters, in the order orientation, byte order,
// bit order; nothing here checks them.
LayoutMode ModeOf(std::string_view letters, HexKind kind) {
  return {static_cast<Orientation>(letters[0]), static_cast<ByteOrder>(letters[1]),
          static_cast<BitOrder>(letters[2]), kind};
}

// Neither left-right nor top-bottom reversal is hidden where it matters: the top row differs from
// the bottom one, and the bits of a row sit at one end of the byte, as five dots leave three bits
// unused.
const DotMatrix kLetterA = DotsFromPicture({
    ".###.",
    "#...#",
    "#...#",
    "#####",
    "#...#",
    "#...#",
    "#...#",
});

// What a HEX read may change: the font and the letters of the file.
struct HexSet {
  Font font;
  // One string per letter, in label order: orientation, byte order, bit order. The writer never
  // sees them, as it takes only the font.
  HexLetters letters;
  bool operator==(const HexSet&) const = default;
};

// The starting point for reads: a set full of dots from a fixed seed, so a failing case repeats
// exactly.
HexSet BusyHexSet(int x, int y, int ks, unsigned seed) {
  return {BusyFont(x, y, ks, seed), {"G", "H", "R"}};
}

// Returns the names of the parts that differ, or an empty string for equal sets. Comparing that
// with "" makes a failed check name the parts at fault instead of printing whole fonts.
std::string HexSetDifference(const HexSet& a, const HexSet& b) {
  std::string names = FontDifference(a.font, b.font);
  if (a.letters != b.letters) names += (names.empty() ? "" : ", ") + std::string("letters");
  return names;
}

// Glyph 0 is the A and the other three are blank. In the V layouts a row of five dots takes one
// byte, so the file holds 7 * 4 = 28 bytes. The letters member is left at its default; the layout
// goes into the font.
HexSet LetterASet(const char* letters = "VLS", HexKind kind = HexKind::heh) {
  HexSet ws;
  ws.font.X = 5;
  ws.font.Y = 7;
  ws.font.KS = 4;
  ws.font.GlyphSet[0] = kLetterA;
  ws.font.Layout = ModeOf(letters, kind);
  return ws;
}

std::vector<std::string> LinesOf(const std::string& file) { return SplitLines(file); }

std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

std::string WithLine(const std::string& file, size_t index, const std::string& line) {
  std::vector<std::string> lines = LinesOf(file);
  lines[index] = line;
  return JoinCrLf(lines);
}

// The count must not exceed the number of lines, or the unsigned subtraction wraps round.
std::string WithoutLastLines(const std::string& file, size_t count) {
  std::vector<std::string> lines = LinesOf(file);
  lines.resize(lines.size() - count);
  return JoinCrLf(lines);
}

// Compares every byte with the stored file, header and line endings included.
TEST(HexFileWriteTest, HehOfTheLetterA) {
  EXPECT_EQ(WriteHexFile(LetterASet().font), ReadTestData("letter_a_5x7_4_VLS.heh"));
}

TEST(HexFileWriteTest, HebOfTheLetterA) {
  EXPECT_EQ(WriteHexFile(LetterASet("VLS", HexKind::heb).font),
            ReadTestData("letter_a_5x7_4_VLS.heb"));
}

TEST(HexFileWriteTest, HeaderLinesNameTheLayoutInWindows1251) {
  struct Row {
    const char* letters;
    const char* lines[3];
  };
  const Row rows[] = {
      {"VLS", {";|  V - Вертикаль", ";|  L - Первый младший", ";|  S - Прямой"}},
      {"GHR", {";|  G - Горизонталь", ";|  H - Первый старший", ";|  R - Обратный"}},
  };
  for (const Row& row : rows) {
    const std::vector<std::string> lines = LinesOf(WriteHexFile(LetterASet(row.letters).font));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[2 + i], Utf8ToCp1251(row.lines[i]));
    EXPECT_EQ(lines[6], std::string("s5x7_4_") + row.letters + ":");
  }
}

// The top row .###. is $70 with bit order S and $0E with R. Byte order H sends a glyph's bottom
// row first, which moves $70 to seventh place. The eighth byte, $00, already belongs to the blank
// glyph 1.
TEST(HexFileWriteTest, OtherLayoutsOfTheLetterA) {
  const std::pair<const char*, const char*> rows[] = {
      {"VLR", ".DB     $0E,$11,$11,$1F,$11,$11,$11,$00"},
      {"VHS", ".DB     $88,$88,$88,$F8,$88,$88,$70,$00"},
  };
  for (const auto& [letters, line8] : rows) {
    const std::vector<std::string> lines = LinesOf(WriteHexFile(LetterASet(letters).font));
    // 28 bytes at eight a line make four data lines after the seven header lines. The check must
    // stop the test on failure, because index 7 is read next.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[7], line8) << letters;
  }
}

TEST(HexFileWriteTest, HehLinesHoldEightBytesAndTheLastTheRest) {
  struct Row {
    int x, y, ks;
    Orientation orientation;
    // For 5 by 9 with 9 glyphs in V, each row takes one byte: 81 bytes fill ten lines and leave
    // one byte for the eleventh. When the total divides by eight, as 32 does, the last line is
    // full and no empty line follows.
    size_t dataLines;
    size_t lastLineBytes;
  };
  const Row rows[] = {
      {5, 9, 9, Orientation::V, 11, 1},        // N = 81
      {8, 8, 4, Orientation::V, 4, 8},         // N = 32
      {16, 16, 256, Orientation::V, 1024, 8},  // N = 8192
      {16, 16, 256, Orientation::G, 1024, 8}, {3, 3, 1, Orientation::G, 1, 3},
  };
  for (const Row& row : rows) {
    HexSet ws;
    ws.font.X = row.x;
    ws.font.Y = row.y;
    ws.font.KS = row.ks;
    ws.font.Layout.orientation = row.orientation;
    const std::vector<std::string> lines = LinesOf(WriteHexFile(ws.font));
    ASSERT_EQ(lines.size(), 7 + row.dataLines);
    for (size_t i = 7; i < lines.size(); ++i) {
      const size_t bytes = i + 1 == lines.size() ? row.lastLineBytes : 8;
      // ".DB" with its blanks takes 8 characters, and each byte "$XX" 3 more plus a comma, except
      // after the last. Eight bytes give 8 + 32 - 1 = 39 characters, one byte gives 11.
      EXPECT_EQ(lines[i].size(), 8 + 4 * bytes - 1) << "line " << i + 1;
    }
    // The heb kind puts one byte on a line, so its line count follows directly from the byte
    // count.
    ws.font.Layout.hexKind = HexKind::heb;
    EXPECT_EQ(LinesOf(WriteHexFile(ws.font)).size(),
              7u + row.ks * GlyphByteCount(row.x, row.y, row.orientation));
  }
}

// A font keeps storage for glyphs and dots beyond its current size and count. Setting every dot
// there, while KS, X and Y stay 4, 5 and 7, must not alter the file: the unused bits of a row byte
// have to be written as 0.
TEST(HexFileWriteTest, DotsOutsideTheSetNeverReachAByte) {
  HexSet ws = LetterASet();
  HexSet stale = ws;
  for (int g = 0; g < kMaxGlyphs; ++g)
    for (int c = 0; c < kMaxDots; ++c)
      for (int r = 0; r < kMaxDots; ++r)
        if (g >= 4 || c >= 5 || r >= 7) stale.font.GlyphSet[g][c][r] = 1;
  EXPECT_EQ(WriteHexFile(stale.font), WriteHexFile(ws.font));
}

// Two digits for each side and three for the count are the widest numbers the limits of 64 and 256
// allow.
TEST(HexFileWriteTest, LongestLabelLine) {
  HexSet ws;
  ws.font.X = 16;
  ws.font.Y = 16;
  ws.font.KS = 256;
  EXPECT_EQ(LabelLine(ws.font), "s16x16_256_VLS:");
  // Starts from another size and count, so 16, 16 and 256 can only have come from the label.
  HexSet read = BusyHexSet(11, 13, 100, 78);
  ASSERT_TRUE(ReadHexFile(read.font, WriteHexFile(ws.font), HexKind::heh, read.letters).loaded());
  EXPECT_EQ(read.font.X, 16);
  EXPECT_EQ(read.font.Y, 16);
  EXPECT_EQ(read.font.KS, 256);
}

// The highest bit comes first, and only the low eight bits count: 0x1A5 gives the digits of 0xA5.
TEST(HexFileTest, ByteToBinary) {
  const std::pair<int, const char*> rows[] = {
      {0, "00000000"},    {14, "00001110"},   {0x70, "01110000"}, {0x80, "10000000"},
      {0xFF, "11111111"}, {0x01, "00000001"}, {0x1A5, "10100101"}};
  for (const auto& [value, text] : rows) EXPECT_EQ(ByteToBinary(value), text) << value;
}

TEST(HexFileTest, HexDigitValue) {
  const std::string digits = "0123456789ABCDEF";
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(HexDigitValue(digits[i]), i);
    EXPECT_EQ(HexDigitValue(static_cast<char>(std::tolower(digits[i]))), i);
  }
  // Includes the characters just outside the digit ranges: '/' and ':' around 0-9, '@' and 'G'
  // around A-F, '`' and 'g' around a-f. The bytes 0x80 and 0xFF are negative where char is signed,
  // so they would expose a table indexed by plain char. The cast makes the failure message print 0
  // to 255.
  for (char c : std::string("gGzZ$ ,x/:@`\x80\xFF"))
    EXPECT_EQ(HexDigitValue(c), -1) << int(static_cast<unsigned char>(c));
}

// Only the last three characters decide, in either case and without needing a dot: "aheb" is heb,
// while "/dir.heb/a" ends in "b/a" and is neither. A trailing blank also spoils the match.
TEST(HexFileTest, KindOfFileName) {
  const std::pair<const char*, std::optional<HexKind>> rows[] = {
      {"a.heh", HexKind::heh}, {"a.heb", HexKind::heb},      {"A.HEH", HexKind::heh},
      {"a.HeB", HexKind::heb}, {"/dir.heb/a", std::nullopt}, {"aheb", HexKind::heb},
      {"heh", HexKind::heh},   {"eh", std::nullopt},         {"", std::nullopt},
      {"a.sam", std::nullopt}, {"a.heh ", std::nullopt},     {"a.hex", std::nullopt},
  };
  for (const auto& [name, kind] : rows) EXPECT_EQ(HexKindOfFileName(name), kind) << name;
}

// Every layout and kind, over sizes both ways and several counts: the file
// written reads back into the same set and layout, and writes the same bytes.
class HexRoundTripTest : public testing::TestWithParam<std::tuple<const char*, HexKind>> {};

TEST_P(HexRoundTripTest, WriteThenRead) {
  const auto [letters, kind] = GetParam();
  // Seeded from the test's own parameters, so a failing case gets the same dots again on the same
  // standard library.
  std::mt19937 random(std::hash<std::string>{}(letters) + static_cast<int>(kind));
  for (int x : kRoundTripSides) {
    for (int y : kRoundTripSides) {
      for (int ks : {4, 9, 256}) {
        SCOPED_TRACE(std::to_string(x) + "x" + std::to_string(y) + "_" + std::to_string(ks));
        HexSet source;
        // Fills whole columns of every glyph, also outside X by Y and past KS. Those dots must be
        // missing from what is read back. Each generator call gives 32 bits, so two are joined to
        // cover a 64-bit column.
        for (DotMatrix& glyph : source.font.GlyphSet)
          for (int col = 0; col < kMaxDots; ++col)
            glyph.Bits(col) = static_cast<DotMatrix::Column>(uint64_t{random()} << 32 | random());
        source.font.X = x;
        source.font.Y = y;
        source.font.KS = ks;
        source.font.Layout = ModeOf(letters, kind);
        const std::string file = WriteHexFile(source.font);

        HexSet target = BusyHexSet(11, 13, 100, 78);
        // A copy of the target before the read, then changed only where the read should change it.
        // Anything else the read touches therefore counts as a difference.
        HexSet expected = target;
        const ReadResult result = ReadHexFile(target.font, file, kind, target.letters);
        ASSERT_EQ(result.status, ReadStatus::Loaded) << result.message;
        expected.font.X = x;
        expected.font.Y = y;
        expected.font.KS = ks;
        expected.font.Metrics = {};                   // a HEX file holds none
        expected.font.Codes = CodePage::Windows1251;  // nor a code page
        expected.font.Layout = source.font.Layout;
        expected.letters = {std::string(1, letters[0]), std::string(1, letters[1]),
                            std::string(1, letters[2])};
        // Cleared first, then filled only within ks glyphs of x by y, so both the target's old
        // dots and the source's dots outside its size are expected to be gone.
        expected.font.ClearGlyphSet();
        for (int g = 0; g < ks; ++g)
          for (int c = 0; c < x; ++c)
            for (int r = 0; r < y; ++r)
              expected.font.GlyphSet[g][c][r] = source.font.GlyphSet[g][c][r];
        ASSERT_EQ(HexSetDifference(target, expected), "");
        // Writing the set just read must reproduce the file, which also shows that the adopted
        // layout and kind are complete.
        EXPECT_EQ(WriteHexFile(target.font), file);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllLayouts, HexRoundTripTest,
                         testing::Combine(testing::Values("VLS", "VLR", "VHS", "VHR", "GLS", "GLR",
                                                          "GHS", "GHR"),
                                          testing::Values(HexKind::heh, HexKind::heb)),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, hence the underscore as separator.
                           return std::string(std::get<0>(info.param)) + "_" +
                                  HexKindText(std::get<1>(info.param));
                         });

// Stored files do not depend on the writer, so a mistake shared by writer and reader, which a
// round trip would cancel out, is caught here.
TEST(HexFileReadTest, GoldenFilesReadIntoTheLetterA) {
  for (const auto& [name, kind] : {std::pair{"letter_a_5x7_4_VLS.heh", HexKind::heh},
                                   {"letter_a_5x7_4_VLS.heb", HexKind::heb}}) {
    HexSet ws = BusyHexSet(11, 13, 100, 78);
    ASSERT_TRUE(ReadHexFile(ws.font, ReadTestData(name), kind, ws.letters).loaded()) << name;
    EXPECT_EQ(PictureOfDots(ws.font.GlyphSet[0], 5, 7), PictureOfDots(kLetterA, 5, 7));
    EXPECT_EQ(ws.font.Layout, ModeOf("VLS", kind));
    EXPECT_EQ(ws.letters, (std::array<std::string, 3>{"V", "L", "S"}));
  }
}

struct AcceptedRow {
  const char* name;
  std::string bytes;
  // The caller tells the reader the kind; the same label serves both.
  HexKind kind;
};

// Each variant must give the same four glyphs. What counts is the sequence of bytes up to the
// number the label calls for, not how heh data is split into lines, the case of digits, or the
// line endings.
TEST(HexFileReadTest, TextVariantsReadTheSame) {
  const std::string heh = WriteHexFile(LetterASet().font);
  const std::string heb = WriteHexFile(LetterASet("VLS", HexKind::heb).font);
  std::vector<std::string> header = LinesOf(heh);
  // Keeps the lines up to the label, so that the data below can be laid out anew.
  header.resize(7);
  std::string lower = heh;
  for (size_t at = lower.find("$F8"); at != std::string::npos; at = lower.find("$F8", at + 1))
    lower.replace(at, 3, "$f8");
  std::string lowerHeb = heb;
  lowerHeb.replace(lowerHeb.find("$F8"), 3, "$f8");
  std::vector<std::string> oneLine = header;
  std::vector<std::string> onePerLine = header;
  std::string all;
  // The seven rows of the A, top first. The shift and the mask pick the two digits: 0x88 gives '8'
  // twice, 0xF8 gives 'F' and '8'.
  for (int b : {0x70, 0x88, 0x88, 0xF8, 0x88, 0x88, 0x88}) {
    all += (all.empty() ? "$" : ",$") + std::string(1, "0123456789ABCDEF"[b >> 4]) +
           "0123456789ABCDEF"[b & 15];
    onePerLine.push_back(".DB     $" + std::string(1, "0123456789ABCDEF"[b >> 4]) +
                         "0123456789ABCDEF"[b & 15]);
  }
  // Three blank glyphs of seven bytes bring the total to the 28 the label calls for; one fewer
  // would be refused.
  for (int i = 0; i < 21; ++i) {
    all += ",$00";
    onePerLine.push_back(".DB     $00");
  }
  oneLine.push_back(".DB     " + all);
  std::string hebWithoutComments;
  // A data line is cut after its 11 characters ".DB     $XX", which drops the binary comment.
  // Header lines begin with ';' and the label with 's', so they pass whole.
  for (const std::string& line : LinesOf(heb))
    hebWithoutComments += (line.size() > 11 && line[0] == '.' ? line.substr(0, 11) : line) + "\n";
  std::string hehLf;
  for (const std::string& line : LinesOf(heh)) hehLf += line + "\n";

  // Text after the 28th byte is not examined, so even "nonsense" passes there. A lone CR inside
  // the label is dropped, leaving "VLS" intact.
  const AcceptedRow rows[] = {
      {"heh as written", heh, HexKind::heh},
      {"heh with LF only", hehLf, HexKind::heh},
      {"heh with lower-case digits", lower, HexKind::heh},
      {"heh all bytes on one line", JoinCrLf(oneLine), HexKind::heh},
      {"heh one byte a line", JoinCrLf(onePerLine), HexKind::heh},
      {"heh with surplus lines and bytes", heh + ".DB     $12,$34\r\nnonsense\r\n", HexKind::heh},
      {"heh with 1A after the data",
       heh + "\x1A"
             "nonsense",
       HexKind::heh},
      {"heh with empty lines after the data", JoinCrLf(oneLine) + "\r\n\r\n", HexKind::heh},
      {"heh with a lone CR in the label", WithLine(heh, 6, "s5x7_4_V\rLS:"), HexKind::heh},
      {"heb as written", heb, HexKind::heb},
      {"heb with lower-case digits", lowerHeb, HexKind::heb},
      {"heb without its comments, LF", hebWithoutComments, HexKind::heb},
      {"heb with surplus lines", heb + "nonsense\r\n", HexKind::heb},
  };
  for (const AcceptedRow& row : rows) {
    SCOPED_TRACE(row.name);
    HexSet ws = BusyHexSet(11, 13, 100, 78);
    const ReadResult result = ReadHexFile(ws.font, row.bytes, row.kind, ws.letters);
    ASSERT_EQ(result.status, ReadStatus::Loaded) << result.message;
    EXPECT_EQ(PictureOfDots(ws.font.GlyphSet[0], 5, 7), PictureOfDots(kLetterA, 5, 7));
    EXPECT_EQ(ws.font.KS, 4);
    EXPECT_EQ(ws.font.Layout, ModeOf("VLS", row.kind));
    EXPECT_EQ(ws.letters, (std::array<std::string, 3>{"V", "L", "S"}));
    // Runs past the set's four glyphs to the end of the storage, since the busy set had dots in
    // glyphs the new count no longer covers.
    for (int g = 1; g < kMaxGlyphs; ++g) ASSERT_EQ(ws.font.GlyphSet[g], DotMatrix{}) << g;
  }
}

struct RefusedRow {
  const char* name;
  std::string bytes;
  HexKind kind;
  ReadStatus status;
  // The full text, with lines and characters counted from 1. When data runs out, the line named is
  // the one where the next byte was expected.
  std::string message;
};

// A fault may lie in the last byte, long after the label and most of the data were accepted, so
// the reader must not leave a partial result in the font or the letters.
TEST(HexFileReadTest, RefusedFilesChangeNothing) {
  const std::string heh = WriteHexFile(LetterASet().font);
  const std::string heb = WriteHexFile(LetterASet("VLS", HexKind::heb).font);
  // 64 dots wide: eight bytes a row, 56 a glyph, 224 in all.
  HexSet wide = LetterASet();
  wide.font.X = 64;
  const std::string heh64 = WriteHexFile(wide.font);
  wide.font.Layout = ModeOf("VLS", HexKind::heb);
  const std::string heb64 = WriteHexFile(wide.font);
  // Swaps only the label of the valid heh file, so the data below stays good and the label alone
  // causes the refusal.
  const auto label = [&heh](const std::string& text) { return WithLine(heh, 6, text); };
  const ReadStatus failed = ReadStatus::Failed;
  const ReadStatus notHex = ReadStatus::NotHex;
  const RefusedRow rows[] = {
      {"empty file", "", HexKind::heh, notHex, "В файле нет строки 7: это не HEX-файл"},
      {"six lines only", WithoutLastLines(heh, 5), HexKind::heh, notHex,
       "В файле нет строки 7: это не HEX-файл"},
      {"line 7 empty", label(""), HexKind::heh, notHex,
       "Строка 7 не начинается с «s»: это не HEX-файл"},
      {"line 7 without s", label("S5x7_4_VLS:"), HexKind::heb, notHex,
       "Строка 7 не начинается с «s»: это не HEX-файл"},
      {"a set file", "4\r\n5\r\n7\r\n01110\r\n10001\r\n10001\r\n11111\r\n", HexKind::heh, notHex,
       "Строка 7 не начинается с «s»: это не HEX-файл"},
      {"X 2", label("s2x7_4_VLS:"), HexKind::heh, failed, "Строка 7: X = 2 вне пределов 3..64"},
      {"X 65", label("s65x7_4_VLS:"), HexKind::heh, failed, "Строка 7: X = 65 вне пределов 3..64"},
      {"X 0", label("s0x7_4_VLS:"), HexKind::heh, failed, "Строка 7: X = 0 вне пределов 3..64"},
      {"Y 2", label("s5x2_4_VLS:"), HexKind::heh, failed, "Строка 7: Y = 2 вне пределов 3..64"},
      {"Y 65", label("s5x65_4_VLS:"), HexKind::heh, failed, "Строка 7: Y = 65 вне пределов 3..64"},
      {"KS 0", label("s5x7_0_VLS:"), HexKind::heh, failed, "Строка 7: KS = 0 вне пределов 1..256"},
      {"KS 257", label("s5x7_257_VLS:"), HexKind::heh, failed,
       "Строка 7: KS = 257 вне пределов 1..256"},
      {"KS 99999", label("s5x7_99999_VLS:"), HexKind::heh, failed,
       "Строка 7: KS = 99999 вне пределов 1..256"},
      {"X not decimal", label("s5ax7_4_VLS:"), HexKind::heh, failed,
       "Строка 7: X = «5a» — не десятичное число"},
      {"X signed", label("s+5x7_4_VLS:"), HexKind::heh, failed,
       "Строка 7: X = «+5» — не десятичное число"},
      {"X without its x", label("s5_7_4_VLS:"), HexKind::heh, failed,
       "Строка 7: X = «5_7» — не десятичное число"},
      {"X empty", label("sx7_4_VLS:"), HexKind::heh, failed, "Строка 7: в метке нет числа X"},
      {"Y empty", label("s5x_4_VLS:"), HexKind::heh, failed, "Строка 7: в метке нет числа Y"},
      {"Y with a blank", label("s5x 7_4_VLS:"), HexKind::heh, failed,
       "Строка 7: Y = « 7» — не десятичное число"},
      {"KS not decimal", label("s5x7_$4_VLS:"), HexKind::heh, failed,
       "Строка 7: KS = «$4» — не десятичное число"},
      {"KS without its _", label("s5x7_4VLS:"), HexKind::heh, failed,
       "Строка 7: KS = «4VLS:» — не десятичное число"},
      {"label cut short", label("s5x7_4_VL"), HexKind::heh, failed,
       "Строка 7: в метке нет трёх букв режима"},
      {"orientation Q", label("s5x7_4_QLS:"), HexKind::heh, failed,
       "Строка 7: буква ориентации «Q», ожидалась V или G"},
      {"orientation lower case", label("s5x7_4_vLS:"), HexKind::heh, failed,
       "Строка 7: буква ориентации «v», ожидалась V или G"},
      {"byte order X", label("s5x7_4_VXS:"), HexKind::heh, failed,
       "Строка 7: буква порядка байтов «X», ожидалась H или L"},
      {"bit order Q", label("s5x7_4_VLQ:"), HexKind::heh, failed,
       "Строка 7: буква порядка битов «Q», ожидалась S или R"},
      {"heh bad digit", WithLine(heh, 7, ".DB     $7G,$88,$88,$F8,$88,$88,$88,$00"), HexKind::heh,
       failed, "Строка 8: знак 11: «G» вместо шестнадцатеричной цифры"},
      {"heh bad first digit", WithLine(heh, 8, ".DB     $00,$00,$00,$x0,$00,$00,$00,$00"),
       HexKind::heh, failed, "Строка 9: знак 22: «x» вместо шестнадцатеричной цифры"},
      {"heh comment line among the data", WithLine(heh, 8, ";| a comment in the middle"),
       HexKind::heh, failed, "Строка 9: знак 11: «n» вместо шестнадцатеричной цифры"},
      {"heh a byte short", heh.substr(0, heh.size() - 6) + "\r\n", HexKind::heh, failed,
       "Строка 12: файл кончился, найдено 27 байт из 28"},
      {"heh a line short", WithoutLastLines(heh, 1), HexKind::heh, failed,
       "Строка 11: файл кончился, найдено 24 байта из 28"},
      {"heh 1A inside the data", WithLine(heh, 9, "\x1A"), HexKind::heh, failed,
       "Строка 10: файл кончился, найдено 16 байт из 28"},
      {"heh no data", WithoutLastLines(heh, 4), HexKind::heh, failed,
       "Строка 8: файл кончился, найдено 0 байт из 28"},
      {"heh read as heb", heh, HexKind::heb, failed,
       "Строка 12: файл кончился, найдено 4 байта из 28"},
      {"heb bad digit", WithLine(heb, 8, ".DB     $8Z  ;10001000"), HexKind::heb, failed,
       "Строка 9: знак 11: «Z» вместо шестнадцатеричной цифры"},
      {"heb short line", WithLine(heb, 9, ".DB     $8"), HexKind::heb, failed,
       "Строка 10: нет байта в знаках 10–11"},
      {"heb empty line", WithLine(heb, 9, ""), HexKind::heb, failed,
       "Строка 10: нет байта в знаках 10–11"},
      {"heb a line short", WithoutLastLines(heb, 1), HexKind::heb, failed,
       "Строка 35: файл кончился, найдено 27 байт из 28"},
      {"heb read with more glyphs", WithLine(heb, 6, "s5x7_5_VLS:"), HexKind::heb, failed,
       "Строка 36: файл кончился, найдено 28 байт из 35"},
      {"64 wide, a byte short", heh64.substr(0, heh64.size() - 6) + "\r\n", HexKind::heh, failed,
       "Строка 36: файл кончился, найдено 223 байта из 224"},
      {"64 wide, a line short", WithoutLastLines(heb64, 1), HexKind::heb, failed,
       "Строка 231: файл кончился, найдено 223 байта из 224"},
      {"a 5-wide file labelled 64 wide", label("s64x7_4_VLS:"), HexKind::heh, failed,
       "Строка 12: файл кончился, найдено 28 байт из 224"},
      {"heb 1A inside the data", WithLine(heb, 30, "\x1A"), HexKind::heb, failed,
       "Строка 31: файл кончился, найдено 23 байта из 28"},
  };
  for (const RefusedRow& row : rows) {
    SCOPED_TRACE(row.name);
    HexSet ws = BusyHexSet(11, 13, 100, 78);
    const HexSet before = ws;
    const ReadResult result = ReadHexFile(ws.font, row.bytes, row.kind, ws.letters);
    // These checks do not stop the test, so one bad row still shows its status, message and
    // changed parts, and the remaining rows run.
    EXPECT_EQ(result.status, row.status);
    EXPECT_EQ(result.message, row.message);
    EXPECT_EQ(HexSetDifference(ws, before), "");
  }
}

// The file's size, count and layout win over those of the set, going from 11 by 13 with 100 glyphs
// to 5 by 7 with 4, and the read reports plain success.
TEST(HexFileReadTest, ADifferentSizeIsTakenWithoutQuestionAndLayoutAdopted) {
  HexSet source = LetterASet("GHR", HexKind::heb);
  HexSet ws = BusyHexSet(11, 13, 100, 78);
  HexSet expected = ws;
  ASSERT_TRUE(ReadHexFile(ws.font, WriteHexFile(source.font), HexKind::heb, ws.letters).loaded());
  expected.font.X = 5;
  expected.font.Y = 7;
  expected.font.KS = 4;
  expected.font.Metrics = {};
  expected.font.Codes = CodePage::Windows1251;  // nor a code page
  // The old glyphs must vanish entirely, including dots beyond 5 by 7 and glyphs past the fourth,
  // before the A is expected in glyph 0.
  expected.font.ClearGlyphSet();
  expected.font.GlyphSet[0] = kLetterA;
  expected.font.Layout = source.font.Layout;
  expected.letters = {"G", "H", "R"};
  EXPECT_EQ(HexSetDifference(ws, expected), "");
}

}  // namespace
