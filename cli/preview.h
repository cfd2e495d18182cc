#pragma once
// A set seen without the editor: text drawn with its glyphs in "#" and ".".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/font.h"

struct PreviewCodes {
  std::vector<int> glyphs;  // one glyph a character; -1 one a Unicode set lacks
  std::string error;        // why the text cannot be drawn; empty when it can
};

// The glyphs of UTF-8 text. In a set of a single-byte page an error names
// the first character that the page lacks, or that lies outside the set's
// KS glyphs; a Unicode set draws a character it lacks as a dotted box.
PreviewCodes PreviewCodesOf(std::string_view utf8, const Font& font);

// Y rows, each the X columns of every glyph side by side with `spacing` "."
// columns between two glyphs, "#" a lit dot, a glyph -1 a box of X columns
// with every other dot of its edge lit; every row ends in "\n". Nothing for
// no glyphs.
std::string PreviewPicture(const Font& font, const std::vector<int>& glyphs, int spacing = 1);
