/*
 * Shows the byte layout of the font as radio buttons, a coloured panel, a byte preview and a frame
 * over a copy of the editor grid. A click only passes the choice to the editor; the window redraws
 * when Editor::changed reaches Refresh, so an undo and a click take the same path. Opening and
 * activation renew the grid copy and draw everything anew. The owner is disabled while the window
 * is open, and every way of closing has to pass through onClosed to enable it again.
 */
#include "layout_settings.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <utility>

#include "layout_preview.h"
#include "style.h"

namespace {

QLabel* SizedLabel(QWidget* parent, const QString& text, int left, int top, int width, int height) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(left, top, width, height);
  return label;
}

QFrame* PlainPanel(QWidget* parent, int left, int top, int width, int height) {
  auto* panel = new QFrame(parent);
  panel->setFrameShape(QFrame::NoFrame);
  panel->setGeometry(left, top, width, height);
  return panel;
}

QRadioButton* Radio(QFrame* panel, const QString& text, int left, int top, int width, int height) {
  auto* button = new QRadioButton(text, panel);
  button->setGeometry(left, top, width, height);
  return button;
}

// The frame over the largest grid (16 x 16 cells of 20 pixels from the grid
// copy's corner), cut into halves of 8 dots. Both ends of every range drawn.
constexpr int kFrameRows[] = {72, 234, 395};
// The grid copy starts at (32, 74), so eight cells of 20 pixels end at x = 32 + 160 = 192 and y =
// 74 + 160 = 234. The middle lines at 191 and 234 therefore separate the eighth dot from the
// ninth.
constexpr int kFrameColumns[] = {30, 191, 353};
constexpr int kFrameLeft = 32, kFrameRight = 349;
constexpr int kFrameTop = 72, kFrameBottom = 394;

}  // namespace

