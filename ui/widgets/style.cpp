/*
 * Supplies the interface font and the button-face background the windows share.
 */
#include "style.h"

#include <QWidget>

QFont UiFont(int pixelHeight, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

void UseButtonFace(QWidget* window) {
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, ToQColor(kButtonFace));
  window->setPalette(palette);
  // A child widget does not paint its palette's Window colour without this.
  window->setAutoFillBackground(true);
}
