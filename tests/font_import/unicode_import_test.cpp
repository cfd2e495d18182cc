// A bitmap font into a Unicode set: every character of the font (or of a
// list), across the planes, each glyph's dots as FreeType itself renders
// them; a font of more glyphs than a set holds is refused with the count.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "font_import.h"
#include "text/char_list.h"

namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 12;
constexpr int kDescent = 2;

std::string Hex2(unsigned value) {
  const char* digits = "0123456789ABCDEF";
  return {digits[value >> 4 & 15], digits[value & 15]};
}

// A BDF of random glyphs, each of a random box inside or overhanging the
// 8 x 12 cell, for `chars` in the order given.
std::string RandomUnicodeBdf(const std::vector<char32_t>& chars, unsigned seed) {
  std::mt19937 random(seed);
  std::string bdf =
      "STARTFONT 2.1\nFONT -Test-Planes-Medium-R-Normal--12-120-72-72-C-80-ISO10646-1\n"
      "SIZE 12 72 72\nFONTBOUNDINGBOX 8 12 0 -2\nSTARTPROPERTIES 4\nFONT_ASCENT 10\n"
      "FONT_DESCENT 2\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\n"
      "CHARS " +
      std::to_string(chars.size()) + "\n";
  for (char32_t c : chars) {
    const int w = 1 + static_cast<int>(random() % kCellWidth);
    const int h = 1 + static_cast<int>(random() % kCellHeight);
    const int left = static_cast<int>(random() % (kCellWidth - w + 2));  // may overhang by one
    const int bottom = -kDescent + static_cast<int>(random() % (kCellHeight - h + 1));
    bdf += "STARTCHAR u" + std::to_string(c) + "\nENCODING " + std::to_string(c) +
           "\nSWIDTH 500 0\nDWIDTH " + std::to_string(1 + random() % kCellWidth) + " 0\nBBX " +
           std::to_string(w) + " " + std::to_string(h) + " " + std::to_string(left) + " " +
           std::to_string(bottom) + "\nBITMAP\n";
    for (int r = 0; r < h; ++r) bdf += Hex2(random() & (0xFF00u >> w)) + "\n";
    bdf += "ENDCHAR\n";
  }
  return bdf + "ENDFONT\n";
}

// Glyph c as FreeType renders it, placed in the set's cell by the pen's
// column and the baseline; every dot lands inside.
DotMatrix FreeTypeDots(FT_Face face, char32_t c, const Font& set) {
  DotMatrix dots{};
  const FT_UInt index = FT_Get_Char_Index(face, c);
  EXPECT_NE(index, 0u) << CodePointName(c);
  EXPECT_EQ(FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO), 0);
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  for (int y = 0; y < static_cast<int>(bitmap.rows); ++y)
    for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
      const int column = set.Metrics.Origin + slot->bitmap_left + x;
      const int row = set.Ascent() - slot->bitmap_top + y;
      const int dot = bitmap.buffer[y * bitmap.pitch + x / 8] >> (7 - x % 8) & 1;
      if (column < 0 || column >= set.X || row < 0 || row >= set.Y) {
        EXPECT_EQ(dot, 0) << CodePointName(c) << " outside the cell";
        continue;
      }
      dots[column][row] = static_cast<uint8_t>(dot);
    }
  return dots;
}

const std::vector<char32_t> kAcrossPlanes = [] {
  std::vector<char32_t> chars;
  for (char32_t c = 0x20; c < 0x7F; ++c) chars.push_back(c);
  for (char32_t c = 0x410; c < 0x450; ++c) chars.push_back(c);
  for (char32_t c : {0xB0u, 0x2190u, 0x4E00u, 0xFFFDu, 0x1F600u, 0x1F601u, 0x20000u, 0x2FA1Du,
                     0xE0041u, 0xF0000u, 0x10FFFDu})
    chars.push_back(c);
  // Out of order in the file: the set sorts them.
  std::shuffle(chars.begin(), chars.end(), std::mt19937(7));
  return chars;
}();

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The BDF and the PCF bdftopcf makes of it.
TEST(UnicodeImport, EveryCharacterAcrossThePlanesKeepsFreeTypesDots) {
  const std::string bdf = RandomUnicodeBdf(kAcrossPlanes, 34);
  const std::string dir = ::testing::TempDir() + "/unicode_import_planes";
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/planes.bdf", std::ios::binary) << bdf;
  ASSERT_EQ(std::system((std::string(RASTRION_BDFTOPCF) + " -o " + dir + "/planes.pcf " + dir +
                         "/planes.bdf")
                            .c_str()),
            0);
  const std::string pcf = ReadAll(dir + "/planes.pcf");
  ASSERT_FALSE(pcf.empty());
  std::vector<char32_t> sorted = kAcrossPlanes;
  std::sort(sorted.begin(), sorted.end());
  // A PCF's codes are two bytes: bdftopcf keeps the first plane only.
  std::vector<char32_t> firstPlane;
  std::copy_if(sorted.begin(), sorted.end(), std::back_inserter(firstPlane),
               [](char32_t c) { return c <= 0xFFFF; });
  for (const std::string* bytes : {&bdf, &pcf}) {
    const char* what = bytes == &bdf ? "BDF" : "PCF";
    if (bytes == &pcf) sorted = firstPlane;
    const FontImport font = ImportFontBytes(*bytes, "planes", std::nullopt, {CodePage::Unicode});
    ASSERT_TRUE(font.accepted) << what << ": " << font.message;
    EXPECT_EQ(font.chars, sorted) << what;
    EXPECT_EQ(font.KS, static_cast<int>(sorted.size())) << what;
    EXPECT_EQ(font.codePage, CodePage::Unicode) << what;
    // The glyphs overhang the box by a column on the right.
    EXPECT_EQ(font.X, kCellWidth + 1) << what;
    EXPECT_EQ(font.Y, kCellHeight) << what;
    EXPECT_EQ(font.missingCodes, 0) << what;
    EXPECT_EQ(font.droppedDots, 0) << what;

    Font set;
    ApplyFontImport(set, font);
    ASSERT_TRUE(set.IsUnicode());
    EXPECT_EQ(set.Chars.items(), sorted);
    EXPECT_EQ(set.Metrics.Ascent, kCellHeight - kDescent) << what;

    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes->data()),
                                 static_cast<FT_Long>(bytes->size()), 0, &face),
              0);
    ASSERT_EQ(FT_Select_Size(face, 0), 0);
    int inked = 0;
    for (int g = 0; g < set.KS; ++g) {
      const char32_t c = *set.CharacterOf(g);
      const DotMatrix expected = FreeTypeDots(face, c, set);
      EXPECT_EQ(std::as_const(set.GlyphSet)[g], expected) << what << " " << CodePointName(c);
      inked += expected != DotMatrix{};
    }
    EXPECT_GT(inked, set.KS / 2);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
  std::filesystem::remove_all(dir);
}

