/*
 * Lets the user choose the byte layout in a tool window: a radio button writes its field of the
 * shared Workspace's Layout, then the preview is drawn again from it. ShowForm fills the value
 * labels, takes a fresh copy of the main window's grid through FormActivate and disables the main
 * window until FormClose enables it. The window surface is painted in layers, a later one covering
 * an earlier one, while the preview has a surface of its own.
 */
#include "Unit4.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <utility>

#include "Unit1.h"
#include "fonts.h"
#include "layout_preview.h"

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
// With the grid copy's left edge at 32, eight cells of 20 pixels end before 32 + 160 = 192, so 191
// is the last pixel of the eighth cell. 30 and 353 lie just outside the copy's pixels 32 to 351.
// In kFrameRows the middle is 74 + 160 = 234, the first pixel of the ninth row.
constexpr int kFrameColumns[] = {30, 191, 353};
constexpr int kFrameLeft = 32, kFrameRight = 349;
constexpr int kFrameTop = 72, kFrameBottom = 394;

}  // namespace

// Both references are kept, so ws and main must outlive the form. Nothing of main is read here:
// the grid copy is first taken by FormActivate.
SettingsForm::SettingsForm(Workspace& ws, MainForm& main)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ws(ws),
      m_main(main) {
  // No parent: a child of the main window would be disabled with it.
  setWindowTitle(QStringLiteral("Растрион настройки"));
  setFixedSize(kClientWidth, kClientHeight);
  move(252, 323);
  setFont(WindowFont());
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(kButtonFace));
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);

  // Created first so that every control lies above it.
  FormSurface = new Surface(this, 0, 0, kClientWidth, kClientHeight);

  Label1 = SizedLabel(this, QStringLiteral("X="), 376, 16, 18, 16);
  Label3 = MakeLabel(this, QString::number(m_ws.X), 400, 16, WindowFont());
  Label2 = SizedLabel(this, QStringLiteral("Y="), 480, 16, 19, 16);
  Label4 = MakeLabel(this, QString::number(m_ws.Y), 504, 16, WindowFont());
  Label5 = SizedLabel(this, QStringLiteral("База шрифтов (HEX)"), 480, 48, 152, 16);
  Label6 = SizedLabel(this, QStringLiteral("Адрес"), 464, 72, 46, 16);
  Label7 = SizedLabel(this, QStringLiteral("DEC  HEX"), 448, 88, 70, 16);

  Image2 = new Surface(this, 456, 104, kPreviewWidth, kPreviewHeight);

  Panel1 = PlainPanel(this, 16, 408, 273, 41);
  RadioButton1 = Radio(Panel1, QStringLiteral("Вертикальная ориентация (V)"), 8, 0, 265, 17);
  RadioButton2 = Radio(Panel1, QStringLiteral("Горизонтальная  ориентация (G)"), 8, 16, 265, 17);
  Panel2 = PlainPanel(this, 16, 456, 233, 41);
  RadioButton3 = Radio(Panel2, QStringLiteral("Первым старший байт (H)"), 8, 0, 217, 17);
  RadioButton4 = Radio(Panel2, QStringLiteral("Первым младший байт(L)"), 8, 16, 217, 17);
  Panel3 = PlainPanel(this, 16, 496, 129, 57);
  RadioButton5 = Radio(Panel3, QStringLiteral("Прямой (S)"), 8, -16, 105, 65);
  RadioButton6 = Radio(Panel3, QStringLiteral("Обратный (R)"), 8, 24, 121, 25);

  m_orientationGroup = new QButtonGroup(this);
  m_orientationGroup->addButton(RadioButton1);
  m_orientationGroup->addButton(RadioButton2);
  m_byteOrderGroup = new QButtonGroup(this);
  m_byteOrderGroup->addButton(RadioButton3);
  m_byteOrderGroup->addButton(RadioButton4);
  m_bitOrderGroup = new QButtonGroup(this);
  m_bitOrderGroup->addButton(RadioButton5);
  m_bitOrderGroup->addButton(RadioButton6);

  // The handlers run only when a button becomes selected; a click on the
  // selected one does not toggle it.
  const std::pair<QRadioButton*, void (SettingsForm::*)()> handlers[] = {
      {RadioButton1, &SettingsForm::RadioButton1Click},
      {RadioButton2, &SettingsForm::RadioButton2Click},
      {RadioButton3, &SettingsForm::RadioButton3Click},
      {RadioButton4, &SettingsForm::RadioButton4Click},
      {RadioButton5, &SettingsForm::RadioButton5Click},
      {RadioButton6, &SettingsForm::RadioButton6Click},
  };
  // One choice emits toggled twice, false from the button left and true from the button chosen,
  // and only the second may write the layout. The member pointer is captured by value because the
  // handlers array is gone once the constructor returns.
  for (const auto& [button, handler] : handlers) {
    connect(button, &QRadioButton::toggled, this, [this, handler = handler](bool checked) {
      if (checked) (this->*handler)();
    });
  }

  Panel4 = new PanelButton(this, QStringLiteral("HEX+help"), 48, 568, 73, 25);
  Panel4->setFrameStyle(QFrame::Box | QFrame::Plain);
  Panel4->setLineWidth(1);
  // ShowPanel4Colour shows the HEX kind through the palette's Window colour, which Qt fills in
  // behind a child widget only with this flag.
  Panel4->setAutoFillBackground(true);
  Panel4->onClick = [this] { Panel4Click(); };

  Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
  Button1->setGeometry(304, 568, 105, 25);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

  // The buttons show the start layout without running the handlers, which
  // would draw before anything is there to draw.
  {
    // The blockers last until the closing brace; the calls after it then draw everything once.
    const QSignalBlocker b1(RadioButton1), b2(RadioButton2), b3(RadioButton3), b4(RadioButton4),
        b5(RadioButton5), b6(RadioButton6);
    (m_ws.Layout.orientation == Orientation::V ? RadioButton1 : RadioButton2)->setChecked(true);
    (m_ws.Layout.byteOrder == ByteOrder::H ? RadioButton3 : RadioButton4)->setChecked(true);
    (m_ws.Layout.bitOrder == BitOrder::S ? RadioButton5 : RadioButton6)->setChecked(true);
  }
  ShowPanel4Colour();
  RedrawPreview();
  RedrawSurface();
}

