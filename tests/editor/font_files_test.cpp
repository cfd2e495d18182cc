// "Импорт шрифта..." and "Экспорт..." on the editor alone: what a font
// import leaves and tells, and the bytes each export writes.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "editor.h"
#include "font_import.h"
#include "fonts/picture_sheet.h"
#include "formats/bdf.h"
#include "formats/c_array.h"
#include "formats/gfx.h"
#include "formats/hex_file.h"
#include "formats/lvgl.h"
#include "formats/max7219.h"
#include "formats/set_file.h"
#include "formats/table.h"
#include "formats/u8g2.h"
#include "glyph_picture.h"
#include "io/file_io.h"
#include "scripted_platform.h"
#include "workspace_compare.h"

namespace {

namespace fs = std::filesystem;

const std::string kOffsetsBdf = std::string(RASTRION_TEST_DATA) + "/offsets.bdf";

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class FontFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    dir = (fs::path(testing::TempDir()) / ("editor_font_files_" + std::to_string(getpid())) /
           (std::string(info->test_suite_name()) + "." + info->name()))
              .string();
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // A 5 x 7 set of 4 glyphs with dots in glyph 1, glyph 2 selected, and a
  // layout other than the start one: all of it must survive a refusal.
  void MakeSet() {
    DiscardWhenAsked();
    editor.NewSet("5", "7", "4", false);
    editor.SelectTableCell(1, 0, false);
    editor.PressDot(2, 3, false);
    editor.StoreGlyph();
    editor.SelectTableCell(2, 0, false);
    editor.ChooseOrientation(Orientation::G);
    editor.CloseLayoutSettings();
  }

  // The import; the question before the set is replaced, when it comes,
  // is answered "Не сохранять" (the question has tests of its own).
  Change Import() {
    DiscardWhenAsked();
    return editor.ImportFont();
  }
  void DiscardWhenAsked() {
    if (editor.IsModified() || editor.GridHoldsUnstoredDots())
      platform.saveChangesAnswers.push_back(Platform::UnsavedWork::Discard);
  }

  // The range question of an export that can take part of the set: the whole set.
  void AnswerWholeSet() { platform.rangeAnswers.push_back(WholeSet(ws.font)); }

  std::string dir;
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor{ws, platform};
};

// PSF 1 of 256 glyphs of 8 x 8 without a table: glyph 'A' drawn, the rest empty.
std::string Psf1WithLetterA() {
  const std::string bytes("\x36\x04\x00\x08", 4);
  std::string glyphs(256 * 8, '\0');
  const unsigned char a[8] = {0x18, 0x24, 0x42, 0x42, 0x7E, 0x42, 0x42, 0x00};
  for (int r = 0; r < 8; ++r) glyphs['A' * 8 + r] = static_cast<char>(a[r]);
  return bytes + glyphs;
}

// A BDF of one glyph 'A' filling a w x h cell, pixel size h.
std::string OneGlyphBdf(int w, int h) {
  const std::string W = std::to_string(w), H = std::to_string(h);
  std::string bdf = "STARTFONT 2.1\nFONT -Test-Strikes-Medium-R-Normal--" + H + "-" + H +
                    "0-72-72-C-" + W + "0-ISO10646-1\nSIZE " + H + " 72 72\nFONTBOUNDINGBOX " + W +
                    " " + H + " 0 0\nSTARTPROPERTIES 4\nFONT_ASCENT " + H +
                    "\nFONT_DESCENT 0\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING "
                    "\"1\"\nENDPROPERTIES\nCHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 500 "
                    "0\nDWIDTH " +
                    W + " 0\nBBX " + W + " " + H + " 0 0\nBITMAP\n";
  for (int r = 0; r < h; ++r) bdf += std::string((w + 7) / 8 * 2, 'F') + "\n";
  return bdf + "ENDCHAR\nENDFONT\n";
}

TEST_F(FontFiles, AnImportedFontIsShownAsALoadedSetAndItsNotesFollow) {
  MakeSet();
  ws.source.FromSystemFont = true;
  // How many messages had been shown when the views were told to repaint.
  std::vector<size_t> messagesAtRepaint;
  QObject::connect(&editor, &Editor::changed,
                   [&](const Change&) { messagesAtRepaint.push_back(platform.messages.size()); });
  int afterCommands = 0;
  editor.afterCommand = [&](const Change&) { ++afterCommands; };
  platform.openAnswers.push_back(kOffsetsBdf);
  platform.importPageAnswers.push_back(Platform::ImportPage::Set);

  const Change change = Import();
  // U+4E00 is in no single-byte page: Unicode is offered beside the set's page.
  EXPECT_EQ(platform.importPageQuestions, (std::vector<ScriptedPlatform::ImportPageQuestion>{
                                              {CodePage::Unicode, CodePage::Windows1251}}));

  ASSERT_EQ(platform.openFilters.size(), 1u);
  // The pictures Qt reads follow (their own test lists them).
  const std::string fonts =
      "Растровые "
      "шрифты|*.bdf;*.bdf.gz;*.pcf;*.pcf.gz;*.otb;*.psf;*.psf.gz;*.psfu;*.psfu.gz;*.hex;*."
      "hex.gz;*.fon;*.fnt;*.h;*.c;";
  EXPECT_EQ(platform.openFilters[0].substr(0, fonts.size()), fonts);
  EXPECT_TRUE(platform.errors.empty());
  // W's ink reaches a column left of the pen and one past the box.
  EXPECT_EQ(ws.font.X, 7);
  EXPECT_EQ(ws.font.Y, 8);
  EXPECT_EQ(ws.font.KS, 256);
  EXPECT_EQ(ws.font.Metrics.Origin, 1);
  EXPECT_FALSE(ws.source.FromSystemFont);
  EXPECT_EQ(ws.files.LoadFileName, kOffsetsBdf);
  EXPECT_EQ(ws.view.ModeName, "7x8_256_GLS.heh");
  EXPECT_EQ(PictureOfDots(ws.font.GlyphSet['A'], 7, 8),
            "..###..\n.#...#.\n.#...#.\n.#####.\n.#...#.\n.#...#.\n.......\n.......");
  // The dots of the set before are gone, also outside the font's glyphs.
  EXPECT_EQ(PictureOfDots(ws.font.GlyphSet[1], 16, 16), PictureOfDots(DotMatrix{}, 16, 16));
  // What a set load reports, and the file name.
  EXPECT_TRUE(change.loaded && change.ViewsStartOver() && change.fileChosen);
  EXPECT_TRUE(change.facts.sizes && change.facts.view && change.facts.panel);
  EXPECT_EQ(change.documentFile, kOffsetsBdf);
  EXPECT_EQ(ws.panel, (PanelTexts{"7", "8", "256"}));
  EXPECT_EQ(afterCommands, 1);

  // The fixture lacks most codes; the notes come once the set is shown.
  const std::string notes = FontImportNotes(ImportFontFile(kOffsetsBdf));
  const std::string missing = "кодов без символа: ";
  ASSERT_EQ(notes.substr(0, missing.size()), missing) << notes;
  // The box starts with a capital.
  ASSERT_EQ(platform.messages,
            std::vector<std::string>{"К" + notes.substr(std::string("к").size())});
  EXPECT_EQ(messagesAtRepaint, std::vector<size_t>{0});
}

