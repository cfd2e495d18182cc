// The glyph transforms of "Правка".
#include "editor.h"

// The text names the command that Transform runs. A new GlyphTransform needs a case here, or its
// command runs with an empty name.
QString Editor::TransformName(GlyphTransform transform) {
  switch (transform) {
    case GlyphTransform::MirrorLeftRight:
      return tr("Отразить слева направо");
    case GlyphTransform::MirrorTopBottom:
      return tr("Отразить сверху вниз");
    case GlyphTransform::RotateClockwise:
      return tr("Повернуть на 90° по часовой");
    case GlyphTransform::RotateCounterClockwise:
      return tr("Повернуть на 90° против часовой");
    case GlyphTransform::ShiftLeft:
      return tr("Сдвинуть с переносом влево");
    case GlyphTransform::ShiftRight:
      return tr("Сдвинуть с переносом вправо");
    case GlyphTransform::ShiftUp:
      return tr("Сдвинуть с переносом вверх");
    case GlyphTransform::ShiftDown:
      return tr("Сдвинуть с переносом вниз");
    case GlyphTransform::Bolder:
      return tr("Жирнее");
  }
  return {};
}

Change Editor::Transform(GlyphTransform transform, bool wholeSet) {
  return Run(TransformName(transform), [&] {
    Change change;
    // Asked before either branch, so a transform that does not apply at this X and Y changes
    // neither the grid nor the set.
    if (!TransformApplies(transform, m_ws.font.X, m_ws.font.Y)) return change;
    if (wholeSet) {
      TransformWholeSet(m_ws, transform);
      // Every thumbnail is shown anew, but without EndCopy: a transform is
      // no reason to end a copy.
      change.refreshed = true;
    } else {
      // The single case works through the grid, so no refresh of the thumbnails is asked for.
      TransformEditMatrix(m_ws, transform);
    }
    return change;
  });
}
