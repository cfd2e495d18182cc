#pragma once
// What a command changed, so that each view repaints only what it shows of
// that and in its own fixed order.

#include <bitset>
#include <optional>
#include <string>

#include "document_delta.h"
#include "workspace.h"

// What a command or an undo step changed in the model, found from the
// document before and after it (a DocumentDelta), never set by hand: a view
// that follows these follows every command, later ones included.
struct ModelFacts {
  std::bitset<kMaxGlyphs> glyphs;  // glyphs whose dots changed
  bool gridDots = false;           // the EditMatrix
  bool shape = false;              // X, Y, KS or the layout
  bool session = false;            // the current glyph, the armed store, copy mode
  bool view = false;               // the browse row, the highlight, the mode line
  bool source = false;             // where the set came from

  // Everything may have changed: the views show the model anew.
  static ModelFacts All();
  static ModelFacts Of(const DocumentDelta& step);
  bool Any() const { return glyphs.any() || gridDots || shape || session || view || source; }
  ModelFacts& operator|=(const ModelFacts& later);
};

struct Change {
  // The model facts of the whole command; empty in the parts a command
  // shows before it ends (Publish).
  ModelFacts facts;

  // The information panel and the glyph-count field: the texts to show, as
  // typed where the command took them from a field. Unset ones stay.
  std::optional<std::string> widthText, heightText, countText, countFieldText;
  bool clearCountField = false;
  bool enableCountField = false;
  // The new-set window's fields take X, Y and KS.
  bool newSetFields = false;
  // A field of the new-set window to clear: 0 X, 1 Y, 2 count.
  std::optional<int> clearNewSetField;
  bool closeNewSet = false;
  bool modeLine = false;

  // The grid's lines are drawn again at X by Y; every cell, or one, repaints.
  bool grid = false;
  bool cells = false;
  std::optional<Cell> oneCell;
  bool handCursor = false;
  // The pointer's shape tracing wants the keys (Enter, Esc).
  bool focusKeySink = false;

  bool browse = false;      // the browse window is drawn again
  bool table = false;       // the table is drawn again, empty
  bool thumbnails = false;  // every thumbnail of the table repaints
  // Glyph stored: its thumbnail in the table and the browse window.
  std::optional<int> storedGlyph;

  // A glyph selected in the browse window or the table.
  struct Selection {
    int previous = 0;             // the highlight before
    bool unmarkPrevious = false;  // it was in the browse window's row
    int entry = 0;                // 0..15 in the browse window
    bool loadsGrid = false;       // the grid shows the selected glyph
  };
  std::optional<Selection> selection;

  bool toolFrames = false;              // the palette marks ActiveTool
  std::optional<bool> copyIndicatorOn;  // red while copying, else white
  bool enableEditing = false;           // grid, table, browse, buttons, tools
  bool enableMainWindow = false;
  bool loadFileName = false;  // LoadFileName is shown

  bool browseThumbnails = false;  // every thumbnail of the browse window repaints
  // The whole document may differ (an undo or a redo): every window shows it
  // anew, whatever it draws from the document.
  bool document = false;
  // The document is now this file as just loaded or saved, or a new set
  // never saved (empty): the history counts it as unmodified from here.
  std::optional<std::string> documentFile;

  // Folds a later change into this one.
  Change& operator|=(const Change& later);
};
