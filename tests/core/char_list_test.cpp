// Code points, runs and character lists of a Unicode set, UTF-8 and the
// Unicode blocks.
#include "text/char_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "text/language.h"

namespace {

using Chars = std::vector<char32_t>;

// Runs each test in Russian and, where asked, in English too.
class InBothLanguages : public ::testing::Test {
 protected:
  // The message language outlives a test, and TearDown also runs after a failed ASSERT. Without
  // the reset, later tests that set no language and expect Russian names, such as
  // BlocksAreOrderedAndWhole, would depend on the order of the tests.
  void TearDown() override { ForgetMessageLanguageForTests(); }
};

// No value means that the text must be refused.
struct CodePointRow {
  const char* text;
  std::optional<char32_t> value;
};

TEST(CharListTest, ParseCodePoint) {
  // Four to six digits with either case of U, and leading zeros count as digits. Nothing is
  // trimmed, so a space on either side refuses the text, and "U+-041" checks that a sign is not
  // taken as part of the number.
  const CodePointRow rows[] = {
      {"U+0041", 0x41},          {"u+0410", 0x410},         {"U+00b0", 0xB0},
      {"U+1F600", 0x1F600},      {"U+10FFFF", 0x10FFFF},    {"U+0000", 0},
      {"U+00041", 0x41},         {"U+D7FF", 0xD7FF},        {"U+E000", 0xE000},
      {"U+41", std::nullopt},    {"U+041", std::nullopt},   {"U+1234567", std::nullopt},
      {"U+D800", std::nullopt},  {"U+DFFF", std::nullopt},  {"U+110000", std::nullopt},
      {"0041", std::nullopt},    {"U0041", std::nullopt},   {"+0041", std::nullopt},
      {"U+00G1", std::nullopt},  {"", std::nullopt},        {"U+", std::nullopt},
      {" U+0041", std::nullopt}, {"U+0041 ", std::nullopt}, {"U+-041", std::nullopt},
      {"X+0041", std::nullopt},
  };
  for (const CodePointRow& row : rows) EXPECT_EQ(ParseCodePoint(row.text), row.value) << row.text;
}

TEST(CharListTest, ScalarValues) {
  // Both sides of each border: the surrogates D800..DFFF, the last code point 10FFFF, and the
  // largest value a char32_t can hold.
  const std::pair<char32_t, bool> rows[] = {
      {0, true},       {0xD7FF, true}, {0xD800, false},  {0xDBFF, false},   {0xDC00, false},
      {0xDFFF, false}, {0xE000, true}, {0x10FFFF, true}, {0x110000, false}, {0xFFFFFFFF, false}};
  // The cast is for printing: C++20 deletes the stream operator that would write a char32_t to a
  // char stream.
  for (const auto& [c, scalar] : rows) EXPECT_EQ(IsScalarValue(c), scalar) << unsigned(c);
}

TEST(CharListTest, CodePointNameAndRunText) {
  // Names are padded to four digits and grow to five or six when the value needs them, which is
  // also what ParseCodePoint reads back.
  const std::pair<char32_t, const char*> names[] = {
      {0, "U+0000"},        {0x41, "U+0041"},     {0xB0, "U+00B0"},      {0xFFFF, "U+FFFF"},
      {0x10000, "U+10000"}, {0x1F600, "U+1F600"}, {0x10FFFF, "U+10FFFF"}};
  for (const auto& [c, name] : names) {
    EXPECT_EQ(CodePointName(c), name);
    EXPECT_EQ(ParseCodePoint(name), c) << name;
  }
  EXPECT_EQ(RunText({0x20, 0x7E}), "U+0020-U+007E");
  // A run of one character is written as a single name, without a hyphen.
  EXPECT_EQ(RunText({0xB0, 0xB0}), "U+00B0");
  EXPECT_EQ(RunText({0xFFFF, 0x10000}), "U+FFFF-U+10000");
}

// The input must be in ascending order; the runs are inclusive at both ends.
struct RunsRow {
  Chars sorted;
  std::vector<CharRun> runs;
};

TEST(CharListTest, RunsOf) {
  // Neighbouring codes join and a gap of one code splits: 41, 43 makes two runs. The row ending at
  // 10FFFF checks a run that closes at the very last code point.
  const RunsRow rows[] = {
      {{}, {}},
      {{0x41}, {{0x41, 0x41}}},
      {{0x41, 0x42, 0x43}, {{0x41, 0x43}}},
      {{0x41, 0x43}, {{0x41, 0x41}, {0x43, 0x43}}},
      {{0, 1, 0x10FFFE, 0x10FFFF}, {{0, 1}, {0x10FFFE, 0x10FFFF}}},
      {{0x20, 0x21, 0xB0, 0x401, 0x410, 0x411},
       {{0x20, 0x21}, {0xB0, 0xB0}, {0x401, 0x401}, {0x410, 0x411}}},
  };
  for (const RunsRow& row : rows) EXPECT_EQ(RunsOf(row.sorted), row.runs);
}

TEST(CharListTest, CharsLinesOfTheIssueExample) {
  // 95 + 1 + 1 + 64 = 161 characters become four runs, which fit on one line.
  Chars chars;
  for (char32_t c = 0x20; c <= 0x7E; ++c) chars.push_back(c);
  chars.push_back(0xB0);
  chars.push_back(0x401);
  for (char32_t c = 0x410; c <= 0x44F; ++c) chars.push_back(c);
  EXPECT_EQ(CharsLines(chars),
            std::vector<std::string>{"chars U+0020-U+007E U+00B0 U+0401 U+0410-U+044F"});
  // An empty set gives no line at all, not a bare "chars ".
  EXPECT_TRUE(CharsLines({}).empty());
}

// Random sets, from a few scattered characters to thousands in runs, all
// planes: the lines are short, packed, and read back to the same list.
TEST(CharListTest, RunsLinesRoundTrip) {
  // A fixed seed, so that a failing round comes up again on the same standard library.
  std::mt19937 random(34);
  for (int round = 0; round < 300; ++round) {
    std::set<char32_t> set;
    // Zero runs is allowed, so the empty set takes the round trip too.
    const int runs = std::uniform_int_distribution<int>(0, 400)(random);
    // Every third round stays below U+0800, where up to 400 runs crowd together, touch and merge;
    // the other rounds scatter over all planes.
    std::uniform_int_distribution<char32_t> start(0, round % 3 == 0 ? 0x7FF : 0x10FFFF);
    // The mean extra length is 1 for 0.5 and 19 for 0.05, so rounds alternate between scattered
    // characters and long runs.
    std::geometric_distribution<int> length(round % 2 == 0 ? 0.5 : 0.05);
    for (int r = 0; r < runs; ++r) {
      const char32_t first = start(random);
      // A run may reach into the surrogates or past 10FFFF; the filter below drops those codes, as
      // a list cannot hold them.
      for (char32_t c = first, end = first + char32_t(length(random)); c <= end; ++c)
        if (IsScalarValue(c)) set.insert(c);
    }
    const Chars sorted(set.begin(), set.end());
    const std::vector<std::string> lines = CharsLines(sorted);
    // Collects over all lines, since AppendRuns adds to what is already there.
    Chars read;
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      ASSERT_LT(line.size(), 100u) << line;
      ASSERT_EQ(line.substr(0, 6), "chars ") << line;
      ASSERT_EQ(AppendRuns(std::string_view(line).substr(6), read), std::nullopt) << line;
      // Packed: the next line's first run would not have fitted on this one.
      if (i + 1 < lines.size()) {
        // The search starts after "chars ", whose own space would otherwise be found first. There
        // is no further space when the next line holds a single run.
        const size_t firstEnd = lines[i + 1].find(' ', 6);
        const size_t firstLength =
            (firstEnd == std::string::npos ? lines[i + 1].size() : firstEnd) - 6;
        // The 1 is the space that would join them: a line of 90 and a next run of 13 would make
        // 104, so the break was needed.
        EXPECT_GE(line.size() + 1 + firstLength, 100u) << line;
      }
    }
    ASSERT_EQ(read, sorted) << "round " << round;
    // A line has one space before each run, so the spaces count the runs. Equality with RunsOf
    // shows that no run was cut in two at a line end, which reading back alone would not notice.
    size_t runCount = 0;
    for (const std::string& line : lines)
      runCount += static_cast<size_t>(std::count(line.begin(), line.end(), ' '));
    EXPECT_EQ(runCount, RunsOf(sorted).size());
  }
}

