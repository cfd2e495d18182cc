// "Импорт шрифта..." of a picture of glyphs in a grid: the grid asked, the
// set replaced in one step, refusals and a cancel leaving it as it was.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>

#include "editor.h"
#include "font_compare.h"
#include "fonts/picture_sheet.h"
#include "fonts/png.h"
#include "formats/table.h"
#include "glyph_picture.h"
#include "scripted_platform.h"
#include "workspace_compare.h"

namespace {

namespace fs = std::filesystem;

class PictureImport : public ::testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    dir = (fs::path(testing::TempDir()) / ("editor_picture_import_" + std::to_string(getpid())) /
           info->name())
              .string();
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A 5 x 7 set of 4 glyphs with a dot stored: the work the import replaces.
    editor.NewSet("5", "7", "4", false);
    editor.SelectTableCell(1, 0, false);
    editor.PressDot(2, 3, false);
    editor.StoreGlyph();
  }
  void TearDown() override { fs::remove_all(dir); }

  // The import of path with the grid answered (none: cancelled).
  void Import(const std::string& path, std::optional<SheetOptions> answer) {
    platform.sheetAnswers.push_back(answer);
    Open(path);
  }
  // The import of path (none: the dialog cancelled); the question before
  // the set is replaced is answered "Не сохранять".
  void Open(const std::optional<std::string>& path) {
    if (editor.IsModified() || editor.GridHoldsUnstoredDots())
      platform.saveChangesAnswers.push_back(Platform::UnsavedWork::Discard);
    platform.openAnswers.push_back(path);
    editor.ImportFont();
  }

  int Steps() const { return editor.history().stack().count(); }

  std::string dir;
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor{ws, platform};
};

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Two 4 x 5 cells side by side, "A"-like and "T"-like, drawn in colours:
// dark red and navy are dots under 128, light yellow, white and a
// transparent black are not; a grey of 110 is a dot under 128 only.
QImage ColouredSheet(QImage::Format format) {
  const char* rows[] = {
      ".##.####",  //
      "#..#.#g.",  //
      "####.#..",  //
      "#..#.#..",  //
      "#..#t#..",  //
  };
  QImage image(8, 5, format);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 8; ++x) {
      const char c = rows[y][x];
      QColor colour = x < 4 ? QColor(150, 0, 0) : QColor(0, 0, 128);
      if (c == '.') colour = (x + y) % 2 ? QColor(255, 255, 200) : QColor(Qt::white);
      if (c == 'g') colour = QColor(110, 110, 110);
      if (c == 't') colour = image.hasAlphaChannel() ? QColor(0, 0, 0, 0) : QColor(Qt::white);
      image.setPixelColor(x, y, colour);
    }
  return image;
}

