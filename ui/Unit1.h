#pragma once
// The main window: information panel, editor grid, symbol table, browse
// window, drawing tools and the file commands. Handlers keep the names of the
// controls and events they serve and can be called from tests.
//
// The implementation is split by subject:
//   Unit1.cpp       layout, start-up state, menu, enabled states
//   Unit1Grid.cpp   the editor grid and the store command
//   Unit1Table.cpp  the symbol table, the browse window, glyph selection
//   Unit1Tools.cpp  the drawing tools and the shift arrows
//   Unit1Size.cpp   matrix size and glyph count
//   Unit1Files.cpp  set file and HEX file commands

#include <QMainWindow>
#include <array>

#include "platform.h"
#include "raster.h"
#include "surface.h"
#include "widgets.h"
#include "workspace.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class NewSetForm;
class FormatQuestionForm;
class SettingsForm;
class HelpForm;

enum class ShiftDirection { Down, Up, Left, Right };

class MainForm : public QMainWindow {
  Q_OBJECT
 public:
  // Runs the creation handling: start values, disabled editing controls and
  // the copy-mode indicator. Uses none of the other windows.
  MainForm(Workspace& ws, Platform& platform);
  ~MainForm() override;

  // The secondary windows, created after this one.
  void AttachForms(NewSetForm* form2, FormatQuestionForm* form3, SettingsForm* form4,
                   HelpForm* form5);

  Workspace& ws() { return m_ws; }
  Platform& platform() { return m_platform; }

  // --- Menu commands -----------------------------------------------------
  void N1Click();        // "Новый набор"
  void N3Click();        // "Загрузить набор"
  void N4Click();        // "Сохранить набор"
  void HEX1Click();      // "Сохранить HEX"
  void HEX2Click();      // "Загрузить HEX"
  void SettingsClick();  // "Настройки"
  void HelpClick();      // "Описание"
  void ExitClick();      // "Выход"

  // --- Enabled states ----------------------------------------------------
  // The grid, browse window, table, "Обнулить", "Сохранить", "Инверсия",
  // the shift arrows and the tool icons.
  void EnableEditingControls();
  void SetModeLine(const std::string& modeName);  // Label18
  // Label6, Label8, Label10 and Edit1 show the given texts.
  void ShowSizes(const QString& x, const QString& y, const QString& ks);

  // --- Editor grid -------------------------------------------------------
  void DrawGrid();
  void SetCell(int c, int r, int v);
  void RepaintCells();
  void Image1MouseDown(Qt::MouseButton button, int x, int y);
  void Button2Click();  // "Обнулить"
  void Button3Click();  // "Сохранить"
  void Button4Click();  // "Инверсия"
  // Fills the copy-mode indicator's interior.
  void PaintCopyIndicator(Rgb colour);

  // --- Symbol table and browse window ------------------------------------
  // Draws glyph n on the thumbnail raster Image4.
  void DrawThumbnail(int n, Rgb background);
  void DrawTable();
  void RepaintTable();
  void PaintTableCell(int n, bool highlighted);
  void SelectGlyph(int a);
  void Image3MouseDown(Qt::MouseButton button, int x, int y);
  void DrawBrowse();
  void PaintBrowseThumbnail(int k);
  void MarkBrowseEntry(int k, int n);
  void UnmarkBrowseEntry(int g);
  void Image2MouseDown(Qt::MouseButton button, int x, int y);

  // --- Drawing tools -----------------------------------------------------
  void ClearOverlay();
  void ClearShapeRaster();
  void ResetTools();
  void SelectTool(Tool tool);
  void ShiftMatrix(ShiftDirection direction);
  void Image1MouseMove(int x, int y);
  // false when a step failed (shown as "qwerty" by the caller).
  bool TraceShape();
  void Image1Click();
  void Edit5KeyPress(int character);
  // Palette icon of a tool (Image13 .. Image18).
  Surface* ToolIcon(Tool tool);

  // --- Matrix size and glyph count ---------------------------------------
  void Panel2Click();  // "X+"
  void Panel3Click();  // "X-"
  void Panel4Click();  // "Y+"
  void Panel5Click();  // "Y-"
  void ApplyMatrixSize();
  void Edit1Enter();  // Enter in the glyph-count field
  void ApplyGlyphCount(int n, const QString& typed);

  // --- Files -------------------------------------------------------------
  void Label15Click();

  // --- Controls (client pixels as laid out) ------------------------------
  QWidget* client = nullptr;
  QFrame* Panel1 = nullptr;   // information panel
  QLabel* Label6 = nullptr;   // X
  QLabel* Label8 = nullptr;   // Y
  QLabel* Label2 = nullptr;   // CurrentGlyph, decimal
  QLabel* Label4 = nullptr;   // CurrentGlyph, hexadecimal
  QLabel* Label10 = nullptr;  // KS
  PanelButton* Panel2 = nullptr;
  PanelButton* Panel3 = nullptr;
  PanelButton* Panel4 = nullptr;
  PanelButton* Panel5 = nullptr;
  DigitField* Edit1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button4 = nullptr;
  Surface* Image8 = nullptr;   // arrow down
  Surface* Image9 = nullptr;   // arrow up
  Surface* Image10 = nullptr;  // arrow left
  Surface* Image11 = nullptr;  // arrow right
  QLabel* Label20 = nullptr;
  Surface* Image1 = nullptr;            // editor grid
  std::array<Surface*, 6> ToolIcons{};  // Image13 .. Image18
  QLabel* Label13 = nullptr;
  Surface* Image6 = nullptr;  // copy-mode indicator
  QLabel* Label14 = nullptr;  // font rendering counter
  QLabel* Label12 = nullptr;
  Surface* Image2 = nullptr;  // browse window
  QLabel* Label11 = nullptr;
  Surface* Image3 = nullptr;  // symbol table
  ClickLabel* Label15 = nullptr;
  QLabel* Label16 = nullptr;  // LoadFileName, cut at 497 pixels
  QLabel* Label17 = nullptr;
  QLabel* Label18 = nullptr;   // ModeName
  QLineEdit* Edit5 = nullptr;  // keyboard sink of the drawing tools, off-screen

  Raster Image4{20, 20};   // thumbnail raster
  Raster Image5{40, 40};   // scratch raster
  Raster Image12{16, 16};  // shape raster

  QAction* N1 = nullptr;
  QAction* N3 = nullptr;
  QAction* N4 = nullptr;
  QAction* HEX1 = nullptr;
  QAction* HEX2 = nullptr;
  QAction* SettingsAction = nullptr;
  QAction* HelpAction = nullptr;
  QAction* ExitAction = nullptr;

  NewSetForm* Form2 = nullptr;
  FormatQuestionForm* Form3 = nullptr;
  SettingsForm* Form4 = nullptr;
  HelpForm* Form5 = nullptr;

 private:
  void BuildLayout();
  void BuildMenu();
  void BuildToolPalette();  // Unit1Tools.cpp: icons, arrows, key sink hookup
  bool eventFilter(QObject* watched, QEvent* event) override;

  Workspace& m_ws;
  Platform& m_platform;

  // --- Files helpers (Unit1Files.cpp)
  // The open dialog: LoadFileName, shown at once in Label16; false when
  // cancelled (LoadFileName is then empty and Label16 unchanged).
  bool ChooseLoadFile(const std::string& filter);
  void ResetViewsForLoad();  // shape raster, grid, browse, table, Point tool
  void ShowLoadedSizes();    // X, Y, KS into the new-set fields, labels and Edit1
  void ShowComposedModeName();
};
