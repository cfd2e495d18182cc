/*
 * Converts between a Font and Adafruit GFX source text, and is the entry point that tells which
 * kind of C font a text holds. Reading goes from ReadCFont, which tokenises the text and hands it
 * to the reader for its kind, to ReadGfx, which checks the tables before it unpacks dots into
 * cells. Writing goes through PackGlyphs, whose byte offsets feed both WriteGfxFont and the size
 * test GfxUnfit, so the two agree on where each glyph starts. Both directions share one bit order
 * and one baseline convention, and a change to either on one side must be made on the other.
 */
#include "formats/gfx.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "formats/c_array.h"
#include "formats/lvgl.h"
#include "formats/max7219.h"
#include "formats/u8g2.h"
#include "model/glyph_stage.h"
#include "text/c_source.h"
#include "text/cp1251.h"
#include "text/language.h"
#include "text/reader_text.h"

namespace {

// Keeps the low eight bits alone, so 0x3C gives "0x3C" and a larger value loses its upper digits.
std::string Hex2(unsigned value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return {'0', 'x', kDigits[(value >> 4) & 15], kDigits[value & 15]};
}

// fontAt is the index of the GFXfont token, with the font's name right after it, hence the start
// two tokens on. Every refusal returns before any dot is stored.
FontImport ReadGfx(const CSource& source, std::string_view text, size_t fontAt) {
  const std::vector<CToken>& tokens = source.tokens;
  // GFXfont NAME ... = { (uint8_t *)B, (GFXglyph *)G, first, last, yAdvance }
  size_t i = fontAt + 2;
  while (i < tokens.size() && !TokenIs(tokens, i, "=") && !TokenIs(tokens, i, ";")) ++i;
  // Stopping at a ';' first means a declaration without a value, which is refused here.
  if (!TokenIs(tokens, i, "=") || !TokenIs(tokens, i + 1, "{"))
    return RefusedFont(NotAFont(InLanguage("у GFXfont нет значения", "the GFXfont has no value")));
  i += 2;
  std::vector<std::string_view> tables;
  std::vector<long long> numbers;
  // Each element runs to its comma or closing brace. Of the identifiers in it the last one counts,
  // so in "(uint8_t *)B" the cast's uint8_t gives way to B. At the brace the index stays put, so
  // elements that are absent come out empty and fail the count test below.
  for (int element = 0; element < 5 && i < tokens.size(); ++element) {
    std::string_view lastIdentifier;
    std::optional<long long> value;
    bool negative = false;
    for (; i < tokens.size() && !TokenIs(tokens, i, ",") && !TokenIs(tokens, i, "}"); ++i) {
      if (tokens[i].kind == CToken::Kind::Identifier) lastIdentifier = tokens[i].text;
      // The sign is a token of its own, so it is remembered until the number arrives; two minus
      // signs cancel out.
      if (TokenIs(tokens, i, "-")) negative = !negative;
      if (tokens[i].kind == CToken::Kind::Number)
        value = negative ? -tokens[i].value : tokens[i].value;
      if (const std::optional<std::string> bad = BadNumberAt(source, text, i))
        return RefusedFont(*bad);
    }
    if (element < 2)
      tables.push_back(lastIdentifier);
    else if (value)
      numbers.push_back(*value);
    if (TokenIs(tokens, i, ",")) ++i;
  }
  // The third number, yAdvance, has to be present, but its value is not used: the cell's height
  // comes from the comment or the boxes.
  if (tables.size() != 2 || tables[0].empty() || tables[1].empty() || numbers.size() != 3)
    return RefusedFont(
        NotAFont(InLanguage("GFXfont не из пяти частей {bitmaps, glyphs, first, last, "
                            "yAdvance}",
                            "the GFXfont is not {bitmaps, glyphs, first, last, yAdvance}")));
  const long long first = numbers[0], last = numbers[1];
  if (first < 0)
    return RefusedFont(InLanguage("первый код шрифта ", "the font's first code ") +
                       std::to_string(first) + InLanguage(" меньше 0", " is below 0"));
  if (last < first)
    return RefusedFont(InLanguage("коды шрифта ", "the font's codes ") + std::to_string(first) +
                       ".." + std::to_string(last) +
                       InLanguage(" идут не по порядку", " are out of order"));
  // Together with the two tests above, this bounds the glyph count and keeps each code a valid
  // index into the result's glyphs.
  if (last >= kMaxGlyphs)
    return RefusedFont(InLanguage("последний код шрифта ", "the font's last code ") +
                       std::to_string(last) + InLanguage(" больше 255", " is above 255"));
  const std::optional<size_t> bitmapAt = ArrayInitializer(tokens, tables[0]);
  const std::optional<size_t> glyphAt = ArrayInitializer(tokens, tables[1]);
  if (!bitmapAt || !glyphAt)
    return RefusedFont(InLanguage("нет таблицы ", "no table ") +
                       std::string(bitmapAt ? tables[1] : tables[0]));
  // The end positions matter when a list fails: they let a malformed number be reported as such,
  // ahead of the general complaint about the table.
  size_t bitmapEnd = 0, glyphEnd = 0;
  const auto bitmapItems = BraceList(tokens, *bitmapAt, 0, &bitmapEnd);
  // The six is the number of fields of one glyph, and the list is read below as a flat run in
  // steps of six.
  const auto glyphItems = BraceList(tokens, *glyphAt, 6, &glyphEnd);
  if (!bitmapItems)
    if (const std::optional<std::string> bad = BadNumberAt(source, text, bitmapEnd))
      return RefusedFont(*bad);
  if (!glyphItems)
    if (const std::optional<std::string> bad = BadNumberAt(source, text, glyphEnd))
      return RefusedFont(*bad);
  if (!bitmapItems || !glyphItems)
    return RefusedFont(InLanguage("таблица ", "table ") +
                       std::string(bitmapItems ? tables[1] : tables[0]) +
                       InLanguage(" не из чисел", " is not of numbers"));
  std::vector<uint8_t> bitmap;
  for (const long long value : *bitmapItems) {
    if (value < 0 || value > 255)
      return RefusedFont(InLanguage("в растре не байт: ", "a bitmap value that is no byte: ") +
                         std::to_string(value));
    bitmap.push_back(static_cast<uint8_t>(value));
  }
  const size_t count = static_cast<size_t>(last - first + 1);
  // Surplus glyphs are accepted and ignored; too few are refused, since the loop below reads six
  // values for each code.
  if (glyphItems->size() / 6 < count)
    return RefusedFont(InLanguage("глифов ", "") + std::to_string(glyphItems->size() / 6) +
                       InLanguage(", а кодов от первого до последнего ", " glyphs for the ") +
                       std::to_string(count) + InLanguage("", " codes from first to last"));

  // The fields stand in the table's order and are kept wide, so that out-of-range numbers are
  // caught before any narrowing.
  struct Glyph {
    long long offset, w, h, advance, x, y;
  };
  std::vector<Glyph> glyphs;
  for (size_t g = 0; g < count; ++g) {
    const long long* v = glyphItems->data() + 6 * g;
    const std::string code = std::to_string(first + static_cast<long long>(g));
    Glyph glyph{v[0], v[1], v[2], v[3], v[4], v[5]};
    // Width, height and advance must fit 0..255 and the two offsets -128..127. The bitmap offset
    // has just its lower bound tested here; the table's length bounds it next.
    if (glyph.w < 0 || glyph.h < 0 || glyph.offset < 0 || glyph.w > 255 || glyph.h > 255 ||
        glyph.advance < 0 || glyph.advance > 255 || glyph.x < -128 || glyph.x > 127 ||
        glyph.y < -128 || glyph.y > 127)
      return RefusedFont(InLanguage("глиф ", "glyph ") + code +
                         InLanguage(": числа вне своих типов", ": numbers outside their types"));
    // Bits are packed without padding between rows, so a 5x7 box takes 35 bits, rounded up to 5
    // bytes. Passing this test is what lets the unpacking loops read without checking bounds. An
    // empty box needs no bytes and may start right at the table's end.
    if (static_cast<unsigned long long>(glyph.offset) +
            static_cast<unsigned long long>((glyph.w * glyph.h + 7) / 8) >
        bitmap.size())
      return RefusedFont(
          InLanguage("глиф ", "glyph ") + code +
          InLanguage(": его растр за концом таблицы ", ": its bitmap runs past the table ") +
          std::string(tables[0]));
    glyphs.push_back(glyph);
  }

  // The cell: ours from its comment; the library's from the boxes, the
  // cursor's row A - 1 the last above the baseline.
  const OwnComment own = OwnCommentOf(text);
  // Starting above at 1 keeps the baseline row in the cell, and left at 0 keeps the pen in it. A
  // box 7 high with y -6 gives above = 1 + 6 = 7 and below = -6 + 7 - 1 = 0, so a cell of 7 rows.
  long long left = 0, right = 0, above = 1, below = 0;
  for (const Glyph& g : glyphs) {
    right = std::max(right, g.advance);
    // A glyph without dots, such as a space, still widens the cell by its advance, but its offsets
    // say nothing about where ink lies.
    if (g.w == 0 || g.h == 0) continue;
    left = std::min(left, g.x), right = std::max(right, g.x + g.w);
    above = std::max(above, 1 - g.y), below = std::max(below, g.y + g.h - 1);
  }
  FontImport result;
  // A width found in the comment marks the header as ours, and then size, baseline and pen are
  // taken from the comment instead of the boxes.
  const bool ours = own.x > 0;
  const long long width = ours ? own.x : right - left;
  const long long height = ours ? own.y : above + below;
  // Without a stated baseline the ascent is the full height, which puts the baseline under the
  // bottom row.
  const int ascent = ours ? (own.ascent > 0 ? own.ascent : own.y) : static_cast<int>(above);
  // The limits are tested on the wide values, before the casts to int below, and the refusal
  // clamps them so that its message cannot overflow.
  if (width > kMaxDots || height > kMaxDots || width < kMinSide || height < kMinSide)
    return RefusedFont(CellRefusal(static_cast<int>(std::min<long long>(width, INT_MAX)),
                                   static_cast<int>(std::min<long long>(height, INT_MAX))));
  // Ours keeps the pen where the set had it, and each width its advance.
  const int pen = ours ? own.origin : static_cast<int>(-left);
  // From here on, column = x - left holds for both kinds. With a library font whose leftmost box
  // starts at x = -2, left is -2 and the pen 2, so that box begins in column 0.
  if (ours) left = -pen;
  result.X = static_cast<int>(width);
  result.Y = static_cast<int>(height);
  result.KS = static_cast<int>(last + 1);
  result.codePage = own.page.value_or(CodePage::Windows1251);
  Font metrics;
  metrics.X = result.X, metrics.Y = result.Y;
  // The working Font exists to let its setters fill in the metrics; just its Metrics are copied
  // into the result.
  metrics.SetAscent(ascent);
  metrics.SetOrigin(pen);
  for (size_t g = 0; g < count; ++g) {
    const Glyph& glyph = glyphs[g];
    const int code = static_cast<int>(first) + static_cast<int>(g);
    // An advance is counted from the pen.
    if (const long long advance = glyph.advance - left - pen; advance <= 0)
      metrics.Metrics.SetZeroWidth(code);  // a mark that leaves the cursor
    else
      metrics.SetWidth(code, static_cast<int>(std::min<long long>(advance, width)));
    // Counts lit dots that fall outside the cell. They are reported with the result and do not
    // cause a refusal.
    int dropped = 0;
    // Rows and columns counted up, and no branch on a dot inside the cell:
    // a font of random dots would mispredict half of them.
    const int w = static_cast<int>(glyph.w), h = static_cast<int>(glyph.h);
    const uint8_t* bits = bitmap.data() + glyph.offset;
    // The cursor's row is ascent - 1 in the cell: with an ascent of 7 and y = -6 the box's top
    // lands in row 0.
    const long long top = ascent - 1 + glyph.y, firstColumn = glyph.x - left;
    // A cell computed from the boxes contains each of them, so the slower loop serves our own
    // headers, where the comment may state a cell smaller than a box.
    const bool inside =
        top >= 0 && top + h <= height && firstColumn >= 0 && firstColumn + w <= width;
    auto& cell = result.glyphs[code];
    // Runs on across rows without a reset, because a row may start in mid-byte. In a box 5 wide
    // the second row starts at bit 5 of byte 0, reached by a shift of 7 - 5 = 2.
    int at = 0;
    for (int yy = 0; yy < h; ++yy) {
      const long long row = top + yy;
      if (inside) {
        for (int xx = 0; xx < w; ++xx, ++at)
          cell[firstColumn + xx][row] = bits[at >> 3] >> (7 - (at & 7)) & 1;
        continue;
      }
      // Here at must advance for dropped dots as well, or the rest of the glyph would shift.
      for (int xx = 0; xx < w; ++xx, ++at) {
        const uint8_t dot = bits[at >> 3] >> (7 - (at & 7)) & 1;
        const long long column = firstColumn + xx;
        if (column < 0 || column >= width || row < 0 || row >= height)
          dropped += dot;
        else
          cell[column][row] = dot;
      }
    }
    result.droppedDots += dropped;
  }
  result.metrics = metrics.Metrics;
  result.accepted = true;
  return result;
}

// The three vectors run in parallel, one entry per staged glyph; total is the byte count of all
// the bitmaps and the offset the next glyph would get.
struct GfxBitmaps {
  std::vector<StagedGlyph> staged;
  std::vector<int> offsets;
  std::vector<std::vector<uint8_t>> bitmaps;
  int total = 0;
};

// Each glyph's bitmap is its ink box, row by row, padded to a whole byte.
GfxBitmaps PackGlyphs(const Font& font, CodeRange codes) {
  GfxBitmaps out;
  out.staged = StageGlyphs(font, codes, GlyphKeys::Codes);
  out.offsets.resize(out.staged.size());
  out.bitmaps.resize(out.staged.size());
  for (size_t i = 0; i < out.staged.size(); ++i) {
    const InkBox& ink = out.staged[i].ink;
    std::vector<uint8_t>& bytes = out.bitmaps[i];
    // Taken before total grows, so a glyph's offset is the sum of the sizes before it. A glyph
    // without ink adds no bytes and shares its offset with the next one.
    out.offsets[i] = out.total;
    // Filled with zeros, so that the loop has just the lit dots to set and the padding bits stay
    // clear.
    bytes.assign(static_cast<size_t>((ink.width * ink.height + 7) / 8), 0);
    int bit = 0;
    for (int row = ink.top; row < ink.top + ink.height; ++row) {
      // After the shift bit 0 is the leftmost ink column, and each further shift moves one column
      // right. In a box 3 wide the second row starts at bit 3, mask 0x80 >> 3 = 0x10.
      DotMatrix::Column rest = out.staged[i].rows[row] >> ink.left;
      for (int column = 0; column < ink.width; ++column, ++bit, rest >>= 1)
        if (rest & 1) bytes[bit / 8] |= static_cast<uint8_t>(0x80 >> (bit % 8));
    }
    out.total += static_cast<int>(bytes.size());
  }
  return out;
}

// GFXglyph's bitmapOffset is 16 bits: past it a C++ build refuses the
// narrowing and a C build wraps to another glyph's bytes.
constexpr int kMaxGfxOffset = 0xFFFF;

}  // namespace

