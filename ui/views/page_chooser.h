#pragma once
// Beside the symbol table of a Unicode set: the pages of 256 characters that
// hold glyphs, each named by its first character and the Unicode block of
// its first glyph ("U+0400 Кириллица"), with a step to the page before and
// after (the buttons, PgUp and PgDn). Hidden for a set of any other page.

#include <QComboBox>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>
#include <functional>
#include <vector>

#include "model/font.h"

class PageChooser : public QWidget {
  Q_OBJECT
 public:
  PageChooser(QWidget* parent, int left, int top);

  // The pages of font's glyphs; shown for a Unicode set only, page kept
  // when the set still holds it, else its first.
  void Fill(const Font& font);
  // The page shown: character / 256.
  int Page() const { return m_page; }
  // Shows page, when it holds glyphs.
  void Choose(int page);
  // The page before (-1) or after (+1) the one shown, when there is one.
  void Step(int step);
  const std::vector<int>& Pages() const { return m_pages; }

  // The page chosen, by the list, a step or Choose.
  std::function<void(int page)> onPage;

  QComboBox* list = nullptr;
  QPushButton* previous = nullptr;
  QPushButton* next = nullptr;

 private:
  void Take(int index);

  std::vector<int> m_pages;
  int m_page = 0;
  QShortcut* m_pageUp = nullptr;
  QShortcut* m_pageDown = nullptr;
};
