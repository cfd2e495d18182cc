#include "io/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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

// A mapping holds the file's bytes; whatever a read would refuse (or an
// empty file, which cannot be mapped) is left to ReadWholeFile for its reason.
TEST_F(FileIoTest, AMappedFileHoldsTheBytesAndOnlyARegularFileIsMapped) {
  std::string bytes;
  for (int b = 0; b < 70000; ++b) bytes.push_back(static_cast<char>(b * 7));
  const std::string path = PathOf("font.ttf");
  ASSERT_EQ(SaveFileSafely(path, bytes), std::nullopt);
  const MappedFile mapped(path);
  ASSERT_TRUE(mapped.Mapped());
  EXPECT_EQ(mapped.Bytes(), bytes);

  const std::string fifo = PathOf("pipe.ttf"), empty = PathOf("empty.ttf"), big = PathOf("big.ttf");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream(empty).close();
  std::ofstream(big).close();
  fs::resize_file(big, kMaxReadBytes + 1);
  for (const std::string& refused :
       {fifo, empty, big, m_dir.string(), PathOf("missing.ttf"), std::string("/dev/zero")})
    EXPECT_FALSE(MappedFile(refused).Mapped()) << refused;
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
  fs::resize_file(big, kMaxReadBytes + 1);  // sparse: no disk used
  const FileReadResult read = ReadWholeFile(big);
  EXPECT_FALSE(read.ok);
  EXPECT_NE(read.error.find("файл слишком велик (67108865 байт)"), std::string::npos) << read.error;
}

TEST_F(FileIoTest, AFileOfTheLimitIsRead) {
  // 64 MB, as large as a BDF of every plane's glyphs may come.
  const std::string big = (m_dir / "limit.bdf").string();
  std::ofstream(big).close();
  fs::resize_file(big, kMaxReadBytes);
  const FileReadResult read = ReadWholeFile(big);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.bytes.size(), std::size_t{64} << 20);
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

// Saving over a device, a FIFO or anything reached through a link to one
// would replace the node with a regular file, or as root even the device
// behind the link: refused with the path and the reason, nothing written.
struct SpecialTarget {
  const char* label;
  const char* reason;  // part of the message
  // Makes the target at path; false when this machine cannot.
  bool (*make)(const std::string& path);
  // The target is still what it was.
  bool (*intact)(const std::string& path);
};

bool IsFifo(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}
bool IsLinkTo(const std::string& path, const std::string& to) {
  std::error_code error;
  return fs::is_symlink(path, error) && fs::read_symlink(path, error) == to;
}

// A device node that a faulty save may replace without harm: as root one of
// our own beside the target (a link to /dev/null would have /dev/null itself
// replaced), otherwise /dev/null, whose folder only root may change.
std::string HarmlessDevice(const std::string& beside) {
  if (::geteuid() != 0) return "/dev/null";
  const std::string node = beside + ".node";
  ::mknod(node.c_str(), S_IFCHR | 0600, makedev(1, 3));
  return node;
}

const SpecialTarget kSpecialTargets[] = {
    {"Fifo", "канал (FIFO)", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; },
     IsFifo},
    {"LinkToDevice", "символьное устройство",
     [](const std::string& p) { return ::symlink(HarmlessDevice(p).c_str(), p.c_str()) == 0; },
     [](const std::string& p) {
       struct stat info {};
       return IsLinkTo(p, HarmlessDevice(p)) && ::stat(p.c_str(), &info) == 0 &&
              S_ISCHR(info.st_mode);
     }},
    {"LinkToFifo", "канал (FIFO)",
     [](const std::string& p) {
       return ::mkfifo((p + ".fifo").c_str(), 0600) == 0 &&
              ::symlink((p + ".fifo").c_str(), p.c_str()) == 0;
     },
     [](const std::string& p) { return IsLinkTo(p, p + ".fifo") && IsFifo(p + ".fifo"); }},
    {"Device", "символьное устройство",
     // A node of its own needs root; /dev/null's numbers make it harmless.
     [](const std::string& p) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
     [](const std::string& p) {
       struct stat info {};
       return ::lstat(p.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
     }},
    {"Directory", "папка", [](const std::string& p) { return ::mkdir(p.c_str(), 0700) == 0; },
     [](const std::string& p) { return fs::is_directory(p); }},
};

TEST_F(FileIoTest, SaveOverAnythingButARegularFileIsRefused) {
  for (const SpecialTarget& row : kSpecialTargets) {
    SCOPED_TRACE(row.label);
    const std::string path = PathOf(std::string(row.label) + ".heh");
    if (!row.make(path)) {
      EXPECT_EQ(std::string(row.label), "Device") << std::strerror(errno);
      continue;
    }
    const std::vector<std::string> before = Names();
    const std::optional<std::string> error = SaveFileSafely(path, "new contents");
    ASSERT_NE(error, std::nullopt);
    EXPECT_EQ(*error,
              "Не удалось записать файл «" + path + "»: это не обычный файл, а " + row.reason);
    EXPECT_TRUE(row.intact(path));
    EXPECT_EQ(Names(), before);
  }
}

