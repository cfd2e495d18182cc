// Bitmap fonts through the real converter: a font file in, BDF and Adafruit
// GFX out, and the command-line errors of both.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli_support.h"
#include "formats/bdf.h"
#include "formats/gfx.h"
#include "formats/set_file.h"

namespace {

// Builds two upper-case digits, the high four bits first: 0x98 gives digits[9] and digits[8], so
// "0x98". Two digits cover the codes 0 to 255.
std::string Hex(int code) {
  const char* digits = "0123456789ABCDEF";
  return std::string{'0', 'x', digits[code >> 4], digits[code & 15]};
}
// A range of one code is written as that code alone: (0xFF, 0xFF) gives "0xFF", while (4, 0x97)
// gives "0x04-0x97". The result is compared with the converter's message character by character,
// so the form must match exactly.
std::string CodeRange(int first, int last) {
  return first == last ? Hex(first) : Hex(first) + "-" + Hex(last);
}

// What a set looks like after a trip through a font: 256 codes, nothing at
// 0x98 (no character) or beyond the old count, and the codes beyond it,
// which the font lacks, absent.
Font AfterFontTrip(const Font& ws) {
  // Works on a copy, so the caller can still compare the original set with other outputs after
  // this call.
  Font back = ws;
  back.KS = 256;
  for (int g = 0; g < 256; ++g) {
    // A glyph at 0x98 is dropped even when the set reaches that code: Windows-1251 has no
    // character there, so a BDF has no code point to carry it under.
    if (g >= ws.KS || g == 0x98) back.GlyphSet[g] = {};
    // 0x98 is blank but not marked absent, since no font could supply it. A set of 100 codes thus
    // comes back with 156 blank places, 100 to 255, of which 155 are absent.
    if (g >= ws.KS && g != 0x98) back.Absent.set(static_cast<size_t>(g));
  }
  return back;
}

// Each row makes three legs: set to BDF, BDF to a set of 256 codes, and that set to BDF and back.
// The first leg checks the written file, the second the blanks and the note about missing codes,
// the third that a further trip changes nothing.
TEST(ConvertFonts, SetsComeBackThroughBdf) {
  const std::string dir = FreshTestDirectory();
  unsigned seed = 5;
  // Only the first element names std::tuple; the braces after it are converted to that type. The
  // counts cover a full set, one that ends below 0x98 and one of a few codes.
  for (auto [x, y, ks] : {std::tuple{5, 7, 256}, {16, 16, 256}, {3, 12, 100}, {9, 4, 4}}) {
    const std::string label = std::to_string(x) + "x" + std::to_string(y);
    SCOPED_TRACE(label);
    const Font ws = RandomSet(x, y, ks, seed++);
    WriteBytes(dir + "/set.sam", WriteSetFile(ws));
    const ProcessResult out =
        RunConverter({dir + "/set.sam", "-o", dir + "/set.bdf", "--name", "Probe"});
    ASSERT_EQ(out.status, 0) << out.err;
    // The program must add nothing to what the library writer gives for the same set, and the text
    // after --name must reach the font's name.
    EXPECT_EQ(ReadBytes(dir + "/set.bdf"), WriteBdfFile(ws, "Probe"));

    const ProcessResult in = RunConverter({dir + "/set.bdf", "-o", dir + "/back.sam"});
    ASSERT_EQ(in.status, 0) << in.err;
    EXPECT_EQ(ReadBytes(dir + "/back.sam"), WriteSetFile(AfterFontTrip(ws)));
    // The codes the set did not reach, but 0x98, are reported as missing.
    const int missing = 256 - ks - (ks <= 0x98 ? 1 : 0);
    // Leaves 0x98 out of the list by splitting the range around it. With ks 100 the text is
    // "0x64-0x97, 0x99-0xFF" and the number is 256 - 100 - 1 = 155; with ks 4 it is "0x04-0x97,
    // 0x99-0xFF" and 251. With ks 256 nothing is missing and the text is not used.
    const std::string codes = ks > 0x98    ? CodeRange(ks, 0xFF)
                              : ks == 0x98 ? "0x99-0xFF"
                                           : CodeRange(ks, 0x97) + ", 0x99-0xFF";
    // The whole of stderr is compared, so a full set must convert without a word, and a short one
    // with this single line.
    EXPECT_EQ(in.err, missing == 0 ? std::string()
                                   : "rastrion-convert: " + dir + "/set.bdf: кодов без символа: " +
                                         std::to_string(missing) + " (" + codes + ")\n");
    // The absent codes stay out of a BDF written again, and come back absent.
    const ProcessResult again = RunConverter({dir + "/back.sam", "-o", dir + "/again.bdf"});
    ASSERT_EQ(again.status, 0) << again.err;
    const std::string bdf = ReadBytes(dir + "/again.bdf");
    // The full set of 256 codes is written as 255 characters, one less for 0x98, and the sets of
    // 100 and 4 as 100 and 4. The line breaks on both sides keep a count from matching as part of
    // a longer number.
    EXPECT_NE(bdf.find("\nCHARS " + std::to_string(ks - (ks > 0x98 ? 1 : 0)) + "\n"),
              std::string::npos);
    // Looks for each code past the old count under its Unicode value, as a BDF numbers characters
    // that way. A code with no character has no value to look for and is passed over. The closing
    // line break keeps 102 from matching inside 1025.
    for (int code = ks; code < 256; ++code)
      if (const auto c = CodeToUnicode(CodePage::Windows1251, code)) {
        EXPECT_EQ(bdf.find("\nENCODING " + std::to_string(*c) + "\n"), std::string::npos) << code;
      }
    const ProcessResult twice = RunConverter({dir + "/again.bdf", "-o", dir + "/twice.sam"});
    ASSERT_EQ(twice.status, 0) << twice.err;
    // The first trip has already settled the blanks and the absent codes, so the second must give
    // back the same bytes.
    EXPECT_EQ(ReadBytes(dir + "/twice.sam"), ReadBytes(dir + "/back.sam"));
  }
}

// Both outputs end in .h, so the extension alone does not choose the format: --format gfx asks for
// the GFX font, and without it the same set becomes a C array.
TEST(ConvertFonts, GfxHeaderIsTheCoreWritersAndPlainHeadersStayCArrays) {
  const std::string dir = FreshTestDirectory();
  const Font ws = RandomSet(6, 9, 256, 77);
  WriteBytes(dir + "/set.sam", WriteSetFile(ws));
  const ProcessResult gfx =
      RunConverter({dir + "/set.sam", "-o", dir + "/my font.h", "--format", "gfx"});
  ASSERT_EQ(gfx.status, 0) << gfx.err;
  // The font's name comes from the output file's name, and the space in it becomes an underscore
  // so that it can stand as a C identifier.
  EXPECT_EQ(ReadBytes(dir + "/my font.h"), WriteGfxFont(ws, "my_font"));
  const ProcessResult plain = RunConverter({dir + "/set.sam", "-o", dir + "/plain.h"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_NE(ReadBytes(dir + "/plain.h").find("const unsigned char plain[]"), std::string::npos);
}

TEST(ConvertFonts, RealFontsConvertAndSizeIsChecked) {
  const std::string dir = FreshTestDirectory();
  const ProcessResult pcf =
      RunConverter({"/usr/share/fonts/X11/misc/5x7.pcf.gz", "-o", dir + "/5x7.sam", "--size", "7"});
  ASSERT_EQ(pcf.status, 0) << pcf.err;
  // Eleven characters are just the first three lines: "256\r\n" takes five, "5\r\n" and "7\r\n"
  // three each. They give the count of codes, the width and the height, and the height agrees with
  // the --size asked for.
  EXPECT_EQ(ReadBytes(dir + "/5x7.sam").substr(0, 11), "256\r\n5\r\n7\r\n");

  const ProcessResult psf =
      RunConverter({"/usr/share/consolefonts/Uni2-Terminus16.psf.gz", "--preview", "Ж"});
  ASSERT_EQ(psf.status, 0) << psf.err;
  // Sixteen rows of eight dots, the font's own cell. The letter is outside ASCII, so the match
  // also shows that the argument's UTF-8 and the font's Unicode table lead to the same glyph.
  EXPECT_EQ(psf.out,
            "........\n........\n#..#..#.\n#..#..#.\n#..#..#.\n.#.#.#..\n..###...\n.#.#.#..\n"
            "#..#..#.\n#..#..#.\n#..#..#.\n#..#..#.\n........\n........\n........\n........\n");
}

// Status 2 stands for a command that cannot be right, such as a bad option value or extension, and
// status 1 for a well-formed command whose input file is refused.
TEST(ConvertFonts, WrongFontCommandsAreRefusedAndWriteNothing) {
  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/set.sam", WriteSetFile(RandomSet(5, 7, 4, 3)));
  WriteBytes(dir + "/text.bdf", "not a font\n");
  const std::string big = dir + "/big.psf";
  // Builds a PSF2 font by hand: four magic bytes and seven 32-bit numbers make 32 bytes, which is
  // the header size the second number states. The last two numbers are the height and width, 72
  // each, and it is these that the refusal quotes.
  std::string psf = "\x72\xB5\x4A\x86";
  // PSF2 numbers are little-endian, so the lowest byte goes first: 200 becomes C8 00 00 00.
  for (uint32_t value : {0u, 32u, 0u, 1u, 200u, 72u, 72u})
    for (int i = 0; i < 4; ++i) psf.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  psf.append(200, '\0');
  WriteBytes(big, psf);
  // Some rows hold two reasons to fail and fix which one is told. The text.bdf row with --size 0
  // gets the option error although the file is no font, and set.sam.gz is refused for its
  // extension although no such file is written here.
  struct Row {
    std::vector<std::string> args;
    int status;
    std::string message;
  } rows[] = {
      {{dir + "/set.sam", "--size", "7", "-o", dir + "/out.heh"},
       2,
       "--size goes with --font or a font input only"},
      {{dir + "/text.bdf", "--size", "0", "-o", dir + "/out.heh"},
       2,
       "--size: '0' is not a number from 1 to 255"},
      {{dir + "/set.sam", "-o", dir + "/out.c", "--format", "gfx"},
       2,
       "--format gfx needs a .h output"},
      {{dir + "/set.sam", "-o", dir + "/out.h", "--format", "u8g2"},
       2,
       "--format u8g2 needs a .c output"},
      {{dir + "/set.sam", "-o", dir + "/out.h", "--format", "lvgl"},
       2,
       "--format lvgl needs a .c output"},
      {{dir + "/set.sam", "-o", dir + "/out.c", "--format", "lv"},
       2,
       "--format: 'lv' is not a format (gfx, max7219, hd44780, u8g2, u8x8, lvgl)"},
      {{dir + "/set.sam", "-o", dir + "/out.c", "--format", "lvgl", "--lvgl", "7"},
       2,
       "--lvgl: '7' is neither 8 nor 9"},
      {{dir + "/set.sam", "-o", dir + "/out.c", "--format", "u8g2", "--lvgl", "8"},
       2,
       "--lvgl goes with --format lvgl only"},
      {{dir + "/set.sam", "-o", dir + "/out.c", "--encoding", "codes"},
       2,
       "--encoding goes with --format u8g2 only"},
      {{dir + "/set.sam", "-o", dir + "/out.c", "--format", "u8g2", "--encoding", "ascii"},
       2,
       "--encoding: 'ascii' is neither unicode nor codes"},
      {{dir + "/set.sam", "-o", dir + "/out.pcf"},
       2,
       dir + "/out.pcf: unknown output extension (expected .sam, .heh, .heb, .h, .c, .bdf, .hex or .png)"},
      {{dir + "/set.sam", "-o", dir + "/out.bdf.gz"},
       2,
       dir + "/out.bdf.gz: unknown output extension (expected .sam, .heh, .heb, .h, .c, .bdf, .hex or .png)"},
      {{dir + "/set.sam.gz", "-o", dir + "/out.bdf"},
       2,
       dir + "/set.sam.gz: unknown input extension (expected .sam, .heh, .heb, .h, .c, .bdf, "
             ".pcf, .otb, .psf, .psfu, .hex, .fon, .fnt or .png, a font also with .gz)"},
      {{dir + "/text.bdf", "-o", dir + "/out.heh"},
       1,
       dir + "/text.bdf: не шрифт BDF, PCF, OTB или PSF"},
      {{big, "-o", dir + "/out.heh"}, 1, big + ": шрифт 72x72: больше 64x64"},
  };
  for (const Row& row : rows) {
    const ProcessResult result = RunConverter(row.args);
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch; the row's message
    // tells which one failed.
    EXPECT_EQ(result.status, row.status) << row.message;
    EXPECT_EQ(result.err, "rastrion-convert: " + row.message + "\n");
  }
  // One look after all the rows is enough, as they share the directory: a file left by any of them
  // would show next to the three inputs.
  EXPECT_EQ(DirectoryNames(dir), (std::vector<std::string>{"big.psf", "set.sam", "text.bdf"}));
}

// The usual names of upstream console fonts and of packed BDFs.
TEST(ConvertFonts, PsfuAndPackedBdfAreFonts) {
  const std::string dir = FreshTestDirectory();
  // The bytes are taken still packed, so the copy under the .psfu.gz name is the same font and
  // only its name is new to the converter.
  const std::string psf = ReadBytes("/usr/share/consolefonts/Uni2-Terminus16.psf.gz");
  WriteBytes(dir + "/ohsnap.psfu.gz", psf);
  const ProcessResult packed = RunConverter({dir + "/ohsnap.psfu.gz", "-o", dir + "/a.sam"});
  EXPECT_EQ(packed.status, 0) << packed.err;
  ASSERT_EQ(RunConverter({dir + "/a.sam", "-o", dir + "/a.bdf"}).status, 0);
  const ProcessResult bdf = RunConverter({dir + "/a.bdf", "-o", dir + "/b.sam"});
  ASSERT_EQ(bdf.status, 0) << bdf.err;
  const ProcessResult unpacked =
      RunConverter({"/usr/share/consolefonts/Uni2-Terminus16.psf.gz", "--preview", "A"});
  // Needs the a.bdf written above. The -k keeps it beside the new a.bdf.gz, and the && makes the
  // status zero only if both the packing and the unpacking succeed.
  ASSERT_EQ(std::system(("gzip -k " + dir + "/a.bdf && gzip -dc " + dir + "/ohsnap.psfu.gz > " +
                         dir + "/ohsnap.psfu")
                            .c_str()),
            0);
  // These two files hold the font packed as BDF and unpacked as PSF, so both must draw the letter
  // just as the installed font does.
  for (const char* name : {"/a.bdf.gz", "/ohsnap.psfu"}) {
    const ProcessResult result = RunConverter({dir + name, "--preview", "A"});
    EXPECT_EQ(result.status, 0) << name << ": " << result.err;
    EXPECT_EQ(result.out, unpacked.out) << name;
  }
}

TEST(ConvertFonts, HelpNamesTheFontFormats) {
  const ProcessResult help = RunConverter({"--help"});
  // The run of spaces in the .bdf entry is part of the match, so a change in the column layout of
  // the help text needs a change here too.
  for (const char* text :
       {".pcf.gz", ".bdf.gz", ".psfu", ".otb", "--format gfx", ".bdf        BDF 2.1",
        "--font-file FILE", "--face K", ".ttc"})
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
}

}  // namespace

// The X fonts of the pages added later are taken in their page, and a
// vendor's registry keeps the font's codes under page none and says so.
TEST(ConvertFonts, TheXFontsOfEveryPageAndOfAVendorsRegistryAreTaken) {
  const std::string dir = FreshTestDirectory();
  const std::string fonts = "/usr/share/fonts/X11/";
  const struct {
    const char* font;
    const char* page;  // the set's page with --codepage font
    const char* note;  // in the converter's notes
  } rows[] = {
      {"misc/5x7-ISO8859-3", "iso-8859-3", ""},
      {"misc/5x7-ISO8859-8", "iso-8859-8", ""},
      {"misc/5x7-ISO8859-10", "iso-8859-10", ""},
      {"misc/10x20-ISO8859-11", "iso-8859-11", ""},
      {"misc/5x7-ISO8859-14", "iso-8859-14", ""},
      {"misc/ter-u12n_pt154", "pt154", ""},
      {"75dpi/tech14", "none",
       "кодировка шрифта «DEC-DECtech» программе не известна: глиф кода n шрифта стоит на коде "
       "n, кодовая страница none"},
      {"misc/olcursor", "none", "кодировка шрифта «SunOLcursor-1» программе не известна"},
  };
  for (const auto& row : rows) {
    // Cuts the font's folder off the output name, five characters for "misc/" and six for
    // "75dpi/", told apart by the first letter. With the folder kept, the output would point into
    // a subdirectory that the test does not create. A row from another folder needs its own length
    // here.
    const std::string out = dir + "/" + std::string(row.font).substr(row.font[0] == 'm' ? 5 : 6);
    const ProcessResult result =
        RunConverter({fonts + row.font + ".pcf.gz", "--codepage", "font", "-o", out + ".sam"});
    ASSERT_EQ(result.status, 0) << row.font << ": " << result.err;
    // The line end is part of the match, so a page whose name only begins with the expected one
    // does not pass.
    EXPECT_NE(ReadBytes(out + ".sam").find(std::string("codepage ") + row.page + "\r\n"),
              std::string::npos)
        << row.font;
    EXPECT_NE(result.err.find(row.note), std::string::npos) << row.font << ": " << result.err;
  }
}

// A font none of whose glyphs takes a code of the set is refused with the
// way out, and nothing is written; the way out takes it.
TEST(ConvertFonts, AnImportThatPlacesNothingIsRefusedAndWritesNothing) {
  // Each row is run once as given and must fail. Where the message offers an option, the same
  // input is run again with it and must succeed, so the advice in the message is tested along with
  // its wording.
  const std::string dir = FreshTestDirectory();
  const std::string devanagari = "/usr/share/fonts/X11/misc/cudevnag12.pcf.gz";
  // ISO 8859-7 with Greek letters only, and a font in Unicode of a snowman.
  std::string greek =
      "STARTFONT 2.1\nFONT -Test-Greek-Medium-R-Normal--7-70-72-72-C-50-ISO8859-7\nSIZE 7 72 "
      "72\nFONTBOUNDINGBOX 5 7 0 0\nSTARTPROPERTIES 4\nFONT_ASCENT 7\nFONT_DESCENT "
      "0\nCHARSET_REGISTRY \"ISO8859\"\nCHARSET_ENCODING \"7\"\nENDPROPERTIES\nCHARS 1\n"
      "STARTCHAR alpha\nENCODING 225\nSWIDTH 500 0\nDWIDTH 5 0\nBBX 5 7 0 0\nBITMAP\n"
      "F8\n88\n88\n88\n88\n88\nF8\nENDCHAR\nENDFONT\n";
  // The second font is the first with its registry and its one code replaced. Code 225 is the
  // Greek alpha of ISO 8859-7, which Windows-1251 lacks; 9731 is a Unicode value that cp866 lacks.
  std::string box = greek;
  // Each replacement changes the first match only, so the quotes matter: they lead the second pair
  // past the FONT line to the property. A text that is not found would make replace throw, so the
  // pairs must follow any edit of the font above.
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"ISO8859-7", "ISO10646-1"},
                                 {"\"ISO8859\"", "\"ISO10646\""},
                                 {"ENCODING \"7\"", "ENCODING \"1\""},
                                 {"ENCODING 225", "ENCODING 9731"}})  // ☃
    box.replace(box.find(from), from.size(), to);
  WriteBytes(dir + "/greek.bdf", greek);
  WriteBytes(dir + "/box.bdf", box);
  const struct {
    std::string input;
    std::vector<std::string> options;
    std::string message;
    std::vector<std::string> wayOut;  // options that take it; none: nothing does
  } rows[] = {
      {dir + "/greek.bdf",
       {},
       dir + "/greek.bdf: ни одного символа шрифта нет в кодовой странице windows-1251; "
             "--codepage font возьмёт страницу шрифта iso-8859-7",
       {"--codepage", "font"}},
      {dir + "/box.bdf",
       {"--codepage", "cp866"},
       dir + "/box.bdf: ни одного символа шрифта нет в кодовой странице cp866; --codepage "
             "unicode возьмёт все его символы",
       {"--codepage", "unicode"}},
      {devanagari, {}, devanagari + ": ни один код шрифта не меньше 256", {}},
  };
  for (const auto& row : rows) {
    std::vector<std::string> args{row.input, "-o", dir + "/out.sam"};
    args.insert(args.end(), row.options.begin(), row.options.end());
    const ProcessResult result = RunConverter(args);
    EXPECT_EQ(result.status, 1) << row.input;
    EXPECT_EQ(result.err, "rastrion-convert: " + row.message + "\n");
    EXPECT_FALSE(FileExists(dir + "/out.sam")) << row.input;
    // The Devanagari font has no option that would take it, so its row ends with the refusal.
    if (row.wayOut.empty()) continue;
    std::vector<std::string> taken{row.input, "-o", dir + "/taken.sam"};
    taken.insert(taken.end(), row.wayOut.begin(), row.wayOut.end());
    EXPECT_EQ(RunConverter(taken).status, 0) << row.input;
    EXPECT_TRUE(FileExists(dir + "/taken.sam")) << row.input;
    // Removed so that the check for taken.sam in a later row can be met only by that row's own
    // run.
    std::remove((dir + "/taken.sam").c_str());
  }
}
