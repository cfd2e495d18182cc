#include "formats/set_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text/char_list.h"
#include "text/language.h"
#include "text/line_reader.h"
#include "text/reader_text.h"

namespace {

// Bit c for column c of a dot line (anything but '0' is a lit dot), from its
// first x characters. ASSUMPTION: 0 < x <= kMaxDots and the line holds x of them.
DotMatrix::Column DotBits(std::string_view line, int x) {
  using Column = DotMatrix::Column;
  constexpr int kChars = DotMatrix::kColumnBits;
  char padded[kChars];
  std::memset(padded, '0', sizeof padded);
  std::memcpy(padded, line.data(), static_cast<size_t>(x));
#if defined(__SSE2__)
  const __m128i zero = _mm_set1_epi8('0');
  Column dark = 0;
  // Only the sixteens a line of x reaches: a narrow set reads no more than before.
  for (int part = 0; part * 16 < x; ++part) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(padded + 16 * part));
    dark |= Column{static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, zero)))} << 16 * part;
  }
  return ~dark & DotMatrix::RowsMask(x);
#else
  Column bits = 0;
  for (int c = 0; c < x; ++c) bits |= Column{padded[c] != '0'} << c;
  return bits;
#endif
}

// The dot characters of each byte of a row, bit 0 (the leftmost column) first.
constexpr auto kByteCharacters = [] {
  std::array<std::array<char, 8>, 256> characters{};
  for (int value = 0; value < 256; ++value)
    for (int bit = 0; bit < 8; ++bit) characters[value][bit] = value >> bit & 1 ? '1' : '0';
  return characters;
}();

ReadResult Refused(std::string message) { return {ReadStatus::Failed, std::move(message)}; }

// One header number: its name in messages and its range.
struct HeaderField {
  const char* name;
  int low;
  int high;
};

}  // namespace

std::string WriteSetFile(const Font& font) {
  const bool unicode = font.IsUnicode();
  // Clamped only to stay inside the store; callers keep the real ranges.
  const int x = std::clamp(font.X, 0, kMaxDots);
  const int y = std::clamp(font.Y, 0, kMaxDots);
  const int ks = std::clamp(
      font.KS, 0,
      unicode ? std::min<int>(font.GlyphSet.size(), std::ssize(font.Chars.items())) : kMaxGlyphs);
  std::string out = std::to_string(font.KS) + "\r\n" + std::to_string(font.X) + "\r\n" +
                    std::to_string(font.Y) + "\r\n";
  // Written into its exact room: appending a character at a time is the
  // slow part of the whole save.
  const size_t header = out.size();
  // The block holds the metrics and a code page other than Windows-1251.
  std::vector<int> absent;
  for (int g = 0; g < ks && !unicode; ++g)
    if (font.IsAbsent(g)) absent.push_back(g);
  const bool block = font.HasMetrics() || font.Origin() != 0 ||
                     font.Codes != CodePage::Windows1251 || !absent.empty();
  std::vector<std::string> charsLines =
      unicode ? CharsLines(std::span(font.Chars.items()).first(static_cast<size_t>(ks)))
              : DecimalRunLines("absent", absent);
  size_t charsRoom = 0;
  for (const std::string& line : charsLines) charsRoom += line.size() + 2;
  // Its room: the version, the baseline, the origin, the code page, the characters or
  // the absent codes and a line of at most "width U+10FFFF 32\r\n" a glyph.
  const size_t blockRoom = block ? 64 + charsRoom + static_cast<size_t>(ks) * 19 : 0;
  const size_t dots = header + static_cast<size_t>(ks) * y * (x + 2);
  out.reserve(dots + blockRoom);
  out.resize(dots);
  char* p = out.data() + header;
  for (int g = 0; g < ks; ++g) {
    // Its rows, bit c for column c, from the lit dots only; then eight dots at once.
    std::array<uint64_t, kMaxDots> rows{};
    const DotMatrix& glyph = font.GlyphSet[g];
    for (int c = 0; c < x; ++c)
      for (DotMatrix::Column bits = glyph.Bits(c) & DotMatrix::RowsMask(y); bits != 0;
           bits &= bits - 1)
        rows[static_cast<size_t>(std::countr_zero(bits))] |= uint64_t{1} << c;
    for (const uint64_t row : std::span(rows).first(static_cast<size_t>(y))) {
      for (int c = 0; c < x; p += std::min(8, x - c), c += 8)
        std::memcpy(p, kByteCharacters[row >> c & 0xFF].data(), std::min<size_t>(8, x - c));
      *p++ = '\r';
      *p++ = '\n';
    }
  }
  if (!block) return out;
  out.resize(dots + blockRoom);
  p = out.data() + dots;
  auto put = [&p](std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    p += text.size();
  };
  auto number = [&p](int value) { p = std::to_chars(p, p + 4, value).ptr; };
  put("#rastrion 1\r\n");
  if (font.Ascent() != font.Y) {
    put("baseline ");
    number(font.Ascent());
    put("\r\n");
  }
  if (font.Origin() != 0) {
    put("origin ");
    number(font.Origin());
    put("\r\n");
  }
  if (font.Codes != CodePage::Windows1251) {
    put("codepage ");
    put(CodePageName(font.Codes));
    put("\r\n");
  }
  for (const std::string& line : charsLines) {
    put(line);
    put("\r\n");
  }
  for (int g = 0; g < ks; ++g) {
    if (font.Width(g) == font.X) continue;
    put("width ");
    if (unicode)
      put(CodePointName(font.Chars[static_cast<size_t>(g)]));
    else
      number(g);
    put(" ");
    number(font.Width(g));
    put("\r\n");
  }
  out.resize(static_cast<size_t>(p - out.data()));
  return out;
}