void SettingsForm::ShowForm() {
  Label3->setText(QString::number(m_ws.X));
  // No layout manages the value labels, so without this a number growing from 8 to 16 would keep
  // its old width.
  Label3->adjustSize();
  Label4->setText(QString::number(m_ws.Y));
  Label4->adjustSize();
  KeepAbove(this, &m_main);
  show();
  BringToFront(this);
  // Activation events are not reliable on every platform (offscreen has
  // none), so the activation steps run here too; they are idempotent.
  FormActivate();
  m_main.setEnabled(false);
}

void SettingsForm::FollowLayout() {
  // setChecked on an unselected button runs its handler through toggled.
  const LayoutMode& mode = m_ws.Layout;
  // The handlers write back the values these buttons were chosen for, so the layout comes out
  // unchanged. A layout that differs in two switches redraws the preview twice, one that differs
  // in none not at all.
  QRadioButton* wanted[] = {
      mode.orientation == Orientation::V ? RadioButton1 : RadioButton2,
      mode.byteOrder == ByteOrder::H ? RadioButton3 : RadioButton4,
      mode.bitOrder == BitOrder::S ? RadioButton5 : RadioButton6,
  };
  for (QRadioButton* button : wanted)
    if (!button->isChecked()) button->setChecked(true);
  ShowPanel4Colour();
}

void SettingsForm::FormActivate() {
  // The copy is a snapshot: later changes to the main window's grid appear here only at the next
  // activation.
  const Surface& grid = std::as_const(*m_main.Image1);
  // A grid never drawn shows the window background, and so does its copy.
  Image1 = grid.IsDrawn() ? grid.Picture() : Raster();
  RedrawPreview();
  RedrawSurface();
}

// Draws over whatever the surface holds, so RedrawSurface clears it first. Places within a line
// come from counts of blanks, so another font would shift the marks against the grid.
void SettingsForm::FormPaint() {
  Raster& s = FormSurface->Picture();
  const QFont font = WindowFont();
  auto text = [&](int x, int y, const QString& t) {
    s.TextOut(x, y, t, font, colours::Black, kButtonFace);
  };
  const QString blank(QChar(' '));
  text(50, 10, QStringLiteral("Матрица символа"));
  text(70, 30, blank.repeated(11) + "A>" + blank.repeated(31) + "B>");
  text(33, 44, blank + QString(18, '_') + blank.repeated(4) + QString(19, '_'));
  text(33, 59, "/" + blank.repeated(37) + "\\/" + blank.repeated(38) + "\\");
  s.Line(25, 72, 25, 225, colours::Black);
  s.Line(25, 231, 25, 385, colours::Black);
  text(25, 72, QStringLiteral("/"));
  text(25, 218, QStringLiteral("\\"));
  text(25, 231, QStringLiteral("/"));
  text(25, 376, QStringLiteral("\\"));
  text(1, 150, QStringLiteral("C\\/"));
  text(1, 290, QStringLiteral("D\\/"));
}

