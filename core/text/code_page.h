#pragma once
// What the codes of a set stand for: one of the 8-bit code pages a display's
// firmware is driven in. Codes 0..127 are ASCII in every page but none.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

enum class CodePage : uint8_t {
  Windows1251,
  Windows1250,
  Windows1252,
  Windows1253,
  Windows1254,
  Windows1257,
  Cp866,
  Cp437,
  Cp850,
  Cp852,
  Koi8R,
  Koi8U,
  Iso8859_1,
  Iso8859_2,
  Iso8859_4,
  Iso8859_5,
  Iso8859_7,
  Iso8859_9,
  Iso8859_13,
  Iso8859_15,
  Iso8859_16,
  UsAscii,  // codes above 127 stand for nothing
  None,     // codes stand for no character
  // Glyphs keyed by their characters (Font::Chars); as a page of codes
  // 0..255, the first 256 characters.
  Unicode,
  // Pages added since: after the others, so that no value moves.
  Iso8859_3,
  Iso8859_8,
  Iso8859_10,
  Iso8859_11,
  Iso8859_14,
  Tis620,
  Pt154,
};

// Every page, Windows-1251 (the default, and what every code meant before
// a set had a page) first, in the order the names are listed; pages added
// later come after unicode, so that no entry of a list moves.
std::span<const CodePage> CodePages();
// "windows-1251", "cp866", "iso-8859-2", "us-ascii", "none": the name in
// set files and on the command line.
const char* CodePageName(CodePage page);
// "Windows-1251", "CP866", "KOI8-R", "ISO 8859-2", "US-ASCII", "no code
// page": the name in the comments of generated files.
const char* CodePageTitle(CodePage page);
// The page of a name, in any letter case; nullopt for an unknown one.
std::optional<CodePage> CodePageOfName(std::string_view name);

// The character code `code` (0..255) stands for; nullopt for none.
std::optional<char32_t> CodeToUnicode(CodePage page, int code);
// The code that stands for `unicode`; nullopt when the page has none.
std::optional<uint8_t> UnicodeToCode(CodePage page, char32_t unicode);

// UnicodeToCode for much text: a table of the first plane, built once.
class CodeLookup {
 public:
  explicit CodeLookup(CodePage page);
  std::optional<uint8_t> Of(char32_t unicode) const {
    if (unicode > 0xFFFF) return std::nullopt;
    const uint16_t entry = m_codes[unicode];
    if (entry == 0) return std::nullopt;
    return static_cast<uint8_t>(entry - 1);
  }

 private:
  std::vector<uint16_t> m_codes;  // code + 1 for each character; 0 for none
};
