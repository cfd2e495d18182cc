// Picture sheets: pictures of glyphs in a grid, read into sets and written
// from them, without any PNG in between.
#include "fonts/picture_sheet.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "glyph_picture.h"
#include "model/bitmap_font.h"
#include "text/language.h"

namespace {

// Turns a picture back into the signs PictureOfRows takes, with '?' for a grey that is neither
// black, white nor the gaps'. Each row ends in a newline, the last one too, so expected texts need
// it as well.
std::string TextOf(const GreyPicture& picture) {
  std::string text;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const int grey = picture.At(x, y);
      text += grey == 0 ? '#' : grey == 255 ? '.' : grey == kSheetGapGrey ? '+' : '?';
    }
    text += '\n';
  }
  return text;
}

// The fields x, y and ks are the cell size and KS the import must arrive at, not input: the reader
// derives them from the picture's size and the options.
struct SheetCase {
  const char* name;
  std::vector<std::string_view> picture;
  SheetOptions options;
  int x, y, ks;
  // The code of each glyph shown, and its dots ("\n" between rows).
  std::vector<std::pair<int, std::string>> glyphs;
};

// "#" black, "." white, "+" the gaps' grey, "o" a grey of 100, "-" of 160.
GreyPicture PictureOfRows(const std::vector<std::string_view>& rows) {
  // The width comes from the first row, so there must be at least one row and all must be equally
  // long. The greys are stored row by row from the top, and a sign not listed above becomes white.
  GreyPicture picture;
  picture.height = static_cast<int>(rows.size());
  picture.width = static_cast<int>(rows[0].size());
  for (std::string_view row : rows)
    for (char c : row)
      picture.grey.push_back(c == '#' ? 0 : c == '+' ? kSheetGapGrey : c == 'o' ? 100 : c == '-' ? 160 : 255);
  return picture;
}

// A cell is what remains after the gaps, divided by the grid: in the last case (17 - 2) / 3 = 5
// wide and (9 - 1) / 2 = 4 high. Codes run along the rows from first, and KS ends after the last
// glyph, 250 + 4 = 254, but one or two glyphs from code 0 still give 4. A dot is a grey strictly
// below the threshold: 100 is light at 100 and a dot at 101.
const SheetCase kSheetCases[] = {
    {"two by one without gap",
     {"#..#.#",
      ".#.###",
      "#..#.#"},
     {.columns = 2, .rows = 1},
     3, 3, 4,
     {{0, "#..\n.#.\n#.."}, {1, "#.#\n###\n#.#"}, {2, "...\n...\n..."}}},
    {"a gap of two, its pixels whatever they are, from code 0x41",
     {"#####...#####",
      "#.###...###..",
      "#####...###..",
      "#############",
      "#############",
      ".#.###.###.#.",
      "#.###.#.###.#",
      ".#.###.###.#."},
     {.columns = 3, .rows = 2, .gap = 2, .first = 0x41},
     3, 3, 0x41 + 6,
     {{0x41, "###\n#.#\n###"}, {0x42, "...\n...\n..."}, {0x43, "###\n#..\n#.."},
      {0x44, ".#.\n#.#\n.#."}, {0x45, "#.#\n.#.\n#.#"}, {0x46, ".#.\n#.#\n.#."}, {0x40, "...\n...\n..."}}},
    {"a threshold below a grey of 100 leaves it light",
     {"o#o",
      "#o#",
      "o#o"},
     {.columns = 1, .rows = 1, .threshold = 100},
     3, 3, 4,
     {{0, ".#.\n#.#\n.#."}}},
    {"a threshold above a grey of 100 makes it a dot; 160 stays light",
     {"o#-",
      "#o#",
      "-#o"},
     {.columns = 1, .rows = 1, .threshold = 101},
     3, 3, 4,
     {{0, "##.\n###\n.##"}}},
    {"odd cells of 5 by 4 with a gap of one, the grey cells at the end no glyph",
     {"#...#+.###.+#####",
      ".#.#.+#...#+.....",
      "..#..+#...#+#####",
      "..#..+.###.++++++",
      "+++++++++++++++++",
      "#####++++++++++++",
      "#...#++++++++++++",
      "#...#++++++++++++",
      "#####++++++++++++"},
     {.columns = 3, .rows = 2, .gap = 1, .first = 250},
     5, 4, 254,
     {{250, "#...#\n.#.#.\n..#..\n..#.."}, {251, ".###.\n#...#\n#...#\n.###."},
      {252, "#####\n.....\n#####\n+++++"}, {253, "#####\n#...#\n#...#\n#####"}}},
};

