/*
 * Answers the editor's questions with modal Qt dialogs and turns what the user did into plain
 * values: nullopt, an empty list, false or a Cancel value when nothing was chosen. Nearly every
 * question first makes a DialogOpener, which picks the window to open above and gives it the
 * keyboard on return, and then runs its dialog. File names leave through PathOfDialogName and
 * enter through DialogNameOfPath, so the callers handle bytes while Qt handles text. SetWindows
 * supplies the main window and the source of the format question that the methods rely on.
 */
#include "qt_platform.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

#include "character_dialogs.h"
#include "controls.h"
#include "font_render.h"
#include "format_question.h"
#include "io/file_io.h"
#include "picture_sheet_dialog.h"
#include "threshold_dialog.h"

namespace {

// lstat does not follow a symbolic link, so a link whose target is gone still counts as existing.
// Any failure of the call reads as absent.
bool Exists(const QByteArray& path) {
  struct stat info {};
  return ::lstat(path.constData(), &info) == 0;
}

// The one entry of the folder shown as `shown`, or nothing.
std::optional<QByteArray> EntryShownAs(const QByteArray& folder, const QString& shown) {
  // An empty folder stands for a relative name with nothing before it, so the current folder is
  // searched; opendir would fail on an empty string.
  DIR* dir = ::opendir(folder.isEmpty() ? "." : folder.constData());
  if (!dir) return std::nullopt;
  std::optional<QByteArray> found;
  int matches = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const QByteArray name(entry->d_name);
    // The comparison goes from bytes to text because the text cannot be turned back: decoding puts
    // the same replacement character for different bad bytes. In a UTF-8 locale the names "a" +
    // 0xFE and "a" + 0xFF read alike, and matches becomes 2.
    if (QFile::decodeName(name) == shown) {
      found = name;
      ++matches;
    }
  }
  ::closedir(dir);
  // Two names that read alike cannot be told apart: neither is guessed.
  if (matches != 1) return std::nullopt;
  return found;
}

QString BoxTitle() { return QCoreApplication::translate("QtPlatform", "Растрион"); }

// A question of two ways and "Отмена" (also Esc): the way chosen, 0 or 1, or
// -1 for none.
int AskTwoWays(QWidget* parent, const QString& text, const QString& detail, const QString& first,
               const QString& second, int defaultWay) {
  QMessageBox box(QMessageBox::Question, BoxTitle(), text, QMessageBox::NoButton, parent);
  box.setInformativeText(detail);
  // Both buttons have the accept role, so the role cannot tell the answers apart. The place in
  // this array is the answer: ways[0] is `first`, ways[1] is `second`.
  QPushButton* const ways[] = {box.addButton(first, QMessageBox::AcceptRole),
                               box.addButton(second, QMessageBox::AcceptRole)};
  QPushButton* cancel =
      box.addButton(QCoreApplication::translate("QtPlatform", "Отмена"), QMessageBox::RejectRole);
  // defaultWay indexes the array unchecked, so it must be 0 or 1.
  box.setDefaultButton(ways[defaultWay]);
  box.setEscapeButton(cancel);
  box.exec();
  // The buttons are compared by pointer. Esc and closing the box count as a click on cancel, which
  // matches neither way and falls through to -1.
  for (int way : {0, 1})
    if (box.clickedButton() == ways[way]) return way;
  return -1;
}

// The window a dialog opens above: the active one of ours, else the main
// window. Without a window manager nobody gives the keyboard back when the
// dialog closes, so that window takes it itself as this ends.
class DialogOpener {
 public:
  // The active window is read here, so the opener has to be made before its dialog is shown, or
  // the dialog itself could be the one found. When no window of the program is active, main is
  // taken; it may be null, and then window() is null too.
  explicit DialogOpener(QWidget* main) : m_window(QApplication::activeWindow()) {
    if (!m_window) m_window = main;
  }
  // Locals are destroyed in reverse order, so an opener declared before its dialog ends after it:
  // the keyboard goes back once the dialog is gone.
  ~DialogOpener() {
    if (m_window) GiveKeyboardBack(m_window);
  }
  // A copy would give the keyboard back a second time when it ends.
  DialogOpener(const DialogOpener&) = delete;
  DialogOpener& operator=(const DialogOpener&) = delete;
  QWidget* window() const { return m_window; }

 private:
  // The dialog's event loop can run code that destroys this window. A QPointer then turns null,
  // which the test in the destructor relies on; a plain pointer would dangle.
  QPointer<QWidget> m_window;
};

}  // namespace

