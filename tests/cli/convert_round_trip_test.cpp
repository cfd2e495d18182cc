// Set files to HEX files and back through the real converter: the bytes must
// be exactly those the editor's own writers give for the same set and layout.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cli_support.h"
#include "round_trip_sides.h"
#include "formats/hex_file.h"
#include "formats/set_file.h"

namespace {

struct SetSize {
  int x;
  int y;
  int ks;
};

struct RoundTripCase {
  SetSize size;
  std::string letters;
};

// 3 and 64 are the limits, 8 and 9 the last size of one byte a line and the
// first of two, 16 and 17 of two and three, 32 and 33 of four and five: every pair in both directions, in all eight layouts.
// The glyph count takes turns between the fewest and the most, so that every pair and every layout
// meets both.
std::vector<RoundTripCase> RoundTripCases() {
  std::vector<RoundTripCase> cases;
  const std::vector<std::string> layouts = AllLayoutLetters();
  int pair = 0;
  for (int x : kConverterRoundTripSides)
    for (int y : kConverterRoundTripSides) {
      for (size_t l = 0; l < layouts.size(); ++l)
        cases.push_back({{x, y, (pair + static_cast<int>(l)) % 2 == 0 ? 256 : 4}, layouts[l]});
      ++pair;
    }
  return cases;
}

void PrintTo(const RoundTripCase& row, std::ostream* os) {
  *os << row.size.x << "x" << row.size.y << " KS " << row.size.ks << " " << row.letters;
}

class ConvertRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(ConvertRoundTrip, HexBytesAreTheEditorsAndTheSetComesBack) {
  const auto& [size, letters] = GetParam();
  const std::string dir = FreshTestDirectory();
  Font font = RandomSet(size.x, size.y, size.ks, 1000u * size.x + 10u * size.y + size.ks);
  const std::string samPath = dir + "/set.sam";
  WriteBytes(samPath, WriteSetFile(font));

