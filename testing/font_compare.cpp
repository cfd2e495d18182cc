/*
 * Explains how two fonts differ, fills glyphs from a seed and checks a font against the rules of a
 * loaded set. FontDifference asks Font's own equality first and only then gathers and joins the
 * names of the differing members. MakeRandomUnicodeSet takes characters, metrics and dots from one
 * generator, so the order of its draws decides what a seed gives. LoadedSetFault returns at the
 * first fault, and checks the store sizes before it indexes glyphs and widths.
 */
#include "font_compare.h"

#include <algorithm>
#include <random>
#include <set>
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
  note(a.GlyphSet.size() != b.GlyphSet.size(), "GlyphSet.size()");
  // Stops at the smaller store, so sets of different sizes can still be compared; the size itself
  // was noted above.
  for (int g = 0; g < std::min(a.GlyphSet.size(), b.GlyphSet.size()); ++g) {
    const std::string dot =
        FirstDotDifference(a.GlyphSet[g], b.GlyphSet[g], "GlyphSet[" + std::to_string(g) + "]");
    // One dot is enough: without the break, two unrelated sets would name a dot for nearly every
    // glyph.
    if (!dot.empty()) {
      names.push_back(dot);
      break;
    }
  }
  note(a.Layout != b.Layout, "Layout");
  note(a.Codes != b.Codes, "Codes");
  note(a.Metrics.Ascent != b.Metrics.Ascent, "Ascent");
  note(a.Metrics.Origin != b.Metrics.Origin, "Origin");
  note(a.Metrics.Widths != b.Metrics.Widths, "Widths");
  note(a.Chars != b.Chars, "Chars");
  note(a.Absent != b.Absent, "Absent");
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
    for (int col = 0; col < kMaxDots; ++col)
      for (int row = 0; row < kMaxDots; ++row) glyph[col][row] = random() & 1;
}

void MakeRandomUnicodeSet(Font& font, int x, int y, int ks, unsigned seed, bool bmpOnly) {
  std::mt19937 random(seed);
  // Gives 0..n-1, so n must not be 0. The standard fixes the numbers of mt19937 but not of the
  // distribution, so another standard library may give another set for the same seed.
  auto below = [&](uint32_t n) {
    return std::uniform_int_distribution<uint32_t>(0, n - 1)(random);
  };
  // The planes a font holds most, and the last code points of all.
  static constexpr uint32_t kPlanes[] = {0, 0, 0, 1, 2, 3, 14, 15, 16};
  std::set<char32_t> chars;
  // Counts distinct characters, as the set drops repeats from overlapping runs. With bmpOnly, ks
  // must be at most 63488, the 65536 code points less 2048 surrogates, or the loop never ends.
  while (chars.size() < static_cast<size_t>(ks)) {
    const uint32_t plane = kPlanes[below(std::size(kPlanes))];
    // The shift binds tighter than the bar: plane 2 and a draw of 0x41 give 0x20041. The plane is
    // drawn even when bmpOnly ignores it.
    const char32_t first = (bmpOnly ? 0 : plane) << 16 | below(0x10000);
    // Runs most of the time, of up to 300, as a block of a script makes.
    const uint32_t run = below(3) == 0 ? 1 : 1 + below(300);
    for (char32_t c = first; c < first + run && c <= (bmpOnly ? 0xFFFF : 0x10FFFF) &&
                             chars.size() < static_cast<size_t>(ks);
         ++c)
      if (c < 0xD800 || c > 0xDFFF) chars.insert(c);
  }
  font.X = x;
  font.Y = y;
  // The set iterates in ascending order without repeats, the order LoadedSetFault demands of the
  // characters.
  font.MakeUnicode({chars.begin(), chars.end()});
  font.SetAscent(1 + static_cast<int>(below(static_cast<uint32_t>(y))));
  for (int g = 0; g < ks; ++g) {
    if (below(2) == 0) font.SetWidth(g, 1 + static_cast<int>(below(static_cast<uint32_t>(x))));
    DotMatrix& dots = font.GlyphSet[g];
    // Only x by y dots are written, as a lit dot beyond them is a fault to LoadedSetFault.
    for (int c = 0; c < x; ++c)
      for (int r = 0; r < y; ++r) dots[c][r] = random() & 1;
  }
}

std::string LoadedSetFault(const Font& font) {
  const int most = font.IsUnicode() ? kMaxUnicodeGlyphs : kMaxGlyphs;
  if (font.X < kMinSide || font.X > kMaxDots || font.Y < kMinSide || font.Y > kMaxDots ||
      font.KS < 1 || font.KS > most)
    return "sizes out of range";
  // The store never shrinks below kMaxGlyphs: a small set keeps spare glyphs past KS, which must
  // stay dark and have width 0.
  const int store = std::max(kMaxGlyphs, font.KS);
  if (font.GlyphSet.size() != store || font.Metrics.Widths.size() != static_cast<size_t>(store))
    return "store of the wrong size";
  if (font.IsUnicode()) {
    const std::vector<char32_t>& chars = font.Chars.items();
    if (chars.size() != static_cast<size_t>(font.KS)) return "characters not KS";
    for (size_t i = 0; i < chars.size(); ++i)
      if (chars[i] > 0x10FFFF || (chars[i] >= 0xD800 && chars[i] <= 0xDFFF) ||
          (i > 0 && chars[i] <= chars[i - 1]))
        return "characters not ascending scalar values";
  } else if (!font.Chars.empty()) {
    return "characters in a set of codes";
  }
  for (int g = 0; g < store; ++g)
    for (int c = 0; c < kMaxDots; ++c)
      for (int r = 0; r < kMaxDots; ++r) {
        const uint8_t dot = font.GlyphSet[g][c][r];
        if (dot > 1) return "dot neither 0 nor 1";
        if (dot && (g >= font.KS || c >= font.X || r >= font.Y)) return "dot outside the set kept";
      }
  // A stored metric is the default (0) or inside the size, never the size.
  const FontMetrics& m = font.Metrics;
  if (m.Ascent < 0 || m.Ascent >= font.Y) return "baseline out of range";
  if (m.Origin < 0 || m.Origin >= font.X) return "origin out of range";
  for (int g = 0; g < store; ++g) {
    // The marker for a zero advance is tested before the range, and passes only below KS.
    const int w = m.Widths[static_cast<size_t>(g)];
    // A glyph that leaves the pen where it is has a width of its own.
    if (w == FontMetrics::kZeroWidth && g < font.KS) continue;
    if (w >= font.X || (w != 0 && g >= font.KS)) return "width out of range";
  }
  return {};
}
