// MD_MAX72XX font tables read back from C: ours through a round trip, the
// library's versions 0, 1 and 2 in its own style, and damaged tables.

#include <gtest/gtest.h>

#include "font_compare.h"
#include "formats/gfx.h"
#include "formats/max7219.h"
#include "glyph_picture.h"

namespace {

struct RoundTrip {
  int x, y, ks;
  CodePage page;
  int ascent;
  bool proportional;
  std::optional<CodeRange> range;
  int origin = 0;
};

class Max7219RoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(Max7219RoundTrip, OurTablesReadBackIntoTheSameSet) {
  const RoundTrip& row = GetParam();
  Font font;
  font.X = row.x, font.Y = row.y, font.KS = row.ks, font.Codes = row.page;
  FillRandomly(font.GlyphSet, static_cast<unsigned>(row.x * 17 + row.y + row.ks));
  if (row.ascent) font.SetAscent(row.ascent);
  font.SetOrigin(row.origin);
  if (row.proportional)
    for (int g = 0; g < row.ks; ++g) font.SetWidth(g, 1 + (g * 5) % row.x);
  // The table holds a glyph's columns up to its advance from the pen, and
  // the codes of the range; the rest of the set is empty.
  for (int g = 0; g < kMaxGlyphs; ++g) {
    const bool held = g < row.ks && (!row.range || (g >= row.range->first && g <= row.range->last));
    if (!held) font.Metrics.Widths.Set(static_cast<size_t>(g), 0);
    for (int c = 0; c < kMaxDots; ++c)
      for (int r = 0; r < kMaxDots; ++r)
        if (!held || c >= std::min(font.Origin() + font.Width(g), row.x) || r >= row.y) font.GlyphSet[g][c][r] = 0;
  }
  const int ks = row.range ? row.range->last + 1 : row.ks;
  const std::string name = std::to_string(row.x) + "x" + std::to_string(row.y);

  const FontImport table = ReadCFont(WriteMax7219Font(font, "f", "test", false, row.range));
  ASSERT_TRUE(table.accepted) << name << ": " << table.message;
  EXPECT_EQ(table.X, row.x) << name;
  EXPECT_EQ(table.Y, row.y) << name;
  EXPECT_EQ(table.KS, ks) << name;
  EXPECT_EQ(table.codePage, row.page) << name;
  EXPECT_TRUE(table.metrics == font.Metrics) << name;
  EXPECT_TRUE(table.glyphs == font.GlyphSet) << name;
  EXPECT_EQ(table.droppedDots, 0) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Sets, Max7219RoundTrip,
    testing::Values(RoundTrip{5, 7, 256, CodePage::Windows1251, 0, false, std::nullopt},
                    RoundTrip{8, 8, 256, CodePage::Cp866, 7, true, std::nullopt},
                    RoundTrip{3, 3, 10, CodePage::UsAscii, 0, true, std::nullopt},
                    RoundTrip{12, 6, 128, CodePage::Koi8R, 4, true, CodeRange{32, 126}},
                    RoundTrip{32, 8, 256, CodePage::Windows1252, 6, true, CodeRange{200, 255}},
                    RoundTrip{64, 8, 256, CodePage::Windows1251, 5, true, std::nullopt},
                    RoundTrip{7, 5, 256, CodePage::None, 3, false, CodeRange{0, 0}},
                    // Ink left of the pen: the columns from the cell's edge.
                    RoundTrip{6, 8, 256, CodePage::Windows1251, 6, true, std::nullopt, 2},
                    RoundTrip{32, 7, 64, CodePage::Cp866, 0, false, std::nullopt, 5}));

// Characters of no columns (the library's empty cells) come back as zero
// widths, the others beside them unchanged, through our table and back.
TEST(Max7219Read, ZeroWidthsReadBackAsZeroWidths) {
  Font font;
  font.X = 5, font.Y = 8, font.KS = 40, font.Codes = CodePage::Windows1252;
  for (int g = 0; g < kMaxGlyphs; ++g) font.Metrics.Widths.Set(static_cast<size_t>(g), 0);
  for (int g = 0; g < font.KS; ++g) {
    if (g % 3 == 0) {
      font.Metrics.SetZeroWidth(g);
      continue;
    }
    font.SetWidth(g, 1 + g % 5);
    for (int c = 0; c < font.Width(g); ++c) font.GlyphSet[g][c][(g + c) % 8] = 1;
  }
  const FontImport table = ReadCFont(WriteMax7219Font(font, "f", "test", false, std::nullopt));
  ASSERT_TRUE(table.accepted) << table.message;
  EXPECT_EQ(table.metrics.Widths[0], FontMetrics::kZeroWidth);
  EXPECT_EQ(table.metrics.Widths[1], 2);
  EXPECT_EQ(table.metrics.Widths[39], FontMetrics::kZeroWidth);
  EXPECT_TRUE(table.metrics == font.Metrics);
  EXPECT_TRUE(table.glyphs == font.GlyphSet);
}

// In the library's style: 'A' and 'g' of its system font, ',' two columns.
constexpr char kVersion1[] = R"(// Made up in the style of MD_MAX72xx_font.cpp
MD_MAX72XX::fontType_t PROGMEM tiny[] =
{
  'F', 1, 0x2C, 0x2D, 8,
  2, 96, 224,		// 44 - ','
  0,		// 45 - 'Empty'
};
)";

