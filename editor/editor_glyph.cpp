// The edited glyph on the grid, the drawing tools and the shapes they trace.
#include "editor.h"

// --- The edited glyph -----------------------------------------------------

Change Editor::PressDot(int column, int row, bool shownBlack) {
  return Run(tr("Точка"), [&] {
    Change change;
    if (m_ws.ActiveTool != Tool::Point || column < 0 || row < 0 || column >= m_ws.X ||
        row >= m_ws.Y)
      return change;
    m_ws.SetDot(column, row, shownBlack ? 0 : 1);
    change.oneCell = Cell{column, row};
    return change;
  });
}

Change Editor::StartCopyMode() {
  return Run(tr("Копирование"), [&] {
    Change change;
    if (m_ws.ActiveTool != Tool::Point) return change;
    m_ws.CopyMode = true;
    change.copyIndicatorOn = true;
    return change;
  });
}

Change Editor::ClearGlyph() {
  return Run(tr("Обнулить"), [&] {
    ClearDots(m_ws.EditMatrix, m_ws.X, m_ws.Y);
    Change change;
    change.cells = true;
    return change;
  });
}

Change Editor::InvertGlyph() {
  return Run(tr("Инверсия"), [&] {
    InvertDots(m_ws.EditMatrix, m_ws.X, m_ws.Y);
    Change change;
    change.cells = true;
    return change;
  });
}

Change Editor::StoreGlyph() {
  return Run(tr("Сохранить"), [&] {
    Change change;
    if (!m_ws.StoreArmed) return change;
    m_ws.CopyMode = false;
    m_ws.StoreGlyph();
    change.copyIndicatorOn = false;
    change.storedGlyph = m_ws.CurrentGlyph;
    return change;
  });
}

// --- Tools and shapes -------------------------------------------------------

Change Editor::ChooseToolNow(Tool tool) {
  m_ws.ActiveTool = tool;
  m_ws.Stage = ShapeStage::Fixed;
  m_ws.OverlayMatrix = DotMatrix{};
  Change change;
  change.toolFrames = true;
  change.cells = true;
  return change;
}

Change Editor::ChooseTool(Tool tool) {
  return Run([&] { return ChooseToolNow(tool); });
}

Change Editor::Shift(ShiftDirection direction) {
  return Run(tr("Сдвиг"), [&] {
    DotMatrix& m = m_ws.ActiveTool == Tool::Point ? m_ws.EditMatrix : m_ws.OverlayMatrix;
    Change change;
    change.cells = ShiftDots(m, m_ws.X, m_ws.Y, direction);
    return change;
  });
}

Change Editor::TraceNow() {
  Change change;
  if (!TraceShape(m_ws.ActiveTool, m_ws.AnchorCell, m_ws.HoverCell, m_ws.X, m_ws.Y, m_shapeRaster,
                  m_ws.OverlayMatrix)) {
    m_platform.ShowMessage("qwerty");
    return change;
  }
  change.cells = true;
  change.focusKeySink = true;
  return change;
}

Change Editor::MovePointer(int column, int row) {
  return Run([&] {
    if (column < 0 || column > m_ws.X - 1) return Change{};
    m_ws.HoverCell.column = column;
    if (row < 0 || row > m_ws.Y - 1) return Change{};
    m_ws.HoverCell.row = row;
    if (m_ws.ActiveTool == Tool::Point || m_ws.Stage == ShapeStage::Fixed) return Change{};
    return TraceNow();
  });
}

Change Editor::ClickShape() {
  return Run([&] {
    Change change;
    if (m_ws.ActiveTool == Tool::Point) return change;
    switch (m_ws.Stage) {
      case ShapeStage::Fixed:
        change.handCursor = true;
        m_ws.OverlayMatrix = DotMatrix{};
        m_shapeRaster.FillRect(0, 0, m_ws.X, m_ws.Y, colours::White);
        m_ws.AnchorCell = m_ws.HoverCell;
        if (InShapeRaster(m_ws.HoverCell))
          m_ws.OverlayMatrix[m_ws.HoverCell.column][m_ws.HoverCell.row] = 1;
        m_ws.Stage = ShapeStage::Tracking;
        change.cells = true;
        break;
      case ShapeStage::Tracking:
        m_ws.Stage = ShapeStage::Fixed;
        break;
      case ShapeStage::Idle:
        m_ws.AnchorCell = m_ws.HoverCell;
        m_ws.Stage = ShapeStage::Tracking;
        break;
    }
    return change;
  });
}

Change Editor::PressShapeKey(int character) {
  return Run(tr("Фигура"), [&] {
    if (character == 27)
      DiscardOverlay(m_ws.OverlayMatrix, m_ws.X, m_ws.Y);
    else if (character == 13)
      MergeOverlay(m_ws.EditMatrix, m_ws.OverlayMatrix, m_ws.X, m_ws.Y);
    m_ws.Stage = ShapeStage::Fixed;
    Change change;
    change.cells = true;
    return change;
  });
}
