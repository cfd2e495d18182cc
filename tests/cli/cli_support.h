#pragma once
// Running the real converter as a separate process, the way a build does, and
// the sets its tests convert.
#include <string>
#include <vector>

#include "model/font.h"

struct ProcessResult {
  int status = -1;  // the exit status; -1 when the process did not exit normally
  std::string out;
  std::string err;
};

// One argument for /bin/sh, quoted so that the shell passes it unchanged.
std::string ShellQuoted(const std::string& text);

// Runs "envPrefix rastrion-convert args..." through the shell and collects
// its exit status and both output streams. envPrefix is shell text such as
// "env -u DISPLAY"; it is not quoted.
ProcessResult RunConverter(const std::vector<std::string>& args, const std::string& envPrefix = "");

// Runs a shell command line; its output goes to the result.
ProcessResult RunShell(const std::string& command);

// A fresh, empty directory for this test under testing::TempDir().
std::string FreshTestDirectory();

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
// Names in the directory, sorted.
std::vector<std::string> DirectoryNames(const std::string& path);

// A set of the given size whose 256 glyphs hold random dots over all 16 by 16,
// outside X, Y and KS too, so that stale dots would show if they leaked.
Font RandomSet(int x, int y, int ks, unsigned seed);

// The layout of three letters such as "GHR"; the kind stays heh.
LayoutMode LayoutOf(const std::string& letters);
// The eight combinations, "VLS" first.
std::vector<std::string> AllLayoutLetters();