constexpr char kVersion2[] = R"(const uint8_t PROGMEM tiny[] = {
  'F', 2, 0, 65, 0, 103, 8,
  5, 126, 9, 9, 9, 126,		// 65 - 'A'
  5, 127, 73, 73, 73, 54,
  // the codes between are empty characters
  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  0, 0, 0, 0,
  4, 24, 164, 164, 124,		// 103 - 'g'
  99, 98  // after the last character: not read
};
)";

TEST(Max7219Read, TheLibrarysVersionsReadIntoTheirGlyphs) {
  const FontImport one = ReadCFont(kVersion1);
  ASSERT_TRUE(one.accepted) << one.message;
  EXPECT_EQ(one.X, 3);  // the widest character has 2 columns: the least cell is 3
  EXPECT_EQ(one.Y, 8);
  EXPECT_EQ(one.KS, 0x2E);
  EXPECT_EQ(one.codePage, CodePage::Windows1252);
  EXPECT_EQ(one.metrics.Ascent, 7);
  EXPECT_EQ(PictureOfDots(one.glyphs[','], 3, 8), "...\n...\n...\n...\n...\n##.\n##.\n.#.");
  EXPECT_EQ(one.metrics.Widths[','], 2);
  // No columns: it draws nothing and leaves the pen, a width of 0.
  EXPECT_EQ(one.metrics.Widths['-'], FontMetrics::kZeroWidth);
  EXPECT_EQ(one.metrics.Widths['-'], FontMetrics::kZeroWidth);  // no columns: it moves nothing
  EXPECT_EQ(PictureOfDots(one.glyphs['-'], 3, 8), "...\n...\n...\n...\n...\n...\n...\n...");

  const FontImport two = ReadCFont(kVersion2);
  ASSERT_TRUE(two.accepted) << two.message;
  EXPECT_EQ(two.X, 5);
  EXPECT_EQ(two.KS, 'g' + 1);
  EXPECT_EQ(PictureOfDots(two.glyphs['A'], 5, 8),
            ".###.\n#...#\n#...#\n#####\n#...#\n#...#\n#...#\n.....");
  EXPECT_EQ(PictureOfDots(two.glyphs['B'], 5, 8),
            "####.\n#...#\n#...#\n####.\n#...#\n#...#\n####.\n.....");
  EXPECT_EQ(PictureOfDots(two.glyphs['g'], 5, 8),
            ".....\n.....\n.###.\n#..#.\n#..#.\n.###.\n...#.\n.##..");
  EXPECT_EQ(two.metrics.Widths['g'], 4);
  EXPECT_EQ(two.metrics.Widths['A'], 0);  // the cell's width
  EXPECT_EQ(PictureOfDots(two.glyphs['C'], 5, 8),
            ".....\n.....\n.....\n.....\n.....\n.....\n.....\n.....");
}

// Version 0: no header, 256 characters from code 0, each i % 4 columns of
// the byte i.
std::string Version0() {
  std::string text = "MD_MAX72XX::fontType_t PROGMEM old[] = {\n";
  for (int code = 0; code < 256; ++code) {
    text += std::to_string(code % 4);
    for (int c = 0; c < code % 4; ++c) text += ", " + std::to_string(code);
    text += code == 255 ? "\n" : ",\n";
  }
  return text + "};\n";
}

TEST(Max7219Read, AVersion0TableHoldsCodes0To255) {
  const FontImport font = ReadCFont(Version0());
  ASSERT_TRUE(font.accepted) << font.message;
  EXPECT_EQ(font.KS, 256);
  EXPECT_EQ(font.X, 3);
  EXPECT_EQ(font.Y, 8);
  // 0x93 = rows 0, 1, 4 and 7, three columns.
  EXPECT_EQ(PictureOfDots(font.glyphs[0x93], 3, 8), "###\n###\n...\n...\n###\n...\n...\n###");
  EXPECT_EQ(PictureOfDots(font.glyphs[0x92], 3, 8), "...\n##.\n...\n...\n##.\n...\n...\n##.");
  EXPECT_EQ(font.metrics.Widths[0x92], 2);
  EXPECT_EQ(font.metrics.Widths[0x94], FontMetrics::kZeroWidth);
}