TEST_F(PictureImport, PicturesOfEveryKindQtReadsBecomeTheSetThroughTheGridAsked) {
  // A set in our own sheet: 5 x 7, glyphs 0..39, 16 columns, a gap of 1.
  Font written;
  written.X = 5;
  written.Y = 7;
  written.KS = 40;
  FillRandomly(written.GlyphSet, 11);
  const std::string ours = dir + "/ours.png";
  WriteBytes(ours, WriteGreyPng(SheetPictureOf(written)));
  const std::string rgbPng = dir + "/rgb.png";
  const std::string argbPng = dir + "/argb.PNG";
  const std::string bmp = dir + "/sheet.bmp";
  ASSERT_TRUE(ColouredSheet(QImage::Format_RGB32).save(QString::fromStdString(rgbPng), "PNG"));
  ASSERT_TRUE(ColouredSheet(QImage::Format_ARGB32).save(QString::fromStdString(argbPng), "PNG"));
  ASSERT_TRUE(ColouredSheet(QImage::Format_RGB888).save(QString::fromStdString(bmp), "BMP"));

  const std::string a = ".##.\n#..#\n####\n#..#\n#..#";
  struct Row {
    std::string path;
    int width, height;
    SheetOptions answer;
    std::string glyph65, glyph66;  // the dots of codes 65 and 66 (none: from `written`)
  };
  const Row rows[] = {
      {ours, 16 * 5 + 15, 3 * 7 + 2, {16, 3, 1, 128, 0}, "", ""},
      {rgbPng, 8, 5, {2, 1, 0, 128, 65}, a, "####\n.##.\n.#..\n.#..\n.#.."},
      {bmp, 8, 5, {2, 1, 0, 128, 65}, a, "####\n.##.\n.#..\n.#..\n.#.."},
      // Transparent is white; a threshold under the grey leaves it out.
      {argbPng, 8, 5, {2, 1, 0, 100, 65}, a, "####\n.#..\n.#..\n.#..\n.#.."},
  };
  SheetOptions proposed;  // the defaults at first, then the last answer
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    platform.sheetRequests.clear();
    platform.errors.clear();
    const int steps = Steps();
    Import(row.path, row.answer);
    EXPECT_EQ(platform.sheetRequests,
              (std::vector<ScriptedPlatform::SheetRequest>{{row.width, row.height, proposed}}));
    proposed = row.answer;
    EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();
    EXPECT_EQ(Steps(), steps + 1) << "one undo step";
    EXPECT_EQ(ws.files.LoadFileName, row.path);
    if (row.glyph65.empty()) {
      EXPECT_EQ(ws.font.X, 5);
      EXPECT_EQ(ws.font.Y, 7);
      EXPECT_EQ(ws.font.KS, 40);
      for (int g = 0; g < 40; ++g)
        ASSERT_EQ(PictureOfDots(ws.font.GlyphSet[g], 5, 7),
                  PictureOfDots(written.GlyphSet[g], 5, 7))
            << g;
      continue;
    }
    EXPECT_EQ(ws.font.X, 4);
    EXPECT_EQ(ws.font.Y, 5);
    EXPECT_EQ(ws.font.KS, 67);
    EXPECT_EQ(PictureOfDots(ws.font.GlyphSet[65], 4, 5), row.glyph65);
    EXPECT_EQ(PictureOfDots(ws.font.GlyphSet[66], 4, 5), row.glyph66);
    EXPECT_EQ(PictureOfDots(ws.font.GlyphSet[64], 4, 5), PictureOfDots(DotMatrix{}, 4, 5));
  }
}

TEST_F(PictureImport, TheSetKeepsItsCodePageAndAnUndoBringsTheOldSetBack) {
  editor.ChooseCodePage(CodePage::Cp866);
  const Workspace before = ws;
  const std::string path = dir + "/sheet.bmp";
  ASSERT_TRUE(ColouredSheet(QImage::Format_RGB32).save(QString::fromStdString(path), "BMP"));
  Import(path, SheetOptions{2, 1, 0, 128, 65});
  ASSERT_EQ(ws.font.X, 4);
  EXPECT_EQ(ws.font.Codes, CodePage::Cp866);
  EXPECT_EQ(platform.saveChangesQuestions, 1) << "asked before the work is replaced";
  editor.history().stack().undo();
  EXPECT_EQ(FontDifference(ws.font, before.font), "");
  editor.history().stack().redo();
  EXPECT_EQ(ws.font.X, 4);
  EXPECT_EQ(PictureOfDots(ws.font.GlyphSet[65], 4, 5), ".##.\n#..#\n####\n#..#\n#..#");
}

TEST_F(PictureImport, ACancelledGridAndEveryRefusalLeaveTheSetAsItWas) {
  const std::string sheet = dir + "/sheet.png";
  ASSERT_TRUE(ColouredSheet(QImage::Format_RGB32).save(QString::fromStdString(sheet), "PNG"));
  const std::string garbage = dir + "/garbage.png";
  WriteBytes(garbage, "not a picture at all");
  const std::string missing = dir + "/missing.bmp";
  struct Row {
    std::string path;
    std::optional<SheetOptions> answer;  // none: not asked, or cancelled
    bool asked;
    std::string error;  // the start of the one error shown; none for a cancel
  };
  const Row rows[] = {
      {sheet, std::nullopt, true, ""},
      {sheet, SheetOptions{3, 1, 0, 128, 0}, true,
       sheet + ": картинка 8x5 не делится на сетку 3x1 с промежутком 0"},
      {sheet, SheetOptions{2, 1, 0, 128, 255}, true,
       sheet + ": в сетке клеток: 2, а кодов от 255 до 255 только 1"},
      {sheet, SheetOptions{4, 1, 0, 128, 0}, true, sheet + ": клетка 2x5: меньше 3x3"},
      {garbage, std::nullopt, false, garbage + ": "},
      {missing, std::nullopt, false, missing + ": файла нет"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path + " " + row.error);
    const Workspace before = ws;
    const int steps = Steps();
    platform.errors.clear();
    platform.sheetRequests.clear();
    if (row.asked) platform.sheetAnswers.push_back(row.answer);
    Open(row.path);
    EXPECT_EQ(platform.sheetRequests.size(), row.asked ? 1u : 0u);
    EXPECT_EQ(WorkspaceDifference(ws, before), "");
    EXPECT_EQ(Steps(), steps);
    EXPECT_TRUE(platform.messages.empty());
    if (row.error.empty()) {
      EXPECT_TRUE(platform.errors.empty());
      continue;
    }
    ASSERT_EQ(platform.errors.size(), 1u);
    EXPECT_EQ(platform.errors[0].rfind(row.error, 0), 0u) << platform.errors[0];
    EXPECT_GT(platform.errors[0].size(), row.path.size() + 2) << "a reason is given";
  }
}

