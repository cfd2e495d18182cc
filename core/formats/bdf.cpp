/*
 * Writes a font as the text of a BDF 2.1 file. The glyphs are staged first and passed over once
 * for their spacing, average width and first blank character, because the header and the
 * properties state these ahead of the glyphs. Then the parts follow in the format's order: header,
 * counted properties, counted glyphs, each with its metrics and its rows in hex. The shorter
 * overloads only supply the names and end in the first one.
 */
#include "formats/bdf.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "model/glyph_stage.h"
#include "text/char_list.h"

namespace {

// Dashes separate the fields of an XLFD name and ? and * are its wildcards, so one left in a name
// would break the FONT line: Old-Style becomes Old_Style. The cast keeps bytes from 0x80 up,
// negative where char is signed, from passing for control characters.
std::string XlfdField(const std::string& text) {
  std::string field;
  for (char c : text)
    field.push_back(c == '-' || c == '?' || c == '*' || c == ',' || c == '"' ||
                            static_cast<unsigned char>(c) < 0x20
                        ? '_'
                        : c);
  return field.empty() ? "Rastrion" : field;
}

// A property's value as a BDF string.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    // Doubles the quote, as the line below adds the character itself; NameOf in x11_font.cpp
    // undoes this on reading. Control characters turn into spaces, so a line feed in a name cannot
    // end the property's line.
    if (c == '"') quoted.push_back('"');
    quoted.push_back(static_cast<unsigned char>(c) < 0x20 ? ' ' : c);
  }
  return quoted + "\"";
}

std::string Hex(uint64_t value, int digits) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(digits, '0');
  // Filled from the right, so short values keep leading zeros and bits beyond the digits asked for
  // are dropped: 10 in 4 digits is 000A.
  for (int i = digits - 1; i >= 0; --i, value >>= 4) text[i] = kDigits[value & 15];
  return text;
}

}  // namespace

