// The model of a set of any characters: the store of glyphs shared between
// copies until written, the Unicode set's characters, its undo steps and
// its moves into and out of a single-byte page.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "font_compare.h"
#include "formats/set_file.h"
#include "model/font.h"
#include "model/font_delta.h"
#include "model/glyph_store.h"
#include "model/page_move.h"

namespace {

// Compares the glyph store and the font built on it with plain lists, through writes, growth,
// removal and moves between pages. Copies of a store share blocks of 16 glyphs until one is
// written, so the tests make the copies first, change one, and then look at both. Glyphs come from
// a seeded generator, which lets a glyph be made again from its number or character instead of
// being kept. The font tests use the same patterns to follow a glyph to its new place, and
// ExpectStoreSizes checks after a change that characters, widths and glyphs still agree in number.
DotMatrix Pattern(unsigned seed) {
  DotMatrix dots{};
  std::mt19937 random(seed);
  for (int col = 0; col < kMaxDots; ++col)
    for (int row = 0; row < kMaxDots; ++row) dots[col][row] = static_cast<uint8_t>(random() & 1);
  return dots;
}

// Pushes the glyphs one at a time into an empty store, so the result shares no block with any
// store made before.
GlyphStore StoreOf(const std::vector<DotMatrix>& glyphs) {
  GlyphStore store(0);
  for (const DotMatrix& dots : glyphs) store.push_back(dots);
  return store;
}

// "" when store holds exactly these glyphs, else the first that differs.
std::string Difference(const GlyphStore& store, const std::vector<DotMatrix>& glyphs) {
  // Sizes are compared first, so the loop below never reads past the shorter of the two. The store
  // is const here, so looking at it does not split shared blocks.
  if (store.size() != static_cast<int>(glyphs.size()))
    return "size " + std::to_string(store.size()) + " for " + std::to_string(glyphs.size());
  for (int g = 0; g < store.size(); ++g)
    if (!SameDots(store[g], glyphs[static_cast<std::size_t>(g)]))
      return "glyph " + std::to_string(g);
  return "";
}

// --- GlyphStore -------------------------------------------------------------

struct StoreOperation {
  // A case does one change twice, on the store and on a vector, and the vector's result is what
  // the store is checked against.
  const char* name;
  std::function<void(GlyphStore&)> onStore;
  std::function<void(std::vector<DotMatrix>&)> onList;  // the same on a plain list
};

// A store of other glyphs to copy from, larger than any store of the table.
const GlyphStore& Other() {
  // Built once, on first use, and handed out as const. Its seeds begin at 5000, apart from those
  // of the stores it is copied into, so a glyph that was not copied shows up.
  static const GlyphStore other = [] {
    GlyphStore store(0);
    for (int g = 0; g < 3000; ++g) store.push_back(Pattern(5000u + static_cast<unsigned>(g)));
    return store;
  }();
  return other;
}

const std::vector<StoreOperation>& StoreOperations() {
  // Each case must fit the smallest store it meets, 48 glyphs: it writes glyph 40 and erases up to
  // 39. The places are chosen around blocks of 16: 37 ends inside one, 32 ends at one, and erasing
  // 10 to 39 begins and ends inside blocks.
  static const std::vector<StoreOperation> operations = {
      {"write", [](GlyphStore& s) { s[17] = Pattern(900); },
       [](std::vector<DotMatrix>& l) { l[17] = Pattern(900); }},
      {"write one dot", [](GlyphStore& s) { s[40][3][4] ^= 1; },
       [](std::vector<DotMatrix>& l) { l[40][3][4] ^= 1; }},
      {"write the last", [](GlyphStore& s) { s[s.size() - 1] = Pattern(901); },
       [](std::vector<DotMatrix>& l) { l.back() = Pattern(901); }},
      {"resize down within a block", [](GlyphStore& s) { s.resize(37); },
       [](std::vector<DotMatrix>& l) { l.resize(37); }},
      {"resize down to a block's end", [](GlyphStore& s) { s.resize(32); },
       [](std::vector<DotMatrix>& l) { l.resize(32); }},
      {"resize up", [](GlyphStore& s) { s.resize(333); },
       [](std::vector<DotMatrix>& l) { l.resize(333); }},
      {"resize down then up", [](GlyphStore& s) { s.resize(37), s.resize(100); },
       [](std::vector<DotMatrix>& l) { l.resize(37), l.resize(100); }},
      {"resize to nothing then up", [](GlyphStore& s) { s.resize(0), s.resize(20); },
       [](std::vector<DotMatrix>& l) { l.resize(0), l.resize(20); }},
      {"insert blank", [](GlyphStore& s) { s.InsertBlank(5, 3); },
       [](std::vector<DotMatrix>& l) { l.insert(l.begin() + 5, 3, DotMatrix{}); }},
      {"insert a block of blanks", [](GlyphStore& s) { s.InsertBlank(16, 16); },
       [](std::vector<DotMatrix>& l) { l.insert(l.begin() + 16, 16, DotMatrix{}); }},
      {"insert blank at the end", [](GlyphStore& s) { s.InsertBlank(s.size(), 2); },
       [](std::vector<DotMatrix>& l) { l.insert(l.end(), 2, DotMatrix{}); }},
      {"erase", [](GlyphStore& s) { s.Erase(3, 1); },
       [](std::vector<DotMatrix>& l) { l.erase(l.begin() + 3); }},
      {"erase across blocks", [](GlyphStore& s) { s.Erase(10, 30); },
       [](std::vector<DotMatrix>& l) { l.erase(l.begin() + 10, l.begin() + 40); }},
      {"erase then grow", [](GlyphStore& s) { s.Erase(0, 5), s.resize(s.size() + 5); },
       [](std::vector<DotMatrix>& l) { l.erase(l.begin(), l.begin() + 5), l.resize(l.size() + 5); }},
      {"push_back", [](GlyphStore& s) { s.push_back(Pattern(902)); },
       [](std::vector<DotMatrix>& l) { l.push_back(Pattern(902)); }},
      {"copy from another store, blocks lined up",
       [](GlyphStore& s) { s.CopyFrom(Other(), 16, 32, std::min(s.size() - 32, 40)); },
       [](std::vector<DotMatrix>& l) {
         // The same limit as on the store's side: 16 glyphs for a store of 48, 21 for one of 53,
         // and 40 for the larger ones.
         const int n = std::min(static_cast<int>(l.size()) - 32, 40);
         for (int k = 0; k < n; ++k) l[32 + k] = Other()[16 + k];
       }},
      {"copy from another store, not lined up",
       [](GlyphStore& s) { s.CopyFrom(Other(), 3, 20, s.size() - 20); },
       [](std::vector<DotMatrix>& l) {
         // Glyph 20 takes the source's glyph 3. The distance of 17 is not a multiple of 16, so
         // source and target blocks do not line up.
         for (std::size_t k = 20; k < l.size(); ++k) l[k] = Other()[static_cast<int>(k) - 17];
       }},
      {"copy within itself, overlapping",
       [](GlyphStore& s) { s.CopyFrom(s, 0, 5, s.size() - 5); },
       [](std::vector<DotMatrix>& l) {
         // The old list is needed because the ranges overlap: copying forwards in place would put
         // glyph 0 into 5 and then again into 10, where the old glyph 5 belongs.
         const std::vector<DotMatrix> old = l;
         std::copy(old.begin(), old.end() - 5, l.begin() + 5);
       }},
      {"copy a whole table",
       [](GlyphStore& s) {
         // Among the sizes tried only 2100 is large enough. On the others neither side does
         // anything, and the copy must then still equal the original.
         if (s.size() >= 2048) s.CopyFrom(Other(), 1024, 0, 1024);
       },
       [](std::vector<DotMatrix>& l) {
         if (l.size() >= 2048)
           for (int k = 0; k < 1024; ++k) l[static_cast<std::size_t>(k)] = Other()[1024 + k];
       }},
      {"erase a block", [](GlyphStore& s) { s.Erase(16, 16); },
       [](std::vector<DotMatrix>& l) { l.erase(l.begin() + 16, l.begin() + 32); }},
      {"range-for writes",
       [](GlyphStore& s) {
         // The loop variable is a reference that can be written, so going through the store splits
         // off the blocks it visits.
         for (DotMatrix& dots : s) dots[0][0] ^= 1;
       },
       [](std::vector<DotMatrix>& l) {
         for (DotMatrix& dots : l) dots[0][0] ^= 1;
       }},
  };
  return operations;
}

class GlyphStoreCopies : public testing::TestWithParam<int> {};

// Every operation on one copy, on a store of whole and part blocks: the copy
// holds what a plain list would, and the other copy keeps its glyphs.
TEST_P(GlyphStoreCopies, AWriteToOneCopyNeverShowsInTheOther) {
  const int count = GetParam();
  std::vector<DotMatrix> start;
  for (int g = 0; g < count; ++g) start.push_back(Pattern(static_cast<unsigned>(g)));
  for (const StoreOperation& operation : StoreOperations()) {
    SCOPED_TRACE(operation.name);
    // New stores for each operation, so that no case inherits the changes of the one before.
    const GlyphStore original = StoreOf(start);
    GlyphStore copy = original;
    GlyphStore third = copy;  // a copy of the copy, taken before the write
    // Establishes that everything is shared before the write; otherwise the checks on the other
    // copies would prove nothing.
    EXPECT_TRUE(copy.SharesAll(original));
    std::vector<DotMatrix> expected = start;
    operation.onStore(copy);
    operation.onList(expected);
    EXPECT_EQ(Difference(copy, expected), "");
    EXPECT_EQ(Difference(original, start), "");
    EXPECT_EQ(Difference(third, start), "");
    // Equality must follow the contents in both directions, so an operation that changed nothing
    // has to leave the stores equal.
    EXPECT_EQ(copy == original, expected == start);
    // And the other way: a write to the original leaves the copy as it was.
    GlyphStore again = original;
    // Here the store that is written comes straight from original, while again only looks on.
    GlyphStore written = original;
    operation.onStore(written);
    EXPECT_EQ(Difference(again, start), "");
  }
}

// 48 is three whole blocks and 53 is three and a part. 256 is sixteen, and 2100 is 131 blocks and
// four glyphs, which also passes 2048 for the copy of a whole table.
INSTANTIATE_TEST_SUITE_P(WholeAndPartBlocks, GlyphStoreCopies, testing::Values(48, 53, 256, 2100));

TEST(GlyphStore, EqualWhetherBlocksAreSharedOrNot) {
  GlyphStore a(300);
  for (int g = 0; g < a.size(); g += 7) a[g] = Pattern(static_cast<unsigned>(g));
  GlyphStore b = a;
  EXPECT_TRUE(b == a);
  EXPECT_TRUE(b.SharesAll(a));
  // The source is read through as_const, so that only b is asked for a glyph it may write. Glyph
  // 20 lies in the block of 16 to 31, so glyph 40 stays shared.
  b[20] = std::as_const(a)[20];  // the same dots, its own block
  EXPECT_FALSE(b.SharesAll(a));
  EXPECT_FALSE(b.SharesGlyph(a, 20));
  EXPECT_TRUE(b.SharesGlyph(a, 40));
  EXPECT_TRUE(b == a);
  b[21][31][31] ^= 1;  // a dot outside any X by Y still counts
  EXPECT_FALSE(b == a);
  // Built glyph by glyph, no block shared, the same dots.
  GlyphStore c(0);
  // Reading through as_const leaves the blocks of a as they were.
  for (const DotMatrix& dots : std::as_const(a)) c.push_back(dots);
  EXPECT_TRUE(c == a);
  EXPECT_FALSE(c.SharesGlyph(a, 0));
  // All glyphs are blank in both, so only the size can tell them apart.
  EXPECT_FALSE(GlyphStore(299) == GlyphStore(300));
}

// What a comparison may pass over: the tables and blocks two stores share,
// at the same place or moved by whole blocks.
TEST(GlyphStore, TheSharedBlocksAreFoundAtTheirPlaceOrMoved) {
  GlyphStore a(0);
  for (int g = 0; g < 3000; ++g) a.push_back(Pattern(static_cast<unsigned>(g)));
  GlyphStore b = a;
  // With nothing unshared the answer is the size, one past the last glyph.
  EXPECT_EQ(b.NextUnshared(a, 0), 3000);
  // A single dot splits off the whole block: 1500 / 16 is 93, so glyphs 1488 to 1503 are no longer
  // shared.
  b[1500][0][0] ^= 1;
  b[2999][0][0] ^= 1;
  EXPECT_EQ(b.NextUnshared(a, 0), 1488);  // the block of 1500
  // A start inside an unshared block is itself the answer; the search does not go back to the
  // block's first glyph, 1488.
  EXPECT_EQ(b.NextUnshared(a, 1490), 1490);
  // 1504 begins the next block, which is shared, so the search runs on to the last block, 2992 to
  // 2999, split by the write to 2999.
  EXPECT_EQ(b.NextUnshared(a, 1504), 2992);
  EXPECT_TRUE(b.SharesGlyph(a, 1487));
  EXPECT_FALSE(b.SharesGlyph(a, 1488));
  EXPECT_FALSE(b.SharesAll(a));
  GlyphStore shorter = a;
  shorter.resize(1000);
  // 1000 lies inside the block that begins at 992. Blanking what follows 1000 is a write, so that
  // block cannot stay shared.
  EXPECT_EQ(shorter.NextUnshared(a, 0), 992);  // its last block cleared past 1000
  EXPECT_TRUE(shorter.SharesGlyph(a, 991));
  // Moved by a block: shared, found at the moved place.
  GlyphStore moved(3000);
  // 2000 glyphs are 125 whole blocks and the shift is one block, so the blocks can be shared
  // instead of copied.
  moved.CopyFrom(a, 0, 16, 2000);
  // The second number is the place in a. 716 and 700 are both the thirteenth glyph of their block,
  // and a pair counts as shared only when the place within the block agrees too, as the check with
  // 701 shows.
  EXPECT_TRUE(moved.SharesGlyph(a, 16 + 700, 700));
  EXPECT_FALSE(moved.SharesGlyph(a, 700, 700));
  EXPECT_FALSE(moved.SharesGlyph(a, 16 + 700, 701));
  for (int g = 0; g < 2000; ++g) ASSERT_TRUE(SameDots(moved[g + 16], a[g])) << g;
}

TEST(GlyphStore, AStoreMovedFromIsEmpty) {
  GlyphStore a(40);
  a[3] = Pattern(3);
  GlyphStore b = std::move(a);
  EXPECT_EQ(a.size(), 0);  // NOLINT: what is left is the point
  // A store that was moved from can be used again and grows with blank glyphs, not with those it
  // gave away.
  a.resize(20);
  EXPECT_TRUE(SameDots(std::as_const(a)[3], DotMatrix{}));
  EXPECT_TRUE(SameDots(b[3], Pattern(3)));
}

TEST(GlyphStore, ResizeDownThenUpGivesBlankGlyphsWhileTheCopyKeepsItsOwn) {
  GlyphStore a(0);
  for (int g = 0; g < 40; ++g) a.push_back(Pattern(static_cast<unsigned>(g) + 1));
  const GlyphStore copy = a;
  // 18 lies inside a block that copy still holds. Glyphs 18 to 31 must be blanked for a without
  // touching them in copy.
  a.resize(18);
  a.resize(40);
  for (int g = 18; g < 40; ++g) EXPECT_TRUE(SameDots(a[g], DotMatrix{})) << g;
  for (int g = 0; g < 40; ++g) EXPECT_TRUE(SameDots(copy[g], Pattern(static_cast<unsigned>(g) + 1)));
}

TEST(GlyphStore, ReadingDoesNotTakeABlockOfItsOwn) {
  GlyphStore a(64);
  const GlyphStore b = a;
  int lit = 0;
  // a is not const, so a plain loop or index would ask for glyphs that may be written; as_const
  // picks the reading access.
  for (const DotMatrix& dots : std::as_const(a)) lit += dots[0][0];
  lit += std::as_const(a)[33][1][1];
  EXPECT_EQ(lit, 0);
  EXPECT_TRUE(a.SharesAll(b));
}

TEST(SharedVector, CopiesShareUntilWritten) {
  SharedVector<uint8_t> a(std::vector<uint8_t>{1, 2, 3});
  SharedVector<uint8_t> b = a;
  b.Set(1, 2);  // the same value: no write
  b.Set(0, 9);
  EXPECT_EQ(a.items(), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(b.items(), (std::vector<uint8_t>{9, 2, 3}));
  // b split off with its write, so c shares with a, and the push_back through Edit must give c a
  // list of its own.
  SharedVector<uint8_t> c = a;
  c.Edit().push_back(4);
  EXPECT_EQ(a.size(), 3u);
  EXPECT_FALSE(a == c);
  // Two lists built apart are equal by their items, whether or not they share storage.
  EXPECT_TRUE(a == SharedVector<uint8_t>(std::vector<uint8_t>{1, 2, 3}));
}

// --- Font -------------------------------------------------------------------

Font UnicodeSet(std::vector<char32_t> chars) {
  Font font;
  font.X = font.Y = 8;
  font.MakeUnicode(std::move(chars));
  return font;
}

void ExpectStoreSizes(const Font& font) {
  // The store never falls below 256 glyphs, so any single-byte code can index it whatever KS is.
  const int size = std::max(kMaxGlyphs, font.KS);
  EXPECT_EQ(font.GlyphSet.size(), size);
  EXPECT_EQ(font.Metrics.Widths.size(), static_cast<std::size_t>(size));
  if (font.IsUnicode()) {
    EXPECT_EQ(font.Chars.size(), static_cast<std::size_t>(font.KS));
  }
  EXPECT_TRUE(std::is_sorted(font.Chars.begin(), font.Chars.end()));
  // Sorted and without equal neighbours means strictly ascending, so a character has one place in
  // the set.
  EXPECT_EQ(std::adjacent_find(font.Chars.begin(), font.Chars.end()), font.Chars.end());
}

struct AddCase {
  const char* name;
  std::vector<char32_t> have;
  std::vector<char32_t> add;
  // What AddCharacters has to return: the new characters without repeats. Adding 0x41, 0x42, 0x42,
  // 0x43 to a set that has 0x41 gives 2.
  int added;
};

class FontAddCharacters : public testing::TestWithParam<AddCase> {};

TEST_P(FontAddCharacters, KeepsTheGlyphsItHasAndAddsBlanksInOrder) {
  const AddCase& c = GetParam();
  Font font = UnicodeSet(c.have);
  for (int g = 0; g < font.KS; ++g) {
    // The seed is the character, not the place, so that a glyph keeps its own pattern wherever it
    // moves. Widths of 1 to 7 stay below X, which is 8, and so differ from the default of an added
    // glyph.
    font.GlyphSet[g] = Pattern(static_cast<unsigned>(font.Chars[static_cast<std::size_t>(g)]));
    font.SetWidth(g, 1 + g % 7);
  }
  const Font before = font;
  EXPECT_EQ(font.AddCharacters(c.add), c.added);
  // The expected set is worked out without the font: both lists joined, sorted and freed of
  // repeats.
  std::vector<char32_t> expected = c.have;
  expected.insert(expected.end(), c.add.begin(), c.add.end());
  std::sort(expected.begin(), expected.end());
  expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
  EXPECT_EQ(font.Chars.items(), expected);
  EXPECT_EQ(font.KS, static_cast<int>(expected.size()));
  ExpectStoreSizes(font);
  for (int g = 0; g < font.KS; ++g) {
    const char32_t ch = font.Chars[static_cast<std::size_t>(g)];
    // -1 here marks a character that was added; any other value is the place its glyph had before.
    const int old = before.GlyphOf(ch);
    EXPECT_EQ(font.GlyphOf(ch), g);
    if (old >= 0) {
      EXPECT_TRUE(SameDots(font.GlyphSet[g], before.GlyphSet[old])) << g;
      EXPECT_EQ(font.Width(g), before.Width(old)) << g;
    } else {
      EXPECT_TRUE(SameDots(font.GlyphSet[g], DotMatrix{})) << g;
      EXPECT_EQ(font.Width(g), font.X) << g;
    }
  }
  // The room between KS and the end of the store must stay blank, or an added glyph could later
  // appear with old dots.
  for (int g = font.KS; g < font.GlyphSet.size(); ++g)
    EXPECT_TRUE(SameDots(font.GlyphSet[g], DotMatrix{})) << g;
  if (c.added == 0) {
    EXPECT_TRUE(font == before);
  }
}

std::vector<char32_t> Range(char32_t first, char32_t last) {
  std::vector<char32_t> chars;
  // Both ends are included, and a last below first gives an empty list, which a set of no glyphs
  // relies on further down.
  for (char32_t c = first; c <= last; ++c) chars.push_back(c);
  return chars;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontAddCharacters,
    testing::Values(AddCase{"into empty", {}, {0x41, 0x42}, 2},
                    AddCase{"between", {0x41, 0x43, 0x410}, {0x42, 0x400}, 2},
                    AddCase{"before and after", {0x100, 0x200}, {0x20, 0x10FFFF}, 2},
                    AddCase{"all there", {0x41, 0x42}, {0x41, 0x42}, 0},
                    AddCase{"repeats", {0x41}, {0x41, 0x42, 0x42, 0x43}, 2},
                    AddCase{"out of order", {0x41, 0x45}, {0x44, 0x42, 0x46, 0x42}, 3},
                    AddCase{"past 256", Range(0x20, 0x11F), Range(0x400, 0x45F), 96},
                    AddCase{"below, past 256", Range(0x400, 0x4FF), {0x20, 0x21}, 2}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores in a test's name, so spaces and
      // commas are replaced.
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      std::replace(name.begin(), name.end(), ',', '_');
      return name;
    });

TEST(Font, AddCharactersRefusesAGlyphPastTheLimit) {
  // Characters 0 up to the limit less 2 make one glyph fewer than the limit, so there is room for
  // exactly one more.
  Font font = UnicodeSet(Range(0, kMaxUnicodeGlyphs - 2));
  font.GlyphSet[5] = Pattern(5);
  const Font before = font;
  // The two are refused together: the first would fit, but the set must stay as it was and not be
  // half extended.
  EXPECT_EQ(font.AddCharacters({0x10000, 0x10001}), -1);
  EXPECT_TRUE(font == before);
  EXPECT_EQ(font.AddCharacters({0x10000}), 1);
  EXPECT_EQ(font.KS, kMaxUnicodeGlyphs);
  ExpectStoreSizes(font);
}

TEST(Font, AddCharactersToASingleByteSetAddsNothing) {
  Font font;
  const Font before = font;
  EXPECT_EQ(font.AddCharacters({0x410}), 0);
  EXPECT_TRUE(font == before);
}

struct RemoveCase {
  int ks;
  int glyph;
};

class FontRemoveGlyph : public testing::TestWithParam<RemoveCase> {};

TEST_P(FontRemoveGlyph, LaterGlyphsMoveUpWithTheirWidths) {
  const RemoveCase c = GetParam();
  // ks characters from 0x100 on: a ks of 10 ends at 0x109.
  Font font = UnicodeSet(Range(0x100, static_cast<char32_t>(0x100 + c.ks - 1)));
  for (int g = 0; g < font.KS; ++g) {
    font.GlyphSet[g] = Pattern(static_cast<unsigned>(g) + 7);
    font.SetWidth(g, 1 + g % 7);
  }
  const Font before = font;
  font.RemoveGlyph(c.glyph);
  EXPECT_EQ(font.KS, c.ks - 1);
  ExpectStoreSizes(font);
  EXPECT_EQ(font.GlyphOf(before.Chars[static_cast<std::size_t>(c.glyph)]), -1);
  for (int g = 0; g < font.KS; ++g) {
    // Places before the removed glyph stay and later ones close the gap: with glyph 3 removed, new
    // glyph 3 is the old 4.
    const int old = g < c.glyph ? g : g + 1;
    EXPECT_EQ(font.Chars[static_cast<std::size_t>(g)], before.Chars[static_cast<std::size_t>(old)]);
    EXPECT_TRUE(SameDots(font.GlyphSet[g], before.GlyphSet[old])) << g;
    EXPECT_EQ(font.Width(g), before.Width(old)) << g;
  }
  for (int g = font.KS; g < font.GlyphSet.size(); ++g) {
    EXPECT_TRUE(SameDots(font.GlyphSet[g], DotMatrix{})) << g;
    // The stored width is read directly, because Width gives X for a glyph without a width of its
    // own and would hide what is left there.
    EXPECT_EQ(font.Metrics.Widths[static_cast<std::size_t>(g)], 0) << g;
  }
}

// The first and the last glyph, a store that stays at 256 while KS drops to 255, one that shrinks
// back to 256, and one that stays above it.
INSTANTIATE_TEST_SUITE_P(Cases, FontRemoveGlyph,
                         testing::Values(RemoveCase{10, 0}, RemoveCase{10, 9}, RemoveCase{256, 3},
                                         RemoveCase{257, 256}, RemoveCase{300, 17}));

TEST(Font, RemoveGlyphOutsideTheSetOrOfASingleByteSetChangesNothing) {
  Font unicode = UnicodeSet({0x41, 0x42});
  Font plain;
  plain.GlyphSet[3] = Pattern(3);
  // Glyph 2 is one past the end of the Unicode set. Glyph 3 of the plain set exists and has dots,
  // but its place is its code, so taking it out would shift later codes.
  const std::vector<std::pair<Font*, int>> cases = {
      {&unicode, -1}, {&unicode, 2}, {&plain, -1}, {&plain, 3}, {&plain, 256}};
  for (const auto& [font, g] : cases) {
    const Font before = *font;
    font->RemoveGlyph(g);
    EXPECT_TRUE(*font == before) << g;
  }
}

struct KeyCase {
  CodePage page;
  // Used only with a single-byte page; a Unicode case gets its number of glyphs from the six
  // characters of the test.
  int ks;
  int glyph;
  std::optional<char32_t> character;
};

class FontKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(FontKeys, CharacterOfAndGlyphOf) {
  const KeyCase& c = GetParam();
  Font font;
  if (c.page == CodePage::Unicode) {
    font.MakeUnicode({0x20, 0x41, 0xB0, 0x401, 0x410, 0x1F600});
  } else {
    font.Codes = c.page;
    font.KS = c.ks;
  }
  EXPECT_EQ(font.CharacterOf(c.glyph), c.character);
  if (c.character) {
    // The way back is asked only where there is a character, since a glyph without one has no key
    // to look up.
    EXPECT_EQ(font.GlyphOf(*c.character), c.glyph);
  }
}

// Code 0xC0 is U+0410 with 256 glyphs and nothing with 128, as KS ends the set before it. Code
// 0x98 is inside the set but has no character in its page.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontKeys,
    testing::Values(KeyCase{CodePage::Unicode, 6, 0, U'\x20'}, KeyCase{CodePage::Unicode, 6, 3, 0x401},
                    KeyCase{CodePage::Unicode, 6, 5, 0x1F600},
                    KeyCase{CodePage::Unicode, 6, 6, std::nullopt},
                    KeyCase{CodePage::Unicode, 6, 255, std::nullopt},
                    KeyCase{CodePage::Unicode, 6, -1, std::nullopt},
                    KeyCase{CodePage::Windows1251, 256, 0xC0, 0x410},
                    KeyCase{CodePage::Windows1251, 256, 0x41, 0x41},
                    KeyCase{CodePage::Windows1251, 256, 0x98, std::nullopt},
                    KeyCase{CodePage::Windows1251, 128, 0xC0, std::nullopt},
                    KeyCase{CodePage::None, 256, 0x41, std::nullopt}));

TEST(Font, GlyphOfWhatASetLacks) {
  const Font unicode = UnicodeSet({0x41, 0x410});
  // 0x40, 0x42 and 0x411 lie right beside characters the set has, so a search that returned the
  // nearest place would fail here.
  for (const char32_t c : {0x0u, 0x40u, 0x42u, 0x411u, 0x10FFFFu}) EXPECT_EQ(unicode.GlyphOf(c), -1);
  Font half;
  half.KS = 128;
  EXPECT_EQ(half.GlyphOf(0x410), -1);  // code 0xC0 is past KS
  EXPECT_EQ(half.GlyphOf(0x41), 0x41);
  EXPECT_EQ(half.GlyphOf(0x1F600), -1);
}

TEST(Font, StoreAndWidthsHoldAtLeast256AndEveryGlyph) {
  // The counts stand on both sides of 256, where the store stops being larger than the set and
  // starts to grow with it.
  for (const int ks : {0, 1, 255, 256, 257, 4000}) {
    SCOPED_TRACE(ks);
    Font font = UnicodeSet(Range(0x1000, static_cast<char32_t>(0x1000 + ks - 1)));
    ExpectStoreSizes(font);
    // 0x20 sorts below 0x1000 and so becomes glyph 0, the one removed next. The set goes from 256
    // to 257 and back, for example, with the sizes checked at each stop.
    font.AddCharacters({0x20});
    ExpectStoreSizes(font);
    font.RemoveGlyph(0);
    ExpectStoreSizes(font);
    TakePageMove(font, CodePage::Windows1251, MoveGlyphsToPage(font, CodePage::Windows1251));
    ExpectStoreSizes(font);
    // A single-byte set needs no more than 256 places, so even the store of 4000 glyphs has to
    // shrink.
    EXPECT_EQ(font.GlyphSet.size(), kMaxGlyphs);
  }
}

}  // namespace
