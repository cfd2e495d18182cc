#pragma once
// A drawing surface: shows a Raster at its place and reports the mouse with
// the button and the pixel position. Disabled, it still shows its picture but
// ignores the mouse. Until its picture is first drawn it shows nothing (the
// window background).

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

  // Handlers; any may be empty. Positions are picture pixels.
  std::function<void(Qt::MouseButton, int x, int y)> onMouseDown;
  std::function<void(int x, int y)> onMouseMove;
  // A left button pressed and released over the surface.
  std::function<void()> onClick;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  Raster m_raster;
  bool m_drawn = false;
  bool m_leftPressed = false;
};
