// The names of a font through the converter into BDF: FOUNDRY, FAMILY_NAME
// and COPYRIGHT of the machine's X fonts, read back from the BDF by
// bdftopcf, whose parser is the X server's.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cli_support.h"

namespace {

struct Names {
  std::optional<std::string> foundry, family, copyright;
  bool operator==(const Names&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Names& names) {
  for (const auto* name : {&names.foundry, &names.family, &names.copyright})
    out << (*name ? "\"" + **name + "\"" : std::string("none")) << " ";
  return out;
}

// A BDF or PCF font's name properties as FreeType reads them; nullopt for
// one it lacks.
Names NamesOf(const std::string& path) {
  Names names;
  FT_Library library = nullptr;
  EXPECT_EQ(FT_Init_FreeType(&library), 0);
  FT_Face face = nullptr;
  EXPECT_EQ(FT_New_Face(library, path.c_str(), 0, &face), 0) << path;
  if (face) {
    for (auto [property, name] : {std::pair{"FOUNDRY", &names.foundry},
                                  {"FAMILY_NAME", &names.family},
                                  {"COPYRIGHT", &names.copyright}}) {
      BDF_PropertyRec value;
      if (FT_Get_BDF_Property(face, property, &value) == 0 && value.type == BDF_PROPERTY_TYPE_ATOM)
        *name = value.u.atom ? value.u.atom : "";
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(library);
  return names;
}

// The BDF at path as PCF, parsed by bdftopcf.
Names NamesThroughBdftopcf(const std::string& path) {
  const ProcessResult pcf =
      RunShell("bdftopcf -o " + ShellQuoted(path + ".pcf") + " " + ShellQuoted(path));
  EXPECT_EQ(pcf.status, 0) << pcf.err;
  return NamesOf(path + ".pcf");
}

// Fonts of xfonts-base and xfonts-75dpi: spaces, "&" and a long copyright
// in the names, one without a family, one without a copyright, two of
// their own codes. Each keeps its names into BDF, and again from that BDF
// into another; a name the font lacks is ours (the output's name for the
// family), and no COPYRIGHT.
TEST(BdfNames, TheXFontsKeepTheirFoundryFamilyAndCopyright) {
  const std::string dir = FreshTestDirectory();
  const std::string fonts = "/usr/share/fonts/X11/";
  for (const char* font : {"misc/6x13", "misc/8x16", "misc/clR6x12", "misc/cu12", "misc/deccurs",
                           "misc/olcursor", "75dpi/helvR10", "75dpi/timI14", "75dpi/courB12",
                           "75dpi/lubR12", "75dpi/ncenR12", "75dpi/charR12", "75dpi/symb12"}) {
    SCOPED_TRACE(font);
    const std::string source = fonts + font + ".pcf.gz";
    Names expected = NamesOf(source);
    const std::string stem = std::string(font).substr(std::string(font).find('/') + 1);
    if (!expected.foundry) expected.foundry = "Rastrion";
    // An empty COPYRIGHT is none: fonttosfnt crashes on one in a BDF.
    if (expected.copyright == "") expected.copyright.reset();
    const std::string first = dir + "/" + stem + ".bdf";
    const ProcessResult pcfToBdf = RunConverter({source, "-o", first});
    ASSERT_EQ(pcfToBdf.status, 0) << pcfToBdf.err;
    if (!expected.family) expected.family = stem;
    EXPECT_EQ(NamesThroughBdftopcf(first), expected);

    // From that BDF, whose family is now written, the very same bytes.
    const std::string second = dir + "/" + stem + "_again.bdf";
    const ProcessResult bdfToBdf = RunConverter({first, "-o", second});
    ASSERT_EQ(bdfToBdf.status, 0) << bdfToBdf.err;
    const std::string bytes = ReadBytes(first), again = ReadBytes(second);
    EXPECT_EQ(again.substr(0, again.find("CHARS ")), bytes.substr(0, bytes.find("CHARS ")));
    EXPECT_TRUE(again == bytes);
    // fonttosfnt, which crashes on an empty COPYRIGHT, takes every export.
    const ProcessResult otb =
        RunShell("fonttosfnt -o " + ShellQuoted(first + ".otb") + " " + ShellQuoted(first));
    EXPECT_EQ(otb.status, 0) << otb.err;
  }
}

// A quote inside a BDF string is doubled and stays so through the
// converter; a name given with --name wins over the font's family.
TEST(BdfNames, QuotesSurviveAndAGivenNameIsTheFamily) {
  const std::string dir = FreshTestDirectory();
  ASSERT_EQ(RunConverter({"/usr/share/fonts/X11/misc/6x13.pcf.gz", "-o", dir + "/a.bdf"}).status,
            0);
  std::string bdf = ReadBytes(dir + "/a.bdf");
  const std::string from = "COPYRIGHT \"Public domain font.  Share and enjoy.\"\n";
  const std::string to = "COPYRIGHT \"These \"\"glyphs\"\" are unencumbered\"\n";
  ASSERT_NE(bdf.find(from), std::string::npos);
  bdf.replace(bdf.find(from), from.size(), to);
  WriteBytes(dir + "/quoted.bdf", bdf);

  const ProcessResult again = RunConverter({dir + "/quoted.bdf", "-o", dir + "/again.bdf"});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_TRUE(ReadBytes(dir + "/again.bdf") == bdf);
  EXPECT_EQ(NamesThroughBdftopcf(dir + "/again.bdf"),
            (Names{"Misc", "Fixed", "These \"glyphs\" are unencumbered"}));

  const ProcessResult named =
      RunConverter({dir + "/quoted.bdf", "-o", dir + "/named.bdf", "--name", "Mine"});
  ASSERT_EQ(named.status, 0) << named.err;
  EXPECT_EQ(NamesThroughBdftopcf(dir + "/named.bdf"),
            (Names{"Misc", "Mine", "These \"glyphs\" are unencumbered"}));
  EXPECT_NE(ReadBytes(dir + "/named.bdf").find("FONT -Misc-Mine-Medium-R-"), std::string::npos);
}

}  // namespace
