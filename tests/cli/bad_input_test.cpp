// Inputs and outputs the converter used to take without a word, or to
// leave half-written.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "cli_support.h"
#include "formats/c_array.h"
#include "formats/set_file.h"

namespace {

// A C source and its header build only together: a header that cannot be
// written (a folder or a FIFO in its place) leaves the old source as it was.
TEST(ConvertPair, ASourceWhoseHeaderCannotBeWrittenIsNotReplaced) {
  const struct {
    const char* name;
    bool (*make)(const std::string& path);
  } rows[] = {
      {"a folder", [](const std::string& p) { return ::mkdir(p.c_str(), 0700) == 0; }},
      {"a FIFO", [](const std::string& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string dir = FreshTestDirectory();
    WriteBytes(dir + "/in.sam", WriteSetFile(RandomSet(5, 7, 4, 3)));
    WriteBytes(dir + "/x.c", "old source");
    ASSERT_TRUE(row.make(dir + "/x.h"));
    const ProcessResult result = RunConverter({dir + "/in.sam", "-o", dir + "/x.c"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("x.h"), std::string::npos) << result.err;
    EXPECT_EQ(ReadBytes(dir + "/x.c"), "old source");
    EXPECT_EQ(DirectoryNames(dir), (std::vector<std::string>{"in.sam", "x.c", "x.h"}));
  }
}

// Refused before anything is written: an option for an output that takes
// none of it, and inputs that used to read into a wrong set with exit 0.
TEST(ConvertRefusals, BadInputsAndOptionsAreRefusedWithTheirReason) {
  const std::string dir = FreshTestDirectory();
  Font font = RandomSet(5, 7, 4, 11);
  font.SetWidth(1, 3);
  WriteBytes(dir + "/in.sam", WriteSetFile(font));
  std::string array = WriteCArray(font, "f", true);
  const std::string count = "#define f_COUNT 4\n";
  WriteBytes(dir + "/first.h", array.replace(array.find(count), count.size(),
                                             count + "#define f_FIRST 9223372036854775807\n"));
  std::string set = WriteSetFile(font);
  // The metrics block moved before the dot lines.
  const size_t block = set.find("#rastrion 1");
  WriteBytes(dir + "/block.sam", set.substr(0, 9) + set.substr(block) + set.substr(9, block - 9));
  const struct {
    std::vector<std::string> args;
    std::string error;
  } rows[] = {
      {{dir + "/in.sam", "-o", dir + "/out.heh", "--comments", "utf8"},
       "--comments goes with a .h or .c output only"},
      {{dir + "/in.sam", "-o", dir + "/out.sam", "-o", dir + "/out.bdf", "--comments", "ascii"},
       "--comments goes with a .h or .c output only"},
      {{dir + "/first.h", "-o", dir + "/out.sam"},
       "коды 9223372036854775807 и далее, 4: не в 0..255"},
      {{dir + "/block.sam", "-o", dir + "/out.heh"},
       "Строка 4: блок #rastrion перед строками точек: его место после последней"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.args[0]);
    const ProcessResult result = RunConverter(row.args);
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.err.find(row.error), std::string::npos) << result.err;
    for (const char* name : {"out.heh", "out.sam", "out.bdf"})
      EXPECT_FALSE(FileExists(dir + "/" + name)) << name;
  }
  // With a C output among them the option is taken.
  EXPECT_EQ(RunConverter({dir + "/in.sam", "-o", dir + "/out.heh", "-o", dir + "/out.h",
                          "--comments", "utf8"})
                .status,
            0);
}

}  // namespace
