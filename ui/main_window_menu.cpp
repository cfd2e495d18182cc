// The main window's menu bar: "Файл", "Правка" with the history and the
// transforms, the entries that open the other windows, the title and the
// question before the window closes.
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QUndoStack>
#include <functional>
#include <utility>

#include "main_window.h"

// Builds the window's menu bar and keeps its entries, status labels and title in step with the set
// being edited. BuildMenu calls BuildEditMenu partway through, and both store the actions they
// make in members. Triggered entries pass the work to m_editor or to one of the window's own
// handlers. The Enable and Show methods reread m_editor and m_ws and bring the entries and labels
// up to date, so they have to run after the menus are built. Whether the window may close is put
// to the editor.
void MainWindow::BuildMenu() {
  QMenu* file = menuBar()->addMenu(tr("Файл"));
  m_newSetAction = file->addAction(tr("Новый набор"), this, [this] { onNewSet(); });
  m_loadSetAction = file->addAction(tr("Загрузить набор"), this, [this] { onLoadSet(); });
  m_saveSetAction = file->addAction(tr("Сохранить набор"), this, [this] { onSaveSet(); });
  m_saveHexAction = file->addAction(tr("Сохранить HEX"), this, [this] { onSaveHex(); });
  m_loadHexAction = file->addAction(tr("Загрузить HEX"), this, [this] { onLoadHex(); });
  m_importFontAction = file->addAction(tr("Импорт шрифта..."), this, [this] { onImportFont(); });
  m_exportFontAction = file->addAction(tr("Экспорт..."), this, [this] { onExportFont(); });
  m_saveInPlaceAction = file->addAction(tr("Сохранить", "menu: into the set's own file"), this,
                                        [this] { onSaveInPlace(); });
  m_checkTextAction = file->addAction(tr("Проверить текст..."), this, [this] { onCheckText(); });
  // The place of this call makes "Правка" the second entry of the bar. It also has to come before
  // the table of names below, which copies the pointers that BuildEditMenu sets.
  BuildEditMenu();
  // An action added straight to the bar opens no submenu: choosing it triggers the handler at
  // once.
  m_settingsAction = menuBar()->addAction(tr("Настройки"));
  connect(m_settingsAction, &QAction::triggered, this, [this] { onSettings(); });
  m_previewAction = menuBar()->addAction(tr("Просмотр"));
  connect(m_previewAction, &QAction::triggered, this, [this] { onPreview(); });
  m_helpAction = menuBar()->addAction(tr("Описание"));
  connect(m_helpAction, &QAction::triggered, this, [this] { onHelp(); });
  m_exitAction = menuBar()->addAction(tr("Выход"));
  connect(m_exitAction, &QAction::triggered, this, [this] { onExit(); });

  // In this window only: the new-set fields have a window of their own, and
  // none of these is a key the shape tools' key sink or a digit field reads.
  m_newSetAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  m_loadSetAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  m_saveInPlaceAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  m_saveSetAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  // As in other desktop programs; no control of the window reads F10.
  auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
  connect(menuKey, &QShortcut::activated, this, [this] {
    const QList<QAction*> menus = menuBar()->actions();
    // front() on an empty list is undefined, so the key does nothing when the bar has no entries.
    if (menus.isEmpty()) return;
    menuBar()->setFocus(Qt::MenuBarFocusReason);
    menuBar()->setActiveAction(menus.front());
  });
  m_saveHexAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  m_loadHexAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
  m_helpAction->setShortcut(QKeySequence(Qt::Key_F1));

  // Stable names, by which tests find the entries.
  const std::pair<QObject*, const char*> names[] = {
      {m_newSetAction, "newSetAction"},
      {m_loadSetAction, "loadSetAction"},
      {m_saveSetAction, "saveSetAction"},
      {m_saveHexAction, "saveHexAction"},
      {m_loadHexAction, "loadHexAction"},
      {m_importFontAction, "importFontAction"},
      {m_exportFontAction, "exportFontAction"},
      {m_saveInPlaceAction, "saveInPlaceAction"},
      {m_checkTextAction, "checkTextAction"},
      {m_settingsAction, "settingsAction"},
      {m_previewAction, "previewAction"},
      {m_helpAction, "helpAction"},
      {m_exitAction, "exitAction"},
      {m_editMenu, "editMenu"},
      {m_undoAction, "undoAction"},
      {m_redoAction, "redoAction"},
      {m_wholeSetAction, "wholeSetAction"},
      {m_proportionalAction, "proportionalAction"},
      {m_addCharactersAction, "addCharactersAction"},
      {m_removeGlyphAction, "removeGlyphAction"},
      {m_findCharacterAction, "findCharacterAction"},
      {m_turnSetRightAction, "turnSetRightAction"},
      {m_turnSetLeftAction, "turnSetLeftAction"},
  };
  // The table holds copies of the pointers, and setObjectName is called through them, so an action
  // must exist before the table is built. A new entry is created first and listed after.
  for (const auto& [entry, name] : names) entry->setObjectName(QLatin1String(name));
  // These entries are named by their position in the vector: the first transform becomes
  // "transformAction0", the second "transformAction1". Inserting an entry in the middle of a list
  // renames those after it.
  const std::pair<const std::vector<QAction*>*, const char*> lists[] = {
      {&m_transformActions, "transformAction%1"},
      {&m_metricsActions, "metricsAction%1"},
      {&m_codePageActions, "codePageAction%1"}};
  for (const auto& [list, pattern] : lists)
    for (std::size_t i = 0; i < list->size(); ++i)
      (*list)[i]->setObjectName(QString::fromLatin1(pattern).arg(i));
}

