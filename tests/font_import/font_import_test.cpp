// Bitmap fonts into sets: hand-made fixtures of every reader, the fonts of
// the Debian packages, and the exports read back by FreeType, bdftopcf,
// fonttosfnt and a C compiler.
#include "font_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "font_compare.h"
#include "formats/bdf.h"
#include "formats/gfx.h"
#include "glyph_picture.h"
#include "text/cp1251.h"

namespace {

namespace fs = std::filesystem;

const std::string kX11Fonts = "/usr/share/fonts/X11/misc/";
const std::string kConsoleFonts = "/usr/share/consolefonts/";

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  return {std::istreambuf_iterator<char>(file), {}};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string TestDirectory() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  fs::path dir = fs::path(testing::TempDir()) / ("font_import_" + std::to_string(getpid())) /
                 (std::string(info->test_suite_name()) + "." + info->name());
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

int RunCommand(const std::string& command) { return std::system(command.c_str()); }

std::string Gzip(const std::string& bytes) {
  z_stream stream{};
  EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  std::string out(deflateBound(&stream, bytes.size()) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// A set that can survive a trip through a font: nothing at 0x98 (no
// character) and beyond KS, which a font cannot carry.
Font FontableSet(int x, int y, int ks, unsigned seed) {
  Font ws;
  ws.X = x;
  ws.Y = y;
  ws.KS = ks;
  FillRandomly(ws.GlyphSet, seed);
  for (int g = 0; g < kMaxGlyphs; ++g)
    for (int c = 0; c < kMaxDots; ++c)
      for (int r = 0; r < kMaxDots; ++r)
        if (g >= ks || g == 0x98 || c >= x || r >= y) ws.GlyphSet[g][c][r] = 0;
  return ws;
}

void ExpectSameSet(const FontImport& imported, const Font& ws, const std::string& what) {
  ASSERT_TRUE(imported.accepted) << what << ": " << imported.message;
  EXPECT_EQ(imported.X, ws.X) << what;
  EXPECT_EQ(imported.Y, ws.Y) << what;
  EXPECT_EQ(imported.droppedDots, 0) << what;
  for (int g = 0; g < kMaxGlyphs; ++g)
    ASSERT_EQ(PictureOfDots(imported.glyphs[g], 16, 16), PictureOfDots(ws.GlyphSet[g], 16, 16))
        << what << ", glyph " << g;
  // The metrics of every glyph the font holds; the others have the default.
  Font font;
  ApplyFontImport(font, imported);
  EXPECT_EQ(font.Ascent(), ws.Ascent()) << what;
  for (int g = 0; g < ws.KS; ++g) {
    if (g == 0x98) continue;
    ASSERT_EQ(font.Width(g), ws.Width(g)) << what << ", glyph " << g;
  }
}

// PSF 2 of the set by index, the way the console tools write one without a table.
std::string Psf2OfSet(const Font& ws) {
  std::string bytes = "\x72\xB5\x4A\x86";
  const int rowBytes = (ws.X + 7) / 8;
  for (uint32_t value : {0u, 32u, 0u, 256u, static_cast<uint32_t>(rowBytes * ws.Y),
                         static_cast<uint32_t>(ws.Y), static_cast<uint32_t>(ws.X)})
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  for (int g = 0; g < 256; ++g)
    for (int r = 0; r < ws.Y; ++r)
      for (int b = 0; b < rowBytes; ++b) {
        int bits = 0;
        for (int k = 0; k < 8; ++k)
          bits = bits << 1 | (8 * b + k < ws.X ? ws.GlyphSet[g][8 * b + k][r] : 0);
        bytes.push_back(static_cast<char>(bits));
      }
  return bytes;
}

// A BDF of one glyph 'A' of w x h, pixel size h: rows 0 and every odd one lit.
std::string OneGlyphBdf(int w, int h, const std::string& registry = "ISO10646",
                        const std::string& encoding = "1", int code = 65) {
  std::string bdf = "STARTFONT 2.1\nFONT -Test-Cell" + std::to_string(w) + "x" + std::to_string(h) +
                    "-Medium-R-Normal--" + std::to_string(h) + "-" + std::to_string(h * 10) +
                    "-72-72-C-" + std::to_string(w * 10) + "-" + registry + "-" + encoding +
                    "\nSIZE " + std::to_string(h) + " 72 72\nFONTBOUNDINGBOX " + std::to_string(w) +
                    " " + std::to_string(h) + " 0 0\nSTARTPROPERTIES 4\nFONT_ASCENT " +
                    std::to_string(h) + "\nFONT_DESCENT 0\nCHARSET_REGISTRY \"" + registry +
                    "\"\nCHARSET_ENCODING \"" + encoding + "\"\nENDPROPERTIES\nCHARS 1\n";
  bdf += "STARTCHAR A\nENCODING " + std::to_string(code) + "\nSWIDTH 500 0\nDWIDTH " +
         std::to_string(w) + " 0\nBBX " + std::to_string(w) + " " + std::to_string(h) +
         " 0 0\nBITMAP\n";
  const int rowBytes = (w + 7) / 8;
  // Ink in the top and bottom rows: OpenType converters measure a strike by it.
  for (int r = 0; r < h; ++r) bdf += std::string(rowBytes * 2, r % 2 || r == 0 ? 'F' : '0') + "\n";
  return bdf + "ENDCHAR\nENDFONT\n";
}

// ---- hand-made fixtures -----------------------------------------------------

TEST(FontImport, BdfGlyphsSitOnTheBaselineAndOverhangWidensTheCell) {
  const FontImport font = ImportFontFile(std::string(RASTRION_TEST_DATA) + "/offsets.bdf");
  ASSERT_TRUE(font.accepted) << font.message;
  // W's x offset -1 and 7 wide: a column more on either side, the pen at 1.
  EXPECT_EQ(font.X, 7);
  EXPECT_EQ(font.Y, 8);
  EXPECT_EQ(font.metrics.Origin, 1);
  EXPECT_EQ(font.strikeSizes, std::vector<int>{8});
  EXPECT_EQ(PictureOfDots(font.glyphs['A'], 7, 8),
            "..###..\n.#...#.\n.#...#.\n.#####.\n.#...#.\n.#...#.\n.......\n.......");
  // y offset -2: two rows below the baseline.
  EXPECT_EQ(PictureOfDots(font.glyphs['g'], 7, 8),
            ".......\n.......\n..###..\n.#..#..\n.#..#..\n..###..\n....#..\n..##...");
  EXPECT_EQ(PictureOfDots(font.glyphs['W'], 7, 8),
            ".......\n.......\n#.....#\n#..#..#\n#.#.#.#\n.#...#.\n.......\n.......");
  EXPECT_EQ(PictureOfDots(font.glyphs[0xC6], 7, 8),
            ".......\n.#.#.#.\n..###..\n...#...\n..###..\n.#.#.#.\n.......\n.......");
  EXPECT_EQ(font.droppedDots, 0);
  EXPECT_EQ(font.missingCodes, 251);
  // Every DWIDTH is 5 from the pen.
  Font set;
  ApplyFontImport(set, font);
  for (int code : {int{'A'}, int{'g'}, int{'W'}, 0xC6}) EXPECT_EQ(set.Width(code), 5) << code;
}

TEST(FontImport, RegistriesMapThroughUnicodeIntoTheSetsPageOrKeepTheFontsCodes) {
  const CodePage w1251 = CodePage::Windows1251;
  const struct {
    const char* registry;
    const char* encoding;
    int fontCode;
    ImportCodes codes;
    int setCode;  // -1: the glyph has no code in the set's page
    CodePage page;
  } rows[] = {
      {"KOI8", "R", 0xF6, {}, 0xC6, w1251},
      {"ISO8859", "5", 0xB6, {}, 0xC6, w1251},
      {"ISO8859", "1", 0xE9, {}, -1, w1251},  // é has no code in Windows-1251: refused
      {"microsoft", "cp1251", 0xC6, {}, 0xC6, w1251},
      {"ISO8859", "2", 0xA3, {CodePage::Windows1250}, 0xA3, CodePage::Windows1250},  // Ł
      {"ISO-8859", "2", 0xA3, {CodePage::Iso8859_2}, 0xA3, CodePage::Iso8859_2},
      {"ISO8859", "2", 0xA3, {}, -1, w1251},
      {"KOI8", "U", 0xA4, {}, 0xBA, w1251},                              // є
      {"IBM", "CP866", 0x80, {CodePage::Koi8R}, 0xE1, CodePage::Koi8R},  // А
      {"US-ASCII", "", 'A', {CodePage::Cp437}, 'A', CodePage::Cp437},
      {"ISO646.1991", "IRV", 'A', {}, 'A', w1251},
      {"ISO10646", "1", 0x416, {CodePage::Cp866}, 0x86, CodePage::Cp866},
      {"ISO10646", "1", 0x416, {CodePage::None}, -1, CodePage::None},
      {"ISO10646", "1", 0xC6, {CodePage::None}, 0xC6, CodePage::None},
      // The font's own codes and page.
      {"KOI8", "R", 0xF6, {w1251, true}, 0xF6, CodePage::Koi8R},
      {"microsoft", "cp1252", 0x80, {CodePage::Cp866, true}, 0x80, CodePage::Windows1252},
      {"FontSpecific", "0", 0xF6, {}, 0xF6, CodePage::None},
      {"Adobe", "FontSpecific", 0x41, {CodePage::Cp866, true}, 0x41, CodePage::None},
      // The pages added later and the aliases of the known ones.
      {"ISO8859", "3", 0xA6, {CodePage::Iso8859_3}, 0xA6, CodePage::Iso8859_3},  // Ĥ
      {"ISO8859", "8", 0xE0, {w1251, true}, 0xE0, CodePage::Iso8859_8},          // א
      {"ISO8859", "14", 0xA1, {CodePage::Iso8859_14}, 0xA1, CodePage::Iso8859_14},
      {"TIS620", "0", 0xA1, {CodePage::Iso8859_11}, 0xA1, CodePage::Iso8859_11},  // ก
      {"paratype", "PT154", 0xC6, {}, 0xC6, w1251},                               // Ж
      {"IBM-437", "", 0xDB, {CodePage::Cp866}, 0xDB, CodePage::Cp866},            // █
      {"CP1251", "", 0xC6, {CodePage::Koi8R}, 0xF6, CodePage::Koi8R},             // Ж
      // A vendor's registry: its codes as they are, under page none.
      {"RAWIN", "R", 0xF6, {}, 0xF6, CodePage::None},
      {"DEC", "DECtech", 0x41, {CodePage::Cp866, true}, 0x41, CodePage::None},
  };
  for (const auto& row : rows) {
    const std::string name = std::string(row.registry) + "-" + row.encoding;
    const FontImport font = ImportFontBytes(
        OneGlyphBdf(3, 4, row.registry, row.encoding, row.fontCode), "x.bdf", {}, row.codes);
    if (row.setCode < 0) {
      // Its one glyph has no code in the set: a set of no glyph is no import.
      EXPECT_FALSE(font.accepted) << name;
      EXPECT_EQ(font.message.rfind("x.bdf: " + font.nothingPlaced + "; --codepage ", 0), 0u)
          << name << ": " << font.message;
      continue;
    }
    ASSERT_TRUE(font.accepted) << name << ": " << font.message;
    EXPECT_EQ(font.codePage, row.page) << name;
    int codesOfPage = 0;
    for (int code = 0; code < 256; ++code)
      codesOfPage += row.page == CodePage::None || CodeToUnicode(row.page, code).has_value();
    EXPECT_EQ(font.missingCodes, codesOfPage - (row.setCode >= 0)) << name;
    if (row.setCode >= 0) {
      EXPECT_EQ(PictureOfDots(font.glyphs[row.setCode], 3, 4), "###\n###\n...\n###") << name;
    }
    const bool ownCodes = std::string_view(row.registry) == "FontSpecific" ||
                          std::string_view(row.encoding) == "FontSpecific";
    const bool vendor =
        row.page == CodePage::None && !ownCodes && std::string_view(row.registry) != "ISO10646";
    EXPECT_EQ(FontImportNotes(font).find("«" + name + "» своя") != std::string::npos, ownCodes)
        << name << ": " << FontImportNotes(font);
    EXPECT_EQ(FontImportNotes(font).find("«" + name + "» программе не известна: глиф кода n") !=
                  std::string::npos,
              vendor)
        << name << ": " << FontImportNotes(font);
  }
  EXPECT_EQ(ImportFontBytes(OneGlyphBdf(3, 4), "u.bdf", {}, {w1251, true}).message,
            "u.bdf: шрифт в Unicode: своей кодовой страницы у него нет");
}

// ProFont and Proggy name no registry: their codes are taken as they are.
TEST(FontImport, AFontWithoutARegistryKeepsItsCodesUnderPageNone) {
  std::string bdf = OneGlyphBdf(3, 4, "X", "Y", 0xF6);
  bdf.replace(bdf.find("STARTPROPERTIES 4"), 17, "STARTPROPERTIES 2");
  bdf.erase(bdf.find("CHARSET_REGISTRY"), bdf.find("ENDPROPERTIES") - bdf.find("CHARSET_REGISTRY"));
  const std::string dir = TestDirectory();
  WriteBytes(dir + "/a.bdf", bdf);
  ASSERT_EQ(RunCommand(std::string(RASTRION_BDFTOPCF) + " -o " + dir + "/a.pcf " + dir + "/a.bdf"),
            0);
  for (const std::string& name : {std::string("a.bdf"), std::string("a.pcf")}) {
    for (const ImportCodes& codes : {ImportCodes{}, ImportCodes{CodePage::Cp866, true}}) {
      const FontImport font = ImportFontFile(dir + "/" + name, {}, codes);
      ASSERT_TRUE(font.accepted) << name << ": " << font.message;
      EXPECT_EQ(font.codePage, CodePage::None) << name;
      EXPECT_EQ(PictureOfDots(font.glyphs[0xF6], 3, 4), "###\n###\n...\n###") << name;
      EXPECT_EQ(FontImportNotes(font),
                "кодов без символа: 255 (0x00-0xF5, 0xF7-0xFF); в шрифте не указана кодировка: "
                "глиф кода n шрифта стоит "
                "на коде n, кодовая страница none")
          << name;
    }
  }
}

// A cell widened by a glyph beyond the set's page: 'A' is 6 x 10 with an
// advance of 7, and U+2103 (or Ж in the second font) is 72 dots wide.
std::string WideOutsiderBdf(int wideCode) {
  std::string bdf =
      "STARTFONT 2.1\nFONT -Test-Wide-Medium-R-Normal--12-120-72-72-P-70-ISO10646-1\n"
      "SIZE 12 72 72\nFONTBOUNDINGBOX 72 12 0 -2\nSTARTPROPERTIES 4\nFONT_ASCENT 10\n"
      "FONT_DESCENT 2\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\n"
      "CHARS 2\nSTARTCHAR A\nENCODING 65\nSWIDTH 583 0\nDWIDTH 7 0\nBBX 6 10 0 -2\nBITMAP\n";
  for (int r = 0; r < 10; ++r) bdf += r == 0 || r == 9 ? "FC\n" : "84\n";
  bdf += "ENDCHAR\nSTARTCHAR wide\nENCODING " + std::to_string(wideCode) +
         "\nSWIDTH 3333 0\nDWIDTH 72 0\nBBX 72 3 0 0\nBITMAP\n";
  for (int r = 0; r < 3; ++r) bdf += "FFFFFFFFFFFFFFFFFF\n";
  return bdf + "ENDCHAR\nENDFONT\n";
}

TEST(FontImport, ACellTooLargeOnlyForGlyphsOutsideThePageComesFromTheGlyphsPlaced) {
  const std::string dir = TestDirectory();
  for (const int wideCode : {0x2103, 0x416}) {
    const std::string bdf = dir + "/wide" + std::to_string(wideCode) + ".bdf";
    const std::string pcf = dir + "/wide" + std::to_string(wideCode) + ".pcf";
    WriteBytes(bdf, WideOutsiderBdf(wideCode));
    ASSERT_EQ(RunCommand(std::string(RASTRION_BDFTOPCF) + " -o " + pcf + " " + bdf), 0);
    const FontImport fromBdf = ImportFontFile(bdf);
    const FontImport fromPcf = ImportFontFile(pcf);
    if (wideCode == 0x416) {
      // Ж is in the page: the cell stays too large, refused with its size.
      EXPECT_EQ(fromBdf.message, bdf + ": шрифт 72x12: больше 64x64");
      EXPECT_EQ(fromPcf.message, pcf + ": шрифт 72x12: больше 64x64");
      continue;
    }
    // Both keep the font's ascent and descent and take A's advance: one
    // cell from either format.
    const std::string a =
        "######.\n#....#.\n#....#.\n#....#.\n#....#.\n#....#.\n#....#.\n#....#.\n"
        "#....#.\n######.";
    for (const FontImport* font : {&fromBdf, &fromPcf}) {
      ASSERT_TRUE(font->accepted) << font->message;
      EXPECT_EQ(font->X, 7);
      EXPECT_EQ(font->Y, 12);
      EXPECT_EQ(font->metrics.Ascent, 10);
      EXPECT_EQ(font->FittingStrikeSizes(), std::vector<int>{12});
      EXPECT_EQ(PictureOfDots(font->glyphs['A'], 7, 12), ".......\n.......\n" + a);
    }
  }
}

TEST(FontImport, AGlyphWithoutBitmapRowsIsEmpty) {
  // Its BBX promises rows that never come; FreeType hands over no buffer.
  std::string bdf = OneGlyphBdf(4, 5);
  bdf.erase(bdf.find("BITMAP\n"), bdf.find("ENDCHAR") - bdf.find("BITMAP\n"));
  const FontImport font = ImportFontBytes(bdf, "rows.bdf");
  ASSERT_TRUE(font.accepted) << font.message;
  EXPECT_EQ(PictureOfDots(font.glyphs['A'], 4, 5), "....\n....\n....\n....\n....");
}

TEST(FontImport, RefusalsNameTheFileAndTheReason) {
  const std::string dir = TestDirectory();
  const struct {
    const char* name;
    std::string bytes;
    std::optional<int> size;
    std::string message;
  } rows[] = {
      {"big.bdf", OneGlyphBdf(72, 80), {}, "big.bdf: шрифт 72x80: больше 64x64"},
      {"small.bdf", OneGlyphBdf(2, 8), {}, "small.bdf: шрифт 2x8: меньше 3x3"},
      {"arabic.bdf",
       OneGlyphBdf(5, 7, "ISO8859", "6"),
       {},
       "arabic.bdf: кодировка «ISO8859-6» не поддерживается"},
      {"jis.bdf",
       OneGlyphBdf(5, 7, "JISX0208.1983", "0"),
       {},
       "jis.bdf: кодировка «JISX0208.1983-0» не поддерживается"},
      {"nochars.bdf",
       [] {
         std::string bdf = OneGlyphBdf(5, 7);
         return bdf.erase(bdf.find("CHARS 1\n"), 8);
       }(),
       {},
       "nochars.bdf: нет строки CHARS"},
      {"text.bdf", "hello\n", {}, "text.bdf: не шрифт BDF, PCF, OTB или PSF"},
      {"empty.psf", "", {}, "empty.psf: файл пуст"},
      {"bad.psf.gz",
       std::string("\x1F\x8B\x08\x00garbage", 11),
       {},
       "bad.psf.gz: повреждённый архив gzip: данные обрезаны"},
      {"size.bdf", OneGlyphBdf(5, 7), 9, "size.bdf: нет размера 9 пикселей (есть: 7)"},
      {"size.psf.gz", Gzip(Psf2OfSet(FontableSet(8, 8, 256, 1))), 9,
       "size.psf.gz: нет размера 9 пикселей (есть: 8)"},
  };
  for (const auto& row : rows) {
    const std::string path = dir + "/" + row.name;
    WriteBytes(path, row.bytes);
    EXPECT_EQ(ImportFontBytes(row.bytes, row.name, row.size).message, row.message) << row.name;
    const FontImport fromFile = ImportFontFile(path, row.size);
    EXPECT_FALSE(fromFile.accepted) << row.name;
    EXPECT_EQ(fromFile.message, path + row.message.substr(row.message.find(':'))) << row.name;
  }
  const FontImport outline = ImportFontFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  EXPECT_EQ(outline.message,
            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf: не растровый "
            "шрифт: в нём нет точечных размеров");
  // Read as every other file: the same message as a set load gives.
  const FontImport missing = ImportFontFile(dir + "/none.bdf");
  EXPECT_EQ(missing.message,
            "Не удалось открыть файл «" + dir + "/none.bdf»: No such file or directory");
}

// A pipe is no font: the import says so at once instead of waiting for a writer.
TEST(FontImport, AFifoIsRefusedWithoutWaiting) {
  const std::string path = TestDirectory() + "/pipe.bdf";
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  const FontImport font = ImportFontFile(path);
  EXPECT_FALSE(font.accepted);
  EXPECT_NE(font.message.find("FIFO"), std::string::npos) << font.message;
}

std::string WithByte(std::string bytes, size_t at, char value) {
  bytes.at(at) = value;
  return bytes;
}

// Damage FreeType would pass over: each is refused with its reason, as
// bdftopcf refuses it, instead of importing a set with holes.
TEST(FontImport, DamagedFontsAreRefusedWithTheReason) {
  const std::string dir = TestDirectory();
  const std::string bdf = OneGlyphBdf(5, 7);
  const size_t firstRow = bdf.find("BITMAP\n") + 7;
  std::string twoRowsShort = bdf;
  for (int i = 0; i < 2; ++i) twoRowsShort.erase(firstRow, 3);
  std::string negative = bdf;
  negative.replace(negative.find("BBX 5 7"), 7, "BBX 5 -7");
  std::string billion = bdf;
  billion.replace(billion.find("CHARS 1"), 7, "CHARS 1000000000");
  WriteBytes(dir + "/a.bdf", bdf);
  ASSERT_EQ(RunCommand(std::string(RASTRION_BDFTOPCF) + " -o " + dir + "/a.pcf " + dir + "/a.bdf"),
            0);
  const std::string pcfGz = Gzip(ReadBytes(dir + "/a.pcf"));
  ASSERT_EQ(RunCommand(std::string(RASTRION_FONTTOSFNT) + " -o " + dir + "/a.otb " + dir +
                       "/a.bdf 2>/dev/null"),
            0);
  const std::string otb = ReadBytes(dir + "/a.otb");
  // A PSF whose unpacked size passes 64 MB, in a small archive of zeros.
  const std::string huge =
      Gzip(Psf2OfSet(FontableSet(8, 8, 256, 1)) + std::string(65u << 20, '\0'));
  const struct {
    const char* name;
    std::string bytes;
    std::string reason;
  } rows[] = {
      {"crc.pcf.gz",
       WithByte(pcfGz, pcfGz.size() - 8, static_cast<char>(pcfGz[pcfGz.size() - 8] ^ 1)),
       "повреждённый архив gzip: контрольная сумма не сходится"},
      {"length.pcf.gz",
       WithByte(pcfGz, pcfGz.size() - 4, static_cast<char>(pcfGz[pcfGz.size() - 4] ^ 1)),
       "повреждённый архив gzip: длина в конце не сходится с данными"},
      {"hex.bdf", WithByte(WithByte(bdf, firstRow, 'Z'), firstRow + 1, 'Z'),
       "Строка 18: строка точек не шестнадцатеричная: «ZZ»"},
      {"rows.bdf", twoRowsShort, "Строка 17: в глифе 5 строк точек из 7, обещанных BBX"},
      {"negative.bdf", negative, "Строка 16: BBX отрицательного размера: «BBX 5 -7 0 0»"},
      {"chars.bdf", billion, "Строка 11: CHARS 1000000000, а глифов в файле 1"},
      {"cut.otb", otb.substr(0, otb.size() - 40), "файл обрезан: таблица «"},
      {"huge.psf.gz", huge, "распакованный файл больше 64 МБ: слишком велик для шрифта"},
  };
  for (const auto& row : rows) {
    const FontImport font = ImportFontBytes(row.bytes, row.name);
    EXPECT_FALSE(font.accepted) << row.name;
    EXPECT_EQ(font.message.rfind(std::string(row.name) + ": " + row.reason, 0), 0u)
        << row.name << ": " << font.message;
  }
  // The sound ones still import.
  EXPECT_TRUE(ImportFontBytes(bdf, "a.bdf").accepted);
  EXPECT_TRUE(ImportFontBytes(pcfGz, "a.pcf.gz").accepted);
  EXPECT_TRUE(ImportFontBytes(otb, "a.otb").accepted);
  EXPECT_TRUE(ImportFontBytes(Gzip(bdf), "a.bdf.gz").accepted) << "unpacked here, BDF too";
}

// Where an OpenType strike's record says minAdvanceSB 1 (Terminus does), the
// cell is still the glyphs' widest advance, as the same font in PCF has it.
TEST(FontImport, AnOtbStrikeIsAsWideAsItsGlyphsAdvance) {
  const std::string dir = TestDirectory();
  Font set = FontableSet(8, 16, 256, 3);
  set.GlyphSet[0] = {};
  WriteBytes(dir + "/a.bdf", WriteBdfFile(set, "Wide"));
  ASSERT_EQ(RunCommand(std::string(RASTRION_FONTTOSFNT) + " -o " + dir + "/a.otb " + dir +
                       "/a.bdf 2>/dev/null"),
            0);
  std::string otb = ReadBytes(dir + "/a.otb");
  // The first BitmapSize record of EBLC: 8 bytes of header, minAdvanceSB at 23.
  const auto be32 = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(otb[at + i]);
    return v;
  };
  const size_t tables =
      static_cast<unsigned char>(otb[4]) << 8 | static_cast<unsigned char>(otb[5]);
  size_t eblc = 0;
  for (size_t i = 0; i < tables; ++i)
    if (otb.compare(12 + 16 * i, 4, "EBLC") == 0) eblc = be32(12 + 16 * i + 8);
  ASSERT_NE(eblc, 0u);
  otb[eblc + 8 + 23] = 1;
  const FontImport font = ImportFontBytes(otb, "wide.otb");
  ExpectSameSet(font, set, "wide.otb");
  EXPECT_EQ(font.fittingStrikeCells, (std::vector<StrikeCell>{{16, 8, 16}}));
}

// ---- round trips ------------------------------------------------------------

struct SetSize {
  int x, y, ks;
};
constexpr SetSize kSizes[] = {{5, 7, 256},  {3, 3, 4},    {8, 16, 200}, {16, 16, 256},
                              {11, 5, 153}, {17, 24, 96}, {32, 25, 40}, {32, 32, 256},
                              {33, 57, 60}, {64, 9, 120},  {57, 64, 30}, {64, 64, 256}};

TEST(FontImport, RandomSetsComeBackThroughBdfPcfGzipAndPsf) {
  const std::string dir = TestDirectory();
  unsigned seed = 1;
  for (const SetSize& size : kSizes) {
    const Font ws = FontableSet(size.x, size.y, size.ks, seed++);
    const std::string name = std::to_string(size.x) + "x" + std::to_string(size.y);
    const std::string bdf = WriteBdfFile(ws, name);
    ExpectSameSet(ImportFontBytes(bdf, name + ".bdf"), ws, name + ".bdf");

    const std::string bdfPath = dir + "/" + name + ".bdf";
    const std::string pcfPath = dir + "/" + name + ".pcf";
    WriteBytes(bdfPath, bdf);
    ASSERT_EQ(RunCommand(std::string(RASTRION_BDFTOPCF) + " -o " + pcfPath + " " + bdfPath), 0)
        << name;
    const std::string pcf = ReadBytes(pcfPath);
    ExpectSameSet(ImportFontBytes(pcf, name + ".pcf"), ws, name + ".pcf");
    ExpectSameSet(ImportFontBytes(Gzip(pcf), name + ".pcf.gz"), ws, name + ".pcf.gz");

    // PSF goes by index, so every code comes back, 0x98 too.
    Font full = ws;
    full.KS = 256;
    ExpectSameSet(ImportFontBytes(Gzip(Psf2OfSet(full)), name + ".psf.gz"), full, name + ".psf.gz");
  }
}

// A set with a baseline and widths comes back with them from its BDF, and
// from the PCF that bdftopcf makes of it: the import reads the font's
// baseline and each glyph's advance.
TEST(FontImport, MetricsComeBackThroughBdfAndPcf) {
  const std::string dir = TestDirectory();
  std::mt19937 random(9);
  unsigned seed = 20;
  for (const SetSize& size : kSizes) {
    Font ws = FontableSet(size.x, size.y, size.ks, seed++);
    ws.SetAscent(1 + static_cast<int>(random() % static_cast<unsigned>(size.y)));
    for (int g = 1; g < size.ks; ++g)
      ws.SetWidth(g, 1 + static_cast<int>(random() % static_cast<unsigned>(size.x)));
    // PCF keeps no cell of its own: the widest advance makes it, so one
    // glyph is as wide as the cell.
    ws.SetWidth(0, size.x);
    const std::string name = "m" + std::to_string(size.x) + "x" + std::to_string(size.y);
    const std::string bdf = WriteBdfFile(ws, name);
    ExpectSameSet(ImportFontBytes(bdf, name + ".bdf"), ws, name + ".bdf");
    const std::string bdfPath = dir + "/" + name + ".bdf";
    const std::string pcfPath = dir + "/" + name + ".pcf";
    WriteBytes(bdfPath, bdf);
    ASSERT_EQ(RunCommand(std::string(RASTRION_BDFTOPCF) + " -o " + pcfPath + " " + bdfPath), 0);
    ExpectSameSet(ImportFontBytes(ReadBytes(pcfPath), name + ".pcf"), ws, name + ".pcf");
  }
}

// The names a BDF gives itself come back as it means them, from the BDF
// and from the PCF bdftopcf makes of it (whose parser is the X server's):
// a doubled quote is one. Without names there are none.
TEST(FontImport, TheFontsNamesComeBackThroughBdfAndPcf) {
  const std::string dir = TestDirectory();
  const Font ws = FontableSet(6, 9, 256, 31);
  const FontNames rows[] = {
      {"Misc", "Fixed", "Public domain font.  Share and enjoy."},
      {"B&H", "Lucida-Sans, *?", "These \"glyphs\" are unencumbered \"\""},
      {"\"", "\"\"", "Copyright \xC2\xA9 2024 \xA9"},
      {"", "", "Only a copyright"},
  };
  int n = 0;
  for (const FontNames& names : rows) {
    SCOPED_TRACE(names.copyright);
    const std::string bdfPath = dir + "/n" + std::to_string(n) + ".bdf";
    const std::string pcfPath = dir + "/n" + std::to_string(n++) + ".pcf";
    WriteBytes(bdfPath, WriteBdfFile(ws, "Given", names));
    ASSERT_EQ(RunCommand(std::string(RASTRION_BDFTOPCF) + " -o " + pcfPath + " " + bdfPath), 0);
    const FontNames expected = {names.foundry.empty() ? "Rastrion" : names.foundry,
                                names.family.empty() ? "Given" : names.family, names.copyright};
    for (const std::string& path : {bdfPath, pcfPath}) {
      const FontImport imported = ImportFontFile(path);
      ASSERT_TRUE(imported.accepted) << path << ": " << imported.message;
      EXPECT_EQ(imported.names, expected) << path;
    }
  }
  EXPECT_EQ(ImportFontBytes(OneGlyphBdf(5, 7), "a.bdf").names, FontNames{});
  EXPECT_EQ(ImportFontBytes(Psf2OfSet(ws), "a.psf").names, FontNames{});
}

// A PSF has no baseline and no advances: the set keeps A = Y and every
// width X.
TEST(FontImport, APsfHasNoMetrics) {
  Font ws = FontableSet(8, 14, 256, 4);
  const FontImport font = ImportFontBytes(Psf2OfSet(ws), "a.psf");
  ASSERT_TRUE(font.accepted) << font.message;
  EXPECT_TRUE(font.metrics == FontMetrics{});
}

TEST(FontImport, OtbStrikesArePickedBySizeOrTheLargestThatFits) {
  const std::string dir = TestDirectory();
  // Code 0 of an OpenType font is its .notdef glyph, which no code maps to.
  Font small = FontableSet(5, 7, 256, 7);
  small.GlyphSet[0] = {};
  Font large = FontableSet(9, 12, 256, 8);
  large.GlyphSet[0] = {};
  WriteBytes(dir + "/a.bdf", WriteBdfFile(small, "Strikes"));
  WriteBytes(dir + "/b.bdf", WriteBdfFile(large, "Strikes"));
  WriteBytes(dir + "/c.bdf", OneGlyphBdf(20, 24));
  WriteBytes(dir + "/d.bdf", OneGlyphBdf(72, 80));
  const std::string otb = dir + "/strikes.otb";
  ASSERT_EQ(RunCommand(std::string(RASTRION_FONTTOSFNT) + " -o " + otb + " " + dir + "/a.bdf " +
                       dir + "/b.bdf " + dir + "/c.bdf " + dir + "/d.bdf 2>/dev/null"),
            0);

  // The largest that fits 64 x 64 is the default.
  const FontImport chosen = ImportFontFile(otb);
  EXPECT_EQ(chosen.strikeSizes, (std::vector<int>{7, 12, 24, 80}));
  EXPECT_EQ(chosen.FittingStrikeSizes(), (std::vector<int>{7, 12, 24}));
  EXPECT_EQ(chosen.strikeSize, 24);
  ASSERT_TRUE(chosen.accepted) << chosen.message;
  EXPECT_EQ(chosen.X, 20);
  EXPECT_EQ(chosen.Y, 24);
  ExpectSameSet(ImportFontFile(otb, 12), large, "--size 12");
  ExpectSameSet(ImportFontFile(otb, 7), small, "--size 7");
  const FontImport tooLarge = ImportFontFile(otb, 80);
  EXPECT_EQ(tooLarge.message, otb + ": шрифт 72x80: больше 64x64");
  // A refusal still lists the sizes, so that the user can be asked again.
  EXPECT_EQ(tooLarge.FittingStrikeSizes(), (std::vector<int>{7, 12, 24}));
  EXPECT_EQ(ImportFontFile(otb, 9).message, otb + ": нет размера 9 пикселей (есть: 7, 12, 24, 80)");
}

// ---- real fonts -------------------------------------------------------------

bool HasInk(const DotMatrix& dots) { return dots != DotMatrix{}; }

struct RealFont {
  std::string path;
  int x, y;
  const char* zhe;  // the picture of Ж, or nullptr to compare with the row before
};

TEST(FontImport, FontsOfTheDebianPackagesImportWithTheirLetters) {
  const RealFont fonts[] = {
      {kX11Fonts + "5x7.pcf.gz", 5, 7,
       "#.#.#\n"
       "#.#.#\n"
       ".###.\n"
       ".###.\n"
       "#.#.#\n"
       "#.#.#\n"
       "....."},
      {kX11Fonts + "6x13.pcf.gz", 6, 13,
       "......\n"
       "......\n"
       "#.#.#.\n"
       "#.#.#.\n"
       "#.#.#.\n"
       ".###..\n"
       "..#...\n"
       ".###..\n"
       "#.#.#.\n"
       "#.#.#.\n"
       "#.#.#.\n"
       "......\n"
       "......"},
      // The same design in KOI8-R: its Cyrillic must land on the same codes.
      {kX11Fonts + "6x13-KOI8-R.pcf.gz", 6, 13, nullptr},
      {kConsoleFonts + "Uni2-Terminus16.psf.gz", 8, 16,
       "........\n"
       "........\n"
       "#..#..#.\n"
       "#..#..#.\n"
       "#..#..#.\n"
       ".#.#.#..\n"
       "..###...\n"
       ".#.#.#..\n"
       "#..#..#.\n"
       "#..#..#.\n"
       "#..#..#.\n"
       "#..#..#.\n"
       "........\n"
       "........\n"
       "........\n"
       "........"},
  };
  const FontImport* previous = nullptr;
  FontImport imports[std::size(fonts)];
  for (size_t i = 0; i < std::size(fonts); ++i) {
    const RealFont& row = fonts[i];
    imports[i] = ImportFontFile(row.path);
    const FontImport& font = imports[i];
    ASSERT_TRUE(font.accepted) << row.path << ": " << font.message;
    EXPECT_EQ(font.X, row.x) << row.path;
    EXPECT_EQ(font.Y, row.y) << row.path;
    EXPECT_EQ(font.droppedDots, 0) << row.path;
    const std::string letters = Utf8ToCp1251(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
        "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяЁё");
    for (char c : letters)
      EXPECT_TRUE(HasInk(font.glyphs[static_cast<uint8_t>(c)]))
          << row.path << ": code " << static_cast<int>(static_cast<uint8_t>(c));
    EXPECT_FALSE(HasInk(font.glyphs[' '])) << row.path;
    if (row.zhe) {
      EXPECT_EQ(PictureOfDots(font.glyphs[0xC6], row.x, row.y), row.zhe) << row.path;
    } else {
      for (int code = 0xC0; code < 0x100; ++code)
        EXPECT_EQ(PictureOfDots(font.glyphs[code], row.x, row.y),
                  PictureOfDots(previous->glyphs[code], row.x, row.y))
            << row.path << ": code " << code;
    }
    previous = &font;
  }
}

// Terminus from 18 to 32 pixels comes as PSF (read by our own reader) and as
// PCF (read through FreeType): the two must give the same set, glyph for
// glyph, for every printable code, at every size and both weights; only the
// soft hyphen and Ф are drawn otherwise in the console's variant.
TEST(FontImport, TerminusOfEighteenToThirtyTwoPixelsIsTheSameFromPsfAndPcf) {
  const struct {
    const char* psf;
    const char* pcf;
    int x, y;
  } rows[] = {
      {"Uni2-Terminus18x10.psf.gz", "ter-u18n_unicode.pcf.gz", 10, 18},
      {"Uni2-TerminusBold20x10.psf.gz", "ter-u20b_unicode.pcf.gz", 10, 20},
      {"Uni2-Terminus22x11.psf.gz", "ter-u22n_unicode.pcf.gz", 11, 22},
      {"Uni2-Terminus24x12.psf.gz", "ter-u24n_unicode.pcf.gz", 12, 24},
      {"Uni2-TerminusBold28x14.psf.gz", "ter-u28b_unicode.pcf.gz", 14, 28},
      {"Uni2-Terminus32x16.psf.gz", "ter-u32n_unicode.pcf.gz", 16, 32},
      {"Uni2-TerminusBold32x16.psf.gz", "ter-u32b_unicode.pcf.gz", 16, 32},
  };
  const std::string letters = Utf8ToCp1251(
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
      "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяЁё");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.psf);
    const FontImport psf = ImportFontFile(kConsoleFonts + row.psf);
    const FontImport pcf = ImportFontFile(kX11Fonts + row.pcf);
    ASSERT_TRUE(psf.accepted) << psf.message;
    ASSERT_TRUE(pcf.accepted) << pcf.message;
    EXPECT_EQ(psf.X, row.x);
    EXPECT_EQ(psf.Y, row.y);
    EXPECT_EQ(pcf.X, row.x);
    EXPECT_EQ(pcf.Y, row.y);
    EXPECT_EQ(psf.droppedDots, 0);
    EXPECT_EQ(pcf.droppedDots, 0);
    for (char c : letters)
      EXPECT_TRUE(HasInk(psf.glyphs[static_cast<uint8_t>(c)]))
          << "code " << static_cast<int>(static_cast<uint8_t>(c));
    for (int code = 0x20; code < 0x100; ++code)
      if (code != 0xAD && code != 0xD4) {
        EXPECT_EQ(PictureOfDots(psf.glyphs[code], row.x, row.y),
                  PictureOfDots(pcf.glyphs[code], row.x, row.y))
            << "code " << code;
      }
  }
}

