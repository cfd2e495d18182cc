/*
 * Lists the pages of 256 characters a font's glyphs fall on and passes on the page picked. Fill
 * rebuilds the page numbers and the list's entries together, so one index serves both. The
 * buttons, the keys, the list and Choose all end in Take, which calls onPage; Fill can change the
 * page without that call, so its caller has to read Page() afterwards.
 */
#include "page_chooser.h"

#include <algorithm>

#include "text/char_list.h"

namespace {
constexpr int kButtonWidth = 22;
constexpr int kListWidth = 178;
constexpr int kHeight = 20;
}  // namespace

PageChooser::PageChooser(QWidget* parent, int left, int top) : QWidget(parent) {
  setGeometry(left, top, 2 * kButtonWidth + kListWidth + 4, kHeight);
  previous = new QPushButton(QStringLiteral("<"), this);
  previous->setGeometry(0, 0, kButtonWidth, kHeight);
  list = new QComboBox(this);
  list->setGeometry(kButtonWidth + 2, 0, kListWidth, kHeight);
  next = new QPushButton(QStringLiteral(">"), this);
  next->setGeometry(kButtonWidth + kListWidth + 4, 0, kButtonWidth, kHeight);
  // The grid's keys keep the focus where they are.
  for (QWidget* w : std::initializer_list<QWidget*>{previous, list, next})
    w->setFocusPolicy(Qt::NoFocus);
  connect(previous, &QPushButton::clicked, this, [this] { Step(-1); });
  connect(next, &QPushButton::clicked, this, [this] { Step(+1); });
  // Qt emits activated for the user's choice only, not for setCurrentIndex, so the call inside
  // Take does not come back here.
  connect(list, &QComboBox::activated, this, [this](int index) { Take(index); });
  // Anywhere in the window; a hidden chooser's shortcuts do not fire.
  m_pageUp = new QShortcut(QKeySequence(Qt::Key_PageUp), this, [this] { Step(-1); });
  m_pageDown = new QShortcut(QKeySequence(Qt::Key_PageDown), this, [this] { Step(+1); });
  for (QShortcut* s : {m_pageUp, m_pageDown}) s->setContext(Qt::WindowShortcut);
  hide();
}

void PageChooser::Fill(const Font& font) {
  m_pages.clear();
  list->clear();
  if (!font.IsUnicode() || font.KS == 0) {
    hide();
    return;
  }
  QStringList names;
  const int glyphs = std::min(font.KS, static_cast<int>(font.Chars.size()));
  for (int g = 0; g < glyphs; ++g) {
    const char32_t c = font.Chars[static_cast<size_t>(g)];
    const int page = static_cast<int>(c >> 8);
    // Comparing with the last page alone is enough while Chars ascends: U+0410 and U+044F both
    // give page 4 and make one entry, "U+0400".
    if (!m_pages.empty() && m_pages.back() == page) continue;
    m_pages.push_back(page);
    names << QStringLiteral("U+%1 ").arg(page << 8, 4, 16, QChar('0')).toUpper() +
                 QString::fromStdString(UnicodeBlockName(c));
  }
  if (m_pages.empty()) {
    hide();
    return;
  }
  list->addItems(names);
  // The early returns above leave m_page alone, so the page survives a set without pages in
  // between.
  const auto kept = std::find(m_pages.begin(), m_pages.end(), m_page);
  const int index = kept != m_pages.end() ? static_cast<int>(kept - m_pages.begin()) : 0;
  m_page = m_pages[static_cast<size_t>(index)];
  list->setCurrentIndex(index);
  show();
}

void PageChooser::Choose(int page) {
  const auto found = std::find(m_pages.begin(), m_pages.end(), page);
  if (found != m_pages.end()) Take(static_cast<int>(found - m_pages.begin()));
}

void PageChooser::Step(int step) {
  if (isHidden()) return;
  const int index = list->currentIndex() + step;
  // Steps do not wrap: from index 0 a step of -1 gives -1 and nothing happens.
  if (index >= 0 && index < static_cast<int>(m_pages.size())) Take(index);
}

void PageChooser::Take(int index) {
  if (index < 0 || index >= static_cast<int>(m_pages.size())) return;
  m_page = m_pages[static_cast<size_t>(index)];
  if (list->currentIndex() != index) list->setCurrentIndex(index);
  // Runs even when the page is the one already shown.
  if (onPage) onPage(m_page);
}
