#include "font_import.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H
#include FT_FONT_FORMATS_H

#include <algorithm>
#include <charconv>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "font_damage.h"
#include "gunzip.h"
#include "io/file_io.h"
#include "own_readers.h"
#include "strike_choice.h"
#include "text/font_charset.h"
#include "text/language.h"

namespace {

// Far above any bitmap font of 16 x 16 dots (Unifont's BDF is some 20 MB),
// far below what hurts.
constexpr size_t kMaxFontBytes = kMaxReadBytes;

struct FreeTypeLibrary {
  FT_Library library = nullptr;
  FreeTypeLibrary() {
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
  }
  ~FreeTypeLibrary() {
    if (library) FT_Done_FreeType(library);
  }
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
};

struct FaceHandle {
  FT_Face face = nullptr;
  ~FaceHandle() {
    if (face) FT_Done_Face(face);
  }
};

struct BoundingBox {
  int width = 0;
  int height = 0;
  int xOffset = 0;
  int yOffset = 0;
};

// FONTBOUNDINGBOX of a BDF text. FreeType widens its own box to every glyph.
std::optional<BoundingBox> BdfBoundingBox(std::string_view text) {
  constexpr std::string_view kKey = "FONTBOUNDINGBOX";
  size_t at = 0;
  while ((at = text.find(kKey, at)) != std::string_view::npos) {
    const bool lineStart = at == 0 || text[at - 1] == '\n' || text[at - 1] == '\r';
    at += kKey.size();
    if (!lineStart) continue;
    int values[4];
    const char* p = text.data() + at;
    const char* end = text.data() + std::min(text.size(), text.find('\n', at));
    for (int& value : values) {
      while (p < end && (*p == ' ' || *p == '\t')) ++p;
      const auto [next, error] = std::from_chars(p, end, value);
      if (error != std::errc()) return std::nullopt;
      p = next;
    }
    return BoundingBox{values[0], values[1], values[2], values[3]};
  }
  return std::nullopt;
}

// Whether dot (x, y) of a rendered bitmap is lit, in the modes FreeType gives
// bitmap fonts; grey levels count from the half up.
bool DotOf(const FT_Bitmap& bitmap, const unsigned char* row, int x) {
  switch (bitmap.pixel_mode) {
    case FT_PIXEL_MODE_MONO:
      return row[x / 8] >> (7 - x % 8) & 1;
    case FT_PIXEL_MODE_GRAY2:
      return (row[x / 4] >> (6 - 2 * (x % 4)) & 3) >= 2;
    case FT_PIXEL_MODE_GRAY4:
      return (row[x / 2] >> (4 - 4 * (x % 2)) & 15) >= 8;
    case FT_PIXEL_MODE_GRAY:
      return row[x] * 2 >= bitmap.num_grays;
    case FT_PIXEL_MODE_BGRA:
      return row[4 * x + 3] >= 128;
    default:
      return false;
  }
}

void CopyBitmap(const FT_Bitmap& bitmap, FontGlyph& glyph) {
  // A BDF glyph may give its size and no rows: FreeType then has no buffer.
  if (!bitmap.buffer) return;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.dots.assign(static_cast<size_t>(glyph.width) * glyph.height, 0);
  const int stride = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
  for (int y = 0; y < glyph.height; ++y) {
    // A negative pitch stores the rows bottom up.
    const unsigned char* row =
        bitmap.buffer + static_cast<size_t>(bitmap.pitch < 0 ? glyph.height - 1 - y : y) * stride;
    for (int x = 0; x < glyph.width; ++x)
      glyph.dots[static_cast<size_t>(y) * glyph.width + x] = DotOf(bitmap, row, x) ? 1 : 0;
  }
}

// A text property of a BDF or PCF font; empty when it has none.
std::string BdfAtom(FT_Face face, const char* name) {
  BDF_PropertyRec property;
  if (FT_Get_BDF_Property(face, name, &property) != 0 || property.type != BDF_PROPERTY_TYPE_ATOM ||
      !property.u.atom)
    return {};
  return property.u.atom;
}

// A name property, its value as the font means it: a BDF doubles a quote
// inside a string and FreeType hands the string on as written, where
// bdftopcf has already made the PCF's one quote again.
std::string NameProperty(FT_Face face, const char* name, bool bdf) {
  const std::string written = BdfAtom(face, name);
  if (!bdf) return written;
  std::string value;
  for (size_t i = 0; i < written.size(); ++i) {
    value.push_back(written[i]);
    if (written[i] == '"' && i + 1 < written.size() && written[i + 1] == '"') ++i;
  }
  return value;
}

std::string NotSupported(std::string_view name) {
  return InLanguage("кодировка «", "the encoding \"") + std::string(name) +
         InLanguage("» не поддерживается", "\" is not supported");
}

// The box of the glyphs the set takes (their bitmaps, their advances and
// the baseline) as a strike: left and top from the origin, width, height.
// A stated box widened by one glyph beyond the page then keeps its cell.
BoundingBox PlacedGlyphsBox(FT_Face face, const std::vector<FT_UInt>& glyphIndices) {
  int left = 0, right = 0, top = 0, bottom = 0;
  for (FT_UInt index : glyphIndices) {
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) continue;
    const FT_GlyphSlot slot = face->glyph;
    right = std::max(right, static_cast<int>((slot->advance.x + 32) >> 6));
    if (slot->format != FT_GLYPH_FORMAT_BITMAP || slot->bitmap.width == 0 || slot->bitmap.rows == 0)
      continue;
    left = std::min(left, slot->bitmap_left);
    right = std::max(right, slot->bitmap_left + static_cast<int>(slot->bitmap.width));
    top = std::max(top, slot->bitmap_top);
    bottom = std::min(bottom, slot->bitmap_top - static_cast<int>(slot->bitmap.rows));
  }
  return {right - left, top - bottom, left, bottom};
}

