// The commands of a Unicode set: characters added and removed, a glyph found
// by its character, a set taken into Unicode and out of it; each with its
// undo and redo restoring the set exactly, on random sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>

#include "editor.h"
#include "model/page_move.h"
#include "scripted_platform.h"
#include "text/char_list.h"
#include "workspace_compare.h"

namespace {

// `count` distinct random scalar values, ascending, most of them in the
// Basic Multilingual Plane and a few beyond it.
std::vector<char32_t> RandomChars(std::mt19937& random, int count) {
  std::set<char32_t> chars;
  while (static_cast<int>(chars.size()) < count) {
    const char32_t c = random() % 8 == 0 ? 0x10000 + random() % 0x100000 : random() % 0x10000;
    if (IsScalarValue(c)) chars.insert(c);
  }
  return {chars.begin(), chars.end()};
}

class UnicodeCommandsTest : public ::testing::Test {
 public:
  // A random Unicode set of `count` glyphs, X by Y, with dots and widths,
  // glyph `current` on the grid.
  void MakeSet(unsigned seed, int count, int side = 12, int current = 0) {
    NewSet(side);
    std::mt19937 random(seed);
    ws.font.MakeUnicode(RandomChars(random, count));
    FillRandomly(ws.font.GlyphSet, seed);
    for (int g = 0; g < ws.font.KS; ++g)
      if (random() % 3 == 0) ws.font.SetWidth(g, 1 + static_cast<int>(random() % side));
    ws.font.SetAscent(side - 2);
    ws.panel.Count = std::to_string(ws.font.KS);  // as a load shows it
    editor.SelectTableCell(current % 16, current / 16, false);
  }
  // A new set of Windows-1251, whatever the set before held (a new set
  // keeps the page in force, and the new-set window's Unicode is not here).
  void NewSet(int side) {
    if (editor.IsModified()) platform.saveChangesAnswers.push_back(Platform::UnsavedWork::Discard);
    ws.font.Codes = CodePage::Windows1251;
    ws.font.Chars = {};
    editor.NewSet(std::to_string(side), std::to_string(side), "256", false);
  }
  int Steps() const { return editor.history().stack().count(); }
  QUndoStack& stack() { return editor.history().stack(); }
  // The glyph of character c: its dots and width, by character.
  const DotMatrix& DotsOf(const Font& font, char32_t c) const {
    return std::as_const(font.GlyphSet)[font.GlyphOf(c)];
  }

  Workspace ws;
  ScriptedPlatform platform;
  Editor editor{ws, platform};
};

// Every command that changes a Unicode set is one step; its undo gives back
// the workspace exactly, and its redo the workspace after it.
TEST_F(UnicodeCommandsTest, EachCommandIsOneStepThatUndoesAndRedoesExactly) {
  // The glyph chosen first (a choice is no step): glyph 37, the first or
  // the last.
  enum class Chosen { Middle, First, Last };
  struct Row {
    const char* name;
    Chosen chosen;
    std::function<void(UnicodeCommandsTest&)> run;
  };
  const Row rows[] = {
      {"add a range and text", Chosen::Middle,
       [](UnicodeCommandsTest& t) {
         t.platform.charactersAnswers.push_back("U+0400-U+04FF Жаё°→ U+1F600");
         t.editor.AddCharacters();
       }},
      {"add one character before every glyph", Chosen::Middle,
       [](UnicodeCommandsTest& t) {
         t.platform.charactersAnswers.push_back("U+0000");
         t.editor.AddCharacters();
       }},
      {"remove the current glyph", Chosen::Middle,
       [](UnicodeCommandsTest& t) { t.editor.RemoveCurrentGlyph(); }},
      {"remove the first glyph", Chosen::First,
       [](UnicodeCommandsTest& t) { t.editor.RemoveCurrentGlyph(); }},
      {"remove the last glyph", Chosen::Last,
       [](UnicodeCommandsTest& t) { t.editor.RemoveCurrentGlyph(); }},
      {"out to Windows-1251", Chosen::Middle,
       [](UnicodeCommandsTest& t) {
         t.platform.unicodeChangeAnswers.push_back(true);
         t.editor.ChooseCodePage(CodePage::Windows1251);
       }},
      {"a dot stored", Chosen::Middle,
       [](UnicodeCommandsTest& t) {
         t.editor.PressDot(2, 3, t.ws.edit.EditMatrix[2][3] != 0);
         t.editor.StoreGlyph();
       }},
      {"a whole-set transform", Chosen::Last,
       [](UnicodeCommandsTest& t) { t.editor.Transform(GlyphTransform::ShiftDown, true); }},
      {"every width narrower", Chosen::First,
       [](UnicodeCommandsTest& t) { t.editor.StepGlyphWidth(-1, true); }},
  };
  for (const Row& row : rows)
    for (unsigned seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::string(row.name) + ", seed " + std::to_string(seed));
      const int count = 40 + static_cast<int>(seed) * 50;
      MakeSet(seed, count, 12,
              row.chosen == Chosen::Middle  ? 37
              : row.chosen == Chosen::First ? 0
                                            : count - 1);
      const Workspace before = ws;
      const int steps = Steps();
      row.run(*this);
      const Workspace after = ws;
      ASSERT_FALSE(after == before) << "the command changed nothing";
      // The dot before a store is a step of its own.
      ASSERT_EQ(Steps(), steps + (std::string(row.name) == "a dot stored" ? 2 : 1));
      while (stack().index() > steps) stack().undo();
      EXPECT_EQ(WorkspaceDifference(ws, before), "");
      while (stack().canRedo()) stack().redo();
      EXPECT_EQ(WorkspaceDifference(ws, after), "");
      while (stack().index() > steps) stack().undo();
      EXPECT_EQ(WorkspaceDifference(ws, before), "");
    }
  EXPECT_TRUE(platform.errors.empty());
}

