#pragma once
// A bitmap font as the font readers deliver it, and how it becomes a set:
// the font's cell becomes X by Y, and code c of the set takes the glyph of
// the character c stands for in the set's code page, or the font's glyph of
// code c where the codes are the font's own.
#include <bitset>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/font.h"
#include "text/code_page.h"

struct FontGlyph {
  // The characters this glyph stands for; a PSF glyph may stand for several.
  std::vector<char32_t> characters;
  // The font's own codes of the glyph: its encoding's, its Unicode values,
  // or its place in a font of no character set.
  std::vector<uint32_t> codes;
  // Where the bitmap's top-left dot lands in the cell; may lie outside it.
  int column = 0;
  int row = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> dots;  // width x height, row by row from the top, 0 or 1
  // How far the glyph moves the pen, counted from the cell's left edge (the
  // pen stands at BitmapFont::origin, so origin itself is no move at all);
  // kNoAdvance when the font does not say.
  static constexpr int kNoAdvance = std::numeric_limits<int>::min();
  int advance = kNoAdvance;
};

struct BitmapFont {
  int cellWidth = 0;
  int cellHeight = 0;
  // What the font's codes stand for: Unicode (nullopt) or a code page;
  // CodePage::None for a font that names no character set.
  std::optional<CodePage> ownPage;
  // For a font of CodePage::None: why ("в шрифте не указана кодировка").
  std::string whyOwnCodes;
  // The cell's rows above the baseline; 0 when the font has no baseline.
  int ascent = 0;
  // The cell's column where the pen stands: a cell that reaches left of the
  // pen starts further left.
  int origin = 0;
  std::vector<FontGlyph> glyphs;
  FontNames names;
  // Characters of the font that the reader left out of `glyphs`, as no code
  // of the set takes them.
  int charactersNotRead = 0;
};

// Which code of the set each glyph of a font takes.
struct ImportCodes {
  // Not an aggregate, so that {page} and {page, fontsOwn} need no list.
  ImportCodes(CodePage page_ = CodePage::Windows1251, bool fontsOwn_ = false,
              std::vector<char32_t> chars_ = {})
      : page(page_), fontsOwn(fontsOwn_), chars(std::move(chars_)) {}

  // The set's code page: a glyph goes to the code of its character there.
  CodePage page = CodePage::Windows1251;
  // Instead: code n takes the font's glyph of code n, and the set takes the
  // font's code page.
  bool fontsOwn = false;
  // Into a Unicode set: only these characters (ascending, without repeats);
  // empty takes every character of the font.
  std::vector<char32_t> chars;
};

// How an import places glyphs. By the font's own codes when they are asked
// for, when the font names no character set, and into a set of page none,
// whose codes stand for no character to look up.
struct Placement {
  bool byOwnCodes = false;
  CodePage page = CodePage::Windows1251;  // the set's after the import
  // A Unicode set's list of characters to take; null or empty for all.
  const std::vector<char32_t>* only = nullptr;

  // Whether the set takes a glyph of font code `code` standing for `character`.
  bool Takes(uint32_t code, std::optional<char32_t> character) const;

  // The set's code of a glyph of font code `code` standing for `character`.
  std::optional<uint8_t> CodeOf(uint32_t code, std::optional<char32_t> character) const {
    if (byOwnCodes) return code < kMaxGlyphs ? std::optional<uint8_t>(code) : std::nullopt;
    return character ? UnicodeToCode(page, *character) : std::nullopt;
  }
};

// nullopt when the font's own codes are asked of a font in Unicode.
std::optional<Placement> PlacementOf(const std::optional<CodePage>& ownPage,
                                     const ImportCodes& codes);

// "шрифт в Unicode: своей кодовой страницы у него нет".
std::string NoOwnPageRefusal();

// A size of a font and the cell its glyphs take at that size.
struct StrikeCell {
  int pixels = 0;
  int width = 0;
  int height = 0;
  bool operator==(const StrikeCell&) const = default;
};