// Keeps references to the editor, its workspace and the owner, so all of them must outlive the
// window. Controls are built first, then set to the current layout with their signals blocked,
// then drawn. The grid copy is still empty here and is first filled by onActivate.
LayoutSettings::LayoutSettings(Editor& editor, QWidget& owner,
                               std::function<const Raster*()> gridPicture)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_editor(editor),
      m_ws(editor.workspace()),
      m_owner(owner),
      m_gridPicture(std::move(gridPicture)) {
  // No parent: a child of the main window would be disabled with it.
  setWindowTitle(tr("Растрион настройки"));
  setFixedSize(kClientWidth, kClientHeight);
  move(kUsualPlace);
  setFont(WindowFont());
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(kButtonFace));
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);

  // Created first so that every control lies above it.
  m_surface = new Surface(this, 0, 0, kClientWidth, kClientHeight);

  m_widthCaption = SizedLabel(this, QStringLiteral("X="), 376, 16, 18, 16);
  m_widthValue = MakeLabel(this, QString::number(m_ws.font.X), 400, 16, WindowFont());
  m_heightCaption = SizedLabel(this, QStringLiteral("Y="), 480, 16, 19, 16);
  m_heightValue = MakeLabel(this, QString::number(m_ws.font.Y), 504, 16, WindowFont());
  m_fontBaseCaption = SizedLabel(this, tr("База шрифтов (HEX)"), 480, 48, 152, 16);
  m_addressCaption = SizedLabel(this, tr("Адрес"), 464, 72, 46, 16);
  m_addressColumnsCaption = SizedLabel(this, QStringLiteral("DEC  HEX"), 448, 88, 70, 16);

  m_preview = new Surface(this, 456, 104, kPreviewWidth, kPreviewHeight);
  m_previewPages = new QScrollBar(Qt::Vertical, this);
  m_previewPages->setGeometry(456 + kPreviewWidth + 2, 104, 16, kPreviewHeight);
  // One scroll step is one page of the preview, not one byte row.
  m_previewPages->setPageStep(1);
  m_previewPages->hide();
  connect(m_previewPages, &QScrollBar::valueChanged, this, [this] { RedrawPreview(); });

  m_orientationPanel = PlainPanel(this, 16, 408, 273, 41);
  m_verticalButton = Radio(m_orientationPanel, tr("Вертикальная ориентация (V)"), 8, 0, 265, 17);
  m_horizontalButton =
      Radio(m_orientationPanel, tr("Горизонтальная  ориентация (G)"), 8, 16, 265, 17);
  m_byteOrderPanel = PlainPanel(this, 16, 456, 233, 41);
  m_highFirstButton = Radio(m_byteOrderPanel, tr("Первым старший байт (H)"), 8, 0, 217, 17);
  m_lowFirstButton = Radio(m_byteOrderPanel, tr("Первым младший байт(L)"), 8, 16, 217, 17);
  m_bitOrderPanel = PlainPanel(this, 16, 496, 129, 57);
  // Starts 16 pixels above its panel, which clips it; its middle is at -16 + 32 = 16, against 24 +
  // 12 = 36 for the button below. The two overlap from y = 24 on, where the later button lies on
  // top and takes the clicks.
  m_directBitsButton = Radio(m_bitOrderPanel, tr("Прямой (S)"), 8, -16, 105, 65);
  m_reversedBitsButton = Radio(m_bitOrderPanel, tr("Обратный (R)"), 8, 24, 121, 25);

  m_orientationGroup = new QButtonGroup(this);
  m_orientationGroup->addButton(m_verticalButton);
  m_orientationGroup->addButton(m_horizontalButton);
  m_byteOrderGroup = new QButtonGroup(this);
  m_byteOrderGroup->addButton(m_highFirstButton);
  m_byteOrderGroup->addButton(m_lowFirstButton);
  m_bitOrderGroup = new QButtonGroup(this);
  m_bitOrderGroup->addButton(m_directBitsButton);
  m_bitOrderGroup->addButton(m_reversedBitsButton);

  // The handlers run only when a button becomes selected; a click on the
  // selected one does not toggle it.
  const std::pair<QRadioButton*, void (LayoutSettings::*)()> handlers[] = {
      {m_verticalButton, &LayoutSettings::onVertical},
      {m_horizontalButton, &LayoutSettings::onHorizontal},
      {m_highFirstButton, &LayoutSettings::onHighByteFirst},
      {m_lowFirstButton, &LayoutSettings::onLowByteFirst},
      {m_directBitsButton, &LayoutSettings::onDirectBits},
      {m_reversedBitsButton, &LayoutSettings::onReversedBits},
  };
  for (const auto& [button, handler] : handlers) {
    // A choice toggles two buttons of a group, the old one with false and the new one with true;
    // the test lets only the new one act. The member pointer is captured by value because the
    // handlers array is gone once the constructor returns.
    connect(button, &QRadioButton::toggled, this, [this, handler = handler](bool checked) {
      if (checked) (this->*handler)();
    });
  }

  m_hexKindButton = new PanelButton(this, QStringLiteral("HEX+help"), 48, 568, 73, 25);
  m_hexKindButton->setFrameStyle(QFrame::Box | QFrame::Plain);
  m_hexKindButton->setLineWidth(1);
  // Without this the panel would not paint the palette colour that ShowHexKindColour sets.
  m_hexKindButton->setAutoFillBackground(true);
  m_hexKindButton->onClick = [this] { onToggleHexKind(); };

  m_closeButton = new QPushButton(tr("Закрыть"), this);
  m_closeButton->setGeometry(304, 568, 105, 25);
  connect(m_closeButton, &QPushButton::clicked, this, [this] { onClose(); });

  // The buttons show the start layout without running the handlers, which
  // would draw before anything is there to draw.
  {
    const QSignalBlocker b1(m_verticalButton), b2(m_horizontalButton), b3(m_highFirstButton),
        b4(m_lowFirstButton), b5(m_directBitsButton), b6(m_reversedBitsButton);
    (m_ws.font.Layout.orientation == Orientation::V ? m_verticalButton : m_horizontalButton)
        ->setChecked(true);
    (m_ws.font.Layout.byteOrder == ByteOrder::H ? m_highFirstButton : m_lowFirstButton)
        ->setChecked(true);
    (m_ws.font.Layout.bitOrder == BitOrder::S ? m_directBitsButton : m_reversedBitsButton)
        ->setChecked(true);
  }
  ShowHexKindColour();
  RedrawPreview();
  RedrawSurface();
  // Connected last, so that Refresh never meets a control that is not yet created.
  connect(&m_editor, &Editor::changed, this, &LayoutSettings::Refresh);
}

// The X and Y labels are read from the font only here, at opening, and resized because a number
// may gain a digit, as from 8 to 16.
void LayoutSettings::ShowWindow() {
  m_widthValue->setText(QString::number(m_ws.font.X));
  m_widthValue->adjustSize();
  m_heightValue->setText(QString::number(m_ws.font.Y));
  m_heightValue->adjustSize();
  KeepAbove(this, &m_owner);
  show();
  BringToFront(this);
  // Activation events are not reliable on every platform (offscreen has
  // none), so the activation steps run here too; they are idempotent.
  onActivate();
  // Undone by onClosed.
  m_owner.setEnabled(false);
}