TEST_F(FontFiles, APsfWithoutATableGoesByIndexUnderPageNoneAndSaysSo) {
  MakeSet();
  ws.font.Codes = CodePage::Cp866;
  WriteBytes(dir + "/a.psf", Psf1WithLetterA());
  platform.openAnswers.push_back(dir + "/a.psf");

  Import();

  EXPECT_TRUE(platform.errors.empty());
  // Nothing is asked: the font has no page to take.
  EXPECT_TRUE(platform.importPageQuestions.empty());
  EXPECT_EQ(platform.messages,
            std::vector<std::string>{"В шрифте PSF нет таблицы Unicode: глиф кода n шрифта стоит "
                                     "на коде n, кодовая страница none"});
  EXPECT_EQ(ws.font.Codes, CodePage::None);
  EXPECT_EQ(ws.font.X, 8);
  EXPECT_EQ(ws.font.Y, 8);
  EXPECT_EQ(ws.font.KS, 256);
  EXPECT_EQ(PictureOfDots(ws.font.GlyphSet['A'], 8, 8),
            "...##...\n..#..#..\n.#....#.\n.#....#.\n.######.\n.#....#.\n.#....#.\n........");
}

// The glyph Ж of a KOI8-R font at its code 0xF6, filling a 5 x 7 cell.
std::string Koi8rZheBdf() {
  std::string bdf = OneGlyphBdf(5, 7);
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"ISO10646-1", "KOI8-R"},
                                 {"\"ISO10646\"", "\"KOI8\""},
                                 {"ENCODING \"1\"", "ENCODING \"R\""},
                                 {"ENCODING 65", "ENCODING 246"}})
    bdf.replace(bdf.find(from), from.size(), to);
  return bdf;
}

// A font whose own page differs from the set's asks which to take; one of the
// set's page, or in Unicode, does not.
// A font in Unicode of characters the set's page lacks offers a Unicode set
// of all of them, as one undo step; a Unicode set takes them without asking.
TEST_F(FontFiles, AFontInUnicodeOffersAUnicodeSetOfAllItsCharacters) {
  using Answer = Platform::ImportPage;
  const std::vector<char32_t> chars{U'A', U'W', U'g', U'Ж', U'一'};
  const FontImport page = ImportFontFile(kOffsetsBdf);
  for (const std::optional<Answer> answer :
       {std::optional<Answer>(Answer::Font), std::optional<Answer>(Answer::Set),
        std::optional<Answer>(Answer::Cancel), std::optional<Answer>()}) {
    MakeSet();
    if (!answer) ws.font.MakeUnicode({U'A', U'B', U'C', U'D'});
    const Workspace before = ws;
    platform.importPageQuestions.clear();
    platform.openAnswers.push_back(kOffsetsBdf);
    if (answer) platform.importPageAnswers.push_back(*answer);
    Import();
    const std::string what = answer ? std::to_string(static_cast<int>(*answer)) : "a Unicode set";
    EXPECT_TRUE(platform.errors.empty()) << what;
    using Question = ScriptedPlatform::ImportPageQuestion;
    std::vector<Question> asked;
    if (answer) asked.push_back({CodePage::Unicode, CodePage::Windows1251});
    EXPECT_EQ(platform.importPageQuestions, asked) << what;
    if (answer == Answer::Cancel) {
      EXPECT_EQ(WorkspaceDifference(ws, before), "");
      continue;
    }
    if (answer == Answer::Set) {
      EXPECT_EQ(ws.font.Codes, CodePage::Windows1251);
      EXPECT_EQ(ws.font.GlyphSet, page.glyphs);
      continue;
    }
    ASSERT_TRUE(ws.font.IsUnicode()) << what;
    EXPECT_EQ(ws.font.Chars.items(), chars) << what;
    EXPECT_EQ(ws.font.KS, 5) << what;
    for (int g = 0; g < 4; ++g) {
      const int code = *UnicodeToCode(CodePage::Windows1251, chars[static_cast<size_t>(g)]);
      EXPECT_EQ(std::as_const(ws.font.GlyphSet)[g], std::as_const(page.glyphs)[code]) << g;
    }
    EXPECT_NE(std::as_const(ws.font.GlyphSet)[4], DotMatrix{});
    editor.history().stack().undo();
    EXPECT_EQ(ws.font, before.font) << what;
  }
}

TEST_F(FontFiles, TheFontsOwnPageIsOfferedWhenItIsNotTheSets) {
  const std::string koi8r = dir + "/koi8r.bdf";
  const std::string unicode = dir + "/unicode.bdf";
  WriteBytes(koi8r, Koi8rZheBdf());
  WriteBytes(unicode, OneGlyphBdf(5, 7));
  using Answer = Platform::ImportPage;
  const struct {
    const char* name;
    std::string path;
    CodePage setPage;
    std::optional<Answer> answer;  // nullopt: not asked
    CodePage page;                 // the set's after
    int code;                      // where the glyph lands; -1: nothing imported
  } rows[] = {
      {"font's page", koi8r, CodePage::Cp866, Answer::Font, CodePage::Koi8R, 0xF6},
      {"set's page", koi8r, CodePage::Cp866, Answer::Set, CodePage::Cp866, 0x86},
      {"cancelled", koi8r, CodePage::Cp866, Answer::Cancel, CodePage::Cp866, -1},
      {"the same page", koi8r, CodePage::Koi8R, std::nullopt, CodePage::Koi8R, 0xF6},
      {"Unicode", unicode, CodePage::Cp866, std::nullopt, CodePage::Cp866, 'A'},
  };
  for (const auto& row : rows) {
    MakeSet();
    ws.font.Codes = row.setPage;
    const Workspace before = ws;
    platform.importPageQuestions.clear();
    platform.openAnswers.push_back(row.path);
    if (row.answer) platform.importPageAnswers.push_back(*row.answer);
    Import();
    EXPECT_TRUE(platform.errors.empty()) << row.name;
    using Question = ScriptedPlatform::ImportPageQuestion;
    std::vector<Question> asked;
    if (row.answer) asked.push_back({CodePage::Koi8R, row.setPage});
    EXPECT_EQ(platform.importPageQuestions, asked) << row.name;
    EXPECT_EQ(ws.font.Codes, row.page) << row.name;
    if (row.code < 0) {
      EXPECT_EQ(WorkspaceDifference(ws, before), "") << row.name;
      continue;
    }
    EXPECT_EQ(ws.font.X, 5) << row.name;
    EXPECT_EQ(PictureOfDots(ws.font.GlyphSet[row.code], 5, 7),
              "#####\n#####\n#####\n#####\n#####\n#####\n#####")
        << row.name;
  }
}