// Names the first glyph whose start does not fit, or returns an empty string when all do. Where a
// glyph ends is not tested, since the format stores just its start. Without a range the whole set
// is measured.
std::string GfxUnfit(const Font& font, std::optional<CodeRange> range) {
  const GfxBitmaps packed = PackGlyphs(font, range.value_or(WholeSet(font)));
  for (size_t i = 0; i < packed.staged.size(); ++i)
    if (packed.offsets[i] > kMaxGfxOffset)
      return InLanguage("глиф ", "glyph ") + CodeTitle(packed.staged[i].code, false, font.Codes) +
             InLanguage(" начинается дальше 65535 байт растров GFX (bitmapOffset в 16 бит)",
                        " starts past the 65535 bytes of bitmaps a GFX font reaches (a "
                        "16-bit bitmapOffset)");
  return {};
}

std::string GfxUnfit(const Font& font, const OutputOptions& options) {
  return GfxUnfit(font, options.range);
}

// Offsets are written as packed, with no test of their size here; GfxUnfit answers that question
// for the same font and range.
std::string WriteGfxFont(const Font& font, const std::string& name, const std::string& program,
                         bool utf8Comments, std::optional<CodeRange> range) {
  const CodeRange codes = range.value_or(WholeSet(font));
  constexpr int kBytesPerLine = 12;
  const std::string x = std::to_string(font.X);
  const std::string y = std::to_string(font.Y);

  const GfxBitmaps packed = PackGlyphs(font, codes);
  const std::vector<StagedGlyph>& staged = packed.staged;
  const std::vector<int>& offsets = packed.offsets;
  const std::vector<std::vector<uint8_t>>& bitmaps = packed.bitmaps;
  const int total = packed.total;

  std::string out;
  // An estimate to save reallocations: a byte is printed as " 0xNN," in six characters, and each
  // code gets room for its glyph line and comments.
  out.reserve(600 + static_cast<size_t>(font.KS) * 60 + static_cast<size_t>(total) * 6);
  // A baseline of the set's own is told, so that the header reads back
  // into the very set: the boxes alone do not say where it is.
  const std::string baseline =
      font.Metrics.Ascent > 0 ? ", " + std::to_string(font.Ascent()) + " rows above the baseline"
                              : std::string();
  out += "// " + x + "x" + y + " dots" + baseline + PenColumnNote(font) + ", " +
         GlyphCountTitle(font, range) + "; glyph n stands for character code n (" +
         CodePageTitle(font.Codes) + ").\n";
  out += "// An Adafruit GFX font: select it with setFont(&" + name + ").\n";
  out += OneCopyNote(name, "// ") + "\n";
  out += "// Written by " + program + ".\n";
  const std::string guard = IncludeGuard(name, "_GFX");
  out += "#pragma once\n#ifndef " + guard + "\n#define " + guard + "\n";
  out += "#include <Adafruit_GFX.h>\n";
  out += FirmwarePrelude(true) + "\n";
  // Extern in C++ too, so that each table is one definition for the program.
  auto table = [&](const std::string& type, const std::string& array) {
    return "RASTRION_EXTERN const " + type + " " + array + " PROGMEM RASTRION_SHARED = {";
  };

  const int glyphCount = codes.Count();
  // The declared sizes have to match the definitions below, hence at least 1 byte for a set
  // without ink, which gets a single 0x00.
  out += DeclarationsOnly(name, "extern const uint8_t " + name + "Bitmaps[" +
                                    std::to_string(std::max(total, 1)) +
                                    "] PROGMEM;\nextern const GFXglyph " + name + "Glyphs[" +
                                    std::to_string(glyphCount) +
                                    "] PROGMEM;\nextern const GFXfont " + name + " PROGMEM;\n");
  out += table("uint8_t", name + "Bitmaps[]") + "\n";
  // Counts bytes across all glyphs, so the comma is left out after the table's last byte even when
  // glyphs without ink follow it. k restarts with each glyph, which therefore begins on a line of
  // its own.
  int written = 0;
  for (size_t i = 0; i < staged.size(); ++i) {
    const std::vector<uint8_t>& bytes = bitmaps[i];
    out += "  // " + CodeTitle(staged[i].code, utf8Comments, font.Codes) + "\n";
    const int count = static_cast<int>(bytes.size());
    for (int k = 0; k < count; ++k, ++written) {
      out += k % kBytesPerLine == 0 ? "  " : " ";
      out += Hex2(bytes[static_cast<size_t>(k)]);
      if (written < total - 1) out += ",";
      if (k % kBytesPerLine == kBytesPerLine - 1 || k == count - 1) out += "\n";
    }
  }
  // A set without ink still needs an array of one byte: C has no empty one.
  if (total == 0) out += "  0x00\n";
  out += "};\n\n";

  // The GFX baseline is under the cursor's row 0: cell row r lands at
  // r + 1 - A, so with no descent the bottom row is on the cursor's line.
  out += table("GFXglyph", name + "Glyphs[]") + "\n";
  for (size_t i = 0; i < staged.size(); ++i) {
    const StagedGlyph& glyph = staged[i];
    const InkBox& ink = glyph.ink;
    // Without ink there is no box to place, so both offsets are written as 0 and the advance alone
    // carries the glyph.
    const bool empty = ink.width == 0;
    // The last number is the box's top seen from the cursor's row. A box 7 high with
    // baselineOffset 0 gets -(0 + 7 - 1) = -6, which ReadGfx turns back into row 0 for an ascent
    // of 7.
    out += "  {" + std::to_string(offsets[i]) + ", " + std::to_string(ink.width) + ", " +
           std::to_string(ink.height) + ", " + std::to_string(glyph.advance) + ", " +
           std::to_string(empty ? 0 : glyph.penOffset) + ", " +
           std::to_string(empty ? 0 : -(glyph.baselineOffset + ink.height - 1)) + "}";
    // The last entry gets a space in place of its comma, which keeps the trailing comments
    // aligned.
    out += glyph.code == codes.last ? "  " : ", ";
    out += "// " + CodeTitle(glyph.code, utf8Comments, font.Codes) + "\n";
  }
  out += "};\n\n";

  // The line step is one row more than the cell, so a 16-row font advances by 17 and lines do not
  // touch.
  out += table("GFXfont", name) + "(uint8_t *)" + name + "Bitmaps, (GFXglyph *)" + name +
         "Glyphs, " + std::to_string(codes.first) + ", " + std::to_string(codes.last) + ", " +
         std::to_string(font.Y + 1) + "};\n";
  // Closes the conditional around the tables, not the include guard: the text functions that
  // follow stay inside the guard, which ends last.
  out += "#endif\n";
  out += Utf8TextFunctions(font, name);
  out += "\n#endif /* " + guard + " */\n";
  return out;
}