// Proportional X11 fonts of 24 pixels at 75 and 100 dpi take cells beyond 16
// dots; their letters keep their ink.
TEST(FontImport, LargeX11FontsImportWithTheirLetters) {
  const struct {
    const char* path;
    int x, y;
    bool wideW;  // W's ink passes 16 columns
  } rows[] = {
      // Their cells widened to the ink left of the pen and past the widest advance.
      {"/usr/share/fonts/X11/75dpi/helvR24.pcf.gz", 28, 27, true},
      {"/usr/share/fonts/X11/75dpi/courB24.pcf.gz", 18, 24, false},
      {"/usr/share/fonts/X11/75dpi/charR24.pcf.gz", 27, 30, true},
      {"/usr/share/fonts/X11/100dpi/courR24.pcf.gz", 22, 29, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path);
    const FontImport font = ImportFontFile(row.path);
    ASSERT_TRUE(font.accepted) << font.message;
    EXPECT_EQ(font.X, row.x);
    EXPECT_EQ(font.Y, row.y);
    EXPECT_EQ(font.droppedDots, 0);
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"))
      EXPECT_TRUE(HasInk(font.glyphs[static_cast<uint8_t>(c)])) << c;
    EXPECT_FALSE(HasInk(font.glyphs[' ']));
    // The ink of 'W' reaches beyond the old limit of 16 columns.
    int widest = 0;
    for (int c = 0; c < kMaxDots; ++c)
      for (int r = 0; r < kMaxDots; ++r)
        if (font.glyphs['W'][c][r]) widest = std::max(widest, c + 1);
    if (row.wideW) {
      EXPECT_GT(widest, 16);
    }
  }
}

