// The bitmap-font pieces of core: code tables, the PSF reader, placement of
// a font into a set, and the BDF and GFX writers.
#include <gtest/gtest.h>

#include <array>
#include <bitset>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "font_drawing.h"
#include "formats/bdf.h"
#include "formats/c_array.h"
#include "formats/gfx.h"
#include "formats/psf.h"
#include "glyph_picture.h"
#include "model/bitmap_font.h"
#include "text/cp1251.h"
#include "text/font_charset.h"
#include "text/language.h"

namespace {

// ---- code tables ------------------------------------------------------------

TEST(FontEncoding, RegistriesAreKnownInAnyCaseAndUnknownOnesAreNot) {
  using Kind = FontEncoding::Kind;
  // An encoding may arrive split into registry and encoding or joined in the registry alone, so
  // KOI8 with R and KOI8-R with an empty encoding must give the same page. Rows without a page
  // leave that member at its default, and the comparison below covers it too.
  const struct {
    const char* registry;
    const char* encoding;
    FontEncoding expected;
  } rows[] = {
      {"ISO10646", "1", {Kind::Unicode}},
      {"iso10646", "", {Kind::Unicode}},
      {"ISO8859", "1", {Kind::Page, CodePage::Iso8859_1}},
      {"iso8859", "2", {Kind::Page, CodePage::Iso8859_2}},
      {"ISO-8859", "15", {Kind::Page, CodePage::Iso8859_15}},
      {"ISO8859", "16", {Kind::Page, CodePage::Iso8859_16}},
      {"KOI8", "R", {Kind::Page, CodePage::Koi8R}},
      {"koi8", "u", {Kind::Page, CodePage::Koi8U}},
      {"KOI8-R", "", {Kind::Page, CodePage::Koi8R}},
      {"microsoft", "cp1250", {Kind::Page, CodePage::Windows1250}},
      {"Microsoft", "CP1257", {Kind::Page, CodePage::Windows1257}},
      {"IBM", "CP866", {Kind::Page, CodePage::Cp866}},
      {"ibm", "cp852", {Kind::Page, CodePage::Cp852}},
      {"US", "ASCII", {Kind::Page, CodePage::UsAscii}},
      {"US-ASCII", "", {Kind::Page, CodePage::UsAscii}},
      {"ISO646.1991", "IRV", {Kind::Page, CodePage::UsAscii}},
      {"FontSpecific", "0", {Kind::OwnCodes}},
      {"Adobe", "FontSpecific", {Kind::OwnCodes}},
      {"UW", "Fontspecific", {Kind::OwnCodes}},
      // The pages added later, by the names the X fonts and libfontenc use.
      {"ISO8859", "3", {Kind::Page, CodePage::Iso8859_3}},
      {"ISO8859", "8", {Kind::Page, CodePage::Iso8859_8}},
      {"ISO8859", "10", {Kind::Page, CodePage::Iso8859_10}},
      {"ISO8859", "11", {Kind::Page, CodePage::Iso8859_11}},
      {"ISO-8859", "14", {Kind::Page, CodePage::Iso8859_14}},
      {"TIS620", "0", {Kind::Page, CodePage::Tis620}},
      {"tis620.2533", "1", {Kind::Page, CodePage::Tis620}},
      {"TIS620.2529", "1", {Kind::Page, CodePage::Tis620}},
      {"paratype", "PT154", {Kind::Page, CodePage::Pt154}},
      {"PT154", "", {Kind::Page, CodePage::Pt154}},
      // Aliases of the known pages.
      {"IBM-437", "", {Kind::Page, CodePage::Cp437}},
      {"IBM", "850", {Kind::Page, CodePage::Cp850}},
      {"ibm-cp437", "", {Kind::Page, CodePage::Cp437}},
      {"CP866", "", {Kind::Page, CodePage::Cp866}},
      {"ISO8859-5", "", {Kind::Page, CodePage::Iso8859_5}},
      {"KOI8-U", "", {Kind::Page, CodePage::Koi8U}},
      {"microsoft-cp1251", "", {Kind::Page, CodePage::Windows1251}},
      {"CP1251", "", {Kind::Page, CodePage::Windows1251}},
      {"windows", "1250", {Kind::Page, CodePage::Windows1250}},
      {"microsoft", "ansi", {Kind::Page, CodePage::Windows1252}},
      {"ASCII", "0", {Kind::Page, CodePage::UsAscii}},
      // Published character sets without a page here.
      {"ISO8859", "6", {Kind::Unsupported}},
      {"ISO8859", "", {Kind::Unsupported}},
      {"microsoft", "cp1255", {Kind::Unsupported}},
      {"CP1258", "", {Kind::Unsupported}},
      {"IBM", "CP1047", {Kind::Unsupported}},
      {"KOI8", "RU", {Kind::Unsupported}},
      {"JISX0208.1983", "0", {Kind::Unsupported}},
      {"GB2312.1980", "0", {Kind::Unsupported}},
      {"KSC5601.1987", "0", {Kind::Unsupported}},
      {"Big5", "0", {Kind::Unsupported}},
      {"TIS620", "2", {Kind::Unsupported}},
      {"VISCII1.1", "1", {Kind::Unsupported}},
      {"ISO8859-1", "1", {Kind::Unsupported}},
      // A vendor's own registry: its codes as they are.
      {"RAWIN", "R", {Kind::VendorCodes}},
      {"3270cg", "", {Kind::VendorCodes}},
      {"SunOLglyph", "1", {Kind::VendorCodes}},
      {"SunOLcursor", "1", {Kind::VendorCodes}},
      {"DEC", "DECtech", {Kind::VendorCodes}},
      {"WinRoman", "", {Kind::VendorCodes}},
      {"Misc", "Nil", {Kind::VendorCodes}},
      {"Sun", "EU-Greek", {Kind::VendorCodes}},
      {"isolated", "0", {Kind::VendorCodes}},  // "iso" not followed by a number
      {"cpi", "", {Kind::VendorCodes}},
  };
  // Kind and page are compared together, so a registry recognised as a page but mapped to the
  // wrong one fails as well.
  for (const auto& row : rows)
    EXPECT_EQ(FontEncodingOf(row.registry, row.encoding), row.expected)
        << row.registry << "-" << row.encoding;
}

// The note of a font whose codes are kept names its registry.
TEST(FontEncoding, AFontOfItsOwnCodesIsToldWhyByItsRegistry) {
  using Kind = FontEncoding::Kind;
  // Both kinds that keep the font's codes are here, each with its own wording. The last row has an
  // empty encoding, and its name must then be printed without a trailing dash.
  const struct {
    const char* registry;
    const char* encoding;
    const char* russian;
    const char* english;
  } rows[] = {
      {"Adobe", "FontSpecific", "кодировка шрифта «Adobe-FontSpecific» своя",
       "the font's encoding \"Adobe-FontSpecific\" is its own"},
      {"RAWIN", "R", "кодировка шрифта «RAWIN-R» программе не известна",
       "the font's encoding \"RAWIN-R\" is not known to the program"},
      {"3270cg", "", "кодировка шрифта «3270cg» программе не известна",
       "the font's encoding \"3270cg\" is not known to the program"},
  };
  for (const auto& row : rows) {
    const FontEncoding encoding = FontEncodingOf(row.registry, row.encoding);
    ASSERT_TRUE(encoding.kind == Kind::OwnCodes || encoding.kind == Kind::VendorCodes);
    EXPECT_EQ(WhyOwnCodes(encoding, row.registry, row.encoding), row.russian);
    // The message language is global state. It is switched for one call and put back at once,
    // since the next row and the later tests expect Russian again.
    SetMessageLanguage(Language::English);
    EXPECT_EQ(WhyOwnCodes(encoding, row.registry, row.encoding), row.english);
    ForgetMessageLanguageForTests();
    // Even 0x41 gives no character here: a font with its own codes may draw anything there, so an
    // ASCII reading would be a guess.
    EXPECT_EQ(FontCodeToUnicode(encoding, 0x41), std::nullopt) << row.registry;
  }
}

TEST(FontEncoding, CodesStandForThePagesCharactersOrForNone) {
  using Kind = FontEncoding::Kind;
  const FontEncoding koi8r{Kind::Page, CodePage::Koi8R};
  const FontEncoding unicode{Kind::Unicode};
  // The edges of each kind follow. A page has no code past 0xFF, Windows-1251 leaves 0x98
  // unassigned, and us-ascii ends at 0x7F. In Unicode a surrogate such as 0xD800 is no character,
  // and 0x110000 is one past the last code point.
  EXPECT_EQ(FontCodeToUnicode(koi8r, 0xF6), std::optional<char32_t>(U'Ж'));
  EXPECT_EQ(FontCodeToUnicode(koi8r, 0x100), std::nullopt);
  EXPECT_EQ(FontCodeToUnicode({Kind::Page, CodePage::Windows1251}, 0x98), std::nullopt);
  EXPECT_EQ(FontCodeToUnicode({Kind::Page, CodePage::UsAscii}, 0x80), std::nullopt);
  EXPECT_EQ(FontCodeToUnicode(unicode, 0x416), std::optional<char32_t>(U'Ж'));
  EXPECT_EQ(FontCodeToUnicode(unicode, 0xD800), std::nullopt);
  EXPECT_EQ(FontCodeToUnicode(unicode, 0x110000), std::nullopt);
  EXPECT_EQ(FontCodeToUnicode({Kind::OwnCodes}, 0x41), std::nullopt);
}

// ---- placement --------------------------------------------------------------

FontGlyph GlyphOf(std::vector<char32_t> characters, int column, int row,
                  std::initializer_list<std::string_view> picture) {
  // Builds a glyph from rows of text, "#" being a lit dot. The column and row place its top left
  // corner relative to the cell and may be negative or lie beyond it.
  FontGlyph glyph;
  glyph.characters = std::move(characters);
  glyph.column = column;
  glyph.row = row;
  glyph.height = static_cast<int>(picture.size());
  // The width is taken from the first row alone. The picture must therefore have at least one row,
  // and the rows must be equally long, or the dots would not match width times height.
  glyph.width = static_cast<int>(picture.begin()->size());
  // Dots are stored row by row, so the dot at column c of row r has index r * width + c.
  for (std::string_view line : picture)
    for (char c : line) glyph.dots.push_back(c == '#' ? 1 : 0);
  return glyph;
}

TEST(PlaceFont, GlyphsLandWhereTheFontPutsThemAndOverhangIsCounted) {
  // The cell is 4x5, and each glyph but A crosses its edge in another way. Dots outside the cell
  // are dropped and counted, and the rest stay where the offsets put them.
  BitmapFont font;
  font.cellWidth = 4;
  font.cellHeight = 5;
  font.glyphs.push_back(GlyphOf({U'A'}, 0, 0, {".##.", "#..#", "####", "#..#", "#..#"}));
  // A descender below the cell and a glyph a column wider on both sides.
  font.glyphs.push_back(GlyphOf({U'g'}, 1, 2, {"##", "##", ".#", "##"}));
  // One glyph for two characters has to appear at both of their codes. It starts at column -1 and
  // is 6 wide, so it covers columns -1 to 4 while the cell has only 0 to 3.
  font.glyphs.push_back(GlyphOf({U'Ж', U'ж'}, -1, 1, {"#.#.#.", ".###..", "#.#.##"}));
  // A dot far below, so that the cell of all the ink would not fit.
  font.glyphs.push_back(GlyphOf({U'W'}, 0, 72, {"#"}));
  const FontImport result = PlaceFont(font);
  ASSERT_TRUE(result.accepted) << result.message;
  EXPECT_EQ(result.X, 4);
  EXPECT_EQ(result.Y, 5);
  EXPECT_EQ(PictureOfDots(result.glyphs['A'], 4, 5), ".##.\n#..#\n####\n#..#\n#..#");
  // The glyph starts at row 2 with four rows, so it reaches row 5, one below the cell's last. Its
  // first three rows remain, shifted right by one column.
  EXPECT_EQ(PictureOfDots(result.glyphs['g'], 4, 5), "....\n....\n.##.\n.##.\n..#.");
  const std::string zhe = "....\n.#.#\n###.\n.#.#\n....";
  EXPECT_EQ(PictureOfDots(result.glyphs[0xC6], 4, 5), zhe);
  EXPECT_EQ(PictureOfDots(result.glyphs[0xE6], 4, 5), zhe);
  // W loses its dot; g its last row (2 dots); Ж its left column (2) and
  // right (1), counted once although it went to two codes.
  EXPECT_EQ(result.droppedDots, 6);
  // 255 codes stand for a character (not 0x98); five of them were given.
  EXPECT_EQ(result.missingCodes, 255 - 5);
  // A, W, g and Ж (0xC6 and 0xE6) were given, 0x98 stands for nothing.
  EXPECT_EQ(FontImportNotes(result),
            "обрезано точек: 6 (0x57: 1, 0x67: 2, 0xC6: 3), кодов без символа: 250 (0x00-0x40, "
            "0x42-0x56, 0x58-0x66, 0x68-0x97, 0x99-0xC5, 0xC7-0xE5, 0xE7-0xFF)");
}

TEST(PlaceFont, TheFirstGlyphOfACharacterWinsAndIndexFontsGoByPosition) {
  BitmapFont font;
  font.cellWidth = 3;
  font.cellHeight = 3;
  // The two glyphs differ only in the corner that is lit, which shows whose dots were taken when
  // both claim the same character.
  font.glyphs.push_back(GlyphOf({U'B'}, 0, 0, {"#..", "...", "..."}));
  font.glyphs.push_back(GlyphOf({U'B'}, 0, 0, {"..#", "...", "..."}));
  FontImport result = PlaceFont(font);
  EXPECT_EQ(PictureOfDots(result.glyphs['B'], 3, 3), "#..\n...\n...");

  // With page none the glyphs go by their codes, and the character they still share is ignored.
  // The second glyph, which lost before, now lands on code 1, and 256 - 2 = 254 codes stay empty.
  font.ownPage = CodePage::None;
  font.whyOwnCodes = "в шрифте не указана кодировка";
  font.glyphs[0].codes = {0};
  font.glyphs[1].codes = {1};
  result = PlaceFont(font);
  EXPECT_EQ(PictureOfDots(result.glyphs[1], 3, 3), "..#\n...\n...");
  EXPECT_EQ(result.missingCodes, 254);
  EXPECT_EQ(result.codePage, CodePage::None);
  EXPECT_EQ(FontImportNotes(result),
            "кодов без символа: 254 (0x02-0xFF); в шрифте не указана кодировка: глиф кода n "
            "шрифта стоит на "
            "коде n, кодовая страница none");
}

// A KOI8-R font of Ж (0xF6), ─ (0x80) and A, and the same in Unicode.
BitmapFont Koi8rFont(bool unicode) {
  // The set is drawn the same either way, and only the way codes are given changes. A Unicode font
  // has no page and its codes are code points; the other names KOI8-R and carries the byte of each
  // character in that page.
  BitmapFont font;
  font.cellWidth = 3;
  font.cellHeight = 3;
  font.glyphs.push_back(GlyphOf({U'Ж'}, 0, 0, {"#.#", ".#.", "#.#"}));
  font.glyphs.push_back(GlyphOf({U'─'}, 0, 0, {"...", "###", "..."}));
  font.glyphs.push_back(GlyphOf({U'A'}, 0, 0, {".#.", "###", "#.#"}));
  if (unicode) {
    for (FontGlyph& glyph : font.glyphs) glyph.codes = {glyph.characters[0]};
  } else {
    font.ownPage = CodePage::Koi8R;
    font.glyphs[0].codes = {0xF6};
    font.glyphs[1].codes = {0x80};
    font.glyphs[2].codes = {0x41};
  }
  return font;
}

// A font of symbols outside the set's page (Greek into Windows-1251, box
// drawing into KOI8-U's neighbour us-ascii, codes past 255 of a font of
// its own) places nothing: refused with the way out, not a blank set.
TEST(PlaceFont, AnImportThatPlacesNothingIsRefusedWithTheWayOut) {
  // The characters and codes are parallel lists, and the second must be at least as long as the
  // first. The glyphs share one picture, since only where they would land matters here.
  const auto fontOf = [](std::optional<CodePage> ownPage, std::vector<char32_t> characters,
                         std::vector<uint32_t> codes) {
    BitmapFont font;
    font.cellWidth = 3;
    font.cellHeight = 3;
    font.ownPage = ownPage;
    for (size_t i = 0; i < characters.size(); ++i) {
      font.glyphs.push_back(GlyphOf({characters[i]}, 0, 0, {"#.#", ".#.", "#.#"}));
      font.glyphs.back().codes = {codes[i]};
    }
    return font;
  };
  // The hint depends on what the font offers: its own page when it has one, all its characters
  // when it is in Unicode, and nothing when it has only private codes. In the last row the font is
  // in Unicode, but page none takes codes as they are, and 0x416 is above 255.
  const struct {
    const char* name;
    BitmapFont font;
    ImportCodes codes;
    std::string russian;
    std::string english;
  } rows[] = {
      {"Greek of ISO 8859-7 into Windows-1251",
       fontOf(CodePage::Iso8859_7, {U'α', U'β'}, {0xE1, 0xE2}),
       {},
       "ни одного символа шрифта нет в кодовой странице windows-1251; --codepage font "
       "возьмёт страницу шрифта iso-8859-7",
       "none of the font's characters is in code page windows-1251; --codepage font takes "
       "the font's page iso-8859-7"},
      {"box drawing in Unicode into us-ascii",
       fontOf(std::nullopt, {U'─', U'│'}, {0x2500, 0x2502}),
       {CodePage::UsAscii},
       "ни одного символа шрифта нет в кодовой странице us-ascii; --codepage unicode возьмёт "
       "все его символы",
       "none of the font's characters is in code page us-ascii; --codepage unicode takes all "
       "of its characters"},
      {"a font of its own codes past 255",
       fontOf(CodePage::None, {0, 0}, {0x100, 0x2A0}),
       {},
       "ни один код шрифта не меньше 256",
       "none of the font's codes is below 256"},
      {"Unicode codes past 255 into page none",
       fontOf(std::nullopt, {U'Ж'}, {0x416}),
       {CodePage::None},
       "ни один код шрифта не меньше 256; --codepage unicode возьмёт все его символы",
       "none of the font's codes is below 256; --codepage unicode takes all of its characters"},
  };
  for (const auto& row : rows) {
    FontImport result = PlaceFont(row.font, row.codes);
    EXPECT_FALSE(result.accepted) << row.name;
    EXPECT_EQ(result.message, row.russian) << row.name;
    // The reason alone, kept in nothingPlaced, has to be the beginning of the full message. The
    // next check makes sure that it carries no command line option, which belongs only to the part
    // that follows.
    EXPECT_EQ(row.russian.rfind(result.nothingPlaced, 0), 0u) << row.name;
    EXPECT_EQ(result.nothingPlaced.find("--codepage"), std::string::npos) << row.name;
    SetMessageLanguage(Language::English);
    result = PlaceFont(row.font, row.codes);
    ForgetMessageLanguageForTests();
    EXPECT_EQ(result.message, row.english) << row.name;
  }
  // One glyph placed, even without a dot, is a set.
  BitmapFont one = fontOf(CodePage::Iso8859_7, {U'α', U'A'}, {0xE1, 0x41});
  // The Greek letter still has no code in the default page, but A has. Its dots are cleared to
  // show that acceptance depends on a glyph having been placed and not on ink.
  one.glyphs[1].dots.assign(one.glyphs[1].dots.size(), 0);
  EXPECT_TRUE(PlaceFont(one, {}).accepted);
}

TEST(PlaceFont, GlyphsGoToTheirCharactersCodesInTheSetsPageOrToTheFontsOwnCodes) {
  // The third column of figures is worked out from the page: Windows-1251 has 255 characters and
  // takes Ж and A, but has no ─, so 253 are missing. Us-ascii has 128 and takes only A, so 127
  // are. The flag in the codes asks for the font's own page and wins over the page named beside
  // it.
  const struct {
    const char* name;
    bool unicodeFont;
    ImportCodes codes;
    CodePage page;              // the set's after the import
    std::vector<int> zheDashA;  // the codes Ж, ─ and A land on; -1 for none
    int missing;
  } rows[] = {
      {"Windows-1251", false, {}, CodePage::Windows1251, {0xC6, -1, 'A'}, 255 - 2},
      {"cp866", false, {CodePage::Cp866}, CodePage::Cp866, {0x86, 0xC4, 'A'}, 256 - 3},
      {"cp866 from Unicode", true, {CodePage::Cp866}, CodePage::Cp866, {0x86, 0xC4, 'A'}, 253},
      {"the font's own", false, {CodePage::Cp866, true}, CodePage::Koi8R, {0xF6, 0x80, 'A'}, 253},
      {"us-ascii", false, {CodePage::UsAscii}, CodePage::UsAscii, {-1, -1, 'A'}, 128 - 1},
      // Codes of page none stand for no character: the font's codes are taken.
      {"none", false, {CodePage::None}, CodePage::None, {0xF6, 0x80, 'A'}, 253},
      {"none from Unicode", true, {CodePage::None}, CodePage::None, {-1, -1, 'A'}, 255},
  };
  for (const auto& row : rows) {
    const FontImport result = PlaceFont(Koi8rFont(row.unicodeFont), row.codes);
    ASSERT_TRUE(result.accepted) << row.name << ": " << result.message;
    EXPECT_EQ(result.codePage, row.page) << row.name;
    EXPECT_EQ(result.missingCodes, row.missing) << row.name;
    // The font's encoding is known in all these rows, so even a set of page none gets no excuse
    // about the font's codes.
    EXPECT_TRUE(result.whyOwnCodes.empty()) << row.name;
    const char* pictures[] = {"#.#\n.#.\n#.#", "...\n###\n...", ".#.\n###\n#.#"};
    // Each of the three pictures has ink, so the number of codes that are not blank must equal the
    // number of expected landings. This catches a glyph that also went to a code where it does not
    // belong.
    int lit = 0;
    for (int code = 0; code < kMaxGlyphs; ++code)
      lit += PictureOfDots(result.glyphs[code], 3, 3) != "...\n...\n...";
    EXPECT_EQ(lit, std::count_if(row.zheDashA.begin(), row.zheDashA.end(),
                                 [](int code) { return code >= 0; }))
        << row.name;
    for (size_t i = 0; i < 3; ++i) {
      // A glyph marked -1 has no code to look at. The count above has already shown that it went
      // nowhere.
      if (row.zheDashA[i] < 0) continue;
      EXPECT_EQ(PictureOfDots(result.glyphs[row.zheDashA[i]], 3, 3), pictures[i])
          << row.name << " " << i;
    }
  }
}

TEST(PlaceFont, AFontInUnicodeHasNoPageOfItsOwnToTake) {
  // The request for the font's own page is refused even though a usable page is named beside it.
  // Falling back to that page would give the user a set in an encoding not asked for.
  const FontImport result = PlaceFont(Koi8rFont(true), {CodePage::Windows1251, true});
  EXPECT_FALSE(result.accepted);
  EXPECT_EQ(result.message, "шрифт в Unicode: своей кодовой страницы у него нет");
}

TEST(PlaceFont, CellsOutsideTheMatrixAreRefusedWithTheirSize) {
  struct Row {
    int width, height;
    // Each limit is passed by a single step where possible: 65 against 64 and 2 against 3. One
    // side out of range is enough, and a height of 0 is told as too small.
    const char* message;
  } rows[] = {{72, 80, "шрифт 72x80: больше 64x64"},
              {65, 8, "шрифт 65x8: больше 64x64"},
              {2, 8, "шрифт 2x8: меньше 3x3"},
              {8, 0, "шрифт 8x0: меньше 3x3"}};
  for (const Row& row : rows) {
    // The font has no glyphs, yet the message is about its size, so the cell is judged before the
    // emptiness of the font can be reported.
    BitmapFont font;
    font.cellWidth = row.width;
    font.cellHeight = row.height;
    const FontImport result = PlaceFont(font);
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(result.message, row.message);
  }
}

TEST(PlaceFont, ApplyingTakesSizesCountPageAndDotsOnly) {
  BitmapFont font;
  font.cellWidth = 3;
  font.cellHeight = 4;
  font.glyphs.push_back(GlyphOf({U'x'}, 0, 0, {"#.#", ".#.", "#.#", "..."}));
  const FontImport result = PlaceFont(font, {CodePage::Cp866});
  Font ws;
  // The set starts with values unlike those of the import: another page, another count, a changed
  // layout and a dot at column 15, row 15, outside the new 3x4 cell. The layout must survive, and
  // the old dot must not.
  ws.Codes = CodePage::Koi8R;
  ws.KS = 10;
  ws.Layout.orientation = Orientation::G;
  ws.GlyphSet[200][15][15] = 1;
  // The copy is made before the import is applied, and only the fields an import may change are
  // then set on it. Comparing whole objects afterwards also reveals a change to a field nobody
  // listed.
  Font expected = ws;
  ApplyFontImport(ws, result);
  expected.X = 3;
  expected.Y = 4;
  expected.KS = 256;
  expected.Codes = CodePage::Cp866;
  expected.GlyphSet = result.glyphs;
  // Every code but that of 'x' is missing from the font, so absent.
  expected.Absent = result.missingCodeSet;
  EXPECT_TRUE(ws == expected);
  EXPECT_EQ(ws.GlyphSet[200][15][15], 0);
  // One of 256 codes was given, so 255 are absent, and the code of x in cp866 must be the one that
  // is not.
  EXPECT_EQ(ws.AbsentCodes().count(), 255u);
  EXPECT_FALSE(ws.IsAbsent(*UnicodeToCode(CodePage::Cp866, U'x')));
}

// ---- PSF --------------------------------------------------------------------

void Put32(std::string& bytes, uint32_t value) {
  // PSF numbers are little-endian: the low byte goes first, so 0x12345678 is written as 78 56 34
  // 12. The shift binds tighter than the mask, so the mask applies to the shifted value.
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}
// The 16-bit form used by the PSF 1 table: 0x0416 becomes 16 04.
void Put16(std::string& bytes, uint32_t value) {
  bytes.push_back(static_cast<char>(value & 0xFF));
  bytes.push_back(static_cast<char>(value >> 8 & 0xFF));
}

// PSF 1 of 512 glyphs, 8 x 6: glyph i has row 0 = i's low byte, row 5 = 1
// for i >= 256. Its table gives glyph 300 both Ж and ж and a sequence
// (which stands for no single code), glyph 65 'A', glyph 10 nothing.
std::string Psf1Of512() {
  // The header is two magic bytes, the mode and the bytes per glyph. Mode 3 joins the bit for 512
  // glyphs with the bit for a Unicode table, and 6 bytes at 8 dots a row make the height 6.
  std::string bytes = {0x36, 0x04, 0x03, 0x06};
  for (int i = 0; i < 512; ++i) {
    bytes.push_back(static_cast<char>(i & 0xFF));
    bytes.append(4, '\0');
    bytes.push_back(i >= 256 ? 1 : 0);
  }
  for (int i = 0; i < 512; ++i) {
    if (i == 300) {
      // Two single characters come first, then 0xFFFE opens a sequence of Е and a combining
      // diaeresis. A reader that overlooked the marker would give the glyph two characters more.
      Put16(bytes, 0x0416);
      Put16(bytes, 0x0436);
      Put16(bytes, 0xFFFE);
      Put16(bytes, 0x0415);
      Put16(bytes, 0x0308);
    } else if (i == 65) {
      Put16(bytes, 'A');
    } else if (i != 10) {
      Put16(bytes, 0xE000 + i);  // private use: no code of the set
    }
    // The end mark is written for each glyph, also for glyph 10 with its empty list. Without it
    // the lists that follow would be credited to the wrong glyphs.
    Put16(bytes, 0xFFFF);
  }
  return bytes;
}

// PSF 2 of w x h, n glyphs, every row of glyph i all lit when i is odd,
// optionally with a UTF-8 table of entries per glyph.
std::string Psf2Of(uint32_t width, uint32_t height, uint32_t count,
                   const std::vector<std::string>& table = {}) {
  // Rows are padded to whole bytes, so a width of 10 takes 2 bytes a row.
  const uint32_t rowBytes = (width + 7) / 8;
  std::string bytes = {'\x72', '\xB5', '\x4A', '\x86'};
  // The fields follow in the order of the PSF 2 header: version at byte 4, header size at 8, flags
  // at 12, count at 16, glyph size at 20, height at 24, width at 28. The tests below damage a font
  // by writing to these offsets, so the order must stay.
  Put32(bytes, 0);
  Put32(bytes, 32);
  Put32(bytes, table.empty() ? 0 : 1);
  Put32(bytes, count);
  Put32(bytes, rowBytes * height);
  Put32(bytes, height);
  Put32(bytes, width);
  for (uint32_t i = 0; i < count; ++i)
    for (uint32_t r = 0; r < height; ++r)
      for (uint32_t b = 0; b < rowBytes; ++b) {
        // Only the bits inside the width are lit in a row's last byte. For a width of 10 the
        // second byte has 2 of them, and 0xFF shifted left by 6 leaves 0xC0.
        const int bits = b + 1 < rowBytes ? 8 : static_cast<int>(width - 8 * b);
        bytes.push_back(static_cast<char>(i % 2 ? (0xFF << (8 - bits)) & 0xFF : 0));
      }
  // The entries are written as given and are not checked against the glyph count, which lets a
  // test leave a list out on purpose.
  for (const std::string& entry : table) bytes += entry + '\xFF';
  return bytes;
}

TEST(PsfFile, Psf1With512GlyphsAndATableOfSeveralCodesPerGlyph) {
  const PsfReadResult psf = ReadPsfFont(Psf1Of512());
  ASSERT_TRUE(psf.ok) << psf.error;
  EXPECT_EQ(psf.font.glyphs.size(), 512u);
  // A font with a Unicode table has no page of its own, so its glyphs are placed by character and
  // not by index.
  EXPECT_EQ(psf.font.ownPage, std::nullopt);
  EXPECT_EQ(psf.font.glyphs[300].characters, (std::vector<char32_t>{0x0416, 0x0436}));
  const FontImport set = PlaceFont(psf.font);
  ASSERT_TRUE(set.accepted);
  EXPECT_EQ(set.X, 8);
  EXPECT_EQ(set.Y, 6);
  // 300 = 0x12C: row 0 holds 0x2C, and the bottom row's last dot marks the upper half.
  const std::string zhe = "..#.##..\n........\n........\n........\n........\n.......#";
  EXPECT_EQ(PictureOfDots(set.glyphs[0xC6], 8, 6), zhe);
  EXPECT_EQ(PictureOfDots(set.glyphs[0xE6], 8, 6), zhe);
  EXPECT_EQ(PictureOfDots(set.glyphs['A'], 8, 6),
            ".#.....#\n........\n........\n........\n........\n........");
  // Only A, Ж and ж have codes in the default page. The private use characters of the other glyphs
  // find none, and glyph 10 has no character at all.
  EXPECT_EQ(set.missingCodes, 255 - 3);
}

TEST(PsfFile, Psf2WithoutATableGoesByIndexAndKeepsWideRows) {
  const PsfReadResult psf = ReadPsfFont(Psf2Of(10, 4, 3));
  ASSERT_TRUE(psf.ok) << psf.error;
  // Without a table nothing tells what the glyphs stand for, so their index serves as the code
  // under page none.
  EXPECT_EQ(psf.font.ownPage, CodePage::None);
  const FontImport set = PlaceFont(psf.font);
  EXPECT_EQ(PictureOfDots(set.glyphs[1], 10, 4), "##########\n##########\n##########\n##########");
  // An even glyph is blank but still counts as given: three glyphs leave 256 - 3 = 253 codes
  // missing.
  EXPECT_EQ(PictureOfDots(set.glyphs[2], 10, 4), "..........\n..........\n..........\n..........");
  EXPECT_EQ(set.missingCodes, 253);
}

TEST(PsfFile, Psf2TableIsUtf8AndSequencesGiveNoCode) {
  // The first entry is A followed by the two bytes of Ж. The second starts with 0xFE, the sequence
  // marker, so the two code points after it form one combination and the glyph keeps no character.
  const PsfReadResult psf = ReadPsfFont(Psf2Of(8, 8, 2, {"A\xD0\x96", "\xFE\xD0\x95\xCC\x88"}));
  ASSERT_TRUE(psf.ok) << psf.error;
  EXPECT_EQ(psf.font.glyphs[0].characters, (std::vector<char32_t>{U'A', U'Ж'}));
  EXPECT_TRUE(psf.font.glyphs[1].characters.empty());
}

// A header of 65537 glyphs of 8 x 3 and the bytes of all of them.
std::string TooManyGlyphs() {
  std::string bytes = Psf2Of(8, 3, 1);
  // The count is at byte 16, low byte first: 01 00 01 and the zero already there give 0x010001 =
  // 65537.
  bytes[16] = 0x01, bytes[17] = 0x00, bytes[18] = 0x01;
  // Each 8x3 glyph has 3 bytes, and they are really supplied, so the font is refused for its count
  // and not because the file ends early.
  bytes.resize(32 + 3 * 65537, '\0');
  return bytes;
}

// PSF 1 of 256 glyphs, 8 x 4, in the given mode; with a table (mode 2)
// glyph i stands for U+0100 + i.
std::string Psf1Of256(uint8_t mode) {
  std::string bytes = {0x36, 0x04, static_cast<char>(mode), 0x04};
  for (int i = 0; i < 256; ++i) {
    bytes.push_back(static_cast<char>(i));
    bytes.append(3, '\0');
  }
  // Either table bit brings a table, matching the modes the tests put in. Each list is one code
  // and its end mark, 4 bytes, which the cuts made further down rely on.
  if (mode & 0x06)
    for (int i = 0; i < 256; ++i) Put16(bytes, 0x0100 + i), Put16(bytes, 0xFFFF);
  return bytes;
}

TEST(PsfFile, DamagedOrOversizedFontsAreRefusedWithTheReason) {
  // The whole fonts the damaged ones are made from are read.
  ASSERT_TRUE(ReadPsfFont(Psf1Of256(0x00)).ok);
  ASSERT_TRUE(ReadPsfFont(Psf1Of256(0x02)).ok);
  std::string truncatedTable = Psf2Of(8, 8, 2, {"A"});  // the second glyph's list is missing
  std::string cut = Psf2Of(8, 8, 4);
  // One byte less leaves the fourth glyph incomplete, and the message still names the number the
  // header promises.
  cut.resize(cut.size() - 1);
  std::string badHeader = Psf2Of(8, 8, 1);
  badHeader[8] = 8;  // header size 8
  std::string version1 = Psf2Of(8, 8, 1);
  version1[4] = 1;
  std::string psf1Mode10 = Psf1Of256(0x02);
  psf1Mode10[2] = 0x0A;  // a table, and a bit no mode has
  std::string psf1Mode6 = Psf1Of256(0x02);
  psf1Mode6[2] = 0x06;  // both table bits: no mode of PSF 1
  std::string psf1Cut = Psf1Of256(0x02);
  // The last list is FF 01 FF FF, so removing 3 bytes leaves half a code. Removing 2, as below,
  // leaves a whole code without its end mark. Both have to be reported as a cut file at glyph 255.
  psf1Cut.resize(psf1Cut.size() - 3);  // inside glyph 255's list
  std::string psf1NoEnd = Psf1Of256(0x02);
  psf1NoEnd.resize(psf1NoEnd.size() - 2);  // without glyph 255's FFFF
  // Each row has one fault and the exact message for it. The cell of height 2 is only a header
  // without glyph bytes, so its size must be judged before the data is counted. The short header
  // is built with an explicit length because its text contains zero bytes, at which a plain C
  // string would stop.
  const struct {
    const char* name;
    std::string bytes;
    const char* message;
  } rows[] = {
      {"72x80", Psf2Of(72, 80, 1), "шрифт 72x80: больше 64x64"},
      {"2x8", Psf2Of(2, 8, 1), "шрифт 2x8: меньше 3x3"},
      {"PSF1 cell 2", std::string{0x36, 0x04, 0x00, 0x02}, "шрифт 8x2: меньше 3x3"},
      {"no glyphs", Psf2Of(8, 8, 0), "в шрифте нет глифов"},
      {"too many glyphs", TooManyGlyphs(), "слишком много глифов: 65537"},
      {"cut glyphs", cut, "файл обрывается: нужно 4 глифов"},
      {"cut table", truncatedTable, "таблица Unicode, глиф 1: файл обрывается"},
      {"bad UTF-8", Psf2Of(8, 8, 1, {"\xC0"}), "таблица Unicode, глиф 0: неверный UTF-8"},
      {"header size", badHeader, "неверный размер заголовка PSF: 8"},
      {"short header", std::string("\x72\xB5\x4A\x86\0\0", 6), "заголовок PSF обрывается"},
      {"not PSF", "STARTFONT 2.1\n", "не шрифт PSF"},
      {"PSF1 bad magic", "\x36\x05" + Psf1Of256(0x02).substr(2), "не шрифт PSF"},
      {"PSF2 version 1", version1, "неизвестная версия PSF 2: 1"},
      {"PSF1 mode 10", psf1Mode10, "неизвестный режим PSF 1: 10"},
      {"PSF1 mode 6", psf1Mode6, "неизвестный режим PSF 1: 6"},
      {"PSF1 cut table", psf1Cut, "таблица Unicode, глиф 255: файл обрывается"},
      {"PSF1 no FFFF", psf1NoEnd, "таблица Unicode, глиф 255: файл обрывается"},
      {"PSF1 cut glyphs", Psf1Of256(0x00).substr(0, 4 + 4 * 100 + 2),
       "файл обрывается: нужно 256 глифов"},
      {"PSF1 after table", Psf1Of256(0x02) + "A", "лишние байты после шрифта: 1"},
      {"PSF1 after glyphs", Psf1Of256(0x00) + "AB", "лишние байты после шрифта: 2"},
      {"PSF2 after table", Psf2Of(8, 8, 1, {"A"}) + "A\xFF", "лишние байты после шрифта: 2"},
      {"PSF2 after glyphs", Psf2Of(8, 8, 2) + "xyz", "лишние байты после шрифта: 3"},
  };
  for (const auto& row : rows) {
    const PsfReadResult psf = ReadPsfFont(row.bytes);
    EXPECT_FALSE(psf.ok) << row.name;
    EXPECT_EQ(psf.error, row.message) << row.name;
  }
}

// ---- writers ----------------------------------------------------------------

Font SmallSet() {
  // The count 0x99 makes 0x98 the last code, the one for which Windows-1251 has no character. The
  // width of 10 makes each BDF row take two bytes with six padding bits.
  Font ws;
  ws.X = 10;
  ws.Y = 3;
  ws.KS = 0x99;
  ws.GlyphSet['A'] = DotsFromPicture({"#........#", ".#......#.", "##########"});
  ws.GlyphSet[0x98] = DotsFromPicture({"##########", "##########", "##########"});
  return ws;
}

TEST(BdfFile, HeaderPropertiesAndGlyphsAsInkBoxesAtUnicodeCodes) {
  const std::string bdf = WriteBdfFile(SmallSet(), "My-Font");
  // The header is compared whole, so the order of its lines counts too. A height of 3 at 72 dots
  // per inch is 3 points, written in tenths as 30, and the average width of 10 dots is likewise
  // 100. The set has 153 codes, and leaving out 0x98 gives CHARS 152.
  EXPECT_EQ(bdf.substr(0, bdf.find("STARTCHAR")),
            "STARTFONT 2.1\n"
            "FONT -Rastrion-My_Font-Medium-R-Normal--3-30-72-72-C-100-ISO10646-1\n"
            "SIZE 3 72 72\n"
            "FONTBOUNDINGBOX 10 3 0 0\n"
            "STARTPROPERTIES 13\n"
            "FOUNDRY \"Rastrion\"\n"
            "FAMILY_NAME \"My_Font\"\n"
            "PIXEL_SIZE 3\n"
            "POINT_SIZE 30\n"
            "RESOLUTION_X 72\n"
            "RESOLUTION_Y 72\n"
            "SPACING \"C\"\n"
            "AVERAGE_WIDTH 100\n"
            "FONT_ASCENT 3\n"
            "FONT_DESCENT 0\n"
            "DEFAULT_CHAR 0\n"
            "CHARSET_REGISTRY \"ISO10646\"\n"
            "CHARSET_ENCODING \"1\"\n"
            "ENDPROPERTIES\n"
            "CHARS 152\n");
  // The row "#........#" is 10000000 01, padded on the right to 80 40. SWIDTH is in thousandths of
  // the point size: 10 / 3 * 1000 = 3333.
  EXPECT_NE(bdf.find("STARTCHAR U+0041\nENCODING 65\nSWIDTH 3333 0\nDWIDTH 10 0\nBBX 10 3 0 0\n"
                     "BITMAP\n8040\n4080\nFFC0\nENDCHAR\n"),
            std::string::npos);
  EXPECT_NE(bdf.find("STARTCHAR U+0042\nENCODING 66\nSWIDTH 3333 0\nDWIDTH 10 0\nBBX 0 0 0 0\n"
                     "BITMAP\nENDCHAR\n"),
            std::string::npos)
      << "a glyph without ink";
  // 0x97 is the em dash; 0x98 stands for nothing and is left out.
  EXPECT_NE(bdf.find("ENCODING 8212\n"), std::string::npos);
  // The code without a character must not be written as the replacement character either, as a
  // reader would then take it for a real glyph.
  EXPECT_EQ(bdf.find("FFFD"), std::string::npos);
  EXPECT_TRUE(bdf.ends_with("ENDCHAR\nENDFONT\n"));
}

// The names of the font a set came from: in the properties as they are, as
// BDF strings; in the XLFD name with its reserved characters made "_".
TEST(BdfFile, TheNamesOfTheFontTheSetCameFromReplaceOursAndGiveTheCopyright) {
  const struct {
    const char* name;
    FontNames names;
    std::vector<std::string> lines;  // in this order, each whole
  } rows[] = {
      {"none: ours, no copyright",
       {},
       {"FONT -Rastrion-My_Font-Medium-R-Normal--3-30-72-72-C-100-ISO10646-1\n",
        "FOUNDRY \"Rastrion\"\nFAMILY_NAME \"My_Font\"\n",
        "CHARSET_ENCODING \"1\"\nENDPROPERTIES\n"}},
      {"all three",
       {"Adobe", "New Century Schoolbook", "Copyright (c) 1984,1987 Adobe Systems, Inc."},
       {"FONT -Adobe-New Century Schoolbook-Medium-R-Normal--3-30-72-72-C-100-ISO10646-1\n",
        "STARTPROPERTIES 14\n", "FOUNDRY \"Adobe\"\nFAMILY_NAME \"New Century Schoolbook\"\n",
        "CHARSET_ENCODING \"1\"\nCOPYRIGHT \"Copyright (c) 1984,1987 Adobe Systems, Inc.\"\n"
        "ENDPROPERTIES\n"}},
      {"quotes doubled, reserved characters kept but in the XLFD name",
       {"B&H \"x\"", "Lucida-Sans, *?", "These \"glyphs\" are \"\""},
       {"FONT -B&H _x_-Lucida_Sans_ __-Medium-R-Normal--3-30-72-72-C-100-ISO10646-1\n",
        "FOUNDRY \"B&H \"\"x\"\"\"\nFAMILY_NAME \"Lucida-Sans, *?\"\n",
        "COPYRIGHT \"These \"\"glyphs\"\" are \"\"\"\"\"\n"}},
      {"a line end inside a value would end the line",
       {"", "", "Line one\nline two\r\tend \xC2\xA9 \xA9"},
       {"FONT -Rastrion-My_Font-", "FOUNDRY \"Rastrion\"\nFAMILY_NAME \"My_Font\"\n",
        "COPYRIGHT \"Line one line two  end \xC2\xA9 \xA9\"\nENDPROPERTIES\n"}},
      {"only the family",
       {"", "Fixed", ""},
       {"FONT -Rastrion-Fixed-", "STARTPROPERTIES 13\n",
        "FOUNDRY \"Rastrion\"\nFAMILY_NAME \"Fixed\"\n",
        "CHARSET_ENCODING \"1\"\nENDPROPERTIES\n"}},
  };
  const Font font = SmallSet();
  const std::string plain = WriteBdfFile(font, "My-Font");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string bdf = WriteBdfFile(font, "My-Font", row.names);
    // The space after CHARS matters: without it the search would stop at CHARSET_REGISTRY and cut
    // the header short.
    const std::string header = bdf.substr(0, bdf.find("CHARS "));
    // The search goes on from the end of the previous match, so the expected pieces must appear in
    // the order of the row and cannot overlap.
    size_t at = 0;
    for (const std::string& line : row.lines) {
      const size_t found = header.find(line, at);
      ASSERT_NE(found, std::string::npos) << line << "\nin:\n" << header;
      // A match in the middle of a line would prove little, so each piece has to begin the file or
      // follow a line break.
      EXPECT_TRUE(found == 0 || header[found - 1] == '\n') << line;
      at = found + line.size();
    }
    EXPECT_EQ(header.find("COPYRIGHT") == std::string::npos, row.names.copyright.empty());
    // Only the header: the glyphs are the set's whatever its names.
    EXPECT_EQ(bdf.substr(bdf.find("CHARS ")), plain.substr(plain.find("CHARS ")));
  }
}

