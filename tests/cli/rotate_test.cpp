// --rotate: the set turned before anything is written, previewed or
// measured, exactly as the editor turns it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_support.h"
#include "formats/hex_file.h"
#include "formats/set_file.h"
#include "model/glyph_transform.h"

namespace {

struct RotateCase {
  const char* degrees;
  int quarters;
  int x, y;
};

class ConvertRotate : public testing::TestWithParam<RotateCase> {};

// A set with widths and a baseline, its dots random.
Font SetWithMetrics(int x, int y) {
  Font font = RandomSet(x, y, 256, static_cast<unsigned>(x * 100 + y));
  for (int g = 0; g < font.KS; g += 3) font.SetWidth(g, 1 + g % x);
  font.SetAscent(y - 2);
  return font;
}

TEST_P(ConvertRotate, EveryOutputIsOfTheTurnedSet) {
  const RotateCase& row = GetParam();
  const std::string dir = FreshTestDirectory();
  Font font = SetWithMetrics(row.x, row.y);
  WriteBytes(dir + "/in.sam", WriteSetFile(font));
  // What the file gives, turned as the editor turns it.
  Font turned;
  ASSERT_TRUE(
      ReadSetFile(turned, ReadBytes(dir + "/in.sam"), [](int, int) { return true; }).loaded());
  ASSERT_TRUE(TurnSet(turned, row.quarters));
  // Of the same name, which names the arrays the flash table lists.
  const std::string turnedDir = dir + "/turned";
  ASSERT_EQ(RunShell("mkdir " + ShellQuoted(turnedDir)).status, 0);
  WriteBytes(turnedDir + "/in.sam", WriteSetFile(turned));

  const ProcessResult run =
      RunConverter({dir + "/in.sam", "--rotate", row.degrees, "-o", dir + "/out.sam", "-o",
                    dir + "/out.heh", "--preview", "AB", "--sizes"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir + "/out.sam"), WriteSetFile(turned));
  EXPECT_EQ(ReadBytes(dir + "/out.heh"), WriteHexFile(turned));
  // The preview and the flash table as of the turned set given as it is.
  const ProcessResult plain = RunConverter({turnedDir + "/in.sam", "--preview", "AB", "--sizes"});
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(run.out, plain.out);
  EXPECT_NE(run.out.find('#'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Turns, ConvertRotate,
                         testing::Values(RotateCase{"90", 1, 5, 7}, RotateCase{"180", 2, 8, 16},
                                         RotateCase{"270", 3, 16, 32}, RotateCase{"90", 1, 32, 3}),
                         [](const auto& info) {
                           return std::string(info.param.degrees) + "_" +
                                  std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

// Turned right and then left through two runs, a set without metrics comes back byte for byte.
TEST(ConvertRotateBack, NinetyThenTwoSeventyGivesTheFileBack) {
  const std::string dir = FreshTestDirectory();
  Font font = RandomSet(8, 16, 256, 5);
  for (int g = 0; g < font.GlyphSet.size(); ++g)
    for (int c = 0; c < kMaxDots; ++c)
      for (int r = 0; r < kMaxDots; ++r)
        if (c >= 8 || r >= 16) font.GlyphSet[g][c][r] = 0;
  WriteBytes(dir + "/in.sam", WriteSetFile(font));
  ASSERT_EQ(RunConverter({dir + "/in.sam", "--rotate", "90", "-o", dir + "/right.sam"}).status, 0);
  ASSERT_EQ(RunConverter({dir + "/right.sam", "--rotate", "270", "-o", dir + "/back.sam"}).status,
            0);
  EXPECT_NE(ReadBytes(dir + "/right.sam"), ReadBytes(dir + "/in.sam"));
  EXPECT_EQ(ReadBytes(dir + "/back.sam"), ReadBytes(dir + "/in.sam"));
}

}  // namespace
