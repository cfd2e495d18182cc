// A Unicode set exported in a kind that indexes glyphs by one byte: the page
// asked for, the set moved to it written, the characters left out counted.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "editor.h"
#include "font_compare.h"
#include "formats/c_array.h"
#include "formats/hex_file.h"
#include "formats/table.h"
#include "model/page_move.h"
#include "scripted_platform.h"

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Latin, the degree sign, Cyrillic, arrows and a few CJK characters, which no page has.
std::vector<char32_t> FirmwareChars() {
  std::vector<char32_t> chars;
  for (char32_t c = 0x20; c <= 0x7E; ++c) chars.push_back(c);
  chars.push_back(0xB0);
  for (char32_t c = 0x400; c <= 0x45F; ++c) chars.push_back(c);
  for (char32_t c = 0x2190; c <= 0x2193; ++c) chars.push_back(c);
  for (char32_t c = 0x4E00; c <= 0x4E07; ++c) chars.push_back(c);
  return chars;
}

Font MovedTo(const Font& font, CodePage page) {
  Font moved = font;
  TakePageMove(moved, page, MoveGlyphsToPage(font, page));
  return moved;
}

class ExportPage : public ::testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    dir = (fs::path(testing::TempDir()) / ("editor_export_page_" + std::to_string(getpid())) /
           info->name())
              .string();
    fs::remove_all(dir);
    fs::create_directories(dir);
    // 5 x 8: a size every kind indexed by a byte takes.
    editor.NewSet("5", "8", "4", false);
    ws.font.MakeUnicode(FirmwareChars());
    FillRandomly(ws.font.GlyphSet, 7);
  }
  void TearDown() override { fs::remove_all(dir); }

  int FilterOf(const char* shownName) {
    int filter = 0;
    for (const FormatRow& row : Formats()) {
      if (!row.shownName) continue;
      if (std::string(row.shownName) == shownName) return filter;
      ++filter;
    }
    ADD_FAILURE() << "no filter " << shownName;
    return -1;
  }

  std::string dir;
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor{ws, platform};
};

// Each kind: the question names it and lists the single-byte pages with the
// one keeping the most characters proposed; the file is the set moved to the
// chosen page as that kind writes it, the message counts what was left out,
// and the set stays Unicode. The next export proposes the page chosen.
TEST_F(ExportPage, EachKindIndexedByAByteWritesTheSetMovedToTheChosenPage) {
  struct Kind {
    const char* shownName;
    Format format;
  };
  const Kind kinds[] = {{"Adafruit GFX", Format::Gfx},
                        {"MAX7219 (MD_MAX72XX)", Format::Max7219},
                        {"HD44780", Format::Hd44780},
                        {"u8x8", Format::U8x8}};
  const Font before = ws.font;
  const std::vector<CodePage> pages = SingleBytePages();
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(std::count(pages.begin(), pages.end(), CodePage::None), 0);
  EXPECT_EQ(std::count(pages.begin(), pages.end(), CodePage::Unicode), 0);
  for (CodePage chosen : {CodePage::Koi8R, CodePage::Iso8859_1}) {
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(std::string(kind.shownName) + " " + CodePageName(chosen));
      const FormatRow& row = FormatRowOf(kind.format);
      const std::string stem =
          dir + "/k" + std::to_string(static_cast<int>(kind.format)) + CodePageName(chosen);
      const std::string name = stem.substr(stem.rfind('/') + 1);
      platform.saveChoiceAnswers.push_back(Platform::SaveChoice{stem, FilterOf(kind.shownName)});
      platform.exportPageAnswers.push_back(chosen);
      platform.exportPageRequests.clear();
      platform.messages.clear();
      editor.ExportFont();
      ASSERT_EQ(platform.exportPageRequests.size(), 1u);
      EXPECT_EQ(platform.exportPageRequests[0].format, kind.shownName);
      EXPECT_EQ(platform.exportPageRequests[0].pages, pages);
      // Latin, the degree sign and Cyrillic: Windows-1251 keeps them all,
      // then the page chosen last.
      const bool first = chosen == CodePage::Koi8R && kind.format == Format::Gfx;
      const CodePage proposed = first                        ? CodePage::Windows1251
                                : kind.format == Format::Gfx ? CodePage::Koi8R
                                                             : chosen;
      EXPECT_EQ(platform.exportPageRequests[0].proposed, proposed);
      EXPECT_TRUE(platform.errors.empty());

      OutputOptions options;
      options.name = CIdentifierOfFileName(stem + row.extension);
      options.program = "rastrion";
      const Font moved = MovedTo(before, chosen);
      EXPECT_EQ(ReadBytes(stem + row.extension), row.write(moved, options));
      if (row.writeCompanion) {
        EXPECT_EQ(ReadBytes(stem + row.companionExtension), row.writeCompanion(moved, options));
      }
      const int dropped = MoveGlyphsToPage(before, chosen).dropped;
      ASSERT_GT(dropped, 0);
      ASSERT_EQ(platform.messages.size(), 1u);
      EXPECT_TRUE(platform.messages[0].ends_with(": " + std::to_string(dropped)))
          << platform.messages[0];
      EXPECT_NE(platform.messages[0].find(CodePageTitle(chosen)), std::string::npos);
      EXPECT_TRUE(ws.font.IsUnicode());
      EXPECT_EQ(ws.font.Chars, before.Chars);
      EXPECT_TRUE(ws.font.GlyphSet.SharesAll(before.GlyphSet));
    }
  }
}

// The HEX save of a Unicode set asks too; a cancel asks for no file.
TEST_F(ExportPage, TheHexSaveWritesThroughThePageAndACancelWritesNothing) {
  platform.exportPageAnswers.push_back(std::nullopt);
  editor.SaveHex();
  EXPECT_TRUE(platform.saveRequests.empty());
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 0);

  const Font before = ws.font;
  platform.exportPageAnswers.push_back(CodePage::Cp866);
  platform.saveAnswers.push_back(dir + "/font");
  editor.SaveHex();
  ASSERT_EQ(platform.exportPageRequests.size(), 2u);
  EXPECT_EQ(platform.exportPageRequests[1].format, "HEX");
  ASSERT_EQ(platform.saveRequests.size(), 1u);
  const std::string extension = std::string(".") + HexKindText(before.Layout.hexKind);
  const Font moved = MovedTo(before, CodePage::Cp866);
  EXPECT_EQ(ReadBytes(dir + "/font" + extension), WriteHexFile(moved));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_TRUE(platform.messages[0].ends_with(
      ": " + std::to_string(MoveGlyphsToPage(before, CodePage::Cp866).dropped)));
  EXPECT_TRUE(ws.font.IsUnicode());
}

// Cancelled in the page question, an export asks nothing more and writes nothing.
TEST_F(ExportPage, ACancelOfThePageWritesNothing) {
  platform.saveChoiceAnswers.push_back(Platform::SaveChoice{dir + "/g", FilterOf("Adafruit GFX")});
  platform.exportPageAnswers.push_back(std::nullopt);
  editor.ExportFont();
  EXPECT_EQ(platform.exportPageRequests.size(), 1u);
  EXPECT_TRUE(platform.replaceQuestions.empty());
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 0);
}

}  // namespace