// Tries the plain encoding first and searches the disk only for a name that lost bytes. The search
// rebuilds the path from left to right, taking the real bytes of each damaged part from the folder
// found so far.
std::string PathOfDialogName(const QString& name) {
  const QByteArray encoded = QFile::encodeName(name);
  // The existence test comes first because a real name may itself contain U+FFFD and is then found
  // by its own encoding. Without that character no byte was replaced, so the name of a new file
  // goes out as encoded.
  if (Exists(encoded) || !name.contains(QChar::ReplacementCharacter)) return encoded.toStdString();
  // Component by component: a folder on the way may be the one not in UTF-8.
  QByteArray path;
  // An absolute name has an empty first part: "/a/b" splits into "", "a" and "b". The slash goes
  // before each part but the first, so the path grows as "", "/a", "/a/b" and keeps its root.
  const QStringList parts = name.split('/');
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0) path += '/';
    const QByteArray part = QFile::encodeName(parts[i]);
    // path already holds the true bytes of the folders before this part, so the lookup works below
    // a repaired folder too. If no entry or more than one matches, the part is added as encoded,
    // as for a new file.
    if (parts[i].contains(QChar::ReplacementCharacter) && !Exists(path + part)) {
      if (const std::optional<QByteArray> entry =
              EntryShownAs(i > 0 ? path : QByteArray(), parts[i])) {
        path += *entry;
        continue;
      }
    }
    path += part;
  }
  return path.toStdString();
}

QString DialogNameOfPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

// Until this is called m_main is null and m_question is empty: dialogs have only the active window
// to open above, and ConfirmFormatMismatch answers false.
void QtPlatform::SetWindows(QWidget* mainWindow, std::function<FormatQuestion*()> question) {
  m_main = mainWindow;
  m_question = std::move(question);
}

QString QtNameFilter(const std::string& filter) {
  const QString text = QString::fromStdString(filter);
  const qsizetype bar = text.indexOf('|');
  // A filter without a bar goes to Qt unchanged.
  if (bar < 0) return text;
  // Empty patterns are dropped, so "Fonts|*.a;;*.b" gives "Fonts (*.a *.b)" with no double space.
  QStringList patterns = text.mid(bar + 1).split(';', Qt::SkipEmptyParts);
  return text.left(bar) + " (" + patterns.join(' ') + ")";
}

std::optional<std::string> QtPlatform::OpenFile(const std::string& filter) {
  const DialogOpener opener(m_main);
  const QString path =
      QFileDialog::getOpenFileName(opener.window(), QString(), QString(), QtNameFilter(filter));
  if (path.isEmpty()) return std::nullopt;
  return PathOfDialogName(path);
}

std::vector<std::string> QtPlatform::OpenFiles(const std::string& filter) {
  const DialogOpener opener(m_main);
  std::vector<std::string> paths;
  // A cancelled dialog gives an empty list, so the loop adds nothing and the caller gets an empty
  // vector.
  for (const QString& path :
       QFileDialog::getOpenFileNames(opener.window(), QString(), QString(), QtNameFilter(filter)))
    paths.push_back(PathOfDialogName(path));
  return paths;
}