// Fills "Правка" from top to bottom in the order the entries are created. The positions in the
// transform, metrics and code page vectors matter beyond this method, because EnableTransforms,
// EnableMetrics and ShowCodePage find their entries by index.
void MainWindow::BuildEditMenu() {
  m_editMenu = menuBar()->addMenu(tr("Правка"));
  QUndoStack& stack = m_editor.history().stack();
  // With a prefix QUndoStack shows "prefix text", and the prefix alone when
  // there is nothing to undo; that bare case is named without the colon.
  const QString undoPrefix = tr("Отменить:");
  const QString redoPrefix = tr("Повторить:");
  const QString undoAlone = tr("Отменить");
  const QString redoAlone = tr("Повторить");
  // Actions made by the stack enable and disable themselves as steps come and go, so none of the
  // Enable methods touches these two.
  m_undoAction = stack.createUndoAction(this, undoPrefix);
  m_redoAction = stack.createRedoAction(this, redoPrefix);
  // Replaces the text in the empty case and otherwise leaves the one the stack's action has set,
  // such as the prefix followed by the step's name.
  auto name = [](QAction* action, const QString& alone, const QString& step) {
    if (step.isEmpty()) action->setText(alone);
  };
  // The signals below report later changes, so the state at the time of building is named here by
  // hand.
  name(m_undoAction, undoAlone, stack.undoText());
  name(m_redoAction, redoAlone, stack.redoText());
  // Connected after createUndoAction has made its own connection. Qt calls slots in the order they
  // were connected, so the bare name is written over the prefix and not the other way round. The
  // lambda copies the strings and the helper, since these locals are gone when the signal comes.
  connect(&stack, &QUndoStack::undoTextChanged, m_undoAction,
          [=, this](const QString& step) { name(m_undoAction, undoAlone, step); });
  connect(&stack, &QUndoStack::redoTextChanged, m_redoAction,
          [=, this](const QString& step) { name(m_redoAction, redoAlone, step); });
  m_undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  m_redoAction->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  m_editMenu->addAction(m_undoAction);
  m_editMenu->addAction(m_redoAction);
  m_editMenu->addSeparator();

  // EnableTransforms turns a position in this table back into a GlyphTransform by a cast, so the
  // rows must stand in the order of the enum's values, with the first at 0. An empty key sequence
  // leaves the entry without a shortcut.
  const std::pair<GlyphTransform, QKeySequence> transforms[] = {
      {GlyphTransform::MirrorLeftRight, {}},
      {GlyphTransform::MirrorTopBottom, {}},
      {GlyphTransform::RotateClockwise, {}},
      {GlyphTransform::RotateCounterClockwise, {}},
      {GlyphTransform::ShiftLeft, QKeySequence(Qt::CTRL | Qt::Key_Left)},
      {GlyphTransform::ShiftRight, QKeySequence(Qt::CTRL | Qt::Key_Right)},
      {GlyphTransform::ShiftUp, QKeySequence(Qt::CTRL | Qt::Key_Up)},
      {GlyphTransform::ShiftDown, QKeySequence(Qt::CTRL | Qt::Key_Down)},
      {GlyphTransform::Bolder, {}},
  };
  for (const auto& [transform, keys] : transforms) {
    QAction* action = m_editMenu->addAction(Editor::TransformName(transform), this,
                                            [this, t = transform] { onTransform(t); });
    action->setShortcut(keys);
    m_transformActions.push_back(action);
  }
  m_editMenu->addSeparator();
  m_wholeSetAction = m_editMenu->addAction(tr("Применить ко всему набору"));
  m_wholeSetAction->setCheckable(true);
  // With the check on, the width entries depend on the widths of the whole set and not just on the
  // current glyph, so they are judged again at each toggle.
  connect(m_wholeSetAction, &QAction::toggled, this, [this](bool on) {
    m_wholeSetNote->setVisible(on);
    EnableMetrics();
  });
  m_editMenu->addSeparator();
  // Read when an entry is triggered, not when the menu is built, so the width commands follow the
  // check as it stands at that moment.
  const auto wholeSet = [this] { return m_wholeSetAction->isChecked(); };
  // EnableMetrics holds its conditions in an array of the same order: a row added or moved here
  // needs the same change there.
  const std::pair<QString, std::function<void()>> metrics[] = {
      {tr("Уже"), [=, this] { m_editor.StepGlyphWidth(-1, wholeSet()); }},
      {tr("Шире"), [=, this] { m_editor.StepGlyphWidth(+1, wholeSet()); }},
      {tr("Ширина по рисунку"), [=, this] { m_editor.WidthFromDrawing(wholeSet()); }},
      {tr("Базовая линия выше"), [this] { m_editor.StepBaseline(-1); }},
      {tr("Базовая линия ниже"), [this] { m_editor.StepBaseline(+1); }},
      {tr("Начало левее"), [this] { m_editor.StepOrigin(-1); }},
      {tr("Начало правее"), [this] { m_editor.StepOrigin(+1); }},
  };
  for (const auto& [text, run] : metrics)
    m_metricsActions.push_back(m_editMenu->addAction(text, this, run));
  // A fill option: the new-set window has no room left for it. It acts on
  // the next fill from a font, as the options there do.
  m_editMenu->addSeparator();
  m_proportionalAction = m_editMenu->addAction(tr("Пропорционально"));
  m_proportionalAction->setCheckable(true);
  m_proportionalAction->setStatusTip(
      tr("Заполнение из шрифта: ширина каждого символа — его ширина в шрифте"));
  connect(m_proportionalAction, &QAction::toggled, this, [this](bool on) {
    // The options are read, changed in one field and written back, so that the placement and size
    // chosen in the new-set window survive the toggle.
    FillOptions options = m_editor.fillOptions();
    options.proportional = on;
    m_editor.SetFillOptions(options);
  });
  // What the codes stand for: a menu of its own, so that no control moves.
  QMenu* pages = m_editMenu->addMenu(tr("Кодовая страница"));
  // A QActionGroup is exclusive by default: checking one page's entry unchecks the one before it.
  auto* pageGroup = new QActionGroup(pages);
  for (CodePage page : CodePages()) {
    // The group has checked the entry already: a cancelled question puts
    // the check back on the set's page.
    QAction* action = pages->addAction(QString::fromLatin1(CodePageName(page)), this, [this, page] {
      m_editor.ChooseCodePage(page);
      ShowCodePage();
    });
    action->setCheckable(true);
    // setChecked does not emit triggered, so marking the set's page here does not run
    // ChooseCodePage.
    action->setChecked(page == m_ws.font.Codes);
    pageGroup->addAction(action);
    m_codePageActions.push_back(action);
  }
  m_editMenu->addSeparator();
  m_addCharactersAction =
      m_editMenu->addAction(tr("Добавить символы..."), this, [this] { m_editor.AddCharacters(); });
  m_removeGlyphAction =
      m_editMenu->addAction(tr("Удалить символ"), this, [this] { m_editor.RemoveCurrentGlyph(); });
  m_findCharacterAction =
      m_editMenu->addAction(tr("Найти символ..."), this, [this] { m_editor.FindCharacter(); });
  EnableCharacterCommands();
  // Last, so that no entry before them moves.
  m_editMenu->addSeparator();
  m_turnSetRightAction = m_editMenu->addAction(Editor::TurnSetName(true), this,
                                               [this] { m_editor.TurnWholeSet(true); });
  m_turnSetLeftAction = m_editMenu->addAction(Editor::TurnSetName(false), this,
                                              [this] { m_editor.TurnWholeSet(false); });
  // Only undo and redo belong to the history; the rest waits for a set.
  for (QAction* action : m_transformActions) action->setEnabled(false);
  for (QAction* action : m_metricsActions) action->setEnabled(false);
  m_wholeSetAction->setEnabled(false);
  m_turnSetRightAction->setEnabled(false);
  m_turnSetLeftAction->setEnabled(false);
}

