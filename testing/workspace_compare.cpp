#include "workspace_compare.h"

#include <random>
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
  note(a.X != b.X, "X");
  note(a.Y != b.Y, "Y");
  note(a.KS != b.KS, "KS");
  for (int g = 0; g < kMaxGlyphs; ++g) {
    const std::string dot =
        FirstDotDifference(a.GlyphSet[g], b.GlyphSet[g], "GlyphSet[" + std::to_string(g) + "]");
    if (!dot.empty()) {
      names.push_back(dot);
      break;
    }
  }
  for (const auto& [matrixA, matrixB, name] :
       {std::tuple{&a.EditMatrix, &b.EditMatrix, "EditMatrix"},
        std::tuple{&a.OverlayMatrix, &b.OverlayMatrix, "OverlayMatrix"}}) {
    const std::string dot = FirstDotDifference(*matrixA, *matrixB, name);
    if (!dot.empty()) names.push_back(dot);
  }
  note(a.CurrentGlyph != b.CurrentGlyph, "CurrentGlyph");
  note(a.StoreArmed != b.StoreArmed, "StoreArmed");
  note(a.CopyMode != b.CopyMode, "CopyMode");
  note(a.BrowseRow != b.BrowseRow, "BrowseRow");
  note(a.HighlightRow != b.HighlightRow, "HighlightRow");
  note(a.HighlightGlyph != b.HighlightGlyph, "HighlightGlyph");
  note(a.ActiveTool != b.ActiveTool, "ActiveTool");
  note(a.Stage != b.Stage, "Stage");
  note(a.HoverCell != b.HoverCell, "HoverCell");
  note(a.AnchorCell != b.AnchorCell, "AnchorCell");
  note(a.FromSystemFont != b.FromSystemFont, "FromSystemFont");
  note(a.Font != b.Font, "Font");
  note(a.Layout != b.Layout, "Layout");
  note(a.ModeName != b.ModeName, "ModeName");
  note(a.LoadFileName != b.LoadFileName, "LoadFileName");
  note(a.SaveFileName != b.SaveFileName, "SaveFileName");
  note(a.HexFileLetters != b.HexFileLetters, "HexFileLetters");
  note(a.MismatchPending != b.MismatchPending, "MismatchPending");
  note(a.MismatchAnswer != b.MismatchAnswer, "MismatchAnswer");
  // Someone added a member and not here; the comparison still caught it.
  if (names.empty()) return "a member not listed in WorkspaceDifference";
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

void FillRandomly(GlyphStore& set, unsigned seed) {
  std::mt19937 random(seed);
  for (DotMatrix& glyph : set)
    for (auto& column : glyph)
      for (uint8_t& dot : column) dot = random() & 1;
}

std::string LoadedSetFault(const Workspace& ws) {
  if (ws.X < kMinSide || ws.X > kMaxDots || ws.Y < kMinSide || ws.Y > kMaxDots || ws.KS < 1 ||
      ws.KS > kMaxGlyphs)
    return "sizes out of range";
  for (int g = 0; g < kMaxGlyphs; ++g)
    for (int c = 0; c < kMaxDots; ++c)
      for (int r = 0; r < kMaxDots; ++r) {
        const uint8_t dot = ws.GlyphSet[g][c][r];
        if (dot > 1) return "dot neither 0 nor 1";
        if (dot && (g >= ws.KS || c >= ws.X || r >= ws.Y)) return "dot outside the set kept";
      }
  return {};
}
