// Windows bitmap fonts (.fnt, .fon) into sets: fixtures written from the
// documented layout, checked against FreeType's own reading of the same bytes.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_WINFONTS_H
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "font_compare.h"
#include "font_import.h"
#include "fonts/winfnt.h"
#include "glyph_picture.h"
#include "win_font_bytes.h"

namespace {

// A random 256-glyph set with a baseline and, when proportional, glyphs of
// their own widths; glyph 'A' keeps the full width so that the cell is X.
Font RandomSet(int x, int y, bool proportional, unsigned seed) {
  Font set;
  set.X = x;
  set.Y = y;
  set.KS = 256;
  // The fill takes no account of the cell or the widths, so the loop below has to blank what lies
  // outside them.
  FillRandomly(set.GlyphSet, seed);
  // Two rows stay below the baseline; the smallest set used here, 3 rows high, has an ascent of 1.
  set.SetAscent(y - 2);
  std::mt19937 random(seed);
  for (int g = 0; g < 256; ++g) {
    // Widths run from 1 to x. The generator is drawn from only for proportional glyphs other than
    // 'A'.
    const int width = proportional && g != 'A' ? 1 + static_cast<int>(random() % x) : x;
    set.SetWidth(g, width);
    // Dots right of a glyph's own width or below the cell cannot pass through a font file, and the
    // comparisons look at all X columns, so any left here would show up as differences.
    for (int c = 0; c < kMaxDots; ++c)
      for (int r = 0; r < kMaxDots; ++r)
        if (c >= width || r >= y) set.GlyphSet[g][c][r] = 0;
  }
  return set;
}

// A heap copy of exactly the file's size, so that a read past it is caught.
FontImport ImportExact(const std::string& bytes, std::optional<int> size = std::nullopt,
                       const ImportCodes& codes = {CodePage::Windows1251, true}) {
  // A std::string keeps a terminating zero and perhaps spare room behind its bytes, which would
  // hide a short read past the end from a memory checker.
  const std::unique_ptr<char[]> exact(new char[bytes.size()]);
  std::copy(bytes.begin(), bytes.end(), exact.get());
  // With the default codes each glyph stays at the code it has in the font, so callers can compare
  // sets index by index whatever the charset.
  return ImportFontBytes(std::string_view(exact.get(), bytes.size()), "f.fon", size, codes);
}

// Dots are compared straight from the import, ascent and widths only after ApplyFontImport, so
// that step is checked as well. A failed ASSERT leaves this helper alone; the calling test goes
// on.
void ExpectSet(const FontImport& imported, const Font& set, const std::string& what) {
  ASSERT_TRUE(imported.accepted) << what << ": " << imported.message;
  EXPECT_EQ(imported.X, set.X) << what;
  EXPECT_EQ(imported.Y, set.Y) << what;
  Font font;
  ApplyFontImport(font, imported);
  EXPECT_EQ(font.Ascent(), set.Ascent()) << what;
  for (int g = 0; g < 256; ++g) {
    ASSERT_EQ(PictureOfDots(imported.glyphs[g], set.X, set.Y),
              PictureOfDots(set.GlyphSet[g], set.X, set.Y))
        << what << ", glyph " << g;
    ASSERT_EQ(font.Width(g), set.Width(g)) << what << ", glyph " << g;
  }
}

TEST(WinFont, SetsComeBackThroughFntAndFonOfBothVersions) {
  // Each version appears both bare and inside a .fon. Widths such as 13, 9 and 3 leave part of a
  // row's last byte unused, while 32 fills four bytes.
  const struct {
    int version;
    bool proportional;
    bool fon;
    int x, y;
  } rows[] = {
      {0x0200, false, false, 8, 16}, {0x0300, false, false, 16, 16}, {0x0200, true, true, 13, 11},
      {0x0300, true, true, 32, 32},  {0x0300, true, false, 3, 3},    {0x0200, false, true, 9, 24},
  };
  unsigned seed = 1;
  for (const auto& row : rows) {
    const Font set = RandomSet(row.x, row.y, row.proportional, seed++);
    // Charset 204 is what makes the import report Windows1251 below.
    FntFont font = FntOfSet(set, row.version, 204);
    // A nonzero pixel width in the header declares a fixed-width font; proportional rows keep what
    // FntOfSet gave.
    if (!row.proportional) font.pixWidth = row.x;
    const std::string fnt = FntBytes(font);
    const std::string bytes = row.fon ? FonBytes({fnt}) : fnt;
    const std::string what = std::string(row.fon ? "fon " : "fnt ") +
                             std::to_string(row.version >> 8) + " " + std::to_string(row.x) + "x" +
                             std::to_string(row.y);
    const FontImport imported = ImportExact(bytes);
    ExpectSet(imported, set, what);
    EXPECT_EQ(imported.codePage, CodePage::Windows1251) << what;
    EXPECT_EQ(imported.names.family, "Test") << what;
    EXPECT_EQ(imported.names.copyright, "Test font") << what;
  }
}

// FreeType's winfnt driver is the independent reading: every glyph of each
// strike, its dots and its advance, as the reader gives them.
TEST(WinFont, FreeTypeReadsTheSameGlyphs) {
  // The two strikes differ in version, cell and widths, so one strike read with the other's header
  // or offsets would not match.
  const Font narrow = RandomSet(7, 12, true, 41);
  const Font wide = RandomSet(20, 18, true, 42);
  const std::string bytes =
      FonBytes({FntBytes(FntOfSet(narrow, 0x0200, 0)), FntBytes(FntOfSet(wide, 0x0300, 0))});
  const WinFontStrikes read = ReadWinFontStrikes(bytes);
  ASSERT_TRUE(read.ok) << read.error;
  ASSERT_EQ(read.strikes.size(), 2u);
  FT_Library library;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  // s serves both readers: it indexes our strikes and is FreeType's face index within the .fon.
  for (size_t s = 0; s < read.strikes.size(); ++s) {
    const BitmapFont font = WinFontOfStrike(bytes, read.strikes[s]);
    FT_Face face;
    // FreeType does not copy the memory it is given, so bytes must stay unchanged until
    // FT_Done_Face.
    ASSERT_EQ(
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                           static_cast<FT_Long>(bytes.size()), static_cast<FT_Long>(s), &face),
        0);
    FT_WinFNT_HeaderRec header;
    ASSERT_EQ(FT_Get_WinFNT_Header(face, &header), 0);
    EXPECT_EQ(font.cellHeight, header.pixel_height);
    EXPECT_EQ(font.ascent, header.ascent);
    ASSERT_EQ(font.glyphs.size(), 256u);
    for (size_t g = 0; g < font.glyphs.size(); ++g) {
      // FreeType's glyph 0 is the default character; code c is glyph c - first + 1.
      ASSERT_EQ(
          FT_Load_Glyph(face, static_cast<FT_UInt>(g + 1), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO),
          0);
      // This refers to the face's one glyph slot, which the next FT_Load_Glyph overwrites.
      const FT_Bitmap& bitmap = face->glyph->bitmap;
      const FontGlyph& glyph = font.glyphs[g];
      // The sizes must agree before the dots are read, since the loops below index both bitmaps by
      // our width and height.
      ASSERT_EQ(glyph.width, static_cast<int>(bitmap.width)) << g;
      ASSERT_EQ(glyph.height, static_cast<int>(bitmap.rows)) << g;
      // FreeType's advance is in 64ths of a pixel: 512 means 8.
      EXPECT_EQ(glyph.advance, face->glyph->advance.x >> 6) << g;
      std::string ours, theirs;
      for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
          ours += glyph.dots[static_cast<size_t>(y) * glyph.width + x] ? '#' : '.';
          // Our dots take one element each, FreeType's are packed eight to a byte with the
          // leftmost highest and rows pitch bytes apart. For x = 10 that is bit 5 of the row's
          // byte 1.
          theirs += bitmap.buffer[y * bitmap.pitch + x / 8] >> (7 - x % 8) & 1 ? '#' : '.';
        }
        ours += '\n', theirs += '\n';
      }
      ASSERT_EQ(ours, theirs) << "strike " << s << ", glyph " << g;
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
}

