// The characters of a Unicode set: adding and removing glyphs, finding one
// by its character, and taking a set into Unicode or out of it.
#include <QChar>
#include <QString>
#include <algorithm>
#include <utility>

#include "editor.h"
#include "model/page_move.h"
#include "text/char_list.h"

namespace {

// After the glyphs were keyed anew (before: the font as it was), each glyph
// mark of the session and the view follows its character; one whose
// character left takes the glyph now at its place, or the last.
void FollowCharacters(Workspace& ws, const Font& before) {
  const Font& after = ws.font;
  const auto follow = [&](int g) {
    if (const std::optional<char32_t> c = before.CharacterOf(g))
      if (const int now = after.GlyphOf(*c); now >= 0) return now;
    return std::clamp(g, 0, std::max(after.KS - 1, 0));
  };
  // A browse row that showed the marked glyph goes on showing it.
  const bool showsMark = ws.view.BrowseRow == ws.view.HighlightRow;
  ws.edit.CurrentGlyph = follow(ws.edit.CurrentGlyph);
  ws.view.HighlightGlyph = follow(ws.view.HighlightGlyph);
  ws.view.HighlightRow = ws.view.HighlightGlyph / 16;
  ws.view.BrowseRow = showsMark ? ws.view.HighlightRow : follow(ws.view.BrowseRow * 16) / 16;
}

// One character as typed, or U+XXXX; blanks around it are no part of it
// unless it is a blank itself.
std::optional<char32_t> OneCharacter(const std::string& typed) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::string_view text = typed;
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (text.empty()) text = typed;
  if (const std::optional<char32_t> c = ParseCodePoint(text)) return c;
  std::size_t pos = 0;
  const std::optional<char32_t> c = DecodeUtf8(text, pos);
  if (!c || pos != text.size()) return std::nullopt;
  return c;
}

// "U+0416 «Ж»"; the character itself only where it shows.
QString CharacterName(char32_t c) {
  const QString name = QString::fromStdString(CodePointName(c));
  const QString shown = QString::fromUcs4(&c, 1);
  const QChar::Category category = QChar::category(c);
  const bool prints = category != QChar::Other_Control && category != QChar::Other_Format &&
                      category != QChar::Other_NotAssigned && !QChar::isSpace(c);
  return prints ? name + QStringLiteral(" «") + shown + QStringLiteral("»") : name;
}

// Every glyph may stand at another index now: the views show them all anew.
Change KeysChanged() {
  Change change;
  change.refreshed = true;
  return change;
}

}  // namespace

bool Editor::CanAddCharacters() const {
  return m_setAvailable && m_ws.font.IsUnicode() && m_ws.font.KS < kMaxUnicodeGlyphs;
}

bool Editor::CanRemoveGlyph() const {
  return m_setAvailable && m_ws.font.IsUnicode() && m_ws.font.KS > 1 &&
         m_ws.edit.CurrentGlyph >= 0 && m_ws.edit.CurrentGlyph < m_ws.font.KS;
}

Change Editor::AddCharacters() {
  if (!CanAddCharacters()) return Change{};
  std::string typed;
  std::vector<char32_t> fresh;
  for (;;) {
    const std::optional<std::string> text = m_platform.AskCharacters(typed);
    if (!text) return Change{};
    typed = *text;
    const CharListResult list = ParseCharList(typed);
    std::string problem = list.error;
    if (problem.empty()) {
      fresh.clear();
      for (char32_t c : list.chars)
        if (m_ws.font.GlyphOf(c) < 0) fresh.push_back(c);
      const std::size_t room = static_cast<std::size_t>(kMaxUnicodeGlyphs - m_ws.font.KS);
      if (list.chars.empty()) {
        problem = tr("Не задано ни одного символа").toStdString();
      } else if (fresh.empty()) {
        m_platform.ShowMessage(tr("Все эти символы уже есть в наборе").toStdString());
        return Change{};
      } else if (fresh.size() > room) {
        problem = tr("В наборе может быть не более %1 символов: в нём %2, новых %3")
                      .arg(kMaxUnicodeGlyphs)
                      .arg(m_ws.font.KS)
                      .arg(fresh.size())
                      .toStdString();
      }
    }
    if (problem.empty()) break;
    m_platform.ShowError(AsSentence(problem));
  }
  return AddTheseCharacters(fresh);
}