// A font none of whose characters the set's page holds is offered its own
// page (or a Unicode set) as ever; kept to the set's page, it is refused
// with the reason, the converter's option left out, and nothing changes.
TEST_F(FontFiles, AFontThatPlacesNothingIsOfferedTheWayOutOrRefused) {
  std::string greek = OneGlyphBdf(5, 7);
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"ISO10646-1", "ISO8859-7"},
                                 {"\"ISO10646\"", "\"ISO8859\""},
                                 {"ENCODING \"1\"", "ENCODING \"7\""},
                                 {"ENCODING 65", "ENCODING 225"}})  // α
    greek.replace(greek.find(from), from.size(), to);
  std::string box = OneGlyphBdf(5, 7);
  box.replace(box.find("ENCODING 65"), 11, "ENCODING 9472");  // ─
  const std::string greekPath = dir + "/greek.bdf", boxPath = dir + "/box.bdf";
  WriteBytes(greekPath, greek);
  WriteBytes(boxPath, box);
  using Answer = Platform::ImportPage;
  const struct {
    std::string path;
    CodePage offered;  // the page the question offers
    Answer answer;
    std::optional<CodePage> page;  // the set's after; nullopt: refused
  } rows[] = {
      {greekPath, CodePage::Iso8859_7, Answer::Font, CodePage::Iso8859_7},
      {greekPath, CodePage::Iso8859_7, Answer::Set, std::nullopt},
      {boxPath, CodePage::Unicode, Answer::Font, CodePage::Unicode},
      {boxPath, CodePage::Unicode, Answer::Set, std::nullopt},
  };
  for (const auto& row : rows) {
    MakeSet();
    ws.font.Codes = CodePage::Windows1251;  // the last row's import may have changed it
    const Workspace before = ws;
    platform.errors.clear();
    platform.messages.clear();
    platform.importPageQuestions.clear();
    platform.openAnswers.push_back(row.path);
    platform.importPageAnswers.push_back(row.answer);
    Import();
    using Question = ScriptedPlatform::ImportPageQuestion;
    EXPECT_EQ(platform.importPageQuestions,
              (std::vector<Question>{{row.offered, CodePage::Windows1251}}))
        << row.path;
    if (row.page) {
      EXPECT_TRUE(platform.errors.empty()) << row.path;
      EXPECT_EQ(ws.font.Codes, *row.page) << row.path;
      continue;
    }
    EXPECT_EQ(WorkspaceDifference(ws, before), "") << row.path;
    EXPECT_EQ(platform.errors,
              std::vector<std::string>{
                  row.path + ": ни одного символа шрифта нет в кодовой странице windows-1251"});
    EXPECT_TRUE(platform.messages.empty());
  }
}

// A GFX header, LVGL font (of either version) or C array of ours comes back
// as the set it was written from, its own codes kept: no question of sizes
// or pages.
TEST_F(FontFiles, AFirmwareFontInCReadsBackIntoItsSet) {
  MakeSet();
  Font font = ws.font;
  font.X = 6, font.Y = 9, font.KS = 200, font.Codes = CodePage::Cp866;
  font.GlyphSet = {};
  font.GlyphSet[0x80][1][2] = font.GlyphSet[0x80][5][8] = 1;
  font.SetAscent(7);
  font.SetWidth(0x80, 4);
  WriteBytes(dir + "/f.h", WriteGfxFont(font, "f"));
  WriteBytes(dir + "/l9.c", WriteLvglFont(font, "l", "rastrion", 9));
  WriteBytes(dir + "/l8.c", WriteLvglFont(font, "l", "rastrion", 8));
  font.Layout.orientation = Orientation::G;
  WriteBytes(dir + "/a.c", WriteCArray(font, "a", false));
  for (const std::string& path : {dir + "/f.h", dir + "/l9.c", dir + "/l8.c", dir + "/a.c"}) {
    platform.openAnswers.push_back(path);
    Import();
    EXPECT_TRUE(platform.errors.empty()) << path;
    EXPECT_TRUE(platform.importPageQuestions.empty());
    EXPECT_TRUE(platform.fontSizeRequests.empty());
    EXPECT_EQ(ws.font.X, 6);
    EXPECT_EQ(ws.font.Y, 9);
    EXPECT_EQ(ws.font.KS, 200);
    EXPECT_EQ(ws.font.Codes, CodePage::Cp866);
    EXPECT_TRUE(ws.font.Metrics == font.Metrics) << path;
    EXPECT_TRUE(ws.font.GlyphSet == font.GlyphSet) << path;
  }
  EXPECT_EQ(ws.font.Layout.orientation, Orientation::G) << "the C array's layout";
}

