#pragma once
// The main window's controls as tests and benchmarks reach them: found by
// their object names, never by the window's members. A name the window no
// longer gives ends the run with that name, rather than a null pointer later.

#include <array>
#include <vector>

#include "main_window.h"

struct MainControls {
  // Empty; FindControls fills it.
  MainControls() = default;

  QWidget* client = nullptr;
  QFrame* infoPanel = nullptr;
  QLabel* widthValue = nullptr;
  QLabel* heightValue = nullptr;
  QLabel* glyphNumberValue = nullptr;
  QLabel* glyphCodeValue = nullptr;
  QLabel* glyphCountValue = nullptr;
  QLabel* glyphWidthValue = nullptr;
  PanelButton* widerButton = nullptr;
  PanelButton* narrowerButton = nullptr;
  PanelButton* tallerButton = nullptr;
  PanelButton* shorterButton = nullptr;
  DigitField* glyphCountField = nullptr;
  QPushButton* clearButton = nullptr;
  QPushButton* storeButton = nullptr;
  QPushButton* invertButton = nullptr;
  QLabel* gridCaption = nullptr;
  QLabel* gridMark = nullptr;
  GlyphGrid* grid = nullptr;
  QLabel* copyModeCaption = nullptr;
  Surface* copyIndicator = nullptr;
  QLabel* fontCounter = nullptr;
  QLabel* browseCaption = nullptr;
  BrowseList* browse = nullptr;
  QLabel* tableCaption = nullptr;
  SymbolTable* table = nullptr;
  PageChooser* pageChooser = nullptr;
  ClickLabel* lastFileCaption = nullptr;
  QLabel* lastFileName = nullptr;
  QLabel* modeCaption = nullptr;
  QLabel* modeLine = nullptr;
  QLabel* codePageLine = nullptr;
  QLabel* wholeSetNote = nullptr;
  QLineEdit* keySink = nullptr;
  // The palette: point, line, rectangle, filled, ellipse, filled; the arrows.
  std::array<Surface*, 6> toolIcons{};
  Surface* shiftDownButton = nullptr;
  Surface* shiftUpButton = nullptr;
  Surface* shiftLeftButton = nullptr;
  Surface* shiftRightButton = nullptr;

  QAction* newSetAction = nullptr;
  QAction* loadSetAction = nullptr;
  QAction* saveSetAction = nullptr;
  QAction* saveHexAction = nullptr;
  QAction* loadHexAction = nullptr;
  QAction* importFontAction = nullptr;
  QAction* exportFontAction = nullptr;
  QAction* saveInPlaceAction = nullptr;
  QAction* settingsAction = nullptr;
  QAction* previewAction = nullptr;
  QAction* helpAction = nullptr;
  QAction* exitAction = nullptr;
  QMenu* editMenu = nullptr;
  QAction* undoAction = nullptr;
  QAction* redoAction = nullptr;
  QAction* wholeSetAction = nullptr;
  QAction* proportionalAction = nullptr;
  QAction* addCharactersAction = nullptr;
  QAction* removeGlyphAction = nullptr;
  QAction* findCharacterAction = nullptr;
  QAction* turnSetRightAction = nullptr;
  QAction* turnSetLeftAction = nullptr;
  std::vector<QAction*> transformActions;  // in GlyphTransform order
  std::vector<QAction*> metricsActions;
  std::vector<QAction*> codePageActions;  // in the order of CodePages()
};

MainControls FindControls(const MainWindow& window);
