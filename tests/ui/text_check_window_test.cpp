// "Проверить текст..." in "Файл": the firmware's files chosen, the
// characters the set lacks listed at their first places, and "Добавить",
// which adds them to a Unicode set in one undo step and is greyed, with a
// note, for a set of a single-byte page.
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "io/file_io.h"
#include "test_support.h"

namespace {

class TextCheckWindowTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // A folder of each test's own: ctest runs them side by side, and a file
    // written anew by one would be read half-written by another.
    dir = testing::TempDir() + "text_check_window_" +
          testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/menu.c", std::ios::binary)
        << "// ☺ in a comment\ns = \"Привет →😀\";\nc = '日'; d = '→';\n";
  }
  QAction* FileMenuEntry(const QString& text) {
    for (QAction* a : main->menuBar()->actions()[0]->menu()->actions())
      if (a->text() == text) return a;
    ADD_FAILURE() << text.toStdString();
    return nullptr;
  }
  void MakeUnicode() {
    for (QAction* a : ui.codePageActions)
      if (a->text() == "unicode") a->trigger();
    ASSERT_TRUE(ws.font.IsUnicode());
  }
  QStringList Rows() const {
    QStringList rows;
    for (int i = 0; i < window()->m_list->count(); ++i) rows << window()->m_list->item(i)->text();
    return rows;
  }
  TextCheckWindow* window() const { return windows->textCheck.get(); }
  QString Path(const std::string& name) const {
    return QString::fromStdString(ReadablePath(dir + "/" + name));
  }

  std::string dir;
};

TEST_F(TextCheckWindowTest, ListsTheMissingCharactersAndAddsThemInOneStep) {
  AcceptNewSet("8", "8", "256");
  MakeUnicode();
  const int before = ws.font.KS;
  platform.openFilesAnswers.push_back({dir + "/menu.c", dir + "/none.c"});
  FileMenuEntry("Проверить текст...")->trigger();
  ASSERT_TRUE(window()->isVisible());
  ASSERT_EQ(Rows().size(), 4) << Rows().join("\n").toStdString();
  EXPECT_TRUE(Rows()[0].contains(Path("none.c"))) << Rows()[0].toStdString();
  EXPECT_EQ(Rows().mid(1), (QStringList{Path("menu.c") + ":2:13: U+2192 «→»",
                                        Path("menu.c") + ":2:14: U+1F600 «😀»",
                                        Path("menu.c") + ":3:6: U+65E5 «日»"}));
  EXPECT_EQ(window()->m_summary->text(), "Нет в наборе: 3, файлов не прочитано: 1");
  EXPECT_TRUE(window()->m_addButton->isEnabled());
  EXPECT_TRUE(window()->m_note->isHidden());

  window()->m_addButton->click();
  EXPECT_EQ(ws.font.KS, before + 3);
  for (char32_t c : {U'→', U'😀', U'日'}) EXPECT_GE(ws.font.GlyphOf(c), 0);
  EXPECT_EQ(Rows().size(), 1) << "only the file not read is left";
  EXPECT_FALSE(window()->m_addButton->isEnabled());
  EXPECT_EQ(ui.undoAction->text(), "Отменить: Добавить символы");
  ui.undoAction->trigger();
  EXPECT_EQ(ws.font.KS, before) << "one step";
  EXPECT_EQ(Rows().size(), 4);
  EXPECT_TRUE(window()->m_addButton->isEnabled());
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(TextCheckWindowTest, ASetOfASingleBytePageListsButCannotAdd) {
  AcceptNewSet("8", "8", "256");
  platform.openFilesAnswers.push_back({dir + "/menu.c"});
  FileMenuEntry("Проверить текст...")->trigger();
  ASSERT_TRUE(window()->isVisible());
  EXPECT_EQ(Rows(), (QStringList{Path("menu.c") + ":2:13: U+2192 «→»",
                                 Path("menu.c") + ":2:14: U+1F600 «😀»",
                                 Path("menu.c") + ":3:6: U+65E5 «日»"}));
  EXPECT_FALSE(window()->m_addButton->isEnabled());
  EXPECT_FALSE(window()->m_note->isHidden());
  EXPECT_EQ(window()->m_note->text(), "Символы добавляются только в набор Unicode");
  // Taken into Unicode, the same list may be added.
  MakeUnicode();
  EXPECT_TRUE(window()->m_addButton->isEnabled());
  EXPECT_TRUE(window()->m_note->isHidden());
}

TEST_F(TextCheckWindowTest, ACancelledChoiceShowsNothing) {
  AcceptNewSet("8", "8", "256");
  platform.openFilesAnswers.push_back({});
  FileMenuEntry("Проверить текст...")->trigger();
  EXPECT_FALSE(window()->isVisible());
  EXPECT_EQ(platform.openFilters.back(),
            "Тексты прошивки|*.c;*.h;*.cpp;*.hpp;*.cc;*.cxx;*.hh;*.hxx;*.ino;*.po;*.json;*.txt");
}

}  // namespace
