#include "preview.h"

#include <QList>
#include <QString>

#include "cp1251.h"

namespace {

std::string CodePointName(char32_t codePoint) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (int shift = codePoint > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
    hex.push_back(kDigits[(codePoint >> shift) & 15]);
  return "U+" + hex;
}

}  // namespace

PreviewCodes PreviewCodesOf(std::string_view utf8, int ks) {
  PreviewCodes result;
  // Invalid UTF-8 decodes to U+FFFD, which Windows-1251 lacks, so it is
  // refused like any character the code page does not have.
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  for (char32_t codePoint : text.toUcs4()) {
    const std::optional<uint8_t> code = UnicodeToCp1251(codePoint);
    const std::string shown = CodePointName(codePoint);
    if (!code) {
      result.error = "character " + shown + " has no Windows-1251 code";
      return result;
    }
    if (*code >= ks) {
      result.error = "character " + shown + " (code " + std::to_string(*code) +
                     ") is outside the set of " + std::to_string(ks) + " glyphs";
      return result;
    }
    result.codes.push_back(static_cast<char>(*code));
  }
  return result;
}

std::string PreviewPicture(const Workspace& ws, std::string_view codes) {
  std::string out;
  if (codes.empty()) return out;
  for (int r = 0; r < ws.Y; ++r) {
    for (size_t i = 0; i < codes.size(); ++i) {
      if (i > 0) out += '.';
      const DotMatrix& glyph = ws.GlyphSet[static_cast<uint8_t>(codes[i])];
      for (int c = 0; c < ws.X; ++c) out += glyph[c][r] == 1 ? '#' : '.';
    }
    out += '\n';
  }
  return out;
}
