// Rendering an installed font, the text preview, and the help and version
// texts of the converter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_support.h"
#include "formats/set_file.h"
#include "glyph_picture.h"

namespace {

// The font path must bring up its own platform: no display, no platform set.
const char kNoDisplay[] = "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY";

// The arguments of one rendering, with the numbers as decimal text. The list ends with a complete
// "-o" pair, so a test can add further options at its end without parting an option from its
// value.
std::vector<std::string> FontArgs(const std::string& output, int size, int x, int y, int ks) {
  return {"--font", "DejaVu Sans",     "--size", std::to_string(size), "--x", std::to_string(x),
          "--y",    std::to_string(y), "--ks",   std::to_string(ks),   "-o",  output};
}

// Reads back a set that the converter wrote. A refused file is reported with EXPECT, because
// ASSERT cannot be used in a function that returns a value; the test then goes on with whatever ws
// holds.
Font ReadSet(const std::string& path) {
  Font ws;
  const ReadResult result = ReadSetFile(ws, ReadBytes(path), {});
  EXPECT_TRUE(result.loaded()) << result.message;
  return ws;
}

// True when no dot is set in the X by Y cell. It does not look at KS, so it can also be asked
// about a code past the end of the set.
bool IsEmpty(const Font& ws, int code) {
  return PictureOfDots(ws.GlyphSet[code], ws.X, ws.Y).find('#') == std::string::npos;
}

// Two runs in separate processes must give the same file, so nothing that changes from run to run
// may reach the set. The first file is then read back to see that the glyphs are really there,
// since two empty sets would be equal as well.
TEST(ConvertFont, RendersTheSetWithoutADisplayAndTheSameEveryTime) {
  const std::string dir = FreshTestDirectory();
  const ProcessResult first =
      RunConverter(FontArgs(dir + "/first.sam", 12, 8, 10, 256), kNoDisplay);
  ASSERT_EQ(first.status, 0) << first.err;
  // The toolkit's remarks stay out of the build log.
  EXPECT_EQ(first.err, "");
  const ProcessResult second =
      RunConverter(FontArgs(dir + "/second.sam", 12, 8, 10, 256), kNoDisplay);
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(ReadBytes(dir + "/first.sam"), ReadBytes(dir + "/second.sam"));

  const Font ws = ReadSet(dir + "/first.sam");
  EXPECT_EQ(ws.X, 8);
  EXPECT_EQ(ws.Y, 10);
  EXPECT_EQ(ws.KS, 256);
  // Control codes, the space and 0x98, which has no character in Windows-1251, must have no ink.
  for (int code : {0, 10, 31, 32, 0x98}) EXPECT_TRUE(IsEmpty(ws, code)) << code;
  // The braces turn the letters into int, since all items of such a list must have one type; a
  // failure then also prints the code as a number.
  for (int code : {int{'A'}, int{'g'}, int{'0'}, int{'.'}, 0xC6 /* Ж */, 0xFF /* я */})
    EXPECT_FALSE(IsEmpty(ws, code)) << code;
}

// Every glyph is placed with the top left corner of its ink at row 0 and
// column 0, so simple shapes have a known look.
TEST(ConvertFont, PlacesTheInkAtTheTopLeftCorner) {
  // In a picture 4 columns wide each row takes 5 characters, four dots and a line break, and the
  // last row has no break. The offsets into the pictures below are counted from this.
  const std::string dir = FreshTestDirectory();
  const ProcessResult run = RunConverter(FontArgs(dir + "/set.sam", 12, 4, 8, 128), kNoDisplay);
  ASSERT_EQ(run.status, 0) << run.err;
  const Font ws = ReadSet(dir + "/set.sam");
  EXPECT_EQ(PictureOfDots(ws.GlyphSet['I'], 4, 8),
            "#...\n#...\n#...\n#...\n#...\n#...\n#...\n#...");
  EXPECT_EQ(PictureOfDots(ws.GlyphSet['|'], 4, 8),
            "#...\n#...\n#...\n#...\n#...\n#...\n#...\n#...");
  // A dash is one row of ink, a full stop a small block: both start at (0, 0).
  const std::string dash = PictureOfDots(ws.GlyphSet['-'], 4, 8);
  // The first two columns of row 0 must be inked; how much further the dash goes is left open.
  EXPECT_EQ(dash.substr(0, 2), "##") << dash;
  // Character 5 is the start of row 1, so the seven rows below the dash must be empty.
  EXPECT_EQ(dash.substr(5), "....\n....\n....\n....\n....\n....\n....") << dash;
  const std::string stop = PictureOfDots(ws.GlyphSet['.'], 4, 8);
  EXPECT_EQ(stop[0], '#') << stop;
  // Character 15 is the start of row 3, as 3 * 5 = 15: the full stop may be up to three rows high,
  // and the five rows below it are empty.
  EXPECT_EQ(stop.substr(15), "....\n....\n....\n....\n....") << stop;
  // Only the first KS glyphs are the set.
  EXPECT_TRUE(IsEmpty(ws, 0xC6));
}

// Set files of the top-left fill written before the fill had options, with
// the control codes absent.
TEST(ConvertFont, TheDefaultFillKeepsItsBytes) {
  // The numbers are kept as text because they go onto the command line as they are. The file name
  // serves twice, for the output and for the stored file it is compared with.
  struct Row {
    const char* file;
    const char* face;
    const char *size, *x, *y;
  };
  const Row rows[] = {
      {"fill_top_left_dejavu_sans_12_8x12.sam", "DejaVu Sans", "12", "8", "12"},
      {"fill_top_left_liberation_sans_11_7x10.sam", "Liberation Sans", "11", "7", "10"},
  };
  const std::string dir = FreshTestDirectory();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    const std::string output = dir + "/" + row.file;
    const ProcessResult run = RunConverter({"--font", row.face, "--size", row.size, "--x", row.x,
                                            "--y", row.y, "--ks", "256", "-o", output});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Compares whole files, so a change in the placing of a single dot shows here. Both fonts must
    // be installed, or the run above already fails.
    EXPECT_EQ(ReadBytes(output), ReadBytes(std::string(RASTRION_TEST_DATA) + "/" + row.file));
  }
}

