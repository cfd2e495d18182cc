/*
 * Checks the glyph transforms at two levels: on one dot matrix through Transformed, and on a whole
 * font through TransformSet. Table rows spell the expected result out as pictures, while the later
 * tests rely on properties such as inverses, full turns and clamped sides, which can be checked
 * over many sizes without drawing them. The font tests then use Transformed as the reference for
 * what TransformSet does to a glyph, so they depend on the table having pinned it down first.
 * Throughout, only the X by Y area may change, and whatever lies around it in the matrix must
 * survive.
 */
#include "model/glyph_transform.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "font_compare.h"
#include "glyph_picture.h"

namespace {

// One case: x counts columns and y counts rows. The pictures are compared as text with
// PictureOfDots, so they need exactly y lines of x characters, parted by newlines and with none
// after the last line.
struct TransformRow {
  const char* name;
  int x;
  int y;
  GlyphTransform transform;
  const char* before;
  const char* after;
};

// The F looks different after a left-right or a top-bottom mirror, so a transform along the wrong
// axis cannot pass unnoticed.
const char* const kLetterF5x7 =
    "#####\n"
    "#....\n"
    "#....\n"
    "####.\n"
    "#....\n"
    "#....\n"
    "#....";

// Wider than tall, so mixing up columns and rows shows. The top row has dots in both end columns,
// which makes a shift either way carry a dot around the edge.
const char* const kPattern9x3 =
    "#.......#\n"
    ".#.#.....\n"
    "..##...#.";

// Ink sits only near two opposite corners, in unequal amounts (five dots and two), so each turn or
// mirror lands in a picture of its own.
const char* const kCorners16 =
    "####............\n"
    "#...............\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "................\n"
    "..............##";

// Shifts wrap around: in 3x3ShiftLeft the top row "##." becomes "#.#", as the dot of column 0
// comes back in column 2. A clockwise turn of side n takes column c, row r to column n - 1 - r,
// row c, so in the 3 x 3 case the dot at (1, 0) goes to (2, 1). Bolder adds the right-hand
// neighbour of each original dot without wrapping, so it widens a stroke by one column and can't
// be undone by a shift.
const TransformRow kTransformRows[] = {
    {"3x3MirrorLeftRight", 3, 3, GlyphTransform::MirrorLeftRight,
     "##.\n"
     "...\n"
     "..#",
     ".##\n"
     "...\n"
     "#.."},
    {"3x3MirrorTopBottom", 3, 3, GlyphTransform::MirrorTopBottom,
     "##.\n"
     "...\n"
     "..#",
     "..#\n"
     "...\n"
     "##."},
    {"3x3RotateClockwise", 3, 3, GlyphTransform::RotateClockwise,
     "##.\n"
     "...\n"
     "..#",
     "..#\n"
     "..#\n"
     "#.."},
    {"3x3RotateCounterClockwise", 3, 3, GlyphTransform::RotateCounterClockwise,
     "##.\n"
     "...\n"
     "..#",
     "..#\n"
     "#..\n"
     "#.."},
    {"3x3ShiftLeft", 3, 3, GlyphTransform::ShiftLeft,
     "##.\n"
     "...\n"
     "..#",
     "#.#\n"
     "...\n"
     ".#."},
    {"3x3ShiftDown", 3, 3, GlyphTransform::ShiftDown,
     "##.\n"
     "...\n"
     "..#",
     "..#\n"
     "##.\n"
     "..."},
    {"3x3Bolder", 3, 3, GlyphTransform::Bolder,
     "#..\n"
     ".#.\n"
     "..#",
     "##.\n"
     ".##\n"
     "..#"},
    {"5x7MirrorLeftRight", 5, 7, GlyphTransform::MirrorLeftRight, kLetterF5x7,
     "#####\n"
     "....#\n"
     "....#\n"
     ".####\n"
     "....#\n"
     "....#\n"
     "....#"},
    {"5x7MirrorTopBottom", 5, 7, GlyphTransform::MirrorTopBottom, kLetterF5x7,
     "#....\n"
     "#....\n"
     "#....\n"
     "####.\n"
     "#....\n"
     "#....\n"
     "#####"},
    // Not square: turning would push dots out, so nothing moves.
    {"5x7RotateClockwise", 5, 7, GlyphTransform::RotateClockwise, kLetterF5x7, kLetterF5x7},
    {"5x7RotateCounterClockwise", 5, 7, GlyphTransform::RotateCounterClockwise, kLetterF5x7,
     kLetterF5x7},
    {"5x7ShiftRight", 5, 7, GlyphTransform::ShiftRight, kLetterF5x7,
     "#####\n"
     ".#...\n"
     ".#...\n"
     ".####\n"
     ".#...\n"
     ".#...\n"
     ".#..."},
    {"5x7ShiftUp", 5, 7, GlyphTransform::ShiftUp, kLetterF5x7,
     "#....\n"
     "#....\n"
     "####.\n"
     "#....\n"
     "#....\n"
     "#....\n"
     "#####"},
    {"5x7Bolder", 5, 7, GlyphTransform::Bolder, kLetterF5x7,
     "#####\n"
     "##...\n"
     "##...\n"
     "#####\n"
     "##...\n"
     "##...\n"
     "##..."},
    {"9x3MirrorLeftRight", 9, 3, GlyphTransform::MirrorLeftRight, kPattern9x3,
     "#.......#\n"
     ".....#.#.\n"
     ".#...##.."},
    {"9x3MirrorTopBottom", 9, 3, GlyphTransform::MirrorTopBottom, kPattern9x3,
     "..##...#.\n"
     ".#.#.....\n"
     "#.......#"},
    {"9x3RotateClockwise", 9, 3, GlyphTransform::RotateClockwise, kPattern9x3, kPattern9x3},
    {"9x3ShiftLeft", 9, 3, GlyphTransform::ShiftLeft, kPattern9x3,
     ".......##\n"
     "#.#......\n"
     ".##...#.."},
    {"9x3ShiftRight", 9, 3, GlyphTransform::ShiftRight, kPattern9x3,
     "##.......\n"
     "..#.#....\n"
     "...##...#"},
    {"9x3ShiftUp", 9, 3, GlyphTransform::ShiftUp, kPattern9x3,
     ".#.#.....\n"
     "..##...#.\n"
     "#.......#"},
    {"9x3ShiftDown", 9, 3, GlyphTransform::ShiftDown, kPattern9x3,
     "..##...#.\n"
     "#.......#\n"
     ".#.#....."},
    // The right column has no neighbour inside X: nothing spills past it.
    {"9x3Bolder", 9, 3, GlyphTransform::Bolder, kPattern9x3,
     "##......#\n"
     ".####....\n"
     "..###..##"},
    {"16x16MirrorLeftRight", 16, 16, GlyphTransform::MirrorLeftRight, kCorners16,
     "............####\n"
     "...............#\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "##.............."},
    {"16x16RotateClockwise", 16, 16, GlyphTransform::RotateClockwise, kCorners16,
     "..............##\n"
     "...............#\n"
     "...............#\n"
     "...............#\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "#...............\n"
     "#..............."},
    {"16x16RotateCounterClockwise", 16, 16, GlyphTransform::RotateCounterClockwise, kCorners16,
     "...............#\n"
     "...............#\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "#...............\n"
     "#...............\n"
     "#...............\n"
     "##.............."},
    {"16x16ShiftRight", 16, 16, GlyphTransform::ShiftRight, kCorners16,
     ".####...........\n"
     ".#..............\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "#..............#"},
    {"16x16ShiftDown", 16, 16, GlyphTransform::ShiftDown, kCorners16,
     "..............##\n"
     "####............\n"
     "#...............\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................"},
    {"16x16Bolder", 16, 16, GlyphTransform::Bolder, kCorners16,
     "#####...........\n"
     "##..............\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "................\n"
     "..............##"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TransformRow. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const TransformRow& row, std::ostream* out) { *out << row.name; }

class TransformTable : public testing::TestWithParam<TransformRow> {};

TEST_P(TransformTable, GivesThePictureAndKeepsTheDotsAround) {
  const TransformRow& row = GetParam();
  const DotMatrix before = DotsAroundPicture(row.before, 5);
  // Confirms that the matrix really shows the starting picture. ASSERT ends the case here, so a
  // badly drawn row isn't reported as a wrong transform.
  ASSERT_EQ(PictureOfDots(before, row.x, row.y), row.before);
  const DotMatrix after = Transformed(before, row.x, row.y, row.transform);
  EXPECT_EQ(PictureOfDots(after, row.x, row.y), row.after);
  // The picture covers only x by y dots, so a write beyond that area would go unseen without this
  // second comparison.
  EXPECT_TRUE(SameOutside(before, after, row.x, row.y));
}

// The row name becomes the last part of the test name. GoogleTest therefore needs it to be unique
// and made of letters, digits or underscores, which is why names start with the size.
INSTANTIATE_TEST_SUITE_P(Pictures, TransformTable, testing::ValuesIn(kTransformRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs over the sides from kMinSide to kMaxDots, both included, so square and oblong cells both
// occur. The mirror and Bolder stand for transforms that must apply whatever the sides are.
TEST(GlyphTransformTest, RotationAppliesOnlyToSquares) {
  for (int x = kMinSide; x <= kMaxDots; ++x)
    for (int y = kMinSide; y <= kMaxDots; ++y) {
      EXPECT_EQ(TransformApplies(GlyphTransform::RotateClockwise, x, y), x == y);
      EXPECT_EQ(TransformApplies(GlyphTransform::RotateCounterClockwise, x, y), x == y);
      EXPECT_TRUE(TransformApplies(GlyphTransform::MirrorLeftRight, x, y));
      EXPECT_TRUE(TransformApplies(GlyphTransform::Bolder, x, y));
    }
}

// Each transform but "bolder" is a permutation of the X by Y dots: its inverse
// brings back every dot, at every size.
TEST(GlyphTransformTest, InversesRestoreEveryDotAtEverySize) {
  struct Pair {
    GlyphTransform forward;
    GlyphTransform back;
  };
  // A mirror undoes itself. The shifts undo each other only because they wrap; a shift that
  // dropped the edge column would lose dots here. For x != y both rotations leave the dots alone,
  // so that pair still holds at oblong sizes.
  const Pair pairs[] = {
      {GlyphTransform::MirrorLeftRight, GlyphTransform::MirrorLeftRight},
      {GlyphTransform::MirrorTopBottom, GlyphTransform::MirrorTopBottom},
      {GlyphTransform::RotateClockwise, GlyphTransform::RotateCounterClockwise},
      {GlyphTransform::ShiftLeft, GlyphTransform::ShiftRight},
      {GlyphTransform::ShiftUp, GlyphTransform::ShiftDown},
  };
  GlyphStore glyphs;
  FillRandomly(glyphs, 31);
  for (int x = 1; x <= kMaxDots; ++x)
    for (int y = 1; y <= kMaxDots; ++y)
      for (const Pair& pair : pairs) {
        // The index varies with the size so that different glyphs get used, and the remainder
        // keeps it inside the store.
        const DotMatrix& dots = glyphs[(x * kMaxDots + y) % kMaxGlyphs];
        const DotMatrix there = Transformed(dots, x, y, pair.forward);
        // Whole matrices are compared, so this also fails if either step disturbs dots outside x
        // by y.
        EXPECT_EQ(Transformed(there, x, y, pair.back), dots) << x << " x " << y;
      }
}

// Follows a corner dot through a full circle: (0, 0) goes to (n - 1, 0), (n - 1, n - 1), (0, n -
// 1) and back to (0, 0). An offset that is wrong by one adds up over the turns instead of
// cancelling out, as it might between a turn and its inverse.
TEST(GlyphTransformTest, FourQuarterTurnsAreNone) {
  GlyphStore glyphs;
  FillRandomly(glyphs, 32);
  for (int n = 1; n <= kMaxDots; ++n) {
    DotMatrix dots = glyphs[n];
    for (int turn = 0; turn < 4; ++turn)
      dots = Transformed(dots, n, n, GlyphTransform::RotateClockwise);
    EXPECT_EQ(dots, glyphs[n]) << n;
  }
}

// Sizes a caller should never pass touch nothing outside the matrix.
TEST(GlyphTransformTest, SidesOutsideTheRangeAreClamped) {
  GlyphStore glyphs;
  FillRandomly(glyphs, kMaxDots + 1);
  // A shift within a single column, like one within none, moves nothing, so a width of 0 must give
  // the glyph back unchanged.
  EXPECT_EQ(Transformed(glyphs[0], 0, 7, GlyphTransform::ShiftLeft), glyphs[0]);
  // The two sides are equal on purpose: the rule that only squares turn can't be what stops this
  // rotation, so the handling of negative sides is what gets tested.
  EXPECT_EQ(Transformed(glyphs[0], -3, -3, GlyphTransform::RotateClockwise), glyphs[0]);
  // A width above the limit must act exactly like kMaxDots, with the height left as given.
  EXPECT_EQ(Transformed(glyphs[0], kMaxDots + 8, 16, GlyphTransform::MirrorLeftRight),
            Transformed(glyphs[0], kMaxDots, 16, GlyphTransform::MirrorLeftRight));
}

// Builds a font whose set is glyphs 0 to 3, while the store past KS is filled too, so a change
// there can be noticed. The fill has to come before the letter, or it would overwrite glyph 0.
Font SetOfFourAt5x7() {
  Font font;
  font.X = 5;
  font.Y = 7;
  font.KS = 4;
  FillRandomly(font.GlyphSet, 41);
  font.GlyphSet[0] = DotsAroundPicture(kLetterF5x7, 42);
  return font;
}

TEST(GlyphTransformTest, TheSetChangesGlyphsBelowKsOnly) {
  const Font before = SetOfFourAt5x7();
  Font font = before;
  TransformSet(font, GlyphTransform::MirrorLeftRight);
  // A drawn result for glyph 0 ties the test to a known picture, since the loop below takes its
  // expected values from Transformed itself.
  EXPECT_EQ(PictureOfDots(font.GlyphSet[0], 5, 7),
            "#####\n"
            "....#\n"
            "....#\n"
            ".####\n"
            "....#\n"
            "....#\n"
            "....#");
  // Goes on past KS to the end of the store: glyphs 0 to 3 must be mirrored, and from glyph 4 on
  // they must equal the originals.
  for (int g = 0; g < kMaxGlyphs; ++g) {
    const DotMatrix expected =
        g < before.KS ? Transformed(before.GlyphSet[g], 5, 7, GlyphTransform::MirrorLeftRight)
                      : before.GlyphSet[g];
    EXPECT_EQ(font.GlyphSet[g], expected) << "glyph " << g;
    EXPECT_TRUE(SameOutside(font.GlyphSet[g], before.GlyphSet[g], 5, 7)) << "glyph " << g;
  }
  // Nothing but the dots moved.
  Font dotsBack = font;
  // With the old dots put back, a side, a KS or another compared field that TransformSet had
  // altered would be the only difference left.
  dotsBack.GlyphSet = before.GlyphSet;
  EXPECT_EQ(FontDifference(dotsBack, before), "");
}

// Compares the whole font, so it would also catch X and Y being swapped to fit the turned glyphs.
TEST(GlyphTransformTest, RotationOfANonSquareSetChangesNothing) {
  const Font before = SetOfFourAt5x7();
  Font font = before;
  TransformSet(font, GlyphTransform::RotateClockwise);
  EXPECT_EQ(FontDifference(font, before), "");
}

// Cutting Y to 5 makes the cell square and leaves the last two rows of the letter outside it,
// where they must stay put. With KS at 200, glyph 199 is the last to turn and glyph 200 the first
// to be kept.
TEST(GlyphTransformTest, RotationOfASquareSetTurnsEveryGlyphBelowKs) {
  Font before = SetOfFourAt5x7();
  before.Y = 5;
  before.KS = 200;
  Font font = before;
  TransformSet(font, GlyphTransform::RotateCounterClockwise);
  for (int g = 0; g < kMaxGlyphs; ++g) {
    const DotMatrix expected =
        g < 200 ? Transformed(before.GlyphSet[g], 5, 5, GlyphTransform::RotateCounterClockwise)
                : before.GlyphSet[g];
    EXPECT_EQ(font.GlyphSet[g], expected) << "glyph " << g;
  }
  // The loop would also pass if neither Transformed nor TransformSet did anything; this shows that
  // the last glyph of the set really changed.
  EXPECT_NE(font.GlyphSet[199], before.GlyphSet[199]);
}

}  // namespace
