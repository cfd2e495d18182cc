// Unicode sets on the command line: a font filled from --chars or
// --chars-from, a bitmap font imported with --codepage unicode, the
// refusals of a list, and the input limit of 64 MB.
#include "text/char_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli_support.h"
#include "formats/set_file.h"
#include "io/file_io.h"

namespace {

std::string Hex2(unsigned value) {
  const char* digits = "0123456789ABCDEF";
  return {digits[value >> 4 & 15], digits[value & 15]};
}

// A 16 x 16 BDF of `count` glyphs from `first` on (past the surrogates), each
// of 16 rows of its own; `rows` of them make a file of some 100 bytes a glyph.
std::string UnicodeBdf(char32_t first, int count) {
  std::string bdf =
      "STARTFONT 2.1\nFONT -Test-Wide-Medium-R-Normal--16-160-75-75-C-160-ISO10646-1\n"
      "SIZE 16 75 75\nFONTBOUNDINGBOX 16 16 0 -2\nSTARTPROPERTIES 4\nFONT_ASCENT 14\n"
      "FONT_DESCENT 2\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\n"
      "CHARS " +
      std::to_string(count) + "\n";
  char32_t c = first;
  for (int i = 0; i < count; ++i, ++c) {
    if (c == 0xD800) c = 0xE000;
    bdf += "STARTCHAR u\nENCODING " + std::to_string(c) +
           "\nSWIDTH 500 0\nDWIDTH 16 0\nBBX 16 16 0 -2\nBITMAP\n";
    for (int r = 0; r < 16; ++r) bdf += Hex2(c >> r) + Hex2(c * 7 + r) + "\n";
    bdf += "ENDCHAR\n";
  }
  return bdf + "ENDFONT\n";
}

// The characters UnicodeBdf(first, count) holds.
std::vector<char32_t> CharsOfBdf(char32_t first, int count) {
  std::vector<char32_t> chars;
  for (char32_t c = first; static_cast<int>(chars.size()) < count; ++c)
    if (IsScalarValue(c)) chars.push_back(c);
  return chars;
}

// The set file read back; fails the test when it is refused.
Font ReadSet(const std::string& path) {
  Font font;
  const ReadResult read = ReadSetFile(font, ReadBytes(path), {});
  EXPECT_TRUE(read.loaded()) << path << ": " << read.message;
  return font;
}

// Each glyph of the set is UnicodeBdf's glyph of its character, row by row.
void ExpectBdfGlyphs(const Font& set, const std::vector<char32_t>& chars) {
  ASSERT_TRUE(set.IsUnicode());
  ASSERT_EQ(set.Chars.items(), chars);
  ASSERT_EQ(set.X, 16);
  ASSERT_EQ(set.Y, 16);
  for (int g = 0; g < set.KS; ++g) {
    const char32_t c = chars[static_cast<size_t>(g)];
    for (int r = 0; r < 16; ++r) {
      const unsigned bits = (c >> r & 0xFF) << 8 | ((c * 7 + r) & 0xFF);
      for (int col = 0; col < 16; ++col)
        ASSERT_EQ(std::as_const(set.GlyphSet)[g][col][r], bits >> (15 - col) & 1)
            << CodePointName(c) << " row " << r << " column " << col;
    }
  }
}

struct Refusal {
  std::vector<std::string> args;  // "@" stands for the test's directory
  int status;
  std::string error;  // the whole standard error but the program's prefix
};

TEST(CharLists, RefusedListsAndPagesSayWhyAndWriteNothing) {
  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/font.bdf", UnicodeBdf(0x20, 95));
  WriteBytes(dir + "/set.sam", WriteSetFile(Font{}));
  WriteBytes(dir + "/bad.txt", "ok\nline two \xC3\x28 bad\n");
  WriteBytes(dir + "/empty.txt", "\n\r\n");
  const std::vector<std::string> font{"--font", "DejaVu Sans", "--size", "12"};
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Refusal cases[] = {
      {with(font, {"--chars", "U+0041", "--ks", "30"}), 2,
       "--ks goes without --chars: the list gives the glyph count"},
      {with(font, {"--chars", "U+0041", "--codepage", "cp866"}), 2,
       "--chars makes a Unicode set: it cannot go with --codepage cp866"},
      {{"@/font.bdf", "--chars-from", "@/x.txt", "--codepage", "font"},
       2,
       "--chars-from makes a Unicode set: it cannot go with --codepage font"},
      {with(font, {"--chars", "U+0041", "--chars-from", "@/x.txt"}), 2,
       "give either --chars or --chars-from, not both"},
      {with(font, {"--chars", "U+0041,U+D800"}), 2, "--chars: " + ParseCharList("U+D800").error},
      {with(font, {"--chars", "U+0000-U+10FFFF"}), 2,
       "--chars: 1112064 characters: a Unicode set holds at most 65536"},
      {with(font, {"--chars", ""}), 2, "--chars: the list holds no character"},
      {with(font, {"--codepage", "unicode"}), 2,
       "--codepage unicode with --font needs --chars or --chars-from (the characters to fill)"},
      {{"@/set.sam", "--chars", "U+0041"},
       2,
       "--chars goes with --font or a bitmap font input only"},
      {{"@/set.sam", "--codepage", "unicode"},
       2,
       "--codepage unicode goes with --font or a bitmap font input only"},
      {with(font, {"--chars-from", "@/missing.txt"}), 1,
       "--chars-from: " + ReadWholeFile(dir + "/missing.txt").error},
      {with(font, {"--chars-from", "@/bad.txt"}), 1,
       "--chars-from: " + dir + "/bad.txt: " + CharsOfText(ReadBytes(dir + "/bad.txt")).error},
      {with(font, {"--chars-from", "@/empty.txt"}), 1,
       "--chars-from: " + dir + "/empty.txt: the list holds no character"},
      {{"@/font.bdf", "--chars", "U+0400"}, 1, "@/font.bdf: в шрифте нет ни одного символа списка"},
  };
  for (const Refusal& c : cases) {
    std::vector<std::string> args;
    std::string line;
    for (std::string arg : c.args) {
      if (arg.starts_with("@")) arg = dir + arg.substr(1);
      line += arg + " ";
      args.push_back(arg);
    }
    args.insert(args.end(), {"-o", dir + "/out.sam"});
    std::string error = c.error;
    if (error.starts_with("@")) error = dir + error.substr(1);
    const ProcessResult run = RunConverter(args);
    EXPECT_EQ(run.status, c.status) << line;
    EXPECT_EQ(run.err, "rastrion-convert: " + error + "\n") << line;
    EXPECT_FALSE(FileExists(dir + "/out.sam")) << line;
  }
}

// The same characters typed or taken from a text make the same set; the
// font's missing character is counted.
TEST(CharLists, AFontFillsTheListedCharactersAndCountsThoseItLacks) {
  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/strings.txt",
             "\xEF\xBB\xBF"
             "CAB\r\nЖ\xF4\x8F\xBF\xBD\n");
  const std::vector<std::string> font{"--font", "DejaVu Sans", "--size", "12",
                                      "--x",    "8",           "--y",    "12"};
  std::vector<std::string> typed = font, fromFile = font;
  typed.insert(typed.end(), {"--chars", "U+0041-U+0043,U+0416,U+10FFFD", "-o", dir + "/a.sam"});
  fromFile.insert(fromFile.end(), {"--chars-from", dir + "/strings.txt", "--codepage", "unicode",
                                   "-o", dir + "/b.sam"});
  for (const auto& args : {typed, fromFile}) {
    const ProcessResult run = RunConverter(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "rastrion-convert: символов нет в шрифте: 1\n");
  }
  ASSERT_TRUE(FileExists(dir + "/a.sam"));
  EXPECT_EQ(ReadBytes(dir + "/a.sam"), ReadBytes(dir + "/b.sam"));
  // Four glyphs, 8 x 12, of a Unicode set, each inked.
  const Font set = ReadSet(dir + "/a.sam");
  ASSERT_TRUE(set.IsUnicode());
  EXPECT_EQ(set.Chars.items(), (std::vector<char32_t>{U'A', U'B', U'C', U'Ж'}));
  EXPECT_EQ(set.X, 8);
  EXPECT_EQ(set.Y, 12);
  for (int g = 0; g < set.KS; ++g) EXPECT_NE(std::as_const(set.GlyphSet)[g], DotMatrix{}) << g;
}

