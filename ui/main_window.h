#pragma once
// The main window: the information panel, the editor grid, the symbol table,
// the browse window, the drawing tools and the menu. It turns input into
// editor commands and repaints from what they report (Refresh); the other
// windows are shown through its signals, never called from here.

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPoint>
#include <memory>
#include <vector>

#include "browse_list.h"
#include "controls.h"
#include "editor.h"
#include "glyph_grid.h"
#include "page_chooser.h"
#include "surface.h"
#include "symbol_table.h"
#include "thumbnail.h"
#include "tool_palette.h"

class QAction;
class QMenu;
class QLabel;
class QLineEdit;
class QPushButton;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Where it opens; the other windows keep their offset from it.
  static constexpr QPoint kUsualPlace{297, 121};
  // The start state: editing controls disabled, the copy indicator white.
  explicit MainWindow(Editor& editor);
  ~MainWindow() override;

  Editor& editor() { return m_editor; }

  // On the screen: the window from its left edge to the right edge of the
  // grid at its largest, the frame included (the panel, the buttons and the
  // tools that edit the grid lie there too); and the symbol table.
  QRect EditingArea() const;
  QRect TableArea() const;

  // Repaints what a command changed, always in this order: panel texts and
  // enabled states, mode line, tool frames, grid, browse window, table,
  // copy indicator.
  void Refresh(const Change& change);

  // --- Menu ---------------------------------------------------------------
  void onNewSet();
  void onLoadSet();
  void onSaveSet();
  void onSaveInPlace();
  void onSaveHex();
  void onLoadHex();
  void onImportFont();
  void onExportFont();
  void onSettings();
  void onPreview();
  void onCheckText();  // "Проверить текст..."
  void onHelp();
  void onExit();

  // --- Input --------------------------------------------------------------
  void onGridPress(Qt::MouseButton button, int x, int y);
  void onGridMove(int x, int y);
  void onGridClick();
  void onShapeKey(int character);
  void onClearGlyph();
  void onStoreGlyph();
  void onInvertGlyph();
  void onChooseTool(Tool tool);
  void onShift(ShiftDirection direction);
  void onTablePress(Qt::MouseButton button, int x, int y);
  void onBrowsePress(Qt::MouseButton button, int x, int y);
  // Entry 0..15 of the browse window selected without arming the store.
  void SelectGlyphEntry(int entry);
  void onWider();
  void onNarrower();
  void onTaller();
  void onShorter();
  void onGlyphCountEntered();
  void onShowHexLetters();

  // The grid, browse window, table, "Обнулить", "Сохранить", "Инверсия",
  // the shift arrows and the tool icons.
  void EnableEditingControls();
  // Fills the copy-mode indicator's interior.
  void ShowCopyIndicator(Rgb colour);

  // The grid's picture as last drawn, or nullptr before it was: the layout
  // settings window shows a copy.
  const Raster* GridPicture() const;

 signals:
  void newSetRequested();
  void settingsRequested();
  void previewRequested();
  void textCheckRequested();
  void helpRequested();

 private:
  void BuildLayout();
  void BuildMenu();
  void BuildEditMenu();
  // The transforms follow the set: none before it, the rotations only square.
  void EnableTransforms();
  // The width and baseline entries are greyed where they would do nothing:
  // "Уже" at one column, "Шире" at X, the baseline at its first or last row.
  void EnableMetrics();
  // "Добавить символы...", "Удалить символ" (a Unicode set only) and "Найти символ...".
  void EnableCharacterCommands();
  // The checked entry of "Кодовая страница" and the line after the mode
  // line show the set's page.
  void ShowCodePage();
  bool IsEditMenuKey(const QKeySequence& keys) const;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Unsaved work is asked about before the window, and the program, ends.
  void closeEvent(QCloseEvent* event) override;
  void ShowFontProgress(int code);

  void onTransform(GlyphTransform transform);
  // The red mark and the blue line on the grid, and the width after the caption.
  void ShowMetrics();
  // "Растрион" before any set, then the file's name and the modification mark.
  void ShowTitle();
  // The grid's caption is marked while the grid holds dots not stored.
  void ShowGridMark();

  // A Unicode set's pages (main_window_pages.cpp): the chooser under the
  // table lists the set's pages, and the panel's code is the character's;
  // a set of any other page shows neither.
  void ShowPages();
  // The table shows page, the selected glyph marked when it lies there.
  void ShowTablePage(int page);
  // The table goes to the page of the glyph just chosen.
  void FollowCurrentGlyph();
  // The panel's number and code of the current glyph: two hexadecimal
  // digits, or U+XXXX, each in the window font where the panel's is too wide.
  void ShowGlyphValues();
  // The panel's number and code laid out for a Unicode set or as always.
  void LayOutGlyphValues(bool unicode);

  // --- Controls (client pixels as laid out) -------------------------------
  // Each has an object name, by which tests find it: the member's name
  // without "m_" ("widthValue", "undoAction"), "glyphGrid", "browseList" and
  // "symbolTable" for the views, and the entries of a list numbered in its
  // order ("transformAction0", "metricsAction0", "codePageAction0"); the
  // palette names its own icons.
  QWidget* m_client = nullptr;
  QFrame* m_infoPanel = nullptr;
  QLabel* m_widthValue = nullptr;
  QLabel* m_heightValue = nullptr;
  QLabel* m_glyphNumberValue = nullptr;  // CurrentGlyph, decimal
  QLabel* m_glyphCodeValue = nullptr;    // CurrentGlyph, hexadecimal
  QLabel* m_glyphCodeCaption = nullptr;  // "Код -"
  QLabel* m_glyphCountValue = nullptr;
  PanelButton* m_widerButton = nullptr;
  PanelButton* m_narrowerButton = nullptr;
  PanelButton* m_tallerButton = nullptr;
  PanelButton* m_shorterButton = nullptr;
  DigitField* m_glyphCountField = nullptr;
  QPushButton* m_clearButton = nullptr;
  QPushButton* m_storeButton = nullptr;
  QPushButton* m_invertButton = nullptr;
  QLabel* m_gridCaption = nullptr;
  QLabel* m_gridMark = nullptr;  // "*" after the caption: dots not stored
  // "Ширина - N  База - M": the current glyph's advance and the rows above
  // the baseline, the panel's fourth line; shown only in a set with metrics.
  QLabel* m_glyphWidthValue = nullptr;
  GlyphGrid* m_grid = nullptr;
  QLabel* m_copyModeCaption = nullptr;
  Surface* m_copyIndicator = nullptr;
  QLabel* m_fontCounter = nullptr;
  QLabel* m_browseCaption = nullptr;
  BrowseList* m_browse = nullptr;
  QLabel* m_tableCaption = nullptr;
  SymbolTable* m_table = nullptr;
  // "pageChooser": under the table of a Unicode set only.
  PageChooser* m_pageChooser = nullptr;
  ClickLabel* m_lastFileCaption = nullptr;
  QLabel* m_lastFileName = nullptr;  // LoadFileName, cut at 497 pixels
  QLabel* m_modeCaption = nullptr;
  QLabel* m_modeLine = nullptr;  // ModeName
  // "Кодовая страница: KOI8-R" after the mode line: shown only for a page
  // other than Windows-1251, which every set had before sets had pages.
  QLabel* m_codePageLine = nullptr;
  // The keyboard sink of the shape tools, below the client area.
  QLineEdit* m_keySink = nullptr;
  ToolPalette* m_palette = nullptr;
  Thumbnail m_thumbnail;

  QAction* m_newSetAction = nullptr;
  QAction* m_loadSetAction = nullptr;
  QAction* m_saveSetAction = nullptr;
  QAction* m_saveHexAction = nullptr;
  QAction* m_loadHexAction = nullptr;
  QAction* m_importFontAction = nullptr;
  QAction* m_exportFontAction = nullptr;
  QAction* m_saveInPlaceAction = nullptr;  // "Сохранить": into the set's own file
  QAction* m_settingsAction = nullptr;
  QAction* m_previewAction = nullptr;
  QAction* m_checkTextAction = nullptr;
  QAction* m_helpAction = nullptr;
  QAction* m_exitAction = nullptr;

  // "Правка": undo and redo from the history, then the transforms.
  QMenu* m_editMenu = nullptr;
  QAction* m_undoAction = nullptr;
  QAction* m_redoAction = nullptr;
  // In GlyphTransform order.
  std::vector<QAction*> m_transformActions;
  QAction* m_wholeSetAction = nullptr;  // "Применить ко всему набору"
  // "Уже", "Шире", "Ширина по рисунку", "Базовая линия выше", "... ниже".
  std::vector<QAction*> m_metricsActions;
  // "Пропорционально": the fill from a font takes each glyph's advance.
  QAction* m_proportionalAction = nullptr;
  QAction* m_addCharactersAction = nullptr;
  QAction* m_removeGlyphAction = nullptr;
  QAction* m_findCharacterAction = nullptr;
  // "Повернуть набор на 90° вправо" and "... влево", last of the menu.
  QAction* m_turnSetRightAction = nullptr;
  QAction* m_turnSetLeftAction = nullptr;
  // "Кодовая страница": one checkable entry a page, in the order of CodePages().
  std::vector<QAction*> m_codePageActions;
  // Shown while m_wholeSetAction is on: a transform then changes every glyph.
  QLabel* m_wholeSetNote = nullptr;

  Editor& m_editor;
  Workspace& m_ws;
  std::unique_ptr<ToolPalette> m_paletteOwner;
  QElapsedTimer m_sinceProgressPaint;
};
