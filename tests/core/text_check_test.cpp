/*
 * Runs CharsOfFirmwareText over short texts and compares what it finds, written out as one string
 * by Listed, with an expected list of characters and places. Tables feed the same comparison for C
 * sources, for plain text and for bytes that are not UTF-8, so a row holds only its input and the
 * string it must give. The remaining tests check how a path picks the text kind, how columns are
 * counted on a very long line, and how the characters found are looked up in a font.
 */
#include "text/text_check.h"

#include <gtest/gtest.h>

#include <string>

#include "model/font.h"
#include "text/char_list.h"
#include "text/language.h"

namespace {

// "U+0041@1:5" for a character, "0xB0@1:5" for a code, joined by spaces.
std::string Listed(const TextCharsResult& result) {
  // An error replaces the whole list, so a row that expects characters also fails when the text is
  // rejected, and error rows can use the same string comparison.
  if (!result.error.empty())
    return std::to_string(result.errorLine) + ":" + std::to_string(result.errorColumn) + ": " +
           result.error;
  std::string text;
  for (const TextChar& c : result.chars) {
    if (!text.empty()) text += ' ';
    if (c.code) {
      // The two digits come from the high and low four bits: 0xB0 >> 4 is 11, giving 'B', and 0xB0
      // & 15 is 0, giving '0'. This holds only for codes below 256; a larger one would index past
      // the sixteen digits.
      static constexpr char kDigits[] = "0123456789ABCDEF";
      text += {'0', 'x', kDigits[c.value >> 4], kDigits[c.value & 15]};
    } else {
      text += CodePointName(c.value);
    }
    text += "@" + std::to_string(c.line) + ":" + std::to_string(c.column);
  }
  return text;
}

// One input and its expected list in the form Listed writes. An empty list means that nothing was
// found and also that no error was reported, since an error would show as text.
struct TextCase {
  const char* name;
  std::string text;
  const char* chars;
};

// GoogleTest picks this overload up by its name and argument type, so a failing row is reported by
// its name instead of a dump of the struct.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class CSourceChars : public testing::TestWithParam<TextCase> {};

TEST_P(CSourceChars, AreTheLiteralsCharactersAtTheirFirstPlace) {
  EXPECT_EQ(Listed(CharsOfFirmwareText(GetParam().text, TextKind::CSource)), GetParam().chars);
}

// A place is that of the literal's first appearance of a character, counted in characters from 1:
// in x = "Hé"; the quote is column 5, so H is 6 and é is 7. An escape has the column of its
// backslash. Escaped bytes that form UTF-8 join into one character: \xD0\x96 gives U+0416 at the
// first of the two, while a lone \xB0 stays a code, written 0xB0. Quotes in comments, #include
// lines, #error text and digit separators such as 1'000 must not open a literal, or everything
// after them would be read wrongly.
INSTANTIATE_TEST_SUITE_P(
    Literals, CSourceChars,
    testing::Values(
        TextCase{"String", "x = \"Hé\";", "U+0048@1:6 U+00E9@1:7"},
        TextCase{"Character", "char c = 'Ж';", "U+0416@1:11"},
        TextCase{"Prefixes", "u8\"а\" L\"б\" u\"в\" U\"г\" u8'д' L'е'",
                 "U+0430@1:4 U+0431@1:9 U+0432@1:14 U+0433@1:19 U+0434@1:25 U+0435@1:30"},
        TextCase{"LineComment", "// \"no\"\ns = \"y\";", "U+0079@2:6"},
        TextCase{"LineCommentContinued", "// a \\\n\"no\"\n\"y\"", "U+0079@3:2"},
        TextCase{"BlockComment", "/* \"no\"\n 'n' */ s = \"y\";", "U+0079@2:14"},
        TextCase{"CommentInString", "\"/*x*/\"", "U+002F@1:2 U+002A@1:3 U+0078@1:4"},
        TextCase{"RawString", "R\"(a\"b)\"", "U+0061@1:4 U+0022@1:5 U+0062@1:6"},
        TextCase{"RawStringDelimiter", "u8R\"x(a)\"b)x\" \"c\"",
                 "U+0061@1:7 U+0029@1:8 U+0022@1:9 U+0062@1:10 U+0063@1:16"},
        TextCase{"RawStringLines", "LR\"(a\nб\\n)\"",
                 "U+0061@1:5 U+0431@2:1 U+005C@2:2 U+006E@2:3"},
        TextCase{"NamesEndingInR", "fooR\"x\" R2\"y\"", "U+0078@1:6 U+0079@1:12"},
        TextCase{"SimpleEscapes", "\"\\t\\\\\\\"\\'\\?\\a\\e\"",
                 "U+0009@1:2 U+005C@1:4 U+0022@1:6 U+0027@1:8 U+003F@1:10 U+0007@1:12 "
                 "U+001B@1:14"},
        TextCase{"LineEndEscapes", "\"a\\n\\rb\"", "U+0061@1:2 U+0062@1:7"},
        TextCase{"NumericEscapes", "\"\\x41\\102\\0\\u0416\\U0001F600\"",
                 "U+0041@1:2 U+0042@1:6 U+0000@1:10 U+0416@1:12 U+1F600@1:18"},
        TextCase{"BracedEscapes", "\"\\u{416}\\x{42}\\o{103}\\o\"",
                 "U+0416@1:2 U+0042@1:9 U+0043@1:15 U+006F@1:22"},
        TextCase{"EscapedUtf8", "\"\\xD0\\x96\\320\\227\"", "U+0416@1:2 U+0417@1:10"},
        TextCase{"EscapedBytesThatAreNoUtf8", "\"25\\xB0\" \"\\xD0\"",
                 "U+0032@1:2 U+0035@1:3 0xB0@1:4 0xD0@1:11"},
        TextCase{"WideCodeUnit", "L\"\\x416\" u\"\\xD800\"", "U+0416@1:3"},
        TextCase{"BadEscapesLeftOut", "\"\\u041\\U110000\\x\"", ""},
        TextCase{"BraceNotClosed", "\"\\u{4т\\x{42\"", "U+0442@1:6"},
        TextCase{"EscapeOfAnUnknownLetter", "\"\\q\"", "U+0071@1:2"},
        TextCase{"ContinuedString", "\"a\\\nb\" \"c\\\r\nd\"",
                 "U+0061@1:2 U+0062@2:1 U+0063@2:5 U+0064@3:1"},
        TextCase{"NotClosedEndsAtTheLine", "\"ab\nc", "U+0061@1:2 U+0062@1:3"},
        TextCase{"Directives",
                 "#include \"ä.h\"\n  # include <ö>\n#define T \"Ω\"\n#error don't\n#pragma "
                 "message(\"ü\")\n#line 3 \"ß\"\n#if X\n'x'\n#endif",
                 "U+03A9@3:12 U+0078@8:2"},
        TextCase{"DirectiveContinued", "#error a \\\n 'b\n\"c\"", "U+0063@3:2"},
        TextCase{"HashInsideALine", "x # \"a\"", "U+0061@1:6"},
        TextCase{"DigitSeparators", "int a = 1'000'000 + 0x1'F; s = \"q\"; c = .5'1;",
                 "U+0071@1:33"},
        TextCase{"FirstPlaceOnly", "\"aa\"\n\"ba\"", "U+0061@1:2 U+0062@2:2"},
        TextCase{"ColumnsCountCharacters", "/* ЖЖ😀\t */ \"x\"", "U+0078@1:13"},
        TextCase{"CrLf", "\"a\"\r\n\"b\"\r\n", "U+0061@1:2 U+0062@2:2"},
        TextCase{"ByteOrderMark", "\xEF\xBB\xBF\"a\"", "U+0061@1:2"},
        TextCase{"UserDefinedSuffix", "\"a\"_s 'b'_c", "U+0061@1:2 U+0062@1:8"},
        TextCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

class PlainChars : public testing::TestWithParam<TextCase> {};

// Quotes, comment signs and tabs count as text here; only CR and LF are left out. In the first row
// the tab is listed at 2:2, but the b after it is not, having been seen at 1:2.
TEST_P(PlainChars, AreEveryCharacterButLineEnds) {
  EXPECT_EQ(Listed(CharsOfFirmwareText(GetParam().text, TextKind::Plain)), GetParam().chars);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PlainChars,
    testing::Values(TextCase{"Text", "ab\r\nа\tb\n", "U+0061@1:1 U+0062@1:2 U+0430@2:1 U+0009@2:2"},
                    TextCase{"Po", "msgid \"Hi\"\nmsgstr \"Пп\"",
                             "U+006D@1:1 U+0073@1:2 U+0067@1:3 U+0069@1:4 U+0064@1:5 U+0020@1:6 "
                             "U+0022@1:7 U+0048@1:8 U+0074@2:5 U+0072@2:6 U+041F@2:9 U+043F@2:10"},
                    TextCase{"JsonCommentsAreText", "{\"k\":\"//😀\"}",
                             "U+007B@1:1 U+0022@1:2 U+006B@1:3 U+003A@1:5 U+002F@1:7 U+1F600@1:9 "
                             "U+007D@1:11"},
                    TextCase{"ByteOrderMark", "\xEF\xBB\xBFz", "U+007A@1:1"}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

struct BadCase {
  const char* name;
  std::string text;
  const char* error;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class NotUtf8 : public testing::TestWithParam<BadCase> {};

// The expected strings hold the message itself, so the language is fixed first. EXPECT_EQ does not
// leave the test on a mismatch, so the language is still forgotten at the end and cannot leak into
// later tests.
TEST_P(NotUtf8, NamesTheLineColumnAndByte) {
  SetMessageLanguage(Language::English);
  // Both kinds must reject the same byte, even in a C comment, whose characters would otherwise be
  // skipped.
  for (TextKind kind : {TextKind::CSource, TextKind::Plain})
    EXPECT_EQ(Listed(CharsOfFirmwareText(GetParam().text, kind)), GetParam().error);
  ForgetMessageLanguageForTests();
}

// The byte named is the first of the bad sequence, as 0xED for the surrogate ED A0 80. Columns
// still count characters: in the first row Ж takes two bytes but one column, which puts 0xFF at
// 2:3.
INSTANTIATE_TEST_SUITE_P(
    Bytes, NotUtf8,
    testing::Values(BadCase{"Stray", "ab\nЖc\xFF", "2:3: not UTF-8: byte 0xFF"},
                    BadCase{"InAComment", "// \xE9t\xE9", "1:4: not UTF-8: byte 0xE9"},
                    BadCase{"Overlong", "x\xC0\x80", "1:2: not UTF-8: byte 0xC0"},
                    BadCase{"Surrogate", "\n\n\xED\xA0\x80", "3:1: not UTF-8: byte 0xED"},
                    BadCase{"Cut", "abcdefgh\xD0", "1:9: not UTF-8: byte 0xD0"},
                    BadCase{"BeyondUnicode", "\xF4\x90\x80\x80", "1:1: not UTF-8: byte 0xF4"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(TextKindOfPath, TakesCAndCppSourcesByTheirExtension) {
  for (const char* path : {"a.c", "src/a.h", "a.cpp", "a.hpp", "a.cc", "a.cxx", "a.hh", "a.hxx",
                           "sketch/sketch.ino", "x.y/a.c"})
    EXPECT_EQ(TextKindOfPath(path), TextKind::CSource) << path;
  // Near misses: a name that is nothing but an extension, an extension on a directory (a.c/b), one
  // that is not the last (a.C.txt), and one that merely begins with c (a.cs).
  for (const char* path :
       {"ru.po", "strings.json", "a.txt", "README", ".c", "c", "a.c/b", "a.C.txt", "a.cs"})
    EXPECT_EQ(TextKindOfPath(path), TextKind::Plain) << path;
}

TEST(FirmwareText, ALongLineCountsItsColumnsOnce) {
  // Every character new at the far end of one long line: the columns must
  // be right without counting from the line's start again each time.
  std::string text(100000, 'a');
  // The hundred thousand equal letters give a single entry, at their first place.
  std::string expected = "U+0061@1:1";
  // Sixteen new characters follow, in columns 100001 to 100016. Each takes two bytes in UTF-8, so
  // a column counted in bytes would drift further with each one.
  for (char32_t c = 0x400; c < 0x410; ++c) {
    text += Utf8Of(c);
    expected += " " + CodePointName(c) + "@1:" + std::to_string(100001 + (c - 0x400));
  }
  EXPECT_EQ(Listed(CharsOfFirmwareText(text, TextKind::Plain)), expected);
}

// What the converter and the editor tell: the characters and codes of a
// firmware's text that a set has no glyph for.
TEST(FirmwareText, ASetLacksWhatItHasNoGlyphFor) {
  // \x41 is the letter A again and so is not listed a second time. \x7F is valid UTF-8 by itself
  // and becomes a character, while \xB0 and \xC0 are not and stay codes.
  const std::string source = "s = \"AЖ€\\xB0\\x41\\x7F\\xC0\";";
  Font unicode;
  // Holds U+00B0 and U+00C0, so the two codes are found by their numbers and only the euro sign is
  // lacking.
  unicode.MakeUnicode({U'A', 0x7F, 0xB0, 0xC0, U'Ж'});
  Font cp1251;
  cp1251.Codes = CodePage::Windows1251;
  cp1251.KS = 256;
  Font ascii = cp1251;
  // With 128 glyphs the upper half of the code page is gone: Ж (0xC6) and € (0x88) lose their
  // glyphs, and the codes 0xB0 and 0xC0 fall outside too.
  ascii.KS = 128;
  const std::vector<std::pair<const Font*, const char*>> sets = {
      {&unicode, "U+20AC@1:8"},
      {&cp1251, ""},
      {&ascii, "U+0416@1:7 U+20AC@1:8 0xB0@1:9 0xC0@1:21"}};
  const TextCharsResult text = CharsOfFirmwareText(source, TextKind::CSource);
  // Stops the test here if the list is wrong, because the lookups below would then fail for a
  // reason that has nothing to do with the sets.
  ASSERT_EQ(Listed(text), "U+0041@1:6 U+0416@1:7 U+20AC@1:8 0xB0@1:9 U+007F@1:17 0xC0@1:21");
  for (const auto& [set, lacked] : sets) {
    TextCharsResult missing;
    // A code is asked for by its number, as the text does not say which character it means; a
    // character goes through GlyphOf, where a negative result means no glyph.
    for (const TextChar& c : text.chars)
      if (c.code ? !set->HasCode(static_cast<int>(c.value)) : set->GlyphOf(c.value) < 0)
        missing.chars.push_back(c);
    EXPECT_EQ(Listed(missing), lacked) << CodePageName(set->Codes) << " " << set->KS;
  }
}

}  // namespace
