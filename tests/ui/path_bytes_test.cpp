// File names that are not UTF-8 through the editor's dialogs: Qt shows them
// with their odd bytes replaced; the file the user picked is still found.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFile>
#include <filesystem>
#include <fstream>

#include "qt_platform.h"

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

}  // namespace
