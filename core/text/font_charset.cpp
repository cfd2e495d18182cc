#include "text/font_charset.h"

#include <array>

#include "text/language.h"

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

struct NamedPage {
  std::string_view name;  // registry-encoding, lower case
  CodePage page;
};

// The names X fonts and their converters give the pages, as libfontenc's
// encodings and aliases spell them, and the short forms fonts carry.
constexpr std::array kNamedPages = {
    NamedPage{"iso8859-1", CodePage::Iso8859_1},
    NamedPage{"iso8859-2", CodePage::Iso8859_2},
    NamedPage{"iso8859-3", CodePage::Iso8859_3},
    NamedPage{"iso8859-4", CodePage::Iso8859_4},
    NamedPage{"iso8859-5", CodePage::Iso8859_5},
    NamedPage{"iso8859-7", CodePage::Iso8859_7},
    NamedPage{"iso8859-8", CodePage::Iso8859_8},
    NamedPage{"iso8859-9", CodePage::Iso8859_9},
    NamedPage{"iso8859-10", CodePage::Iso8859_10},
    NamedPage{"iso8859-11", CodePage::Iso8859_11},
    NamedPage{"iso8859-13", CodePage::Iso8859_13},
    NamedPage{"iso8859-14", CodePage::Iso8859_14},
    NamedPage{"iso8859-15", CodePage::Iso8859_15},
    NamedPage{"iso8859-16", CodePage::Iso8859_16},
    NamedPage{"koi8-r", CodePage::Koi8R},
    NamedPage{"koi8-u", CodePage::Koi8U},
    NamedPage{"microsoft-cp1250", CodePage::Windows1250},
    NamedPage{"microsoft-cp1251", CodePage::Windows1251},
    NamedPage{"microsoft-cp1252", CodePage::Windows1252},
    NamedPage{"microsoft-ansi", CodePage::Windows1252},
    NamedPage{"microsoft-cp1253", CodePage::Windows1253},
    NamedPage{"microsoft-cp1254", CodePage::Windows1254},
    NamedPage{"microsoft-cp1257", CodePage::Windows1257},
    NamedPage{"cp1250", CodePage::Windows1250},
    NamedPage{"cp1251", CodePage::Windows1251},
    NamedPage{"cp1252", CodePage::Windows1252},
    NamedPage{"cp1253", CodePage::Windows1253},
    NamedPage{"cp1254", CodePage::Windows1254},
    NamedPage{"cp1257", CodePage::Windows1257},
    NamedPage{"windows-1250", CodePage::Windows1250},
    NamedPage{"windows-1251", CodePage::Windows1251},
    NamedPage{"windows-1252", CodePage::Windows1252},
    NamedPage{"windows-1253", CodePage::Windows1253},
    NamedPage{"windows-1254", CodePage::Windows1254},
    NamedPage{"windows-1257", CodePage::Windows1257},
    NamedPage{"ibm-cp866", CodePage::Cp866},
    NamedPage{"ibm-cp437", CodePage::Cp437},
    NamedPage{"ibm-cp850", CodePage::Cp850},
    NamedPage{"ibm-cp852", CodePage::Cp852},
    NamedPage{"ibm-866", CodePage::Cp866},
    NamedPage{"ibm-437", CodePage::Cp437},
    NamedPage{"ibm-850", CodePage::Cp850},
    NamedPage{"ibm-852", CodePage::Cp852},
    NamedPage{"cp866", CodePage::Cp866},
    NamedPage{"cp437", CodePage::Cp437},
    NamedPage{"cp850", CodePage::Cp850},
    NamedPage{"cp852", CodePage::Cp852},
    // libfontenc takes these for ISO 8859-11, which differs by 0xA0 alone.
    NamedPage{"tis620-0", CodePage::Tis620},
    NamedPage{"tis620.2529-1", CodePage::Tis620},
    NamedPage{"tis620.2533-0", CodePage::Tis620},
    NamedPage{"tis620.2533-1", CodePage::Tis620},
    NamedPage{"tis-620", CodePage::Tis620},
    NamedPage{"paratype-pt154", CodePage::Pt154},
    NamedPage{"pt154", CodePage::Pt154},
    NamedPage{"ptcp154", CodePage::Pt154},
    NamedPage{"us-ascii", CodePage::UsAscii},
    NamedPage{"ascii-0", CodePage::UsAscii},
    NamedPage{"iso646.1991-irv", CodePage::UsAscii},
};

