#include "text_preview_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

#include "controls.h"
#include "style.h"
#include "window_placement.h"

void PicturePane::Show(const QImage& picture) {
  m_picture = picture;
  setFixedSize(picture.size());
  update();
}

void PicturePane::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, m_picture);
}

TextPreviewWindow::TextPreviewWindow(Editor& editor)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_editor(editor),
      m_ws(editor.workspace()) {
  setWindowTitle(tr("Просмотр текста"));
  resize(kWidth, kHeight);
  UseButtonFace(this);
  const QFont font = WindowFont();
  setFont(font);

  m_text = new PasteSafeTextEdit(this);
  m_text->setPlainText(tr("Привет, мир!"));
  m_text->setFixedHeight(52);
  m_text->setLineWrapMode(QPlainTextEdit::NoWrap);

  m_lookBox = new QComboBox(this);
  for (DisplayLook look : {DisplayLook::GreenLcd, DisplayLook::RedLeds, DisplayLook::WhiteOled})
    m_lookBox->addItem(QCoreApplication::translate("TextPreview", DisplayLookName(look)),
                       static_cast<int>(look));
  m_shapeBox = new QComboBox(this);
  m_shapeBox->addItem(tr("круглые"), static_cast<int>(LedShape::Round));
  m_shapeBox->addItem(tr("квадратные"), static_cast<int>(LedShape::Square));
  const TextPreviewStyle usual;
  m_spacingBox = new QSpinBox(this);
  m_spacingBox->setRange(0, kMaxTextPreviewSpacing);
  m_spacingBox->setValue(usual.spacing);
  m_zoomBox = new QSpinBox(this);
  m_zoomBox->setRange(kMinPreviewZoom, kMaxPreviewZoom);
  m_zoomBox->setValue(usual.zoom);
  m_saveButton = new QPushButton(tr("Сохранить как картинку"), this);
  m_saveButton->setAutoDefault(false);
  m_closeButton = new QPushButton(tr("Закрыть"), this);
  m_closeButton->setAutoDefault(false);
  m_cutNote = new QLabel(this);

  m_pane = new PicturePane;
  m_scroll = new QScrollArea(this);
  m_scroll->setWidget(m_pane);
  m_scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_scroll->setBackgroundRole(QPalette::Dark);

  // Two rows, so that the window fits a small screen.
  auto* choices = new QGridLayout;
  auto add = [&](int row, int column, const QString& caption, QWidget* control) {
    choices->addWidget(new QLabel(caption, this), row, column);
    choices->addWidget(control, row, column + 1);
  };
  add(0, 0, tr("Вид:"), m_lookBox);
  add(0, 2, tr("Точки:"), m_shapeBox);
  add(1, 0, tr("Промежуток:"), m_spacingBox);
  add(1, 2, tr("Масштаб:"), m_zoomBox);
  choices->setColumnStretch(4, 1);

  auto* column = new QVBoxLayout(this);
  column->addWidget(m_text);
  column->addLayout(choices);
  column->addWidget(m_scroll, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_cutNote);
  buttons->addStretch(1);
  buttons->addWidget(m_saveButton);
  buttons->addWidget(m_closeButton);
  column->addLayout(buttons);

  auto redraw = [this] { Redraw(); };
  connect(m_text, &QPlainTextEdit::textChanged, this, redraw);
  connect(m_lookBox, &QComboBox::currentIndexChanged, this, redraw);
  connect(m_shapeBox, &QComboBox::currentIndexChanged, this, redraw);
  connect(m_spacingBox, &QSpinBox::valueChanged, this, redraw);
  connect(m_zoomBox, &QSpinBox::valueChanged, this, redraw);
  connect(m_saveButton, &QPushButton::clicked, this, [this] { onSavePicture(); });
  connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
  // Without a window manager there is no close box: Esc closes it too.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  connect(&m_editor, &Editor::changed, this, &TextPreviewWindow::Refresh);
}

