/*
 * Turns a font's glyphs into C text: tables of bytes as a header or a .c source, or only the
 * extern declarations that go with such a source. The functions that take OutputOptions unpack
 * them for WriteCArray and WriteCArrayDeclarations, which share the prelude, the size macros and
 * the include guard so that their outputs agree. Order matters in the text written: the macros
 * come before the tables that use them, and in a header the lookup functions come last, after the
 * tables they read. A Unicode set ignores a code range and gets a table of characters with a
 * binary search; other sets are indexed by code. Names are put into the text as given, the checks
 * for them being separate functions.
 */
#include "formats/c_array.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "model/byte_layout.h"
#include "model/glyph_stage.h"
#include "text/char_list.h"
#include "text/cp1251.h"
#include "text/language.h"
#include "text/reader_text.h"

namespace {

// ASCII only, whatever the locale: a byte of a UTF-8 letter is not a letter here, as "_" is.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Words for the layout, so the reader of the header need not know the
// letters; two comment lines.
std::string LayoutInWords(const Font& font) {
  // The text is wrapped for the comment at the top of the file, so its line break carries the
  // indent of three blanks with it.
  const LayoutMode& mode = font.Layout;
  const bool rows = mode.orientation == Orientation::V;
  std::string words = rows ? "a byte per row, left dot first" : "a byte per column, top dot first";
  // Over 8 dots one byte cannot hold a row or column. A row 12 dots wide is stored as the left 8
  // dots of all rows, then the other 4 of all rows.
  if ((rows ? font.X : font.Y) > 8)
    words += rows ? ", first the left 8 dots of every row, then the rest of every row"
                  : ", first the top 8 dots of every column, then the rest of every column";
  words += mode.byteOrder == ByteOrder::L ? ";\n   bytes in natural order"
                                          : ";\n   the glyph's byte sequence reversed";
  words +=
      mode.bitOrder == BitOrder::S ? "; first dot in bit 7 (0x80)" : "; first dot in bit 0 (0x01)";
  return words;
}

}  // namespace

// Tests the spelling and the keywords only. A name that C reserves or that the output already uses
// passes here and is caught by CNameClash.
bool IsCIdentifier(std::string_view name) {
  if (name.empty() || !IsLetter(name[0])) return false;
  for (char c : name)
    if (!IsLetter(c) && !IsDigit(c)) return false;
  return !IsCKeyword(name);
}

// The end of a sentence whose subject is the name, or nullopt when nothing stands against it.
std::optional<std::string> CNameClash(std::string_view name) {
  // Catches "__x" and "_Font" but not "_font", which C reserves at file scope alone.
  if (name.size() >= 2 && name[0] == '_' && (name[1] == '_' || (name[1] >= 'A' && name[1] <= 'Z')))
    return "is reserved by C";
  // What the files write or include besides the name itself.
  static constexpr std::string_view kTaken[] = {
      "PROGMEM", "GFXfont",  "GFXglyph",  "pgm_read_byte", "pgm_read_word", "pgm_read_pointer",
      "uint8_t", "uint16_t", "uint32_t",  "uint64_t",      "int8_t",        "int16_t",
      "int32_t", "int64_t",  "uintptr_t", "intptr_t",      "size_t",        "ptrdiff_t",
      "NULL",    "bool",     "true",      "false",         "offsetof",      "main"};
  if (std::find(std::begin(kTaken), std::end(kTaken), name) != std::end(kTaken))
    return "is already taken in the generated file or its headers";
  return std::nullopt;
}