// The row of the lowest dot, counted from 0 at the top, or -1 for an empty glyph.
int LowestRow(const Font& ws, int code) {
  const std::string picture = PictureOfDots(ws.GlyphSet[code], ws.X, ws.Y);
  const size_t last = picture.rfind('#');
  // A row of the picture takes X dots and a line break. With X = 7, a last "#" at character 77 is
  // in row 77 / 8 = 9.
  return last == std::string::npos ? -1 : static_cast<int>(last / (ws.X + 1));
}

// The column of a glyph whose dots are all in one column; -1 otherwise.
int OnlyColumn(const Font& ws, int code) {
  // Here -1 means that no dot has been met yet, so an empty glyph gives -1 too, the same as one
  // with dots in several columns.
  int column = -1;
  for (int c = 0; c < ws.X; ++c)
    for (int r = 0; r < ws.Y; ++r)
      if (ws.GlyphSet[code][c][r]) {
        if (column >= 0 && column != c) return -1;
        column = c;
      }
  return column;
}

// At 7 x 14 there is room to tell the baseline from the descenders, while the widest letters do
// not fit and must be counted as cut. A second, roomier set checks that the count is left out when
// it would be 0.
TEST(ConvertFont, PlacesOnTheBaselineAndInTheCentreAndCountsTheCutDots) {
  const std::string dir = FreshTestDirectory();
  std::vector<std::string> args = FontArgs(dir + "/set.sam", 12, 7, 14, 256);
  args.insert(args.end(), {"--valign", "baseline", "--halign", "center"});
  const ProcessResult run = RunConverter(args, kNoDisplay);
  ASSERT_EQ(run.status, 0) << run.err;
  const Font ws = ReadSet(dir + "/set.sam");
  // Letters that stand on the baseline must end in the same row as "a". The row itself is not
  // fixed, only that they share it.
  for (char ch : {'c', 'e', 'x', 'z'}) EXPECT_EQ(LowestRow(ws, ch), LowestRow(ws, 'a')) << ch;
  // Rows are counted downwards, so a descender gives the greater number.
  for (char ch : {'g', 'p', 'y'}) EXPECT_GT(LowestRow(ws, ch), LowestRow(ws, 'a')) << ch;
  // Column 3 is the middle of 7, with three columns on each side. This needs a stroke one dot
  // wide: a wider one gives -1.
  EXPECT_EQ(OnlyColumn(ws, 'l'), 3);
  EXPECT_EQ(OnlyColumn(ws, '|'), 3);
  // Wide letters such as "Ж" lose columns at 7 dots.
  const std::string prefix = "rastrion-convert: обрезано точек: ";
  ASSERT_TRUE(run.err.starts_with(prefix)) << run.err;
  // stoi reads the digits behind the prefix and stops at the line break.
  EXPECT_GT(std::stoi(run.err.substr(prefix.size())), 0) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;

  // Nothing cut, nothing said.
  std::vector<std::string> roomy = FontArgs(dir + "/roomy.sam", 9, 16, 16, 128);
  // Only the vertical placing is asked for. Size 9 in a 16 x 16 cell leaves room for the 128
  // glyphs, so no dot is cut and standard error must stay empty.
  roomy.insert(roomy.end(), {"--valign", "baseline"});
  const ProcessResult quiet = RunConverter(roomy, kNoDisplay);
  ASSERT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_EQ(quiet.err, "");
}

