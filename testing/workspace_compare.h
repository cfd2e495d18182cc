#pragma once
// Helpers of the editor's tests and the benchmarks that judge Workspaces.
#include <string>

#include "font_compare.h"
#include "workspace.h"

// Empty when a == b; otherwise the names of the differing members, separated
// by ", " (glyph sets name their first differing glyph, column and row).
// Workspace::operator== stays the judge; this only explains it.
std::string WorkspaceDifference(const Workspace& a, const Workspace& b);