FontImport ImportThroughFreeType(std::string_view bytes, std::string_view fileName,
                                 std::optional<int> strikePixels, const ImportCodes& codes,
                                 BitmapFont* read = nullptr) {
  FreeTypeLibrary freeType;
  if (!freeType.library)
    return RefusedImport(fileName,
                         InLanguage("не удалось запустить FreeType", "cannot start FreeType"));
  FaceHandle handle;
  if (FT_New_Memory_Face(freeType.library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                         static_cast<FT_Long>(bytes.size()), 0, &handle.face) != 0)
    return RefusedImport(
        fileName, InLanguage("не шрифт BDF, PCF, OTB или PSF", "not a BDF, PCF, OTB or PSF font"));
  FT_Face face = handle.face;
  if (face->num_fixed_sizes <= 0 || !face->available_sizes)
    return RefusedImport(fileName, InLanguage("не растровый шрифт: в нём нет точечных размеров",
                                              "not a bitmap font: it has no bitmap sizes"));

  const bool isBdf = std::strcmp(FT_Get_Font_Format(face), "BDF") == 0;
  BitmapFont font;
  font.names = {NameProperty(face, "FOUNDRY", isBdf), NameProperty(face, "FAMILY_NAME", isBdf),
                NameProperty(face, "COPYRIGHT", isBdf)};
  FontEncoding fontEncoding{FontEncoding::Kind::Unicode};
  // The properties themselves: FreeType's charset ID wants both, and a
  // registry such as "KOI8-R" may come without an encoding.
  const std::string registry = BdfAtom(face, "CHARSET_REGISTRY");
  const std::string encoding = BdfAtom(face, "CHARSET_ENCODING");
  if (!registry.empty()) {
    const std::string name = RegistryTitle(registry, encoding);
    fontEncoding = FontEncodingOf(registry, encoding);
    if (fontEncoding.kind == FontEncoding::Kind::Unsupported)
      return RefusedImport(fileName, NotSupported(name));
    if (fontEncoding.kind == FontEncoding::Kind::OwnCodes ||
        fontEncoding.kind == FontEncoding::Kind::VendorCodes) {
      font.whyOwnCodes = WhyOwnCodes(fontEncoding, registry, encoding);
      fontEncoding = {FontEncoding::Kind::OwnCodes};
    }
    // The codes as the font states them, whatever FreeType takes them for.
    if (!face->charmap && face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
  } else if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
    // A BDF or PCF without a registry (ProFont, Proggy, the cursor font).
    if (face->num_charmaps > 0) FT_Set_Charmap(face, face->charmaps[0]);
    fontEncoding = {FontEncoding::Kind::OwnCodes};
    font.whyOwnCodes = InLanguage("в шрифте не указана кодировка", "the font names no encoding");
  }
  if (!face->charmap)
    return RefusedImport(fileName,
                         InLanguage("в шрифте нет таблицы кодов", "the font has no code table"));
  if (fontEncoding.kind == FontEncoding::Kind::Page) font.ownPage = fontEncoding.page;
  if (fontEncoding.kind == FontEncoding::Kind::OwnCodes) font.ownPage = CodePage::None;
  const std::optional<Placement> placement = PlacementOf(font.ownPage, codes);
  if (!placement) return RefusedImport(fileName, NoOwnPageRefusal());

  // FreeType counts a default glyph of its own beside a BDF's or PCF's (an
  // OpenType font's .notdef is one of its glyphs), and its code tables reach
  // no glyph past the 65,535th: the font's count says it all.
  if (placement->page == CodePage::Unicode && !placement->byOwnCodes && codes.chars.empty() &&
      face->num_glyphs - 1 > kMaxUnicodeGlyphs)
    return RefusedImport(fileName, TooManyGlyphsRefusal(static_cast<size_t>(face->num_glyphs - 1)));

  // Only glyphs some code of the set takes are rendered: a Unicode font may
  // hold thousands.
  std::unordered_map<FT_UInt, size_t> entryOfGlyph;
  std::vector<FT_UInt> glyphIndices;
  FT_UInt glyphIndex = 0;
  for (FT_ULong code = FT_Get_First_Char(face, &glyphIndex); glyphIndex != 0;
       code = FT_Get_Next_Char(face, code, &glyphIndex)) {
    const std::optional<char32_t> character =
        FontCodeToUnicode(fontEncoding, static_cast<uint32_t>(code));
    if (!placement->Takes(static_cast<uint32_t>(code), character)) {
      if (character) ++font.charactersNotRead;
      continue;
    }
    auto [entry, added] = entryOfGlyph.try_emplace(glyphIndex, font.glyphs.size());
    if (added) {
      font.glyphs.emplace_back();
      glyphIndices.push_back(glyphIndex);
    }
    FontGlyph& glyph = font.glyphs[entry->second];
    glyph.codes.push_back(static_cast<uint32_t>(code));
    if (character) glyph.characters.push_back(*character);
  }
  // A plain value and a flag: GCC 12 takes an optional's fields for unset here.
  const std::optional<BoundingBox> statedBox =
      std::strcmp(FT_Get_Font_Format(face), "BDF") == 0 ? BdfBoundingBox(bytes) : std::nullopt;
  const bool hasBox = statedBox.has_value();
  const BoundingBox box = statedBox.value_or(BoundingBox{});
  auto widestAdvance = [&](bool everyGlyph) {
    int widest = 0;
    auto take = [&](FT_UInt index) {
      if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return;
      const FT_GlyphSlot slot = face->glyph;
      widest = std::max(widest, static_cast<int>((slot->advance.x + 32) >> 6));
    };
    if (everyGlyph)
      for (FT_Long index = 0; index < face->num_glyphs; ++index) take(static_cast<FT_UInt>(index));
    else
      for (FT_UInt index : glyphIndices) take(index);
    return widest;
  };

  std::vector<Strike> strikes;
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    const FT_Bitmap_Size& size = face->available_sizes[i];
    Strike strike{i, static_cast<int>((size.y_ppem + 32) >> 6), size.width, size.height, {}};
    if (strike.pixels <= 0) strike.pixels = size.height;
    const bool selected = FT_Select_Size(face, i) == 0;
    // Every format's cell: the strike's ascent and descent, from the pen to
    // the widest advance or ink of the font's glyphs (a PCF's accelerators;
    // an OpenType strike adds side bearings, a BDF's box starts left of it).
    if (selected)
      if (const int widest = widestAdvance(true); widest > 0)
        strike.width = hasBox ? std::max(widest, box.xOffset + box.width) : widest;
    // A cell too large for the set may be so for glyphs the set leaves out
    // (helvB10's is widened by U+2103); the glyphs it takes decide then,
    // when that makes it fit.
    if (selected && strike.width > kMaxDots)
      if (const int widest = widestAdvance(false); widest > 0 && widest <= kMaxDots)
        strike.width = widest;
    if (selected && (strike.height > kMaxDots || strike.height < kMinSide)) {
      const BoundingBox placed = PlacedGlyphsBox(face, glyphIndices);
      if (placed.height >= kMinSide && placed.height <= kMaxDots) {
        strike.height = placed.height;
        strike.corner = {0, placed.yOffset + placed.height};
      }
    }
    strikes.push_back(strike);
  }
  std::sort(strikes.begin(), strikes.end(),
            [](const Strike& a, const Strike& b) { return a.pixels < b.pixels; });
  const StrikeSizes sizes = SizesOf(strikes);

  const auto chosen = ChooseStrike(strikes, strikePixels, sizes.all);
  if (const std::string* reason = std::get_if<std::string>(&chosen))
    return RefusedImport(fileName, *reason, sizes);
  const Strike strike = std::get<Strike>(chosen);
  if (FT_Select_Size(face, strike.index) != 0)
    return RefusedImport(fileName,
                         InLanguage("размер ", "size ") + std::to_string(strike.pixels) +
                             InLanguage(" не выбирается", " cannot be selected"),
                         sizes);

  // Where the cell's top-left corner lies, measured from the glyph origin.
  const int cellLeft = strike.corner ? strike.corner->first : 0;
  const int cellTop = strike.corner ? strike.corner->second
                                    : static_cast<int>((face->size->metrics.ascender + 32) >> 6);

  font.cellWidth = strike.width;
  font.cellHeight = strike.height;
  font.ascent = cellTop;
  font.origin = -cellLeft;
  for (size_t i = 0; i < font.glyphs.size(); ++i) {
    FontGlyph& glyph = font.glyphs[i];
    // A glyph that cannot be loaded leaves its codes empty, like a missing one.
    if (FT_Load_Glyph(face, glyphIndices[i], FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
      glyph.characters.clear();
      continue;
    }
    const FT_GlyphSlot slot = face->glyph;
    CopyBitmap(slot->bitmap, glyph);
    glyph.column = slot->bitmap_left - cellLeft;
    glyph.row = cellTop - slot->bitmap_top;
    // The pen's move, from the cell's left edge: a cell that reaches left of
    // the pen adds those columns (0 stays a move of none from the pen).
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6) - cellLeft;
  }

  if (read) *read = font;
  return PlacedStrike(font, codes, fileName, sizes, strike.pixels);
}

