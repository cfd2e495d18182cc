#pragma once
// A bitmap font as the font readers deliver it, and how it becomes a set:
// the font's cell becomes X by Y, and code c of the set (Windows-1251) takes
// the glyph of the character that c stands for.
#include <cstdint>
#include <string>
#include <vector>

#include "workspace.h"

struct FontGlyph {
  // The characters this glyph stands for; a PSF glyph may stand for several.
  std::vector<char32_t> characters;
  // Where the bitmap's top-left dot lands in the cell; may lie outside it.
  int column = 0;
  int row = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> dots;  // width x height, row by row from the top, 0 or 1
  // How far the glyph moves the pen, counted from the cell's left edge; 0
  // when the font does not say.
  int advance = 0;
};

struct BitmapFont {
  int cellWidth = 0;
  int cellHeight = 0;
  // A font that says nothing of its characters: glyph i goes to code i.
  bool byIndex = false;
  // The cell's rows above the baseline; 0 when the font has no baseline.
  int ascent = 0;
  std::vector<FontGlyph> glyphs;
};

// What an import produced; the Workspace is not part of it, so a refused
// font cannot have touched it.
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
  FontMetrics metrics;  // the baseline and the advances, in the cell
  GlyphStore glyphs{};
  int droppedDots = 0;   // lit dots of used glyphs outside the cell, each glyph once
  int missingCodes = 0;  // codes with a character that the font lacks
  // The sizes in pixels the font comes in (one for most formats), those of
  // them whose cell fits 3..32 with their cells (what an editor offers to
  // choose from), and the one taken.
  std::vector<int> strikeSizes;
  std::vector<StrikeCell> fittingStrikeCells;
  int strikeSize = 0;

  // The pixel sizes of fittingStrikeCells.
  std::vector<int> FittingStrikeSizes() const {
    std::vector<int> sizes;
    for (const StrikeCell& cell : fittingStrikeCells) sizes.push_back(cell.pixels);
    return sizes;
  }
};

// "шрифт 40x48: больше 32x32" and the like; empty when the cell fits 3..32.
std::string CellRefusal(int width, int height);

// Places the font's glyphs into a 256-code set. Refused (message without the
// file name) when the cell does not fit.
FontImport PlaceFont(const BitmapFont& font);

// X, Y, KS = 256, the metrics and all the dots from an accepted import;
// nothing else.
// ASSUMPTION: import.accepted.
void ApplyFontImport(Font& font, const FontImport& import);

// What to tell the user after an accepted import: "обрезано точек: N" and
// the codes without a character, each only when not zero; empty when none.
std::string FontImportNotes(const FontImport& import);
