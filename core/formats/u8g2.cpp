/*
 * Lays a set out as the bytes of a u8g2 font and prints them as C source with a header to declare
 * it. LayOut does the main work: it encodes the glyphs, joins the information block, the records
 * up to 255, the lookup table and the records above 255, and notes which bytes each source line
 * shows. The byte, check and source functions each run it afresh and share no state; only the
 * counted size is found without building the bytes. U8g2Unfit has to be asked before writing, as
 * the writer does not look at tooLarge.
 */
#include "formats/u8g2.h"

#include <algorithm>
#include <array>
#include <bit>

#include "formats/c_array.h"
#include "model/glyph_stage.h"
#include "text/char_list.h"
#include "text/cp1251.h"
#include "text/language.h"

using u8g2_detail::Box;
using u8g2_detail::CountedRecordBytes;
using u8g2_detail::Encode;
using u8g2_detail::Encoded;
using u8g2_detail::FieldBits;
using u8g2_detail::FieldBitsOf;
using u8g2_detail::Glyph;
using u8g2_detail::Glyphs;
using u8g2_detail::GlyphsOf;

namespace {

constexpr size_t kInfoBytes = 23;
// bdfconv's block of the Unicode lookup table.
constexpr size_t kGlyphsPerEntry = 101;

// The lookup table's entries for so many glyphs above 255.
size_t TableEntries(size_t unicodeGlyphs) {
  // Division rounds down and the last block takes the rest: 201 glyphs make one entry, 250 make
  // two, with blocks of 101 and 149. Without such glyphs there is still one entry.
  return std::max<size_t>(1, unicodeGlyphs / kGlyphsPerEntry);
}

// The bytes, and the runs of them that a line of the source shows: the
// information, each glyph (with its code), and the parts between.
struct Piece {
  // Half open, to being one past the last byte. A piece has either a note or the code of a glyph;
  // the writer prints the note when there is one.
  size_t from = 0, to = 0;
  int code = -1;
  const char* note = nullptr;
};

// The pieces cover the bytes in order, without gaps or overlaps. WriteU8g2Font prints the array
// piece by piece and relies on it.
struct Layout {
  std::vector<uint8_t> bytes;
  std::vector<Piece> pieces;
  int tooLarge = -1;  // the code of a glyph whose record passes 255 bytes
};

Layout LayOut(const Font& font, bool setCodes, std::optional<CodeRange> range,
              std::optional<std::pair<int, int>> runBits = std::nullopt) {
  const Glyphs found = GlyphsOf(font, setCodes, range);
  const std::vector<Glyph>& glyphs = found.list;
  const FieldBits bits = FieldBitsOf(found);
  const Encoded encoded = Encode(found, bits, runBits);
  auto record = [&](size_t i) {
    return std::pair{encoded.records.begin() + static_cast<ptrdiff_t>(encoded.starts[i]),
                     encoded.records.begin() + static_cast<ptrdiff_t>(encoded.starts[i + 1])};
  };

  // The union starts from the first glyph's box, since starting from an empty one would pull the
  // origin in. Boxes from x 1, 3 wide, and from x -1, 2 wide, join to x -1, 5 wide.
  Box max = glyphs.empty() ? Box{} : glyphs.front().box;
  for (const Glyph& glyph : glyphs) {
    const Box& b = glyph.box;
    const int x0 = std::min(max.x, b.x), y0 = std::min(max.y, b.y);
    const int x1 = std::max(max.x + max.w, b.x + b.w), y1 = std::max(max.y + max.h, b.y + b.h);
    max = {x0, y0, x1 - x0, y1 - y0};
  }
  // A binary search, which needs the glyphs in ascending order of encoding; so does the split at
  // 255 further down.
  auto find = [&](uint32_t encoding) -> const Glyph* {
    const auto g = std::ranges::lower_bound(glyphs, encoding, {}, &Glyph::encoding);
    return g != glyphs.end() && g->encoding == encoding ? &*g : nullptr;
  };
  auto ascentOf = [](const Glyph* g) { return g ? g->box.h + g->box.y : 0; };
  // An ascent is the top of the box above the baseline, h + y. Where 'A' is missing or has none,
  // '1' stands in, and without that the value is 0. The parenthesis values fall back on those of
  // 'A' and 'g'.
  const int ascentA = ascentOf(find('A')) > 0 ? ascentOf(find('A')) : ascentOf(find('1'));
  const int descentG = find('g') ? find('g')->box.y : 0;
  const Glyph* paren = find('(');
  const int parenAscent = paren ? ascentOf(paren) : ascentA;
  const int parenDescent = paren ? paren->box.y : descentG;

  Layout layout;
  // Only the first such glyph is noted, enough for the message of U8g2Unfit; a record of exactly
  // 255 bytes still fits. The layout is finished all the same.
  for (size_t i = 0; i < glyphs.size() && layout.tooLarge < 0; ++i)
    if (encoded.starts[i + 1] - encoded.starts[i] > 255) layout.tooLarge = glyphs[i].code;
  std::vector<uint8_t>& out = layout.bytes;
  // The records, the ends and the lookup table.
  out.reserve(kInfoBytes + encoded.records.size() + 4 + 4 * TableEntries(glyphs.size()));
  layout.pieces.reserve(glyphs.size() + 4 + TableEntries(glyphs.size()));
  auto piece = [&](size_t from, int code, const char* note) {
    layout.pieces.push_back({from, out.size(), code, note});
  };
  // The glyph count, the bits of the runs and of each field, the largest
  // box, the ascents and descents, and room for the three offsets put below.
  const int count = static_cast<int>(glyphs.size() & 0xFF);
  // The count is cut to its low byte, 300 glyphs giving 44, and negative values are stored in
  // two's complement: a descent of -2 becomes 0xFE.
  for (int value :
       {count,        0,     encoded.m0, encoded.m1, bits.w, bits.h,  bits.x,   bits.y,
        bits.advance, max.w, max.h,      max.x,      max.y,  ascentA, descentG, parenAscent,
        parenDescent, 0,     0,          0,          0,      0,       0})
    out.push_back(static_cast<uint8_t>(value));
  piece(0, -1, "font information");
  // High byte first, in 16 bits: 0x0123 is stored as 01 23. The lookup table uses it for
  // characters as well as offsets.
  auto putOffset = [&](size_t at, size_t offset) {
    out[at] = static_cast<uint8_t>(offset >> 8);
    out[at + 1] = static_cast<uint8_t>(offset & 0xFF);
  };
  // Each offset is set once, before the glyph's record is appended, while out.size() is still its
  // start. Without 'A' itself the next glyph after it counts; with none from there on the offset
  // stays 0.
  bool upperA = false, lowerA = false;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    if (glyphs[i].encoding > 0xFF) continue;
    // A search for a code from 'A' (or 'a') on starts at its first glyph.
    if (!upperA && glyphs[i].encoding >= 'A') putOffset(17, out.size() - kInfoBytes), upperA = true;
    if (!lowerA && glyphs[i].encoding >= 'a') putOffset(19, out.size() - kInfoBytes), lowerA = true;
    const size_t from = out.size();
    const auto [begin, end] = record(i);
    out.insert(out.end(), begin, end);
    piece(from, glyphs[i].code, nullptr);
  }
  size_t from = out.size();
  out.push_back(0), out.push_back(0);
  piece(from, -1, "end of codes 0..255");
  putOffset(21, out.size() - kInfoBytes);
  std::vector<size_t> unicode;  // the glyphs above 255
  for (size_t i = 0; i < glyphs.size(); ++i)
    if (glyphs[i].encoding > 0xFF) unicode.push_back(i);
  const size_t entries = TableEntries(unicode.size());
  const size_t table = out.size();
  // Room is made before the records go in, since their places depend on the table's length; the
  // entries are filled once the starts are known.
  out.resize(table + 4 * entries);
  std::vector<size_t> starts;  // each glyph's first byte
  starts.reserve(unicode.size());
  // shift turns a place in encoded.records into one in out. With one block and records counted
  // from 0 it is 23 + 2 + 4 = 29; it has to be taken before the insert moves the end.
  if (!unicode.empty()) {
    // Glyphs above 255 come last, their records one run.
    const size_t shift = out.size() - encoded.starts[unicode.front()];
    for (const size_t i : unicode) starts.push_back(encoded.starts[i] + shift);
    out.insert(out.end(), record(unicode.front()).first, encoded.records.end());
  }
  // Block k starts at glyph 101 k; the last block runs to the end.
  auto blockStart = [&](size_t k) { return k < unicode.size() ? starts[k] : out.size(); };
  for (size_t k = 0; k < entries; ++k) {
    const size_t at = table + 4 * k;
    // An entry's offset counts from the previous block, the first one's from the table itself.
    // With no glyphs above 255 the block begins at the end of out, 4 bytes after the table's
    // start, so the entry is 00 04 FF FF.
    const size_t before = k == 0 ? table : blockStart((k - 1) * kGlyphsPerEntry);
    putOffset(at, blockStart(k * kGlyphsPerEntry) - before);
    const uint32_t last =
        k + 1 == entries ? 0xFFFF : glyphs[unicode[(k + 1) * kGlyphsPerEntry - 1]].encoding;
    putOffset(at + 2, last);
    // Pushed directly, because piece() would take the end of out, which is past the records by
    // now.
    layout.pieces.push_back({at, at + 4, -1,
                             entries == 1 ? "Unicode lookup table: one block"
                             : k + 1 == entries
                                 ? "Unicode lookup table: the last block"
                                 : "Unicode lookup table: bytes to the block, its last character"});
  }
  for (size_t j = 0; j < unicode.size(); ++j)
    layout.pieces.push_back({starts[j], j + 1 < unicode.size() ? starts[j + 1] : out.size(),
                             glyphs[unicode[j]].code, nullptr});
  from = out.size();
  out.push_back(0), out.push_back(0);
  piece(from, -1, "end of the font");
  return layout;
}

