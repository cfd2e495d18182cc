// A font file drawn by FreeType through the converter: its dots against
// otf2bdf's on the same file, size and characters, and the files refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli_support.h"

namespace {

// A glyph of a BDF font as the ink's pixels from the ink's bottom left
// corner, and the advance less the ink's left column. Not from the
// baseline: otf2bdf 3.1 puts a glyph whose FreeType bitmap starts with a
// blank row one row too high (LiberationMono's backslash at 8 pixels).
struct InkGlyph {
  // Pairs of column and row, with rows counted upwards. The set orders them by column first.
  std::set<std::pair<int, int>> dots;
  // Taking the ink's left column off keeps the distance from the ink to the next glyph's origin,
  // which the shift of the dots would otherwise lose.
  int advance = 0;
  bool operator==(const InkGlyph&) const = default;
};

// Reads the font word by word and keeps the latest code, width and box until BITMAP, where the
// glyph is built from them. These lines must therefore come before the bitmap. Whole words are
// compared, so CHARSET_ENCODING is not taken for a glyph's ENCODING.
std::map<int, InkGlyph> ReadInk(const std::string& bdf) {
  std::map<int, InkGlyph> glyphs;
  std::istringstream lines(bdf);
  std::string word;
  int code = -1, dwidth = 0, w = 0, h = 0, xoff = 0, yoff = 0;
  while (lines >> word) {
    if (word == "ENCODING") lines >> code;
    if (word == "DWIDTH") lines >> dwidth;
    if (word == "BBX") lines >> w >> h >> xoff >> yoff;
    if (word != "BITMAP") continue;
    std::set<std::pair<int, int>> dots;
    for (int r = 0; r < h; ++r) {
      std::string hex;
      lines >> hex;
      // Each hex digit holds four dots, the leftmost in its highest bit: column 5 is bit 2 of the
      // second digit. Padding bits past the width are not read. The first row is the top one, so
      // with a height of 7 and no offset it gets y 6 and the last gets 0.
      for (int c = 0; c < w; ++c)
        if ((std::stoul(hex.substr(static_cast<size_t>(c / 4), 1), nullptr, 16) >> (3 - c % 4)) & 1)
          dots.emplace(xoff + c, yoff + h - 1 - r);
    }
    int left = 0, bottom = 0;
    // Pairs compare by column first, so the smallest one has the leftmost column. The lowest row
    // needs its own comparison. A glyph without ink, such as a space, has no smallest dot to read
    // and keeps both at zero.
    if (!dots.empty()) left = std::min_element(dots.begin(), dots.end())->first;
    if (!dots.empty())
      bottom = std::min_element(dots.begin(), dots.end(), [](auto a, auto b) {
                 return a.second < b.second;
               })->second;
    InkGlyph glyph;
    // Moves the ink so that its lowest row and leftmost column are zero. Ink from column 2 to 6
    // becomes 0 to 4, and an advance of 8 becomes 6.
    for (auto [x, y] : dots) glyph.dots.emplace(x - left, y - bottom);
    glyph.advance = dwidth - left;
    glyphs[code] = glyph;
  }
  return glyphs;
}

// Draws the dots as text from the top row down, so that a failed comparison shows both shapes. The
// window is 24 columns by 33 rows from the ink's corner, and rows without ink are left out.
std::string Picture(const InkGlyph& glyph) {
  std::string rows;
  for (int y = 32; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < 24; ++x) row += glyph.dots.count({x, y}) ? '#' : '.';
    if (row.find('#') != std::string::npos) rows += row + "\n";
  }
  return rows;
}

struct DotsCase {
  const char* file;
  int size;
};