// A glyph of width 0 (a combining mark) in the library's table: the library
// draws no character over the one before, so one with ink keeps it as
// columns of its own up to its last inked one, and one without is a
// character of no columns, read back as width 0.
TEST(Max7219Write, AGlyphOfWidth0KeepsItsInkAndAnEmptyOneReadsBackAsWidth0) {
  Font font;
  font.X = 5, font.Y = 8, font.KS = 128;
  font.GlyphSet['A'] = DotsFromPicture({".##..", "#..#.", "####.", "#..#.", "#..#."});
  font.GlyphSet['^'] = DotsFromPicture({".#...", "#.#.."});
  font.Metrics.SetZeroWidth('^');
  font.Metrics.SetZeroWidth('_');
  font.SetWidth('A', 4);
  const std::string table = WriteMax7219Font(font, "f", "test", false, CodeRange{'A', '_'});
  EXPECT_NE(table.find("  3, 2, 1, 2,  // "), std::string::npos) << table;
  EXPECT_NE(table.find("  0,  // "), std::string::npos) << table;
  const FontImport back = ReadCFont(table);
  ASSERT_TRUE(back.accepted) << back.message;
  EXPECT_EQ(PictureOfDots(back.glyphs['^'], 3, 2), ".#.\n#.#");
  EXPECT_EQ(back.metrics.Widths['^'], 3);
  EXPECT_EQ(back.metrics.Widths['_'], FontMetrics::kZeroWidth);
  EXPECT_EQ(back.metrics.Widths['A'], 4);
}

TEST(Max7219Read, DamagedTablesAreRefusedWithTheReason) {
  auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  const std::string one = kVersion1, two = kVersion2;
  const struct {
    const char* name;
    std::string text;
    std::string message;
  } rows[] = {
      {"a width past the end", replaced(one, "0,		// 45 - 'Empty'", "3, 1,"),
       "символ 45: ширина 3 выходит за конец таблицы"},
      {"the last width missing", replaced(one, "0,		// 45 - 'Empty'", ""),
       "символ 45: таблица кончилась до его ширины"},
      {"version 3", replaced(one, "'F', 1,", "'F', 3,"),
       "версия таблицы 3 неизвестна (есть 1 и 2)"},
      {"header short", "MD_MAX72XX::fontType_t f[] = { 'F', 2, 0, 65 };",
       "таблица кончается в заголовке"},
      {"more than 256", replaced(two, "'F', 2, 0, 65, 0, 103", "'F', 2, 0, 0, 1, 0"),
       "символов 257, больше 256"},
      {"codes past 255", replaced(two, "'F', 2, 0, 65, 0, 103", "'F', 2, 1, 65, 1, 103"),
       "последний код шрифта 359 больше 255"},
      {"reversed", replaced(one, "0x2C, 0x2D", "0x2D, 0x2C"),
       "коды шрифта 45..44 идут не по порядку"},
      {"nine rows", replaced(one, "0x2D, 8", "0x2D, 9"), "высота 9: в байте столбца 1..8 строк"},
      {"two rows", replaced(one, "0x2D, 8", "0x2D, 2"), "шрифт 3x2: меньше 3x3"},
      {"no byte", replaced(one, "96, 224", "96, 256"), "в таблице не байт: 256"},
      {"33 columns past the end", replaced(one, "2, 96, 224,", "33, 1,"),
       "символ 44: ширина 33 выходит за конец таблицы"},
      {"not a font", "int main(void) { int a[] = {1, 2}; return a[0]; }",
       "не шрифт: нет ни GFXfont, ни NAME_BYTES_PER_GLYPH, ни таблицы MD_MAX72XX"},
  };
  for (const auto& row : rows) {
    const FontImport font = ReadCFont(row.text);
    EXPECT_FALSE(font.accepted) << row.name;
    EXPECT_EQ(font.message, row.message) << row.name;
  }
  // 65 columns that are there: wider than a cell.
  std::string wide = "MD_MAX72XX::fontType_t f[] = { 'F', 1, 65, 65, 8, 65";
  for (int c = 0; c < 65; ++c) wide += ", 1";
  EXPECT_EQ(ReadCFont(wide + "};").message, "шрифт 65x8: больше 64x64");
}

}  // namespace
