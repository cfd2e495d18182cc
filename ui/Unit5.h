#pragma once
// The help window: a fixed description, editable but never stored.

#include <QWidget>

class HelpForm : public QWidget {
  Q_OBJECT
 public:
  HelpForm();
  // Shows the window, or brings it to the front unchanged.
  void ShowForm();
};