TEST(PictureSheet, ReadsTheCellsOfEachPicture) {
  for (const SheetCase& c : kSheetCases) {
    SCOPED_TRACE(c.name);
    const FontImport import = SheetFromPicture(PictureOfRows(c.picture), c.options);
    ASSERT_TRUE(import.accepted) << import.message;
    EXPECT_EQ(import.X, c.x);
    EXPECT_EQ(import.Y, c.y);
    EXPECT_EQ(import.KS, c.ks);
    for (const auto& [code, dots] : c.glyphs) {
      // The expected dots are copied because the cases are constant. Code 252 shows the point: its
      // bottom row is grey, yet the cell has other pixels, so it is a glyph with that row empty.
      std::string expected = dots;
      for (char& ch : expected)
        if (ch == '+') ch = '.';  // a grey of 192 is light under 128
      EXPECT_EQ(PictureOfDots(import.glyphs[code], c.x, c.y), expected) << "code " << code;
    }
  }
}

struct RefusalCase {
  const char* name;
  GreyPicture picture;
  SheetOptions options;
  std::string reason;
};

// White by default, so every cell would count as an empty glyph and a refusal comes from the
// measures alone. Only the case of grey cells passes another value.
GreyPicture Blank(int width, int height, uint8_t grey = 255) {
  return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, grey)};
}

TEST(PictureSheet, RefusesWithTheReason) {
  // The limits are met just past their edge: 130 / 2 gives a cell of 65, 32 / 16 one of 2, and 17
  // cells from code 240 need one code more than the 16 up to 255.
  const RefusalCase cases[] = {
      {"width does not divide", Blank(100, 16), {.columns = 16, .rows = 1},
       "the picture 100x16 does not divide into a grid of 16x1 cells with a gap of 0"},
      {"height does not divide with the gap", Blank(16, 20), {.columns = 2, .rows = 3, .gap = 1},
       "the picture 16x20 does not divide into a grid of 2x3 cells with a gap of 1"},
      {"the gaps take it all", Blank(3, 3), {.columns = 2, .rows = 1, .gap = 3},
       "the picture 3x3 does not divide into a grid of 2x1 cells with a gap of 3"},
      {"a cell larger than 64 by 64", Blank(130, 65), {.columns = 2, .rows = 1},
       "a cell of 65x65: larger than 64x64"},
      {"a cell smaller than 3 by 3", Blank(32, 2), {.columns = 16, .rows = 1},
       "a cell of 2x2: smaller than 3x3"},
      {"more cells than codes", Blank(48, 48), {.columns = 16, .rows = 16, .first = 1},
       "the grid has cells: 256, but codes from 1 to 255 are only 255"},
      {"more cells than codes from 0xF0", Blank(51, 3), {.columns = 17, .rows = 1, .first = 0xF0},
       "the grid has cells: 17, but codes from 240 to 255 are only 16"},
      {"every cell grey", Blank(9, 3, kSheetGapGrey), {.columns = 3, .rows = 1},
       "the picture holds no glyph: every cell is the gaps' grey"},
  };
  // The language is shared by the whole program, so it is set for the exact texts below and put
  // back to Russian afterwards. The loop uses no ASSERT, which would return early and skip that.
  SetMessageLanguage(Language::English);
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const FontImport import = SheetFromPicture(c.picture, c.options);
    EXPECT_FALSE(import.accepted);
    EXPECT_EQ(import.message, c.reason);
  }
  SetMessageLanguage(Language::Russian);
}