void TextPreviewWindow::ShowWindow(const Surroundings& around, std::optional<QRect> available) {
  if (!std::exchange(m_placed, true)) {
    // Later openings keep the place and the size the user gave it.
    if (!available)
      if (const QScreen* screen = this->screen()) available = screen->availableGeometry();
    if (available) {
      PlaceFirst(around, *available, around.frame);
      m_framing = Framing{around, *available};
    } else {
      MoveFrameTo(QPoint(kUsualLeft, kUsualTop) + around.mainOffset, around.frame);
    }
  }
  show();
  BringToFront(this);
}

void TextPreviewWindow::PlaceFirst(const Surroundings& around, const QRect& available,
                                   QMargins frame) {
  const QPoint usual = QPoint(kUsualLeft, kUsualTop) + around.mainOffset;
  const QRect usualFrame(usual, QSize(kWidth, kHeight).grownBy(frame));
  const QSize least = minimumSizeHint().grownBy(frame);
  const std::vector<QRect> tiers[] = {
      {around.mainFrame}, {around.editing, around.table}, {around.editing}};
  std::optional<QRect> clear;
  for (const std::vector<QRect>& keepClear : tiers)
    if ((clear = PlaceClearOf(usualFrame, least, keepClear, available))) break;
  // Nowhere clear of the grid: on the screen all the same.
  const QRect placed =
      clear ? *clear : QRect(PlaceWindow(usualFrame, available), usualFrame.size());
  resize(placed.size().shrunkBy(frame));
  MoveFrameTo(placed.topLeft(), frame);
}

void TextPreviewWindow::MoveFrameTo(QPoint corner, QMargins frame) {
  // A move of a window that exists places its inside, by the frame it has
  // so far (none before the desktop frames it).
  winId();
  move(corner + QPoint(frame.left(), frame.top()) - (geometry().topLeft() - pos()));
}

bool TextPreviewWindow::event(QEvent* event) {
  // By its first paint the desktop has framed it: placed again when its
  // frame is not the main window's, which it was placed with.
  if (event->type() == QEvent::Paint && m_framing) {
    const Framing framing = *std::exchange(m_framing, std::nullopt);
    const QWindow* handle = windowHandle();
    const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
    if (frame != framing.around.frame) PlaceFirst(framing.around, framing.available, frame);
  }
  return QWidget::event(event);
}

void TextPreviewWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  emit closed();
}

void TextPreviewWindow::Refresh(const Change& change) {
  // The glyphs, the sizes, the count and the widths, and the grid that
  // stands for its glyph: a report that names none of them leaves the
  // picture as it is.
  const ModelFacts& facts = change.facts;
  if (isVisible() && (facts.glyphs.any() || facts.shape || facts.metrics || facts.gridDots ||
                      facts.session || facts.source))
    Redraw();
}

TextPreviewStyle TextPreviewWindow::Style() const {
  TextPreviewStyle style;
  style.look = static_cast<DisplayLook>(m_lookBox->currentData().toInt());
  style.shape = static_cast<LedShape>(m_shapeBox->currentData().toInt());
  style.spacing = m_spacingBox->value();
  style.zoom = m_zoomBox->value();
  return style;
}

void TextPreviewWindow::Redraw() {
  // The grid stands for its glyph once a glyph was chosen: what a store
  // would write shows before it is stored.
  const std::optional<LiveGlyph> grid =
      m_ws.edit.StoreArmed
          ? std::optional<LiveGlyph>(LiveGlyph{m_ws.edit.CurrentGlyph, &m_ws.edit.EditMatrix})
          : std::nullopt;
  bool cut = false;
  m_picture = DrawTextPreview(m_ws.font, m_text->toPlainText(), Style(), grid, &cut);
  // Empty while nothing is left out, so that it takes no room.
  m_cutNote->setText(cut || m_picture.isNull()
                         ? tr("Текст длиннее, чем помещается в картинку: показано начало")
                         : QString());
  m_pane->Show(m_picture);
}

void TextPreviewWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Hidden, the window let the set go by.
  Redraw();
}

void TextPreviewWindow::onSavePicture() {
  m_editor.SavePicture(PngBytesOf(m_picture), SizeName(m_ws.font) + "_text.png");
}
