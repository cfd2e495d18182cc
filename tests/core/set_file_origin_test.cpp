// The pen's column in the set file: written only when not 0, read back,
// refused out of its range with its line, and kept within the size.
#include <gtest/gtest.h>

#include "busy_font.h"
#include "font_compare.h"
#include "formats/set_file.h"

namespace {

// 4 glyphs of 5 by 7, one dot each; lines 1..31.
std::string Dots() {
  std::string text = "4\r\n5\r\n7\r\n";
  // Glyph g has its one dot in column 0 of row g, so no two glyphs are alike.
  for (int g = 0; g < 4; ++g)
    for (int r = 0; r < 7; ++r) text += r == g ? "10000\r\n" : "00000\r\n";
  return text;
}

TEST(SetFileOrigin, WrittenAfterTheBaselineOnlyWhenNotZeroAndReadBack) {
  Font font;
  ASSERT_EQ(ReadSetFile(font, Dots(), nullptr).status, ReadStatus::Loaded);
  const std::string plain = WriteSetFile(font);
  EXPECT_EQ(plain, Dots()) << "no block for the pen at column 0";
  font.SetOrigin(2);
  EXPECT_EQ(WriteSetFile(font), Dots() + "#rastrion 1\r\norigin 2\r\n");
  font.SetAscent(5);
  font.SetWidth(1, 3);
  const std::string bytes = WriteSetFile(font);
  EXPECT_EQ(bytes, Dots() + "#rastrion 1\r\nbaseline 5\r\norigin 2\r\nwidth 1 3\r\n");
  // The target starts with another size, count and metrics, so a value the reader left behind
  // would show up in the comparison.
  Font back = BusyFont(8, 8, 100, 3);
  ASSERT_EQ(ReadSetFile(back, bytes, nullptr).status, ReadStatus::Loaded);
  EXPECT_EQ(back.Origin(), 2);
  back.Layout = font.Layout;  // no part of a set file
  EXPECT_EQ(FontDifference(back, font), "");
  EXPECT_TRUE(StoredSet::Of(font).Matches(back));
  back.SetOrigin(1);
  EXPECT_FALSE(StoredSet::Of(font).Matches(back)) << "a moved pen is unsaved work";
  // "origin 0" says the default; the file reads as one without it.
  Font zero;
  ASSERT_EQ(ReadSetFile(zero, Dots() + "#rastrion 1\r\norigin 0\r\n", nullptr).status,
            ReadStatus::Loaded);
  EXPECT_EQ(zero.Origin(), 0);
  EXPECT_EQ(WriteSetFile(zero), Dots());
}

TEST(SetFileOrigin, OutsideTheCellOrTwiceRefusesTheFileWithItsLine) {
  const std::string block = Dots() + "#rastrion 1\r\n";  // line 32
  const struct {
    const char* name;
    std::string bytes;
    std::string message;
  } rows[] = {
      {"past the last column", block + "origin 5\r\n", "Строка 33: origin = 5 вне пределов 0..4"},
      {"not a number", block + "origin x\r\n", "Строка 33: ожидалось число, найдено «x»"},
      {"signed", block + "origin -1\r\n", "Строка 33: ожидалось число, найдено «-1»"},
      {"twice", block + "origin 1\r\norigin 1\r\n", "Строка 34: начало указано дважды"},
      {"without its number", block + "origin\r\n", "Строка 33: непонятная строка блока «origin»"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Font font = BusyFont(5, 7, 200, 77);
    const Font before = font;
    const ReadResult result = ReadSetFile(font, row.bytes, nullptr);
    EXPECT_EQ(result.status, ReadStatus::Failed);
    EXPECT_EQ(result.message, row.message);
    // The busy font must come out of the refusal as it went in, even where the first origin line
    // was good and the second one failed.
    EXPECT_EQ(FontDifference(font, before), "");
  }
}

TEST(SetFileOrigin, ACellNarrowedPastThePenTakesTheDefault) {
  Font font;
  font.X = 8;
  font.SetOrigin(5);
  // The 5 set before is there to be lost: a column out of range gives the default and does not
  // keep the old value.
  font.SetOrigin(8);
  EXPECT_EQ(font.Origin(), 0) << "column 8 is outside 0..7";
  font.SetOrigin(5);
  // Assigning X does not touch the metrics, so KeepMetricsWithinSize has to follow. Column 5 is
  // the last one of 0..5 and stays; at X = 5 the range ends at 4 and the pen goes back to 0.
  font.X = 6;
  font.KeepMetricsWithinSize();
  EXPECT_EQ(font.Metrics.Origin, 5);
  font.X = 5;
  font.KeepMetricsWithinSize();
  EXPECT_EQ(font.Metrics.Origin, 0);
  EXPECT_EQ(font.Origin(), 0);
}

}  // namespace
