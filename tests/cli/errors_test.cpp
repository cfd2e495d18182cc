// Every way a conversion can fail: the exit status tells a wrong command line
// (2) from a bad file (1), one line on standard error says what and which
// file, and no output file appears or changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli_support.h"
#include "formats/hex_file.h"
#include "formats/set_file.h"

namespace {

// Exit statuses the rows expect. Every row that expects 2 is refused on its command line, a
// preview text the set cannot show included; the rows that expect 1 name a file, a directory or a
// font that cannot be used.
constexpr int kUsage = 2;
constexpr int kFile = 1;

// One failing command and what it must leave behind. The last two members have defaults, so a row
// that stops after its mentions is checked for "out.heh". A row whose command names no output has
// to say nullptr, or that default would be checked in its place.
struct ErrorCase {
  const char* label;
  std::vector<std::string> args;  // "@" stands for the test's directory
  int status;
  // Each text is searched for on its own from the start of the message, so their order here does
  // not matter, but all of them must be found.
  std::vector<std::string> mentions;  // texts the message must hold; "@" as above
  // The output that must not appear, or keep its old content when it was
  // there before; nullptr when the command names none.
  const char* output = "out.heh";
  // With false only the pass without an old output runs, since old content cannot be put into a
  // directory that is not there.
  bool outputMayExist = true;  // false when its directory does not exist
};

// Failure messages name the row, not its bytes.
void PrintTo(const ErrorCase& row, std::ostream* os) { *os << row.label; }

// Puts the test's directory in place of every "@". The text is taken by value because it is edited
// in place; a text without "@" comes back as it was.
std::string InDir(std::string text, const std::string& dir) {
  // The search goes on behind the inserted directory, so an "@" in the directory's own name is not
  // replaced again, which would never end. With dir "/t", "@/a" becomes "/t/a" and the next search
  // starts at 2.
  for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + dir.size()))
    text.replace(at, 1, dir);
  return text;
}

// The inputs every row may use.
void WriteInputs(const std::string& dir) {
  // The size matters to the rows: with 4 glyphs the set has the codes 0 to 3, so "A", code 65, is
  // outside it and PreviewOutsideTheSet can ask for "4 glyphs" in the message.
  const Font font = RandomSet(5, 7, 4, 21);
  WriteBytes(dir + "/good.sam", WriteSetFile(font));
  // The same bytes as good.sam under another extension, so UnknownInputExtension can fail only for
  // the name and not for the content.
  WriteBytes(dir + "/good.txt", WriteSetFile(font));
  WriteBytes(dir + "/bad.sam", "abc\r\n5\r\n7\r\n");
  // A good set file under a HEX name: the extension passes the command line check, and the content
  // is then refused with status 1, not 2.
  WriteBytes(dir + "/nothex.heh", WriteSetFile(font));
  std::string hex = WriteHexFile(font);
  hex[hex.find(".DB") + 9] = 'G';  // the first digit of the first byte
  WriteBytes(dir + "/badhex.heh", hex);
  // Directories with the extensions of files: their names pass the command line check, so the
  // failure comes only when they are used as a file, and the status is 1.
  std::filesystem::create_directory(dir + "/adir.sam");
  std::filesystem::create_directory(dir + "/outdir.heh");
}

// Holds no state of its own. Each row of kErrorCases becomes one test, which makes its directory
// and inputs itself, so rows can be run alone or in any order.
class ConvertErrors : public testing::TestWithParam<ErrorCase> {};