  for (HexKind kind : {HexKind::heh, HexKind::heb}) {
    SCOPED_TRACE(HexKindText(kind));
    const std::string hexPath = dir + "/set." + HexKindText(kind);
    const ProcessResult forth = RunConverter({samPath, "-o", hexPath, "--layout", letters});
    ASSERT_EQ(forth.status, 0) << forth.err;
    EXPECT_EQ(forth.err, "");
    EXPECT_EQ(forth.out, "");
    Font expected = font;
    expected.Layout = LayoutOf(letters);
    expected.Layout.hexKind = kind;
    EXPECT_EQ(ReadBytes(hexPath), WriteHexFile(expected));

    // The HEX file carries its layout, so going back needs no --layout.
    const std::string backPath = dir + "/back_" + HexKindText(kind) + ".sam";
    const ProcessResult back = RunConverter({hexPath, "-o", backPath});
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(back.err, "");
    EXPECT_EQ(ReadBytes(backPath), ReadBytes(samPath));
  }
}

std::string RoundTripName(const testing::TestParamInfo<ConvertRoundTrip::ParamType>& info) {
  const auto& [size, letters] = info.param;
  return std::to_string(size.x) + "x" + std::to_string(size.y) + "_" + std::to_string(size.ks) +
         "_" + letters;
}

INSTANTIATE_TEST_SUITE_P(AllSizesAndLayouts, ConvertRoundTrip, testing::ValuesIn(RoundTripCases()),
                         RoundTripName);

// Which layout a conversion uses when none is given.
struct DefaultLayoutCase {
  const char* name;
  const char* inputLayout;  // nullptr: the input is a set file
  const char* output;       // file name of the output
  const char* expected;     // the layout the output must have
};

void PrintTo(const DefaultLayoutCase& row, std::ostream* os) { *os << row.name; }

class ConvertDefaultLayout : public testing::TestWithParam<DefaultLayoutCase> {};

TEST_P(ConvertDefaultLayout, IsTheInputHexFilesElseVls) {
  const DefaultLayoutCase& row = GetParam();
  const std::string dir = FreshTestDirectory();
  Font font = RandomSet(9, 7, 40, 7);
  std::string input = dir + "/in.sam";
  if (row.inputLayout) {
    font.Layout = LayoutOf(row.inputLayout);
    input = dir + "/in.heh";
    WriteBytes(input, WriteHexFile(font));
  } else {
    WriteBytes(input, WriteSetFile(font));
  }
  const std::string output = dir + "/" + row.output;
  const ProcessResult run = RunConverter({input, "-o", output});
  ASSERT_EQ(run.status, 0) << run.err;
  Font expected = font;
  expected.Layout = LayoutOf(row.expected);
  expected.Layout.hexKind = HexKindOfFileName(row.output).value();
  EXPECT_EQ(ReadBytes(output), WriteHexFile(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ConvertDefaultLayout,
    testing::Values(DefaultLayoutCase{"SetFileGivesVls", nullptr, "out.heh", "VLS"},
                    DefaultLayoutCase{"HehKeepsItsLayoutInHeb", "GHR", "out.heb", "GHR"},
                    DefaultLayoutCase{"HehKeepsItsLayoutInHeh", "VHR", "out.heh", "VHR"},
                    DefaultLayoutCase{"UpperCaseExtensionIsTheSameKind", "GLS", "OUT.HEB", "GLS"}),
    [](const testing::TestParamInfo<DefaultLayoutCase>& info) { return info.param.name; });

TEST(ConvertLayout, GivenLayoutWinsOverTheInputHexFiles) {
  const std::string dir = FreshTestDirectory();
  Font font = RandomSet(5, 7, 16, 3);
  font.Layout = LayoutOf("GHR");
  WriteBytes(dir + "/in.heb", [&] {
    Font heb = font;
    heb.Layout.hexKind = HexKind::heb;
    return WriteHexFile(heb);
  }());
  const ProcessResult run = RunConverter({dir + "/in.heb", "-o", dir + "/out.heh", "--layout=VLR"});
  ASSERT_EQ(run.status, 0) << run.err;
  Font expected = font;
  expected.Layout = LayoutOf("VLR");
  EXPECT_EQ(ReadBytes(dir + "/out.heh"), WriteHexFile(expected));
}

TEST(ConvertSetFile, SamToSamKeepsTheSetAndReplacesTheOldFile) {
  const std::string dir = FreshTestDirectory();
  const Font font = RandomSet(16, 16, 256, 5);
  WriteBytes(dir + "/in.sam", WriteSetFile(font));
  WriteBytes(dir + "/out.sam", "old content\r\n");
  const ProcessResult run = RunConverter({dir + "/in.sam", "--output", dir + "/out.sam"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadBytes(dir + "/out.sam"), WriteSetFile(font));
  EXPECT_EQ(DirectoryNames(dir), (std::vector<std::string>{"in.sam", "out.sam"}));
}

TEST(ConvertSetFile, TheEditorsSampleFilesConvertToTheirHexFiles) {
  const std::string dir = FreshTestDirectory();
  const std::string data = RASTRION_TEST_DATA;
  for (const char* kind : {"heh", "heb"}) {
    SCOPED_TRACE(kind);
    const std::string out = dir + "/out." + kind;
    const ProcessResult run = RunConverter({data + "/letter_a_5x7_4.sam", "-o", out});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBytes(out), ReadBytes(data + "/letter_a_5x7_4_VLS." + kind));
  }
}

// A plain conversion must not start the GUI layer: with a platform that does
// not exist, starting it would end the process.
TEST(ConvertSetFile, PlainConversionNeedsNoDisplayPlatform) {
  const std::string dir = FreshTestDirectory();
  const Font font = RandomSet(8, 8, 64, 9);
  WriteBytes(dir + "/in.sam", WriteSetFile(font));
  const ProcessResult run = RunConverter({dir + "/in.sam", "-o", dir + "/out.heh"},
                                         "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=none");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadBytes(dir + "/out.heh"), WriteHexFile(font));
}

}  // namespace
