#include "main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QUndoStack>
#include <utility>

#include "grid_geometry.h"
#include "style.h"

namespace {
// The classic scroll-bar grey of the desktop the layout was drawn for.
const QColor kWindowBackground(212, 208, 200);
}  // namespace

MainWindow::MainWindow(Editor& editor)
    : m_thumbnail(editor.workspace()), m_editor(editor), m_ws(editor.workspace()) {
  setWindowTitle(tr("Растрион"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(WindowFont());
  BuildMenu();
  BuildLayout();

  m_modeLine->setText(QString::fromStdString(m_ws.view.ModeName));
  for (QWidget* w : std::initializer_list<QWidget*>{m_clearButton, m_storeButton, m_invertButton,
                                                    m_grid, m_browse, m_table, m_glyphCountField})
    w->setEnabled(false);
  Raster& indicator = m_copyIndicator->Picture();
  indicator.Resize(17, 17);
  indicator.DrawRect(0, 0, 17, 17, colours::Black, colours::White);
  ShowCopyIndicator(colours::White);

  connect(&m_editor, &Editor::changed, this, &MainWindow::Refresh);
  m_editor.fontProgress = [this](int code) { ShowFontProgress(code); };

  setFixedSize(894, 487 + menuBar()->sizeHint().height());
  move(kUsualPlace);
}

MainWindow::~MainWindow() { m_editor.fontProgress = {}; }

QRect MainWindow::EditingArea() const {
  const QRect frame = frameGeometry();
  const int gridRight = m_grid->mapToGlobal(QPoint(kLargestGrid - 1, 0)).x();
  return QRect(frame.topLeft(), QPoint(gridRight, frame.bottom()));
}

QRect MainWindow::TableArea() const {
  return QRect(m_table->mapToGlobal(QPoint(0, 0)), m_table->size());
}

const Raster* MainWindow::GridPicture() const {
  const Surface& shown = *m_grid;
  return shown.IsDrawn() ? &shown.Picture() : nullptr;
}

void MainWindow::BuildLayout() {
  m_client = new QWidget(this);
  m_client->setFixedSize(894, 487);
  m_client->setAutoFillBackground(true);
  QPalette palette = m_client->palette();
  palette.setColor(QPalette::Window, kWindowBackground);
  m_client->setPalette(palette);
  setCentralWidget(m_client);

  m_infoPanel = new QFrame(m_client);
  m_infoPanel->setGeometry(32, 0, 145, 89);
  m_infoPanel->setFrameStyle(QFrame::Box | QFrame::Plain);
  m_infoPanel->setAutoFillBackground(true);
  QPalette white = m_infoPanel->palette();
  white.setColor(QPalette::Window, Qt::white);
  m_infoPanel->setPalette(white);
  const QFont info = UiFont(16, true);
  // Value labels reach to the next caption or the panel's edge, so a new
  // value needs no new layout: selecting a glyph stays cheap.
  auto value = [&](const QString& text, int left, int top, int width) {
    QLabel* label = MakeLabel(m_infoPanel, text, left, top, info);
    label->setFixedWidth(width);
    return label;
  };
  MakeLabel(m_infoPanel, QStringLiteral("X -"), 5, 1, info);
  m_widthValue = value(QStringLiteral("5"), 34, 1, 35);
  MakeLabel(m_infoPanel, QStringLiteral("Y -"), 69, 1, info);
  m_heightValue = value(QStringLiteral("7"), 98, 1, 46);
  MakeLabel(m_infoPanel, tr("№ -"), 0, 24, info);
  m_glyphNumberValue = value(QStringLiteral("0"), 32, 24, 32);
  m_glyphCodeCaption = MakeLabel(m_infoPanel, tr("Код -"), 64, 24, info);
  m_glyphCodeValue = value(QStringLiteral("0"), 112, 24, 32);
  MakeLabel(m_infoPanel, tr("Кол.симв. -"), 0, 48, info);
  m_glyphCountValue = value(QStringLiteral("256"), 96, 48, 48);
  // A fourth line, under the panel's last: the current glyph's advance and
  // the baseline, shown only in a set with metrics; in the captions' size,
  // as both take the panel's width at 32 x 32.
  m_glyphWidthValue = MakeLabel(m_infoPanel, QString(), 2, 69, WindowFont());
  m_glyphWidthValue->setFixedWidth(142);
  m_glyphWidthValue->hide();

  m_widerButton = new PanelButton(m_client, QStringLiteral("X+"), 200, 8, 25, 25);
  m_narrowerButton = new PanelButton(m_client, QStringLiteral("X-"), 232, 8, 25, 25);
  m_tallerButton = new PanelButton(m_client, QStringLiteral("Y+"), 296, 8, 25, 25);
  m_shorterButton = new PanelButton(m_client, QStringLiteral("Y-"), 328, 8, 25, 25);
  m_widerButton->onClick = [this] { onWider(); };
  m_narrowerButton->onClick = [this] { onNarrower(); };
  m_tallerButton->onClick = [this] { onTaller(); };
  m_shorterButton->onClick = [this] { onShorter(); };

  m_glyphCountField = new DigitField(m_client, 3, 184, 48, 33, 24);
  m_glyphCountField->setText(QStringLiteral("256"));
  m_glyphCountField->onEnter = [this] { onGlyphCountEntered(); };

  m_clearButton = MakeButton(m_client, tr("Обнулить"), 240, 56, 97, 25);
  m_invertButton = MakeButton(m_client, tr("Инверсия"), 240, 88, 97, 25);
  m_storeButton = MakeButton(m_client, tr("Сохранить"), 40, 96, 105, 41);
  connect(m_clearButton, &QPushButton::clicked, this, [this] { onClearGlyph(); });
  connect(m_storeButton, &QPushButton::clicked, this, [this] { onStoreGlyph(); });
  connect(m_invertButton, &QPushButton::clicked, this, [this] { onInvertGlyph(); });

  const QFont windowFont = WindowFont();
  m_gridCaption = MakeLabel(m_client, tr("Матрица символа"), 16, 136, windowFont);
  m_gridMark =
      MakeLabel(m_client, QStringLiteral("*"),
                16 + m_gridCaption->width() + QFontMetrics(windowFont).horizontalAdvance(' '), 136,
                windowFont);
  m_gridMark->hide();
  m_grid = new GlyphGrid(m_client, m_ws, 56, 160);
  m_grid->onMouseDown = [this](Qt::MouseButton b, int x, int y) { onGridPress(b, x, y); };

  m_copyModeCaption = MakeLabel(m_client, tr("Режим копирования"), 448, 8, windowFont);
  m_copyIndicator = new Surface(m_client, 608, 8, 17, 17);
  m_fontCounter = new QLabel(m_client);
  m_fontCounter->setGeometry(739, 8, 45, 17);

  m_browseCaption = MakeLabel(m_client, tr("Окно"), 384, 24, windowFont);
  m_browse = new BrowseList(m_client, m_ws, m_thumbnail, 392, 40);
  m_tableCaption = MakeLabel(m_client, tr("Таблица матричных символов"), 552, 24, windowFont);
  m_table = new SymbolTable(m_client, m_ws, m_thumbnail, 512, 40);
  // Under the table's right half, clear of every other control.
  m_pageChooser = new PageChooser(m_client, 626, 386);
  m_pageChooser->onPage = [this](int page) { ShowTablePage(page); };

  m_lastFileCaption = new ClickLabel(m_client, tr("Последний загруженный файл "), 392, 392);
  m_lastFileCaption->onClick = [this] { onShowHexLetters(); };
  m_lastFileName = new QLabel(m_client);
  m_lastFileName->setGeometry(392, 416, 497, 16);
  // A file name is shown as it is, never read as markup.
  m_lastFileName->setTextFormat(Qt::PlainText);
  m_modeCaption = MakeLabel(m_client, tr("Установлен режим"), 392, 440, windowFont);
  m_modeLine = MakeLabel(m_client, QString(), 389, 464, windowFont);
  // Up to the code page's line, which no mode line reaches.
  m_modeLine->setFixedWidth(600 - 389);
  m_codePageLine = MakeLabel(m_client, QString(), 600, 464, windowFont);
  m_codePageLine->setFixedWidth(894 - 600);
  m_codePageLine->hide();
  m_wholeSetNote = MakeLabel(m_client, tr("Правка: ко всему набору"), 600, 440, windowFont);
  QPalette red = m_wholeSetNote->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  m_wholeSetNote->setPalette(red);
  m_wholeSetNote->hide();

  m_paletteOwner = std::make_unique<ToolPalette>(m_client);
  m_palette = m_paletteOwner.get();
  m_palette->onChooseTool = [this](Tool tool) { onChooseTool(tool); };
  m_palette->onShift = [this](ShiftDirection direction) { onShift(direction); };

  // Below the client area: it takes the focus and the keys, but is never
  // seen, and the Tab key does not reach it.
  m_keySink = new QLineEdit(m_client);
  m_keySink->setGeometry(8, 600, 121, 21);
  m_keySink->setFocusPolicy(Qt::ClickFocus);
  m_keySink->installEventFilter(this);
  m_glyphCountField->installEventFilter(this);

  m_grid->onMouseMove = [this](int x, int y) { onGridMove(x, y); };
  m_grid->onClick = [this] { onGridClick(); };
  m_table->onMouseDown = [this](Qt::MouseButton b, int x, int y) { onTablePress(b, x, y); };
  m_browse->onMouseDown = [this](Qt::MouseButton b, int x, int y) { onBrowsePress(b, x, y); };

  // Stable names, by which tests and tools find the controls.
  const std::pair<QObject*, const char*> names[] = {
      {m_client, "client"},
      {m_infoPanel, "infoPanel"},
      {m_widthValue, "widthValue"},
      {m_heightValue, "heightValue"},
      {m_glyphNumberValue, "glyphNumberValue"},
      {m_glyphCodeValue, "glyphCodeValue"},
      {m_glyphCountValue, "glyphCountValue"},
      {m_glyphWidthValue, "glyphWidthValue"},
      {m_widerButton, "widerButton"},
      {m_narrowerButton, "narrowerButton"},
      {m_tallerButton, "tallerButton"},
      {m_shorterButton, "shorterButton"},
      {m_glyphCountField, "glyphCountField"},
      {m_clearButton, "clearButton"},
      {m_storeButton, "storeButton"},
      {m_invertButton, "invertButton"},
      {m_gridCaption, "gridCaption"},
      {m_gridMark, "gridMark"},
      {m_grid, "glyphGrid"},
      {m_copyModeCaption, "copyModeCaption"},
      {m_copyIndicator, "copyIndicator"},
      {m_fontCounter, "fontCounter"},
      {m_browseCaption, "browseCaption"},
      {m_browse, "browseList"},
      {m_tableCaption, "tableCaption"},
      {m_table, "symbolTable"},
      {m_pageChooser, "pageChooser"},
      {m_lastFileCaption, "lastFileCaption"},
      {m_lastFileName, "lastFileName"},
      {m_modeCaption, "modeCaption"},
      {m_modeLine, "modeLine"},
      {m_codePageLine, "codePageLine"},
      {m_wholeSetNote, "wholeSetNote"},
      {m_keySink, "keySink"},
  };
  for (const auto& [control, name] : names) control->setObjectName(QLatin1String(name));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A line edit claims Ctrl+Z, Ctrl+Y and Ctrl+arrows for its own text. The
  // sink's text is never shown, and the count field, where a new set leaves
  // the focus, holds three digits: there the menu's keys win.
  if ((watched == m_keySink || watched == m_glyphCountField) &&
      event->type() == QEvent::ShortcutOverride &&
      IsEditMenuKey(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()))) {
    event->ignore();
    return true;
  }
  if (watched == m_keySink && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    int character = -1;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
      character = 13;
    else if (key->key() == Qt::Key_Escape)
      character = 27;
    else if (!key->text().isEmpty())
      character = key->text().at(0).unicode();
    // Keys without a character (Shift, arrows) are no key press, and Tab
    // moves the focus rather than typing.
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (character >= 0 && !tab) onShapeKey(character);
    // The sink's own text is never shown; keep it from growing.
    m_keySink->clear();
    return false;
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::Refresh(const Change& change) {
  const ModelFacts& facts = change.facts;
  const bool anew = change.DocumentAnew();
  // A set the grid, the table and the browse window show from now on.
  const bool setShown = change.newSet || change.loaded || change.loadDeclined || facts.available;
  if (facts.panel) {
    m_widthValue->setText(QString::fromStdString(m_ws.panel.Width));
    m_heightValue->setText(QString::fromStdString(m_ws.panel.Height));
    m_glyphCountValue->setText(QString::fromStdString(m_ws.panel.Count));
  }
  // The field holds what the user typed until a set replaces it or its
  // glyphs come or go; unchanged, it is not laid out again (an undo of a dot).
  if ((change.newSet || change.loaded || anew || facts.keys) &&
      m_glyphCountField->text() != QString::fromStdString(m_ws.panel.Count))
    m_glyphCountField->setText(QString::fromStdString(m_ws.panel.Count));
  if (change.choice) {
    ShowGlyphValues();
  }
  if (change.fileChosen) m_lastFileName->setText(QString::fromStdString(m_ws.files.LoadFileName));
  if (change.newSet || change.loaded) {
    setEnabled(true);
    m_glyphCountField->setEnabled(true);
  }
  if (setShown) EnableEditingControls();
  // Only when the glyph differs: the start shows its code as "0", a
  // selection as two digits.
  if (anew && m_glyphNumberValue->text() != QString::number(m_ws.edit.CurrentGlyph)) {
    ShowGlyphValues();
  }
  // The title's mark and the grid's follow what a command or an undo
  // changed of the font, the grid and the glyph it stands for.
  if (m_editor.setAvailable() && (facts.glyphs.any() || facts.shape || facts.metrics ||
                                  facts.file || change.documentFile || setShown))
    ShowTitle();
  if (facts.gridDots || facts.glyphs.any() || facts.shape || facts.session) ShowGridMark();
  if (setShown || facts.sizes || anew) EnableTransforms();
  if (setShown || anew || facts.shape || facts.codePage || facts.session)
    EnableCharacterCommands();
  if (facts.view || setShown || anew)
    m_modeLine->setText(QString::fromStdString(m_ws.view.ModeName));
  if (facts.tool) m_palette->MarkTool(m_ws.tool.ActiveTool);

  const bool startOver = change.ViewsStartOver();
  const bool rowChosen = change.choice && change.choice->rowChosen;
  const bool gridDrawn = startOver || facts.sizes || (rowChosen && change.choice->loadsGrid);
  if (gridDrawn) m_grid->Draw();
  if (gridDrawn || facts.traced || (facts.gridDots && !facts.oneGridCell))
    m_grid->RepaintCells();
  else if (facts.oneGridCell)
    m_grid->PaintCell(facts.oneGridCell->column, facts.oneGridCell->row);
  if (gridDrawn || facts.metrics || facts.session) ShowMetrics();

  // The browse window's character column shows the codes' page; before any
  // set there is no browse window to show.
  const bool browseDrawn = startOver || rowChosen || (facts.codePage && m_editor.setAvailable());
  if (browseDrawn) m_browse->Draw();
  if (facts.codePage || anew || setShown) ShowCodePage();
  if (startOver) m_table->Draw();
  // A Unicode set, or one that just stopped being one, shows its pages
  // anew whenever the glyphs it holds may have changed.
  if ((startOver || facts.shape || facts.codePage || change.refreshed) &&
      (m_ws.font.IsUnicode() || !m_pageChooser->isHidden()))
    ShowPages();
  if (change.choice || facts.session || facts.view) FollowCurrentGlyph();
  if (change.choice) {
    const GlyphChoice& c = *change.choice;
    if (c.previousInRow) m_browse->Unmark(c.previous);
    m_table->PaintCell(c.previous, false);
    m_browse->Mark(c.entry, m_ws.edit.CurrentGlyph);
    m_table->PaintCell(m_ws.edit.CurrentGlyph, true);
    if (c.loadsGrid) m_browse->PaintThumbnail(c.entry);
  }
  // A new set shows its table empty; a stored glyph only its own thumbnail.
  const bool glyphsChanged = facts.glyphs.any() && !change.storedGlyph;
  if (change.refreshed || change.countEntered || change.filled || change.loaded ||
      change.loadDeclined || anew || (!change.newSet && (facts.sizes || glyphsChanged)))
    m_table->RepaintThumbnails();
  const bool browseThumbnails = glyphsChanged && !change.newSet && !browseDrawn;
  if (browseThumbnails)
    for (int k = 0; k < 16; ++k) m_browse->PaintThumbnail(k);
  // The marks of the selected glyph, as a selection leaves them; none until
  // a glyph was selected in this set.
  // Glyphs that came or went leave the table shown anew, its mark with it.
  if ((anew || facts.keys || (facts.codePage && !change.choice)) && m_ws.edit.StoreArmed) {
    if (m_ws.view.HighlightRow == m_ws.view.BrowseRow)
      m_browse->Mark(m_ws.view.HighlightGlyph % 16, m_ws.view.HighlightGlyph);
    m_table->PaintCell(m_ws.view.HighlightGlyph, true);
  }
  if (change.storedGlyph) {
    const int n = *change.storedGlyph;
    m_thumbnail.Draw(n, m_thumbnail.BackgroundOf(n));
    // A Unicode set's browse window may be scrolled away from the glyph.
    if (n / 16 == m_browse->Row()) m_browse->PaintStored(n % 16);
    m_table->PaintStored(n);
  }
  // Red from a copy's start until a store; an undo shows copy mode as it is.
  if (anew)
    ShowCopyIndicator(m_ws.edit.CopyMode ? colours::Red : colours::White);
  else if (facts.copyStarted)
    ShowCopyIndicator(colours::Red);
  else if (change.storedGlyph)
    ShowCopyIndicator(colours::White);
  // The surfaces schedule their own repaints; the window as a whole only
  // when the table or the browse window changed.
  if (browseDrawn || startOver || change.choice || browseThumbnails) update();
}

void MainWindow::ShowFontProgress(int code) {
  // Painting the counter at once costs far more than rendering a character
  // (the window is flushed to the screen each time), and a screen shows no
  // more than one picture a frame. So the counter takes every code, and is
  // painted for the first code, whenever a frame's time has passed, and for
  // the last one.
  constexpr qint64 kFrameMs = 16;
  if (code == 0) m_sinceProgressPaint.invalidate();
  m_fontCounter->setText(QString::number(code));
  if (code == kMaxGlyphs - 1 || !m_sinceProgressPaint.isValid() ||
      m_sinceProgressPaint.elapsed() >= kFrameMs) {
    m_fontCounter->repaint();
    m_sinceProgressPaint.start();
  }
}

void MainWindow::EnableEditingControls() {
  for (QWidget* w : std::initializer_list<QWidget*>{m_clearButton, m_storeButton, m_invertButton,
                                                    m_grid, m_browse, m_table})
    w->setEnabled(true);
  m_palette->EnableArrows(true);
  m_palette->EnableTools(true);
}

void MainWindow::ShowCopyIndicator(Rgb colour) {
  m_copyIndicator->Picture().FillRect(1, 1, 16, 16, colour);
}

void MainWindow::onNewSet() { emit newSetRequested(); }
void MainWindow::onSettings() { emit settingsRequested(); }
void MainWindow::onPreview() { emit previewRequested(); }
void MainWindow::onCheckText() { emit textCheckRequested(); }
void MainWindow::onHelp() { emit helpRequested(); }
void MainWindow::onExit() { close(); }
void MainWindow::onLoadSet() { m_editor.LoadSet(); }
void MainWindow::onSaveSet() { m_editor.SaveSet(); }
void MainWindow::onSaveInPlace() { m_editor.SaveSetInPlace(); }
void MainWindow::onSaveHex() { m_editor.SaveHex(); }
void MainWindow::onLoadHex() { m_editor.LoadHex(); }
void MainWindow::onImportFont() { m_editor.ImportFont(); }
void MainWindow::onExportFont() { m_editor.ExportFont(); }
void MainWindow::onShowHexLetters() { m_editor.ShowHexLetters(); }

void MainWindow::onGridPress(Qt::MouseButton button, int x, int y) {
  if (!m_grid->isEnabled()) return;
  if (button == Qt::RightButton) {
    m_editor.StartCopyMode();
    return;
  }
  if (button != Qt::LeftButton && button != Qt::MiddleButton) return;
  if (x < 0 || y < 0) return;
  // A click on a grid line toggles by the line's colour: it clears the cell
  // whose left or top edge that line is.
  const int cell = m_grid->CellSize();
  m_editor.PressDot(x / cell, y / cell, m_grid->ShowsBlackAt(x, y));
}

void MainWindow::onGridMove(int x, int y) {
  if (!m_grid->isEnabled()) return;
  // The shape's Enter and Esc go to the key sink.
  const int cell = m_grid->CellSize();
  if (m_editor.MovePointer(FloorDiv(x, cell), FloorDiv(y, cell)).shapeTraced) m_keySink->setFocus();
}

void MainWindow::onGridClick() {
  if (!m_grid->isEnabled()) return;
  const bool starts = m_ws.tool.ActiveTool != Tool::Point && m_ws.tool.Stage == ShapeStage::Fixed;
  m_editor.ClickShape();
  // A hand while a shape is traced, from its first click on.
  if (starts && m_ws.tool.Stage == ShapeStage::Tracking) m_grid->setCursor(Qt::PointingHandCursor);
}

void MainWindow::onShapeKey(int character) { m_editor.PressShapeKey(character); }
void MainWindow::onClearGlyph() { m_editor.ClearGlyph(); }
void MainWindow::onStoreGlyph() { m_editor.StoreGlyph(); }
void MainWindow::onInvertGlyph() { m_editor.InvertGlyph(); }
void MainWindow::onChooseTool(Tool tool) { m_editor.ChooseTool(tool); }
void MainWindow::onShift(ShiftDirection direction) { m_editor.Shift(direction); }

void MainWindow::onTablePress(Qt::MouseButton button, int x, int y) {
  if (!m_table->isEnabled()) return;
  // Truncation toward zero: the header row and column act on row and
  // column 0. The outermost pixels give -1 or 16 and select nothing.
  const int column = (x - kCellSize) / kCellSize, row = (y - kCellSize) / kCellSize;
  if (m_ws.font.IsUnicode()) {
    // The cell's character's glyph, as if chosen in its row of the glyphs.
    if (column < 0 || column > 15 || row < 0 || row > 15) return;
    const int g = m_table->GlyphAt(row * 16 + column);
    if (g >= 0) m_editor.SelectTableCell(g % 16, g / 16, button == Qt::RightButton);
    return;
  }
  m_editor.SelectTableCell(column, row, button == Qt::RightButton);
}

void MainWindow::onBrowsePress(Qt::MouseButton, int, int y) {
  if (!m_browse->isEnabled()) return;
  // The heading row and the pixels below the last line are no entry.
  if (y < kCellSize || y >= 17 * kCellSize) return;
  const int entry = y / kCellSize - 1;
  // A Unicode set's entries past its glyphs are empty; a row scrolled to
  // is chosen with its glyph, as in the table.
  if (m_ws.font.IsUnicode() && !m_ws.font.CharacterOf(m_browse->Row() * 16 + entry)) return;
  if (m_browse->Row() != m_ws.view.BrowseRow) {
    m_editor.SelectTableCell(entry, m_browse->Row(), false);
    return;
  }
  m_editor.SelectEntry(entry, true);
}

void MainWindow::SelectGlyphEntry(int entry) { m_editor.SelectEntry(entry, false); }

void MainWindow::onWider() { m_editor.StepWidth(+1); }
void MainWindow::onNarrower() { m_editor.StepWidth(-1); }
void MainWindow::onTaller() { m_editor.StepHeight(+1); }
void MainWindow::onShorter() { m_editor.StepHeight(-1); }

void MainWindow::onGlyphCountEntered() {
  m_editor.EnterGlyphCount(m_glyphCountField->text().toStdString(),
                           [this] { m_glyphCountField->clear(); });
}
