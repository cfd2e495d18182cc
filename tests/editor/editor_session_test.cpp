// A session of commands on the editor alone, without any window: what each
// command reports, the Workspace it leaves and the bytes it writes.

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "editor.h"
#include "glyph_picture.h"
#include "io/file_io.h"
#include "scripted_platform.h"

namespace {

std::string ReadTestData(const std::string& name) {
  std::ifstream in(std::string(RASTRION_TEST_DATA) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::initializer_list<std::string_view> kLetterA = {".###.", "#...#", "#...#", "#####",
                                                          "#...#", "#...#", "#...#"};

TEST(EditorSessionTest, NewSetDrawStoreCopyResizeAndSave) {
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor(ws, platform);
  int before = 0, after = 0, emitted = 0;
  editor.beforeCommand = [&] { ++before; };
  editor.afterCommand = [&](const Change&) { ++after; };
  QObject::connect(&editor, &Editor::changed, [&](const Change&) { ++emitted; });

  Change change = editor.NewSet("5", "7", "4", false);
  EXPECT_TRUE(change.newSet && change.ViewsStartOver() && change.facts.available);
  EXPECT_TRUE(change.facts.shape && change.facts.view && change.facts.panel);
  EXPECT_EQ(ws.panel.Count, "4");
  EXPECT_EQ(ws.view.ModeName, "5x7_4_VLS.heh");
  EXPECT_EQ(ws.tool.ActiveTool, Tool::Point);

  // A store before any selection does nothing.
  change = editor.StoreGlyph();
  EXPECT_FALSE(change.storedGlyph.has_value());

  change = editor.SelectTableCell(0, 0, false);
  ASSERT_TRUE(change.choice.has_value());
  EXPECT_TRUE(change.choice->loadsGrid && change.choice->rowChosen);
  const DotMatrix letterA = DotsFromPicture(kLetterA);
  for (int c = 0; c < 5; ++c)
    for (int r = 0; r < 7; ++r)
      if (letterA[c][r] == 1) {
        change = editor.PressDot(c, r, false);
        ASSERT_EQ(change.facts.oneGridCell, (Cell{c, r}));
      }
  // Outside the matrix no dot is set and nothing repaints.
  change = editor.PressDot(5, 0, false);
  EXPECT_FALSE(change.facts.oneGridCell.has_value() || change.facts.gridDots);
  change = editor.StoreGlyph();
  EXPECT_EQ(change.storedGlyph, 0);
  EXPECT_EQ(PictureOfDots(ws.font.GlyphSet[0], 5, 7), PictureOfDots(letterA, 5, 7));

  // The right button on glyph 0 starts a copy of it; glyph 1, chosen next,
  // is only the target: the grid keeps A.
  change = editor.SelectTableCell(0, 0, true);
  EXPECT_TRUE(change.facts.copyStarted);
  EXPECT_TRUE(ws.edit.CopyMode);
  change = editor.SelectTableCell(1, 0, false);
  EXPECT_FALSE(change.choice->loadsGrid);
  EXPECT_FALSE(change.facts.gridDots);
  change = editor.StoreGlyph();
  EXPECT_EQ(change.storedGlyph, 1);
  EXPECT_FALSE(change.facts.copyStarted);
  EXPECT_FALSE(ws.edit.CopyMode);
  EXPECT_EQ(PictureOfDots(ws.font.GlyphSet[1], 5, 7), PictureOfDots(letterA, 5, 7));

  // Glyph 1 emptied again: selected, cleared, stored.
  editor.SelectTableCell(1, 0, false);
  EXPECT_TRUE(editor.ClearGlyph().facts.gridDots);
  editor.StoreGlyph();
  EXPECT_EQ(ws.font.GlyphSet[1], DotMatrix{});

  // A step of X redraws grid and table and reloads the stored glyph.
  change = editor.StepWidth(+1);
  EXPECT_EQ(ws.panel.Width, "6");
  EXPECT_TRUE(change.facts.sizes && change.facts.panel);
  EXPECT_EQ(ws.font.X, 6);
  EXPECT_TRUE(editor.StepWidth(-1).facts.sizes);
  EXPECT_EQ(ws.font.X, 5);

  QTemporaryDir dir;
  const std::string hexPath = QDir(dir.path()).filePath("out.heh").toStdString();
  const std::string setPath = QDir(dir.path()).filePath("out.sam").toStdString();
  platform.saveAnswers.push_back(hexPath);
  platform.saveAnswers.push_back(setPath);
  editor.SaveHex();
  editor.SaveSet();
  ASSERT_EQ(platform.saveRequests.size(), 2u);
  EXPECT_EQ(platform.saveRequests[0].presetName, "5x7_4_VLS_HEX_.heh");
  EXPECT_EQ(platform.saveRequests[1].presetName, "out.sam") << "the set is named by its HEX file";
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(ReadWholeFile(hexPath).bytes, ReadTestData("letter_a_5x7_4_VLS.heh"));
  EXPECT_EQ(ReadWholeFile(setPath).bytes, ReadTestData("letter_a_5x7_4.sam"));

  // Every command passed the one place a history will hook into.
  EXPECT_EQ(before, after);
  EXPECT_EQ(before, emitted);
  EXPECT_EQ(before, 33);
}

TEST(EditorSessionTest, RefusedCommandsShowTheirMessageAndChangeNothing) {
  Workspace ws;
  ScriptedPlatform platform;
  Editor editor(ws, platform);
  std::vector<Change> reports;
  QObject::connect(&editor, &Editor::changed, [&](const Change& c) { reports.push_back(c); });
  const Workspace start = ws;

  // The window that asked clears the refused field before the message.
  std::vector<std::string> cleared;
  Editor::NewSetForm form;
  form.clearField = [&](int field) {
    cleared.push_back(std::to_string(field) + " after " + std::to_string(platform.messages.size()));
  };
  editor.NewSet("5", "65", "4", false, form);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FALSE(reports[0].facts.Any() || reports[0].newSet);
  EXPECT_EQ(cleared, std::vector<std::string>{"1 after 0"});
  EXPECT_EQ(platform.messages,
            std::vector<std::string>{"Значение Y должно быть не более 64 и не менее 3"});
  editor.EnterGlyphCount("300", [&] { cleared.push_back("count"); });
  EXPECT_EQ(cleared.back(), "count");
  editor.EnterGlyphCount("x");
  EXPECT_EQ(platform.errors, std::vector<std::string>{"«x» не является целым числом"});
  EXPECT_TRUE(ws == start);
}

}  // namespace