// Tells whether a key sequence belongs to an entry directly in "Правка"; entries inside the code
// page submenu are not searched. It compares the full list of shortcuts, so Ctrl+Y is found as
// well as Ctrl+Shift+Z, and a disabled entry still counts.
bool MainWindow::IsEditMenuKey(const QKeySequence& keys) const {
  for (QAction* action : m_editMenu->actions())
    if (action->shortcuts().contains(keys)) return true;
  return false;
}

void MainWindow::ShowCodePage() {
  const std::span<const CodePage> pages = CodePages();
  // BuildEditMenu added one entry for each page of CodePages() in this same order, so the index of
  // the page is also the index of its entry.
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (pages[i] == m_ws.font.Codes) m_codePageActions[i]->setChecked(true);
  // Windows1251 is treated as the ordinary case and gets no line; the line appears for a set with
  // another page or with none.
  const bool shown = m_editor.setAvailable() && m_ws.font.Codes != CodePage::Windows1251;
  if (shown) {
    const QString page = m_ws.font.Codes == CodePage::None
                             ? tr("нет", "code page: none")
                             : QString::fromUtf8(CodePageTitle(m_ws.font.Codes));
    m_codePageLine->setText(tr("Кодовая страница: %1").arg(page));
  }
  // isHidden tells of the label's own flag, while isVisible would also be false whenever the
  // window itself is not shown. The two sides are equal exactly when the label is in the wrong
  // state, so setVisible is called just on a change.
  if (m_codePageLine->isHidden() == shown) m_codePageLine->setVisible(shown);
}

