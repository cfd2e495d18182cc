/*
 * Holds the code page tables to the C library's iconv, which serves as an independent source of
 * the right answer. The central test walks the bytes 0 to 255 of a page, asks CodeToUnicode and
 * IconvCharacter for the same byte, and sends each character found back through UnicodeToCode. The
 * other tests pin what stored data may lean on: the numeric values, the order of CodePages() and
 * the names. The Windows-1251 helpers are compared with the page of the same name, so the two ways
 * in cannot drift apart.
 */
#include "text/code_page.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <set>
#include <string>

#include "text/cp1251.h"

namespace {

// The character the C library's iconv reads byte b as, in the page it calls
// `name`; nullopt where it takes the byte for no character.
std::optional<char32_t> IconvCharacter(const char* name, int b) {
  // The byte order is named because plain "UTF-32" may put a byte order mark before the character,
  // and the length check below would then refuse good bytes.
  const iconv_t converter = iconv_open("UTF-32LE", name);
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    // An ASSERT macro cannot be used in a function that returns a value. Without this failure a
    // misspelt name would look like a page with no characters.
    ADD_FAILURE() << "iconv has no " << name;
    return std::nullopt;
  }
  char in = static_cast<char>(b);
  // Room for two characters, so that a byte giving more than one is noticed: exactly one leaves
  // outLeft at 8 - 4 = 4.
  unsigned char out[8] = {};
  char* inp = &in;
  char* outp = reinterpret_cast<char*>(out);
  size_t inLeft = 1, outLeft = sizeof out;
  const size_t done = iconv(converter, &inp, &inLeft, &outp, &outLeft);
  iconv_close(converter);
  if (done == static_cast<size_t>(-1) || outLeft != sizeof out - 4) return std::nullopt;
  // Put together from the lowest byte up, whatever the machine's own order: Ж arrives as 16 04 00
  // 00 and gives 0x16 | 0x04 << 8 = 0x0416.
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

// The pages added later keep the values of the earlier ones: a value may
// be kept where a name is not (a list's index, a saved choice).
TEST(CodePageTest, PagesAddedLaterComeAfterUnicode) {
  EXPECT_EQ(static_cast<int>(CodePage::Windows1251), 0);
  EXPECT_EQ(static_cast<int>(CodePage::Unicode), 23);
  const std::span<const CodePage> pages = CodePages();
  // The list follows the enum without gaps, so a page's index and its value are interchangeable. A
  // new page goes at the end of both.
  for (size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(static_cast<size_t>(pages[i]), i) << i;
  EXPECT_EQ(CodePageTitle(CodePage::Iso8859_14), std::string("ISO 8859-14"));
  EXPECT_EQ(CodePageTitle(CodePage::Tis620), std::string("TIS-620"));
  EXPECT_EQ(CodePageTitle(CodePage::Pt154), std::string("PT154"));
}

// Every code of every page against the C library's own tables, and back.
TEST(CodePageTest, EveryCodeIsTheCharacterIconvReadsAndComesBack) {
  const std::pair<CodePage, const char*> pages[] = {
      {CodePage::Windows1251, "WINDOWS-1251"},
      {CodePage::Windows1250, "WINDOWS-1250"},
      {CodePage::Windows1252, "WINDOWS-1252"},
      {CodePage::Windows1253, "WINDOWS-1253"},
      {CodePage::Windows1254, "WINDOWS-1254"},
      {CodePage::Windows1257, "WINDOWS-1257"},
      {CodePage::Cp866, "CP866"},
      {CodePage::Cp437, "IBM437"},
      {CodePage::Cp850, "IBM850"},
      {CodePage::Cp852, "IBM852"},
      {CodePage::Koi8R, "KOI8-R"},
      {CodePage::Koi8U, "KOI8-U"},
      {CodePage::Iso8859_1, "ISO-8859-1"},
      {CodePage::Iso8859_2, "ISO-8859-2"},
      {CodePage::Iso8859_4, "ISO-8859-4"},
      {CodePage::Iso8859_5, "ISO-8859-5"},
      {CodePage::Iso8859_7, "ISO-8859-7"},
      {CodePage::Iso8859_9, "ISO-8859-9"},
      {CodePage::Iso8859_13, "ISO-8859-13"},
      {CodePage::Iso8859_15, "ISO-8859-15"},
      {CodePage::Iso8859_16, "ISO-8859-16"},
      {CodePage::UsAscii, "US-ASCII"},
      {CodePage::Iso8859_3, "ISO-8859-3"},
      {CodePage::Iso8859_8, "ISO-8859-8"},
      {CodePage::Iso8859_10, "ISO-8859-10"},
      {CodePage::Iso8859_11, "ISO-8859-11"},
      {CodePage::Iso8859_14, "ISO-8859-14"},
      {CodePage::Tis620, "TIS-620"},
      {CodePage::Pt154, "PT154"},
  };
  // A page added to CodePages() without a row above fails here instead of going unchecked: 29 rows
  // and the two left out make 31.
  ASSERT_EQ(std::size(pages) + 2, CodePages().size()) << "every page but none and unicode is here";
  for (const auto& [page, iconvName] : pages) {
    SCOPED_TRACE(CodePageName(page));
    int defined = 0;
    for (int b = 0; b < 256; ++b) {
      const std::optional<char32_t> character = CodeToUnicode(page, b);
      // Optionals are compared, so a byte iconv refuses must be undefined in the page too.
      ASSERT_EQ(character, IconvCharacter(iconvName, b)) << "code " << b;
      if (!character) continue;
      ++defined;
      // This also demands that no character stands at two codes of one page, since only one of
      // them could come back.
      EXPECT_EQ(UnicodeToCode(page, *character), b) << "code " << b;
    }
    // Two sides that both knew no characters would agree on each byte; US-ASCII, with its 128
    // codes, sets the floor.
    EXPECT_GE(defined, 128);
  }
  for (int b = 0; b < 256; ++b) EXPECT_FALSE(CodeToUnicode(CodePage::None, b)) << b;
  EXPECT_FALSE(UnicodeToCode(CodePage::None, U'A'));
  EXPECT_FALSE(UnicodeToCode(CodePage::UsAscii, U'Ж'));
  // The code is an int, so values just past either end of a byte must be refused, not wrapped: 256
  // is not 0.
  EXPECT_FALSE(CodeToUnicode(CodePage::Cp866, 256));
  EXPECT_FALSE(CodeToUnicode(CodePage::Cp866, -1));
}

// Windows-1251's own helpers read the same table (0x98 is U+FFFD there).
TEST(CodePageTest, TheWindows1251HelpersAgreeWithItsPage) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<uint8_t>(b);
    EXPECT_EQ(CodeToUnicode(CodePage::Windows1251, b).value_or(0xFFFD), Cp1251ToUnicode(byte));
    // The replacement character stands for "no character" and has no code to return to, which the
    // last check confirms.
    if (b != 0x98) {
      EXPECT_EQ(UnicodeToCp1251(Cp1251ToUnicode(byte)), byte);
    }
  }
  EXPECT_FALSE(UnicodeToCp1251(0xFFFD));
}

