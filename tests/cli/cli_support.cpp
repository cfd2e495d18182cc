/*
 * Runs the converter through the shell and supplies the scratch directories, files and sample sets
 * that the tests work with. A command line is built from quoted arguments, its two output streams
 * go to temporary files, and these are read back into the result and removed. Test directories are
 * recorded in one shared list, which a GoogleTest listener empties at the end of each test. The
 * listener is registered during static initialisation, before the tests run.
 */
#include "cli_support.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "font_compare.h"

namespace fs = std::filesystem;

// Inside single quotes the shell treats no character as special, so only the quote itself needs
// care: it's becomes 'it'\''s'. An empty text gives '', which still counts as an argument.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

ProcessResult RunShell(const std::string& command) {
  static std::atomic<int> counter{0};
  // The process id separates test programs running at the same time, and the counter separates the
  // calls within one.
  const std::string base = testing::TempDir() + "rastrion_cli_run_" + std::to_string(getpid()) +
                           "_" + std::to_string(counter++);
  const std::string outPath = base + ".out";
  const std::string errPath = base + ".err";
  // The parentheses make the redirections cover the whole command, even one such as "cd dir &&
  // program". Input from /dev/null keeps a program that reads from waiting on a terminal.
  const std::string line =
      "( " + command + " ) >" + ShellQuoted(outPath) + " 2>" + ShellQuoted(errPath) + " </dev/null";
  const int raw = std::system(line.c_str());
  ProcessResult result;
  // std::system returns a wait status, which has to be decoded before it is an exit status.
  result.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = ReadBytes(outPath);
  result.err = ReadBytes(errPath);
  fs::remove(outPath);
  fs::remove(errPath);
  return result;
}

ProcessResult RunConverter(const std::vector<std::string>& args, const std::string& envPrefix) {
  std::string command = envPrefix.empty() ? "" : envPrefix + " ";
  command += ShellQuoted(RASTRION_CONVERT);
  for (const std::string& arg : args) command += " " + ShellQuoted(arg);
  return RunShell(command);
}

namespace {

// The directories of the running test; removed when it passes, kept for a
// look when it fails.
std::vector<fs::path>& TestDirectories() {
  // A local static is built on first use, so it does not depend on the order of static
  // initialisation.
  static std::vector<fs::path> directories;
  return directories;
}

class RemoveDirectoriesOfPassedTests : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo& info) override {
    for (const fs::path& dir : TestDirectories())
      if (info.result()->Passed()) fs::remove_all(dir);
    // The list is cleared after a failure too, so that a later passing test does not delete the
    // directories kept for a look.
    TestDirectories().clear();
  }
};

const bool kListenerInstalled = [] {
  // GoogleTest takes ownership of the listener.
  testing::UnitTest::GetInstance()->listeners().Append(new RemoveDirectoriesOfPassedTests);
  return true;
}();

}  // namespace

std::string FreshTestDirectory() {
  // This is null outside a running test, so call it from a test body only.
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  // Names of parameterised tests contain slashes, which would otherwise make nested directories.
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  const fs::path dir =
      fs::path(testing::TempDir()) / ("rastrion_cli_" + std::to_string(getpid()) + "_" + name);
  // A second call in the same test gives the same path and empties it.
  fs::remove_all(dir);
  fs::create_directories(dir);
  TestDirectories().push_back(dir);
  return dir.string();
}

std::string ReadBytes(const std::string& path) {
  // A file that cannot be opened reads as an empty string; use FileExists to tell the two apart.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // ASSERT_TRUE leaves this function only; the calling test goes on.
  ASSERT_TRUE(out.good()) << path;
}

bool FileExists(const std::string& path) { return fs::exists(path); }

std::vector<std::string> DirectoryNames(const std::string& path) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(path))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

Font RandomSet(int x, int y, int ks, unsigned seed) {
  Font font;
  font.X = x;
  font.Y = y;
  font.KS = ks;
  FillRandomly(font.GlyphSet, seed);
  return font;
}

LayoutMode LayoutOf(const std::string& letters) {
  LayoutMode mode;
  // A letter other than G, H or R selects V, L or S without complaint; fewer than three letters
  // throw.
  mode.orientation = letters.at(0) == 'G' ? Orientation::G : Orientation::V;
  mode.byteOrder = letters.at(1) == 'H' ? ByteOrder::H : ByteOrder::L;
  mode.bitOrder = letters.at(2) == 'R' ? BitOrder::R : BitOrder::S;
  return mode;
}

std::vector<std::string> AllLayoutLetters() {
  std::vector<std::string> all;
  for (char o : {'V', 'G'})
    for (char b : {'L', 'H'})
      for (char s : {'S', 'R'}) all.push_back({o, b, s});
  return all;
}