TEST(WinFont, TheCharsetGivesTheCodePage) {
  // The charsets paired with None are still accepted: the glyphs keep their own codes, and
  // whyOwnCodes has to name the number.
  const struct {
    int charset;
    CodePage page;
  } rows[] = {
      {0, CodePage::Windows1252},   {204, CodePage::Windows1251}, {238, CodePage::Windows1250},
      {161, CodePage::Windows1253}, {162, CodePage::Windows1254}, {186, CodePage::Windows1257},
      {255, CodePage::Cp437},       {2, CodePage::None},          {177, CodePage::None},
      {128, CodePage::None},
  };
  const Font set = RandomSet(8, 8, false, 7);
  for (const auto& row : rows) {
    const FontImport imported = ImportExact(FntBytes(FntOfSet(set, 0x0300, row.charset)));
    ASSERT_TRUE(imported.accepted) << row.charset << ": " << imported.message;
    EXPECT_EQ(imported.codePage, row.page) << row.charset;
    // An explanation is present exactly when no page was found.
    EXPECT_EQ(imported.whyOwnCodes.empty(), row.page != CodePage::None) << row.charset;
    if (row.page == CodePage::None) {
      EXPECT_NE(imported.whyOwnCodes.find("dfCharSet " + std::to_string(row.charset)),
                std::string::npos)
          << imported.whyOwnCodes;
    }
  }
  // Into a set of another page each glyph goes by its character: an OEM
  // font's Ç (0x80 in cp437) to 0xC7 of windows-1252.
  const FontImport oem =
      ImportExact(FntBytes(FntOfSet(set, 0x0200, 255)), std::nullopt, {CodePage::Windows1252});
  ASSERT_TRUE(oem.accepted) << oem.message;
  EXPECT_EQ(PictureOfDots(oem.glyphs[0xC7], 8, 8), PictureOfDots(set.GlyphSet[0x80], 8, 8));
  // ASCII has the same codes in both pages, so 'a' stays in place.
  EXPECT_EQ(PictureOfDots(oem.glyphs['a'], 8, 8), PictureOfDots(set.GlyphSet['a'], 8, 8));
}

