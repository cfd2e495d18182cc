// The set file and HEX file commands of the main window, with scripted
// dialogs and files in a temporary directory.

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <utility>

#include "formats/hex_file.h"
#include "formats/set_file.h"
#include "io/file_io.h"
#include "test_support.h"

namespace {

// Seven rows of five dots, top row first. It fills glyph 0 of most sample files here and fits
// unpadded into a 5 x 7 set.
const std::vector<std::string> kLetterA = {
    ".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#",
};

// A set file: glyph g's rows from glyphs[g] ('#' set), empty rows beyond.
std::string SamFile(int ks, int x, int y, const std::vector<std::vector<std::string>>& glyphs) {
  // The header is three CRLF lines in the order count, width, height, and then ks * y rows of x
  // digits follow. SamFile(4, 5, 7, {}) is 9 header bytes plus 28 rows of 7 bytes, 205 in all.
  std::string text =
      std::to_string(ks) + "\r\n" + std::to_string(x) + "\r\n" + std::to_string(y) + "\r\n";
  for (int g = 0; g < ks; ++g)
    for (int r = 0; r < y; ++r) {
      std::string row(x, '0');
      // Only the glyph index is checked. A glyph that is given must have at least y rows of at
      // least x characters, because both are indexed without a test.
      if (g < static_cast<int>(glyphs.size()))
        for (int c = 0; c < x; ++c) row[c] = glyphs[g][r][c] == '#' ? '1' : '0';
      text += row + "\r\n";
    }
  return text;
}

// Binary mode keeps the CRLF pairs, so the result can be compared byte for byte with a writer's
// output. A file that cannot be opened gives an empty string, which then fails such a comparison.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Truncates what the file held before. The stream closes on return, so the bytes are there for the
// command that opens the file next; a failed open is not reported.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// Everything a refused file must leave alone, the shown file name aside.
struct Snapshot {
  // The sizes in force, taken from the model. The label texts further down are kept separately, so
  // a view that no longer matches the model shows up as well.
  int x = 0, y = 0, ks = 0;
  GlyphStore set;
  DotMatrix edit, overlay;
  LayoutMode layout;
  std::array<std::string, 3> hexLetters;
  std::string modeName;
  bool fromSystemFont = false;
  Tool tool = Tool::None;
  QImage grid, browse, table, indicator;
  std::vector<QImage> tools;
  QString widthText, heightText, countText, modeLineText, countFieldText;
  bool countFieldEnabled = false, gridEnabled = false;
  std::array<bool, 6> radio{};

  // A field added above joins the comparison by itself, but Take must fill it too. Left at its
  // default in both snapshots it would compare equal whatever happened.
  bool operator==(const Snapshot&) const = default;
};

// Gathers the model, the drawn pictures and the widget states at one moment. The tests call it
// before and after a command and compare the two results.
Snapshot Take(const Workspace& ws, const MainControls& m, const LayoutSettings& settings) {
  Snapshot s;
  s.x = ws.font.X;
  s.y = ws.font.Y;
  s.ks = ws.font.KS;
  s.set = ws.font.GlyphSet;
  s.edit = ws.edit.EditMatrix;
  s.overlay = ws.tool.OverlayMatrix;
  s.layout = ws.font.Layout;
  s.hexLetters = ws.source.HexFileLetters;
  s.modeName = ws.view.ModeName;
  s.fromSystemFont = ws.source.FromSystemFont;
  s.tool = ws.tool.ActiveTool;
  // The controls are held by pointer, so a const MainControls does not make the surface const.
  // std::as_const makes the call use the const Picture().
  s.grid = std::as_const(*m.grid).Picture().Image();
  s.browse = std::as_const(*m.browse).Picture().Image();
  s.table = std::as_const(*m.table).Picture().Image();
  s.indicator = std::as_const(*m.copyIndicator).Picture().Image();
  for (const Surface* icon : m.toolIcons) s.tools.push_back(icon->Picture().Image());
  s.widthText = m.widthValue->text();
  s.heightText = m.heightValue->text();
  s.countText = m.glyphCountValue->text();
  s.modeLineText = m.modeLine->text();
  s.countFieldText = m.glyphCountField->text();
  s.countFieldEnabled = m.glyphCountField->isEnabled();
  s.gridEnabled = m.grid->isEnabled();
  // Both buttons of each pair are recorded, so a pair with neither or both checked is noticed too.
  // The order matters only in being the same for both snapshots.
  s.radio = {settings.m_verticalButton->isChecked(),   settings.m_horizontalButton->isChecked(),
             settings.m_highFirstButton->isChecked(),  settings.m_lowFirstButton->isChecked(),
             settings.m_directBitsButton->isChecked(), settings.m_reversedBitsButton->isChecked()};
  return s;
}

// The cells of the editor grid as the user sees them: '#' black, '.' white.
std::string GridCells(const MainControls& m, int x, int y) {
  // Reads the picture and not the edit matrix, so it finds a grid that was not repainted after its
  // dots changed.
  const Raster& grid = std::as_const(*m.grid).Picture();
  std::string out;
  for (int r = 0; r < y; ++r) {
    for (int c = 0; c < x; ++c) {
      // Cells are 20 pixels wide and the sample is taken in the middle, clear of the cell borders:
      // column 1, row 5 is read at (30, 110).
      Rgb p = grid.Pixel(20 * c + 10, 20 * r + 10);
      // A third colour becomes '?', which no expected dot string contains, so it fails the
      // comparison and does not pass for a white cell.
      out += p == colours::Black ? '#' : (p == colours::White ? '.' : '?');
    }
    out += '\n';
  }
  return out;
}

// The background of glyph n's table cell, away from its dots.
Rgb TableCellBackground(const MainControls& m, int n) {
  // Sixteen glyphs to a row, after one leading row and one leading column. Glyph 17 is in column
  // 1, row 1, shifted to 2 and 2, so the pixel read is (42, 42). White means inside the set and
  // grey beyond its count.
  return std::as_const(*m.table).Picture().Pixel(20 * (n % 16 + 1) + 2, 20 * (n / 16 + 1) + 2);
}

// Ends the last row with a newline too, as GridCells does, so the strings compare directly.
std::string Joined(const std::vector<std::string>& rows) {
  std::string out;
  for (const auto& row : rows) out += row + '\n';
  return out;
}

// Adds a temporary directory to the application fixture. googletest builds a new fixture object
// for each test, so the directory starts empty and goes away with the object.
class FilesTest : public AppFixture {
 protected:
  // Only composes the path and creates nothing, so it also serves for missing files and for names
  // in directories that do not exist.
  std::string PathOf(const std::string& name) const {
    return QDir(m_dir.path()).filePath(QString::fromStdString(name)).toStdString();
  }
  // Returns the full path, ready to be queued as a dialog answer. Writing the same name again
  // replaces the earlier content.
  std::string WriteFile(const std::string& name, const std::string& bytes) {
    std::string path = PathOf(name);
    WriteBytes(path, bytes);
    return path;
  }
  // Makes a new QDir on each call, so the count comes from the disk as it is now. Subdirectories
  // are not counted.
  int FilesInDir() const {
    return static_cast<int>(QDir(m_dir.path()).entryList(QDir::Files).size());
  }