// Words to refuse and the whole message in both languages, for AppendRuns and ParseCharList alike.
struct RefusedRow {
  const char* words;
  const char* russian;
  const char* english;
};

TEST_F(InBothLanguages, AppendRunsRefuses) {
  // A word is split at its first hyphen, so "U+0041-" complains of an empty end and a second
  // hyphen stays in the quoted part. A range over the surrogates is reported as such even when it
  // is also too long, as U+0000-U+10FFFF shows. The last row is one character too many: 8192 +
  // 55296 + 2049 = 65537.
  const RefusedRow rows[] = {
      {"U+0041 U+41", "ожидалось U+ и от 4 до 6 шестнадцатеричных цифр, найдено «U+41»",
       "expected U+ and 4 to 6 hex digits, found \"U+41\""},
      {"0041", "ожидалось U+ и от 4 до 6 шестнадцатеричных цифр, найдено «0041»",
       "expected U+ and 4 to 6 hex digits, found \"0041\""},
      {"U+0041-", "ожидалось U+ и от 4 до 6 шестнадцатеричных цифр, найдено «»",
       "expected U+ and 4 to 6 hex digits, found \"\""},
      {"U+0041-U+0042-U+0043",
       "ожидалось U+ и от 4 до 6 шестнадцатеричных цифр, найдено «U+0042-U+0043»",
       "expected U+ and 4 to 6 hex digits, found \"U+0042-U+0043\""},
      {"U+D800", "«U+D800» — суррогат, а не символ", "\"U+D800\" is a surrogate, not a character"},
      {"U+0041-U+DFFF", "«U+DFFF» — суррогат, а не символ",
       "\"U+DFFF\" is a surrogate, not a character"},
      {"U+110000", "«U+110000» за пределами U+10FFFF", "\"U+110000\" is beyond U+10FFFF"},
      {"U+0050-U+0041", "в диапазоне «U+0050-U+0041» конец меньше начала",
       "the range \"U+0050-U+0041\" ends below its start"},
      {"U+D7FF-U+E000", "диапазон «U+D7FF-U+E000» включает суррогаты",
       "the range \"U+D7FF-U+E000\" takes in the surrogates"},
      {"U+0000-U+10FFFF", "диапазон «U+0000-U+10FFFF» включает суррогаты",
       "the range \"U+0000-U+10FFFF\" takes in the surrogates"},
      {"U+E000-U+10FFFF", "в списке больше 65536 символов",
       "the list holds more than 65536 characters"},
      {"U+E000-U+FFFF U+0000-U+D7FF U+10000-U+10800", "в списке больше 65536 символов",
       "the list holds more than 65536 characters"},
  };
  for (const RefusedRow& row : rows) {
    for (const Language language : {Language::Russian, Language::English}) {
      // Set before the call, because the returned message is already in its final language.
      SetMessageLanguage(language);
      // A new list for each call. What it holds after a refusal is not checked here, while
      // ParseCharList below must return an empty one.
      Chars out;
      EXPECT_EQ(AppendRuns(row.words, out),
                std::string(language == Language::Russian ? row.russian : row.english))
          << row.words;
    }
  }
  // The last character that fits, and the list a set of the most glyphs has.
  Chars out;
  // 55296 + 10240 = 65536 characters, exactly the limit; the second range also crosses from the
  // first plane into the next.
  EXPECT_EQ(AppendRuns("U+0000-U+D7FF U+E000-U+107FF", out), std::nullopt);
  EXPECT_EQ(out.size(), kMaxListedChars);
}