TEST(BdfFile, TheBaselineAndTheWidthsOfASetWithMetrics) {
  Font ws = SmallSet();
  // With two of the three rows above the baseline one is left below it, so the descent is 1 and
  // the boxes that reach the last row start at -1.
  ws.SetAscent(2);
  // One narrower glyph makes the set proportional, which turns the spacing to P in both the name
  // and the property. The ink of A is still 10 wide: the width changes the advance, not the box.
  ws.SetWidth('A', 7);
  ws.GlyphSet['B'] = DotsFromPicture({"..........", "..##......", "..#......."});
  const std::string bdf = WriteBdfFile(ws, "P");
  for (const char* line :
       {"FONT -Rastrion-P-Medium-R-Normal--3-30-72-72-P-100-ISO10646-1\n",
        "FONTBOUNDINGBOX 10 3 0 -1\n", "SPACING \"P\"\n", "FONT_ASCENT 2\n", "FONT_DESCENT 1\n",
        // 'A': the whole box, one row under the baseline; 7 of 10 wide.
        "ENCODING 65\nSWIDTH 2333 0\nDWIDTH 7 0\nBBX 10 3 0 -1\n",
        // 'B': the box of its three dots, its last row under the baseline.
        "ENCODING 66\nSWIDTH 3333 0\nDWIDTH 10 0\nBBX 2 2 2 -1\nBITMAP\nC0\n80\nENDCHAR\n"})
    EXPECT_NE(bdf.find(line), std::string::npos) << line;
  // 151 glyphs of 10 and one of 7: 99.8 tenths.
  EXPECT_NE(bdf.find("AVERAGE_WIDTH 100\n"), std::string::npos);
}