TEST(CodePageTest, NamesInTheirListedOrderAndAnyCase) {
  std::vector<std::string> names;
  for (CodePage page : CodePages()) names.push_back(CodePageName(page));
  EXPECT_EQ(names,
            (std::vector<std::string>{
                "windows-1251", "windows-1250", "windows-1252", "windows-1253", "windows-1254",
                "windows-1257", "cp866",        "cp437",        "cp850",        "cp852",
                "koi8-r",       "koi8-u",       "iso-8859-1",   "iso-8859-2",   "iso-8859-4",
                "iso-8859-5",   "iso-8859-7",   "iso-8859-9",   "iso-8859-13",  "iso-8859-15",
                "iso-8859-16",  "us-ascii",     "none",         "unicode",      "iso-8859-3",
                "iso-8859-8",   "iso-8859-10",  "iso-8859-11",  "iso-8859-14",  "tis-620",
                "pt154"}));
  // Each listed name must lead back to its own page, so no two pages can share a name.
  for (CodePage page : CodePages()) EXPECT_EQ(CodePageOfName(CodePageName(page)), page);
  EXPECT_EQ(CodePageOfName("CP866"), CodePage::Cp866);
  EXPECT_EQ(CodePageOfName("Windows-1251"), CodePage::Windows1251);
  EXPECT_EQ(CodePageOfName("TIS-620"), CodePage::Tis620);
  EXPECT_EQ(CodePageOfName("PT154"), CodePage::Pt154);
  for (const char* unknown :
       {"", "cp1251", "iso-8859-6", "tis620", "koi8", "windows-1251 ", "font"})
    EXPECT_FALSE(CodePageOfName(unknown)) << unknown;
}

}  // namespace
