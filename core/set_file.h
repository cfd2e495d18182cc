#pragma once
// The ".sam" set file: KS, X and Y on the first three lines, then KS x Y dot
// lines of X characters "0" or "1", glyph 0 first, top row first. CR LF.

#include <functional>
#include <string>
#include <string_view>

#include "read_result.h"
#include "workspace.h"

// The bytes of the set file of ws (glyphs 0..KS-1, X by Y each).
std::string WriteSetFile(const Workspace& ws);

// Asked at most once, and only for a file that is otherwise accepted, when the
// current X and Y are both non-zero and the file's X or Y differ from them.
// true: go on loading. An empty function asks nothing and loads.
using ConfirmFormatMismatch = std::function<bool()>;

// Parses and checks the whole file first; the Workspace takes X, Y, KS and the
// dots only when the file is accepted (the rest of the GlyphSet is cleared
// then). Nothing else of the Workspace changes, on any outcome.
// Refused: a header line that is missing or not a plain decimal number, X or
// Y outside 3..16, KS outside 1..256, a dot line shorter than X, a file that
// ends before its last dot line. Only "0" clears a dot; any other character
// sets it, and characters beyond the X-th and lines beyond the last are
// ignored.
ReadResult ReadSetFile(Workspace& ws, std::string_view bytes, const ConfirmFormatMismatch& confirm);
