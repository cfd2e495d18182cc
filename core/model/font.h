#pragma once
// The font: its sizes, byte layout, code page, metrics and dots, and what
// names it; what a set file holds and every format reads or writes. Plain
// data only, so that the formats and the converter run without any window.

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/glyph_store.h"
#include "text/code_page.h"

// The codes of a single-byte page.
constexpr int kMaxGlyphs = 256;
// The glyphs of a Unicode set.
constexpr int kMaxUnicodeGlyphs = 65536;
constexpr int kMinSide = 3;
constexpr int kMinGlyphCount = 4;

enum class Orientation : char { V = 'V', G = 'G' };
enum class ByteOrder : char { L = 'L', H = 'H' };
enum class BitOrder : char { S = 'S', R = 'R' };
enum class HexKind { heh, heb };

struct LayoutMode {
  Orientation orientation = Orientation::V;
  ByteOrder byteOrder = ByteOrder::L;
  BitOrder bitOrder = BitOrder::S;
  HexKind hexKind = HexKind::heh;

  bool operator==(const LayoutMode&) const = default;
};

// "heh" or "heb".
const char* HexKindText(HexKind kind);

// A font as the font dialog returns it, without any toolkit type.
struct ChosenFont {
  std::string face;   // family name, UTF-8
  int pointSize = 8;  // size in points; used when pixelSize is 0
  int pixelSize = 0;  // size in pixels; wins over pointSize when > 0
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  uint32_t colour = 0x000000;  // 0xRRGGBB
  // A font file by path (UTF-8), drawn by FreeType as the converter's
  // --font-file draws it; empty for an installed font. face names it then.
  std::string file;

  bool operator==(const ChosenFont&) const = default;
};

// The font: what a set file holds and every file format reads or writes.
// The formats, the converter, the fill and the import see only this.
//
// FontShape is its sizes, layout and code page, small enough for an undo
// step to keep as a value; the metrics and the dots are kept only when a
// step changes them.
struct FontShape {
  int X = 5;  // dots across
  int Y = 7;  // dots down
  // Glyphs in the set ("KS" as the mode line names it): 1..256, or up to
  // 65,536 in a Unicode set.
  int KS = 256;
  LayoutMode Layout;  // byte layout and HEX kind
  // What the codes stand for; Windows-1251 is what every code meant before
  // a set had a page, and what a file without one means.
  CodePage Codes = CodePage::Windows1251;

  bool IsUnicode() const { return Codes == CodePage::Unicode; }
  bool operator==(const FontShape&) const = default;
};

// Where text stands on a line and how far each glyph moves it on. 0 is the
// default, which follows the size: the baseline under the last row (no
// descent), every advance X. So a set without metrics keeps none through
// any change of X or Y.
struct FontMetrics {
  int Ascent = 0;  // rows above the baseline, 1..Y
  // The cell's column where the pen stands; each width is an advance from
  // there. 0, the cell's left edge, unless a font's ink starts left of it.
  int Origin = 0;
  // Advance in columns, 1..X, of each glyph of the store; kZeroWidth for a
  // glyph that leaves the pen where it is (a combining mark).
  SharedVector<uint8_t> Widths = SharedVector<uint8_t>(kMaxGlyphs);
  // No width reaches it, so a set without one keeps its bytes.
  static constexpr uint8_t kZeroWidth = 255;

  // For a font of y rows and x columns: a value of the size itself or
  // outside it is the default.
  void SetAscent(int a, int y) { Ascent = a > 0 && a < y ? a : 0; }
  // A column outside 0..x-1 is the default.
  void SetOrigin(int o, int x) { Origin = o > 0 && o < x ? o : 0; }
  void SetWidth(int g, int w, int x) {
    if (g < 0 || static_cast<std::size_t>(g) >= Widths.size()) return;
    Widths.Set(static_cast<std::size_t>(g), w > 0 && w < x ? static_cast<uint8_t>(w) : 0);
  }
  // Glyph g leaves the pen where it is: its width is 0.
  void SetZeroWidth(int g) {
    if (g >= 0 && static_cast<std::size_t>(g) < Widths.size())
      Widths.Set(static_cast<std::size_t>(g), kZeroWidth);
  }
  bool operator==(const FontMetrics&) const = default;
};

// A flag for each code of a single-byte page.
using CodeFlags = std::bitset<kMaxGlyphs>;

// A set of a single-byte page holds codes 0..KS-1, glyph g standing for
// code g, and a store of 256 glyphs whatever KS is, so that a smaller count
// never discards dots. A Unicode set holds KS glyphs keyed by the
// characters of Chars, ascending without repeats, and a store of at least
// 256 glyphs (those from KS on blank and standing for nothing).
//
// A code of a single-byte set may be absent: the font it was imported or
// filled from had no character for it. An absent code keeps its place (the
// outputs indexed by code write it blank) but stands for no character:
// CharacterOf answers nullopt and GlyphOf -1, so that the outputs that list
// their characters, the text preview and a move into Unicode leave it out as
// they leave out a character a Unicode set lacks. Storing the grid into it
// or clearing it makes it present. A Unicode set has no absent codes.
struct Font : FontShape {
  FontMetrics Metrics;
  GlyphStore GlyphSet{};
  // The character of each glyph of a Unicode set; empty for any other.
  SharedVector<char32_t> Chars;
  // The absent codes of a single-byte set; none in a Unicode set.
  CodeFlags Absent;

