#pragma once
// The one editing state of the program. The editor's commands change it and
// every window reads it; nothing else passes between windows. Plain data only, so
// the file formats and the byte layout run without any window.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/code_page.h"

constexpr int kMaxGlyphs = 256;
constexpr int kMaxDots = 32;
constexpr int kMinSide = 3;
constexpr int kMinGlyphCount = 4;

// [column][row]; column 0 is the left column, row 0 the top row. 0 or 1.
using DotMatrix = std::array<std::array<uint8_t, kMaxDots>, kMaxDots>;
// [glyph][column][row]: always 256 glyphs of 32 x 32, whatever X, Y and KS
// are, so that shrinking the size or the count never discards dots.
using GlyphStore = std::array<DotMatrix, kMaxGlyphs>;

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

enum class Tool { None, Point, Line, Rectangle, FilledRectangle, Ellipse, FilledEllipse };
enum class ShapeStage { Idle, Tracking, Fixed };

struct Cell {
  int column = 0;
  int row = 0;
  bool operator==(const Cell&) const = default;
};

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

  bool operator==(const ChosenFont&) const = default;
};

// The font: what a set file holds and every file format reads or writes.
// The formats, the converter, the fill and the import see only this.
//
// FontShape is its sizes, layout and code page, small enough for an undo
// step to keep as a value; the metrics and the dots are kept only when a
// step changes them.
struct FontShape {
  int X = 5;          // dots across
  int Y = 7;          // dots down
  int KS = 256;       // glyphs in the set ("KS" as the mode line names it)
  LayoutMode Layout;  // byte layout and HEX kind
  // What the codes stand for; Windows-1251 is what every code meant before
  // a set had a page, and what a file without one means.
  CodePage Codes = CodePage::Windows1251;

  bool operator==(const FontShape&) const = default;
};

// Where text stands on a line and how far each glyph moves it on. 0 is the
// default, which follows the size: the baseline under the last row (no
// descent), every advance X. So a set without metrics keeps none through
// any change of X or Y.
struct FontMetrics {
  int Ascent = 0;                            // rows above the baseline, 1..Y
  std::array<uint8_t, kMaxGlyphs> Widths{};  // advance in columns, 1..X

  // For a font of y rows and x columns: a value of the size itself or
  // outside it is the default.
  void SetAscent(int a, int y) { Ascent = a > 0 && a < y ? a : 0; }
  void SetWidth(int g, int w, int x) {
    if (g < 0 || g >= kMaxGlyphs) return;
    Widths[static_cast<std::size_t>(g)] = w > 0 && w < x ? static_cast<uint8_t>(w) : 0;
  }
  bool operator==(const FontMetrics&) const = default;
};

struct Font : FontShape {
  FontMetrics Metrics;
  // [glyph][column][row]: always 256 glyphs of 32 x 32, whatever X, Y and
  // KS are, so that shrinking the size or the count never discards dots.
  GlyphStore GlyphSet{};

  // Every dot of all 256 glyphs becomes 0.
  void ClearGlyphSet() { GlyphSet = GlyphStore{}; }
  bool IsOutsideSet(int n) const { return n >= KS; }
  // The rows above the baseline, 1..Y.
  int Ascent() const;
  // Glyph g's advance in columns, 1..X.
  int Width(int g) const;
  // A value of the size itself (Y, X) or outside it is the default.
  void SetAscent(int a);
  void SetWidth(int g, int w);
  // A baseline, or a width of one of glyphs 0..KS-1, that is not the default.
  bool HasMetrics() const;
  // After a change of X or Y: what no longer fits becomes the default.
  void KeepMetricsWithinSize();
  bool operator==(const Font&) const = default;
};

// The editing session: the glyph on the grid and where a store writes it.
struct EditSession {
  DotMatrix EditMatrix{};   // the edited dots, stored by "Сохранить"
  int CurrentGlyph = 0;     // where a store writes
  bool StoreArmed = false;  // a glyph has been selected since the set began
  bool CopyMode = false;    // the grid holds a copy source

  bool operator==(const EditSession&) const = default;
};

// The drawing tool and the shape it traces, not yet merged: no undo step.
struct ToolState {
  Tool ActiveTool = Tool::None;
  ShapeStage Stage = ShapeStage::Idle;
  Cell HoverCell;             // the cell under the pointer
  Cell AnchorCell;            // where the shape started
  DotMatrix OverlayMatrix{};  // the shape being traced

  bool operator==(const ToolState&) const = default;
};

// What the table, the browse window and the mode line show of the set.
struct ViewMarks {
  int BrowseRow = 0;     // the table row the browse window lists
  int HighlightRow = 0;  // the row and glyph marked green
  int HighlightGlyph = 0;
  // The mode line; composed by the new set, the loads and the settings
  // window's "Закрыть" only, so after X+ it still names the old size.
  std::string ModeName = "5x7_256_VLS.heh";

  bool operator==(const ViewMarks&) const = default;
};

// The information panel's texts of X, Y and KS: as typed where the new-set
// window or the count field gave them ("05" stays "05"), otherwise the
// numbers. Not the set's sizes (those are in FontShape) and no undo step.
struct PanelTexts {
  std::string Width = "5";
  std::string Height = "7";
  std::string Count = "256";

  bool operator==(const PanelTexts&) const = default;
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

// Where the set came from.
struct SetSource {
  bool FromSystemFont = false;                // a change of KS renders the font again
  ChosenFont Chosen;                          // the font chosen last in the new-set window
  std::array<std::string, 3> HexFileLetters;  // empty until the first HEX import
  FontNames Names;                            // of the font imported, until the set is replaced

  bool operator==(const SetSource&) const = default;
};

// The files of the session (paths are UTF-8); no undo step.
struct FileNames {
  std::string LoadFileName;
  std::string SaveFileName;

  bool operator==(const FileNames&) const = default;
};

// The one editing state of the program, the owner of its parts. The
// editor's commands change it and every window reads it; nothing else
// passes between windows. Plain data only, so the file formats and the byte
// layout run without any window. The undo history covers font, edit, view
// and source (document_delta.h); not the tool, the panel texts or the files.
struct Workspace {
  Font font;
  EditSession edit;
  ToolState tool;
  ViewMarks view;
  PanelTexts panel;
  SetSource source;
  FileNames files;

  // The X by Y region of glyph g into the EditMatrix; the rest stays.
  void LoadGlyph(int g);
  // The X by Y region of the EditMatrix into glyph CurrentGlyph; the rest stays.
  void StoreGlyph();
  void SetDot(int c, int r, int value);

  // Every member: lets tests and fuzz targets prove that a refused file
  // changed nothing, without a list of members that could fall behind.
  bool operator==(const Workspace&) const = default;
};

// X "x" Y "_" KS, as "5x7_256": the size part of the mode line and of the
// proposed file names.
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
using RowMasks = std::array<uint32_t, kMaxDots>;
RowMasks RowMasksOf(const DotMatrix& dots, int x, int y);
// The ink box of y rows given as masks.
InkBox InkBoxOf(const RowMasks& rows, int y);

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