// Rotations need a square cell: with X 5 and Y 7 the two rotation entries are grey while mirrors,
// shifts and "bolder" stay on, and with 8 by 8 all nine are on. Turning the whole set has a
// condition of its own, which the editor answers.
void MainWindow::EnableTransforms() {
  const bool available = m_editor.setAvailable();
  const bool square = m_ws.font.X == m_ws.font.Y;
  for (std::size_t i = 0; i < m_transformActions.size(); ++i) {
    const auto transform = static_cast<GlyphTransform>(i);
    const bool rotation = transform == GlyphTransform::RotateClockwise ||
                          transform == GlyphTransform::RotateCounterClockwise;
    m_transformActions[i]->setEnabled(available && (square || !rotation));
  }
  m_wholeSetAction->setEnabled(available);
  m_turnSetRightAction->setEnabled(m_editor.CanTurnSet());
  m_turnSetLeftAction->setEnabled(m_editor.CanTurnSet());
  EnableMetrics();
}

// BuildEditMenu calls this as soon as the three actions exist; called earlier, it would go through
// null pointers.
void MainWindow::EnableCharacterCommands() {
  m_addCharactersAction->setEnabled(m_editor.CanAddCharacters());
  m_removeGlyphAction->setEnabled(m_editor.CanRemoveGlyph());
  m_findCharacterAction->setEnabled(m_editor.setAvailable());
}