namespace {
bool SameDots(const DotMatrix& a, const DotMatrix& b, int x, int y) {
  for (int c = 0; c < x; ++c)
    if (((a.Bits(c) ^ b.Bits(c)) & DotMatrix::RowsMask(y)) != 0) return false;
  return true;
}
}  // namespace

StoredSet StoredSet::Of(const Font& font) {
  StoredSet stored;
  stored.m_font = font;
  return stored;
}

bool StoredSet::Matches(const Font& font) const {
  const Font& file = m_font;
  if (font.X != file.X || font.Y != file.Y || font.KS != file.KS ||
      font.Ascent() != file.Ascent() || font.Origin() != file.Origin() || font.Codes != file.Codes)
    return false;
  if (font.IsUnicode() && !(font.Chars == file.Chars)) return false;
  if (font.AbsentCodes() != file.AbsentCodes()) return false;
  const int ks = std::clamp(file.KS, 0, std::min(font.GlyphSet.size(), file.GlyphSet.size()));
  if (!(font.Metrics.Widths == file.Metrics.Widths))
    for (int g = 0; g < ks; ++g)
      if (font.Width(g) != file.Width(g)) return false;
  // Asked after every command: the blocks the two share are passed over.
  if (font.GlyphSet.SharesAll(file.GlyphSet)) return true;
  const int x = std::clamp(file.X, 0, kMaxDots), y = std::clamp(file.Y, 0, kMaxDots);
  for (int g = font.GlyphSet.NextUnshared(file.GlyphSet, 0); g < ks;
       g = font.GlyphSet.NextUnshared(file.GlyphSet, g + 1))
    if (!SameDots(font.GlyphSet[g], file.GlyphSet[g], x, y)) return false;
  return true;
}