TEST(WinFont, AFonStrikeIsChosenBySizeOrTheLargestThatFits) {
  std::vector<Font> sets;
  std::vector<std::string> fnts;
  // The heights are out of order on purpose: sets[1] is the 16 and sets[2] the 12, while
  // strikeSizes must come back ascending.
  for (int height : {8, 16, 12, 72}) {
    // The set is capped at 32 because no set can hold 72 rows; for that height it only supplies a
    // starting FntFont.
    sets.push_back(RandomSet(std::min(height, 32), std::min(height, 32), true, height));
    FntFont font = FntOfSet(sets.back(), 0x0300, 0);
    // The oversized strike becomes a single glyph 32 wide with all 32 * 72 = 2304 dots on. The
    // commas keep the three assignments in one statement, under the if.
    if (height == 72)
      font.height = 72, font.glyphs.resize(1),
      font.glyphs[0] = {32, std::vector<uint8_t>(32 * 72, 1)};
    fnts.push_back(FntBytes(font));
  }
  const std::string bytes = FonBytes(fnts);
  const FontImport largest = ImportExact(bytes);
  // With no size given, 72 is passed over for exceeding 64 and 16 is the largest left.
  ExpectSet(largest, sets[1], "no size");
  EXPECT_EQ(largest.strikeSize, 16);
  EXPECT_EQ(largest.strikeSizes, (std::vector<int>{8, 12, 16, 72}));
  EXPECT_EQ(largest.FittingStrikeSizes(), (std::vector<int>{8, 12, 16}));
  const FontImport twelve = ImportExact(bytes, 12);
  ExpectSet(twelve, sets[2], "--size 12");
  EXPECT_EQ(twelve.strikeSize, 12);
  // A size the file lacks is refused with the list of those it has, not rounded to 16.
  const FontImport missing = ImportExact(bytes, 20);
  EXPECT_FALSE(missing.accepted);
  EXPECT_EQ(missing.message, "f.fon: нет размера 20 пикселей (есть: 8, 12, 16, 72)");
  // A size asked for outright is not replaced by one that fits: the strike is found and then
  // refused for its dimensions.
  const FontImport tooLarge = ImportExact(bytes, 72);
  EXPECT_FALSE(tooLarge.accepted);
  EXPECT_EQ(tooLarge.message, "f.fon: шрифт 32x72: больше 64x64");
}

// Low byte first, as these files store words: 0xFFF0 becomes F0 FF. Both at and at + 1 must lie
// inside the string.
void Put16(std::string& bytes, size_t at, unsigned value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8 & 0xFF);
}

