// The readers of BDF and PCF of our own against FreeType's reading of the
// same files: every installed X11 font, as PCF and as the BDF pcf2bdf
// makes of it, glyph by glyph; and the damaged files both refuse.
#include "own_readers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "font_import.h"
#include "gunzip.h"

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::string TestDirectory() {
  const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
  fs::path dir = fs::path(testing::TempDir()) / ("own_readers_" + std::to_string(getpid())) /
                 (std::string(info->test_suite_name()) + "." + info->name());
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

std::vector<std::string> InstalledPcfFonts() {
  std::vector<std::string> paths;
  for (const char* dir : {"/usr/share/fonts/X11/misc", "/usr/share/fonts/X11/75dpi",
                          "/usr/share/fonts/X11/100dpi"})
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().string().ends_with(".pcf.gz")) paths.push_back(entry.path().string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The first difference between two readings of one font, empty when none.
std::string Difference(const BitmapFont& a, const BitmapFont& b) {
  std::ostringstream out;
  if (a.cellWidth != b.cellWidth || a.cellHeight != b.cellHeight || a.ascent != b.ascent)
    out << "cell " << a.cellWidth << "x" << a.cellHeight << "^" << a.ascent << " against "
        << b.cellWidth << "x" << b.cellHeight << "^" << b.ascent;
  else if (a.ownPage != b.ownPage || a.whyOwnCodes != b.whyOwnCodes)
    out << "page or why own codes: " << a.whyOwnCodes << " / " << b.whyOwnCodes;
  else if (!(a.names == b.names))
    out << "names " << a.names.family << " / " << b.names.family;
  else if (a.charactersNotRead != b.charactersNotRead)
    out << "characters not read " << a.charactersNotRead << " / " << b.charactersNotRead;
  else if (a.glyphs.size() != b.glyphs.size())
    out << "glyphs " << a.glyphs.size() << " / " << b.glyphs.size();
  else
    for (size_t i = 0; i < a.glyphs.size(); ++i) {
      const FontGlyph& g = a.glyphs[i];
      const FontGlyph& h = b.glyphs[i];
      if (g.codes != h.codes || g.characters != h.characters || g.column != h.column ||
          g.row != h.row || g.width != h.width || g.height != h.height || g.dots != h.dots ||
          g.advance != h.advance) {
        out << "glyph " << i << " (code " << (g.codes.empty() ? -1 : static_cast<long>(g.codes[0]))
            << "): at " << g.column << "," << g.row << " " << g.width << "x" << g.height << " +"
            << g.advance << " against " << h.column << "," << h.row << " " << h.width << "x"
            << h.height << " +" << h.advance;
        break;
      }
    }
  return out.str();
}

// Both readings of one file under one choice of codes, compared.
void ExpectSameReading(const std::string& bytes, const std::string& name,
                       const ImportCodes& codes) {
  BitmapFont freeTypeFont;
  const FontImport freeType = ImportThroughFreeTypeAlone(bytes, name, std::nullopt, codes,
                                                         &freeTypeFont);
  const std::optional<OwnFontReading> own = ReadX11FontFile(bytes, codes);
  ASSERT_TRUE(own.has_value()) << name;
  const bool freeTypeRead = freeType.accepted || freeTypeFont.cellHeight > 0;
  if (!own->ok) {
    EXPECT_FALSE(freeTypeRead) << name << ": ours refused: " << own->error;
    EXPECT_EQ(freeType.message, name + ": " + own->error) << name;
    return;
  }
  const FontImport ours = ImportWithOwnReaders(bytes, name, std::nullopt, codes).value();
  EXPECT_EQ(ours.accepted, freeType.accepted) << name << ": " << ours.message << " / "
                                              << freeType.message;
  EXPECT_EQ(ours.message, freeType.message) << name;
  EXPECT_EQ(ours.strikeSizes, freeType.strikeSizes) << name;
  if (!freeTypeRead) return;
  EXPECT_EQ(Difference(own->font, freeTypeFont), "") << name;
  if (ours.accepted && freeType.accepted) {
    EXPECT_EQ(ours.X, freeType.X) << name;
    EXPECT_EQ(ours.Y, freeType.Y) << name;
    EXPECT_EQ(ours.glyphs, freeType.glyphs) << name;
    EXPECT_EQ(ours.metrics, freeType.metrics) << name;
    EXPECT_EQ(ours.droppedDots, freeType.droppedDots) << name;
    EXPECT_EQ(ours.names, freeType.names) << name;
  }
}

const ImportCodes kCodeChoices[] = {{CodePage::Windows1251}, {CodePage::Unicode},
                                    {CodePage::Cp437, true}};

}  // namespace

TEST(OwnReaders, EveryInstalledPcfReadsAsFreeTypeReadsIt) {
  const std::vector<std::string> fonts = InstalledPcfFonts();
  ASSERT_GT(fonts.size(), 600u);
  for (const std::string& path : fonts) {
    const std::optional<std::string> pcf = Gunzip(ReadBytes(path), 64u << 20, GunzipLimit::Refuse);
    ASSERT_TRUE(pcf) << path;
    for (const ImportCodes& codes : kCodeChoices) ExpectSameReading(*pcf, path, codes);
  }
}

TEST(OwnReaders, EveryInstalledFontAsBdfReadsAsFreeTypeReadsIt) {
  const std::string dir = TestDirectory();
  const std::vector<std::string> fonts = InstalledPcfFonts();
  // pcf2bdf of every font of the three folders; the BDFs side by side.
  int converted = 0;
  for (size_t i = 0; i < fonts.size(); ++i) {
    const std::string bdf = dir + "/" + std::to_string(i) + ".bdf";
    const std::string command = "gzip -dc '" + fonts[i] + "' | " + RASTRION_PCF2BDF + " -o '" +
                                bdf + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) continue;
    ++converted;
    const std::string bytes = ReadBytes(bdf);
    for (const ImportCodes& codes : kCodeChoices) ExpectSameReading(bytes, fonts[i], codes);
    fs::remove(bdf);
  }
  EXPECT_GT(converted, 600);
}
