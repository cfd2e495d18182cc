// The layout settings window: the memory preview, the frame over the grid
// copy, the switches, the HEX kind and the mode line.

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <utility>

#include "formats/hex_file.h"
#include "io/file_io.h"
#include "layout_preview.h"
#include "model/byte_layout.h"
#include "style.h"
#include "test_support.h"

namespace {

// Opens the settings window, works its switches and reads the result back from the pixels it
// draws. CellBits turns a preview row into eight characters and ShowsText compares drawn text with
// a reference drawing, so bytes can be checked as seen on screen. The preview takes its dots from
// EditMatrix and its byte arrangement from ws.font.Layout; a case is set up by writing these and
// then opening the window or clicking a switch. LayoutPreviewTest needs no window: it compares the
// painter with DirectPreview, a plain drawing of the same picture.
const std::vector<std::string> kLetterF = {
    "#####", "#....", "#....", "####.", "#....", "#....", "#....",
};

// Row k of the preview's bit cells: '1' a solid black cell, '0' the white
// cell with its mark, '-' an empty (all white) cell, '?' anything else.
std::string CellBits(const Raster& preview, int k) {
  // The pixels are counted cell by cell and the counts alone decide the character, so a half-drawn
  // or wrongly coloured cell becomes '?' and fails the comparison with the expected string.
  std::string out;
  for (int j = 0; j < 8; ++j) {
    const int left = PreviewCellLeft(j), top = PreviewRowTop(k);
    int black = 0, other = 0, blackOutsideMark = 0;
    for (int y = 0; y < kPreviewCellSize; ++y)
      for (int x = 0; x < kPreviewCellSize; ++x) {
        const Rgb p = preview.Pixel(left + x, top + y);
        if (p == colours::Black) {
          ++black;
          // The mark lies near the middle of the lower edge.
          if (x < 3 || x > 6 || y < 6) ++blackOutsideMark;
        } else if (!(p == colours::White)) {
          // One pixel that is neither black nor white is enough to make the cell '?', because each
          // accepted case below requires this count to be 0.
          ++other;
        }
      }
    // A solid cell has 10 x 10 = 100 black pixels. The zero mark covers columns 5..6 of rows 8..9,
    // which is 4 pixels inside the allowed area; the range 4 to 9 leaves room for a slightly
    // larger mark but not for a missing one.
    char c = '?';
    if (other == 0 && black == kPreviewCellSize * kPreviewCellSize)
      c = '1';
    else if (other == 0 && black == 0)
      c = '-';
    else if (other == 0 && blackOutsideMark == 0 && black >= 4 && black <= 9)
      c = '0';
    out += c;
  }
  return out;
}

// The text as the preview font draws it, black on white.
Raster TextPicture(const QString& text, const QFont& font, Rgb brush = colours::White) {
  // The 60 by 20 pixels bound what ShowsText can compare: ink past them is not part of the
  // reference.
  Raster r(60, 20, brush);
  r.TextOut(0, 0, text, font, colours::Black, brush);
  return r;
}

// True when the raster at (x, y) holds the text's ink exactly as drawn alone
// (compared over the ink's bounding box plus one pixel).
bool ShowsText(const Raster& raster, int x, int y, const QString& text, const QFont& font,
               Rgb brush = colours::White) {
  // The brush has to be the background the text was drawn on, since the blank pixels between the
  // strokes are compared as well as the ink.
  const Raster ref = TextPicture(text, font, brush);
  // These start at -1 so that a reference without a black pixel can be told from one whose ink
  // ends at column 0.
  int right = -1, bottom = -1;
  for (int yy = 0; yy < ref.Height(); ++yy)
    for (int xx = 0; xx < ref.Width(); ++xx)
      if (ref.Pixel(xx, yy) == colours::Black) {
        right = std::max(right, xx);
        bottom = std::max(bottom, yy);
      }
  // Without this a text that leaves no ink would match nearly any background, and the check would
  // pass without having seen a character.
  if (right < 0) return false;
  // The loop starts at the text's origin, not at its first ink, so a shift to the right or down
  // also fails. The extra column and row catch ink that runs straight on past the expected text.
  for (int yy = 0; yy <= bottom + 1; ++yy)
    for (int xx = 0; xx <= right + 1; ++xx)
      if (!(raster.Pixel(x + xx, y + yy) == ref.Pixel(xx, yy))) return false;
  return true;
}

// Upper-case, two digits: 0x1F gives digits[1] and digits[15], "1F". The value must lie in 0..255,
// as the high digit's index is not masked.
std::string Hex2(int value) {
  static const char digits[] = "0123456789ABCDEF";
  return {digits[value >> 4], digits[value & 15]};
}

// Base of the window tests. The helpers reach into the window's own surfaces and buttons, so a
// renamed member of LayoutSettings has to be followed here and in the tables of member pointers
// below.
class SettingsTest : public AppFixture {
 protected:
  // A set of x by y made available, the glyph drawn into the editor grid.
  void EditGlyph(const QString& x, const QString& y, const DotMatrix& dots) {
    // The set comes first, since it fixes X and Y for the dots that follow. The dots go straight
    // into EditMatrix, past the editor and without being stored in GlyphSet, so the grid must be
    // told to repaint or its picture would still show the former glyph.
    AcceptNewSet(x, y, "256");
    ws.edit.EditMatrix = dots;
    ui.grid->RepaintCells();
  }
  // Preview and Window give references to the pictures, not copies. A test that compares with an
  // earlier state keeps an Image() of its own before it goes on.
  const Raster& Preview() const { return std::as_const(*settings->m_preview).Picture(); }
  const Raster& Window() const { return std::as_const(*settings->m_surface).Picture(); }
  QFont PreviewFont() const { return UiFont(11, true); }
};

// --- The memory preview ------------------------------------------------------

struct PreviewRow {
  // Becomes the suffix of the test's name through the lambda at the end of the table, so it must
  // be unique there and made of letters and digits.
  const char* name;
  // Pointers to members, because the table is built before a fixture and its window exist; the
  // test applies them to its own settings window.
  std::vector<QRadioButton * LayoutSettings::*> clicks;
  // One entry for each byte of the glyph in preview order. Its length also tells the test where
  // the unused rows begin.
  std::vector<std::pair<std::string, std::string>> rows;  // value, cells
};

// One run for each layout of the same letter, so the expected rows differ by the layout alone.
class LetterFPreviewTest : public SettingsTest, public ::testing::WithParamInterface<PreviewRow> {};

TEST_P(LetterFPreviewTest, RowsShowTheBytesBitsAndValues) {
  const PreviewRow& row = GetParam();
  EditGlyph("5", "7", DotsFrom(kLetterF));
  main->onSettings();
  // The window opens in V L S, so a case lists just the switches that differ from it. The clicks
  // come after the opening and go through the buttons as a user's would.
  for (auto button : row.clicks) (settings->*button)->click();

  for (size_t k = 0; k < row.rows.size(); ++k) {
    SCOPED_TRACE("row " + std::to_string(k));
    EXPECT_EQ(CellBits(Preview(), k), row.rows[k].second);
    EXPECT_TRUE(ShowsText(Preview(), kPreviewValueLeft, PreviewRowTop(k),
                          QString::fromStdString(row.rows[k].first), PreviewFont()));
  }
  // The rows past the glyph's bytes hold only their addresses.
  for (int k = static_cast<int>(row.rows.size()); k < kPreviewRows; ++k) {
    SCOPED_TRACE("row " + std::to_string(k));
    EXPECT_EQ(CellBits(Preview(), k), "--------");
    // The value column must be blank there. The strip is 14 pixels high, one less than the 15 from
    // row to row, which keeps it clear of the next row's text.
    EXPECT_EQ(Picture(Preview(), 200, PreviewRowTop(k), 60, 14),
              Picture(Raster(60, 14), 0, 0, 60, 14));
  }
}

// In V a byte is a row of dots with the leftmost in bit 7: "#####" gives 11111000, F8. R mirrors
// the bits, 1F; H turns the rows round, so F8 comes last. In G a byte is a column: column 0 has
// seven dots, FE, mirrored 7F, and H puts it last. Columns 1 to 3 have dots in rows 0 and 3, 90,
// mirrored 09. Five columns make five rows.
INSTANTIATE_TEST_SUITE_P(Modes, LetterFPreviewTest,
                         ::testing::Values(PreviewRow{"VLS",
                                                      {},
                                                      {{"F8", "11111000"},
                                                       {"80", "10000000"},
                                                       {"80", "10000000"},
                                                       {"F0", "11110000"},
                                                       {"80", "10000000"},
                                                       {"80", "10000000"},
                                                       {"80", "10000000"}}},
                                           PreviewRow{"VLR",
                                                      {&LayoutSettings::m_reversedBitsButton},
                                                      {{"1F", "00011111"},
                                                       {"01", "00000001"},
                                                       {"01", "00000001"},
                                                       {"0F", "00001111"},
                                                       {"01", "00000001"},
                                                       {"01", "00000001"},
                                                       {"01", "00000001"}}},
                                           PreviewRow{"VHS",
                                                      {&LayoutSettings::m_highFirstButton},
                                                      {{"80", "10000000"},
                                                       {"80", "10000000"},
                                                       {"80", "10000000"},
                                                       {"F0", "11110000"},
                                                       {"80", "10000000"},
                                                       {"80", "10000000"},
                                                       {"F8", "11111000"}}},
                                           PreviewRow{"GHR",
                                                      {&LayoutSettings::m_horizontalButton,
                                                       &LayoutSettings::m_highFirstButton,
                                                       &LayoutSettings::m_reversedBitsButton},
                                                      {{"01", "00000001"},
                                                       {"09", "00001001"},
                                                       {"09", "00001001"},
                                                       {"09", "00001001"},
                                                       {"7F", "01111111"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pins the stretched mark to the pixel, where CellBits accepts a range. Traced: d = 5 takes source
// 4, d = 6 takes 5 and d = 7 takes 6, so two columns are black and no more.
TEST_F(SettingsTest, ZeroBitCellIsWhiteWithAMarkAtTheLowerMiddle) {
  EditGlyph("5", "7", DotsFrom(kLetterF));
  main->onSettings();
  // Row 1 is 80: cell 1 is a 0 bit. The 9 x 9 picture with its mark at
  // columns 4..5, rows 7..8 is stretched to 10 x 10; destination d takes
  // source floor(9d / 10), so the mark lands on columns 5..6, rows 8..9.
  EXPECT_EQ(Picture(Preview(), PreviewCellLeft(1), PreviewRowTop(1), 10, 10),
            "..........\n"
            "..........\n"
            "..........\n"
            "..........\n"
            "..........\n"
            "..........\n"
            "..........\n"
            "..........\n"
            ".....##...\n"
            ".....##...\n");
  // A 1 bit beside it is solid, with the 5-pixel white gap between cells.
  EXPECT_EQ(Picture(Preview(), PreviewCellLeft(0) - 1, PreviewRowTop(1) + 4, 17, 1),
            ".##########......\n");
}

// The glyph fills seven rows, so this also proves that the addresses run on past its bytes. Row
// 31, the last, reads "31" and "x1F".
TEST_F(SettingsTest, AddressColumnShowsAll32Rows) {
  EditGlyph("5", "7", DotMatrix{});
  main->onSettings();
  for (int i = 0; i < kPreviewRows; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(ShowsText(Preview(), kPreviewDecimalLeft, PreviewRowTop(i), QString::number(i),
                          PreviewFont()));
    EXPECT_TRUE(ShowsText(Preview(), kPreviewAddressLeft, PreviewRowTop(i),
                          QString::fromStdString("x" + Hex2(i)), PreviewFont()));
  }
  // An empty glyph: seven rows of 00.
  for (int k = 0; k < 7; ++k) EXPECT_EQ(CellBits(Preview(), k), "00000000") << k;
  EXPECT_EQ(CellBits(Preview(), 7), "--------");
}

// 16 columns of two bytes make 32, the whole preview, so no row is left empty.
TEST_F(SettingsTest, SixteenBySixteenInGFillsAll32Rows) {
  // The diagonal: column c has only row c lit. In G byte c holds rows 0..7
  // of column c and byte 16 + c rows 8..15.
  DotMatrix diagonal{};
  for (int i = 0; i < 16; ++i) diagonal[i][i] = 1;
  EditGlyph("16", "16", diagonal);
  main->onSettings();
  settings->m_horizontalButton->click();

  for (int k = 0; k < kPreviewRows; ++k) {
    SCOPED_TRACE(k);
    std::string bits(8, '0');
    int value = 0;
    // Rows 8 to 23 stay 00: there the byte holds the half of its column without the dot. For k = 3
    // the dot is in bit 4, 0x80 >> 3 = 10. For k = 26 the byte is the lower half of column 10,
    // whose dot is in row 10, the third of that half: 0x80 >> 2 = 20.
    if (k < 8) bits[k] = '1', value = 0x80 >> k;
    if (k >= 24) bits[k - 24] = '1', value = 0x80 >> (k - 24);
    EXPECT_EQ(CellBits(Preview(), k), bits);
    EXPECT_TRUE(ShowsText(Preview(), kPreviewValueLeft, PreviewRowTop(k),
                          QString::fromStdString(Hex2(value)), PreviewFont()));
  }
}

// Switch sequences that must end with the preview they started from, or with
// the one a fresh opening gives for the final switches.
struct SwitchSequence {
  const char* name;
  // Clicked in this order, one after another, starting from V L S.
  std::vector<QRadioButton * LayoutSettings::*> clicks;
};

class SwitchSequenceTest : public SettingsTest,
                           public ::testing::WithParamInterface<SwitchSequence> {};

// After the clicks the window is closed and opened again, and the picture must be the same. A
// redraw on a click that left out part of the work, or a switch that never reached the document,
// would show as a difference.
TEST_P(SwitchSequenceTest, PreviewEqualsTheOneOfAFreshOpening) {
  EditGlyph("10", "7",
            DotsFrom({"......#...", "......##..", "##########", "##########", "......##..",
                      "......#...", ".........."}));
  main->onSettings();
  // Guards against an empty success: a preview that ignored the clicks would equal the reopened
  // one too.
  bool changedOnTheWay = false;
  const QImage before = Preview().Image();
  for (auto button : GetParam().clicks) {
    (settings->*button)->click();
    // Gathered over the clicks, since in a sequence such as H then L the last picture is the first
    // one again and a single comparison at the end would find no change.
    changedOnTheWay |= Preview().Image() != before;
  }
  EXPECT_TRUE(changedOnTheWay);
  const QImage after = Preview().Image();

  // The layout lives in the workspace and outlasts the closing, so the second opening draws from
  // the final switches.
  settings->onClose();
  main->onSettings();
  EXPECT_EQ(Preview().Image(), after);
}

// The first three sequences return to V L S; the last ends in G H R, which is why the test
// compares with a new opening and not with the picture before the clicks.
INSTANTIATE_TEST_SUITE_P(
    Sequences, SwitchSequenceTest,
    ::testing::Values(
        SwitchSequence{"HThenL",
                       {&LayoutSettings::m_highFirstButton, &LayoutSettings::m_lowFirstButton}},
        SwitchSequence{
            "RThenS", {&LayoutSettings::m_reversedBitsButton, &LayoutSettings::m_directBitsButton}},
        SwitchSequence{"GThenV",
                       {&LayoutSettings::m_horizontalButton, &LayoutSettings::m_verticalButton}},
        SwitchSequence{"HRThenG",
                       {&LayoutSettings::m_highFirstButton, &LayoutSettings::m_reversedBitsButton,
                        &LayoutSettings::m_horizontalButton}}),
    [](const auto& info) { return std::string(info.param.name); });

// Compares with the picture from before the first click, which the sequences above do not. The
// inequality in the middle shows that the first click did redraw.
TEST_F(SettingsTest, SwitchBackRestoresThePreviewExactly) {
  EditGlyph("5", "7", DotsFrom(kLetterF));
  main->onSettings();
  const QImage start = Preview().Image();
  settings->m_highFirstButton->click();
  EXPECT_NE(Preview().Image(), start);
  settings->m_lowFirstButton->click();
  EXPECT_EQ(Preview().Image(), start);
}

// The layout and the buttons are made to disagree on purpose: the workspace says G while the
// window still has V checked. G surviving the click proves that no handler wrote the layout.
TEST_F(SettingsTest, SelectedButtonClickedAgainRunsNothing) {
  EditGlyph("5", "7", DotsFrom(kLetterF));
  main->onSettings();
  // Behind the window's back; a handler run by the click would set V again.
  ws.font.Layout.orientation = Orientation::G;
  settings->m_verticalButton->click();
  EXPECT_EQ(ws.font.Layout.orientation, Orientation::G);
  EXPECT_TRUE(settings->m_verticalButton->isChecked());
}

TEST_F(SettingsTest, UnstoredDotIsInThePreviewAndAShapeOnlyInTheGridCopy) {
  EditGlyph("5", "7", DotMatrix{});
  ws.edit.EditMatrix[0][0] = 1;     // drawn, not stored
  // In the preview this dot would make row 1 read 00001000. The grid paints a cell black for
  // either matrix, so the copy has it and the preview does not.
  ws.tool.OverlayMatrix[4][1] = 1;  // a shape still being drawn
  ui.grid->RepaintCells();
  main->onSettings();

  EXPECT_EQ(CellBits(Preview(), 0), "10000000");
  EXPECT_EQ(CellBits(Preview(), 1), "00000000");
  const Raster& grid = std::as_const(*ui.grid).Picture();
  ASSERT_EQ(settings->m_gridCopy.Width(), grid.Width());
  ASSERT_EQ(settings->m_gridCopy.Height(), grid.Height());
  EXPECT_EQ(settings->m_gridCopy.Image(), grid.Image());
  // Cell (4,1) of the copy on the window surface is black.
  EXPECT_EQ(Window().Pixel(LayoutSettings::kGridLeft + 4 * 20 + 10, LayoutSettings::kGridTop + 30),
            colours::Black);
}

// A grid of 20-pixel cells is X * 20 + 1 wide and Y * 20 + 1 high: 5 by 7 gives 101 by 141, 12 by
// 9 gives 241 by 181.
TEST_F(SettingsTest, GridCopyTakesTheGridsSizeOnEveryActivation) {
  EditGlyph("5", "7", DotMatrix{});
  main->onSettings();
  EXPECT_EQ(settings->m_gridCopy.Width(), 101);
  EXPECT_EQ(settings->m_gridCopy.Height(), 141);
  settings->onClose();
  AcceptNewSet("12", "9", "256");
  main->onSettings();
  EXPECT_EQ(settings->m_gridCopy.Width(), 241);
  EXPECT_EQ(settings->m_gridCopy.Height(), 181);
  // Right of a 5-dot grid lies window background, not a stale copy.
  settings->onClose();
  // Going back from the larger set is the point: the pixel tested next, 150 right and 100 down,
  // was inside the 241 by 181 copy and is outside the 101 by 141 one.
  AcceptNewSet("5", "7", "256");
  main->onSettings();
  EXPECT_EQ(Window().Pixel(LayoutSettings::kGridLeft + 150, LayoutSettings::kGridTop + 100),
            LayoutSettings::kButtonFace);
}

// The preview drawn step by step with the raster's own operations, each text
// and each cell drawn directly: what the cached drawing must equal.
Raster DirectPreview(const Workspace& ws) {
  // The positions here are plain numbers, not the kPreview constants, so a deliberate change of
  // the preview's geometry has to be made here as well.
  Raster r(kPreviewWidth, kPreviewHeight, colours::White);
  r.FillRect(60, 10, 260, 500, colours::White);
  // FillRect leaves out its right and lower edge, so the mark is columns 4..5 and rows 7..8 of the
  // 9 by 9 picture.
  Raster zero(9, 9, colours::White);
  zero.FillRect(4, 7, 6, 9, colours::Black);
  const QFont font = UiFont(11, true);
  // Draws a first page only: the rows are 15 pixels apart and the 32nd starts at 475, so the glyph
  // may have at most 32 bytes, as 16 by 16 does.
  const std::vector<uint8_t> bytes =
      GlyphBytes(ws.edit.EditMatrix, ws.font.X, ws.font.Y, ws.font.Layout);
  for (size_t k = 0; k < bytes.size(); ++k) {
    const int y = 10 + 15 * static_cast<int>(k);
    for (int j = 0; j < 8; ++j) {
      const int x = 60 + 15 * j;
      // The leftmost cell is bit 7. The shift binds before the &, so for F8 and j = 5 this is (F8
      // >> 2) & 1 = 0, a marked cell.
      if (bytes[k] >> (7 - j) & 1)
        r.FillRect(x, y, x + 10, y + 10, colours::Black);
      else
        r.StretchCopy(zero, 0, 0, 9, 9, x, y, x + 10, y + 10);
    }
    r.TextOut(200, y, QString::fromStdString(Hex2(bytes[k])), font);
  }
  // The addresses do not depend on the glyph: 32 of them are written even for a glyph of three
  // bytes.
  for (int i = 0; i < 32; ++i) {
    r.TextOut(10, 10 + 15 * i, QString::number(i), font);
    r.TextOut(30, 10 + 15 * i, QString::fromStdString("x" + Hex2(i)), font);
  }
  return r;
}

TEST(LayoutPreviewTest, EqualsTheDirectDrawingInEveryLayout) {
  struct Glyph {
    const char* name;
    int x, y;
    DotMatrix dots;
  };
  DotMatrix pattern{};
  // 7 and 3 both leave 3 when divided by 4, so a dot is lit where c + r is a multiple of 4:
  // diagonal stripes that put both lit and unlit dots in each row and column.
  for (int c = 0; c < 16; ++c)
    for (int r = 0; r < 16; ++r) pattern[c][r] = (c * 7 + r * 3) % 4 == 0;
  const Glyph glyphs[] = {
      {"F", 5, 7, DotsFrom(kLetterF)},
      {"pattern16", 16, 16, pattern},
      {"pattern9x3", 9, 3, pattern},
      {"empty", 3, 3, DotMatrix{}},
  };
  // Drawn twice in a row, so that a picture kept from the first drawing
  // cannot hide a wrong one.
  LayoutPreview painter;
  // Two passes over 4 glyphs in 8 layouts make 64 drawings by the same painter. In the second pass
  // it has already drawn each case once, with others in between.
  for (int pass = 0; pass < 2; ++pass)
    for (const Glyph& g : glyphs)
      for (Orientation o : {Orientation::V, Orientation::G})
        for (ByteOrder b : {ByteOrder::L, ByteOrder::H})
          for (BitOrder s : {BitOrder::S, BitOrder::R}) {
            // A new workspace for each case, so that the painter is the one thing carried from
            // drawing to drawing.
            Workspace ws;
            ws.font.X = g.x;
            ws.font.Y = g.y;
            ws.edit.EditMatrix = g.dots;
            ws.font.Layout = {o, b, s, HexKind::heh};
            // Red is no colour of the preview: a pixel the painter failed to cover would stand out
            // against the direct drawing.
            Raster preview(5, 5, colours::Red);  // the preview takes its own size
            painter.Draw(preview, ws);
            ASSERT_EQ(preview.Image(), DirectPreview(ws).Image())
                << g.name << " " << LayoutLetters(ws.font.Layout) << " pass " << pass;
          }
}

// The window must open without a set: the copy has no width and its place shows the background,
// while the frame line at x = 30 is still drawn, in red for V.
TEST_F(SettingsTest, BeforeAnySetTheGridCopyIsEmptyAndThePreviewShowsTheStartGlyph) {
  main->onSettings();
  EXPECT_EQ(settings->m_gridCopy.Width(), 0);
  EXPECT_EQ(Window().Pixel(LayoutSettings::kGridLeft + 40, LayoutSettings::kGridTop + 40),
            LayoutSettings::kButtonFace);
  EXPECT_EQ(Window().Pixel(30, 100), colours::Red);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(CellBits(Preview(), k), "00000000") << k;
  EXPECT_EQ(CellBits(Preview(), 7), "--------");
  EXPECT_FALSE(ui.grid->IsDrawn());  // looking does not mark it drawn
}

// --- The frame and the labels of the grid copy ------------------------------

struct FrameCase {
  const char* name;
  bool chooseG;
  // Colours of the three horizontal and the three vertical lines. In V a byte is eight dots along
  // a row, so the vertical lines bound the bytes and are red; in G it is eight dots down a column
  // and the horizontal ones are.
  Rgb rows, columns;
};

class FrameTest : public SettingsTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameTest, RedLinesAreTheByteBoundaries) {
  const FrameCase& fc = GetParam();
  EditGlyph("16", "16", DotMatrix{});
  main->onSettings();
  if (fc.chooseG) settings->m_horizontalButton->click();
  const Raster& w = Window();
  const Rgb red = colours::Red;
  // Of the vertical lines just the middle one, x = 191, falls within 32..349. They stop at y =
  // 394, so the lowest horizontal line keeps its own colour from end to end.
  for (int y : {72, 234, 395})
    for (int x = 32; x <= 349; ++x) {
      // At crossings the red line is drawn last.
      const bool crossing = x == 191 && y != 395;
      ASSERT_EQ(w.Pixel(x, y), crossing ? red : fc.rows) << x << "," << y;
    }
  for (int x : {30, 191, 353})
    for (int y = 72; y <= 394; ++y) {
      // The same two crossings seen along the vertical line. In V it is red in any case; in G it
      // is black and interrupted by the red horizontal lines.
      const bool crossing = x == 191 && (y == 72 || y == 234);
      ASSERT_EQ(w.Pixel(x, y), crossing ? red : fc.columns) << x << "," << y;
    }
  // The ranges end where they should.
  EXPECT_NE(w.Pixel(31, 72), fc.rows);
  EXPECT_NE(w.Pixel(350, 72), fc.rows);
  EXPECT_NE(w.Pixel(30, 71), fc.columns);
  EXPECT_NE(w.Pixel(30, 395), fc.columns);
}

INSTANTIATE_TEST_SUITE_P(Orientations, FrameTest,
                         ::testing::Values(FrameCase{"V", false, colours::Black, colours::Red},
                                           FrameCase{"G", true, colours::Red, colours::Black}),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks the way back to V too: a frame drawn at the opening alone, or repainted for G and never
// again, would fail.
TEST_F(SettingsTest, FrameFollowsEachOrientationChange) {
  EditGlyph("16", "16", DotMatrix{});
  main->onSettings();
  settings->m_horizontalButton->click();
  EXPECT_EQ(Window().Pixel(30, 100), colours::Black);
  settings->m_verticalButton->click();
  EXPECT_EQ(Window().Pixel(30, 100), colours::Red);
  EXPECT_EQ(Window().Pixel(100, 72), colours::Black);
}

// The labels stand on the window's background, so the button face colour is passed as the brush
// and not the preview's white.
TEST_F(SettingsTest, BraceLabelsAndLinesBesideTheGridCopy) {
  EditGlyph("5", "7", DotMatrix{});
  main->onSettings();
  const Raster& w = Window();
  const Rgb face = LayoutSettings::kButtonFace;
  const QFont font = WindowFont();
  EXPECT_TRUE(ShowsText(w, 50, 10, QStringLiteral("Матрица символа"), font, face));
  EXPECT_TRUE(ShowsText(w, 1, 150, QStringLiteral("C\\/"), font, face));
  EXPECT_TRUE(ShowsText(w, 1, 290, QStringLiteral("D\\/"), font, face));
  EXPECT_TRUE(ShowsText(w, 70, 30, QString(11, ' ') + "A>" + QString(31, ' ') + "B>", font, face));
  // The two brace lines at x = 25 with their gap at 225..230.
  EXPECT_EQ(w.Pixel(25, 150), colours::Black);
  EXPECT_EQ(w.Pixel(25, 300), colours::Black);
  // The gap splits the brace into its two halves; the loop takes in both ends, six pixels.
  for (int y = 225; y <= 230; ++y) EXPECT_EQ(w.Pixel(25, y), face) << y;
}

// --- The HEX kind and the mode line -----------------------------------------

TEST_F(SettingsTest, KindButtonTogglesTheKindAndCloseShowsItInTheModeLine) {
  EditGlyph("5", "7", DotMatrix{});
  struct Step {
    // The number of clicks so far, not the clicks in this step: each step clicks once, and the
    // kind carries over the closing and reopening between them. Odd counts therefore give heb and
    // even ones heh.
    int clicks;
    Rgb colour;
    const char* modeLine;
  };
  for (const Step& step : {Step{1, LayoutSettings::kHebGreen, "5x7_256_VLS.heb"},
                           Step{2, LayoutSettings::kButtonFace, "5x7_256_VLS.heh"},
                           Step{3, LayoutSettings::kHebGreen, "5x7_256_VLS.heb"}}) {
    SCOPED_TRACE(step.clicks);
    main->onSettings();
    EXPECT_FALSE(main->isEnabled());
    const QImage preview = Preview().Image();
    ClickWidget(settings->m_hexKindButton);
    EXPECT_EQ(settings->HexKindColour(), step.colour);
    // HexKindColour tells what the window means to show; the palette is what the button is really
    // painted with, so both are compared.
    const QColor shown = settings->m_hexKindButton->palette().color(QPalette::Window);
    EXPECT_EQ(shown, QColor(step.colour.r, step.colour.g, step.colour.b));
    EXPECT_EQ(Preview().Image(), preview);  // the kind changes no byte
    // The close button, unlike the window's close box, also writes the composed name to the mode
    // line and to ModeName.
    settings->m_closeButton->click();
    EXPECT_FALSE(settings->isVisible());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(ui.modeLine->text().toStdString(), step.modeLine);
    EXPECT_EQ(ws.view.ModeName, step.modeLine);
  }
}

// The name is put together as X, Y, number of glyphs, the three layout letters and the kind: 10,
// 16, 96, GHR and heb.
TEST_F(SettingsTest, CloseShowsTheComposedModeName) {
  AcceptNewSet("10", "16", "96");
  main->onSettings();
  settings->m_horizontalButton->click();
  settings->m_highFirstButton->click();
  settings->m_reversedBitsButton->click();
  settings->onToggleHexKind();
  settings->onClose();
  EXPECT_EQ(ui.modeLine->text(), QStringLiteral("10x16_96_GHR.heb"));
}

TEST_F(SettingsTest, CloseBoxEnablesTheMainWindowAndKeepsTheModeLine) {
  EditGlyph("5", "7", DotMatrix{});
  const QString before = ui.modeLine->text();
  main->onSettings();
  ASSERT_FALSE(main->isEnabled());
  settings->m_horizontalButton->click();
  settings->onToggleHexKind();
  // This is the close box's path. The changes made in the window stay in the document, as the last
  // check shows, but the mode line is not composed anew.
  settings->close();
  EXPECT_FALSE(settings->isVisible());
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(ui.modeLine->text(), before);
  EXPECT_EQ(ws.font.Layout, (LayoutMode{Orientation::G, ByteOrder::L, BitOrder::S, HexKind::heb}));
}

TEST_F(SettingsTest, OpeningWritesXAndYAndDisablesTheMainWindow) {
  // X and Y differ, so that a swap of the two fields would be noticed.
  AcceptNewSet("12", "9", "256");
  main->onSettings();
  EXPECT_TRUE(settings->isVisible());
  EXPECT_FALSE(main->isEnabled());
  EXPECT_EQ(settings->m_widthValue->text(), QStringLiteral("12"));
  EXPECT_EQ(settings->m_heightValue->text(), QStringLiteral("9"));
  EXPECT_EQ(settings->windowTitle(), QStringLiteral("Растрион настройки"));
  EXPECT_EQ(settings->size(), QSize(765, 614));
}

// The texts are compared to the letter, including the two spaces in the caption for G and the
// missing one before (L). The checks at the end cover the starting switches, V L S with heh, with
// no call to onSettings before them.
TEST_F(SettingsTest, ControlsCarryTheirTextsExactly) {
  const std::pair<QString, QString> texts[] = {
      {settings->m_verticalButton->text(), "Вертикальная ориентация (V)"},
      {settings->m_horizontalButton->text(), "Горизонтальная  ориентация (G)"},
      {settings->m_highFirstButton->text(), "Первым старший байт (H)"},
      {settings->m_lowFirstButton->text(), "Первым младший байт(L)"},
      {settings->m_directBitsButton->text(), "Прямой (S)"},
      {settings->m_reversedBitsButton->text(), "Обратный (R)"},
      {settings->m_hexKindButton->text(), "HEX+help"},
      {settings->m_closeButton->text(), "Закрыть"},
      {settings->m_fontBaseCaption->text(), "База шрифтов (HEX)"},
      {settings->m_addressCaption->text(), "Адрес"},
      {settings->m_addressColumnsCaption->text(), "DEC  HEX"},
  };
  for (const auto& [shown, expected] : texts) EXPECT_EQ(shown, expected);
  EXPECT_TRUE(settings->m_verticalButton->isChecked());
  EXPECT_TRUE(settings->m_lowFirstButton->isChecked());
  EXPECT_TRUE(settings->m_directBitsButton->isChecked());
  EXPECT_EQ(settings->HexKindColour(), LayoutSettings::kButtonFace);
}

// --- Following a layout set from outside ------------------------------------

TEST_F(SettingsTest, FollowLayoutShowsTheSwitchesAndRedrawsThePreview) {
  EditGlyph("5", "7", DotsFrom(kLetterF));
  // Written to the workspace directly, as a change from outside the window would be; each switch
  // differs from its starting value, so one that is not followed shows up.
  ws.font.Layout = {Orientation::G, ByteOrder::H, BitOrder::R, HexKind::heb};
  settings->FollowLayout();
  EXPECT_TRUE(settings->m_horizontalButton->isChecked());
  EXPECT_TRUE(settings->m_highFirstButton->isChecked());
  EXPECT_TRUE(settings->m_reversedBitsButton->isChecked());
  EXPECT_EQ(settings->HexKindColour(), LayoutSettings::kHebGreen);
  EXPECT_EQ(CellBits(Preview(), 0), "00000001");
  EXPECT_EQ(CellBits(Preview(), 4), "01111111");
  EXPECT_EQ(CellBits(Preview(), 5), "--------");
  // Setting the buttons from the layout must not feed back into it. A handler run halfway, with
  // some buttons still on their old values, could overwrite what is being followed.
  EXPECT_EQ(ws.font.Layout, (LayoutMode{Orientation::G, ByteOrder::H, BitOrder::R, HexKind::heb}));
}

TEST_F(SettingsTest, ImportedLayoutIsFollowed) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A file in G L R written by the writer itself, read back through the menu.
  Workspace source;
  source.font.X = 5;
  source.font.Y = 7;
  source.font.KS = 4;
  source.font.GlyphSet[0] = DotsFrom(kLetterF);
  source.font.Layout = {Orientation::G, ByteOrder::L, BitOrder::R, HexKind::heb};
  const std::string path = dir.filePath("f.heb").toStdString();
  // The result holds a value when saving failed, so an empty one is success.
  ASSERT_FALSE(SaveFileSafely(path, WriteHexFile(source.font)).has_value());

  // The answer must be queued before the load command, which asks the scripted platform for a path
  // where a user would see a file dialog.
  platform.openAnswers.push_back(path);
  main->onLoadHex();
  // The message is built only when the check fails, so front() is not reached on an empty list.
  ASSERT_TRUE(platform.errors.empty()) << platform.errors.front();
  EXPECT_EQ(ws.font.Layout, source.font.Layout);
  EXPECT_TRUE(settings->m_horizontalButton->isChecked());
  EXPECT_TRUE(settings->m_lowFirstButton->isChecked());
  EXPECT_TRUE(settings->m_reversedBitsButton->isChecked());
  EXPECT_EQ(settings->HexKindColour(), LayoutSettings::kHebGreen);

  // The preview reads the editor's dots, not the stored set, so the glyph is loaded into the
  // editor first and the grid repainted for the copy.
  ws.LoadGlyph(0);
  ui.grid->RepaintCells();
  main->onSettings();
  EXPECT_EQ(CellBits(Preview(), 0), "01111111");  // 7F
  EXPECT_EQ(Window().Pixel(30, 100), colours::Black);
  EXPECT_EQ(Window().Pixel(100, 72), colours::Red);
}

// A hidden settings window draws nothing, and shows the document once shown.
class HiddenSettingsTest : public AppFixture {};

// Three pictures are compared: the one before hiding, the same one after the edits, and a direct
// drawing of the edited glyph once shown again.
TEST_F(HiddenSettingsTest, DrawsNothingUntilShown) {
  AcceptNewSet("8", "8", "16");
  // Showing once first gives the preview a real drawing, so that an unchanged picture later means
  // it was left alone and not that it never had one.
  settings->ShowWindow();
  settings->hide();
  const QImage before = settings->m_preview->Picture().Image();
  editor->PressDot(1, 1, false);
  editor->InvertGlyph();
  EXPECT_TRUE(settings->m_preview->Picture().Image() == before) << "drawn while hidden";
  settings->ShowWindow();
  Raster expected;
  LayoutPreview painter;
  painter.Draw(expected, ws);
  EXPECT_TRUE(settings->m_preview->Picture().Image() == expected.Image());
  // Makes sure the edits do alter the picture; otherwise the check while hidden would hold even
  // for a window that did draw.
  EXPECT_FALSE(settings->m_preview->Picture().Image() == before);
}

}  // namespace