// Up to the largest set: a 32 x 32 cell takes a size beyond 16 pixels.
TEST(ConvertFont, FitNamesTheSizeItTookAndFillsAsThatSize) {
  // The size that --fit takes is read from its message and given back with --size. Equal files
  // show that fitting only chooses the size and that the filling is the same.
  const std::string dir = FreshTestDirectory();
  // Both limits are outside the range: the 8 x 12 cell must take a size from 6 to 11, the 32 x 32
  // cell one from 21 to 32.
  const struct {
    const char *x, *y, *ks;
    int above, below;  // the size taken lies between
  } rows[] = {{"8", "12", "128", 5, 12}, {"32", "32", "256", 20, 33}};
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.x) + "x" + row.y);
    const ProcessResult fitted =
        RunConverter({"--font", "DejaVu Sans", "--fit", "--x", row.x, "--y", row.y, "--ks", row.ks,
                      "--valign", "baseline", "-o", dir + "/fitted.sam"});
    ASSERT_EQ(fitted.status, 0) << fitted.err;
    const std::string prefix = "rastrion-convert: подобран размер в пикселях: ";
    ASSERT_TRUE(fitted.err.starts_with(prefix)) << fitted.err;
    // A number that is read as text here and passed on as text below, so the message must give the
    // size in exactly the unit that --size takes.
    const int size = std::stoi(fitted.err.substr(prefix.size()));
    EXPECT_GT(size, row.above);
    EXPECT_LT(size, row.below);
    const ProcessResult sized =
        RunConverter({"--font", "DejaVu Sans", "--size", std::to_string(size), "--x", row.x, "--y",
                      row.y, "--ks", row.ks, "--valign", "baseline", "-o", dir + "/sized.sam"});
    ASSERT_EQ(sized.status, 0) << sized.err;
    EXPECT_EQ(ReadBytes(dir + "/fitted.sam"), ReadBytes(dir + "/sized.sam"));
  }
  // The largest size there is fills too.
  EXPECT_EQ(RunConverter({"--font", "DejaVu Sans", "--size", "64", "--x", "32", "--y", "32", "-o",
                          dir + "/64.sam"})
                .status,
            0);
}

// The preview is compared with the glyph in the file of the same run, not with a fixed picture, so
// the test does not depend on how the font draws "A".
TEST(ConvertFont, PreviewShowsTheRenderedGlyphs) {
  const std::string dir = FreshTestDirectory();
  std::vector<std::string> args = FontArgs(dir + "/set.sam", 12, 8, 10, 256);
  args.insert(args.end(), {"--preview", "A"});
  const ProcessResult run = RunConverter(args, kNoDisplay);
  ASSERT_EQ(run.status, 0) << run.err;
  const Font ws = ReadSet(dir + "/set.sam");
  // PictureOfDots ends without a line break, while the preview ends each row with one.
  EXPECT_EQ(run.out, PictureOfDots(ws.GlyphSet['A'], 8, 10) + "\n");
}

