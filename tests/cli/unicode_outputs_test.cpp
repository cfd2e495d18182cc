// A Unicode set's exports as their users read them: BDF and the PCF
// bdftopcf makes of it through FreeType, every glyph's dots under its
// character; the C arrays compiled by the host's C and C++ compilers (and
// avr-gcc) and asked for characters through NAME_glyph.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_support.h"
#include "font_compare.h"
#include "formats/bdf.h"
#include "formats/c_array.h"
#include "model/byte_layout.h"

namespace {

// Latin, the degree sign, Cyrillic, arrows, a CJK run and characters above
// U+FFFF up to the last one there is.
std::vector<char32_t> ManyRanges() {
  std::vector<char32_t> chars;
  auto run = [&](char32_t first, char32_t last) {
    for (char32_t c = first; c <= last; ++c) chars.push_back(c);
  };
  run(0x20, 0x7E);
  run(0xB0, 0xB0);
  run(0x400, 0x45F);
  run(0x2190, 0x2193);
  run(0x4E00, 0x4E3F);
  run(0x1F600, 0x1F64F);
  run(0x10FFFD, 0x10FFFD);
  return chars;
}

Font UnicodeSet(int x, int y, const std::vector<char32_t>& chars, unsigned seed) {
  Font font;
  font.X = x;
  font.Y = y;
  font.MakeUnicode(chars);
  FillRandomly(font.GlyphSet, seed);
  return font;
}

// Every glyph of the font at path as FreeType reads it, in charcode order:
// its charcode, advance and dots in the cell ('#' lit, '.' unlit, row by row),
// the cell placed by the font's ascent.
std::vector<std::string> GlyphsThroughFreeType(const std::string& path, int x, int y, int ascent) {
  std::vector<std::string> glyphs;
  FT_Library library = nullptr;
  EXPECT_EQ(FT_Init_FreeType(&library), 0);
  FT_Face face = nullptr;
  EXPECT_EQ(FT_New_Face(library, path.c_str(), 0, &face), 0) << path;
  if (!face) return glyphs;
  EXPECT_EQ(FT_Select_Charmap(face, FT_ENCODING_UNICODE), 0) << path;
  FT_UInt index = 0;
  for (FT_ULong c = FT_Get_First_Char(face, &index); index != 0;
       c = FT_Get_Next_Char(face, c, &index)) {
    EXPECT_EQ(FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO), 0) << c;
    const FT_GlyphSlot slot = face->glyph;
    std::string cell(static_cast<size_t>(x * y), '.');
    for (unsigned r = 0; r < slot->bitmap.rows; ++r)
      for (unsigned k = 0; k < slot->bitmap.width; ++k) {
        const unsigned char* row = slot->bitmap.buffer + r * slot->bitmap.pitch;
        if (!(row[k / 8] & (0x80 >> (k % 8)))) continue;
        const int column = slot->bitmap_left + static_cast<int>(k);
        const int cellRow = ascent - slot->bitmap_top + static_cast<int>(r);
        if (column < 0 || column >= x || cellRow < 0 || cellRow >= y)
          cell += "!outside";
        else
          cell[static_cast<size_t>(cellRow * x + column)] = '#';
      }
    glyphs.push_back(std::to_string(c) + " " + std::to_string(slot->advance.x >> 6) + " " + cell);
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return glyphs;
}

// The same from the set itself, of the characters up to last.
std::vector<std::string> GlyphsOfSet(const Font& font, char32_t last) {
  std::vector<std::string> glyphs;
  for (int g = 0; g < font.KS && font.Chars[g] <= last; ++g) {
    std::string cell;
    for (int r = 0; r < font.Y; ++r)
      for (int c = 0; c < font.X; ++c) cell += std::as_const(font.GlyphSet)[g][c][r] ? '#' : '.';
    glyphs.push_back(std::to_string(font.Chars[g]) + " " + std::to_string(font.Width(g)) + " " +
                     cell);
  }
  return glyphs;
}

TEST(UnicodeBdf, FreeTypeReadsEveryGlyphUnderItsCharacterFromTheBdfAndItsPcf) {
  const std::string dir = FreshTestDirectory();
  const struct {
    int x, y, ascent;
    bool widths;
  } rows[] = {{8, 16, 0, false}, {7, 11, 9, true}, {16, 16, 13, true}, {5, 7, 0, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.x) + "x" + std::to_string(row.y));
    Font font = UnicodeSet(row.x, row.y, ManyRanges(), static_cast<unsigned>(row.x * row.y));
    if (row.ascent) font.SetAscent(row.ascent);
    if (row.widths)
      for (int g = 0; g < font.KS; ++g) font.SetWidth(g, 1 + g % row.x);
    // A blank glyph among them, and a blank last one.
    font.GlyphSet[3] = {};
    font.GlyphSet[font.KS - 1] = {};
    WriteBytes(dir + "/uni.bdf", WriteBdfFile(font, "uni"));
    const ProcessResult pcf =
        RunShell("cd " + ShellQuoted(dir) + " && bdftopcf -o uni.pcf uni.bdf");
    ASSERT_EQ(pcf.status, 0) << pcf.err;
    // A PCF's encodings are two bytes: bdftopcf leaves out what lies above U+FFFF.
    const std::vector<std::string> expectedInBdf = GlyphsOfSet(font, 0x10FFFF);
    const std::vector<std::string> expectedInPcf = GlyphsOfSet(font, 0xFFFF);
    ASSERT_LT(expectedInPcf.size(), expectedInBdf.size());
    for (const char* name : {"/uni.bdf", "/uni.pcf"}) {
      const std::vector<std::string> read =
          GlyphsThroughFreeType(dir + name, font.X, font.Y, font.Ascent());
      const std::vector<std::string>& expected =
          std::string(name) == "/uni.pcf" ? expectedInPcf : expectedInBdf;
      ASSERT_EQ(read.size(), expected.size()) << name;
      for (size_t g = 0; g < read.size(); ++g) EXPECT_EQ(read[g], expected[g]) << name << " " << g;
    }
  }
}

