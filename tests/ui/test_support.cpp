#include "test_support.h"

#include <QApplication>
#include <QMouseEvent>

std::optional<std::string> ScriptedPlatform::OpenFile(const std::string& filter) {
  openFilters.push_back(filter);
  if (openAnswers.empty()) {
    ADD_FAILURE() << "unexpected open dialog " << filter;
    return std::nullopt;
  }
  auto answer = openAnswers.front();
  openAnswers.pop_front();
  return answer;
}

std::optional<std::string> ScriptedPlatform::SaveFile(const std::string& filter,
                                                      const std::string& presetName) {
  saveRequests.push_back({filter, presetName});
  if (saveAnswers.empty()) {
    ADD_FAILURE() << "unexpected save dialog " << presetName;
    return std::nullopt;
  }
  auto answer = saveAnswers.front();
  saveAnswers.pop_front();
  return answer;
}

std::optional<ChosenFont> ScriptedPlatform::ChooseFont(const ChosenFont& initial) {
  fontRequests.push_back(initial);
  if (fontAnswers.empty()) {
    ADD_FAILURE() << "unexpected font dialog";
    return std::nullopt;
  }
  auto answer = fontAnswers.front();
  fontAnswers.pop_front();
  return answer;
}

bool ScriptedPlatform::ConfirmFormatMismatch() {
  ++mismatchQuestions;
  if (mismatchAnswers.empty()) {
    ADD_FAILURE() << "unexpected format question";
    return false;
  }
  bool answer = mismatchAnswers.front();
  mismatchAnswers.pop_front();
  return answer;
}

bool ScriptedPlatform::ConfirmReplace(const std::string& path) {
  replaceQuestions.push_back(path);
  if (replaceAnswers.empty()) {
    ADD_FAILURE() << "unexpected replace question " << path;
    return false;
  }
  bool answer = replaceAnswers.front();
  replaceAnswers.pop_front();
  return answer;
}

void AppFixture::SetUp() {
  main = std::make_unique<MainForm>(ws, platform);
  main->show();
  form2 = std::make_unique<NewSetForm>(ws, platform, *main);
  form3 = std::make_unique<FormatQuestionForm>(ws);
  form4 = std::make_unique<SettingsForm>(ws, *main);
  form5 = std::make_unique<HelpForm>();
  main->AttachForms(form2.get(), form3.get(), form4.get(), form5.get());
}

void AppFixture::TearDown() {
  form5.reset();
  form4.reset();
  form3.reset();
  form2.reset();
  main.reset();
}

void AppFixture::AcceptNewSet(const QString& x, const QString& y, const QString& ks) {
  main->N1Click();
  form2->Edit5->setText(x);
  form2->Edit6->setText(y);
  form2->Edit7->setText(ks);
  form2->Button1Click();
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
