/*
 * Checks how a workspace moves dots between its glyph store and the one editing grid, with X by Y
 * as the corner that moves. LoadGlyph copies that corner from the store to the grid, and
 * StoreGlyph copies it back into the glyph CurrentGlyph names, so the tests set the size and the
 * current glyph before calling them. Changing X, Y or KS moves no dots, and what lies beyond them
 * stays in the store. The remaining tests cover clearing, the composed mode name, the comparison
 * helper and the layout letters.
 */
#include "workspace.h"

#include <gtest/gtest.h>

#include "glyph_picture.h"
#include "set_file.h"
#include "workspace_compare.h"

namespace {

TEST(WorkspaceTest, StartValues) {
  const Workspace ws;
  EXPECT_EQ(ws.X, 5);
  EXPECT_EQ(ws.Y, 7);
  EXPECT_EQ(ws.KS, 256);
  EXPECT_EQ(ws.ModeName, "5x7_256_VLS.heh");
  EXPECT_EQ(ws.ModeName, ComposeModeName(ws));
  EXPECT_EQ(ws.Layout, (LayoutMode{Orientation::V, ByteOrder::L, BitOrder::S, HexKind::heh}));
  EXPECT_FALSE(ws.StoreArmed);
  EXPECT_EQ(ws.ActiveTool, Tool::None);
}

TEST(WorkspaceTest, StoreGlyphAt3x3ChangesOnlyTheCorner) {
  Workspace ws;
  ws.X = 3;
  ws.Y = 3;
  ws.CurrentGlyph = 42;
  for (auto& column : ws.GlyphSet[42]) column.fill(1);
  // The fourth row and column are blank while the stored glyph is all ones, so a copy that went
  // past 3x3 would show as erased dots.
  ws.EditMatrix = DotsFromPicture({
      "#.#.",
      "....",
      ".#..",
      "....",
  });
  ws.StoreGlyph();
  EXPECT_EQ(PictureOfDots(ws.GlyphSet[42], 5, 5),
            "#.###\n"
            "...##\n"
            ".#.##\n"
            "#####\n"
            "#####");
  for (int g = 0; g < kMaxGlyphs; ++g)
    if (g != 42) {
      EXPECT_EQ(ws.GlyphSet[g], DotMatrix{}) << "glyph " << g;
    }
}

TEST(WorkspaceTest, LoadGlyphCopiesOnlyTheRegionIntoTheEditor) {
  Workspace ws;
  ws.X = 4;
  ws.Y = 2;
  ws.GlyphSet[7] = DotsFromPicture({"#..#.#", ".##.##", "######"});
  // With the grid full beforehand, the blank dot at column 4, row 0 of the glyph would show if
  // more than 4x2 were copied.
  for (auto& column : ws.EditMatrix) column.fill(1);
  ws.LoadGlyph(7);
  EXPECT_EQ(PictureOfDots(ws.EditMatrix, 6, 3),
            "#..###\n"
            ".##.##\n"
            "######");
}

TEST(WorkspaceTest, LoadThenStoreWithoutEditsKeepsTheSet) {
  Workspace ws;
  FillRandomly(ws.GlyphSet, 7);
  const GlyphStore before = ws.GlyphSet;
  // The sizes share one grid: 9x4 runs after 16x16 has left other dots beyond its corner, and
  // those must not reach the store.
  for (const auto& [x, y] : {std::pair{3, 3}, {5, 7}, {16, 16}, {9, 4}}) {
    ws.X = x;
    ws.Y = y;
    for (int g : {0, 1, 128, 255}) {
      ws.CurrentGlyph = g;
      ws.LoadGlyph(g);
      ws.StoreGlyph();
    }
  }
  EXPECT_TRUE(ws.GlyphSet == before);
}

TEST(WorkspaceTest, ShrinkingTheSizeKeepsTheDotsBeyondIt) {
  Workspace ws;
  ws.X = 8;
  // At X = 5 the dots in columns 6 and 7 take no part in load or store, so they are back once X is
  // 8 again.
  ws.GlyphSet[3] = DotsFromPicture({"#......#", ".#....#."});
  ws.X = 5;
  ws.CurrentGlyph = 3;
  ws.LoadGlyph(3);
  ws.StoreGlyph();
  ws.X = 8;
  EXPECT_EQ(PictureOfDots(ws.GlyphSet[3], 8, 2),
            "#......#\n"
            ".#....#.");
}

TEST(WorkspaceTest, ASmallerKSKeepsTheGlyphsAndTheSetFileHoldsOnlyTheSet) {
  Workspace ws;
  FillRandomly(ws.GlyphSet, 3);
  const GlyphStore before = ws.GlyphSet;
  ws.KS = 10;
  // Glyphs count from 0, so with KS = 10 the last one in the set is 9.
  EXPECT_TRUE(ws.IsOutsideSet(10));
  EXPECT_FALSE(ws.IsOutsideSet(9));
  const std::string file = WriteSetFile(ws);
  // Three header lines of 10 bytes in all, then 10 glyphs of 7 rows, each row 5 dots and CRLF: 10
  // + 490 = 500 bytes.
  EXPECT_EQ(file.size(), std::string("10\r\n5\r\n7\r\n").size() + 10u * 7 * (5 + 2));
  EXPECT_TRUE(ws.GlyphSet == before);
}

TEST(WorkspaceTest, SetDotStoresOnlyZeroOrOne) {
  Workspace ws;
  ws.SetDot(2, 3, 7);
  // A negative value counts as a set dot too, and the position may lie outside the current 5x7.
  ws.SetDot(15, 15, -1);
  ws.SetDot(0, 0, 0);
  EXPECT_EQ(ws.EditMatrix[2][3], 1);
  EXPECT_EQ(ws.EditMatrix[15][15], 1);
  EXPECT_EQ(ws.EditMatrix[0][0], 0);
}

TEST(WorkspaceTest, ClearGlyphSetClearsAll256Glyphs) {
  Workspace ws;
  FillRandomly(ws.GlyphSet, 11);
  // A small KS and X show that clearing goes by the whole store and not by the current size.
  ws.KS = 4;
  ws.X = 3;
  ws.ClearGlyphSet();
  EXPECT_TRUE(ws.GlyphSet == GlyphStore{});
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
    ws.X = row.x;
    ws.Y = row.y;
    ws.KS = row.ks;
    ws.Layout = row.mode;
    EXPECT_EQ(ComposeModeName(ws), row.expected);
  }
}

