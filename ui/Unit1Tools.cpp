// The drawing tools, the shift arrows and the keyboard sink.
#include <QKeyEvent>
#include <QLineEdit>

#include "Unit1.h"
#include "tool_icons.h"

namespace {

// Side of one matrix cell in pixels; Image1MouseMove divides pointer positions by it.
constexpr int kCell = 20;
// The order matters: index i here is also the index in ToolIcons and sets the icon's top edge, so
// Tool::Ellipse at index 4 lands at 208 + 40 * 4 = 368.
constexpr std::array<Tool, 6> kPaletteTools{Tool::Point,     Tool::Line,
                                            Tool::Rectangle, Tool::FilledRectangle,
                                            Tool::Ellipse,   Tool::FilledEllipse};

// Division rounding toward minus infinity, so a pointer left of or above the
// grid never counts as column or row 0.
int FloorDiv(int value, int divisor) {
  const int q = value / divisor;
  // C++ division truncates toward zero, so -5 / 20 gives 0 and needs the correction to -1; -20 /
  // 20 leaves no remainder and stays -1.
  return (value % divisor != 0 && value < 0) ? q - 1 : q;
}

void DrawIconFrame(Surface* icon, Rgb colour) {
  Raster& picture = icon->Picture();
  picture.FrameRect(0, 0, kIconSide, kIconSide, colour);
  picture.FrameRect(1, 1, kIconSide - 1, kIconSide - 1, colour);
}

// Tests the storage bound kMaxDots, not the current X and Y, so it only guards array indexing; a
// cell remembered from a larger matrix size can still pass.
bool InMatrix(const Cell& cell) {
  return cell.column >= 0 && cell.column < kMaxDots && cell.row >= 0 && cell.row < kMaxDots;
}

}  // namespace

// Gives nullptr for a tool without a palette icon, such as Tool::None; callers must check.
Surface* MainForm::ToolIcon(Tool tool) {
  for (size_t i = 0; i < kPaletteTools.size(); ++i)
    if (kPaletteTools[i] == tool) return ToolIcons[i];
  return nullptr;
}

// Needs Image1, Image2 and Image3 to exist already, and must run before ResetTools, which draws on
// the ToolIcons filled here. The icons start disabled, and each click handler tests isEnabled
// itself.
void MainForm::BuildToolPalette() {
  struct Arrow {
    Surface** control;
    int left;
    ArrowPointing pointing;
    ShiftDirection direction;
  };
  const Arrow arrows[] = {{&Image8, 160, ArrowPointing::Down, ShiftDirection::Down},
                          {&Image9, 208, ArrowPointing::Up, ShiftDirection::Up},
                          {&Image10, 256, ArrowPointing::Left, ShiftDirection::Left},
                          {&Image11, 304, ArrowPointing::Right, ShiftDirection::Right}};
  for (const Arrow& arrow : arrows) {
    Surface* icon = new Surface(client, arrow.left, 120, kIconSide, kIconSide);
    DrawArrowIcon(arrow.pointing, icon->Picture());
    // Copied out because the handler outlives both the loop and the local arrows array.
    const ShiftDirection direction = arrow.direction;
    icon->onClick = [this, icon, direction] {
      if (icon->isEnabled()) ShiftMatrix(direction);
    };
    icon->setEnabled(false);
    *arrow.control = icon;
  }

  for (size_t i = 0; i < kPaletteTools.size(); ++i) {
    const Tool tool = kPaletteTools[i];
    // The first icon is one pixel taller than its picture; the extra row
    // shows the window background.
    const int height = i == 0 ? kIconSide + 1 : kIconSide;
    Surface* icon = new Surface(client, 8, 208 + 40 * static_cast<int>(i), kIconSide, height);
    icon->Picture().Resize(kIconSide, kIconSide);
    DrawToolIcon(tool, icon->Picture());
    icon->onClick = [this, icon, tool] {
      if (icon->isEnabled()) SelectTool(tool);
    };
    icon->setEnabled(false);
    ToolIcons[i] = icon;
  }

  // Below the client area: it takes the focus and the keys, but is never
  // seen, and the Tab key does not reach it.
  Edit5 = new QLineEdit(client);
  Edit5->setGeometry(8, 600, 121, 21);
  Edit5->setFocusPolicy(Qt::ClickFocus);
  Edit5->installEventFilter(this);

  Image1->onMouseMove = [this](int x, int y) { Image1MouseMove(x, y); };
  Image1->onClick = [this] { Image1Click(); };
  Image3->onMouseDown = [this](Qt::MouseButton b, int x, int y) { Image3MouseDown(b, x, y); };
  Image2->onMouseDown = [this](Qt::MouseButton b, int x, int y) { Image2MouseDown(b, x, y); };
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit5 && event->type() == QEvent::KeyPress) {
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
    if (character >= 0 && !tab) Edit5KeyPress(character);
    // The sink's own text is never shown; keep it from growing.
    Edit5->clear();
    // False lets the line edit still process the key, so a typed character arrives after the clear
    // and stays until the next key press removes it.
    return false;
  }
  return QMainWindow::eventFilter(watched, event);
}

