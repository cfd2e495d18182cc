#pragma once
// Windows bitmap fonts written from their documented layout (FNT 2.0 and
// 3.0, and an NE .fon holding FNT resources), for the tests, benchmarks and
// fuzz seeds of the reader.
#include <cstdint>
#include <string>
#include <vector>

#include "model/font.h"

struct FntGlyph {
  int width = 0;
  std::vector<uint8_t> dots;  // width x the font's height, row by row, 0 or 1
};

// The header fields and glyphs of an FNT resource, as a test writes them.
struct FntFont {
  int version = 0x0300;
  int charset = 0;
  int height = 0;
  int ascent = 0;
  int pixWidth = 0;  // 0: proportional
  int first = 0;     // glyphs[i] is of code first + i
  std::vector<FntGlyph> glyphs;
  std::string face = "Test";
  std::string copyright = "Test font";
};

std::string FntBytes(const FntFont& font);
// An MZ stub, an NE header and a resource table of one FONT resource per
// FNT, aligned to 16 bytes.
std::string FonBytes(const std::vector<std::string>& fnts);
// The set's KS glyphs from code 0, each as wide as the set says.
FntFont FntOfSet(const Font& set, int version, int charset);
