#include "formats/hex_file.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "model/byte_layout.h"
#include "text/cp1251.h"
#include "text/language.h"
#include "text/line_reader.h"
#include "text/reader_text.h"

namespace {

constexpr std::string_view kDataPrefix = ".DB     ";
constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr int kLabelLine = 7;

void AppendLine(std::string& out, std::string_view text) {
  out += text;
  out += "\r\n";
}

// ".DB     $70  ;01110000" and its CR LF.
constexpr size_t kHebLineLength = 24;
using HebLine = std::array<char, kHebLineLength>;

// Every ".heb" data line there is, made by the compiler: writing one is then
// a copy of 24 characters.
constexpr std::array<HebLine, 256> MakeHebLines() {
  std::array<HebLine, 256> lines{};
  for (int value = 0; value < 256; ++value) {
    HebLine& line = lines[value];
    size_t i = 0;
    for (char c : kDataPrefix) line[i++] = c;
    line[i++] = '$';
    line[i++] = kHexDigits[value >> 4];
    line[i++] = kHexDigits[value & 0x0F];
    line[i++] = ' ';
    line[i++] = ' ';
    line[i++] = ';';
    for (int bit = 7; bit >= 0; --bit) line[i++] = static_cast<char>('0' + ((value >> bit) & 1));
    line[i++] = '\r';
    line[i++] = '\n';
  }
  return lines;
}

constexpr std::array<HebLine, 256> kHebLines = MakeHebLines();

// A table, not comparisons: digits and letters alternate at random in a
// file, and every mispredicted branch costs more than the lookup.
constexpr std::array<int8_t, 256> MakeHexDigitValues() {
  std::array<int8_t, 256> values{};
  for (int c = 0; c < 256; ++c) {
    if (c >= '0' && c <= '9')
      values[c] = static_cast<int8_t>(c - '0');
    else if (c >= 'A' && c <= 'F')
      values[c] = static_cast<int8_t>(c - 'A' + 10);
    else if (c >= 'a' && c <= 'f')
      values[c] = static_cast<int8_t>(c - 'a' + 10);
    else
      values[c] = -1;
  }
  return values;
}

constexpr std::array<int8_t, 256> kHexDigitValues = MakeHexDigitValues();

// ",$XX" of every byte: a byte after the first of a line is one copy of four
// characters, the first its last three.
constexpr std::array<std::array<char, 4>, 256> kCommaBytes = [] {
  std::array<std::array<char, 4>, 256> texts{};
  for (int value = 0; value < 256; ++value)
    texts[static_cast<size_t>(value)] = {',', '$', kHexDigits[value >> 4], kHexDigits[value & 0x0F]};
  return texts;
}();

// The bytes gathered so far; room for the largest set.
struct ByteList {
  std::array<uint8_t, kMaxGlyphs * kMaxGlyphBytes> bytes;
  size_t count = 0;

  size_t size() const { return count; }
  void push_back(uint8_t value) { bytes[count++] = value; }
};

ReadResult Refused(std::string message) { return {ReadStatus::Failed, std::move(message)}; }

// The label text after "s", with characters numbered from 1 as the layout of
// the label counts them; positions past the end read as nothing.
class LabelText {
 public:
  explicit LabelText(std::string_view text) : m_text(text) {}

  char At(int pos) const {
    return pos >= 1 && pos <= static_cast<int>(m_text.size()) ? m_text[pos - 1] : '\0';
  }
  // Characters from..to, both included, clipped to the text.
  std::string_view Slice(int from, int to) const {
    const int size = static_cast<int>(m_text.size());
    from = std::max(from, 1);
    to = std::min(to, size);
    return from > to ? std::string_view{} : m_text.substr(from - 1, to - from + 1);
  }
  // The first c among characters from..last, or notFound.
  int Find(char c, int from, int last, int notFound) const {
    for (int pos = from; pos <= last; ++pos)
      if (At(pos) == c) return pos;
    return notFound;
  }