// Each row leaves the Workspace exactly as it was and names the file.
TEST_F(FontFiles, ARefusedOrUnreadableFontChangesNothing) {
  const std::string big = dir + "/big.bdf";
  WriteBytes(big,
             "STARTFONT 2.1\nFONT -Test-Big-Medium-R-Normal--48-480-72-72-C-400-ISO10646-1\n"
             "SIZE 48 72 72\nFONTBOUNDINGBOX 72 80 0 0\nSTARTPROPERTIES 2\nCHARSET_REGISTRY "
             "\"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS 0\nENDFONT\n");
  const std::string garbage = dir + "/garbage.psf";
  WriteBytes(garbage, "not a font at all");
  const std::string missing = dir + "/missing.bdf";
  struct Row {
    std::string path, reason;
  };
  const std::string notFont = dir + "/main.c";
  WriteBytes(notFont, "int main(void) { return 0; }\n");
  const Row rows[] = {
      {big, big + ": шрифт 72x80: больше 64x64"},
      {notFont,
       notFont + ": не шрифт: нет ни GFXfont, ни NAME_BYTES_PER_GLYPH, ни таблицы MD_MAX72XX"},
      {garbage, garbage + ": "},
      {missing, "Не удалось открыть файл «" + missing + "»: "},
  };
  MakeSet();
  for (const Row& row : rows) {
    const Workspace before = ws;
    platform.errors.clear();
    platform.openAnswers.push_back(row.path);
    Import();
    EXPECT_EQ(WorkspaceDifference(ws, before), "") << row.path;
    ASSERT_EQ(platform.errors.size(), 1u) << row.path;
    EXPECT_EQ(platform.errors[0].rfind(row.reason, 0), 0u) << platform.errors[0];
    EXPECT_GT(platform.errors[0].size(), row.path.size() + 2) << "a reason is given";
    EXPECT_TRUE(platform.messages.empty());
  }
  // A cancelled dialog changes nothing either.
  const Workspace before = ws;
  platform.openAnswers.push_back(std::nullopt);
  Import();
  EXPECT_EQ(WorkspaceDifference(ws, before), "");
}

TEST_F(FontFiles, AFontOfSeveralSizesAsksWhichAmongThoseThatFit) {
  Workspace small;
  small.font.X = 5;
  small.font.Y = 7;
  FillRandomly(small.font.GlyphSet, 3);
  Workspace large = small;
  large.font.X = 9;
  large.font.Y = 12;
  for (int g = 0; g < kMaxGlyphs; ++g)
    for (int c = 0; c < kMaxDots; ++c)
      for (int r = 0; r < kMaxDots; ++r) {
        // Code 0 is the font's .notdef and 0x98 stands for no character.
        if (g == 0 || g == 0x98 || c >= small.font.X || r >= small.font.Y)
          small.font.GlyphSet[g][c][r] = 0;
        if (g == 0 || g == 0x98 || c >= large.font.X || r >= large.font.Y)
          large.font.GlyphSet[g][c][r] = 0;
      }
  WriteBytes(dir + "/a.bdf", WriteBdfFile(small.font, "Strikes"));
  WriteBytes(dir + "/b.bdf", WriteBdfFile(large.font, "Strikes"));
  WriteBytes(dir + "/c.bdf", OneGlyphBdf(72, 80));
  const std::string otb = dir + "/strikes.otb";
  ASSERT_EQ(std::system((std::string(RASTRION_FONTTOSFNT) + " -o " + otb + " " + dir + "/a.bdf " +
                         dir + "/b.bdf " + dir + "/c.bdf 2>/dev/null")
                            .c_str()),
            0);
  MakeSet();

  // Cancelled: nothing changes and nothing is told.
  Workspace before = ws;
  platform.openAnswers.push_back(otb);
  platform.fontSizeAnswers.push_back(std::nullopt);
  Import();
  ASSERT_EQ(platform.fontSizeRequests.size(), 1u);
  EXPECT_EQ(platform.fontSizeRequests[0], (std::vector<int>{7, 12}));
  // Each with its cell, so that the user sees what each size gives.
  EXPECT_EQ(platform.fontSizeCells[0],
            (std::vector<StrikeCell>{{7, small.font.X, 7}, {12, large.font.X, 12}}));
  EXPECT_EQ(WorkspaceDifference(ws, before), "");
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_TRUE(platform.messages.empty());

  // The smaller size chosen.
  platform.openAnswers.push_back(otb);
  platform.fontSizeAnswers.push_back(7);
  Import();
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(ws.font.X, 5);
  EXPECT_EQ(ws.font.Y, 7);
  EXPECT_EQ(ws.files.LoadFileName, otb);
  for (int g = 0; g < kMaxGlyphs; ++g)
    ASSERT_EQ(PictureOfDots(ws.font.GlyphSet[g], 16, 16),
              PictureOfDots(small.font.GlyphSet[g], 16, 16))
        << "glyph " << g;

  // The larger one, which is also what is taken without a question.
  platform.openAnswers.push_back(otb);
  platform.fontSizeAnswers.push_back(12);
  Import();
  EXPECT_EQ(ws.font.X, 9);
  EXPECT_EQ(ws.font.Y, 12);
  for (int g = 0; g < kMaxGlyphs; ++g)
    ASSERT_EQ(PictureOfDots(ws.font.GlyphSet[g], 16, 16),
              PictureOfDots(large.font.GlyphSet[g], 16, 16))
        << "glyph " << g;
}

TEST_F(FontFiles, AFontOfOneSizeThatFitsIsNotAskedAbout) {
  platform.openAnswers.push_back(kOffsetsBdf);
  // U+4E00 is in no single-byte page: Unicode is offered, the set's page kept.
  platform.importPageAnswers.push_back(Platform::ImportPage::Set);
  Import();
  EXPECT_TRUE(platform.fontSizeRequests.empty());
  // W's ink a column left of the pen and one past its box: 7 columns.
  EXPECT_EQ(ws.font.X, 7);
}

// The kinds the export window offers, in its order.
std::vector<const FormatRow*> ExportKinds() {
  std::vector<const FormatRow*> kinds;
  for (const FormatRow& row : Formats())
    if (row.shownName) kinds.push_back(&row);
  return kinds;
}

// The editor names itself as the writer of what it exports.
std::string EditorGfx(const Font& font, const std::string& name) {
  return WriteGfxFont(font, name, "rastrion");
}

struct ExportRow {
  const char* name;
  int filter;
  const char* extension;
  std::string (*bytes)(const Font&, const std::string& name);
  // The header a C source comes with.
  std::string (*companion)(const Font&, const std::string& name) = nullptr;
};

class FontExport : public FontFiles, public ::testing::WithParamInterface<ExportRow> {};

