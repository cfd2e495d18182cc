// The edited glyph on the grid, the drawing tools and the shapes they trace.
#include "editor.h"

// --- The edited glyph -----------------------------------------------------

Change Editor::PressDot(int column, int row, bool shownBlack) {
  return RunOnGrid(tr("Точка"), [&] {
    Change change;
    if (m_ws.tool.ActiveTool != Tool::Point || column < 0 || row < 0 || column >= m_ws.font.X ||
        row >= m_ws.font.Y)
      return change;
    // The new value is the opposite of what the user saw: a dot shown black gets 0, a white one 1,
    // so a second press undoes the first.
    m_ws.SetDot(column, row, shownBlack ? 0 : 1);
    return change;
  });
}

// Copying starts only under the Point tool and lasts until StoreGlyph or EndCopy. While it is on,
// RemoveCurrentGlyph leaves the source's dots on the grid instead of loading the current glyph.
Change Editor::StartCopyMode() {
  return RunOnGrid(tr("Копирование"), [&] {
    Change change;
    if (m_ws.tool.ActiveTool != Tool::Point) return change;
    m_ws.edit.CopyMode = true;
    return change;
  });
}

Change Editor::ClearGlyph() {
  // An absent code becomes present and blank, which changes its glyph.
  const int g = m_ws.edit.CurrentGlyph;
  // Read before Run, because the action resets this very bit and the reach passed below depends on
  // it.
  const bool absent = m_ws.font.IsAbsent(g);
  return Run(
      tr("Обнулить"),
      [&] {
        ClearDots(m_ws.edit.EditMatrix, m_ws.font.X, m_ws.font.Y);
        if (absent) {
          // The set's own dots are cleared along with the grid, so the code that becomes present
          // is blank without waiting for StoreGlyph.
          ClearDots(m_ws.font.GlyphSet[g], m_ws.font.X, m_ws.font.Y);
          m_ws.font.Absent.reset(static_cast<std::size_t>(g));
        }
        return Change{};
      },
      absent ? History::Reach::Document : History::Reach::Grid);
}

Change Editor::InvertGlyph() {
  return RunOnGrid(tr("Инверсия"), [&] {
    InvertDots(m_ws.edit.EditMatrix, m_ws.font.X, m_ws.font.Y);
    return Change{};
  });
}

Change Editor::StoreGlyph() {
  return Run(tr("Сохранить"), [&] {
    Change change;
    if (!m_ws.edit.StoreArmed) return change;
    m_ws.edit.CopyMode = false;
    m_ws.StoreGlyph();
    change.storedGlyph = m_ws.edit.CurrentGlyph;
    return change;
  });
}

// --- Tools and shapes -------------------------------------------------------

void Editor::ChooseToolNow(Tool tool) {
  // Fixed with an empty overlay means no shape is in progress: pointer moves trace nothing until
  // ClickShape sets an anchor.
  m_ws.tool.ActiveTool = tool;
  m_ws.tool.Stage = ShapeStage::Fixed;
  m_ws.tool.OverlayMatrix = DotMatrix{};
}

Change Editor::ChooseTool(Tool tool) {
  return RunOnGrid([&] {
    ChooseToolNow(tool);
    return Change{};
  });
}

Change Editor::Shift(ShiftDirection direction) {
  return RunOnGrid(tr("Сдвиг"), [&] {
    // Under a shape tool only the overlay moves; the glyph's dots beneath it stay where they are.
    DotMatrix& m =
        m_ws.tool.ActiveTool == Tool::Point ? m_ws.edit.EditMatrix : m_ws.tool.OverlayMatrix;
    ShiftDots(m, m_ws.font.X, m_ws.font.Y, direction);
    return Change{};
  });
}

Change Editor::TraceNow() {
  Change change;
  if (!TraceShape(m_ws.tool.ActiveTool, m_ws.tool.AnchorCell, m_ws.tool.HoverCell, m_ws.font.X,
                  m_ws.font.Y, m_shapeRaster, m_ws.tool.OverlayMatrix)) {
    m_platform.ShowMessage("qwerty");
    return change;
  }
  change.shapeTraced = true;
  return change;
}

Change Editor::MovePointer(int column, int row) {
  return RunOnGrid([&] {
    // Column and row are checked and kept separately: on a 8 by 16 grid, a move to column 5, row
    // 16 stores column 5, keeps the old row and traces nothing.
    if (column < 0 || column > m_ws.font.X - 1) return Change{};
    m_ws.tool.HoverCell.column = column;
    if (row < 0 || row > m_ws.font.Y - 1) return Change{};
    m_ws.tool.HoverCell.row = row;
    if (m_ws.tool.ActiveTool == Tool::Point || m_ws.tool.Stage == ShapeStage::Fixed)
      return Change{};
    return TraceNow();
  });
}

// The first click anchors a shape, moves then retrace it through TraceNow, and the second click
// freezes it. The frozen shape stays in the overlay until PressShapeKey merges or discards it, or
// a new shape or tool clears it.
Change Editor::ClickShape() {
  return RunOnGrid([&] {
    Change change;
    if (m_ws.tool.ActiveTool == Tool::Point) return change;
    switch (m_ws.tool.Stage) {
      case ShapeStage::Fixed:
        m_ws.tool.OverlayMatrix = DotMatrix{};
        m_shapeRaster.FillRect(0, 0, m_ws.font.X, m_ws.font.Y, colours::White);
        m_ws.tool.AnchorCell = m_ws.tool.HoverCell;
        // The hover cell indexes the overlay directly, so it must be checked first.
        if (InShapeRaster(m_ws.tool.HoverCell))
          m_ws.tool.OverlayMatrix[m_ws.tool.HoverCell.column][m_ws.tool.HoverCell.row] = 1;
        m_ws.tool.Stage = ShapeStage::Tracking;
        break;
      case ShapeStage::Tracking:
        m_ws.tool.Stage = ShapeStage::Fixed;
        break;
      case ShapeStage::Idle:
        m_ws.tool.AnchorCell = m_ws.tool.HoverCell;
        m_ws.tool.Stage = ShapeStage::Tracking;
        break;
    }
    return change;
  });
}

Change Editor::PressShapeKey(int character) {
  return RunOnGrid(tr("Фигура"), [&] {
    if (character == 27)
      DiscardOverlay(m_ws.tool.OverlayMatrix, m_ws.font.X, m_ws.font.Y);
    else if (character == 13)
      MergeOverlay(m_ws.edit.EditMatrix, m_ws.tool.OverlayMatrix, m_ws.font.X, m_ws.font.Y);
    // Any key ends tracking; one other than Escape (27) or Enter (13) leaves the overlay as
    // traced.
    m_ws.tool.Stage = ShapeStage::Fixed;
    return Change{};
  });
}