TEST(CharListTest, AppendRunsAppendsAsWritten) {
  // Order and repeats are left to the set file's reader.
  Chars out = {0x30};
  // The 0x30 already in the list stays in front, two spaces separate like one, and the second 0x41
  // is kept.
  EXPECT_EQ(AppendRuns("U+0041-U+0043  U+0020 u+0041-u+0041 U+10FFFF", out), std::nullopt);
  EXPECT_EQ(out, (Chars{0x30, 0x41, 0x42, 0x43, 0x20, 0x41, 0x10FFFF}));
}

// The text is a std::string so that it can hold a NUL. The characters may stand in any order, as
// the tests sort them, but without repeats, because sorting does not remove those.
struct ListRow {
  const char* name;
  std::string text;
  Chars chars;
};

// Inclusive at both ends, and empty when last is below first. A last of 0xFFFFFFFF would never end
// the loop, as c would wrap to 0.
Chars Range(char32_t first, char32_t last) {
  Chars chars;
  for (char32_t c = first; c <= last; ++c) chars.push_back(c);
  return chars;
}

// Puts the parts one after another and leaves order and repeats as they are; the test sorts the
// result.
Chars Join(std::initializer_list<Chars> parts) {
  Chars all;
  for (const Chars& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(CharListTest, ParseCharList) {
  // Commas and white space separate and are not listed themselves; to list them they must be
  // written as U+002C and U+0020. A range over the surrogates skips them here, whereas AppendRuns
  // refuses such a range.
  const ListRow rows[] = {
      {"the issue's example", "U+0020-U+007E,U+0400-U+045F",
       Join({Range(0x20, 0x7E), Range(0x400, 0x45F)})},
      {"commas and spaces, repeats, any order",
       " U+0410 , U+00B0,,U+0041  U+0410\tu+0042",
       {0x41, 0x42, 0xB0, 0x410}},
      {"pasted text",
       "Привет, мир! 25°C → OK",
       {'!', '2', '5', 'C', 'K', 'O', 0xB0, 0x432, 0x435, 0x438, 0x440, 0x442, 0x43C, 0x41F,
        0x2192}},
      {"text and codes mixed",
       "АБ U+2190-U+2193,ok",
       {'k', 'o', 0x410, 0x411, 0x2190, 0x2191, 0x2192, 0x2193}},
      {"a comma and a space as codes", "U+002C U+0020", {0x20, 0x2C}},
      {"line ends of a paste", "ab\r\ncd\n", {'a', 'b', 'c', 'd'}},
      {"emoji", "😀 U+1F601", {0x1F600, 0x1F601}},
      {"a range over the surrogates leaves them out",
       "U+D7FE-U+E001",
       {0xD7FE, 0xD7FF, 0xE000, 0xE001}},
      {"U+ without a hex digit is text", "U+, C++", {'+', 'C', 'U'}},
      {"empty", " , ", {}},
  };
  for (const ListRow& row : rows) {
    const CharListResult result = ParseCharList(row.text);
    EXPECT_EQ(result.error, "") << row.name;
    Chars sorted = row.chars;
    // The result is expected in ascending order without repeats, whatever the order of the text.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(result.chars, sorted) << row.name;
  }
}

TEST_F(InBothLanguages, ParseCharListRefuses) {
  // One bad word refuses the whole list, even after good ones. In the last row C3 has no
  // continuation byte, and the message shows it as the Windows-1251 letter of that byte, D0 93 in
  // UTF-8, so the message itself stays valid UTF-8. The bracket after C3 also ends the hex escape,
  // which would swallow a letter b.
  const RefusedRow rows[] = {
      {"U+0020-U+007E,U+0450-U+0400", "в диапазоне «U+0450-U+0400» конец меньше начала",
       "the range \"U+0450-U+0400\" ends below its start"},
      {"abc U+41", "ожидалось U+ и от 4 до 6 шестнадцатеричных цифр, найдено «U+41»",
       "expected U+ and 4 to 6 hex digits, found \"U+41\""},
      // A letter after U+ is a mistyped code point, not text.
      {"U+ZZZZ", "ожидалось U+ и от 4 до 6 шестнадцатеричных цифр, найдено «U+ZZZZ»",
       "expected U+ and 4 to 6 hex digits, found \"U+ZZZZ\""},
      {"U+DC00", "«U+DC00» — суррогат, а не символ", "\"U+DC00\" is a surrogate, not a character"},
      {"U+0041,U+110000", "«U+110000» за пределами U+10FFFF", "\"U+110000\" is beyond U+10FFFF"},
      {"ok a\xC3(b", "не текст UTF-8: «a\xD0\x93(b»", "not UTF-8 text: \"a\xD0\x93(b\""},
  };
  for (const RefusedRow& row : rows) {
    for (const Language language : {Language::Russian, Language::English}) {
      SetMessageLanguage(language);
      const CharListResult result = ParseCharList(row.words);
      EXPECT_EQ(result.error, language == Language::Russian ? row.russian : row.english)
          << row.words;
      // No partial list: a caller gets either all the characters or an error.
      EXPECT_TRUE(result.chars.empty());
    }
  }
}

// The characters of a text one at a time, as the reference.
Chars CharsOneByOne(std::string_view text) {
  // The set gives ascending order without repeats, the same form that CharsOfText returns.
  std::set<char32_t> set;
  size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (pos < text.size()) {
    // DecodeUtf8 moves pos past the character it read, which is what brings the loop to its end. A
    // failed decode adds nothing and reports nothing, so this is a reference for valid text.
    const std::optional<char32_t> c = DecodeUtf8(text, pos);
    if (c && *c != '\r' && *c != '\n') set.insert(*c);
  }
  return {set.begin(), set.end()};
}

TEST(CharListTest, CharsOfText) {
  // Unlike ParseCharList, spaces, quotes and full stops count as characters here; line ends and a
  // BOM at the very start do not. The BOM row splits its literal because "ab" would be read as
  // more hex digits of the escape. The explicit length of 4 keeps the NUL, where a plain literal
  // would stop before it.
  const ListRow rows[] = {
      {"empty", "", {}},
      {"line ends only", "\r\n\n\r", {}},
      {"a leading BOM is none",
       "\xEF\xBB\xBF"
       "ab",
       {'a', 'b'}},
      {"a later BOM is a character", "a\xEF\xBB\xBF", {'a', 0xFEFF}},
      {"strings of a firmware",
       "\"Темп. 25°C\"\r\n\"Ошибка!\"\r\n",
       {' ', '!', '"', '.', '2', '5', 'C', 0xB0, 0x41E, 0x422, 0x430, 0x431, 0x435, 0x438, 0x43A,
        0x43C, 0x43F, 0x448}},
      {"tabs and NUL are characters", std::string("a\tb\0", 4), {0, '\t', 'a', 'b'}},
      {"all planes",
       "\x7F\xC2\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
       {0x7F, 0x80, 0xFFFF, 0x10000, 0x10FFFF}},
  };
  for (const ListRow& row : rows) {
    const CharListResult result = CharsOfText(row.text);
    EXPECT_EQ(result.error, "") << row.name;
    Chars sorted = row.chars;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(result.chars, sorted) << row.name;
  }
}

// Random texts of every length around the eight-byte steps, ASCII and not.
TEST(CharListTest, CharsOfTextAsOneByOne) {
  // A fixed seed, as above, so that a failure can be repeated.
  std::mt19937 random(2024);
  // Two, three and four byte characters among ASCII, with both line end characters, NUL, DEL and
  // U+FFFD, which is a character in its own right and not a sign of a failed decode.
  const char32_t pool[] = {'a', 'Z',  ' ',   '\r',   '\n',   0x7F,
                           0,   0xB0, 0x416, 0x2192, 0xFFFD, 0x1F600};
  for (int round = 0; round < 500; ++round) {
    std::string text;
    // Lengths 0 to 39 in characters, each at least 12 times in 500 rounds; the length in bytes is
    // greater where longer characters are drawn.
    const int length = round % 40;
    for (int i = 0; i < length; ++i) {
      // Eight draws in ten take any ASCII value, so stretches of ASCII longer than eight bytes
      // occur, and the rest break them at varying offsets.
      const bool ascii = std::uniform_int_distribution<int>(0, 9)(random) < 8;
      text += Utf8Of(
          ascii ? char32_t(std::uniform_int_distribution<int>(0, 127)(random))
                : pool[std::uniform_int_distribution<size_t>(0, std::size(pool) - 1)(random)]);
    }
    const CharListResult result = CharsOfText(text);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.chars, CharsOneByOne(text)) << text;
  }
}

// The text is a std::string because some rows join it from a common beginning and a bad end.
struct BadTextRow {
  const char* name;
  std::string text;
  const char* russian;
  const char* english;
};

TEST_F(InBothLanguages, CharsOfTextRefusesBadUtf8) {
  const std::string two = "line one\r\nline two, long enough for the eight-byte steps\r\n";
  // The byte named is the first of the bad sequence, not the one at which it breaks: E2 86 cut by
  // a line end reports E2, on the line before that end. ED A0 80 would be U+D800 and F4 90 80 80
  // would be U+110000. In the FF row eight good bytes come first, so the bad one is the first
  // after an eight-byte step.
  const BadTextRow rows[] = {
      {"a byte of Windows-1251", two + "Ошибка \xC0\r\n", "Строка 3: не UTF-8: байт 0xC0",
       "Line 3: not UTF-8: byte 0xC0"},
      {"a lone continuation byte", "\x80", "Строка 1: не UTF-8: байт 0x80",
       "Line 1: not UTF-8: byte 0x80"},
      {"cut at the end", two + "\xD0", "Строка 3: не UTF-8: байт 0xD0",
       "Line 3: not UTF-8: byte 0xD0"},
      {"cut by a line end", "\n\n\xE2\x86\n", "Строка 3: не UTF-8: байт 0xE2",
       "Line 3: not UTF-8: byte 0xE2"},
      {"overlong", "ab\n\xC0\xAF", "Строка 2: не UTF-8: байт 0xC0", "Line 2: not UTF-8: byte 0xC0"},
      {"a surrogate", "\xED\xA0\x80", "Строка 1: не UTF-8: байт 0xED",
       "Line 1: not UTF-8: byte 0xED"},
      {"beyond U+10FFFF", "x\n\xF4\x90\x80\x80", "Строка 2: не UTF-8: байт 0xF4",
       "Line 2: not UTF-8: byte 0xF4"},
      {"FF", "12345678\xFF", "Строка 1: не UTF-8: байт 0xFF", "Line 1: not UTF-8: byte 0xFF"},
      {"a BOM cut short", "\xEF\xBB", "Строка 1: не UTF-8: байт 0xEF",
       "Line 1: not UTF-8: byte 0xEF"},
  };
  for (const BadTextRow& row : rows) {
    for (const Language language : {Language::Russian, Language::English}) {
      SetMessageLanguage(language);
      const CharListResult result = CharsOfText(row.text);
      EXPECT_EQ(result.error, language == Language::Russian ? row.russian : row.english)
          << row.name;
      // The good characters before the bad byte are not returned either.
      EXPECT_TRUE(result.chars.empty()) << row.name;
    }
  }
}

TEST(CharListTest, Utf8OfEveryScalarValueDecodes) {
  // Four fixed samples, one for each length. The loop below checks the encoder against the
  // decoder, and would pass if both were wrong in the same way.
  EXPECT_EQ(Utf8Of('A'), "A");
  EXPECT_EQ(Utf8Of(0x416), "Ж");
  EXPECT_EQ(Utf8Of(0x20AC), "€");
  EXPECT_EQ(Utf8Of(0x1F600), "😀");
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    // Surrogates have no UTF-8 form, so the round trip does not apply to them.
    if (!IsScalarValue(c)) continue;
    const std::string bytes = Utf8Of(c);
    size_t pos = 0;
    // ASSERT and not EXPECT: a general mistake would otherwise print a failure for over a million
    // characters.
    ASSERT_EQ(DecodeUtf8(bytes, pos), c);
    ASSERT_EQ(pos, bytes.size());
    ASSERT_EQ(bytes.size(), c < 0x80 ? 1u : c < 0x800 ? 2u : c < 0x10000 ? 3u : 4u);
  }
}