namespace {

// Words of a block line, split at single spaces; empty words are kept, so
// that a doubled space counts as a damaged line. Four at most: a line of
// more is no line the block knows.
struct Words {
  std::string_view word[4];
  size_t size = 0;
  explicit Words(std::string_view line) {
    size_t start = 0;
    while (size < 4) {
      const size_t space = line.find(' ', start);
      word[size++] = line.substr(start, space == std::string_view::npos ? space : space - start);
      if (space == std::string_view::npos) return;
      start = space + 1;
    }
  }
  std::string_view operator[](size_t i) const { return word[i]; }
};

std::string OutOfRange(std::string_view what, std::string_view raw, int low, int high) {
  return std::string(what) + " = " + ShownFileText(raw) +
         InLanguage(" вне пределов ", " is outside ") + std::to_string(low) + ".." +
         std::to_string(high);
}

// What the block holds, staged until the whole file is accepted.
struct Block {
  FontMetrics metrics;
  CodePage codes = CodePage::Windows1251;
  // The advance of each glyph, 0 for X, as the store keeps them.
  std::vector<uint8_t> widths;
  std::vector<char32_t> chars;
  std::vector<int> absent;
  // A width that names its character: resolved once the list is whole.
  struct NamedWidth {
    int line;
    char32_t c;
    uint8_t w;
  };
  std::vector<NamedWidth> namedWidths;
  int codePageLine = 0, firstCharsLine = 0, lastCharsLine = 0, firstCodeWidthLine = 0,
      firstAbsentLine = 0;
};

std::string UnicodeWidthByCode() {
  return InLanguage("в наборе Unicode ширина называет символ: width U+XXXX W",
                    "a Unicode set names a width's glyph by its character: width U+XXXX W");
}
std::string NotUnicode(std::string_view what) {
  return std::string(what) + InLanguage(" только в наборе Unicode (codepage unicode)",
                                        " only in a Unicode set (codepage unicode)");
}

// The metrics block from the cursor's next line on, for a set of x by y dots
// and ks glyphs; nullopt when there is none or it is whole, else the refusal.
std::optional<std::string> ReadBlock(LineCursor& cursor, int x, int y, int ks, Block& block) {
  std::string_view line;
  bool inBlock = false;
  bool baselineSeen = false, originSeen = false;
  std::vector<bool> widthSeen(static_cast<size_t>(ks), false);
  while (cursor.Next(line)) {
    const int n = cursor.LineNumber();
    if (!inBlock) {
      if (line.substr(0, 9) != "#rastrion") continue;
      if (line != "#rastrion 1")
        return AtLine(n, InLanguage("неизвестная версия блока ", "unknown block version ") +
                             QuoteFileText(line));
      inBlock = true;
      continue;
    }
    if (line.empty()) continue;
    if (line.starts_with("chars ")) {
      // Still ascending, without repeats, and no more than the header's count.
      if (auto error = AppendAscendingRuns(line.substr(6), block.chars)) return AtLine(n, *error);
      if (block.chars.size() > static_cast<size_t>(ks))
        return AtLine(n, InLanguage("символов больше, чем KS = ", "more characters than KS = ") +
                             std::to_string(ks));
      if (block.firstCharsLine == 0) block.firstCharsLine = n;
      block.lastCharsLine = n;
      continue;
    }
    if (line.starts_with("absent ")) {
      if (auto error =
              AppendDecimalRuns(line.substr(7), std::min(ks, kMaxGlyphs) - 1, block.absent))
        return AtLine(n, *error);
      if (block.firstAbsentLine == 0) block.firstAbsentLine = n;
      continue;
    }
    const Words words(line);
    auto number = [&](size_t i) { return ParseDecimal(words[i]); };
    auto expectedNumber = [&](size_t i) {
      return AtLine(n, InLanguage("ожидалось число, найдено ", "expected a number, found ") +
                           QuoteFileText(words[i]));
    };
    if (words[0] == "baseline" && words.size == 2) {
      if (baselineSeen)
        return AtLine(n, InLanguage("базовая линия указана дважды", "the baseline is given twice"));
      const std::optional<int> a = number(1);
      if (!a) return expectedNumber(1);
      if (*a < 1 || *a > y) return AtLine(n, OutOfRange("baseline", words[1], 1, y));
      baselineSeen = true;
      block.metrics.SetAscent(*a, y);
    } else if (words[0] == "origin" && words.size == 2) {
      if (originSeen)
        return AtLine(n, InLanguage("начало указано дважды", "the origin is given twice"));
      const std::optional<int> o = number(1);
      if (!o) return expectedNumber(1);
      if (*o < 0 || *o > x - 1) return AtLine(n, OutOfRange("origin", words[1], 0, x - 1));
      originSeen = true;
      block.metrics.SetOrigin(*o, x);
    } else if (words[0] == "codepage" && words.size == 2) {
      if (block.codePageLine != 0)
        return AtLine(
            n, InLanguage("кодовая страница указана дважды", "the code page is given twice"));
      const std::optional<CodePage> page = CodePageOfName(words[1]);
      if (!page)
        return AtLine(n, InLanguage("неизвестная кодовая страница ", "unknown code page ") +
                             QuoteFileText(words[1]));
      block.codePageLine = n;
      block.codes = *page;
    } else if (words[0] == "width" && words.size == 3) {
      const bool named = words[1].size() >= 2 && (words[1][0] | 0x20) == 'u' && words[1][1] == '+';
      const std::optional<char32_t> c = named ? ParseCodePoint(words[1]) : std::nullopt;
      const std::optional<int> code = named ? std::nullopt : number(1), w = number(2);
      if (named && !c) {
        std::vector<char32_t> none;
        const std::optional<std::string> why = AppendRuns(words[1], none);
        return AtLine(n, why ? *why
                             : InLanguage("ожидался один символ U+XXXX, найдено ",
                                          "expected one character U+XXXX, found ") +
                                   QuoteFileText(words[1]));
      }
      if (!named && !code) return expectedNumber(1);
      if (!w) return expectedNumber(2);
      if (code && *code >= ks)
        return AtLine(n, OutOfRange(InLanguage("код", "code"), words[1], 0, ks - 1));
      // 0: the glyph leaves the pen where it is (a combining mark).
      if (*w < 0 || *w > x) return AtLine(n, OutOfRange("width", words[2], 0, x));
      const uint8_t stored = *w == 0  ? FontMetrics::kZeroWidth
                             : *w < x ? static_cast<uint8_t>(*w)
                                      : 0;
      if (named) {
        block.namedWidths.push_back({n, *c, stored});
        continue;
      }
      if (widthSeen[static_cast<size_t>(*code)])
        return AtLine(n, InLanguage("ширина символа ", "the width of code ") +
                             std::to_string(*code) +
                             InLanguage(" указана дважды", " is given twice"));
      widthSeen[static_cast<size_t>(*code)] = true;
      if (block.firstCodeWidthLine == 0) block.firstCodeWidthLine = n;
      block.widths[static_cast<size_t>(*code)] = stored;
    } else {
      return AtLine(n, InLanguage("непонятная строка блока ", "a block line not understood: ") +
                           QuoteFileText(line));
    }
  }
  // What hangs on the page is judged once the page is known.
  const bool unicode = block.codes == CodePage::Unicode;
  if (!unicode && block.firstCharsLine != 0)
    return AtLine(block.firstCharsLine, NotUnicode("chars"));
  if (!unicode && !block.namedWidths.empty())
    return AtLine(block.namedWidths.front().line, NotUnicode("width U+XXXX"));
  if (!unicode) return std::nullopt;
  if (block.firstAbsentLine != 0)
    return AtLine(block.firstAbsentLine,
                  InLanguage("absent не в наборе Unicode: в нём chars",
                             "absent is not for a Unicode set: it has chars"));
  if (block.firstCodeWidthLine != 0) return AtLine(block.firstCodeWidthLine, UnicodeWidthByCode());
  if (block.chars.size() != static_cast<size_t>(ks))
    return AtLine(std::max(block.lastCharsLine, block.codePageLine),
                  InLanguage("в списке символов ", "the list names ") +
                      std::to_string(block.chars.size()) +
                      InLanguage(", а KS = ", " characters, KS is ") + std::to_string(ks));
  for (const Block::NamedWidth& named : block.namedWidths) {
    const auto found = std::lower_bound(block.chars.begin(), block.chars.end(), named.c);
    if (found == block.chars.end() || *found != named.c)
      return AtLine(named.line, InLanguage("в наборе нет символа ", "the set has no ") +
                                    CodePointName(named.c));
    const size_t g = static_cast<size_t>(found - block.chars.begin());
    if (widthSeen[g])
      return AtLine(named.line, InLanguage("ширина символа ", "the width of ") +
                                    CodePointName(named.c) +
                                    InLanguage(" указана дважды", " is given twice"));
    widthSeen[g] = true;
    block.widths[g] = named.w;
  }
  return std::nullopt;
}

// A line "codepage unicode" anywhere: a file that means to be a Unicode set,
// so that a count above 256 is no fault of its header.
bool MentionsUnicodePage(std::string_view bytes) {
  constexpr std::string_view kKey = "codepage ", kName = "unicode";
  for (size_t at = bytes.find(kKey); at != std::string_view::npos; at = bytes.find(kKey, at + 1)) {
    if (at > 0 && bytes[at - 1] != '\n') continue;
    const std::string_view rest = bytes.substr(at + kKey.size());
    if (rest.size() < kName.size()) continue;
    bool same = true;
    for (size_t i = 0; i < kName.size(); ++i) same &= (rest[i] | 0x20) == kName[i];
    if (same &&
        (rest.size() == kName.size() || rest[kName.size()] == '\r' || rest[kName.size()] == '\n'))
      return true;
  }
  return false;
}

}  // namespace