bool LooksLikeSfnt(std::string_view bytes) {
  const std::string_view start = bytes.substr(0, 4);
  return start == std::string_view("\0\1\0\0", 4) || start == "true" || start == "OTTO";
}

FontImport ImportUnpacked(std::string_view bytes, std::string_view fileName,
                          std::optional<int> strikePixels, const ImportCodes& codes) {
  if (std::optional<FontImport> own = ImportWithOwnReaders(bytes, fileName, strikePixels, codes))
    return *std::move(own);
  if (LooksLikeSfnt(bytes))
    if (const std::optional<std::string> damage = SfntDamage(bytes))
      return RefusedImport(fileName, *damage);
  return ImportThroughFreeType(bytes, fileName, strikePixels, codes);
}

}  // namespace

FontImport ImportFontBytes(std::string_view bytes, std::string_view fileName,
                           std::optional<int> strikePixels, const ImportCodes& codes) {
  if (bytes.empty()) return RefusedImport(fileName, InLanguage("файл пуст", "the file is empty"));
  if (bytes.size() > kMaxFontBytes)
    return RefusedImport(
        fileName, InLanguage("файл слишком велик для шрифта", "the file is too large for a font"));
  if (LooksLikeGzip(bytes)) {
    // Unpacked here, not by FreeType, which checks neither the CRC nor the
    // length of a gzip member.
    UnpackedFont unpacked = GunzipFont(bytes, fileName);
    if (unpacked.refused) return *std::move(unpacked.refused);
    return ImportUnpacked(unpacked.bytes, fileName, strikePixels, codes);
  }
  return ImportUnpacked(bytes, fileName, strikePixels, codes);
}

FontImport ImportThroughFreeTypeAlone(std::string_view bytes, std::string_view fileName,
                                      std::optional<int> strikePixels, const ImportCodes& codes,
                                      BitmapFont* read) {
  return ImportThroughFreeType(bytes, fileName, strikePixels, codes, read);
}

FontImport ImportFontFile(const std::string& path, std::optional<int> strikePixels,
                          const ImportCodes& codes) {
  if (path.empty())
    return RefusedImport(
        "", InLanguage("не задано имя файла для чтения", "no file name given to read"));
  // As every reader here: opened without waiting (a FIFO would block), and
  // only a regular file is read.
  FileReadResult file = ReadWholeFile(path);
  if (!file.ok) {
    FontImport refused;
    refused.message = file.error;
    return refused;
  }
  return ImportFontBytes(file.bytes, path, strikePixels, codes);
}