// Makes an identifier of any path, an empty one included: "fonts/8x16.bold.bdf" loses its
// directory and last extension, becomes "8x16_bold", and is then "font_8x16_bold" because of the
// leading digit.
std::string CIdentifierOfFileName(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = base.find_last_of('.');
  if (dot != std::string_view::npos) base = base.substr(0, dot);
  std::string name;
  // Byte by byte, so a UTF-8 letter of two bytes becomes two underscores.
  for (char c : base) name.push_back(IsLetter(c) || IsDigit(c) ? c : '_');
  // A leading "_" would make a name that C reserves at file scope.
  if (name.empty()) return "font";
  if (IsDigit(name[0]) || name[0] == '_') name = "font_" + name;
  // "int" becomes "int_font" and "main" becomes "main_font".
  if (IsCKeyword(name) || CNameClash(name)) name += "_font";
  return name;
}

// A source needs only PROGMEM, empty outside AVR. A header also gets what lets several files
// include its tables: inline variables in C++17, weak symbols for GNU compilers otherwise, and
// extern in older C++, where a const at file scope would be private to each file. RASTRION_WORD
// reads a 16-bit entry from flash on AVR and from plain memory elsewhere.
std::string FirmwarePrelude(bool header) {
  std::string out =
      "#ifdef __AVR__\n#include <avr/pgmspace.h>\n#endif\n#ifndef PROGMEM\n#define "
      "PROGMEM\n#endif\n";
  // Each macro on its own, so that a file may define any of them first.
  if (header)
    out +=
        "#if defined(__cplusplus) && __cplusplus >= 201703L && !defined(RASTRION_INLINE)\n"
        "#define RASTRION_INLINE 1\n#endif\n"
        "#ifndef RASTRION_SHARED\n#if defined(__GNUC__)\n"
        "#define RASTRION_SHARED __attribute__((weak))\n#else\n#define RASTRION_SHARED\n#endif\n"
        "#endif\n"
        "#ifndef RASTRION_EXTERN\n#if defined(RASTRION_INLINE)\n#define RASTRION_EXTERN inline\n"
        "#elif defined(__cplusplus)\n#define RASTRION_EXTERN extern\n#else\n"
        "#define RASTRION_EXTERN\n#endif\n#endif\n"
        "#ifndef RASTRION_WORD\n#ifdef __AVR__\n#define RASTRION_WORD(p) pgm_read_word(p)\n#else\n"
        "#define RASTRION_WORD(p) (*(p))\n#endif\n#endif\n";
  return out;
}

// The prefix goes before each line, so the note can be set into comments of different indent;
// opening and closing the comment is left to the caller.
std::string OneCopyNote(const std::string& name, const std::string& linePrefix) {
  const std::string& p = linePrefix;
  return p + "Any number of source files may include this header. In C++17 the tables\n" + p +
         "are in flash once by themselves; in C and older C++ once a file, unless every\n" + p +
         "file but one has #define " + name + "_DECLARE_ONLY before its #include (or the\n" + p +
         "build drops unused data: -fdata-sections -Wl,--gc-sections, as Arduino's does).";
}

// Leaves an #if open in its #else branch: the caller writes the tables next and then has to close
// it with #endif. With inline variables the _DECLARE_ONLY macro has no effect, since there the
// tables are one definition anyway.
std::string DeclarationsOnly(const std::string& name, const std::string& declarations) {
  return "#if defined(" + name + "_DECLARE_ONLY) && !defined(RASTRION_INLINE)\n" + declarations +
         "#else\n";
}

