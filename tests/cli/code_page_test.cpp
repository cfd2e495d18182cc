// The converter's --codepage: what the codes of a set stand for.

#include <gtest/gtest.h>

#include "cli_support.h"
#include "set_file.h"

namespace {

TEST(ConvertCodePage, ListNamesEveryPageAndAnUnknownOneIsAUsageError) {
  const ProcessResult list = RunConverter({"--codepage", "list"});
  ASSERT_EQ(list.status, 0) << list.err;
  std::string expected;
  for (CodePage page : CodePages()) expected += std::string(CodePageName(page)) + "\n";
  EXPECT_EQ(list.out, expected);

  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/in.sam", WriteSetFile(RandomSet(5, 7, 16, 1).font));
  const struct {
    std::vector<std::string> args;
    std::string error;
  } refused[] = {
      {{dir + "/in.sam", "--codepage", "cp1251", "-o", dir + "/x.sam"},
       "--codepage: 'cp1251' is not a code page; one of windows-1251, windows-1250,"},
      {{"/usr/share/consolefonts/Uni2-Terminus16.psf.gz", "--codepage", "cp866", "-o",
        dir + "/x.sam"},
       "--codepage goes with a set, a HEX file or --font"},
  };
  EXPECT_NE(RunConverter(refused[0].args).err.find("iso-8859-16, us-ascii, none\n"),
            std::string::npos)
      << "every name, to the last";
  for (const auto& row : refused) {
    const ProcessResult result = RunConverter(row.args);
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find(row.error), std::string::npos) << result.err;
    EXPECT_FALSE(FileExists(dir + "/x.sam"));
  }
}

// A set written with another page keeps its dots and names the page; a HEX
// file of it means Windows-1251 again.
TEST(ConvertCodePage, ASetIsWrittenWithThePageAndItsDotsUnchanged) {
  const std::string dir = FreshTestDirectory();
  const Workspace ws = RandomSet(6, 9, 40, 2);
  WriteBytes(dir + "/in.sam", WriteSetFile(ws.font));
  ASSERT_EQ(RunConverter({dir + "/in.sam", "--codepage", "KOI8-R", "-o", dir + "/k.sam", "-o",
                          dir + "/k.heh"})
                .status,
            0);
  Font expected = ws.font;
  expected.Codes = CodePage::Koi8R;
  EXPECT_EQ(ReadBytes(dir + "/k.sam"), WriteSetFile(expected));
  ASSERT_EQ(RunConverter({dir + "/k.heh", "-o", dir + "/back.sam"}).status, 0);
  EXPECT_EQ(ReadBytes(dir + "/back.sam"), WriteSetFile(ws.font));
}

// A fill renders the page's character of each code: cp866's А (0x80) is
// the glyph Windows-1251 draws at 0xC0, and its box drawing at 0xB3 is there
// too, which Windows-1251 has no code for.
TEST(ConvertCodePage, AFillRendersThePagesCharacters) {
  const std::string dir = FreshTestDirectory();
  const auto fill = [&](const std::vector<std::string>& page, const std::string& out) {
    std::vector<std::string> args = {
        "--font", "DejaVu Sans Mono", "--size", "16", "--x", "10", "--y", "16",
        "-o",     dir + "/" + out};
    args.insert(args.end(), page.begin(), page.end());
    const ProcessResult result = RunConverter(args);
    EXPECT_EQ(result.status, 0) << result.err;
    Font font;
    EXPECT_TRUE(ReadSetFile(font, ReadBytes(dir + "/" + out), nullptr).loaded());
    return font;
  };
  const Font cp866 = fill({"--codepage", "cp866"}, "cp866.sam");
  const Font cp1251 = fill({}, "cp1251.sam");
  EXPECT_EQ(cp866.Codes, CodePage::Cp866);
  EXPECT_EQ(cp1251.Codes, CodePage::Windows1251);
  for (const auto& [code866, code1251] : {std::pair{0x80, 0xC0}, {0xA0, 0xE0}, {0x86, 0xC6}})
    EXPECT_EQ(cp866.GlyphSet[code866], cp1251.GlyphSet[code1251]) << code866;
  bool boxDrawn = false;
  for (const auto& column : cp866.GlyphSet[0xB3])
    for (uint8_t dot : column) boxDrawn |= dot == 1;
  EXPECT_TRUE(boxDrawn) << "U+2502 at 0xB3";
  for (int code = 0x20; code < 0x80; ++code)
    EXPECT_EQ(cp866.GlyphSet[code], cp1251.GlyphSet[code]) << "ASCII " << code;
}

// The preview maps its text through the set's page.
TEST(ConvertCodePage, ThePreviewMapsThroughThePage) {
  const std::string dir = FreshTestDirectory();
  Workspace ws = RandomSet(5, 7, 256, 3);
  ws.font.Codes = CodePage::UsAscii;
  WriteBytes(dir + "/ascii.sam", WriteSetFile(ws.font));
  const ProcessResult refused = RunConverter({dir + "/ascii.sam", "--preview", "AЖ"});
  EXPECT_NE(refused.status, 0);
  EXPECT_NE(refused.err.find("has no code in us-ascii"), std::string::npos) << refused.err;
  ws.font.Codes = CodePage::Cp866;
  WriteBytes(dir + "/cp866.sam", WriteSetFile(ws.font));
  const ProcessResult zhe = RunConverter({dir + "/cp866.sam", "--preview", "Ж"});
  ASSERT_EQ(zhe.status, 0) << zhe.err;
  // The glyph of 0x86, cp866's Ж, drawn as the set holds it.
  std::string expected;
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 5; ++c) expected += ws.font.GlyphSet[0x86][c][r] ? '#' : '.';
    expected += '\n';
  }
  EXPECT_EQ(zhe.out, expected);
}

}  // namespace
