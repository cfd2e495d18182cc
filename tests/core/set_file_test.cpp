/*
 * Checks the bytes WriteSetFile makes of a Font and what ReadSetFile makes of such bytes, good or
 * damaged. Most tests build a file with SetFileText, put a block of metrics, characters or absent
 * codes after its dot lines, and read it into a BusyFont, whose old contents would show if the
 * reader left them behind. The refusal tests copy the font first and compare it afterwards with
 * FontDifference, since a failed or declined read must change nothing. The message language is
 * shared by the tests: the one that switches it must put it back at its end, because the others
 * expect Russian texts without choosing a language.
 */
#include "formats/set_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "busy_font.h"
#include "font_compare.h"
#include "glyph_picture.h"
#include "round_trip_sides.h"
#include "text/char_list.h"
#include "text/language.h"
#include "text/line_reader.h"
#include "text/reader_text.h"

namespace {

// Binary mode keeps the CR LF pairs as they are stored, which the byte comparisons need. A file
// that cannot be opened is reported by name, but the function goes on and returns an empty string.
std::string ReadTestData(const std::string& name) {
  std::ifstream file(std::string(RASTRION_TEST_DATA) + "/" + name, std::ios::binary);
  EXPECT_TRUE(file) << name;
  return {std::istreambuf_iterator<char>(file), {}};
}

// The same picture as kLetterALines, which spells it in the digits of the file; change the two
// together.
const DotMatrix kLetterA = DotsFromPicture({
    ".###.",
    "#...#",
    "#...#",
    "#####",
    "#...#",
    "#...#",
    "#...#",
});

// Four glyphs of which just the first is drawn, so the files made from it also hold empty glyphs.
Font LetterASet() {
  Font ws;
  ws.X = 5;
  ws.Y = 7;
  ws.KS = 4;
  ws.GlyphSet[0] = kLetterA;
  return ws;
}

// A set file of KS glyphs of X by Y with the given dot lines, then empty glyphs.
std::string SetFileText(int ks, int x, int y, const std::vector<std::string>& first,
                        const char* lineEnd = "\r\n") {
  std::string text =
      std::to_string(ks) + lineEnd + std::to_string(x) + lineEnd + std::to_string(y) + lineEnd;
  // Dot line i belongs to row i % y of glyph i / y and stands on line i + 4 of the file, after the
  // three header lines. The lines of first are put in unchecked, so a test can pass lines that are
  // too short, too long or no dots at all; those beyond ks * y are dropped.
  for (int i = 0; i < ks * y; ++i)
    text += (i < static_cast<int>(first.size()) ? first[i] : std::string(x, '0')) + lineEnd;
  return text;
}

const std::vector<std::string> kLetterALines = {"01110", "10001", "10001", "11111",
                                                "10001", "10001", "10001"};

TEST(SetFileWriteTest, LetterAIsThe205ByteFile) {
  const std::string golden = ReadTestData("letter_a_5x7_4.sam");
  // The header takes 9 bytes and each of the 4 * 7 dot lines takes 5 digits and CR LF: 9 + 28 * 7
  // = 205.
  ASSERT_EQ(golden.size(), 205u);
  EXPECT_EQ(WriteSetFile(LetterASet()), golden);
}

// The letter is drawn 5 by 7, but a cell of 3 by 2 lets just its upper left corner through:
// \".##\" and \"#..\" become 011 and 100. The two lines of zeros are the empty glyph 1.
TEST(SetFileWriteTest, WritesOnlyTheSetAndOnlyOnesAsLitDots) {
  Font ws = LetterASet();
  ws.X = 3;
  ws.Y = 2;
  ws.KS = 2;
  ws.GlyphSet[2][0][0] = 1;  // outside the set
  EXPECT_EQ(WriteSetFile(ws), "2\r\n3\r\n2\r\n011\r\n100\r\n000\r\n000\r\n");
}

TEST(SetFileReadTest, ReadsTheGoldenFileIntoABusyFont) {
  Font ws = BusyFont(5, 7, 200, 77);
  // Starts as a copy of the busy font, so whatever is not changed below, such as the layout, has
  // to survive the reading.
  Font expected = ws;
  const ReadResult result = ReadSetFile(ws, ReadTestData("letter_a_5x7_4.sam"), nullptr);
  ASSERT_EQ(result.status, ReadStatus::Loaded) << result.message;
  expected.KS = 4;
  expected.Metrics = {};                   // a file without a block has no metrics
  expected.Codes = CodePage::Windows1251;  // nor a code page
  // The reader has to empty all the old glyphs, also those past the 4 of the file, before glyph 0
  // takes the letter.
  expected.ClearGlyphSet();
  expected.GlyphSet[0] = kLetterA;
  EXPECT_EQ(FontDifference(ws, expected), "");
}

TEST(SetFileReadTest, RoundTripOverSizesAndCounts) {
  std::mt19937 random(1);
  // Sides come from one shared list and the counts run from a single glyph up to 256, the most a
  // set of codes may have.
  for (int x : kRoundTripSides) {
    for (int y : kRoundTripSides) {
      for (int ks : {1, 4, 9, 256}) {
        SCOPED_TRACE(std::to_string(x) + "x" + std::to_string(y) + "_" + std::to_string(ks));
        Font source;
        // Fills whole columns with noise, also outside the cell and past the count, so that a
        // writer going beyond X, Y or KS would be caught. One draw gives 32 bits, so two are
        // joined to make 64.
        for (DotMatrix& glyph : source.GlyphSet)
          for (int col = 0; col < kMaxDots; ++col)
            glyph.Bits(col) = static_cast<DotMatrix::Column>(uint64_t{random()} << 32 | random());
        source.X = x;
        source.Y = y;
        source.KS = ks;
        const std::string file = WriteSetFile(source);
        Font target = BusyFont(5, 7, 200, 77);
        Font expected = target;
        // Most of these sizes differ from the 5 by 7 of the target, so the size question comes up
        // and has to be answered with yes; a no would end in Declined.
        ASSERT_TRUE(ReadSetFile(target, file, [](int, int) { return true; }).loaded());
        expected.X = x;
        expected.Y = y;
        expected.KS = ks;
        expected.Metrics = {};
        expected.Codes = CodePage::Windows1251;  // nor a code page
        expected.ClearGlyphSet();
        // Copies the dots inside the cell and the count alone: the noise around them is not in the
        // file, and the target must have zeros there.
        for (int g = 0; g < ks; ++g)
          for (int c = 0; c < x; ++c)
            for (int r = 0; r < y; ++r) expected.GlyphSet[g][c][r] = source.GlyphSet[g][c][r];
        EXPECT_EQ(FontDifference(target, expected), "");
        // Writing what was read must give the same bytes again, which also catches a reader and a
        // writer that differ in a way FontDifference does not see.
        EXPECT_EQ(WriteSetFile(target), file);
      }
    }
  }
}

// One file that must load although its form is unusual, with the dots it should give.
struct AcceptedRow {
  const char* name;
  std::string bytes;
  std::string glyph0;  // picture of glyph 0, 5 by 7
};

TEST(SetFileReadTest, LineRulesOfTheReader) {
  const std::string a = ".###.\n#...#\n#...#\n#####\n#...#\n#...#\n#...#";
  std::string lfOnly = SetFileText(4, 5, 7, kLetterALines, "\n");
  std::string loneCr = SetFileText(4, 5, 7, kLetterALines);
  // The CR stands inside the line with no LF after it; dropping it leaves 01110 again.
  loneCr.replace(loneCr.find("01110"), 5, "01\r110");
  std::string mixed = SetFileText(4, 5, 7, kLetterALines);
  // Replaces the CR LF on both sides of the crossbar line by LF, so one file has both kinds of
  // line end.
  mixed.replace(mixed.find("\r\n11111\r\n"), 9, "\n11111\n");
  // A dot line is read up to X characters, so 011101111 gives 01110 and the x after 10001 does no
  // harm. A character other than 0 lights its dot, a blank and a tab included: \"1a?0Z\" and \"2
  // \\t0.\" both give \"###.#\". The cut to 203 bytes takes off the last CR LF, and substr(9)
  // takes off the usual header so that one with leading zeros can stand in its place.
  const AcceptedRow rows[] = {
      {"CR LF", SetFileText(4, 5, 7, kLetterALines), a},
      {"LF only", lfOnly, a},
      {"CR LF and LF mixed", mixed, a},
      {"a lone CR is dropped from the line", loneCr, a},
      {"last line without line end", SetFileText(4, 5, 7, kLetterALines).substr(0, 203), a},
      {"1A after the last dot line",
       SetFileText(4, 5, 7, kLetterALines) + "\x1A"
                                             "garbage",
       a},
      {"surplus lines and longer dot lines are ignored",
       SetFileText(4, 5, 7, {"011101111", "10001x"}) + "1\r\nzzz\r\n",
       ".###.\n#...#\n.....\n.....\n.....\n.....\n....."},
      {"only 0 clears a dot", SetFileText(4, 5, 7, {"1a?0Z", "2 \t0."}),
       "###.#\n###.#\n.....\n.....\n.....\n.....\n....."},
      {"leading zeros in the header",
       "004\r\n05\r\n7\r\n" + SetFileText(4, 5, 7, kLetterALines).substr(9), a},
  };
  for (const AcceptedRow& row : rows) {
    SCOPED_TRACE(row.name);
    Font ws = BusyFont(5, 7, 200, 77);
    const ReadResult result = ReadSetFile(ws, row.bytes, nullptr);
    ASSERT_EQ(result.status, ReadStatus::Loaded) << result.message;
    EXPECT_EQ(PictureOfDots(ws.GlyphSet[0], 5, 7), row.glyph0);
    EXPECT_EQ(ws.KS, 4);
    // Goes on to kMaxGlyphs and not just to KS: glyphs of the busy font past the count must be
    // cleared as well.
    for (int g = 1; g < kMaxGlyphs; ++g) ASSERT_EQ(ws.GlyphSet[g], DotMatrix{}) << g;
  }
}

// One file that must be refused, with the exact message, whose line number is part of the check.
// The tests of damaged metrics and absent codes use it too.
struct RefusedRow {
  const char* name;
  std::string bytes;
  std::string message;
};

TEST(SetFileReadTest, RefusedFilesChangeNothing) {
  // The dot lines without the 9 bytes of the header, so that a row can put a faulty header before
  // them.
  const std::string body = SetFileText(4, 5, 7, kLetterALines).substr(9);
  std::string shortLine = SetFileText(4, 5, 7, kLetterALines);
  shortLine.replace(shortLine.find("00000", 60), 5, "000");  // line 12
  std::string ctrlZ = SetFileText(4, 5, 7, kLetterALines);
  // Skips the header and 16 dot lines, which are 3 + 16 = 19 lines. The 1A ends the text there
  // although dot lines follow, while the same byte after the last dot line is accepted above.
  ctrlZ.insert(9 + 16 * 7, "\x1A");  // before line 20
  // The header is checked line by line, so the first bad number is the one reported, whatever
  // follows it. A number is digits alone: a sign, a blank or a $ makes it no number, and one too
  // long for an int is still quoted in full as out of range. A word found in its place reads the
  // same in the message whether its bytes were Windows-1251 or UTF-8, and is cut after 20
  // characters: five times four letters stay and the 21st character becomes the ellipsis. Cutting
  // at 198 bytes removes one whole dot line of 7 bytes, the 31st.
  const RefusedRow rows[] = {
      {"empty file", "", "Строка 1: ожидалось число KS, файл кончился"},
      {"empty KS line", "\r\n5\r\n7\r\n" + body, "Строка 1: ожидалось число KS, строка пуста"},
      {"KS not a number", "abc\r\n5\r\n7\r\n" + body,
       "Строка 1: ожидалось число KS, найдено «abc»"},
      {"KS with a sign", "+4\r\n5\r\n7\r\n" + body, "Строка 1: ожидалось число KS, найдено «+4»"},
      {"KS with a blank", "4 \r\n5\r\n7\r\n" + body, "Строка 1: ожидалось число KS, найдено «4 »"},
      {"KS 0", "0\r\n5\r\n7\r\n" + body, "Строка 1: KS = 0 вне пределов 1..256"},
      {"KS 257", "257\r\n5\r\n7\r\n" + body, "Строка 1: KS = 257 вне пределов 1..256"},
      {"X 2", "4\r\n2\r\n7\r\n" + body, "Строка 2: X = 2 вне пределов 3..64"},
      {"X 65", "4\r\n65\r\n7\r\n" + body, "Строка 2: X = 65 вне пределов 3..64"},
      {"Y 65", "4\r\n5\r\n65\r\n" + body, "Строка 3: Y = 65 вне пределов 3..64"},
      {"X hexadecimal", "4\r\n$5\r\n7\r\n" + body, "Строка 2: ожидалось число X, найдено «$5»"},
      {"X negative", "4\r\n-5\r\n7\r\n" + body, "Строка 2: ожидалось число X, найдено «-5»"},
      {"Y 2", "4\r\n5\r\n2\r\n" + body, "Строка 3: Y = 2 вне пределов 3..64"},
      {"Y huge", "4\r\n5\r\n99999999999999\r\n" + body,
       "Строка 3: Y = 99999999999999 вне пределов 3..64"},
      {"Y Cyrillic", "4\r\n5\r\n\xF1\xE5\xEC\xFC\r\n" + body,
       "Строка 3: ожидалось число Y, найдено «семь»"},
      {"Y Cyrillic in UTF-8", "4\r\n5\r\nсемь\r\n" + body,
       "Строка 3: ожидалось число Y, найдено «семь»"},
      {"Y of 21 letters in UTF-8", "4\r\n5\r\nсемьсемьсемьсемьсемь!\r\n" + body,
       "Строка 3: ожидалось число Y, найдено «семьсемьсемьсемьсемь…»"},
      {"no Y line", "4\r\n5\r\n", "Строка 3: ожидалось число Y, файл кончился"},
      {"dot line shorter than X", shortLine, "Строка 12: ожидалось 5 точек, найдено 3"},
      {"empty dot line", "4\r\n5\r\n7\r\n\r\n" + body.substr(7),
       "Строка 4: ожидалось 5 точек, найдено 0"},
      {"three-dot line too short", SetFileText(4, 3, 3, {"111", "10"}),
       "Строка 5: ожидалось 3 точки, найдено 2"},
      {"file ends before the last dot line", SetFileText(4, 5, 7, kLetterALines).substr(0, 198),
       "Строка 31: файл кончился, ожидалась строка точек"},
      {"1A before the last dot line", ctrlZ, "Строка 20: файл кончился, ожидалась строка точек"},
      {"the metrics block before the dots",
       "4\r\n5\r\n7\r\n#rastrion 1\r\nbaseline 5\r\n" + body.substr(7),
       "Строка 4: блок #rastrion перед строками точек: его место после последней"},
      {"the metrics block among the dots",
       SetFileText(4, 5, 7, {"01110", "10001", "#rastrion 1", "width 1 3"}),
       "Строка 6: блок #rastrion перед строками точек: его место после последней"},
  };
  for (const RefusedRow& row : rows) {
    SCOPED_TRACE(row.name);
    Font ws = BusyFont(5, 7, 200, 77);
    const Font before = ws;
    // Counts the size questions. The row of 3 by 3 differs from the busy font, so a reader that
    // asked before checking the dots would make this 1.
    int asked = 0;
    const ReadResult result = ReadSetFile(ws, row.bytes, [&asked](int, int) {
      ++asked;
      return true;
    });
    EXPECT_EQ(result.status, ReadStatus::Failed);
    EXPECT_EQ(result.message, row.message);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(FontDifference(ws, before), "");
  }
}

// A current size, a file's size and count, the answer the user would give, and how often the
// question may come up.
struct QuestionRow {
  const char* name;
  int currentX, currentY;
  int fileX, fileY, fileKS;
  bool answer;
  int asked;
  ReadStatus status;
};

TEST(SetFileReadTest, FormatMismatchQuestion) {
  // The question is about X and Y alone: another KS loads without it, even where the answer would
  // be no. A current side of 0 means there is no size to lose, so a 9 by 9 file loads unasked
  // there too.
  const QuestionRow rows[] = {
      {"same size, other KS", 5, 7, 5, 7, 9, true, 0, ReadStatus::Loaded},
      {"same size, other KS, no would be answered", 5, 7, 5, 7, 9, false, 0, ReadStatus::Loaded},
      {"other X, yes", 5, 7, 6, 7, 4, true, 1, ReadStatus::Loaded},
      {"other Y, yes", 5, 7, 5, 8, 4, true, 1, ReadStatus::Loaded},
      {"other X, no", 5, 7, 6, 7, 4, false, 1, ReadStatus::Declined},
      {"other Y, no", 5, 7, 5, 16, 256, false, 1, ReadStatus::Declined},
      {"current X 0", 0, 7, 9, 9, 4, false, 0, ReadStatus::Loaded},
      {"current Y 0", 5, 0, 9, 9, 4, false, 0, ReadStatus::Loaded},
  };
  for (const QuestionRow& row : rows) {
    SCOPED_TRACE(row.name);
    Font ws = BusyFont(5, 7, 200, 77);
    ws.X = row.currentX;
    ws.Y = row.currentY;
    const Font before = ws;
    int asked = 0;
    const ReadResult result =
        ReadSetFile(ws, SetFileText(row.fileKS, row.fileX, row.fileY, {}), [&](int x, int y) {
          // The handler gets the size in the file, not the one the font has now.
          EXPECT_EQ(x, row.fileX);
          EXPECT_EQ(y, row.fileY);
          ++asked;
          return row.answer;
        });
    EXPECT_EQ(result.status, row.status) << result.message;
    EXPECT_EQ(asked, row.asked);
    // After a no the font must be the copy taken before, size included; after a load the size and
    // count are those of the file.
    if (row.status == ReadStatus::Declined) {
      EXPECT_EQ(FontDifference(ws, before), "");
    } else {
      EXPECT_EQ(ws.X, row.fileX);
      EXPECT_EQ(ws.Y, row.fileY);
      EXPECT_EQ(ws.KS, row.fileKS);
    }
  }
}

// With nullptr in place of the handler the file's size is taken over without asking, which is why
// most tests here can pass it.
TEST(SetFileReadTest, NoFunctionMeansNoQuestion) {
  Font ws = BusyFont(5, 7, 200, 77);
  EXPECT_TRUE(ReadSetFile(ws, SetFileText(4, 9, 9, {}), nullptr).loaded());
  EXPECT_EQ(ws.X, 9);
}

TEST(SetFileReadTest, BrokenFileOfAnotherSizeIsRefusedWithoutAsking) {
  Font ws = BusyFont(5, 7, 200, 77);
  const Font before = ws;
  int asked = 0;
  const ReadResult result = ReadSetFile(ws, SetFileText(4, 9, 9, {}).substr(0, 50), [&](int, int) {
    ++asked;
    return true;
  });
  EXPECT_EQ(result.status, ReadStatus::Failed);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(FontDifference(ws, before), "");
}

// The metrics block: written only for a set with metrics, read back exactly,
// over random sizes, counts and metrics.
TEST(SetFileMetricsTest, BlockRoundTripOverRandomMetrics) {
  // A fixed seed repeats the same rounds, so a failing round can be run again.
  std::mt19937 random(7);
  // Gives 0..n - 1, so n must be at least 1; the calls below add 1 to a bound where its upper end
  // is meant to be included.
  auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  // The single-byte pages but the default: a Unicode set is one of characters.
  std::vector<CodePage> pages;
  for (CodePage page : CodePages())
    if (page != CodePage::Windows1251 && page != CodePage::Unicode) pages.push_back(page);
  for (int round = 0; round < 60; ++round) {
    Font source;
    // Both ends can come up: with sides of 3..64 the call is below(62), which gives 0..61, and the
    // sum is 3..64.
    source.X = kMinSide + below(kMaxDots - kMinSide + 1);
    source.Y = kMinSide + below(kMaxDots - kMinSide + 1);
    source.KS = 1 + below(kMaxGlyphs);
    for (DotMatrix& glyph : source.GlyphSet)
      for (int col = 0; col < kMaxDots; ++col)
        for (int row = 0; row < kMaxDots; ++row) glyph[col][row] = below(2);
    // A third without metrics, a third with a baseline only, a third with both;
    // every fourth with a code page of its own.
    if (round % 3 > 0) source.SetAscent(1 + below(source.Y));
    // Draws between 0 and KS widths. A code may be drawn more than once, and then the last width
    // counts; a width equal to X is the default.
    if (round % 3 == 2)
      for (int k = below(source.KS + 1); k > 0; --k)
        source.SetWidth(below(source.KS), 1 + below(source.X));
    // Running through 3 and 4 at once gives a page in each company: round 3 has a page alone,
    // round 7 one with a baseline, round 11 one with widths as well.
    if (round % 4 == 3)
      source.Codes = pages[static_cast<size_t>(below(static_cast<int>(pages.size())))];
    SCOPED_TRACE(std::to_string(source.X) + "x" + std::to_string(source.Y) + "_" +
                 std::to_string(source.KS) + " round " + std::to_string(round));
    const std::string file = WriteSetFile(source);
    // Asks HasMetrics and not the round number, because a drawn baseline may be Y and a drawn
    // width X, which are the defaults and need no block.
    EXPECT_EQ(file.find("#rastrion") != std::string::npos,
              source.HasMetrics() || source.Codes != CodePage::Windows1251);
    Font target = BusyFont(5, 7, 200, 77);
    ASSERT_TRUE(ReadSetFile(target, file, nullptr).loaded());
    EXPECT_EQ(target.Ascent(), source.Ascent());
    EXPECT_EQ(target.Codes, source.Codes);
    for (int g = 0; g < source.KS; ++g) ASSERT_EQ(target.Width(g), source.Width(g)) << g;
    // Codes past the count must have the default width X, not one left from the busy font.
    for (int g = source.KS; g < kMaxGlyphs; ++g) ASSERT_EQ(target.Width(g), source.X) << g;
    // The bytes must agree as well, so the order and the form of the block's lines are checked
    // along with the values.
    EXPECT_EQ(WriteSetFile(target), file);
  }
}

TEST(SetFileMetricsTest, TheBlockAfterTheLastDotLine) {
  Font font = LetterASet();
  const std::string plain = WriteSetFile(font);
  // The widths are set for glyph 2 first and then for 0, while the file lists them by rising code.
  font.SetAscent(6);
  font.SetWidth(2, 3);
  font.SetWidth(0, 4);
  EXPECT_EQ(WriteSetFile(font), plain + "#rastrion 1\r\nbaseline 6\r\nwidth 0 4\r\nwidth 2 3\r\n");
  // The code page after the baseline, named only when it is not Windows-1251.
  font.Codes = CodePage::Koi8R;
  EXPECT_EQ(WriteSetFile(font),
            plain + "#rastrion 1\r\nbaseline 6\r\ncodepage koi8-r\r\nwidth 0 4\r\nwidth 2 3\r\n");
  Font pageOnly = LetterASet();
  // A code page alone is enough for a block, even without a baseline or a width, and None counts
  // as one because it is not the default.
  pageOnly.Codes = CodePage::None;
  EXPECT_EQ(WriteSetFile(pageOnly), plain + "#rastrion 1\r\ncodepage none\r\n");
  // A width of a glyph beyond the count is no part of the file.
  Font beyond = LetterASet();
  // With KS = 4 the codes are 0..3, so 4 is the first one outside.
  beyond.SetWidth(4, 2);
  EXPECT_FALSE(beyond.HasMetrics());
  EXPECT_EQ(WriteSetFile(beyond), plain);
}

TEST(SetFileMetricsTest, WhatTheReaderAcceptsAroundTheBlock) {
  const std::string dots = SetFileText(4, 5, 7, kLetterALines);
  // What the font must show after the reading: the baseline, the width of glyph 2 and the code
  // page. Defaults are 7 and 5, the sides of the cell.
  struct Row {
    const char* name;
    std::string bytes;
    int ascent;
    int width2;
    CodePage codes = CodePage::Windows1251;  // the busy workspace's cp866 is gone
  };
  // Before the block the reader passes over lines it does not know, also \"#rastrio\", which is
  // one letter short of the keyword. Inside the block it skips empty lines and nothing else. A
  // default may be written out: baseline 7 and width 5 are accepted, though the writer leaves them
  // out.
  const Row rows[] = {
      {"no block: no metrics", dots, 7, 5},
      {"lines before the block are ignored",
       dots + "notes\r\n#rastrio\r\n#rastrion 1\r\nbaseline 5\r\n", 5, 5},
      {"empty lines in the block", dots + "#rastrion 1\r\n\r\nwidth 2 1\r\n\r\n", 7, 1},
      {"LF only", dots + "#rastrion 1\nbaseline 6\nwidth 2 4\n", 6, 4},
      {"the defaults written out", dots + "#rastrion 1\r\nbaseline 7\r\nwidth 2 5\r\n", 7, 5},
      {"a code page in any case", dots + "#rastrion 1\r\ncodepage ISO-8859-2\r\n", 7, 5,
       CodePage::Iso8859_2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Font ws = BusyFont(5, 7, 200, 77);
    const ReadResult result = ReadSetFile(ws, row.bytes, nullptr);
    ASSERT_EQ(result.status, ReadStatus::Loaded) << result.message;
    EXPECT_EQ(ws.Ascent(), row.ascent);
    EXPECT_EQ(ws.Width(2), row.width2);
    EXPECT_EQ(ws.Width(1), 5) << "the busy workspace's width is gone";
    EXPECT_EQ(ws.Codes, row.codes);
  }
}

// Within the block a line must be understood in full, and one bad line refuses the dots as well,
// although they were all read by then.
TEST(SetFileMetricsTest, ADamagedBlockRefusesTheFileWithItsLine) {
  const std::string dots = SetFileText(4, 5, 7, kLetterALines);  // 31 lines
  const std::string block = dots + "#rastrion 1\r\n";            // line 32
  // Words are parted by exactly one space, so \"width 1  3\" is no width line. The limits come
  // from the header: a baseline lies in 1..Y, a width in 0..X and a code in 0..KS - 1, here 1..7,
  // 0..5 and 0..3. Naming the same thing twice is an error even with the same value, and it is
  // reported on the second line. A page name that is unknown is quoted alike from UTF-8 and from
  // Windows-1251 bytes.
  const RefusedRow rows[] = {
      {"another version", dots + "#rastrion 2\r\n",
       "Строка 32: неизвестная версия блока «#rastrion 2»"},
      {"an unknown keyword", block + "height 3\r\n",
       "Строка 33: непонятная строка блока «height 3»"},
      {"a doubled space", block + "width 1  3\r\n",
       "Строка 33: непонятная строка блока «width 1  3»"},
      {"a word missing", block + "width 1\r\n", "Строка 33: непонятная строка блока «width 1»"},
      {"not a number", block + "baseline x\r\n", "Строка 33: ожидалось число, найдено «x»"},
      {"a signed number", block + "width -1 3\r\n", "Строка 33: ожидалось число, найдено «-1»"},
      {"baseline 0", block + "baseline 0\r\n", "Строка 33: baseline = 0 вне пределов 1..7"},
      {"baseline below the cell", block + "baseline 8\r\n",
       "Строка 33: baseline = 8 вне пределов 1..7"},
      {"a code beyond the count", block + "width 4 3\r\n", "Строка 33: код = 4 вне пределов 0..3"},
      {"a width above X", block + "width 1 6\r\n", "Строка 33: width = 6 вне пределов 0..5"},
      {"a code twice", block + "width 1 3\r\nwidth 1 3\r\n",
       "Строка 34: ширина символа 1 указана дважды"},
      {"the baseline twice", block + "baseline 3\r\nbaseline 3\r\n",
       "Строка 34: базовая линия указана дважды"},
      {"an unknown code page", block + "codepage cp1251\r\n",
       "Строка 33: неизвестная кодовая страница «cp1251»"},
      {"a code page named in UTF-8", block + "codepage кои8-р\r\n",
       "Строка 33: неизвестная кодовая страница «кои8-р»"},
      {"a code page named in Windows-1251", block + "codepage \xEA\xEE\xE8\x38-\xF0\r\n",
       "Строка 33: неизвестная кодовая страница «кои8-р»"},
      {"the code page twice", block + "codepage cp866\r\ncodepage cp866\r\n",
       "Строка 34: кодовая страница указана дважды"},
      {"a code page without its name", block + "codepage\r\n",
       "Строка 33: непонятная строка блока «codepage»"},
      {"a second block", block + "#rastrion 1\r\n",
       "Строка 33: непонятная строка блока «#rastrion 1»"},
  };
  for (const RefusedRow& row : rows) {
    SCOPED_TRACE(row.name);
    Font ws = BusyFont(5, 7, 200, 77);
    const Font before = ws;
    const ReadResult result = ReadSetFile(ws, row.bytes, nullptr);
    EXPECT_EQ(result.status, ReadStatus::Failed);
    EXPECT_EQ(result.message, row.message);
    // The first of two width or baseline lines is valid by itself; it must not have reached the
    // font when the second one fails.
    EXPECT_EQ(FontDifference(ws, before), "");
  }
}

// Spells out runs in the order given, with both ends included. Nothing is sorted and no repeat is
// dropped, so the caller has to list rising runs that do not overlap.
std::vector<char32_t> CharsOf(std::initializer_list<CharRun> runs) {
  std::vector<char32_t> chars;
  for (const CharRun& run : runs)
    for (char32_t c = run.first; c <= run.last; ++c) chars.push_back(c);
  return chars;
}

// The block's lines of a Unicode set, in the order they are written.
TEST(SetFileUnicodeTest, TheBlockNamesTheCharactersAndWidthsByCharacter) {
  Font font = LetterASet();
  font.MakeUnicode(CharsOf({{0x20, 0x7E}, {0xB0, 0xB0}, {0x401, 0x401}, {0x410, 0x44F}}));
  // The runs hold 95 + 1 + 1 + 64 characters, 161 in all.
  ASSERT_EQ(font.KS, 161);
  // Drawn after the change to Unicode, so glyph 0, now the one of U+0020, has the letter for
  // certain.
  font.GlyphSet[0] = kLetterA;
  font.SetAscent(6);
  // A width is stored by glyph, so the character is looked up first. U+0410 is set before U+00B0
  // here, but the file lists them by rising character.
  font.SetWidth(font.GlyphOf(0x410), 4);
  font.SetWidth(font.GlyphOf(0xB0), 3);
  // The header and dots of a Unicode set are those of a plain set with the same count; the block
  // after them makes the difference.
  Font plain = LetterASet();
  plain.KS = 161;
  const std::string file = WriteSetFile(font);
  EXPECT_EQ(file, WriteSetFile(plain) +
                      "#rastrion 1\r\nbaseline 6\r\ncodepage unicode\r\n"
                      "chars U+0020-U+007E U+00B0 U+0401 U+0410-U+044F\r\n"
                      "width U+00B0 3\r\nwidth U+0410 4\r\n");
  Font read = BusyFont(5, 7, 200, 77);
  Font expected = font;
  expected.Layout = read.Layout;  // a set file does not hold the layout
  ASSERT_TRUE(ReadSetFile(read, file, nullptr).loaded());
  EXPECT_EQ(FontDifference(read, expected), "");
  EXPECT_EQ(read.Width(read.GlyphOf(0x410)), 4);
  // Characters are numbered in the order of the list: the 95 from U+0020 to U+007E and then U+00B0
  // stand before this one.
  EXPECT_EQ(read.GlyphOf(0x401), 95 + 1);
}

// Each line's keyword, ranked in the order the writer puts them.
int BlockRank(std::string_view line) {
  // The trailing space makes a keyword match as a whole word. A line with none of these keywords
  // gives -1, which is below the 0 the caller starts from and so fails its check.
  for (int rank = 0;
       std::string_view key : {"#rastrion 1", "baseline ", "codepage ", "chars ", "width "}) {
    if (line.starts_with(key)) return rank;
    ++rank;
  }
  return -1;
}

TEST(SetFileUnicodeTest, RandomUnicodeSetsRoundTripExactly) {
  struct Case {
    int x, y, ks;
  };
  // Counts of 1 and 2, both sides of the 256 that limit a set of codes, and the largest Unicode
  // set, which has the smallest cell to keep the file short.
  const Case cases[] = {{5, 7, 1},     {3, 3, 2},      {8, 8, 200},
                        {16, 16, 256}, {16, 16, 257},  {9, 17, 3000},
                        {32, 32, 999}, {17, 5, 20000}, {3, 3, kMaxUnicodeGlyphs}};
  unsigned seed = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "x" + std::to_string(c.y) + "_" + std::to_string(c.ks));
    // This font and the target start from the same BusyFont, so what a set file does not hold,
    // such as the layout, is equal in both.
    Font expected = BusyFont(5, 7, 200, 77);
    // The seed rises with each case, so the cases do not share one random stream.
    MakeRandomUnicodeSet(expected, c.x, c.y, c.ks, ++seed);
    const std::string file = WriteSetFile(expected);
    // After the dots: the block's lines in their order, chars lines under 100.
    const size_t dots = std::to_string(c.ks).size() + std::to_string(c.x).size() +
                        std::to_string(c.y).size() + 6 +
                        static_cast<size_t>(c.ks) * c.y * (c.x + 2);
    int rank = 0;
    size_t chars = 0;
    // The offset dots is the length of the header, its digits plus 6 for three CR LF, and of KS *
    // Y lines of X + 2 bytes. One glyph of 5 by 7 gives 3 + 6 + 49 = 58, and the block starts
    // there.
    for (const std::string& line : SplitLines(std::string_view(file).substr(dots))) {
      // The rank may stay the same, as for several chars or width lines in a row, but must not
      // fall.
      ASSERT_GE(BlockRank(line), rank) << line;
      rank = BlockRank(line);
      if (rank == 3) {
        EXPECT_LT(line.size(), 100u) << line;
      }
      chars += rank == 3;
    }
    // Even a set of one glyph has to name its character, since the reader refuses a Unicode set
    // without a list.
    EXPECT_GE(chars, 1u);
    Font target = BusyFont(5, 7, 200, 77);
    const ReadResult result = ReadSetFile(target, file, [](int, int) { return true; });
    ASSERT_EQ(result.status, ReadStatus::Loaded) << result.message;
    // An empty text means that LoadedSetFault found nothing amiss in the font.
    EXPECT_EQ(LoadedSetFault(target), "");
    EXPECT_EQ(FontDifference(target, expected), "");
    EXPECT_EQ(WriteSetFile(target), file);
    EXPECT_TRUE(StoredSet::Of(target).Matches(expected));
  }
}

