#include "busy_workspace.h"

#include "workspace_compare.h"

Workspace BusyWorkspace(int x, int y, int ks, unsigned seed) {
  Workspace ws;
  // The set.
  ws.X = x;
  ws.Y = y;
  ws.KS = ks;
  FillRandomly(ws.GlyphSet, seed);
  ws.Layout = {Orientation::G, ByteOrder::H, BitOrder::R, HexKind::heb};
  ws.ModeName = ComposeModeName(ws);
  // The glyph on the grid.
  ws.EditMatrix[1][2] = 1;
  ws.OverlayMatrix[3][4] = 1;
  ws.CurrentGlyph = 65;
  ws.StoreArmed = true;
  ws.CopyMode = true;
  // The view marks.
  ws.BrowseRow = 4;
  ws.HighlightRow = 4;
  ws.HighlightGlyph = 65;
  // The tool and the shape it traces.
  ws.ActiveTool = Tool::Ellipse;
  ws.Stage = ShapeStage::Tracking;
  ws.HoverCell = {2, 3};
  ws.AnchorCell = {1, 1};
  // Where the set came from, and the files.
  ws.FromSystemFont = true;
  ws.Font.face = "DejaVu Sans Mono";
  ws.Font.pixelSize = 12;
  ws.LoadFileName = "/tmp/busy.sam";
  ws.SaveFileName = "/tmp/saved.sam";
  ws.HexFileLetters = {"G", "H", "R"};
  return ws;
}