// Resets the whole storage, including columns and rows beyond the current X and Y.
void MainForm::ClearOverlay() { m_ws.OverlayMatrix = DotMatrix{}; }

void MainForm::ClearShapeRaster() {
  Image12.FillRect(0, 0, m_ws.X - 1, m_ws.Y - 1, colours::White);
}

// Ends any shape in progress and discards its preview. With Stage at Fixed, pointer moves draw
// nothing until Image1Click starts a new shape.
void MainForm::ResetTools() {
  m_ws.ActiveTool = Tool::None;
  for (Surface* icon : ToolIcons) DrawIconFrame(icon, colours::Black);
  m_ws.Stage = ShapeStage::Fixed;
  ClearOverlay();
  RepaintCells();
}

// The reset comes first because it turns all frames black and sets ActiveTool to None; only then
// can the chosen tool be stored and its icon framed in red.
void MainForm::SelectTool(Tool tool) {
  ResetTools();
  m_ws.ActiveTool = tool;
  if (Surface* icon = ToolIcon(tool)) DrawIconFrame(icon, colours::Red);
  if (tool == Tool::Point) {
    for (int c = 0; c < m_ws.X; ++c)
      for (int r = 0; r < m_ws.Y; ++r) m_ws.OverlayMatrix[c][r] = 0;
    RepaintCells();
  }
}

// Moves the picture by one cell, or not at all if a dot would leave the matrix. With the Point
// tool it moves the glyph in EditMatrix, otherwise the uncommitted shape in OverlayMatrix.
void MainForm::ShiftMatrix(ShiftDirection direction) {
  const bool glyph = m_ws.ActiveTool == Tool::Point;
  DotMatrix& m = glyph ? m_ws.EditMatrix : m_ws.OverlayMatrix;
  const int X = m_ws.X;
  const int Y = m_ws.Y;
  // The edge line the picture moves towards: a dot there would be lost.
  for (int i = 0;
       i < (direction == ShiftDirection::Down || direction == ShiftDirection::Up ? X : Y); ++i) {
    const bool lit = direction == ShiftDirection::Down   ? m[i][Y - 1]
                     : direction == ShiftDirection::Up   ? m[i][0]
                     : direction == ShiftDirection::Left ? m[0][i]
                                                         : m[X - 1][i];
    if (lit) return;
  }
  // The result is built in a copy, since shifting in place would read cells already overwritten.
  DotMatrix moved = m;
  for (int c = 0; c < X; ++c)
    for (int r = 0; r < Y; ++r) {
      int sc = c, sr = r;
      switch (direction) {
        case ShiftDirection::Down:
          sr = r - 1;
          break;
        case ShiftDirection::Up:
          sr = r + 1;
          break;
        case ShiftDirection::Left:
          sc = c + 1;
          break;
        case ShiftDirection::Right:
          sc = c - 1;
          break;
      }
      // Each cell pulls from its source: for Down, cell (2,4) takes (2,3). A source outside the
      // matrix gives 0, which empties the line the picture moves away from.
      moved[c][r] = (sc >= 0 && sc < X && sr >= 0 && sr < Y) ? m[sc][sr] : 0;
    }
  for (int c = 0; c < X; ++c)
    for (int r = 0; r < Y; ++r) {
      if (moved[c][r] == m[c][r]) continue;
      if (glyph)
        SetCell(c, r, moved[c][r]);
      else
        m[c][r] = moved[c][r];
    }
  RepaintCells();
}

void MainForm::Image1MouseMove(int x, int y) {
  if (!Image1->isEnabled()) return;
  const int c = FloorDiv(x, kCell);
  if (c < 0 || c > m_ws.X - 1) return;
  // Stored before the row is checked, so a pointer above or below the grid still updates the
  // column and keeps the last valid row.
  m_ws.HoverCell.column = c;
  const int r = FloorDiv(y, kCell);
  if (r < 0 || r > m_ws.Y - 1) return;
  m_ws.HoverCell.row = r;
  if (m_ws.ActiveTool == Tool::Point || m_ws.Stage == ShapeStage::Fixed) return;
  if (!TraceShape()) m_platform.ShowMessage("qwerty");
}