// The export window's picture sheet, read back by Qt: 16 cells a row, one
// pixel a dot (black) or none (white), grey gaps of 1 pixel and grey cells
// past the set's last glyph; imported again, the same set.
TEST_F(PictureImport, TheExportedSheetHoldsTheSetsDotsAndReadsBackIntoTheSet) {
  platform.saveChangesAnswers.push_back(Platform::UnsavedWork::Discard);
  editor.NewSet("5", "7", "40", false);
  FillRandomly(ws.font.GlyphSet, 23);
  const Font exported = ws.font;
  int filter = 0;
  for (const FormatRow& row : Formats()) {
    if (row.format == Format::PictureSheet) break;
    filter += row.shownName != nullptr;
  }
  platform.saveChoiceAnswers.push_back(Platform::SaveChoice{dir + "/sheet", filter});
  editor.ExportFont();
  ASSERT_TRUE(platform.errors.empty()) << platform.errors.front();
  EXPECT_TRUE(platform.rangeRequests.empty());
  const std::string path = dir + "/sheet.png";
  const QImage image(QString::fromStdString(path));
  ASSERT_FALSE(image.isNull());
  ASSERT_EQ(image.width(), 16 * 5 + 15);
  ASSERT_EQ(image.height(), 3 * 7 + 2);
  std::string expected, read;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int g = y / 8 * 16 + x / 6;
      const bool gap = x % 6 == 5 || y % 8 == 7 || g >= 40;
      expected += gap ? 'g' : ws.font.GlyphSet[g][x % 6][y % 8] ? '#' : '.';
      const QColor pixel = image.pixelColor(x, y);
      const bool grey = pixel.red() == pixel.green() && pixel.green() == pixel.blue();
      read += !grey || pixel.alpha() != 255 ? '?'
              : pixel.red() == 0            ? '#'
              : pixel.red() == 255          ? '.'
              : pixel.red() == 192          ? 'g'
                                            : '?';
    }
    expected += '\n', read += '\n';
  }
  EXPECT_EQ(read, expected);

  Import(path, SheetOptions{16, 3, 1, 128, 0});
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(ws.font.X, 5);
  EXPECT_EQ(ws.font.Y, 7);
  EXPECT_EQ(ws.font.KS, 40);
  for (int g = 0; g < 40; ++g)
    ASSERT_EQ(PictureOfDots(ws.font.GlyphSet[g], 5, 7), PictureOfDots(exported.GlyphSet[g], 5, 7))
        << g;
}

TEST_F(PictureImport, TheDialogFilterListsThePicturesQtReadsAfterTheFonts) {
  Open(std::nullopt);
  ASSERT_EQ(platform.openFilters.size(), 1u);
  const std::string filter = platform.openFilters[0];
  const std::string fonts = ";*.fon;*.fnt;*.h;*.c;";
  const size_t end = filter.find(fonts);
  ASSERT_NE(end, std::string::npos) << filter;
  const std::string pictures = filter.substr(end + fonts.size() - 1) + ";";
  for (const char* kind : {";*.png;", ";*.bmp;", ";*.jpg;", ";*.gif;"})
    EXPECT_NE(pictures.find(kind), std::string::npos) << kind << " in " << filter;
}

}  // namespace
