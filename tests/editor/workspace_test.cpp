/*
 * Exercises the workspace as plain data, with no editor or dialogs around it. LoadGlyph copies the
 * top left X by Y corner of a glyph into the grid EditMatrix, and StoreGlyph copies that corner
 * back into the glyph whose index is in CurrentGlyph. X, Y and KS limit what these calls touch but
 * erase nothing beyond, so the tests put known or random dots outside the limits and check that
 * they survive. The later tests cover the layout letters and the transforms of a whole set, which
 * are compared with a copy taken beforehand.
 */
#include "workspace.h"

#include <gtest/gtest.h>

#include "formats/set_file.h"
#include "glyph_picture.h"
#include "workspace_compare.h"

namespace {

TEST(WorkspaceTest, StartValues) {
  const Workspace ws;
  EXPECT_EQ(ws.font.X, 5);
  EXPECT_EQ(ws.font.Y, 7);
  EXPECT_EQ(ws.font.KS, 256);
  EXPECT_EQ(ws.view.ModeName, "5x7_256_VLS.heh");
  // The view holds this name apart from the font, so the start value has to agree with what the
  // font's own fields give.
  EXPECT_EQ(ws.view.ModeName, ComposeModeName(ws.font));
  EXPECT_EQ(ws.font.Layout, (LayoutMode{Orientation::V, ByteOrder::L, BitOrder::S, HexKind::heh}));
  EXPECT_FALSE(ws.edit.StoreArmed);
  EXPECT_EQ(ws.tool.ActiveTool, Tool::None);
}

TEST(WorkspaceTest, StoreGlyphAt3x3ChangesOnlyTheCorner) {
  Workspace ws;
  ws.font.X = 3;
  ws.font.Y = 3;
  ws.edit.CurrentGlyph = 42;
  // Every dot of the glyph is lit, so a cell that StoreGlyph writes outside 3x3 would show up as a
  // gap. In row 0 the grid has "#.#." and the glyph ends as "#.###": column 3 keeps its own dot
  // instead of taking the grid's blank.
  ws.font.GlyphSet[42].Columns().fill(~DotMatrix::Column{0});
  ws.edit.EditMatrix = DotsFromPicture({
      "#.#.",
      "....",
      ".#..",
      "....",
  });
  ws.StoreGlyph();
  EXPECT_EQ(PictureOfDots(ws.font.GlyphSet[42], 5, 5),
            "#.###\n"
            "...##\n"
            ".#.##\n"
            "#####\n"
            "#####");
  for (int g = 0; g < kMaxGlyphs; ++g)
    if (g != 42) {
      EXPECT_EQ(ws.font.GlyphSet[g], DotMatrix{}) << "glyph " << g;
    }
}

TEST(WorkspaceTest, LoadGlyphCopiesOnlyTheRegionIntoTheEditor) {
  Workspace ws;
  ws.font.X = 4;
  ws.font.Y = 2;
  ws.font.GlyphSet[7] = DotsFromPicture({"#..#.#", ".##.##", "######"});
  // The grid starts fully lit to show where the copy stops. Column 4 of row 0 is blank in the
  // glyph but stays lit in the grid, because X = 4 takes columns 0 to 3 only.
  ws.edit.EditMatrix.Columns().fill(~DotMatrix::Column{0});
  ws.LoadGlyph(7);
  EXPECT_EQ(PictureOfDots(ws.edit.EditMatrix, 6, 3),
            "#..###\n"
            ".##.##\n"
            "######");
}

TEST(WorkspaceTest, LoadThenStoreWithoutEditsKeepsTheSet) {
  Workspace ws;
  FillRandomly(ws.font.GlyphSet, 7);
  const GlyphStore before = ws.font.GlyphSet;
  for (const auto& [x, y] : {std::pair{3, 3}, {5, 7}, {16, 16}, {9, 4}}) {
    ws.font.X = x;
    ws.font.Y = y;
    for (int g : {0, 1, 128, 255}) {
      // StoreGlyph takes no index, so the target is set here. The grid is not cleared between
      // rounds: when 9x4 begins with glyph 0, it still holds dots of glyph 255 from the 16x16
      // round, and storing more than the region would write them into glyph 0.
      ws.edit.CurrentGlyph = g;
      ws.LoadGlyph(g);
      ws.StoreGlyph();
    }
  }
  EXPECT_TRUE(ws.font.GlyphSet == before);
}

TEST(WorkspaceTest, ShrinkingTheSizeKeepsTheDotsBeyondIt) {
  Workspace ws;
  ws.font.X = 8;
  ws.font.GlyphSet[3] = DotsFromPicture({"#......#", ".#....#."});
  // At X = 5 the lit dots in columns 6 and 7 are out of reach. A store of the whole grid would
  // overwrite them, and going back to 8 could not bring them back.
  ws.font.X = 5;
  ws.edit.CurrentGlyph = 3;
  ws.LoadGlyph(3);
  ws.StoreGlyph();
  ws.font.X = 8;
  EXPECT_EQ(PictureOfDots(ws.font.GlyphSet[3], 8, 2),
            "#......#\n"
            ".#....#.");
}

TEST(WorkspaceTest, ASmallerKSKeepsTheGlyphsAndTheSetFileHoldsOnlyTheSet) {
  Workspace ws;
  FillRandomly(ws.font.GlyphSet, 3);
  const GlyphStore before = ws.font.GlyphSet;
  ws.font.KS = 10;
  // Codes count from 0, so with KS = 10 the last one in the set is 9.
  EXPECT_TRUE(ws.font.IsOutsideSet(10));
  EXPECT_FALSE(ws.font.IsOutsideSet(9));
  const std::string file = WriteSetFile(ws.font);
  // The three header lines take 4 + 3 + 3 = 10 bytes. Ten glyphs of 7 rows, each row 5 dots and a
  // two-byte line end, add 490, which makes 500 in all.
  EXPECT_EQ(file.size(), std::string("10\r\n5\r\n7\r\n").size() + 10u * 7 * (5 + 2));
  EXPECT_TRUE(ws.font.GlyphSet == before);
}

TEST(WorkspaceTest, SetDotStoresOnlyZeroOrOne) {
  Workspace ws;
  // Any value other than zero counts as lit, negative ones too: 7 and -1 are both stored as 1.
  ws.SetDot(2, 3, 7);
  ws.SetDot(15, 15, -1);
  ws.SetDot(0, 0, 0);
  EXPECT_EQ(ws.edit.EditMatrix[2][3], 1);
  EXPECT_EQ(ws.edit.EditMatrix[15][15], 1);
  EXPECT_EQ(ws.edit.EditMatrix[0][0], 0);
}

TEST(WorkspaceTest, ClearGlyphSetClearsAll256Glyphs) {
  Workspace ws;
  FillRandomly(ws.font.GlyphSet, 11);
  // KS and X are made small after the fill, to show that clearing ignores both and reaches the
  // glyphs and dots outside them.
  ws.font.KS = 4;
  ws.font.X = 3;
  ws.font.ClearGlyphSet();
  EXPECT_TRUE(ws.font.GlyphSet == GlyphStore{});
}

struct ModeNameRow {
  int x, y, ks;
  LayoutMode mode;
  const char* expected;
};

TEST(WorkspaceTest, ComposeModeName) {
  const ModeNameRow rows[] = {
      {5, 7, 256, {Orientation::V, ByteOrder::L, BitOrder::S, HexKind::heh}, "5x7_256_VLS.heh"},
      {10, 16, 96, {Orientation::G, ByteOrder::H, BitOrder::R, HexKind::heb}, "10x16_96_GHR.heb"},
      {3, 3, 4, {Orientation::G, ByteOrder::L, BitOrder::R, HexKind::heh}, "3x3_4_GLR.heh"},
  };
  for (const ModeNameRow& row : rows) {
    Workspace ws;
    ws.font.X = row.x;
    ws.font.Y = row.y;
    ws.font.KS = row.ks;
    ws.font.Layout = row.mode;
    EXPECT_EQ(ComposeModeName(ws.font), row.expected);
  }
}

TEST(WorkspaceTest, DifferenceNamesTheMembersThatDiffer) {
  Workspace a;
  Workspace b;
  EXPECT_EQ(WorkspaceDifference(a, b), "");
  b.font.KS = 9;
  // The indexes are glyph, column, row, and the report names the dot in the same order.
  b.font.GlyphSet[12][3][4] = 1;
  b.font.Layout.bitOrder = BitOrder::R;
  EXPECT_EQ(WorkspaceDifference(a, b), "KS, GlyphSet[12][3][4], Layout");
}

TEST(LayoutLettersTest, EveryLayoutReadsBackFromItsLetters) {
  for (Orientation o : {Orientation::V, Orientation::G})
    for (ByteOrder b : {ByteOrder::L, ByteOrder::H})
      for (BitOrder r : {BitOrder::S, BitOrder::R}) {
        // The three letters carry no HEX kind, so it stays at heh while the eight combinations of
        // the other fields are tried.
        const LayoutMode mode{o, b, r, HexKind::heh};
        EXPECT_EQ(LayoutOfLetters(LayoutLetters(mode)), mode) << LayoutLetters(mode);
      }
  // Each letter is valid only in its own place and in upper case. "LVS" and "VSL" use known
  // letters in the wrong order and are refused like a wrong length or an unknown letter.
  for (const char* bad : {"", "VL", "VLSS", "vls", "LVS", "VSL", "XLS", "V S"})
    EXPECT_EQ(LayoutOfLetters(bad), std::nullopt) << '"' << bad << '"';
}

// A set-wide transform takes the grid along.
const char* const kLetterF5x7 =
    "#####\n"
    "#....\n"
    "#....\n"
    "####.\n"
    "#....\n"
    "#....\n"
    "#....";

// Four glyphs are in the set and the rest lie beyond KS. The grid gets a picture other than glyph
// 0, so a transform that merely reloaded the grid from that glyph would be noticed.
Workspace SetOfFourAt5x7() {
  Workspace ws;
  ws.font.X = 5;
  ws.font.Y = 7;
  ws.font.KS = 4;
  FillRandomly(ws.font.GlyphSet, 41);
  ws.font.GlyphSet[0] = DotsAroundPicture(kLetterF5x7, 42);
  ws.edit.EditMatrix = DotsAroundPicture(
      "#....\n"
      "##...\n"
      "#.#..\n"
      "#..#.\n"
      "#...#\n"
      ".....\n"
      "#####",
      43);
  return ws;
}

TEST(WorkspaceTest, WholeSetChangesGlyphsBelowKsAndTheEditMatrix) {
  const Workspace before = SetOfFourAt5x7();
  Workspace ws = before;
  TransformWholeSet(ws, GlyphTransform::MirrorLeftRight);
  EXPECT_EQ(PictureOfDots(ws.font.GlyphSet[0], 5, 7),
            "#####\n"
            "....#\n"
            "....#\n"
            ".####\n"
            "....#\n"
            "....#\n"
            "....#");
  EXPECT_EQ(PictureOfDots(ws.edit.EditMatrix, 5, 7),
            "....#\n"
            "...##\n"
            "..#.#\n"
            ".#..#\n"
            "#...#\n"
            ".....\n"
            "#####");
  // The pictures above are drawn by hand; here Transformed gives the expected dots for the other
  // glyphs. Glyphs 0 to 3 must be mirrored, and those from 4 up must be untouched.
  for (int g = 0; g < kMaxGlyphs; ++g) {
    const DotMatrix expected = g < before.font.KS ? Transformed(before.font.GlyphSet[g], 5, 7,
                                                                GlyphTransform::MirrorLeftRight)
                                                  : before.font.GlyphSet[g];
    EXPECT_EQ(ws.font.GlyphSet[g], expected) << "glyph " << g;
    EXPECT_TRUE(SameOutside(ws.font.GlyphSet[g], before.font.GlyphSet[g], 5, 7)) << "glyph " << g;
  }
  EXPECT_TRUE(SameOutside(ws.edit.EditMatrix, before.edit.EditMatrix, 5, 7));
  // Nothing but the dots moved.
  Workspace dotsBack = ws;
  // With the old dots put back into a copy, any difference left would be in a field the transform
  // had no business changing.
  dotsBack.font.GlyphSet = before.font.GlyphSet;
  dotsBack.edit.EditMatrix = before.edit.EditMatrix;
  EXPECT_EQ(WorkspaceDifference(dotsBack, before), "");
}

TEST(WorkspaceTest, WholeSetRotationOfANonSquareSetChangesNothing) {
  const Workspace before = SetOfFourAt5x7();
  Workspace ws = before;
  // A quarter turn of 5x7 would need a 7x5 cell, so the call leaves both the glyphs and the grid
  // as they are.
  TransformWholeSet(ws, GlyphTransform::RotateClockwise);
  EXPECT_EQ(WorkspaceDifference(ws, before), "");
}

TEST(WorkspaceTest, WholeSetRotationOfASquareSetTurnsEveryGlyphBelowKs) {
  Workspace before = SetOfFourAt5x7();
  // A height of 5 makes the cell square, so the turn can take place; the dots in rows 5 and 6 now
  // lie outside it.
  before.font.Y = 5;
  before.font.KS = 200;
  Workspace ws = before;
  TransformWholeSet(ws, GlyphTransform::RotateCounterClockwise);
  for (int g = 0; g < kMaxGlyphs; ++g) {
    const DotMatrix expected =
        g < 200 ? Transformed(before.font.GlyphSet[g], 5, 5, GlyphTransform::RotateCounterClockwise)
                : before.font.GlyphSet[g];
    EXPECT_EQ(ws.font.GlyphSet[g], expected) << "glyph " << g;
  }
  EXPECT_EQ(ws.edit.EditMatrix,
            Transformed(before.edit.EditMatrix, 5, 5, GlyphTransform::RotateCounterClockwise));
  // The loop would also pass if Transformed returned its input. Glyph 199, the last one below KS,
  // has random dots and must really have changed.
  EXPECT_NE(ws.font.GlyphSet[199], before.font.GlyphSet[199]);
}

}  // namespace
