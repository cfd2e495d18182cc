/*
 * Builds a modal dialog in one template, Ask, and gives it two faces that differ in field type,
 * object name and texts. The field's type is the template argument, and it also selects how the
 * text goes in and comes out. Each call blocks in the dialog's own event loop and hands back the
 * text unparsed, so checking it is left to the caller.
 */
#include "character_dialogs.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <type_traits>

namespace {

// A dialog of a label, a field and the two buttons; the text when accepted.
template <typename Field>
std::optional<QString> Ask(QWidget* parent, const char* name, const QString& title,
                           const QString& label, const QString& accept, const QString& typed) {
  // The dialog lives on the stack and is the parent of what is allocated below, so every return
  // frees it all; the text must be read before that.
  QDialog dialog(parent);
  dialog.setObjectName(QLatin1String(name));
  dialog.setWindowTitle(title);
  auto* field = new Field(&dialog);
  field->setObjectName(QStringLiteral("field"));
  auto* buttons = new QDialogButtonBox(&dialog);
  QPushButton* ok = buttons->addButton(accept, QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("acceptButton"));
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton(QCoreApplication::translate("QtPlatform", "Отмена"),
                                           QDialogButtonBox::RejectRole);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  // The button box only emits signals; without these two connections neither button would end
  // exec().
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(label, &dialog));
  layout->addWidget(field);
  layout->addWidget(buttons);
  // The two field classes name their setters differently, so the branch has to be resolved at
  // compile time. Tab would otherwise be typed into the multi-line field instead of moving on to
  // the buttons.
  if constexpr (std::is_same_v<Field, QPlainTextEdit>) {
    field->setPlainText(typed);
    field->setTabChangesFocus(true);
  } else {
    field->setText(typed);
  }
  field->setFocus();
  // Esc and the close box also end as rejected. Accepting an empty field gives an empty string,
  // not nullopt.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  if constexpr (std::is_same_v<Field, QPlainTextEdit>)
    return field->toPlainText();
  else
    return field->text();
}

}  // namespace

std::optional<QString> AskCharactersToAdd(QWidget* parent, const QString& typed) {
  return Ask<QPlainTextEdit>(
      parent, "charactersDialog",
      QCoreApplication::translate("CharacterDialogs", "Добавить символы"),
      QCoreApplication::translate(
          "CharacterDialogs",
          "Символы, коды U+XXXX или диапазоны (например, U+0400-U+04FF), через запятую или "
          "пробел; можно вставить текст:"),
      QCoreApplication::translate("CharacterDialogs", "Добавить"), typed);
}

std::optional<QString> AskCharacterToFind(QWidget* parent, const QString& typed) {
  return Ask<QLineEdit>(
      parent, "findCharacterDialog",
      QCoreApplication::translate("CharacterDialogs", "Найти символ"),
      QCoreApplication::translate("CharacterDialogs", "Символ или его код U+XXXX:"),
      QCoreApplication::translate("CharacterDialogs", "Найти"), typed);
}
