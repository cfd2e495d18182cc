// Firmware fonts in C that a compiler would read otherwise than we did, or
// that hold numbers outside what a set takes: each refused with its line,
// or read as the compiler reads it.

#include <gtest/gtest.h>

#include <algorithm>

#include "font_compare.h"
#include "formats/c_array.h"
#include "formats/gfx.h"
#include "glyph_picture.h"

namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The text with `insert` put before the line on which `part` stands.
std::string BeforeLineOf(std::string text, const std::string& part, const std::string& insert) {
  const size_t at = text.find(part);
  EXPECT_NE(at, std::string::npos) << part;
  if (at == std::string::npos) return text;
  const size_t line = text.rfind('\n', at);
  return text.insert(line == std::string::npos ? 0 : line + 1, insert);
}

// The whole lines from the one of `from` to the one of `to`.
std::string LinesOf(const std::string& text, const std::string& from, const std::string& to) {
  const size_t first = text.rfind('\n', text.find(from)) + 1;
  const size_t last = text.find('\n', text.find(to, first));
  return text.substr(first, last + 1 - first);
}

// "Строка N: " for the line of the file on which `part` first stands.
std::string AtLineOf(const std::string& text, const std::string& part) {
  const size_t at = text.find(part);
  EXPECT_NE(at, std::string::npos) << part;
  if (at == std::string::npos) return "(not in the text) ";
  const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(at), '\n');
  return "Строка " + std::to_string(line) + ": ";
}

// A 5 x 7 set of four glyphs with a baseline and a width: its C array
// holds f_BASELINE and f_widths.
Font SmallSetWithMetrics() {
  Font font;
  font.X = 5, font.Y = 7, font.KS = 4;
  font.SetAscent(5);
  font.SetWidth(1, 3);
  font.GlyphSet[2][1][3] = 1;
  return font;
}