// Writes C functions that turn UTF-8 into the font's codes, by way of a table of the characters of
// codes 128 to 255.
std::string Utf8TextFunctions(const Font& font, const std::string& name) {
  // Only a page with characters above ASCII needs them.
  if (font.KS <= 128 || font.Codes == CodePage::UsAscii || font.Codes == CodePage::None) return {};
  const std::string& n = name;
  std::string out;
  out += "\n/* " + n + "_text(\"...\"): UTF-8 text in the font's codes (" +
         CodePageTitle(font.Codes) + "), for\n";
  out += "   print(); at most " + n + "_TEXT_MAX bytes, the rest cut off. A character the\n";
  out += "   font has no code for becomes '?'. " + n + "_text_to(out, size, text) writes into\n";
  out += "   a buffer of yours instead. */\n";
  out += "#ifndef " + n + "_TEXT_MAX\n#define " + n + "_TEXT_MAX 64\n#endif\n";
  out += "static const unsigned short " + n + "_unicode[128] PROGMEM = {";
  for (int code = 128; code < 256; ++code) {
    // A code without a character is written as 0. The search never matches it, because characters
    // below 0x80 have returned before the loop.
    const char32_t character = CodeToUnicode(font.Codes, code).value_or(0);
    out += (code % 8 == 0 ? "\n  " : " ") + std::to_string(static_cast<unsigned>(character)) +
           (code == 255 ? "" : ",");
  }
  out += "};\n";
  // In CP1251 the letter U+0410 is entry 64 of the table, so the result is 128 + 64 = 192.
  out += "static inline unsigned " + n + "_code_of(unsigned long c) {\n";
  out += "  unsigned i;\n  if (c < 0x80) return (unsigned)c;\n  for (i = 0; i < 128; ++i)\n";
  out += "    if ((unsigned long)RASTRION_WORD(&" + n + "_unicode[i]) == c) return 128 + i;\n";
  out += "  return '?';\n}\n";
  out += "static inline char *" + n + "_text_to(char *out, unsigned size, const char *text) {\n";
  out += "  const unsigned char *p = (const unsigned char *)text;\n  unsigned n = 0;\n";
  // The condition n + 1 < size keeps a byte for the closing zero; with size 0 not even that is
  // written.
  out += "  if (size == 0) return out;\n  while (*p && n + 1 < size) {\n";
  out += "    unsigned long c = *p++;\n";
  out += "    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;\n";
  // A byte from 0x80 to 0xBF at the start of a character becomes U+FFFD, which ends as "?" unless
  // the font has it. The mask on the next line must leave that value whole, hence 0xFFFF when no
  // bytes follow.
  out += "    if (c >= 0x80 && more == 0) c = 0xFFFD; /* not a lead byte */\n";
  out += "    c &= more == 3 ? 0x07 : more == 2 ? 0x0F : more == 1 ? 0x1F : 0xFFFF;\n";
  // For D0 90: D0 masked with 0x1F is 0x10, shifted by six 0x400, and with the low six bits of 90
  // it is 0x410. The closing zero of the text is no continuation byte, so a character cut off at
  // the end stops the loop there.
  out += "    for (; more > 0 && (*p & 0xC0) == 0x80; --more) c = c << 6 | (*p++ & 0x3F);\n";
  out += "    if (more > 0) c = 0xFFFD; /* cut short */\n";
  out += "    out[n++] = (char)" + n + "_code_of(c);\n  }\n  out[n] = '\\0';\n  return out;\n}\n";
  // The result is in a static buffer that the next call overwrites, so two results cannot be used
  // in one expression.
  out += "static inline const char *" + n + "_text(const char *text) {\n";
  out += "  static char buffer[" + n + "_TEXT_MAX + 1];\n";
  out += "  return " + n + "_text_to(buffer, sizeof buffer, text);\n}\n";
  return out;
}

// The header with the tables and the header with declarations both pass an empty kind and so share
// a guard: in one source file whichever comes first is used.
std::string IncludeGuard(const std::string& name, const std::string& kind) {
  return "RASTRION_" + UpperCase(name) + kind + "_H";
}

// A range of 192 to 255 reads "64 glyphs (codes 192..255)".
std::string GlyphCountTitle(const Font& font, std::optional<CodeRange> range) {
  const CodeRange codes = range.value_or(WholeSet(font));
  std::string title = std::to_string(codes.Count()) + " glyphs";
  if (range)
    title += " (codes " + std::to_string(codes.first) + ".." + std::to_string(codes.last) + ")";
  return title;
}