// A set of a single-byte page into Unicode: every code becomes its
// character's glyph, and its undo gives the set back.
TEST_F(UnicodeCommandsTest, ASingleBytePageGoesIntoUnicodeAndBack) {
  NewSet(8);
  FillRandomly(ws.font.GlyphSet, 9);
  for (int g = 0; g < kMaxGlyphs; ++g) ws.font.SetWidth(g, 1 + g % 8);
  editor.SelectTableCell(6, 0xC, false);  // Windows-1251 Ж
  const Workspace before = ws;
  const int dropped = MoveGlyphsToPage(ws.font, CodePage::Unicode).dropped;
  ASSERT_EQ(dropped, 1) << "0x98 has no character in Windows-1251";
  platform.unicodeChangeAnswers.push_back(true);
  editor.ChooseCodePage(CodePage::Unicode);
  ASSERT_EQ(platform.unicodeChangeQuestions.size(), 1u);
  EXPECT_EQ(platform.unicodeChangeQuestions[0],
            (ScriptedPlatform::PageChangeQuestion{CodePage::Windows1251, CodePage::Unicode, 1}));
  EXPECT_TRUE(platform.pageChangeQuestions.empty()) << "no question of keeping codes";
  ASSERT_TRUE(ws.font.IsUnicode());
  EXPECT_EQ(ws.font.KS, 255);
  for (int code = 0; code < kMaxGlyphs; ++code) {
    const std::optional<char32_t> c = CodeToUnicode(CodePage::Windows1251, code);
    if (!c) continue;
    SCOPED_TRACE(code);
    EXPECT_EQ(DotsOf(ws.font, *c), std::as_const(before.font.GlyphSet)[code]);
    EXPECT_EQ(ws.font.Width(ws.font.GlyphOf(*c)), before.font.Width(code));
  }
  // The grid and the marks follow Ж.
  EXPECT_EQ(ws.font.CharacterOf(ws.edit.CurrentGlyph), U'Ж');
  EXPECT_EQ(ws.view.HighlightGlyph, ws.edit.CurrentGlyph);
  EXPECT_EQ(ws.view.BrowseRow, ws.edit.CurrentGlyph / 16);
  EXPECT_FALSE(editor.GridHoldsUnstoredDots());
  EXPECT_EQ(stack().undoText(), QStringLiteral("Кодовая страница"));
  stack().undo();
  EXPECT_EQ(WorkspaceDifference(ws, before), "");
}