 private:
  std::string_view m_text;
};

struct LabelNumber {
  const char* name;
  std::string_view text;
  int low;
  int high;
};

// The number or the refusal message.
std::optional<std::string> CheckLabelNumber(const LabelNumber& field, int& value) {
  const std::string name(field.name);
  if (field.text.empty())
    return AtLine(kLabelLine, InLanguage("в метке нет числа ", "the label has no number ") + name);
  const std::optional<int> parsed = ParseDecimal(field.text);
  if (!parsed)
    return AtLine(kLabelLine, name + " = " + QuoteFileText(field.text) +
                                  InLanguage(" — не десятичное число", " is not a decimal number"));
  if (*parsed < field.low || *parsed > field.high)
    return AtLine(kLabelLine, name + " = " + ShownFileText(field.text) +
                                  InLanguage(" вне пределов ", " is outside ") +
                                  std::to_string(field.low) + ".." + std::to_string(field.high));
  value = *parsed;
  return std::nullopt;
}

std::string BadLetter(const char* what, const char* whatEnglish, char letter, const char* allowed,
                      const char* allowedEnglish) {
  const std::string quoted = QuoteFileText(std::string_view(&letter, 1));
  if (MessagesInEnglish())
    return AtLine(kLabelLine,
                  std::string(whatEnglish) + " letter " + quoted + ", expected " + allowedEnglish);
  return AtLine(kLabelLine, std::string("буква ") + what + " " + quoted + ", ожидалась " + allowed);
}

std::string BadHexDigit(int line, size_t index, char c) {
  return AtLine(line, InLanguage("знак ", "character ") + std::to_string(index + 1) + ": " +
                          QuoteFileText(std::string_view(&c, 1)) +
                          InLanguage(" вместо шестнадцатеричной цифры", " instead of a hex digit"));
}

std::string TooFewBytes(int line, size_t found, size_t needed) {
  if (MessagesInEnglish())
    return AtLine(line, "the file ends, " + std::to_string(found) + " of " +
                            std::to_string(needed) + " bytes found");
  return AtLine(line, "файл кончился, найдено " + std::to_string(found) + " " +
                          CountedNoun(static_cast<int>(found), "байт", "байта", "байт") + " из " +
                          std::to_string(needed));
}

// Stores the byte whose two hex digits stand at index and index + 1 of line;
// when one is no hex digit, returns its index instead (npos: stored). It
// runs for every byte of a file, so it reads the table itself.
inline size_t ReadByteAt(std::string_view line, size_t index, ByteList& data) {
  const int high = kHexDigitValues[static_cast<uint8_t>(line[index])];
  const int low = kHexDigitValues[static_cast<uint8_t>(line[index + 1])];
  if ((high | low) < 0) return high < 0 ? index : index + 1;
  data.push_back(static_cast<uint8_t>(16 * high + low));
  return std::string_view::npos;
}

// One stream of "$XX" entries: after the eight characters of ".DB     ",
// entry e (from 0) has its digits at 4e + 1 and 4e + 2 of the rest.
std::optional<std::string> ReadHehBytes(LineCursor& cursor, size_t needed, ByteList& data) {
  std::string_view line;
  while (data.size() < needed && cursor.Next(line)) {
    if (line.size() <= kDataPrefix.size()) continue;
    const size_t restLength = line.size() - kDataPrefix.size();
    const size_t entries = (restLength + 1) / 4;
    for (size_t e = 0; e < entries && data.size() < needed; ++e)
      if (const size_t bad = ReadByteAt(line, kDataPrefix.size() + 4 * e + 1, data);
          bad != std::string_view::npos)
        return BadHexDigit(cursor.LineNumber(), bad, line[bad]);
  }
  if (data.size() < needed) return TooFewBytes(cursor.LineNumber() + 1, data.size(), needed);
  return std::nullopt;
}

// One byte a line, its digits the characters 10 and 11.
std::optional<std::string> ReadHebBytes(LineCursor& cursor, size_t needed, ByteList& data) {
  constexpr size_t kDigitsAt = 9;
  std::string_view line;
  while (data.size() < needed) {
    if (!cursor.Next(line)) return TooFewBytes(cursor.LineNumber() + 1, data.size(), needed);
    if (line.size() < kDigitsAt + 2)
      return AtLine(cursor.LineNumber(),
                    InLanguage("нет байта в знаках 10–11", "no byte in characters 10–11"));
    if (const size_t bad = ReadByteAt(line, kDigitsAt, data); bad != std::string_view::npos)
      return BadHexDigit(cursor.LineNumber(), bad, line[bad]);
  }
  return std::nullopt;
}

}  // namespace