// Both programs draw the same characters of the same file, and both results pass through ReadInk,
// so they are compared by ink and spacing and not by the text of the BDF.
TEST(FontFileFill, DotsAreOtf2bdfsOnTheSameFileSizeAndCharacters) {
  if (RunShell("command -v otf2bdf").status != 0) GTEST_SKIP() << "otf2bdf is not installed";
  const std::string dir = FreshTestDirectory();
  const std::string fonts = "/usr/share/fonts/truetype/";
  const DotsCase cases[] = {{"dejavu/DejaVuSans.ttf", 12},        {"dejavu/DejaVuSans.ttf", 9},
                            {"dejavu/DejaVuSansMono-Bold.ttf", 16}, {"dejavu/DejaVuSerif.ttf", 20},
                            {"liberation/LiberationSans-Regular.ttf", 11},
                            {"liberation/LiberationSerif-Italic.ttf", 14},
                            {"liberation/LiberationMono-Regular.ttf", 8}};
  for (const DotsCase& row : cases) {
    const std::string file = fonts + row.file;
    const std::string size = std::to_string(row.size);
    SCOPED_TRACE(std::string(row.file) + " at " + size);
    // A skip returns from the test function, so the rows after a font that is not installed are
    // not run either.
    if (!FileExists(file)) GTEST_SKIP() << file << " is not installed";
    // At 72 dots per inch a point is one pixel, so -p takes the same number as --size below. The
    // decimal ranges are those of --chars: 33 to 126 is U+0021 to U+007E, 160 to 255 is U+00A0 to
    // U+00FF, and 1024 to 1119 is U+0400 to U+045F.
    const ProcessResult theirs = RunShell("otf2bdf -p " + size +
                                          " -r 72 -l '33_126 160_255 1024_1119' -o " + dir +
                                          "/theirs.bdf " + file);
    // otf2bdf's exit status is no success flag (3.1 leaves with 8): its font is.
    ASSERT_TRUE(FileExists(dir + "/theirs.bdf")) << theirs.err;
    const ProcessResult ours = RunConverter(
        {"--font-file", file, "--size", size, "--chars", "U+0021-U+007E,U+00A0-U+00FF,U+0400-U+045F",
         "--x", "32", "--y", "32", "--valign", "baseline", "--proportional", "-o",
         dir + "/ours.bdf"});
    ASSERT_EQ(ours.status, 0) << ours.err;
    const std::map<int, InkGlyph> expected = ReadInk(ReadBytes(dir + "/theirs.bdf"));
    const std::map<int, InkGlyph> got = ReadInk(ReadBytes(dir + "/ours.bdf"));
    // The lists name 94 + 96 + 96 = 286 characters. This floor keeps the loop below from passing
    // on a font that is empty or nearly so.
    ASSERT_GT(expected.size(), 150u);
    for (const auto& [code, glyph] : expected) {
      SCOPED_TRACE("U+" + std::to_string(code));
      // A missing character has to stop the test, as the lines below read through the iterator; a
      // wrong shape or advance only reports, and the next character is still compared.
      const auto found = got.find(code);
      // A character the font maps to no glyph is left out by both.
      ASSERT_NE(found, got.end());
      EXPECT_EQ(Picture(found->second), Picture(glyph));
      // The width of a glyph without ink is none of the font's.
      if (!glyph.dots.empty()) {
        EXPECT_EQ(found->second.advance, glyph.advance);
      }
    }
  }
}

struct Refusal {
  std::vector<std::string> args;
  int status;
  std::string message;
};

// Status 2 is for options that are wrong or do not go together, status 1 for a font file that
// cannot give what was asked.
TEST(FontFileFill, RefusesWithTheReason) {
  const std::string dir = FreshTestDirectory();
  const std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  WriteBytes(dir + "/text.ttf", "not a font at all\n");
  // A TrueType file cut after its table directory.
  WriteBytes(dir + "/cut.ttf", ReadBytes(font).substr(0, 200));
  const std::string out = dir + "/out.sam";
  // The sizes 0 and 129 stand just outside the range of 1 to 128 for drawn fonts. Face 1 is a
  // valid number but the file has only face 0, so it fails with status 1, while the face "x" is
  // not a number and fails with status 2.
  const Refusal refusals[] = {
      {{"--font-file", dir + "/none.ttf", "--size", "12"},
       1,
       "Не удалось открыть файл «" + dir + "/none.ttf»: No such file or directory"},
      {{"--font-file", dir + "/text.ttf", "--size", "12"},
       1,
       dir + "/text.ttf: это не шрифт TTF, OTF, TTC или WOFF"},
      {{"--font-file", dir + "/cut.ttf", "--size", "12"},
       1,
       dir + "/cut.ttf: это не шрифт TTF, OTF, TTC или WOFF"},
      {{"--font-file", font, "--face", "1", "--size", "12"},
       1,
       font + ": начертания 1 в файле нет: в нём начертания от 0 до 0"},
      {{"--font-file", font, "--size", "0"}, 2, "--size: '0' is not a number from 1 to 128"},
      {{"--font-file", font, "--size", "129"}, 2, "--size: '129' is not a number from 1 to 128"},
      {{"--font-file", font}, 2, "--font-file needs --size PIXELS or --fit"},
      {{"--font-file", font, "--face", "x", "--size", "12"},
       2,
       "--face: 'x' is not a number from 0 to 65535"},
      {{"--font", "DejaVu Sans", "--face", "0", "--size", "12"},
       2,
       "--face goes with --font-file only"},
      {{"--font", "DejaVu Sans", "--font-file", font, "--size", "12"},
       2,
       "give either --font or --font-file, not both"},
      {{"--font-file", font, "--size", "12", "--chars", "U+E000"},
       1,
       font + ": в шрифте нет ни одного символа списка"},
  };
  for (const Refusal& refusal : refusals) {
    std::vector<std::string> args = refusal.args;
    // Every row gets an output, so a refusal cannot be blamed on a missing -o, and the check that
    // no file appeared has a path to look at.
    args.insert(args.end(), {"-o", out});
    SCOPED_TRACE(args[1]);
    const ProcessResult result = RunConverter(args);
    EXPECT_EQ(result.status, refusal.status);
    EXPECT_EQ(result.err, "rastrion-convert: " + refusal.message + "\n");
    EXPECT_FALSE(FileExists(out));
  }
}