// A glyph's comment: its code and character, or a Unicode set's glyph and
// character.
std::string TitleOf(const Font& font, int code, bool utf8) {
  return font.IsUnicode() ? GlyphTitle(code, font.Chars[static_cast<size_t>(code)], utf8)
                          : CodeTitle(code, utf8, font.Codes);
}

// "0x1F, 0x00" onto the text, written in place: a string a byte was most
// of a large font's writing.
void AppendHexBytes(std::string& out, const std::vector<uint8_t>& bytes, size_t from, size_t to) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // An empty run has to leave here, as 6 * 0 - 2 would wrap round. For two bytes the length is 10,
  // the last comma and space being left off.
  if (from == to) return;
  const size_t at = out.size();
  out.resize(at + 6 * (to - from) - 2);
  char* p = out.data() + at;
  for (size_t i = from; i < to; ++i) {
    if (i != from) *p++ = ',', *p++ = ' ';
    *p++ = '0', *p++ = 'x', *p++ = kDigits[bytes[i] >> 4], *p++ = kDigits[bytes[i] & 15];
  }
}

}  // namespace

std::vector<uint8_t> U8g2FontBytes(const Font& font, bool setCodes, std::optional<CodeRange> range,
                                   std::optional<std::pair<int, int>> runBits) {
  return LayOut(font, setCodes, range, runBits).bytes;
}

