#pragma once
// The dialogs of a set's characters: the characters to add ("Добавить
// символы...") and the one to find ("Найти символ..."). Tests find their
// fields and buttons by object name.

#include <QString>
#include <optional>

class QWidget;

// A field of several lines, for typing or pasting; the text as it stands
// when "Добавить" is pressed, nullopt when cancelled.
std::optional<QString> AskCharactersToAdd(QWidget* parent, const QString& typed);
// A field of one line; the text when "Найти" is pressed, nullopt when cancelled.
std::optional<QString> AskCharacterToFind(QWidget* parent, const QString& typed);