// Runs the row's command twice where it can: once with no output there, to see that none appears,
// and once over an old output, to see that it keeps its content. Both passes also check the
// status, the message and the names in the directory.
TEST_P(ConvertErrors, StatusMessageAndNoOutput) {
  const ErrorCase& row = GetParam();
  for (bool outputExisted : {false, true}) {
    // The second pass needs a place for the old file: a row without an output name, or with one in
    // a missing directory, has none.
    if (outputExisted && (!row.output || !row.outputMayExist)) continue;
    SCOPED_TRACE(outputExisted ? "output existed before" : "no output before");
    const std::string dir = FreshTestDirectory();
    WriteInputs(dir);
    // Empty when the row names no output. It is then never used, since both the writing of old
    // content and the output check below depend on row.output.
    const std::string output = row.output ? dir + "/" + row.output : "";
    const std::string oldContent = "old content\r\n";
    if (outputExisted) WriteBytes(output, oldContent);
    // Taken after the inputs and any old output are in place and before the converter runs, so the
    // comparison at the end shows only what the run itself added or removed.
    const std::vector<std::string> before = DirectoryNames(dir);

    std::vector<std::string> args;
    for (const std::string& arg : row.args) args.push_back(InDir(arg, dir));
    const ProcessResult run = RunConverter(args);

    // An EXPECT, so that a wrong status still lets the message and the files be checked; the
    // message is printed because it usually tells which check refused the command.
    EXPECT_EQ(run.status, row.status) << run.err;
    EXPECT_EQ(run.out, "");
    // These two are ASSERTs because the next check depends on them. With an empty text, find gives
    // npos and size() - 1 wraps round to the same value, so "one line" would hold for no line at
    // all.
    ASSERT_TRUE(run.err.starts_with("rastrion-convert: ")) << run.err;
    ASSERT_TRUE(run.err.ends_with("\n")) << run.err;
    // The first line break must be the last character. For "ab\n" both sides are 2; for "a\nb\n"
    // they are 1 and 3.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "not one line: " << run.err;
    // "@" is replaced here as in the arguments, so the message must show the file by the same full
    // path that the command line gave.
    for (const std::string& mention : row.mentions)
      EXPECT_NE(run.err.find(InDir(mention, dir)), std::string::npos)
          << "no \"" << InDir(mention, dir) << "\" in: " << run.err;
    // The old content is compared byte by byte, so an output that was opened and emptied before
    // the failure is found too, not only one that was written.
    if (row.output) {
      if (outputExisted)
        EXPECT_EQ(ReadBytes(output), oldContent);
      else
        EXPECT_FALSE(FileExists(output));
    }
    // No temporary file left behind either.
    EXPECT_EQ(DirectoryNames(dir), before);
  }
}

