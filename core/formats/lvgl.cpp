#include "formats/lvgl.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include "formats/c_array.h"
#include "model/glyph_stage.h"
#include "text/cp1251.h"
#include "text/language.h"

namespace {

// lv_font_conv's estimates of a character map's bytes.
constexpr int64_t kCmapHead = 16;
// range_length and glyph_id_start are 16 bits wide.
constexpr uint32_t kMaxCmapSpan = 65535;
constexpr int kMaxGlyphIdStart = 65535;
// cmap_num is 9 bits wide.
constexpr size_t kMaxCmaps = 511;
// bitmap_index is 20 bits wide.
constexpr size_t kMaxSmallBitmap = size_t{1} << 20;

// The candidates j of a window that only moves forward, the least key(j)
// first and of equal keys the earliest, as lv_font_conv keeps the first of
// equal splits.
class WindowMinimum {
 public:
  void Push(size_t j, int64_t key) {
    while (!entries_.empty() && entries_.back().key > key) entries_.pop_back();
    entries_.push_back({j, key});
  }
  void DropBefore(size_t lo) {
    while (head_ < entries_.size() && entries_[head_].j < lo) ++head_;
    if (head_ == entries_.size()) Clear();
  }
  void Clear() { entries_.clear(), head_ = 0; }
  bool Empty() const { return head_ == entries_.size(); }
  size_t Front() const { return entries_[head_].j; }
  int64_t FrontKey() const { return entries_[head_].key; }

