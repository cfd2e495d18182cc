#pragma once
// What a command or an undo step did to the model. Each window turns that
// into its own repaints, in its own fixed order; nothing here names a
// widget.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document_delta.h"
#include "workspace.h"

// Which glyphs of a set of up to 65,536 changed: every one, or a sorted
// list. A list, not a bitmap, so that a one-glyph change costs one entry,
// not a pass over every glyph there could be.
class GlyphMarks {
 public:
  GlyphMarks() = default;
  // ASSUMPTION: ascending.
  explicit GlyphMarks(std::vector<int> sorted);
  void set(int g);
  void set() {  // every glyph
    m_all = true;
    m_list.clear();
  }
  bool all() const { return m_all; }
  bool any() const { return m_all || !m_list.empty(); }
  bool none() const { return !any(); }
  bool test(int g) const;
  // Every glyph counts as kMaxUnicodeGlyphs.
  int count() const { return m_all ? kMaxUnicodeGlyphs : static_cast<int>(m_list.size()); }
  // The glyphs marked, ascending; empty when all() is.
  const std::vector<int>& list() const { return m_list; }
  GlyphMarks& operator|=(const GlyphMarks& later);
  bool operator==(const GlyphMarks&) const = default;

 private:
  bool m_all = false;
  std::vector<int> m_list;
};

// What differs in the model after a command or an undo step, found by
// comparing it with the model before (the document by its DocumentDelta,
// the tool and the panel texts by value), never set by hand: a view that
// follows these follows every command, later ones included.
struct ModelFacts {
  GlyphMarks glyphs;      // glyphs whose dots changed
  bool gridDots = false;  // the EditMatrix
  // The one EditMatrix cell within X by Y that changed, when only one did.
  std::optional<Cell> oneGridCell;
  bool sizes = false;        // X or Y
  bool shape = false;        // X, Y, KS, the layout or the code page
  bool keys = false;         // which glyphs the set holds (a Unicode set's characters)
  bool codePage = false;     // what the codes stand for
  bool metrics = false;      // the baseline or a width
  bool session = false;      // the current glyph, the armed store, copy mode
  bool copyStarted = false;  // copy mode went on
  bool view = false;         // the browse row, the highlight, the mode line
  bool source = false;       // where the set came from
  bool tool = false;         // the active tool
  bool traced = false;       // the dots of the shape being traced
  bool panel = false;        // the information panel's texts
  bool available = false;    // the set became available for editing
  bool file = false;         // the file the set stands for (its name in the title)

  // Everything may have changed: the views show the model anew.
  static ModelFacts All();
  static ModelFacts Of(const DocumentDelta& step, int x, int y);
  // More than dots changed (of glyphs or of the grid).
  bool MoreThanDots() const { return shape || metrics || session || view || source; }
  bool Any() const;
  ModelFacts& operator|=(const ModelFacts& later);
  bool operator==(const ModelFacts&) const = default;
};

// A glyph chosen in the browse window or the table, with the model's marks
// as they were before the choice.
struct GlyphChoice {
  int previous = 0;            // HighlightGlyph before
  bool previousInRow = false;  // it was in the row the browse window lists now
  int entry = 0;               // 0..15 in that row
  bool loadsGrid = false;      // the EditMatrix took the chosen glyph
  bool rowChosen = false;      // chosen in the table: BrowseRow was set too
};

// A command's report: the facts, and what happened where the facts alone
// cannot tell it (a load of a set equal to the one shown still starts its
// views over; a store of an unchanged glyph still shows it stored).
struct Change {
  // Empty in the parts a command shows before it ends (Publish).
  ModelFacts facts;

  bool newSet = false;                // a new set was made (the panel shows it as typed)
  bool loaded = false;                // the font came whole from a file: set, HEX or font
  bool loadDeclined = false;          // a set file's format declined: the set stays, shown anew
  bool countEntered = false;          // KS taken from the count field
  bool filled = false;                // the glyphs were rendered from the chosen font
  bool refreshed = false;             // the set's thumbnails asked for anew
  bool restored = false;              // an undo or a redo
  bool fileChosen = false;            // LoadFileName took the file to be loaded
  bool shapeTraced = false;           // the shape was traced to the pointer
  std::optional<int> storedGlyph;     // the grid was stored into this glyph
  std::optional<GlyphChoice> choice;  // a glyph was chosen
  // The document is now this file as just loaded or saved, or a new set
  // never saved (empty): the history counts it as unmodified from here.
  std::optional<std::string> documentFile;

  // An undo or a redo that changed more than the grid's dots: every view
  // shows the document anew, as far as it shows it at all.
  bool DocumentAnew() const { return restored && (facts.MoreThanDots() || facts.glyphs.any()); }
  // The set's views start over: the grid, the browse window and the table
  // are drawn anew.
  bool ViewsStartOver() const {
    return newSet || loaded || loadDeclined || countEntered || facts.keys ||
           (restored && facts.MoreThanDots());
  }
  // Everything, as windows built afresh over a document show it.
  static Change WholeDocument();

  // Folds a later change into this one.
  Change& operator|=(const Change& later);
};
