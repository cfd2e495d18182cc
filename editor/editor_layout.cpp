// The byte layout of the settings window.
#include "editor.h"

Change Editor::ChooseOrientation(Orientation orientation) {
  return Run(tr("Расположение байтов"), [&] {
    // ModeName is not composed here; CloseLayoutSettings does that for all the layout choices
    // together.
    m_ws.font.Layout.orientation = orientation;
    return Change{};
  });
}

Change Editor::ChooseByteOrder(ByteOrder order) {
  return Run(tr("Расположение байтов"), [&] {
    m_ws.font.Layout.byteOrder = order;
    return Change{};
  });
}

Change Editor::ChooseBitOrder(BitOrder order) {
  return Run(tr("Расположение байтов"), [&] {
    m_ws.font.Layout.bitOrder = order;
    return Change{};
  });
}

Change Editor::ToggleHexKind() {
  return Run(tr("Расположение байтов"), [&] {
    // Two-way switch: heh becomes heb, and anything else becomes heh.
    m_ws.font.Layout.hexKind =
        m_ws.font.Layout.hexKind == HexKind::heh ? HexKind::heb : HexKind::heh;
    return Change{};
  });
}

Change Editor::CloseLayoutSettings() {
  return Run(tr("Расположение байтов"), [&] {
    // Composed from the font as it stands now, so it has to run after the last layout change to
    // match it.
    m_ws.view.ModeName = ComposeModeName(m_ws.font);
    return Change{};
  });
}