std::string WriteGfxFont(const Font& font, const OutputOptions& options) {
  return WriteGfxFont(font, options.name, options.program, options.utf8Comments, options.range);
}

// A cheap search for marker words anywhere in the text, comments included, so a match does not
// promise that ReadCFont will accept it.
bool LooksLikeCFont(std::string_view text) {
  return text.find("GFXfont") != std::string_view::npos || LooksLikeLvglFont(text) ||
         text.find("U8G2_FONT_SECTION") != std::string_view::npos ||
         text.find("U8X8_FONT_SECTION") != std::string_view::npos ||
         text.find("_BYTES_PER_GLYPH") != std::string_view::npos ||
         text.find("fontType_t") != std::string_view::npos ||
         text.find("MD_MAX72XX") != std::string_view::npos;
}

// The order of the attempts decides which font is read when a text holds several kinds: LVGL, u8g2
// or u8x8, GFXfont, our C array, then MAX7219. The first match returns its reader's answer, even a
// refusal, and later kinds are not tried.
FontImport ReadCFont(std::string_view text, const CFontOptions& options) {
  if (LooksLikeLvglFont(text)) return ReadLvglFont(text, options);
  const ImportCodes* codes = options.codes;
  const CSource source = ReadCSource(text, "GFXfont", "_BYTES_PER_GLYPH");
  if (source.tooLong)
    return RefusedFont(
        InLanguage("файл слишком велик для шрифта", "the file is too large for a font"));
  // The definition of a GFXfont: its name, then an initializer before any ';'
  // (a declaration has none, a pointer is no font). The identifiers after
  // one GFXfont end where those after any GFXfont among them end: a look
  // that fails goes on from there, one pass over the tokens.
  const std::vector<CToken>& tokens = source.tokens;
  // A u8g2 or u8x8 font: the definition whose section follows its name.
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    // The section name must be followed by a parenthesis, so a bare mention of it is passed over.
    const bool u8g2 = tokens[i].text == "U8G2_FONT_SECTION";
    if ((u8g2 || tokens[i].text == "U8X8_FONT_SECTION") && TokenIs(tokens, i + 1, "("))
      return u8g2 ? ReadU8g2Font(source, text, i, codes) : ReadU8x8Font(source, text, i, codes);
  }
  for (size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i].text != "GFXfont" || tokens[i + 1].kind != CToken::Kind::Identifier) continue;
    // Skips words such as PROGMEM between the name and the '='. "GFXfont A PROGMEM = {" is read,
    // while "GFXfont A;" stops at the ';' and the search goes on.
    size_t j = i + 2;
    while (j < tokens.size() && tokens[j].kind == CToken::Kind::Identifier) ++j;
    if (TokenIs(tokens, j, "=")) return ReadGfx(source, text, i);
    // The loop's own increment then lands on j, the token that ended the run of identifiers.
    i = j - 1;
  }
  // The suffix is 16 characters long, so FOO_BYTES_PER_GLYPH yields the name FOO, from which the
  // array reader works.
  for (const CDefine& defined : source.defines)
    if (defined.name.ends_with("_BYTES_PER_GLYPH"))
      return ReadCArrayFont(source, text, defined.name.substr(0, defined.name.size() - 16));
  // An empty optional means there is no such table, and the search falls through to the reasons
  // for refusal.
  if (std::optional<FontImport> table = ReadMax7219Font(source, text)) return std::move(*table);
  // Reported after every reader has found nothing, so a font in a skipped branch does not hide one
  // that a compiler would keep.
  if (!source.skippedMark.empty())
    return RefusedFont(
        AtLine(LineOf(text, source.skippedMark),
               InLanguage("шрифт в ветви #if, которую компилятор пропускает",
                          "the font is in a branch of #if that a compiler leaves out")));
  return RefusedFont(
      NotAFont(InLanguage("нет ни GFXfont, ни NAME_BYTES_PER_GLYPH, ни таблицы MD_MAX72XX",
                          "neither a GFXfont, a NAME_BYTES_PER_GLYPH nor an MD_MAX72XX table")));
}
