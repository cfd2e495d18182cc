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

// Runs one random command on editor, queueing the answers it needs on
// platform; returns what it did, for failure messages.
std::string RunRandomCommand(Editor& editor, ScriptedPlatform& platform, std::mt19937& random,
                             const RandomCommandFiles& files);
