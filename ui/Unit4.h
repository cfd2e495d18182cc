#pragma once
// The layout settings window: the switches of the byte layout, the HEX kind
// and a preview of the edited glyph's bytes.
//
// The whole client area is one window surface (FormSurface) behind the
// controls: the brace labels, the copy of the editor grid (Image1) and the
// frame that marks the byte boundaries over it are drawn there, so that the
// frame can lie over the grid copy and tests can read every pixel.

#include <QWidget>

#include "fonts.h"
#include "raster.h"
#include "surface.h"
#include "widgets.h"
#include "workspace.h"

class MainForm;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

class SettingsForm : public QWidget {
  Q_OBJECT
 public:
  SettingsForm(Workspace& ws, MainForm& main);

  // "Настройки": X and Y into the value labels, shows and activates the
  // window and disables the main window.
  void ShowForm();
  // The radio buttons and the kind panel show ws.Layout; a switch whose
  // button changes runs its handler, which redraws the preview.
  void FollowLayout();

  // --- Handlers ----------------------------------------------------------
  // Rebuilds the grid copy, the preview and the frame; safe to run again.
  void FormActivate();
  // The brace labels of the grid copy, on the window surface.
  void FormPaint();
  // The six frame lines in the colours of the current orientation.
  void DrawFrame();
  void RadioButton1Click();  // V
  void RadioButton2Click();  // G
  void RadioButton3Click();  // H
  void RadioButton4Click();  // L
  void RadioButton5Click();  // S
  void RadioButton6Click();  // R
  void Panel4Click();        // toggles the HEX kind
  void Button1Click();       // "Закрыть"
  // Any way of closing: the main window is enabled again.
  void FormClose();

  // Colour Panel4 shows: button face for heh, green for heb.
  Rgb Panel4Colour() const;

  // --- Controls ----------------------------------------------------------
  Surface* FormSurface = nullptr;  // the client area behind the controls
  QLabel* Label1 = nullptr;        // "X="
  QLabel* Label3 = nullptr;        // X
  QLabel* Label2 = nullptr;        // "Y="
  QLabel* Label4 = nullptr;        // Y
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  Raster Image1;              // copy of the editor grid, shown at (32, 74)
  Surface* Image2 = nullptr;  // the LayoutPreview
  QFrame* Panel1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QFrame* Panel2 = nullptr;
  QRadioButton* RadioButton3 = nullptr;
  QRadioButton* RadioButton4 = nullptr;
  QFrame* Panel3 = nullptr;
  QRadioButton* RadioButton5 = nullptr;
  QRadioButton* RadioButton6 = nullptr;
  PanelButton* Panel4 = nullptr;
  QPushButton* Button1 = nullptr;

  static constexpr int kClientWidth = 765;
  static constexpr int kClientHeight = 614;
  static constexpr int kGridLeft = 32;
  static constexpr int kGridTop = 74;
  static constexpr Rgb kButtonFace = ::kButtonFace;
  static constexpr Rgb kHebGreen{0, 255, 0};

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Background, labels, grid copy and frame, in the order they overlap.
  void RedrawSurface();
  void RedrawPreview();
  void ShowPanel4Colour();
  // Checks the button without running its handler again.
  static void ShowChecked(QRadioButton* button);

  Workspace& m_ws;
  MainForm& m_main;
  QButtonGroup* m_orientationGroup = nullptr;
  QButtonGroup* m_byteOrderGroup = nullptr;
  QButtonGroup* m_bitOrderGroup = nullptr;
};
