#pragma once
// Shared fixtures of the window tests: the editor on a scripted Platform and
// the five windows wired as at start-up, on the offscreen platform.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor.h"
#include "main_controls.h"
#include "raster.h"
#include "scripted_platform.h"
#include "windows.h"
#include "workspace.h"

// The program as start-up leaves it: main window shown, the others hidden.
class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // "Новый набор" accepted with these field texts (no font), unsaved work
  // discarded when the question comes.
  void AcceptNewSet(const QString& x, const QString& y, const QString& ks);
  // The question before unsaved work is replaced, answered "Не сохранять"
  // when it will come (tests of other things).
  void DiscardWhenAsked();

  Workspace ws;
  ScriptedPlatform platform;
  std::unique_ptr<Editor> editor;
  std::unique_ptr<Windows> windows;
  MainWindow* main = nullptr;
  // The main window's controls, by their names.
  MainControls ui;
  NewSetDialog* newSet = nullptr;
  FormatQuestion* question = nullptr;
  LayoutSettings* settings = nullptr;
  HelpWindow* help = nullptr;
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
