#pragma once
// The editor's command line: "rastrion [FILE]", --help and --version.

#include <cstdio>
#include <optional>
#include <string>

#include "editor.h"

// --help and --version are answered before the application object exists,
// so that they work without a display. The exit status when the program
// should end now (1 when `out` could not be written); nothing when it
// should start.
std::optional<int> AnswerInformationOptions(int argc, char** argv, std::FILE* out);
// True when AnswerInformationOptions would answer.
bool AsksForInformation(int argc, char** argv);

// What is left once the application object has taken its own options out
// of argv: at most one file name, kept as bytes.
struct CommandLineFile {
  std::optional<std::string> path;
  std::string error;  // not empty: the line is refused (exit status 2)
};
CommandLineFile FileOfCommandLine(int argc, char** argv);
// The same before the application object exists: Qt's own options (-platform
// xcb, -style=fusion, --display :1, ...) are passed over as Qt would take them,
// so that a wrong line ends with status 2 even where no display can be reached.
CommandLineFile FileOfCommandLineBeforeQt(int argc, char** argv);

// Opens a file named by the user as the menu would: a name ending in "heh"
// or "heb" as "Загрузить HEX", any other as "Загрузить набор".
void OpenNamedFile(Editor& editor, const std::string& path);