// The old set has 3000 glyphs and a list of characters. Both must go: the glyphs shrink back to
// kMaxGlyphs, the list becomes empty and the page returns to the default, so that writing gives
// the golden bytes with no block.
TEST(SetFileUnicodeTest, APlainSetReadOverAUnicodeSetIsPlainAgain) {
  Font ws = BusyFont(5, 7, 200, 77);
  MakeRandomUnicodeSet(ws, 5, 7, 3000, 9);
  ASSERT_TRUE(ReadSetFile(ws, ReadTestData("letter_a_5x7_4.sam"), nullptr).loaded());
  EXPECT_EQ(LoadedSetFault(ws), "");
  EXPECT_EQ(ws.GlyphSet.size(), kMaxGlyphs);
  EXPECT_TRUE(ws.Chars.empty());
  EXPECT_EQ(ws.Codes, CodePage::Windows1251);
  EXPECT_EQ(WriteSetFile(ws), ReadTestData("letter_a_5x7_4.sam"));
}

TEST(SetFileUnicodeTest, AUnicodeSetOfMoreThan256GlyphsIsRead) {
  // U+0400-U+04FF are 256 characters and U+1F600-U+1F62B are 44, together the 300 of the header.
  // The second chars line goes on with the list of the first, even past an empty line, and the
  // page name is taken in any case.
  std::string file = SetFileText(300, 5, 7, kLetterALines) +
                     "#rastrion 1\r\ncodepage Unicode\r\nchars U+0400-U+04FF\r\n\r\nchars "
                     "U+1F600-U+1F62B\r\nwidth U+1F62B 2\r\n";
  Font ws = BusyFont(5, 7, 200, 77);
  const ReadResult result = ReadSetFile(ws, file, nullptr);
  ASSERT_EQ(result.status, ReadStatus::Loaded) << result.message;
  EXPECT_EQ(ws.KS, 300);
  EXPECT_EQ(ws.CharacterOf(0), U'\u0400');
  // The last glyph gets the last character of the second line, beyond U+FFFF, and the width line
  // finds it by that character.
  EXPECT_EQ(ws.CharacterOf(299), U'\U0001F62B');
  EXPECT_EQ(ws.Width(299), 2);
  EXPECT_EQ(PictureOfDots(ws.GlyphSet[0], 5, 7), ".###.\n#...#\n#...#\n#####\n#...#\n#...#\n#...#");
}