TEST(UnicodeImport, AListTakesOnlyItsCharactersAndCountsThoseTheFontLacks) {
  const std::string bdf = RandomUnicodeBdf(kAcrossPlanes, 35);
  const std::vector<char32_t> list{0x41, 0x42, 0x416, 0x1F600, 0x1F602, 0x10FFFD, 0x10FFFE};
  const FontImport all = ImportFontBytes(bdf, "planes.bdf", std::nullopt, {CodePage::Unicode});
  const FontImport font =
      ImportFontBytes(bdf, "planes.bdf", std::nullopt, {CodePage::Unicode, false, list});
  ASSERT_TRUE(font.accepted) << font.message;
  EXPECT_EQ(font.chars, (std::vector<char32_t>{0x41, 0x42, 0x416, 0x1F600, 0x10FFFD}));
  EXPECT_EQ(font.missingChars, (std::vector<char32_t>{0x1F602, 0x10FFFE}));
  EXPECT_TRUE(
      FontImportNotes(font).ends_with("символов списка нет в шрифте: 2 (U+1F602, U+10FFFE)"))
      << FontImportNotes(font);
  // Each glyph is the one the whole font's import gives its character.
  for (size_t g = 0; g < font.chars.size(); ++g) {
    const auto at = std::lower_bound(all.chars.begin(), all.chars.end(), font.chars[g]);
    EXPECT_EQ(std::as_const(font.glyphs)[static_cast<int>(g)],
              std::as_const(all.glyphs)[static_cast<int>(at - all.chars.begin())]);
  }
  const FontImport none =
      ImportFontBytes(bdf, "planes.bdf", std::nullopt, {CodePage::Unicode, false, {0x1F602}});
  EXPECT_FALSE(none.accepted);
  EXPECT_EQ(none.message, "planes.bdf: в шрифте нет ни одного символа списка");
}

// One dot a glyph, for the characters from U+10000 on.
std::string ManyGlyphBdf(int count) {
  std::string bdf =
      "STARTFONT 2.1\nFONT -Test-Many-Medium-R-Normal--4-40-72-72-C-40-ISO10646-1\n"
      "SIZE 4 72 72\nFONTBOUNDINGBOX 4 4 0 0\nSTARTPROPERTIES 2\nCHARSET_REGISTRY "
      "\"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS " +
      std::to_string(count) + "\n";
  for (int i = 0; i < count; ++i)
    bdf += "STARTCHAR g\nENCODING " + std::to_string(0x10000 + i) +
           "\nSWIDTH 500 0\nDWIDTH 4 0\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n";
  return bdf + "ENDFONT\n";
}

TEST(UnicodeImport, AFontOfMoreGlyphsThanASetHoldsIsRefusedWithTheCount) {
  const FontImport largest =
      ImportFontBytes(ManyGlyphBdf(65536), "many.bdf", std::nullopt, {CodePage::Unicode});
  // FreeType's code tables reach the first 65,535 glyphs of a BDF.
  ASSERT_TRUE(largest.accepted) << largest.message;
  EXPECT_GE(largest.KS, 65535);
  const FontImport refused =
      ImportFontBytes(ManyGlyphBdf(65537), "many.bdf", std::nullopt, {CodePage::Unicode});
  EXPECT_FALSE(refused.accepted);
  EXPECT_EQ(refused.message,
            "many.bdf: в шрифте 65537 глифов: в наборе Unicode их не больше 65536");
  // Into a page of 256 codes no count stops it, but no code of its falls
  // within 0..255.
  EXPECT_EQ(
      ImportFontBytes(ManyGlyphBdf(65537), "many.bdf", std::nullopt, {CodePage::None}).message,
      "many.bdf: ни один код шрифта не меньше 256; --codepage unicode возьмёт все его символы");
}

}  // namespace
