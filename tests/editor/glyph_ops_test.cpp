// The dot operations of the drawing commands, as pictures of the X by Y
// region.

#include "glyph_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glyph_picture.h"

namespace {

using Rows = std::vector<std::string>;

// Puts a line break between rows and none after the last, so {"#.", ".#"} gives two lines that can
// be compared with what PictureOfDots returns. The separator depends on text already being there,
// so an empty first row would leave no line of its own.
std::string Joined(const Rows& rows) {
  std::string out;
  for (const std::string& row : rows) {
    if (!out.empty()) out += '\n';
    out += row;
  }
  return out;
}

// A row of the picture is the second index and a character in it the first: '#' at rows[0][1]
// lights dots[1][0]. Cells the picture doesn't reach stay 0, and a character other than '#' counts
// as unlit. Nothing checks the size here, so a picture must fit inside the matrix.
DotMatrix DotsOf(const Rows& rows) {
  DotMatrix dots{};
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) dots[c][r] = rows[r][c] == '#' ? 1 : 0;
  return dots;
}

// For a refused shift, after repeats before: the picture must come back untouched, not partly
// moved.
struct ShiftCase {
  const char* name;
  ShiftDirection direction;
  Rows before;
  Rows after;
  bool moved;
};

class ShiftTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftTest, MovesOneDotOrRefusesAtTheEdge) {
  const ShiftCase& row = GetParam();
  DotMatrix m = DotsOf(row.before);
  // A dot beyond the 4 x 3 region never moves and never blocks.
  m[10][10] = 1;
  // ShiftDots works on m in place, so the picture and the outside dot are compared after this
  // call.
  EXPECT_EQ(ShiftDots(m, 4, 3, row.direction), row.moved);
  EXPECT_EQ(PictureOfDots(m, 4, 3), Joined(row.after));
  // The 4 by 3 picture can't show this cell, so it is read directly.
  EXPECT_EQ(m[10][10], 1);
}

