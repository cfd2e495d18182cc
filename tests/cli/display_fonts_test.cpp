// The converter's u8g2 and LVGL fonts: a u8g2 .c that compiles as C and C++
// beside its header and holds U8g2FontBytes exactly, under characters or
// codes; an LVGL .c for either version.

#include <gtest/gtest.h>

#include "cli_support.h"
#include "formats/lvgl.h"
#include "formats/max7219.h"
#include "formats/set_file.h"
#include "formats/u8g2.h"
#include "text/language.h"

namespace {

// Prints the array's bytes, one a line, through the declaration only.
const char kPrintBytes[] =
    "#include <stdio.h>\n#include \"glyphs.h\"\n"
    "int main(void) {\n  unsigned long i;\n"
    "  for (i = 0; i < %s; ++i) printf(\"%%d\\n\", glyphs[i]);\n  return 0;\n}\n";

TEST(ConvertU8g2, TheFontCompilesWithItsHeaderAndHoldsItsBytes) {
  const std::string dir = FreshTestDirectory();
  Font ws = RandomSet(9, 14, 256, 31);
  ws.Codes = CodePage::Cp866;
  ws.SetAscent(11);
  for (int g = 0; g < 256; ++g) ws.SetWidth(g, 3 + g % 7);
  WriteBytes(dir + "/in.sam", WriteSetFile(ws));
  for (const bool setCodes : {false, true}) {
    std::vector<std::string> args = {dir + "/in.sam", "-o",      dir + "/glyphs.c", "--format",
                                     "u8g2",          "--range", "32-255"};
    if (setCodes) args.insert(args.end(), {"--encoding", "codes"});
    const ProcessResult convert = RunConverter(args);
    ASSERT_EQ(convert.status, 0) << convert.err;
    const std::vector<uint8_t> bytes = U8g2FontBytes(ws, setCodes, CodeRange{32, 255});
    char main[512];
    std::snprintf(main, sizeof main, kPrintBytes, std::to_string(bytes.size()).c_str());
    WriteBytes(dir + "/main.c", main);
    WriteBytes(dir + "/main.cpp", main);
    const std::string flags = " -Wall -Wextra -Werror -pedantic ";
    const ProcessResult build = RunShell("cd " + ShellQuoted(dir) + " && cc -std=c99" + flags +
                                         "-c glyphs.c && cc -std=c99" + flags +
                                         "main.c glyphs.o -o print_c && c++ -std=c++17" + flags +
                                         "main.cpp glyphs.o -o print_cxx");
    ASSERT_EQ(build.status, 0) << build.err;
    for (const char* program : {"/print_c", "/print_cxx"}) {
      const ProcessResult printed = RunShell(ShellQuoted(dir + program));
      ASSERT_EQ(printed.status, 0) << printed.err;
      std::string expected;
      for (uint8_t b : bytes) expected += std::to_string(b) + "\n";
      EXPECT_EQ(printed.out, expected) << program << (setCodes ? " codes" : " characters");
    }
    // Cyrillic goes to u8g2's Unicode part, unless the codes are kept.
    const std::string source = ReadBytes(dir + "/glyphs.c");
    EXPECT_EQ(source.find("under the Unicode characters") != std::string::npos, !setCodes);
    EXPECT_NE(source.find("U8G2_FONT_SECTION(\"glyphs\")"), std::string::npos);
  }
}

TEST(ConvertU8g2, AGlyphPastItsRecordIsRefusedBeforeAnythingIsWritten) {
  const std::string dir = FreshTestDirectory();
  Font ws = RandomSet(32, 32, 100, 5);
  for (int i = 0; i < 32 * 32; ++i)
    ws.GlyphSet[65][i % 32][i / 32] = i % 5 == 1 || i % 5 == 4 ? 1 : 0;
  WriteBytes(dir + "/in.sam", WriteSetFile(ws));
  const ProcessResult convert =
      RunConverter({dir + "/in.sam", "-o", dir + "/f.c", "--format", "u8g2"});
  EXPECT_EQ(convert.status, 2);
  EXPECT_NE(convert.err.find("f.c: глиф 65 0x41 U+0041 'A' не укладывается в 255 байт глифа u8g2"),
            std::string::npos)
      << convert.err;
  EXPECT_FALSE(FileExists(dir + "/f.c"));
  EXPECT_FALSE(FileExists(dir + "/f.h"));
}

}  // namespace

