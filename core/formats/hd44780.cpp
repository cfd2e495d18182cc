/*
 * Turns chosen glyphs of a five-dot-wide set into C source for a table of row bytes. The slot
 * count, fixed by the set's size, drives both the check and the writer's default choice of codes.
 * The writer repeats none of the checks, so the check has to come back empty first. The overloads
 * taking options only unpack them and forward.
 */
#include "formats/hd44780.h"

#include <algorithm>

#include "formats/c_array.h"
#include "text/cp1251.h"
#include "text/language.h"

int Hd44780Slots(const Font& font) {
  if (font.X != 5) return 0;
  return font.Y == 8 ? 8 : font.Y == 10 ? 4 : 0;
}

std::string Hd44780Unfit(const Font& font, const std::vector<int>& codes) {
  const int slots = Hd44780Slots(font);
  if (slots == 0)
    return InLanguage("для HD44780 нужен набор 5x8 или 5x10, а не ",
                      "HD44780 takes a set of 5x8 or 5x10, not ") +
           std::to_string(font.X) + "x" + std::to_string(font.Y);
  // A code listed twice counts twice, since the writer gives each entry its own slot. An empty
  // list passes and leaves the choice to the writer.
  if (static_cast<int>(codes.size()) > slots)
    return InLanguage("в HD44780 помещается символов: ", "HD44780 holds characters: ") +
           std::to_string(slots);
  for (int code : codes)
    if (code < 0 || code >= font.KS)
      return InLanguage("кода ", "code ") + std::to_string(code) +
             InLanguage(" нет в наборе", " is not in the set");
  return {};
}

std::string WriteHd44780Font(const Font& font, const std::string& name, const std::string& program,
                             const std::vector<int>& codes, bool utf8Comments) {
  std::vector<int> slots = codes;
  // The smaller bound wins: a 5x10 set with KS 3 gives codes 0, 1, 2, not four.
  if (slots.empty())
    for (int code = 0; code < std::min(Hd44780Slots(font), font.KS); ++code) slots.push_back(code);
  const std::string guard = IncludeGuard(name, "_HD44780");
  const std::string count = std::to_string(slots.size());
  std::string out;
  out += "// " + count + " custom characters of " + std::to_string(font.X) + "x" +
         std::to_string(font.Y) + " dots for an HD44780 LCD:\n";
  out += "// lcd.createChar(i, " + name + "[i]) for i = 0.." + std::to_string(slots.size() - 1) +
         ", then lcd.write(byte(i)). A byte a row,\n";
  out += "// the left dot in bit 4. Written by " + program + ".\n";
  out += "#pragma once\n#ifndef " + guard + "\n#define " + guard + "\n";
  out += "#include <stdint.h>\n";
  // In RAM: createChar takes a plain pointer, and the table is small.
  out += FirmwarePrelude(true) + "\n";
  // Not const, so of external linkage in C++ as in C without an extern.
  out +=
      "uint8_t " + name + "[" + count + "][" + std::to_string(font.Y) + "] RASTRION_SHARED = {\n";
  for (size_t i = 0; i < slots.size(); ++i) {
    const DotMatrix& glyph = font.OutputDots(slots[i]);
    out += "  {";
    for (int r = 0; r < font.Y; ++r) {
      unsigned row = 0;
      // Column 0 lands in bit 4 and column 4 in bit 0: a row with only its two outer dots lit is
      // 0x10 | 0x01, written 0x11.
      for (int c = 0; c < 5; ++c)
        if (glyph[c][r] == 1) row |= 0x10u >> c;
      static constexpr char kDigits[] = "0123456789ABCDEF";
      out += std::string(r == 0 ? "" : ", ") + "0x" + kDigits[row >> 4] + kDigits[row & 15];
    }
    // Two spaces stand in for the comma and space after the last entry, so the trailing comments
    // stay aligned.
    out += i + 1 == slots.size() ? "}  " : "}, ";
    out += "// " + std::to_string(i) + ": " + CodeTitle(slots[i], utf8Comments) + "\n";
  }
  out += "};\n\n#endif /* " + guard + " */\n";
  return out;
}

std::string Hd44780Unfit(const Font& font, const OutputOptions& options) {
  return Hd44780Unfit(font, options.codes);
}

std::string WriteHd44780Font(const Font& font, const OutputOptions& options) {
  return WriteHd44780Font(font, options.name, options.program, options.codes, options.utf8Comments);
}
