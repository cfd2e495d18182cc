#pragma once
// The drawing tools' icons down the left edge and the four shift arrows
// above the grid. The selected tool's icon has a red frame.

#include <array>
#include <functional>

#include "glyph_ops.h"
#include "surface.h"
#include "workspace.h"

class ToolPalette {
 public:
  // Builds the icons on parent, all disabled.
  explicit ToolPalette(QWidget* parent);

  std::function<void(Tool)> onChooseTool;
  std::function<void(ShiftDirection)> onShift;

  // The icon of a palette tool; nullptr for Tool::None.
  Surface* Icon(Tool tool) const;
  // Every frame black, the selected tool's red.
  void MarkTool(Tool selected);
  void EnableTools(bool enabled);
  void EnableArrows(bool enabled);

  std::array<Surface*, 6> toolIcons{};  // point, line, rectangle, filled, ellipse, filled
  Surface* shiftDownButton = nullptr;
  Surface* shiftUpButton = nullptr;
  Surface* shiftLeftButton = nullptr;
  Surface* shiftRightButton = nullptr;
};