Change Editor::AddTheseCharacters(std::vector<char32_t> chars) {
  if (!CanAddCharacters()) return Change{};
  std::sort(chars.begin(), chars.end());
  chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
  std::vector<char32_t> fresh;
  for (char32_t c : chars)
    if (IsScalarValue(c) && m_ws.font.GlyphOf(c) < 0) fresh.push_back(c);
  if (fresh.empty()) return Change{};
  if (fresh.size() > static_cast<std::size_t>(kMaxUnicodeGlyphs - m_ws.font.KS)) {
    m_platform.ShowError(
        AsSentence(tr("В наборе может быть не более %1 символов: в нём %2, новых %3")
                       .arg(kMaxUnicodeGlyphs)
                       .arg(m_ws.font.KS)
                       .arg(fresh.size())
                       .toStdString()));
    return Change{};
  }
  return Run(tr("Добавить символы"), [&] {
    const Font before = m_ws.font;
    m_ws.font.AddCharacters(fresh);
    FollowCharacters(m_ws, before);
    ShowNumbersInPanel();
    return KeysChanged();
  });
}

std::vector<CheckedText> Editor::ChooseTextsToCheck() {
  const std::string filter = tr("Тексты прошивки").toStdString() +
                             "|*.c;*.h;*.cpp;*.hpp;*.cc;*.cxx;*.hh;*.hxx;*.ino;*.po;*.json;*.txt";
  std::vector<CheckedText> texts;
  for (const std::string& path : m_platform.OpenFiles(filter)) texts.push_back(CheckTextFile(path));
  return texts;
}

Change Editor::RemoveCurrentGlyph() {
  if (!CanRemoveGlyph()) return Change{};
  return Run(tr("Удалить символ"), [&] {
    const Font before = m_ws.font;
    m_ws.font.RemoveGlyph(m_ws.edit.CurrentGlyph);
    FollowCharacters(m_ws, before);
    ShowNumbersInPanel();
    // As a choice of the glyph would: a copy's source stays on the grid.
    if (!m_ws.edit.CopyMode) m_ws.LoadGlyph(m_ws.edit.CurrentGlyph);
    return KeysChanged();
  });
}

Change Editor::FindCharacter() {
  if (!m_setAvailable) return Change{};
  std::string typed;
  for (;;) {
    const std::optional<std::string> text = m_platform.AskCharacterToFind(typed);
    if (!text) return Change{};
    typed = *text;
    const std::optional<char32_t> c = OneCharacter(typed);
    if (!c) {
      m_platform.ShowError(tr("Введите один символ или его код U+XXXX").toStdString());
      continue;
    }
    const int glyph = m_ws.font.GlyphOf(*c);
    if (glyph < 0) {
      m_platform.ShowMessage(tr("В наборе нет символа %1").arg(CharacterName(*c)).toStdString());
      return Change{};
    }
    return RunChoice([&] { return ChooseGlyphNow(glyph); });
  }
}

Change Editor::ChangeUnicodePage(CodePage page) {
  PageMove move = MoveGlyphsToPage(m_ws.font, page);
  // A set holds at least one glyph: codes of no character make no Unicode set.
  if (move.ks == 0) {
    m_platform.ShowError(
        tr("Ни один код набора не обозначает символа Unicode: набор не преобразован")
            .toStdString());
    return Change{};
  }
  if (m_setAvailable && move.dropped > 0 &&
      !m_platform.ConfirmUnicodeChange(m_ws.font.Codes, page, move.dropped))
    return Change{};
  return Run(tr("Кодовая страница"), [&] {
    // As between single-byte pages: a grid showing its glyph as stored
    // shows it where it went; dots not stored, or a copy's source, stay.
    const bool showsStored = !GridHoldsUnstoredDots() && !m_ws.edit.CopyMode;
    const Font before = m_ws.font;
    TakePageMove(m_ws.font, page, std::move(move));
    FollowCharacters(m_ws, before);
    ShowNumbersInPanel();
    if (showsStored) m_ws.LoadGlyph(m_ws.edit.CurrentGlyph);
    return KeysChanged();
  });
}
