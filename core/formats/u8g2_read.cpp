// u8g2 and u8x8 fonts read back from their C source.
#include <algorithm>
#include <cctype>
#include <climits>

#include "formats/c_array.h"
#include "formats/u8g2.h"
#include "text/language.h"
#include "text/reader_text.h"

namespace {

// The last two of these bytes, 21 and 22, hold the offset of the Unicode part, which DecodeU8g2
// checks against where that part really starts.
constexpr size_t kInfoBytes = 23;

// Takes bit fields from one glyph record, low bit first and across byte borders: from the byte
// 0xB5, Get(3) gives 5 and then Get(5) gives 22. It keeps a reference to the bytes, so they must
// outlive it.
class BitReader {
 public:
  BitReader(const std::vector<uint8_t>& bytes, size_t from, size_t to)
      : m_bytes(bytes), m_at(from * 8), m_end(std::min(to, bytes.size()) * 8) {}
  // Reading past the end sets overrun, gives 0 and drops the bits gathered so far. The position
  // then stays at the end and the flag is not cleared, so a caller may read several fields and
  // test overrun once afterwards.
  unsigned Get(int count) {
    unsigned value = 0;
    for (int i = 0; i < count; ++i, ++m_at) {
      if (m_at >= m_end) {
        overrun = true;
        return 0;
      }
      value |= static_cast<unsigned>(m_bytes[m_at / 8] >> (m_at % 8) & 1) << i;
    }
    return value;
  }
  // Signed fields are stored with a bias of half their range: in 5 bits a raw 16 is 0, 19 is 3 and
  // 13 is -3. A field of no bits is 0. After an overrun the result is just the negative bias, so
  // it means nothing until overrun is tested.
  int Signed(int count) {
    return static_cast<int>(Get(count)) - (count > 0 ? 1 << (count - 1) : 0);
  }
  bool overrun = false;

 private:
  const std::vector<uint8_t>& m_bytes;
  size_t m_at, m_end;
};

std::string GlyphName(uint32_t encoding) {
  return InLanguage("глиф ", "glyph ") + std::to_string(encoding);
}

// Decodes the bits in [from, to), which exclude the record's code and size. The header gives the
// field widths, and the fields must be read in this order, since nothing in the stream marks them.
// An empty box leaves dots empty and keeps the advance.
U8g2DecodedGlyph DecodeGlyph(const std::vector<uint8_t>& info, const std::vector<uint8_t>& bytes,
                             size_t from, size_t to, uint32_t encoding, std::string& error) {
  BitReader bits(bytes, from, to);
  U8g2DecodedGlyph g;
  g.w = static_cast<int>(bits.Get(info[4]));
  g.h = static_cast<int>(bits.Get(info[5]));
  g.x = bits.Signed(info[6]);
  g.y = bits.Signed(info[7]);
  g.advance = bits.Signed(info[8]);
  if (g.w > 0 && g.h > 0 && !bits.overrun) {
    // DecodeU8g2 lets through fields of at most 8 bits, so the box is at most 255 by 255 and the
    // product fits an int.
    g.dots.assign(static_cast<size_t>(g.w * g.h), 0);
    size_t at = 0;
    // As u8g2 draws: a pair of runs, repeated while a 1 follows, until the
    // box is full; a lit run past the box's end is cut.
    while (!bits.overrun) {
      // In a box 4 wide and 2 high, the runs 1 unlit and 2 lit light dots 1 and 2; a repeat bit of
      // 1 lights dots 4 and 5 as well and leaves at on 6. Runs go on from row to row with no
      // break. A pair of empty runs does not move at, but it uses up bits, so the overrun ends
      // such a stream.
      const unsigned unlit = bits.Get(info[2]);
      const unsigned lit = bits.Get(info[3]);
      do {
        at += unlit;
        for (unsigned i = 0; i < lit && at < g.dots.size(); ++i) g.dots[at++] = 1;
      } while (at < g.dots.size() && bits.Get(1) == 1 && !bits.overrun);
      // A full box ends the stream without a repeat bit: the loop above tests at first and so does
      // not read one that may not be there.
      if (at >= g.dots.size()) break;
    }
  }
  // An earlier message is kept, so the first failure is the one reported.
  if (bits.overrun && error.empty())
    error = GlyphName(encoding) +
            InLanguage(": его точки идут за конец записи", ": its dots run past its record");
  return g;
}

// High byte first: 0x01 0x2C is 300. The caller must have checked that at + 1 is inside the bytes.
unsigned Word(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<unsigned>(bytes[at] << 8 | bytes[at + 1]);
}

}  // namespace

