// Quitting with unsaved work: "Выход" and the window's close button ask
// first, and a cancelled or failed save keeps the program running.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "test_support.h"

namespace {

class QuitTest : public AppFixture {
 protected:
  void DrawAndStore() {
    main->onTablePress(Qt::LeftButton, 40, 20);
    main->onInvertGlyph();
    main->onStoreGlyph();
  }
};

TEST_F(QuitTest, ExitAndTheCloseButtonAskWhenWorkWouldBeLost) {
  AcceptNewSet("5", "7", "16");
  main->onExit();
  EXPECT_FALSE(main->isVisible()) << "nothing to lose: no question";
  EXPECT_EQ(platform.saveChangesQuestions, 0);

  main->show();
  DrawAndStore();
  platform.saveChangesAnswers = {Platform::UnsavedWork::Cancel};
  main->onExit();
  EXPECT_TRUE(main->isVisible());
  platform.saveChangesAnswers = {Platform::UnsavedWork::Cancel};
  EXPECT_FALSE(main->close()) << "the close button asks the same";
  EXPECT_EQ(platform.saveChangesQuestions, 2);
  platform.saveChangesAnswers = {Platform::UnsavedWork::Discard};
  EXPECT_TRUE(main->close());
}

TEST_F(QuitTest, SaveThenQuitOrStay) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  AcceptNewSet("5", "7", "16");
  DrawAndStore();
  // The save dialog cancelled: the program stays.
  platform.saveChangesAnswers = {Platform::UnsavedWork::Save};
  platform.saveAnswers = {std::nullopt};
  EXPECT_FALSE(main->close());
  // Saved: it ends, and the file holds the glyph.
  const std::string path = QDir(dir.path()).filePath("quit.sam").toStdString();
  platform.saveChangesAnswers = {Platform::UnsavedWork::Save};
  platform.saveAnswers = {path};
  EXPECT_TRUE(main->close());
  EXPECT_FALSE(editor->IsModified());
  EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
}

// Dots drawn and never stored are work too.
TEST_F(QuitTest, UnstoredGridDotsAsk) {
  AcceptNewSet("5", "7", "16");
  main->onInvertGlyph();
  platform.saveChangesAnswers = {Platform::UnsavedWork::Cancel};
  EXPECT_FALSE(main->close());
  EXPECT_EQ(platform.saveChangesQuestions, 1);
}

// Every entry of "Файл" that replaces the set asks first, as the quit does;
// "Отмена" leaves the set, the title and the new-set window as they were.
TEST_F(QuitTest, TheEntriesThatReplaceTheSetAskFirst) {
  AcceptNewSet("5", "7", "16");
  DrawAndStore();
  const Workspace before = ws;
  const struct {
    const char* name;
    std::function<void()> choose;
  } rows[] = {
      {"Новый набор",
       [&] {
         main->onNewSet();
         newSet->m_widthField->setText("8");
         newSet->onAccept();
       }},
      {"Загрузить набор", [&] { main->onLoadSet(); }},
      {"Загрузить HEX", [&] { main->onLoadHex(); }},
      {"Импорт шрифта...", [&] { main->onImportFont(); }},
  };
  int asked = 0;
  for (const auto& row : rows) {
    platform.saveChangesAnswers = {Platform::UnsavedWork::Cancel};
    row.choose();
    EXPECT_EQ(platform.saveChangesQuestions, ++asked) << row.name;
    EXPECT_TRUE(platform.openFilters.empty()) << row.name << ": no open dialog after Отмена";
    EXPECT_EQ(ws, before) << row.name;
    EXPECT_TRUE(main->isWindowModified()) << row.name;
  }
  EXPECT_TRUE(newSet->isVisible()) << "the new-set window waits with what was typed";
  EXPECT_EQ(newSet->m_widthField->text(), "8");
}

// An undo of a load brings back the set with its file name and its mark.
TEST_F(QuitTest, AnUndoOfALoadBringsBackTheFileName) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  AcceptNewSet("5", "7", "16");
  const std::string a = QDir(dir.path()).filePath("a.sam").toStdString();
  const std::string b = QDir(dir.path()).filePath("b.sam").toStdString();
  platform.saveAnswers = {b};
  main->onSaveSet();
  platform.saveAnswers = {a};
  main->onSaveSet();
  DrawAndStore();
  platform.saveChangesAnswers = {Platform::UnsavedWork::Discard};
  platform.openAnswers = {b};
  main->onLoadSet();
  EXPECT_EQ(main->windowTitle(), "Растрион — b.sam[*]");
  EXPECT_FALSE(main->isWindowModified());
  ui.undoAction->trigger();
  EXPECT_EQ(main->windowTitle(), "Растрион — a.sam[*]");
  EXPECT_TRUE(main->isWindowModified()) << "the work that was discarded is back, unsaved";
  ui.redoAction->trigger();
  EXPECT_EQ(main->windowTitle(), "Растрион — b.sam[*]");
  EXPECT_FALSE(main->isWindowModified());
}

}  // namespace
