#pragma once
// The layout settings window: the switches of the byte layout, the HEX kind
// and a preview of the edited glyph's bytes.
//
// The whole client area is one window surface (m_surface) behind the
// controls: the brace labels, the copy of the editor grid (m_gridCopy) and the
// frame that marks the byte boundaries over it are drawn there, so that the
// frame can lie over the grid copy and tests can read every pixel.

#include <QPoint>
#include <QScrollBar>
#include <QWidget>
#include <functional>

#include "controls.h"
#include "editor.h"
#include "layout_preview.h"
#include "raster.h"
#include "style.h"
#include "surface.h"
#include "workspace.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

class LayoutSettings : public QWidget {
  Q_OBJECT
 public:
  // Where it opens while the main window is at its own usual place.
  static constexpr QPoint kUsualPlace{252, 323};
  // owner is disabled while the window is open; gridPicture is the editor
  // grid as shown (nullptr while it was never drawn), copied on activation.
  LayoutSettings(Editor& editor, QWidget& owner, std::function<const Raster*()> gridPicture);

  // "Настройки": X and Y into the value labels, shows and activates the
  // window and disables the main window.
  void ShowWindow();
  // The radio buttons and the kind panel show ws.font.Layout; a switch whose
  // button changes runs its handler, which redraws the preview.
  void FollowLayout();
  void Refresh(const Change& change);

  // --- Handlers ----------------------------------------------------------
  // Rebuilds the grid copy, the preview and the frame; safe to run again.
  void onActivate();
  // The brace labels of the grid copy, on the window surface.
  void PaintCaptions();
  // The six frame lines in the colours of the current orientation.
  void DrawByteFrame();
  void onVertical();       // V
  void onHorizontal();     // G
  void onHighByteFirst();  // H
  void onLowByteFirst();   // L
  void onDirectBits();     // S
  void onReversedBits();   // R
  void onToggleHexKind();  // toggles the HEX kind
  void onClose();          // "Закрыть"
  // Any way of closing: the main window is enabled again.
  void onClosed();

  // Colour m_hexKindButton shows: button face for heh, green for heb.
  Rgb HexKindColour() const;

  // --- Controls ----------------------------------------------------------
  Surface* m_surface = nullptr;       // the client area behind the controls
  QLabel* m_widthCaption = nullptr;   // "X="
  QLabel* m_widthValue = nullptr;     // X
  QLabel* m_heightCaption = nullptr;  // "Y="
  QLabel* m_heightValue = nullptr;    // Y
  QLabel* m_fontBaseCaption = nullptr;
  QLabel* m_addressCaption = nullptr;
  QLabel* m_addressColumnsCaption = nullptr;
  Raster m_gridCopy;             // copy of the editor grid, shown at (32, 74)
  Surface* m_preview = nullptr;  // the LayoutPreview
  // Pages through a glyph of more than 32 bytes; hidden for any other.
  QScrollBar* m_previewPages = nullptr;
  QFrame* m_orientationPanel = nullptr;
  QRadioButton* m_verticalButton = nullptr;
  QRadioButton* m_horizontalButton = nullptr;
  QFrame* m_byteOrderPanel = nullptr;
  QRadioButton* m_highFirstButton = nullptr;
  QRadioButton* m_lowFirstButton = nullptr;
  QFrame* m_bitOrderPanel = nullptr;
  QRadioButton* m_directBitsButton = nullptr;
  QRadioButton* m_reversedBitsButton = nullptr;
  PanelButton* m_hexKindButton = nullptr;
  QPushButton* m_closeButton = nullptr;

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
  void ShowHexKindColour();
  // Checks the button without running its handler again.
  static void ShowChecked(QRadioButton* button);

  Editor& m_editor;
  Workspace& m_ws;
  QWidget& m_owner;
  LayoutPreview m_previewPainter;
  std::function<const Raster*()> m_gridPicture;
  QButtonGroup* m_orientationGroup = nullptr;
  QButtonGroup* m_byteOrderGroup = nullptr;
  QButtonGroup* m_bitOrderGroup = nullptr;
};
