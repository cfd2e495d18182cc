/*
 * Builds the main window, sets the start values and switches its controls on. The constructor
 * creates the widgets first, then writes a 5 by 7 set of 256 glyphs into the shared workspace and
 * leaves the editing controls disabled until EnableEditingControls runs. Menu actions, buttons and
 * custom controls forward to handler methods, which tests can also call directly. Handlers that
 * open another window work through pointers supplied later by AttachForms.
 */
#include "Unit1.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "Unit2.h"
#include "Unit4.h"
#include "Unit5.h"
#include "fonts.h"

namespace {
// The classic scroll-bar grey of the desktop the layout was drawn for.
const QColor kWindowBackground(212, 208, 200);

QPushButton* MakeButton(QWidget* parent, const QString& text, int left, int top, int width,
                        int height) {
  auto* button = new QPushButton(text, parent);
  button->setGeometry(left, top, width, height);
  button->setAutoDefault(false);
  return button;
}
}  // namespace

MainForm::MainForm(Workspace& ws, Platform& platform) : m_ws(ws), m_platform(platform) {
  setWindowTitle(QStringLiteral("Растрион"));
  // CustomizeWindowHint drops the default title-bar buttons, so only the title and the close
  // button remain, which suits the fixed size set below.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // Label14 and Label16 are given no font of their own in BuildLayout and inherit this one.
  setFont(WindowFont());
  BuildMenu();
  BuildLayout();
  // Must run before the disabling loops below: BuildLayout leaves Image8 to Image11 and the tool
  // icons null.
  BuildToolPalette();

  // Creation handling.
  m_ws.ModeName = "5x7_256_VLS.heh";
  // The name spells out the same 5, 7 and 256 stored below, and BuildLayout writes them once more
  // as label texts; change them together.
  SetModeLine(m_ws.ModeName);
  m_ws.X = 5;
  m_ws.Y = 7;
  m_ws.KS = 256;
  m_ws.BrowseRow = 0;
  m_ws.ClearGlyphSet();
  m_ws.EditMatrix = DotMatrix{};
  m_ws.OverlayMatrix = DotMatrix{};
  for (QWidget* w :
       std::initializer_list<QWidget*>{Button2, Button3, Button4, Image8, Image9, Image10, Image11,
                                       Image1, Image2, Image3, Edit1})
    w->setEnabled(false);
  for (Surface* icon : ToolIcons) icon->setEnabled(false);
  Raster& indicator = Image6->Picture();
  indicator.Resize(17, 17);
  indicator.DrawRect(0, 0, 17, 17, colours::Black, colours::White);
  // The fill covers pixels 1 to 15 each way, so the black outline of the 17 by 17 picture stays.
  PaintCopyIndicator(colours::White);

  // The client area is 487 high without the menu bar, whose height is added here, after BuildMenu
  // has filled it.
  setFixedSize(894, 487 + menuBar()->sizeHint().height());
  move(297, 121);
}

MainForm::~MainForm() = default;

// Only stores the pointers. The click handlers below test theirs for null, so a command chosen
// before this call does nothing.
void MainForm::AttachForms(NewSetForm* form2, FormatQuestionForm* form3, SettingsForm* form4,
                           HelpForm* form5) {
  Form2 = form2;
  Form3 = form3;
  Form4 = form4;
  Form5 = form5;
}

void MainForm::BuildMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("Файл"));
  N1 = file->addAction(QStringLiteral("Новый набор"), this, [this] { N1Click(); });
  N3 = file->addAction(QStringLiteral("Загрузить набор"), this, [this] { N3Click(); });
  N4 = file->addAction(QStringLiteral("Сохранить набор"), this, [this] { N4Click(); });
  HEX1 = file->addAction(QStringLiteral("Сохранить HEX"), this, [this] { HEX1Click(); });
  HEX2 = file->addAction(QStringLiteral("Загрузить HEX"), this, [this] { HEX2Click(); });
  // This action and the next two sit directly on the bar without a submenu, so one click triggers
  // them.
  SettingsAction = menuBar()->addAction(QStringLiteral("Настройки"));
  connect(SettingsAction, &QAction::triggered, this, [this] { SettingsClick(); });
  HelpAction = menuBar()->addAction(QStringLiteral("Описание"));
  connect(HelpAction, &QAction::triggered, this, [this] { HelpClick(); });
  ExitAction = menuBar()->addAction(QStringLiteral("Выход"));
  connect(ExitAction, &QAction::triggered, this, [this] { ExitClick(); });
}

