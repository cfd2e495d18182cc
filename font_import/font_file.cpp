/*
 * Opens a font held in memory with FreeType and draws its characters into one-bit rasters. Both
 * public functions go through OpenFace, which wraps a successfully opened Face in a FontFileFont;
 * that font's Open then makes a FreeTypeRaster for a list of characters. The rasters share one
 * FT_Face, so each use asks Sized for it first, and rasters of different sizes can take turns. A
 * raster only refers to the face and the list, so the font and the list must outlive it.
 */
#include "font_file.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <bitset>
#include <array>
#include <string_view>
#include <cstdint>
#include <utility>
#include <vector>

#include "text/language.h"

namespace {

// The library, the face and the bytes it reads, shared by the rasters of
// every size; the face is at one size at a time.
class Face {
 public:
  // The view points into m_owned, which is declared first and so is built first. FreeType reads
  // these bytes for as long as the face is open.
  explicit Face(std::string bytes) : m_owned(std::move(bytes)), m_bytes(m_owned) {}
  explicit Face(std::string_view bytes) : m_bytes(bytes) {}
  ~Face() {
    // The face goes before the library, since FT_Done_FreeType also destroys the faces still open
    // in it.
    if (m_face) FT_Done_Face(m_face);
    if (m_library) FT_Done_FreeType(m_library);
  }
  // A copy would view the other object's string and release the same handles twice.
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;

  // Returns an empty string on success, otherwise the reason. It is called once per object;
  // whatever a refusal leaves open is released by the destructor.
  std::string Open(int index) {
    if (FT_Init_FreeType(&m_library) != 0) return "FreeType cannot start";
    const auto* data = reinterpret_cast<const FT_Byte*>(m_bytes.data());
    const auto size = static_cast<FT_Long>(m_bytes.size());
    // The face asked for at once; only a refusal opens the file again to
    // tell why (index -1 opens no face but counts them).
    if (index < 0 || FT_New_Memory_Face(m_library, data, size, index, &m_face) != 0) {
      m_face = nullptr;
      FT_Face probe = nullptr;
      if (FT_New_Memory_Face(m_library, data, size, -1, &probe) != 0)
        return InLanguage("это не шрифт TTF, OTF, TTC или WOFF",
                          "not a TTF, OTF, TTC or WOFF font");
      const FT_Long faces = probe->num_faces;
      FT_Done_Face(probe);
      // A negative index always ends here, having skipped the first attempt. Index 3 in a
      // collection of two is told that the faces are 0 to 1.
      if (index < 0 || index >= faces)
        return InLanguage("начертания ", "face ") + std::to_string(index) +
               InLanguage(" в файле нет: в нём начертания от 0 до ",
                          " is not in the file, whose faces are 0 to ") +
               std::to_string(faces - 1);
      return InLanguage("начертание не читается", "the face cannot be read");
    }
    if (!FT_IS_SCALABLE(m_face))
      return InLanguage("в шрифте нет контуров: импортируйте его как растровый шрифт",
                        "the font has no outlines: import it as a bitmap font");
    if (FT_Select_Charmap(m_face, FT_ENCODING_UNICODE) != 0)
      return InLanguage("в шрифте нет таблицы символов Unicode",
                        "the font has no Unicode character map");
    return {};
  }

  // The face keeps this size only until a call with another one, so callers ask again instead of
  // storing the pointer. A width of 0 tells FreeType to use the height for both.
  FT_Face Sized(int pixelSize) {
    if (pixelSize != m_size) {
      FT_Set_Pixel_Sizes(m_face, 0, static_cast<FT_UInt>(pixelSize));
      m_size = pixelSize;
    }
    return m_face;
  }

