// The converter's messages follow the locale: the ones the readers and the
// file access build are English in an English locale and Russian otherwise,
// while its own usage texts are English in every locale.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "cli_support.h"
#include "font_compare.h"
#include "formats/bdf.h"
#include "formats/set_file.h"

namespace {

// Only LANG decides: the variables that would override it are removed.
std::string Locale(const std::string& lang) {
  return "env -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u RASTRION_LANG LANG=" + lang;
}

struct LocaleRow {
  const char* name;
  std::vector<std::string> args;  // "@" stands for the test's directory
  std::string russian;            // the message under LANG=C, after "rastrion-convert: "
  std::string english;            // the same under LANG=en_US.UTF-8
};

std::string InDir(std::string text, const std::string& dir) {
  for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + dir.size()))
    text.replace(at, 1, dir);
  return text;
}

TEST(ConverterLocale, CoreMessagesFollowTheLocaleUsageTextsStayEnglish) {
  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/bad.sam", "abc\n5\n7\n");
  WriteBytes(dir + "/bad.psf", std::string("\x36\x04", 2));
  const Font small = RandomSet(5, 7, 200, 3);
  WriteBytes(dir + "/small.bdf", WriteBdfFile(small, "Probe"));
  const LocaleRow rows[] = {
      {"SetFile",
       {"@/bad.sam", "-o", "@/out.heh"},
       "@/bad.sam: Строка 1: ожидалось число KS, найдено «abc»",
       "@/bad.sam: Line 1: expected the number KS, found \"abc\""},
      {"MissingFile",
       {"@/none.sam", "-o", "@/out.heh"},
       // Under C the system's own reason, as it always was.
       std::string("Не удалось открыть файл «@/none.sam»: ") + std::strerror(ENOENT),
       "Cannot open the file \"@/none.sam\": No such file or directory"},
      {"PsfFont",
       {"@/bad.psf", "-o", "@/out.heh"},
       "@/bad.psf: заголовок PSF обрывается",
       "@/bad.psf: the PSF header breaks off"},
      {"ModuleNote",
       {"@/small.bdf", "-o", "@/out.sam"},
       "@/small.bdf: кодов без символа: 56",
       "@/small.bdf: codes without a glyph: 56"},
      {"UsageError", {"@/bad.sam"}, "no output: give -o OUTPUT", "no output: give -o OUTPUT"},
  };
  for (const LocaleRow& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> args;
    for (const std::string& arg : row.args) args.push_back(InDir(arg, dir));
    const ProcessResult c = RunConverter(args, Locale("C"));
    const ProcessResult en = RunConverter(args, Locale("en_US.UTF-8"));
    EXPECT_EQ(c.err.find("rastrion-convert: " + InDir(row.russian, dir)), 0u) << c.err;
    EXPECT_EQ(en.err.find("rastrion-convert: " + InDir(row.english, dir)), 0u) << en.err;
    EXPECT_EQ(c.status, en.status);
  }
  const ProcessResult helpC = RunConverter({"--help"}, Locale("C"));
  const ProcessResult helpEn = RunConverter({"--help"}, Locale("en_US.UTF-8"));
  const ProcessResult helpRu = RunConverter({"--help"}, Locale("ru_RU.UTF-8"));
  EXPECT_EQ(helpC.status, 0);
  EXPECT_EQ(helpEn.out, helpC.out);
  EXPECT_EQ(helpRu.out, helpC.out);
}

// The editor's own --help is answered before any window, with no display,
// and still speaks the interface's language.
TEST(EditorLocale, HelpFollowsTheLocaleWithoutADisplay) {
  const std::string editor = " env -u DISPLAY -u WAYLAND_DISPLAY " + ShellQuoted(RASTRION_EDITOR);
  const ProcessResult c = RunShell(Locale("C") + editor + " --help");
  const ProcessResult en = RunShell(Locale("en_US.UTF-8") + editor + " --help");
  EXPECT_EQ(c.status, 0) << c.err;
  EXPECT_EQ(en.status, 0) << en.err;
  EXPECT_EQ(c.out.find("Использование: rastrion [ФАЙЛ]"), 0u) << c.out;
  EXPECT_EQ(en.out.find("Usage: rastrion [FILE]"), 0u) << en.out;
}

// A wrong command line is told, with status 2, before any display is needed;
// Qt's own options in front of it are passed over as Qt takes them.
TEST(EditorCommandLine, AWrongLineEndsWithStatus2WithoutADisplay) {
  const std::string editor = " env -u DISPLAY -u WAYLAND_DISPLAY " + ShellQuoted(RASTRION_EDITOR);
  const struct {
    const char* words;
    const char* message;
  } rows[] = {
      {" --bogus", "rastrion: unknown option \"--bogus\"; see rastrion --help\n"},
      {" -platform offscreen --style=fusion a.sam b.sam",
       "rastrion: only one file can be opened\n"},
  };
  for (const auto& row : rows) {
    const ProcessResult result = RunShell(Locale("en_US.UTF-8") + editor + row.words);
    EXPECT_EQ(result.status, 2) << row.words << ": " << result.err;
    EXPECT_EQ(result.err, row.message) << row.words;
  }
}

// A full disk or a closed descriptor is no success for what is printed.
TEST(EditorCommandLine, AnswersThatCannotBeWrittenFail) {
  const std::string editor = ShellQuoted(RASTRION_EDITOR);
  const std::string convert = ShellQuoted(RASTRION_CONVERT);
  for (const std::string& line : {editor + " --help >/dev/full", editor + " --version >&-",
                                  convert + " --help >/dev/full", convert + " --version >&-"}) {
    const ProcessResult result = RunShell(Locale("C") + " " + line);
    EXPECT_EQ(result.status, 1) << line;
    EXPECT_NE(result.err.find("не удалось записать"), std::string::npos)
        << line << ": " << result.err;
  }
}

}  // namespace