namespace {

// An LVGL font is the writer's text, for LVGL 9 or 8, and comes alone.
TEST(ConvertLvgl, TheFontIsTheWritersTextForEitherVersion) {
  const std::string dir = FreshTestDirectory();
  Font ws = RandomSet(7, 11, 256, 12);
  ws.Codes = CodePage::Koi8R;
  WriteBytes(dir + "/in.sam", WriteSetFile(ws));
  for (const int version : {9, 8}) {
    const ProcessResult convert =
        RunConverter({dir + "/in.sam", "-o", dir + "/lv.c", "--format", "lvgl", "--lvgl",
                      std::to_string(version), "--range", "32-255"});
    ASSERT_EQ(convert.status, 0) << convert.err;
    EXPECT_EQ(ReadBytes(dir + "/lv.c"),
              WriteLvglFont(ws, "lv", "rastrion-convert", version, false, CodeRange{32, 255}));
    EXPECT_FALSE(FileExists(dir + "/lv.h"));
  }
}

}  // namespace

namespace {

// A GFX header and a C array source as input give back the set they were
// written from; one that is no font is refused with the reason.
TEST(ConvertFirmwareFont, GfxHeadersAndCArraysAreInputs) {
  const std::string dir = FreshTestDirectory();
  Font ws = RandomSet(11, 13, 180, 8);
  ws.Codes = CodePage::Iso8859_5;
  ws.SetAscent(10);
  for (int g = 0; g < 180; ++g) ws.SetWidth(g, 2 + g % 9);
  WriteBytes(dir + "/in.sam", WriteSetFile(ws));
  ASSERT_EQ(RunConverter({dir + "/in.sam", "-o", dir + "/g.h", "--format", "gfx"}).status, 0);
  ASSERT_EQ(RunConverter({dir + "/in.sam", "-o", dir + "/a.c", "--layout", "GHS"}).status, 0);
  for (const char* input : {"/g.h", "/a.c"}) {
    const ProcessResult back =
        RunConverter({dir + input, "-o", dir + "/back.sam", "--layout", "VLS"});
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(ReadBytes(dir + "/back.sam"), WriteSetFile(ws)) << input;
  }
  WriteBytes(dir + "/main.c", "int main(void) { return 0; }\n");
  const ProcessResult refused = RunConverter({dir + "/main.c", "-o", dir + "/x.sam"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find(dir + "/main.c: не шрифт: нет ни GFXfont, ни NAME_BYTES_PER_GLYPH"),
            std::string::npos)
      << refused.err;
  EXPECT_FALSE(FileExists(dir + "/x.sam"));
}

TEST(ConvertFirmwareFont, Max7219TablesAreInputsInTheirPageOrTheOneGiven) {
  const std::string dir = FreshTestDirectory();
  Font ws = RandomSet(9, 8, 256, 12);
  ws.Codes = CodePage::Cp866;
  ws.SetAscent(6);
  for (int g = 0; g < 256; ++g) ws.SetWidth(g, 1 + g % 9);
  // A table holds each glyph's columns up to its width.
  for (int g = 0; g < 256; ++g)
    for (int c = ws.Width(g); c < kMaxDots; ++c) ws.GlyphSet[g].Bits(c) = 0;
  WriteBytes(dir + "/in.sam", WriteSetFile(ws));
  ASSERT_EQ(RunConverter({dir + "/in.sam", "-o", dir + "/m.h", "--format", "max7219"}).status, 0);
  const ProcessResult back = RunConverter({dir + "/m.h", "-o", dir + "/back.sam"});
  ASSERT_EQ(back.status, 0) << back.err;
  EXPECT_EQ(ReadBytes(dir + "/back.sam"), WriteSetFile(ws));

  WriteBytes(dir + "/lib.h",
             "MD_MAX72XX::fontType_t PROGMEM f[] = { 'F', 1, 65, 65, 8, 3, 126, 9, 126 };\n");
  for (const bool given : {false, true}) {
    std::vector<std::string> args = {dir + "/lib.h", "-o", dir + "/lib.sam"};
    if (given) args.insert(args.end(), {"--codepage", "cp866"});
    const ProcessResult library = RunConverter(args);
    ASSERT_EQ(library.status, 0) << library.err;
    Font set;
    ASSERT_TRUE(ReadSetFile(set, ReadBytes(dir + "/lib.sam"), nullptr).loaded());
    EXPECT_EQ(set.Codes, given ? CodePage::Cp866 : CodePage::Windows1252);
    EXPECT_EQ(set.X, 3);
    EXPECT_EQ(set.KS, 66);
    EXPECT_EQ(set.Ascent(), 7);
  }
  WriteBytes(dir + "/bad.h",
             "MD_MAX72XX::fontType_t PROGMEM f[] = { 'F', 1, 65, 65, 8, 3, 126 };\n");
  const ProcessResult refused = RunConverter({dir + "/bad.h", "-o", dir + "/bad.sam"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find(dir + "/bad.h: символ 65: ширина 3 выходит за конец таблицы"),
            std::string::npos)
      << refused.err;
  EXPECT_FALSE(FileExists(dir + "/bad.sam"));
}

}  // namespace

namespace {

// An LVGL font back into a set: ours into the very set, through the page it
// was written in, and with --codepage unicode into a Unicode set; a font of
// two bits a pixel through --threshold, with the note.
TEST(ConvertLvgl, AFontReadsBackThroughTheConverter) {
  const std::string dir = FreshTestDirectory();
  Font ws = RandomSet(8, 12, 256, 38);
  ws.SetAscent(10);
  for (int g = 0; g < 256; ++g) ws.SetWidth(g, 2 + g % 7);
  // U+0000 and the tab are no glyphs of LVGL's, nor Windows-1251's 0x98.
  for (int code : {0, 9, 0x98}) ws.GlyphSet[code] = {}, ws.SetWidth(code, ws.X);
  ws.Absent.set(0), ws.Absent.set(9);
  WriteBytes(dir + "/in.sam", WriteSetFile(ws));
  for (const char* version : {"9", "8"}) {
    ASSERT_EQ(RunConverter({dir + "/in.sam", "-o", dir + "/f.c", "--format", "lvgl", "--lvgl",
                            version})
                  .status,
              0);
    const ProcessResult back = RunConverter({dir + "/f.c", "-o", dir + "/back.sam"});
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(ReadBytes(dir + "/back.sam"), ReadBytes(dir + "/in.sam")) << version;
    const ProcessResult unicode =
        RunConverter({dir + "/f.c", "--codepage", "unicode", "-o", dir + "/u.sam"});
    ASSERT_EQ(unicode.status, 0) << unicode.err;
    Font set;
    ASSERT_TRUE(ReadSetFile(set, ReadBytes(dir + "/u.sam"), {}).loaded());
    EXPECT_TRUE(set.IsUnicode());
    EXPECT_EQ(set.KS, 253);
  }
  // 2 bits a pixel: 0xE4 is the values 3 2 1 0, opacity 255 170 85 0.
  std::string font = ReadBytes(dir + "/f.c");
  const auto swap = [&](const std::string& from, const std::string& to) {
    const size_t at = font.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    font.replace(at, from.size(), to);
  };
  swap(".bpp = 1,", ".bpp = 2,");
  // Twice the bits a glyph: the bitmap grows by as much again.
  std::string more;
  for (int i = 0; i < 4000; ++i) more += "0xE4, ";
  swap(",\n};\n\nstatic const lv_font_fmt_txt_glyph_dsc_t", ",\n" + more + "\n};\n\nstatic const lv_font_fmt_txt_glyph_dsc_t");
  WriteBytes(dir + "/two.c", font);
  for (const auto& [threshold, shown] :
       {std::pair{"", "128 "}, {"85", "85 "}, {"255", "255 "}}) {
    std::vector<std::string> args = {dir + "/two.c", "-o", dir + "/two.sam"};
    if (*threshold) args.insert(args.end(), {"--threshold", threshold});
    const ProcessResult read = RunConverter(args);
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_NE(read.err.find(std::string(shown) + InLanguage("из 255", "of 255")), std::string::npos)
        << read.err;
    EXPECT_NE(read.err.find("(--threshold)"), std::string::npos) << read.err;
  }
}

}  // namespace