TEST(PictureSheet, WritesSixteenColumnsWithGreyGapsAndGreyCellsPastTheSet) {
  Font font;
  font.X = 3;
  font.Y = 3;
  font.KS = 18;
  font.GlyphSet[0] = DotsFromPicture({"#.#", ".#.", "#.#"});
  font.GlyphSet[16] = DotsFromPicture({"###", "...", "###"});
  font.GlyphSet[17] = DotsFromPicture({"#..", "#..", "###"});
  const GreyPicture picture = SheetPictureOf(font);
  // 18 glyphs at 16 to a row take two rows, so the picture is 48 + 15 = 63 wide and 6 + 1 = 7
  // high.
  EXPECT_EQ(picture.width, 16 * 3 + 15);
  EXPECT_EQ(picture.height, 2 * 3 + 1);
  std::string expected;
  const char* top[] = {"#.#", ".#.", "#.#"};
  const char* bottom[] = {"###", "...", "###"};
  const char* bottom2[] = {"#..", "#..", "###"};
  for (int row = 0; row < 3; ++row) {
    expected += top[row];
    // Codes 1 to 15 belong to the set though they have no dots, so their cells are white and only
    // the gap before each is grey.
    for (int cell = 1; cell < 16; ++cell) expected += "+...";
    expected += '\n';
  }
  expected += std::string(63, '+') + '\n';
  for (int row = 0; row < 3; ++row) {
    expected += std::string(bottom[row]) + "+" + bottom2[row];
    // Cells 18 to 31 lie past the set: one grey column of gap and three of cell each, 14 * 4 = 56
    // after the 7 signs already there.
    for (int cell = 2; cell < 16; ++cell) expected += "++++";
    expected += '\n';
  }
  EXPECT_EQ(TextOf(picture), expected);
}

TEST(PictureSheet, RandomSetsOfEverySizeReadBackTheSame) {
  struct Size {
    int x, y, ks;
  };
  const Size sizes[] = {{3, 3, 4},   {5, 7, 256}, {8, 16, 100}, {17, 9, 33},
                        {32, 32, 256}, {32, 3, 17}, {3, 32, 255}, {12, 12, 16},
                        {64, 64, 256}, {64, 3, 17},  {3, 64, 100}, {33, 57, 40}};
  // A fixed seed gives the same dots on each run, so a failure can be repeated.
  std::mt19937 random(38);
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y) + " KS " +
                 std::to_string(size.ks));
    Font font;
    font.X = size.x;
    font.Y = size.y;
    font.KS = size.ks;
    // Only dots inside the cell and codes below KS are filled, since a sheet carries nothing else
    // and the whole fonts are compared at the end.
    for (int g = 0; g < size.ks; ++g)
      for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
          font.GlyphSet[g][static_cast<size_t>(x)][static_cast<size_t>(y)] = random() & 1;
    // A last glyph without a dot is still a glyph, not the end of the set.
    font.GlyphSet[size.ks - 1] = {};
    const GreyPicture picture = SheetPictureOf(font);
    // The grid must be the one the writer lays out: 16 columns, a gap of one, and rows rounded up.
    // For KS 33 that is (33 + 15) / 16 = 3 rows, whose 15 spare cells are grey and must not raise
    // KS.
    const FontImport import =
        SheetFromPicture(picture, {.columns = 16, .rows = (size.ks + 15) / 16, .gap = 1});
    ASSERT_TRUE(import.accepted) << import.message;
    Font read;
    ApplyFontImport(read, import);
    EXPECT_EQ(read, font);
  }
}

}  // namespace