// Brings the buttons in line with the model. After a click the button is already checked, so
// nothing moves here and Refresh does the drawing. After an undo from G to V, m_verticalButton is
// not checked yet: it is set silently, and the frame and the preview are redrawn.
void LayoutSettings::FollowLayout() {
  const LayoutMode& mode = m_ws.font.Layout;
  QRadioButton* wanted[] = {
      mode.orientation == Orientation::V ? m_verticalButton : m_horizontalButton,
      mode.byteOrder == ByteOrder::H ? m_highFirstButton : m_lowFirstButton,
      mode.bitOrder == BitOrder::S ? m_directBitsButton : m_reversedBitsButton,
  };
  // A switch that moves shows the layout as its own click would: the
  // preview, and the frame for the orientation.
  bool moved = false;
  for (QRadioButton* button : wanted) {
    if (button->isChecked()) continue;
    moved = true;
    ShowChecked(button);
    if (button == wanted[0]) DrawByteFrame();
  }
  if (moved) RedrawPreview();
  // The HEX kind belongs to the layout but has no radio button, so it is updated whether or not a
  // switch moved.
  ShowHexKindColour();
}

void LayoutSettings::Refresh(const Change& change) {
  // From the model facts: the layout lives in the font's shape, and the
  // preview shows the grid's dots in it.
  const ModelFacts& facts = change.facts;
  // Done even while hidden: ShowWindow does not set the radio buttons, so they would otherwise be
  // out of date at the next opening.
  if (facts.shape) FollowLayout();
  // Hidden, it draws nothing: ShowWindow draws the preview and the frame anew.
  if (!isVisible()) return;
  if (facts.shape || facts.gridDots) RedrawPreview();
  if (facts.shape) DrawByteFrame();
}

void LayoutSettings::onActivate() {
  // A grid never drawn shows the window background, and so does its copy.
  const Raster* grid = m_gridPicture ? m_gridPicture() : nullptr;
  // An empty Raster has no width, which tells RedrawSurface to leave out the grid.
  m_gridCopy = grid != nullptr ? *grid : Raster();
  RedrawPreview();
  RedrawSurface();
}

void LayoutSettings::PaintCaptions() {
  Raster& s = m_surface->Picture();
  const QFont font = WindowFont();
  auto text = [&](int x, int y, const QString& t) {
    s.TextOut(x, y, t, font, colours::Black, kButtonFace);
  };
  const QString blank(QChar(' '));
  text(50, 10, tr("Матрица символа"));
  // A and B stand over the left and right eight columns, C and D beside the upper and lower eight
  // rows. Runs of blanks place the letters, so their position depends on the width of a blank in
  // WindowFont().
  text(70, 30, blank.repeated(11) + "A>" + blank.repeated(31) + "B>");
  text(33, 44, blank + QString(18, '_') + blank.repeated(4) + QString(19, '_'));
  text(33, 59, "/" + blank.repeated(37) + "\\/" + blank.repeated(38) + "\\");
  s.Line(25, 72, 25, 225, colours::Black);
  s.Line(25, 231, 25, 385, colours::Black);
  // The corner strokes share x = 25 with the two lines and come after them, so they lie on top
  // where they meet.
  text(25, 72, QStringLiteral("/"));
  text(25, 218, QStringLiteral("\\"));
  text(25, 231, QStringLiteral("/"));
  text(25, 376, QStringLiteral("\\"));
  text(1, 150, QStringLiteral("C\\/"));
  text(1, 290, QStringLiteral("D\\/"));
}

// Can be drawn over an earlier frame without clearing: both orientations use the same six lines,
// and only the colours and the order at the crossings differ. For V the columns are red, so the
// line at x = 191 crosses the black row at y = 234 unbroken.
void LayoutSettings::DrawByteFrame() {
  const bool vertical = m_ws.font.Layout.orientation == Orientation::V;
  const Rgb rowColour = vertical ? colours::Black : colours::Red;
  const Rgb columnColour = vertical ? colours::Red : colours::Black;
  Raster& s = m_surface->Picture();
  // The red byte boundaries go last so that they run unbroken.
  auto rows = [&] {
    // The end is given as one past the last pixel: 350 for a line that includes x = 349.
    for (int y : kFrameRows) s.Line(kFrameLeft, y, kFrameRight + 1, y, rowColour);
  };
  auto columns = [&] {
    for (int x : kFrameColumns) s.Line(x, kFrameTop, x, kFrameBottom + 1, columnColour);
  };
  if (vertical) {
    rows();
    columns();
  } else {
    columns();
    rows();
  }
}

