// "Импорт шрифта..." and "Экспорт..." from the main window's menu: where they
// are, and what the windows show after an import.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "formats/c_array.h"
#include "formats/set_file.h"
#include "test_support.h"
#include "workspace_compare.h"

namespace {

namespace fs = std::filesystem;

// A font from the system's console font directory. The test that imports it needs this file to be
// installed.
const std::string kTerminus = "/usr/share/consolefonts/Uni2-Terminus16.psf.gz";

// What the windows show of the set, the last file aside.
struct Shown {
  QImage grid, browse, table;
  QString width, height, count, countField, modeLine, newSetWidth, newSetHeight, newSetCount;
  // True only if both the grid and the glyph table accept input.
  bool editing = false, countFieldEnabled = false;
  // Compares the pictures and texts together, so a field added here must also be filled in Show.
  bool operator==(const Shown&) const = default;
};

// Gives each test its own directory and reaches the commands through the menu entries, so the
// wiring of the menu is tested with them.
class FontFilesWindow : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // The process id and the test name keep runs at the same time out of each other's files.
    dir = (fs::path(testing::TempDir()) /
           ("rastrion_font_files_" + std::to_string(getpid()) + "_" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name())))
              .string();
    // Process ids are reused, so a directory left by an interrupted run is removed before the test
    // fills it.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    AppFixture::TearDown();
  }

  // Searches the first menu of the bar for the exact text. Without a match it records a failure
  // and returns null, and the callers use the result at once, so a renamed entry must be renamed
  // here too.
  QAction* FileMenuEntry(const QString& text) {
    for (QAction* a : main->menuBar()->actions()[0]->menu()->actions())
      if (a->text() == text) return a;
    ADD_FAILURE() << text.toStdString();
    return nullptr;
  }

  // Reads the widgets and pictures and not the model, so equal results mean that the user sees the
  // same.
  Shown Show() {
    Shown s;
    s.grid = std::as_const(*ui.grid).Picture().Image();
    s.browse = std::as_const(*ui.browse).Picture().Image();
    s.table = std::as_const(*ui.table).Picture().Image();
    s.width = ui.widthValue->text();
    s.height = ui.heightValue->text();
    s.count = ui.glyphCountValue->text();
    s.countField = ui.glyphCountField->text();
    s.modeLine = ui.modeLine->text();
    s.newSetWidth = newSet->m_widthField->text();
    s.newSetHeight = newSet->m_heightField->text();
    s.newSetCount = newSet->m_glyphCountField->text();
    s.editing = ui.grid->isEnabled() && ui.table->isEnabled();
    s.countFieldEnabled = ui.glyphCountField->isEnabled();
    return s;
  }

  std::string dir;
};

TEST_F(FontFilesWindow, TheFileMenuEndsWithImportExportSaveAndTheTextCheck) {
  QStringList entries;
  for (QAction* a : main->menuBar()->actions()[0]->menu()->actions()) entries << a->text();
  // Compares the complete list, so an added, moved or renamed entry fails. A separator would show
  // up as an entry with empty text.
  EXPECT_EQ(entries, (QStringList{"Новый набор", "Загрузить набор", "Сохранить набор",
                                  "Сохранить HEX", "Загрузить HEX", "Импорт шрифта...",
                                  "Экспорт...", "Сохранить", "Проверить текст..."}));
}

// The console font through the menu shows as the same dots loaded from a
// set file show, with the font's name as the last file.
TEST_F(FontFilesWindow, AnImportedFontShowsAsTheSameSetLoaded) {
  // Starts with another size and count, so that the import has to change the fields checked below.
  AcceptNewSet("5", "7", "4");
  platform.openAnswers.push_back(kTerminus);
  // Terminus holds more than Windows-1251: Unicode is offered, the set's page kept.
  platform.importPageAnswers.push_back(Platform::ImportPage::Set);
  FileMenuEntry("Импорт шрифта...")->trigger();
  ASSERT_TRUE(platform.errors.empty()) << platform.errors[0];
  EXPECT_EQ(ws.font.X, 8);
  EXPECT_EQ(ws.font.Y, 16);
  EXPECT_EQ(ui.lastFileName->text().toStdString(), kTerminus);
  EXPECT_EQ(ui.modeLine->text(), "8x16_256_VLS.heh");
  const Shown imported = Show();
  EXPECT_EQ(imported.newSetWidth, "8");
  EXPECT_EQ(imported.countField, "256");
  EXPECT_TRUE(imported.editing && imported.countFieldEnabled);

  const std::string sam = dir + "/same.sam";
  // The temporary stream is closed at the end of this statement, so the file is complete before it
  // is loaded.
  std::ofstream(sam, std::ios::binary) << WriteSetFile(ws.font);
  platform.openAnswers.push_back(sam);
  main->onLoadSet();
  ASSERT_TRUE(platform.errors.empty()) << platform.errors[0];
  // The same dots arrive by two commands, so a view that only one of them updates makes the
  // results differ.
  EXPECT_TRUE(Show() == imported);
}

TEST_F(FontFilesWindow, ARefusedFontLeavesEveryViewAsItWas) {
  AcceptNewSet("6", "9", "16");
  // Pixel (50, 30) is table column 2, row 1, which is glyph 1 after taking off the leading column
  // and row. The next press sets dot (1, 2), and storing it gives the set something to lose.
  main->onTablePress(Qt::LeftButton, 50, 30);
  main->onGridPress(Qt::LeftButton, 25, 45);
  main->onStoreGlyph();
  const std::string big = dir + "/big.bdf";
  // The bounding box is 72 x 80 and the font has no characters, so the refusal can only come from
  // the size in the header.
  std::ofstream(big, std::ios::binary)
      << "STARTFONT 2.1\nFONT -Test-Big-Medium-R-Normal--48-480-72-72-C-400-ISO10646-1\n"
         "SIZE 48 72 72\nFONTBOUNDINGBOX 72 80 0 0\nSTARTPROPERTIES 2\nCHARSET_REGISTRY "
         "\"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS 0\nENDFONT\n";
  // A copy of the whole workspace, so state that has no view is compared as well.
  const Workspace before = ws;
  const Shown shown = Show();
  const QString lastFile = ui.lastFileName->text();
  platform.openAnswers.push_back(big);
  DiscardWhenAsked();
  FileMenuEntry("Импорт шрифта...")->trigger();
  ASSERT_EQ(platform.errors, std::vector<std::string>{big + ": шрифт 72x80: больше 64x64"});
  EXPECT_EQ(WorkspaceDifference(ws, before), "");
  EXPECT_TRUE(Show() == shown);
  // Unlike a refused set or HEX file, a refused font does not appear as the last file.
  EXPECT_EQ(ui.lastFileName->text(), lastFile);
}

TEST_F(FontFilesWindow, ExportThroughTheMenuWritesTheChosenKind) {
  AcceptNewSet("5", "7", "4");
  // The chosen path has no extension. Kind 2 is the C array, and the file is then expected at
  // table.c.
  platform.saveChoiceAnswers.push_back(Platform::SaveChoice{dir + "/table", 2});
  // Both ends are included: codes 0 to 3 are the four glyphs of the set, which is why the result
  // equals the array of the whole font.
  platform.rangeAnswers.push_back(CodeRange{0, 3});
  FileMenuEntry("Экспорт...")->trigger();
  ASSERT_TRUE(platform.errors.empty());
  std::ifstream file(dir + "/table.c", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
            WriteCArray(ws.font, "table", false, "rastrion"));
}

}  // namespace
