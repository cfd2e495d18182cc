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
#include "io/inflate.h"

namespace fs = std::filesystem;

namespace {

// Installed PCF fonts, the BDFs made from them and PCFs written anew in other layouts go through
// ExpectSameReading, which reads the same bytes with our readers and with FreeType and compares
// refusals, messages, glyphs and the final import. A second group of helpers edits PCF tables and
// BDF lines in place, so that each damaged file breaks at one known spot. The external converters
// run through the shell, and their exit status is part of the checks. The tests need the X11 font
// folders and those tools on the machine.
std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// The process id and the test's full name keep parallel runs apart. The folder is emptied first,
// so leftovers cannot be taken for fresh output.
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
  for (const char* dir :
       {"/usr/share/fonts/X11/misc", "/usr/share/fonts/X11/75dpi", "/usr/share/fonts/X11/100dpi"})
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().string().ends_with(".pcf.gz")) paths.push_back(entry.path().string());
  // Folders are listed in no set order. Sorting makes an index mean the same font on each run,
  // which matters where only some of the fonts are taken.
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The first difference between two readings of one font, empty when none.
std::string Difference(const BitmapFont& a, const BitmapFont& b) {
  std::ostringstream out;
  // Goes from the whole font down to single glyphs and stops at the first mismatch. The glyph loop
  // indexes both lists with one counter, which holds only because unequal counts are caught before
  // it.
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
        // Draws both glyphs, ours first as the test calls it, with a bar after each row of dots.
        for (const FontGlyph* one : {&g, &h}) {
          out << "\n";
          for (size_t d = 0; d < one->dots.size(); ++d)
            out << (one->dots[d] ? '#' : '.') << ((d + 1) % one->width == 0 ? "|" : "");
        }
        break;
      }
    }
  return out.str();
}

// Both readings of one file under one choice of codes, compared.
void ExpectSameReading(const std::string& bytes, const std::string& name,
                       const ImportCodes& codes) {
  // Stays untouched when FreeType cannot read the file, so a cell height above 0 tells a font that
  // was read but not accepted from one that was not read at all.
  BitmapFont freeTypeFont;
  const FontImport freeType =
      ImportThroughFreeTypeAlone(bytes, name, std::nullopt, codes, &freeTypeFont);
  const std::optional<OwnFontReading> own = ReadX11FontFile(bytes, codes);
  ASSERT_TRUE(own.has_value()) << name;
  const bool freeTypeRead = freeType.accepted || freeTypeFont.cellHeight > 0;
  // When our reader refuses, FreeType must have failed too, and the import's message must be our
  // reason behind the file's name. There are no glyphs to compare then.
  if (!own->ok) {
    EXPECT_FALSE(freeTypeRead) << name << ": ours refused: " << own->error;
    EXPECT_EQ(freeType.message, name + ": " + own->error) << name;
    return;
  }
  const FontImport ours = ImportWithOwnReaders(bytes, name, std::nullopt, codes).value();
  EXPECT_EQ(ours.accepted, freeType.accepted)
      << name << ": " << ours.message << " / " << freeType.message;
  EXPECT_EQ(ours.message, freeType.message) << name;
  EXPECT_EQ(ours.strikeSizes, freeType.strikeSizes) << name;
  // Acceptance and messages are already compared at this point, and without a FreeType reading
  // there is nothing further to hold ours against.
  if (!freeTypeRead) return;
  EXPECT_EQ(Difference(own->font, freeTypeFont), "") << name;
  if (ours.accepted && freeType.accepted) {
    EXPECT_EQ(ours.X, freeType.X) << name;
    EXPECT_EQ(ours.Y, freeType.Y) << name;
    EXPECT_TRUE(ours.glyphs == freeType.glyphs) << name;
    EXPECT_EQ(ours.metrics, freeType.metrics) << name;
    EXPECT_EQ(ours.droppedDots, freeType.droppedDots) << name;
    EXPECT_EQ(ours.names, freeType.names) << name;
  }
}

// Both tests that go through all the installed fonts use each choice in turn, so one file is
// compared three times.
const ImportCodes kCodeChoices[] = {
    {CodePage::Windows1251}, {CodePage::Unicode}, {CodePage::Cp437, true}};

}  // namespace

TEST(OwnReaders, EveryInstalledPcfReadsAsFreeTypeReadsIt) {
  const std::vector<std::string> fonts = InstalledPcfFonts();
  ASSERT_GT(fonts.size(), 600u);
  for (const std::string& path : fonts) {
    const InflateResult pcf = GunzipMembers(ReadBytes(path), 64u << 20);
    ASSERT_TRUE(pcf.ok()) << path << ": " << InflateFaultText(pcf.fault);
    for (const ImportCodes& codes : kCodeChoices) ExpectSameReading(pcf.bytes, path, codes);
  }
}

