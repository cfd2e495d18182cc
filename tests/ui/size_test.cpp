// The matrix-size panels and the glyph-count field of the main window.

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <utility>

#include "formats/set_file.h"
#include "test_support.h"

namespace {

// The exact text expected in platform.messages when the field is empty or holds a number outside 4
// to 256. Text that is no number goes to platform.errors instead, so the tests check the two lists
// apart.
const std::string kCountMessage = "Значение должно быть не более 256 и не менее 4";

// Press and release go straight to the widget through sendEvent, which returns after they are
// handled. The field therefore needs neither the focus nor an active window, and the caller can
// check the result at once.
void TypeKey(QWidget* widget, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

void TypeText(QWidget* widget, const QString& text) {
  // Qt's key codes for Latin letters are the capital's code, so 'a' is sent as key 0x41 with the
  // text "a". Digits have no case and pass through unchanged.
  for (QChar ch : text) TypeKey(widget, ch.toUpper().unicode(), QString(ch));
}

// The cells of the editor grid as the user sees them: '#' black, '.' white.
std::string GridCells(const MainControls& m) {
  const Raster& grid = std::as_const(*m.grid).Picture();
  std::string out;
  for (int r = 0; r < (grid.Height() - 1) / 20; ++r) {
    for (int c = 0; c < (grid.Width() - 1) / 20; ++c) {
      Rgb p = grid.Pixel(20 * c + 10, 20 * r + 10);
      out += p == colours::Black ? '#' : (p == colours::White ? '.' : '?');
    }
    out += '\n';
  }
  return out;
}

// Builds the same text form as GridCells, one line end after each row, so that expected pictures
// can be written as lists of rows.
std::string Rows(const std::vector<std::string>& rows) {
  std::string out;
  for (const auto& row : rows) out += row + '\n';
  return out;
}

// The background of glyph n's table cell, away from its dots.
Rgb TableCellBackground(const MainControls& m, int n) {
  return std::as_const(*m.table).Picture().Pixel(20 * (n % 16 + 1) + 2, 20 * (n / 16 + 1) + 2);
}

class SizeTest : public AppFixture {
 protected:
  // A left click on glyph n's table cell.
  void SelectInTable(int n, Qt::MouseButton button = Qt::LeftButton) {
    ClickSurface(ui.table, 20 * (n % 16 + 1) + 10, 20 * (n / 16 + 1) + 10, button);
  }
  // Left clicks on the grid cells marked '#'.
  void DrawCells(const std::vector<std::string>& rows) {
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        if (rows[r][c] == '#')
          ClickSurface(ui.grid, 20 * static_cast<int>(c) + 10, 20 * static_cast<int>(r) + 10);
  }
  void PressEnter() { TypeKey(ui.glyphCountField, Qt::Key_Return, "\r"); }
  // "Сохранить набор" into the temporary directory; the file's bytes.
  std::string SavedSet() {
    const std::string path = m_dir.filePath("count.sam").toStdString();
    platform.saveAnswers.push_back(path);
    if (QFileInfo::exists(QString::fromStdString(path))) platform.replaceAnswers.push_back(true);
    main->onSaveSet();
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  // Each test gets a fresh fixture and with it an empty directory, removed again when the fixture
  // ends.
  QTemporaryDir m_dir;
};

// --- Matrix size ------------------------------------------------------------

struct LimitCase {
  const char* name;
  int x, y;
  PanelButton* MainControls::*panel;

  // GoogleTest finds this by argument lookup and prints the case by name instead of as raw bytes.
  friend void PrintTo(const LimitCase& row, std::ostream* os) { *os << row.name; }
};

class SizeLimitTest : public SizeTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(SizeLimitTest, PanelAtItsLimitDoesNothing) {
  const LimitCase& row = GetParam();
  AcceptNewSet(QString::number(row.x), QString::number(row.y), "256");
  SelectInTable(5);
  DrawCells({"#", ".#"});  // unsaved: any redraw would drop them
  const QImage grid = std::as_const(*ui.grid).Picture().Image();
  const QImage table = std::as_const(*ui.table).Picture().Image();
  const DotMatrix edit = ws.edit.EditMatrix;

  ClickWidget(ui.*row.panel);

  EXPECT_EQ(ws.font.X, row.x);
  EXPECT_EQ(ws.font.Y, row.y);
  EXPECT_EQ(ui.widthValue->text(), QString::number(row.x));
  EXPECT_EQ(ui.heightValue->text(), QString::number(row.y));
  EXPECT_EQ(ws.edit.EditMatrix, edit);
  EXPECT_EQ(std::as_const(*ui.grid).Picture().Image(), grid);
  EXPECT_EQ(std::as_const(*ui.table).Picture().Image(), table);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(platform.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Size, SizeLimitTest,
    ::testing::Values(LimitCase{"WidthUpAt64", 64, 5, &MainControls::widerButton},
                      LimitCase{"WidthDownAt3", 3, 5, &MainControls::narrowerButton},
                      LimitCase{"HeightUpAt64", 5, 64, &MainControls::tallerButton},
                      LimitCase{"HeightDownAt3", 5, 3, &MainControls::shorterButton}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SizeTest, PanelsWorkBeforeAnySetAndDrawTheEmptyGrid) {
  struct Step {
    PanelButton* MainControls::*panel;
    int x, y;
  };
  for (const Step& step :
       {Step{&MainControls::widerButton, 6, 7}, Step{&MainControls::shorterButton, 6, 6},
        Step{&MainControls::narrowerButton, 5, 6}, Step{&MainControls::tallerButton, 5, 7}}) {
    ClickWidget(ui.*step.panel);
    EXPECT_EQ(ws.font.X, step.x);
    EXPECT_EQ(ws.font.Y, step.y);
    EXPECT_EQ(ui.widthValue->text(), QString::number(step.x));
    EXPECT_EQ(ui.heightValue->text(), QString::number(step.y));
    for (QLabel* label : {ui.widthValue, ui.heightValue})
      EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    const Raster& grid = std::as_const(*ui.grid).Picture();
    EXPECT_EQ(grid.Width(), step.x * 20 + 1);
    EXPECT_EQ(grid.Height(), step.y * 20 + 1);
    EXPECT_EQ(GridCells(ui), Dots(DotMatrix{}, step.x, step.y));
    EXPECT_FALSE(ui.table->IsDrawn()) << "the table stays empty until a set exists";
  }
  // Up to the limit and one click beyond it; two-digit values show whole.
  for (int x = 6; x <= kMaxDots + 1; ++x) {
    ClickWidget(ui.widerButton);
    EXPECT_EQ(ws.font.X, std::min(x, kMaxDots));
    EXPECT_EQ(ui.widthValue->text(), QString::number(ws.font.X));
    EXPECT_GE(ui.widthValue->width(),
              ui.widthValue->fontMetrics().horizontalAdvance(ui.widthValue->text()));
  }
  // The grid still ignores the mouse until a set exists.
  EXPECT_FALSE(ui.grid->isEnabled());
  EXPECT_FALSE(ui.glyphCountField->isEnabled());
  EXPECT_EQ(ws.view.ModeName, "5x7_256_VLS.heh");
}

TEST_F(SizeTest, StoredDotsBeyondANarrowerMatrixComeBack) {
  AcceptNewSet("5", "7", "256");
  SelectInTable(33);
  DrawCells({"#...#", "....#", "....#"});
  ui.storeButton->click();

  ClickWidget(ui.narrowerButton);  // X-
  EXPECT_EQ(ui.widthValue->text(), "4");
  EXPECT_EQ(GridCells(ui), Rows({"#...", "....", "....", "....", "....", "....", "...."}));
  EXPECT_EQ(Dots(ws.font.GlyphSet[33], 5, 3), Rows({"#...#", "....#", "....#"}));
  ui.clearButton->click();  // cleared in the grid only, not stored

  ClickWidget(ui.widerButton);  // X+
  EXPECT_EQ(ui.widthValue->text(), "5");
  EXPECT_EQ(GridCells(ui), Rows({"#...#", "....#", "....#", ".....", ".....", ".....", "....."}));
  EXPECT_EQ(Dots(ws.edit.EditMatrix, 5, 7), GridCells(ui));
}

TEST_F(SizeTest, UnsavedDotsAreLostOnANewHeight) {
  AcceptNewSet("5", "7", "256");
  SelectInTable(2);
  DrawCells({"##"});
  ui.storeButton->click();
  DrawCells({"", "", "..#", "", "", "", "....#"});  // not stored

  ClickWidget(ui.tallerButton);  // Y+

  EXPECT_EQ(ui.heightValue->text(), "8");
  EXPECT_EQ(GridCells(ui),
            Rows({"##...", ".....", ".....", ".....", ".....", ".....", ".....", "....."}));
  EXPECT_EQ(Dots(ws.edit.EditMatrix, 5, 8), GridCells(ui));
  EXPECT_EQ(ws.edit.CurrentGlyph, 2);
}

TEST_F(SizeTest, NewWidthEndsAPendingCopyAndShowsTheTarget) {
  AcceptNewSet("5", "7", "256");
  ws.font.GlyphSet[10] = DotsFrom({"#####"});
  ws.font.GlyphSet[11] = DotsFrom({"", "", "", "", "", "", "#"});
  SelectInTable(10, Qt::RightButton);  // source, copy mode on
  SelectInTable(11);                   // target
  ASSERT_TRUE(ws.edit.CopyMode);
  ASSERT_EQ(Dots(ws.edit.EditMatrix, 5, 1), Rows({"#####"}));

  ClickWidget(ui.widerButton);  // X+

  EXPECT_FALSE(ws.edit.CopyMode);
  EXPECT_EQ(ws.edit.CurrentGlyph, 11);
  EXPECT_EQ(std::as_const(*ui.copyIndicator).Picture().Pixel(8, 8), colours::Red);
  EXPECT_EQ(GridCells(ui),
            Rows({"......", "......", "......", "......", "......", "......", "#....."}));
  // With the copy ended, storing writes the target's own dots back.
  ui.storeButton->click();
  EXPECT_EQ(Dots(ws.font.GlyphSet[11], 6, 7), GridCells(ui));
  EXPECT_EQ(Dots(ws.font.GlyphSet[10], 5, 1), Rows({"#####"}));
}

// --- Glyph count ------------------------------------------------------------

TEST_F(SizeTest, KeyFilterOfTheGlyphCountField) {
  AcceptNewSet("5", "7", "20");
  struct Case {
    const char* name;
    bool selectAll;
    QString typed;
    QString expected;
  };
  for (const Case& row :
       {Case{"four digits", false, "1234", "123"}, Case{"digit over selection", true, "7", "7"},
        Case{"letter over selection", true, "a", ""},
        Case{"letters and signs", false, "a-+ 5", "5"}}) {
    ui.glyphCountField->setText(row.selectAll ? "256" : "");
    if (row.selectAll) ui.glyphCountField->selectAll();
    TypeText(ui.glyphCountField, row.typed);
    EXPECT_EQ(ui.glyphCountField->text(), row.expected) << row.name;
  }
  ui.glyphCountField->setText("123");
  ui.glyphCountField->end(false);
  TypeKey(ui.glyphCountField, Qt::Key_Backspace, "\b");
  EXPECT_EQ(ui.glyphCountField->text(), "12");
  EXPECT_EQ(ws.font.KS, 20);
}

struct EnterCase {
  const char* name;
  // Put in with setText, as a paste would be, so it may hold text that the key filter would have
  // stopped.
  QString text;
  bool accepted;
  int ks;                  // KS afterwards
  QString fieldAfter;      // the count field afterwards
  QString countTextAfter;  // the count label afterwards

  friend void PrintTo(const EnterCase& row, std::ostream* os) { *os << row.name; }
};

class GlyphCountEnterTest : public SizeTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(GlyphCountEnterTest, AcceptsFourTo256) {
  const EnterCase& row = GetParam();
  AcceptNewSet("5", "7", "20");
  ui.glyphCountField->setText(row.text);

  PressEnter();

  EXPECT_EQ(ws.font.KS, row.ks);
  EXPECT_EQ(ui.glyphCountField->text(), row.fieldAfter);
  EXPECT_EQ(ui.glyphCountValue->text(), row.countTextAfter);
  EXPECT_GE(ui.glyphCountValue->width(),
            ui.glyphCountValue->fontMetrics().horizontalAdvance(ui.glyphCountValue->text()));
  EXPECT_EQ(platform.messages,
            row.accepted ? std::vector<std::string>{} : std::vector<std::string>{kCountMessage});
  EXPECT_TRUE(platform.errors.empty());
  // The mode line keeps the count of its last update.
  EXPECT_EQ(ws.view.ModeName, "5x7_20_VLS.heh");
  if (row.accepted) {
    EXPECT_EQ(TableCellBackground(ui, row.ks - 1), colours::White);
    if (row.ks < 256) {
      EXPECT_EQ(TableCellBackground(ui, row.ks), colours::Grey);
    }
  }
}

// 3 and 257 lie just outside the range, 4 and 256 on its ends. "004" counts as 4, yet field and
// label keep the zeros. The twenty-digit number must be refused as too large, not wrap round or
// count as unreadable.
INSTANTIATE_TEST_SUITE_P(Size, GlyphCountEnterTest,
                         ::testing::Values(EnterCase{"Empty", "", false, 20, "", "20"},
                                           EnterCase{"Three", "3", false, 20, "", "20"},
                                           EnterCase{"Above256", "257", false, 20, "", "20"},
                                           EnterCase{"Four", "4", true, 4, "4", "4"},
                                           EnterCase{"Max", "256", true, 256, "256", "256"},
                                           EnterCase{"LeadingZeros", "004", true, 4, "004", "004"},
                                           EnterCase{"PastedNegative", "-5", false, 20, "", "20"},
                                           EnterCase{"PastedHuge", "99999999999999999999", false,
                                                     20, "", "20"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SizeTest, PastedTextThatIsNoNumberIsAnErrorAndChangesNothing) {
  AcceptNewSet("5", "7", "20");
  for (const QString text : {"1a", "+", " 12", "٣٣"}) {
    platform.errors.clear();
    ui.glyphCountField->setText(text);
    PressEnter();
    ASSERT_EQ(platform.errors.size(), 1u) << text.toStdString();
    EXPECT_NE(platform.errors[0].find(text.toStdString()), std::string::npos);
    EXPECT_EQ(ui.glyphCountField->text(), text);
    EXPECT_EQ(ws.font.KS, 20);
    EXPECT_EQ(ui.glyphCountValue->text(), "20");
  }
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SizeTest, GlyphsAboveTheCountTurnGreyAndComeBackWhite) {
  AcceptNewSet("5", "7", "256");
  ws.font.GlyphSet[150] = DotsFrom({"#...#", ".#.#.", "..#.."});
  ui.glyphCountField->setText("100");
  PressEnter();
  for (int n : {100, 150, 255}) EXPECT_EQ(TableCellBackground(ui, n), colours::Grey) << n;
  for (int n : {0, 99}) EXPECT_EQ(TableCellBackground(ui, n), colours::White) << n;
  const std::string small = SavedSet();
  EXPECT_EQ(small.substr(0, 4), "100\r");
  EXPECT_EQ(small.size(), std::string("100\r\n5\r\n7\r\n").size() + 100u * 7 * 7);

  ui.glyphCountField->setText("256");
  PressEnter();
  for (int n : {100, 150, 255}) EXPECT_EQ(TableCellBackground(ui, n), colours::White) << n;
  EXPECT_EQ(Dots(ws.font.GlyphSet[150], 5, 3), Rows({"#...#", ".#.#.", "..#.."}));
  const std::string full = SavedSet();
  EXPECT_EQ(full, WriteSetFile(ws.font));
  EXPECT_NE(full.find("10001\r\n01010\r\n00100\r\n"), std::string::npos);
}

TEST_F(SizeTest, NewCountKeepsTheGridButEndsShapesAndCopy) {
  AcceptNewSet("5", "7", "256");
  SelectInTable(7, Qt::RightButton);
  DrawCells({"#", ".#"});                 // unsaved
  ClickSurface(ui.toolIcons[2], 10, 10);  // rectangle tool
  ws.tool.OverlayMatrix[4][6] = 1;
  ui.grid->RepaintCells();
  ASSERT_TRUE(ws.edit.CopyMode);

  ui.glyphCountField->setText("60");
  PressEnter();

  EXPECT_EQ(ws.font.KS, 60);
  EXPECT_FALSE(ws.edit.CopyMode);
  EXPECT_EQ(ws.tool.ActiveTool, Tool::Point);
  EXPECT_EQ(ws.tool.OverlayMatrix, DotMatrix{});
  EXPECT_EQ(ws.edit.CurrentGlyph, 7);
  EXPECT_EQ(GridCells(ui), Rows({"#....", ".#...", ".....", ".....", ".....", ".....", "....."}));
  EXPECT_EQ(std::as_const(*ui.toolIcons[0]).Picture().Pixel(0, 0), colours::Red);
  EXPECT_EQ(std::as_const(*ui.toolIcons[2]).Picture().Pixel(0, 0), colours::Black);
}

TEST_F(SizeTest, NewCountRendersTheFontAgainOnlyForAFontSet) {
  for (bool fromFont : {false, true}) {
    AcceptNewSet("8", "12", "256");
    ws.source.Chosen.face = "Liberation Sans";
    ws.source.Chosen.pixelSize = 12;
    ws.source.FromSystemFont = fromFont;
    ws.font.GlyphSet['H'] = DotMatrix{};
    ui.glyphCountField->setText("128");
    PressEnter();
    EXPECT_EQ(ws.font.KS, 128);
    EXPECT_EQ(ws.font.GlyphSet['H'] != DotMatrix{}, fromFont) << fromFont;
  }
}

}  // namespace