// One damaged file with its message in each language; both name the same line.
struct RefusedInBothRow {
  const char* name;
  std::string bytes;
  const char* russian;
  const char* english;
};

// The characters must rise strictly, also from one chars line to the next, so a repeat and a step
// back are both refused, each with its own message. A range may not cross the surrogates even when
// both its ends are good, as in U+D7FF-U+E002.
TEST(SetFileUnicodeTest, ADamagedListRefusesTheFileWithItsLine) {
  const std::string dots = SetFileText(4, 5, 7, kLetterALines);    // 31 lines
  const std::string block = dots + "#rastrion 1\r\n";              // line 32
  const std::string unicode = block + "codepage unicode\r\n";      // line 33
  const std::string listed = unicode + "chars U+0041-U+0044\r\n";  // line 34
  // A plain file of 300 empty glyphs, complete in its dots, so that a refusal comes from the count
  // or from the tail.
  auto plain300 = [](const std::string& tail) { return SetFileText(300, 5, 7, {}) + tail; };
  const RefusedInBothRow rows[] = {
      {"a character twice", unicode + "chars U+0041-U+0043 U+0043\r\n",
       "Строка 34: U+0043 указан дважды", "Line 34: U+0043 is given twice"},
      {"a character twice across lines", unicode + "chars U+0041-U+0042\r\nchars U+0042 U+0050\r\n",
       "Строка 35: U+0042 указан дважды", "Line 35: U+0042 is given twice"},
      {"out of order", unicode + "chars U+0041 U+0043 U+0042 U+0050\r\n",
       "Строка 34: U+0042 не по порядку: после U+0043",
       "Line 34: U+0042 out of order: after U+0043"},
      {"out of order across lines", unicode + "chars U+0050\r\nchars U+0041-U+0043\r\n",
       "Строка 35: U+0041 не по порядку: после U+0050",
       "Line 35: U+0041 out of order: after U+0050"},
      {"a surrogate", unicode + "chars U+0041 U+D800 U+E000-U+E001\r\n",
       "Строка 34: «U+D800» — суррогат, а не символ",
       "Line 34: \"U+D800\" is a surrogate, not a character"},
      {"a range over the surrogates", unicode + "chars U+D7FF-U+E002\r\n",
       "Строка 34: диапазон «U+D7FF-U+E002» включает суррогаты",
       "Line 34: the range \"U+D7FF-U+E002\" takes in the surrogates"},
      {"beyond U+10FFFF", unicode + "chars U+0041-U+0043 U+110000\r\n",
       "Строка 34: «U+110000» за пределами U+10FFFF", "Line 34: \"U+110000\" is beyond U+10FFFF"},
      {"a bad number", unicode + "chars U+0041-U+0043 U+00G1\r\n",
       "Строка 34: ожидалось U+ и от 4 до 6 шестнадцатеричных цифр, найдено «U+00G1»",
       "Line 34: expected U+ and 4 to 6 hex digits, found \"U+00G1\""},
      {"a decimal character", unicode + "chars 65-68\r\n",
       "Строка 34: ожидалось U+ и от 4 до 6 шестнадцатеричных цифр, найдено «65»",
       "Line 34: expected U+ and 4 to 6 hex digits, found \"65\""},
      {"fewer characters than KS", unicode + "chars U+0041-U+0043\r\n",
       "Строка 34: в списке символов 3, а KS = 4", "Line 34: the list names 3 characters, KS is 4"},
      {"more characters than KS", unicode + "chars U+0041-U+0042\r\nchars U+0043-U+0045\r\n",
       "Строка 35: символов больше, чем KS = 4", "Line 35: more characters than KS = 4"},
      {"no list at all", unicode, "Строка 33: в списке символов 0, а KS = 4",
       "Line 33: the list names 0 characters, KS is 4"},
      {"chars without a code page", block + "chars U+0041-U+0044\r\n",
       "Строка 33: chars только в наборе Unicode (codepage unicode)",
       "Line 33: chars only in a Unicode set (codepage unicode)"},
      {"chars of a single-byte page", block + "chars U+0041-U+0044\r\ncodepage cp866\r\n",
       "Строка 33: chars только в наборе Unicode (codepage unicode)",
       "Line 33: chars only in a Unicode set (codepage unicode)"},
      {"a width by code in a Unicode set", listed + "width 1 3\r\n",
       "Строка 35: в наборе Unicode ширина называет символ: width U+XXXX W",
       "Line 35: a Unicode set names a width's glyph by its character: width U+XXXX W"},
      {"a width by code before the page",
       block + "width 1 3\r\ncodepage unicode\r\nchars "
               "U+0041-U+0044\r\n",
       "Строка 33: в наборе Unicode ширина называет символ: width U+XXXX W",
       "Line 33: a Unicode set names a width's glyph by its character: width U+XXXX W"},
      {"a width of a character the set lacks", listed + "width U+0045 3\r\n",
       "Строка 35: в наборе нет символа U+0045", "Line 35: the set has no U+0045"},
      {"a width by character in a set of codes", block + "width U+0041 3\r\n",
       "Строка 33: width U+XXXX только в наборе Unicode (codepage unicode)",
       "Line 33: width U+XXXX only in a Unicode set (codepage unicode)"},
      {"a width by character twice", listed + "width U+0041 3\r\nwidth u+0041 2\r\n",
       "Строка 36: ширина символа U+0041 указана дважды",
       "Line 36: the width of U+0041 is given twice"},
      {"a width of a surrogate", listed + "width U+DC00 3\r\n",
       "Строка 35: «U+DC00» — суррогат, а не символ",
       "Line 35: \"U+DC00\" is a surrogate, not a character"},
      {"a width of a range", listed + "width U+0041-U+0042 3\r\n",
       "Строка 35: ожидался один символ U+XXXX, найдено «U+0041-U+0042»",
       "Line 35: expected one character U+XXXX, found \"U+0041-U+0042\""},
      {"a width above X", listed + "width U+0041 6\r\n", "Строка 35: width = 6 вне пределов 0..5",
       "Line 35: width = 6 is outside 0..5"},
      {"KS 300 of a single-byte page", plain300("#rastrion 1\r\ncodepage cp866\r\n"),
       "Строка 1: KS = 300 вне пределов 1..256", "Line 1: KS = 300 is outside 1..256"},
      {"KS 300 without a block", plain300(""), "Строка 1: KS = 300 вне пределов 1..256",
       "Line 1: KS = 300 is outside 1..256"},
      {"KS 300 with a damaged block", plain300("#rastrion 1\r\nheight 3\r\n"),
       "Строка 1: KS = 300 вне пределов 1..256", "Line 1: KS = 300 is outside 1..256"},
      {"KS 300 with the dots of 4", dots.substr(1).insert(0, "300"),
       "Строка 1: KS = 300 вне пределов 1..256", "Line 1: KS = 300 is outside 1..256"},
      {"KS 300 of a Unicode set with the dots of 4", listed.substr(1).insert(0, "300"),
       "Строка 32: блок #rastrion перед строками точек: его место после последней",
       "Line 32: a #rastrion block before the dot lines: it belongs after the last one"},
      {"KS 65537 of a single-byte page", "65537\r\n5\r\n7\r\n",
       "Строка 1: KS = 65537 вне пределов 1..256", "Line 1: KS = 65537 is outside 1..256"},
      {"KS 65537 of a Unicode set", "65537\r\n5\r\n7\r\n#rastrion 1\r\ncodepage unicode\r\n",
       "Строка 1: KS = 65537 вне пределов 1..65536", "Line 1: KS = 65537 is outside 1..65536"},
  };
  for (const RefusedInBothRow& row : rows) {
    SCOPED_TRACE(row.name);
    for (const Language language : {Language::Russian, Language::English}) {
      // Must come before the reading, since the message is put together there and compared as
      // finished text.
      SetMessageLanguage(language);
      Font ws = BusyFont(5, 7, 200, 77);
      // The font is itself a Unicode set of 300 characters, so a refusal that had already emptied
      // or replaced its list would show.
      MakeRandomUnicodeSet(ws, 5, 7, 300, 5);
      const Font before = ws;
      const ReadResult result = ReadSetFile(ws, row.bytes, nullptr);
      EXPECT_EQ(result.status, ReadStatus::Failed);
      EXPECT_EQ(result.message, language == Language::Russian ? row.russian : row.english);
      EXPECT_EQ(FontDifference(ws, before), "");
    }
  }
  // Without this the last language, English, would stay on for tests that run later and expect
  // Russian. The checks in the loop are all EXPECT, so a failing row does not leave the test
  // before this call.
  ForgetMessageLanguageForTests();
}

