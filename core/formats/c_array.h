#pragma once
// The set as C source: the bytes the HEX export writes, as one array, with its
// sizes as #defines, for firmware that is built with a C compiler rather than
// an assembler.
#include <optional>
#include <string>
#include <string_view>

#include "formats/table.h"
#include "model/bitmap_font.h"
#include "model/font.h"
#include "text/c_source.h"

// A name C and C++ both accept for the array: letters, digits and "_", not
// starting with a digit, and no keyword of either language.
bool IsCIdentifier(std::string_view name);

// Why an identifier would break the generated header or source: C reserves
// it ("__FILE__", "_Bool": "_" and a capital or a second "_"), or the file or
// what it includes already uses it (PROGMEM, GFXfont, uint8_t, ...), in
// English as the converter's other usage messages. nullopt for a free name.
std::optional<std::string> CNameClash(std::string_view name);

// The file's base name without its extension made such a name: other
// characters become "_", and a name that starts with a digit or "_", is a
// keyword or clashes (CNameClash) gets "font" added.
std::string CIdentifierOfFileName(std::string_view path);

// What a generated header or source needs before its tables: on AVR
// <avr/pgmspace.h>, so that PROGMEM puts them in flash whatever was included
// before; elsewhere PROGMEM empty; and, for a header, RASTRION_SHARED and
// RASTRION_EXTERN, which make the definition in every source file that
// includes it the same one, so that a font used from two files links: in
// C++17 an inline variable, which the linker keeps once; before it and in C
// a weak symbol with external linkage, whose copies stay in flash unless
// the build drops unused sections or the files declare it (OneCopyNote).
std::string FirmwarePrelude(bool header);
// The comment lines (each starting with linePrefix) that tell how a header's
// tables get into flash once, and the #if that keeps only their
// declarations in a file that defines name_DECLARE_ONLY (C, C++ before 17):
// DeclarationsOnly(...) + definitions + "#endif\n".
std::string OneCopyNote(const std::string& name, const std::string& linePrefix);
std::string DeclarationsOnly(const std::string& name, const std::string& declarations);
// For a set with codes above 127: NAME_text("Привет") and
// NAME_text_to(out, size, text), which turn UTF-8 text into the set's codes
// (Windows-1251) for print(), a character without a code becoming '?'; as
// static inline functions in C and C++, the table they read in flash on AVR.
// Empty for a set of codes below 128 only.
std::string Utf8TextFunctions(const Font& font, const std::string& name);
// The include guard of a generated header: "RASTRION_" and the name in
// capitals, so that it never is the guard of a library file ("FONT5X7_H").
std::string IncludeGuard(const std::string& name, const std::string& kind);
// "95 glyphs (codes 32..126)" for a range, "256 glyphs" for the whole set.
std::string GlyphCountTitle(const Font& font, std::optional<CodeRange> range);

// `const unsigned char name[]` with the bytes of glyphs 0..KS-1 under
// font.Layout, a comment line before each glyph with its code, and
// name_WIDTH, name_HEIGHT, name_COUNT and name_BYTES_PER_GLYPH. A set with
// metrics also gets name_BASELINE (the rows above the baseline) and
// `const unsigned char name_widths[]`, each glyph's advance; the glyph bytes
// are the same. A header gets an include guard. LF line ends. `program` is
// named as the writer.
// The header that comes with a C array source (header false): the same
// #defines, and the array declared extern.
std::string WriteCArrayDeclarations(const Font& font, const std::string& name,
                                    const std::string& program = "rastrion-convert",
                                    std::optional<CodeRange> range = std::nullopt);

// With range only its codes, and name_FIRST the first of them. A Unicode set
// is written whole, with `const uint32_t name_CHARS[]`, each glyph's
// character in ascending order, and (in a header, or in the declarations of
// a source) `static inline int name_glyph(uint32_t codepoint)`, which finds a
// glyph by binary search, -1 when the set lacks the character.
std::string WriteCArray(const Font& font, const std::string& name, bool header,
                        const std::string& program = "rastrion-convert", bool utf8Comments = false,
                        std::optional<CodeRange> range = std::nullopt);

// The table's entry points: the options a row is given.
std::string WriteCArrayHeader(const Font& font, const OutputOptions& options);
std::string WriteCArraySource(const Font& font, const OutputOptions& options);
std::string WriteCArrayDeclarations(const Font& font, const OutputOptions& options);
// The reading side, shared with the GFX reader (ReadCFont, gfx.h).
FontImport RefusedFont(std::string message);
// "not a font: " + what.
std::string NotAFont(std::string_view what);
// What our own writers put in their first comment: "5x7 dots", ", 6 rows
// above the baseline", ", the pen at column 2", "(CP866)". Zeros and no
// page where it does not say.
struct OwnComment {
  int x = 0, y = 0, ascent = 0, origin = 0;
  std::optional<CodePage> page;
};
OwnComment OwnCommentOf(std::string_view text);
// ", the pen at column O" for a set whose pen is not at column 0, else empty:
// the boxes alone do not say where the cell's edge is.
std::string PenColumnNote(const Font& font);
// Our C array NAME in source: NAME_WIDTH, NAME_HEIGHT, NAME_COUNT,
// NAME_BYTES_PER_GLYPH (and NAME_FIRST, NAME_BASELINE, NAME_widths[]) and
// the bytes of NAME[] in the layout its comment names.
FontImport ReadCArrayFont(const CSource& source, std::string_view text, std::string_view name);