// Asks NAME_glyph for each character of probes and prints, a line each, the
// character, the glyph and that glyph's bytes.
std::string ProbeProgram(const std::string& include, const std::vector<unsigned long>& probes) {
  std::string list;
  for (unsigned long c : probes) list += std::to_string(c) + "UL, ";
  return "#include <stdio.h>\n#include \"" + include +
         "\"\n"
         "static const unsigned long probes[] = {" +
         list +
         "};\n"
         "int main(void) {\n"
         "  unsigned long i;\n"
         "  int k;\n"
         "  for (i = 0; i < sizeof probes / sizeof probes[0]; ++i) {\n"
         "    int g = uni_glyph((uint32_t)probes[i]);\n"
         "    printf(\"%lu %d\", probes[i], g);\n"
         "    for (k = 0; g >= 0 && k < uni_BYTES_PER_GLYPH; ++k)\n"
         "      printf(\" %d\", uni[g * uni_BYTES_PER_GLYPH + k]);\n"
         "    printf(\"\\n\");\n"
         "  }\n"
         "  return 0;\n"
         "}\n";
}

// What the program prints for the font.
std::string ExpectedProbes(const Font& font, const std::vector<unsigned long>& probes) {
  std::ostringstream out;
  GlyphByteArray bytes{};
  const int n = GlyphByteCount(font.X, font.Y, font.Layout.orientation);
  for (unsigned long c : probes) {
    const int g = c <= 0x10FFFF ? font.GlyphOf(static_cast<char32_t>(c)) : -1;
    out << c << " " << g;
    if (g >= 0) {
      GlyphBytesTo(std::as_const(font.GlyphSet)[g], font.X, font.Y, font.Layout, bytes);
      for (int k = 0; k < n; ++k) out << " " << static_cast<int>(bytes[k]);
    }
    out << "\n";
  }
  return out.str();
}

