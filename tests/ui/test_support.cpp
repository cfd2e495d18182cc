/*
 * Builds an editor over a scripted platform, with its windows, before a test and takes them down
 * after it, so that tests start from the same state. The other helpers turn rasters and dot
 * matrices into text and back, which lets a test compare a picture with lines one can read.
 * Matrices are indexed column first while the text runs row by row, so the converters swap the two
 * indices. Clicks reach the widget as Qt events, a press followed by a release.
 */
#include "test_support.h"

#include <QApplication>
#include <QMouseEvent>

void AppFixture::SetUp() {
  editor = std::make_unique<Editor>(ws, platform);
  windows = std::make_unique<Windows>(*editor);
  main = windows->main.get();
  ui = FindControls(*main);
  newSet = windows->newSet.get();
  question = windows->question.get();
  settings = windows->settings.get();
  help = windows->help.get();
}

void AppFixture::TearDown() {
  // The windows were built on *editor, so they go before it.
  windows.reset();
  editor.reset();
}

void AppFixture::AcceptNewSet(const QString& x, const QString& y, const QString& ks) {
  main->onNewSet();
  newSet->m_widthField->setText(x);
  newSet->m_heightField->setText(y);
  newSet->m_glyphCountField->setText(ks);
  // Queued before onAccept, because the question comes while that runs; an answer nobody asked for
  // would be left over for a later question.
  DiscardWhenAsked();
  newSet->onAccept();
}

void AppFixture::DiscardWhenAsked() {
  if (editor->IsModified() || editor->GridHoldsUnstoredDots())
    platform.saveChangesAnswers.push_back(Platform::UnsavedWork::Discard);
}

std::string Picture(const Raster& raster, int left, int top, int width, int height) {
  std::string out;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      Rgb p = raster.Pixel(x, y);
      char c = '?';
      if (p == colours::Black)
        c = '#';
      else if (p == colours::White)
        c = '.';
      else if (p == colours::Grey)
        c = 'g';
      else if (p == colours::Green)
        c = 'G';
      else if (p == colours::Red)
        c = 'R';
      else if (p == colours::IconGrey)
        c = 'i';
      out += c;
    }
    out += '\n';
  }
  return out;
}

std::string Dots(const DotMatrix& dots, int x, int y) {
  std::string out;
  for (int r = 0; r < y; ++r) {
    for (int c = 0; c < x; ++c) out += dots[c][r] ? '#' : '.';
    out += '\n';
  }
  return out;
}

DotMatrix DotsFrom(const std::vector<std::string>& rows) {
  // The braces zero the matrix, so short or absent rows stay blank: {"#"} sets dots[0][0] alone.
  // The rows must fit the matrix.
  DotMatrix dots{};
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c) dots[c][r] = rows[r][c] == '#' ? 1 : 0;
  return dots;
}

namespace {
void SendClick(QWidget* widget, QPointF local, Qt::MouseButton button) {
  const QPointF global = widget->mapToGlobal(local);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}
}  // namespace

void ClickSurface(Surface* surface, int x, int y, Qt::MouseButton button) {
  SendClick(surface, QPointF(x + 0.5, y + 0.5), button);
}

void ClickWidget(QWidget* widget) {
  SendClick(widget, QPointF(widget->width() / 2.0, widget->height() / 2.0), Qt::LeftButton);
}
