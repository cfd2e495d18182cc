// The browse window: one table row as a list of numbers, codes, characters
// and thumbnails.
#include <QFontMetrics>

#include "style.h"
#include "test_support.h"

namespace {

// Drives the browse window through table and browse presses and compares its raster pixel by pixel
// with text, colours and thumbnails worked out here. A test makes a set first, then presses a
// table cell, which picks the current glyph and the row of sixteen the browse window lists. A
// press on a browse entry then moves the current glyph within that row. The heading takes surface
// rows 0 to 19, and entry k starts at 20 * (k + 1), so entry 15 starts at 320.
int EntryTop(int k) { return 20 * (k + 1); }

class BrowseTest : public AppFixture {
 protected:
  // Makes a set of 5 x 7 glyphs with the given count. The browse window is disabled until a set
  // exists, so tests that press it call this first.
  void MakeSet(const QString& ks) {
    AcceptNewSet("5", "7", ks);
    ASSERT_TRUE(ui.browse->isEnabled());
  }
  const Raster& Browse() const { return ui.browse->Picture(); }
  // Whether the browse window shows text at (x, y) exactly as the raster
  // writes it on the given brush; compares the cell the text covers.
  std::string Written(int x, int y, const QString& text, Rgb brush = colours::White) const {
    // The reference starts filled with the brush, so the cell around the letters must match too.
    // On a mismatch the picture found is returned in place of "same", and the failed check prints
    // it.
    Raster reference(Browse().Width(), Browse().Height(), brush);
    reference.TextOut(x, y, text, UiFont(13, true), colours::Black, brush);
    const QFontMetrics metrics(UiFont(13, true));
    const int width = std::max(1, metrics.horizontalAdvance(text));
    const int height = metrics.height();
    return Picture(reference, x, y, width, height) == Picture(Browse(), x, y, width, height)
               ? "same"
               : Picture(Browse(), x, y, width, height);
  }
  // The number cell of entry k without its text: its lower right pixels.
  Rgb NumberCell(int k) const { return Browse().Pixel(27, EntryTop(k) + 17); }
};

TEST_F(BrowseTest, Row4ListsGlyphs64To79) {
  MakeSet("256");
  // The press at (45, 105) is column 45 / 20 - 1 = 1 and row 105 / 20 - 1 = 4, so glyph 4 * 16 + 1
  // = 65, entry 1 of the list.
  ClickSurface(ui.table, 20 * 2 + 5, 20 * 5 + 5);  // glyph 0x41
  ASSERT_EQ(ws.view.BrowseRow, 4);
  for (int k = 0; k < 16; ++k) {
    // The number of the current entry is expected on green and one pixel lower than the others.
    const int n = 64 + k;
    EXPECT_EQ(Written(2, EntryTop(k) + (k == 1 ? 2 : 1), QString::number(n),
                      k == 1 ? colours::Green : colours::White),
              "same")
        << "number of entry " << k;
    EXPECT_EQ(Written(37, EntryTop(k) + 1, QString::number(n, 16).toUpper()), "same")
        << "code of entry " << k;
  }
  EXPECT_EQ(Written(74, EntryTop(1) + 1, "A"), "same");
  EXPECT_EQ(Written(1, 1, "№"), "same");
  EXPECT_EQ(Written(33, 1, "HEX"), "same");
  EXPECT_EQ(Written(74, 1, "C"), "same");
  EXPECT_EQ(Written(94, 1, "M"), "same");
}

TEST_F(BrowseTest, Row12StartsWithCyrillicA) {
  MakeSet("256");
  // Row 265 / 20 - 1 = 12, column 0: glyph 12 * 16 = 192, or 0xC0.
  main->onTablePress(Qt::LeftButton, 30, 20 * 13 + 5);
  ASSERT_EQ(ws.view.BrowseRow, 12);
  EXPECT_EQ(ws.edit.CurrentGlyph, 192);
  EXPECT_EQ(Written(37, EntryTop(0) + 1, "C0"), "same");
  EXPECT_EQ(Written(74, EntryTop(0) + 1, QString(QChar(0x0410))), "same");
  EXPECT_EQ(Written(74, EntryTop(15) + 1, QString(QChar(0x041F))), "same");  // 0xCF
  // The Latin letter would be a different picture at least somewhere.
  EXPECT_NE(Written(74, EntryTop(0) + 1, "C"), "same");
}

TEST_F(BrowseTest, LinesAndEmptyCharacterCellOfAControlCode) {
  MakeSet("256");
  main->onTablePress(Qt::LeftButton, 30, 30);  // row 0: codes 0..15
  // Column lines. They bound the number, code, character and thumbnail columns, so the insides of
  // the last two start at x = 71 and x = 92.
  for (int x : {0, 30, 70, 91, 112})
    for (int y = 0; y < 340; ++y) ASSERT_EQ(Browse().Pixel(x, y), colours::Black) << x << "," << y;
  // Row lines from the top of the heading (0) to the bottom of entry 15 (20 * 17 = 340).
  for (int j = 0; j <= 17; ++j)
    for (int x = 1; x < 113; ++x)
      ASSERT_EQ(Browse().Pixel(x, 20 * j), colours::Black) << x << "," << 20 * j;
  // Code 9 is a tab: nothing of it reaches the neighbouring columns.
  EXPECT_EQ(Picture(Browse(), 71, EntryTop(9) + 1, 20, 19),
            Picture(Browse(), 71, EntryTop(10) + 1, 20, 19));
  // The comparison above would also hold if both control codes drew the same mark, so the cell
  // must be free of ink as well.
  EXPECT_EQ(Picture(Browse(), 71, EntryTop(9) + 1, 20, 19).find('#'), std::string::npos);
}

TEST_F(BrowseTest, ThumbnailIsEnlargedOnePixelEachWay) {
  MakeSet("256");
  // Stored before the press, because it is the press that lists the row. In the expected picture a
  // dot is 2 x 2 pixels, so the 5 x 7 letter covers 10 x 14 pixels from column 5, row 3.
  ws.font.GlyphSet[0x43] =
      DotsFrom({".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."});
  main->onTablePress(Qt::LeftButton, 30, 20 * 5 + 5);
  // 18 x 18 of the thumbnail (without its first row and column) onto
  // 19 x 19: the first row and column appear twice.
  EXPECT_EQ(Picture(Browse(), 93, EntryTop(3) + 1, 19, 19),
            "...................\n"
            "...................\n"
            "...................\n"
            ".......######......\n"
            ".......######......\n"
            ".....##......##....\n"
            ".....##......##....\n"
            ".....##............\n"
            ".....##............\n"
            ".....##............\n"
            ".....##............\n"
            ".....##............\n"
            ".....##............\n"
            ".....##......##....\n"
            ".....##......##....\n"
            ".......######......\n"
            ".......######......\n"
            "...................\n"
            "...................\n");
}

TEST_F(BrowseTest, GlyphsOutsideTheSetHaveGreyThumbnailsButWhiteNumbers) {
  // Glyphs 0 to 69 exist, so the row 64 to 79 leaves the set at entry 6 (glyph 70).
  MakeSet("70");
  main->onTablePress(Qt::LeftButton, 30, 20 * 5 + 5);  // glyph 64
  for (int k = 0; k < 16; ++k) {
    EXPECT_EQ(Browse().Pixel(94, EntryTop(k) + 2), k >= 6 ? colours::Grey : colours::White)
        << "thumbnail " << k;
    // Entry 0 is the current glyph, and its number is green.
    if (k != 0) {
      EXPECT_EQ(NumberCell(k), colours::White) << "number " << k;
    }
  }
  EXPECT_EQ(NumberCell(0), colours::Green);
}

TEST_F(BrowseTest, UnmarkingUsesTheEntryColours) {
  MakeSet("70");
  // Column 145 / 20 - 1 = 6 gives glyph 70, the first one past the set; it can still be selected.
  main->onTablePress(Qt::LeftButton, 20 * 7 + 5, 20 * 5 + 5);  // glyph 70, entry 6
  EXPECT_EQ(NumberCell(6), colours::Green);
  main->onBrowsePress(Qt::LeftButton, 10, EntryTop(1) + 5);  // glyph 65
  EXPECT_EQ(ws.edit.CurrentGlyph, 65);
  // A number outside the set is white when its row is first listed, but turns grey once a mark has
  // been taken off it.
  EXPECT_EQ(NumberCell(6), colours::Grey);
  EXPECT_EQ(NumberCell(1), colours::Green);
  // The unmarked number keeps the lower position it had while marked.
  EXPECT_EQ(Written(2, EntryTop(6) + 2, "70", colours::Grey), "same");

  main->onBrowsePress(Qt::LeftButton, 10, EntryTop(15) + 5);  // glyph 79
  main->onBrowsePress(Qt::LeftButton, 10, EntryTop(0) + 5);   // glyph 64
  EXPECT_EQ(NumberCell(15), colours::Grey);
  // With 256 glyphs, glyph 79 belongs to the set, so the same unmarking must now leave white.
  MakeSet("256");
  main->onTablePress(Qt::LeftButton, 20 * 16 + 5, 20 * 5 + 5);  // glyph 79
  main->onBrowsePress(Qt::LeftButton, 10, EntryTop(0) + 5);
  EXPECT_EQ(NumberCell(15), colours::White);
  EXPECT_EQ(Written(2, EntryTop(15) + 2, "79"), "same");
  // Row 320 is the line above entry 15: marking and unmarking the entry must not paint over it.
  EXPECT_EQ(Browse().Pixel(5, 320), colours::Black);
}

struct BrowseClick {
  const char* name;
  int y;
  int entry;  // -1: nothing
};

// BrowseTest already brings in testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second copy of that base.
class BrowseClickTest : public BrowseTest, public ::testing::WithParamInterface<BrowseClick> {};

TEST_P(BrowseClickTest, EntryUnderThePointerIsSelected) {
  const BrowseClick& c = GetParam();
  MakeSet("256");
  main->onTablePress(Qt::LeftButton, 30, 20 * 3 + 5);  // row 2, glyph 32
  // Cleared by hand, so that a set flag afterwards comes from the browse click and not from the
  // table press.
  ws.edit.StoreArmed = false;
  ClickSurface(ui.browse, 50, c.y);
  if (c.entry < 0) {
    EXPECT_EQ(ws.edit.CurrentGlyph, 32);
    EXPECT_FALSE(ws.edit.StoreArmed);
  } else {
    EXPECT_EQ(ws.edit.CurrentGlyph, 32 + c.entry);
    // For entry 0 the glyph was 32 before the click as well, so this flag is what shows that the
    // click was taken.
    EXPECT_TRUE(ws.edit.StoreArmed);
    EXPECT_EQ(NumberCell(c.entry), colours::Green);
  }
}

// The values sit on both sides of the list's edges: 19 and 20 at the top, 339 and 340 at the
// bottom. Row 339 gives 339 / 20 - 1 = 15.
INSTANTIATE_TEST_SUITE_P(
    Rows, BrowseClickTest,
    ::testing::Values(BrowseClick{"Heading", 19, -1}, BrowseClick{"FirstEntry", 25, 0},
                      BrowseClick{"FirstLineOfEntry", 20, 0}, BrowseClick{"LastEntry", 339, 15},
                      BrowseClick{"BelowTheList", 340, -1}, BrowseClick{"BottomPixel", 342, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrowseTest, RightClickNeverStartsACopy) {
  MakeSet("256");
  ws.font.GlyphSet[3] = DotsFrom({"#", ".#"});
  // No table press came before, so the list still shows row 0 and entry 3 is glyph 3.
  ClickSurface(ui.browse, 50, EntryTop(3) + 5, Qt::RightButton);
  EXPECT_EQ(ws.edit.CurrentGlyph, 3);
  EXPECT_FALSE(ws.edit.CopyMode);
  EXPECT_EQ(ui.copyIndicator->Picture().Pixel(8, 8), colours::White);
  EXPECT_EQ(Dots(ws.edit.EditMatrix, 5, 7), Dots(DotsFrom({"#", ".#"}), 5, 7));
}

TEST_F(BrowseTest, BrowseEntryIsACopyTarget) {
  MakeSet("256");
  ws.font.GlyphSet[17] = DotsFrom({"##", "##"});
  // In the table a right press starts a copy, unlike in the browse window. Cell (1, 1) is glyph 16
  // + 1 = 17, so the list shows row 1 and its entry 9 is glyph 25.
  main->onTablePress(Qt::RightButton, 20 * 2 + 5, 20 * 2 + 5);  // glyph 17
  ASSERT_TRUE(ws.edit.CopyMode);
  main->onBrowsePress(Qt::LeftButton, 50, EntryTop(9) + 5);  // glyph 25
  main->onStoreGlyph();
  EXPECT_EQ(Dots(ws.font.GlyphSet[25], 5, 7), Dots(DotsFrom({"##", "##"}), 5, 7));
}

TEST_F(BrowseTest, DisabledWindowIgnoresClicks) {
  ui.browse->Draw();
  // No set was made, so the window is disabled. The handler is called directly, and must itself
  // refuse a position that would otherwise be entry 4.
  main->onBrowsePress(Qt::LeftButton, 50, 100);
  EXPECT_EQ(ws.edit.CurrentGlyph, 0);
  EXPECT_FALSE(ws.edit.StoreArmed);
}

}  // namespace
