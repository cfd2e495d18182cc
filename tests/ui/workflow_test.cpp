// A typical piece of work through the real windows, with scripted dialogs:
// a new set, a glyph drawn with the tools and stored, a layout chosen in the
// settings window, the HEX file and the set file written, both read back
// and written again byte for byte the same.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>

#include "test_support.h"

namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void MoveOver(Surface* surface, int x, int y) {
  QPointF local(x + 0.5, y + 0.5);
  QMouseEvent move(QEvent::MouseMove, local, surface->mapToGlobal(local), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(surface, &move);
}

void PressKey(QWidget* widget, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
}

class WorkflowTest : public AppFixture {
 protected:
  std::string PathOf(const char* name) const {
    return QDir(m_dir.path()).filePath(name).toStdString();
  }

  void NewSetThroughTheWindow(const QString& x, const QString& y, const QString& ks) {
    ui.newSetAction->trigger();
    ASSERT_TRUE(newSet->isVisible());
    ASSERT_FALSE(main->isEnabled());
    newSet->m_widthField->setText(x);
    newSet->m_heightField->setText(y);
    newSet->m_glyphCountField->setText(ks);
    newSet->m_acceptButton->click();
    ASSERT_FALSE(newSet->isVisible());
    ASSERT_TRUE(main->isEnabled());
  }

  void LayoutThroughTheWindow(QRadioButton* orientation, QRadioButton* byteOrder,
                              QRadioButton* bitOrder, bool toggleKind) {
    ui.settingsAction->trigger();
    ASSERT_TRUE(settings->isVisible());
    ASSERT_FALSE(main->isEnabled());
    orientation->click();
    byteOrder->click();
    bitOrder->click();
    if (toggleKind) ClickWidget(settings->m_hexKindButton);
    settings->m_closeButton->click();
    ASSERT_FALSE(settings->isVisible());
    ASSERT_TRUE(main->isEnabled());
  }

  // Cell (c, r) of the editor grid.
  static int At(int cell) { return 20 * cell + 10; }

  QTemporaryDir m_dir;
};

TEST_F(WorkflowTest, DrawExportSaveAndReadBack) {
  NewSetThroughTheWindow("10", "12", "100");

  // Glyph 0x41, row 4 and column 1 of the table.
  ClickSurface(ui.table, 50, 110);
  ASSERT_EQ(ws.edit.CurrentGlyph, 0x41);
  EXPECT_EQ(ui.glyphCodeValue->text(), "41");

  // A rectangle from cell (1, 1) to (5, 7), merged with Enter, and one dot
  // set with the pointer tool.
  ClickSurface(ui.toolIcons[2], 10, 10);
  ASSERT_EQ(ws.tool.ActiveTool, Tool::Rectangle);
  MoveOver(ui.grid, At(1), At(1));
  ClickSurface(ui.grid, At(1), At(1));
  MoveOver(ui.grid, At(5), At(7));
  ClickSurface(ui.grid, At(5), At(7));
  PressKey(ui.keySink, Qt::Key_Return, "\r");
  ClickSurface(ui.toolIcons[0], 10, 10);
  ClickSurface(ui.grid, At(9), At(11));
  ui.storeButton->click();

  const std::string drawn =
      "..........\n"
      ".#####....\n"
      ".#...#....\n"
      ".#...#....\n"
      ".#...#....\n"
      ".#...#....\n"
      ".#...#....\n"
      ".#####....\n"
      "..........\n"
      "..........\n"
      "..........\n"
      ".........#\n";
  ASSERT_EQ(Dots(ws.font.GlyphSet[0x41], 10, 12), drawn);

  LayoutThroughTheWindow(settings->m_horizontalButton, settings->m_highFirstButton,
                         settings->m_reversedBitsButton, true);
  EXPECT_EQ(ws.font.Layout, (LayoutMode{Orientation::G, ByteOrder::H, BitOrder::R, HexKind::heb}));
  EXPECT_EQ(ui.modeLine->text(), "10x12_100_GHR.heb");

  platform.saveAnswers.push_back(PathOf("work"));
  ui.saveHexAction->trigger();
  platform.saveAnswers.push_back(PathOf("work"));
  ui.saveSetAction->trigger();
  ASSERT_TRUE(platform.errors.empty()) << platform.errors[0];
  const std::string hex = ReadBytes(PathOf("work.heb"));
  const std::string set = ReadBytes(PathOf("work.sam"));
  const std::vector<std::string> hexLines = Lines(hex);
  ASSERT_EQ(hexLines.size(), 7u + 100u * 20u);  // G, 12 rows: two bytes a column
  EXPECT_EQ(hexLines[6], "s10x12_100_GHR:\r");
  EXPECT_EQ(Lines(set).size(), 3u + 100u * 12u);

  // A different set and the start-up layout, then the HEX file back.
  NewSetThroughTheWindow("5", "7", "256");
  LayoutThroughTheWindow(settings->m_verticalButton, settings->m_lowFirstButton,
                         settings->m_directBitsButton, true);
  ASSERT_EQ(ws.font.Layout, LayoutMode{});
  platform.openAnswers.push_back(PathOf("work.heb"));
  ui.loadHexAction->trigger();

  EXPECT_EQ(Dots(ws.font.GlyphSet[0x41], 10, 12), drawn);
  EXPECT_EQ(ws.font.KS, 100);
  EXPECT_EQ(ui.modeLine->text(), "10x12_100_GHR.heb");
  EXPECT_TRUE(settings->m_horizontalButton->isChecked());
  EXPECT_TRUE(settings->m_highFirstButton->isChecked());
  EXPECT_TRUE(settings->m_reversedBitsButton->isChecked());
  platform.saveAnswers.push_back(PathOf("again.heb"));
  ui.saveHexAction->trigger();
  EXPECT_EQ(ReadBytes(PathOf("again.heb")), hex);

  // And the set file, into a set of another size: the question answered yes.
  NewSetThroughTheWindow("5", "7", "256");
  platform.openAnswers.push_back(PathOf("work.sam"));
  platform.mismatchAnswers.push_back(true);
  ui.loadSetAction->trigger();

  EXPECT_EQ(platform.mismatchQuestions, 1);
  EXPECT_EQ(Dots(ws.font.GlyphSet[0x41], 10, 12), drawn);
  EXPECT_EQ(ui.widthValue->text(), "10");
  EXPECT_EQ(ui.heightValue->text(), "12");
  EXPECT_EQ(ui.glyphCountValue->text(), "100");
  EXPECT_EQ(ui.lastFileName->text().toStdString(), PathOf("work.sam"));
  platform.saveAnswers.push_back(PathOf("again.sam"));
  ui.saveSetAction->trigger();
  EXPECT_EQ(ReadBytes(PathOf("again.sam")), set);
  // The set file carries no layout: the export still writes the same HEX.
  platform.saveAnswers.push_back(PathOf("third"));
  ui.saveHexAction->trigger();
  EXPECT_EQ(ReadBytes(PathOf("third.heb")), hex);

  // The glyph is selected and edited again after the load.
  ClickSurface(ui.table, 50, 110);
  EXPECT_EQ(Dots(ws.edit.EditMatrix, 10, 12), drawn);
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
