#pragma once
// The new-set window: X, Y and KS, an empty set or one filled from a font.

#include <QWidget>

#include "platform.h"
#include "widgets.h"
#include "workspace.h"

class MainForm;
class QFrame;
class QLabel;
class QPushButton;

class NewSetForm : public QWidget {
  Q_OBJECT
 public:
  NewSetForm(Workspace& ws, Platform& platform, MainForm& main);

  // Shows the window without blocking, with the focus in Edit5, and
  // disables the main window.
  void ShowForm();
  // The fields take the loaded values in decimal.
  void SetFields(int x, int y, int ks);

  bool ValidateNewSet();
  void ApplyNewSet();
  void Button1Click();  // "Принять"
  void Button2Click();  // "Принять с загрузкой стандартного шрифта"
  void Button3Click();  // "Омена"

  QFrame* Panel1 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  DigitField* Edit5 = nullptr;
  DigitField* Edit6 = nullptr;
  DigitField* Edit7 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;

 protected:
  // A close by the desktop (the window has no close box, but a window
  // manager may still close it) cancels, so the main window is never left
  // disabled.
  void closeEvent(QCloseEvent* event) override;

 private:
  // Reads the three fields; precondition: ValidateNewSet accepted them.
  void TakeSizes();

  Workspace& m_ws;
  Platform& m_platform;
  MainForm& m_main;
};

// Renders ChosenFont into all 256 glyphs with the main window's counter and
// table; shared by the new set and the change of KS.
void RenderFontIntoSet(MainForm& main);