void MainWindow::EnableMetrics() {
  const Font& font = m_ws.font;
  // Whether a glyph a width command acts on can become narrower or wider.
  bool narrower = false, wider = false;
  // The flags can go from false to true but not back, so one suitable glyph is enough. With X 8, a
  // glyph of width 1 sets wider alone, one of width 8 sets narrower alone, and one of width 5 sets
  // both.
  const auto take = [&](int g) {
    narrower |= font.Width(g) > 1;
    wider |= font.Width(g) < font.X;
  };
  take(m_ws.edit.CurrentGlyph);
  // The current glyph has been taken already, so the loop often ends early: it stops once both
  // flags are set, as further glyphs cannot change the result.
  if (m_wholeSetAction->isChecked())
    for (int g = 0; g < font.KS && !(narrower && wider); ++g) take(g);
  const bool available = m_editor.setAvailable();
  // In the order of the metrics table in BuildEditMenu. The limits keep a step inside the cell:
  // with X 5 and Y 7 the ascent can be stepped between 1 and 7 and the origin between 0 and 4, and
  // the entry that would pass a limit is grey.
  const bool enabled[] = {available && narrower,
                          available && wider,
                          available,
                          available && font.Ascent() > 1,
                          available && font.Ascent() < font.Y,
                          available && font.Origin() > 0,
                          available && font.Origin() < font.X - 1};
  for (std::size_t i = 0; i < m_metricsActions.size(); ++i)
    m_metricsActions[i]->setEnabled(enabled[i]);
}

// Brings the grid, the panel's line and the menu entries to the same metrics. The line is hidden
// for a font without metrics, but the entries are judged either way, since they do not depend on
// HasMetrics.
void MainWindow::ShowMetrics() {
  m_grid->ShowMetrics();
  const bool shown = m_ws.font.HasMetrics();
  if (shown)
    m_glyphWidthValue->setText(tr("Ширина - %1  База - %2")
                                   .arg(m_ws.font.Width(m_ws.edit.CurrentGlyph))
                                   .arg(m_ws.font.Ascent()));
  if (m_glyphWidthValue->isHidden() == shown) m_glyphWidthValue->setVisible(shown);
  EnableMetrics();
}

void MainWindow::ShowTitle() {
  if (!m_editor.setAvailable()) {
    // This title has no "[*]" placeholder, so the modified mark has no place to appear and the
    // flag is left alone.
    setWindowTitle(QStringLiteral("Растрион"));
    return;
  }
  const std::string& name = m_editor.documentFileName();
  const QString shown = name.empty() ? tr("без имени") : QString::fromStdString(name);
  const QString title = tr("Растрион — %1[*]").arg(shown);
  // windowTitle returns the text with its "[*]" still in it, so the comparison is like with like.
  // The title is set before the flag because Qt looks for the placeholder when the window is
  // marked as modified.
  if (windowTitle() != title) setWindowTitle(title);
  setWindowModified(m_editor.IsModified());
}

void MainWindow::ShowGridMark() {
  // Shown and hidden, never laid out again: the mark comes and goes with
  // every dot drawn and undone.
  const bool unstored = m_editor.GridHoldsUnstoredDots();
  if (m_gridMark->isHidden() == unstored) m_gridMark->setVisible(unstored);
}

// An ignored event keeps the window open, so a refusal from MayDiscardWork leaves the work as it
// was.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (m_editor.MayDiscardWork())
    event->accept();
  else
    event->ignore();
}

// Reads the whole-set check at the moment of the command, so one entry serves both the current
// glyph and the whole set.
void MainWindow::onTransform(GlyphTransform transform) {
  m_editor.Transform(transform, m_wholeSetAction->isChecked());
}