struct FontImport {
  bool accepted = false;
  std::string message;  // when refused: the file and the reason, Russian
  int X = 0;
  int Y = 0;
  int KS = kMaxGlyphs;
  // The byte layout a firmware C array was written in; none for a font file.
  std::optional<LayoutMode> layout;
  FontMetrics metrics;  // the baseline and the advances, in the cell
  GlyphStore glyphs{};
  int droppedDots = 0;   // lit dots of used glyphs outside the cell, each glyph once
  // Of them, the set's glyphs that lost dots and how many each, in order.
  std::vector<std::pair<int, int>> droppedByGlyph;
  int missingCodes = 0;  // codes with a character that the font lacks
  std::bitset<kMaxGlyphs> missingCodeSet;  // which they are
  // A Unicode set: the character of each glyph, ascending (KS of them), and
  // the characters of ImportCodes::chars that the font lacks.
  std::vector<char32_t> chars;
  std::vector<char32_t> missingChars;
  // Characters of a font in Unicode that no code of a single-byte set took:
  // a Unicode set would have kept them.
  int charactersLeftOut = 0;
  // When refused as no glyph took a code of the set: why, without the file
  // or the converter's way out (the editor has offered its own).
  std::string nothingPlaced;
  CodePage codePage = CodePage::Windows1251;  // the set's
  // The font's own page (as BitmapFont::ownPage) and, for CodePage::None,
  // why its codes were taken as they are.
  std::optional<CodePage> fontPage;
  std::string whyOwnCodes;
  // For the editor's SetSource and a BDF output; not applied to the Font.
  FontNames names;
  // The sizes in pixels the font comes in (one for most formats), those of
  // them whose cell fits 3..64 with their cells (what an editor offers to
  // choose from), and the one taken.
  std::vector<int> strikeSizes;
  std::vector<StrikeCell> fittingStrikeCells;
  int strikeSize = 0;
  // How the reader took the font, when the user should know (a threshold).
  std::string note;
  // A C font's bits a pixel; of more than one, its dots are those of
  // CFontOptions::threshold.
  int bitsPerPixel = 1;

  // The pixel sizes of fittingStrikeCells.
  std::vector<int> FittingStrikeSizes() const {
    std::vector<int> sizes;
    for (const StrikeCell& cell : fittingStrikeCells) sizes.push_back(cell.pixels);
    return sizes;
  }
};

// "шрифт 40x48: больше 64x64" and the like; empty when the cell fits 3..64.
std::string CellRefusal(int width, int height);

// Places the font's glyphs into a 256-code set, or into a Unicode set of
// every character of the font (or of ImportCodes::chars) that it has. The
// set's cell is the font's, from the pen on, widened to the ink of every
// glyph placed when that fits kMaxDots both ways; else that ink with the
// advances and the baseline alone, when it fits; else ink outside the
// font's cell is dropped. Each width is the glyph's advance from the pen.
// Refused (message without the file name) when the cell does not fit, the
// font has no page of its own to take, or a Unicode set would hold no glyph
// or more than 65,536.
FontImport PlaceFont(const BitmapFont& font, const ImportCodes& codes = {});

// X, Y, KS (256 but for a firmware font or a Unicode set), the metrics, the
// code page, a Unicode set's characters, the layout of a C array, all the
// dots and the missing codes, which become absent, from an accepted import;
// nothing else.
// ASSUMPTION: import.accepted.
void ApplyFontImport(Font& font, const FontImport& import);

// "U+0400-U+040F, U+0451": the first eight runs of a sorted list, then "...".
std::string CharRanges(std::span<const char32_t> sorted);

// "в шрифте 65537 глифов: в наборе Unicode их не больше 65536".
std::string TooManyGlyphsRefusal(size_t count);

// "0x00-0x1F, 0x98": the runs of codes, the first eight of them, then "...".
std::string CodeRanges(const std::bitset<kMaxGlyphs>& codes);

// What to tell the user after an accepted import: "обрезано точек: N" with
// the first glyphs that lost them ("0x57: 3", "U+0057: 3"), the
// codes without a character (or the listed characters the font lacks),
// each only when not zero, and why the codes are
// the font's own when the font names no character set; empty when none.
std::string FontImportNotes(const FontImport& import);