TEST(CFontBadInput, NumbersOutsideTheSetAreRefusedWithTheirLine) {
  const std::string array = WriteCArray(SmallSetWithMetrics(), "f", true, "test");
  const std::string gfx = WriteGfxFont(SmallSetWithMetrics(), "g", "test");
  const std::string count = "#define f_COUNT 4\n";
  auto withFirst = [&](const std::string& first) {
    return Replaced(array, count, count + "#define f_FIRST " + first + "\n");
  };
  const struct Row {
    const char* name;
    std::string text;
    std::string part;  // where the refused number stands
    std::string message;
  } rows[] = {
      {"a first code that overflows a sum", withFirst("9223372036854775807"), "#define f_FIRST",
       "коды 9223372036854775807 и далее, 4: не в 0..255"},
      {"a first code past the store", withFirst("256"), "#define f_FIRST",
       "коды 256 и далее, 4: не в 0..255"},
      {"codes running past 255", withFirst("253"), "#define f_FIRST",
       "коды 253 и далее, 4: не в 0..255"},
      {"a negative first code", withFirst("(-1)"), "#define f_FIRST",
       "коды -1 и далее, 4: не в 0..255"},
      {"a count that overflows a product",
       Replaced(array, count, "#define f_COUNT 9223372036854775807\n"), "#define f_COUNT",
       "коды 0 и далее, 9223372036854775807: не в 0..255"},
      {"a width of 300", Replaced(array, "5, 3, 5, 5", "5, 300, 5, 5"), "300",
       "f_widths[1] = 300 вне пределов 0..5"},
      {"a width of -1", Replaced(array, "5, 3, 5, 5", "5, 3, 5, -1"), "5, 3, 5, -1",
       "f_widths[3] = -1 вне пределов 0..5"},
      {"a baseline of 99", Replaced(array, "#define f_BASELINE 5", "#define f_BASELINE 99"),
       "#define f_BASELINE", "f_BASELINE = 99 вне пределов 1..7"},
      {"a baseline of 0", Replaced(array, "#define f_BASELINE 5", "#define f_BASELINE 0"),
       "#define f_BASELINE", "f_BASELINE = 0 вне пределов 1..7"},
      {"09 in the array", Replaced(array, "0x00, 0x00, 0x00,\n  /* 1", "0x00, 09, 0x00,\n  /* 1"),
       "09", "«09» — не число"},
      {"a number of 23 digits",
       Replaced(array, "0x00, 0x00, 0x00,\n  /* 1", "0x00, 12345678901234567890123, 0x00,\n  /* 1"),
       "12345678901234567890123", "число 12345678901234567890123 слишком велико"},
      {"09 in the widths", Replaced(array, "5, 3, 5, 5", "5, 3, 09, 5"), "09", "«09» — не число"},
      {"09 as a define", Replaced(array, "#define f_WIDTH 5", "#define f_WIDTH 09"),
       "#define f_WIDTH", "f_WIDTH: «09» — не число"},
      {"an expression as a define", Replaced(array, "#define f_HEIGHT 7", "#define f_HEIGHT 3+4"),
       "#define f_HEIGHT", "f_HEIGHT: «3+4» — не число"},
      {"09 in a GFX glyph", Replaced(gfx, "{0, 0, 0, 3,", "{0, 0, 09, 3,"), "09",
       "«09» — не число"},
      {"a 23-digit GFX code",
       Replaced(gfx, "gGlyphs, 0, 3,", "gGlyphs, 0, 99999999999999999999999,"),
       "99999999999999999999999", "число 99999999999999999999999 слишком велико"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const FontImport font = ReadCFont(row.text);
    EXPECT_FALSE(font.accepted);
    EXPECT_EQ(font.message, AtLineOf(row.text, row.part) + row.message);
  }
}

// The GFXfont's codes: signs and sizes that no sum of them may overflow.
TEST(CFontBadInput, GfxCodesOutsideTheSetAreRefused) {
  const std::string gfx = WriteGfxFont(SmallSetWithMetrics(), "g", "test");
  const std::string codes = "gGlyphs, 0, 3,";
  const struct {
    std::string first, last, message;
  } rows[] = {
      {"-1", "3", "первый код шрифта -1 меньше 0"},
      {"0", "9223372036854775807", "последний код шрифта 9223372036854775807 больше 255"},
      {"9223372036854775807", "9223372036854775807",
       "последний код шрифта 9223372036854775807 больше 255"},
      {"3", "0", "коды шрифта 3..0 идут не по порядку"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.first + ".." + row.last);
    const FontImport font =
        ReadCFont(Replaced(gfx, codes, "gGlyphs, " + row.first + ", " + row.last + ","));
    EXPECT_FALSE(font.accepted);
    EXPECT_EQ(font.message, row.message);
  }
}

// What a compiler takes, we take: a define in parentheses or continued on
// the next line, and the branch of #if that it compiles.
TEST(CFontBadInput, ReadsWhatACompilerReads) {
  const Font set = SmallSetWithMetrics();
  const std::string array = WriteCArray(set, "f", true, "test");
  const std::string gfx = WriteGfxFont(set, "g", "test");
  // Another font of the same name, 3 x 3, in a branch the compiler leaves out.
  Font other;
  other.X = 3, other.Y = 3, other.KS = 4;
  const std::string decoy = WriteGfxFont(other, "g", "test");
  const std::string decoyFont = LinesOf(decoy, "gBitmaps[]", "GFXfont g");
  const std::string realFont = "gBitmaps[]";
  const struct {
    const char* name;
    std::string text;
  } rows[] = {
      {"a define in parentheses", Replaced(array, "#define f_WIDTH 5", "#define f_WIDTH (5)")},
      {"a define in two pairs", Replaced(array, "#define f_COUNT 4", "#define f_COUNT ((4u))")},
      {"a continued define", Replaced(array, "#define f_WIDTH 5", "#define f_WIDTH \\\n  5")},
      {"a continued define, CR LF",
       Replaced(array, "#define f_HEIGHT 7", "#define f_HEIGHT \\\r\n7")},
      {"a define with a comment",
       Replaced(array, "#define f_HEIGHT 7", "#define f_HEIGHT /* rows */ 7 // rows")},
      {"a GFXfont in #if 0 before the real one",
       BeforeLineOf(gfx, realFont, "#if 0\n" + decoyFont + "#endif\n")},
      {"a GFXfont in the #else of #if 1",
       BeforeLineOf(gfx, realFont, "#if 1\n#else\n" + decoyFont + "#endif\n")},
      {"a GFXfont in an #elif after #if 1",
       BeforeLineOf(gfx, realFont, "#if (1)\n#elif 1\n" + decoyFont + "#endif\n")},
      {"nested in #if 0",
       BeforeLineOf(gfx, realFont, "#if 0\n#ifdef X\n#else\n" + decoyFont + "#endif\n#endif\n")},
      {"a C array's defines in #if 0",
       Replaced(array, "#define f_WIDTH 5",
                "#if 0\n#define f_WIDTH 3\n#define f_HEIGHT 3\n#endif\n#define f_WIDTH 5")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const FontImport font = ReadCFont(row.text);
    EXPECT_TRUE(font.accepted) << font.message;
    if (!font.accepted) continue;
    EXPECT_EQ(font.X, 5);
    EXPECT_EQ(font.Y, 7);
    EXPECT_EQ(font.KS, 4);
    EXPECT_EQ(font.metrics, set.Metrics);
    EXPECT_EQ(PictureOfDots(font.glyphs[2], 5, 7), PictureOfDots(set.GlyphSet[2], 5, 7));
  }
}

// A font only in a branch the compiler leaves out is no font of the file.
TEST(CFontBadInput, AFontOnlyInALeftOutBranchIsRefusedWithItsLine) {
  const Font set = SmallSetWithMetrics();
  const std::string gfx = WriteGfxFont(set, "g", "test");
  const std::string array = WriteCArray(set, "f", true, "test");
  // The definition, not the declaration that a file of NAME_DECLARE_ONLY sees.
  const std::string gfxFont = "RASTRION_EXTERN const GFXfont g";
  const std::string define = "#define f_BYTES_PER_GLYPH";
  const struct {
    const char* name;
    std::string text, part;
  } rows[] = {
      {"a GFXfont in #if 0", BeforeLineOf(gfx, gfxFont, "#if 0\n"), gfxFont},
      {"a GFXfont in #else", BeforeLineOf(gfx, gfxFont, "#if 1\n#else\n"), gfxFont},
      {"a C array's defines in #if 0", BeforeLineOf(array, define, "#if 0\n"), define},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const FontImport font = ReadCFont(row.text);
    EXPECT_FALSE(font.accepted);
    EXPECT_EQ(font.message,
              AtLineOf(row.text, row.part) + "шрифт в ветви #if, которую компилятор пропускает");
  }
}

}  // namespace