TEST(FontMetricsTest, ChangesOfSizeKeepWhatStillFits) {
  Font font;
  font.X = 8;
  font.Y = 10;
  font.KS = 4;
  font.SetAscent(8);
  font.SetWidth(0, 5);
  font.SetWidth(1, 7);
  // The sides are plain fields and assigning them leaves the metrics alone, so each change has to
  // be followed by KeepMetricsWithinSize.
  font.X = 6;
  font.Y = 8;
  font.KeepMetricsWithinSize();
  EXPECT_EQ(font.Width(0), 5);
  EXPECT_EQ(font.Width(1), 6) << "a width above the new X becomes X";
  EXPECT_EQ(font.Ascent(), 8) << "A above the new Y becomes Y";
  // Back to the old size: what did not fit stays the default.
  font.X = 8;
  font.Y = 10;
  font.KeepMetricsWithinSize();
  // The width of 7 did not fit into 6 and became the default, so it now follows X to 8 and does
  // not return to 7. The baseline 8 was equal to the new Y, which made it the default too, and it
  // follows Y to 10.
  EXPECT_EQ(font.Width(1), 8);
  EXPECT_EQ(font.Ascent(), 10);
  EXPECT_EQ(font.Width(0), 5);
  // The width 5 of glyph 0 fitted both sizes and is still set, so the font has metrics.
  EXPECT_TRUE(font.HasMetrics());
}

