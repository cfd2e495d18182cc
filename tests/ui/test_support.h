#pragma once
// Shared fixtures of the window tests: a scripted Platform and the five
// windows wired as at start-up, on the offscreen platform.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "platform.h"
#include "raster.h"
#include "workspace.h"

// Answers queued by the test; every question asked is recorded. A question
// with no queued answer fails the test and answers "cancel".
class ScriptedPlatform : public Platform {
 public:
  std::deque<std::optional<std::string>> openAnswers;
  std::deque<std::optional<std::string>> saveAnswers;
  std::deque<std::optional<ChosenFont>> fontAnswers;
  std::deque<bool> mismatchAnswers;
  std::deque<bool> replaceAnswers;

  struct SaveRequest {
    std::string filter, presetName;
  };
  std::vector<std::string> openFilters;
  std::vector<SaveRequest> saveRequests;
  std::vector<ChosenFont> fontRequests;
  std::vector<std::string> messages;  // ShowMessage texts
  std::vector<std::string> errors;    // ShowError texts
  int mismatchQuestions = 0;
  std::vector<std::string> replaceQuestions;  // the paths asked about

  std::optional<std::string> OpenFile(const std::string& filter) override;
  std::optional<std::string> SaveFile(const std::string& filter,
                                      const std::string& presetName) override;
  std::optional<ChosenFont> ChooseFont(const ChosenFont& initial) override;
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ShowError(const std::string& text) override { errors.push_back(text); }
  bool ConfirmFormatMismatch() override;
  bool ConfirmReplace(const std::string& path) override;
};

// The program as start-up leaves it: main window shown, the others hidden.
class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // "Новый набор" accepted with these field texts (no font).
  void AcceptNewSet(const QString& x, const QString& y, const QString& ks);

  Workspace ws;
  ScriptedPlatform platform;
  std::unique_ptr<MainForm> main;
  std::unique_ptr<NewSetForm> form2;
  std::unique_ptr<FormatQuestionForm> form3;
  std::unique_ptr<SettingsForm> form4;
  std::unique_ptr<HelpForm> form5;
};

// A region of a raster as text, one line per row: '#' black, '.' white,
// 'g' grey 220, 'G' green, 'R' red, 'i' icon grey 200, '?' anything else.
std::string Picture(const Raster& raster, int left, int top, int width, int height);
// The X by Y region of a dot matrix as text: '#' for 1, '.' for 0.
std::string Dots(const DotMatrix& dots, int x, int y);
// A dot matrix from lines of '#' and '.', row 0 first.
DotMatrix DotsFrom(const std::vector<std::string>& rows);
// A left click at (x, y) on a surface, as real mouse events.
void ClickSurface(Surface* surface, int x, int y, Qt::MouseButton button = Qt::LeftButton);
// A left click in the middle of any widget, as real mouse events.
void ClickWidget(QWidget* widget);