// The six positions are the same for both orientations, so a switch can draw the new colours
// straight over the old lines without RedrawSurface. At the crossing (191, 234) red wins either
// way: columns are drawn last for V, rows last for G.
void SettingsForm::DrawFrame() {
  const bool vertical = m_ws.Layout.orientation == Orientation::V;
  const Rgb rowColour = vertical ? colours::Black : colours::Red;
  const Rgb columnColour = vertical ? colours::Red : colours::Black;
  Raster& s = FormSurface->Picture();
  // The red byte boundaries go last so that they run unbroken.
  auto rows = [&] {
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

// ShowChecked matters when the handler is called directly; coming from toggled, the button is
// already checked. The field is written before the drawing calls because both work from m_ws.
void SettingsForm::RadioButton1Click() {
  m_ws.Layout.orientation = Orientation::V;
  ShowChecked(RadioButton1);
  RedrawPreview();
  DrawFrame();
}

void SettingsForm::RadioButton2Click() {
  m_ws.Layout.orientation = Orientation::G;
  ShowChecked(RadioButton2);
  RedrawPreview();
  DrawFrame();
}

// DrawFrame depends on the orientation alone, so the byte order and bit order handlers leave the
// window surface as it is.
void SettingsForm::RadioButton3Click() {
  m_ws.Layout.byteOrder = ByteOrder::H;
  ShowChecked(RadioButton3);
  RedrawPreview();
}

void SettingsForm::RadioButton4Click() {
  m_ws.Layout.byteOrder = ByteOrder::L;
  ShowChecked(RadioButton4);
  RedrawPreview();
}

void SettingsForm::RadioButton5Click() {
  m_ws.Layout.bitOrder = BitOrder::S;
  ShowChecked(RadioButton5);
  RedrawPreview();
}

void SettingsForm::RadioButton6Click() {
  m_ws.Layout.bitOrder = BitOrder::R;
  ShowChecked(RadioButton6);
  RedrawPreview();
}

void SettingsForm::Panel4Click() {
  m_ws.Layout.hexKind = m_ws.Layout.hexKind == HexKind::heh ? HexKind::heb : HexKind::heh;
  ShowPanel4Colour();
}

void SettingsForm::Button1Click() {
  // The hide reaches FormClose through hideEvent, so the setEnabled below finds the main window
  // already enabled. In this class the mode name is composed only here, not on the close box.
  hide();  // FormClose enables the main window
  m_ws.ModeName = ComposeModeName(m_ws);
  m_main.SetModeLine(m_ws.ModeName);
  m_main.setEnabled(true);
}

void SettingsForm::FormClose() { m_main.setEnabled(true); }

Rgb SettingsForm::Panel4Colour() const {
  return m_ws.Layout.hexKind == HexKind::heb ? kHebGreen : kButtonFace;
}

bool SettingsForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

void SettingsForm::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

// A spontaneous hide comes from the window system, for example on minimising; it does not end the
// settings, so the main window stays disabled.
void SettingsForm::hideEvent(QHideEvent* event) {
  // hide() without a close event (Button1) must enable the main window too.
  if (!event->spontaneous()) FormClose();
  QWidget::hideEvent(event);
}

// The full fill removes the previous grid copy; without it a smaller grid would leave old cells
// beyond its edges. The frame comes last because its middle lines cross the copy.
void SettingsForm::RedrawSurface() {
  Raster& s = FormSurface->Picture();
  if (s.Width() != kClientWidth || s.Height() != kClientHeight)
    s.Resize(kClientWidth, kClientHeight, kButtonFace);
  s.FillRect(0, 0, kClientWidth, kClientHeight, kButtonFace);
  FormPaint();
  if (Image1.Width() > 0) s.CopyFrom(Image1, kGridLeft, kGridTop);
  DrawFrame();
}

void SettingsForm::RedrawPreview() { LayoutPreview(Image2->Picture(), m_ws); }

void SettingsForm::ShowPanel4Colour() {
  QPalette pal = Panel4->palette();
  pal.setColor(QPalette::Window, ToQColor(Panel4Colour()));
  Panel4->setPalette(pal);
}

// Only the chosen button's signal is blocked. Its group still unchecks the other button, whose
// toggled(false) the connected lambda ignores.
void SettingsForm::ShowChecked(QRadioButton* button) {
  if (button->isChecked()) return;
  const QSignalBlocker blocker(button);
  button->setChecked(true);
}
