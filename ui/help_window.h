#pragma once
// The help window: a fixed description, editable but never stored.

#include <QPoint>
#include <QRect>
#include <QWidget>

#include "surface.h"

class QFrame;
class PasteSafeTextEdit;

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  // Where it opens while the main window is at its own usual place.
  static constexpr QPoint kUsualPlace{668, 170};
  HelpWindow();
  // Shows the window, or brings it to the front unchanged.
  void ShowWindow();

  // Where the run of blanks after the first word of the icon line lies in
  // window client pixels while the text is at its top; empty until the memo
  // has laid out its text (it does so when first shown).
  QRect IconLineBlankRun() const;
  // Puts m_iconPanel over that run, centred on it.
  void PlaceIcon();

  PasteSafeTextEdit* m_text = nullptr;
  QFrame* m_iconPanel = nullptr;
  Surface* m_pointerIcon = nullptr;  // the pointer icon

  static constexpr int kClientWidth = 758;
  static constexpr int kClientHeight = 822;
  static constexpr int kIconPanelSide = 33;

 signals:
  // Hidden by Esc, the close box or the desktop: the opener takes the keyboard.
  void closed();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  bool m_iconPlaced = false;
};