// The size a fit finds fills the set as that size given does.
TEST(FontFileFill, AFitIsTheSizeItTells) {
  const std::string dir = FreshTestDirectory();
  const std::string font = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
  // Both runs take the same cell, alignment and code page, so the size is the only thing that is
  // found in one and given in the other.
  const std::vector<std::string> cell = {"--x", "8", "--y", "12", "--halign", "center",
                                         "--codepage", "cp866"};
  std::vector<std::string> fit = {"--font-file", font, "--fit", "-o", dir + "/fit.sam"};
  fit.insert(fit.end(), cell.begin(), cell.end());
  const ProcessResult fitted = RunConverter(fit);
  ASSERT_EQ(fitted.status, 0) << fitted.err;
  const std::string prefix = "rastrion-convert: подобран размер в пикселях: ";
  ASSERT_TRUE(fitted.err.starts_with(prefix)) << fitted.err;
  // Takes the text between the prefix and the first line end. The check above must come first, as
  // the cut is made by the prefix's length alone.
  const std::string size = fitted.err.substr(prefix.size(), fitted.err.find('\n') - prefix.size());
  std::vector<std::string> sized = {"--font-file", font, "--size", size, "-o", dir + "/size.sam"};
  sized.insert(sized.end(), cell.begin(), cell.end());
  const ProcessResult given = RunConverter(sized);
  ASSERT_EQ(given.status, 0) << given.err;
  EXPECT_EQ(ReadBytes(dir + "/size.sam"), ReadBytes(dir + "/fit.sam"));
  // Equal files alone would also allow a tiny size; in a cell 12 rows high a real fit has to be
  // larger than 6.
  EXPECT_GT(std::stoi(size), 6);
}

}  // namespace

namespace {

// Font files store numbers with the highest byte first. The cast to unsigned char matters where
// char is signed: a byte of 0x80 or more would otherwise turn negative and fill the upper bits of
// the value.
uint32_t Be32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}
// Overwrites four bytes that must already exist; it does not lengthen the string.
void Put32(std::string& bytes, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}
std::string Be32Bytes(uint32_t value) {
  std::string bytes(4, '\0');
  Put32(bytes, 0, value);
  return bytes;
}
// Rounds the length up to a multiple of four with zero bytes: 5 becomes 8, and 8 stays 8.
void PadTo4(std::string& bytes) { bytes.resize((bytes.size() + 3) / 4 * 4, '\0'); }
// The count is the 16-bit number at bytes 4 and 5 of the font, high byte first. The builders below
// use it to walk the 16-byte table records that start at byte 12.
size_t TableCount(const std::string& sfnt) {
  return static_cast<size_t>(static_cast<unsigned char>(sfnt[4]) << 8 |
                             static_cast<unsigned char>(sfnt[5]));
}

// A TrueType collection of the fonts, each whole with its table offsets
// counted from the start of the collection.
std::string Collection(const std::vector<std::string>& fonts) {
  std::string out = "ttcf" + Be32Bytes(0x00010000) + Be32Bytes(static_cast<uint32_t>(fonts.size()));
  // Holds the place of the font offsets, which are known only as each font is added. For two fonts
  // the header is 12 + 8 = 20 bytes, and the first font starts there.
  out += std::string(4 * fonts.size(), '\0');
  for (size_t f = 0; f < fonts.size(); ++f) {
    PadTo4(out);
    // Taken after the padding, as the offset has to point at the font's first byte and not at the
    // filler before it.
    const auto base = static_cast<uint32_t>(out.size());
    Put32(out, 12 + 4 * f, base);
    std::string font = fonts[f];
    // A table's offset is the third number of its record, 8 bytes in. In a font that starts at 20,
    // a table at 300 has to be listed at 320. The change is made in a copy, so the caller's font
    // stays as it was.
    for (size_t t = 0; t < TableCount(font); ++t)
      Put32(font, 12 + 16 * t + 8, Be32(font, 12 + 16 * t + 8) + base);
    out += font;
  }
  return out;
}