std::string ByteToBinary(int value) {
  std::string bits(8, '0');
  for (int bit = 0; bit < 8; ++bit)
    if (value & (0x80 >> bit)) bits[bit] = '1';
  return bits;
}

int HexDigitValue(char c) { return kHexDigitValues[static_cast<uint8_t>(c)]; }

std::string LabelLine(const Font& font) {
  return "s" + SizeName(font) + "_" + LayoutLetters(font.Layout) + ":";
}

std::optional<HexKind> HexKindOfFileName(std::string_view fileName) {
  if (fileName.size() < 3) return std::nullopt;
  std::string ending(fileName.substr(fileName.size() - 3));
  for (char& c : ending)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (ending == "heh") return HexKind::heh;
  if (ending == "heb") return HexKind::heb;
  return std::nullopt;
}

std::string WriteHexFile(const Font& font) {
  const LayoutMode& mode = font.Layout;
  std::string out;
  // Clamped only to stay inside the store; callers keep the real ranges.
  const int x = std::clamp(font.X, 0, kMaxDots);
  const int y = std::clamp(font.Y, 0, kMaxDots);
  const int ks = std::clamp(font.KS, 0, kMaxGlyphs);
  const bool heb = mode.hexKind == HexKind::heb;
  const size_t total = static_cast<size_t>(ks) * GlyphByteCount(x, y, mode.orientation);
  const size_t lines = heb ? total : (total + 7) / 8;
  const size_t dataSize =
      heb ? total * kHebLineLength : lines * (kDataPrefix.size() + 1) + total * 4;
  out.reserve(400 + dataSize);

  AppendLine(out, ";|" + std::string(42, '*'));
  AppendLine(out,
             Utf8ToCp1251(";|  X=" + std::to_string(font.X) + "   Y=" + std::to_string(font.Y) +
                          "   Колич. симв.=" + std::to_string(font.KS)));
  AppendLine(out, Utf8ToCp1251(mode.orientation == Orientation::G ? ";|  G - Горизонталь"
                                                                  : ";|  V - Вертикаль"));
  AppendLine(out, Utf8ToCp1251(mode.byteOrder == ByteOrder::H ? ";|  H - Первый старший"
                                                              : ";|  L - Первый младший"));
  AppendLine(out,
             Utf8ToCp1251(mode.bitOrder == BitOrder::R ? ";|  R - Обратный" : ";|  S - Прямой"));
  AppendLine(out, ";|" + std::string(46, '*'));
  AppendLine(out, LabelLine(font));

  // The bytes of all glyphs are one stream: in ".heh" a glyph may go on in
  // the middle of a line. The text is written into its exact room at once,
  // since appending a few characters at a time costs more than the packing.
  const size_t header = out.size();
  out.resize(header + dataSize);
  char* p = out.data() + header;
  int inLine = 0;
  GlyphByteArray bytes{};
  for (int g = 0; g < ks; ++g) {
    const int n = GlyphBytesTo(font.OutputDots(g), x, y, mode, bytes);
    for (int k = 0; k < n; ++k) {
      const uint8_t value = bytes[k];
      if (heb) {
        p = std::copy(kHebLines[value].begin(), kHebLines[value].end(), p);
        continue;
      }
      if (inLine == 8) {
        *p++ = '\r';
        *p++ = '\n';
        inLine = 0;
      }
      const char* text = kCommaBytes[value].data();
      if (inLine == 0) {
        p = std::copy(kDataPrefix.begin(), kDataPrefix.end(), p);
        std::memcpy(p, text + 1, 3);
        p += 3;
      } else {
        std::memcpy(p, text, 4);
        p += 4;
      }
      ++inLine;
    }
  }
  if (inLine > 0) {
    *p++ = '\r';
    *p++ = '\n';
  }
  return out;
}