// Has to agree with the length LayOut gives for the same run bits, so a part added there belongs
// here too. Without glyphs above 255 the frame is 23 + 2 + 4 + 2 = 31 bytes.
size_t U8g2CountedSize(const Font& font, bool setCodes, std::optional<CodeRange> range,
                       std::pair<int, int> runBits) {
  const Glyphs glyphs = GlyphsOf(font, setCodes, range);
  const size_t unicode = static_cast<size_t>(
      std::ranges::count_if(glyphs.list, [](const Glyph& g) { return g.encoding > 0xFF; }));
  // The information, the two ends and the lookup table around the glyphs.
  return kInfoBytes + 2 + 4 * TableEntries(unicode) + 2 +
         CountedRecordBytes(glyphs, FieldBitsOf(glyphs), runBits.first, runBits.second);
}

std::string U8g2Unfit(const Font& font, bool setCodes, std::optional<CodeRange> range) {
  if (font.IsUnicode() && setCodes)
    return InLanguage("набор Unicode пишется в u8g2 под своими символами: уберите --encoding codes",
                      "a Unicode set is written to u8g2 under its characters: leave out "
                      "--encoding codes");
  // Looking at the last character is enough only because Chars is in ascending order. The test
  // comes before LayOut, whose table stores characters in two bytes.
  if (font.IsUnicode() && !font.Chars.empty() && font.Chars[font.Chars.size() - 1] > 0xFFFF)
    return InLanguage("символы после U+FFFF u8g2 не хранит: в наборе есть ",
                      "characters past U+FFFF do not fit u8g2: the set has ") +
           CodePointName(*std::ranges::find_if(font.Chars, [](char32_t c) { return c > 0xFFFF; }));
  const int code = LayOut(font, setCodes, range).tooLarge;
  if (code < 0) return {};
  return InLanguage("глиф ", "glyph ") + TitleOf(font, code, false) +
         InLanguage(" не укладывается в 255 байт глифа u8g2",
                    " does not fit the 255 bytes of a u8g2 glyph");
}

