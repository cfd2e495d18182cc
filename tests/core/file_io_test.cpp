#include "file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class FileIoTest : public testing::Test {
 protected:
  void SetUp() override {
    m_dir = fs::path(testing::TempDir()) /
            ("rastrion_file_io_" + std::to_string(getpid()) + "_" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void TearDown() override {
    fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(m_dir);
  }

  std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

  static std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path m_dir;
};

TEST_F(FileIoTest, SaveThenReadGivesTheSameBytes) {
  std::string bytes = "4\r\n5\r\n";
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  const std::string path = PathOf("набор.sam");
  EXPECT_EQ(SaveFileSafely(path, bytes), std::nullopt);
  const FileReadResult read = ReadWholeFile(path);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.bytes, bytes);
  EXPECT_EQ(read.error, "");
  EXPECT_EQ(Names(), std::vector<std::string>{"набор.sam"});
}

TEST_F(FileIoTest, SaveReplacesAnExistingFileWhole) {
  const std::string path = PathOf("a.heh");
  ASSERT_EQ(SaveFileSafely(path, std::string(1000, 'x')), std::nullopt);
  ASSERT_EQ(SaveFileSafely(path, "short"), std::nullopt);
  EXPECT_EQ(Contents(path), "short");
  ASSERT_EQ(SaveFileSafely(path, ""), std::nullopt);
  EXPECT_EQ(Contents(path), "");
  EXPECT_TRUE(fs::exists(path));
}

TEST_F(FileIoTest, ReadingAMissingFileNamesThePath) {
  const std::string path = PathOf("missing.sam");
  const FileReadResult read = ReadWholeFile(path);
  EXPECT_FALSE(read.ok);
  EXPECT_EQ(read.bytes, "");
  EXPECT_EQ(read.error.rfind("Не удалось открыть файл «" + path + "»: ", 0), 0u) << read.error;
  EXPECT_GT(read.error.size(), ("Не удалось открыть файл «" + path + "»: ").size());
}

TEST_F(FileIoTest, ReadingADirectoryFails) {
  const FileReadResult read = ReadWholeFile(m_dir.string());
  EXPECT_FALSE(read.ok);
  EXPECT_NE(read.error.find("«" + m_dir.string() + "»"), std::string::npos) << read.error;
}

// Named by the user in the open dialog, a FIFO would block forever and a
// device such as /dev/zero would fill the memory.
TEST_F(FileIoTest, OnlyRegularFilesOfSensibleSizeAreRead) {
  const std::string fifo = (m_dir / "pipe.sam").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string zeros = (m_dir / "zeros.sam").string();
  fs::create_symlink("/dev/zero", zeros);
  for (const std::string& path : {fifo, zeros}) {
    const FileReadResult read = ReadWholeFile(path);
    EXPECT_FALSE(read.ok) << path;
    EXPECT_NE(read.error.find("не обычный файл"), std::string::npos) << read.error;
  }
  const std::string big = (m_dir / "big.heh").string();
  std::ofstream(big).close();
  fs::resize_file(big, (std::uintmax_t{16} << 20) + 1);  // sparse: no disk used
  const FileReadResult read = ReadWholeFile(big);
  EXPECT_FALSE(read.ok);
  EXPECT_NE(read.error.find("слишком велик"), std::string::npos) << read.error;
}

TEST_F(FileIoTest, EmptyPathsAreErrors) {
  EXPECT_FALSE(ReadWholeFile("").ok);
  EXPECT_FALSE(ReadWholeFile("").error.empty());
  EXPECT_NE(SaveFileSafely("", "x"), std::nullopt);
}

TEST_F(FileIoTest, SaveIntoAMissingFolderFailsAndNamesThePath) {
  const std::string path = PathOf("no/such/folder/a.sam");
  const std::optional<std::string> error = SaveFileSafely(path, "4\r\n");
  ASSERT_NE(error, std::nullopt);
  EXPECT_EQ(error->rfind("Не удалось создать файл «" + path + "»: ", 0), 0u) << *error;
  EXPECT_TRUE(Names().empty());
}

TEST_F(FileIoTest, SaveOverADirectoryFails) {
  fs::create_directory(m_dir / "folder.sam");
  const std::optional<std::string> error = SaveFileSafely(PathOf("folder.sam"), "4\r\n");
  ASSERT_NE(error, std::nullopt);
  EXPECT_NE(error->find("«" + PathOf("folder.sam") + "»"), std::string::npos) << *error;
  EXPECT_TRUE(fs::is_directory(m_dir / "folder.sam"));
  EXPECT_EQ(Names(), std::vector<std::string>{"folder.sam"});
}

// A write that fails half-way (here: the file size limit, as a full disk
// would) must report the system's reason, keep the old file and leave no
// temporary file. Small contents matter too: a buffered short write used to
// be renamed into place truncated and reported as saved.
TEST_F(FileIoTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  for (size_t size : {size_t{5000}, size_t{1} << 20}) {
    SCOPED_TRACE(size);
    const std::string path = PathOf("old.heb");
    ASSERT_EQ(SaveFileSafely(path, "old contents"), std::nullopt);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 4096;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::optional<std::string> error = SaveFileSafely(path, std::string(size, 'n'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_NE(error, std::nullopt);
    EXPECT_EQ(*error, "Не удалось записать файл «" + path + "»: " + std::strerror(EFBIG));
    EXPECT_EQ(Contents(path), "old contents");
    EXPECT_EQ(Names(), std::vector<std::string>{"old.heb"});
  }
}

TEST_F(FileIoTest, SaveIntoAReadOnlyFolderKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const std::string path = PathOf("old.sam");
  ASSERT_EQ(SaveFileSafely(path, "old"), std::nullopt);
  fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
  const std::optional<std::string> error = SaveFileSafely(path, "new");
  fs::permissions(m_dir, fs::perms::owner_all);
  ASSERT_NE(error, std::nullopt);
  EXPECT_NE(error->find("«" + path + "»"), std::string::npos) << *error;
  EXPECT_EQ(Contents(path), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"old.sam"});
}

}  // namespace