TEST(GfxFont, EachGlyphIsItsInkBoxPackedAcrossRowsAndPaddedPerGlyph) {
  Font ws;
  ws.X = 5;
  ws.Y = 7;
  ws.KS = 4;
  // Rows follow each other without padding: 10000 01000 00100 00010 00001 11111 10001 regrouped
  // into bytes gives 82 08 20 FE and 001, which is filled up to 20.
  ws.GlyphSet[1] = DotsFromPicture({"#....", ".#...", "..#..", "...#.", "....#", "#####", "#...#"});
  // The indices are glyph, column, row, so the dot is at column 2 and row 3.
  ws.GlyphSet[3][2][3] = 1;  // one dot in the middle
  const std::string header = WriteGfxFont(ws, "tiny");
  // The full box: 35 bits, 5 bytes; the lone dot one byte; no ink, no bytes.
  EXPECT_NE(header.find("  // 1 0x01 U+0001\n  0x82, 0x08, 0x20, 0xFE, 0x20,\n  // 2 0x02 U+0002\n"
                        "  // 3 0x03 U+0003\n  0x80\n};\n"),
            std::string::npos)
      << header;
  // A record holds the offset, width, height, advance and the two offsets of the box. Row 0 is 6
  // above the baseline at row 6, hence -6, and the lone dot in row 3 gives -3. A blank glyph has
  // no box but keeps its advance of 5, so text still moves on.
  EXPECT_NE(header.find("RASTRION_EXTERN const GFXglyph tinyGlyphs[] PROGMEM RASTRION_SHARED = {\n"
                        "  {0, 0, 0, 5, 0, 0}, // 0 0x00 U+0000\n"
                        "  {0, 5, 7, 5, 0, -6}, // 1 0x01 U+0001\n"
                        "  {5, 0, 0, 5, 0, 0}, // 2 0x02 U+0002\n"
                        "  {5, 1, 1, 5, 2, -3}  // 3 0x03 U+0003\n};\n"),
            std::string::npos)
      << header;
  // The last figures are the first and last code and the line advance, one more than the height of
  // 7.
  EXPECT_NE(header.find("RASTRION_EXTERN const GFXfont tiny PROGMEM RASTRION_SHARED = {(uint8_t "
                        "*)tinyBitmaps, (GFXglyph *)tinyGlyphs, 0, 3, 8};\n"),
            std::string::npos);
  EXPECT_NE(header.find("#ifndef PROGMEM\n#define PROGMEM\n#endif\n"), std::string::npos);
  // A set without any ink still has a bitmap array C accepts.
  EXPECT_NE(WriteGfxFont(Font{}, "blank")
                .find("Bitmaps[] PROGMEM RASTRION_SHARED = {\n  // 0 0x00 U+0000\n"),
            std::string::npos);
  // An empty initialiser list is not valid in older C, so a single zero byte stands in the array
  // although no glyph refers to it.
  EXPECT_NE(WriteGfxFont(Font{}, "blank").find("  0x00\n};\n"), std::string::npos);
}