// A name without the extension gets the chosen one's; the bytes are the
// writer's, named after the file as the converter names them.
TEST_P(FontExport, TheChosenKindIsWrittenUnderItsExtension) {
  MakeSet();
  ws.font.Layout = {Orientation::G, ByteOrder::H, BitOrder::R, HexKind::heb};
  const std::string chosen = dir + "/my font";
  platform.saveChoiceAnswers.push_back(Platform::SaveChoice{chosen, GetParam().filter});
  const FormatRow& kind = *ExportKinds()[GetParam().filter];
  const bool takesRange = kind.takes.range;
  if (takesRange) AnswerWholeSet();

  editor.ExportFont();

  ASSERT_EQ(platform.rangeRequests.size(), takesRange ? 1u : 0u);
  if (takesRange) {
    EXPECT_EQ(platform.rangeRequests[0].proposed, (CodeRange{0, 3}));
    EXPECT_EQ(platform.rangeRequests[0].glyphCount, 4);
  }

  ASSERT_EQ(platform.saveChoiceRequests.size(), 1u);
  EXPECT_EQ(
      platform.saveChoiceRequests[0].filters,
      (std::vector<std::string>{"BDF|*.bdf", "Adafruit GFX|*.h", "Массив C|*.c",
                                "MAX7219 (MD_MAX72XX)|*.h", "HD44780|*.h", "u8g2|*.c", "u8x8|*.c",
                                "LVGL|*.c", "LVGL 8|*.c", "GNU Unifont .hex|*.hex",
                                "Картинка с глифами|*.png"}));
  EXPECT_EQ(platform.saveChoiceRequests[0].presetName, "5x7_4_.bdf");
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_TRUE(platform.replaceQuestions.empty());
  const std::string path = chosen + GetParam().extension;
  EXPECT_EQ(ws.files.SaveFileName, path);
  EXPECT_EQ(ReadBytes(path), GetParam().bytes(ws.font, "my_font"));
  // A C source comes with its header, and only it.
  const bool source = GetParam().companion != nullptr;
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), source ? 2 : 1);
  if (source) {
    EXPECT_EQ(ReadBytes(chosen + ".h"), GetParam().companion(ws.font, "my_font"));
  }
  // The editor wrote it, not the converter.
  EXPECT_EQ(ReadBytes(path).find("rastrion-convert"), std::string::npos);
  if (kind.family == FileFamily::CFont) {
    EXPECT_NE(ReadBytes(path).find("Written by rastrion."), std::string::npos);
  }
}

// A ".h" typed while the MAX7219 filter is chosen stays MAX7219; a set of
// more than 8 rows is refused with the reason, and nothing is written.
TEST_F(FontFiles, AMax7219ExportKeepsItsFilterAndRefusesATallSet) {
  MakeSet();
  platform.saveChoiceAnswers.push_back(Platform::SaveChoice{dir + "/m.h", 3});
  AnswerWholeSet();
  editor.ExportFont();
  EXPECT_NE(ReadBytes(dir + "/m.h").find("setFont(m)"), std::string::npos);
  DiscardWhenAsked();
  editor.NewSet("5", "12", "4", false);
  platform.saveChoiceAnswers.push_back(Platform::SaveChoice{dir + "/tall.h", 3});
  editor.ExportFont();
  EXPECT_EQ(platform.errors,
            std::vector<std::string>{"Для MAX7219 нужно не больше 8 строк, в наборе 12"});
  EXPECT_FALSE(fs::exists(dir + "/tall.h"));
}

// The header a C source brings replaces a file only when the user agrees,
// and a "no" writes neither.
TEST_F(FontFiles, AHeaderBesideTheCSourceIsAskedAbout) {
  MakeSet();
  WriteBytes(dir + "/f.h", "mine");
  platform.saveChoiceAnswers.push_back(Platform::SaveChoice{dir + "/f.c", 2});
  AnswerWholeSet();
  platform.replaceAnswers.push_back(false);
  editor.ExportFont();
  EXPECT_EQ(platform.replaceQuestions, std::vector<std::string>{dir + "/f.h"});
  EXPECT_EQ(ReadBytes(dir + "/f.h"), "mine");
  EXPECT_FALSE(fs::exists(dir + "/f.c"));
  platform.saveChoiceAnswers.push_back(Platform::SaveChoice{dir + "/f.c", 2});
  AnswerWholeSet();
  platform.replaceAnswers.push_back(true);
  editor.ExportFont();
  EXPECT_NE(ReadBytes(dir + "/f.h").find("extern const unsigned char f[] PROGMEM;"),
            std::string::npos);
  EXPECT_TRUE(fs::exists(dir + "/f.c"));
}

// A C source and its header build only together: when the header cannot be
// written (a folder in its place), the source already there is not replaced.
TEST_F(FontFiles, ACSourceWhoseHeaderCannotBeWrittenStaysAsItWas) {
  MakeSet();
  WriteBytes(dir + "/f.c", "old source");
  fs::create_directory(dir + "/f.h");
  platform.saveChoiceAnswers.push_back(Platform::SaveChoice{dir + "/f.c", 2});
  AnswerWholeSet();
  platform.replaceAnswers = {true, true};
  editor.ExportFont();
  EXPECT_EQ(platform.replaceQuestions, (std::vector<std::string>{dir + "/f.c", dir + "/f.h"}));
  EXPECT_EQ(ReadBytes(dir + "/f.c"), "old source");
  EXPECT_TRUE(fs::is_directory(dir + "/f.h"));
  EXPECT_EQ(platform.errors, std::vector<std::string>{"Не удалось записать файл «" + dir +
                                                      "/f.h»: это не обычный файл, а папка; «" +
                                                      dir + "/f.c» не изменён"});
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"f.c", "f.h"}));
}