std::string WriteU8g2Font(const Font& font, const std::string& name, const std::string& program,
                          bool setCodes, bool utf8Comments, std::optional<CodeRange> range) {
  const Layout layout = LayOut(font, setCodes, range);
  const std::vector<uint8_t>& bytes = layout.bytes;
  const bool unicode = font.IsUnicode();
  // A set with no code page has no characters to go under, so it is described by its codes even
  // without setCodes, and the heading then leaves out the advice on UTF-8.
  const bool byCode = !unicode && (setCodes || font.Codes == CodePage::None);
  std::string out;
  // A baseline of the set's own is told, so that the font reads back into
  // the very set: the boxes alone do not say where the cell is.
  const std::string baseline =
      font.Metrics.Ascent > 0 ? ", " + std::to_string(font.Ascent()) + " rows above the baseline"
                              : std::string();
  out += "/* " + std::to_string(font.X) + "x" + std::to_string(font.Y) + " dots" + baseline +
         PenColumnNote(font) + ", " + GlyphCountTitle(font, unicode ? std::nullopt : range) +
         ", as a u8g2 font";
  out += byCode    ? " under their codes.\n"
         : unicode ? " under their Unicode\n   characters.\n"
                   : " under the Unicode characters\n   they stand for in " +
                         std::string(CodePageTitle(font.Codes)) + ".\n";
  out += "   Select it with u8g2.setFont(" + name + ") (u8g2_SetFont(&u8g2, " + name + ") in C)";
  out += byCode ? ".\n"
                : ";\n   print UTF-8 text after u8g2.enableUTF8Print() (u8g2_DrawUTF8() in C).\n";
  out += "   Its declaration is in " + name + ".h. Written by " + program + ". */\n";
  out += "#include <stdint.h>\n\n";
  out += U8g2SectionFallback("U8G2");
  // As bdfconv: a font past 32760 bytes needs u8g2 built for large fonts.
  const bool large = bytes.size() > 32760;
  if (large) out += "#ifdef U8G2_USE_LARGE_FONTS\n";
  out += "const uint8_t " + name + "[" + std::to_string(bytes.size()) + "] U8G2_FONT_SECTION(\"" +
         name + "\") = {\n";
  // Each byte takes six characters, each line's comment about 30.
  out.reserve(out.size() + 6 * bytes.size() + 40 * layout.pieces.size() + 64);
  for (const Piece& piece : layout.pieces) {
    out += "  ";
    AppendHexBytes(out, bytes, piece.from, piece.to);
    // The last piece gets a comma too, which C allows at the end of an initializer list.
    out += ",  // ";
    if (piece.note)
      out += piece.note;
    else
      out += TitleOf(font, piece.code, utf8Comments);
    out += '\n';
  }
  out += "};\n";
  if (large) out += "#endif /* U8G2_USE_LARGE_FONTS */\n";
  return out;
}

// extern "C" lets C++ code link to the array, which is compiled as C. The array is declared
// without its length, so sizeof cannot be used on it through this header.
std::string WriteU8g2Declaration(const std::string& name, const std::string& program,
                                 const std::string& kind) {
  std::string upper = kind;
  for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  const std::string guard = IncludeGuard(name, "_" + upper);
  return "/* The " + kind + " font " + name + " of " + name + ".c. Written by " + program +
         ". */\n#pragma once\n#ifndef " + guard + "\n#define " + guard +
         "\n#include <stdint.h>\n\n#ifdef __cplusplus\nextern \"C\" {\n#endif\n\nextern const "
         "uint8_t " +
         name + "[];\n\n#ifdef __cplusplus\n}\n#endif\n\n#endif /* " + guard + " */\n";
}

// The macro's argument has to be a string literal, as the AVR form joins it to ".progmem." by
// literal concatenation; elsewhere the macro expands to nothing.
std::string U8g2SectionFallback(const std::string& prefix) {
  const std::string macro = prefix + "_FONT_SECTION";
  return "/* u8g2's own headers define the section; without them it is flash on AVR. */\n#ifndef " +
         macro + "\n#ifdef __AVR__\n#define " + macro +
         "(name) __attribute__((section(\".progmem.\" name)))\n#else\n#define " + macro +
         "(name)\n#endif\n#endif\n\n";
}

// This and the two functions after it have the signature of FormatWriter, so that a row of the
// format table can hold them. The page in the options is not passed on, as a Unicode set goes
// under its own characters.
std::string U8g2Unfit(const Font& font, const OutputOptions& options) {
  return U8g2Unfit(font, options.setCodes, options.range);
}

std::string WriteU8g2Font(const Font& font, const OutputOptions& options) {
  return WriteU8g2Font(font, options.name, options.program, options.setCodes, options.utf8Comments,
                       options.range);
}

std::string WriteU8g2Declaration(const Font&, const OutputOptions& options) {
  return WriteU8g2Declaration(options.name, options.program);
}