 private:
  std::string m_owned;
  std::string_view m_bytes;  // m_owned's, or the caller's
  FT_Library m_library = nullptr;
  FT_Face m_face = nullptr;
  int m_size = 0;
};

// The font's own hinting, then FreeType's monochrome rasteriser: the dots
// otf2bdf and FreeType's other bitmap makers give. The strong monochrome
// hinting (FT_LOAD_TARGET_MONO) moves stems of hinted TrueType fonts
// elsewhere than they do.
constexpr FT_Int32 kLoadFlags = FT_LOAD_DEFAULT;

// Room for ink left of the pen (italics, hooks) and above the ascent (accents).
constexpr int kPen = 8;

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

class FreeTypeRaster final : public GlyphRaster {
 public:
  FreeTypeRaster(Face& face, int pixelSize, const std::vector<std::optional<char32_t>>& chars)
      : m_face(face), m_size(pixelSize), m_chars(chars) {
    // FreeType's metrics are in 64ths of a pixel, with the descender negative below the baseline:
    // 896 and -256 give an ascent of 14 and a descent of 4.
    const FT_Size_Metrics& metrics = m_face.Sized(m_size)->size->metrics;
    m_ascent = static_cast<int>(metrics.ascender >> 6);
    m_descent = static_cast<int>(-(metrics.descender >> 6));
    // The baseline moves down by the rows left over, at most kPen: 5 spare rows move it by 5, 20
    // by 8, and none leave it at the ascent.
    m_baseline = m_ascent + std::clamp(kFontRasterSide - m_ascent - m_descent, 0, kPen);
  }

  int Count() const override { return static_cast<int>(m_chars.size()); }
  bool HasCharacter(int g) const override { return m_chars[static_cast<size_t>(g)].has_value(); }
  bool Drawable(int g) const override { return GlyphIndex(g) != 0; }

  // Clears the raster first, so a failed draw leaves it empty. m_drawn and m_advance change
  // together, only after rendering succeeds, and so remain a valid pair for Advance.
  bool Draw(int g) override {
    m_rows.fill({});
    m_ink = {};
    const FT_UInt index = GlyphIndex(g);
    if (index == 0) return false;
    FT_Face face = m_face.Sized(m_size);
    if (FT_Load_Glyph(face, index, kLoadFlags) != 0) return false;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) return false;
    m_drawn = g;
    // Adding 32, half a pixel, rounds to the nearest: 620 is 9.69 pixels and becomes 10.
    m_advance = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // bitmap_top counts upwards from the baseline and raster rows count downwards: baseline 20 and
    // top 12 start at row 8.
    const int top = m_baseline - face->glyph->bitmap_top;
    const int left = kPen + face->glyph->bitmap_left;
    for (unsigned r = 0; r < bitmap.rows; ++r) {
      const int row = top + static_cast<int>(r);
      // Ink outside the square is dropped before Mark, so Ink describes only the dots kept.
      if (row < 0 || row >= kFontRasterSide) continue;
      const unsigned char* line = bitmap.buffer + static_cast<long>(r) * bitmap.pitch;
      // A monochrome row packs eight dots a byte, the leftmost in the highest bit: dot 10 is bit 5
      // of byte 1.
      for (unsigned c = 0; c < bitmap.width; ++c) {
        const int column = left + static_cast<int>(c);
        if (column < 0 || column >= kFontRasterSide) continue;
        // A colour or grey strike of a font counts its darker half as ink.
        const bool ink = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                             ? ((line[c >> 3] >> (7 - (c & 7))) & 1) != 0
                             : bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && line[c] >= 128;
        if (!ink) continue;
        m_rows[static_cast<size_t>(row)].set(static_cast<size_t>(column));
        Mark(row, column);
      }
    }
    return true;
  }