TEST(GfxFont, TextLandsOnTheBaselineAtEachGlyphsAdvance) {
  // A fixed seed gives the same fonts on each run, so a failing round can be repeated by its
  // number.
  std::mt19937 random(5);
  for (int round = 0; round < 30; ++round) {
    Font font;
    font.X = 3 + static_cast<int>(random() % 14);
    font.Y = 3 + static_cast<int>(random() % 14);
    font.KS = 40;
    for (int g = 0; g < font.KS; ++g)
      for (int c = 0; c < font.X; ++c)
        for (int r = 0; r < font.Y; ++r) font.GlyphSet[g][c][r] = random() % 4 == 0;
    font.GlyphSet[7] = DotMatrix{};  // one glyph without ink
    // Even rounds keep the default baseline and widths, and odd ones draw both at random. The
    // ascent is from 1 to the height and a width from 1 to the cell's, so ink may reach past the
    // advance into the next glyph.
    if (round % 2 == 1) {
      font.SetAscent(1 + static_cast<int>(random() % static_cast<unsigned>(font.Y)));
      for (int g = 0; g < font.KS; ++g)
        font.SetWidth(g, 1 + static_cast<int>(random() % static_cast<unsigned>(font.X)));
    }
    SCOPED_TRACE("round " + std::to_string(round));
    // The text has the first and the last glyph of the set, repeats 12, and passes twice over
    // glyph 7, whose missing ink must still move the cursor.
    const std::vector<int> text = {3, 7, 12, 0, 39, 12, 7, 25};
    // Where the set says the dots go: row A - 1 on the cursor's line.
    std::set<std::pair<int, int>> expected;
    int cursor = 0;
    // The set keeps a dot once even where neighbours overlap, so the comparison is about which
    // dots are lit. With an ascent of 5, row 4 comes to y = 0 and row 5 to 1.
    for (int g : text) {
      for (int c = 0; c < font.X; ++c)
        for (int r = 0; r < font.Y; ++r)
          if (font.GlyphSet[g][c][r]) expected.insert({cursor + c, r + 1 - font.Ascent()});
      cursor += font.Width(g);
    }
    // The written header is parsed back and drawn, so the offsets, the packing and the advances
    // are checked together, not as text.
    EXPECT_EQ(DrawWithGfx(ReadGfxHeader(WriteGfxFont(font, "f")), text), expected);
  }
}

