#pragma once
// "Проверить текст...": the characters of the firmware's text files that
// the set lacks, each at its first place (file:line:column), as
// rastrion-convert --check-text tells them, and "Добавить" beside the list,
// which adds them to a Unicode set as blank glyphs in one step. A tool
// window: the list follows the set while it is edited.

#include <QWidget>
#include <vector>

#include "checked_text.h"
#include "editor.h"

class QLabel;
class QListWidget;
class QPushButton;

class TextCheckWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TextCheckWindow(Editor& editor);

  // The files asked for and checked; false when the choice was cancelled,
  // and then the list stays as it was.
  bool ChooseFiles();
  void Refresh(const Change& change);
  void onAdd();  // "Добавить"

  QLabel* m_summary = nullptr;
  QListWidget* m_list = nullptr;
  // Why nothing can be added to a set of a single-byte page.
  QLabel* m_note = nullptr;
  QPushButton* m_chooseButton = nullptr;  // "Выбрать файлы..."
  QPushButton* m_addButton = nullptr;     // "Добавить"
  QPushButton* m_closeButton = nullptr;   // "Закрыть"

  static constexpr int kWidth = 560;
  static constexpr int kHeight = 360;

 signals:
  // Hidden by Esc, "Закрыть" or the close box: the opener takes the keyboard.
  void closed();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void ShowList();

  Editor& m_editor;
  std::vector<CheckedText> m_texts;
  std::vector<MissingChar> m_missing;
};