  RasterInk Ink() const override { return m_ink; }
  bool IsInk(int row, int column) const override {
    return m_rows[static_cast<size_t>(row)].test(static_cast<size_t>(column));
  }
  // The glyph drawn last answers from the stored value; others are asked of FreeType without being
  // rasterised. A code without a glyph has an advance of 0.
  int Advance(int g) const override {
    if (g == m_drawn) return m_advance;
    const FT_UInt index = GlyphIndex(g);
    FT_Fixed advance = 0;
    if (index == 0 || FT_Get_Advance(m_face.Sized(m_size), index, kLoadFlags, &advance) != 0)
      return 0;
    // FT_Get_Advance gives 16.16 fixed point here, so half a pixel is 0x8000.
    return static_cast<int>((advance + 0x8000) >> 16);
  }
  int Ascent() const override { return m_ascent; }
  int Descent() const override { return m_descent; }
  int PixelSize() const override { return m_size; }
  int PenColumn() const override { return kPen; }
  int BaselineRow() const override { return m_baseline; }

 private:
  // Index 0 is FreeType's missing glyph; empty codes and control characters share it, so callers
  // need a single test.
  FT_UInt GlyphIndex(int g) const {
    const std::optional<char32_t> c = m_chars[static_cast<size_t>(g)];
    if (!c || IsControl(*c)) return 0;
    return FT_Get_Char_Index(m_face.Sized(m_size), *c);
  }
  void Mark(int row, int column) {
    // Rows arrive from the top down, so the first dot fixes the top edge.
    if (m_ink.top < 0) m_ink.top = row;
    m_ink.bottom = std::max(m_ink.bottom, row);
    m_ink.left = std::min(m_ink.left, column);
    m_ink.right = std::max(m_ink.right, column);
    ++m_ink.count;
  }

  Face& m_face;
  int m_size;
  const std::vector<std::optional<char32_t>>& m_chars;
  int m_ascent = 0, m_descent = 0, m_baseline = 0;
  std::array<std::bitset<kFontRasterSide>, kFontRasterSide> m_rows{};
  RasterInk m_ink;
  int m_drawn = -1, m_advance = 0;
};

class FontFileFont final : public FillFont {
 public:
  FontFileFont(std::unique_ptr<Face> face, int pixelSize)
      : m_face(std::move(face)), m_size(pixelSize) {}

  std::vector<char32_t> CharactersInFont(const std::vector<char32_t>& chars) const override {
    std::vector<char32_t> kept;
    // Sized needs a positive size, and which characters the font maps does not depend on it.
    FT_Face face = m_face->Sized(m_size > 0 ? m_size : 1);
    // Control characters are kept unasked, although GlyphIndex refuses them: they stay in the list
    // but are not drawn.
    for (char32_t c : chars)
      if (IsControl(c) || FT_Get_Char_Index(face, c) != 0) kept.push_back(c);
    return kept;
  }
  std::unique_ptr<GlyphRaster> Open(const std::vector<std::optional<char32_t>>& chars,
                                    int pixelSize) const override {
    return std::make_unique<FreeTypeRaster>(*m_face, pixelSize > 0 ? pixelSize : m_size, chars);
  }
  int Height(int pixelSize) const override {
    const FT_Size_Metrics& metrics = m_face->Sized(pixelSize)->size->metrics;
    // Each part is shifted by itself, so the height equals a raster's Ascent plus Descent.
    return static_cast<int>((metrics.ascender >> 6) - (metrics.descender >> 6));
  }

 private:
  std::unique_ptr<Face> m_face;
  int m_size;
};

OpenedFontFile OpenFace(std::unique_ptr<Face> opened, int face, int pixelSize) {
  OpenedFontFile result;
  // Opened before it is handed over, so a FontFileFont never holds a refused face.
  result.error = opened->Open(face);
  if (result.error.empty())
    result.font = std::make_unique<FontFileFont>(std::move(opened), pixelSize);
  return result;
}

}  // namespace

OpenedFontFile OpenFontFile(std::string bytes, int face, int pixelSize) {
  return OpenFace(std::make_unique<Face>(std::move(bytes)), face, pixelSize);
}

OpenedFontFile OpenFontFileInPlace(std::string_view bytes, int face, int pixelSize) {
  return OpenFace(std::make_unique<Face>(bytes), face, pixelSize);
}