// This and the handlers below change only the model; they draw nothing themselves.
void LayoutSettings::onVertical() { m_editor.ChooseOrientation(Orientation::V); }

void LayoutSettings::onHorizontal() { m_editor.ChooseOrientation(Orientation::G); }

void LayoutSettings::onHighByteFirst() { m_editor.ChooseByteOrder(ByteOrder::H); }

void LayoutSettings::onLowByteFirst() { m_editor.ChooseByteOrder(ByteOrder::L); }

void LayoutSettings::onDirectBits() { m_editor.ChooseBitOrder(BitOrder::S); }

void LayoutSettings::onReversedBits() { m_editor.ChooseBitOrder(BitOrder::R); }

void LayoutSettings::onToggleHexKind() { m_editor.ToggleHexKind(); }

void LayoutSettings::onClose() {
  hide();  // onClosed enables the owner
  m_editor.CloseLayoutSettings();
}

// May run twice for one closing, so it must stay repeatable. The owner is enabled before it gets
// the keyboard, since a disabled window cannot take the focus.
void LayoutSettings::onClosed() {
  m_owner.setEnabled(true);
  GiveKeyboardBack(&m_owner);
}

Rgb LayoutSettings::HexKindColour() const {
  return m_ws.font.Layout.hexKind == HexKind::heb ? kHebGreen : kButtonFace;
}

// Coming back from another window also renews the grid copy; the event still goes on to QWidget
// for its usual handling.
bool LayoutSettings::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) onActivate();
  return QWidget::event(event);
}

// Closing hides the window afterwards, so hideEvent calls onClosed a second time.
void LayoutSettings::closeEvent(QCloseEvent* event) {
  onClosed();
  QWidget::closeEvent(event);
}

// A spontaneous hide comes from the window system, as when the window is minimised; the window
// still counts as open then, and the owner stays disabled.
void LayoutSettings::hideEvent(QHideEvent* event) {
  // hide() without a close event (m_closeButton) must enable the main window too.
  if (!event->spontaneous()) onClosed();
  QWidget::hideEvent(event);
}

// The fill comes first because a smaller grid would leave the edges of a larger one behind. The
// frame comes last because its middle lines run through the grid copy, which would cover them.
void LayoutSettings::RedrawSurface() {
  Raster& s = m_surface->Picture();
  if (s.Width() != kClientWidth || s.Height() != kClientHeight)
    s.Resize(kClientWidth, kClientHeight, kButtonFace);
  s.FillRect(0, 0, kClientWidth, kClientHeight, kButtonFace);
  PaintCaptions();
  if (m_gridCopy.Width() > 0) s.CopyFrom(m_gridCopy, kGridLeft, kGridTop);
  DrawByteFrame();
}

void LayoutSettings::RedrawPreview() {
  const int pages = PreviewPageCount(m_ws);
  {
    // Shrinking the range can move the value, for example from page 1 to 0 when one page is left.
    // Unblocked, that would call RedrawPreview again from within itself. The value is read for
    // drawing only after this, so it is always within the range.
    const QSignalBlocker blocker(m_previewPages);
    m_previewPages->setRange(0, pages - 1);
  }
  m_previewPages->setVisible(pages > 1);
  m_previewPainter.Draw(m_preview->Picture(), m_ws, m_previewPages->value());
}

void LayoutSettings::ShowHexKindColour() {
  // A palette set again costs a polish of the button: only when it changes.
  if (m_hexKindButton->palette().color(QPalette::Window) == ToQColor(HexKindColour())) return;
  QPalette pal = m_hexKindButton->palette();
  pal.setColor(QPalette::Window, ToQColor(HexKindColour()));
  m_hexKindButton->setPalette(pal);
}

// Blocking matters because the handler would hand the model's own layout back to the editor as a
// new choice. The group still unchecks the other button, whose signal carries false and is
// ignored.
void LayoutSettings::ShowChecked(QRadioButton* button) {
  if (button->isChecked()) return;
  const QSignalBlocker blocker(button);
  button->setChecked(true);
}