// Walks the font from front to back: header, glyphs of codes 0..255, then the table and glyphs of
// the Unicode part if there is one. On failure the result still holds what was decoded before it,
// so callers must test error before using the glyphs.
U8g2Decoded DecodeU8g2(const std::vector<uint8_t>& bytes) {
  U8g2Decoded font;
  // The two bytes after the header are the least that can follow it: the code and the zero size
  // that close an empty list.
  if (bytes.size() < kInfoBytes + 2) {
    font.error = InLanguage("шрифт короче своего заголовка", "the font is shorter than its header");
    return font;
  }
  font.info.assign(bytes.begin(), bytes.begin() + kInfoBytes);
  const std::vector<uint8_t>& info = font.info;
  // bdfconv's limits: m0 2..8 (7 bits at most), m1 2..6, fields up to 8 bits.
  bool fieldsOk = info[2] >= 1 && info[2] <= 8 && info[3] >= 1 && info[3] <= 8;
  for (int k = 4; k <= 8; ++k) fieldsOk = fieldsOk && info[k] <= 8;
  if (!fieldsOk) {
    font.error =
        InLanguage("заголовок u8g2 с неверной длиной полей", "a u8g2 header with bad field sizes");
    return font;
  }
  size_t at = kInfoBytes;
  // Codes 0..255: the code, the record's size; a size of 0 ends them.
  while (true) {
    if (at + 2 > bytes.size()) {
      font.error = InLanguage("глифы идут за конец шрифта", "the glyphs run past the font's end");
      return font;
    }
    // The size counts the code and size bytes too, so 2 is the smallest that keeps the bit range
    // from starting past its own end, and adding it to at lands on the next record.
    const size_t size = bytes[at + 1];
    if (size == 0) break;
    if (size < 2 || at + size > bytes.size()) {
      font.error = GlyphName(bytes[at]) +
                   InLanguage(": запись идёт за конец шрифта", ": its record runs past the end");
      return font;
    }
    // A code twice (bdfconv keeps a BDF's repeated ENCODING): u8g2 draws the first.
    U8g2DecodedGlyph glyph = DecodeGlyph(info, bytes, at + 2, at + size, bytes[at], font.error);
    // A repeated code is still decoded in full, so a damaged second record refuses the font even
    // though its glyph would be dropped.
    font.glyphs.try_emplace(bytes[at], std::move(glyph));
    if (!font.error.empty()) return font;
    at += size;
  }
  at += 2;
  // Just past the closing pair; this stands if no Unicode part follows, and is moved on at the end
  // of that part otherwise.
  font.end = at;
  const unsigned unicodeOffset = Word(bytes, 21);
  // No Unicode part: a font of codes 0..255 only, or the end of the bytes.
  if (unicodeOffset == 0 || at + 4 > bytes.size()) return font;
  // The offset counts from the end of the header. With one record of 10 bytes and the closing
  // pair, at is 35 and the offset must be 12.
  if (kInfoBytes + unicodeOffset != at) {
    font.error = InLanguage("смещение части Unicode не там, где она начинается",
                            "the Unicode offset is not where that part starts");
    return font;
  }
  font.unicodePart = at;
  // The check above has made sure of four bytes, so the first entry can be read before the loop
  // tests anything. An entry is two words, and a second word of 0xFFFF closes the table.
  do {
    font.table.emplace_back(Word(bytes, at), Word(bytes, at + 2));
    at += 4;
  } while (font.table.back().second != 0xFFFF && at + 4 <= bytes.size());
  // The loop also stops when the bytes run out, so the last entry has to tell which of the two
  // happened.
  if (font.table.back().second != 0xFFFF) {
    font.error = InLanguage("таблица Unicode без конца", "the Unicode table does not end");
    return font;
  }
  // Starting from 0xFF makes the first character here at least 256. Together with the strict order
  // below, no record can replace a glyph of the first part or an earlier one of this part.
  unsigned last = 0xFF;
  while (true) {
    if (at + 2 > bytes.size()) {
      font.error = InLanguage("глифы Unicode идут за конец шрифта",
                              "the Unicode glyphs run past the font's end");
      return font;
    }
    const unsigned code = Word(bytes, at);
    // The closing zero is a word with no size byte behind it, so it must be tested before the size
    // is read.
    if (code == 0) break;
    // A size byte beyond the end counts as 0 and so falls into the error below. A valid size
    // covers the code's two bytes and its own, hence at least 3.
    const size_t size = at + 3 <= bytes.size() ? bytes[at + 2] : 0;
    if (size < 3 || at + size > bytes.size()) {
      font.error = GlyphName(code) +
                   InLanguage(": запись идёт за конец шрифта", ": its record runs past the end");
      return font;
    }
    if (code <= last) {
      font.error =
          InLanguage("символы Unicode не по порядку", "the Unicode characters are not ascending");
      return font;
    }
    last = code;
    // The position of the record's code word, not of its bits; it is kept for the Unicode records
    // alone.
    font.records[code] = at;
    font.glyphs[code] = DecodeGlyph(info, bytes, at + 3, at + size, code, font.error);
    if (!font.error.empty()) return font;
    at += size;
  }
  font.end = at + 2;
  return font;
}