std::optional<std::string> QtPlatform::SaveFile(const std::string& filter,
                                                const std::string& presetName) {
  // The editor asks about an existing file once it knows the whole name.
  const DialogOpener opener(m_main);
  const QString path = QFileDialog::getSaveFileName(
      opener.window(), QString(), DialogNameOfPath(presetName), QtNameFilter(filter), nullptr,
      QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return std::nullopt;
  return PathOfDialogName(path);
}

// Returns the path together with the index of the filter in force, counted in `filters`. names is
// built in the same order, which is how the filter text that Qt gives back becomes a number again.
// If two filters had the same text, both would map to the first.
std::optional<Platform::SaveChoice> QtPlatform::SaveFileChoice(
    const std::vector<std::string>& filters, int initial, const std::string& presetName,
    const FilterNote& flashNote) {
  QStringList names;
  for (const std::string& filter : filters) names.push_back(QtNameFilter(filter));
  // value() checks the range: an initial index outside the list falls back to the first filter,
  // and an empty list gives an empty string.
  QString chosen = names.value(initial, names.value(0));
  const QString title = QCoreApplication::translate("QtPlatform", "Экспорт шрифта");
  // Qt's dialog changes the name's extension with the filter; the editor
  // asks about an existing file once it knows the whole name.
  const DialogOpener opener(m_main);
  // With no note to show, the static call is enough and may use the system's own dialog. `chosen`
  // works both ways: it preselects a filter on entry and holds the one in force on return.
  if (!flashNote) {
    const QString path = QFileDialog::getSaveFileName(
        opener.window(), title, DialogNameOfPath(presetName), names.join(QStringLiteral(";;")),
        &chosen, QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty()) return std::nullopt;
    // indexOf gives -1 for a text that is not in the list; max turns that into 0, so the index
    // returned is never negative.
    return SaveChoice{PathOfDialogName(path),
                      static_cast<int>(std::max<qsizetype>(0, names.indexOf(chosen)))};
  }
  // A native dialog takes no line of ours: Qt's own then, with the note
  // in a row of its grid below its controls.
  QFileDialog dialog(opener.window(), title, DialogNameOfPath(presetName));
  // The options come first because Qt's own dialog is the one with the grid layout that the note
  // is put into below.
  dialog.setOptions(QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(names);
  dialog.selectNameFilter(chosen);
  auto* note = new QLabel(&dialog);
  note->setObjectName(QStringLiteral("flashNote"));
  note->setTextFormat(Qt::PlainText);
  note->setWordWrap(true);
  // The cast gives null if the layout is not a grid, and the note then gets no row. rowCount() is
  // the index of the first free row, and the note spans the full width of the grid.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
    grid->addWidget(note, grid->rowCount(), 0, 1, grid->columnCount());
  // Each note written once, when its filter first comes into force.
  std::vector<std::optional<QString>> notes(names.size());
  // Captures by reference: names, notes, note and flashNote live until the method returns, and the
  // signal arrives while exec() runs.
  const auto show = [&](const QString& filter) {
    const qsizetype index = names.indexOf(filter);
    if (index < 0) return note->clear();
    auto& text = notes[static_cast<size_t>(index)];
    if (!text) text = QString::fromStdString(flashNote(static_cast<int>(index)));
    note->setText(*text);
  };
  QObject::connect(&dialog, &QFileDialog::filterSelected, note, show);
  // The starting filter was selected before the connection was made, so its note is shown by hand.
  show(dialog.selectedNameFilter());
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // value(0) gives an empty string if nothing is selected, which the next test treats as a cancel.
  const QString path = dialog.selectedFiles().value(0);
  if (path.isEmpty()) return std::nullopt;
  return SaveChoice{PathOfDialogName(path), static_cast<int>(std::max<qsizetype>(
                                                0, names.indexOf(dialog.selectedNameFilter())))};
}

std::optional<int> QtPlatform::ChooseFontSize(const std::vector<StrikeCell>& strikes) {
  // With no strikes there is nothing to ask, and the index of the last item below would be -1.
  if (strikes.empty()) return std::nullopt;
  QStringList items;
  // A strike of 16 pixels with a cell of 8 by 16 reads "16 (8x16)".
  for (const StrikeCell& strike : strikes)
    items.push_back(
        QStringLiteral("%1 (%2x%3)").arg(strike.pixels).arg(strike.width).arg(strike.height));
  bool ok = false;
  const DialogOpener opener(m_main);
  // The last strike is preselected, and the list is not editable, so the answer is one of the
  // items.
  const QString item =
      QInputDialog::getItem(opener.window(), BoxTitle(),
                            QCoreApplication::translate("QtPlatform", "Размер шрифта в пикселях:"),
                            items, static_cast<int>(items.size() - 1), false, &ok);
  if (!ok) return std::nullopt;
  // getItem returns only the text, so the strike is found again by it, items and strikes being in
  // the same order. Strikes with equal texts have equal pixel sizes, so taking the first match
  // gives the right size.
  return strikes[std::max<qsizetype>(0, items.indexOf(item))].pixels;
}

std::optional<CodeRange> QtPlatform::ChooseCodeRange(const CodeRange& proposed, int glyphCount) {
  const DialogOpener opener(m_main);
  QDialog dialog(opener.window());
  dialog.setWindowTitle(BoxTitle());
  auto* first = new QSpinBox(&dialog);
  auto* last = new QSpinBox(&dialog);
  // Both ends are codes that belong to the range, so 256 glyphs allow 0 to 255. The ranges come
  // before the values: the default upper limit of a QSpinBox is 99, which would cut a proposed 255
  // down to 99.
  first->setRange(0, glyphCount - 1);
  last->setRange(0, glyphCount - 1);
  first->setValue(proposed.first);
  last->setValue(proposed.last);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Neither field moves the other while it is typed in; a reversed pair is
  // simply not accepted.
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  const auto check = [=] { ok->setEnabled(first->value() <= last->value()); };
  // The button is the context object of the connections, so they end with it.
  QObject::connect(first, &QSpinBox::valueChanged, ok, check);
  QObject::connect(last, &QSpinBox::valueChanged, ok, check);
  auto* fields = new QHBoxLayout;
  fields->addWidget(new QLabel(QCoreApplication::translate("QtPlatform", "от"), &dialog));
  fields->addWidget(first);
  fields->addWidget(new QLabel(QCoreApplication::translate("QtPlatform", "до"), &dialog));
  fields->addWidget(last);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(
      QCoreApplication::translate("QtPlatform", "Коды, которые войдут в файл:"), &dialog));
  layout->addLayout(fields);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return CodeRange{first->value(), last->value()};
}

// There are two ways out of this dialog: an installed font accepted as usual, or a font file taken
// with the added button. `file` tells them apart, since it stays empty unless the button was used.
std::optional<ChosenFont> QtPlatform::ChooseFont(const ChosenFont& initial) {
  const DialogOpener opener(m_main);
  QFontDialog dialog(FontOf(initial), opener.window());
  // Qt's own dialog takes a button of ours: a font file in place of an
  // installed font, drawn at the size chosen in the dialog.
  dialog.setOption(QFontDialog::DontUseNativeDialog);
  std::string file;
  // The button box is looked up among the dialog's children by type. If none is found the dialog
  // still works, only without the file button.
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
    QPushButton* fileButton = buttons->addButton(
        QCoreApplication::translate("QtPlatform", "Файл шрифта..."), QDialogButtonBox::ActionRole);
    fileButton->setObjectName(QStringLiteral("fontFileButton"));
    // A button with the action role does not close the dialog by itself. Cancelling the file
    // dialog therefore returns to the font dialog, while a chosen file is stored and then accepts
    // it, so exec() returns as if OK had been pressed.
    QObject::connect(fileButton, &QPushButton::clicked, &dialog, [&] {
      const QString filter =
          QCoreApplication::translate("QtPlatform", "Шрифты TrueType и OpenType") +
          QStringLiteral(" (*.ttf *.otf *.ttc *.woff *.TTF *.OTF *.TTC *.WOFF)");
      const QString path = QFileDialog::getOpenFileName(&dialog, QString(), QString(), filter);
      if (path.isEmpty()) return;
      file = PathOfDialogName(path);
      dialog.accept();
    });
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  if (file.empty()) return ChosenFontOf(dialog.selectedFont());
  ChosenFont chosen;
  chosen.file = file;
  // The face is named after the file without its last extension: "/f/Mono.Bold.ttf" gives
  // "Mono.Bold".
  chosen.face = QFileInfo(QFile::decodeName(QByteArray::fromStdString(file)))
                    .completeBaseName()
                    .toStdString();
  const QFont size = dialog.currentFont();
  // A QFont keeps its size either in pixels or in points and reports -1 for the other. A font of
  // 12 points has a pixelSize() of -1 and so sets pointSize to 12; max keeps that size at 1 or
  // more.
  if (size.pixelSize() > 0)
    chosen.pixelSize = size.pixelSize();
  else
    chosen.pointSize = std::max(1, size.pointSize());
  return chosen;
}

void QtPlatform::ShowBox(QMessageBox::Icon icon, const std::string& text) {
  const DialogOpener opener(m_main);
  QMessageBox box(icon, BoxTitle(), QString::fromStdString(text), QMessageBox::Ok, opener.window());
  box.setTextFormat(Qt::PlainText);  // texts hold file names: never markup
  box.exec();
}

void QtPlatform::ShowMessage(const std::string& text) { ShowBox(QMessageBox::NoIcon, text); }

void QtPlatform::ShowError(const std::string& text) { ShowBox(QMessageBox::Critical, text); }

bool QtPlatform::ConfirmReplace(const std::string& path) {
  const DialogOpener opener(m_main);
  QMessageBox box(
      QMessageBox::Question, BoxTitle(),
      QCoreApplication::translate("QtPlatform", "Файл «%1» уже существует. Заменить его?")
          .arg(QString::fromStdString(ReadablePath(path))),
      QMessageBox::Yes | QMessageBox::No, opener.window());
  box.setTextFormat(Qt::PlainText);
  // Enter pressed without reading keeps the existing file; only Yes gives true.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

bool QtPlatform::ConfirmFormatMismatch(int fileX, int fileY) {
  // The source is asked again at each mismatch and its answer is not kept. An empty function or a
  // null window counts as a refusal.
  FormatQuestion* question = m_question ? m_question() : nullptr;
  // It disables the window it asks for and gives the keyboard back itself.
  return question != nullptr && question->Ask(m_main, fileX, fileY);
}

Platform::ImportPage QtPlatform::AskImportCodePage(CodePage fontPage, CodePage setPage) {
  const DialogOpener opener(m_main);
  const bool unicode = fontPage == CodePage::Unicode;
  // The default way is 1, so Enter keeps the page of the set. A Unicode font changes only the
  // explanation and the label of the first button; the answers map to the same results.
  switch (AskTwoWays(
      opener.window(),
      QCoreApplication::translate("QtPlatform", "Кодовая страница шрифта — %1, набора — %2.")
          .arg(QString::fromUtf8(CodePageTitle(fontPage)),
               QString::fromUtf8(CodePageTitle(setPage))),
      unicode ? QCoreApplication::translate(
                    "QtPlatform",
                    "Unicode: набор возьмёт все символы шрифта, каждый своим глифом. Оставить "
                    "страницу набора: каждый глиф встанет на код своего символа.")
              : QCoreApplication::translate(
                    "QtPlatform",
                    "Взять страницу шрифта: код n получит глиф n шрифта. Оставить страницу "
                    "набора: каждый глиф встанет на код своего символа."),
      unicode ? QStringLiteral("Unicode")
              : QCoreApplication::translate("QtPlatform", "Страница шрифта"),
      QCoreApplication::translate("QtPlatform", "Страница набора"), 1)) {
    case 0:
      return ImportPage::Font;
    case 1:
      return ImportPage::Set;
    default:
      return ImportPage::Cancel;
  }
}

Platform::PageChange QtPlatform::AskCodePageChange(CodePage from, CodePage to, int dropped) {
  const DialogOpener opener(m_main);
  QString detail = QCoreApplication::translate(
      "QtPlatform",
      "Перенести: каждый символ встанет на код своего знака в новой странице. Оставить коды: "
      "символы останутся на своих кодах и будут значить знаки новой страницы.");
  // `dropped` matters only for moving, so the extra sentence appears only when something would be
  // lost.
  if (dropped > 0)
    detail += QStringLiteral("\n") +
              QCoreApplication::translate(
                  "QtPlatform", "При переносе пропадут символы, которых нет в новой странице: %1.")
                  .arg(dropped);
  // The default way is 0 here, so Enter moves the characters.
  switch (AskTwoWays(
      opener.window(),
      QCoreApplication::translate("QtPlatform", "Кодовая страница набора — %1, новая — %2.")
          .arg(QString::fromUtf8(CodePageTitle(from)), QString::fromUtf8(CodePageTitle(to))),
      detail, QCoreApplication::translate("QtPlatform", "Перенести"),
      QCoreApplication::translate("QtPlatform", "Оставить коды"), 0)) {
    case 0:
      return PageChange::Move;
    case 1:
      return PageChange::Keep;
    default:
      return PageChange::Cancel;
  }
}

// Unlike AskCodePageChange this offers no way to keep the codes: the change goes ahead with its
// losses or not at all. The text depends on the direction, as `dropped` counts codes without a
// Unicode character one way and characters absent from the new page the other way.
bool QtPlatform::ConfirmUnicodeChange(CodePage from, CodePage to, int dropped) {
  const DialogOpener opener(m_main);
  const QString text =
      to == CodePage::Unicode
          ? QCoreApplication::translate(
                "QtPlatform", "Набор станет набором Unicode. Пропадут коды без знака Unicode: %1.")
                .arg(dropped)
          : QCoreApplication::translate(
                "QtPlatform",
                "Набор станет набором страницы %1. Пропадут символы, которых в ней нет: %2.")
                .arg(QString::fromUtf8(CodePageTitle(to)))
                .arg(dropped);
  QMessageBox box(QMessageBox::Question, BoxTitle(), text, QMessageBox::NoButton, opener.window());
  box.setInformativeText(
      QCoreApplication::translate("QtPlatform", "Кодовая страница набора — %1, новая — %2.")
          .arg(QString::fromUtf8(CodePageTitle(from)), QString::fromUtf8(CodePageTitle(to))));
  QPushButton* go = box.addButton(QCoreApplication::translate("QtPlatform", "Продолжить"),
                                  QMessageBox::AcceptRole);
  QPushButton* cancel =
      box.addButton(QCoreApplication::translate("QtPlatform", "Отмена"), QMessageBox::RejectRole);
  box.setDefaultButton(go);
  box.setEscapeButton(cancel);
  box.exec();
  // Esc and closing the box count as cancel, so only the go button gives true.
  return box.clickedButton() == go;
}

std::optional<CodePage> QtPlatform::ChooseExportPage(const std::string& format,
                                                     const std::vector<CodePage>& pages,
                                                     CodePage proposed) {
  const DialogOpener opener(m_main);
  QDialog dialog(opener.window());
  dialog.setWindowTitle(BoxTitle());
  auto* list = new QComboBox(&dialog);
  list->setObjectName("exportPage");
  for (CodePage page : pages) {
    // The page travels as the item's data, so the answer does not depend on the title or on the
    // position in the list.
    list->addItem(QString::fromUtf8(CodePageTitle(page)), static_cast<int>(page));
    // count() - 1 is the item just added. If the proposed page is not among `pages`, the combo box
    // stays on its first item.
    if (page == proposed) list->setCurrentIndex(list->count() - 1);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* explanation = new QLabel(
      QCoreApplication::translate("QtPlatform",
                                  "Формат %1 хранит символы под кодами одного байта: символы "
                                  "набора встанут на свои коды в выбранной странице, символы, "
                                  "которых в ней нет, не войдут в файл.")
          .arg(QString::fromStdString(format)),
      &dialog);
  explanation->setWordWrap(true);
  auto* fields = new QHBoxLayout;
  fields->addWidget(
      new QLabel(QCoreApplication::translate("QtPlatform", "Кодовая страница:"), &dialog));
  fields->addWidget(list, 1);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(explanation);
  layout->addLayout(fields);
  layout->addWidget(buttons);
  // An empty `pages` leaves the index at -1, and accepting then gives nullopt instead of a page
  // made from missing data.
  if (dialog.exec() != QDialog::Accepted || list->currentIndex() < 0) return std::nullopt;
  return static_cast<CodePage>(list->currentData().toInt());
}

std::optional<std::string> QtPlatform::AskCharacters(const std::string& typed) {
  const DialogOpener opener(m_main);
  const std::optional<QString> text =
      AskCharactersToAdd(opener.window(), QString::fromStdString(typed));
  // A text goes on as UTF-8 even when it is empty; only a missing one becomes nullopt.
  return text ? std::optional(text->toStdString()) : std::nullopt;
}

std::optional<std::string> QtPlatform::AskCharacterToFind(const std::string& typed) {
  const DialogOpener opener(m_main);
  // The leading :: is needed here: inside the class the bare name finds this method, which hides
  // the free function. The two calls further down need it for the same reason.
  const std::optional<QString> text =
      ::AskCharacterToFind(opener.window(), QString::fromStdString(typed));
  return text ? std::optional(text->toStdString()) : std::nullopt;
}

std::optional<SheetOptions> QtPlatform::AskPictureSheet(int width, int height,
                                                        const SheetOptions& proposed) {
  const DialogOpener opener(m_main);
  return ::AskPictureSheet(opener.window(), width, height, proposed);
}

std::optional<int> QtPlatform::AskFontThreshold(int bitsPerPixel, int proposed) {
  const DialogOpener opener(m_main);
  return ::AskFontThreshold(opener.window(), bitsPerPixel, proposed);
}

Platform::UnsavedWork QtPlatform::AskSaveChanges() {
  const DialogOpener opener(m_main);
  QMessageBox box(QMessageBox::Question, BoxTitle(),
                  QCoreApplication::translate("QtPlatform", "Сохранить изменения?"),
                  QMessageBox::NoButton, opener.window());
  QPushButton* save = box.addButton(QCoreApplication::translate("QtPlatform", "Сохранить"),
                                    QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QCoreApplication::translate("QtPlatform", "Не сохранять"),
                                       QMessageBox::DestructiveRole);
  QPushButton* cancel =
      box.addButton(QCoreApplication::translate("QtPlatform", "Отмена"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  // Esc and closing the box act as cancel, so unsaved work is given up only by a click on the
  // discard button.
  if (box.clickedButton() == save) return UnsavedWork::Save;
  if (box.clickedButton() == discard) return UnsavedWork::Discard;
  return UnsavedWork::Cancel;
}