ReadResult ReadSetFile(Font& font, std::string_view bytes, const ConfirmFormatMismatch& confirm) {
  // KS is taken up to the most a Unicode set holds; whether the file is one
  // shows only in its block, after the dots.
  static constexpr HeaderField kHeader[3] = {
      {"KS", 1, kMaxUnicodeGlyphs}, {"X", kMinSide, kMaxDots}, {"Y", kMinSide, kMaxDots}};
  LineCursor cursor(bytes);
  std::string_view line;
  int header[3] = {};
  std::string ksText;
  for (int i = 0; i < 3; ++i) {
    const HeaderField& field = kHeader[i];
    const std::string expected =
        InLanguage("ожидалось число ", "expected the number ") + std::string(field.name);
    if (!cursor.Next(line))
      return Refused(AtLine(i + 1, expected + InLanguage(", файл кончился", ", the file ends")));
    if (line.empty())
      return Refused(AtLine(i + 1, expected + InLanguage(", строка пуста", ", the line is empty")));
    const std::optional<int> value = ParseDecimal(line);
    if (!value)
      return Refused(
          AtLine(i + 1, expected + InLanguage(", найдено ", ", found ") + QuoteFileText(line)));
    if (*value < field.low || *value > field.high) {
      const int high = i == 0 && !MentionsUnicodePage(bytes) ? kMaxGlyphs : field.high;
      return Refused(AtLine(i + 1, OutOfRange(field.name, line, field.low, high)));
    }
    if (i == 0) ksText = line;
    header[i] = *value;
  }
  const int ks = header[0];
  const int x = header[1];
  const int y = header[2];
  // A count above 256 holds only for a Unicode set: any other is refused as
  // it always was, whatever else is wrong with it.
  const std::string ksRefusal =
      ks > kMaxGlyphs ? AtLine(1, OutOfRange("KS", ksText, 1, kMaxGlyphs)) : std::string();
  const auto fail = [&](std::string message) {
    return Refused(ks > kMaxGlyphs && !MentionsUnicodePage(bytes) ? ksRefusal : std::move(message));
  };

  // A failure inside the dot lines or the metrics must not leave a
  // half-read set behind: the dots are staged as a bit a dot (bit c of a
  // line is column c), a store of bytes being eight times the memory, and
  // reach the font only once the whole file is accepted.
  // kMaxDots more, so that the last glyph's column reads a whole kMaxDots rows.
  std::vector<DotMatrix::Column> rows(static_cast<size_t>(ks) * static_cast<size_t>(y) + kMaxDots);
  for (int g = 0; g < ks; ++g) {
    for (int r = 0; r < y; ++r) {
      if (!cursor.Next(line))
        return fail(
            AtLine(cursor.LineNumber() + 1, InLanguage("файл кончился, ожидалась строка точек",
                                                       "the file ends, a line of dots expected")));
      if (line.size() < static_cast<size_t>(x))
        return fail(AtLine(cursor.LineNumber(),
                           MessagesInEnglish() ? "expected " + std::to_string(x) + " dots, found " +
                                                     std::to_string(line.size())
                                               : "ожидалось " + std::to_string(x) + " " +
                                                     CountedNoun(x, "точка", "точки", "точек") +
                                                     ", найдено " + std::to_string(line.size())));
      // Any character but '0' would be a lit dot, but a metrics block is
      // no dots: put before them, it would push the last lines out unseen.
      if (line[0] == '#' && line.starts_with("#rastrion"))
        return fail(AtLine(cursor.LineNumber(),
                           InLanguage("блок #rastrion перед строками точек: его место "
                                      "после последней",
                                      "a #rastrion block before the dot lines: it belongs "
                                      "after the last one")));
      rows[static_cast<size_t>(g) * static_cast<size_t>(y) + static_cast<size_t>(r)] =
          DotBits(line, x);
    }
  }

  // The store and the widths hold at least 256 glyphs, and every glyph of the set.
  const int storeSize = std::max(kMaxGlyphs, ks);
  Block block;
  block.widths.assign(static_cast<size_t>(storeSize), 0);
  if (auto refusal = ReadBlock(cursor, x, y, ks, block)) return fail(*refusal);
  if (ks > kMaxGlyphs && block.codes != CodePage::Unicode) return Refused(ksRefusal);

  // Asked only now, so that nobody is asked about a file that is refused anyway.
  const bool sizeDiffers = x != font.X || y != font.Y;
  if (font.X != 0 && font.Y != 0 && sizeDiffers && confirm && !confirm(x, y))
    return {ReadStatus::Declined, {}};

  font.X = x;
  font.Y = y;
  font.KS = ks;
  font.Metrics = block.metrics;
  font.Metrics.Widths = std::move(block.widths);
  font.Codes = block.codes;
  font.Chars = block.codes == CodePage::Unicode ? std::move(block.chars) : std::vector<char32_t>();
  font.Absent.reset();
  for (const int code : block.absent) font.Absent.set(static_cast<size_t>(code));
  font.GlyphSet = GlyphStore(storeSize);
  for (int g = 0; g < ks; ++g) {
    const DotMatrix::Column* glyphRows = rows.data() + static_cast<size_t>(g) * static_cast<size_t>(y);
    RowMasks masks{};
    std::copy_n(glyphRows, y, masks.begin());
    font.GlyphSet[g] = DotsOfRowMasks(masks, x, y);
  }
  return {ReadStatus::Loaded, {}};
}

std::string WriteSetFile(const Font& font, const OutputOptions&) { return WriteSetFile(font); }