// Gets the bytes of the array whose section macro is at token at, from a brace list or from string
// literals. On failure it returns nullopt with *error filled, so error must not be null.
std::optional<std::vector<uint8_t>> SectionArrayBytes(const CSource& source, std::string_view text,
                                                      size_t at, std::string* error) {
  const std::vector<CToken>& tokens = source.tokens;
  // SECTION ( ) =: the section's string is no token.
  size_t i = at + 1;
  while (i < tokens.size() && !TokenIs(tokens, i, "=") && !TokenIs(tokens, i, ";")) ++i;
  if (!TokenIs(tokens, i, "=")) {
    *error = NotAFont(InLanguage("у массива шрифта нет значения", "the font's array has no value"));
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  if (TokenIs(tokens, i + 1, "{")) {
    size_t failedAt = 0;
    const auto items = BraceList(tokens, i + 1, 0, &failedAt);
    if (!items) {
      // A message about the very number that failed is preferred; the general one is for when
      // BadNumberAt has nothing to say.
      if (std::optional<std::string> bad = BadNumberAt(source, text, failedAt))
        *error = *bad;
      else
        *error = InLanguage("массив шрифта не из чисел", "the font's array is not of numbers");
      return std::nullopt;
    }
    for (long long value : *items) {
      // Values such as 256 or -1 are refused, because the cast below would quietly turn them into
      // other bytes.
      if (value < 0 || value > 255) {
        *error =
            InLanguage("в массиве не байт: ", "a value that is no byte: ") + std::to_string(value);
        return std::nullopt;
      }
      bytes.push_back(static_cast<uint8_t>(value));
    }
    // A brace list gets no closing NUL, unlike the string form below, so the same font may be one
    // byte longer as a string.
    return bytes;
  }
  // The string literals after '=', one after another, up to the ';'.
  size_t p = static_cast<size_t>(tokens[i].text.data() - text.data()) + 1;
  // Takes p by reference, so the message names the line reached at the time of the call. The min
  // is needed as substr throws when it starts beyond the end.
  auto fail = [&](std::string_view why) {
    *error = AtLine(LineOf(text, text.substr(std::min(p, text.size()))), std::string(why));
    return std::nullopt;
  };
  while (p < text.size()) {
    const char c = text[p];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      ++p;
    } else if (text.substr(p, 2) == "/*") {
      // An unclosed comment moves p to the end, and the scan then ends with the message about the
      // missing ';'.
      const size_t end = text.find("*/", p + 2);
      p = end == std::string_view::npos ? text.size() : end + 2;
    } else if (text.substr(p, 2) == "//") {
      p = std::min(text.size(), text.find('\n', p));
    } else if (c == ';') {
      // The string's closing NUL, as the compiler stores it in the array.
      bytes.push_back(0);
      return bytes;
    } else if (c == '"') {
      // Literals are decoded one by one into the same bytes, so an escape cannot run on into the
      // next literal: "\x41" "1" gives 0x41 and then the digit 1.
      for (++p; p < text.size() && text[p] != '"';) {
        // A bare line end leaves the loop with p on it, and the test for the closing quote below
        // reports the string.
        if (text[p] == '\n') break;
        if (text[p] != '\\') {
          bytes.push_back(static_cast<uint8_t>(text[p++]));
          continue;
        }
        if (++p >= text.size()) break;
        const char e = text[p];
        // An octal escape takes three digits at most, as in C: \1018 is the byte 65 and then the
        // character 8, while \400 is 256 and is refused.
        if (e >= '0' && e <= '7') {
          unsigned value = 0;
          for (int n = 0; n < 3 && p < text.size() && text[p] >= '0' && text[p] <= '7'; ++n)
            value = value * 8 + static_cast<unsigned>(text[p++] - '0');
          if (value > 255)
            return fail(
                InLanguage("восьмеричный код больше байта", "an octal escape above a byte"));
          bytes.push_back(static_cast<uint8_t>(value));
        } else if (e == 'x') {
          unsigned value = 0;
          int digits = 0;
          // A hex escape has no limit of digits, so the value is held at 256 to keep a long one
          // from wrapping round to a valid byte: \x1FF goes 1, 31, 256 and is refused. The 0x20
          // folds capital letters to small ones.
          for (++p; p < text.size() && std::isxdigit(static_cast<unsigned char>(text[p]));
               ++p, ++digits)
            value = std::min(
                value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(text[p]))
                                                       ? text[p] - '0'
                                                       : (text[p] | 0x20) - 'a' + 10),
                256u);
          if (digits == 0 || value > 255)
            return fail(
                InLanguage("шестнадцатеричный код не байт", "a hex escape that is no byte"));
          bytes.push_back(static_cast<uint8_t>(value));
        } else {
          // The two strings run in parallel: the letter's place in kFrom is the place of its byte
          // in kTo, so an addition must go into both at the same place. \0 does not come here,
          // being octal.
          static constexpr std::string_view kFrom = "abfnrtv\\'\"?", kTo = "\a\b\f\n\r\t\v\\'\"?";
          const size_t k = kFrom.find(e);
          if (k == std::string_view::npos)
            return fail(InLanguage("неизвестная escape-последовательность", "an unknown escape"));
          bytes.push_back(static_cast<uint8_t>(kTo[k]));
          ++p;
        }
      }
      if (p >= text.size() || text[p] != '"')
        return fail(InLanguage("строка не закрыта", "a string that does not end"));
      ++p;
    } else {
      return fail(
          InLanguage("в значении массива шрифта не строка", "the font's array is not a string"));
    }
  }
  return fail(InLanguage("нет ';' после строки шрифта", "no ';' after the font's string"));
}