// The rows, in the order of ErrorCase's members. Status 2 also fixes an order of work:
// ThresholdOutOfRange names "@/font.c", which WriteInputs does not make, so the number has to be
// refused before the input is opened, or the status would be that of a missing file.
const ErrorCase kErrorCases[] = {
    // The command line.
    {"UnknownOption",
     {"@/good.sam", "-o", "@/out.heh", "--frobnicate"},
     kUsage,
     {"'--frobnicate'"}},
    {"UnknownShortOption", {"-q", "@/good.sam", "-o", "@/out.heh"}, kUsage, {"'-q'"}},
    {"MissingOutputName", {"@/good.sam", "-o"}, kUsage, {"'-o'", "needs a value"}, nullptr},
    {"MissingLayout", {"@/good.sam", "-o", "@/out.heh", "--layout"}, kUsage, {"'--layout'"}},
    {"NoInput", {"-o", "@/out.heh"}, kUsage, {"no input"}},
    {"TwoInputs", {"@/good.sam", "@/good.sam", "-o", "@/out.heh"}, kUsage, {"more than one"}},
    {"NoOutput", {"@/good.sam"}, kUsage, {"no output"}, nullptr},
    {"OutputTwice",
     {"@/good.sam", "-o", "@/out.heh", "--output", "@/out.heh"},
     kUsage,
     {"'--output'", "twice"}},
    {"InputAndFont",
     {"@/good.sam", "--font", "DejaVu Sans", "--size", "12", "-o", "@/out.heh"},
     kUsage,
     {"--font"}},
    {"FontWithoutSize", {"--font", "DejaVu Sans", "-o", "@/out.heh"}, kUsage, {"--size"}},
    {"SizeWithoutFont", {"@/good.sam", "--x", "5", "-o", "@/out.heh"}, kUsage, {"--x", "--font"}},
    {"UnknownInputExtension", {"@/good.txt", "-o", "@/out.heh"}, kUsage, {"@/good.txt"}},
    {"UnknownOutputExtension", {"@/good.sam", "-o", "@/out.txt"}, kUsage, {"@/out.txt"}, "out.txt"},
    {"OutputWithoutExtension", {"@/good.sam", "-o", "@/out"}, kUsage, {"@/out"}, "out"},
    {"NameNotAnIdentifier",
     {"@/good.sam", "-o", "@/out.h", "--name", "2font"},
     kUsage,
     {"--name", "'2font'"},
     "out.h"},
    {"NameIsAKeyword",
     {"@/good.sam", "-o", "@/out.h", "--name", "int"},
     kUsage,
     {"'int'"},
     "out.h"},
    // Names that compile nowhere once written into the header.
    {"NameReservedByC",
     {"@/good.sam", "-o", "@/out.h", "--name", "__FILE__"},
     kUsage,
     {"'__FILE__'", "reserved"},
     "out.h"},
    {"NameIsProgmem",
     {"@/good.sam", "-o", "@/out.h", "--name", "PROGMEM"},
     kUsage,
     {"'PROGMEM'", "taken"},
     "out.h"},
    {"NameIsGfxFont",
     {"@/good.sam", "-o", "@/out.h", "--format", "gfx", "--name", "GFXfont"},
     kUsage,
     {"'GFXfont'", "taken"},
     "out.h"},
    {"NameIsAType",
     {"@/good.sam", "-o", "@/out.c", "--name", "uint8_t"},
     kUsage,
     {"'uint8_t'", "taken"},
     "out.c"},
    // Layouts that are not one of the eight.
    {"LayoutUnknownLetter",
     {"@/good.sam", "-o", "@/out.heh", "--layout", "VLX"},
     kUsage,
     {"--layout", "'VLX'"}},
    {"LayoutLowerCase", {"@/good.sam", "-o", "@/out.heh", "--layout", "vls"}, kUsage, {"'vls'"}},
    {"LayoutTooShort", {"@/good.sam", "-o", "@/out.heh", "--layout", "VL"}, kUsage, {"'VL'"}},
    {"LayoutTooLong", {"@/good.sam", "-o", "@/out.heh", "--layout", "VLSS"}, kUsage, {"'VLSS'"}},
    {"LayoutLettersSwapped",
     {"@/good.sam", "-o", "@/out.heh", "--layout", "LVS"},
     kUsage,
     {"'LVS'"}},
    // Numbers outside the new-set window's ranges.
    {"XTooSmall",
     {"--font", "DejaVu Sans", "--size", "12", "--x", "2", "-o", "@/out.heh"},
     kUsage,
     {"--x", "'2'", "3 to 64"}},
    {"XTooLarge",
     {"--font", "DejaVu Sans", "--size", "12", "--x", "65", "-o", "@/out.heh"},
     kUsage,
     {"--x", "'65'"}},
    {"XNotANumber",
     {"--font", "DejaVu Sans", "--size", "12", "--x", "5a", "-o", "@/out.heh"},
     kUsage,
     {"--x", "'5a'"}},
    {"XNegative",
     {"--font", "DejaVu Sans", "--size", "12", "--x", "-5", "-o", "@/out.heh"},
     kUsage,
     {"--x", "'-5'"}},
    {"XEmpty",
     {"--font", "DejaVu Sans", "--size", "12", "--x=", "-o", "@/out.heh"},
     kUsage,
     {"--x", "''"}},
    {"YTooSmall",
     {"--font", "DejaVu Sans", "--size", "12", "--y", "2", "-o", "@/out.heh"},
     kUsage,
     {"--y", "'2'"}},
    {"YTooLarge",
     {"--font", "DejaVu Sans", "--size", "12", "--y", "65", "-o", "@/out.heh"},
     kUsage,
     {"--y", "'65'"}},
    {"KsTooSmall",
     {"--font", "DejaVu Sans", "--size", "12", "--ks", "3", "-o", "@/out.heh"},
     kUsage,
     {"--ks", "'3'", "4 to 256"}},
    {"KsTooLarge",
     {"--font", "DejaVu Sans", "--size", "12", "--ks", "257", "-o", "@/out.heh"},
     kUsage,
     {"--ks", "'257'"}},
    {"SizeZero",
     {"--font", "DejaVu Sans", "--size", "0", "-o", "@/out.heh"},
     kUsage,
     {"--size", "'0'"}},
    {"SizeFraction",
     {"--font", "DejaVu Sans", "--size", "1.5", "-o", "@/out.heh"},
     kUsage,
     {"--size", "'1.5'"}},
    {"SizeTooLarge",
     {"--font", "DejaVu Sans", "--size", "129", "-o", "@/out.heh"},
     kUsage,
     {"--size", "'129'"}},
    // The fill options.
    {"ValignUnknown",
     {"--font", "DejaVu Sans", "--size", "12", "--valign", "middle", "-o", "@/out.heh"},
     kUsage,
     {"--valign", "'middle'", "baseline"}},
    {"HalignUnknown",
     {"--font", "DejaVu Sans", "--size", "12", "--halign", "right", "-o", "@/out.heh"},
     kUsage,
     {"--halign", "'right'", "center"}},
    {"ValignWithoutFont",
     {"@/good.sam", "--valign", "baseline", "-o", "@/out.heh"},
     kUsage,
     {"--valign", "--font"}},
    {"HalignWithoutFont",
     {"@/good.sam", "--halign=center", "-o", "@/out.heh"},
     kUsage,
     {"--halign", "--font"}},
    {"FitWithoutFont", {"@/good.sam", "--fit", "-o", "@/out.heh"}, kUsage, {"--fit", "--font"}},
    {"FitAndSize",
     {"--font", "DejaVu Sans", "--size", "12", "--fit", "-o", "@/out.heh"},
     kUsage,
     {"--size", "--fit"}},
    {"FitWithAValue",
     {"--font", "DejaVu Sans", "--fit=yes", "-o", "@/out.heh"},
     kUsage,
     {"'--fit'", "no value"}},
    {"FitTwice",
     {"--font", "DejaVu Sans", "--fit", "--fit", "-o", "@/out.heh"},
     kUsage,
     {"'--fit'", "twice"}},
    {"SpacingWithoutPreview",
     {"@/good.sam", "--spacing", "0", "-o", "@/out.heh"},
     kUsage,
     {"--spacing", "--preview"}},
    {"SpacingTooLarge",
     {"@/good.sam", "--spacing", "3", "--preview", "", "-o", "@/out.heh"},
     kUsage,
     {"--spacing", "'3'", "0 to 2"}},
    {"SpacingNotANumber",
     {"@/good.sam", "--spacing", "one", "--preview", "", "-o", "@/out.heh"},
     kUsage,
     {"--spacing", "'one'"}},
    {"ThresholdWithoutACFont",
     {"@/good.sam", "--threshold", "100", "-o", "@/out.heh"},
     kUsage,
     {"--threshold", "C font input"}},
    {"ThresholdOutOfRange",
     {"@/font.c", "--threshold", "256", "-o", "@/out.heh"},
     kUsage,
     {"--threshold", "'256'", "0 to 255"}},
    // A quarter turn is given in degrees clockwise, 90, 180 or 270 only.
    {"RotateByZero",
     {"@/good.sam", "--rotate", "0", "-o", "@/out.heh"},
     kUsage,
     {"--rotate", "'0'", "90, 180 or 270"}},
    {"RotateCounterClockwise",
     {"@/good.sam", "--rotate=-90", "-o", "@/out.heh"},
     kUsage,
     {"--rotate", "'-90'", "clockwise"}},
    {"RotateByADegree",
     {"@/good.sam", "--rotate", "91", "-o", "@/out.heh"},
     kUsage,
     {"--rotate", "'91'"}},
    {"RotateByAWord",
     {"@/good.sam", "--rotate", "right", "-o", "@/out.heh"},
     kUsage,
     {"--rotate", "'right'"}},
    {"RotateTwice",
     {"@/good.sam", "--rotate", "90", "--rotate", "90", "-o", "@/out.heh"},
     kUsage,
     {"'--rotate'", "twice"}},
    {"RotateWithoutAValue",
     {"@/good.sam", "-o", "@/out.heh", "--rotate"},
     kUsage,
     {"'--rotate'", "needs a value"}},
    // Preview texts the set cannot show: refused before anything is written.
    {"PreviewOutsideTheSet",
     {"@/good.sam", "-o", "@/out.heh", "--preview", "A"},
     kUsage,
     {"--preview", "U+0041", "4 glyphs"}},
    {"PreviewNotInTheCodePage",
     {"@/good.sam", "-o", "@/out.heh", "--preview", "\xE2\x98\x85"},
     kUsage,
     {"--preview", "U+2605"}},
    {"PreviewNotUtf8",
     {"@/good.sam", "-o", "@/out.heh", "--preview", "\xFF"},
     kUsage,
     {"--preview", "UTF-8"}},
    // Files.
    {"InputMissing", {"@/missing.sam", "-o", "@/out.heh"}, kFile, {"@/missing.sam"}},
    {"InputIsADirectory", {"@/adir.sam", "-o", "@/out.heh"}, kFile, {"@/adir.sam"}},
    {"SetFileRefused", {"@/bad.sam", "-o", "@/out.heh"}, kFile, {"@/bad.sam", "Строка 1"}},
    {"NotAHexFile",
     {"@/nothex.heh", "-o", "@/out.sam"},
     kFile,
     {"@/nothex.heh", "Строка 7"},
     "out.sam"},
    {"HexFileRefused",
     {"@/badhex.heh", "-o", "@/out.sam"},
     kFile,
     {"@/badhex.heh", "Строка 8"},
     "out.sam"},
    {"OutputDirectoryMissing",
     {"@/good.sam", "-o", "@/nodir/out.heh"},
     kFile,
     {"@/nodir/out.heh"},
     "nodir/out.heh",
     false},
    {"OutputIsADirectory", {"@/good.sam", "-o", "@/outdir.heh"}, kFile, {"@/outdir.heh"}, nullptr},
    {"FontNotInstalled",
     {"--font", "No Such Family 123", "--size", "12", "-o", "@/out.heh"},
     kFile,
     {"'No Such Family 123'", "not installed"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, ConvertErrors, testing::ValuesIn(kErrorCases),
                         [](const testing::TestParamInfo<ErrorCase>& info) {
                           // The label becomes the end of the test's name, so GoogleTest needs it
                           // to be unique in the table and made of letters and digits only.
                           return info.param.label;
                         });

}  // namespace