// --- Absent codes -----------------------------------------------------------

CodeFlags FlagsOf(std::initializer_list<std::pair<int, int>> runs) {
  // Both ends of a run are included, so a single code is given twice: {127, 127}.
  CodeFlags flags;
  for (const auto& [first, last] : runs)
    for (int code = first; code <= last; ++code) flags.set(static_cast<size_t>(code));
  return flags;
}

// Writes a set with absent codes, compares the end of the file with the expected lines and reads
// it back.
TEST(SetFileAbsentTest, TheBlockNamesTheAbsentCodesAndReadsThemBack) {
  struct Row {
    const char* name;
    int ks;
    CodeFlags absent;
    std::vector<std::string> lines;  // of the block after "#rastrion 1"
  };
  // Every other code: runs of one, many lines, each under 100 characters.
  CodeFlags everyOther;
  for (int code = 0; code < 256; code += 2) everyOther.set(static_cast<size_t>(code));
  std::vector<std::string> everyOtherLines;
  // The expected lines come from DecimalRunLines, since 128 codes standing alone are too many to
  // spell out. This row checks that the writer splits its lines as that function does; the limit
  // on their length is checked below.
  for (const std::string& line : DecimalRunLines("absent", [] {
         std::vector<int> codes;
         for (int code = 0; code < 256; code += 2) codes.push_back(code);
         return codes;
       }()))
    everyOtherLines.push_back(line);
  // Neighbours are joined from two codes on, so 10 and 11 become 10-11, while a lone code stands
  // without a dash. With KS = 100 the last code is 99, so of the flags 98..120 just 98-99 is
  // written.
  const Row rows[] = {
      {"controls", 256, FlagsOf({{0, 31}, {127, 127}}), {"absent 0-31 127"}},
      {"one code", 4, FlagsOf({{3, 3}}), {"absent 3"}},
      {"two codes are a run", 256, FlagsOf({{10, 11}}), {"absent 10-11"}},
      {"all", 256, FlagsOf({{0, 255}}), {"absent 0-255"}},
      {"beyond KS not written", 100, FlagsOf({{98, 120}}), {"absent 98-99"}},
      {"every other code", 256, everyOther, everyOtherLines},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Font ws = BusyFont(5, 7, row.ks, 11);
    // The page and metrics of the busy font would add lines of their own; with both at their
    // defaults the block consists of the absent lines alone.
    ws.Codes = CodePage::Windows1251;
    ws.Metrics = FontMetrics{};
    ws.Absent = row.absent;
    std::string block = "#rastrion 1\r\n";
    for (const std::string& line : row.lines) {
      EXPECT_LT(line.size(), 100u);
      block += line + "\r\n";
    }
    const std::string bytes = WriteSetFile(ws);
    // Stops the test before the subtraction below, which is unsigned and would wrap round for a
    // file shorter than the block.
    ASSERT_GE(bytes.size(), block.size());
    EXPECT_EQ(bytes.substr(bytes.size() - block.size()), block);
    Font back;
    ASSERT_TRUE(ReadSetFile(back, bytes, nullptr).loaded());
    // Compares AbsentCodes() and not the field: with KS = 100 the source has flags up to 120 set,
    // of which the file holds those below 100.
    EXPECT_EQ(back.AbsentCodes(), ws.AbsentCodes());
    EXPECT_EQ(WriteSetFile(back), bytes);
  }
  // Makes sure that the row of every other code really needed more than one line, or the splitting
  // would go untested.
  EXPECT_GT(everyOtherLines.size(), 1u);
}

