// Unifont's .hex through the font import: the glyphs of the machine's
// Unifont come back from a .hex as FreeType reads them from its PCF; a code
// page, a list of characters and a size take as for any bitmap font.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "font_compare.h"
#include "font_import.h"
#include "fonts/unifont_hex.h"
#include "formats/table.h"
#include "glyph_picture.h"
#include "io/file_io.h"

namespace {

namespace fs = std::filesystem;

const char* const kUnifontPcf = "/usr/share/fonts/X11/misc/unifont.pcf.gz";
const char* const kUnifontHex = "/usr/share/unifont/unifont.hex";

// Latin, Cyrillic, box lines and kana (16 wide): those of them the font has.
std::vector<char32_t> Sample() {
  std::vector<char32_t> chars;
  for (char32_t c = 0x20; c < 0x7F; ++c) chars.push_back(c);
  for (char32_t c = 0x400; c < 0x460; ++c) chars.push_back(c);
  for (char32_t c = 0x2500; c < 0x2580; ++c) chars.push_back(c);
  for (char32_t c = 0x3041; c < 0x3097; ++c) chars.push_back(c);
  return chars;
}

Font Imported(const std::string& bytes, const std::string& name, CodePage page,
              std::vector<char32_t> chars = {}) {
  const FontImport import = ImportFontBytes(bytes, name, std::nullopt, {page, false, chars});
  EXPECT_TRUE(import.accepted) << import.message;
  Font set;
  ApplyFontImport(set, import);
  return set;
}

// Each character's dots in the two sets, the cell of the first.
void ExpectSameGlyphs(const Font& a, const Font& b, const std::vector<char32_t>& chars) {
  for (char32_t c : chars) {
    SCOPED_TRACE(static_cast<unsigned>(c));
    ASSERT_GE(a.GlyphOf(c), 0);
    ASSERT_GE(b.GlyphOf(c), 0);
    EXPECT_EQ(PictureOfDots(a.GlyphSet[a.GlyphOf(c)], a.X, a.Y),
              PictureOfDots(b.GlyphSet[b.GlyphOf(c)], a.X, a.Y));
    EXPECT_EQ(a.Width(a.GlyphOf(c)), b.Width(b.GlyphOf(c)));
  }
}

TEST(UnifontHexImport, UnifontsPcfWrittenAsHexReadsBackIntoItsGlyphs) {
  const FileReadResult pcf = ReadWholeFile(kUnifontPcf);
  if (!pcf.ok) GTEST_SKIP() << kUnifontPcf << " is not installed (xfonts-unifont)";
  const Font fromPcf = Imported(pcf.bytes, kUnifontPcf, CodePage::Unicode, Sample());
  ASSERT_EQ(fromPcf.X, 16);
  ASSERT_EQ(fromPcf.Y, 16);
  ASSERT_GT(fromPcf.KS, 200);
  const std::string hex = WriteUnifontHex(fromPcf, {});
  const Font fromHex = Imported(hex, "unifont.hex", CodePage::Unicode);
  EXPECT_EQ(fromHex.KS, fromPcf.KS);
  const std::vector<char32_t> chars(fromPcf.Chars.begin(), fromPcf.Chars.begin() + fromPcf.KS);
  ExpectSameGlyphs(fromPcf, fromHex, chars);
  // Unifont's Latin is 8 wide, its kana 16.
  EXPECT_EQ(fromHex.Width(fromHex.GlyphOf(U'A')), 8);
  ASSERT_GE(fromHex.GlyphOf(U'\u3042'), 0);
  EXPECT_EQ(fromHex.Width(fromHex.GlyphOf(U'\u3042')), 16);
}

TEST(UnifontHexImport, UnifontsOwnHexHasThePcfsGlyphs) {
  const FileReadResult hex = ReadWholeFile(kUnifontHex);
  if (!hex.ok) GTEST_SKIP() << kUnifontHex << " is not installed (unifont)";
  const Font fromHex = Imported(hex.bytes, kUnifontHex, CodePage::Unicode);
  EXPECT_GT(fromHex.KS, 50000);
  const FileReadResult pcf = ReadWholeFile(kUnifontPcf);
  if (!pcf.ok) GTEST_SKIP() << kUnifontPcf << " is not installed (xfonts-unifont)";
  const Font fromPcf = Imported(pcf.bytes, kUnifontPcf, CodePage::Unicode, Sample());
  ExpectSameGlyphs(fromPcf, fromHex,
                   std::vector<char32_t>(fromPcf.Chars.begin(), fromPcf.Chars.begin() + fromPcf.KS));
}

TEST(UnifontHexImport, TakesAPageAListAndOnlyItsOneSize) {
  const std::string hex = "0041:" + std::string(32, 'F') + "\n" +  //
                          "0416:" + std::string(64, '0') + "\n" +  //
                          "4E2D:" + std::string(64, '1') + "\n";
  // Through a page: Ж at 0xC6 of Windows-1251, the ideograph left out.
  const FontImport page = ImportFontBytes(hex, "f.hex", std::nullopt, {CodePage::Windows1251});
  ASSERT_TRUE(page.accepted) << page.message;
  EXPECT_EQ(page.X, 16);
  EXPECT_EQ(page.charactersLeftOut, 1);
  EXPECT_EQ(PictureOfDots(page.glyphs[0x41], 9, 1), "########.");
  EXPECT_FALSE(page.missingCodeSet[0xC6]);
  EXPECT_TRUE(page.missingCodeSet[0x42]);
  // A list of characters.
  const FontImport listed =
      ImportFontBytes(hex, "f.hex", std::nullopt, {CodePage::Unicode, false, {U'Ж', U'Я'}});
  ASSERT_TRUE(listed.accepted) << listed.message;
  EXPECT_EQ(listed.chars, std::vector<char32_t>{U'Ж'});
  EXPECT_EQ(listed.missingChars, std::vector<char32_t>{U'Я'});
  // The font's own codes: it has none but Unicode's.
  EXPECT_EQ(ImportFontBytes(hex, "f.hex", std::nullopt, {CodePage::Windows1251, true}).message,
            "f.hex: шрифт в Unicode: своей кодовой страницы у него нет");
  EXPECT_EQ(ImportFontBytes(hex, "f.hex", 12, {CodePage::Unicode}).message,
            "f.hex: нет размера 12 пикселей (есть: 16)");
  EXPECT_TRUE(ImportFontBytes(hex, "f.hex", 16, {CodePage::Unicode}).accepted);
  // A damaged one, by the name whatever its bytes.
  EXPECT_EQ(ImportFontBytes("STARTFONT 2.1\n", "f.HEX", std::nullopt, {}).message,
            "f.HEX: строка 1: нет двоеточия после кода символа");
}

}  // namespace
