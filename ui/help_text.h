#pragma once
// The description shown in the help window, one entry per line.

#include <QString>
#include <array>

constexpr int kHelpLineCount = 51;
// Line 25 (index 24): the pointer icon is laid over the run of blanks after
// its first word, so the line names the option by its icon.
constexpr int kIconLineIndex = 24;
constexpr int kIconBlankRun = 15;
inline constexpr char kIconLineFirstWord[] = "Опция";

// UTF-8 lines, without line ends.
const std::array<const char*, kHelpLineCount>& HelpLines();
// The lines joined by '\n', as the help window shows them.
QString HelpText();