// The registries of the standards bodies and of the makers whose character
// sets are published: a set of theirs without a page here is refused, as
// its codes do mean characters. Any other registry is a vendor's own.
// The registries of the standards bodies and of the makers whose character
// sets are published, each followed by a digit, a dot, a dash or nothing: a
// set of theirs without a page here is refused, as its codes do mean
// characters. Any other registry is a vendor's own.
constexpr std::string_view kCharacterSetRegistries[] = {
    "iso",
    "jisx",
    "gb",
    "gbk",
    "ksc",
    "ksx",
    "big5",
    "cns11643",
    "hkscs",
    "koi8",
    "cp",
    "windows",
    "microsoft",
    "ibm",
    "tis620",
    "viscii",
    "tcvn",
    "armscii",
    "georgian",
    "mulearabic",
    "mulelao",
    "muleindian",
    "ethiopic",
    "is13194",
    "ascii",
    "us",
    "adobe-standard",
    "adobe-symbol",
    "adobe-dingbats",
};

bool NamesACharacterSet(std::string_view name) {
  for (const std::string_view prefix : kCharacterSetRegistries) {
    if (!name.starts_with(prefix)) continue;
    if (name.size() == prefix.size()) return true;
    const char next = name[prefix.size()];
    if ((next >= '0' && next <= '9') || next == '.' || next == '-' || next == '_') return true;
  }
  return false;
}

std::string FullName(std::string_view registry, std::string_view encoding) {
  std::string name = Lower(registry);
  if (name.starts_with("iso-8859")) name.erase(3, 1);
  if (!encoding.empty()) name += "-" + Lower(encoding);
  return name;
}

}  // namespace

FontEncoding FontEncodingOf(std::string_view registry, std::string_view encoding) {
  const std::string lowerRegistry = Lower(registry);
  if (lowerRegistry == "iso10646") return {FontEncoding::Kind::Unicode};
  // FontSpecific, Adobe-FontSpecific, Misc-FontSpecific, UW-Fontspecific.
  if (lowerRegistry == "fontspecific" || Lower(encoding) == "fontspecific")
    return {FontEncoding::Kind::OwnCodes};
  const std::string name = FullName(registry, encoding);
  for (const NamedPage& known : kNamedPages)
    if (known.name == name) return {FontEncoding::Kind::Page, known.page};
  if (NamesACharacterSet(name)) return {FontEncoding::Kind::Unsupported};
  return {FontEncoding::Kind::VendorCodes};
}

std::string WhyOwnCodes(const FontEncoding& encoding, std::string_view registry,
                        std::string_view encodingName) {
  const std::string name = RegistryTitle(registry, encodingName);
  if (encoding.kind == FontEncoding::Kind::VendorCodes)
    return InLanguage("кодировка шрифта «", "the font's encoding \"") + name +
           InLanguage("» программе не известна", "\" is not known to the program");
  return InLanguage("кодировка шрифта «", "the font's encoding \"") + name +
         InLanguage("» своя", "\" is its own");
}

std::string RegistryTitle(std::string_view registry, std::string_view encoding) {
  if (encoding.empty()) return std::string(registry);
  return std::string(registry) + "-" + std::string(encoding);
}

std::optional<char32_t> FontCodeToUnicode(const FontEncoding& encoding, uint32_t code) {
  switch (encoding.kind) {
    case FontEncoding::Kind::Unicode:
      if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
      return static_cast<char32_t>(code);
    case FontEncoding::Kind::Page:
      if (code > 0xFF) return std::nullopt;
      return CodeToUnicode(encoding.page, static_cast<int>(code));
    case FontEncoding::Kind::OwnCodes:
    case FontEncoding::Kind::VendorCodes:
    case FontEncoding::Kind::Unsupported:
      break;
  }
  return std::nullopt;
}
