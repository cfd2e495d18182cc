/*
 * Builds the clickable tool and shift icons on the parent window and turns their clicks into
 * onChooseTool and onShift. The click handlers hold this object's address, so it has to stay in
 * place for as long as the icons can be clicked. They look the callbacks up at the click, which
 * lets the owner set them after construction. Icons start disabled until EnableTools and
 * EnableArrows switch them on.
 */
#include "tool_palette.h"

#include "tool_icons.h"

namespace {

// The position here is also the icon's index in toolIcons and its place down the edge, so a new
// tool needs all three arrays extended alike.
constexpr std::array<Tool, 6> kPaletteTools{Tool::Point,     Tool::Line,
                                            Tool::Rectangle, Tool::FilledRectangle,
                                            Tool::Ellipse,   Tool::FilledEllipse};
// The icons' object names, in the order of kPaletteTools.
constexpr std::array<const char*, 6> kToolNames{"pointTool",     "lineTool",
                                                "rectangleTool", "filledRectangleTool",
                                                "ellipseTool",   "filledEllipseTool"};

// Two nested outlines, the second one pixel further in, make the two-pixel frame and leave the
// drawing inside untouched.
void DrawIconFrame(Surface* icon, Rgb colour) {
  Raster& picture = icon->Picture();
  picture.FrameRect(0, 0, kIconSide, kIconSide, colour);
  picture.FrameRect(1, 1, kIconSide - 1, kIconSide - 1, colour);
}

}  // namespace

ToolPalette::ToolPalette(QWidget* parent) {
  struct Arrow {
    Surface** control;
    const char* name;
    int left;
    ArrowPointing pointing;
    ShiftDirection direction;
  };
  const Arrow arrows[] = {
      {&shiftDownButton, "shiftDownButton", 160, ArrowPointing::Down, ShiftDirection::Down},
      {&shiftUpButton, "shiftUpButton", 208, ArrowPointing::Up, ShiftDirection::Up},
      {&shiftLeftButton, "shiftLeftButton", 256, ArrowPointing::Left, ShiftDirection::Left},
      {&shiftRightButton, "shiftRightButton", 304, ArrowPointing::Right, ShiftDirection::Right}};
  for (const Arrow& arrow : arrows) {
    Surface* icon = new Surface(parent, arrow.left, 120, kIconSide, kIconSide);
    icon->setObjectName(QLatin1String(arrow.name));
    DrawArrowIcon(arrow.pointing, icon->Picture());
    // A copy for the handler to capture: the arrows table is gone once the constructor returns.
    const ShiftDirection direction = arrow.direction;
    icon->onClick = [this, icon, direction] {
      if (icon->isEnabled() && onShift) onShift(direction);
    };
    icon->setEnabled(false);
    *arrow.control = icon;
  }

  for (size_t i = 0; i < kPaletteTools.size(); ++i) {
    const Tool tool = kPaletteTools[i];
    // The first icon is one pixel taller than its picture; the extra row
    // shows the window background.
    const int height = i == 0 ? kIconSide + 1 : kIconSide;
    // Tops run from 208 in steps of 40, so the sixth icon lies at 208 + 40 * 5 = 408.
    Surface* icon = new Surface(parent, 8, 208 + 40 * static_cast<int>(i), kIconSide, height);
    icon->setObjectName(QLatin1String(kToolNames[i]));
    // Keeps the picture at 32 x 32 even for the first icon, whose widget is 33 high.
    icon->Picture().Resize(kIconSide, kIconSide);
    DrawToolIcon(tool, icon->Picture());
    icon->onClick = [this, icon, tool] {
      if (icon->isEnabled() && onChooseTool) onChooseTool(tool);
    };
    icon->setEnabled(false);
    toolIcons[i] = icon;
  }
}

Surface* ToolPalette::Icon(Tool tool) const {
  for (size_t i = 0; i < kPaletteTools.size(); ++i)
    if (kPaletteTools[i] == tool) return toolIcons[i];
  return nullptr;
}

void ToolPalette::MarkTool(Tool selected) {
  // Blackening every frame first means the earlier selection need not be remembered; Tool::None
  // then leaves all of them black.
  for (Surface* icon : toolIcons) DrawIconFrame(icon, colours::Black);
  if (Surface* icon = Icon(selected)) DrawIconFrame(icon, colours::Red);
}

void ToolPalette::EnableTools(bool enabled) {
  // Changes no frame, so the selected tool stays marked while disabled.
  for (Surface* icon : toolIcons) icon->setEnabled(enabled);
}

void ToolPalette::EnableArrows(bool enabled) {
  for (Surface* arrow : {shiftDownButton, shiftUpButton, shiftLeftButton, shiftRightButton})
    arrow->setEnabled(enabled);
}