namespace {

// The sizes of a C array as #defines, the same in its source and its header.
std::string CArrayDefines(const Font& font, const std::string& name,
                          std::optional<CodeRange> range) {
  // For codes 32 to 126 and glyphs of 16 bytes, _FIRST is 32 and _COUNT 95, and code 65 begins at
  // (65 - 32) * 16 = 528.
  const CodeRange codes = range.value_or(WholeSet(font));
  const int n = GlyphByteCount(font.X, font.Y, font.Layout.orientation);
  std::string out;
  out += "#define " + name + "_WIDTH " + std::to_string(font.X) + "\n";
  out += "#define " + name + "_HEIGHT " + std::to_string(font.Y) + "\n";
  // A range's first code: glyph c is at (c - name_FIRST) * name_BYTES_PER_GLYPH.
  if (range) out += "#define " + name + "_FIRST " + std::to_string(codes.first) + "\n";
  out += "#define " + name + "_COUNT " + std::to_string(codes.Count()) + "\n";
  out += "#define " + name + "_BYTES_PER_GLYPH " + std::to_string(n) + "\n";
  if (font.HasMetrics())
    out += "/* Rows above the baseline; each glyph's advance is in " + name + "_widths. */\n" +
           "#define " + name + "_BASELINE " + std::to_string(font.Ascent()) + "\n";
  return out;
}

// The glyphs' advances, perLine a line. A function of its own: within
// WriteCArray this loop made the glyphs' loop 7% slower.
std::string WidthLines(const Font& font, CodeRange codes, int perLine) {
  std::string out;
  for (const StagedGlyph& glyph : StageGlyphs(font, codes, GlyphKeys::Codes)) {
    // Counted from the range's start, not from code 0: with 16 a line and a range from 32, code 48
    // opens the second line.
    const int k = glyph.code - codes.first;
    out += k % perLine == 0 ? "  " : " ";
    out += std::to_string(glyph.advance);
    if (glyph.code != codes.last) out += ",";
    if (k % perLine == perLine - 1 || glyph.code == codes.last) out += "\n";
  }
  return out;
}

// A Unicode set's characters, glyph by glyph: the table NAME_glyph searches.
std::string CharLines(const Font& font) {
  std::string out;
  // The first two characters of the code point's name are cut and 0x is put in their place. The
  // characters are written in the font's order, and the search in GlyphFinder needs that order to
  // be ascending.
  for (int g = 0; g < font.KS; ++g)
    out += (g % 8 == 0 ? "  0x" : " 0x") + CodePointName(font.Chars[g]).substr(2) +
           (g + 1 == font.KS ? "\n" : (g % 8 == 7 ? ",\n" : ","));
  return out;
}

// NAME_glyph(c), for a Unicode set; after NAME_CHARS is declared.
std::string GlyphFinder(const std::string& n) {
  // The function written is a binary search over low up to but not including high. Among 0x20,
  // 0x41 and 0x410, a search for 0x410 looks at index 1, moves low to 2 and finds it there. It
  // uses uint32_t, so the text before it has to include stdint.h.
  const std::string chars = n + "_CHARS";
  return "\n/* " + n + "_glyph(c): the glyph of character c, its index in " + n + " and " + chars +
         ",\n   or -1 when the font lacks it. */\nstatic inline int " + n +
         "_glyph(uint32_t codepoint) {\n  unsigned long low = 0, high = " + n + "_COUNT;\n" +
         "  while (low < high) {\n    unsigned long middle = low + (high - low) / 2;\n" +
         "#ifdef __AVR__\n    uint32_t c = pgm_read_dword(&" + chars + "[middle]);\n#else\n" +
         "    uint32_t c = " + chars + "[middle];\n#endif\n" +
         "    if (c == codepoint) return (int)middle;\n    if (c < codepoint) low = middle + 1;\n" +
         "    else high = middle;\n  }\n  return -1;\n}\n";
}

}  // namespace

