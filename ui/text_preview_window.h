#pragma once
// "Просмотр текста": a typed text drawn with the set as a dot-matrix display
// would show it. A tool window beside the main window, which stays usable,
// so that every stored glyph shows here at once.

#include <QImage>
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

  // "Просмотр": the first time beside the main window (its frame, and how
  // far it is from its usual place), inside the available area, then where
  // the user left it; brought to the front.
  void ShowWindow(const QRect& mainFrame = {}, QPoint mainOffset = {},
                  std::optional<QRect> available = std::nullopt);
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
  // where a screen of 1080 rows has room for both; on a lower one it goes to
  // the main window's right or left where there is room, or else is pulled
  // up over the main window's foot (the status lines).
  static constexpr int kUsualLeft = 297;
  static constexpr int kUsualTop = 660;

 signals:
  // Hidden by Esc, "Закрыть" or the close box: the opener takes the keyboard.
  void closed();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Draws anew: the text, the style or what it shows of the model changed.
  void Redraw();

  Editor& m_editor;
  const Workspace& m_ws;
  QImage m_picture;
  bool m_placed = false;
};
