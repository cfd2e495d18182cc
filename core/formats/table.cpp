#include "formats/table.h"

#include <iterator>

#include "formats/bdf.h"
#include "formats/c_array.h"
#include "formats/gfx.h"
#include "formats/hd44780.h"
#include "formats/hex_file.h"
#include "formats/lvgl.h"
#include "formats/max7219.h"
#include "formats/set_file.h"
#include "formats/u8g2.h"
#include "formats/u8x8.h"

// lupdate reads the shown names through Qt's marker; core has no Qt, so the
// marker is defined here as what it is, the text itself.
#define QT_TRANSLATE_NOOP(context, text) text

namespace {

std::string HexOfKind(const Font& font, HexKind kind) {
  Font copy = font;
  copy.Layout.hexKind = kind;
  return WriteHexFile(copy);
}

constexpr OutputFormatRow kFormats[] = {
    {.format = OutputFormat::Set,
     .kind = FileKind::Sam,
     .extension = ".sam",
     .shownName = nullptr,
     .write = [](const Font& font, const OutputOptions&) { return WriteSetFile(font); }},
    {.format = OutputFormat::HexHeh,
     .kind = FileKind::Heh,
     .extension = ".heh",
     .shownName = nullptr,
     .write = [](const Font& font, const OutputOptions&) { return HexOfKind(font, HexKind::heh); }},
    {.format = OutputFormat::HexHeb,
     .kind = FileKind::Heb,
     .extension = ".heb",
     .shownName = nullptr,
     .write = [](const Font& font, const OutputOptions&) { return HexOfKind(font, HexKind::heb); }},
    {.format = OutputFormat::Bdf,
     .kind = FileKind::Bdf,
     .extension = ".bdf",
     .shownName = "BDF",
     .write =
         [](const Font& font, const OutputOptions& options) {
           return WriteBdfFile(font, options.name, options.fontNames);
         }},
    {.format = OutputFormat::Gfx,
     .kind = FileKind::CHeader,
     .extension = ".h",
     .shownName = "Adafruit GFX",
     .write =
         [](const Font& font, const OutputOptions& options) {
           return WriteGfxFont(font, options.name, options.program, options.utf8Comments,
                               options.range);
         },
     .takesRange = true},
    {.format = OutputFormat::CArrayHeader,
     .kind = FileKind::CHeader,
     .extension = ".h",
     .shownName = nullptr,
     .write =
         [](const Font& font, const OutputOptions& options) {
           return WriteCArray(font, options.name, true, options.program, options.utf8Comments,
                              options.range);
         },
     .takesRange = true},
    {.format = OutputFormat::CArraySource,
     .kind = FileKind::CSource,
     .extension = ".c",
     .shownName = QT_TRANSLATE_NOOP("Editor", "Массив C"),
     .write =
         [](const Font& font, const OutputOptions& options) {
           return WriteCArray(font, options.name, false, options.program, options.utf8Comments,
                              options.range);
         },
     .companionExtension = ".h",
     .writeCompanion =
         [](const Font& font, const OutputOptions& options) {
           return WriteCArrayDeclarations(font, options.name, options.program, options.range);
         },
     .takesRange = true},
    {.format = OutputFormat::Max7219,
     .kind = FileKind::CHeader,
     .extension = ".h",
     .shownName = "MAX7219 (MD_MAX72XX)",
     .write =
         [](const Font& font, const OutputOptions& options) {
           return WriteMax7219Font(font, options.name, options.program, options.utf8Comments,
                                   options.range);
         },
     .unfit = [](const Font& font, const OutputOptions&) { return Max7219Unfit(font); },
     .takesRange = true},
    {.format = OutputFormat::Hd44780,
     .kind = FileKind::CHeader,
     .extension = ".h",
     .shownName = "HD44780",
     .write =
         [](const Font& font, const OutputOptions& options) {
           return WriteHd44780Font(font, options.name, options.program, options.codes,
                                   options.utf8Comments);
         },
     .unfit = [](const Font& font,
                 const OutputOptions& options) { return Hd44780Unfit(font, options.codes); }},
    {.format = OutputFormat::U8g2,
     .kind = FileKind::CSource,
     .extension = ".c",
     .shownName = "u8g2",
     .write =
         [](const Font& font, const OutputOptions& options) {
           return WriteU8g2Font(font, options.name, options.program, options.setCodes,
                                options.utf8Comments, options.range);
         },
     .unfit =
         [](const Font& font, const OutputOptions& options) {
           return U8g2Unfit(font, options.setCodes, options.range);
         },
     .companionExtension = ".h",
     .writeCompanion =
         [](const Font&, const OutputOptions& options) {
           return WriteU8g2Declaration(options.name, options.program);
         },
     .takesRange = true},
    {.format = OutputFormat::U8x8,
     .kind = FileKind::CSource,
     .extension = ".c",
     .shownName = "u8x8",
     .write =
         [](const Font& font, const OutputOptions& options) {
           return WriteU8x8Font(font, options.name, options.program, options.utf8Comments,
                                options.range);
         },
     .unfit = [](const Font& font, const OutputOptions&) { return U8x8Unfit(font); },
     .companionExtension = ".h",
     .writeCompanion =
         [](const Font&, const OutputOptions& options) {
           return WriteU8g2Declaration(options.name, options.program, "u8x8");
         },
     .takesRange = true},
    {.format = OutputFormat::Lvgl,
     .kind = FileKind::CSource,
     .extension = ".c",
     .shownName = "LVGL",
     .write =
         [](const Font& font, const OutputOptions& options) {
           return WriteLvglFont(font, options.name, options.program, options.lvglVersion,
                                options.utf8Comments, options.range);
         },
     .unfit = [](const Font& font,
                 const OutputOptions& options) { return LvglUnfit(font, options.range); },
     .takesRange = true},
    // A kind of its own, so that the export, which sets no version, writes
    // for LVGL 8 too.
    {.format = OutputFormat::Lvgl8,
     .kind = FileKind::CSource,
     .extension = ".c",
     .shownName = "LVGL 8",
     .write =
         [](const Font& font, const OutputOptions& options) {
           return WriteLvglFont(font, options.name, options.program, 8, options.utf8Comments,
                                options.range);
         },
     .unfit = [](const Font& font,
                 const OutputOptions& options) { return LvglUnfit(font, options.range); },
     .takesRange = true},
};

}  // namespace

std::span<const OutputFormatRow> OutputFormats() { return kFormats; }

const OutputFormatRow& OutputFormatRowOf(OutputFormat format) {
  for (const OutputFormatRow& row : kFormats)
    if (row.format == format) return row;
  return kFormats[0];
}

const OutputFormatRow* OutputFormatOfName(std::string_view path, OutputFormat chosen) {
  const std::optional<FileKind> kind = FileKindOf(path);
  // A packed name would hold unpacked bytes.
  if (!kind || path.ends_with(".gz") || path.ends_with(".GZ")) return nullptr;
  if (const OutputFormatRow& row = OutputFormatRowOf(chosen); row.kind == *kind) return &row;
  if (*kind == FileKind::CHeader) return &OutputFormatRowOf(OutputFormat::CArrayHeader);
  for (const OutputFormatRow& row : kFormats)
    if (row.kind == *kind) return &row;
  return nullptr;
}

std::string CompanionPath(const std::string& path, const OutputFormatRow& row) {
  if (!row.companionExtension) return {};
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  const std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                               ? path.substr(0, dot)
                               : path;
  return stem + row.companionExtension;
}