std::string WriteCArrayDeclarations(const Font& font, const std::string& name,
                                    const std::string& program, std::optional<CodeRange> range) {
  const std::string guard = IncludeGuard(name, "");
  std::string out = "/* The declarations of the array " + name +
                    " that its .c file defines. Written by " + program +
                    ".\n   On AVR the tables are in flash: read them with pgm_read_byte(). */\n";
  out += "#pragma once\n#ifndef " + guard + "\n#define " + guard + "\n";
  // A Unicode glyph is found by its character and not by a code, so the range is dropped before
  // the sizes are written; otherwise _FIRST and _COUNT would disagree with the table WriteCArray
  // makes.
  if (font.IsUnicode()) range.reset();
  out += FirmwarePrelude(false) + (font.IsUnicode() ? "#include <stdint.h>\n\n" : "\n");
  out += CArrayDefines(font, name, range) + "\n";
  out += "extern const unsigned char " + name + "[] PROGMEM;\n";
  if (font.HasMetrics()) out += "extern const unsigned char " + name + "_widths[] PROGMEM;\n";
  if (font.IsUnicode())
    out += "extern const uint32_t " + name + "_CHARS[] PROGMEM;\n" + GlyphFinder(name);
  out += "\n#endif /* " + guard + " */\n";
  return out;
}