TEST(UnicodeCArray, CompiledProgramsFindEveryCharacterAndNoOther) {
  const std::string dir = FreshTestDirectory();
  const std::string quotedDir = ShellQuoted(dir);
  const bool avr = RunShell("command -v avr-gcc").status == 0;
  const struct {
    const char* what;
    std::vector<char32_t> chars;
    const char* layout;
  } sets[] = {
      {"many ranges", ManyRanges(), "VLS"},
      {"one character", {0x41}, "GHR"},
      {"two", {0x41, 0x1F600}, "VHS"},
      {"three", {0, 0x7F, 0x10FFFF}, "GLR"},
  };
  // The C compilers, the source files and how to run the result.
  const struct {
    const char* what;
    std::string build;
    bool onAvr;
  } builds[] = {
      {"header in C", "cc -std=c99 -Wall -Wextra -Werror -pedantic main.c -o probe", false},
      {"header in C++11", "c++ -x c++ -std=c++11 -Wall -Wextra -Werror -pedantic main.c -o probe",
       false},
      {"header in C++17", "c++ -x c++ -std=c++17 -Wall -Wextra -Werror -pedantic main.c -o probe",
       false},
      {"source and its header in C",
       "cc -std=c99 -Wall -Wextra -Werror -pedantic -c uni.c -o uni.o && "
       "cc -std=c99 -Wall -Wextra -Werror -pedantic main_c.c uni.o -o probe",
       false},
      {"source in C, program in C++",
       "cc -std=c99 -Wall -Wextra -Werror -pedantic -c uni.c -o uni.o && "
       "c++ -x c++ -std=c++17 -Wall -Wextra -Werror -pedantic -c main_c.c -o main.o && "
       "c++ main.o uni.o -o probe",
       false},
      {"header on AVR",
       "avr-gcc -mmcu=atmega2560 -std=c99 -Os -Wall -Wextra -Werror main.c -o probe.elf", true},
      {"source on AVR in C++",
       "avr-gcc -mmcu=atmega2560 -std=c99 -Os -Wall -Wextra -Werror -c uni.c -o uni.o && "
       "avr-gcc -mmcu=atmega2560 -x c++ -std=c++11 -Os -Wall -Wextra -Werror -c main_c.c "
       "-o main.o && avr-gcc -mmcu=atmega2560 main.o uni.o -o probe.elf",
       true},
  };
  for (const auto& set : sets) {
    SCOPED_TRACE(set.what);
    Font font = UnicodeSet(8, 8, set.chars, static_cast<unsigned>(set.chars.size()));
    font.Layout = LayoutOf(set.layout);
    OutputOptions options;
    options.name = "uni";
    WriteBytes(dir + "/uni.h", WriteCArrayHeader(font, options));
    WriteBytes(dir + "/uni.c", WriteCArraySource(font, options));
    WriteBytes(dir + "/uni_decl.h", WriteCArrayDeclarations(font, options));
    // Every character, the first and the last among them, and those around
    // and between them that the set lacks.
    std::vector<unsigned long> probes(set.chars.begin(), set.chars.end());
    for (unsigned long c : {0UL, 0x1FUL, 0x7FUL, 0x3FFUL, 0x460UL, 0xFFFFUL, 0x1F5FFUL, 0x1F650UL,
                            0x10FFFFUL, 0x110000UL, 0xFFFFFFFFUL})
      probes.push_back(c);
    WriteBytes(dir + "/main.c", ProbeProgram("uni.h", probes));
    WriteBytes(dir + "/main_c.c", ProbeProgram("uni_decl.h", probes));
    const std::string expected = ExpectedProbes(font, probes);
    ASSERT_NE(expected.find(" -1\n"), std::string::npos);
    for (const auto& build : builds) {
      SCOPED_TRACE(build.what);
      if (build.onAvr && !avr) continue;
      const ProcessResult built =
          RunShell("cd " + quotedDir + " && rm -f probe probe.elf && " + build.build);
      ASSERT_EQ(built.status, 0) << built.err;
      if (build.onAvr) continue;  // no AVR to run it on
      const ProcessResult printed = RunShell(ShellQuoted(dir + "/probe"));
      ASSERT_EQ(printed.status, 0) << printed.err;
      EXPECT_EQ(printed.out, expected);
    }
  }
}

}  // namespace
