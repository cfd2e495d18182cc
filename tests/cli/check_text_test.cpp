// --check-text as a build runs it: the lines a CI log and an editor read,
// the exit statuses, files that cannot be checked, and outputs beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "cli_support.h"
#include "formats/set_file.h"

namespace {

// Sets of code page 1251: all 256 codes (u.sam), the first 128
// (ascii.sam), and codes 0..3 only (tiny.sam).
std::string WriteSets(const std::string& dir) {
  // The three sets share size and seed, and only KS differs, so what each test finds missing
  // depends on the glyph count and not on the dots.
  for (const auto& [name, ks] :
       std::vector<std::pair<std::string, int>>{{"u", 256}, {"ascii", 128}, {"tiny", 4}}) {
    Font set = RandomSet(5, 7, ks, 6);
    // The page decides which character a code stands for. With windows-1251 and 256 glyphs, €
    // (0x88), — (0x97) and Ё (0xA8) are present, while ü and ß have no code at all.
    set.Codes = CodePage::Windows1251;
    WriteBytes(dir + "/" + name + ".sam", WriteSetFile(set));
  }
  // A Unicode set of the printable ASCII characters, the degree sign and
  // Cyrillic А..я (uni.sam).
  Font unicode = RandomSet(5, 7, 4, 5);
  // This comes to 95 + 1 + 64 = 160 characters. Ё (U+0401) and ё (U+0451) lie outside А..я, so
  // this set lacks them although it covers the rest of the Russian alphabet.
  std::vector<char32_t> chars;
  for (char32_t c = 0x20; c <= 0x7E; ++c) chars.push_back(c);
  chars.push_back(0xB0);
  for (char32_t c = 0x410; c <= 0x44F; ++c) chars.push_back(c);
  unicode.MakeUnicode(chars);
  WriteBytes(dir + "/uni.sam", WriteSetFile(unicode));
  return dir;
}

const char kFirmware[] =
    "// Меню: «Настройки» (a comment is not shown)\n"
    "#include \"menu_ü.h\"\n"
    "#define DEGREE \"\\xC2\\xB0\"\n"
    "static const char* items[] = {\n"
    "  u8\"Температура, °C\",\n"
    "  \"Ёмкость — 5 %\",\n"
    "  R\"(Ёлка\t→)\", \"\\u2192\\n\", L\"€\",\n"
    "  \"Grüße 😀\", '\\x01',\n"
    "};\n";

TEST(CheckText, TellsEachMissingCharacterAtItsFirstPlace) {
  const std::string dir = WriteSets(FreshTestDirectory());
  WriteBytes(dir + "/menu.c", kFirmware);
  const ProcessResult result = RunConverter({dir + "/u.sam", "--check-text", dir + "/menu.c"});
  EXPECT_EQ(result.status, 1);
  // Findings go to standard error; standard output stays empty.
  EXPECT_EQ(result.out, "");
  const std::string c = dir + "/menu.c:";
  EXPECT_EQ(result.err, c + "7:11: U+2192 '→' is not in the set\n" +  //
                            c + "8:6: U+00FC 'ü' is not in the set\n" + c +
                            "8:7: U+00DF 'ß' is not in the set\n" + c +
                            "8:10: U+1F600 '😀' is not in the set\n");
}

TEST(CheckText, ByAUnicodeSet) {
  const std::string dir = WriteSets(FreshTestDirectory());
  WriteBytes(dir + "/menu.c", kFirmware);
  const ProcessResult result = RunConverter({dir + "/uni.sam", "--check-text", dir + "/menu.c"});
  EXPECT_EQ(result.status, 1);
  const std::string c = dir + "/menu.c:";
  EXPECT_EQ(
      result.err,
      c + "6:4: U+0401 'Ё' is not in the set\n" +  //
          c + "6:12: U+2014 '—' is not in the set\n" + c + "7:10: U+0009 is not in the set\n" + c +
          "7:11: U+2192 '→' is not in the set\n" + c + "7:30: U+20AC '€' is not in the set\n" + c +
          "8:6: U+00FC 'ü' is not in the set\n" + c + "8:7: U+00DF 'ß' is not in the set\n" + c +
          "8:10: U+1F600 '😀' is not in the set\n" + c + "8:15: U+0001 is not in the set\n");
  // Every character of both strings is in the set, so the run ends with 0.
  WriteBytes(dir + "/ok.json", "{\"t\": \"Температура 25°C\"}");
  EXPECT_EQ(RunConverter({dir + "/uni.sam", "--check-text", dir + "/ok.json"}).status, 0);
}

TEST(CheckText, ByASetOfASingleBytePage) {
  const std::string dir = WriteSets(FreshTestDirectory());
  // With a single-byte page each \x escape is one code of the set, told as a code at its
  // backslash: \xB0 starts at column 8 and \x80 at 16. A character typed directly goes through the
  // page first, so Я is told by its code point.
  WriteBytes(dir + "/a.c", "x = \"25\\xB0\\x7F\\x80\"; y = 'A'; z = \"Я\";");
  const ProcessResult result = RunConverter({dir + "/ascii.sam", "--check-text", dir + "/a.c"});
  EXPECT_EQ(result.status, 1);
  // Code 0x7F and 'A' are among the 128 glyphs; 0xB0, 0x80 and Я (0xDF) are not.
  EXPECT_EQ(result.err, dir + "/a.c:1:8: code 0xB0 is not in the set\n" + dir +
                            "/a.c:1:16: code 0x80 is not in the set\n" + dir +
                            "/a.c:1:37: U+042F 'Я' is not in the set\n");
}

struct PlainCase {
  const char* name;
  const char* set;
  const char* file;
  std::string text;
  const char* lines;  // "FILE" stands for the file's path
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of PlainCase.
// Failures then show the case name instead of the raw bytes of the struct.
void PrintTo(const PlainCase& c, std::ostream* os) { *os << c.name; }

class CheckTextFiles : public testing::TestWithParam<PlainCase> {};

TEST_P(CheckTextFiles, TakeEveryCharacterOfOtherFiles) {
  const std::string dir = WriteSets(FreshTestDirectory());
  const std::string path = dir + "/" + GetParam().file;
  WriteBytes(path, GetParam().text);
  const ProcessResult result =
      RunConverter({dir + "/" + GetParam().set + ".sam", "--check-text", path});
  std::string expected = GetParam().lines;
  // The search starts from the beginning after each replacement, so it ends only if the path does
  // not contain FILE itself. The directory is named after the test, which has "Files" in mixed
  // case and does not match.
  for (size_t at = expected.find("FILE"); at != std::string::npos; at = expected.find("FILE"))
    expected.replace(at, 4, path);
  EXPECT_EQ(result.err, expected);
  // The status follows from the expected lines: none means 0, one or more means 1.
  EXPECT_EQ(result.status, expected.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CheckTextFiles,
    testing::Values(
        PlainCase{"Po", "u", "ru.po", "# «Größe» ü\r\nmsgid \"Size\"\r\nmsgstr \"Maß…\"\r\n",
                  "FILE:1:6: U+00F6 'ö' is not in the set\n"
                  "FILE:1:7: U+00DF 'ß' is not in the set\n"
                  "FILE:1:11: U+00FC 'ü' is not in the set\n"},
        PlainCase{"Json", "u", "strings.json", "{\"t\": \"ü\", \"u\": \"€😀ü\"}\n",
                  "FILE:1:8: U+00FC 'ü' is not in the set\n"
                  "FILE:1:19: U+1F600 '😀' is not in the set\n"},
        PlainCase{"PlainText", "ascii", "lines.txt", "Hi\n\tмир 😀\n",
                  "FILE:2:2: U+043C 'м' is not in the set\n"
                  "FILE:2:3: U+0438 'и' is not in the set\n"
                  "FILE:2:4: U+0440 'р' is not in the set\n"
                  "FILE:2:6: U+1F600 '😀' is not in the set\n"},
        PlainCase{"ControlCharacters", "tiny", "c.txt", "a\tb\x7f\r\n",
                  "FILE:1:1: U+0061 'a' is not in the set\n"
                  "FILE:1:2: U+0009 is not in the set\n"
                  "FILE:1:3: U+0062 'b' is not in the set\n"
                  "FILE:1:4: U+007F is not in the set\n"},
        PlainCase{"AllPresent", "u", "ok.txt", "Привет, мир! 20°, €, «№»\n", ""},
        PlainCase{"CommentsOnlyInC", "u", "only_comments.ino", "// ü\n/* 😀 */\nint x;\n", ""}),
    [](const testing::TestParamInfo<PlainCase>& info) { return std::string(info.param.name); });

TEST(CheckText, WithOutputsWritesThemAndTellsTheCheck) {
  const std::string dir = WriteSets(FreshTestDirectory());
  WriteBytes(dir + "/ok.c", "\"°C\"");
  WriteBytes(dir + "/bad.c", "\"ü\"");
  for (const auto& [file, status] :
       std::vector<std::pair<std::string, int>>{{"ok.c", 0}, {"bad.c", 1}}) {
    // Outputs of the previous round are removed first; otherwise the second round could pass on
    // files that the first one left.
    std::filesystem::remove(dir + "/out.sam");
    std::filesystem::remove(dir + "/out.bdf");
    // One output stands before the check and one after it, so both positions are covered.
    const ProcessResult result =
        RunConverter({dir + "/u.sam", "-o", dir + "/out.sam", "--check-text", dir + "/" + file,
                      "-o", dir + "/out.bdf"});
    EXPECT_EQ(result.status, status) << file << ": " << result.err;
    // The outputs are written even when the check finds a missing character, and a set written
    // back as .sam keeps its bytes.
    EXPECT_EQ(ReadBytes(dir + "/out.sam"), ReadBytes(dir + "/u.sam")) << file;
    EXPECT_TRUE(FileExists(dir + "/out.bdf")) << file;
  }
}

TEST(CheckText, TakesTheFilesUpToTheNextOption) {
  const std::string dir = WriteSets(FreshTestDirectory());
  WriteBytes(dir + "/a.c", "\"ü\"");
  WriteBytes(dir + "/b.txt", "ü");
  WriteBytes(dir + "/-c.txt", "😀");
  // The first list ends at -o. The second is given in the = form and goes on after --, which lets
  // -c.txt through as a file despite its dash. The run starts inside the directory because a full
  // path would not begin with a dash.
  const ProcessResult result =
      RunConverter({dir + "/u.sam", "--check-text", dir + "/a.c", dir + "/b.txt", "-o",
                    dir + "/out.bdf", "--check-text=" + dir + "/a.c", "--", "-c.txt"},
                   "cd " + ShellQuoted(dir) + " &&");
  EXPECT_EQ(result.status, 1) << result.err;
  // Findings come in the order of the arguments, and a.c, named twice, is told twice: the
  // first-place rule does not reach across the files of a run.
  EXPECT_EQ(result.err, dir + "/a.c:1:2: U+00FC 'ü' is not in the set\n" + dir +
                            "/b.txt:1:1: U+00FC 'ü' is not in the set\n" + dir +
                            "/a.c:1:2: U+00FC 'ü' is not in the set\n" +
                            "-c.txt:1:1: U+1F600 '😀' is not in the set\n");
  EXPECT_TRUE(FileExists(dir + "/out.bdf"));
}

struct TroubleCase {
  const char* name;
  std::vector<std::string> args;  // "@" the test's directory
  const char* mentions;           // in the error; "@" as above
};

void PrintTo(const TroubleCase& c, std::ostream* os) { *os << c.name; }

class CheckTextTrouble : public testing::TestWithParam<TroubleCase> {};

// Every trouble is 2, never the 1 of a finding; the other files are still
// checked (good.c's ü is told), and nothing waits for a writer.
TEST_P(CheckTextTrouble, IsStatusTwoAndNamesTheFile) {
  const std::string dir = WriteSets(FreshTestDirectory());
  WriteBytes(dir + "/good.c", "\"ü\"");
  // The lone byte E9 is not valid UTF-8. It follows the 11 characters of msgstr "caf, which gives
  // the 2:12 that the NotUtf8 case expects.
  WriteBytes(dir + "/latin1.po", "msgid \"x\"\nmsgstr \"caf\xE9\"\n");
  std::filesystem::create_directory(dir + "/folder.c");
  // Opening a FIFO for reading blocks until a writer comes, and this one gets none.
  ASSERT_EQ(::mkfifo((dir + "/fifo.c").c_str(), 0600), 0);
  auto inDir = [&](std::string text) {
    // The search goes on after the inserted directory, so an @ in its own path is not replaced
    // again.
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + dir.size()))
      text.replace(at, 1, dir);
    return text;
  };
  std::vector<std::string> args;
  for (const std::string& arg : GetParam().args) args.push_back(inDir(arg));
  // If the converter hangs, timeout ends it and exits with 124, which fails the status check below
  // instead of stalling the whole run.
  const ProcessResult result = RunConverter(args, "timeout 20");
  EXPECT_EQ(result.status, 2) << result.err;
  EXPECT_NE(result.err.find(inDir(GetParam().mentions)), std::string::npos) << result.err;
  // This holds for the cases that name good.c after a troubled file. The size is tested first
  // because other cases have fewer arguments.
  if (args.size() > 3 && args[3] == dir + "/good.c") {
    EXPECT_NE(result.err.find(dir + "/good.c:1:2: U+00FC"), std::string::npos) << result.err;
  }
}

// OutputNotWritten fails because the directory "no" is not created; good.c alone would give 1, so
// the 2 shows that trouble outranks a finding. In NoSet the only path belongs to --check-text,
// which leaves no input.
INSTANTIATE_TEST_SUITE_P(
    Files, CheckTextTrouble,
    testing::Values(
        TroubleCase{"NotUtf8",
                    {"@/u.sam", "--check-text", "@/latin1.po", "@/good.c"},
                    "@/latin1.po:2:12: "},
        TroubleCase{"Missing", {"@/u.sam", "--check-text", "@/none.c", "@/good.c"}, "@/none.c"},
        TroubleCase{"Folder", {"@/u.sam", "--check-text", "@/folder.c", "@/good.c"}, "@/folder.c"},
        TroubleCase{"Fifo", {"@/u.sam", "--check-text", "@/fifo.c", "@/good.c"}, "@/fifo.c"},
        TroubleCase{"SetMissing", {"@/none.sam", "--check-text", "@/good.c"}, "@/none.sam"},
        TroubleCase{"OutputNotWritten",
                    {"@/u.sam", "--check-text", "@/good.c", "-o", "@/no/out.sam"},
                    "@/no/out.sam"},
        TroubleCase{"EmptyName", {"@/u.sam", "--check-text", ""}, "--check-text: empty file name"},
        TroubleCase{"NoFile", {"@/u.sam", "--check-text"}, "'--check-text' needs a value"},
        TroubleCase{"NoSet", {"--check-text", "@/good.c"}, "no input"}),
    [](const testing::TestParamInfo<TroubleCase>& info) { return std::string(info.param.name); });

}  // namespace
