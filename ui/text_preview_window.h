#pragma once
// "Просмотр текста": a typed text drawn with the set as a dot-matrix display
// would show it. A tool window beside the main window, which stays usable,
// so that every stored glyph shows here at once.

#include <QImage>
#include <QMargins>
#include <QRect>
#include <QWidget>
#include <optional>

#include "editor.h"
#include "text_preview.h"
#include "workspace.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class PasteSafeTextEdit;

// Paints one picture at its own size; the scroll area around it does the rest.
class PicturePane : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  void Show(const QImage& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage m_picture;
};

class TextPreviewWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TextPreviewWindow(Editor& editor);

  // What the window leaves in sight when it first opens, on the screen.
  struct Surroundings {
    QRect mainFrame;    // the main window, frame included
    QRect editing;      // the grid at its largest with the controls that edit it
    QRect table;        // the symbol table
    QPoint mainOffset;  // how far the main window is from its usual place
    QMargins frame;     // the frame the desktop draws around a window
  };
  // "Просмотр": the first time at its usual place, moved with the main
  // window, when it fits there beside the main window; else clear of the
  // main window, or of the editing and the table, or of the editing alone,
  // made smaller down to its least size where that is what fits; else
  // inside the available area. Then where the user left it; brought to the
  // front.
  void ShowWindow(const Surroundings& around = {}, std::optional<QRect> available = std::nullopt);
  // Follows the set while shown; a hidden window catches up when shown.
  void Refresh(const Change& change);

  TextPreviewStyle Style() const;
  // The picture as last drawn.
  const QImage& Picture() const { return m_picture; }

  void onSavePicture();  // "Сохранить как картинку"

  PasteSafeTextEdit* m_text = nullptr;
  QComboBox* m_lookBox = nullptr;
  QComboBox* m_shapeBox = nullptr;
  QSpinBox* m_spacingBox = nullptr;
  QSpinBox* m_zoomBox = nullptr;
  QPushButton* m_saveButton = nullptr;
  QPushButton* m_closeButton = nullptr;  // "Закрыть"
  QScrollArea* m_scroll = nullptr;
  PicturePane* m_pane = nullptr;
  // Says so while the text is longer than the picture may be.
  QLabel* m_cutNote = nullptr;

  static constexpr int kWidth = 640;
  static constexpr int kHeight = 300;
  // Below the main window at its usual place, level with its left edge,
  // where a screen of 1080 rows has room for both.
  static constexpr int kUsualLeft = 297;
  static constexpr int kUsualTop = 660;

 signals:
  // Hidden by Esc, "Закрыть" or the close box: the opener takes the keyboard.
  void closed();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Draws anew: the text, the style or what it shows of the model changed.
  void Redraw();
  // The place and size of the first opening, for a desktop's frame.
  void PlaceFirst(const Surroundings& around, const QRect& available, QMargins frame);
  // Its frame's top-left corner to corner, for a frame of these margins.
  void MoveFrameTo(QPoint corner, QMargins frame);

  Editor& m_editor;
  const Workspace& m_ws;
  QImage m_picture;
  bool m_placed = false;
  // Placed with the main window's frame, until its own is known.
  struct Framing {
    Surroundings around;
    QRect available;
  };
  std::optional<Framing> m_framing;
};