// Redraws the shape from AnchorCell to HoverCell from scratch on each call, so earlier previews
// leave no trace. Rectangles go straight into the overlay; lines and ellipses are drawn in
// Image12, one pixel per cell, and read back. Returns false, with nothing changed, if either cell
// lies outside the storage.
bool MainForm::TraceShape() {
  const Cell a = m_ws.AnchorCell;
  const Cell h = m_ws.HoverCell;
  if (!InMatrix(a) || !InMatrix(h)) return false;
  const int X = m_ws.X;
  const int Y = m_ws.Y;
  DotMatrix& overlay = m_ws.OverlayMatrix;
  Image12.FillRect(0, 0, X, Y, colours::White);
  if (h == a) Image12.SetPixel(h.column, h.row, colours::Black);

  const Tool tool = m_ws.ActiveTool;
  if (tool == Tool::Rectangle || tool == Tool::FilledRectangle) {
    ClearOverlay();
    // Sorting the corners allows dragging in any direction: anchor (5,2) and pointer (3,6) give
    // columns 3 to 5 and rows 2 to 6.
    const int left = std::min(a.column, h.column), right = std::max(a.column, h.column);
    const int top = std::min(a.row, h.row), bottom = std::max(a.row, h.row);
    for (int c = left; c <= right; ++c)
      for (int r = top; r <= bottom; ++r) {
        const bool edge = c == a.column || c == h.column || r == a.row || r == h.row;
        if (tool == Tool::FilledRectangle || edge) overlay[c][r] = 1;
      }
  } else {
    if (tool == Tool::Line) {
      Image12.Line(a.column, a.row, h.column, h.row, colours::Black);
      // Set separately so that the pointer's cell is lit whether or not Line draws its end point.
      Image12.SetPixel(h.column, h.row, colours::Black);
    } else if (tool == Tool::Ellipse || tool == Tool::FilledEllipse) {
      // Dragged upwards, the box stops short of the pointer's row.
      const int bottom = a.row < h.row ? h.row + 1 : h.row;
      Image12.Ellipse(a.column, a.row, h.column + 1, bottom, colours::Black,
                      tool == Tool::Ellipse ? colours::White : colours::Black);
    }
    // Every cell within X and Y is rewritten, lit or not, so this branch needs no ClearOverlay.
    for (int c = 0; c < X; ++c)
      for (int r = 0; r < Y; ++r) overlay[c][r] = Image12.Pixel(c, r) == colours::Black ? 1 : 0;
  }
  RepaintCells();
  // Enter and Escape act on the shape only through the event filter on Edit5, so the focus must be
  // there while a shape is drawn.
  Edit5->setFocus();
  return true;
}

// The first click fixes the anchor and starts tracking, the second freezes the shape. The frozen
// shape stays in the overlay until Enter commits it, Escape drops it, or a further click clears it
// and starts the next one.
void MainForm::Image1Click() {
  if (!Image1->isEnabled() || m_ws.ActiveTool == Tool::Point) return;
  switch (m_ws.Stage) {
    case ShapeStage::Fixed: {
      Image1->setCursor(Qt::PointingHandCursor);
      ClearOverlay();
      Image12.FillRect(0, 0, m_ws.X, m_ws.Y, colours::White);
      m_ws.AnchorCell = m_ws.HoverCell;
      if (InMatrix(m_ws.HoverCell))
        m_ws.OverlayMatrix[m_ws.HoverCell.column][m_ws.HoverCell.row] = 1;
      m_ws.Stage = ShapeStage::Tracking;
      RepaintCells();
      break;
    }
    case ShapeStage::Tracking:
      m_ws.Stage = ShapeStage::Fixed;
      break;
    case ShapeStage::Idle:
      m_ws.AnchorCell = m_ws.HoverCell;
      m_ws.Stage = ShapeStage::Tracking;
      break;
  }
}

// Enter adds the overlay's dots to EditMatrix without erasing dots already there; GlyphSet is not
// touched. Any other key except Escape leaves the overlay as it is, but every key ends tracking.
void MainForm::Edit5KeyPress(int character) {
  DotMatrix& overlay = m_ws.OverlayMatrix;
  if (character == 27) {
    for (int c = 0; c < m_ws.X; ++c)
      for (int r = 0; r < m_ws.Y; ++r) overlay[c][r] = 0;
  } else if (character == 13) {
    for (int c = 0; c < m_ws.X; ++c)
      for (int r = 0; r < m_ws.Y; ++r)
        if (overlay[c][r] == 1) {
          m_ws.EditMatrix[c][r] = 1;
          overlay[c][r] = 0;
        }
  }
  RepaintCells();
  m_ws.Stage = ShapeStage::Fixed;
}