TEST(WorkspaceTest, DifferenceNamesTheMembersThatDiffer) {
  Workspace a;
  Workspace b;
  EXPECT_EQ(WorkspaceDifference(a, b), "");
  b.KS = 9;
  b.GlyphSet[12][3][4] = 1;
  b.Layout.bitOrder = BitOrder::R;
  EXPECT_EQ(WorkspaceDifference(a, b), "KS, GlyphSet[12][3][4], Layout");
}

TEST(LayoutLettersTest, EveryLayoutReadsBackFromItsLetters) {
  for (Orientation o : {Orientation::V, Orientation::G})
    for (ByteOrder b : {ByteOrder::L, ByteOrder::H})
      for (BitOrder r : {BitOrder::S, BitOrder::R}) {
        // The three letters do not carry the file kind; a mode read from them has heh, so the loop
        // keeps to it.
        const LayoutMode mode{o, b, r, HexKind::heh};
        EXPECT_EQ(LayoutOfLetters(LayoutLetters(mode)), mode) << LayoutLetters(mode);
      }
  // Refused are a wrong length, lower case, letters out of order, an unknown letter and a space in
  // place of one.
  for (const char* bad : {"", "VL", "VLSS", "vls", "LVS", "VSL", "XLS", "V S"})
    EXPECT_EQ(LayoutOfLetters(bad), std::nullopt) << '"' << bad << '"';
}

}  // namespace
