// The C output compiled by the system's C compiler: the program it makes
// prints the array, and the bytes must be those of the HEX export.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_support.h"
#include "formats/set_file.h"
#include "model/byte_layout.h"

namespace {

struct CArrayCase {
  const char* label;
  int x;
  int y;
  int ks;
  const char* layout;
  const char* fileName;   // the output file, .h or .c
  const char* givenName;  // --name, or nullptr
  const char* arrayName;  // the name the array must get
};

void PrintTo(const CArrayCase& row, std::ostream* os) { *os << row.label; }

// Prints the four sizes, then every byte of the array, in decimal.
std::string MainProgram(const std::string& name, const std::string& include) {
  return "#include <stdio.h>\n#include \"" + include +
         "\"\n"
         "int main(void) {\n"
         "  unsigned long i;\n"
         "  printf(\"%d %d %d %d\\n\", " +
         name + "_WIDTH, " + name + "_HEIGHT, " + name + "_COUNT, " + name +
         "_BYTES_PER_GLYPH);\n"
         "  for (i = 0; i < sizeof " +
         name + "; ++i) printf(\"%d\\n\", " + name +
         "[i]);\n"
         "  return 0;\n"
         "}\n";
}

std::string Compiler(const std::string& program, const std::string& sources) {
  return program + " -std=c99 -Wall -Wextra -Werror -pedantic " + sources;
}

class ConvertCArray : public testing::TestWithParam<CArrayCase> {};

TEST_P(ConvertCArray, CompilesAndHoldsTheHexBytesOfEveryGlyph) {
  const CArrayCase& row = GetParam();
  const std::string dir = FreshTestDirectory();
  const Font ws = RandomSet(row.x, row.y, row.ks, static_cast<unsigned>(row.x * row.ks));
  WriteBytes(dir + "/in.sam", WriteSetFile(ws));
  std::vector<std::string> args = {dir + "/in.sam", "-o", dir + "/" + row.fileName, "--layout",
                                   row.layout};
  if (row.givenName) args.insert(args.end(), {"--name", row.givenName});
  const ProcessResult convert = RunConverter(args);
  ASSERT_EQ(convert.status, 0) << convert.err;

  const std::string file = row.fileName;
  const bool header = file.ends_with(".h");
  WriteBytes(dir + "/main.c", MainProgram(row.arrayName, file));
  const std::string quotedDir = ShellQuoted(dir);
  // A source must also stand alone as a translation unit of its own.
  if (!header) {
    const ProcessResult alone = RunShell("cd " + quotedDir + " && " +
                                         Compiler("cc", "-c " + ShellQuoted(file) + " -o alone.o"));
    ASSERT_EQ(alone.status, 0) << alone.err;
  }
  const ProcessResult build =
      RunShell("cd " + quotedDir + " && " + Compiler("cc", "main.c -o print_font"));
  ASSERT_EQ(build.status, 0) << build.err << ReadBytes(dir + "/" + file);
  const ProcessResult printed = RunShell(ShellQuoted(dir + "/print_font"));
  ASSERT_EQ(printed.status, 0) << printed.err;

  const LayoutMode mode = LayoutOf(row.layout);
  const int n = GlyphByteCount(ws.X, ws.Y, mode.orientation);
  std::istringstream in(printed.out);
  int width = 0, height = 0, count = 0, perGlyph = 0;
  in >> width >> height >> count >> perGlyph;
  EXPECT_EQ(width, row.x);
  EXPECT_EQ(height, row.y);
  EXPECT_EQ(count, row.ks);
  EXPECT_EQ(perGlyph, n);
  std::vector<int> bytes;
  for (int value; in >> value;) bytes.push_back(value);
  std::vector<int> expected;
  for (int g = 0; g < ws.KS; ++g)
    for (uint8_t byte : GlyphBytes(ws.GlyphSet[g], ws.X, ws.Y, mode)) expected.push_back(byte);
  EXPECT_EQ(bytes, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ConvertCArray,
    testing::Values(
        CArrayCase{"HeaderWithGivenName", 5, 7, 256, "VLS", "font.h", "font5x7", "font5x7"},
        CArrayCase{"HeaderOfASixteenBySixteenSet", 16, 16, 256, "GHR", "big.h", nullptr, "big"},
        CArrayCase{"HeaderOfTheLargestSet", 32, 32, 256, "VHR", "largest.h", nullptr, "largest"},
        CArrayCase{"SourceWithThreeBytesAColumn", 25, 17, 96, "GLS", "odd.c", nullptr, "odd"},
        CArrayCase{"SourceWithTwoBytesARow", 9, 3, 4, "VHS", "narrow.c", nullptr, "narrow"},
        CArrayCase{"SourceWithTwoBytesAColumn", 3, 9, 100, "GLR", "tall.c", "tall_font",
                   "tall_font"},
        CArrayCase{"NameFromAFileNameThatIsNoIdentifier", 8, 8, 32, "VLR", "5x7 font-v2.h", nullptr,
                   "font_5x7_font_v2"},
        CArrayCase{"NameFromAKeyword", 6, 6, 8, "VLS", "int.h", nullptr, "int_font"},
        CArrayCase{"NameFromATypeTheHeaderUses", 6, 6, 8, "VLS", "uint8_t.h", nullptr,
                   "uint8_t_font"}),
    [](const testing::TestParamInfo<CArrayCase>& info) { return info.param.label; });

TEST(ConvertCArrayText, GivesEveryGlyphsCodeAndGuardsTheHeader) {
  const std::string dir = FreshTestDirectory();
  const Font ws = RandomSet(5, 7, 256, 11);
  WriteBytes(dir + "/in.sam", WriteSetFile(ws));
  ASSERT_EQ(RunConverter({dir + "/in.sam", "-o", dir + "/font.h", "--name", "font"}).status, 0);
  const std::string text = ReadBytes(dir + "/font.h");
  for (const char* expected :
       {"/* 0 0x00 U+0000 */\n", "/* 32 0x20 U+0020 */\n", "/* 65 0x41 U+0041 'A' */\n",
        "/* 126 0x7E U+007E '~' */\n", "/* 127 0x7F U+007F */\n", "/* 192 0xC0 U+0410 */\n",
        "/* 255 0xFF U+044F */\n", "#pragma once\n#ifndef RASTRION_FONT_H\n",
        "#define RASTRION_FONT_H\n", "#endif /* RASTRION_FONT_H */\n",
        "RASTRION_EXTERN const unsigned char font[] PROGMEM RASTRION_SHARED = {\n",
        "#define font_WIDTH 5\n", "#define font_HEIGHT 7\n", "#define font_COUNT 256\n",
        "#define font_BYTES_PER_GLYPH 7\n"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  // One comment line for every glyph and no more.
  size_t comments = 0;
  for (size_t at = text.find("\n  /* "); at != std::string::npos; at = text.find("\n  /* ", at + 1))
    ++comments;
  EXPECT_EQ(comments, 256u);

  ASSERT_EQ(RunConverter({dir + "/in.sam", "-o", dir + "/font.c"}).status, 0);
  // A source has no include guard and defines its array once, plainly.
  const std::string source = ReadBytes(dir + "/font.c");
  EXPECT_EQ(source.find("#ifndef RASTRION_"), std::string::npos);
  EXPECT_EQ(source.find("#pragma once"), std::string::npos);
  EXPECT_NE(source.find("\nconst unsigned char font[] PROGMEM = {\n"), std::string::npos);

  // The character itself on request; any other value is refused.
  ASSERT_EQ(RunConverter({dir + "/in.sam", "-o", dir + "/utf8.c", "--comments", "utf8"}).status, 0);
  EXPECT_NE(ReadBytes(dir + "/utf8.c").find("/* 192 0xC0 U+0410 'А' */\n"), std::string::npos);
  const ProcessResult refused =
      RunConverter({dir + "/in.sam", "-o", dir + "/x.c", "--comments", "latin1"});
  EXPECT_NE(refused.status, 0);
  EXPECT_NE(refused.err.find("--comments: 'latin1' is neither ascii nor utf8"), std::string::npos)
      << refused.err;
}

// A set with metrics: the baseline and a table of widths beside the same
// glyph bytes, compiled and printed back.
TEST(ConvertCArrayText, MetricsComeAsABaselineAndATableOfWidths) {
  const std::string dir = FreshTestDirectory();
  Font ws = RandomSet(6, 9, 20, 12);
  WriteBytes(dir + "/plain.sam", WriteSetFile(ws));
  ws.SetAscent(7);
  for (int g = 0; g < 20; ++g) ws.SetWidth(g, 1 + g % 6);
  WriteBytes(dir + "/in.sam", WriteSetFile(ws));
  ASSERT_EQ(RunConverter({dir + "/in.sam", "-o", dir + "/m.h"}).status, 0);
  ASSERT_EQ(RunConverter({dir + "/plain.sam", "-o", dir + "/p.h", "--name", "m"}).status, 0);
  const std::string text = ReadBytes(dir + "/m.h");
  const std::string plain = ReadBytes(dir + "/p.h");
  const auto glyphs = [](const std::string& t) {
    return t.substr(t.find("const unsigned char m[]"),
                    t.find("};") - t.find("const unsigned char m[]"));
  };
  EXPECT_EQ(glyphs(text), glyphs(plain)) << "the glyph bytes are the same";
  EXPECT_EQ(plain.find("_widths"), std::string::npos) << "a set without metrics has none";
  WriteBytes(dir + "/main.c",
             "#include <stdio.h>\n#include \"m.h\"\n"
             "int main(void) {\n  unsigned long i;\n  printf(\"%d\\n\", m_BASELINE);\n"
             "  for (i = 0; i < sizeof m_widths; ++i) printf(\"%d\\n\", m_widths[i]);\n"
             "  return 0;\n}\n");
  const ProcessResult build =
      RunShell("cd " + ShellQuoted(dir) + " && " + Compiler("cc", "main.c -o print_metrics"));
  ASSERT_EQ(build.status, 0) << build.err << text;
  const ProcessResult printed = RunShell(ShellQuoted(dir + "/print_metrics"));
  std::string expected = "7\n";
  for (int g = 0; g < 20; ++g) expected += std::to_string(ws.Width(g)) + "\n";
  EXPECT_EQ(printed.out, expected);
}

// Firmware is often built as C++: the header must compile there too.
TEST(ConvertCArrayText, HeaderCompilesAsCxx) {
  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/in.sam", WriteSetFile(RandomSet(16, 8, 128, 13)));
  ASSERT_EQ(RunConverter({dir + "/in.sam", "-o", dir + "/glyphs.h"}).status, 0);
  WriteBytes(dir + "/use.cpp",
             "#include \"glyphs.h\"\n#include \"glyphs.h\"\n"
             "static_assert(sizeof glyphs == glyphs_COUNT * glyphs_BYTES_PER_GLYPH, \"size\");\n"
             "int main() { return glyphs[0] & 0; }\n");
  const ProcessResult build = RunShell("cd " + ShellQuoted(dir) +
                                       " && c++ -std=c++17 -Wall -Wextra -Werror -pedantic "
                                       "use.cpp -o use");
  EXPECT_EQ(build.status, 0) << build.err;
}

// From dir/in.sam: the C array arr.h, the GFX font gfx.h, and beside them
// an Adafruit_GFX.h with the library's two types, as the GFX header wants.
bool WriteBothHeaders(const std::string& dir) {
  WriteBytes(dir + "/Adafruit_GFX.h",
             "#include <stdint.h>\ntypedef struct { uint16_t bitmapOffset; uint8_t width, height, "
             "xAdvance; int8_t xOffset, yOffset; } GFXglyph;\ntypedef struct { uint8_t *bitmap; "
             "GFXglyph *glyph; uint16_t first, last; uint8_t yAdvance; } GFXfont;\n");
  return RunConverter({dir + "/in.sam", "-o", dir + "/arr.h", "--name", "arr"}).status == 0 &&
         RunConverter({dir + "/in.sam", "-o", dir + "/gfx.h", "--format", "gfx", "--name", "gfx"})
                 .status == 0;
}

// A header included from two source files links, and its tables are in the
// program once: the GFX font and the C array, in C and in C++.
TEST(FirmwareHeaders, TwoSourceFilesShareOneCopyOfTheTables) {
  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/in.sam", WriteSetFile(RandomSet(8, 8, 64, 14)));
  ASSERT_TRUE(WriteBothHeaders(dir));
  const std::string use = "#include \"arr.h\"\n#include \"gfx.h\"\n#include \"arr.h\"\n";
  WriteBytes(dir + "/a.c",
             use + "const void *a(void) { return arr; }\nint main(void) { return 0; }\n");
  WriteBytes(dir + "/b.c", use + "const void *b(void) { return gfx.bitmap; }\n");
  for (const char* language : {"c", "c++"}) {
    SCOPED_TRACE(language);
    const std::string flags = std::string(" -x ") + language +
                              (std::string(language) == "c" ? " -std=c99" : " -std=c++11") +
                              " -Wall -Wextra -Werror -pedantic -I. -c ";
    const ProcessResult build =
        RunShell("cd " + ShellQuoted(dir) + " && cc" + flags + "a.c -o a.o && cc" + flags +
                 "b.c -o b.o && c++ a.o b.o -o both && nm both");
    ASSERT_EQ(build.status, 0) << build.err;
    for (const char* symbol : {" arr\n", " gfxBitmaps\n", " gfxGlyphs\n", " gfx\n"}) {
      size_t count = 0;
      for (size_t at = build.out.find(symbol); at != std::string::npos;
           at = build.out.find(symbol, at + 1))
        ++count;
      EXPECT_EQ(count, 1u) << symbol;
    }
  }
}

// A build without -fdata-sections and --gc-sections: two source files use
// the C array and the GFX font, and the tables are in the program once, as
// much flash or read-only data as with one of the files alone. C++17 needs
// nothing; C and older C++ follow the header's comment in the second file.
TEST(FirmwareHeaders, APlainBuildOfTwoFilesHoldsTheTablesOnce) {
  const bool avr = RunShell("command -v avr-gcc").status == 0;
  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/in.sam", WriteSetFile(RandomSet(16, 16, 256, 17)));
  ASSERT_TRUE(WriteBothHeaders(dir));
  ASSERT_NE(ReadBytes(dir + "/arr.h").find("#define arr_DECLARE_ONLY before its #include"),
            std::string::npos);
  ASSERT_NE(ReadBytes(dir + "/gfx.h").find("#define gfx_DECLARE_ONLY before its #include"),
            std::string::npos);
  const std::string c = "#ifdef __cplusplus\nextern \"C\"\n#endif\n";
  const std::string use = "int a(int i) { return arr[i] + gfxBitmaps[i] + gfx.glyph[i].width; }\n";
  WriteBytes(dir + "/a.c", "#include \"arr.h\"\n#include \"gfx.h\"\n" + c + "int b(int i);\n" +
                               use + "int main(void) { return a(0) + b(1); }\n");
  const std::string second =
      "#include \"arr.h\"\n#include \"gfx.h\"\n" + c +
      "int b(int i) { return arr[i] + gfxBitmaps[i] + gfx.glyph[i].width; }\n";
  const std::string declaring = "#define arr_DECLARE_ONLY\n#define gfx_DECLARE_ONLY\n" + second;
  WriteBytes(dir + "/alone.c", c + "int b(int i) { return i; }\n");
  const struct {
    const char* compiler;  // and the language
    bool declares;         // the second file follows the comment
    bool onAvr;
  } rows[] = {
      {"cc -x c -std=c99 -pedantic", true, false},
      {"c++ -x c++ -std=c++11 -pedantic", true, false},
      {"c++ -x c++ -std=c++17 -pedantic", false, false},
      {"c++ -x c++ -std=c++20 -pedantic", false, false},
      {"avr-gcc -mmcu=atmega1284p -x c -std=c99", true, true},
      {"avr-gcc -mmcu=atmega1284p -x c++ -std=c++11", true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.compiler);
    if (row.onAvr && !avr) continue;
    WriteBytes(dir + "/b.c", row.declares ? declaring : second);
    const std::string cc = std::string(row.compiler) + " -Os -Wall -Wextra -Werror -I. ";
    const std::string link = row.onAvr ? "avr-gcc -mmcu=atmega1284p " : "c++ ";
    const std::string size = row.onAvr ? "avr-size -A " : "size -A ";
    const ProcessResult build = RunShell(
        "cd " + ShellQuoted(dir) + " && " + cc + "-c a.c -o a.o && " + cc + "-c b.c -o b.o && " +
        cc + "-c alone.c -o alone.o && " + link + "a.o alone.o -o one && " + link +
        "a.o b.o -o two && " + size + "one && echo == && " + size + "two");
    ASSERT_EQ(build.status, 0) << build.err;
    // The array is 8 KB, the GFX bitmaps some KB more: a second copy shows.
    const std::string section = row.onAvr ? "\n.text " : "\n.rodata ";
    const size_t split = build.out.find("\n==");
    ASSERT_NE(split, std::string::npos);
    const size_t oneAt = build.out.find(section), twoAt = build.out.find(section, split);
    ASSERT_TRUE(oneAt < split && twoAt != std::string::npos) << build.out;
    const long one = std::stol(build.out.substr(oneAt + section.size()));
    const long two = std::stol(build.out.substr(twoAt + section.size()));
    EXPECT_GT(one, 8192);
    EXPECT_LT(two - one, 256) << "one file " << one << ", two files " << two;
  }
}

// A file may define any of the header's macros itself before including it.
TEST(FirmwareHeaders, EachMacroMayBeGivenByTheFile) {
  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/in.sam", WriteSetFile(RandomSet(8, 8, 128, 18)));
  ASSERT_TRUE(WriteBothHeaders(dir));
  for (const char* macro : {"#define RASTRION_SHARED\n",
                            "#ifdef __cplusplus\n#define RASTRION_EXTERN extern\n#else\n#define "
                            "RASTRION_EXTERN\n#endif\n",
                            "#define RASTRION_WORD(p) (*(p))\n"}) {
    SCOPED_TRACE(macro);
    const std::string first = macro + std::string("#include \"arr.h\"\n");
    WriteBytes(dir + "/own.c", first + "int main(void) { return arr[0]; }\n");
    WriteBytes(dir + "/both.c", first +
                                    "#include \"gfx.h\"\n"
                                    "int main(void) { return arr[0] + gfxBitmaps[0]; }\n");
    // The GFX font is for C++ (and C99's comments), the array for C89 too.
    for (const char* compiler :
         {"cc -x c -std=c89 -pedantic own.c", "cc -x c -std=c99 -pedantic both.c",
          "c++ -x c++ -std=c++11 -pedantic both.c", "c++ -x c++ -std=c++17 -pedantic both.c"}) {
      SCOPED_TRACE(compiler);
      const ProcessResult build = RunShell("cd " + ShellQuoted(dir) + " && " + compiler +
                                           " -Wall -Wextra -Werror -I. -o own");
      EXPECT_EQ(build.status, 0) << build.err;
    }
  }
}

// On AVR the tables go to flash whatever was included before, and the
// largest font, used from two source files, links for an ATmega328P (2 KB
// of RAM, 32 KB of flash) built as the Arduino tools build: with data
// sections that the linker drops when nothing uses them, so that the copy
// the weak symbol did not take is gone.
TEST(FirmwareHeaders, OnAvrTheTablesAreInFlash) {
  if (RunShell("command -v avr-gcc").status != 0) GTEST_SKIP() << "avr-gcc is not installed";
  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/in.sam", WriteSetFile(RandomSet(16, 16, 256, 15)));
  ASSERT_TRUE(WriteBothHeaders(dir));
  // The fonts first, <avr/pgmspace.h> after them.
  const std::string use = "#include \"arr.h\"\n#include \"gfx.h\"\n#include <avr/pgmspace.h>\n";
  // Both files use the array; the second the GFX bitmaps too.
  WriteBytes(dir + "/a.c", use +
                               "uint8_t a(int i) { return pgm_read_byte(&arr[i]); }\n"
                               "uint8_t b(int i);\nint main(void) { return a(0) + b(1); }\n");
  WriteBytes(dir + "/b.c",
             use + "const char *c(void) { return gfx_text(\"\\xD0\\x96\"); }\n" +
                 "extern \"C\" uint8_t b(int i) {\n"
                 "  return pgm_read_byte(&gfxBitmaps[i]) + pgm_read_byte(&arr[i]);\n}\n");
  const std::string flags =
      " -mmcu=atmega328p -Os -ffunction-sections -fdata-sections -Wall -Wextra -Werror -I. ";
  const ProcessResult build = RunShell(
      "cd " + ShellQuoted(dir) + " && avr-gcc" + flags + "-c a.c -o a.o && avr-gcc" + flags +
      "-x c++ -c b.c -o b.o && avr-gcc -mmcu=atmega328p -Wl,--gc-sections a.o b.o -o font.elf && "
      "avr-objdump -t "
      "a.o b.o && avr-size -A font.elf");
  ASSERT_EQ(build.status, 0) << build.err << build.out;
  for (const char* symbol : {" arr\n", " gfxBitmaps\n", " gfxGlyphs\n", " gfx\n"}) {
    const size_t at = build.out.find(symbol);
    ASSERT_NE(at, std::string::npos) << symbol;
    const size_t line = build.out.rfind('\n', at);
    EXPECT_NE(build.out.substr(line, at - line).find(".progmem.data"), std::string::npos)
        << build.out.substr(line, at - line + 12);
  }
  // The RAM a program of the two fonts takes: a few bytes, not kilobytes;
  // and the flash one copy of the 8 KB array and one of the GFX bitmaps (at
  // most 8 KB), not two of the array.
  const auto sectionSize = [&](const char* name) {
    const size_t at = build.out.find(std::string("\n") + name + " ");
    return at == std::string::npos ? -1 : std::stoi(build.out.substr(at + 1 + std::strlen(name)));
  };
  EXPECT_LT(sectionSize(".data"), 64);
  EXPECT_GT(sectionSize(".text"), 8192 + 4096);
  EXPECT_LT(sectionSize(".text"), 2 * 8192 + 1024);
}

// The MAX7219 table read as MD_MAX72XX reads a font: 'F' and the version,
// first, last and height, then each character's width and its columns from
// the first code on; a program built from the header prints every glyph's
// columns, and they are the set's dots, the top row in bit 0, as wide as the
// glyph's width.
TEST(Max7219Font, TheLibrarysWalkOfTheTableGivesTheSetsColumns) {
  const std::string dir = FreshTestDirectory();
  Font ws = RandomSet(6, 8, 40, 16);
  for (int g = 0; g < 40; ++g) ws.SetWidth(g, 1 + g % 6);
  WriteBytes(dir + "/in.sam", WriteSetFile(ws));
  ASSERT_EQ(
      RunConverter({dir + "/in.sam", "-o", dir + "/m.h", "--format", "max7219", "--name", "m"})
          .status,
      0);
  WriteBytes(dir + "/walk.c",
             "#include <stdio.h>\n#include \"m.h\"\n"
             "int main(void) {\n"
             "  const uint8_t *p = m;\n"
             "  unsigned first, last, height, c, k;\n"
             "  if (*p++ != 'F' || *p++ != 1) return 1;\n"
             "  first = *p++; last = *p++; height = *p++;\n"
             "  printf(\"%u %u %u\\n\", first, last, height);\n"
             "  for (c = first; c <= last; ++c) {\n"
             "    unsigned width = *p++;\n"
             "    for (k = 0; k < width; ++k) printf(\"%u \", *p++);\n"
             "    printf(\"\\n\");\n"
             "  }\n"
             "  return 0;\n}\n");
  for (const char* compiler : {"cc -std=c99", "c++ -x c++ -std=c++11"}) {
    SCOPED_TRACE(compiler);
    const ProcessResult build =
        RunShell("cd " + ShellQuoted(dir) + " && " + compiler +
                 " -Wall -Wextra -Werror -pedantic walk.c -o walk && ./walk");
    ASSERT_EQ(build.status, 0) << build.err;
    std::string expected = "0 39 8\n";
    for (int g = 0; g < 40; ++g) {
      for (int c = 0; c < ws.Width(g); ++c) {
        unsigned column = 0;
        for (int r = 0; r < 8; ++r)
          if (ws.GlyphSet[g][c][r]) column |= 1u << r;
        expected += std::to_string(column) + " ";
      }
      expected += "\n";
    }
    EXPECT_EQ(build.out, expected);
  }
  // Taller than a column byte: refused, nothing written.
  WriteBytes(dir + "/tall.sam", WriteSetFile(RandomSet(6, 9, 8, 17)));
  const ProcessResult tall =
      RunConverter({dir + "/tall.sam", "-o", dir + "/t.h", "--format", "max7219"});
  EXPECT_NE(tall.status, 0);
  EXPECT_NE(tall.err.find("для MAX7219 нужно не больше 8 строк, в наборе 9"), std::string::npos)
      << tall.err;
  EXPECT_FALSE(FileExists(dir + "/t.h"));
}

// HD44780 custom characters: a program built from the header prints each
// slot's rows, the left dot in bit 4, and they are the glyphs asked for.
TEST(Hd44780Font, TheRowsOfEachSlotAreTheGlyphsDots) {
  const std::string dir = FreshTestDirectory();
  const Font ws = RandomSet(5, 8, 256, 18);
  WriteBytes(dir + "/in.sam", WriteSetFile(ws));
  struct Row {
    const char* codes;  // nullptr: the default
    std::vector<int> slots;
  };
  const Row rows[] = {{nullptr, {0, 1, 2, 3, 4, 5, 6, 7}}, {"65,0xC6,0x30", {65, 0xC6, 0x30}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.codes ? row.codes : "default");
    std::vector<std::string> args = {dir + "/in.sam", "-o", dir + "/lcd.h", "--format", "hd44780"};
    if (row.codes) args.insert(args.end(), {"--codes", row.codes});
    const ProcessResult convert = RunConverter(args);
    ASSERT_EQ(convert.status, 0) << convert.err;
    WriteBytes(
        dir + "/rows.c",
        "#include <stdio.h>\n#include \"lcd.h\"\nint main(void) {\n  unsigned i, r;\n"
        "  for (i = 0; i < sizeof lcd / sizeof lcd[0]; ++i) {\n"
        "    for (r = 0; r < 8; ++r) printf(\"%u \", lcd[i][r]);\n    printf(\"\\n\");\n  }\n"
        "  return 0;\n}\n");
    // As C, and as C++ as a sketch is.
    const ProcessResult build = RunShell(
        "cd " + ShellQuoted(dir) + " && c++ -x c++ -std=c++11 -Wall -Wextra -Werror " +
        "-pedantic -c rows.c -o rows_cxx.o && " + Compiler("cc", "rows.c -o rows") + " && ./rows");
    ASSERT_EQ(build.status, 0) << build.err;
    std::string expected;
    for (int code : row.slots) {
      for (int r = 0; r < 8; ++r) {
        unsigned bits = 0;
        for (int c = 0; c < 5; ++c)
          if (ws.GlyphSet[code][c][r]) bits |= 0x10u >> c;
        expected += std::to_string(bits) + " ";
      }
      expected += "\n";
    }
    EXPECT_EQ(build.out, expected);
  }
  // What the controller cannot hold is refused, and nothing is written.
  WriteBytes(dir + "/wide.sam", WriteSetFile(RandomSet(6, 8, 8, 19)));
  const struct {
    std::vector<std::string> args;
    std::string error;
  } refused[] = {
      {{dir + "/wide.sam", "-o", dir + "/x.h", "--format", "hd44780"},
       "для HD44780 нужен набор 5x8 или 5x10, а не 6x8"},
      {{dir + "/in.sam", "-o", dir + "/x.h", "--format", "hd44780", "--codes", "1,2,3,4,5,6,7,8,9"},
       "в HD44780 помещается символов: 8"},
      {{dir + "/in.sam", "-o", dir + "/x.h", "--format", "hd44780", "--codes", "65,x"},
       "--codes: 'x' is not a code from 0 to 255"},
      {{dir + "/in.sam", "-o", dir + "/x.h", "--codes", "65"},
       "--codes goes with --format hd44780 only"},
  };
  for (const auto& row : refused) {
    const ProcessResult result = RunConverter(row.args);
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.err.find(row.error), std::string::npos) << result.err;
    EXPECT_FALSE(FileExists(dir + "/x.h"));
  }
}

// A header of a set with codes above 127 turns UTF-8 text into the set's
// codes, so that print(NAME_text("...")) shows Cyrillic; a character without
// a code, a stray byte and a sequence cut short become '?'; the text is cut
// at NAME_TEXT_MAX bytes.
TEST(FirmwareHeaders, Utf8TextBecomesTheFontsCodes) {
  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/in.sam", WriteSetFile(RandomSet(5, 7, 256, 20)));
  WriteBytes(dir + "/ascii.sam", WriteSetFile(RandomSet(5, 7, 128, 21)));
  ASSERT_EQ(RunConverter({dir + "/in.sam", "-o", dir + "/f.h", "--name", "f"}).status, 0);
  ASSERT_EQ(RunConverter({dir + "/ascii.sam", "-o", dir + "/a.h", "--name", "a"}).status, 0);
  EXPECT_EQ(ReadBytes(dir + "/a.h").find("_text"), std::string::npos) << "no codes above 127";
  WriteBytes(dir + "/text.c",
             "#include <stdio.h>\n#define f_TEXT_MAX 8\n#include \"f.h\"\n"
             "static void show(const char *s) {\n"
             "  for (; *s; ++s) printf(\"%u \", (unsigned)(unsigned char)*s);\n"
             "  printf(\"\\n\");\n}\n"
             "int main(void) {\n  char small[3];\n"
             "  show(f_text(\"A\\xD0\\x96\\xD1\\x8F\\xE2\\x82\\xAC\"));\n"  // AЖя€
             "  show(f_text(\"\\xE4\\xB8\\xAD\\xFF\\xD0z\"));\n"            // 中, a stray, a cut
             "  show(f_text(\"0123456789\"));\n"
             "  show(f_text_to(small, sizeof small, \"\\xD0\\x96\\xD0\\x96\\xD0\\x96\"));\n"
             "  return 0;\n}\n");
  for (const char* compiler : {"cc -std=c99", "c++ -x c++ -std=c++11"}) {
    SCOPED_TRACE(compiler);
    const ProcessResult run = RunShell("cd " + ShellQuoted(dir) + " && " + compiler +
                                       " -Wall -Wextra -Werror -pedantic text.c -o text && ./text");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "65 198 255 136 \n63 63 63 122 \n48 49 50 51 52 53 54 55 \n198 198 \n");
  }
}

// A range: the C array holds only its glyphs (the HEX bytes of codes 32 to
// 126, NAME_FIRST 32), the GFX font says first 32 and last 126, the MAX7219
// table the same; a range the set does not hold, or one of no such output,
// is refused and nothing is written.
TEST(CodeRanges, OutputsHoldOnlyTheRangesGlyphs) {
  const std::string dir = FreshTestDirectory();
  const Font ws = RandomSet(5, 7, 200, 22);
  WriteBytes(dir + "/in.sam", WriteSetFile(ws));
  ASSERT_EQ(RunConverter({dir + "/in.sam", "-o", dir + "/t.h", "--range", "32-0x7E"}).status, 0);
  WriteBytes(dir + "/main.c",
             "#include <stdio.h>\n#include \"t.h\"\nint main(void) {\n"
             "  unsigned long i;\n  printf(\"%d %d\\n\", t_FIRST, t_COUNT);\n"
             "  for (i = 0; i < sizeof t; ++i) printf(\"%d\\n\", t[i]);\n"
             "  return 0;\n}\n");
  const ProcessResult run = RunShell("cd " + ShellQuoted(dir) + " && " +
                                     Compiler("cc", "main.c -o print") + " && ./print");
  ASSERT_EQ(run.status, 0) << run.err;
  std::string expected = "32 95\n";
  for (int g = 32; g <= 126; ++g)
    for (uint8_t byte : GlyphBytes(ws.GlyphSet[g], 5, 7, ws.Layout))
      expected += std::to_string(byte) + "\n";
  EXPECT_EQ(run.out, expected);

  ASSERT_EQ(
      RunConverter({dir + "/in.sam", "-o", dir + "/g.h", "--format", "gfx", "--range", "32-126"})
          .status,
      0);
  const std::string gfx = ReadBytes(dir + "/g.h");
  EXPECT_NE(gfx.find("(GFXglyph *)gGlyphs, 32, 126, 8};"), std::string::npos);
  EXPECT_NE(gfx.find("// 5x7 dots, 95 glyphs (codes 32..126);"), std::string::npos);
  EXPECT_EQ(gfx.find("// 31 0x1F"), std::string::npos);
  EXPECT_EQ(gfx.find("// 127 0x7F"), std::string::npos);
  ASSERT_EQ(
      RunConverter({dir + "/in.sam", "-o", dir + "/m.h", "--format", "max7219", "--range", "48-57"})
          .status,
      0);
  EXPECT_NE(ReadBytes(dir + "/m.h").find("  'F', 1, 48, 57, 7,\n"), std::string::npos);
  // Every output's first line says which codes it holds.
  EXPECT_NE(ReadBytes(dir + "/m.h").find("// 5x7 dots, 10 glyphs (codes 48..57);"),
            std::string::npos);
  EXPECT_NE(ReadBytes(dir + "/t.h").find("/* 5x7 dots, 95 glyphs (codes 32..126) of 7 bytes each"),
            std::string::npos);

  const struct {
    std::vector<std::string> args;
    std::string error;
  } refused[] = {
      {{dir + "/in.sam", "-o", dir + "/x.h", "--range", "32-230"},
       "--range: code 230 is beyond the set's 200 glyphs"},
      {{dir + "/in.sam", "-o", dir + "/x.h", "--range", "126-32"},
       "--range: '126-32' is not FIRST-LAST, two codes from 0 to 255"},
      {{dir + "/in.sam", "-o", dir + "/x.h", "--range", "32"},
       "--range: '32' is not FIRST-LAST, two codes from 0 to 255"},
      {{dir + "/in.sam", "-o", dir + "/x.sam", "--range", "32-126"},
       "--range goes with a C array, GFX, MAX7219, u8g2, u8x8 or LVGL output only"},
  };
  for (const auto& row : refused) {
    const ProcessResult result = RunConverter(row.args);
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.err.find(row.error), std::string::npos) << result.err;
    EXPECT_FALSE(FileExists(dir + "/x.h") || FileExists(dir + "/x.sam"));
  }
}

// A C source comes with its header: a program that includes only the header
// links with the source and reads the glyphs; the header is never also an
// output of its own.
TEST(CArraySource, ComesWithItsHeader) {
  const std::string dir = FreshTestDirectory();
  Font ws = RandomSet(6, 8, 40, 23);
  ws.SetWidth(3, 4);
  WriteBytes(dir + "/in.sam", WriteSetFile(ws));
  ASSERT_EQ(RunConverter({dir + "/in.sam", "-o", dir + "/glyphs.c"}).status, 0);
  WriteBytes(dir + "/use.c",
             "#include <stdio.h>\n#include \"glyphs.h\"\nint main(void) {\n"
             "  printf(\"%d %d %d\\n\", glyphs_COUNT, glyphs[glyphs_BYTES_PER_GLYPH],"
             " glyphs_widths[3]);\n  return 0;\n}\n");
  const ProcessResult run = RunShell("cd " + ShellQuoted(dir) + " && " +
                                     Compiler("cc", "use.c glyphs.c -o use") + " && ./use");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<uint8_t> glyph1 = GlyphBytes(ws.GlyphSet[1], 6, 8, ws.Layout);
  EXPECT_EQ(run.out, "40 " + std::to_string(glyph1[0]) + " 4\n");
  const ProcessResult twice =
      RunConverter({dir + "/in.sam", "-o", dir + "/x.c", "-o", dir + "/x.h"});
  EXPECT_NE(twice.status, 0);
  EXPECT_NE(twice.err.find("is written as the header of"), std::string::npos) << twice.err;
  EXPECT_FALSE(FileExists(dir + "/x.c"));
}

}  // namespace
