// A Unicode set through the converter: a set file in, a set file out, the
// same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cli_support.h"
#include "font_compare.h"
#include "formats/set_file.h"

namespace {

TEST(UnicodeSetFileTest, SetFileToSetFileKeepsEveryByte) {
  struct Case {
    int x, y, ks;
  };
  const std::string dir = FreshTestDirectory();
  unsigned seed = 40;
  for (const Case& c :
       {Case{5, 7, 100}, Case{16, 16, 3000}, Case{8, 8, 20000}, Case{32, 32, 300}}) {
    SCOPED_TRACE(std::to_string(c.x) + "x" + std::to_string(c.y) + "_" + std::to_string(c.ks));
    Font font;
    MakeRandomUnicodeSet(font, c.x, c.y, c.ks, ++seed);
    const std::string in = dir + "/in.sam", out = dir + "/out.sam";
    WriteBytes(in, WriteSetFile(font));
    const ProcessResult result = RunConverter({in, "-o", out});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(ReadBytes(out), ReadBytes(in));
  }
}

TEST(UnicodeSetFileTest, ADamagedListIsRefusedWithItsLineAndNothingWritten) {
  const std::string dir = FreshTestDirectory();
  Font font;
  MakeRandomUnicodeSet(font, 5, 7, 300, 7);
  std::string bytes = WriteSetFile(font);
  const size_t chars = bytes.find("\r\nchars ") + 2;
  bytes.insert(chars, "chars U+0041\r\n");  // before the list's first line: out of order
  const std::string in = dir + "/in.sam", out = dir + "/out.sam";
  WriteBytes(in, bytes);
  const ProcessResult result = RunConverter({in, "-o", out}, "RASTRION_LANG=en");
  EXPECT_NE(result.status, 0);
  // The list's first line now follows the one put before it.
  const auto line = std::count(bytes.begin(), bytes.begin() + static_cast<long>(chars), '\n') + 2;
  EXPECT_NE(result.err.find(in + ": Line " + std::to_string(line) + ": "), std::string::npos)
      << result.err;
  EXPECT_FALSE(FileExists(out));
}

}  // namespace