namespace {

// Our own comment: the cell, the baseline, and what the codes stand for.
struct Own {
  OwnComment comment;
  // The glyphs were written under their codes, so the import must not read those codes as
  // characters.
  bool byCode = false;
  // Marks a Unicode set even when no glyph lies above 255, which the codes alone could not show.
  bool unicodeSet = false;
};

// Knows our own font by fixed phrases in the first 600 characters. Without them it returns an
// empty Own, whose comment.x of 0 is what ReadU8g2Font takes as a font from elsewhere.
Own OwnU8g2Comment(std::string_view text) {
  Own own{OwnCommentOf(text)};
  const std::string_view head = text.substr(0, std::min<size_t>(text.size(), 600));
  if (own.comment.x == 0 || head.find("as a u8g2 font") == std::string_view::npos) return {};
  own.byCode = head.find("as a u8g2 font under their codes.") != std::string_view::npos;
  // The line break and the indent are part of the phrase, so wrapping the written comment
  // differently would lose this flag.
  own.unicodeSet = head.find("under their Unicode\n   characters.") != std::string_view::npos;
  constexpr std::string_view kIn = "they stand for in ";
  if (const size_t at = head.find(kIn); at != std::string_view::npos) {
    const size_t stop = head.find(".\n", at);
    const std::string_view title = head.substr(at + kIn.size(), stop - at - kIn.size());
    // A title that equals none of the known pages leaves the page as OwnCommentOf gave it.
    for (CodePage page : CodePages())
      if (title == CodePageTitle(page)) own.comment.page = page;
  }
  return own;
}

// Codes above KS that the import counts missing belong to no glyph of ours.
void KeepCodesBelow(FontImport& import, int ks) {
  import.KS = ks;
  // The set bits are counted again afterwards, so that missingCodes agrees with missingCodeSet.
  for (int code = ks; code < kMaxGlyphs; ++code)
    import.missingCodeSet.reset(static_cast<size_t>(code));
  import.missingCodes = static_cast<int>(import.missingCodeSet.count());
}

// The caller's choice of codes goes before the font's own. A refusal passes on the message alone.
FontImport Placed(const BitmapFont& font, const ImportCodes* codes, const ImportCodes& own) {
  FontImport import = PlaceFont(font, codes ? *codes : own);
  if (!import.accepted) return RefusedFont(import.message);
  return import;
}

}  // namespace

