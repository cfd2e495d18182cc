#pragma once
// The 20 x 20 picture of one glyph that the symbol table and the browse
// window copy from; one raster shared by both, drawn just before each copy.

#include "raster.h"
#include "workspace.h"

class Thumbnail {
 public:
  explicit Thumbnail(const Workspace& ws) : m_ws(ws) {}
  // Glyph n on background: dots of 2 x 2 pixels for a matrix of at most
  // 8 x 8, of one pixel up to 16 x 16, and beyond that a pixel for each
  // 2 x 2 dots; centred. An absent code of the set as DrawAbsent, on the
  // green of the selected glyph when that is the background.
  void Draw(int n, Rgb background);
  // A character a Unicode set lacks, or an absent code: the grey of a glyph
  // outside the set with a dotted square in it, like the text preview's box.
  void DrawAbsent(Rgb background = colours::Grey);
  // Its background in the table and the browse window: grey past KS.
  Rgb BackgroundOf(int n) const {
    return m_ws.font.IsOutsideSet(n) ? colours::Grey : colours::White;
  }

  Raster raster{20, 20};

 private:
  const Workspace& m_ws;
};
