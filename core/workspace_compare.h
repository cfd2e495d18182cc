#pragma once
// Which members of two Workspaces differ, for the messages of tests and fuzz
// targets. Workspace::operator== stays the judge; this only explains it.
#include <string>

#include "workspace.h"

// Empty when a == b; otherwise the names of the differing members, separated
// by ", " (glyph sets name their first differing glyph, column and row).
std::string WorkspaceDifference(const Workspace& a, const Workspace& b);
