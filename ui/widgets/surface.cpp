#include "surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

// Positions may be fractional on scaled screens and negative while the
// button is held beyond the left or top edge: floor keeps -0.5 off pixel 0.
int PixelOf(qreal coordinate) { return static_cast<int>(std::floor(coordinate)); }

}  // namespace

Surface::Surface(QWidget* parent, int left, int top, int width, int height)
    : QWidget(parent), m_raster(width, height) {
  setGeometry(left, top, width, height);
  // Moves without a button reach the handlers too (the shape tools trace
  // the pointer between two clicks).
  setMouseTracking(true);
}

Raster& Surface::Picture() {
  m_drawn = true;
  update();
  return m_raster;
}

void Surface::FitToPicture() { resize(m_raster.Width(), m_raster.Height()); }

void Surface::paintEvent(QPaintEvent*) {
  if (!m_drawn) return;
  // Drawn as it is, enabled or not: a disabled surface must not look greyed.
  QPainter painter(this);
  painter.drawImage(0, 0, m_raster.Image());
}

void Surface::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_leftPressed = true;
  if (onMouseDown)
    onMouseDown(event->button(), PixelOf(event->position().x()), PixelOf(event->position().y()));
}

void Surface::mouseMoveEvent(QMouseEvent* event) {
  if (onMouseMove) onMouseMove(PixelOf(event->position().x()), PixelOf(event->position().y()));
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !m_leftPressed) return;
  m_leftPressed = false;
  const QPoint at(PixelOf(event->position().x()), PixelOf(event->position().y()));
  if (rect().contains(at) && onClick) onClick();
}

void Surface::changeEvent(QEvent* event) {
  // A press whose release was swallowed while disabled must not turn a
  // later release into a click.
  if (event->type() == QEvent::EnabledChange && !isEnabled()) m_leftPressed = false;
  QWidget::changeEvent(event);
}