TEST(OwnReaders, EveryInstalledFontAsBdfReadsAsFreeTypeReadsIt) {
  const std::string dir = TestDirectory();
  const std::vector<std::string> fonts = InstalledPcfFonts();
  // pcf2bdf of every font of the three folders; the BDFs side by side.
  int converted = 0;
  for (size_t i = 0; i < fonts.size(); ++i) {
    const std::string bdf = dir + "/" + std::to_string(i) + ".bdf";
    const std::string command =
        "gzip -dc '" + fonts[i] + "' | " + RASTRION_PCF2BDF + " -o '" + bdf + "' 2>/dev/null";
    // The shell gives the status of the last command in a pipe, so this sees pcf2bdf fail, not
    // gzip. Such fonts are passed over, and the count at the end keeps that from hiding a broken
    // tool.
    if (std::system(command.c_str()) != 0) continue;
    ++converted;
    const std::string bytes = ReadBytes(bdf);
    for (const ImportCodes& codes : kCodeChoices) ExpectSameReading(bytes, fonts[i], codes);
    fs::remove(bdf);
  }
  EXPECT_GT(converted, 600);
}

namespace {

// A 32-bit number, least significant byte first unless msb.
uint32_t Get32(const std::string& bytes, size_t at, bool msb = false) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i)
    value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes.at(at + i)))
             << (8 * (msb ? 3 - i : i));
  return value;
}

void Set32(std::string& bytes, size_t at, uint32_t value, bool msb = false) {
  for (size_t i = 0; i < 4; ++i)
    bytes.at(at + i) = static_cast<char>(value >> (8 * (msb ? 3 - i : i)) & 0xFF);
}
uint32_t Le32(const std::string& bytes, size_t at) { return Get32(bytes, at); }
void SetLe32(std::string& bytes, size_t at, uint32_t value) { Set32(bytes, at, value); }

// The directory entry of a table of the given type.
size_t EntryOf(const std::string& pcf, uint32_t type) {
  // The count of tables is at byte 4 and entries of 16 bytes follow from byte 8, so entry 2 is at
  // 40. An entry holds type, format, size and offset, which is why callers add 12 to reach the
  // offset.
  for (uint32_t i = 0; i < Le32(pcf, 4); ++i)
    if (Le32(pcf, 8 + 16 * i) == type) return 8 + 16 * i;
  ADD_FAILURE() << "no table " << type;
  return 8;
}

// Removes from the first match up to and including its line end. The match may be anywhere, so the
// text given must first occur at the start of the line meant.
std::string Without(std::string text, const std::string& line) {
  const size_t at = text.find(line);
  EXPECT_NE(at, std::string::npos) << line;
  return text.erase(at, text.find('\n', at) + 1 - at);
}

}  // namespace

