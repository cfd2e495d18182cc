/*
 * Checks the splitting of bytes into lines and the conversions between Windows-1251, Unicode and
 * UTF-8. Splitting is tried on chosen rows, then on random text against a slow reference, and last
 * through the cursor that also numbers the lines. The code page is tried on single entries, on
 * each defined byte there and back, and on whole strings, including characters it lacks and
 * malformed UTF-8.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "text/cp1251.h"
#include "text/line_reader.h"

namespace {

using Lines = std::vector<std::string>;

struct SplitRow {
  const char* name;
  std::string bytes;
  Lines lines;
};

TEST(SplitLinesTest, LineEnds) {
  // A lone CR is dropped but still starts a line, so "\r" gives one empty line where an empty file
  // gives none. Some literals are split after \x1A because a hex escape would otherwise swallow
  // the following letters a to f. The NUL row passes its length, or the string would end at the
  // NUL.
  const SplitRow rows[] = {
      {"empty file", "", {}},
      {"CR LF", "ab\r\ncd\r\n", {"ab", "cd"}},
      {"LF", "ab\ncd\n", {"ab", "cd"}},
      {"mixed", "ab\r\ncd\nef\r\n", {"ab", "cd", "ef"}},
      {"last line without end", "ab\r\ncd", {"ab", "cd"}},
      {"lone CR is dropped", "a\rb\r\nc\r", {"ab", "c"}},
      {"CR CR LF", "ab\r\r\n", {"ab"}},
      {"empty lines", "\r\n\n\r\n", {"", "", ""}},
      {"1A ends the file", "ab\r\ncd\x1A\r\nef\r\n", {"ab", "cd"}},
      {"1A at a line start",
       "ab\r\n\x1A"
       "cd",
       {"ab"}},
      {"1A first",
       std::string("\x1A"
                   "ab"),
       {}},
      {"NUL is text", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
      {"only a CR", "\r", {""}},
      {"long lines, breaks past eight bytes",
       "0123456789abcdef\r\n0123456789\r5\n01234567\n",
       {"0123456789abcdef", "01234567895", "01234567"}},
      {"CR at the end of the file", "0123456789abc\r", {"0123456789abc"}},
  };
  for (const SplitRow& row : rows) EXPECT_EQ(SplitLines(row.bytes), row.lines) << row.name;
}

// The rules spelled out the plain way, to check the fast scanner against.
Lines ReferenceSplit(const std::string& bytes) {
  Lines lines;
  std::string current;
  // True once the current line has had a byte, even a dropped CR. It tells an unfinished last line
  // from the nothing that follows a final LF, which an empty current could not.
  bool open = false;
  for (char c : bytes) {
    // Leaves open as it is, so "cd" before the 1A is still added below, while a 1A at a line start
    // adds nothing.
    if (c == '\x1A') break;
    if (c == '\n') {
      lines.push_back(current);
      current.clear();
      open = false;
    } else {
      open = true;
      if (c != '\r') current.push_back(c);
    }
  }
  if (open) lines.push_back(current);
  return lines;
}

TEST(SplitLinesTest, AgreesWithThePlainRulesOnRandomText) {
  std::mt19937 random(3);
  // CR and LF stand here more than once to make line ends frequent. Even rounds draw from the
  // first eight entries only, which keeps NUL out of them; odd rounds use all ten.
  const char alphabet[] = {'a', 'b', '\r', '\n', '\x1A', '\r', '\n', 'z', '\x0D', '\0'};
  for (int i = 0; i < 20000; ++i) {
    // Long enough to cross the scanner's 64-byte blocks now and then.
    std::string bytes(random() % (i % 3 ? 40 : 300), ' ');
    for (char& c : bytes) c = alphabet[random() % (i % 2 ? 10 : 8)];
    ASSERT_EQ(SplitLines(bytes), ReferenceSplit(bytes)) << testing::PrintToString(bytes);
  }
}

TEST(SplitLinesTest, CursorCountsLines) {
  LineCursor cursor("a\r\nb\rc\n\nd");
  std::string_view line;
  // The text is copied out of the view at each step, since a view does not own its characters.
  std::vector<std::pair<int, std::string>> seen;
  while (cursor.Next(line)) seen.emplace_back(cursor.LineNumber(), std::string(line));
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "a"}, {2, "bc"}, {3, ""}, {4, "d"}};
  EXPECT_EQ(seen, expected);
  // A further call at the end must fail again and leave the number at the last line.
  EXPECT_FALSE(cursor.Next(line));
  EXPECT_EQ(cursor.LineNumber(), 4);
}

struct CodeRow {
  uint8_t byte;
  char32_t unicode;
};

TEST(Cp1251Test, TableEntries) {
  const CodeRow rows[] = {
      {0x00, 0x0000}, {0x41, 'A'},    {0x7F, 0x007F}, {0x80, 0x0402}, {0x82, 0x201A},
      {0x88, 0x20AC}, {0x8A, 0x0409}, {0x8F, 0x040F}, {0x90, 0x0452}, {0x96, 0x2013},
      {0x97, 0x2014}, {0x99, 0x2122}, {0x9F, 0x045F}, {0xA0, 0x00A0}, {0xA1, 0x040E},
      {0xA5, 0x0490}, {0xA8, 0x0401}, {0xAA, 0x0404}, {0xAB, 0x00AB}, {0xAF, 0x0407},
      {0xB2, 0x0406}, {0xB3, 0x0456}, {0xB4, 0x0491}, {0xB8, 0x0451}, {0xB9, 0x2116},
      {0xBA, 0x0454}, {0xBB, 0x00BB}, {0xBF, 0x0457}, {0xC0, 0x0410}, {0xCF, 0x041F},
      {0xDF, 0x042F}, {0xE0, 0x0430}, {0xFF, 0x044F},
  };
  for (const CodeRow& row : rows) {
    EXPECT_EQ(Cp1251ToUnicode(row.byte), row.unicode) << std::hex << int(row.byte);
    EXPECT_EQ(UnicodeToCp1251(row.unicode), row.byte) << std::hex << int(row.byte);
  }
  // 0x98 has no character in this code page and gives the replacement character, so it has no row
  // above, where each entry must also convert back.
  EXPECT_EQ(Cp1251ToUnicode(0x98), char32_t{0xFFFD});
}

TEST(Cp1251Test, EveryDefinedByteRoundTripsAndNoTwoShareACodePoint) {
  std::vector<char32_t> seen;
  for (int b = 0; b < 256; ++b) {
    if (b == 0x98) continue;
    const char32_t cp = Cp1251ToUnicode(static_cast<uint8_t>(b));
    EXPECT_NE(cp, char32_t{0xFFFD}) << b;
    EXPECT_EQ(UnicodeToCp1251(cp), b) << b;
    // Were two bytes to share a code point, the way back could return only one of them.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), cp), 0) << b;
    seen.push_back(cp);
  }
}

TEST(Cp1251Test, Utf8Conversions) {
  EXPECT_EQ(Utf8ToCp1251("Колич. симв."), "\xCA\xEE\xEB\xE8\xF7. \xF1\xE8\xEC\xE2.");
  EXPECT_EQ(Utf8ToCp1251("Ёё№"), "\xA8\xB8\xB9");
  EXPECT_EQ(Cp1251ToUtf8("\xCA\xEE\xEB\xE8\xF7. \xF1\xE8\xEC\xE2."), "Колич. симв.");
  EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xEF\xBF\xBD");
  // Characters the code page lacks, and broken UTF-8, become one '?' each.
  EXPECT_EQ(Utf8ToCp1251("a\xE2\x82\xAC"
                         "b"),
            "a\x88"
            "b");
  // The three bytes of one valid character give a single '?'. Malformed input gives one for each
  // byte that cannot belong to a character, hence two for C0 AF and three for ED A0 80 below.
  EXPECT_EQ(Utf8ToCp1251("漢z"), "?z");
  EXPECT_EQ(Utf8ToCp1251("\xFF"
                         "a"),
            "?a");
  EXPECT_EQ(Utf8ToCp1251("\xD0"), "?");
  EXPECT_EQ(Utf8ToCp1251("\xC0\xAF"), "??");       // overlong "/"
  EXPECT_EQ(Utf8ToCp1251("\xED\xA0\x80"), "???");  // a surrogate
  // Valid UTF-8 for U+FFFD, which must become '?' and not 0x98, the byte that decodes to it.
  EXPECT_EQ(Utf8ToCp1251("\xEF\xBF\xBD"), "?");
  // All 255 defined bytes in one string, NUL included, so the conversions must go by length and
  // not stop at a zero.
  std::string all;
  for (int b = 0; b < 256; ++b)
    if (b != 0x98) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
}

}  // namespace
