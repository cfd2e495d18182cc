#include "text/font_charset.h"

#include <array>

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

constexpr std::array kNamedPages = {
    NamedPage{"iso8859-1", CodePage::Iso8859_1},
    NamedPage{"iso8859-2", CodePage::Iso8859_2},
    NamedPage{"iso8859-4", CodePage::Iso8859_4},
    NamedPage{"iso8859-5", CodePage::Iso8859_5},
    NamedPage{"iso8859-7", CodePage::Iso8859_7},
    NamedPage{"iso8859-9", CodePage::Iso8859_9},
    NamedPage{"iso8859-13", CodePage::Iso8859_13},
    NamedPage{"iso8859-15", CodePage::Iso8859_15},
    NamedPage{"iso8859-16", CodePage::Iso8859_16},
    NamedPage{"koi8-r", CodePage::Koi8R},
    NamedPage{"koi8-u", CodePage::Koi8U},
    NamedPage{"microsoft-cp1250", CodePage::Windows1250},
    NamedPage{"microsoft-cp1251", CodePage::Windows1251},
    NamedPage{"microsoft-cp1252", CodePage::Windows1252},
    NamedPage{"microsoft-cp1253", CodePage::Windows1253},
    NamedPage{"microsoft-cp1254", CodePage::Windows1254},
    NamedPage{"microsoft-cp1257", CodePage::Windows1257},
    NamedPage{"ibm-cp866", CodePage::Cp866},
    NamedPage{"ibm-cp437", CodePage::Cp437},
    NamedPage{"ibm-cp850", CodePage::Cp850},
    NamedPage{"ibm-cp852", CodePage::Cp852},
    NamedPage{"us-ascii", CodePage::UsAscii},
    NamedPage{"iso646.1991-irv", CodePage::UsAscii},
};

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
  return {FontEncoding::Kind::Unsupported};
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
    case FontEncoding::Kind::Unsupported:
      break;
  }
  return std::nullopt;
}