  // Every dot of every glyph becomes 0, and every code present.
  void ClearGlyphSet() {
    GlyphSet = GlyphStore(GlyphSet.size());
    Absent.reset();
  }
  bool IsOutsideSet(int n) const { return n >= KS; }
  // Code g of a single-byte set is absent.
  bool IsAbsent(int g) const {
    return !IsUnicode() && g >= 0 && g < kMaxGlyphs && Absent[static_cast<std::size_t>(g)];
  }
  // The absent codes among 0..KS-1.
  CodeFlags AbsentCodes() const;
  // Glyph g's dots as an output indexed by code writes them: blank for an
  // absent code, whatever the store keeps.
  const DotMatrix& OutputDots(int g) const;
  // The character glyph g stands for; nullopt for none (an absent code).
  std::optional<char32_t> CharacterOf(int g) const;
  // The glyph that stands for c; -1 when the set has none (or its code is absent).
  int GlyphOf(char32_t c) const;
  // Whether a byte a firmware sends as it is ("\xB0") draws a glyph: in a
  // set of a single-byte page the glyph of that code, in a Unicode set the
  // character of that code in Latin-1, as the libraries' one-byte text takes it.
  bool HasCode(int code) const;
  // The set becomes a Unicode set of these characters (ascending, without
  // repeats), every glyph blank.
  void MakeUnicode(std::vector<char32_t> chars);
  // Blank glyphs of width X for the characters a Unicode set lacks, in any
  // order, repeats once; the glyphs it has keep their dots and widths.
  // Returns how many were added: none to a set of another page, and -1,
  // the set unchanged, when it would pass kMaxUnicodeGlyphs.
  int AddCharacters(std::vector<char32_t> chars);
  // Glyph g of a Unicode set leaves it.
  void RemoveGlyph(int g);
  // The rows above the baseline, 1..Y.
  int Ascent() const;
  // Glyph g's advance in columns, 1..X, or 0 for a zero width.
  int Width(int g) const;
  // The pen's column in the cell, 0..X-1.
  int Origin() const;
  // A value of the size itself (Y, X) or outside it is the default.
  void SetAscent(int a);
  void SetWidth(int g, int w);
  void SetOrigin(int o);
  // A baseline, or a width of one of glyphs 0..KS-1, that is not the default.
  bool HasMetrics() const;
  // After a change of X or Y: what no longer fits becomes the default.
  void KeepMetricsWithinSize();
  bool operator==(const Font&) const = default;
};

// What a BDF or PCF font names itself, its properties' values as they are
// (a BDF's doubled quotes undone); each empty when the font does not say.
// A BDF export writes them; a set file does not keep them, since it was
// not made to carry a font's origin.
struct FontNames {
  std::string foundry;
  std::string family;
  std::string copyright;

  bool operator==(const FontNames&) const = default;
};

// The codes first..last of a set that an output holds.
struct CodeRange {
  int first = 0;
  int last = 0;
  int Count() const { return last - first + 1; }
  bool operator==(const CodeRange&) const = default;
};
// Codes 0..KS-1.
inline CodeRange WholeSet(const FontShape& font) { return {0, font.KS - 1}; }

// The smallest box of columns and rows holding every lit dot of the x by y
// region; width and height 0 for a glyph without ink.
struct InkBox {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const InkBox&) const = default;
};
InkBox InkBoxOf(const DotMatrix& dots, int x, int y);

// Row r of the x by y region as a mask, column c in bit c, found without a
// branch on a dot (a font of random dots would mispredict half of them).
using RowMasks = std::array<DotMatrix::Column, kMaxDots>;
RowMasks RowMasksOf(const DotMatrix& dots, int x, int y);
// Byte i bit j of an 8 x 8 block of dots becomes byte j bit i.
uint64_t FlipDiagonal(uint64_t block);
// Bit c of rows[r] is dot (c, r), for c < x and r < y; the rest blank.
DotMatrix DotsOfRowMasks(const RowMasks& rows, int x, int y);
// The ink box of y rows given as masks.
InkBox InkBoxOf(const RowMasks& rows, int y);

// X "x" Y "_" KS, as "5x7_256": the size part of the mode line and of the
// proposed file names.
std::string SizeName(const FontShape& font);
// X "x" Y "_" KS "_" the three layout letters "." kind, as "5x7_256_VLS.heh".
std::string ComposeModeName(const FontShape& font);
// The three layout letters, as "VLS".
std::string LayoutLetters(const LayoutMode& mode);
// The switch a layout letter names, upper case only; nullopt for any other.
std::optional<Orientation> OrientationOfLetter(char letter);
std::optional<ByteOrder> ByteOrderOfLetter(char letter);
std::optional<BitOrder> BitOrderOfLetter(char letter);
// "VLS" and the like: exactly three letters, one for each switch, in order.
// The kind is heh.
std::optional<LayoutMode> LayoutOfLetters(std::string_view letters);
