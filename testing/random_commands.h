#pragma once
// Random editor commands for the history tests: every kind of command a user
// can give, with random arguments, so that a sequence of them touches every
// member of the document.

#include <random>
#include <string>

#include "editor.h"
#include "scripted_platform.h"

struct RandomCommandFiles {
  std::string setFile;   // a .sam the loads may open; none when empty
  std::string hexFile;   // a .heh likewise
  std::string saveFile;  // where a save writes; no save when empty
};

struct RandomCommand {
  std::string text;     // what it did, for failure messages
  bool choice = false;  // a glyph chosen: no step, taken into the steps beside it
};

// Runs one random command on editor, queueing the answers it needs on
// platform. Before a command that replaces unsaved work the question is
// answered "Не сохранять" or "Отмена".
RandomCommand RunRandomCommand(Editor& editor, ScriptedPlatform& platform, std::mt19937& random,
                               const RandomCommandFiles& files);