std::string WriteBdfFile(const Font& font, const std::string& family, const FontNames& names) {
  const std::string foundry = names.foundry.empty() ? "Rastrion" : names.foundry;
  // A family from `names` stays as given for FAMILY_NAME and is cleaned only in the FONT line; the
  // fallback is cleaned for both.
  const std::string familyName = names.family.empty() ? XlfdField(family) : names.family;
  const std::string x = std::to_string(font.X);
  const std::string y = std::to_string(font.Y);
  const int ascent = font.Ascent();
  const int descent = font.Y - ascent;

  // Each glyph under its character's Unicode value, or under its own code
  // when the codes stand for no characters (code page none).
  const bool ownCodes = font.Codes == CodePage::None;
  std::vector<StagedGlyph> glyphs = StageGlyphs(font, WholeSet(font), GlyphKeys::Characters);
  // bdftopcf refuses a font of no glyph: a set whose every code is absent
  // keeps its first code, blank.
  if (glyphs.empty() && !font.IsUnicode() && font.KS > 0)
    glyphs.push_back(
        StageGlyph(font, 0, DotMatrix{}, ownCodes ? 0 : CodeToUnicode(font.Codes, 0).value_or(0)));
  bool proportional = false;
  long widthSum = 0;
  std::optional<char32_t> emptyCharacter;
  for (const StagedGlyph& glyph : glyphs) {
    proportional = proportional || glyph.advance != font.X;
    widthSum += glyph.advance;
    if (glyph.ink.width == 0 && !emptyCharacter) emptyCharacter = glyph.character;
  }
  // At least 1, since a Unicode set may still have no glyphs and this is a divisor. Half of it is
  // added to round: advances 8, 8 and 9 give (250 + 1) / 3 = 83, or 8.3 pixels.
  const long count = std::max<long>(1, static_cast<long>(glyphs.size()));
  // Tenths of a pixel, as XLFD has it.
  const std::string averageWidth = std::to_string((widthSum * 10 + count / 2) / count);
  const std::string spacing = proportional ? "P" : "C";

  std::string out;
  out.reserve(400 + glyphs.size() * (100 + static_cast<size_t>(font.Y) * 5));
  out += "STARTFONT 2.1\n";
  out += "FONT -" + XlfdField(foundry) + "-" + XlfdField(familyName) + "-Medium-R-Normal--" + y +
         "-" + std::to_string(font.Y * 10) + "-72-72-" + spacing + "-" + averageWidth +
         (ownCodes ? "-FontSpecific-0\n" : "-ISO10646-1\n");
  // At 72 dpi a point is a pixel, so Y serves as both sizes, and Y * 10 is the size in tenths of a
  // point.
  out += "SIZE " + y + " 72 72\n";
  // The box's lower left corner from the origin: with Y 16 and an ascent of 12 its vertical offset
  // is -4.
  out += "FONTBOUNDINGBOX " + x + " " + y + " " + std::to_string(-font.Origin()) + " " +
         std::to_string(-descent) + "\n";
  std::vector<std::string> properties = {
      "FOUNDRY " + Quoted(foundry),
      "FAMILY_NAME " + Quoted(familyName),
      "PIXEL_SIZE " + y,
      "POINT_SIZE " + std::to_string(font.Y * 10),
      "RESOLUTION_X 72",
      "RESOLUTION_Y 72",
      "SPACING \"" + spacing + "\"",
      "AVERAGE_WIDTH " + averageWidth,
      "FONT_ASCENT " + std::to_string(ascent),
      "FONT_DESCENT " + std::to_string(descent),
  };
  // Uses the same value that ENCODING writes for that glyph, so it names a glyph present in the
  // file.
  if (emptyCharacter) properties.push_back("DEFAULT_CHAR " + std::to_string(*emptyCharacter));
  properties.push_back(ownCodes ? "CHARSET_REGISTRY \"FontSpecific\""
                                : "CHARSET_REGISTRY \"ISO10646\"");
  properties.push_back(ownCodes ? "CHARSET_ENCODING \"0\"" : "CHARSET_ENCODING \"1\"");
  if (!names.copyright.empty()) properties.push_back("COPYRIGHT " + Quoted(names.copyright));
  out += "STARTPROPERTIES " + std::to_string(properties.size()) + "\n";
  for (const std::string& property : properties) out += property + "\n";
  out += "ENDPROPERTIES\n";
  out += "CHARS " + std::to_string(glyphs.size()) + "\n";
  for (const StagedGlyph& glyph : glyphs) {
    const int width = glyph.advance;
    const InkBox& box = glyph.ink;
    // The X server takes the offset of a last glyph without bytes, the end
    // of bdftopcf's bitmap table, for one past it and refuses the whole
    // font (BadAlloc): that glyph gets one unlit dot.
    const bool last = &glyph == &glyphs.back();
    // Only the box changes: DWIDTH below still gives the glyph's real advance.
    const InkBox ink = box.width == 0 && last ? InkBox{0, 0, 1, 1} : box;
    out += (ownCodes ? "STARTCHAR code" + std::to_string(glyph.code)
                     : "STARTCHAR " + CodePointName(glyph.character)) +
           "\n";
    out += "ENCODING " + std::to_string(glyph.character) + "\n";
    // Thousandths of the font's size, rounded: an advance of 8 at Y 16 gives 500.
    out += "SWIDTH " + std::to_string((width * 1000 + font.Y / 2) / font.Y) + " 0\n";
    out += "DWIDTH " + std::to_string(width) + " 0\n";
    out += "BBX " + std::to_string(ink.width) + " " + std::to_string(ink.height) + " " +
           std::to_string(box.width == 0 ? 0 : glyph.penOffset) + " " +
           std::to_string(glyph.baselineOffset) + "\n";
    out += "BITMAP\n";
    // Each row's box from the high bit, padded to whole bytes.
    const int rowBytes = (ink.width + 7) / 8;
    // Limits each row to the box's columns once it has been shifted so that the box's first dot is
    // bit 0.
    const DotMatrix::Column mask = DotMatrix::RowsMask(ink.width);
    for (int row = ink.top; row < ink.top + ink.height; ++row) {
      DotMatrix::Column rest = glyph.rows[row] >> ink.left & mask, bits = 0;
      // Reverses the row: the leftmost dot is the lowest bit in memory but must be the highest in
      // the file.
      for (int k = 0; k < ink.width; ++k, rest >>= 1) bits = bits << 1 | (rest & 1);
      // Shifts the padding in on the right: a row 5 wide with its two left dots lit is 11000, then
      // 11000000, written C0.
      out += Hex(bits << (rowBytes * 8 - ink.width), rowBytes * 2) + "\n";
    }
    out += "ENDCHAR\n";
  }
  out += "ENDFONT\n";
  return out;
}

std::string WriteBdfFile(const Font& font, const std::string& family) {
  return WriteBdfFile(font, family, FontNames{});
}

std::string WriteBdfFile(const Font& font, const OutputOptions& options) {
  return WriteBdfFile(font, options.name, options.fontNames);
}