// Builds the text from top to bottom: comment, guard, macros, sizes, tables, functions. With
// header set, the tables stand in the #else branch that DeclarationsOnly opens, and the guard and
// functions are added.
std::string WriteCArray(const Font& font, const std::string& name, bool header,
                        const std::string& program, bool utf8Comments,
                        std::optional<CodeRange> range) {
  const bool unicode = font.IsUnicode();
  if (unicode) range.reset();
  const CodeRange codes = range.value_or(WholeSet(font));
  constexpr int kBytesPerLine = 16;
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const int n = GlyphByteCount(font.X, font.Y, font.Layout.orientation);
  const std::string guard = IncludeGuard(name, "");
  // In a header each table is extern in C++ too, so that it is one
  // definition for the whole program.
  auto table = [&](const std::string& array, const std::string& type = "unsigned char") {
    // Opens a table and its brace; the caller adds the rows and "};".
    return header
               ? "RASTRION_EXTERN const " + type + " " + array + "[] PROGMEM RASTRION_SHARED = {\n"
               : "const " + type + " " + array + "[] PROGMEM = {\n";
  };
  // Both array and size are endings put after the name: "_widths" and "_COUNT" give
  // font_widths[font_COUNT] for the name font. A second macro within size has to bring its own
  // name, as the glyph table's does.
  auto declared = [&](const std::string& type, const std::string& array, const std::string& size) {
    return "extern const " + type + " " + name + array + "[" + name + size + "] PROGMEM;\n";
  };

  std::string out;
  out += "/* " + std::to_string(font.X) + "x" + std::to_string(font.Y) + " dots, " +
         GlyphCountTitle(font, range) + " of " + std::to_string(n) + " bytes each, layout " +
         LayoutLetters(font.Layout) + ":\n";
  out += "   " + LayoutInWords(font) + ".\n";
  out += unicode ? "   Glyph n stands for the character " + name + "_CHARS[n] (Unicode); " + name +
                       "_glyph(c)\n   finds it. Written by " + program + "."
                 : "   Glyph n stands for character code n (" +
                       std::string(CodePageTitle(font.Codes)) + "). Written by " + program + ".";
  out += "\n   On AVR the tables are in flash: read them with pgm_read_byte().";
  if (header) out += "\n" + OneCopyNote(name, "   ");
  out += " */\n";
  if (header) out += "#pragma once\n#ifndef " + guard + "\n#define " + guard + "\n";
  out += FirmwarePrelude(header);
  if (unicode) out += "#include <stdint.h>\n";
  out += "\n";
  out += CArrayDefines(font, name, range);
  const bool metrics = font.HasMetrics();
  out += "\n";
  if (header)
    out += DeclarationsOnly(name,
                            declared("unsigned char", "", "_COUNT * " + name + "_BYTES_PER_GLYPH") +
                                (metrics ? declared("unsigned char", "_widths", "_COUNT") : "") +
                                (unicode ? declared("uint32_t", "_CHARS", "_COUNT") : ""));
  out += table(name);

  // The glyphs go straight into one buffer sized for the longest possible
  // text: a string a byte made this writer nine times slower than the HEX one.
  // A title line is at most 5 + 14 + 4 bytes, a byte at most "  0xFF,\n" (8).
  constexpr size_t kTitleMost = 32;
  // Nothing below checks for the end of the buffer, so a longer title or a longer form of a byte
  // needs these two raised. For 256 glyphs of 16 bytes they give 256 * (32 + 128) = 40960 bytes.
  constexpr size_t kByteMost = 8;
  const size_t head = out.size();
  out.resize(head + static_cast<size_t>(codes.Count()) *
                        (kTitleMost + kByteMost * static_cast<size_t>(n)));
  // Taken only after the resize, which may move the text; out must not grow again until the loop
  // is done with p.
  char* p = out.data() + head;
  auto put = [&p](std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    p += text.size();
  };
  GlyphByteArray bytes{};
  for (int g = codes.first; g <= codes.last; ++g) {
    GlyphBytesTo(font.OutputDots(g), font.X, font.Y, font.Layout, bytes);
    put("  /* ");
    put(unicode ? GlyphTitle(g, font.Chars[g], utf8Comments)
                : CodeTitle(g, utf8Comments, font.Codes));
    put(" */\n");
    for (int k = 0; k < n; ++k) {
      // The first byte of a line gets a second blank, which makes the indent of two.
      if (k % kBytesPerLine == 0) *p++ = ' ';
      *p++ = ' ';
      *p++ = '0';
      *p++ = 'x';
      *p++ = kDigits[bytes[k] >> 4];
      *p++ = kDigits[bytes[k] & 15];
      // Last of the whole table, not of its glyph: only there is the comma left out.
      const bool last = g == codes.last && k == n - 1;
      if (!last) *p++ = ',';
      // A glyph's end breaks the line as well, so the next title starts on its own. A glyph of 24
      // bytes takes lines of 16 and 8; at 16 bytes both conditions meet and one break is written.
      if (k % kBytesPerLine == kBytesPerLine - 1 || k == n - 1) *p++ = '\n';
    }
  }
  // Cuts off the unused part of the estimate, which would otherwise stay in the text as zero
  // bytes.
  out.resize(static_cast<size_t>(p - out.data()));
  out += "};\n";
  if (metrics) {
    out += "\n" + table(name + "_widths");
    out += WidthLines(font, codes, kBytesPerLine);
    out += "};\n";
  }
  if (unicode) out += "\n" + table(name + "_CHARS", "uint32_t") + CharLines(font) + "};\n";
  // Closes the #if that DeclarationsOnly opened. The functions come after it, so a file that asks
  // for declarations only has them too.
  if (header) out += "#endif\n";
  if (header) out += unicode ? GlyphFinder(name) : Utf8TextFunctions(font, name);
  if (header) out += "\n#endif /* " + guard + " */\n";
  return out;
}

std::string WriteCArrayHeader(const Font& font, const OutputOptions& options) {
  return WriteCArray(font, options.name, true, options.program, options.utf8Comments,
                     options.range);
}

// Differs from WriteCArrayHeader in the header flag alone: no guard, no shared macros and no
// lookup functions.
std::string WriteCArraySource(const Font& font, const OutputOptions& options) {
  return WriteCArray(font, options.name, false, options.program, options.utf8Comments,
                     options.range);
}

std::string WriteCArrayDeclarations(const Font& font, const OutputOptions& options) {
  return WriteCArrayDeclarations(font, options.name, options.program, options.range);
}

// Begins with a comma so that it can be joined to a sentence, and is empty when the pen is at
// column 0.
std::string PenColumnNote(const Font& font) {
  return font.Origin() != 0 ? ", the pen at column " + std::to_string(font.Origin())
                            : std::string();
}
