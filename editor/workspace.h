#pragma once
// The one editing state of the program, the owner of its parts: the font
// (model/font.h) and the editing session around it. The editor's commands
// change it and every window reads it; nothing else passes between windows.
// Plain data only, so that the commands run without any window.

#include <array>
#include <string>

#include "model/font.h"
#include "model/glyph_transform.h"

enum class Tool { None, Point, Line, Rectangle, FilledRectangle, Ellipse, FilledEllipse };
enum class ShapeStage { Idle, Tracking, Fixed };

struct Cell {
  int column = 0;
  int row = 0;
  bool operator==(const Cell&) const = default;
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

// The undo history covers font, edit, view and source (document_delta.h);
// not the tool, the panel texts or the files.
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
  // The X by Y region of the EditMatrix into glyph CurrentGlyph, which is
  // then present (Font::Absent); the rest stays.
  void StoreGlyph();
  void SetDot(int c, int r, int value);

  // Every member: lets tests prove that a command changed nothing it should
  // not, without a list of members that could fall behind.
  bool operator==(const Workspace&) const = default;
};

// The grid holds dots within X by Y that glyph CurrentGlyph does not: a
// store would change the set.
bool GridDiffersFromGlyph(const Workspace& ws);

// The EditMatrix only, within X by Y.
void TransformEditMatrix(Workspace& ws, GlyphTransform transform);
// Glyphs 0 .. KS - 1 (TransformSet) and the EditMatrix, all within X by Y.
// Nothing changes where TransformApplies is false.
void TransformWholeSet(Workspace& ws, GlyphTransform transform);
