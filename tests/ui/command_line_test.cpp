// "rastrion FILE", --help and --version.

#include "command_line.h"

#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>

#include "formats/hex_file.h"
#include "test_support.h"

namespace {

// Builds an argc and argv pair like the one main receives. The pointers lead into the strings of
// m_words, so they are valid only while this object lives, and a copy of it would still point into
// the original's strings.
struct Argv {
  explicit Argv(std::vector<std::string> words) : m_words(std::move(words)) {
    // The program name goes in before any pointer is taken: inserting at the front moves the
    // strings, and pointers taken earlier would no longer match them.
    m_words.insert(m_words.begin(), "rastrion");
    for (std::string& w : m_words) m_pointers.push_back(w.data());
    // argv[argc] is a null pointer, as in main. argc() counts m_words, so this entry is not
    // included.
    m_pointers.push_back(nullptr);
  }
  int argc() const { return static_cast<int>(m_words.size()); }
  char** argv() { return m_pointers.data(); }

 private:
  std::vector<std::string> m_words;
  std::vector<char*> m_pointers;
};

// What AnswerInformationOptions printed, and its status.
std::pair<std::optional<int>, std::string> Answer(std::vector<std::string> words) {
  Argv line(std::move(words));
  std::FILE* out = std::tmpfile();
  const std::optional<int> status = AnswerInformationOptions(line.argc(), line.argv(), out);
  // A stream that was written to must be repositioned before it is read; this also returns to the
  // start of what was printed.
  std::rewind(out);
  std::string text;
  // c is an int so that EOF stays distinct from every byte value.
  for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
  std::fclose(out);
  return {status, text};
}

TEST(CommandLine, HelpAndVersionPrintAndEnd) {
  const auto [helpStatus, help] = Answer({"--help"});
  EXPECT_EQ(helpStatus, 0);
  // rfind with position 0 can match only at the very start, so this checks a prefix.
  EXPECT_EQ(help.rfind("Использование: rastrion [ФАЙЛ]\n", 0), 0u) << help;
  EXPECT_NE(help.find("--version"), std::string::npos);
  const auto [versionStatus, version] = Answer({"font.sam", "--version"});
  EXPECT_EQ(versionStatus, 0);
  EXPECT_EQ(version, "rastrion " RASTRION_VERSION "\n");
  // With no information option there is no status and nothing is printed.
  EXPECT_EQ(Answer({"font.sam"}), std::make_pair(std::optional<int>(), std::string()));
  // After "--" it is a file's name.
  EXPECT_EQ(Answer({"--", "--help"}).first, std::nullopt);
}

// path and refused are independent: the TwoFiles row expects the first name, a.sam, together with
// an error.
struct LineRow {
  const char* name;
  std::vector<std::string> words;
  std::optional<std::string> path;
  bool refused;
};

class CommandLineFileTest : public testing::TestWithParam<LineRow> {};

TEST_P(CommandLineFileTest, TakesAtMostOneFile) {
  const LineRow& row = GetParam();
  Argv line(row.words);
  const CommandLineFile file = FileOfCommandLine(line.argc(), line.argv());
  EXPECT_EQ(file.path, row.path);
  EXPECT_EQ(!file.error.empty(), row.refused) << file.error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineFileTest,
    testing::Values(LineRow{"Nothing", {}, std::nullopt, false},
                    LineRow{"OneFile", {"/tmp/a b.sam"}, "/tmp/a b.sam", false},
                    LineRow{"NotUtf8", {"\xcf\xf0.sam"}, "\xcf\xf0.sam", false},
                    LineRow{"DashAlone", {"-"}, "-", false},
                    LineRow{"AfterDoubleDash", {"--", "-odd.heh"}, "-odd.heh", false},
                    LineRow{"UnknownOption", {"--frobnicate"}, std::nullopt, true},
                    LineRow{"TwoFiles", {"a.sam", "b.sam"}, "a.sam", true}),
    [](const testing::TestParamInfo<LineRow>& info) { return std::string(info.param.name); });

// Before the application object, Qt's options are passed over as Qt takes them.
TEST(CommandLine, BeforeQtPassesOverQtsOwnOptions) {
  // -platform, --display and -geometry each take the next word as their value, while -style=fusion
  // carries its own and -reverse has none. So in "-geometry a.sam b.sam" the word a.sam is the
  // geometry, and b.sam is the only file.
  const struct {
    std::vector<std::string> words;
    std::optional<std::string> path;
    bool refused;
  } rows[] = {
      {{"-platform", "offscreen", "a.sam"}, "a.sam", false},
      {{"--display", ":1", "-style=fusion", "-reverse", "a.sam"}, "a.sam", false},
      {{"-platform", "offscreen", "--bogus"}, std::nullopt, true},
      {{"-geometry", "a.sam", "b.sam"}, "b.sam", false},
      {{"a.sam", "b.sam"}, "a.sam", true},
      {{"--", "-platform"}, "-platform", false},
  };
  for (const auto& row : rows) {
    Argv line(row.words);
    const CommandLineFile file = FileOfCommandLineBeforeQt(line.argc(), line.argv());
    EXPECT_EQ(file.path, row.path) << row.words.back();
    EXPECT_EQ(!file.error.empty(), row.refused) << file.error;
  }
}

// The named file opens as the menu's load would open it.
class OpenNamedFileTest : public AppFixture {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path =
        QDir(m_dir.path()).filePath(QString::fromStdString(name)).toStdString();
    // Binary mode keeps the bytes as given. The temporary stream closes at the end of this
    // statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  QTemporaryDir m_dir;
};

// At the start there is no set whose format the file could differ from.
TEST_F(OpenNamedFileTest, ASetLoadsWithoutTheSizeQuestion) {
  // The head gives 4 glyphs, X = 3 and Y = 3, followed by the three rows of glyph 0, a cross.
  std::string text = "4\r\n3\r\n3\r\n010\r\n111\r\n010\r\n";
  // The other 3 glyphs of 3 rows each make 9 blank lines.
  for (int line = 0; line < 9; ++line) text += "000\r\n";
  const std::string path = Write("cross.sam", text);
  OpenNamedFile(*editor, path);
  EXPECT_EQ(platform.mismatchQuestions, 0);
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_TRUE(platform.openFilters.empty());  // no dialog
  EXPECT_EQ(ws.font.X, 3);
  EXPECT_EQ(ws.font.KS, 4);
  EXPECT_EQ(Dots(ws.font.GlyphSet[0], 3, 3), ".#.\n###\n.#.\n");
  EXPECT_EQ(ui.lastFileName->text().toStdString(), path);
  EXPECT_TRUE(ui.grid->isEnabled());
}

TEST_F(OpenNamedFileTest, AHexFileLoadsWithItsLayout) {
  Workspace written;
  written.font.X = 8;
  written.font.Y = 8;
  written.font.KS = 16;
  // A single dot outside glyph 0 shows that the glyph data arrives in its place, not just the
  // sizes.
  written.font.GlyphSet[1][0][0] = 1;
  written.font.Layout = {Orientation::G, ByteOrder::L, BitOrder::R, HexKind::heb};
  const std::string path = Write("font_GLR.heb", WriteHexFile(written.font));
  OpenNamedFile(*editor, path);
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(platform.mismatchQuestions, 0);
  EXPECT_EQ(ws.font.X, 8);
  EXPECT_EQ(ws.font.KS, 16);
  EXPECT_EQ(ws.font.GlyphSet[1][0][0], 1);
  EXPECT_EQ(ws.font.Layout.orientation, Orientation::G);
  EXPECT_TRUE(settings->m_horizontalButton->isChecked());
  EXPECT_TRUE(ui.grid->isEnabled());
}

// A HEX file whose first byte is no hexadecimal number.
std::string BrokenHex() {
  std::string text = WriteHexFile(Workspace().font);
  const size_t first = text.find(".DB     $");
  // The marker is 9 characters long, so first + 9 is the first hexadecimal digit and first + 10
  // the second: $00 would become $0G. The marker must be present in the text.
  text[first + 10] = 'G';
  return text;
}

// A refused or missing file: the message of the menu's load, and the editor
// stays empty.
TEST_F(OpenNamedFileTest, RefusedAndMissingFilesShowTheMenusMessage) {
  const struct {
    const char* name;
    std::string path;
    bool viaHexMenu;
  } rows[] = {
      {"BrokenSet", Write("broken.sam", "4\r\n3\r\nthree\r\n"), false},
      {"BrokenHex", Write("broken.heh", BrokenHex()), true},
      {"MissingSet", QDir(m_dir.path()).filePath("missing.sam").toStdString(), false},
      {"MissingHex", QDir(m_dir.path()).filePath("missing.heb").toStdString(), true},
      {"NoKnownEnding", Write("notes.txt", "hello\r\n"), false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A separate editor loads the same path through the menu's method, and its message becomes the
    // expected one, so no wording is repeated here.
    Workspace menuWs;
    ScriptedPlatform menuPlatform;
    Editor menuEditor(menuWs, menuPlatform);
    menuPlatform.openAnswers.push_back(row.path);
    row.viaHexMenu ? menuEditor.LoadHex() : menuEditor.LoadSet();
    // Exactly one message is required, or the comparison below could pass with two empty lists.
    ASSERT_EQ(menuPlatform.errors.size(), 1u);

    // The fixture's editor and platform serve all rows, so the messages of the previous row must
    // go first.
    platform.errors.clear();
    OpenNamedFile(*editor, row.path);
    EXPECT_EQ(platform.errors, menuPlatform.errors);
    EXPECT_EQ(ws.font.X, 5);
    EXPECT_EQ(ws.font.KS, 256);
    EXPECT_FALSE(ui.grid->isEnabled());
    EXPECT_FALSE(ui.table->isEnabled());
  }
}

}  // namespace
