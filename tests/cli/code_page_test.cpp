// The converter's --codepage: what the codes of a set stand for.

#include <gtest/gtest.h>

#include "cli_support.h"
#include "formats/set_file.h"

namespace {

TEST(ConvertCodePage, ListNamesEveryPageAndAnUnknownOneIsAUsageError) {
  const ProcessResult list = RunConverter({"--codepage", "list"});
  ASSERT_EQ(list.status, 0) << list.err;
  // The list has to give the names in the order of CodePages(), one to a line.
  std::string expected;
  for (CodePage page : CodePages()) expected += std::string(CodePageName(page)) + "\n";
  EXPECT_EQ(list.out, expected);

  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/in.sam", WriteSetFile(RandomSet(5, 7, 16, 1)));
  // All three rows are usage errors with status 2. The last one renders a font with --font, and
  // "font" as a page is accepted only for a bitmap font input.
  const struct {
    std::vector<std::string> args;
    std::string error;
  } refused[] = {
      {{dir + "/in.sam", "--codepage", "cp1251", "-o", dir + "/x.sam"},
       "--codepage: 'cp1251' is not a code page; one of windows-1251, windows-1250,"},
      {{dir + "/in.sam", "--codepage", "font", "-o", dir + "/x.sam"},
       "--codepage font goes with a bitmap font input"},
      {{"--font", "DejaVu Sans Mono", "--size", "16", "--codepage", "font", "-o", dir + "/x.sam"},
       "--codepage font goes with a bitmap font input"},
  };
  // The row's own text covers only the start of the message, so this looks at its end: the list
  // must run to the last name and the line break.
  EXPECT_NE(RunConverter(refused[0].args)
                .err.find("iso-8859-16, us-ascii, none, unicode, iso-8859-3, iso-8859-8, "
                          "iso-8859-10, iso-8859-11, iso-8859-14, tis-620, pt154\n"),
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
  const Font ws = RandomSet(6, 9, 40, 2);
  WriteBytes(dir + "/in.sam", WriteSetFile(ws));
  // One run writes both outputs, so the .sam and the .heh come from the same set under the same
  // page.
  ASSERT_EQ(RunConverter({dir + "/in.sam", "--codepage", "KOI8-R", "-o", dir + "/k.sam", "-o",
                          dir + "/k.heh"})
                .status,
            0);
  // Only the page differs from the input, so equal bytes prove that the dots, the size and the
  // glyph count were kept.
  Font expected = ws;
  expected.Codes = CodePage::Koi8R;
  EXPECT_EQ(ReadBytes(dir + "/k.sam"), WriteSetFile(expected));
  ASSERT_EQ(RunConverter({dir + "/k.heh", "-o", dir + "/back.sam"}).status, 0);
  // The KOI8-R page does not survive the trip through HEX, so the result equals the set as it was
  // before the first run.
  EXPECT_EQ(ReadBytes(dir + "/back.sam"), WriteSetFile(ws));
}

// A fill renders the page's character of each code: cp866's А (0x80) is
// the glyph Windows-1251 draws at 0xC0, and its box drawing at 0xB3 is there
// too, which Windows-1251 has no code for.
TEST(ConvertCodePage, AFillRendersThePagesCharacters) {
  const std::string dir = FreshTestDirectory();
  // The cell is fixed at 10 x 16 for each fill, so glyphs of two runs can be compared dot by dot.
  // The lambda returns a Font, so it uses EXPECT: ASSERT needs a function that returns void.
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
  // The pairs are А, а and Ж: for example, Ж is 0x86 in cp866 and 0xC6 in windows-1251.
  for (const auto& [code866, code1251] : {std::pair{0x80, 0xC0}, {0xA0, 0xE0}, {0x86, 0xC6}})
    EXPECT_EQ(cp866.GlyphSet[code866], cp1251.GlyphSet[code1251]) << code866;
  bool boxDrawn = false;
  // A default DotMatrix has no dots, so a difference means that something was drawn.
  boxDrawn = cp866.GlyphSet[0xB3] != DotMatrix{};
  EXPECT_TRUE(boxDrawn) << "U+2502 at 0xB3";
  // Both pages agree with ASCII below 0x80, so changing the page must leave these glyphs alone.
  for (int code = 0x20; code < 0x80; ++code)
    EXPECT_EQ(cp866.GlyphSet[code], cp1251.GlyphSet[code]) << "ASCII " << code;
}

// An import places each glyph at its character's code in the page asked
// for, or with --codepage font at the font's own code in the font's page.
TEST(ConvertCodePage, AnImportGoesThroughThePageOrKeepsTheFontsOwn) {
  const std::string dir = FreshTestDirectory();
  // Runs one import and reads the set back; without page arguments the converter places the glyphs
  // by windows-1251.
  const auto import = [&](const std::string& font, const std::vector<std::string>& page,
                          const std::string& out) {
    std::vector<std::string> args = {font, "-o", dir + "/" + out};
    args.insert(args.end(), page.begin(), page.end());
    const ProcessResult result = RunConverter(args);
    EXPECT_EQ(result.status, 0) << result.err;
    Font set;
    EXPECT_TRUE(ReadSetFile(set, ReadBytes(dir + "/" + out), nullptr).loaded()) << out;
    return set;
  };
  // Both fonts are read from the system's directories, so the test needs them installed. The first
  // maps its glyphs to Unicode, the second is coded in KOI8-R.
  const std::string terminus = "/usr/share/consolefonts/Uni2-Terminus16.psf.gz";
  const std::string koi8r = "/usr/share/fonts/X11/misc/6x13-KOI8-R.pcf.gz";
  const Font unicode1251 = import(terminus, {}, "t1251.sam");
  const Font unicode866 = import(terminus, {"--codepage", "cp866"}, "t866.sam");
  // The same font is imported twice, first with its glyphs moved to windows-1251 codes, then with
  // its own codes kept. The comparison below matches the two.
  const Font koi1251 = import(koi8r, {}, "k1251.sam");
  const Font koiOwn = import(koi8r, {"--codepage", "font"}, "kown.sam");
  EXPECT_EQ(unicode1251.Codes, CodePage::Windows1251);
  EXPECT_EQ(unicode866.Codes, CodePage::Cp866);
  EXPECT_EQ(koi1251.Codes, CodePage::Windows1251);
  EXPECT_EQ(koiOwn.Codes, CodePage::Koi8R);
  // А, а, Ж and the box drawing ─.
  for (const auto& [code866, code1251] : {std::pair{0x80, 0xC0}, {0xA0, 0xE0}, {0x86, 0xC6}})
    EXPECT_EQ(unicode866.GlyphSet[code866], unicode1251.GlyphSet[code1251]) << code866;
  EXPECT_NE(unicode866.GlyphSet[0xC4], DotMatrix{}) << "U+2500 at 0xC4";
  // The same three letters again: А is 0xE1 in KOI8-R and 0xC0 in windows-1251, so equal glyphs at
  // these codes show that the first import moved them and the second did not.
  for (const auto& [codeKoi, code1251] : {std::pair{0xE1, 0xC0}, {0xC1, 0xE0}, {0xF6, 0xC6}})
    EXPECT_EQ(koiOwn.GlyphSet[codeKoi], koi1251.GlyphSet[code1251]) << codeKoi;
  EXPECT_NE(koiOwn.GlyphSet[0x80], DotMatrix{}) << "U+2500 at 0x80";

  // The arguments are valid here, and only the font's content rules the request out, so the status
  // is 1 and not the 2 of a usage error.
  const ProcessResult own = RunConverter({terminus, "--codepage", "font", "-o", dir + "/x.sam"});
  EXPECT_EQ(own.status, 1);
  EXPECT_NE(own.err.find(terminus + ": шрифт в Unicode: своей кодовой страницы у него нет"),
            std::string::npos)
      << own.err;
  EXPECT_FALSE(FileExists(dir + "/x.sam"));
}

// The preview maps its text through the set's page.
TEST(ConvertCodePage, ThePreviewMapsThroughThePage) {
  const std::string dir = FreshTestDirectory();
  // All 256 glyphs are there, so the refusal below can come only from the page: us-ascii has no
  // code for Ж, whatever the set holds.
  Font ws = RandomSet(5, 7, 256, 3);
  ws.Codes = CodePage::UsAscii;
  WriteBytes(dir + "/ascii.sam", WriteSetFile(ws));
  const ProcessResult refused = RunConverter({dir + "/ascii.sam", "--preview", "AЖ"});
  EXPECT_NE(refused.status, 0);
  EXPECT_NE(refused.err.find("has no code in us-ascii"), std::string::npos) << refused.err;
  // The same dots under cp866 give Ж the code 0x86, and the preview succeeds.
  ws.Codes = CodePage::Cp866;
  WriteBytes(dir + "/cp866.sam", WriteSetFile(ws));
  const ProcessResult zhe = RunConverter({dir + "/cp866.sam", "--preview", "Ж"});
  ASSERT_EQ(zhe.status, 0) << zhe.err;
  // The glyph of 0x86, cp866's Ж, drawn as the set holds it.
  std::string expected;
  // The set is indexed by code, column and row, while the preview prints row by row, so the rows
  // form the outer loop. The result is 7 lines of 5 signs, with # for a dot.
  for (int r = 0; r < 7; ++r) {
    for (int c = 0; c < 5; ++c) expected += ws.GlyphSet[0x86][c][r] ? '#' : '.';
    expected += '\n';
  }
  EXPECT_EQ(zhe.out, expected);
}

}  // namespace