// The font as a WOFF of stored (uncompressed) tables.
std::string Woff(const std::string& sfnt) {
  const size_t tables = TableCount(sfnt);
  std::string data;
  std::string directory;
  // The size the font would have when unpacked: 12 bytes, 16 for each table record, and each
  // table's length rounded up to four, added in the loop.
  uint32_t sfntSize = static_cast<uint32_t>(12 + 16 * tables);
  // The data follows the 44-byte header and a 20-byte entry for each table, so with 10 tables it
  // starts at 244.
  const size_t dataStart = 44 + 20 * tables;
  for (size_t t = 0; t < tables; ++t) {
    const size_t record = 12 + 16 * t;
    const uint32_t length = Be32(sfnt, record + 12);
    // An entry holds the tag, offset, stored length, original length and checksum. Equal lengths
    // tell the reader that the table is not compressed. The offset is taken before the table is
    // added to the data, when the data's size is still the table's start.
    directory += sfnt.substr(record, 4) + Be32Bytes(static_cast<uint32_t>(dataStart + data.size())) +
                 Be32Bytes(length) + Be32Bytes(length) + sfnt.substr(record + 4, 4);
    data += sfnt.substr(Be32(sfnt, record + 8), length);
    PadTo4(data);
    sfntSize += (length + 3) / 4 * 4;
  }
  // The shift puts the table count in the upper two bytes and zero in the reserved two below: 10
  // tables give 00 0A 00 00. The twenty zero bytes at the end say that there is no metadata or
  // private block, and bring the header to 44 bytes.
  std::string header = "wOFF" + sfnt.substr(0, 4) +
                       Be32Bytes(static_cast<uint32_t>(dataStart + data.size())) +
                       Be32Bytes(static_cast<uint32_t>(tables << 16)) + Be32Bytes(sfntSize) +
                       Be32Bytes(0x00010000) + std::string(20, '\0');
  return header + directory + data;
}

// A face of a collection and a WOFF fill the set their font fills alone.
TEST(FontFileFill, AFaceOfACollectionAndAWoffAreTheirFont) {
  const std::string dir = FreshTestDirectory();
  const std::string fonts = "/usr/share/fonts/truetype/";
  const std::string sans = fonts + "dejavu/DejaVuSans.ttf";
  const std::string serif = fonts + "liberation/LiberationSerif-Italic.ttf";
  WriteBytes(dir + "/two.ttc", Collection({ReadBytes(sans), ReadBytes(serif)}));
  WriteBytes(dir + "/serif.woff", Woff(ReadBytes(serif)));
  // Runs the converter with one fixed size and cell, so that only the font arguments differ
  // between calls. It returns a value, and ASSERT works only in functions that return nothing,
  // hence EXPECT.
  auto fill = [&](const std::vector<std::string>& font) {
    std::vector<std::string> args = font;
    args.insert(args.end(), {"--size", "14", "--x", "12", "--y", "16", "--ks", "256", "-o",
                             dir + "/out.sam"});
    const ProcessResult result = RunConverter(args);
    EXPECT_EQ(result.status, 0) << result.err;
    return ReadBytes(dir + "/out.sam");
  };
  const std::string alone[] = {fill({"--font-file", sans}), fill({"--font-file", serif})};
  // If both fonts gave the same set, the checks below could not tell face 0 from face 1.
  ASSERT_NE(alone[0], alone[1]);
  // Without --face the first font of the collection is used, so this and the explicit face 0 must
  // agree.
  EXPECT_EQ(fill({"--font-file", dir + "/two.ttc"}), alone[0]);
  EXPECT_EQ(fill({"--font-file", dir + "/two.ttc", "--face", "0"}), alone[0]);
  EXPECT_EQ(fill({"--font-file", dir + "/two.ttc", "--face", "1"}), alone[1]);
  EXPECT_EQ(fill({"--font-file", dir + "/serif.woff"}), alone[1]);
  // Faces count from zero, so 2 is the first number past a collection of two, and the message
  // gives the range as 0 to 1.
  const ProcessResult beyond = RunConverter({"--font-file", dir + "/two.ttc", "--face", "2",
                                             "--size", "14", "-o", dir + "/out.sam"});
  EXPECT_EQ(beyond.status, 1);
  EXPECT_EQ(beyond.err, "rastrion-convert: " + dir +
                            "/two.ttc: начертания 2 в файле нет: в нём начертания от 0 до 1\n");
}

}  // namespace