// The names of an imported font stay with the set through its edits into a
// BDF export; whatever replaces the set takes them away, and its undo
// brings them back. A set file does not keep them.
TEST_F(FontFiles, ABdfExportKeepsTheNamesOfTheFontImportedUntilTheSetIsReplaced) {
  MakeSet();
  Workspace source;
  source.font.X = 6;
  source.font.Y = 9;
  FillRandomly(source.font.GlyphSet, 8);
  const FontNames names{"B&H", "Lucida-Sans", "These \"glyphs\" are unencumbered"};
  WriteBytes(dir + "/source.bdf", WriteBdfFile(source.font, "unused", names));
  const std::string lines = "FONT -B&H-Lucida_Sans-Medium-R-Normal--9-90-72-72-C-60-ISO10646-1\n";
  const std::string properties = "FOUNDRY \"B&H\"\nFAMILY_NAME \"Lucida-Sans\"\n";
  const std::string copyright = "COPYRIGHT \"These \"\"glyphs\"\" are unencumbered\"\n";
  auto exported = [&](const std::string& name) {
    platform.saveChoiceAnswers.push_back(Platform::SaveChoice{dir + "/" + name, 0});
    editor.ExportFont();
    return ReadBytes(dir + "/" + name);
  };

  platform.openAnswers.push_back(dir + "/source.bdf");
  DiscardWhenAsked();
  editor.ImportFont();
  ASSERT_TRUE(platform.errors.empty()) << platform.errors[0];
  EXPECT_EQ(ws.source.Names, names);
  editor.SelectTableCell(1, 0, false);
  editor.PressDot(2, 3, false);
  editor.StoreGlyph();
  const std::string edited = exported("edited.bdf");
  EXPECT_EQ(edited, WriteBdfFile(ws.font, "edited", names));
  for (const std::string& line : {lines, properties, copyright})
    EXPECT_NE(edited.find(line), std::string::npos) << line;

  DiscardWhenAsked();
  editor.NewSet("6", "9", "256", false);
  EXPECT_EQ(exported("fresh.bdf"), WriteBdfFile(ws.font, "fresh"));
  editor.history().stack().undo();
  EXPECT_EQ(ws.source.Names, names) << "the undo of the new set";

  platform.saveAnswers.push_back(dir + "/edited.sam");
  editor.SaveSet();
  EXPECT_EQ(ws.source.Names, names) << "a save changes nothing";
  editor.LoadSetFrom(dir + "/edited.sam");
  EXPECT_EQ(ws.source.Names, FontNames{});
  EXPECT_EQ(exported("loaded.bdf"), WriteBdfFile(ws.font, "loaded"));
  EXPECT_TRUE(platform.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FontExport,
    ::testing::Values(ExportRow{"Bdf", 0, ".bdf", WriteBdfFile},
                      ExportRow{"Gfx", 1, ".h", EditorGfx},
                      ExportRow{"CArray", 2, ".c",
                                [](const Font& font, const std::string& name) {
                                  return WriteCArray(font, name, false, "rastrion");
                                },
                                [](const Font& font, const std::string& name) {
                                  return WriteCArrayDeclarations(font, name, "rastrion");
                                }},
                      ExportRow{"U8g2", 5, ".c",
                                [](const Font& font, const std::string& name) {
                                  return WriteU8g2Font(font, name, "rastrion", false);
                                },
                                [](const Font&, const std::string& name) {
                                  return WriteU8g2Declaration(name, "rastrion");
                                }},
                      ExportRow{"Max7219", 3, ".h",
                                [](const Font& font, const std::string& name) {
                                  return WriteMax7219Font(font, name, "rastrion");
                                }},
                      ExportRow{"Lvgl", 7, ".c",
                                [](const Font& font, const std::string& name) {
                                  return WriteLvglFont(font, name, "rastrion");
                                }},
                      ExportRow{"Lvgl8", 8, ".c",
                                [](const Font& font, const std::string& name) {
                                  return WriteLvglFont(font, name, "rastrion", 8);
                                }},
                      ExportRow{"PictureSheet", 10, ".png",
                                [](const Font& font, const std::string&) {
                                  return WritePictureSheet(font, {});
                                }}),
    [](const testing::TestParamInfo<ExportRow>& info) { return std::string(info.param.name); });

TEST_F(FontFiles, AnAppendedExtensionAsksBeforeReplacingAndACancelWritesNothing) {
  MakeSet();
  const std::string chosen = dir + "/font";
  WriteBytes(chosen + ".h", "old");

  platform.saveChoiceAnswers.push_back(Platform::SaveChoice{chosen, 1});
  AnswerWholeSet();
  platform.replaceAnswers.push_back(false);
  editor.ExportFont();
  EXPECT_EQ(platform.replaceQuestions, std::vector<std::string>{chosen + ".h"});
  EXPECT_EQ(ReadBytes(chosen + ".h"), "old");

  platform.saveChoiceAnswers.push_back(Platform::SaveChoice{chosen, 1});
  AnswerWholeSet();
  platform.replaceAnswers.push_back(true);
  editor.ExportFont();
  EXPECT_EQ(ReadBytes(chosen + ".h"), EditorGfx(ws.font, "font"));

  // Named with its extension, the question is about that very file.
  platform.replaceQuestions.clear();
  platform.saveChoiceAnswers.push_back(Platform::SaveChoice{chosen + ".h", 1});
  AnswerWholeSet();
  platform.replaceAnswers.push_back(true);
  editor.ExportFont();
  EXPECT_EQ(platform.replaceQuestions, std::vector<std::string>{chosen + ".h"});

  platform.saveChoiceAnswers.push_back(std::nullopt);
  editor.ExportFont();
  EXPECT_EQ(ws.files.SaveFileName, "");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  EXPECT_TRUE(platform.errors.empty());
}

// A name typed with an offered extension chooses that kind whatever the
// filter, and the one question is about that file.
TEST_F(FontFiles, ATypedExtensionChoosesTheKind) {
  MakeSet();
  const struct {
    const char* typed;
    int filter;
    std::string (*bytes)(const Font&, const std::string& name);
  } rows[] = {
      {"existing.c", 1,
       [](const Font& w, const std::string& n) { return WriteCArray(w, n, false, "rastrion"); }},
      {"existing.bdf", 2, WriteBdfFile},
      {"existing.h", 0, EditorGfx},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed);
    const std::string path = dir + "/" + row.typed;
    WriteBytes(path, "old");
    platform.replaceQuestions.clear();
    platform.saveChoiceAnswers.push_back(Platform::SaveChoice{path, row.filter});
    if (!path.ends_with(".bdf")) AnswerWholeSet();
    platform.replaceAnswers.push_back(true);
    editor.ExportFont();
    EXPECT_EQ(platform.replaceQuestions, std::vector<std::string>{path});
    EXPECT_EQ(ReadBytes(path), row.bytes(ws.font, "existing"));
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3)
      << "no existing.c.h or the like";
}

// The proposed name is the set's own file's, and the kind last chosen is
// offered first.
TEST_F(FontFiles, TheProposalFollowsTheSetFileAndTheLastKind) {
  MakeSet();
  platform.saveAnswers.push_back(dir + "/myfont.sam");
  editor.SaveSet();
  platform.saveChoiceAnswers.push_back(Platform::SaveChoice{dir + "/myfont", 2});
  AnswerWholeSet();
  editor.ExportFont();
  platform.saveChoiceAnswers.push_back(std::nullopt);
  editor.ExportFont();
  ASSERT_EQ(platform.saveChoiceRequests.size(), 2u);
  EXPECT_EQ(platform.saveChoiceRequests[0].presetName, "myfont.bdf");
  EXPECT_EQ(platform.saveChoiceRequests[0].chosen, 0);
  EXPECT_EQ(platform.saveChoiceRequests[1].presetName, "myfont.c");
  EXPECT_EQ(platform.saveChoiceRequests[1].chosen, 2);
  EXPECT_TRUE(fs::exists(dir + "/myfont.c"));
}