 private:
  struct Entry {
    size_t j;
    int64_t key;
  };
  std::vector<Entry> entries_;  // from head_ on, keys not falling
  size_t head_ = 0;
};

// With penalty 0 lv_font_conv's split; a penalty on each map trades bytes
// for fewer maps.
std::vector<LvglCmap> SplitOf(const std::vector<LvglGlyph>& glyphs, bool gaps, int64_t penalty) {
  // The least bytes over every split of the sorted characters into maps,
  // each map a stretch of them: the best split of the first i + 1 characters
  // ends in a map from some j. A map's bytes less the bytes before it are
  // a key of j alone, so each kind of map needs only the least key of the
  // j its window allows: linear in the characters, not quadratic.
  struct Step {
    int64_t bytes = 0;
    size_t from = 0;
    LvglCmap::Type type = LvglCmap::Type::SparseTiny;
  };
  const size_t n = glyphs.size();
  std::vector<Step> best(n);
  WindowMinimum full, tiny, sparse;
  size_t from256 = 0, fromSparse = 0;
  for (size_t i = 0; i < n; ++i) {
    const int64_t cp = glyphs[i].unicode;
    const int64_t before = i > 0 ? best[i - 1].bytes : 0;
    const auto i64 = static_cast<int64_t>(i);
    if (i > 0 && glyphs[i].unicode != glyphs[i - 1].unicode + 1) tiny.Clear();
    if (gaps) full.Push(i, before - cp);
    tiny.Push(i, before);
    sparse.Push(i, before - 2 * i64);
    while (glyphs[i].unicode - glyphs[from256].unicode >= 256) ++from256;
    while (glyphs[i].unicode - glyphs[fromSparse].unicode >= kMaxCmapSpan) ++fromSparse;
    full.DropBefore(from256);
    tiny.DropBefore(from256);
    sparse.DropBefore(fromSparse);
    // The fewest bytes; of equal ones the earliest start, then the kinds in
    // the order lv_font_conv tries them.
    Step& step = best[i];
    step.bytes = std::numeric_limits<int64_t>::max();
    auto consider = [&](const WindowMinimum& window, int64_t extra, LvglCmap::Type type) {
      if (window.Empty()) return;
      const int64_t bytes = window.FrontKey() + extra;
      if (bytes < step.bytes || (bytes == step.bytes && window.Front() < step.from))
        step = {bytes, window.Front(), type};
    };
    const int64_t head = kCmapHead + penalty;
    consider(full, head + 1 + cp, LvglCmap::Type::Format0Full);
    consider(tiny, head, LvglCmap::Type::Format0Tiny);
    consider(sparse, head + 2 * (i64 + 1), LvglCmap::Type::SparseTiny);
  }
  std::vector<LvglCmap> cmaps;
  for (size_t end = n; end > 0;) {
    const Step& step = best[end - 1];
    LvglCmap cmap;
    cmap.type = step.type;
    cmap.rangeStart = glyphs[step.from].unicode;
    cmap.rangeLength = static_cast<int>(glyphs[end - 1].unicode - cmap.rangeStart + 1);
    cmap.glyphIdStart = static_cast<int>(step.from + 1);
    if (step.type == LvglCmap::Type::Format0Full) {
      cmap.glyphIdOffsets.assign(static_cast<size_t>(cmap.rangeLength), 0);
      for (size_t k = step.from; k < end; ++k)
        cmap.glyphIdOffsets[glyphs[k].unicode - cmap.rangeStart] =
            static_cast<uint8_t>(k - step.from);
    } else if (step.type == LvglCmap::Type::SparseTiny) {
      for (size_t k = step.from; k < end; ++k)
        cmap.unicodeList.push_back(static_cast<uint16_t>(glyphs[k].unicode - cmap.rangeStart));
    }
    cmaps.push_back(std::move(cmap));
    end = step.from;
  }
  std::reverse(cmaps.begin(), cmaps.end());
  // Only the 65,536th glyph of a full set can start a map past the 16 bits:
  // a map of its character alone, an offset 1 from the glyph before.
  if (!cmaps.empty() && cmaps.back().glyphIdStart > kMaxGlyphIdStart) {
    LvglCmap& last = cmaps.back();
    last.type = LvglCmap::Type::Format0Full;
    last.glyphIdStart = kMaxGlyphIdStart;
    last.glyphIdOffsets = {1};
    last.unicodeList.clear();
  }
  return cmaps;
}

// The fewest bytes in at most kMaxCmaps maps: the least penalty on each map
// that brings them down to the limit. Sets of a single-byte page never reach it.
std::vector<LvglCmap> CmapsOf(const std::vector<LvglGlyph>& glyphs, bool gaps) {
  std::vector<LvglCmap> cmaps = SplitOf(glyphs, gaps, 0);
  if (cmaps.size() <= kMaxCmaps) return cmaps;
  // A map of 65,535 characters' span saves at most 131,070 bytes of lists.
  int64_t low = 0, high = int64_t{1} << 18;
  while (high - low > 1) {
    const int64_t middle = (low + high) / 2;
    (SplitOf(glyphs, gaps, middle).size() <= kMaxCmaps ? high : low) = middle;
  }
  return SplitOf(glyphs, gaps, high);
}

bool HasGaps(const std::vector<LvglCmap>& cmaps) {
  return std::any_of(cmaps.begin(), cmaps.end(), [](const LvglCmap& cmap) {
    return cmap.type == LvglCmap::Type::Format0Full &&
           std::count(cmap.glyphIdOffsets.begin(), cmap.glyphIdOffsets.end(), 0) > 1;
  });
}

const char* CmapTypeName(LvglCmap::Type type) {
  switch (type) {
    case LvglCmap::Type::Format0Tiny:
      return "LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY";
    case LvglCmap::Type::Format0Full:
      return "LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL";
    case LvglCmap::Type::SparseTiny:
      break;
  }
  return "LV_FONT_FMT_TXT_CMAP_SPARSE_TINY";
}

// Twelve values a line, each with its comma: C takes a last one too.
template <typename T>
std::string ListOf(const std::vector<T>& values, int digits) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(values.size() * static_cast<size_t>(digits + 4) + values.size() / 12 * 5 + 8);
  for (size_t i = 0; i < values.size(); ++i) {
    out += i % 12 == 0 ? "    0x" : " 0x";
    for (int d = digits - 1; d >= 0; --d) out += kDigits[values[i] >> (4 * d) & 15];
    out += ',';
    if (i % 12 == 11 || i + 1 == values.size()) out += '\n';
  }
  return out;
}

