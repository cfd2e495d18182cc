#pragma once
// A set seen without the editor: text drawn with its glyphs in "#" and ".".
#include <optional>
#include <string>
#include <string_view>

#include "model/font.h"

struct PreviewCodes {
  std::string codes;  // one code a character
  std::string error;  // why the text cannot be drawn; empty when it can
};

// The glyph codes of UTF-8 text in the set's page; an error names the first
// character that the page lacks, or that lies outside the set's KS glyphs.
PreviewCodes PreviewCodesOf(std::string_view utf8, int ks, CodePage page);

// Y rows, each the X columns of every glyph side by side with `spacing` "."
// columns between two glyphs, "#" a lit dot; every row ends in "\n".
// Nothing for no codes.
std::string PreviewPicture(const Font& font, std::string_view codes, int spacing = 1);