TEST(WinFont, DamagedFilesAreRefusedWithTheReason) {
  const Font set = RandomSet(8, 8, true, 3);
  const std::string fnt2 = FntBytes(FntOfSet(set, 0x0200, 0));
  const std::string fnt3 = FntBytes(FntOfSet(set, 0x0300, 0));
  const std::string fon = FonBytes({fnt3});
  const size_t resourceTable = 0x80;  // where FonBytes puts it
  // The table opens with a shift word and 8 bytes about the type, so the first resource's offset
  // is at + 10. It counts units of 16 bytes, hence the shift by 4: a stored 0x0020 means byte
  // 0x200. The casts stop sign extension.
  const size_t resource = (static_cast<uint8_t>(fon[resourceTable + 10]) |
                           static_cast<uint8_t>(fon[resourceTable + 11]) << 8)
                          << 4;
  const struct {
    const char* what;
    std::string bytes;
    std::string reason;
  } rows[] = {
      {"header cut", fnt3.substr(0, 100), "файл обрывается: заголовок FNT неполон"},
      {"char table cut", fnt2.substr(0, 118 + 4 * 100),
       "файл обрывается: таблица символов неполна"},
      {"bits past the end", fnt2.substr(0, fnt2.size() - 8 - 5),
       "точки символа 256 за концом файла"},
      {"face name cut", fnt2.substr(0, fnt2.size() - 2), "файл обрывается: в заголовке "},
      {"bits offset out of the file",
       [&] {
         std::string b = fnt2;
         // The version 2 header is 118 bytes and each table entry 4: a width word, then an offset
         // word. Entry 65 starts at 378, so its offset is at 380.
         Put16(b, 118 + 4 * 65 + 2, 0xFFF0);
         return b;
       }(),
       "точки символа 65 за концом файла"},
      {"last below first",
       [&] {
         std::string b = fnt3;
         // Bytes 95 and 96 are the first and last character; 'z' is 122 and 'a' 97, the numbers
         // the reason quotes.
         b[95] = 'z';
         b[96] = 'a';
         return b;
       }(),
       "последний символ 97 меньше первого 122"},
      {"vector font",
       [&] {
         std::string b = fnt3;
         // The lowest bit of the type word at 66 marks a vector font.
         b[66] = 1;
         return b;
       }(),
       "векторный шрифт"},
      {"colour font",
       [&] {
         std::string b = fnt3;
         // Version 3 has its flags at 118, directly behind the fields it shares with version 2. In
         // fnt2 this byte would already belong to the character table.
         b[118] = 0x20;
         return b;
       }(),
       "цветной шрифт"},
      {"MZ cut", fon.substr(0, 0x30), "файл обрывается: нет заголовка MZ"},
      {"PE file",
       [&] {
         std::string b = fon;
         // The MZ header still points to 0x40, where the letters NE now read PE, so the file gets
         // the more specific reason.
         b[0x41] = 'E';
         b[0x40] = 'P';
         return b;
       }(),
       "не файл NE: шрифт в файле PE не поддерживается"},
      {"NE header out of the file",
       [&] {
         std::string b = fon;
         // The word at 0x3C says where the NE header begins.
         Put16(b, 0x3C, 0xFFFF);
         return b;
       }(),
       "не файл NE"},
      {"resource table out of the file",
       [&] {
         std::string b = fon;
         // The resource table's offset, at 0x24 of the NE header, counts from that header and not
         // from the start of the file.
         Put16(b, 0x40 + 0x24, 0xFFF0);
         return b;
       }(),
       "таблица ресурсов за концом файла"},
      {"resource past the end", fon.substr(0, fon.size() - 16), "шрифт 1 за концом файла"},
      {"resource offset out of the file",
       [&] {
         std::string b = fon;
         // Shifted by 4 this is byte 0xFFFF0, far behind the end of so small a file.
         Put16(b, resourceTable + 10, 0xFFFF);
         return b;
       }(),
       "шрифт 1 за концом файла"},
      {"no font resources",
       [&] {
         std::string b = fon;
         // The table stays well formed, but its one entry is no longer of the font type, so the
         // search ends with nothing found.
         Put16(b, resourceTable + 2, 0x8007);
         return b;
       }(),
       "в файле нет шрифтов"},
      {"resource of an unknown version",
       [&] {
         std::string b = fon;
         // A font resource starts with its version word, so the file around it is still intact
         // here.
         Put16(b, resource, 0x0100);
         return b;
       }(),
       "шрифт 1: неизвестная версия FNT 0x0100"},
      {"resource table cut", fon.substr(0, resourceTable + 6), "таблица ресурсов неполна"},
  };
  for (const auto& row : rows) {
    const FontImport imported = ImportExact(row.bytes);
    EXPECT_FALSE(imported.accepted) << row.what;
    // The reasons are fragments, because the message also carries the file's name and some end in
    // details not compared here.
    EXPECT_NE(imported.message.find(row.reason), std::string::npos)
        << row.what << ": " << imported.message;
  }
  // Every shorter file is refused, and none is read past its end.
  for (const std::string* whole : {&fnt2, &fnt3, &fon})
    for (size_t size = 2; size < whole->size(); ++size) {
      const FontImport imported = ImportExact(whole->substr(0, size));
      // ASSERT stops at the first length that goes wrong, which names the shortest failing cut
      // instead of reporting each one after it.
      ASSERT_FALSE(imported.accepted) << size;
      ASSERT_FALSE(imported.message.empty()) << size;
    }
}

}  // namespace
