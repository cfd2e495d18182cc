/*
 * Builds the interface font, hinting at a sans-serif substitute where the face is missing.
 */
#include "fonts.h"

QFont UiFont(int pixelHeight, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}