// The two names are equal where the block has no Russian name of its own, as with Kawi.
struct BlockRow {
  char32_t c;
  const char* russian;
  const char* english;
};

TEST_F(InBothLanguages, BlockNamesAtTheEdges) {
  // Pairs on both sides of a border, such as 007F and 0080. 2FE0..2FEF is a gap between two blocks
  // and gives "No block". D800 has a block name although it is no scalar value.
  const BlockRow rows[] = {
      {0x0000, "Основная латиница", "Basic Latin"},
      {0x007F, "Основная латиница", "Basic Latin"},
      {0x0080, "Латиница-1, дополнение", "Latin-1 Supplement"},
      {0x00FF, "Латиница-1, дополнение", "Latin-1 Supplement"},
      {0x0100, "Расширенная латиница — A", "Latin Extended-A"},
      {0x03FF, "Греческий и коптский", "Greek and Coptic"},
      {0x0400, "Кириллица", "Cyrillic"},
      {0x04FF, "Кириллица", "Cyrillic"},
      {0x0500, "Кириллица, дополнение", "Cyrillic Supplement"},
      {0x0E00, "Тайский", "Thai"},
      {0x2000, "Знаки пунктуации", "General Punctuation"},
      {0x20AC, "Символы валют", "Currency Symbols"},
      {0x2190, "Стрелки", "Arrows"},
      {0x2500, "Псевдографика", "Box Drawing"},
      {0x2FDF, "Ключи Канси", "Kangxi Radicals"},
      {0x2FE0, "Нет блока", "No block"},
      {0x2FEF, "Нет блока", "No block"},
      {0x2FF0, "Символы описания иероглифов", "Ideographic Description Characters"},
      {0x4E00, "Унифицированные иероглифы ККЯ", "CJK Unified Ideographs"},
      {0xD800, "Верхние суррогаты", "High Surrogates"},
      {0xE000, "Область частного использования", "Private Use Area"},
      {0xFF01, "Полуширинные и полноширинные формы", "Halfwidth and Fullwidth Forms"},
      {0xFFFF, "Специальные символы", "Specials"},
      {0x10000, "Linear B Syllabary", "Linear B Syllabary"},
      {0x11F00, "Kawi", "Kawi"},
      {0x1F600, "Эмотиконы", "Emoticons"},
      {0x1FBFF, "Символы старых компьютеров", "Symbols for Legacy Computing"},
      {0x1FC00, "Нет блока", "No block"},
      {0x31350, "Унифицированные иероглифы ККЯ, расширение H",
       "CJK Unified Ideographs Extension H"},
      {0xE0000, "Теги", "Tags"},
      {0x10FFFF, "Дополнительная область частного использования — B",
       "Supplementary Private Use Area-B"},
  };
  for (const BlockRow& row : rows) {
    EXPECT_EQ(UnicodeBlockName(row.c), row.russian) << CodePointName(row.c);
    SetMessageLanguage(Language::English);
    EXPECT_EQ(UnicodeBlockName(row.c), row.english) << CodePointName(row.c);
    // Needed in each turn, not just in TearDown: the next row begins by expecting the Russian name
    // with no language set.
    ForgetMessageLanguageForTests();
  }
}