// A part of the set chosen in the export is what the file holds, and it is
// proposed again, within the set; the whole set writes what an export
// without a choice writes, and a cancel writes nothing.
TEST_F(FontFiles, TheChosenCodesAreWrittenAndProposedNext) {
  editor.NewSet("5", "7", "256", false);
  platform.saveChoiceAnswers.push_back(Platform::SaveChoice{dir + "/text.h", 1});
  platform.rangeAnswers.push_back(CodeRange{32, 126});
  editor.ExportFont();
  EXPECT_EQ(ReadBytes(dir + "/text.h"),
            WriteGfxFont(ws.font, "text", "rastrion", false, CodeRange{32, 126}));

  editor.NewSet("5", "7", "100", false);
  platform.saveChoiceAnswers.push_back(Platform::SaveChoice{dir + "/part.c", 2});
  platform.rangeAnswers.push_back(std::nullopt);
  editor.ExportFont();
  EXPECT_FALSE(fs::exists(dir + "/part.c"));
  EXPECT_EQ(ws.files.SaveFileName, dir + "/text.h");

  platform.saveChoiceAnswers.push_back(Platform::SaveChoice{dir + "/whole.c", 2});
  AnswerWholeSet();
  editor.ExportFont();
  EXPECT_EQ(ReadBytes(dir + "/whole.c"), WriteCArray(ws.font, "whole", false, "rastrion"));
  platform.saveChoiceAnswers.push_back(Platform::SaveChoice{dir + "/again.c", 2});
  platform.rangeAnswers.push_back(std::nullopt);
  editor.ExportFont();

  ASSERT_EQ(platform.rangeRequests.size(), 4u);
  EXPECT_EQ(platform.rangeRequests[0].proposed, (CodeRange{0, 255}));
  EXPECT_EQ(platform.rangeRequests[1].proposed, (CodeRange{32, 99}));
  EXPECT_EQ(platform.rangeRequests[1].glyphCount, 100);
  EXPECT_EQ(platform.rangeRequests[3].proposed, (CodeRange{0, 99}));
  EXPECT_TRUE(platform.errors.empty());
}

// The largest set's BDF under `ulimit -f 20`: the save fails with the
// system's reason and the old file stays.
TEST_F(FontFiles, AFailedExportKeepsTheOldFile) {
  editor.NewSet("16", "16", "256", false);
  const std::string path = dir + "/big.bdf";
  WriteBytes(path, "old");
  platform.saveChoiceAnswers.push_back(Platform::SaveChoice{path, 0});
  platform.replaceAnswers.push_back(true);

  const auto oldHandler = std::signal(SIGXFSZ, SIG_DFL);
  IgnoreFileSizeLimitSignal();
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 20 * 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  editor.ExportFont();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  ASSERT_GT(WriteBdfFile(ws.font, "big").size(), 20u * 1024);
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0], "Не удалось записать файл «" + path + "»: " + std::strerror(EFBIG));
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace

namespace {

DotMatrix DotsFrom5x7(const std::vector<std::string>& rows) {
  DotMatrix dots{};
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 5; ++c) dots[c][r] = rows[r][c] == '#';
  return dots;
}

// A set file of 128 glyphs of 5 x 7 whose 'A' is `a` (rows of '#' and '.').
std::string SetFileWithA(const std::vector<std::string>& a) {
  Font font;
  font.X = 5;
  font.Y = 7;
  font.KS = 128;
  font.GlyphSet['A'] = DotsFrom5x7(a);
  return WriteSetFile(font);
}

// A Unicode set is exported whole as BDF, a C source, u8g2 (within U+FFFF)
// or an LVGL font, without a range question; a kind indexed by a byte, the
// HEX save too, asks for the page to go through, and a cancel there writes
// nothing; every other kind refuses it as the converter does, before any
// dialog for its file and
// writing nothing.
TEST_F(FontFiles, AUnicodeSetIsExportedWholeOrRefusedWithWhatTakesIt) {
  MakeSet();
  ws.font.MakeUnicode({0x41, 0x410, 0x1F600});
  ws.font.GlyphSet[1][2][3] = 1;
  const std::vector<const FormatRow*> kinds = [] {
    std::vector<const FormatRow*> rows;
    for (const FormatRow& row : Formats())
      if (row.shownName) rows.push_back(&row);
    return rows;
  }();
  ASSERT_EQ(kinds.size(), 11u);
  // In the dialog's order: BDF, GFX, C source, MAX7219, HD44780, u8g2, u8x8, LVGL 9 and 8,
  // GNU Unifont .hex, the picture sheet.
  for (int k = 0; k < 11; ++k) {
    SCOPED_TRACE(kinds[k]->shownName);
    const std::string stem = dir + "/u" + std::to_string(k);
    platform.saveChoiceAnswers.push_back(Platform::SaveChoice{stem, k});
    platform.errors.clear();
    // GFX, MAX7219, HD44780, u8x8 and the picture sheet ask; the C source keeps its
    // table of characters.
    const bool asked = k == 1 || k == 3 || k == 4 || k == 6 || k == 10;
    if (asked) platform.exportPageAnswers.push_back(std::nullopt);
    editor.ExportFont();
    EXPECT_TRUE(platform.rangeRequests.empty());
    const std::string path = stem + kinds[k]->extension;
    if (k == 0 || k == 2 || k == 7 || k == 8) {
      EXPECT_TRUE(platform.errors.empty());
      OutputOptions options;
      options.name = "u" + std::to_string(k);
      options.program = "rastrion";
      EXPECT_EQ(ReadBytes(path), kinds[k]->write(ws.font, options));
      continue;
    }
    EXPECT_FALSE(fs::exists(path));
    if (asked) {
      ASSERT_EQ(platform.exportPageRequests.size(), 1u);
      EXPECT_EQ(platform.exportPageRequests[0].format, kinds[k]->shownName);
      platform.exportPageRequests.clear();
      EXPECT_TRUE(platform.errors.empty());
      continue;
    }
    // u8g2 takes a Unicode set, but keys a glyph by 16 bits; a .hex holds 8x16 or 16x16.
    ASSERT_TRUE(k == 5 || k == 9);
    EXPECT_EQ(platform.errors,
              std::vector<std::string>{
                  k == 5 ? "Символы после U+FFFF u8g2 не хранит: в наборе есть U+1F600"
                         : "В .hex Unifont пишутся наборы 8x16 и 16x16, а не 5x7"});
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 5);
  // Within the plane u8g2 writes it, with its header.
  ws.font.MakeUnicode({0x41, 0x410, 0xFFFD});
  ws.font.GlyphSet[1][2][3] = 1;
  platform.saveChoiceAnswers.push_back(Platform::SaveChoice{dir + "/u8g2", 5});
  platform.errors.clear();
  editor.ExportFont();
  EXPECT_TRUE(platform.errors.empty());
  OutputOptions options;
  options.name = "u8g2";
  options.program = "rastrion";
  EXPECT_EQ(ReadBytes(dir + "/u8g2.c"), kinds[5]->write(ws.font, options));
  EXPECT_TRUE(fs::exists(dir + "/u8g2.h"));
  fs::remove(dir + "/u8g2.c"), fs::remove(dir + "/u8g2.h");
  platform.errors.clear();
  platform.exportPageAnswers.push_back(std::nullopt);
  editor.SaveHex();
  EXPECT_EQ(platform.exportPageRequests.size(), 1u);
  EXPECT_TRUE(platform.saveRequests.empty());
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 5);
}

}  // namespace

