// Quitting with unsaved work: "Выход" and the window's close button ask
// first, and a cancelled or failed save keeps the program running.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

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

}  // namespace