// The link stays a link; the file it points at gets the new contents.
TEST_F(FileIoTest, SaveThroughALinkReplacesTheFileItPointsAt) {
  const std::string file = PathOf("real.sam");
  const std::string link = PathOf("link.sam");
  ASSERT_EQ(SaveFileSafely(file, "old"), std::nullopt);
  fs::create_symlink("real.sam", link);
  ASSERT_EQ(SaveFileSafely(link, "new"), std::nullopt);
  EXPECT_TRUE(IsLinkTo(link, "real.sam"));
  EXPECT_EQ(Contents(file), "new");
  EXPECT_EQ(Names(), (std::vector<std::string>{"link.sam", "real.sam"}));

  fs::create_symlink("gone.sam", PathOf("dangling.sam"));
  const std::optional<std::string> error = SaveFileSafely(PathOf("dangling.sam"), "x");
  ASSERT_NE(error, std::nullopt);
  EXPECT_NE(error->find("«" + PathOf("dangling.sam") + "»"), std::string::npos) << *error;
  EXPECT_FALSE(fs::exists(PathOf("gone.sam")));
}

TEST_F(FileIoTest, SaveKeepsThePermissionBitsOfTheReplacedFile) {
  const std::string path = PathOf("font.heh");
  for (const fs::perms bits :
       {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read |
            fs::perms::group_read | fs::perms::group_write}) {
    ASSERT_EQ(SaveFileSafely(path, "old"), std::nullopt);
    fs::permissions(path, bits);
    ASSERT_EQ(SaveFileSafely(path, "new"), std::nullopt);
    EXPECT_EQ(fs::status(path).permissions(), bits);
    EXPECT_EQ(Contents(path), "new");
  }
  // A new file gets what the umask leaves, as any program's would.
  const mode_t old = ::umask(027);
  ASSERT_EQ(SaveFileSafely(PathOf("new.heh"), "x"), std::nullopt);
  ::umask(old);
  EXPECT_EQ(fs::status(PathOf("new.heh")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// Paths are bytes: a name that is not UTF-8 is read and written as it is,
// and shown readably.
TEST_F(FileIoTest, NamesThatAreNotUtf8PassUnchanged) {
  const std::string name =
      "\xff\xfe\xc0"
      "bad.sam";
  const std::string path = PathOf(name);
  ASSERT_EQ(SaveFileSafely(path, "bytes"), std::nullopt);
  EXPECT_EQ(Names(), std::vector<std::string>{name});
  const FileReadResult read = ReadWholeFile(path);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.bytes, "bytes");

  const FileReadResult missing =
      ReadWholeFile(PathOf("\xff"
                           "missing.sam"));
  EXPECT_EQ(
      missing.error.rfind("Не удалось открыть файл «" + PathOf("\\xFFmissing.sam") + "»: ", 0), 0u)
      << missing.error;
}

TEST(ReadablePath, EscapesWhatIsNotUtf8) {
  const std::pair<std::string, std::string> rows[] = {
      {"plain/name.sam", "plain/name.sam"},
      {"набор €𝄞.sam", "набор €𝄞.sam"},
      {"\xff\xfe\xc0"
       "bad",
       "\\xFF\\xFE\\xC0bad"},
      {"\xc0\xaf", "\\xC0\\xAF"},                    // overlong "/"
      {"\xed\xa0\x80", "\\xED\\xA0\\x80"},           // a surrogate
      {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // beyond U+10FFFF
      {"\xd0", "\\xD0"},                             // cut short
      {"a\nb\tc\x7f", "a\\x0Ab\\x09c\\x7F"},
  };
  for (const auto& [bytes, text] : rows) EXPECT_EQ(ReadablePath(bytes), text) << text;
}

// A FIFO swapped in for the checked file just before the open would block
// the read for good; the descriptor itself is checked, never waited on.
TEST_F(FileIoTest, AFifoSwappedInBeforeTheOpenIsRefusedWithoutWaiting) {
  static std::string s_path;
  s_path = PathOf("swapped.sam");
  ASSERT_EQ(SaveFileSafely(s_path, "3\r\n3\r\n3\r\n"), std::nullopt);
  EXPECT_EXIT(
      {
        ::alarm(10);  // a hang fails the test instead of stopping the suite
        SetBeforeReadOpenHookForTests([](const std::string& path) {
          ::unlink(path.c_str());
          ::mkfifo(path.c_str(), 0600);
        });
        const FileReadResult read = ReadWholeFile(s_path);
        std::exit(!read.ok && read.error.find("канал (FIFO)") != std::string::npos ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// Under a file size limit the write fails with EFBIG and the save says so;
// without the signal ignored the program would die in the middle of it.
TEST_F(FileIoTest, AFileSizeLimitFailsTheSaveInsteadOfKillingTheProgram) {
  const std::string path = PathOf("old.heb");
  ASSERT_EQ(SaveFileSafely(path, "old contents"), std::nullopt);
  EXPECT_EXIT(
      {
        std::signal(SIGXFSZ, SIG_DFL);
        IgnoreFileSizeLimitSignal();
        rlimit small{};
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 20 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        const std::optional<std::string> error = SaveFileSafely(path, std::string(200000, 'n'));
        std::exit(error && error->ends_with(std::strerror(EFBIG)) ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(Contents(path), "old contents");
  EXPECT_EQ(Names(), std::vector<std::string>{"old.heb"});
}

// A C source and its header build only together: a save of the pair that
// fails anywhere leaves both as they were, with no temporary file behind.
// Each way it can fail works as root too: the header's place taken by a
// folder or a FIFO, a write that runs out of room (a file size limit, as a
// full disk), and a folder put in the header's place once the source is
// already renamed, which the save undoes.
struct PairFault {
  const char* label;
  bool sourceExisted;
  // Done to the header's path before the save; true when it can be.
  bool (*before)(const std::string& header);
  size_t headerSize;  // the new header's bytes: past the size limit or not
  bool swapAtRename;  // a folder put in the header's place just before its rename
  std::string reason;
};

std::string g_swapPath;

TEST_F(FileIoTest, APairOfFilesIsSavedWholeOrNotAtAll) {
  const std::string source = PathOf("font.c"), header = PathOf("font.h");
  constexpr size_t kLimit = 4096;
  const PairFault rows[] = {
      {"the header a folder", true,
       [](const std::string& h) { return ::mkdir(h.c_str(), 0700) == 0; }, 10, false,
       "это не обычный файл, а папка"},
      {"the header a FIFO", true,
       [](const std::string& h) { return ::mkfifo(h.c_str(), 0600) == 0; }, 10, false,
       "это не обычный файл, а канал (FIFO)"},
      {"the disk full at the header", true, nullptr, 2 * kLimit, false, std::strerror(EFBIG)},
      {"a folder swapped in at the last rename", true, nullptr, 10, true,
       "это не обычный файл, а папка"},
      {"the same, no source before", false, nullptr, 10, true, "это не обычный файл, а папка"},
  };
  for (const PairFault& row : rows) {
    SCOPED_TRACE(row.label);
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    if (row.sourceExisted) {
      ASSERT_EQ(SaveFileSafely(source, "old source"), std::nullopt);
      fs::permissions(source, fs::perms::owner_read | fs::perms::owner_write);
    }
    if (row.before) {
      ASSERT_TRUE(row.before(header));
    } else {
      ASSERT_EQ(SaveFileSafely(header, "old header"), std::nullopt);
    }
    const std::vector<std::string> before = Names();
    const FileToSave files[] = {{source, "new source"}, {header, std::string(row.headerSize, 'h')}};

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = kLimit;
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    g_swapPath = header;
    if (row.swapAtRename)
      SetBeforeRenameHookForTests([](const std::string& path) {
        if (path != g_swapPath) return;
        ::unlink(path.c_str());
        ::mkdir(path.c_str(), 0700);
      });
    const std::optional<std::string> error = SaveFilesSafely(files);
    SetBeforeRenameHookForTests(nullptr);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_NE(error, std::nullopt);
    EXPECT_EQ(*error, "Не удалось записать файл «" + header + "»: " + row.reason + "; «" + source +
                          "» не изменён");
    if (row.sourceExisted) {
      EXPECT_EQ(Contents(source), "old source");
      EXPECT_EQ(fs::status(source).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    } else {
      EXPECT_FALSE(fs::exists(source));
    }
    if (!row.before && !row.swapAtRename) {
      EXPECT_EQ(Contents(header), "old header");
    }
    // The folder swapped in stays where it was put; nothing else is left.
    if (!row.swapAtRename || row.sourceExisted) {
      EXPECT_EQ(Names(), before);
    } else {
      EXPECT_EQ(Names(), std::vector<std::string>{"font.h"});
    }
  }
}

TEST_F(FileIoTest, APairOfFilesReplacesBothAndLeavesNothingElse) {
  const std::string source = PathOf("font.c"), header = PathOf("font.h");
  for (const char* round : {"new", "replaced"}) {
    SCOPED_TRACE(round);
    const FileToSave files[] = {{source, std::string(round) + " source"},
                                {header, std::string(round) + " header"}};
    ASSERT_EQ(SaveFilesSafely(files), std::nullopt);
    EXPECT_EQ(Contents(source), std::string(round) + " source");
    EXPECT_EQ(Contents(header), std::string(round) + " header");
    EXPECT_EQ(Names(), (std::vector<std::string>{"font.c", "font.h"}));
  }
}

}  // namespace
