/*
 * Keeps one constant table of format rows and answers from it which reader or writer a file name
 * gets, what the lists of extensions and options hold, and where a companion file goes. A name is
 * cut into a lower-case extension and a gzip mark, and the table is scanned until a row fits.
 * Writers that index glyphs by a byte are wrapped so that a Unicode set is first moved to the
 * single-byte page in the options, and their checks likewise. A row's unfit has to be asked before
 * its write, because the wrapper itself refuses nothing.
 */
#include "formats/table.h"

#include <algorithm>
#include <iterator>

#include "fonts/picture_sheet.h"
#include "fonts/unifont_hex.h"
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
#include "model/page_move.h"
#include "text/language.h"

// lupdate reads the shown names through Qt's marker; core has no Qt, so the
// marker is defined here as what it is, the text itself.
#define QT_TRANSLATE_NOOP(context, text) text

namespace {

// No one to ask: a file of another matrix size is what the user named.
ReadResult ReadSet(Font& set, std::string_view bytes) { return ReadSetFile(set, bytes, {}); }

// The kind is a template argument because a row holds a plain function pointer with no room for
// one; .heh and .heb each get their own instance.
template <HexKind kind>
ReadResult ReadHex(Font& set, std::string_view bytes) {
  HexLetters letters;
  return ReadHexFile(set, bytes, kind, letters);
}

// RowsNamed reads these flags to tell which rows take an option, so a row with more or fewer, such
// as u8g2 with its encoding, spells out its own set.
constexpr FormatOptions kWholeFont{.range = true, .comments = true};

// The check of a row that takes every set.
std::string FitsAny(const Font&, const OutputOptions&) { return {}; }

// PageOfWrite and SingleBytePages share this test, so a page that is offered is also one that
// takes effect.
bool IsSingleBytePage(CodePage page) { return page != CodePage::None && page != CodePage::Unicode; }

// A Unicode set with a page to go through; nullopt when it is written as it is.
std::optional<CodePage> PageOfWrite(const Font& font, const OutputOptions& options) {
  // A page of None or Unicode counts as no page, so PageNeeded refuses the set just as when none
  // was given.
  if (!font.IsUnicode() || !options.page || !IsSingleBytePage(*options.page)) return std::nullopt;
  return options.page;
}

// Works on a copy, so the caller's set keeps its Unicode glyphs and can be written in another
// format afterwards. Characters the page lacks are gone from the result; PageNote repeats the move
// to count them.
Font MovedToPage(const Font& font, CodePage page) {
  Font moved = font;
  TakePageMove(moved, page, MoveGlyphsToPage(font, page));
  return moved;
}

// A format indexed by a byte writes a Unicode set as the set moved to the
// page would be written, its UTF-8 helper mapping text through that page.
template <FormatWriter write>
std::string ThroughPage(const Font& font, const OutputOptions& options) {
  if (const std::optional<CodePage> page = PageOfWrite(font, options))
    return write(MovedToPage(font, *page), options);
  // Also reached by a Unicode set without a usable page. The rows with PageNeeded refuse that set
  // in their check; the two C array rows have no check and let their writer take it as it is.
  return write(font, options);
}

// A Unicode set needs its page; the format's own check is of the set moved there.
template <Format format, FormatWriter unfit = FitsAny>
std::string PageNeeded(const Font& font, const OutputOptions& options) {
  if (font.IsUnicode()) {
    const std::optional<CodePage> page = PageOfWrite(font, options);
    if (!page) return PageNeededRefusal(FormatRowOf(format));
    // Checked as it will be written: a set of 300 characters is judged by those that found a code
    // in the page, not by all 300.
    return unfit(MovedToPage(font, *page), options);
  }
  return unfit(font, options);
}

// Order matters where rows share an extension: lookups take the first that fits, so the C array
// rows stand before the other .h and .c rows. A row whose write goes through ThroughPage also sets
// throughPage and wraps its writeCompanion; PageNote goes by the flag, so one without the other
// would report dropped characters wrongly. Pointers to rows are handed out, which holds because
// the array lives as long as the program.
constexpr FormatRow kFormats[] = {
    {.format = Format::Set,
     .family = FileFamily::Set,
     .name = "set file",
     .extension = ".sam",
     .help = "                          .sam        set file\n",
     .readSet = ReadSet,
     .write = WriteSetFile},
    {.format = Format::HexHeh,
     .family = FileFamily::Set,
     .name = "HEX file",
     .extension = ".heh",
     .help = "                          .heh, .heb  HEX file (.DB lines)\n",
     .readSet = ReadHex<HexKind::heh>,
     .write = ThroughPage<WriteHehFile>,
     .unfit = PageNeeded<Format::HexHeh>,
     .flash = FlashData::HexLines,
     .flashName = "HEX",
     .throughPage = true},
    {.format = Format::HexHeb,
     .family = FileFamily::Set,
     .name = "HEX file",
     .extension = ".heb",
     .readSet = ReadHex<HexKind::heb>,
     .write = ThroughPage<WriteHebFile>,
     .unfit = PageNeeded<Format::HexHeb>,
     .flash = FlashData::HexLines,
     .throughPage = true},
    {.format = Format::Bdf,
     .family = FileFamily::Font,
     .name = "BDF",
     .extension = ".bdf",
     .packed = true,
     .shownName = "BDF",
     .help = "                          .bdf        BDF 2.1 font, Unicode encodings; from a\n"
             "                                      BDF or PCF font it keeps the font's\n"
             "                                      FOUNDRY, FAMILY_NAME and COPYRIGHT\n",
     .imported = true,
     .write = WriteBdfFile},
    // The first of its extension: what a .h is without --format.
    {.format = Format::CArrayHeader,
     .family = FileFamily::CFont,
     .name = "C array",
     .extension = ".h",
     .help = "                          .h, .c      C array of the HEX file's bytes (.h with\n"
             "                                      an include guard; .c with a .h beside it\n"
             "                                      that declares the array)\n",
     .readFont = ReadCFont,
     .write = ThroughPage<WriteCArrayHeader>,
     .takes = kWholeFont,
     .flash = FlashData::CArrays,
     .flashName = "C array",
     .throughPage = true},
    {.format = Format::Gfx,
     .family = FileFamily::CFont,
     .name = "GFX",
     .extension = ".h",
     .formatName = "gfx",
     .shownName = "Adafruit GFX",
     .help = "  --format gfx          write the .h as an Adafruit GFX font (GFXfont NAME,\n"
             "                        NAMEBitmaps, NAMEGlyphs) instead of the C array\n",
     .readFont = ReadCFont,
     .write = ThroughPage<WriteGfxFont>,
     .unfit = PageNeeded<Format::Gfx, GfxUnfit>,
     .takes = kWholeFont,
     .flash = FlashData::CArrays,
     .flashName = "GFX",
     .throughPage = true},
    {.format = Format::CArraySource,
     .family = FileFamily::CFont,
     .name = "C array",
     .extension = ".c",
     .shownName = QT_TRANSLATE_NOOP("Editor", "Массив C"),
     .readFont = ReadCFont,
     .write = ThroughPage<WriteCArraySource>,
     .companionExtension = ".h",
     .writeCompanion = ThroughPage<WriteCArrayDeclarations>,
     .takes = kWholeFont,
     .flash = FlashData::CArrays,
     .throughPage = true},
    {.format = Format::Max7219,
     .family = FileFamily::CFont,
     .name = "MAX7219",
     .extension = ".h",
     .formatName = "max7219",
     .shownName = "MAX7219 (MD_MAX72XX)",
     .help = "  --format max7219      write the .h as a font table of MD_MAX72XX (MAX7219 LED\n"
             "                        matrices), for sets of at most 8 rows\n",
     .readFont = ReadCFont,
     .write = ThroughPage<WriteMax7219Font>,
     .unfit = PageNeeded<Format::Max7219, Max7219Unfit>,
     .takes = kWholeFont,
     .flash = FlashData::CArrays,
     .flashName = "MAX7219",
     .throughPage = true},
    {.format = Format::Hd44780,
     .family = FileFamily::CFont,
     .name = "HD44780",
     .extension = ".h",
     .formatName = "hd44780",
     .shownName = "HD44780",
     .help = "  --format hd44780      write the .h as custom characters of an HD44780 LCD\n"
             "                        (createChar), for sets of 5x8 (eight) or 5x10 (four)\n"
             "  --codes LIST          with hd44780: the glyphs to take, in order, as codes\n"
             "                        separated by commas (65,0xC6); default 0, 1, ...\n",
     .write = ThroughPage<WriteHd44780Font>,
     .unfit = PageNeeded<Format::Hd44780, Hd44780Unfit>,
     .takes = {.codes = true, .comments = true},
     .flash = FlashData::CArrays,
     .flashName = "HD44780",
     .throughPage = true},
    {.format = Format::U8g2,
     .family = FileFamily::CFont,
     .name = "u8g2",
     .extension = ".c",
     .formatName = "u8g2",
     .shownName = "u8g2",
     .help = "  --format u8g2         write the .c as a u8g2 font (const uint8_t NAME[]\n"
             "                        U8G2_FONT_SECTION), each glyph under the Unicode\n"
             "                        character it stands for, and NAME.h declaring it\n"
             "  --encoding codes      with u8g2: each glyph under its code instead\n",
     .write = WriteU8g2Font,
     .unfit = U8g2Unfit,
     .companionExtension = ".h",
     .writeCompanion = WriteU8g2Declaration,
     .takes = {.range = true, .encoding = true, .comments = true},
     .flash = FlashData::CArrays,
     .flashName = "u8g2"},
    {.format = Format::U8x8,
     .family = FileFamily::CFont,
     .name = "u8x8",
     .extension = ".c",
     .formatName = "u8x8",
     .shownName = "u8x8",
     .help = "  --format u8x8         write the .c as a u8x8 font of 8x8 tiles (codes as they\n"
             "                        are), for sets of at most 8x8, and NAME.h declaring it\n",
     .write = ThroughPage<WriteU8x8Font>,
     .unfit = PageNeeded<Format::U8x8, U8x8Unfit>,
     .companionExtension = ".h",
     .writeCompanion = ThroughPage<WriteU8x8Declaration>,
     .takes = kWholeFont,
     .flash = FlashData::CArrays,
     .flashName = "u8x8",
     .throughPage = true},
    {.format = Format::Lvgl,
     .family = FileFamily::CFont,
     .name = "LVGL",
     .extension = ".c",
     .formatName = "lvgl",
     .shownName = "LVGL",
     .help = "  --format lvgl         write the .c as an LVGL font (const lv_font_t NAME, one\n"
             "                        bit a dot), each glyph under its Unicode character\n"
             "  --lvgl 8|9            with lvgl: the LVGL it is for (default 9)\n",
     .write = WriteLvglFont,
     .unfit = LvglUnfit,
     .takes = {.range = true, .lvglVersion = true, .comments = true},
     .flash = FlashData::CArrays,
     .flashName = "LVGL 9"},
    // A row of its own, so that the export, which sets no version, writes
    // for LVGL 8 too.
    {.format = Format::Lvgl8,
     .family = FileFamily::CFont,
     .name = "LVGL",
     .extension = ".c",
     .shownName = "LVGL 8",
     .write = WriteLvgl8Font,
     .unfit = LvglUnfit,
     .takes = kWholeFont,
     .flash = FlashData::CArrays,
     .flashName = "LVGL 8"},
    {.format = Format::Pcf,
     .family = FileFamily::Font,
     .name = "PCF",
     .extension = ".pcf",
     .packed = true,
     .imported = true},
    {.format = Format::Otb,
     .family = FileFamily::Font,
     .name = "OpenType bitmap",
     .extension = ".otb",
     .imported = true},
    // ".psfu" is the usual name of a console font with a Unicode table.
    {.format = Format::Psf,
     .family = FileFamily::Font,
     .name = "PSF",
     .extension = ".psf",
     .otherExtension = ".psfu",
     .packed = true,
     .imported = true},
    // Imported as the other bitmap fonts are, so that a code page and a list
    // of characters take from it; read in core, without FreeType.
    {.format = Format::UnifontHex,
     .family = FileFamily::Font,
     .name = "Unifont .hex",
     .extension = ".hex",
     .packed = true,
     .shownName = "GNU Unifont .hex",
     .help = "                          .hex        GNU Unifont .hex, for sets of 8x16 or\n"
             "                                      16x16, each character of the set\n",
     .imported = true,
     .write = WriteUnifontHex,
     .unfit = UnifontHexUnfit},
    // Read by core/fonts, but through the font import, as the fonts beside it.
    {.format = Format::Fon,
     .family = FileFamily::Font,
     .name = "Windows FON",
     .extension = ".fon",
     .imported = true},
    {.format = Format::Fnt,
     .family = FileFamily::Font,
     .name = "Windows FNT",
     .extension = ".fnt",
     .imported = true},
    // Indexed by code as the cells are read and written in reading order.
    {.format = Format::PictureSheet,
     .family = FileFamily::Picture,
     .name = "picture sheet",
     .extension = ".png",
     .shownName = QT_TRANSLATE_NOOP("Editor", "Картинка с глифами"),
     .help = "                          .png        picture sheet (with --sheet): 16 glyphs a\n"
             "                                      row, a dot a black pixel, no dot white,\n"
             "                                      grey (192) gaps of 1 pixel between cells\n"
             "                                      and grey cells past the last code\n",
     .sheet = true,
     .write = ThroughPage<WritePictureSheet>,
     .unfit = PageNeeded<Format::PictureSheet>,
     .throughPage = true},
};

// The name's extension in lower case, and whether a ".gz" followed it.
struct NameEnd {
  std::string extension;  // ".sam"; empty for none
  bool packed = false;
};

// Example: "fonts.d/TERM.PSFU.GZ" has the base "TERM.PSFU.GZ", lowered to "term.psfu.gz"; the
// ".gz" is cut and marked, and the extension is ".psfu". A plain "font.gz" comes out packed with
// an empty extension, which no row has.
NameEnd NameEndOf(std::string_view path) {
  // The directory goes first, or a dot in it would be taken for the extension's: "v1.2/font" has
  // none.
  const size_t slash = path.find_last_of('/');
  std::string base(slash == std::string_view::npos ? path : path.substr(slash + 1));
  // Only A to Z are lowered, by hand, so the result does not depend on the locale and the bytes of
  // a UTF-8 name pass unchanged.
  std::transform(base.begin(), base.end(), base.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  NameEnd end;
  end.packed = base.ends_with(".gz");
  if (end.packed) base.resize(base.size() - 3);
  if (const size_t dot = base.find_last_of('.'); dot != std::string::npos)
    end.extension = base.substr(dot);
  return end;
}

// The extension has to come in lower case with its dot, as NameEndOf gives it. otherExtension is
// tested for null first, since comparing a string with a null pointer is undefined.
bool HasExtension(const FormatRow& row, const std::string& extension) {
  return extension == row.extension || (row.otherExtension && extension == row.otherExtension);
}

// Keeps the order of first appearance, which is the order the lists show. A null item is skipped,
// so callers pass optional fields such as otherExtension or formatName without a test.
void AddOnce(std::vector<std::string>& list, const char* item) {
  if (item && std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

}  // namespace

std::span<const FormatRow> Formats() { return kFormats; }

const FormatRow& FormatRowOf(Format format) {
  for (const FormatRow& row : kFormats)
    if (row.format == format) return row;
  // Each enumerator has a row, so only a value outside the enumeration gets here; a new enumerator
  // without a row would silently act as a set file.
  return kFormats[0];
}

// Goes through the whole table once for each family, which keeps table order inside a family. The
// families are listed by hand: a new one missing here would be absent from InputExtensions and
// OutputExtensions too.
std::vector<const FormatRow*> FormatsByFamily() {
  std::vector<const FormatRow*> rows;
  for (FileFamily family :
       {FileFamily::Set, FileFamily::CFont, FileFamily::Font, FileFamily::Picture})
    for (const FormatRow& row : kFormats)
      if (row.family == family) rows.push_back(&row);
  return rows;
}

const FormatRow* InputFormatOfName(std::string_view path) {
  const NameEnd end = NameEndOf(path);
  // A packed name needs a row that allows it: "a.pcf.gz" finds the PCF row, "a.otb.gz" finds none.
  // A .h is given to the C array row even if it holds a GFX or MAX7219 font; those rows have the
  // same reader, ReadCFont.
  for (const FormatRow& row : kFormats)
    if (row.readable() && HasExtension(row, end.extension) && (!end.packed || row.packed))
      return &row;
  return nullptr;
}

const FormatRow* OutputFormatOfName(std::string_view path, Format chosen) {
  const NameEnd end = NameEndOf(path);
  // A packed name would hold unpacked bytes.
  if (end.packed) return nullptr;
  // The chosen format counts only if the name has its extension. With Gfx chosen, "a.h" gives the
  // GFX row, but "a.c" falls through to the scan and gives the C array's .c row.
  if (const FormatRow& row = FormatRowOf(chosen); row.write && end.extension == row.extension)
    return &row;
  for (const FormatRow& row : kFormats)
    if (row.write && end.extension == row.extension) return &row;
  return nullptr;
}

// The match is exact in case. Rows without a formatName cannot be named this way: "lvgl8" gives
// nullptr, as the Lvgl8 row has none.
const FormatRow* FormatOfFormatName(std::string_view name) {
  for (const FormatRow& row : kFormats)
    if (row.formatName && name == row.formatName) return &row;
  return nullptr;
}

// The rows that read files of the family, or that take an option, named
// (by extension or name) each once in table order.
std::vector<std::string> RowsNamed(const char* FormatRow::*by, FileFamily family) {
  std::vector<std::string> items;
  for (const FormatRow& row : Formats())
    if (row.family == family && row.readable()) AddOnce(items, row.*by);
  return items;
}

// A field that is null in a row adds nothing. Asked for formatName and codes, it gives "hd44780"
// alone; asked for name and range, "LVGL" comes once though two rows bear it.
std::vector<std::string> RowsNamed(const char* FormatRow::*by, bool FormatOptions::*option) {
  std::vector<std::string> items;
  for (const FormatRow& row : Formats())
    if (row.takes.*option) AddOnce(items, row.*by);
  return items;
}

// The separator goes before each item but the first, and last carries its own spaces: one item
// stands alone, two give "a or b", and none an empty string.
std::string ListInWords(const std::vector<std::string>& items, std::string_view last) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i)
    text += (i == 0 ? "" : i + 1 == items.size() ? std::string(last) : ", ") + items[i];
  return text;
}

std::vector<std::string> InputExtensions() {
  std::vector<std::string> extensions;
  for (const FormatRow* row : FormatsByFamily())
    if (row->readable()) {
      AddOnce(extensions, row->extension);
      AddOnce(extensions, row->otherExtension);
    }
  return extensions;
}

// Rows that are only read, such as PCF, drop out, and the formats sharing .h or .c leave one entry
// for each extension.
std::vector<std::string> OutputExtensions() {
  std::vector<std::string> extensions;
  for (const FormatRow* row : FormatsByFamily())
    if (row->write) AddOnce(extensions, row->extension);
  return extensions;
}

// The bitmap fonts come before the C fonts, the reverse of FormatsByFamily, so the families are
// walked here separately. The result begins "*.bdf;*.bdf.gz;*.pcf" and ends "*.h;*.c".
std::string ImportPatterns() {
  std::vector<std::string> patterns;
  for (FileFamily family : {FileFamily::Font, FileFamily::CFont})
    for (const FormatRow& row : kFormats) {
      // C font rows that are only written, such as u8g2, have neither readFont nor imported and
      // are passed over.
      if (row.family != family || (!row.readFont && !row.imported)) continue;
      for (const char* extension : {row.extension, row.otherExtension}) {
        // AddOnce would skip a null too, but the pattern is built before it is called, and a
        // string made from a null pointer is undefined.
        if (!extension) continue;
        AddOnce(patterns, ("*" + std::string(extension)).c_str());
        if (row.packed) AddOnce(patterns, ("*" + std::string(extension) + ".gz").c_str());
      }
    }
  std::string text;
  for (const std::string& pattern : patterns) text += (text.empty() ? "" : ";") + pattern;
  return text;
}

std::string PageNeededRefusal(const FormatRow& row) {
  std::string format = row.name;
  // The word format already stands before the name, so "HEX file" is cut to "HEX". The 5 is the
  // length of the suffix with its space.
  if (format.ends_with(" file")) format.resize(format.size() - 5);
  return InLanguage("формат ", "the format ") + format +
         InLanguage(
             " нумерует символы одним байтом: набор Unicode записывается в нём через "
             "однобайтовую кодовую страницу, добавьте --codepage NAME (--codepage list "
             "перечисляет их)",
             " indexes glyphs by one byte: a Unicode set is written in it through a "
             "single-byte code page; add --codepage NAME (--codepage list names them)");
}

std::vector<CodePage> SingleBytePages() {
  std::vector<CodePage> pages;
  for (CodePage page : CodePages())
    if (IsSingleBytePage(page)) pages.push_back(page);
  return pages;
}

std::string PageNote(const FormatRow& row, const Font& font, const OutputOptions& options) {
  const std::optional<CodePage> page = PageOfWrite(font, options);
  // A row that writes a Unicode set under its own characters, such as u8g2 or BDF, ignores the
  // page, so nothing is dropped and no note is due.
  if (!row.throughPage || !page) return {};
  const int dropped = MoveGlyphsToPage(font, *page).dropped;
  if (dropped == 0) return {};
  return std::string(InLanguage("символов, которых нет в странице ", "characters that ")) +
         CodePageTitle(*page) + InLanguage(", не вошло: ", " lacks are left out: ") +
         std::to_string(dropped);
}

std::string CompanionPath(const std::string& path, const FormatRow& row) {
  if (!row.companionExtension) return {};
  // A dot counts only after the last slash: "out/font.c" gives the stem "out/font", while
  // "v1.2/font" is its own stem, as its dot belongs to the directory.
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  const std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                               ? path.substr(0, dot)
                               : path;
  // The rows with a companion write a .c and the companion is a .h, so the two names differ and
  // the output is not overwritten. The stem keeps the letter case of path.
  return stem + row.companionExtension;
}
