// One font, one cell: the same font read from its PCF, the BDF pcf2bdf
// makes of it and the OTB fonttosfnt makes of it gives the same set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "font_import.h"
#include "glyph_picture.h"

namespace fs = std::filesystem;

namespace {

std::string Directory() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  fs::path dir =
      fs::path(testing::TempDir()) / ("one_cell_" + std::to_string(getpid())) / info->name();
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

int Shell(const std::string& command) { return std::system(command.c_str()); }

// Everything of the set but code 0: fonttosfnt leaves U+0000 out of its table.
void ExpectSameSet(const FontImport& a, const FontImport& b, const std::string& what) {
  ASSERT_TRUE(a.accepted && b.accepted) << what << ": " << a.message << " / " << b.message;
  EXPECT_EQ(a.X, b.X) << what;
  EXPECT_EQ(a.Y, b.Y) << what;
  EXPECT_EQ(a.metrics.Ascent, b.metrics.Ascent) << what;
  EXPECT_EQ(a.metrics.Origin, b.metrics.Origin) << what;
  EXPECT_EQ(a.droppedDots, b.droppedDots) << what;
  for (int g = 1; g < kMaxGlyphs; ++g)
    ASSERT_EQ(PictureOfDots(a.glyphs[g], a.X, a.Y), PictureOfDots(b.glyphs[g], b.X, b.Y))
        << what << ", glyph " << g;
}

}  // namespace

TEST(OneCell, RealFontsGiveOneSetFromPcfBdfAndOtb) {
  const std::string dir = Directory();
  struct Case {
    const char* pcf;
    bool otb;  // whether fonttosfnt's strike keeps the font's ascent and descent
  } cases[] = {{"/usr/share/fonts/X11/75dpi/helvR12.pcf.gz", false},
               {"/usr/share/fonts/X11/75dpi/timB14.pcf.gz", false},
               {"/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz", true}};
  for (const Case& c : cases) {
    const std::string bdf = dir + "/" + fs::path(c.pcf).stem().stem().string() + ".bdf";
    const std::string otb = bdf.substr(0, bdf.size() - 4) + ".otb";
    ASSERT_EQ(Shell("gzip -dc " + std::string(c.pcf) + " | " + RASTRION_PCF2BDF + " -o " + bdf), 0);
    const FontImport fromPcf = ImportFontFile(c.pcf);
    ExpectSameSet(fromPcf, ImportFontFile(bdf), bdf);
    EXPECT_EQ(fromPcf.droppedDots, 0) << c.pcf;
    if (!c.otb) continue;
    ASSERT_EQ(Shell(std::string(RASTRION_FONTTOSFNT) + " -b -c -g 2 -m 2 -o " + otb + " " + bdf),
              0);
    ExpectSameSet(fromPcf, ImportFontFile(otb), otb);
  }
}

// A font whose widest advance (W, 9) and ink (a descender two rows below
// the font's descent) lie outside its stated box: FONTBOUNDINGBOX says
// 5 by 6, the ascent and descent 7 + 1.
TEST(OneCell, TheCellIsTheAscentDescentAndWidestAdvanceWithTheInk) {
  const std::string dir = Directory();
  const std::string bdf = dir + "/rule.bdf", pcf = dir + "/rule.pcf";
  std::ofstream(bdf)
      << "STARTFONT 2.1\nFONT -Test-Rule-Medium-R-Normal--8-80-72-72-P-50-ISO10646-1\n"
         "SIZE 8 72 72\nFONTBOUNDINGBOX 5 6 0 0\nSTARTPROPERTIES 4\nFONT_ASCENT 7\n"
         "FONT_DESCENT 1\nCHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\n"
         "ENDPROPERTIES\nCHARS 2\n"
         "STARTCHAR W\nENCODING 87\nSWIDTH 1000 0\nDWIDTH 9 0\nBBX 5 6 0 0\nBITMAP\n"
         "88\n88\n88\nA8\nA8\n50\nENDCHAR\n"
         "STARTCHAR j\nENCODING 106\nSWIDTH 500 0\nDWIDTH 4 0\nBBX 2 6 1 -3\nBITMAP\n"
         "40\n00\n40\n40\n40\n80\nENDCHAR\nENDFONT\n";
  ASSERT_EQ(Shell(std::string(RASTRION_BDFTOPCF) + " -o " + pcf + " " + bdf), 0);
  const FontImport fromBdf = ImportFontFile(bdf);
  ExpectSameSet(fromBdf, ImportFontFile(pcf), pcf);
  // 9 wide from the pen; 7 rows above the baseline, 1 below and the ink's 2 more.
  EXPECT_EQ(fromBdf.X, 9);
  EXPECT_EQ(fromBdf.Y, 10);
  EXPECT_EQ(fromBdf.metrics.Ascent, 7);
  EXPECT_EQ(PictureOfDots(fromBdf.glyphs['j'], 9, 10),
            ".........\n.........\n.........\n.........\n..#......\n.........\n..#......\n"
            "..#......\n..#......\n.#.......");
}
