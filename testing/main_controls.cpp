/*
 * Fills a MainControls by searching the main window's children for fixed object names. Single
 * controls go through Find and numbered menu entries through FindList; both print the missing name
 * and abort, so a returned struct has no null pointer and no empty list. The pointers belong to
 * the window's object tree, so the struct is of use only while the window lives.
 */
#include "main_controls.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

namespace {

// T is deduced from the pointer being filled, so the member's declared type takes part in the
// search: an object with the right name but another class counts as missing. The message names the
// class as well, which tells the two cases apart.
template <class T>
void Find(const MainWindow& window, T*& control, const QString& name) {
  control = window.findChild<T*>(name);
  if (control == nullptr) {
    std::fprintf(stderr, "The main window has no %s named \"%s\"\n",
                 T::staticMetaObject.className(), qPrintable(name));
    std::abort();
  }
}

// Entries named pattern 0, 1, ... up to the first number the window lacks.
std::vector<QAction*> FindList(const MainWindow& window, const char* pattern) {
  // The list's size is the next number to try: an empty list looks for entry 0, and after two
  // finds it looks for entry 2. Position i therefore holds entry i, and a gap in the numbers ends
  // the list there.
  std::vector<QAction*> list;
  while (auto* a = window.findChild<QAction*>(QString::fromLatin1(pattern).arg(list.size())))
    list.push_back(a);
  // Not even entry 0 was found, so the pattern itself no longer matches; an empty list would let
  // loops over it pass without testing anything.
  if (list.empty()) {
    std::fprintf(stderr, "The main window has no entry named \"%s\"\n",
                 qPrintable(QString::fromLatin1(pattern).arg(0)));
    std::abort();
  }
  return list;
}

}  // namespace

MainControls FindControls(const MainWindow& window) {
  MainControls c;
  // A generic lambda, so that one short call serves members of different pointer types.
  const auto find = [&](auto*& control, const char* name) {
    Find(window, control, QLatin1String(name));
  };
  find(c.client, "client");
  find(c.infoPanel, "infoPanel");
  find(c.widthValue, "widthValue");
  find(c.heightValue, "heightValue");
  find(c.glyphNumberValue, "glyphNumberValue");
  find(c.glyphCodeValue, "glyphCodeValue");
  find(c.glyphCountValue, "glyphCountValue");
  find(c.glyphWidthValue, "glyphWidthValue");
  find(c.widerButton, "widerButton");
  find(c.narrowerButton, "narrowerButton");
  find(c.tallerButton, "tallerButton");
  find(c.shorterButton, "shorterButton");
  find(c.glyphCountField, "glyphCountField");
  find(c.clearButton, "clearButton");
  find(c.storeButton, "storeButton");
  find(c.invertButton, "invertButton");
  find(c.gridCaption, "gridCaption");
  find(c.gridMark, "gridMark");
  // The name searched for is the one the window sets, which need not be the member's: grid is
  // "glyphGrid", browse is "browseList" and table is "symbolTable".
  find(c.grid, "glyphGrid");
  find(c.copyModeCaption, "copyModeCaption");
  find(c.copyIndicator, "copyIndicator");
  find(c.fontCounter, "fontCounter");
  find(c.browseCaption, "browseCaption");
  find(c.browse, "browseList");
  find(c.tableCaption, "tableCaption");
  find(c.table, "symbolTable");
  find(c.pageChooser, "pageChooser");
  find(c.lastFileCaption, "lastFileCaption");
  find(c.lastFileName, "lastFileName");
  find(c.modeCaption, "modeCaption");
  find(c.modeLine, "modeLine");
  find(c.codePageLine, "codePageLine");
  find(c.wholeSetNote, "wholeSetNote");
  find(c.keySink, "keySink");
  const char* tools[] = {"pointTool",           "lineTool",    "rectangleTool",
                         "filledRectangleTool", "ellipseTool", "filledEllipseTool"};
  // The array's size bounds the loop, so tools must list as many names, in the order toolIcons
  // promises its readers.
  for (std::size_t i = 0; i < c.toolIcons.size(); ++i) find(c.toolIcons[i], tools[i]);
  find(c.shiftDownButton, "shiftDownButton");
  find(c.shiftUpButton, "shiftUpButton");
  find(c.shiftLeftButton, "shiftLeftButton");
  find(c.shiftRightButton, "shiftRightButton");

  find(c.newSetAction, "newSetAction");
  find(c.loadSetAction, "loadSetAction");
  find(c.saveSetAction, "saveSetAction");
  find(c.saveHexAction, "saveHexAction");
  find(c.loadHexAction, "loadHexAction");
  find(c.importFontAction, "importFontAction");
  find(c.exportFontAction, "exportFontAction");
  find(c.saveInPlaceAction, "saveInPlaceAction");
  find(c.settingsAction, "settingsAction");
  find(c.previewAction, "previewAction");
  find(c.helpAction, "helpAction");
  find(c.exitAction, "exitAction");
  find(c.editMenu, "editMenu");
  find(c.undoAction, "undoAction");
  find(c.redoAction, "redoAction");
  find(c.wholeSetAction, "wholeSetAction");
  find(c.proportionalAction, "proportionalAction");
  find(c.addCharactersAction, "addCharactersAction");
  find(c.removeGlyphAction, "removeGlyphAction");
  find(c.findCharacterAction, "findCharacterAction");
  find(c.turnSetRightAction, "turnSetRightAction");
  find(c.turnSetLeftAction, "turnSetLeftAction");
  c.transformActions = FindList(window, "transformAction%1");
  c.metricsActions = FindList(window, "metricsAction%1");
  c.codePageActions = FindList(window, "codePageAction%1");
  return c;
}