// Out of Unicode, the glyphs whose characters the page has go to their
// codes; the question counts the rest; a cancel changes nothing.
TEST_F(UnicodeCommandsTest, OutOfUnicodeAsksHowManyAreDropped) {
  NewSet(8);
  ws.font.MakeUnicode({U'A', U'Ж', U'€', U'中', U'😀'});
  for (int g = 0; g < ws.font.KS; ++g) ws.font.GlyphSet[g][g][g] = 1;
  ws.font.SetWidth(1, 4);
  const Workspace before = ws;
  const int steps = Steps();
  platform.unicodeChangeAnswers = {false, true};
  editor.ChooseCodePage(CodePage::Windows1251);
  EXPECT_EQ(WorkspaceDifference(ws, before), "") << "cancelled";
  EXPECT_EQ(Steps(), steps);
  editor.ChooseCodePage(CodePage::Windows1251);
  ASSERT_EQ(platform.unicodeChangeQuestions.size(), 2u);
  EXPECT_EQ(platform.unicodeChangeQuestions[1].dropped, 2) << "中 and 😀";
  EXPECT_EQ(ws.font.Codes, CodePage::Windows1251);
  EXPECT_EQ(ws.font.KS, kMaxGlyphs);
  EXPECT_EQ(ws.font.GlyphSet['A'][0][0], 1);
  EXPECT_EQ(ws.font.GlyphSet[0xC6][1][1], 1);
  EXPECT_EQ(ws.font.Width(0xC6), 4);
  EXPECT_EQ(ws.font.GlyphSet[0x88][2][2], 1) << "€ in Windows-1251";
  EXPECT_EQ(Steps(), steps + 1);
  EXPECT_TRUE(platform.pageChangeQuestions.empty());
  // Nothing dropped: nothing to ask.
  editor.ChooseCodePage(CodePage::Unicode);
  EXPECT_EQ(platform.unicodeChangeQuestions.size(), 2u);
  EXPECT_TRUE(ws.font.IsUnicode());
  EXPECT_EQ(ws.font.KS, 255);
}

TEST_F(UnicodeCommandsTest, AddedCharactersAreBlankGlyphsOfWidthX) {
  MakeSet(5, 30, 10, 7);
  const Font before = ws.font;
  const char32_t current = *ws.font.CharacterOf(7);
  platform.charactersAnswers.push_back("U+0410-U+0412, ё\nU+0410");
  editor.AddCharacters();
  ASSERT_EQ(platform.charactersRequests, std::vector<std::string>{""});
  std::vector<char32_t> expected = before.Chars.items();
  for (char32_t c : {U'А', U'Б', U'В', U'ё'})
    if (before.GlyphOf(c) < 0) expected.push_back(c);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(ws.font.Chars.items(), expected);
  EXPECT_EQ(ws.font.KS, static_cast<int>(expected.size()));
  for (char32_t c : {U'А', U'Б', U'В', U'ё'}) {
    if (before.GlyphOf(c) >= 0) continue;
    EXPECT_EQ(DotsOf(ws.font, c), DotMatrix{});
    EXPECT_EQ(ws.font.Width(ws.font.GlyphOf(c)), 10);
  }
  for (char32_t c : before.Chars.items()) {
    EXPECT_EQ(DotsOf(ws.font, c), DotsOf(before, c));
    EXPECT_EQ(ws.font.Width(ws.font.GlyphOf(c)), before.Width(before.GlyphOf(c)));
  }
  EXPECT_EQ(ws.font.CharacterOf(ws.edit.CurrentGlyph), current) << "the grid's glyph stays";
  EXPECT_EQ(stack().undoText(), QStringLiteral("Добавить символы"));
}

// A list that does not read is told and asked again as typed; one of
// characters the set holds already is told; a cancel adds nothing.
TEST_F(UnicodeCommandsTest, AddingToldWhatIsWrong) {
  MakeSet(6, 20);
  const Workspace before = ws;
  const int steps = Steps();
  platform.charactersAnswers = {"U+0400-U+03FF", "  ", std::nullopt};
  editor.AddCharacters();
  EXPECT_EQ(platform.charactersRequests, (std::vector<std::string>{"", "U+0400-U+03FF", "  "}));
  ASSERT_EQ(platform.errors.size(), 2u);
  EXPECT_NE(platform.errors[0].find("U+0400-U+03FF"), std::string::npos) << platform.errors[0];
  EXPECT_EQ(platform.errors[1], "Не задано ни одного символа");
  EXPECT_EQ(WorkspaceDifference(ws, before), "");
  platform.charactersAnswers = {CodePointName(ws.font.Chars[3])};
  editor.AddCharacters();
  EXPECT_EQ(platform.messages, std::vector<std::string>{"Все эти символы уже есть в наборе"});
  EXPECT_EQ(Steps(), steps);
}

