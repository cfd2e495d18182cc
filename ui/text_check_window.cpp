/*
 * Shows which characters of chosen texts the editor's font lacks and offers to add them. m_texts
 * keeps the checked files, and ShowList derives the rest from them and the current font:
 * m_missing, the list, the summary and the state of the button and the note. ChooseFiles replaces
 * the texts, onAdd passes the missing characters to the editor, and a change the editor reports
 * comes back through Refresh, which looks the texts up again.
 */
#include "text_check_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "io/file_io.h"
#include "text/char_list.h"

namespace {

// "menu.c:12:17: U+00B0 «°»"; a control character without the quoted part,
// a byte sent as it is as "код 0xB0".
QString MissingLine(const CheckedText& file, const TextChar& c) {
  QString line = QString::fromStdString(ReadablePath(file.path)) +
                 QStringLiteral(":%1:%2: ").arg(c.line).arg(c.column);
  // Only the digits are put in upper case, so the value 0xB0 reads "0xB0" and not "0XB0".
  if (c.code)
    return line + TextCheckWindow::tr("код %1").arg(QStringLiteral("0x") +
                                                    QString::number(c.value, 16).toUpper());
  line += QString::fromStdString(CodePointName(c.value));
  // Covers 0x00 to 0x1F and 0x7F to 0x9F: 0x0A gets its name alone, while 0xA0 is quoted.
  const bool control = c.value < 0x20 || (c.value >= 0x7F && c.value <= 0x9F);
  if (!control) line += QStringLiteral(" «") + QString::fromUcs4(&c.value, 1) + QStringLiteral("»");
  return line;
}

}  // namespace

// The editor is kept by reference and must outlive the window. The closing ShowList gives the
// still empty window its prompt and button state.
TextCheckWindow::TextCheckWindow(Editor& editor) : m_editor(editor) {
  setWindowTitle(tr("Проверка текста"));
  m_summary = new QLabel(this);
  m_summary->setObjectName("textCheckSummary");
  m_list = new QListWidget(this);
  m_list->setObjectName("textCheckList");
  m_note = new QLabel(tr("Символы добавляются только в набор Unicode"), this);
  m_note->setObjectName("textCheckNote");
  m_chooseButton = new QPushButton(tr("Выбрать файлы..."), this);
  m_addButton = new QPushButton(tr("Добавить"), this);
  m_addButton->setObjectName("textCheckAdd");
  m_closeButton = new QPushButton(tr("Закрыть"), this);
  for (QPushButton* button : {m_chooseButton, m_addButton, m_closeButton})
    button->setAutoDefault(false);

  auto* side = new QVBoxLayout;
  side->addWidget(m_chooseButton);
  side->addWidget(m_addButton);
  side->addStretch();
  side->addWidget(m_closeButton);
  auto* row = new QHBoxLayout;
  row->addWidget(m_list, 1);
  row->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_summary);
  layout->addLayout(row, 1);
  layout->addWidget(m_note);
  resize(kWidth, kHeight);

  connect(m_chooseButton, &QPushButton::clicked, this, [this] { ChooseFiles(); });
  connect(m_addButton, &QPushButton::clicked, this, [this] { onAdd(); });
  connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
  // Without a window manager there is no close box: Esc closes it too.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  connect(&m_editor, &Editor::changed, this, &TextCheckWindow::Refresh);
  ShowList();
}

bool TextCheckWindow::ChooseFiles() {
  std::vector<CheckedText> texts = m_editor.ChooseTextsToCheck();
  // An empty answer leaves the earlier texts and their list as they were.
  if (texts.empty()) return false;
  m_texts = std::move(texts);
  ShowList();
  return true;
}

void TextCheckWindow::Refresh(const Change&) {
  // Any change may add, drop or re-key glyphs; the texts are kept, only
  // looked up again, which takes a moment even for large ones.
  if (!m_texts.empty()) ShowList();
}

void TextCheckWindow::onAdd() { m_editor.AddTheseCharacters(MissingCharacters(m_missing)); }

void TextCheckWindow::ShowList() {
  m_missing = MissingChars(m_editor.workspace().font, m_texts);
  m_list->clear();
  int unread = 0;
  for (const CheckedText& text : m_texts)
    if (!text.error.empty()) {
      m_list->addItem(QString::fromStdString(text.error));
      ++unread;
    }
  // missing.file is an index into m_texts, so m_missing is valid only for the texts it was
  // computed from.
  for (const MissingChar& missing : m_missing)
    m_list->addItem(MissingLine(m_texts[missing.file], missing.ch));
  const size_t characters = MissingCharacters(m_missing).size();
  if (m_texts.empty())
    m_summary->setText(tr("Выберите файлы прошивки: исходники C и C++, .po, JSON, текст"));
  else if (m_missing.empty() && unread == 0)
    m_summary->setText(tr("Все символы текста есть в наборе"));
  else
    m_summary->setText(
        tr("Нет в наборе: %1, файлов не прочитано: %2").arg(m_missing.size()).arg(unread));
  const bool unicode = m_editor.workspace().font.IsUnicode();
  m_addButton->setEnabled(unicode && characters > 0 && m_editor.CanAddCharacters());
  // The note explains a disabled button, so it appears only when characters are missing and the
  // set is not Unicode.
  m_note->setVisible(!unicode && !m_missing.empty());
}

// Sent on hiding and not on closing, so hide() is reported as well as close().
void TextCheckWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  emit closed();
}
