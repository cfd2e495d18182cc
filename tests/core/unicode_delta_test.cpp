// Undo steps of a set of any characters, its moves into and out of a
// single-byte page, and whether it still matches its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "font_compare.h"
#include "formats/set_file.h"
#include "model/font.h"
#include "model/font_delta.h"
#include "model/page_move.h"

namespace {

// Makes random sets and changes, records each change as the difference of two whole fonts, and
// compares fonts after the differences are applied forwards, backwards and joined. RandomSteps
// drives the first part: it keeps a copy of the font for each state, so a replayed step is checked
// against a state that no replay has touched. The page tests first compute a move from the
// unchanged font and then apply it, counting what gets lost. The last tests take a snapshot once
// and ask whether it matches after a write and after that write is undone. Fixed seeds make the
// data repeatable.
DotMatrix Pattern(unsigned seed) {
  DotMatrix dots{};
  std::mt19937 random(seed);
  for (int col = 0; col < kMaxDots; ++col)
    for (int row = 0; row < kMaxDots; ++row) dots[col][row] = static_cast<uint8_t>(random() & 1);
  return dots;
}

// Characters from a few ranges, as a firmware's set has them.
std::vector<char32_t> RandomChars(std::mt19937& random, int count) {
  // Both ends belong to a range. The five hold 95 + 96 + 96 + 112 + 80 = 479 characters, so a draw
  // of 600 can never bring 600 different ones.
  static const std::pair<char32_t, char32_t> kRanges[] = {
      {0x20, 0x7E}, {0xA0, 0xFF}, {0x400, 0x45F}, {0x2190, 0x21FF}, {0x1F600, 0x1F64F}};
  std::vector<char32_t> chars;
  for (int i = 0; i < count; ++i) {
    const auto& [first, last] = kRanges[random() % std::size(kRanges)];
    // The + 1 lets the last character be drawn: 0x400 to 0x45F gives a remainder of 0 to 95.
    chars.push_back(first + static_cast<char32_t>(random() % (last - first + 1)));
  }
  // Sorting comes first because std::unique drops only neighbours that are equal. The result is
  // ascending and may be shorter than count, as repeated draws fall together.
  std::sort(chars.begin(), chars.end());
  chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
  return chars;
}

Font RandomUnicodeSet(std::mt19937& random) {
  Font font;
  font.X = 3 + static_cast<int>(random() % 30);
  font.Y = 3 + static_cast<int>(random() % 30);
  font.MakeUnicode(RandomChars(random, 150 + static_cast<int>(random() % 250)));
  // KS is known only after MakeUnicode, so dots and widths come after it. About a third of the
  // glyphs stay blank, which gives the steps both blank and drawn glyphs to move.
  for (int g = 0; g < font.KS; ++g)
    if (random() % 3 != 0) font.GlyphSet[g] = Pattern(random());
  // Widths run from 1 to 32 whatever X is, so a width may be asked for that is above X.
  for (int g = 0; g < font.KS; g += 5) font.SetWidth(g, 1 + static_cast<int>(random() % 32));
  return font;
}

// One random change of the kinds the editor makes; its name for a trace.
std::string RandomChange(Font& font, std::mt19937& random) {
  // A remainder by zero is undefined, so an empty set yields glyph 0; the store has room for it
  // even when KS is 0.
  const auto glyph = [&] { return font.KS == 0 ? 0 : static_cast<int>(random() % font.KS); };
  // A kind that the set cannot take falls through to the next one. A single-byte set drawn with 0
  // or 1 therefore gets a dot changed, and so does a Unicode set of one glyph drawn with 1.
  switch (random() % 7) {
    case 0:
      if (font.IsUnicode()) {
        // Some of the drawn characters may be in the set already, so this change can add fewer
        // than drawn, or none.
        font.AddCharacters(RandomChars(random, 1 + static_cast<int>(random() % 40)));
        return "add characters";
      }
      [[fallthrough]];
    case 1:
      if (font.IsUnicode() && font.KS > 1) {
        font.RemoveGlyph(glyph());
        return "remove a glyph";
      }
      [[fallthrough]];
    case 2: {
      const int g = glyph();
      // The dot is picked from the whole 32 by 32 matrix, so it may lie outside X by Y. A step has
      // to carry such dots too.
      font.GlyphSet[g][random() % 32][random() % 32] ^= 1;
      return "a dot";
    }
    case 3:
      for (int i = 0; i < 20; ++i) font.GlyphSet[glyph()] = Pattern(random());
      return "glyphs";
    case 4:
      font.SetWidth(glyph(), 1 + static_cast<int>(random() % 32));
      font.SetAscent(1 + static_cast<int>(random() % 32));
      return "a width";
    case 5: {
      // A Unicode set goes to one of two single-byte pages and a single-byte set goes back to
      // Unicode, so a long run can cross in both directions and later changes meet both kinds of
      // set.
      const CodePage page = font.IsUnicode()
                                ? (random() % 2 ? CodePage::Windows1251 : CodePage::Cp866)
                                : CodePage::Unicode;
      // The move is computed as an argument, from the font as it still is, before TakePageMove
      // changes it.
      TakePageMove(font, page, MoveGlyphsToPage(font, page));
      return "a page move";
    }
    default:
      font.X = 3 + static_cast<int>(random() % 30);
      // The new X can be smaller than widths set by earlier changes, so the metrics are adjusted
      // after it and not before.
      font.KeepMetricsWithinSize();
      return "X";
  }
}

// There is one state more than there are steps: step i leads from states[i] to states[i + 1].
struct Recorded {
  std::vector<Font> states;  // before the first step, then after each
  std::vector<FontDelta> steps;
};

Recorded RandomSteps(unsigned seed, int count) {
  std::mt19937 random(seed);
  Recorded recorded;
  recorded.states.push_back(RandomUnicodeSet(random));
  for (int i = 0; i < count; ++i) {
    // A copy, not a reference: the earlier state must stay as it was, and the push_back below may
    // move the vector's elements.
    Font after = recorded.states.back();
    RandomChange(after, random);
    // The step is taken before after is moved into the list, since a moved-from font no longer has
    // the contents to compare.
    recorded.steps.push_back(FontDelta::Between(recorded.states.back(), after));
    recorded.states.push_back(std::move(after));
  }
  return recorded;
}

class FontDeltaRandom : public testing::TestWithParam<unsigned> {};

TEST_P(FontDeltaRandom, UndoAllGivesTheStartAndRedoAllTheEnd) {
  const Recorded recorded = RandomSteps(GetParam(), 40);
  Font font = recorded.states.back();
  // The index is unsigned, so it is tested and lowered in one go: with 40 steps the body sees 39
  // down to 0 and never wraps. Undoing step i must give states[i].
  for (std::size_t i = recorded.steps.size(); i-- > 0;) {
    recorded.steps[i].Apply(font, false);
    // One font goes through all the steps without being reset, so an error would carry on into
    // later ones; the assertion stops at the first step that differs.
    ASSERT_EQ(FontDifference(font, recorded.states[i]), "") << "undo of step " << i;
  }
  for (std::size_t i = 0; i < recorded.steps.size(); ++i) {
    recorded.steps[i].Apply(font, true);
    ASSERT_EQ(FontDifference(font, recorded.states[i + 1]), "") << "redo of step " << i;
  }
}

// The steps joined each way the history joins them, rekeys and plain steps
// mixed: forwards from the start gives the end, backwards the start again,
// and the inverse forwards from the end the start.
TEST_P(FontDeltaRandom, JoinedStepsGoFromTheStartToTheEndAndBack) {
  // The offset gives seeds 1001 to 1020, so these runs differ from those of the test above.
  const Recorded recorded = RandomSteps(GetParam() + 1000, 25);
  const std::vector<FontDelta>& steps = recorded.steps;
  // then and appended grow from the empty step, while prepended starts as the last step and grows
  // towards the first.
  FontDelta then, appended, prepended = steps.back();
  for (const FontDelta& step : steps) then = then.Then(step);
  for (const FontDelta& step : steps) appended.Append(step);
  // The last step is in prepended already: with 25 steps the body sees 23 down to 0.
  for (std::size_t i = steps.size() - 1; i-- > 0;) prepended.Prepend(steps[i]);
  // Joined in halves, as a choice folded into steps on both sides.
  FontDelta left, right;
  // With 25 steps the left half takes steps 0 to 11 and the right half 12 to 24. Both are joined
  // results before they meet in Then.
  for (std::size_t i = 0; i < steps.size(); ++i) (i < steps.size() / 2 ? left : right).Append(steps[i]);
  const FontDelta halves = left.Then(right);
  const std::pair<const char*, const FontDelta*> joined[] = {
      {"Then", &then}, {"Append", &appended}, {"Prepend", &prepended}, {"halves", &halves}};
  // Guards the test itself: a run without any change of keys would pass without having tried the
  // joining of rekeys.
  bool anyRekey = false;
  for (const auto& [name, delta] : joined) {
    SCOPED_TRACE(name);
    anyRekey = anyRekey || delta->ChangesKeys();
    Font font = recorded.states.front();
    delta->Apply(font, true);
    EXPECT_EQ(FontDifference(font, recorded.states.back()), "");
    delta->Apply(font, false);
    EXPECT_EQ(FontDifference(font, recorded.states.front()), "");
    // Starts afresh from the recorded end, so the inverse is judged apart from what the two
    // applications above left behind.
    font = recorded.states.back();
    delta->Inverse().Apply(font, true);
    EXPECT_EQ(FontDifference(font, recorded.states.front()), "");
    delta->Inverse().Apply(font, false);
    EXPECT_EQ(FontDifference(font, recorded.states.back()), "");
  }
  EXPECT_TRUE(anyRekey);
}

// The upper end of Range is left out, so the seeds are 1 to 20.
INSTANTIATE_TEST_SUITE_P(Seeds, FontDeltaRandom, testing::Range(1u, 21u));

// The empty step (a new one, whose shapes are the default's) joined to a
// step, in every way: the step's own start and end.
TEST(FontDelta, AStepJoinedToTheEmptyStepKeepsWhereItStartsAndEnds) {
  Font before;
  before.X = 12;
  before.Y = 9;
  // Together with X and Y this gives a shape of its own, so a join that took over the empty step's
  // shape would show in the comparison.
  before.KS = 100;
  Font sized = before;
  sized.X = 14;
  Font dotted = before;
  dotted.GlyphSet[3][1][1] = 1;
  // One end differs in its shape and the other only in a dot, as a join may treat the two kinds of
  // step differently.
  for (const Font* after : {&sized, &dotted}) {
    const FontDelta step = FontDelta::Between(before, *after);
    FontDelta appended, prepended;
    appended.Append(step);
    prepended.Prepend(step);
    FontDelta appendedTo = step, prependedTo = step;
    appendedTo.Append(FontDelta{});
    prependedTo.Prepend(FontDelta{});
    for (const FontDelta& joined : {FontDelta{}.Then(step), step.Then(FontDelta{}), appended,
                                    prepended, appendedTo, prependedTo}) {
      // Begins at the end state because the joined step is first undone, then redone.
      Font font = *after;
      joined.Apply(font, false);
      EXPECT_EQ(FontDifference(font, before), "");
      joined.Apply(font, true);
      EXPECT_EQ(FontDifference(font, *after), "");
    }
  }
}

TEST(FontDelta, AStepOfKeysChangesTheShapeAndNamesNoGlyph) {
  Font before;
  before.MakeUnicode({0x41, 0x42});
  Font after = before;
  after.AddCharacters({0x43});
  const FontDelta step = FontDelta::Between(before, after);
  EXPECT_TRUE(step.ChangesKeys());
  EXPECT_TRUE(step.ChangesShape());
  // The new character comes last and its glyph is blank, so no glyph's dots changed although the
  // keys did.
  EXPECT_TRUE(step.ChangedGlyphs().empty());
  EXPECT_FALSE(step.IsEmpty());
  after.GlyphSet[0][1][1] = 1;
  Font dotted = after;
  const FontDelta dot = FontDelta::Between(before, after);
  // dotted was copied after the dot was written, so the two sides are equal and the step between
  // them is empty.
  const FontDelta plain = FontDelta::Between(after, dotted);
  EXPECT_TRUE(plain.IsEmpty());
  EXPECT_TRUE(dot.ChangesKeys());
}

// A character added to a set of 60,000 glyphs: the step holds what came and
// left, not the set's lists again.
TEST(FontDelta, AStepThatAddsACharacterToALargeSetIsSmall) {
  Font before;
  before.X = before.Y = 16;
  std::vector<char32_t> chars;
  for (char32_t c = 0x4E00; chars.size() < 60000; ++c) chars.push_back(c);
  before.MakeUnicode(chars);
  for (int g = 0; g < before.KS; g += 3) before.GlyphSet[g] = Pattern(static_cast<unsigned>(g));
  for (int g = 0; g < before.KS; g += 7) before.SetWidth(g, 9);
  Font after = before;
  // 0x41 sorts below 0x4E00, so it becomes glyph 0 and moves all 60,000 others by one. A
  // comparison by place alone would find changes throughout the set.
  EXPECT_EQ(after.AddCharacters({0x41}), 1);
  after.GlyphSet[0][2][2] = 1;
  after.SetWidth(0, 5);
  const FontDelta step = FontDelta::Between(before, after);
  // The characters alone take 240,000 bytes at four bytes each, so a step that kept a copy of the
  // list could not stay under 8 KiB.
  EXPECT_LT(step.HeapBytes(), 8u * 1024);
  Font font = after;
  step.Apply(font, false);
  EXPECT_EQ(FontDifference(font, before), "");
  step.Apply(font, true);
  EXPECT_EQ(FontDifference(font, after), "");
  Font removed = after;
  removed.RemoveGlyph(30000);
  EXPECT_LT(FontDelta::Between(after, removed).HeapBytes(), 8u * 1024);
}

// --- PageMove ---------------------------------------------------------------

// Every glyph holds dots, so that each one left out is counted.
Font RandomPageSet(CodePage page, unsigned seed) {
  std::mt19937 random(seed);
  Font font;
  font.X = font.Y = 16;
  font.Codes = page;
  for (int g = 0; g < kMaxGlyphs; ++g) {
    font.GlyphSet[g] = Pattern(random());
    // This dot lies inside X by Y, so it counts as work whatever the random pattern holds. The
    // widths below stay at 15 or less, so they differ from the default of 16.
    font.GlyphSet[g][0][0] = 1;
    if (random() % 3 == 0) font.SetWidth(g, 1 + static_cast<int>(random() % 15));
  }
  return font;
}

TEST(PageMove, A1251SetIntoUnicodeAndBackKeepsEveryGlyphWithACharacter) {
  const Font start = RandomPageSet(CodePage::Windows1251, 7);
  Font font = start;
  const PageMove into = MoveGlyphsToPage(font, CodePage::Unicode);
  int lacking = 0;
  // A code without a character has no key in a Unicode set; 0x98 is one in this page.
  for (int g = 0; g < kMaxGlyphs; ++g) lacking += !CodeToUnicode(CodePage::Windows1251, g).has_value();
  EXPECT_EQ(into.dropped, lacking);
  TakePageMove(font, CodePage::Unicode, into);
  EXPECT_TRUE(font.IsUnicode());
  EXPECT_EQ(font.KS, kMaxGlyphs - lacking);
  for (int g = 0; g < kMaxGlyphs; ++g)
    if (const auto c = CodeToUnicode(CodePage::Windows1251, g)) {
      // A glyph's place now follows its character and not its code: code 0xC0 is looked up as
      // U+0410.
      const int glyph = font.GlyphOf(*c);
      ASSERT_GE(glyph, 0) << g;
      EXPECT_TRUE(SameDots(font.GlyphSet[glyph], start.GlyphSet[g])) << g;
      EXPECT_EQ(font.Width(glyph), start.Width(g)) << g;
    }
  const PageMove back = MoveGlyphsToPage(font, CodePage::Windows1251);
  EXPECT_EQ(back.dropped, 0);
  TakePageMove(font, CodePage::Windows1251, back);
  EXPECT_EQ(font.KS, kMaxGlyphs);
  EXPECT_TRUE(font.Chars.empty());
  for (int g = 0; g < kMaxGlyphs; ++g) {
    const bool kept = CodeToUnicode(CodePage::Windows1251, g).has_value();
    // What was left out on the way in cannot come back: its code gets a blank glyph and the
    // default width, X.
    EXPECT_TRUE(SameDots(font.GlyphSet[g], kept ? start.GlyphSet[g] : DotMatrix{})) << g;
    EXPECT_EQ(font.Width(g), kept ? start.Width(g) : font.X) << g;
  }
}

TEST(PageMove, DroppedCountsGlyphsWithWorkIntoUnicodeAndEveryGlyphOutOfIt) {
  Font font;
  font.KS = 200;  // codes 200.. are no part of the set
  font.GlyphSet[0x98] = Pattern(1);     // no character, dots: dropped
  font.SetWidth(0x98 - 1, 2);           // has a character: kept
  font.GlyphSet[0xC0] = Pattern(2);     // a character: kept
  font.GlyphSet[0xF0] = Pattern(3);     // past KS: no part of the set
  EXPECT_EQ(MoveGlyphsToPage(font, CodePage::Unicode).dropped, 1);
  font.GlyphSet[0x98] = DotMatrix{};
  font.GlyphSet[0x98][30][30] = 1;      // dots outside X by Y only: nothing lost
  EXPECT_EQ(MoveGlyphsToPage(font, CodePage::Unicode).dropped, 0);
  font.SetWidth(0x98, 3);               // a width of its own is work
  EXPECT_EQ(MoveGlyphsToPage(font, CodePage::Unicode).dropped, 1);

  Font unicode;
  unicode.MakeUnicode({0x41, 0x410, 0x4E00, 0x1F600});  // 1251 lacks the last two
  EXPECT_EQ(MoveGlyphsToPage(unicode, CodePage::Windows1251).dropped, 2);
  // US-ASCII has room for 0x41 alone. The other three count although their glyphs are blank,
  // because leaving Unicode loses the characters themselves.
  EXPECT_EQ(MoveGlyphsToPage(unicode, CodePage::UsAscii).dropped, 3);
  EXPECT_EQ(MoveGlyphsToPage(unicode, CodePage::Unicode).dropped, 0);
}

// A page that gives two codes one character: the lowest code's glyph is the
// character's, the other counted as dropped.
TEST(PageMove, TheLowestCodeOfACharacterTwiceInAPageKeepsIt) {
  int pagesWithRepeats = 0;
  for (const CodePage page : CodePages()) {
    if (page == CodePage::Unicode) continue;
    std::map<char32_t, std::vector<int>> codesOf;
    for (int g = 0; g < kMaxGlyphs; ++g)
      if (const auto c = CodeToUnicode(page, g)) codesOf[*c].push_back(g);
    const Font font = RandomPageSet(page, 11);
    const PageMove move = MoveGlyphsToPage(font, CodePage::Unicode);
    Font moved = font;
    TakePageMove(moved, CodePage::Unicode, move);
    int repeats = 0, lacking = 0;
    for (const auto& [c, codes] : codesOf) {
      // A character at two codes adds one here: one glyph gets the key and the other is left out.
      repeats += static_cast<int>(codes.size()) - 1;
      const int glyph = moved.GlyphOf(c);
      ASSERT_GE(glyph, 0);
      EXPECT_TRUE(SameDots(moved.GlyphSet[glyph], font.GlyphSet[codes.front()]))
          << CodePageName(page) << " " << static_cast<unsigned>(c);
    }
    for (int g = 0; g < kMaxGlyphs; ++g) lacking += !CodeToUnicode(page, g).has_value();
    EXPECT_EQ(move.dropped, repeats + lacking) << CodePageName(page);
    EXPECT_EQ(moved.KS, static_cast<int>(codesOf.size()));
    pagesWithRepeats += repeats > 0;
  }
  // The number goes into the test's report only; no page is required to have a repeat.
  RecordProperty("pages_with_a_character_twice", pagesWithRepeats);
}

// --- StoredSet ----------------------------------------------------------------

class StoredSetMatches : public testing::TestWithParam<int> {};

TEST_P(StoredSetMatches, AfterAWriteAndAfterTheSameWriteUndone) {
  std::mt19937 random(5);
  Font font;
  font.X = font.Y = 12;
  // A parameter of 0 leaves the font a single-byte set; other values give the number of draws, not
  // the number of glyphs.
  if (GetParam() > 0) font.MakeUnicode(RandomChars(random, GetParam()));
  for (int g = 0; g < font.KS; g += 2) font.GlyphSet[g] = Pattern(static_cast<unsigned>(g));
  const StoredSet stored = StoredSet::Of(font);
  EXPECT_TRUE(stored.Matches(font));
  // The writes touch dots inside X by Y, a width, the baseline and the number of glyphs. 0x10FFFF
  // lies outside the ranges of RandomChars, so adding it always brings a new character.
  const std::vector<std::pair<const char*, std::function<void(Font&)>>> writes = {
      {"a dot", [](Font& f) { f.GlyphSet[f.KS - 1][3][4] ^= 1; }},
      {"a width", [](Font& f) { f.SetWidth(f.KS / 2, 3); }},
      {"the baseline", [](Font& f) { f.SetAscent(5); }},
      {"a glyph added", [](Font& f) { f.IsUnicode() ? void(f.AddCharacters({0x10FFFF})) : void(f.KS = 255); }},
      {"a glyph removed", [](Font& f) { f.IsUnicode() ? f.RemoveGlyph(0) : void(f.KS = 100); }},
  };
  for (const auto& [name, write] : writes) {
    SCOPED_TRACE(name);
    const Font before = font;
    write(font);
    EXPECT_FALSE(stored.Matches(font));
    // The undo puts the font back for the next write as well, so each one starts from the stored
    // state.
    FontDelta::Between(before, font).Apply(font, false);
    EXPECT_TRUE(stored.Matches(font));
  }
  // What the file does not hold: dots outside X by Y.
  font.GlyphSet[1][20][20] ^= 1;
  EXPECT_TRUE(stored.Matches(font));
}

INSTANTIATE_TEST_SUITE_P(Sizes, StoredSetMatches, testing::Values(0, 100, 600));

}  // namespace