TEST(CodeTitle, AsciiWithTheUnicodeValueAndTheCharacterOnRequest) {
  // A printable ASCII character is quoted without being asked for. Others need the second
  // argument, because they would bring bytes outside ASCII into the output.
  EXPECT_EQ(CodeTitle(65), "65 0x41 U+0041 'A'");
  EXPECT_EQ(CodeTitle(0xC6), "198 0xC6 U+0416");
  EXPECT_EQ(CodeTitle(0xC6, true), "198 0xC6 U+0416 'Ж'");
  EXPECT_EQ(CodeTitle(0x20), "32 0x20 U+0020");
  EXPECT_EQ(CodeTitle(0x98, true), "152 0x98") << "no character";
  EXPECT_EQ(CodeTitle(0xA0, true), "160 0xA0 U+00A0") << "nothing to see";
  EXPECT_EQ(CodeTitle(0x97), "151 0x97 U+2014");
}

// A code's character is its page's: cp866's 0x80 is А, an ISO 8859 page's
// 0x80 a control, and a set of no code page names no character.
TEST(CodeTitle, TheCharacterIsThePagesAndEveryOutputNamesThePage) {
  EXPECT_EQ(CodeTitle(0x80, true, CodePage::Cp866), "128 0x80 U+0410 'А'");
  EXPECT_EQ(CodeTitle(0x80, true, CodePage::Iso8859_5), "128 0x80 U+0080");
  EXPECT_EQ(CodeTitle(0xC6, true, CodePage::Iso8859_5), "198 0xC6 U+0426 'Ц'");
  EXPECT_EQ(CodeTitle(65, true, CodePage::None), "65 0x41");
  EXPECT_EQ(CodeTitle(0xC6, true, CodePage::UsAscii), "198 0xC6");

  // One set goes through all three writers, first with a page and then without, to show that they
  // take the characters from the set's page and not from a fixed one.
  Font font;
  font.KS = 256;
  font.GlyphSet[0x80][0][0] = 1;
  font.Codes = CodePage::Cp866;
  EXPECT_NE(WriteGfxFont(font, "f").find("glyph n stands for character code n (CP866)."),
            std::string::npos);
  const std::string array = WriteCArray(font, "f", true);
  EXPECT_NE(array.find("Glyph n stands for character code n (CP866)."), std::string::npos);
  EXPECT_NE(array.find("/* 128 0x80 U+0410 */"), std::string::npos);
  // The text functions map through the page: U+0410 is the first of the 128.
  EXPECT_NE(array.find("_unicode[128] PROGMEM = {\n  1040, 1041,"), std::string::npos);
  const std::string bdf = WriteBdfFile(font, "f");
  EXPECT_NE(bdf.find("STARTCHAR U+0410\nENCODING 1040\n"), std::string::npos);
  EXPECT_NE(bdf.find("STARTCHAR U+2502\nENCODING 9474\n"), std::string::npos) << "cp866 0xB3";

  // No code page: BDF keeps the codes under a font-specific registry, and
  // no text function is written.
  font.Codes = CodePage::None;
  // With no page there are no characters to leave out, so all 256 codes are written, each named by
  // its number and not by a U+ value.
  const std::string own = WriteBdfFile(font, "f");
  EXPECT_NE(own.find("-FontSpecific-0\n"), std::string::npos);
  EXPECT_NE(own.find("CHARSET_REGISTRY \"FontSpecific\"\nCHARSET_ENCODING \"0\"\n"),
            std::string::npos);
  EXPECT_NE(own.find("STARTCHAR code128\nENCODING 128\n"), std::string::npos);
  EXPECT_NE(own.find("CHARS 256\n"), std::string::npos) << "every code, 0x98 too";
  EXPECT_EQ(WriteCArray(font, "f", true).find("f_text"), std::string::npos);
}