// After a load, an import or a new set the grid shows the current glyph of
// the set now in force, and nothing is unsaved: a store or the quit's
// "Сохранить" must not write the old set's glyph over the new one's.
TEST_F(FontFiles, AReplacedSetShowsItsOwnGlyphAndNothingIsUnsaved) {
  const std::vector<std::string> oldA = {"#....", "#....", "#....", "#....",
                                         "#....", "#....", "#####"};
  const std::vector<std::string> newA = {"..#..", ".#.#.", "#...#", "#####",
                                         "#...#", "#...#", "#...#"};
  const std::string oldSet = dir + "/old.sam";
  const std::string newSet = dir + "/new.sam";
  const std::string bdf = dir + "/a.bdf";
  const std::string otb = dir + "/a.otb";
  WriteBytes(oldSet, SetFileWithA(oldA));
  WriteBytes(newSet, SetFileWithA(newA));
  WriteBytes(bdf, OneGlyphBdf(5, 7));
  // A glyph at code 0, the current glyph of the empty editor (Terminus has one).
  const std::string zero = dir + "/zero.bdf";
  std::string zeroBdf = OneGlyphBdf(5, 7);
  zeroBdf.replace(zeroBdf.find("CHARS 1"), 7, "CHARS 2");
  zeroBdf.replace(zeroBdf.find("ENDFONT"), 7,
                  "STARTCHAR zero\nENCODING 0\nSWIDTH 500 0\nDWIDTH 5 0\nBBX 5 7 0 0\nBITMAP\n"
                  "F8\n88\n88\n88\n88\n88\nF8\nENDCHAR\nENDFONT");
  WriteBytes(zero, zeroBdf);
  ASSERT_EQ(
      std::system(
          (std::string(RASTRION_FONTTOSFNT) + " -o " + otb + " " + bdf + " 2>/dev/null").c_str()),
      0);
  Font newFont;
  newFont.X = 5;
  newFont.Y = 7;
  newFont.KS = 128;
  newFont.GlyphSet['A'] = DotsFrom5x7(newA);
  const std::string hex = dir + "/new.heh";
  WriteBytes(hex, WriteHexFile(newFont));
  ChosenFont mono;
  mono.face = "DejaVu Sans Mono";
  mono.pixelSize = 7;

  enum class Start { EmptyEditor, SetWithAChosen };
  const struct {
    const char* name;
    Start start;
    std::function<void(Editor&, ScriptedPlatform&)> replace;
  } rows[] = {
      {"a set loaded", Start::SetWithAChosen,
       [&](Editor& e, ScriptedPlatform& p) {
         p.openAnswers.push_back(newSet);
         e.LoadSet();
       }},
      {"a HEX file loaded", Start::SetWithAChosen,
       [&](Editor& e, ScriptedPlatform& p) {
         p.openAnswers.push_back(hex);
         e.LoadHex();
       }},
      {"a BDF imported in the set's page", Start::SetWithAChosen,
       [&](Editor& e, ScriptedPlatform& p) {
         p.openAnswers.push_back(bdf);
         e.ImportFont();
       }},
      {"a new set filled from a font", Start::SetWithAChosen,
       [&](Editor& e, ScriptedPlatform& p) {
         p.fontAnswers.push_back(mono);
         e.NewSet("5", "7", "128", true);
       }},
      {"a BDF with a glyph at code 0 imported into the empty editor", Start::EmptyEditor,
       [&](Editor& e, ScriptedPlatform& p) {
         p.openAnswers.push_back(zero);
         e.ImportFont();
       }},
      {"an OTB imported into the empty editor", Start::EmptyEditor,
       [&](Editor& e, ScriptedPlatform& p) {
         p.openAnswers.push_back(otb);
         e.ImportFont();
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Workspace w;
    ScriptedPlatform p;
    Editor e(w, p);
    if (row.start == Start::SetWithAChosen) {
      p.openAnswers.push_back(oldSet);
      e.LoadSet();
      e.SelectTableCell('A' % 16, 'A' / 16, false);
      ASSERT_EQ(PictureOfDots(w.edit.EditMatrix, 5, 7), PictureOfDots(DotsFrom5x7(oldA), 5, 7));
    }
    row.replace(e, p);
    ASSERT_TRUE(p.errors.empty()) << p.errors.front();
    const int g = w.edit.CurrentGlyph;
    EXPECT_EQ(PictureOfDots(w.edit.EditMatrix, w.font.X, w.font.Y),
              PictureOfDots(w.font.GlyphSet[g], w.font.X, w.font.Y));
    EXPECT_FALSE(e.GridHoldsUnstoredDots());
    EXPECT_FALSE(e.IsModified());
    EXPECT_TRUE(e.MayDiscardWork()) << "nothing to ask before quitting";
    EXPECT_EQ(p.saveChangesQuestions, 0);
    const DotMatrix inSet = w.font.GlyphSet[g];
    e.StoreGlyph();
    EXPECT_EQ(PictureOfDots(w.font.GlyphSet[g], w.font.X, w.font.Y),
              PictureOfDots(inSet, w.font.X, w.font.Y))
        << "a store keeps the set's glyph";
  }
}