void MainForm::BuildLayout() {
  client = new QWidget(this);
  client->setFixedSize(894, 487);
  // Without this the child widget would not paint the palette's Window colour itself.
  client->setAutoFillBackground(true);
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, kWindowBackground);
  client->setPalette(palette);
  setCentralWidget(client);

  Panel1 = new QFrame(client);
  Panel1->setGeometry(32, 0, 145, 89);
  Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Panel1->setAutoFillBackground(true);
  QPalette white = Panel1->palette();
  white.setColor(QPalette::Window, Qt::white);
  Panel1->setPalette(white);
  const QFont info = UiFont(16, true);
  // Value labels reach to the next caption or the panel's edge, so a new
  // value needs no new layout: selecting a glyph stays cheap.
  auto value = [&](const QString& text, int left, int top, int width) {
    // For example, the X value starts at 34 and is 35 wide, ending at 69 where the Y caption
    // begins.
    QLabel* label = MakeLabel(Panel1, text, left, top, info);
    label->setFixedWidth(width);
    return label;
  };
  MakeLabel(Panel1, QStringLiteral("X -"), 5, 1, info);
  Label6 = value(QStringLiteral("5"), 34, 1, 35);
  MakeLabel(Panel1, QStringLiteral("Y -"), 69, 1, info);
  Label8 = value(QStringLiteral("7"), 98, 1, 46);
  MakeLabel(Panel1, QStringLiteral("№ -"), 0, 24, info);
  Label2 = value(QStringLiteral("0"), 32, 24, 32);
  MakeLabel(Panel1, QStringLiteral("Код -"), 64, 24, info);
  Label4 = value(QStringLiteral("0"), 112, 24, 32);
  MakeLabel(Panel1, QStringLiteral("Кол.симв. -"), 0, 48, info);
  Label10 = value(QStringLiteral("256"), 96, 48, 48);

  Panel2 = new PanelButton(client, QStringLiteral("X+"), 200, 8, 25, 25);
  Panel3 = new PanelButton(client, QStringLiteral("X-"), 232, 8, 25, 25);
  Panel4 = new PanelButton(client, QStringLiteral("Y+"), 296, 8, 25, 25);
  Panel5 = new PanelButton(client, QStringLiteral("Y-"), 328, 8, 25, 25);
  // These controls take a plain callback instead of a signal, so assigning onClick again replaces
  // the handler.
  Panel2->onClick = [this] { Panel2Click(); };
  Panel3->onClick = [this] { Panel3Click(); };
  Panel4->onClick = [this] { Panel4Click(); };
  Panel5->onClick = [this] { Panel5Click(); };

  Edit1 = new DigitField(client, 3, 184, 48, 33, 24);
  Edit1->setText(QStringLiteral("256"));
  Edit1->onEnter = [this] { Edit1Enter(); };

  Button2 = MakeButton(client, QStringLiteral("Обнулить"), 240, 56, 97, 25);
  Button4 = MakeButton(client, QStringLiteral("Инверсия"), 240, 88, 97, 25);
  Button3 = MakeButton(client, QStringLiteral("Сохранить"), 40, 96, 105, 41);
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });

  const QFont windowFont = WindowFont();
  Label20 = MakeLabel(client, QStringLiteral("Матрица символа"), 16, 136, windowFont);
  // A starting size only: DrawGrid resizes the picture to 20 pixels a cell plus one, 101 by 141
  // for a 5 by 7 matrix, then calls FitToPicture.
  Image1 = new Surface(client, 56, 160, 65, 81);
  Image1->onMouseDown = [this](Qt::MouseButton b, int x, int y) { Image1MouseDown(b, x, y); };

  Label13 = MakeLabel(client, QStringLiteral("Режим копирования"), 448, 8, windowFont);
  Image6 = new Surface(client, 608, 8, 17, 17);
  Label14 = new QLabel(client);
  Label14->setGeometry(739, 8, 45, 17);

  Label12 = MakeLabel(client, QStringLiteral("Окно"), 384, 24, windowFont);
  Image2 = new Surface(client, 392, 40, 113, 343);
  Label11 = MakeLabel(client, QStringLiteral("Таблица матричных символов"), 552, 24, windowFont);
  // The 340 pixels hold 17 columns of 20: one leading column, then 16 glyphs. Button3Click draws
  // glyph 0x41 at column 1, x 41, and row 4, y 101.
  Image3 = new Surface(client, 512, 40, 340, 345);

  Label15 = new ClickLabel(client, QStringLiteral("Последний загруженный файл "), 392, 392);
  Label15->onClick = [this] { Label15Click(); };
  Label16 = new QLabel(client);
  Label16->setGeometry(392, 416, 497, 16);
  // A file name is shown as it is, never read as markup.
  Label16->setTextFormat(Qt::PlainText);
  Label17 = MakeLabel(client, QStringLiteral("Установлен режим"), 392, 440, windowFont);
  Label18 = MakeLabel(client, QString(), 389, 464, windowFont);
  // Reaches the client's right edge, because the label is created empty and gets its text later.
  Label18->setFixedWidth(894 - 389);
}

// Edit1 is disabled by the constructor too but is not in this list; the load commands enable it
// separately.
void MainForm::EnableEditingControls() {
  for (QWidget* w : std::initializer_list<QWidget*>{Button2, Button3, Button4, Image1, Image2,
                                                    Image3, Image8, Image9, Image10, Image11})
    w->setEnabled(true);
  for (Surface* icon : ToolIcons) icon->setEnabled(true);
}

// Changes the label only; ShowComposedModeName stores ModeName in the workspace before calling
// this.
void MainForm::SetModeLine(const std::string& modeName) {
  Label18->setText(QString::fromStdString(modeName));
}

// Shows the texts as given and reads nothing from the workspace, so code that changes X, Y or KS
// has to call it afterwards, as ShowLoadedSizes does.
void MainForm::ShowSizes(const QString& x, const QString& y, const QString& ks) {
  Label6->setText(x);
  Label8->setText(y);
  Label10->setText(ks);
  Edit1->setText(ks);
}

void MainForm::N1Click() {
  if (Form2) Form2->ShowForm();
}

void MainForm::SettingsClick() {
  if (Form4) Form4->ShowForm();
}

void MainForm::HelpClick() {
  if (Form5) Form5->ShowForm();
}

// Takes the same close-event route as the title bar's close button.
void MainForm::ExitClick() { close(); }