// A set with known glyphs: "A", "B" and the Cyrillic "Ж" (code 0xC6).
Font LetterSet() {
  // KS must be 256 here, because "Ж" has the code 0xC6, which is 198, and would be outside a set
  // of 128 glyphs.
  Font ws;
  ws.X = 5;
  ws.Y = 7;
  ws.KS = 256;
  ws.GlyphSet['A'] =
      DotsFromPicture({".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"});
  ws.GlyphSet['B'] =
      DotsFromPicture({"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."});
  ws.GlyphSet[0xC6] =
      DotsFromPicture({"#.#.#", "#.#.#", ".###.", "..#..", ".###.", "#.#.#", "#.#.#"});
  return ws;
}

TEST(ConvertPreview, DrawsGlyphsSideBySideWithOneColumnBetween) {
  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/letters.sam", WriteSetFile(LetterSet()));
  // The text is split behind \x96 because a hex escape takes in every hex digit that follows, and
  // "B" is one. Without an output the preview alone is a complete command.
  const ProcessResult run = RunConverter({dir + "/letters.sam", "--preview",
                                          "A\xD0\x96"
                                          "B "});  // "AЖB "
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // Each row has 4 * 5 + 3 = 23 columns: four glyphs, the space at the end among them, and one
  // empty column between each two, with none behind the last.
  EXPECT_EQ(run.out,
            ".###..#.#.#.####.......\n"
            "#...#.#.#.#.#...#......\n"
            "#...#..###..#...#......\n"
            "#####...#...####.......\n"
            "#...#..###..#...#......\n"
            "#...#.#.#.#.#...#......\n"
            "#...#.#.#.#.####.......\n");
  EXPECT_EQ(DirectoryNames(dir), (std::vector<std::string>{"letters.sam"}));
}

// Two glyphs of 5 columns have one gap, so the rows are 10, 11 and 12 columns wide for the
// spacings 0, 1 and 2.
TEST(ConvertPreview, SpacingSetsTheEmptyColumnsBetweenGlyphs) {
  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/letters.sam", WriteSetFile(LetterSet()));
  struct Row {
    const char* spacing;
    std::string out;
  };
  const Row rows[] = {
      {"0", ".###.####.\n#...##...#\n#...##...#\n#########.\n#...##...#\n#...##...#\n#...#####.\n"},
      {"1",
       ".###..####.\n#...#.#...#\n#...#.#...#\n#####.####.\n#...#.#...#\n#...#.#...#\n"
       "#...#.####.\n"},
      {"2",
       ".###...####.\n#...#..#...#\n#...#..#...#\n#####..####.\n#...#..#...#\n"
       "#...#..#...#\n#...#..####.\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.spacing);
    const ProcessResult run =
        RunConverter({dir + "/letters.sam", "--preview", "AB", "--spacing", row.spacing});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, row.out);
  }
}

