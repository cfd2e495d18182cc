#pragma once
// The new-set window: X, Y and the glyph count, for an empty set or one
// filled from a font.

#include <QPoint>
#include <QWidget>

#include "controls.h"
#include "editor.h"
#include "fill_options.h"

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class NewSetDialog : public QWidget {
  Q_OBJECT
 public:
  // Where it opens while the main window is at its own usual place.
  static constexpr QPoint kUsualPlace{531, 130};
  // owner is disabled while the dialog is open and kept below it.
  NewSetDialog(Editor& editor, QWidget& owner);

  // Shows the window without blocking, with the focus in the X field, and
  // disables the owner.
  void ShowDialog();
  // The fields take these values in decimal.
  void ShowSizes(int x, int y, int ks);
  void Refresh(const Change& change);
  // The fields take the set's X, Y and KS after this change.
  static bool TakesSizes(const Change& change);
  // The placement switches show these, or tell what they show.
  void ShowFillOptions(const FillOptions& options);
  FillOptions ChosenFillOptions() const;

  void onAccept();          // "Принять"
  void onAcceptWithFont();  // "Принять с загрузкой стандартного шрифта"
  void onCancel();          // "Отмена"

  QFrame* m_frame = nullptr;
  QLabel* m_sizeCaption = nullptr;
  QLabel* m_widthCaption = nullptr;
  QLabel* m_heightCaption = nullptr;
  QLabel* m_countCaption = nullptr;
  DigitField* m_widthField = nullptr;
  DigitField* m_heightField = nullptr;
  DigitField* m_glyphCountField = nullptr;
  // In place of the count while the set is a Unicode set: its characters.
  QLabel* m_charsCaption = nullptr;
  QLineEdit* m_charsField = nullptr;
  QPushButton* m_acceptButton = nullptr;
  QPushButton* m_acceptWithFontButton = nullptr;
  QPushButton* m_cancelButton = nullptr;
  // How "Принять с загрузкой стандартного шрифта" places the glyphs, in the
  // strip between the fields and the buttons.
  QRadioButton* m_topButton = nullptr;
  QRadioButton* m_baselineButton = nullptr;
  QRadioButton* m_leftButton = nullptr;
  QRadioButton* m_centreButton = nullptr;
  QCheckBox* m_fitSizeBox = nullptr;

 protected:
  // A close by the desktop (the window has no close box, but a window
  // manager may still close it) cancels, so the owner is never left
  // disabled.
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Accept(bool withFont);
  // Hidden, with the keyboard back in the owner.
  void Close();
  void BuildFillOptions();
  // The count, or for a Unicode set the list of characters, as the set's page asks.
  void ShowCountOrChars();

  Editor& m_editor;
  QWidget& m_owner;
  QButtonGroup* m_verticalGroup = nullptr;
  QButtonGroup* m_horizontalGroup = nullptr;
};