TEST(SetFileAbsentTest, AFileWithoutAbsentLinesHasNoneAndASetWithoutThemHasNoBlock) {
  // Read over a set with absent codes, a plain file leaves none.
  Font ws = BusyFont(5, 7, 256, 3);
  ws.Absent = FlagsOf({{0, 31}});
  const std::string plain = SetFileText(4, 5, 7, kLetterALines);
  ASSERT_TRUE(ReadSetFile(ws, plain, nullptr).loaded());
  EXPECT_TRUE(ws.Absent.none());
  EXPECT_EQ(WriteSetFile(ws), plain);
  // Absent codes beyond KS are no part of the file.
  ws.Absent = FlagsOf({{4, 255}});
  EXPECT_EQ(WriteSetFile(ws), plain);
}

TEST(SetFileAbsentTest, TheStoredSetSeesACodeComeOrGo) {
  Font ws = BusyFont(5, 7, 256, 4);
  ws.Absent = FlagsOf({{0, 31}});
  const StoredSet stored = StoredSet::Of(ws);
  EXPECT_TRUE(stored.Matches(ws));
  // One copy loses the absent code 5 and the other gains 200, both below KS = 256, so either
  // change counts as unsaved work.
  Font present = ws;
  present.Absent.reset(5);
  EXPECT_FALSE(stored.Matches(present));
  Font more = ws;
  more.Absent.set(200);
  EXPECT_FALSE(stored.Matches(more));
}

