// The export window's line below its controls: what the filter's kind takes
// in flash for the set written whole, or why it cannot take the set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor.h"
#include "flash/flash_size.h"
#include "font_compare.h"
#include "formats/c_array.h"
#include "formats/table.h"
#include "scripted_platform.h"
#include "text/code_page.h"

namespace fs = std::filesystem;

namespace {

// 3072 -> "3 072", the space one that does not break.
std::string Grouped(size_t value) {
  std::string digits = std::to_string(value), text;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += "\u00A0";
    text += digits[i];
  }
  return text;
}

std::vector<const FormatRow*> ExportKinds() {
  std::vector<const FormatRow*> kinds;
  for (const FormatRow& row : Formats())
    if (row.shownName) kinds.push_back(&row);
  return kinds;
}

// The bytes as the window writes them, found from the measure of the row.
std::string BytesNote(const FormatRow& row, const Font& font, const OutputOptions& options) {
  const FlashSize size = FlashSizeOf(row, font, options);
  EXPECT_TRUE(size.ok()) << row.shownName << ": " << size.unfit << size.error;
  std::string note = options.page
                         ? std::string("Во флеше через ") + CodePageTitle(*options.page) + ": "
                         : std::string("Во флеше: ");
  if (size.avr) note += Grouped(size.AvrBytes()) + " байт (AVR), ";
  note += Grouped(size.Bytes32()) + " байт (32 бит)";
  if (size.ram) note += "; также в ОЗУ";
  return note;
}

class ExportFlashNote : public ::testing::Test {
 protected:
  // The notes the export window would show, one a filter; the window cancelled.
  std::vector<std::string> Notes() {
    platform.saveChoiceAnswers.push_back(std::nullopt);
    editor.ExportFont();
    EXPECT_FALSE(platform.saveChoiceRequests.empty());
    if (platform.saveChoiceRequests.empty()) return {};
    const auto& request = platform.saveChoiceRequests.back();
    EXPECT_EQ(request.flashNotes.size(), request.filters.size());
    return request.flashNotes;
  }
  // What the export writes the set as: named after the proposed file.
  OutputOptions OptionsOf(const FormatRow& row, std::optional<CodePage> page = std::nullopt) {
    const std::string& preset = platform.saveChoiceRequests.back().presetName;
    OutputOptions options;
    options.name = CIdentifierOfFileName(preset.substr(0, preset.rfind('.')) + row.extension);
    options.program = "rastrion";
    options.page = page;
    return options;
  }

  Workspace ws;
  ScriptedPlatform platform;
  Editor editor{ws, platform};
};

// A plain set: each kind that flash holds gives its bytes, the C array of
// 256 glyphs of 8 bytes its 2,048; BDF is not for flash; HD44780 takes no
// 8 x 8 set and says why.
TEST_F(ExportFlashNote, APlainSetGivesEachKindsBytes) {
  editor.NewSet("8", "8", "256", false);
  FillRandomly(ws.font.GlyphSet, 3);
  const std::vector<std::string> notes = Notes();
  const std::vector<const FormatRow*> kinds = ExportKinds();
  ASSERT_EQ(notes.size(), kinds.size());
  for (size_t i = 0; i < kinds.size(); ++i) {
    const FormatRow& row = *kinds[i];
    SCOPED_TRACE(row.shownName);
    if (row.flash == FlashData::None) {
      EXPECT_EQ(notes[i], "Во флеше не хранится");
    } else if (row.format == Format::Hd44780) {
      EXPECT_EQ(notes[i], "Не подходит: " + row.unfit(ws.font, {}));
    } else {
      EXPECT_EQ(notes[i], BytesNote(row, ws.font, OptionsOf(row)));
    }
    if (row.format == Format::CArraySource) {
      EXPECT_EQ(notes[i], "Во флеше: 2\u00A0048 байт (AVR), 2\u00A0048 байт (32 бит)");
    }
    // LVGL runs on 32-bit targets only.
    if (row.format == Format::Lvgl || row.format == Format::Lvgl8) {
      EXPECT_EQ(notes[i].find("AVR"), std::string::npos) << notes[i];
    }
  }
}