// The maps' lists and the table of maps; with oldLength its lengths through
// CMAP_RANGE_LENGTH.
std::string CmapsSource(const std::vector<LvglCmap>& cmaps, bool oldLength) {
  std::string out;
  for (size_t i = 0; i < cmaps.size(); ++i) {
    const LvglCmap& cmap = cmaps[i];
    if (cmap.type == LvglCmap::Type::Format0Full)
      out += "static const uint8_t glyph_id_ofs_list_" + std::to_string(i) + "[] = {\n" +
             ListOf(cmap.glyphIdOffsets, 2) + "};\n\n";
    if (cmap.type == LvglCmap::Type::SparseTiny)
      out += "static const uint16_t unicode_list_" + std::to_string(i) + "[] = {\n" +
             ListOf(cmap.unicodeList, 4) + "};\n\n";
  }
  out += "static const lv_font_fmt_txt_cmap_t cmaps[] = {\n";
  for (size_t i = 0; i < cmaps.size(); ++i) {
    const LvglCmap& cmap = cmaps[i];
    const std::string index = std::to_string(i);
    const bool full = cmap.type == LvglCmap::Type::Format0Full;
    const bool sparse = cmap.type == LvglCmap::Type::SparseTiny;
    const std::string length = std::to_string(cmap.rangeLength);
    out += "    {.range_start = " + std::to_string(cmap.rangeStart) +
           ", .range_length = " + (oldLength ? "CMAP_RANGE_LENGTH(" + length + ")" : length) +
           ", .glyph_id_start = " + std::to_string(cmap.glyphIdStart) +
           ",\n     .unicode_list = " + (sparse ? "unicode_list_" + index : std::string("NULL")) +
           ", .glyph_id_ofs_list = " + (full ? "glyph_id_ofs_list_" + index : std::string("NULL")) +
           ", .list_length = " +
           std::to_string(full ? cmap.glyphIdOffsets.size() : cmap.unicodeList.size()) +
           ", .type = " + CmapTypeName(cmap.type) + "},\n";
  }
  out += "};\n\n";

  return out;
}

}  // namespace

LvglFont LvglFontOf(const Font& font, std::optional<CodeRange> range) {
  LvglFont out;
  out.lineHeight = font.Y;
  out.baseLine = font.Y - font.Ascent();
  std::vector<StagedGlyph> staged =
      StageGlyphs(font, range.value_or(WholeSet(font)), GlyphKeys::Characters);
  // LVGL ends text at U+0000 and draws a tab as two spaces: neither glyph
  // would ever be drawn.
  std::erase_if(staged,
                [](const StagedGlyph& g) { return g.character == 0 || g.character == '\t'; });
  std::stable_sort(staged.begin(), staged.end(), [](const StagedGlyph& a, const StagedGlyph& b) {
    return a.character < b.character;
  });
  out.glyphs.reserve(staged.size());
  for (const StagedGlyph& s : staged) {
    LvglGlyph& glyph = out.glyphs.emplace_back();
    glyph.code = s.code;
    glyph.unicode = s.character;
    glyph.advance = 16 * s.advance;
    glyph.bitmapIndex = static_cast<uint32_t>(out.bitmap.size());
    const InkBox& ink = s.ink;
    if (ink.width == 0) continue;
    glyph.w = ink.width, glyph.h = ink.height;
    glyph.x = s.penOffset, glyph.y = s.baselineOffset;
    // The box's rows one after another from the high bit of each byte.
    uint64_t pending = 0;
    int pendingBits = 0;
    for (int r = ink.top; r < ink.top + ink.height; ++r) {
      DotMatrix::Column row = s.rows[r] >> ink.left;
      // A byte's worth at a time: a row of 64 dots does not fit beside the
      // bits still pending.
      for (int c = 0; c < glyph.w; c += 8) {
        const int n = std::min(8, glyph.w - c);
        uint64_t mirrored = 0;  // the box's left column in the row's high bit
        for (int k = 0; k < n; ++k, row >>= 1) mirrored = mirrored << 1 | (row & 1);
        pending = pending << n | mirrored;
        pendingBits += n;
        while (pendingBits >= 8) {
          out.bitmap.push_back(static_cast<uint8_t>(pending >> (pendingBits - 8)));
          pendingBits -= 8;
        }
      }
    }
    if (pendingBits > 0) out.bitmap.push_back(static_cast<uint8_t>(pending << (8 - pendingBits)));
  }
  out.cmaps = CmapsOf(out.glyphs, true);
  if (font.IsUnicode() && HasGaps(out.cmaps)) out.gaplessCmaps = CmapsOf(out.glyphs, false);
  return out;
}

