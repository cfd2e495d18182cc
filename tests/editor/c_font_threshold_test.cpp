// "Импорт шрифта..." of an LVGL C font of several bits a pixel: the
// threshold asked and its dots taken; a font of one bit asks nothing; a
// cancel leaves the set as it was.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "editor.h"
#include "glyph_picture.h"
#include "scripted_platform.h"
#include "workspace_compare.h"

namespace {

namespace fs = std::filesystem;

// lv_font_conv's shape of a font of one glyph, 'A', its box w x 2 on the
// baseline of a line of 4, the bitmap's bytes given.
std::string LvglFont(int bpp, const std::string& bytes, int w) {
  return "#include \"lvgl.h\"\n"
         "static LV_ATTRIBUTE_LARGE_CONST const uint8_t glyph_bitmap[] = {" +
         bytes +
         "};\n"
         "static const lv_font_fmt_txt_glyph_dsc_t glyph_dsc[] = {\n"
         "    {.bitmap_index = 0, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0},\n"
         "    {.bitmap_index = 0, .adv_w = 64, .box_w = " +
         std::to_string(w) +
         ", .box_h = 2, .ofs_x = 0, .ofs_y = 0}\n};\n"
         "static const lv_font_fmt_txt_cmap_t cmaps[] = {\n"
         "    {.range_start = 65, .range_length = 1, .glyph_id_start = 1, .unicode_list = NULL,\n"
         "     .glyph_id_ofs_list = NULL, .list_length = 0,\n"
         "     .type = LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY}\n};\n"
         "static const lv_font_fmt_txt_dsc_t font_dsc = {\n"
         "    .glyph_bitmap = glyph_bitmap, .glyph_dsc = glyph_dsc, .cmaps = cmaps,\n"
         "    .kern_dsc = NULL, .kern_scale = 0, .cmap_num = 1, .bpp = " +
         std::to_string(bpp) +
         ",\n    .kern_classes = 0, .bitmap_format = 0};\n"
         "const lv_font_t f = {\n"
         "    .get_glyph_dsc = lv_font_get_glyph_dsc_fmt_txt,\n"
         "    .get_glyph_bitmap = lv_font_get_bitmap_fmt_txt,\n"
         "    .line_height = 4, .base_line = 1, .dsc = &font_dsc};\n";
}

// 4 bits a pixel: 15 0 8 0 over 0 7 0 0, opacities 255 0 136 0 and 0 119 0 0.
const std::string kFourBits = LvglFont(4, "0xF0, 0x80, 0x07, 0x00", 4);

class CFontThreshold : public ::testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    dir = (fs::path(testing::TempDir()) / ("editor_c_font_threshold_" + std::to_string(getpid())) /
           info->name())
              .string();
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A 5 x 7 set of 4 glyphs with a dot stored: the work the import replaces.
    editor.NewSet("5", "7", "4", false);
    editor.SelectTableCell(1, 0, false);
    editor.PressDot(2, 3, false);
    editor.StoreGlyph();
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string Written(const std::string& name, const std::string& source) {
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << source;
    return path;
  }
  // The import of path; the question before the set is replaced is
  // answered "Не сохранять".
  void Import(const std::string& path) {
    if (editor.IsModified() || editor.GridHoldsUnstoredDots())
      platform.saveChangesAnswers.push_back(Platform::UnsavedWork::Discard);
    platform.openAnswers.push_back(path);
    editor.ImportFont();
  }
  int Steps() const { return editor.history().stack().count(); }

  std::string dir;
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor{ws, platform};
};

TEST_F(CFontThreshold, EachThresholdGivesItsDotsAndIsProposedNext) {
  const std::string path = Written("four.c", kFourBits);
  const struct {
    int answer;
    int proposed;          // the default at first, then the last answer
    const char* glyph65;   // its 4 x 4 cell
  } rows[] = {
      {128, 128, "....\n#.#.\n....\n...."},
      {119, 128, "....\n#.#.\n.#..\n...."},
      {200, 119, "....\n#...\n....\n...."},
      {0, 200, "....\n#.#.\n.#..\n...."},
      {255, 0, "....\n#...\n....\n...."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.answer);
    platform.thresholdRequests.clear();
    platform.messages.clear();
    const int steps = Steps();
    platform.thresholdAnswers.push_back(row.answer);
    Import(path);
    EXPECT_EQ(platform.thresholdRequests,
              (std::vector<ScriptedPlatform::ThresholdRequest>{{4, row.proposed}}));
    EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();
    EXPECT_EQ(Steps(), steps + 1) << "one undo step";
    ASSERT_EQ(ws.font.X, 4);
    ASSERT_EQ(ws.font.Y, 4);
    EXPECT_EQ(PictureOfDots(ws.font.GlyphSet['A'], 4, 4), row.glyph65);
    // The note names the threshold the dots came through.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].find(" " + std::to_string(row.answer) + " "),
              std::string::npos)
        << platform.messages[0];
  }
}

TEST_F(CFontThreshold, AFontOfOneBitAPixelAsksNothing) {
  // ### over .#. packed on: 111 010.
  Import(Written("one.c", LvglFont(1, "0xE8", 3)));
  EXPECT_TRUE(platform.thresholdRequests.empty());
  EXPECT_TRUE(platform.errors.empty()) << platform.errors.front();
  EXPECT_EQ(PictureOfDots(ws.font.GlyphSet['A'], 4, 4), "....\n###.\n.#..\n....");
}

TEST_F(CFontThreshold, ACancelKeepsTheSetAndRecordsNoStep) {
  const Workspace before = ws;
  const int steps = Steps();
  platform.thresholdAnswers.push_back(std::nullopt);
  Import(Written("four.c", kFourBits));
  EXPECT_EQ(platform.thresholdRequests.size(), 1u);
  EXPECT_EQ(WorkspaceDifference(ws, before), "");
  EXPECT_EQ(Steps(), steps);
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_TRUE(platform.messages.empty());
  // The next font is proposed the default still.
  platform.thresholdAnswers.push_back(std::nullopt);
  Import(Written("four.c", kFourBits));
  ASSERT_EQ(platform.thresholdRequests.size(), 2u);
  EXPECT_EQ(platform.thresholdRequests[1].proposed, 128);
}

}  // namespace
