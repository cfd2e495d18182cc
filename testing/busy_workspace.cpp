#include "busy_workspace.h"

Workspace BusyWorkspace(int x, int y, int ks, unsigned seed) {
  Workspace ws;
  // The set.
  ws.font = BusyFont(x, y, ks, seed);
  ws.view.ModeName = ComposeModeName(ws.font);
  // The glyph on the grid.
  ws.edit.EditMatrix[1][2] = 1;
  ws.tool.OverlayMatrix[3][4] = 1;
  ws.edit.CurrentGlyph = 65;
  ws.edit.StoreArmed = true;
  ws.edit.CopyMode = true;
  // The view marks.
  ws.view.BrowseRow = 4;
  ws.view.HighlightRow = 4;
  ws.view.HighlightGlyph = 65;
  // The tool and the shape it traces.
  ws.tool.ActiveTool = Tool::Ellipse;
  ws.tool.Stage = ShapeStage::Tracking;
  ws.tool.HoverCell = {2, 3};
  ws.tool.AnchorCell = {1, 1};
  // The panel as typed.
  ws.panel = {"0" + std::to_string(x), std::to_string(y), std::to_string(ks) + " "};
  // Where the set came from, and the files.
  ws.source.FromSystemFont = true;
  ws.source.Chosen.face = "DejaVu Sans Mono";
  ws.source.Chosen.pixelSize = 12;
  ws.files.LoadFileName = "/tmp/busy.sam";
  ws.files.SaveFileName = "/tmp/saved.sam";
  ws.source.HexFileLetters = {"G", "H", "R"};
  ws.source.Names = {"Misc", "Fixed", "Public domain font.  Share and enjoy."};
  return ws;
}
