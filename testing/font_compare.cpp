#include "font_compare.h"

#include <random>
#include <vector>

std::string FirstDotDifference(const DotMatrix& a, const DotMatrix& b, const std::string& name) {
  for (int c = 0; c < kMaxDots; ++c)
    for (int r = 0; r < kMaxDots; ++r)
      if (a[c][r] != b[c][r])
        return name + "[" + std::to_string(c) + "][" + std::to_string(r) + "]";
  return {};
}

namespace {

// The names of the members of the font in which a and b differ.
void NoteFontDifferences(const Font& a, const Font& b, std::vector<std::string>& names) {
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
  note(a.Layout != b.Layout, "Layout");
  note(a.Codes != b.Codes, "Codes");
  note(a.Metrics.Ascent != b.Metrics.Ascent, "Ascent");
  note(a.Metrics.Widths != b.Metrics.Widths, "Widths");
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

std::string FontDifference(const Font& a, const Font& b) {
  if (a == b) return {};
  std::vector<std::string> names;
  NoteFontDifferences(a, b, names);
  // Someone added a member and not here; the comparison still caught it.
  if (names.empty()) return "a member not listed in FontDifference";
  return Joined(names);
}

void FillRandomly(GlyphStore& set, unsigned seed) {
  std::mt19937 random(seed);
  for (DotMatrix& glyph : set)
    for (auto& column : glyph)
      for (uint8_t& dot : column) dot = random() & 1;
}

std::string LoadedSetFault(const Font& font) {
  if (font.X < kMinSide || font.X > kMaxDots || font.Y < kMinSide || font.Y > kMaxDots ||
      font.KS < 1 || font.KS > kMaxGlyphs)
    return "sizes out of range";
  for (int g = 0; g < kMaxGlyphs; ++g)
    for (int c = 0; c < kMaxDots; ++c)
      for (int r = 0; r < kMaxDots; ++r) {
        const uint8_t dot = font.GlyphSet[g][c][r];
        if (dot > 1) return "dot neither 0 nor 1";
        if (dot && (g >= font.KS || c >= font.X || r >= font.Y)) return "dot outside the set kept";
      }
  // A stored metric is the default (0) or inside the size, never the size.
  const FontMetrics& m = font.Metrics;
  if (m.Ascent < 0 || m.Ascent >= font.Y) return "baseline out of range";
  for (int g = 0; g < kMaxGlyphs; ++g) {
    const int w = m.Widths[static_cast<size_t>(g)];
    if (w >= font.X || (w != 0 && g >= font.KS)) return "width out of range";
  }
  return {};
}
