/*
 * Derives an import's page choice from the fuzz input itself and works out what the import should
 * then leave behind: the page, the glyphs and the parts it may change.
 */
#include "import_codes.h"

#include <cstdint>

ImportCodes ImportCodesOfInput(std::string_view bytes) {
  uint32_t hash = 2166136261u;
  // FNV-1a over at most the first 64 bytes; the cast stops bytes from 0x80 up being sign-extended
  // where char is signed.
  for (const char c : bytes.substr(0, 64)) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  const auto pages = CodePages();
  return {pages[hash % pages.size()], (hash >> 16) % 4 == 0};
}

std::string ImportedPageFault(const FontImport& import, const ImportCodes& codes) {
  CodePage expected = codes.page;
  // A font of its own codes wins over both the asked page and fontsOwn; an empty fontPage falls
  // through to codes.page.
  if (import.fontPage == CodePage::None)
    expected = CodePage::None;
  else if (codes.fontsOwn && import.fontPage)
    expected = *import.fontPage;
  if (import.codePage == expected) return {};
  return std::string("the set's page is ") + CodePageName(import.codePage) + ", not " +
         CodePageName(expected);
}

Font CarriedByBdf(const Font& font) {
  Font carried = font;
  if (font.IsUnicode()) return carried;
  // An absent code is left out as a code of no character is.
  for (int code = 0; code < kMaxGlyphs; ++code)
    if (font.IsAbsent(code) || (font.Codes != CodePage::None && !CodeToUnicode(font.Codes, code))) {
      carried.GlyphSet[code] = {};
      carried.Metrics.Widths.Set(static_cast<std::size_t>(code), 0);
    }
  return carried;
}

Font WithImportedParts(Font before, const Font& after) {
  before.X = after.X;
  before.Y = after.Y;
  before.KS = after.KS;
  before.Metrics = after.Metrics;
  before.Codes = after.Codes;
  before.GlyphSet = after.GlyphSet;
  before.Chars = after.Chars;
  before.Absent = after.Absent;
  return before;
}
