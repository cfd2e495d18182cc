#pragma once
// Dots as ASCII pictures, "#" a lit dot and "." a dark one, one text a row,
// top row first: lets tests show a glyph the way it looks.
#include <initializer_list>
#include <string>
#include <string_view>

#include "model/font.h"

// Row r of the picture becomes row r of the matrix; any character but "."
// and " " lights its dot. Rows and columns past 16 are ignored.
DotMatrix DotsFromPicture(std::initializer_list<std::string_view> rows);

// The X by Y region, rows separated by "\n" (none after the last).
std::string PictureOfDots(const DotMatrix& dots, int x, int y);

// The dots of the X by Y cell only: what a font written from the set holds.
DotMatrix DotsWithinCell(const DotMatrix& dots, int x, int y);

// Random dots everywhere, then the picture ("\n" between rows) over the
// top-left x by y: the dots around it must come through a transform as they were.
DotMatrix DotsAroundPicture(std::string_view picture, unsigned seed);

// Whether every dot outside x by y is the same in a and b.
bool SameOutside(const DotMatrix& a, const DotMatrix& b, int x, int y);