// Decodes the array, works out a cell that holds the glyphs, turns them into a BitmapFont and has
// that placed into a set. Our own comment, where found, replaces the measured cell and names the
// code page.
FontImport ReadU8g2Font(const CSource& source, std::string_view text, size_t at,
                        const ImportCodes* codes) {
  std::string error;
  const std::optional<std::vector<uint8_t>> bytes = SectionArrayBytes(source, text, at, &error);
  if (!bytes) return RefusedFont(error);
  const U8g2Decoded decoded = DecodeU8g2(*bytes);
  if (!decoded.error.empty())
    return RefusedFont(InLanguage("шрифт u8g2 повреждён: ", "a damaged u8g2 font: ") +
                       decoded.error);
  if (decoded.glyphs.empty())
    return RefusedFont(InLanguage("в шрифте u8g2 нет глифов", "the u8g2 font has no glyph"));
  const Own own = OwnU8g2Comment(text);
  BitmapFont font;
  // The cell spans the boxes and advances, with the pen at 0 and the baseline between above and
  // below. A glyph at x -1, y -2 of 6 by 9 dots with advance 6 gives left -1, right 6, above 7,
  // below 2: a cell of 7 by 9, ascent 7, origin 1. The starting values keep it at least 1 by 1.
  long long left = 0, right = 1, above = 1, below = 0;
  for (const auto& [code, g] : decoded.glyphs) {
    right = std::max<long long>(right, g.advance);
    // A blank glyph has no box to measure, but its advance has already widened the cell.
    if (g.w == 0 || g.h == 0) continue;
    left = std::min<long long>(left, g.x), right = std::max<long long>(right, g.x + g.w);
    above = std::max<long long>(above, g.y + g.h), below = std::max<long long>(below, -g.y);
  }
  const bool ours = own.comment.x > 0;
  // Ours keeps the pen where the set had it, and each advance from it.
  const int pen = ours ? own.comment.origin : 0;
  if (ours) left = -pen;
  font.cellWidth = ours ? own.comment.x : static_cast<int>(right - left);
  font.cellHeight = ours ? own.comment.y : static_cast<int>(above + below);
  // With no ascent in our comment the baseline lies under the cell's last row.
  font.ascent = ours ? (own.comment.ascent > 0 ? own.comment.ascent : own.comment.y)
                     : static_cast<int>(above);
  font.origin = static_cast<int>(-left);
  // Takes the last glyph as the highest code, which needs glyphs ordered by code and not empty;
  // the empty font was refused above.
  const bool unicode = decoded.glyphs.rbegin()->first > 0xFF || own.unicodeSet;
  if (ours && own.byCode) {
    font.ownPage = CodePage::None;
    font.whyOwnCodes = InLanguage("шрифт записан под кодами", "the font was written under codes");
  } else if (!unicode && !own.comment.page) {
    font.ownPage = CodePage::Iso8859_1;
  }
  for (const auto& [code, g] : decoded.glyphs) {
    FontGlyph glyph;
    glyph.codes = {code};
    // An ownPage left unset passes this test too, so just the fonts written under codes go without
    // characters.
    if (font.ownPage != CodePage::None) glyph.characters = {static_cast<char32_t>(code)};
    // From the pen and baseline to the cell's top left corner: in the example above the glyph gets
    // column -1 + 1 = 0, row 7 + 2 - 9 = 0 and advance 6 + 1 = 7.
    glyph.column = static_cast<int>(g.x - left);
    glyph.row = font.ascent - g.y - g.h;
    glyph.width = g.dots.empty() ? 0 : g.w;
    glyph.height = g.dots.empty() ? 0 : g.h;
    glyph.dots = g.dots;
    glyph.advance = static_cast<int>(std::clamp<long long>(g.advance - left, 0, INT_MAX));
    font.glyphs.push_back(std::move(glyph));
  }
  // Ours go back to their page; others keep their codes (a Unicode set
  // when a glyph is above 255).
  const CodePage ownPage = own.comment.page ? *own.comment.page
                           : unicode        ? CodePage::Unicode
                                            : CodePage::Iso8859_1;
  FontImport import = Placed(font, codes, ImportCodes{ownPage});
  // Where the import lists chars, its size is left as PlaceFont made it; the trimming below is for
  // sets by code.
  if (!import.accepted || !import.chars.empty()) return import;
  // The highest code a glyph of the font takes, drawn or blank, ends the set.
  const bool byCode = font.ownPage == CodePage::None || import.codePage == CodePage::None ||
                      (codes && codes->fontsOwn);
  int ks = 1;
  for (const auto& [code, g] : decoded.glyphs) {
    // The bound comes before the cast, which would otherwise fold code 256 onto 0.
    const std::optional<uint8_t> setCode =
        byCode ? (code < kMaxGlyphs ? std::optional<uint8_t>(static_cast<uint8_t>(code))
                                    : std::nullopt)
               : UnicodeToCode(import.codePage, static_cast<char32_t>(code));
    // KS is a count, so a highest code of 126 makes it 127. Characters with no code in the page do
    // not take part.
    if (setCode) ks = std::max(ks, *setCode + 1);
  }
  KeepCodesBelow(import, ks);
  return import;
}

