// The interface's language from the environment, and the messages the model
// builds in either language.
#include "text/language.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "formats/hex_file.h"
#include "formats/psf.h"
#include "formats/set_file.h"
#include "io/file_io.h"
#include "model/bitmap_font.h"
#include "model/font.h"

namespace {

// Table-driven checks of two things: which language a set of environment variables selects, and
// what text the model's messages have once a language is set. The first part passes each row's
// variables to two functions, one that may find no language and one that must settle on one. The
// second part works on a message language shared by the whole process, so its tests forget, set
// and change it in a fixed order around each call that builds a message. Expected texts are
// compared whole, so a change of wording, quotes or punctuation in either language fails here.
struct EnvironmentRow {
  const char* name;
  LocaleEnvironment env;
  // Empty when the variables name no language, as with LANG=C. An unsupported locale still counts
  // as a choice: de_DE.UTF-8 expects Russian here, not an empty value.
  std::optional<Language> named;
  // Equals the named language when there is one, and Russian when there is none.
  Language interface;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name in a
// failure instead of the struct's raw bytes.
void PrintTo(const EnvironmentRow& row, std::ostream* out) { *out << row.name; }

class LanguageRuleTest : public ::testing::TestWithParam<EnvironmentRow> {};

// Both results are checked from the same variables, so a row can tell "nothing named" from
// "Russian named". With LC_ALL=C and LANG=en_US.UTF-8, LC_ALL wins, the first call gives no value
// and the second gives Russian.
TEST_P(LanguageRuleTest, PicksTheLanguage) {
  const EnvironmentRow& row = GetParam();
  EXPECT_EQ(LanguageOfEnvironment(row.env), row.named);
  EXPECT_EQ(InterfaceLanguage(row.env), row.interface);
}

// A plain Language converts to std::optional<Language>, so one constant fills both expected fields
// of a row.
constexpr auto kRu = Language::Russian;
constexpr auto kEn = Language::English;

// Fields: RASTRION_LANG, LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
INSTANTIATE_TEST_SUITE_P(
    Environments, LanguageRuleTest,
    ::testing::Values(
        EnvironmentRow{"Nothing", {}, std::nullopt, kRu},
        EnvironmentRow{"LangC", {"", "", "", "", "C"}, std::nullopt, kRu},
        EnvironmentRow{"LangCUtf8", {"", "", "", "", "C.UTF-8"}, std::nullopt, kRu},
        EnvironmentRow{"Posix", {"", "", "", "", "POSIX"}, std::nullopt, kRu},
        EnvironmentRow{"LangEnUs", {"", "", "", "", "en_US.UTF-8"}, kEn, kEn},
        EnvironmentRow{"LangEnGb", {"", "", "", "", "en_GB"}, kEn, kEn},
        EnvironmentRow{"LangBareEn", {"", "", "", "", "en"}, kEn, kEn},
        EnvironmentRow{"LangRu", {"", "", "", "", "ru_RU.UTF-8"}, kRu, kRu},
        EnvironmentRow{"LangDe", {"", "", "", "", "de_DE.UTF-8"}, kRu, kRu},
        EnvironmentRow{"LangModifier", {"", "", "", "", "en_US@euro"}, kEn, kEn},
        EnvironmentRow{"LcAllOverLang", {"", "", "en_US.UTF-8", "", "ru_RU.UTF-8"}, kEn, kEn},
        EnvironmentRow{"LcAllRuOverLangEn", {"", "", "ru_RU.UTF-8", "", "en_US.UTF-8"}, kRu, kRu},
        EnvironmentRow{"LcAllCOverLangEn", {"", "", "C", "", "en_US.UTF-8"}, std::nullopt, kRu},
        EnvironmentRow{"LcMessagesOverLang", {"", "", "", "en_US.UTF-8", "ru_RU.UTF-8"}, kEn, kEn},
        EnvironmentRow{"LcAllOverLcMessages", {"", "", "de_DE", "en_US", ""}, kRu, kRu},
        EnvironmentRow{"LanguageOverLocale", {"", "en:ru", "", "", "ru_RU.UTF-8"}, kEn, kEn},
        EnvironmentRow{"LanguageRuOverLocaleEn", {"", "ru", "", "", "en_US.UTF-8"}, kRu, kRu},
        EnvironmentRow{"LanguageRegion", {"", "en_GB:de", "", "", "de_DE.UTF-8"}, kEn, kEn},
        EnvironmentRow{"LanguageIgnoredUnderC", {"", "en", "", "", "C"}, std::nullopt, kRu},
        EnvironmentRow{"EmptyLanguageEntry", {"", ":en", "", "", "en_US.UTF-8"}, kEn, kEn},
        EnvironmentRow{"OverrideEn", {"en", "", "", "", "ru_RU.UTF-8"}, kEn, kEn},
        EnvironmentRow{"OverrideEnUnderC", {"en", "", "C", "", ""}, kEn, kEn},
        EnvironmentRow{"OverrideRu", {"ru", "en", "en_US.UTF-8", "", "en_US.UTF-8"}, kRu, kRu},
        EnvironmentRow{"UnknownOverrideIgnored", {"de", "", "", "", "en_US.UTF-8"}, kEn, kEn}),
    [](const auto& info) { return std::string(info.param.name); });

// Each test leaves the process as it found it: no language chosen.
class MessageLanguageTest : public ::testing::Test {
 protected:
  // GoogleTest runs this after a failed assertion too, so a language set by one test cannot change
  // the result of the next.
  void TearDown() override { ForgetMessageLanguageForTests(); }
};

// A refusal message in no language, then in Russian, then in English.
struct MessageRow {
  const char* name;
  // A function rather than a stored string: the text must be built anew at each call, under the
  // language set at that moment.
  std::string (*message)();
  // Expected twice: with no language chosen and with Russian chosen.
  const char* russian;
  const char* english;
};

// A fresh font for each call keeps rows independent; only the refusal text is kept.
std::string SetFileMessage(std::string_view bytes) {
  Font font;
  return ReadSetFile(font, bytes, {}).message;
}

std::string HexMessage(std::string_view bytes) {
  Font font;
  HexLetters letters;
  return ReadHexFile(font, bytes, HexKind::heh, letters).message;
}

const MessageRow kMessages[] = {
    {"SetFileNumber", [] { return SetFileMessage("4\nabc\n"); },
     "Строка 2: ожидалось число X, найдено «abc»", "Line 2: expected the number X, found \"abc\""},
    {"SetFileRange", [] { return SetFileMessage("4\n72\n"); },
     "Строка 2: X = 72 вне пределов 3..64", "Line 2: X = 72 is outside 3..64"},
    {"SetFileDots", [] { return SetFileMessage("4\n5\n7\n101\n"); },
     "Строка 4: ожидалось 5 точек, найдено 3", "Line 4: expected 5 dots, found 3"},
    {"SetFileEnds", [] { return SetFileMessage("4\n5\n"); },
     "Строка 3: ожидалось число Y, файл кончился", "Line 3: expected the number Y, the file ends"},
    {"NotHex", [] { return HexMessage("1\n2\n3\n4\n5\n6\nx\n"); },
     "Строка 7 не начинается с «s»: это не HEX-файл",
     "Line 7 does not begin with \"s\": not a HEX file"},
    {"HexLetter", [] { return HexMessage("1\n2\n3\n4\n5\n6\ns5x7_256_QHS\n"); },
     "Строка 7: буква ориентации «Q», ожидалась V или G",
     "Line 7: orientation letter \"Q\", expected V or G"},
    {"PsfHeader", [] { return ReadPsfFont(std::string("\x36\x04", 2)).error; },
     "заголовок PSF обрывается", "the PSF header breaks off"},
    {"NotPsf", [] { return ReadPsfFont("abcd").error; }, "не шрифт PSF", "not a PSF font"},
    {"CellTooLarge", [] { return CellRefusal(72, 80); }, "шрифт 72x80: больше 64x64",
     "font 72x80: larger than 64x64"},
    {"ImportNotes",
     [] {
       // Filled by hand, so the notes depend on these two counts alone and no font has to be read.
       FontImport import;
       import.droppedDots = 12;
       import.missingCodes = 3;
       return FontImportNotes(import);
     },
     "обрезано точек: 12, кодов без символа: 3", "dots cut off: 12, codes without a glyph: 3"},
    {"NoReadName", [] { return ReadWholeFile("").error; }, "Не задано имя файла для чтения",
     "No file name given to read"},
    {"ReadFolder", [] { return ReadWholeFile("/").error; },
     "Не удалось прочитать файл «/»: это не обычный файл, а папка",
     "Cannot read the file \"/\": not a regular file but a folder"},
};

TEST_F(MessageLanguageTest, ReaderAndFileMessagesInBothLanguages) {
  for (const MessageRow& row : kMessages) {
    SCOPED_TRACE(row.name);
    // The previous row ended in English; without this reset the next check would not see the state
    // with no language chosen.
    ForgetMessageLanguageForTests();
    EXPECT_EQ(row.message(), row.russian);
    SetMessageLanguage(Language::Russian);
    EXPECT_EQ(row.message(), row.russian);
    SetMessageLanguage(Language::English);
    EXPECT_EQ(row.message(), row.english);
  }
}

TEST_F(MessageLanguageTest, SystemReasonsFollowTheChosenLanguage) {
  struct Row {
    int error;
    const char* russian;
    const char* english;
  };
  const Row rows[] = {
      {ENOENT, "Нет такого файла или каталога", "No such file or directory"},
      {ENOSPC, "На устройстве не осталось места", "No space left on device"},
      {EACCES, "Отказано в доступе", "Permission denied"},
      {EROFS, "Файловая система доступна только для чтения", "Read-only file system"},
      {EFBIG, "Файл слишком велик", "File too large"},
      {EISDIR, "Это каталог", "Is a directory"},
      {ENOTDIR, "Это не каталог", "Not a directory"},
      {ENAMETOOLONG, "Слишком длинное имя файла", "File name too long"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.english);
    ForgetMessageLanguageForTests();
    // With no language chosen the C library's own text is expected, so it is compared with
    // strerror and not with a literal.
    EXPECT_EQ(SystemReason(row.error), std::strerror(row.error));
    SetMessageLanguage(Language::Russian);
    EXPECT_EQ(SystemReason(row.error), row.russian);
    SetMessageLanguage(Language::English);
    EXPECT_EQ(SystemReason(row.error), row.english);
  }
  // Outside the table: the system's own text in either language.
  SetMessageLanguage(Language::Russian);
  EXPECT_EQ(SystemReason(EPROTO), std::strerror(EPROTO));
}

TEST_F(MessageLanguageTest, AMissingFileNamesTheReasonInTheLanguage) {
  // The folder is missing, not just the file, so that creating the file fails as well as opening
  // it, both with ENOENT.
  const std::string path = "/nonexistent-rastrion-folder/x.sam";
  SetMessageLanguage(Language::Russian);
  EXPECT_EQ(ReadWholeFile(path).error,
            "Не удалось открыть файл «" + path + "»: Нет такого файла или каталога");
  SetMessageLanguage(Language::English);
  EXPECT_EQ(ReadWholeFile(path).error,
            "Cannot open the file \"" + path + "\": No such file or directory");
  // The result is dereferenced for its message, so this line relies on the save failing.
  EXPECT_EQ(*SaveFileSafely(path, "x"),
            "Cannot create the file \"" + path + "\": No such file or directory");
}

}  // namespace