std::string LvglUnfit(const Font& font, std::optional<CodeRange> range) {
  if (font.IsUnicode()) {
    const CodeRange glyphs = range.value_or(WholeSet(font));
    for (int g = glyphs.first; g <= glyphs.last; ++g)
      if (font.Chars[static_cast<size_t>(g)] != 0 && font.Chars[static_cast<size_t>(g)] != '\t')
        return {};
    return InLanguage("в наборе нет символа, который рисует LVGL",
                      "the set holds no character that LVGL draws");
  }
  if (!LvglFontOf(font, range).glyphs.empty()) return {};
  return InLanguage("ни один код не стоит за символом, который рисует LVGL",
                    "no code stands for a character that LVGL draws");
}

std::string WriteLvglFont(const Font& font, const std::string& name, const std::string& program,
                          int version, bool utf8Comments, std::optional<CodeRange> range) {
  const LvglFont lv = LvglFontOf(font, range);
  const bool v8 = version == 8;
  const bool unicode = font.IsUnicode();
  const auto title = [&](const LvglGlyph& g) {
    return unicode ? GlyphTitle(g.code, g.unicode, utf8Comments)
                   : CodeTitle(g.code, utf8Comments, font.Codes);
  };
  std::string out;
  out += "/* " + std::to_string(font.X) + "x" + std::to_string(font.Y) + " dots, " +
         GlyphCountTitle(font, range) + PenColumnNote(font) + ", as an LVGL " +
         std::to_string(v8 ? 8 : 9) + " font, one bit a dot,\n   each glyph under " +
         (unicode ? std::string("its Unicode character")
                  : "the Unicode character it stands for in " +
                        std::string(CodePageTitle(font.Codes))) +
         ".\n";
  out += "   Declare it with LV_FONT_DECLARE(" + name + ") and use &" + name +
         ", as lv_obj_set_style_text_font(label, &" + name + ", 0).\n";
  out += "   Written by " + program + ". */\n\n";
  out +=
      "#ifdef __has_include\n#if __has_include(\"lvgl.h\")\n#ifndef LV_LVGL_H_INCLUDE_SIMPLE\n"
      "#define LV_LVGL_H_INCLUDE_SIMPLE\n#endif\n#endif\n#endif\n\n"
      "#ifdef LV_LVGL_H_INCLUDE_SIMPLE\n#include \"lvgl.h\"\n#else\n#include \"lvgl/lvgl.h\"\n"
      "#endif\n\n";
  out += v8 ? "#if LVGL_VERSION_MAJOR != 8\n#error \"written for LVGL 8\"\n#endif\n\n"
            : "#if LVGL_VERSION_MAJOR < 9\n#error \"written for LVGL 9: write it with --lvgl 8\"\n"
              "#endif\n\n";
  // bitmap_index is 20 bits wide unless LVGL is built for large fonts.
  if (lv.bitmap.size() > kMaxSmallBitmap)
    out += "#if LV_FONT_FMT_TXT_LARGE == 0\n#error \"" + name +
           " has over 1 MB of bitmaps: set LV_FONT_FMT_TXT_LARGE to 1 in lv_conf.h\"\n#endif\n\n";

  out += "static LV_ATTRIBUTE_LARGE_CONST const uint8_t glyph_bitmap[] = {\n";
  for (size_t i = 0; i < lv.glyphs.size(); ++i) {
    const size_t from = lv.glyphs[i].bitmapIndex;
    const size_t to = i + 1 < lv.glyphs.size() ? lv.glyphs[i + 1].bitmapIndex : lv.bitmap.size();
    if (from == to) continue;
    out += "    /* " + title(lv.glyphs[i]) + " */\n";
    out += ListOf(std::vector<uint8_t>(lv.bitmap.begin() + static_cast<long>(from),
                                       lv.bitmap.begin() + static_cast<long>(to)),
                  2);
  }
  // An array of no element is not C.
  if (lv.bitmap.empty()) out += "    0x00\n";
  out += "};\n\n";

  out += "static const lv_font_fmt_txt_glyph_dsc_t glyph_dsc[] = {\n";
  out +=
      "    {.bitmap_index = 0, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0},  /* "
      "reserved */\n";
  for (const LvglGlyph& g : lv.glyphs)
    out += "    {.bitmap_index = " + std::to_string(g.bitmapIndex) +
           ", .adv_w = " + std::to_string(g.advance) + ", .box_w = " + std::to_string(g.w) +
           ", .box_h = " + std::to_string(g.h) + ", .ofs_x = " + std::to_string(g.x) +
           ", .ofs_y = " + std::to_string(g.y) + "},  /* " + title(g) + " */\n";
  out += "};\n\n";

  // A Unicode set's maps for LVGL 8 are read as either LVGL 8 reads them;
  // for LVGL 9 maps with gaps have a stand-in for LVGL before 9.3.
  const std::vector<LvglCmap>& safe = lv.gaplessCmaps.empty() ? lv.cmaps : lv.gaplessCmaps;
  const bool twoTables = unicode && !v8 && !lv.gaplessCmaps.empty();
  if (unicode && v8) {
    out +=
        "/* LVGL 8 before 8.4.1 takes range_length as the offset of a map's last character. */\n"
        "#if LV_VERSION_CHECK(8, 4, 1)\n#define CMAP_RANGE_LENGTH(n) (n)\n#else\n"
        "#define CMAP_RANGE_LENGTH(n) ((n) - 1)\n#endif\n\n";
    out += CmapsSource(safe, true);
  } else if (twoTables) {
    out +=
        "/* LVGL before 9.3 takes a gap in a range with offsets for the range's first glyph. */\n"
        "#if LV_VERSION_CHECK(9, 3, 0)\n" +
        CmapsSource(lv.cmaps, false) + "#else\n" + CmapsSource(lv.gaplessCmaps, false) +
        "#endif\n\n";
  } else {
    out += CmapsSource(lv.cmaps, false);
  }

  if (v8) out += "static lv_font_fmt_txt_glyph_cache_t cache;\n\n";
  out += "static const lv_font_fmt_txt_dsc_t font_dsc = {\n";
  out += "    .glyph_bitmap = glyph_bitmap,\n    .glyph_dsc = glyph_dsc,\n    .cmaps = cmaps,\n";
  out += "    .kern_dsc = NULL,\n    .kern_scale = 0,\n    .cmap_num = " +
         (twoTables ? std::string("sizeof(cmaps) / sizeof(cmaps[0])")
                    : std::to_string((unicode && v8 ? safe : lv.cmaps).size())) +
         ",\n    .bpp = 1,\n    .kern_classes = 0,\n";
  out += "    .bitmap_format = 0,\n";
  if (v8) out += "    .cache = &cache,\n";
  out += "};\n\n";

  out += "const lv_font_t " + name + " = {\n";
  out += "    .get_glyph_dsc = lv_font_get_glyph_dsc_fmt_txt,\n";
  out += "    .get_glyph_bitmap = lv_font_get_bitmap_fmt_txt,\n";
  out += "    .line_height = " + std::to_string(lv.lineHeight) + ",\n";
  out +=
      "    .base_line = " + std::to_string(lv.baseLine) + ",  /* from the bottom of the line */\n";
  out += "    .subpx = LV_FONT_SUBPX_NONE,\n";
  out += "    .underline_position = -1,\n    .underline_thickness = 1,\n";
  if (!v8) out += "#if LV_VERSION_CHECK(9, 3, 0)\n    .static_bitmap = 1,\n#endif\n";
  out += "    .dsc = &font_dsc,\n";
  out += v8 ? "#if LV_VERSION_CHECK(8, 2, 0)\n    .fallback = NULL,\n#endif\n"
            : "    .fallback = NULL,\n";
  out += "    .user_data = NULL,\n};\n";
  return out;
}

std::string LvglUnfit(const Font& font, const OutputOptions& options) {
  return LvglUnfit(font, options.range);
}

std::string WriteLvglFont(const Font& font, const OutputOptions& options) {
  return WriteLvglFont(font, options.name, options.program, options.lvglVersion,
                       options.utf8Comments, options.range);
}

std::string WriteLvgl8Font(const Font& font, const OutputOptions& options) {
  return WriteLvglFont(font, options.name, options.program, 8, options.utf8Comments, options.range);
}