// Reads the four header bytes and the tiles behind them. Where those do not add up, the same array
// is tried as a u8g2 font before it is refused.
FontImport ReadU8x8Font(const CSource& source, std::string_view text, size_t at,
                        const ImportCodes* codes) {
  std::string error;
  const std::optional<std::vector<uint8_t>> bytes = SectionArrayBytes(source, text, at, &error);
  if (!bytes) return RefusedFont(error);
  const std::vector<uint8_t>& b = *bytes;
  // bdfconv writes a u8g2 font of its 8x8 mode (-b 3) under this section
  // too: bytes that are no u8x8 font of their length but a whole u8g2 font
  // are that u8g2 font.
  auto isU8g2 = [&b] {
    const U8g2Decoded decoded = DecodeU8g2(b);
    return decoded.error.empty() && !decoded.glyphs.empty();
  };
  // Runs the u8g2 decoder just on failure, and keeps the u8x8 message if that finds no whole font
  // either.
  auto refused = [&](std::string why) {
    return isU8g2() ? ReadU8g2Font(source, text, at, codes) : RefusedFont(std::move(why));
  };
  if (b.size() < 4)
    return refused(InLanguage("шрифт u8x8 короче своего заголовка",
                              "the u8x8 font is shorter than its header"));
  const int first = b[0], last = b[1], across = b[2], down = b[3];
  if (last < first || across < 1 || down < 1)
    return refused(InLanguage("заголовок u8x8 неверен: ", "a bad u8x8 header: ") +
                   std::to_string(first) + ", " + std::to_string(last) + ", " +
                   std::to_string(across) + ", " + std::to_string(down));
  // Eight bytes a tile, and both end codes count: 32..127 with one tile each is 96 glyphs and 4 +
  // 768 = 772 bytes, or 773 from a string.
  const size_t perGlyph = static_cast<size_t>(across * down) * 8;
  const size_t count = static_cast<size_t>(last - first + 1);
  if (4 + perGlyph * count > b.size())
    return refused(InLanguage("тайлы глифов идут за конец шрифта u8x8: ",
                              "the glyphs' tiles run past the u8x8 font's end: ") +
                   std::to_string(b.size()) + InLanguage(" байт вместо ", " bytes for ") +
                   std::to_string(4 + perGlyph * count));
  // Its tiles end the array (a string adds its NUL); more is a u8g2 font's.
  if (4 + perGlyph * count + 1 < b.size() && isU8g2()) return ReadU8g2Font(source, text, at, codes);
  const OwnComment own = OwnCommentOf(text);
  BitmapFont font;
  // The cell of our own set may be smaller than the tile, 5 by 7 for example, while the glyphs
  // below keep the full 8 by 8 dots.
  font.cellWidth = own.x > 0 ? own.x : 8 * across;
  font.cellHeight = own.x > 0 ? own.y : 8 * down;
  font.ownPage = own.x > 0 && own.page ? *own.page : CodePage::Iso8859_1;
  if (font.ownPage == CodePage::None)
    font.whyOwnCodes = InLanguage("в шрифте не указана кодировка", "the font names no encoding");
  for (size_t g = 0; g < count; ++g) {
    FontGlyph glyph;
    const uint32_t code = static_cast<uint32_t>(first) + static_cast<uint32_t>(g);
    glyph.codes = {code};
    // A code that stands for nothing in the page gets no character but keeps its code and dots.
    if (font.ownPage != CodePage::None)
      if (const std::optional<char32_t> c = CodeToUnicode(*font.ownPage, static_cast<int>(code)))
        glyph.characters = {*c};
    glyph.width = 8 * across, glyph.height = 8 * down;
    glyph.dots.assign(static_cast<size_t>(glyph.width * glyph.height), 0);
    // Tiles row by row; in a tile a byte a column, the top row in bit 0.
    const uint8_t* tiles = b.data() + 4 + perGlyph * g;
    for (int t = 0; t < across * down; ++t)
      for (int column = 0; column < 8; ++column)
        for (int row = 0; row < 8; ++row)
          glyph.dots[static_cast<size_t>(((t / across) * 8 + row) * glyph.width + (t % across) * 8 +
                                         column)] = tiles[t * 8 + column] >> row & 1;
    font.glyphs.push_back(std::move(glyph));
  }
  FontImport import = Placed(font, codes, ImportCodes{*font.ownPage, true});
  if (!import.accepted || !import.chars.empty()) return import;
  // The header's last code ends the set here, even if its glyph is blank; with codes chosen by the
  // caller it says nothing about the set's size.
  if (!codes || codes->fontsOwn) KeepCodesBelow(import, last + 1);
  return import;
}