ReadResult ReadHexFile(Font& font, std::string_view bytes, HexKind kind, HexLetters& fileLetters) {
  LineCursor cursor(bytes);
  std::string_view line;
  for (int i = 0; i < kLabelLine; ++i)
    if (!cursor.Next(line))
      return {ReadStatus::NotHex, InLanguage("В файле нет строки 7: это не HEX-файл",
                                             "The file has no line 7: not a HEX file")};
  if (line.empty() || line[0] != 's')
    return {ReadStatus::NotHex, InLanguage("Строка 7 не начинается с «s»: это не HEX-файл",
                                           "Line 7 does not begin with \"s\": not a HEX file")};

  // Positions, not separators, delimit the fields: X among characters 1..3,
  // Y up to character 6, KS up to character 12, then three letters.
  const LabelText label(line.substr(1));
  const int p1 = label.Find('x', 1, 3, 4);
  const int p2 = label.Find('_', p1 + 1, 6, 7);
  const int p3 = label.Find('_', p2 + 1, 12, 13);
  int x = 0;
  int y = 0;
  int ks = 0;
  const LabelNumber numbers[3] = {{"X", label.Slice(1, p1 - 1), kMinSide, kMaxDots},
                                  {"Y", label.Slice(p1 + 1, p2 - 1), kMinSide, kMaxDots},
                                  {"KS", label.Slice(p2 + 1, p3 - 1), 1, kMaxGlyphs}};
  int* values[3] = {&x, &y, &ks};
  for (int i = 0; i < 3; ++i)
    if (auto error = CheckLabelNumber(numbers[i], *values[i])) return Refused(*error);

  // A copy: the line's text does not outlive the next line read.
  const std::string letters(label.Slice(p3 + 1, p3 + 3));
  if (letters.size() < 3)
    return Refused(AtLine(kLabelLine, InLanguage("в метке нет трёх букв режима",
                                                 "the label lacks the three mode letters")));
  const auto orientation = OrientationOfLetter(letters[0]);
  if (!orientation)
    return Refused(BadLetter("ориентации", "orientation", letters[0], "V или G", "V or G"));
  const auto byteOrder = ByteOrderOfLetter(letters[1]);
  if (!byteOrder)
    return Refused(BadLetter("порядка байтов", "byte order", letters[1], "H или L", "H or L"));
  const auto bitOrder = BitOrderOfLetter(letters[2]);
  if (!bitOrder)
    return Refused(BadLetter("порядка битов", "bit order", letters[2], "S или R", "S or R"));
  const LayoutMode mode{*orientation, *byteOrder, *bitOrder, kind};

  const int d = GlyphByteCount(x, y, mode.orientation);
  const size_t needed = static_cast<size_t>(ks) * d;
  ByteList data;
  const std::optional<std::string> error = kind == HexKind::heb
                                               ? ReadHebBytes(cursor, needed, data)
                                               : ReadHehBytes(cursor, needed, data);
  if (error) return Refused(*error);

  font.X = x;
  font.Y = y;
  font.KS = ks;
  font.Layout = mode;
  // A HEX file holds no metrics and no code page: its codes mean what a
  // set file's without one do.
  font.Metrics = {};
  font.Codes = CodePage::Windows1251;
  fileLetters = {std::string(1, letters[0]), std::string(1, letters[1]),
                 std::string(1, letters[2])};
  font.ClearGlyphSet();
  for (int g = 0; g < ks; ++g)
    UnpackGlyph(&data.bytes[static_cast<size_t>(g) * d], x, y, mode, font.GlyphSet[g]);
  return {ReadStatus::Loaded, {}};
}

std::string WriteHehFile(const Font& font, const OutputOptions&) {
  Font copy = font;
  copy.Layout.hexKind = HexKind::heh;
  return WriteHexFile(copy);
}

std::string WriteHebFile(const Font& font, const OutputOptions&) {
  Font copy = font;
  copy.Layout.hexKind = HexKind::heb;
  return WriteHexFile(copy);
}
