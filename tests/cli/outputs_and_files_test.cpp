// Several outputs in one run, the files a conversion must not write over,
// names that are not UTF-8, a file size limit, and the converter's link
// line and font module.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_support.h"
#include "formats/hex_file.h"
#include "formats/set_file.h"

namespace fs = std::filesystem;

namespace {

// One line on standard error, starting with the program's name.
void ExpectOneErrorLine(const ProcessResult& run) {
  EXPECT_TRUE(run.err.starts_with("rastrion-convert: ")) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "not one line: " << run.err;
}

std::string WriteBigSet(const std::string& dir) {
  const std::string path = dir + "/big.sam";
  WriteBytes(path, WriteSetFile(RandomSet(16, 16, 256, 17)));
  return path;
}

TEST(ConvertOutputs, EachOutputGetsTheBytesOfItsOwnRun) {
  const std::string dir = FreshTestDirectory();
  const std::string input = WriteBigSet(dir);
  const std::vector<std::string> names = {"a.heh", "a.h", "a.heb", "a.sam", "b.c"};
  std::vector<std::string> args = {input, "--layout", "GLS", "--name", "font"};
  for (const std::string& name : names) {
    args.push_back(name == "a.h" ? "--output" : "-o");
    args.push_back(dir + "/" + name);
  }
  const ProcessResult run = RunConverter(args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string alone = dir + "/alone_" + name;
    ASSERT_EQ(RunConverter({input, "-o", alone, "--layout", "GLS", "--name", "font"}).status, 0);
    EXPECT_EQ(ReadBytes(dir + "/" + name), ReadBytes(alone));
  }
}

// The outputs are written in the order given and the first failure stops
// the run: those before it stay complete, those after it are not written,
// and the one line names the file that failed.
TEST(ConvertOutputs, AFailureKeepsWhatWasWrittenAndStopsThere) {
  const std::string dir = FreshTestDirectory();
  const std::string input = WriteBigSet(dir);
  WriteBytes(dir + "/third.h", "old third");
  const ProcessResult run =
      RunConverter({input, "-o", dir + "/first.heh", "-o", dir + "/nodir/second.heb", "-o",
                    dir + "/third.h", "--preview", "AB"});
  EXPECT_EQ(run.status, 1);
  ExpectOneErrorLine(run);
  EXPECT_NE(run.err.find("«" + dir + "/nodir/second.heb»"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("first.heh"), std::string::npos) << run.err;
  // Nothing is shown for a run that failed.
  EXPECT_EQ(run.out, "");
  Font ws;
  HexLetters letters;
  EXPECT_TRUE(ReadHexFile(ws, ReadBytes(dir + "/first.heh"), HexKind::heh, letters).loaded());
  EXPECT_EQ(ReadBytes(dir + "/third.h"), "old third");
  EXPECT_EQ(DirectoryNames(dir), (std::vector<std::string>{"big.sam", "first.heh", "third.h"}));
}

// The preview is checked before anything is written and shown after all is.
TEST(ConvertOutputs, PreviewComesAfterAllOutputsAndItsErrorBeforeAny) {
  const std::string dir = FreshTestDirectory();
  const std::string input = WriteBigSet(dir);
  const ProcessResult refused =
      RunConverter({input, "-o", dir + "/a.heh", "-o", dir + "/a.h", "--preview", "\xE2\x98\x85"});
  EXPECT_EQ(refused.status, 2);
  ExpectOneErrorLine(refused);
  EXPECT_EQ(DirectoryNames(dir), std::vector<std::string>{"big.sam"});

  const ProcessResult shown =
      RunConverter({input, "-o", dir + "/a.heh", "-o", dir + "/a.h", "--preview", "AB"});
  ASSERT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(shown.out, RunConverter({input, "--preview", "AB"}).out);
  EXPECT_EQ(std::count(shown.out.begin(), shown.out.end(), '\n'), 16);
  EXPECT_EQ(DirectoryNames(dir), (std::vector<std::string>{"a.h", "a.heh", "big.sam"}));
}

// A FIFO, a device or a link to one in place of the output: replaced by a
// regular file, it would be gone; refused with the reason, left as it was.
TEST(ConvertFiles, OutputsThatAreNoRegularFilesAreRefused) {
  const std::string dir = FreshTestDirectory();
  const std::string input = WriteBigSet(dir);
  ASSERT_EQ(::mkfifo((dir + "/pipe.heh").c_str(), 0600), 0);
  // As root a link to /dev/null would risk /dev/null itself: a node of our own.
  const std::string device = ::geteuid() == 0 ? dir + "/device" : "/dev/null";
  if (::geteuid() == 0) {
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
  }
  fs::create_symlink(device, dir + "/null.heh");
  fs::create_symlink("pipe.heh", dir + "/topipe.heh");
  const std::pair<const char*, const char*> rows[] = {
      {"pipe.heh", "канал (FIFO)"},
      {"null.heh", "символьное устройство"},
      {"topipe.heh", "канал (FIFO)"},
  };
  for (const auto& [name, reason] : rows) {
    SCOPED_TRACE(name);
    const ProcessResult run = RunConverter({input, "-o", dir + "/" + name});
    EXPECT_EQ(run.status, 1);
    ExpectOneErrorLine(run);
    EXPECT_NE(run.err.find("«" + dir + "/" + name + "»"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
  }
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir + "/pipe.heh")));
  EXPECT_EQ(fs::read_symlink(dir + "/null.heh"), device);
  EXPECT_TRUE(fs::is_character_file(device));
  EXPECT_EQ(fs::read_symlink(dir + "/topipe.heh"), "pipe.heh");
  std::vector<std::string> names = {"big.sam", "null.heh", "pipe.heh", "topipe.heh"};
  if (::geteuid() == 0) names.insert(names.begin() + 1, "device");
  EXPECT_EQ(DirectoryNames(dir), names);
}

TEST(ConvertFiles, NamesThatAreNotUtf8AreUsedAsTheyAre) {
  const std::string dir = FreshTestDirectory();
  const std::string bad =
      "\xff\xfe\xc0"
      "bad";
  WriteBytes(dir + "/" + bad + ".sam", WriteSetFile(RandomSet(5, 7, 4, 3)));
  const ProcessResult run =
      RunConverter({dir + "/" + bad + ".sam", "-o", dir + "/" + bad + ".heh"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(DirectoryNames(dir), (std::vector<std::string>{bad + ".heh", bad + ".sam"}));

  const ProcessResult missing = RunConverter({dir + "/\xff.sam", "-o", dir + "/out.heh"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("«" + dir + "/\\xFF.sam»"), std::string::npos) << missing.err;
}

// Under `ulimit -f` the write fails with EFBIG: one line and status 1, where
// the signal used to kill the converter with no word.
TEST(ConvertFiles, AFileSizeLimitFailsTheSave) {
  const std::string dir = FreshTestDirectory();
  const std::string input = WriteBigSet(dir);
  const std::string output = dir + "/out.heh";
  WriteBytes(output, "old");
  std::string command = "trap - XFSZ; ulimit -f 20; exec " + ShellQuoted(RASTRION_CONVERT) + " " +
                        ShellQuoted(input) + " -o " + ShellQuoted(output);
  const ProcessResult run = RunShell(command);
  EXPECT_EQ(run.status, 1);
  ExpectOneErrorLine(run);
  EXPECT_NE(run.err.find("«" + output + "»: " + std::strerror(EFBIG)), std::string::npos)
      << run.err;
  EXPECT_EQ(ReadBytes(output), "old");
  EXPECT_EQ(DirectoryNames(dir), (std::vector<std::string>{"big.sam", "out.heh"}));
}

// The editor too ignores the file size signal from its start, so that its
// save fails with a message instead of the program dying with all unsaved
// work. Seen in the running program's own signal mask.
TEST(EditorProgram, IgnoresTheFileSizeSignal) {
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::execl(RASTRION_EDITOR, RASTRION_EDITOR, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const unsigned long long bit = 1ull << (SIGXFSZ - 1);
  bool ignored = false;
  for (int tries = 0; tries < 500 && !ignored; ++tries) {
    const std::string status = ReadBytes("/proc/" + std::to_string(pid) + "/status");
    const size_t at = status.find("SigIgn:\t");
    // Judged only once the program runs, not the test's fork before it.
    if (at != std::string::npos && status.starts_with("Name:\trastrion\n"))
      ignored = (std::stoull(status.substr(at + 8, 16), nullptr, 16) & bit) != 0;
    if (!ignored) ::usleep(10000);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  EXPECT_TRUE(ignored);
}

// The toolkit is loaded only for --font: the plain converter links none of it.
TEST(ConvertProgram, LinksNoToolkitLibrary) {
  const ProcessResult ldd = RunShell("ldd " + ShellQuoted(RASTRION_CONVERT));
  ASSERT_EQ(ldd.status, 0) << ldd.err;
  EXPECT_NE(ldd.out.find("libc.so"), std::string::npos) << ldd.out;
  EXPECT_EQ(ldd.out.find("Qt"), std::string::npos) << ldd.out;
  // FreeType and what it pulls in would double a plain conversion's start.
  EXPECT_EQ(ldd.out.find("freetype"), std::string::npos) << ldd.out;
}

// A converter installed without its font module still converts files, and
// says for --font what is missing.
TEST(ConvertProgram, WithoutItsFontModuleOnlyTheFontFails) {
  const std::string dir = FreshTestDirectory();
  const std::string program = dir + "/rastrion-convert";
  fs::copy_file(RASTRION_CONVERT, program);
  const std::string input = WriteBigSet(dir);
  const ProcessResult plain = RunShell(ShellQuoted(program) + " " + ShellQuoted(input) + " -o " +
                                       ShellQuoted(dir + "/a.heh"));
  EXPECT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(ReadBytes(dir + "/a.heh"), [&] {
    Font ws;
    EXPECT_TRUE(ReadSetFile(ws, ReadBytes(input), {}).loaded());
    return WriteHexFile(ws);
  }());

  const ProcessResult font = RunShell(ShellQuoted(program) + " --font 'DejaVu Sans' --size 12 -o " +
                                      ShellQuoted(dir + "/font.heh"));
  EXPECT_EQ(font.status, 1);
  ExpectOneErrorLine(font);
  EXPECT_NE(font.err.find("--font: the font module rastrion-convert-font.so is not installed"),
            std::string::npos)
      << font.err;
  EXPECT_NE(font.err.find(dir + "/rastrion-convert-font.so"), std::string::npos) << font.err;
  EXPECT_FALSE(FileExists(dir + "/font.heh"));

  // A BDF is read by the converter itself, gzip-compressed or not, and so is
  // a picture sheet; only an OTB needs the module.
  const std::string bdf = std::string(RASTRION_TEST_DATA) + "/offsets.bdf";
  const ProcessResult plainBdf = RunShell(ShellQuoted(program) + " " + ShellQuoted(bdf) + " -o " +
                                          ShellQuoted(dir + "/plain.heh"));
  EXPECT_EQ(plainBdf.status, 0) << plainBdf.err;
  EXPECT_TRUE(FileExists(dir + "/plain.heh"));
  const std::string packed = dir + "/offsets.bdf.gz";
  ASSERT_EQ(RunShell("gzip -c " + ShellQuoted(bdf) + " > " + ShellQuoted(packed)).status, 0);
  const ProcessResult unpacked = RunShell(ShellQuoted(program) + " " + ShellQuoted(packed) +
                                          " -o " + ShellQuoted(dir + "/packed.heh"));
  EXPECT_EQ(unpacked.status, 0) << unpacked.err;
  EXPECT_EQ(ReadBytes(dir + "/packed.heh"), ReadBytes(dir + "/plain.heh"));
  const ProcessResult sheet = RunShell(ShellQuoted(program) + " " + ShellQuoted(input) +
                                       " --sheet -o " + ShellQuoted(dir + "/sheet.png"));
  ASSERT_EQ(sheet.status, 0) << sheet.err;
  const ProcessResult fromSheet =
      RunShell(ShellQuoted(program) + " " + ShellQuoted(dir + "/sheet.png") + " --sheet 16x16 --sheet-gap 1 -o " +
               ShellQuoted(dir + "/sheet.heh"));
  EXPECT_EQ(fromSheet.status, 0) << fromSheet.err;
  EXPECT_TRUE(FileExists(dir + "/sheet.heh"));

  const std::string otb = dir + "/offsets.otb";
  ASSERT_EQ(RunShell("fonttosfnt -o " + ShellQuoted(otb) + " " + ShellQuoted(bdf)).status, 0);
  const ProcessResult bitmap = RunShell(ShellQuoted(program) + " " + ShellQuoted(otb) + " -o " +
                                        ShellQuoted(dir + "/bitmap.heh"));
  EXPECT_EQ(bitmap.status, 1);
  ExpectOneErrorLine(bitmap);
  EXPECT_NE(bitmap.err.find(otb + ": the bitmap font module rastrion-convert-bitmap.so is not "
                                  "installed"),
            std::string::npos)
      << bitmap.err;
  EXPECT_FALSE(FileExists(dir + "/bitmap.heh"));
}

// Installed, the module lies in the library folder beside the program's.
TEST(ConvertProgram, FindsItsFontModuleInTheInstalledLibraryFolder) {
  const std::string dir = FreshTestDirectory();
  fs::create_directories(dir + "/bin");
  fs::create_directories(dir + "/lib/rastrion");
  fs::copy_file(RASTRION_CONVERT, dir + "/bin/rastrion-convert");
  const std::string module = fs::path(RASTRION_CONVERT).parent_path() / "rastrion-convert-font.so";
  fs::copy_file(module, dir + "/lib/rastrion/rastrion-convert-font.so");
  const std::vector<std::string> font = {"--font", "DejaVu Sans", "--size", "12", "-o"};
  std::string command = "env -u DISPLAY " + ShellQuoted(dir + "/bin/rastrion-convert");
  for (const std::string& arg : font) command += " " + ShellQuoted(arg);
  const ProcessResult installed = RunShell(command + " " + ShellQuoted(dir + "/installed.sam"));
  ASSERT_EQ(installed.status, 0) << installed.err;
  const ProcessResult built = RunConverter(
      {"--font", "DejaVu Sans", "--size", "12", "-o", dir + "/built.sam"}, "env -u DISPLAY");
  ASSERT_EQ(built.status, 0) << built.err;
  EXPECT_EQ(ReadBytes(dir + "/installed.sam"), ReadBytes(dir + "/built.sam"));
}

}  // namespace
