// A Unicode set written in the formats indexed by a byte through the page of
// --codepage: each output is the set moved to that page written plainly, the
// characters left out are counted in a note; without a page nothing is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_support.h"
#include "font_compare.h"
#include "formats/c_array.h"
#include "formats/set_file.h"
#include "formats/table.h"
#include "model/page_move.h"

namespace {

Font FirmwareSet() {
  std::vector<char32_t> chars;
  for (char32_t c = 0x20; c <= 0x7E; ++c) chars.push_back(c);
  chars.push_back(0xB0);
  for (char32_t c = 0x400; c <= 0x45F; ++c) chars.push_back(c);
  for (char32_t c = 0x2190; c <= 0x2193; ++c) chars.push_back(c);
  for (char32_t c = 0x4E00; c <= 0x4E3F; ++c) chars.push_back(c);
  Font font;
  font.X = 5;
  font.Y = 8;
  font.MakeUnicode(chars);
  FillRandomly(font.GlyphSet, 11);
  return font;
}

struct ByteFormat {
  const char* output;  // the file name, which with args picks the row
  std::vector<std::string> args;
  Format format;
  std::vector<int> codes = {};
};

const ByteFormat kFormats[] = {
    {"f.heh", {}, Format::HexHeh},
    {"f.heb", {}, Format::HexHeb},
    {"f.h", {}, Format::CArrayHeader},
    {"f.c", {}, Format::CArraySource},
    {"f.h", {"--format", "gfx"}, Format::Gfx},
    {"f.h", {"--format", "max7219"}, Format::Max7219},
    {"f.h", {"--format", "hd44780", "--codes", "65,0xC0,0xE9"}, Format::Hd44780, {65, 0xC0, 0xE9}},
    {"f.c", {"--format", "u8x8"}, Format::U8x8},
};

TEST(BytePage, EachFormatWritesTheSetMovedToThePageAndCountsWhatIsLeftOut) {
  const Font set = FirmwareSet();
  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/u.sam", WriteSetFile(set));
  for (CodePage page : {CodePage::Windows1251, CodePage::Cp437, CodePage::Koi8R,
                        CodePage::Iso8859_1, CodePage::UsAscii}) {
    Font moved = set;
    const PageMove move = MoveGlyphsToPage(set, page);
    const int dropped = move.dropped;
    TakePageMove(moved, page, move);
    ASSERT_GT(dropped, 0);
    for (const ByteFormat& format : kFormats) {
      SCOPED_TRACE(std::string(format.output) + " " + CodePageName(page) + " " +
                   FormatRowOf(format.format).name);
      const FormatRow& row = FormatRowOf(format.format);
      const std::string output = dir + "/" + CodePageName(page) + "_" + format.output;
      std::vector<std::string> args = {dir + "/u.sam", "-o", output, "--codepage",
                                       CodePageName(page)};
      args.insert(args.end(), format.args.begin(), format.args.end());
      const ProcessResult result = RunConverter(args, "RASTRION_LANG=en");
      ASSERT_EQ(result.status, 0) << result.err;
      OutputOptions options;
      options.name = CIdentifierOfFileName(output);
      options.codes = format.codes;
      EXPECT_EQ(ReadBytes(output), row.write(moved, options));
      if (row.writeCompanion) {
        EXPECT_EQ(ReadBytes(CompanionPath(output, row)), row.writeCompanion(moved, options));
      }
      EXPECT_EQ(result.err, "rastrion-convert: " + output + ": characters that " +
                                CodePageTitle(page) +
                                " lacks are left out: " + std::to_string(dropped) + "\n");
    }
  }
}

// Without a page the formats that need one refuse the set naming the option;
// the C array then keeps its table of characters.
TEST(BytePage, WithoutAPageTheSetIsRefusedNamingTheOptionAndNothingIsWritten) {
  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/u.sam", WriteSetFile(FirmwareSet()));
  for (const ByteFormat& format : kFormats) {
    SCOPED_TRACE(std::string(format.output) + " " + FormatRowOf(format.format).name);
    const std::string output =
        dir + "/" + std::to_string(static_cast<int>(format.format)) + format.output;
    std::vector<std::string> args = {dir + "/u.sam", "-o", output};
    args.insert(args.end(), format.args.begin(), format.args.end());
    for (const char* language : {"en", "ru"}) {
      const ProcessResult result = RunConverter(args, std::string("RASTRION_LANG=") + language);
      if (format.format == Format::CArrayHeader || format.format == Format::CArraySource) {
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_NE(ReadBytes(output).find("_CHARS[]"), std::string::npos);
        continue;
      }
      EXPECT_EQ(result.status, 2);
      EXPECT_NE(result.err.find("--codepage NAME"), std::string::npos) << result.err;
      EXPECT_FALSE(FileExists(output));
    }
  }
  // Written before any output: the BDF beside a refused HEX is not written either.
  const ProcessResult both =
      RunConverter({dir + "/u.sam", "-o", dir + "/both.bdf", "-o", dir + "/both.heh"});
  EXPECT_EQ(both.status, 2);
  EXPECT_FALSE(FileExists(dir + "/both.bdf"));
}

// The page says what it is for: a page without characters, or a page where
// no output is indexed by a byte, is a usage error.
TEST(BytePage, APageThatNoOutputGoesThroughIsRefused) {
  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/u.sam", WriteSetFile(FirmwareSet()));
  struct Refused {
    std::vector<std::string> args;
    std::string error;
  };
  const Refused cases[] = {
      {{"-o", dir + "/n.heh", "--codepage", "none"},
       "rastrion-convert: --codepage none: the set is a Unicode set; name a page with characters "
       "to write it through (--codepage list)\n"},
      {{"-o", dir + "/n.bdf", "--codepage", "koi8-r"},
       "rastrion-convert: --codepage: the set is a Unicode set, which this output keeps whole; a "
       "code page goes with an output indexed by a byte only (HEX file, C array, GFX, MAX7219, "
       "HD44780, u8x8 or picture sheet)\n"},
  };
  for (const Refused& refused : cases) {
    std::vector<std::string> args = {dir + "/u.sam"};
    args.insert(args.end(), refused.args.begin(), refused.args.end());
    const ProcessResult result = RunConverter(args, "RASTRION_LANG=en");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, refused.error);
    EXPECT_FALSE(FileExists(args[2]));
  }
  // With a byte output beside it, the BDF keeps every character.
  const ProcessResult result = RunConverter(
      {dir + "/u.sam", "-o", dir + "/w.bdf", "-o", dir + "/w.heh", "--codepage", "koi8-r"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(ReadBytes(dir + "/w.bdf").find("ENCODING 19968"), std::string::npos);
}

}  // namespace