// A lit dot on the edge being moved towards blocks the whole shift. In DownBlocked the dot at
// column 3 is already in row 2, the last one, so the dot at column 1, row 0 stays as well although
// it has room below. In Down the last row is empty and both lit rows move by one.
INSTANTIATE_TEST_SUITE_P(
    Directions, ShiftTest,
    ::testing::Values(
        ShiftCase{
            "Down", ShiftDirection::Down, {".#..", "##..", "...."}, {"....", ".#..", "##.."}, true},
        ShiftCase{
            "Up", ShiftDirection::Up, {"....", ".#..", "##.."}, {".#..", "##..", "...."}, true},
        ShiftCase{
            "Left", ShiftDirection::Left, {".#..", ".##.", "...."}, {"#...", "##..", "...."}, true},
        ShiftCase{"Right",
                  ShiftDirection::Right,
                  {".#..", ".##.", "...."},
                  {"..#.", "..##", "...."},
                  true},
        ShiftCase{"DownBlocked",
                  ShiftDirection::Down,
                  {".#..", "....", "...#"},
                  {".#..", "....", "...#"},
                  false},
        ShiftCase{"UpBlocked",
                  ShiftDirection::Up,
                  {"#...", "....", "...."},
                  {"#...", "....", "...."},
                  false},
        ShiftCase{"LeftBlocked",
                  ShiftDirection::Left,
                  {"....", "#...", "...."},
                  {"....", "#...", "...."},
                  false},
        ShiftCase{"RightBlocked",
                  ShiftDirection::Right,
                  {"....", "...#", "...."},
                  {"....", "...#", "...."},
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GlyphOpsTest, ClearAndInvertTouchOnlyTheRegion) {
  DotMatrix m = DotsFromPicture({"#.#", ".#.", "##."});
  // A lit cell outside the 3 by 3 region: inverting the whole matrix would turn it to 0, and so
  // would clearing it.
  m[5][5] = 1;
  InvertDots(m, 3, 3);
  EXPECT_EQ(PictureOfDots(m, 3, 3), Joined({".#.", "#.#", "..#"}));
  EXPECT_EQ(m[5][5], 1);
  // The inverted picture still has four lit dots, so clearing has something to remove.
  ClearDots(m, 3, 3);
  EXPECT_EQ(PictureOfDots(m, 3, 3), Joined({"...", "...", "..."}));
  EXPECT_EQ(m[5][5], 1);
}

TEST(GlyphOpsTest, EnterMergesTheOverlayAndEscDropsIt) {
  DotMatrix glyph = DotsFromPicture({"#...", "....", "...#"});
  DotMatrix overlay = DotsFromPicture({"##..", ".#..", "...."});
  overlay[8][8] = 1;  // outside the region: neither merged nor dropped
  // Merging keeps a dot lit in either matrix: column 0, row 0 is lit in both, column 1 comes from
  // the overlay, and column 3, row 2 was in the glyph alone. The overlay's region is emptied by
  // the same call.
  MergeOverlay(glyph, overlay, 4, 3);
  EXPECT_EQ(PictureOfDots(glyph, 4, 3), Joined({"##..", ".#..", "...#"}));
  EXPECT_EQ(PictureOfDots(overlay, 4, 3), Joined({"....", "....", "...."}));
  EXPECT_EQ(overlay[8][8], 1);

  // The assignment replaces the whole matrix, including the outside dot. The glyph keeps its
  // merged dots, so the last check shows that discarding doesn't reach it.
  overlay = DotsFromPicture({"..#.", "..#.", "...."});
  DiscardOverlay(overlay, 4, 3);
  EXPECT_EQ(PictureOfDots(overlay, 4, 3), Joined({"....", "....", "...."}));
  EXPECT_EQ(PictureOfDots(glyph, 4, 3), Joined({"##..", ".#..", "...#"}));
}

struct TraceCase {
  const char* name;
  Tool tool;
  // Column first, then row, both from 0.
  Cell anchor, hover;
  Rows overlay;
};

class TraceTest : public ::testing::TestWithParam<TraceCase> {};

TEST_P(TraceTest, ShapeFromAnchorToHover) {
  const TraceCase& row = GetParam();
  Raster shape(16, 16);
  DotMatrix overlay{};
  // A refused trace would leave no shape to compare, so the test stops here.
  ASSERT_TRUE(TraceShape(row.tool, row.anchor, row.hover, 6, 5, shape, overlay));
  EXPECT_EQ(PictureOfDots(overlay, 6, 5), Joined(row.overlay));
}

// The line from {0, 0} to {5, 2} spreads six columns over three rows, two dots in each.
// FilledRectangle has its anchor at the bottom right and its hover at the top left, and still
// fills columns 1 to 4 of rows 1 to 3. Both end cells belong to the shape: the ellipses from 0 to
// 4 are five dots wide and high.
INSTANTIATE_TEST_SUITE_P(
    Tools, TraceTest,
    ::testing::Values(
        TraceCase{
            "Line", Tool::Line, {0, 0}, {5, 2}, {"##....", "..##..", "....##", "......", "......"}},
        TraceCase{"OnePoint",
                  Tool::Line,
                  {2, 2},
                  {2, 2},
                  {"......", "......", "..#...", "......", "......"}},
        TraceCase{"Rectangle",
                  Tool::Rectangle,
                  {1, 0},
                  {4, 3},
                  {".####.", ".#..#.", ".#..#.", ".####.", "......"}},
        TraceCase{"FilledRectangle",
                  Tool::FilledRectangle,
                  {4, 3},
                  {1, 1},
                  {"......", ".####.", ".####.", ".####.", "......"}},
        TraceCase{"Ellipse",
                  Tool::Ellipse,
                  {0, 0},
                  {4, 4},
                  {".###..", "#...#.", "#...#.", "#...#.", ".###.."}},
        TraceCase{"FilledEllipse",
                  Tool::FilledEllipse,
                  {0, 0},
                  {4, 4},
                  {".###..", "#####.", "#####.", "#####.", ".###.."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GlyphOpsTest, TraceOffTheShapeRasterChangesNothing) {
  // The raster starts black and the overlay with one dot, so that clearing either before the
  // refusal would show.
  Raster shape(kMaxDots, kMaxDots, colours::Black);
  DotMatrix overlay = DotsFromPicture({"#"});
  // One coordinate is off the raster in each pair: column -1, column kMaxDots (one past the last),
  // row -2. The first pair names its type because the list's element type is deduced from it; the
  // other two are bare braces.
  for (const auto& [anchor, hover] : {std::pair{Cell{-1, 0}, Cell{2, 2}},
                                      {Cell{0, 0}, Cell{kMaxDots, 3}},
                                      {Cell{0, 0}, Cell{3, -2}}}) {
    EXPECT_FALSE(TraceShape(Tool::Line, anchor, hover, 6, 5, shape, overlay));
    EXPECT_EQ(overlay, DotsFromPicture({"#"}));
    EXPECT_EQ(shape.Pixel(0, 0), colours::Black);
  }
}

struct NewSetCase {
  const char* name;
  const char *x, *y, *count;
  // 0 is X, 1 is Y and 2 is the count.
  int field;  // -1: accepted
  // Tells a blank field from a wrong value; the message is the same for both.
  bool empty;
  const char* message;
};

class NewSetCheckTest : public ::testing::TestWithParam<NewSetCase> {};

TEST_P(NewSetCheckTest, FirstFailingFieldAndItsMessage) {
  const NewSetCase& row = GetParam();
  const auto refusal = CheckNewSetFields(row.x, row.y, row.count);
  // An accepted row has no refusal to read, so its empty and message values are not compared.
  if (row.field < 0) {
    EXPECT_FALSE(refusal.has_value());
    return;
  }
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->field, row.field);
  EXPECT_EQ(refusal->empty, row.empty);
  EXPECT_EQ(refusal->message, row.message);
}

constexpr const char* kX = "Значение X должно быть не более 64 и не менее 3";
constexpr const char* kY = "Значение Y должно быть не более 64 и не менее 3";
constexpr const char* kCount = "Количество символов должно быть не более 256 и не менее 4";

// Fields are checked in the order X, Y, count: XEmpty leaves all three blank and only field 0 is
// reported. Leading zeros are accepted, but "+50" is refused although 50 is within range. The
// eleven digits of YTooLarge don't fit a 32-bit integer and must still give the ordinary range
// message.
INSTANTIATE_TEST_SUITE_P(
    Fields, NewSetCheckTest,
    ::testing::Values(NewSetCase{"Smallest", "3", "3", "4", -1, false, ""},
                      NewSetCase{"Largest", "16", "16", "256", -1, false, ""},
                      NewSetCase{"LeadingZeros", "05", "007", "0256", -1, false, ""},
                      NewSetCase{"XEmpty", "", "", "", 0, true, kX},
                      NewSetCase{"XTooSmall", "2", "7", "256", 0, false, kX},
                      NewSetCase{"XTooLarge", "65", "7", "256", 0, false, kX},
                      NewSetCase{"XPasted", "1a", "7", "256", 0, false, kX},
                      NewSetCase{"YEmpty", "5", "", "256", 1, true, kY},
                      NewSetCase{"YTooLarge", "5", "99999999999", "256", 1, false, kY},
                      NewSetCase{"CountTooSmall", "5", "7", "3", 2, false, kCount},
                      NewSetCase{"CountTooLarge", "5", "7", "257", 2, false, kCount},
                      NewSetCase{"CountSigned", "5", "7", "+50", 2, false, kCount}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GlyphOpsTest, GlyphCountFieldTakesASignButNoOtherCharacter) {
  EXPECT_FALSE(CheckGlyphCount("4").has_value());
  EXPECT_FALSE(CheckGlyphCount("+256").has_value());
  EXPECT_FALSE(CheckGlyphCount("0050").has_value());
  // A number outside 4 to 256 is OutOfRange, however long or negative; NotANumber is for text that
  // doesn't read as a whole number, such as a sign without digits.
  const std::pair<const char*, GlyphCountRefusal::Kind> refused[] = {
      {"", GlyphCountRefusal::Empty},
      {"3", GlyphCountRefusal::OutOfRange},
      {"-50", GlyphCountRefusal::OutOfRange},
      {"257", GlyphCountRefusal::OutOfRange},
      {"12a", GlyphCountRefusal::NotANumber},
      {"+", GlyphCountRefusal::NotANumber},
      {"9999999999999", GlyphCountRefusal::OutOfRange},
  };
  for (const auto& [text, kind] : refused) {
    const auto refusal = CheckGlyphCount(text);
    // Stops before the refusal is dereferenced; the text in the output tells which row failed.
    ASSERT_TRUE(refusal.has_value()) << text;
    EXPECT_EQ(refusal->kind, kind) << text;
  }
  // The message quotes the text as typed.
  EXPECT_EQ(CheckGlyphCount("12a")->message, "«12a» не является целым числом");
}

}  // namespace