TEST(CharLists, ABitmapFontImportsEveryCharacterOrTheListedOnes) {
  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/font.bdf", UnicodeBdf(0x20, 95));
  WriteBytes(dir + "/strings.txt", "Hi!\n");
  const ProcessResult all =
      RunConverter({dir + "/font.bdf", "--codepage", "unicode", "-o", dir + "/all.sam"});
  EXPECT_EQ(all.status, 0) << all.err;
  EXPECT_EQ(all.err, "");
  ExpectBdfGlyphs(ReadSet(dir + "/all.sam"), CharsOfBdf(0x20, 95));
  const ProcessResult typed = RunConverter(
      {dir + "/font.bdf", "--chars", "U+0021,U+0048,U+0069,U+0416", "-o", dir + "/typed.sam"});
  EXPECT_EQ(typed.status, 0) << typed.err;
  EXPECT_EQ(typed.err,
            "rastrion-convert: " + dir + "/font.bdf: символов списка нет в шрифте: 1 (U+0416)\n");
  const ProcessResult fromFile = RunConverter(
      {dir + "/font.bdf", "--chars-from", dir + "/strings.txt", "-o", dir + "/file.sam"});
  EXPECT_EQ(fromFile.status, 0) << fromFile.err;
  EXPECT_EQ(fromFile.err, "");
  ExpectBdfGlyphs(ReadSet(dir + "/file.sam"), {U'!', U'H', U'i'});
  EXPECT_EQ(ReadBytes(dir + "/file.sam"), ReadBytes(dir + "/typed.sam"));
}

// A font of Unifont's size (beyond the 16 MB of sets and HEX files) reads;
// a file over 64 MB is refused with its size before it is read.
TEST(CharLists, InputsUpTo64MegabytesAreRead) {
  const std::string dir = FreshTestDirectory();
  std::string large = UnicodeBdf(0x20, 65000);
  // The notes of a font's makers, as a BDF may carry them.
  std::string notes;
  for (int i = 0; i < 100000; ++i) notes += "COMMENT " + std::string(70, 'n') + "\n";
  large.insert(large.find('\n') + 1, notes);
  ASSERT_GT(large.size(), std::size_t{16} << 20);
  WriteBytes(dir + "/large.bdf", large);
  const ProcessResult read =
      RunConverter({dir + "/large.bdf", "--codepage", "unicode", "-o", dir + "/large.sam"});
  EXPECT_EQ(read.status, 0) << read.err;
  ExpectBdfGlyphs(ReadSet(dir + "/large.sam"), CharsOfBdf(0x20, 65000));

  const std::string over = dir + "/over.bdf";
  std::ofstream(over).close();
  std::filesystem::resize_file(over, (std::uintmax_t{64} << 20) + 1);  // sparse
  const ProcessResult refused = RunConverter({over, "--codepage", "unicode", "-o", dir + "/o.sam"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "rastrion-convert: Не удалось прочитать файл «" + over +
                             "»: файл слишком велик (67108865 байт)\n");
  EXPECT_FALSE(FileExists(dir + "/o.sam"));
}

}  // namespace
