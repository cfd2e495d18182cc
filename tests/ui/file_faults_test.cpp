// The editor's side of the file faults: names that are not UTF-8 through its
// dialogs (Qt shows them with their odd bytes replaced; the file the user
// picked is still found), and a save under a file size limit.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "io/file_io.h"
#include "qt_platform.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

TEST(PathBytes, ADialogNameFindsTheBytesOfTheFileItShows) {
  const fs::path dir =
      fs::path(testing::TempDir()) / ("rastrion_path_bytes_" + std::to_string(getpid()));
  fs::remove_all(dir);
  const std::string odd =
      "\xff\xfe\xc0"
      "bad";
  fs::create_directories(dir / odd);
  const std::string file = (dir / odd / (odd + ".sam")).string();
  std::ofstream(file) << "x";

  // What the open dialog hands back for it.
  const QString shown = QFile::decodeName(QByteArray::fromStdString(file));
  ASSERT_NE(QFile::encodeName(shown).toStdString(), file);
  EXPECT_EQ(PathOfDialogName(shown), file);
  EXPECT_EQ(PathOfDialogName(DialogNameOfPath(file)), file);

  // A new name in the odd folder keeps the folder's bytes.
  const QString typed = QFile::decodeName(QByteArray::fromStdString((dir / odd).string())) +
                        QStringLiteral("/новый.heh");
  EXPECT_EQ(PathOfDialogName(typed), (dir / odd / "новый.heh").string());
  // UTF-8 names are simply encoded.
  EXPECT_EQ(PathOfDialogName(QStringLiteral("/tmp/набор.sam")), "/tmp/набор.sam");
  fs::remove_all(dir);
}

class EditorSaveFaults : public AppFixture {};

// "Сохранить набор" of the largest set under `ulimit -f 20`: with the signal
// ignored, as the editor does from its start, the save fails with the
// system's reason in a message and the old file stays.
TEST_F(EditorSaveFaults, AFileSizeLimitShowsTheReasonAndKeepsTheOldFile) {
  AcceptNewSet("16", "16", "256");
  const fs::path dir =
      fs::path(testing::TempDir()) / ("rastrion_size_limit_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "big.sam").string();
  std::ofstream(path) << "old";
  platform.saveAnswers.push_back(path);
  platform.replaceAnswers.push_back(true);

  const auto oldHandler = std::signal(SIGXFSZ, SIG_DFL);
  IgnoreFileSizeLimitSignal();
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 20 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  main->onSaveSet();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0], "Не удалось записать файл «" + path + "»: " + std::strerror(EFBIG));
  std::ifstream file(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  fs::remove_all(dir);
}

// A chosen name without the extension gets it appended; when that names an
// existing file whose name is not UTF-8, the editor still asks before
// replacing it.
TEST_F(EditorSaveFaults, AnAppendedExtensionOnAnOddNameStillAsksBeforeReplacing) {
  AcceptNewSet("5", "7", "256");
  const fs::path dir =
      fs::path(testing::TempDir()) / ("rastrion_odd_append_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string chosen = (dir /
                              "\xff\xfe\xc0"
                              "bad")
                                 .string();
  std::ofstream(chosen + ".sam") << "old";
  platform.saveAnswers.push_back(chosen);
  platform.replaceAnswers.push_back(false);

  main->onSaveSet();

  ASSERT_EQ(platform.replaceQuestions.size(), 1u);
  EXPECT_EQ(platform.replaceQuestions[0], chosen + ".sam");
  std::ifstream file(chosen + ".sam");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "old");
  fs::remove_all(dir);
}

}  // namespace