// ---- Adafruit GFX on the host -----------------------------------------------

// GFXglyph and GFXfont as Adafruit's gfxfont.h defines them, and drawChar's
// reading of them: bits run on across rows from bitmapOffset, high bit
// first; a glyph is drawn at the cursor plus its offsets, the cursor's y
// being the baseline; the cursor moves on by xAdvance.
// The library's types, as its Adafruit_GFX.h brings them; the header
// includes that file itself.
constexpr const char* kGfxTypes = R"(#ifndef ADAFRUIT_GFX_STUB_H
#define ADAFRUIT_GFX_STUB_H
#include <stdint.h>
typedef struct {
  uint16_t bitmapOffset;
  uint8_t width, height;
  uint8_t xAdvance;
  int8_t xOffset, yOffset;
} GFXglyph;
typedef struct {
  uint8_t *bitmap;
  GFXglyph *glyph;
  uint16_t first, last;
  uint8_t yAdvance;
} GFXfont;
#endif
)";

constexpr const char* kRenderer = R"(#include <stdio.h>
#include "font.h"

static char canvas[48][8 * 32 + 1];

static void drawChar(int x, int y, unsigned char c, const GFXfont *font) {
  const GFXglyph *glyph = &font->glyph[c - font->first];
  const uint8_t *bitmap = font->bitmap;
  uint16_t offset = glyph->bitmapOffset;
  uint8_t bits = 0, bit = 0;
  for (int yy = 0; yy < glyph->height; yy++)
    for (int xx = 0; xx < glyph->width; xx++) {
      if (!(bit++ & 7)) bits = bitmap[offset++];
      if (bits & 0x80) canvas[y + glyph->yOffset + yy][x + glyph->xOffset + xx] = '#';
      bits <<= 1;
    }
}