// Each damaged file is refused by our reader with its reason, and the
// tool that knows the format refuses it too (but for one it misreads).
TEST(OwnReaders, DamagedFontsAreRefusedAsTheX11ToolsRefuseThem) {
  const std::string dir = TestDirectory();
  const std::string pcf =
      GunzipMembers(ReadBytes("/usr/share/fonts/X11/misc/6x13-ISO8859-1.pcf.gz"), 64u << 20).bytes;
  ASSERT_FALSE(pcf.empty());
  const std::string bdfFile = dir + "/sound.bdf";
  {
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // the tool opens it.
    std::ofstream(dir + "/sound.pcf", std::ios::binary) << pcf;
    ASSERT_EQ(
        std::system(
            (std::string(RASTRION_PCF2BDF) + " -o " + bdfFile + " " + dir + "/sound.pcf").c_str()),
        0);
  }
  const std::string bdf = ReadBytes(bdfFile);
  // The bitmaps table in its own byte order: format, count, offsets, the
  // data's four sizes.
  const size_t bitmaps = Le32(pcf, EntryOf(pcf, 8) + 12);
  // The format word is little-endian whatever the table's order, so it is read first. Its bit 4
  // then says how to read the rest of the table.
  const bool msb = Get32(pcf, bitmaps) & 4;
  const uint32_t glyphs = Get32(pcf, bitmaps + 4, msb);
  // The offsets start 8 bytes into the table, after the format and the count, 4 bytes for each
  // glyph.
  const size_t lastOffset = bitmaps + 8 + 4 * (glyphs - 1);
  // The four sizes follow the offsets, one for each row padding, and the low two bits of the
  // format pick the one in use.
  const uint32_t dataSize =
      Get32(pcf, bitmaps + 8 + 4 * glyphs + 4 * (Get32(pcf, bitmaps) & 3), msb);
  std::string noMetrics = pcf;
  SetLe32(noMetrics, EntryOf(pcf, 4), 0x400);  // a type no reader knows
  std::string pastEnd = pcf;
  // Moves the table's start one byte beyond the end of the file.
  SetLe32(pastEnd, EntryOf(pcf, 32) + 12, static_cast<uint32_t>(pcf.size() + 1));
  std::string fewerBitmaps = pcf;
  // Takes one from the count alone, so the bitmaps no longer match the metrics in number.
  Set32(fewerBitmaps, bitmaps + 4, glyphs - 1, msb);
  std::string lastBitsOut = pcf;
  Set32(lastBitsOut, lastOffset, dataSize - 1, msb);  // the last glyph's rows pass the data
  // The reason is only the start of the expected text, as some messages go on with details. The
  // header cut leaves 6 of its 8 bytes; the directory cut of 40 bytes leaves the header and two
  // entries.
  const struct {
    const char* name;
    std::string bytes;
    std::string reason;
    // pcf2bdf reads a glyph's rows out of the next table without a word.
    bool toolRefuses = true;
  } rows[] = {
      {"header.pcf", pcf.substr(0, 6), "файл обрезан внутри заголовка"},
      {"directory.pcf", pcf.substr(0, 40), "файл обрезан внутри списка таблиц"},
      {"half.pcf", pcf.substr(0, pcf.size() / 2), "файл обрезан: таблица «"},
      {"encodings.pcf", pastEnd, "файл обрезан: таблица «encodings» начинается за концом файла"},
      {"metrics.pcf", noMetrics, "в шрифте нет таблицы «metrics»"},
      {"bitmaps.pcf", fewerBitmaps, "растров "},
      {"bits.pcf", lastBitsOut, "файл обрезан: таблица «bitmaps» неполна", false},
      {"nobox.bdf", Without(bdf, "FONTBOUNDINGBOX"), "нет строки FONTBOUNDINGBOX"},
      {"nosize.bdf", Without(bdf, "SIZE "), "нет строки SIZE"},
      {"nochars.bdf", Without(bdf, "CHARS "), "нет строки CHARS"},
  };
  for (const auto& row : rows) {
    const FontImport font = ImportWithOwnReaders(row.bytes, row.name, std::nullopt, {}).value();
    EXPECT_FALSE(font.accepted) << row.name;
    // rfind from position 0 can match only at the very start, so this asks whether the message
    // begins with the file's name and the reason.
    EXPECT_EQ(font.message.rfind(std::string(row.name) + ": " + row.reason, 0), 0u)
        << row.name << ": " << font.message;
    const std::string path = dir + "/" + row.name;
    std::ofstream(path, std::ios::binary) << row.bytes;
    const std::string tool = std::string(row.name).ends_with(".pcf")
                                 ? std::string(RASTRION_PCF2BDF) + " -o /dev/null "
                                 : std::string(RASTRION_BDFTOPCF) + " -o /dev/null ";
    EXPECT_EQ(std::system((tool + path + " >/dev/null 2>&1").c_str()) != 0, row.toolRefuses)
        << row.name;
  }
  // The sound ones still import.
  EXPECT_TRUE(ImportWithOwnReaders(pcf, "sound.pcf", std::nullopt, {})->accepted);
  EXPECT_TRUE(ImportWithOwnReaders(bdf, "sound.bdf", std::nullopt, {})->accepted);
}

// bdftopcf writes a font in either byte and bit order, with rows padded to
// 1, 2, 4 or 8 bytes swapped in units of 1, 2 or 4, and metrics compressed
// or not (-t also gives ink-bounded accelerators): each reads as FreeType
// reads it.
TEST(OwnReaders, EveryLayoutOfAPcfReadsAsFreeTypeReadsIt) {
  const std::string dir = TestDirectory();
  const std::vector<std::string> fonts = InstalledPcfFonts();
  const char* layouts[] = {"-p1 -u1 -l -L",    "-p2 -u2 -m -L", "-p8 -u4 -l -M",
                           "-p4 -u2 -m -M -t", "-p2 -u4 -l -M", "-p4 -u1 -m -L -t"};
  int read = 0;
  // Every 25th font is enough, since each is written in six layouts.
  for (size_t i = 0; i < fonts.size(); i += 25) {
    const std::string bdf = dir + "/font.bdf";
    if (std::system(("gzip -dc '" + fonts[i] + "' | " + RASTRION_PCF2BDF + " -o " + bdf).c_str()) !=
        0)
      continue;
    for (const char* layout : layouts) {
      const std::string pcf = dir + "/font.pcf";
      ASSERT_EQ(
          std::system(
              (std::string(RASTRION_BDFTOPCF) + " " + layout + " -o " + pcf + " " + bdf).c_str()),
          0)
          << fonts[i];
      // The layout is added to the name, so that a failure tells which options wrote the file.
      ExpectSameReading(ReadBytes(pcf), fonts[i] + " " + layout, {CodePage::Unicode});
      ++read;
    }
  }
  // At six readings a font, this takes at least 17 converted fonts (17 * 6 = 102).
  EXPECT_GT(read, 100);
}
