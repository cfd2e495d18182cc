#include "workspace_compare.h"

#include <tuple>
#include <vector>

namespace {

// "name[column][row]" of the first differing dot, or empty.
std::string FirstDotDifference(const DotMatrix& a, const DotMatrix& b, const std::string& name) {
  for (int c = 0; c < kMaxDots; ++c)
    for (int r = 0; r < kMaxDots; ++r)
      if (a[c][r] != b[c][r])
        return name + "[" + std::to_string(c) + "][" + std::to_string(r) + "]";
  return {};
}

}  // namespace

std::string WorkspaceDifference(const Workspace& a, const Workspace& b) {
  if (a == b) return {};
  std::vector<std::string> names;
  auto note = [&names](bool differs, const char* name) {
    if (differs) names.emplace_back(name);
  };
  note(a.font.X != b.font.X, "X");
  note(a.font.Y != b.font.Y, "Y");
  note(a.font.KS != b.font.KS, "KS");
  for (int g = 0; g < kMaxGlyphs; ++g) {
    const std::string dot = FirstDotDifference(a.font.GlyphSet[g], b.font.GlyphSet[g],
                                               "GlyphSet[" + std::to_string(g) + "]");
    if (!dot.empty()) {
      names.push_back(dot);
      break;
    }
  }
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
  note(a.source.Chosen != b.source.Chosen, "Font");
  note(a.font.Layout != b.font.Layout, "Layout");
  note(a.font.Codes != b.font.Codes, "Codes");
  note(a.font.Metrics.Ascent != b.font.Metrics.Ascent, "Ascent");
  note(a.font.Metrics.Widths != b.font.Metrics.Widths, "Widths");
  note(a.view.ModeName != b.view.ModeName, "ModeName");
  note(a.panel != b.panel, "PanelTexts");
  note(a.files.LoadFileName != b.files.LoadFileName, "LoadFileName");
  note(a.files.SaveFileName != b.files.SaveFileName, "SaveFileName");
  note(a.source.HexFileLetters != b.source.HexFileLetters, "HexFileLetters");
  note(a.source.Names != b.source.Names, "Names");
  // Someone added a member and not here; the comparison still caught it.
  if (names.empty()) return "a member not listed in WorkspaceDifference";
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}