int main(void) {
  static const unsigned char text[] = TEXT;
  const GFXfont *font = &FONT;
  int x = 0;
  const int baseline = font->yAdvance - 2;
  for (int r = 0; r < 48; r++)
    for (int c = 0; c < 8 * 32; c++) canvas[r][c] = '.';
  for (const unsigned char *p = text; *p; p++) {
    drawChar(x, baseline, *p, font);
    x += font->glyph[*p - font->first].xAdvance;
  }
  for (int r = 0; r < font->yAdvance - 1; r++) printf("%.*s\n", x, canvas[r]);
  return 0;
}
)";

TEST(GfxFont, AHostProgramDrawsTheSetsDotsFromTheHeader) {
  const std::string dir = TestDirectory();
  for (const SetSize& size : {SetSize{5, 7, 256}, SetSize{16, 16, 256}, SetSize{3, 9, 200},
                              SetSize{25, 17, 200}, SetSize{32, 32, 256}}) {
    const Font ws = FontableSet(size.x, size.y, size.ks, 40 + size.x);
    WriteBytes(dir + "/font.h", WriteGfxFont(ws, "testFont"));
    WriteBytes(dir + "/render.c", kRenderer);
    WriteBytes(dir + "/Adafruit_GFX.h", kGfxTypes);
    const std::string text = Utf8ToCp1251("AЖz~1\x7F");
    std::string textLiteral = "\"";
    for (char c : text) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<uint8_t>(c));
      textLiteral += escaped;
    }
    textLiteral += "\"";
    const std::string compile =
        std::string(RASTRION_HOST_CC) + " -std=c99 -Wall -Wextra -Werror -I" + dir +
        " -DFONT=testFont '-DTEXT=" + textLiteral + "' -o " + dir + "/render " + dir + "/render.c";
    ASSERT_EQ(RunCommand(compile), 0) << compile;
    // Arduino sketches are C++: the header must build there as well.
    const std::string compileCxx = std::string(RASTRION_HOST_CXX) +
                                   " -x c++ -std=c++11 -Wall -Wextra -Werror -fsyntax-only -I" +
                                   dir +
                                   " "
                                   "-DFONT=testFont '-DTEXT=" +
                                   textLiteral + "' " + dir + "/render.c";
    ASSERT_EQ(RunCommand(compileCxx), 0) << compileCxx;
    ASSERT_EQ(RunCommand(dir + "/render > " + dir + "/out.txt"), 0);

    std::string expected;
    for (int r = 0; r < ws.Y; ++r) {
      for (char c : text)
        for (int column = 0; column < ws.X; ++column)
          expected += ws.GlyphSet[static_cast<uint8_t>(c)][column][r] ? '#' : '.';
      expected += "\n";
    }
    EXPECT_EQ(ReadBytes(dir + "/out.txt"), expected) << size.x << "x" << size.y;
  }
}

}  // namespace