  // A set in use: sizes, stored glyphs, a selected glyph, an unsaved dot and
  // a layout that differs from the start values.
  void MakeWorkInProgress() {
    // The set is created first and the glyphs are then written straight into the model, which is
    // why the thumbnails need the refresh below.
    AcceptNewSet("6", "9", "50");
    ws.font.GlyphSet[3] = DotsFrom({"#....#", ".#..#.", "..##.."});
    ws.font.GlyphSet[17] = DotsFrom({"######", "#....#"});
    // Glyph 200 is beyond the 50 of the set and dot (15, 15) is beyond 6 x 9. A command that
    // clears or rewrites storage outside the visible set therefore still changes Snapshot::set.
    ws.font.GlyphSet[200][15][15] = 1;
    editor->RefreshThumbnails();
    // Pixel (50, 50) is table column 2, row 2. Without the leading row and column that is 1 and 1,
    // so the glyph is 1 * 16 + 1.
    ClickSurface(ui.table, 20 * 2 + 10, 20 * 2 + 10);  // glyph 17
    // 25 / 20 is column 1 and 105 / 20 is row 5. The dot goes into the edit matrix and is not
    // stored in the set, which leaves the work unsaved.
    main->onGridPress(Qt::LeftButton, 25, 105);        // unsaved dot (1, 5)
    ws.font.Layout = {Orientation::G, ByteOrder::H, BitOrder::R, HexKind::heb};
    // The layout was assigned directly, past the buttons, so the settings window has to be brought
    // into line before a snapshot reads its radio buttons.
    settings->FollowLayout();
    // These differ from the layout letters G, H, R set above, so a test can tell the letters of
    // the last import from the layout in force.
    ws.source.HexFileLetters = {"G", "L", "S"};
  }

  QTemporaryDir m_dir;
};

// --- "Загрузить набор" ------------------------------------------------------

struct LoadCase {
  const char* name;
  // The size and count written into the file. The width must be at least 5, because the test pads
  // the five-dot letter rows up to it.
  int fileX, fileY, fileKS;
  std::deque<bool> answers;  // the format question's answers, if asked
  // Whether the format question is expected, exactly once if so. It is checked apart from the
  // outcome, since a load can succeed with or without the question.
  bool asked;
  bool loaded;
  bool withSet;  // a 5 x 7 set of 256 is there; else the empty editor of the start

