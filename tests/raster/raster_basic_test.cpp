/*
 * Draws on small rasters and compares the whole surface with an expected picture, so one stray
 * pixel anywhere fails a test. The text form has one letter a colour: '.' white, '#' black, 'G'
 * green, 'R' red, 'g' grey and '?' for a colour without a letter; picture::Of writes it and
 * picture::FromRows reads it. Single tests check the surface itself, while rectangles, copies and
 * cell grids each run a table of cases through one shared body. Every test builds its own rasters,
 * so their order does not matter.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "picture.h"
#include "raster.h"

using picture::Rows;

// With no colour given the surface starts white; the third argument replaces that.
TEST(RasterSurface, NewSurfaceIsFilledAndSized) {
  const Raster white(3, 2);
  EXPECT_EQ(white.Width(), 3);
  EXPECT_EQ(white.Height(), 2);
  EXPECT_EQ(white.Image().format(), QImage::Format_RGB32);
  EXPECT_EQ(picture::Of(white), Rows({"...", "..."}));
  EXPECT_EQ(picture::Of(Raster(2, 1, colours::Red)), "RR");
}

// Resizing keeps nothing of the old picture: the 2 by 2 black corner common to both sizes must
// turn white as well. The second call shrinks the surface and brings its own fill colour.
TEST(RasterSurface, ResizeGivesWhiteOfTheNewSize) {
  Raster raster(2, 2, colours::Black);
  raster.Resize(4, 3);
  EXPECT_EQ(picture::Of(raster), Rows({"....", "....", "...."}));
  raster.Resize(1, 2, colours::Green);
  EXPECT_EQ(picture::Of(raster), Rows({"G", "G"}));
}

// A negative width gives an empty surface, on which drawing and copying do nothing and a read
// returns white.
TEST(RasterSurface, EmptySurfaceTakesEveryOperation) {
  Raster raster;
  raster.Resize(-4, 3);
  EXPECT_EQ(raster.Width(), 0);
  EXPECT_EQ(raster.Pixel(0, 0), colours::White);
  raster.SetPixel(0, 0, colours::Black);
  raster.FillRect(0, 0, 5, 5, colours::Black);
  raster.DrawRect(0, 0, 5, 5, colours::Black, colours::Red);
  raster.Line(0, 0, 5, 5, colours::Black);
  raster.Ellipse(0, 0, 5, 5, colours::Black, colours::Red);
  raster.TextOut(0, 0, "A", QFont());
  raster.StretchCopy(Raster(3, 3, colours::Black), 0, 0, 3, 3, 0, 0, 2, 2);
  raster.CopyFrom(Raster(3, 3, colours::Black));
  EXPECT_EQ(raster.Width(), 0);
  // The other direction: an empty source must leave the target's pixels as they were, even though
  // the requested rectangle is 3 by 3.
  Raster source;
  Raster target(2, 1);
  target.StretchCopy(source, 0, 0, 3, 3, 0, 0, 2, 1);
  target.CopyFrom(source);
  EXPECT_EQ(picture::Of(target), "..");
}

TEST(RasterSurface, PixelsReadBackExactlyAndOutsideIsIgnored) {
  Raster raster(3, 2);
  // Three different channel values, so that swapped channels would show; having no letter, the
  // colour appears as '?' in the picture.
  const Rgb odd{1, 2, 3};
  raster.SetPixel(2, 1, odd);
  raster.SetPixel(0, 0, colours::Black);
  // One step past each edge, then the extremes of int. Without a check on x, a write at (3, 0) of
  // a 3-wide surface could land on the first pixel of the next row, which the picture below
  // expects white.
  for (const Point& p :
       {Point{-1, 0}, Point{0, -1}, Point{3, 0}, Point{0, 2}, Point{INT_MIN, INT_MAX}})
    raster.SetPixel(p.x, p.y, colours::Black);
  EXPECT_EQ(raster.Pixel(2, 1), odd);
  EXPECT_EQ(picture::Of(raster), Rows({"#..", "..?"}));
  // A read outside gives white and not the nearest pixel: (3, 1) lies beside the odd colour and
  // (-1, 0) beside the black one.
  EXPECT_EQ(raster.Pixel(3, 1), colours::White);
  EXPECT_EQ(raster.Pixel(-1, 0), colours::White);
  EXPECT_EQ(raster.Pixel(0, 2), colours::White);
}

// Left and top are inside the rectangle, right and bottom are not: 1, 1, 4, 3 covers columns 1 to
// 3 and rows 1 to 2. The name becomes part of the test's name, so it must be unique in its table
// and hold no spaces.
struct RectCase {
  const char* name;
  enum class Op { Fill, Draw, Frame } op;
  int l, t, r, b;
  std::string expected;  // on a 6 x 5 white raster; pen black, brush green
};

class RectOps : public testing::TestWithParam<RectCase> {};

// Fill paints one colour throughout, Draw puts a one-pixel pen outline round a brush inside, and
// Frame draws the outline alone and leaves the inside untouched.
TEST_P(RectOps, CoverExactlyTheRectangleWithoutRightAndBottomEdges) {
  const RectCase& c = GetParam();
  Raster raster(6, 5);
  switch (c.op) {
    case RectCase::Op::Fill:
      raster.FillRect(c.l, c.t, c.r, c.b, colours::Green);
      break;
    case RectCase::Op::Draw:
      raster.DrawRect(c.l, c.t, c.r, c.b, colours::Black, colours::Green);
      break;
    case RectCase::Op::Frame:
      raster.FrameRect(c.l, c.t, c.r, c.b, colours::Black);
      break;
  }
  EXPECT_EQ(picture::Of(raster), c.expected);
}

using Op = RectCase::Op;
// Clipping must not pull an outline to the surface's border: DrawClipped has its right and bottom
// edges at column 7 and row 7, off the surface, so only the top and left ones show. FillWhole
// needs clipping before any subtraction, since INT_MAX - INT_MIN overflows int. Rectangles of no
// width or with swapped edges paint nothing.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, RectOps,
    testing::Values(RectCase{"Fill", Op::Fill, 1, 1, 4, 3,
                             Rows({"......", ".GGG..", ".GGG..", "......", "......"})},
                    RectCase{"FillClipped", Op::Fill, -2, 3, 2, 9,
                             Rows({"......", "......", "......", "GG....", "GG...."})},
                    RectCase{"FillWhole", Op::Fill, INT_MIN, INT_MIN, INT_MAX, INT_MAX,
                             Rows({"GGGGGG", "GGGGGG", "GGGGGG", "GGGGGG", "GGGGGG"})},
                    RectCase{"FillZeroWidth", Op::Fill, 2, 1, 2, 4,
                             Rows({"......", "......", "......", "......", "......"})},
                    RectCase{"FillInverted", Op::Fill, 4, 3, 1, 1,
                             Rows({"......", "......", "......", "......", "......"})},
                    RectCase{"Draw", Op::Draw, 0, 0, 5, 4,
                             Rows({"#####.", "#GGG#.", "#GGG#.", "#####.", "......"})},
                    RectCase{"DrawTwoByTwo", Op::Draw, 1, 1, 3, 3,
                             Rows({"......", ".##...", ".##...", "......", "......"})},
                    RectCase{"DrawOnePixel", Op::Draw, 5, 4, 6, 5,
                             Rows({"......", "......", "......", "......", ".....#"})},
                    RectCase{"DrawOneWide", Op::Draw, 2, 0, 3, 5,
                             Rows({"..#...", "..#...", "..#...", "..#...", "..#..."})},
                    RectCase{"DrawClipped", Op::Draw, 3, 2, 8, 8,
                             Rows({"......", "......", "...###", "...#GG", "...#GG"})},
                    RectCase{"DrawInverted", Op::Draw, 5, 4, 0, 0,
                             Rows({"......", "......", "......", "......", "......"})},
                    RectCase{"Frame", Op::Frame, 1, 0, 6, 5,
                             Rows({".#####", ".#...#", ".#...#", ".#...#", ".#####"})},
                    RectCase{"FrameClipped", Op::Frame, -1, -1, 3, 3,
                             Rows({"..#...", "..#...", "###...", "......", "......"})},
                    RectCase{"FrameThreeByOne", Op::Frame, 0, 2, 3, 3,
                             Rows({"......", "......", "###...", "......", "......"})}),
    [](const testing::TestParamInfo<RectCase>& info) { return std::string(info.param.name); });

// A white brush is real paint: the red inside must be covered, not left showing through.
TEST(RasterSurface, DrawRectKeepsThePenOnTopOfAPreviousPicture) {
  Raster raster(4, 4, colours::Red);
  raster.DrawRect(0, 0, 4, 4, colours::Black, colours::White);
  EXPECT_EQ(picture::Of(raster), Rows({"####", "#..#", "#..#", "####"}));
}

struct CopyCase {
  const char* name;
  int x, y;
  std::string expected;
};

class CopyFromAt : public testing::TestWithParam<CopyCase> {};

// The source's white pixel must replace the grey like any other colour; white does not count as
// transparent.
TEST_P(CopyFromAt, CopiesPixelForPixelClipped) {
  const Raster source = picture::FromRows({"#G", "R."});
  Raster target(4, 3, colours::Grey);
  target.CopyFrom(source, GetParam().x, GetParam().y);
  EXPECT_EQ(picture::Of(target), GetParam().expected);
}

// At -1, -1 only the source's pixel (1, 1) is on the target, landing at (0, 0); at 3, 2 only its
// (0, 0) is. FarOutside catches an end computed as x plus width, which overflows at INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Offsets, CopyFromAt,
    testing::Values(CopyCase{"Origin", 0, 0, Rows({"#Ggg", "R.gg", "gggg"})},
                    CopyCase{"Inside", 1, 1, Rows({"gggg", "g#Gg", "gR.g"})},
                    CopyCase{"OverRightAndBottom", 3, 2, Rows({"gggg", "gggg", "ggg#"})},
                    CopyCase{"OverLeftAndTop", -1, -1, Rows({".ggg", "gggg", "gggg"})},
                    CopyCase{"FarOutside", INT_MAX, INT_MIN, Rows({"gggg", "gggg", "gggg"})}),
    [](const testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

// Even if two rasters share pixel storage until a write, as QImage does, the write must separate
// them first.
TEST(RasterSurface, CopiesShareNothingVisible) {
  Raster original(2, 1);
  Raster copy = original;
  copy.SetPixel(0, 0, colours::Black);
  EXPECT_EQ(picture::Of(original), "..");
  EXPECT_EQ(picture::Of(copy), "#.");
}

// Source and target overlap here. Copying in place from left to right would carry the first black
// pixel along and give "####"; reading the original pixels gives "##G.".
TEST(RasterSurface, CopyFromItselfReadsTheOriginalPixels) {
  Raster raster = picture::FromRows({"#G.."});
  raster.CopyFrom(raster, 1, 0);
  EXPECT_EQ(picture::Of(raster), "##G.");
}

// Pitch is the distance between grid lines, so the inside of a cell in column k starts at k *
// pitch + 1 and is pitch - 1 pixels wide. The strings of start must be equally long, because the
// first sets the raster's width; painted is the expected return value.
struct CellsCase {
  const char* name;
  std::vector<std::string_view> start;
  int pitch;
  std::vector<std::string> dots;  // row r, column c: '#' for 1
  int columns, rows;
  std::string expected;  // ink green, paper white
  bool painted;
};

class PaintCells : public testing::TestWithParam<CellsCase> {};

TEST_P(PaintCells, PaintsTheRowsOfCellsWhoseCentresDifferWholeWithTheirLines) {
  const CellsCase& c = GetParam();
  Raster raster(static_cast<int>(c.start[0].size()), static_cast<int>(c.start.size()));
  for (int y = 0; y < raster.Height(); ++y)
    for (int x = 0; x < raster.Width(); ++x) raster.SetPixel(x, y, picture::Colour(c.start[y][x]));
  // DotMatrix is indexed column first, the case's strings row first, hence the swap. Dots not
  // listed stay 0, which means paper.
  DotMatrix dots{};
  for (size_t r = 0; r < c.dots.size(); ++r)
    for (size_t k = 0; k < c.dots[r].size(); ++k) dots[k][r] = c.dots[r][k] == '#' ? 1 : 0;
  EXPECT_EQ(raster.PaintCells(c.pitch, dots, c.columns, c.rows, colours::Green, colours::White),
            c.painted);
  EXPECT_EQ(picture::Of(raster), c.expected);
}

// Only centres are compared, so NothingDiffers keeps the grey pixel at (2, 2): with pitch 3 the
// first cell's centre is (1, 1). In OnlyWholeCells a third column would need pixels 7 and 8 of a
// width of 8, and a second row pixels 4 and 5 of a height of 5, so both are dropped although asked
// for. A pitch of 1 leaves insides of 0 pixels, so nothing is painted and the result is false.
INSTANTIATE_TEST_SUITE_P(
    Grids, PaintCells,
    testing::Values(
        // The red line (a mark) runs the whole height, so it stays.
        CellsCase{
            "InsidesPaintedLinesKept",
            {"#######", "#..R..#", "#..R..#", "###R###", "#..R..#", "#..R..#", "#######"},
            3,
            {"#.", ".#"},
            2,
            2,
            Rows({"#######", "#GGR..#", "#GGR..#", "###R###", "#..RGG#", "#..RGG#", "#######"}),
            true},
        // Row 0's centres show their colours: its grey stays; row 1's goes.
        CellsCase{
            "ARowOfRightCentresIsLeftAlone",
            {"#######", "#..#GG#", "#.g#GG#", "#######", "#..#..#", "#.g#..#", "#######"},
            3,
            {".#", "#."},
            2,
            2,
            Rows({"#######", "#..#GG#", "#.g#GG#", "#######", "#GG#..#", "#GG#..#", "#######"}),
            true},
        CellsCase{
            "NothingDiffersNothingPainted",
            {"#######", "#..#GG#", "#.g#GG#", "#######", "#GG#..#", "#GG#..#", "#######"},
            3,
            {".#", "#."},
            2,
            2,
            Rows({"#######", "#..#GG#", "#.g#GG#", "#######", "#GG#..#", "#GG#..#", "#######"}),
            false},
        // Only two columns and one row of cells are wholly on 8 x 5.
        CellsCase{"OnlyWholeCells",
                  {"........", "........", "........", "........", "........"},
                  3,
                  {"###", "###"},
                  3,
                  2,
                  Rows({"........", ".GG.GG..", ".GG.GG..", "........", "........"}),
                  true},
        // Insides of four and of six pixels: a whole run of four and one
        // past it.
        CellsCase{"InsidesOfFour",
                  {"...........", "...........", "...........", "...........", "...........",
                   "..........."},
                  5,
                  {".#"},
                  2,
                  1,
                  Rows({"...........", "......GGGG.", "......GGGG.", "......GGGG.", "......GGGG.",
                        "..........."}),
                  true},
        CellsCase{
            "InsidesOfSix",
            {"...............", "...............", "...............", "...............",
             "...............", "...............", "...............", "..............."},
            7,
            {"##"},
            2,
            1,
            Rows({"...............", ".GGGGGG.GGGGGG.", ".GGGGGG.GGGGGG.", ".GGGGGG.GGGGGG.",
                  ".GGGGGG.GGGGGG.", ".GGGGGG.GGGGGG.", ".GGGGGG.GGGGGG.", "..............."}),
            true},
        CellsCase{"PitchOfOnePaintsNothing",
                  {"...", "..."},
                  1,
                  {"###", "###"},
                  3,
                  2,
                  Rows({"...", "..."}),
                  false},
        CellsCase{"NoColumnsPaintNothing",
                  {"....", "....", "...."},
                  3,
                  {"#"},
                  0,
                  1,
                  Rows({"....", "....", "...."}),
                  false}),
    [](const testing::TestParamInfo<CellsCase>& info) { return std::string(info.param.name); });