// Every byte of the default GFX and C array outputs is ASCII, so that
// -finput-charset=ascii and older compilers take them.
TEST(CodeTitle, TheDefaultOutputsAreAscii) {
  Font font;
  font.KS = 256;
  // The bytes are read as unsigned char. As signed ones, those from 0x80 up would be negative on
  // many platforms and pass the comparison unnoticed.
  for (const std::string& text :
       {WriteGfxFont(font, "f"), WriteCArray(font, "f", true), WriteCArray(font, "f", false)})
    for (unsigned char c : text) ASSERT_LT(c, 0x80) << text.substr(0, 80);
  // The last argument asks for the characters themselves in the comments, and only then may the
  // output hold more than ASCII.
  EXPECT_NE(WriteGfxFont(font, "f", "p", true).find("// 198 0xC6 U+0416 'Ж'\n"), std::string::npos);
  EXPECT_NE(WriteCArray(font, "f", false, "p", true).find("/* 198 0xC6 U+0416 'Ж' */\n"),
            std::string::npos);
}

}  // namespace

// The codes a note names: runs as ranges, single codes alone, at most eight
// runs before the rest is cut to "...".
TEST(PlaceFont, CodeRangesNameTheRuns) {
  // Both ends of a run belong to it, so a single code is given as a pair of equal numbers.
  const auto of = [](std::initializer_list<std::pair<int, int>> runs) {
    std::bitset<kMaxGlyphs> codes;
    for (const auto& [first, last] : runs)
      for (int c = first; c <= last; ++c) codes.set(static_cast<std::size_t>(c));
    return codes;
  };
  EXPECT_EQ(CodeRanges(of({})), "");
  EXPECT_EQ(CodeRanges(of({{0x00, 0x1F}, {0x98, 0x98}})), "0x00-0x1F, 0x98");
  EXPECT_EQ(CodeRanges(of({{0x00, 0xFF}})), "0x00-0xFF");
  // Eight runs are the limit and are still listed whole. The ninth, added in the next check, is
  // not shown even in part: the dots take its place.
  EXPECT_EQ(CodeRanges(of({{1, 1}, {3, 3}, {5, 5}, {7, 7}, {9, 9}, {11, 11}, {13, 13}, {15, 15}})),
            "0x01, 0x03, 0x05, 0x07, 0x09, 0x0B, 0x0D, 0x0F");
  EXPECT_EQ(
      CodeRanges(
          of({{1, 1}, {3, 3}, {5, 5}, {7, 7}, {9, 9}, {11, 11}, {13, 13}, {15, 15}, {0xF0, 0xFF}})),
      "0x01, 0x03, 0x05, 0x07, 0x09, 0x0B, 0x0D, 0x0F, ...");
}
