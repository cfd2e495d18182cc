#pragma once
// The description shown in the help window, one entry per line.

#include <QString>

constexpr int kHelpLineCount = 51;
// Line 25 (index 24): the pointer icon is laid over the run of blanks after
// its first word, so the line names the option by its icon.
constexpr int kIconLineIndex = 24;
constexpr int kIconBlankRun = 15;
// The source text; the window uses its translation.
inline constexpr char kIconLineFirstWord[] = QT_TRANSLATE_NOOP("Help", "Опция");

// The lines joined by '\n', as the help window shows them, in the
// interface's language.
QString HelpText();