TEST_F(UnicodeCommandsTest, ASetHoldsAtMost65536Glyphs) {
  MakeSet(7, 3);
  ws.font.MakeUnicode({});
  std::vector<char32_t> chars(kMaxUnicodeGlyphs - 1);
  for (std::size_t i = 0; i < chars.size(); ++i) chars[i] = static_cast<char32_t>(0x10000 + i);
  ws.font.MakeUnicode(chars);
  platform.charactersAnswers = {"U+0041 U+0042", std::nullopt};
  editor.AddCharacters();
  ASSERT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.errors[0],
            "В наборе может быть не более 65536 символов: в нём 65535, новых 2");
  platform.charactersAnswers = {"U+0041"};
  editor.AddCharacters();
  EXPECT_EQ(ws.font.KS, kMaxUnicodeGlyphs);
  EXPECT_FALSE(editor.CanAddCharacters());
}

TEST_F(UnicodeCommandsTest, TheGlyphAfterARemovedOneBecomesCurrent) {
  MakeSet(8, 20, 8, 5);
  const Font before = ws.font;
  editor.RemoveCurrentGlyph();
  EXPECT_EQ(ws.font.KS, 19);
  EXPECT_EQ(ws.font.GlyphOf(before.Chars[5]), -1);
  EXPECT_EQ(ws.edit.CurrentGlyph, 5);
  EXPECT_EQ(ws.font.CharacterOf(5), before.Chars[6]);
  EXPECT_FALSE(editor.GridHoldsUnstoredDots()) << "the grid shows it";
  EXPECT_EQ(stack().undoText(), QStringLiteral("Удалить символ"));
  editor.SelectTableCell(18 % 16, 18 / 16, false);
  editor.RemoveCurrentGlyph();
  EXPECT_EQ(ws.edit.CurrentGlyph, 17) << "the last one, after the last";
}

// Not in a set of a single-byte page; not the only glyph; not before a set.
TEST_F(UnicodeCommandsTest, WhereGlyphsCanBeAddedAndRemoved) {
  EXPECT_FALSE(editor.CanAddCharacters() || editor.CanRemoveGlyph());
  NewSet(8);
  EXPECT_FALSE(editor.CanAddCharacters() || editor.CanRemoveGlyph());
  const Workspace before = ws;
  editor.RemoveCurrentGlyph();
  editor.AddCharacters();
  EXPECT_EQ(WorkspaceDifference(ws, before), "");
  ws.font.MakeUnicode({U'a', U'b'});
  EXPECT_TRUE(editor.CanAddCharacters() && editor.CanRemoveGlyph());
  editor.RemoveCurrentGlyph();
  EXPECT_EQ(ws.font.KS, 1);
  EXPECT_FALSE(editor.CanRemoveGlyph());
  EXPECT_TRUE(editor.CanAddCharacters());
}