// A set of 16 rows: MAX7219 (and HD44780 and u8x8) give the reason instead
// of bytes; the others still give theirs.
TEST_F(ExportFlashNote, ASetTooTallForMax7219GivesTheReason) {
  editor.NewSet("8", "16", "256", false);
  FillRandomly(ws.font.GlyphSet, 5);
  const std::vector<std::string> notes = Notes();
  const std::vector<const FormatRow*> kinds = ExportKinds();
  ASSERT_EQ(notes.size(), kinds.size());
  for (size_t i = 0; i < kinds.size(); ++i) {
    const FormatRow& row = *kinds[i];
    SCOPED_TRACE(row.shownName);
    if (row.format == Format::Max7219) {
      EXPECT_EQ(notes[i], "Не подходит: для MAX7219 нужно не больше 8 строк, в наборе 16");
    } else if (row.format == Format::Hd44780 || row.format == Format::U8x8) {
      EXPECT_EQ(notes[i], "Не подходит: " + row.unfit(ws.font, {}));
    } else if (row.flash != FlashData::None) {
      EXPECT_EQ(notes[i], BytesNote(row, ws.font, OptionsOf(row)));
    }
  }
}

// A Unicode set: the kinds indexed by a byte give the bytes through the page
// the page question would propose, and name it; the C array (its table of
// characters), u8g2 and LVGL need no page. After an export through KOI8-R
// the notes go through KOI8-R.
TEST_F(ExportFlashNote, AUnicodeSetGoesThroughTheProposedPage) {
  editor.NewSet("5", "8", "4", false);
  std::vector<char32_t> chars;
  for (char32_t c = 0x20; c <= 0x7E; ++c) chars.push_back(c);
  for (char32_t c = 0x410; c <= 0x44F; ++c) chars.push_back(c);
  chars.push_back(0x4E00);
  ws.font.MakeUnicode(chars);
  FillRandomly(ws.font.GlyphSet, 9);
  const std::vector<const FormatRow*> kinds = ExportKinds();
  for (const CodePage proposed : {CodePage::Windows1251, CodePage::Koi8R}) {
    SCOPED_TRACE(CodePageTitle(proposed));
    const std::vector<std::string> notes = Notes();
    ASSERT_EQ(notes.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
      const FormatRow& row = *kinds[i];
      SCOPED_TRACE(row.shownName);
      const bool throughPage = row.throughPage && row.format != Format::CArraySource;
      if (row.flash == FlashData::None) continue;
      EXPECT_EQ(notes[i],
                BytesNote(row, ws.font,
                          OptionsOf(row, throughPage ? std::optional(proposed) : std::nullopt)));
      EXPECT_EQ(notes[i].find(CodePageTitle(proposed)) != std::string::npos, throughPage)
          << notes[i];
    }
    // An export through KOI8-R, which the next window proposes.
    int gfx = 0;
    while (kinds[gfx]->format != Format::Gfx) ++gfx;
    const fs::path dir = fs::path(testing::TempDir()) / ("flash_note_" + std::to_string(getpid()));
    fs::create_directories(dir);
    platform.saveChoiceAnswers.push_back(Platform::SaveChoice{(dir / "gfx").string(), gfx});
    platform.exportPageAnswers.push_back(CodePage::Koi8R);
    editor.ExportFont();
    EXPECT_TRUE(fs::exists(dir / "gfx.h"));
    fs::remove_all(dir);
  }
  // HD44780's rows are copied into RAM, and the note says so.
  const std::vector<std::string> notes = Notes();
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i]->format == Format::Hd44780) {
      EXPECT_TRUE(notes[i].ends_with("; также в ОЗУ")) << notes[i];
    }
  }
}

}  // namespace
