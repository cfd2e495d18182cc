// BDF exports as an X server takes them: made into PCF by bdftopcf, listed
// by mkfontdir, and each one opened by Xvfb (what xfd or xterm -fn does).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli_support.h"
#include "formats/set_file.h"

namespace {

// Every font of dir's fonts.dir opened by an X server with dir on its font
// path: one line "OK name" or "FAIL name" each. The server tells its own
// display (-displayfd), so that servers started at once elsewhere never
// meet it; xlsfonts exits 0 for a name it does not find, so a font counts as
// opened only when its name comes back.
std::string OpenInXServer(const std::string& dir) {
  const ProcessResult made = RunShell("cd " + ShellQuoted(dir) + " && mkfontdir .");
  if (made.status != 0) return "mkfontdir: " + made.err;
  const std::string script =
      "Xvfb -displayfd 3 -nolisten tcp -fp \"$PWD/\" 3>display.txt 2>/dev/null & server=$!; "
      "for _ in $(seq 100); do [ -s display.txt ] && break; sleep 0.1; done; "
      "export DISPLAY=:$(cat display.txt); "
      "sed 1d fonts.dir | while read -r file name; do "
      "if out=$(xlsfonts -lll -fn \"$name\" 2>&1) && printf '%s' \"$out\" | grep -qiF -- "
      "\"$name\"; "
      "then echo \"OK $name\"; "
      "else echo \"FAIL $name\"; fi; done; kill $server";
  const ProcessResult opened = RunShell("cd " + ShellQuoted(dir) + " || exit 1; " + script);
  return opened.out + opened.err;
}

// Fonts of the machine's X packages, and a set of ours, each with codes at
// the end that it has no glyph for (helvR10 and timI14 have no Cyrillic:
// the last glyph written is one without ink), exported to BDF by the
// converter; every one of them opens.
TEST(BdfForTheXServer, EveryExportOpens) {
  const std::string dir = FreshTestDirectory();
  std::vector<std::string> inputs = {
      "/usr/share/fonts/X11/75dpi/helvR10.pcf.gz", "/usr/share/fonts/X11/100dpi/timI14.pcf.gz",
      "/usr/share/fonts/X11/misc/6x13.pcf.gz", "/usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz",
      // Their names in the XLFD name: spaces, "&".
      "/usr/share/fonts/X11/75dpi/ncenR12.pcf.gz", "/usr/share/fonts/X11/75dpi/lubR12.pcf.gz"};
  Font ws = RandomSet(7, 9, 256, 21);
  for (int g = 0; g < 256; ++g) ws.SetWidth(g, 1 + g % 7);
  ws.GlyphSet[255] = {};
  WriteBytes(dir + "/ends_blank.sam", WriteSetFile(ws));
  inputs.push_back(dir + "/ends_blank.sam");
  size_t count = 0;
  for (const std::string& input : inputs) {
    const size_t slash = input.rfind('/');
    const std::string stem = input.substr(slash + 1, input.find('.', slash) - slash - 1);
    const ProcessResult convert = RunConverter({input, "-o", dir + "/" + stem + ".bdf"});
    ASSERT_EQ(convert.status, 0) << input << ": " << convert.err;
    const ProcessResult pcf = RunShell("cd " + ShellQuoted(dir) + " && bdftopcf -o " + stem +
                                       ".pcf " + stem + ".bdf && rm " + stem + ".bdf");
    ASSERT_EQ(pcf.status, 0) << pcf.err;
    ++count;
  }
  const std::string opened = OpenInXServer(dir);
  std::istringstream lines(opened);
  size_t ok = 0;
  for (std::string line; std::getline(lines, line);) ok += line.starts_with("OK ");
  EXPECT_EQ(ok, count) << opened;
  EXPECT_EQ(opened.find("FAIL"), std::string::npos) << opened;
}

}  // namespace