// By a character typed or its code, in a Unicode set and in a set of a
// single-byte page alike; a choice, no step.
TEST_F(UnicodeCommandsTest, FindingAGlyphChoosesItAsTheTableWould) {
  struct Row {
    const char* typed;
    bool unicode;
    int glyph;  // -1: the set lacks it
  };
  const Row rows[] = {
      {"Ж", true, 2},          {" U+0416 ", true, 2}, {"u+1f600", true, 4},
      {"😀", true, 4},          {"B", true, -1},       {"Ж", false, 0xC6},
      {"U+0416", false, 0xC6}, {" ", false, 0x20},    {"中", false, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    NewSet(8);
    if (row.unicode) ws.font.MakeUnicode({U'A', U'Б', U'Ж', U'中', U'😀'});
    platform.messages.clear();
    const int steps = Steps();
    const EditSession edit = ws.edit;
    platform.findAnswers.push_back(row.typed);
    const Change change = editor.FindCharacter();
    EXPECT_EQ(Steps(), steps);
    if (row.glyph < 0) {
      EXPECT_TRUE(ws.edit == edit);
      ASSERT_EQ(platform.messages.size(), 1u);
      EXPECT_EQ(platform.messages[0].rfind("В наборе нет символа U+", 0), 0u);
      continue;
    }
    EXPECT_EQ(ws.edit.CurrentGlyph, row.glyph);
    EXPECT_EQ(ws.view.HighlightGlyph, row.glyph);
    EXPECT_EQ(ws.view.BrowseRow, row.glyph / 16);
    EXPECT_TRUE(ws.edit.StoreArmed);
    ASSERT_TRUE(change.choice);
    EXPECT_TRUE(change.choice->rowChosen && change.choice->loadsGrid);
  }
  EXPECT_TRUE(platform.errors.empty());
  platform.findAnswers = {"AB", std::nullopt};
  editor.FindCharacter();
  EXPECT_EQ(platform.errors, std::vector<std::string>{"Введите один символ или его код U+XXXX"});
  EXPECT_EQ(platform.findRequests.back(), "AB") << "asked again as typed";
  platform.messages.clear();
  ws.font.MakeUnicode({U'A'});
  platform.findAnswers = {"U+0042"};
  editor.FindCharacter();
  EXPECT_EQ(platform.messages, std::vector<std::string>{"В наборе нет символа U+0042 «B»"});
}

// A glyph far beyond 256 changes alone: the report names it, not every glyph.
TEST_F(UnicodeCommandsTest, AStoreInALargeSetReportsItsOneGlyph) {
  MakeSet(10, kMaxUnicodeGlyphs, 8, 0);
  std::optional<Change> shown;
  QObject::connect(&editor, &Editor::changed, [&](const Change& change) { shown = change; });
  platform.findAnswers.push_back(CodePointName(ws.font.Chars[40000]));
  editor.FindCharacter();
  ASSERT_EQ(ws.edit.CurrentGlyph, 40000);
  editor.PressDot(1, 1, ws.edit.EditMatrix[1][1] != 0);
  editor.StoreGlyph();
  EXPECT_EQ(shown->facts.glyphs.list(), std::vector<int>{40000});
  stack().undo();
  EXPECT_EQ(shown->facts.glyphs.list(), std::vector<int>{40000});
  EXPECT_TRUE(shown->facts.glyphs.test(40000) && !shown->facts.glyphs.test(39999));
}

TEST(GlyphMarksTest, ListsTheGlyphsMarkedOrAll) {
  GlyphMarks marks;
  EXPECT_TRUE(marks.none());
  for (int g : {70000 - 5000, 3, 300, 3}) marks.set(g);
  EXPECT_EQ(marks.list(), (std::vector<int>{3, 300, 65000}));
  EXPECT_EQ(marks.count(), 3);
  GlyphMarks later(std::vector<int>{2, 3, 3, 400});
  marks |= later;
  EXPECT_EQ(marks.list(), (std::vector<int>{2, 3, 300, 400, 65000}));
  GlyphMarks all;
  all.set();
  marks |= all;
  EXPECT_TRUE(marks.all() && marks.test(12345) && marks.list().empty());
  marks |= later;
  EXPECT_TRUE(marks.all());
  EXPECT_EQ(marks.count(), kMaxUnicodeGlyphs);
}

}  // namespace

namespace {

// Every glyph may stand at another index after these: the views start over
// and ask for every thumbnail, after the command and after its undo.
TEST_F(UnicodeCommandsTest, TheViewsShowTheSetAnewAfterItsKeysChange) {
  MakeSet(11, 30, 8, 3);
  std::optional<Change> shown;
  QObject::connect(&editor, &Editor::changed, [&](const Change& change) { shown = change; });
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"add",
       [&] {
         platform.charactersAnswers.push_back("U+0000");
         editor.AddCharacters();
       }},
      {"remove", [&] { editor.RemoveCurrentGlyph(); }},
      {"out of Unicode",
       [&] {
         platform.unicodeChangeAnswers.push_back(true);
         editor.ChooseCodePage(CodePage::Koi8R);
       }},
      {"into Unicode", [&] { editor.ChooseCodePage(CodePage::Unicode); }},
  };
  for (const auto& [name, run] : commands) {
    SCOPED_TRACE(name);
    shown.reset();
    run();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->ViewsStartOver() && shown->refreshed && shown->facts.keys);
    stack().undo();
    EXPECT_TRUE(shown->ViewsStartOver() && shown->DocumentAnew());
    stack().redo();
  }
}

}  // namespace

namespace {

// The count field names no characters: a Unicode set keeps its glyphs.
TEST_F(UnicodeCommandsTest, ACountEnteredLeavesAUnicodeSetAsItIs) {
  MakeSet(12, 300);
  const Workspace before = ws;
  editor.EnterGlyphCount("100");
  EXPECT_EQ(WorkspaceDifference(ws, before), "");
  EXPECT_EQ(
      platform.messages,
      std::vector<std::string>{"Символы набора Unicode добавляются и удаляются в меню «Правка»"});
}

}  // namespace