TEST(SetFileAbsentTest, ADamagedAbsentLineRefusesTheFileWithItsLine) {
  const std::string dots = SetFileText(4, 5, 7, kLetterALines);  // 31 lines
  const std::string block = dots + "#rastrion 1\r\n";            // line 32
  // Two glyphs give 3 + 14 = 17 lines of header and dots.
  const std::string unicode = SetFileText(2, 5, 7, {}) + "#rastrion 1\r\ncodepage unicode\r\n" +
                              "chars U+0041-U+0042\r\n";  // lines 18..20
  // The codes must rise strictly, also over several lines, and a run is compared by its start with
  // the end of the one before: in \"0-2 1-3\" the 1 comes after 2. A run needs an end above its
  // start, so a single code may not be written as 2-2. Each space parts two words, so a doubled or
  // trailing space leaves an empty word, quoted as «»; the keyword with no space after it is not
  // taken as an absent line at all. A faulty run is quoted whole.
  const RefusedRow rows[] = {
      {"a code beyond KS", block + "absent 4\r\n", "Строка 33: «4»: код вне пределов 0..3"},
      {"a run beyond KS", block + "absent 2-4\r\n", "Строка 33: «2-4»: код вне пределов 0..3"},
      {"out of order", block + "absent 2 1\r\n", "Строка 33: «1»: не по порядку: после 2"},
      {"a repeat", block + "absent 1 1\r\n", "Строка 33: «1»: не по порядку: после 1"},
      {"out of order over two lines", block + "absent 2\r\nabsent 0-1\r\n",
       "Строка 34: «0-1»: не по порядку: после 2"},
      {"overlapping runs", block + "absent 0-2 1-3\r\n",
       "Строка 33: «1-3»: не по порядку: после 2"},
      {"a run backwards", block + "absent 3-1\r\n",
       "Строка 33: «3-1»: конец меньше начала или равен ему"},
      {"a run of one", block + "absent 2-2\r\n",
       "Строка 33: «2-2»: конец меньше начала или равен ему"},
      {"not a number", block + "absent x\r\n", "Строка 33: «x»: ожидался код N или коды N-M"},
      {"a hex code", block + "absent 0x1F\r\n", "Строка 33: «0x1F»: ожидался код N или коды N-M"},
      {"a signed code", block + "absent -1\r\n", "Строка 33: «-1»: ожидался код N или коды N-M"},
      {"a doubled space", block + "absent 1  2\r\n", "Строка 33: «»: ожидался код N или коды N-M"},
      {"a run without its end", block + "absent 1-\r\n",
       "Строка 33: «1-»: ожидался код N или коды N-M"},
      {"no codes", block + "absent \r\n", "Строка 33: «»: ожидался код N или коды N-M"},
      {"the keyword alone", block + "absent\r\n", "Строка 33: непонятная строка блока «absent»"},
      {"in a Unicode set", unicode + "absent 0\r\n",
       "Строка 21: absent не в наборе Unicode: в нём chars"},
  };
  for (const RefusedRow& row : rows) {
    SCOPED_TRACE(row.name);
    Font ws = BusyFont(5, 7, 200, 77);
    // Gives the font absent codes of its own, so a refusal that cleared or replaced them would
    // show in the comparison.
    ws.Absent = FlagsOf({{7, 9}});
    const Font before = ws;
    const ReadResult result = ReadSetFile(ws, row.bytes, nullptr);
    EXPECT_EQ(result.status, ReadStatus::Failed);
    EXPECT_EQ(result.message, row.message);
    EXPECT_EQ(FontDifference(ws, before), "");
  }
}

}  // namespace
