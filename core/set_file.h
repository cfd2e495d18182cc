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

// Asked at most once, after the header and before anything changes, when the
// file's X or Y differ from the current ones. true: go on loading.
using ConfirmFormatMismatch = std::function<bool()>;

// Parses the whole file first; the Workspace takes X, Y, KS and the dots only
// when the file is accepted (the rest of the GlyphSet is cleared then).
ReadResult ReadSetFile(Workspace& ws, std::string_view bytes, const ConfirmFormatMismatch& confirm);
