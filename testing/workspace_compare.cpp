/*
 * Explains a failed comparison of two Workspaces in words. Workspace::operator== decides first;
 * only then are the members compared one by one in a fixed order, and the names of those that
 * differ are joined into one text.
 */
#include "workspace_compare.h"

#include <tuple>
#include <vector>

std::string WorkspaceDifference(const Workspace& a, const Workspace& b) {
  // Empty text means equal, so every path below has to return some text.
  if (a == b) return {};
  std::vector<std::string> names;
  auto note = [&names](bool differs, const char* name) {
    if (differs) names.emplace_back(name);
  };
  // FontDifference is called only for fonts that differ, and its text is taken unchecked; the
  // matrices below count as equal when FirstDotDifference returns an empty text.
  if (!(a.font == b.font)) names.push_back(FontDifference(a.font, b.font));
  // The tuples hold pointers, so the matrices are not copied into the list.
  for (const auto& [matrixA, matrixB, name] :
       {std::tuple{&a.edit.EditMatrix, &b.edit.EditMatrix, "EditMatrix"},
        std::tuple{&a.tool.OverlayMatrix, &b.tool.OverlayMatrix, "OverlayMatrix"}}) {
    const std::string dot = FirstDotDifference(*matrixA, *matrixB, name);
    if (!dot.empty()) names.push_back(dot);
  }
  note(a.edit.CurrentGlyph != b.edit.CurrentGlyph, "CurrentGlyph");
  note(a.edit.StoreArmed != b.edit.StoreArmed, "StoreArmed");
  note(a.edit.CopyMode != b.edit.CopyMode, "CopyMode");
  note(a.view.BrowseRow != b.view.BrowseRow, "BrowseRow");
  note(a.view.HighlightRow != b.view.HighlightRow, "HighlightRow");
  note(a.view.HighlightGlyph != b.view.HighlightGlyph, "HighlightGlyph");
  note(a.tool.ActiveTool != b.tool.ActiveTool, "ActiveTool");
  note(a.tool.Stage != b.tool.Stage, "Stage");
  note(a.tool.HoverCell != b.tool.HoverCell, "HoverCell");
  note(a.tool.AnchorCell != b.tool.AnchorCell, "AnchorCell");
  note(a.source.FromSystemFont != b.source.FromSystemFont, "FromSystemFont");
  // Reported as "Font", not by the member's name; likewise panel below is "PanelTexts".
  note(a.source.Chosen != b.source.Chosen, "Font");
  note(a.view.ModeName != b.view.ModeName, "ModeName");
  note(a.panel != b.panel, "PanelTexts");
  note(a.files.LoadFileName != b.files.LoadFileName, "LoadFileName");
  note(a.files.SaveFileName != b.files.SaveFileName, "SaveFileName");
  note(a.source.HexFileLetters != b.source.HexFileLetters, "HexFileLetters");
  note(a.source.Names != b.source.Names, "Names");
  // Someone added a member and not here; the comparison still caught it.
  if (names.empty()) return "a member not listed in WorkspaceDifference";
  std::string text;
  // The separator goes before each name but the first: "CurrentGlyph, Stage".
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}