// A set file with widths: each glyph as wide as its advance.
TEST(ConvertPreview, GlyphsAreAsWideAsTheirAdvance) {
  const std::string dir = FreshTestDirectory();
  Font ws = LetterSet();
  ws.SetWidth('A', 4);  // the last column of the ink is not shown
  // With no spacing each row has 4 + 3 = 7 columns. The top row is ".###" of "A" followed by "###"
  // of "B", whose last two columns are left out.
  ws.SetWidth('B', 3);
  WriteBytes(dir + "/letters.sam", WriteSetFile(ws));
  const ProcessResult run =
      RunConverter({dir + "/letters.sam", "--preview", "AB", "--spacing", "0"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, ".######\n#...#..\n#...#..\n#######\n#...#..\n#...#..\n#...###\n");
}

TEST(ConvertPreview, GoesWithAnOutputAndAnEmptyTextDrawsNothing) {
  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/letters.sam", WriteSetFile(LetterSet()));
  // The output and the preview are independent: the picture goes to standard output while the HEX
  // file is still written.
  const ProcessResult both =
      RunConverter({dir + "/letters.sam", "-o", dir + "/out.heh", "--preview", "B"});
  ASSERT_EQ(both.status, 0) << both.err;
  EXPECT_EQ(both.out, PictureOfDots(LetterSet().GlyphSet['B'], 5, 7) + "\n");
  EXPECT_TRUE(FileExists(dir + "/out.heh"));

  // An empty text still counts as a preview being asked for, so the command is accepted without an
  // output, and it prints nothing at all, not seven empty rows.
  const ProcessResult empty = RunConverter({dir + "/letters.sam", "--preview", ""});
  ASSERT_EQ(empty.status, 0) << empty.err;
  EXPECT_EQ(empty.out, "");
}

TEST(ConvertPreview, ReadsTheSetFromAHexFileToo) {
  const std::string dir = FreshTestDirectory();
  WriteBytes(dir + "/letters.sam", WriteSetFile(LetterSet()));
  // Written in GHR, so the preview is right only if the dots are read back in the layout that the
  // file carries.
  ASSERT_EQ(
      RunConverter({dir + "/letters.sam", "-o", dir + "/letters.heb", "--layout", "GHR"}).status,
      0);
  const ProcessResult run = RunConverter({dir + "/letters.heb", "--preview", "\xD0\x96"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The two bytes of the argument are "Ж" in UTF-8, U+0416, which must lead to the glyph at code
  // 0xC6.
  EXPECT_EQ(run.out, PictureOfDots(LetterSet().GlyphSet[0xC6], 5, 7) + "\n");
}

TEST(ConvertHelp, NamesEveryOptionAndShowsEachInAnExample) {
  const ProcessResult run = RunConverter({"--help"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  std::vector<std::string> examples;
  // Collects the example lines, which begin with two spaces and the program's name. The + 1 leaves
  // out the line break that was matched: with breaks at 10 and 50 the example is characters 11 to
  // 49, 39 in all.
  for (size_t at = run.out.find("\n  rastrion-convert "); at != std::string::npos;
       at = run.out.find("\n  rastrion-convert ", at + 1))
    examples.push_back(run.out.substr(at + 1, run.out.find('\n', at + 1) - at - 1));
  // An option is checked only if it is in this list, so a new one has to be added here by hand.
  for (const char* option : {"-o", "--output", "--font", "--size", "--x", "--y", "--ks", "--layout",
                             "--name", "--preview", "--valign", "--halign", "--fit", "--spacing"}) {
    SCOPED_TRACE(option);
    // Listed at the start of an option line, as "  --x X" or "  -o, --output OUTPUT".
    const std::string spelled = option;
    // The three forms are an option alone, the first of a pair and the second of a pair. The space
    // or comma behind the name keeps a longer option that starts with the same letters from being
    // taken for it.
    EXPECT_TRUE(run.out.find("\n  " + spelled + " ") != std::string::npos ||
                run.out.find("\n  " + spelled + ", ") != std::string::npos ||
                run.out.find(", " + spelled + " ") != std::string::npos);
    bool shown = false;
    for (const std::string& example : examples)
      shown = shown || example.find(std::string(" ") + option + " ") != std::string::npos;
    // The option must have a space on both sides in the example, so it counts only as a word of
    // its own with something following it.
    EXPECT_TRUE(shown) << "no example uses " << option;
  }
  EXPECT_NE(run.out.find("--help"), std::string::npos);
  EXPECT_NE(run.out.find("--version"), std::string::npos);
  // Help is shown without checking the rest of the line.
  const ProcessResult withOthers = RunConverter({"missing.sam", "--layout", "vls", "-h"});
  EXPECT_EQ(withOthers.status, 0);
  EXPECT_EQ(withOthers.out, run.out);
}

TEST(ConvertHelp, VersionIsOneLine) {
  const ProcessResult run = RunConverter({"--version"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string prefix = "rastrion-convert ";
  ASSERT_TRUE(run.out.starts_with(prefix) && run.out.ends_with("\n")) << run.out;
  // What is left between the prefix and the line break. For "rastrion-convert 1.0.0\n" that is 23
  // - 17 - 1 = 5 characters. The ASSERT above makes sure that both ends are there to be cut off.
  const std::string version = run.out.substr(prefix.size(), run.out.size() - prefix.size() - 1);
  // Three numbers with a dot between each two, as 1.0.0.
  int dots = 0;
  // True while the last character was part of a number. It starts as false, so a dot at the
  // beginning is refused, and so is the second dot of "1..0".
  bool digitBefore = false;
  for (char c : version) {
    if (c == '.') {
      EXPECT_TRUE(digitBefore) << version;
      ++dots;
      digitBefore = false;
    } else {
      EXPECT_TRUE(c >= '0' && c <= '9') << version;
      digitBefore = true;
    }
  }
  EXPECT_EQ(dots, 2) << version;
  // Refuses a dot at the end, as in "1.0.", which has the right number of dots.
  EXPECT_TRUE(digitBefore) << version;
}

}  // namespace
