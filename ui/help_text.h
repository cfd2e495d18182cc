#pragma once
// The description shown in the help window, one entry per line.

#include <QString>

// The first text's lines, kept as they were; the additions follow them.
constexpr int kHelpFirstLineCount = 51;
constexpr int kHelpLineCount = 98;
// Line 25 (index 24): the pointer icon is laid over the run of blanks after
// its first word, so the line names the option by its icon.
constexpr int kIconLineIndex = 24;
constexpr int kIconBlankRun = 15;
// The source text; the window uses its translation.
inline constexpr char kIconLineFirstWord[] = QT_TRANSLATE_NOOP("Help", "Опция");

// The lines joined by '\n', as the help window shows them, in the
// interface's language.
QString HelpText();
// The lines after the first text: the menu entries, the keys and the
// command line added since, from a blank line on.
QString HelpAdditions();
