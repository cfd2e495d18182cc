#pragma once
// What a bitmap font's codes stand for, as its XLFD registry and encoding
// name it ("ISO8859" "2", "KOI8" "R", "microsoft" "cp1250", "ISO10646" "1").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/code_page.h"

struct FontEncoding {
  enum class Kind : uint8_t {
    Unicode,   // the codes are Unicode values
    Page,      // the codes are those of `page`
    OwnCodes,  // the codes stand for no character set (FontSpecific)
    // A registry of no known character set (RAWIN-R, DEC-DECtech, SunOLGlyph):
    // a vendor's own codes, taken as they are.
    VendorCodes,
    Unsupported,  // a character set without a page here
  };
  Kind kind = Kind::Unsupported;
  CodePage page = CodePage::None;
  bool operator==(const FontEncoding&) const = default;
};

// In any letter case; "ISO-8859" counts as "ISO8859". A registry that
// already holds the encoding ("KOI8-R" with none) is taken whole.
FontEncoding FontEncodingOf(std::string_view registry, std::string_view encoding);

// Why a font of OwnCodes or VendorCodes keeps its codes as they are:
// "кодировка шрифта «Adobe-FontSpecific» своя", "... «RAWIN-R» программе не известна".
std::string WhyOwnCodes(const FontEncoding& encoding, std::string_view registry,
                        std::string_view encodingName);

// "ISO8859-2", "KOI8-R": the pair as the messages name it.
std::string RegistryTitle(std::string_view registry, std::string_view encoding);

// The character a code of the font stands for; nullopt when it stands for
// none (beyond the page, a surrogate, or a font of its own codes).
std::optional<char32_t> FontCodeToUnicode(const FontEncoding& encoding, uint32_t code);