TEST(CharListTest, BlocksAreOrderedAndWhole) {
  const std::span<const UnicodeBlock> blocks = UnicodeBlocks();
  ASSERT_EQ(blocks.size(), 327u);  // Unicode 15.0
  // The lowest code at which the next block may start. A higher start is a gap and is allowed, as
  // from 2FE0 to 2FF0; a lower one would be an overlap or a wrong order.
  char32_t next = 0;
  std::set<std::string> names;
  for (const UnicodeBlock& block : blocks) {
    EXPECT_GE(block.first, next) << block.english;
    EXPECT_EQ(block.first % 16, 0u) << block.english;
    EXPECT_EQ(block.last % 16, 15u) << block.english;
    EXPECT_LE(block.first, block.last) << block.english;
    ASSERT_NE(block.english, nullptr);
    ASSERT_NE(block.russian, nullptr);
    // insert reports false for a name already seen, so two blocks cannot share an English name.
    EXPECT_TRUE(names.insert(block.english).second) << block.english;
    // Looks up both ends of each block, where a search that is off by one would give the neighbour
    // or no block.
    EXPECT_EQ(UnicodeBlockName(block.first), block.russian);
    EXPECT_EQ(UnicodeBlockName(block.last), block.russian);
    next = block.last + 1;
  }
  // The loop allows gaps, so it would not notice a table that stops early; this does.
  EXPECT_EQ(blocks.back().last, 0x10FFFFu);
}

}  // namespace