  // googletest finds this by its name and prints the case name in messages in place of the raw
  // bytes of the struct.
  friend void PrintTo(const LoadCase& row, std::ostream* os) { *os << row.name; }
};

class SetLoadTest : public FilesTest, public ::testing::WithParamInterface<LoadCase> {};

// Runs the command once and checks the parts common to both outcomes, then the loaded or declined
// state. At the end it repeats the redraws by hand to show that the command left none out.
TEST_P(SetLoadTest, LoadsOrKeepsTheSetAndShowsTheFile) {
  const LoadCase& row = GetParam();
  if (row.withSet) AcceptNewSet("5", "7", "256");
  // A stale dot that only a completed load clears.
  ws.font.GlyphSet[100][0][0] = 1;
  // Switched on beforehand so that finding it off afterwards proves that the command cleared it.
  ws.source.FromSystemFont = true;
  const GlyphStore before = ws.font.GlyphSet;
  std::vector<std::vector<std::string>> glyphs(1, std::vector<std::string>(row.fileY));
  // The letter is padded on the right to the file's width, and rows past the seventh are solid. In
  // the 5 x 9 case rows 7 and 8 are "#####", so a load that stops at the old height of 7 is
  // noticed.
  for (int r = 0; r < row.fileY; ++r)
    glyphs[0][r] =
        r < 7 ? kLetterA[r] + std::string(row.fileX - 5, '.') : std::string(row.fileX, '#');
  const std::string path = WriteFile("in.sam", SamFile(row.fileKS, row.fileX, row.fileY, glyphs));
  platform.openAnswers.push_back(path);
  platform.mismatchAnswers = row.answers;

  DiscardWhenAsked();
  main->onLoadSet();

  // One entry in the list also means that the open dialog was shown just once.
  EXPECT_EQ(platform.openFilters, std::vector<std::string>{".sam|*.sam"});
  EXPECT_EQ(platform.mismatchQuestions, row.asked ? 1 : 0);
  EXPECT_TRUE(platform.errors.empty());
  // The name is recorded for a declined file as well, so it tells which file was last chosen and
  // not which one is loaded.
  EXPECT_EQ(ws.files.LoadFileName, path);
  EXPECT_EQ(ui.lastFileName->text().toStdString(), path);
  EXPECT_FALSE(ws.source.FromSystemFont);
  // Loaded or declined alike: the editing controls work and the mode line
  // names the sizes in force.
  EXPECT_TRUE(ui.grid->isEnabled());
  EXPECT_TRUE(ui.table->isEnabled());
  EXPECT_TRUE(ui.storeButton->isEnabled());
  EXPECT_TRUE(ui.toolIcons[0]->isEnabled());
  EXPECT_EQ(ws.tool.ActiveTool, Tool::Point);
  EXPECT_EQ(ws.view.ModeName, ComposeModeName(ws.font));
  EXPECT_EQ(ui.modeLine->text().toStdString(), ws.view.ModeName);
  // Twenty pixels for each cell and one more for the closing line: a width of 5 gives 101.
  EXPECT_EQ(std::as_const(*ui.grid).Picture().Width(), ws.font.X * 20 + 1);
  EXPECT_EQ(std::as_const(*ui.grid).Picture().Height(), ws.font.Y * 20 + 1);

  if (row.loaded) {
    EXPECT_EQ(ws.font.X, row.fileX);
    EXPECT_EQ(ws.font.Y, row.fileY);
    EXPECT_EQ(ws.font.KS, row.fileKS);
    EXPECT_EQ(Dots(ws.font.GlyphSet[0], row.fileX, row.fileY), Joined(glyphs[0]));
    // Glyph 100 is past the count of every loaded case here (20, 10, 4 and 10), so its dot
    // disappears only if the load also clears the storage beyond the set.
    EXPECT_EQ(ws.font.GlyphSet[100][0][0], 0);
    const QString x = QString::number(row.fileX), y = QString::number(row.fileY),
                  ks = QString::number(row.fileKS);
    EXPECT_EQ(ui.widthValue->text(), x);
    EXPECT_EQ(ui.heightValue->text(), y);
    EXPECT_EQ(ui.glyphCountValue->text(), ks);
    EXPECT_EQ(ui.glyphCountField->text(), ks);
    EXPECT_TRUE(ui.glyphCountField->isEnabled());
    EXPECT_EQ(newSet->m_widthField->text(), x);
    EXPECT_EQ(newSet->m_heightField->text(), y);
    EXPECT_EQ(newSet->m_glyphCountField->text(), ks);
    // The file built by SamFile holds a count, sizes and dots but no layout, so the name keeps the
    // start letters V, L, S and the heh kind.
    EXPECT_EQ(ws.view.ModeName, std::to_string(row.fileX) + "x" + std::to_string(row.fileY) + "_" +
                                    std::to_string(row.fileKS) + "_VLS.heh");
    // The last glyph of the set and the first one past it, which pins the count shown in the table
    // to the exact cell.
    EXPECT_EQ(TableCellBackground(ui, row.fileKS - 1), colours::White);
    EXPECT_EQ(TableCellBackground(ui, row.fileKS), colours::Grey);
  } else {
    EXPECT_EQ(ws.font.X, 5);
    EXPECT_EQ(ws.font.Y, 7);
    EXPECT_EQ(ws.font.KS, 256);
    // Compares the whole store, the stale dot in glyph 100 included: declining must not clear
    // anything.
    EXPECT_EQ(ws.font.GlyphSet, before);
    EXPECT_EQ(ui.widthValue->text(), "5");
    EXPECT_EQ(ui.heightValue->text(), "7");
    EXPECT_EQ(ui.glyphCountValue->text(), "256");
    EXPECT_EQ(ws.view.ModeName, "5x7_256_VLS.heh");
    EXPECT_TRUE(ui.glyphCountField->isEnabled()) << "the set stays editable";
  }
  // After the load the grid shows glyph 0 of the set in force.
  EXPECT_EQ(GridCells(ui, ws.font.X, ws.font.Y),
            Dots(row.loaded ? ws.font.GlyphSet[0] : DotMatrix{}, ws.font.X, ws.font.Y));

  // The pictures are those of the full sequence of redraws: the reset of
  // the views, the redraw for a loaded set, the table's thumbnails.
  const Snapshot shown = Take(ws, ui, *settings);
  // From here the views are redrawn directly. If the command had skipped one of these steps, the
  // repeated drawing would change a picture and the comparison with the earlier snapshot would
  // fail.
  editor->ClearShapeRaster();
  ui.grid->Draw();
  ui.browse->Draw();
  ui.table->Draw();
  main->onChooseTool(Tool::Point);
  ui.grid->RepaintCells();
  if (row.loaded) {
    ui.grid->Draw();
    ui.grid->RepaintCells();
    ui.browse->Draw();
    ui.table->Draw();
  }
  editor->RefreshThumbnails();
  // EXPECT_TRUE reports only that the snapshots differ. To find the field, compare the members one
  // at a time.
  EXPECT_TRUE(Take(ws, ui, *settings) == shown);
}

// The size decides whether the question comes, and only when a set is there: 8 x 8 against 5 x 7
// is asked about in one case and loaded unasked in the empty editor. The first field becomes part
// of the test name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, SetLoadTest,
    ::testing::Values(LoadCase{"SameSizeOtherCount", 5, 7, 20, {}, false, true, false},
                      LoadCase{"OtherWidthContinue", 8, 7, 10, {true}, true, true, true},
                      LoadCase{"OtherHeightContinue", 5, 9, 4, {true}, true, true, true},
                      LoadCase{"OtherSizeCancel", 8, 8, 10, {false}, true, false, true},
                      // Without a set there is no format to differ from.
                      LoadCase{"OtherSizeInTheEmptyEditor", 8, 8, 10, {}, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesTest, CancelledOpenDialogStillTurnsFromSystemFontOff) {
  ws.source.FromSystemFont = true;
  ws.files.LoadFileName = "old.sam";
  ui.lastFileName->setText("old.sam");
  const GlyphStore before = ws.font.GlyphSet;
  // std::nullopt stands for a dialog closed without a choice.
  platform.openAnswers.push_back(std::nullopt);

  DiscardWhenAsked();
  main->onLoadSet();

  EXPECT_FALSE(ws.source.FromSystemFont);
  // The old name is not kept: cancelling leaves the load name empty.
  EXPECT_EQ(ws.files.LoadFileName, "");
  EXPECT_EQ(ws.font.GlyphSet, before);
  // No set was accepted or loaded in this test, so the editor stays switched off as at the start.
  EXPECT_FALSE(ui.grid->isEnabled());
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(platform.mismatchQuestions, 0);
}

TEST_F(FilesTest, DeclinedLoadResetsTheViewsButKeepsTheSet) {
  MakeWorkInProgress();
  const Snapshot before = Take(ws, ui, *settings);
  // The file is 5 x 7 and the set is 6 x 9, so the format question comes and the answer queued
  // below declines it.
  platform.openAnswers.push_back(WriteFile("other.sam", SamFile(4, 5, 7, {kLetterA})));
  platform.mismatchAnswers.push_back(false);

  DiscardWhenAsked();
  main->onLoadSet();

  const Snapshot after = Take(ws, ui, *settings);
  EXPECT_EQ(after.set, before.set);
  EXPECT_EQ(after.x, 6);
  EXPECT_EQ(after.y, 9);
  EXPECT_EQ(after.ks, 50);
  EXPECT_EQ(after.widthText, "6");
  EXPECT_EQ(after.heightText, "9");
  EXPECT_EQ(after.countText, "50");
  // The layout was G, H, R with heb and not the start values, so a reset to the defaults would be
  // noticed here.
  EXPECT_EQ(after.layout, before.layout);
  // The unsaved dot stays in the grid; the table is redrawn, glyph 17 no
  // longer green.
  EXPECT_EQ(ws.edit.EditMatrix, before.edit);
  EXPECT_EQ(GridCells(ui, 6, 9), Dots(ws.edit.EditMatrix, 6, 9));
  // Glyph 17 was chosen before the command. A white background shows that the table was drawn
  // again without that mark.
  EXPECT_EQ(TableCellBackground(ui, 17), colours::White);
  EXPECT_EQ(TableCellBackground(ui, 50), colours::Grey);
  EXPECT_EQ(ws.view.ModeName, "6x9_50_GHR.heb");
}

// --- Refused files ----------------------------------------------------------

enum class Command { SetLoad, HexImport };

struct RefusedCase {
  // For the HEX command the ending of fileName is part of the case, as the same good bytes are
  // refused under ".txt".
  const char* name;
  Command command;
  const char* fileName;
  std::string bytes;  // empty: no file at all

  friend void PrintTo(const RefusedCase& row, std::ostream* os) { *os << row.name; }
};

// Builds the sample with the program's own writer from a scratch workspace, so it is valid until a
// test damages it. Only glyph 0 has dots; in sizes above 5 x 7 the letter sits in the top left
// corner.
std::string HexOf(int x, int y, int ks, LayoutMode layout) {
  Workspace source;
  source.font.X = x;
  source.font.Y = y;
  source.font.KS = ks;
  source.font.Layout = layout;
  source.font.GlyphSet[0] = DotsFrom(kLetterA);
  return WriteHexFile(source.font);
}

// Lines count from 1. The text is a copy, so the caller's string stays whole.
std::string ReplaceLine(std::string text, int line, const std::string& with) {
  size_t begin = 0;
  // Each pass moves to the character after the next newline. The line must exist: a failed find
  // returns npos, and adding 1 wraps begin round to the start of the text.
  for (int i = 1; i < line; ++i) begin = text.find('\n', begin) + 1;
  // Stops before the CR, so the replaced line keeps its ending and the lines below it stay where
  // they were.
  size_t end = text.find("\r\n", begin);
  return text.replace(begin, end - begin, with);
}

std::vector<RefusedCase> RefusedCases() {
  const std::string hex = HexOf(5, 7, 4, LayoutMode{});
  return {
      {"SetHeaderNotANumber", Command::SetLoad, "bad.sam", "abc\r\n5\r\n7\r\n"},
      {"SetWidthOutOfRange", Command::SetLoad, "wide.sam", SamFile(4, 72, 7, {})},
      {"SetEndsEarly", Command::SetLoad, "short.sam", SamFile(4, 5, 7, {}).substr(0, 40)},
      {"SetOtherSizeEndsEarly", Command::SetLoad, "short8.sam", SamFile(4, 8, 8, {}).substr(0, 60)},
      {"SetMissingFile", Command::SetLoad, "missing.sam", ""},
      {"HexCountNotANumber", Command::HexImport, "bad.heh", ReplaceLine(hex, 7, "s5x7_4x_VLS:")},
      {"HexBadLetter", Command::HexImport, "letter.heh", ReplaceLine(hex, 7, "s5x7_4_QLS:")},
      {"HexTooFewBytes", Command::HexImport, "few.heh", hex.substr(0, hex.size() - 40)},
      {"HexOtherEnding", Command::HexImport, "good.txt", hex},
      {"HexMissingFile", Command::HexImport, "missing.heb", ""},
  };
}

class RefusedFileTest : public FilesTest, public ::testing::WithParamInterface<RefusedCase> {};

// Starts from work in progress, so that each kind of state has a value that differs from its
// default and could be lost.
TEST_P(RefusedFileTest, ShowsTheReasonAndLeavesEverything) {
  const RefusedCase& row = GetParam();
  MakeWorkInProgress();
  const Snapshot before = Take(ws, ui, *settings);
  // Empty bytes give a path with nothing behind it, which makes the missing file cases.
  const std::string path =
      row.bytes.empty() ? PathOf(row.fileName) : WriteFile(row.fileName, row.bytes);
  platform.openAnswers.push_back(path);
  DiscardWhenAsked();

  if (row.command == Command::SetLoad)
    main->onLoadSet();
  else
    main->onLoadHex();

  // An assertion that stops the test, because the lines below read errors[0].
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_FALSE(platform.errors[0].empty());
  // Every refusal names the file; a reader's refusal as the converter words
  // it, "path: reason".
  EXPECT_NE(platform.errors[0].find(path), std::string::npos) << platform.errors[0];
  // Holds when the file exists and its ending was accepted, so that a reader got as far as the
  // content. For the missing files and the .txt file the message only has to contain the path.
  const bool readerRefusal = !row.bytes.empty() && !path.ends_with(".txt");
  if (readerRefusal) {
    // Searching backwards from position 0 can match only there, so this tests that the message
    // starts with the path.
    EXPECT_EQ(platform.errors[0].rfind(path + ": ", 0), 0u) << platform.errors[0];
  }
  // The truncated set files are 5 x 7 and 8 x 8 while the set is 6 x 9. No question shows that the
  // content is read to its end before the user is asked about the format.
  EXPECT_EQ(platform.mismatchQuestions, 0);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(ws.files.LoadFileName, path);
  EXPECT_EQ(ui.lastFileName->text().toStdString(), path);
  Snapshot after = Take(ws, ui, *settings);
  if (row.command == Command::SetLoad) {
    // The command itself drops a font origin, whatever the file.
    EXPECT_FALSE(after.fromSystemFont);
    // Put back so that the comparison of the whole snapshot below covers the remaining fields.
    after.fromSystemFont = before.fromSystemFont;
  }
  EXPECT_TRUE(after == before);
  // Repeats parts of the comparison above, so that a failure names the store, a picture or the
  // count.
  EXPECT_EQ(after.set, before.set);
  EXPECT_EQ(after.grid, before.grid);
  EXPECT_EQ(after.table, before.table);
  EXPECT_EQ(after.countText, "50");
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedFileTest, ::testing::ValuesIn(RefusedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A HEX file whose label line is missing is neither loaded nor reported. Only the file name shown
// changes.
TEST_F(FilesTest, HexFileWithoutLabelLineEndsSilently) {
  MakeWorkInProgress();
  const Snapshot before = Take(ws, ui, *settings);
  const std::string hex = HexOf(5, 7, 4, LayoutMode{});
  // One label has the wrong first letter and the other is an empty line. Neither may change
  // anything, so one snapshot serves both rounds.
  for (const std::string& label : {std::string("x5x7_4_VLS:"), std::string("")}) {
    const std::string path = WriteFile("nolabel.heh", ReplaceLine(hex, 7, label));
    platform.openAnswers.push_back(path);

    DiscardWhenAsked();
    main->onLoadHex();

    EXPECT_TRUE(platform.errors.empty()) << label;
    EXPECT_TRUE(platform.messages.empty()) << label;
    EXPECT_EQ(ui.lastFileName->text().toStdString(), path);
    EXPECT_TRUE(Take(ws, ui, *settings) == before) << label;
  }
}

TEST_F(FilesTest, CancelledHexOpenDialogEmptiesTheLoadName) {
  ws.files.LoadFileName = "old.heh";
  platform.openAnswers.push_back(std::nullopt);
  DiscardWhenAsked();
  main->onLoadHex();
  EXPECT_EQ(platform.openFilters, std::vector<std::string>{".heh;*heb|*.heh;*heb"});
  EXPECT_EQ(ws.files.LoadFileName, "");
  EXPECT_FALSE(ui.grid->isEnabled());
}

// --- "Сохранить набор" and "Сохранить HEX" ----------------------------------

struct SaveCase {
  const char* name;
  // Chooses the command: true saves HEX and false saves the set file. The kind matters for HEX
  // names only.
  bool hex;
  HexKind kind;
  // The name given in the dialog, and below it the name that the file must really have on disk.
  const char* chosen;
  const char* saved;

  friend void PrintTo(const SaveCase& row, std::ostream* os) { *os << row.name; }
};

class SaveNameTest : public FilesTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveNameTest, AppendsTheExtensionUnlessTheNameEndsInIt) {
  const SaveCase& row = GetParam();
  AcceptNewSet("10", "12", "40");
  // Glyph 39 is the last of the 40, so the saved file has dots at its very end.
  ws.font.GlyphSet[39] = DotsFrom({"#.#", ".#."});
  // The whole layout goes with the kind, so the two suggested names differ in their letters, VLS
  // and GHR, as well as in the ending.
  ws.font.Layout = row.kind == HexKind::heh
                       ? LayoutMode{Orientation::V, ByteOrder::L, BitOrder::S, HexKind::heh}
                       : LayoutMode{Orientation::G, ByteOrder::H, BitOrder::R, HexKind::heb};
  platform.saveAnswers.push_back(PathOf(row.chosen));

  if (row.hex)
    main->onSaveHex();
  else
    main->onSaveSet();

  ASSERT_EQ(platform.saveRequests.size(), 1u);
  const auto& request = platform.saveRequests[0];
  if (!row.hex) {
    EXPECT_EQ(request.filter, ".sam|*.sam");
    EXPECT_EQ(request.presetName, "10x12_40_.sam");
  } else if (row.kind == HexKind::heh) {
    EXPECT_EQ(request.filter, ".heh|*.heh");
    EXPECT_EQ(request.presetName, "10x12_40_VLS_HEX_.heh");
  } else {
    EXPECT_EQ(request.filter, ".heb|*.heb");
    EXPECT_EQ(request.presetName, "10x12_40_GHR_HEX_.heb");
  }
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(ws.files.SaveFileName, PathOf(row.saved));
  // One file in the directory: nothing was also written under the name as it was chosen.
  EXPECT_EQ(FilesInDir(), 1);
  // The expected bytes come from the writers themselves. This checks that the command saves their
  // output unchanged and says nothing about the format.
  EXPECT_EQ(ReadBytes(PathOf(row.saved)), row.hex ? WriteHexFile(ws.font) : WriteSetFile(ws.font));
}

// The comparison of endings respects case, so work.SAM becomes work.SAM.sam. The set command looks
// for "sam" without the dot and keeps worksam, while the HEX command wants the dot and turns
// fontheh into fontheh.heh. The ending of the other kind does not count: font.heh saved as heb
// becomes font.heh.heb.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveNameTest,
    ::testing::Values(
        SaveCase{"SetNoExtension", false, HexKind::heh, "work", "work.sam"},
        SaveCase{"SetUpperCase", false, HexKind::heh, "work.SAM", "work.SAM.sam"},
        SaveCase{"SetEndsInSamWithoutDot", false, HexKind::heh, "worksam", "worksam"},
        SaveCase{"SetWithExtension", false, HexKind::heh, "work.sam", "work.sam"},
        SaveCase{"HehNoExtension", true, HexKind::heh, "font", "font.heh"},
        SaveCase{"HehUpperCase", true, HexKind::heh, "font.HEH", "font.HEH.heh"},
        SaveCase{"HehEndsInHehWithoutDot", true, HexKind::heh, "fontheh", "fontheh.heh"},
        SaveCase{"HehWithExtension", true, HexKind::heh, "font.heh", "font.heh"},
        SaveCase{"HebNoExtension", true, HexKind::heb, "font", "font.heb"},
        SaveCase{"HebOtherKindsExtension", true, HexKind::heb, "font.heh", "font.heh.heb"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesTest, CancelledSaveDialogsWriteNothing) {
  AcceptNewSet("5", "7", "20");
  for (bool hex : {false, true}) {
    // Set again in each round, so that both commands are shown to empty the name.
    ws.files.SaveFileName = "old";
    platform.saveAnswers.push_back(std::nullopt);
    if (hex)
      main->onSaveHex();
    else
      main->onSaveSet();
    EXPECT_EQ(ws.files.SaveFileName, "") << hex;
  }
  EXPECT_EQ(FilesInDir(), 0);
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(FilesTest, FailedSavesShowTheReason) {
  AcceptNewSet("5", "7", "20");
  for (bool hex : {false, true}) {
    // The directories do not exist, so opening the file for writing fails.
    platform.saveAnswers.push_back(PathOf("no/such/dir/out"));
    if (hex)
      main->onSaveHex();
    else
      main->onSaveSet();
  }
  ASSERT_EQ(platform.errors.size(), 2u);
  // The message names the path with the extension appended, which is the file the program tried to
  // write. The errors come in the order of the loop, set first.
  EXPECT_NE(platform.errors[0].find("no/such/dir/out.sam"), std::string::npos)
      << platform.errors[0];
  EXPECT_NE(platform.errors[1].find("no/such/dir/out.heh"), std::string::npos)
      << platform.errors[1];
  EXPECT_EQ(ws.font.KS, 20);
}

TEST_F(FilesTest, SaveReplacesAnExistingFileWhole) {
  AcceptNewSet("5", "7", "4");
  // Much longer than a set of four 5 x 7 glyphs, so old bytes left behind the new content would
  // break the comparison.
  const std::string path = WriteFile("old.sam", std::string(5000, 'x'));
  platform.saveAnswers.push_back(path);
  platform.replaceAnswers.push_back(true);
  main->onSaveSet();
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(platform.replaceQuestions, std::vector<std::string>{path});
  EXPECT_EQ(ReadBytes(path), WriteSetFile(ws.font));
}

// The dialog asks about no file: the program asks about the one it writes,
// "font.sam" that the appended extension names, and only about that.
TEST_F(FilesTest, AppendedExtensionNeverReplacesAFileUnasked) {
  AcceptNewSet("5", "7", "4");
  const std::string old(300, 'x');
  for (bool hex : {false, true}) {
    const std::string target = WriteFile(hex ? "font.heh" : "font.sam", old);
    const std::string chosen = PathOf("font");
    // The refusal has to come first: it needs the old bytes still in place, and the second round
    // then replaces them.
    for (bool replace : {false, true}) {
      platform.saveAnswers.push_back(chosen);
      platform.replaceAnswers.push_back(replace);
      hex ? main->onSaveHex() : main->onSaveSet();
      EXPECT_EQ(platform.replaceQuestions.back(), target);
      EXPECT_EQ(ReadBytes(target),
                replace ? (hex ? WriteHexFile(ws.font) : WriteSetFile(ws.font)) : old)
          << target << (replace ? " replaced" : " kept");
    }
  }
  // A name chosen with its extension is asked about as it is.
  platform.saveAnswers.push_back(PathOf("font.sam"));
  platform.replaceAnswers.push_back(true);
  main->onSaveSet();
  // Two kinds with two answers make four questions, and the name chosen with its extension adds
  // the fifth.
  EXPECT_EQ(platform.replaceQuestions.size(), 5u);
  EXPECT_EQ(platform.replaceQuestions.back(), PathOf("font.sam"));
  EXPECT_TRUE(platform.errors.empty());
}

// --- HEX export and import of every layout ----------------------------------

std::string LayoutName(const LayoutMode& mode) {
  // Gives names such as VLS_heh, which googletest accepts as the end of a test name.
  return LayoutLetters(mode) + "_" + HexKindText(mode.hexKind);
}

// Two values for each of the four switches make 16 layouts.
std::vector<LayoutMode> AllLayouts() {
  std::vector<LayoutMode> modes;
  for (Orientation o : {Orientation::V, Orientation::G})
    for (ByteOrder b : {ByteOrder::L, ByteOrder::H})
      for (BitOrder s : {BitOrder::S, BitOrder::R})
        for (HexKind k : {HexKind::heh, HexKind::heb}) modes.push_back({o, b, s, k});
  return modes;
}

// Takes the layout as the test parameter and sets it through the window, so the path from the
// buttons to the layout is exercised too.
class HexRoundTripTest : public FilesTest, public ::testing::WithParamInterface<LayoutMode> {
 protected:
  // The switches set by clicking the settings window's controls.
  void ChooseInSettings(const LayoutMode& mode) {
    (mode.orientation == Orientation::V ? settings->m_verticalButton : settings->m_horizontalButton)
        ->click();
    (mode.byteOrder == ByteOrder::H ? settings->m_highFirstButton : settings->m_lowFirstButton)
        ->click();
    (mode.bitOrder == BitOrder::S ? settings->m_directBitsButton : settings->m_reversedBitsButton)
        ->click();
    // Clicking a radio button twice does no harm, but this command switches the kind over, so it
    // may run only when the current kind is the wrong one.
    if (mode.hexKind != ws.font.Layout.hexKind) settings->onToggleHexKind();
  }
};

TEST_P(HexRoundTripTest, ImportGivesBackTheSetAndTheLayout) {
  const LayoutMode mode = GetParam();
  // 10 x 12 puts bytes on both sides of the eighth dot in either orientation.
  AcceptNewSet("10", "12", "37");
  // The pattern depends on glyph, column and row, so swapped axes are noticed: in glyph 1, column
  // 0 row 1 gives 12 and is set, while column 1 row 0 gives 10 and is blank.
  for (int g = 0; g < 37; ++g)
    for (int c = 0; c < 10; ++c)
      for (int r = 0; r < 12; ++r)
        ws.font.GlyphSet[g][c][r] = (g * 7 + c * 3 + r * 5 + c * r) % 4 == 0;
  // The last dot of the last glyph is set, so an export or import that stops one step early loses
  // it.
  ws.font.GlyphSet[36][9][11] = 1;
  ws.font.GlyphSet[40][0][0] = 1;  // outside the set: never exported
  ChooseInSettings(mode);
  ASSERT_EQ(ws.font.Layout, mode);
  // A copy, because the store is overwritten by the new set below. It still holds the dot in glyph
  // 40, which is why the comparison takes only glyphs under 37 from it.
  const GlyphStore exported = ws.font.GlyphSet;
  const std::string first = PathOf("out");
  platform.saveAnswers.push_back(first);
  main->onSaveHex();
  ASSERT_TRUE(platform.errors.empty()) << platform.errors[0];
  const std::string firstPath = first + "." + HexKindText(mode.hexKind);

  // Another set and the start-up layout, so that the import must set all.
  AcceptNewSet("5", "7", "256");
  ChooseInSettings(LayoutMode{});
  // This dot is blank in the exported pattern (34 % 4 is 2), so it has to be gone after the
  // import.
  ws.font.GlyphSet[1][2][3] = 1;
  platform.openAnswers.push_back(firstPath);

  DiscardWhenAsked();
  main->onLoadHex();

  ASSERT_TRUE(platform.errors.empty()) << platform.errors[0];
  EXPECT_EQ(ws.font.X, 10);
  EXPECT_EQ(ws.font.Y, 12);
  EXPECT_EQ(ws.font.KS, 37);
  // Checks the full 16 x 16 of 256 glyphs, so dots left outside 10 x 12 or past glyph 36 are found
  // as well.
  for (int g = 0; g < 256; ++g)
    ASSERT_EQ(Dots(ws.font.GlyphSet[g], 16, 16), Dots(g < 37 ? exported[g] : DotMatrix{}, 16, 16))
        << "glyph " << g;
  EXPECT_EQ(ws.font.Layout, mode);
  EXPECT_EQ(settings->m_verticalButton->isChecked(), mode.orientation == Orientation::V);
  EXPECT_EQ(settings->m_horizontalButton->isChecked(), mode.orientation == Orientation::G);
  EXPECT_EQ(settings->m_highFirstButton->isChecked(), mode.byteOrder == ByteOrder::H);
  EXPECT_EQ(settings->m_lowFirstButton->isChecked(), mode.byteOrder == ByteOrder::L);
  EXPECT_EQ(settings->m_directBitsButton->isChecked(), mode.bitOrder == BitOrder::S);
  EXPECT_EQ(settings->m_reversedBitsButton->isChecked(), mode.bitOrder == BitOrder::R);
  // The kind has no radio button; the window shows it by a colour, green for heb and the plain
  // button face for heh.
  EXPECT_EQ(settings->HexKindColour(),
            mode.hexKind == HexKind::heb ? LayoutSettings::kHebGreen : LayoutSettings::kButtonFace);
  EXPECT_EQ(ui.widthValue->text(), "10");
  EXPECT_EQ(ui.heightValue->text(), "12");
  EXPECT_EQ(ui.glyphCountValue->text(), "37");
  EXPECT_EQ(ui.glyphCountField->text(), "37");
  EXPECT_EQ(newSet->m_widthField->text(), "10");
  EXPECT_EQ(newSet->m_heightField->text(), "12");
  EXPECT_EQ(newSet->m_glyphCountField->text(), "37");
  EXPECT_EQ(ui.lastFileName->text().toStdString(), firstPath);
  EXPECT_EQ(ws.view.ModeName, "10x12_37_" + LayoutLetters(mode) + "." + HexKindText(mode.hexKind));
  EXPECT_EQ(ui.modeLine->text().toStdString(), ws.view.ModeName);
  EXPECT_EQ(ws.tool.ActiveTool, Tool::Point);
  // 10 * 20 + 1 and 12 * 20 + 1.
  EXPECT_EQ(std::as_const(*ui.grid).Picture().Width(), 201);
  EXPECT_EQ(std::as_const(*ui.grid).Picture().Height(), 241);
  EXPECT_EQ(TableCellBackground(ui, 36), colours::White);
  EXPECT_EQ(TableCellBackground(ui, 37), colours::Grey);

  platform.messages.clear();
  main->onShowHexLetters();
  const std::string letters = LayoutLetters(mode);
  // The three letters are separated by two spaces, as in "V  L  S".
  EXPECT_EQ(platform.messages, std::vector<std::string>{std::string{letters[0]} + "  " +
                                                        letters[1] + "  " + letters[2]});

  // A second export writes the very same file.
  platform.saveAnswers.push_back(PathOf("again"));
  main->onSaveHex();
  // Equal bytes show that the import lost nothing that the writer puts into the file.
  EXPECT_EQ(ReadBytes(PathOf("again") + "." + HexKindText(mode.hexKind)), ReadBytes(firstPath));
}

INSTANTIATE_TEST_SUITE_P(Files, HexRoundTripTest, ::testing::ValuesIn(AllLayouts()),
                         [](const auto& info) { return LayoutName(info.param); });

TEST_F(FilesTest, HexImportKeepsFromSystemFontAndEnablesGlyphCount) {
  ws.source.FromSystemFont = true;
  platform.openAnswers.push_back(WriteFile("a.heh", HexOf(5, 7, 4, LayoutMode{})));
  DiscardWhenAsked();
  main->onLoadHex();
  // Differs from loading a set file, which switches this flag off whatever the outcome.
  EXPECT_TRUE(ws.source.FromSystemFont);
  EXPECT_TRUE(ui.glyphCountField->isEnabled());
  EXPECT_TRUE(ui.grid->isEnabled());
  EXPECT_EQ(Dots(ws.font.GlyphSet[0], 5, 7), Joined(kLetterA));
  EXPECT_EQ(ws.source.HexFileLetters, (std::array<std::string, 3>{"V", "L", "S"}));
}

TEST_F(FilesTest, UpperCaseHexEndingIsReadAsItsKind) {
  for (HexKind kind : {HexKind::heh, HexKind::heb}) {
    LayoutMode mode{Orientation::G, ByteOrder::L, BitOrder::R, kind};
    // Reading ignores the case of the ending, although saving does not.
    const std::string name = std::string("UP.") + (kind == HexKind::heh ? "HEH" : "HEB");
    platform.openAnswers.push_back(WriteFile(name, HexOf(8, 9, 5, mode)));
    DiscardWhenAsked();
    main->onLoadHex();
    EXPECT_TRUE(platform.errors.empty()) << name;
    EXPECT_EQ(ws.font.Layout, mode) << name;
    EXPECT_EQ(Dots(ws.font.GlyphSet[0], 8, 9), Dots(DotsFrom(kLetterA), 8, 9)) << name;
  }
}

// A load shows the current glyph of the loaded set in the grid: the old
// set's dots left there would be stored over it. Nothing is unsaved then.
TEST_F(FilesTest, GridShowsTheLoadedGlyphAfterALoad) {
  MakeWorkInProgress();  // glyph 17 chosen, unsaved dot (1, 5) on a 6 x 9 grid
  // Glyphs 0 to 17 are given and only the last has dots. SamFile fills 18 to 49 with empty rows.
  std::vector<std::vector<std::string>> glyphs(18, std::vector<std::string>(9, "......"));
  glyphs[17] = {"..##..", ".#..#.", ".#..#.", "..##..", "......",
                "......", "......", "......", "......"};
  const std::string sam = WriteFile("other.sam", SamFile(50, 6, 9, glyphs));
  // The same set again as a HEX file, so that one expected picture serves both commands.
  Workspace hexSource;
  hexSource.font.X = 6;
  hexSource.font.Y = 9;
  hexSource.font.KS = 50;
  hexSource.font.GlyphSet[17] = DotsFrom(glyphs[17]);
  const std::string heh = WriteFile("other.heh", WriteHexFile(hexSource.font));
  const std::string loaded =
      "..##..\n.#..#.\n.#..#.\n..##..\n......\n......\n......\n......\n......\n";
  // The files have the 6 x 9 size of the current set, so no format question gets in the way.
  for (const std::string& path : {sam, heh}) {
    platform.openAnswers.push_back(path);
    DiscardWhenAsked();
    if (path == sam)
      main->onLoadSet();
    else
      main->onLoadHex();
    ASSERT_TRUE(platform.errors.empty()) << path;
    // A load keeps the chosen glyph number and does not go back to glyph 0.
    EXPECT_EQ(ws.edit.CurrentGlyph, 17);
    // Row 5 of the loaded glyph is empty, so the unsaved dot (1, 5) would show here if it had
    // survived.
    EXPECT_EQ(Dots(ws.edit.EditMatrix, 6, 9), loaded) << path;
    EXPECT_EQ(GridCells(ui, 6, 9), loaded) << path;
    EXPECT_TRUE(ui.gridMark->isHidden()) << path;
    EXPECT_FALSE(main->isWindowModified()) << path;
    // The answer queued for this load has been used, so the question about unsaved work was really
    // asked.
    EXPECT_TRUE(platform.saveChangesAnswers.empty());
    EXPECT_TRUE(editor->MayDiscardWork()) << "nothing to ask before quitting";
    // Work again for the next load.
    main->onGridPress(Qt::LeftButton, 25, 105);
  }
  // One question for each load. The dot painted after the second load is not followed by a command
  // that would ask about it.
  EXPECT_EQ(platform.saveChangesQuestions, 2);
}

TEST_F(FilesTest, LastFileCaptionShowsTheLettersOfTheLastImport) {
  main->onShowHexLetters();
  // With no import so far there are no letters to show, and only the two separators of two spaces
  // remain.
  EXPECT_EQ(platform.messages, std::vector<std::string>{"    "});
}

}  // namespace
