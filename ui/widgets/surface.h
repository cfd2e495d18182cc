#pragma once
// A drawing surface: shows a Raster at its place and reports the mouse with
// the button and the pixel position. Disabled, it still shows its picture but
// ignores the mouse. Until its picture is first drawn it shows nothing (the
// window background). The picture starts white at the widget's size; the
// mouse pointer over it is QWidget::setCursor.

#include <QWidget>
#include <functional>

#include "raster.h"

class Surface : public QWidget {
  Q_OBJECT
 public:
  explicit Surface(QWidget* parent, int left, int top, int width, int height);

  // The picture, to draw on. Marks the surface as drawn and schedules a
  // repaint; the widget keeps its size (see FitToPicture).
  Raster& Picture();
  const Raster& Picture() const { return m_raster; }
  bool IsDrawn() const { return m_drawn; }
  // The widget takes the size of its picture.
  void FitToPicture();

  // Handlers; any may be empty. Positions are picture pixels; while a button
  // is held they follow the pointer beyond the edges, so they may be
  // negative or past the size.
  std::function<void(Qt::MouseButton, int x, int y)> onMouseDown;
  std::function<void(int x, int y)> onMouseMove;
  // A left button pressed and released over the surface; each of the two
  // clicks of a double click counts.
  std::function<void()> onClick;

 protected:
  // The picture, to draw many things on before one Picture() tells the
  // screen; it neither marks the surface as drawn nor schedules a repaint.
  Raster& Canvas() { return m_raster; }
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void changeEvent(QEvent*) override;

 private:
  Raster m_raster;
  bool m_drawn = false;
  bool m_leftPressed = false;
};
