/*
 * Reads an LVGL font back out of its C source. The source is split into tokens, the font's fields
 * are found by name, and the tables they name become plain numbers, checked against their C types
 * before they are cast or used as indexes. The maps then yield a sorted list of characters; each
 * is looked up for its glyph id, and that glyph's bits are unpacked into dots, through the
 * run-length decoder when the font is compressed. Boxes are held relative to the pen until the
 * last glyph is read, since the cell's left edge is known only then. The first check that fails
 * ends the read with a reason.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "formats/c_array.h"
#include "formats/lvgl.h"
#include "model/bitmap_font.h"
#include "text/c_source.h"
#include "text/language.h"
#include "text/reader_text.h"

namespace {

// The detail, a number or a table's name, is the same in both languages and goes last. A message
// with words after its detail adds a second InLanguage part behind this call.
std::string Refusal(const char* russian, const char* english, const std::string& detail = {}) {
  return InLanguage(russian, english) + detail;
}

// The lists hold what the type needs and stay empty otherwise: offsets for types 0 and 1,
// unicodeList for types 1 and 3. ReadLvglFont cuts them to exactly length or list_length entries
// before the map is stored, and GlyphIdOf indexes them without checks of its own on the strength
// of that.
struct Cmap {
  uint32_t start = 0;
  uint32_t length = 0;
  uint32_t glyphStart = 0;
  int type = 0;  // LVGL's: 0 format0 full, 1 sparse full, 2 format0 tiny, 3 sparse tiny
  std::vector<long long> unicodeList, offsets;
};

// The glyph id LVGL finds for a character, as lv_font_fmt_txt.c of 9.3 on
// looks it up; 0 for none.
uint32_t GlyphIdOf(const std::vector<Cmap>& cmaps, uint32_t letter) {
  if (letter == 0) return 0;
  for (const Cmap& cmap : cmaps) {
    // The subtraction is unsigned, so a letter below start wraps to a huge value and the one
    // comparison rejects both sides: start 0x41 and letter 0x40 give 0xFFFFFFFF.
    const uint32_t rcp = letter - cmap.start;
    if (rcp >= cmap.length) continue;
    switch (cmap.type) {
      case 2:
        return cmap.glyphStart + rcp;
      case 0:
        // A zero offset past the first place marks a gap, and the search goes on with the next
        // map. With glyphStart 5 and offsets 0, 0, 1 the first character gets glyph 5, the second
        // none from this map, the third glyph 6.
        if (cmap.offsets[rcp] == 0 && rcp != 0) continue;
        return cmap.glyphStart + static_cast<uint32_t>(cmap.offsets[rcp]);
      default: {
        // The binary search needs unicodeList in rising order, which ReadLvglFont checks before it
        // accepts the map.
        const auto at = std::lower_bound(cmap.unicodeList.begin(), cmap.unicodeList.end(), rcp);
        // Unlike a gap in type 0, a miss in a sparse map ends the lookup: a later map covering the
        // same character is not tried.
        if (at == cmap.unicodeList.end() || *at != rcp) return 0;
        const size_t index = static_cast<size_t>(at - cmap.unicodeList.begin());
        // Type 3 numbers its glyphs by place in the list, type 1 takes the offset at that place.
        // For type 3 with glyphStart 10 and the list 0, 3, 9, rcp 3 is found at place 1 and gives
        // glyph 11.
        return cmap.glyphStart + static_cast<uint32_t>(cmap.type == 3
                                                           ? static_cast<long long>(index)
                                                           : cmap.offsets[index]);
      }
    }
  }
  return 0;
}

// Bits from the high bit of each byte, refusing to read past the end.
struct BitReader {
  // Held by reference, so the bytes must outlive the reader.
  const std::vector<uint8_t>& bytes;
  // Counted in bits, not bytes: a glyph at byte 3 starts at 24.
  uint64_t at;
  bool past = false;
  // Once the end is reached, past stays set and this and later calls give 0, so a caller can
  // finish its loop and test past once afterwards.
  unsigned Get(int bits) {
    unsigned value = 0;
    for (int b = 0; b < bits; ++b, ++at) {
      if (at / 8 >= bytes.size()) {
        past = true;
        return 0;
      }
      // Bit 10, for example, is in byte 1 and is moved down by 7 - 2 = 5 places.
      value = value << 1 | (bytes[at / 8] >> (7 - at % 8) & 1);
    }
    return value;
  }
};

// lv_font_conv's run-length code, as LVGL's decompressor reads it: a value,
// and after two equal ones a bit a repeat; the eleventh repeat is followed
// by a 6-bit count of more (0: a new value follows).
class RunLength {
 public:
  // Keeps a reference to the reader and takes its bits from there, so one decoder serves one
  // glyph, from that glyph's first bit on.
  RunLength(BitReader& in, int bpp) : m_in(in), m_bpp(bpp) {}
  // Gives one pixel value a call. With 4 bits a pixel, the values 5 and 5 are read in full, then a
  // bit 1 gives a third 5 and a bit 0 says that a new 4-bit value follows.
  unsigned Next() {
    unsigned value = 0;
    if (m_state == State::Single) {
      value = m_in.Get(m_bpp);
      // m_started keeps a first value of 0 from passing for a repeat of the initial m_previous.
      if (m_started && m_previous == value) {
        m_count = 0;
        m_state = State::Repeated;
      }
      m_started = true;
      m_previous = value;
    } else if (m_state == State::Repeated) {
      const unsigned repeat = m_in.Get(1);
      ++m_count;
      if (repeat) {
        value = m_previous;
        // The eleventh 1 bit brings a count with it. With a count of 3 this call gives the old
        // value, Counter gives it twice more, and the call after that reads a new value: 2 + 11 +
        // 2 = 15 equal pixels. With a count of 0 this very call gives the new value instead of a
        // repeat.
        if (m_count == 11) {
          m_count = m_in.Get(6);
          if (m_count != 0) {
            m_state = State::Counter;
          } else {
            value = m_previous = m_in.Get(m_bpp);
            m_state = State::Single;
          }
        }
      } else {
        value = m_previous = m_in.Get(m_bpp);
        m_state = State::Single;
      }
    } else {
      value = m_previous;
      // The count includes the call that reads the new value, so a count of n stands for n - 1
      // further repeats. It is at least 1 on entry, because 0 never leads to this state.
      if (--m_count == 0) {
        value = m_previous = m_in.Get(m_bpp);
        m_state = State::Single;
      }
    }
    return value;
  }

 private:
  enum class State { Single, Repeated, Counter };
  BitReader& m_in;
  int m_bpp;
  State m_state = State::Single;
  bool m_started = false;
  // m_count is the number of repeat bits read while in Repeated, and the calls still to go while
  // in Counter.
  unsigned m_previous = 0, m_count = 0;
};

// LVGL's opacity of a value of bpp bits.
unsigned Opacity(unsigned value, int bpp) {
  static constexpr std::array<unsigned, 8> kThree = {0, 36, 73, 109, 146, 182, 218, 255};
  if (bpp == 1) return value ? 255 : 0;
  if (bpp == 3) return kThree[value & 7];
  // The factors stretch the highest value to 255: 3 * 85 for 2 bits and 15 * 17 for 4. Eight bits
  // are an opacity already.
  return bpp == 2 ? value * 85 : bpp == 4 ? value * 17 : value;
}

// "/* 8x16 dots, 256 glyphs, as an LVGL 9 font, ... stands for in TITLE.":
// our own font's cell, glyph count and page.
struct OwnLvgl {
  // x = 0 means the text does not carry our own comment, and ks = 0 that no count was taken from
  // it.
  int x = 0, y = 0, ks = 0, origin = 0;
  std::optional<CodePage> page;
};

// Returns an empty result unless the text opens with our comment, and an empty page if the title
// matches none of the known pages.
OwnLvgl OwnLvglOf(std::string_view text) {
  OwnLvgl own;
  // Only the start of the text is searched, so the same phrases further down do not count.
  const std::string_view head = text.substr(0, std::min<size_t>(text.size(), 600));
  if (!head.starts_with("/* ") || head.find(", as an LVGL ") == std::string_view::npos ||
      head.find("   Written by ") == std::string_view::npos)
    return own;
  // Skips the three characters of the comment's opening, so the text handed over begins with the
  // cell's size.
  const OwnComment size = OwnCommentOf(text.substr(3));
  if (size.x == 0) return own;
  own.x = size.x, own.y = size.y, own.origin = size.origin;
  const size_t comma = head.find(", ");
  const size_t glyphs = head.find(" glyphs", comma);
  if (glyphs != std::string_view::npos && head.find(" (codes ", glyphs) != glyphs)
    if (const auto count = CNumberOf(head.substr(comma + 2, glyphs - comma - 2));
        count && *count >= 1 && *count <= kMaxGlyphs)
      own.ks = static_cast<int>(*count);
  constexpr std::string_view kIn = "it stands for in ";
  if (head.find("each glyph under its Unicode character") != std::string_view::npos)
    own.page = CodePage::Unicode;
  else if (const size_t at = head.find(kIn); at != std::string_view::npos) {
    // The writer closes the title with a full stop and a line end, so a full stop inside a title
    // does not cut it short.
    const size_t end = head.find(".\n", at);
    const std::string_view title = head.substr(at + kIn.size(), end - at - kIn.size());
    for (CodePage page : CodePages())
      if (title == CodePageTitle(page)) own.page = page;
  }
  return own;
}

}  // namespace

// A quick test for the descriptor type's name anywhere in the text, even in a comment. Whether the
// font can be read is settled by ReadLvglFont.
bool LooksLikeLvglFont(std::string_view text) {
  return text.find("lv_font_fmt_txt_glyph_dsc_t") != std::string_view::npos;
}

// Works in a fixed order: the scalar fields, the tables, the maps, the characters, the glyphs and
// last the cell and the code page. Later steps index and cast without further checks because the
// earlier ones have refused numbers out of range.
FontImport ReadLvglFont(std::string_view text, const CFontOptions& options) {
  const CSource source = ReadCSource(text, "lv_font_fmt_txt_dsc_t", "lv_font_fmt_txt");
  if (source.tooLong)
    return RefusedFont(
        Refusal("файл слишком велик для шрифта", "the file is too large for a font"));
  const std::vector<CToken>& tokens = source.tokens;
  // Gives a field's value from a literal or from one of the three format names below. Anything
  // else, such as an expression, counts as if the field were absent.
  const auto number = [&](std::string_view name) -> std::optional<long long> {
    const std::optional<CValue> value = CField(tokens, name);
    if (!value) return std::nullopt;
    if (value->number) return value->number;
    // The enumerators LVGL's header names.
    if (value->name == "LV_FONT_FMT_TXT_PLAIN") return 0;
    if (value->name == "LV_FONT_FMT_TXT_COMPRESSED") return 1;
    if (value->name == "LV_FONT_FMT_TXT_COMPRESSED_NO_PREFILTER") return 2;
    return std::nullopt;
  };
  const std::optional<CValue> bitmapName = CField(tokens, "glyph_bitmap");
  const std::optional<CValue> dscName = CField(tokens, "glyph_dsc");
  const std::optional<CValue> cmapsName = CField(tokens, "cmaps");
  // bitmap_format may be missing, and is then taken as 0, plain. The other numbers read here are
  // required.
  const std::optional<long long> bpp = number("bpp"), format = number("bitmap_format");
  const std::optional<long long> lineHeight = number("line_height"), baseLine = number("base_line");
  if (!bitmapName || !dscName || !cmapsName || !bpp || !lineHeight || !baseLine) {
    // With a field missing, a font found in a skipped branch of #if gets its own message with the
    // line, which tells the user more than a list of absent fields.
    if (!source.skippedMark.empty())
      return RefusedFont(
          AtLine(LineOf(text, source.skippedMark),
                 Refusal("шрифт в ветви #if, которую компилятор пропускает",
                         "the font is in a branch of #if that a compiler leaves out")));
    return RefusedFont(
        NotAFont(Refusal("нет шрифта LVGL: .glyph_bitmap, .glyph_dsc, .cmaps, .bpp, .line_height, "
                         ".base_line",
                         "no LVGL font: .glyph_bitmap, .glyph_dsc, .cmaps, .bpp, .line_height, "
                         ".base_line")));
  }
  const bool compressed = format.value_or(0) != 0;
  if (*bpp != 1 && *bpp != 2 && *bpp != 4 && *bpp != 8 && !(*bpp == 3 && compressed))
    return RefusedFont(Refusal("бит на точку: ", "bits a pixel: ", std::to_string(*bpp)) +
                       InLanguage(", а LVGL рисует 1, 2, 4 или 8", ", LVGL draws 1, 2, 4 or 8"));
  // A missing format is taken as 0 and passes, so *format in the message is read only when there
  // is a value.
  if (format.value_or(0) < 0 || format.value_or(0) > 2)
    return RefusedFont(
        Refusal("неизвестный bitmap_format ", "unknown bitmap_format ", std::to_string(*format)));
  if (compressed && (*bpp == 1 || *bpp == 8))
    return RefusedFont(Refusal("сжатый шрифт в ", "LVGL draws no glyph of a compressed font of ",
                               std::to_string(*bpp)) +
                       InLanguage(" бит на точку LVGL не рисует", " bits a pixel"));
  if (const std::optional<long long> stride = number("stride"); stride && *stride != 0)
    return RefusedFont(Refusal("строки глифов с шагом (stride) не читаются",
                               "glyphs of rows with a stride are not read"));
  // Subpixel glyphs are three times as wide as they draw, in colours.
  if (const std::optional<CValue> subpx = CField(tokens, "subpx");
      subpx && (subpx->number ? *subpx->number != 0 : subpx->name != "LV_FONT_SUBPX_NONE"))
    return RefusedFont(Refusal("глифы из субпикселей (subpx) не читаются",
                               "glyphs of subpixels (subpx) are not read"));
  // With these limits the ascent, line_height less base_line, cannot be negative.
  if (*lineHeight < 1 || *lineHeight > 255 || *baseLine < -128 || *baseLine > *lineHeight)
    return RefusedFont(Refusal("line_height и base_line вне своих типов",
                               "line_height and base_line outside their types"));

  // The tables.
  const auto table = [&](std::string_view name) -> std::optional<size_t> {
    // Treats NULL and a value without a name as no table, so callers have a single case to test.
    return name.empty() || name == "NULL" ? std::nullopt : ArrayInitializer(tokens, name);
  };
  const auto numbers = [&](std::string_view name) -> std::optional<std::vector<long long>> {
    const std::optional<size_t> at = table(name);
    if (!at) return std::nullopt;
    return BraceList(tokens, *at);
  };
  const std::optional<std::vector<long long>> bitmapItems = numbers(bitmapName->name);
  if (!bitmapItems)
    return RefusedFont(
        Refusal("нет таблицы из чисел ", "no table of numbers ", std::string(bitmapName->name)));
  std::vector<uint8_t> bitmap;
  bitmap.reserve(bitmapItems->size());
  for (long long value : *bitmapItems) {
    // Checked before the cast, which would turn 256 into 0 without a word.
    if (value < 0 || value > 255)
      return RefusedFont(
          Refusal("в растре не байт: ", "a bitmap value that is no byte: ", std::to_string(value)));
    bitmap.push_back(static_cast<uint8_t>(value));
  }
  // The order of the names fixes the places in a record: the glyph loop reads bitmap_index as v[0]
  // through ofs_y as v[5].
  const std::optional<size_t> dscAt = table(dscName->name);
  const auto dsc = dscAt ? CRecords(tokens, *dscAt,
                                    {"bitmap_index", "adv_w", "box_w", "box_h", "ofs_x", "ofs_y"})
                         : std::nullopt;
  if (!dsc || dsc->empty())
    return RefusedFont(
        Refusal("нет описаний глифов ", "no glyph descriptions ", std::string(dscName->name)));
  const std::optional<size_t> cmapsAt = table(cmapsName->name);
  // Here too the order matters: get and list below pick the fields by their place, 0 for
  // range_start to 6 for type.
  const auto cmapRecords =
      cmapsAt ? CRecords(tokens, *cmapsAt,
                         {"range_start", "range_length", "glyph_id_start", "unicode_list",
                          "glyph_id_ofs_list", "list_length", "type"})
              : std::nullopt;
  if (!cmapRecords)
    return RefusedFont(
        Refusal("нет карт символов ", "no character maps ", std::string(cmapsName->name)));
  const std::optional<long long> cmapNum = number("cmap_num");
  // Ours counts its maps with sizeof.
  const size_t cmapCount =
      cmapNum ? static_cast<size_t>(std::max(0LL, *cmapNum)) : cmapRecords->size();
  if (cmapCount > cmapRecords->size())
    return RefusedFont(Refusal("cmap_num больше числа карт", "cmap_num exceeds the maps"));

  // Includes the reserved entry 0, so a glyph id is an index into dsc as it stands.
  const size_t glyphCount = dsc->size();
  std::vector<Cmap> cmaps;
  // Counts the characters the maps name before duplicates are dropped, to bound the memory for
  // letters.
  uint64_t candidates = 0;
  for (size_t m = 0; m < cmapCount; ++m) {
    const CRecord& r = (*cmapRecords)[m];
    const std::string where = std::to_string(m);
    // A missing or unnamed number becomes -1, which lies outside the range of each field and so is
    // refused where that field is needed.
    const auto get = [&](size_t k) { return r[k] && r[k]->number ? *r[k]->number : -1; };
    Cmap cmap;
    const long long start = get(0), length = get(1), glyphStart = get(2), listLength = get(5);
    long long type = get(6);
    // The type may be an enumerator instead of a number. Only the end of its name is compared, so
    // LV_FONT_FMT_TXT_CMAP_SPARSE_TINY gives 3.
    if (type < 0 && r[6]) {
      const std::string_view name = r[6]->name;
      type = name.ends_with("FORMAT0_FULL")   ? 0
             : name.ends_with("SPARSE_FULL")  ? 1
             : name.ends_with("FORMAT0_TINY") ? 2
             : name.ends_with("SPARSE_TINY")  ? 3
                                              : -1;
    }
    // With start and length held to these limits, start plus an offset fits in 32 bits without
    // wrapping.
    if (start < 0 || start > 0x10FFFF || length < 0 || length > 65535 || glyphStart < 0 ||
        glyphStart > 65535 || type < 0 || type > 3)
      return RefusedFont(Refusal("карта ", "map ", where) +
                         InLanguage(": числа вне своих типов", ": numbers outside their types"));
    cmap.start = static_cast<uint32_t>(start), cmap.length = static_cast<uint32_t>(length);
    cmap.glyphStart = static_cast<uint32_t>(glyphStart), cmap.type = static_cast<int>(type);
    // Copies exactly the needed entries and drops any beyond them. A shorter table fails, and so
    // does NULL, even when no entry is needed.
    const auto list = [&](size_t k, std::vector<long long>& into, size_t needed) {
      const std::optional<std::vector<long long>> items = r[k] ? numbers(r[k]->name) : std::nullopt;
      if (!items || items->size() < needed) return false;
      into.assign(items->begin(), items->begin() + static_cast<long>(needed));
      return true;
    };
    bool ok = true;
    if (type == 0) ok = list(4, cmap.offsets, cmap.length);
    if (type == 1 || type == 3) {
      // The range test must come first: a list_length of -1 cast to size_t would ask for an
      // enormous list.
      ok = listLength >= 0 && listLength <= 65535 &&
           list(3, cmap.unicodeList, static_cast<size_t>(listLength)) &&
           (type == 3 || list(4, cmap.offsets, static_cast<size_t>(listLength)));
      ok = ok && std::is_sorted(cmap.unicodeList.begin(), cmap.unicodeList.end());
    }
    if (!ok)
      return RefusedFont(Refusal("карта ", "map ", where) +
                         InLanguage(": её списки короче своей длины или не по порядку",
                                    ": its lists are shorter than its length or out of order"));
    for (long long v : cmap.unicodeList)
      if (v < 0 || v > 65535)
        return RefusedFont(Refusal("карта ", "map ", where) +
                           InLanguage(": символ вне uint16_t", ": a character outside uint16_t"));
    for (long long v : cmap.offsets)
      if (v < 0 || v > (type == 0 ? 255 : 65535))
        return RefusedFont(
            Refusal("карта ", "map ", where) +
            InLanguage(": смещение вне своего типа", ": an offset outside its type"));
    candidates += type == 2 || type == 0 ? cmap.length : cmap.unicodeList.size();
    cmaps.push_back(std::move(cmap));
  }
  // Stands before the reserve below, so a few lines of source naming huge ranges cannot demand the
  // memory for them. The factor leaves room for maps that overlap.
  if (candidates > 4u * kMaxUnicodeGlyphs)
    return RefusedFont(TooManyGlyphsRefusal(static_cast<size_t>(candidates)));

  // Every character a map names, looked up as LVGL looks it up.
  std::vector<uint32_t> letters;
  letters.reserve(static_cast<size_t>(candidates));
  for (const Cmap& cmap : cmaps) {
    // The gaps of type 0 are listed as well. GlyphIdOf sorts them out, since another map may hold
    // a glyph for them.
    if (cmap.type == 0 || cmap.type == 2)
      for (uint32_t k = 0; k < cmap.length; ++k) letters.push_back(cmap.start + k);
    else
      for (long long u : cmap.unicodeList) letters.push_back(cmap.start + static_cast<uint32_t>(u));
  }
  // Sorting first lets unique drop each repeated character, so overlapping maps yield one glyph a
  // character, in rising order.
  std::sort(letters.begin(), letters.end());
  letters.erase(std::unique(letters.begin(), letters.end()), letters.end());

  const OwnLvgl own = OwnLvglOf(text);
  const int ascent = static_cast<int>(*lineHeight - *baseLine);
  BitmapFont font;
  font.cellHeight = own.x ? own.y : static_cast<int>(*lineHeight);
  // A negative base_line puts the ascent past the cell: line_height 10 and base_line -2 give 12,
  // held here to 10. The glyphs' rows below use the ascent before this limit.
  font.ascent = std::clamp(ascent, 0, font.cellHeight);
  // right starts at 1, so a font of empty glyphs still gets a cell one dot wide.
  int left = 0, right = 1;
  bool wide = false;  // a character above 255
  for (uint32_t letter : letters) {
    // LVGL draws a tab as a space: the font's glyph of it is never drawn.
    if (letter == '\t' || letter > 0x10FFFF) continue;
    const uint32_t id = GlyphIdOf(cmaps, letter);
    // Id 0 is the reserved entry and means that the lookup found nothing, as for a gap.
    if (id == 0) continue;
    if (id >= glyphCount)
      return RefusedFont(Refusal("символ ", "character ", std::to_string(letter)) +
                         InLanguage(": его глифа нет в ", ": its glyph is not in ") +
                         std::string(dscName->name));
    const CRecord& d = (*dsc)[id];
    std::array<long long, 6> v{};
    // A field left out of the initializer counts as 0, the value C gives it.
    for (size_t k = 0; k < 6; ++k) v[k] = d[k] && d[k]->number ? *d[k]->number : 0;
    const long long index = v[0], advance = v[1], w = v[2], h = v[3], x = v[4], y = v[5];
    if (index < 0 || advance < 0 || advance > 0xFFFF || w < 0 || w > 255 || h < 0 || h > 255 ||
        x < -128 || x > 127 || y < -128 || y > 127)
      return RefusedFont(Refusal("глиф ", "glyph ", std::to_string(id)) +
                         InLanguage(": числа вне своих типов", ": numbers outside their types"));
    FontGlyph& glyph = font.glyphs.emplace_back();
    glyph.characters = {static_cast<char32_t>(letter)};
    glyph.codes = {letter};
    // Sixteenths of a dot rounded to the nearest dot, halves up: 120 gives 8 and 119 gives 7.
    glyph.advance = static_cast<int>((advance + 8) >> 4);
    glyph.column = static_cast<int>(x);
    // y is the height of the box's bottom above the baseline, while rows count down from the top
    // of the line. With ascent 12, y = -2 and h = 9 the box starts at row 12 - 7 = 5.
    glyph.row = ascent - static_cast<int>(y + h);
    glyph.width = static_cast<int>(w), glyph.height = static_cast<int>(h);
    glyph.dots.resize(static_cast<size_t>(w * h));
    // bitmap_index counts bytes and the reader counts bits. Starting a new reader here also drops
    // the padding bits at the end of the glyph before.
    BitReader in{bitmap, static_cast<uint64_t>(index) * 8};
    RunLength runs(in, static_cast<int>(*bpp));
    const int bits = static_cast<int>(*bpp);
    // The prefilter: each row after the first is told as its difference
    // (exclusive or) from the row above.
    std::vector<unsigned> line(static_cast<size_t>(w), 0);
    for (long long row = 0; row < h; ++row)
      for (long long column = 0; column < w; ++column) {
        unsigned value = 0;
        if (!compressed) {
          value = in.Get(bits);
        } else {
          value = runs.Next();
          // line still holds the decoded row above at this column, so the exclusive or must come
          // before the store below: 3 under a 6 gives 5. Format 2 is compressed without this step.
          if (*format == 1 && row > 0) value ^= line[static_cast<size_t>(column)];
          line[static_cast<size_t>(column)] = value;
        }
        const unsigned opacity = Opacity(value, bits);
        // The test for more than 0 keeps a threshold of 0 from filling the blank dots. With 4 bits
        // a pixel, 8 becomes 136 and is a dot at a threshold of 128.
        glyph.dots[static_cast<size_t>(row * w + column)] =
            opacity > 0 && opacity >= static_cast<unsigned>(options.threshold);
      }
    // Tested after the loops, when the dots may already contain zeros from past the end. A glyph
    // without dots reads nothing, so its index may equal the table's size.
    if (in.past)
      return RefusedFont(
          Refusal("глиф ", "glyph ", std::to_string(id)) +
          InLanguage(": его растр за концом таблицы ", ": its bitmap runs past the table ") +
          std::string(bitmapName->name));
    // An empty box does not widen the cell, but its advance does count in the next line, so a
    // space keeps its width.
    if (w > 0 && h > 0) left = std::min(left, glyph.column);
    right = std::max({right, glyph.advance, w > 0 ? glyph.column + glyph.width : 0});
    wide |= letter > 255;
  }
  if (font.glyphs.empty())
    return RefusedFont(Refusal("в шрифте нет ни одного глифа", "the font has no glyph"));
  // The library's fonts get the cell of their boxes and advances.
  if (!own.x) left = std::min(left, 0);
  // With left = -2 and right = 9 the cell is 11 dots wide and the pen stands at column 2. Our own
  // font takes both from its comment, so that a cell wider than its ink survives.
  font.cellWidth = own.x ? own.x : right - left;
  font.origin = own.x ? own.origin : -left;
  for (FontGlyph& glyph : font.glyphs) {
    // Ours keeps the pen where the set had it.
    const int shift = own.x ? own.origin : -left;
    // Turns columns counted from the pen into columns of the cell. It has to wait for the loop
    // above, as any glyph may still move left: with left = -2 a box at -2 lands in column 0 and an
    // advance of 9 becomes 11.
    glyph.column += shift;
    glyph.advance = std::clamp(glyph.advance + shift, 0, std::max(1, font.cellWidth) + shift);
  }
  // Into the page asked for, else our own font's, else Latin-1 for a font
  // of no character above 255 (Unicode's first 256), else a Unicode set.
  CodePage page =
      options.page.value_or(own.page.value_or(wide ? CodePage::Unicode : CodePage::Iso8859_1));
  // Applies only when no page was asked for; a page in the options overrides what the comment
  // says.
  if (!options.page && own.page == CodePage::None) font.ownPage = CodePage::None;
  FontImport result = PlaceFont(font, ImportCodes{page, font.ownPage == CodePage::None});
  if (!result.accepted) return result;
  if (own.ks && page != CodePage::Unicode) {
    result.KS = own.ks;
    // Codes from KS on are not part of the set, so they are not reported missing: with KS = 224
    // the mask keeps bits 0 to 223. The count is then taken anew to agree with the set.
    result.missingCodeSet &= std::bitset<kMaxGlyphs>().set() >> (kMaxGlyphs - own.ks);
    result.missingCodes = static_cast<int>(result.missingCodeSet.count());
  }
  result.bitsPerPixel = static_cast<int>(*bpp);
  // At one bit a pixel the opacity is either 0 or 255, so a threshold from 1 to 255 changes
  // nothing and there is nothing to tell.
  if (*bpp > 1)
    result.note = InLanguage("шрифт в ", "a font of ") + std::to_string(*bpp) +
                  InLanguage(" бит на точку: точка там, где непрозрачность не меньше ",
                             " bits a pixel: a dot where the opacity is at least ") +
                  std::to_string(options.threshold) +
                  InLanguage(" из 255 (--threshold)", " of 255 (--threshold)");
  return result;
}
