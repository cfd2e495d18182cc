// A set whose pen stands right of the cell's left edge: every export that
// places glyphs by the pen, decoded as its library draws it, lights the dots
// the text preview lights, and our own readers bring the pen back.
#include <gtest/gtest.h>

#include <functional>

#include "font_compare.h"
#include "font_drawing.h"
#include "formats/bdf.h"
#include "formats/gfx.h"
#include "formats/lvgl.h"
#include "formats/u8g2.h"
#include "glyph_picture.h"
#include "model/bitmap_font.h"
#include "text_preview.h"

namespace {

// 6 by 5, four rows above the baseline: 'j' and 'W' have ink left of the
// pen, ',' under the baseline; no ink passes its advance from a pen at
// column 1 or 2 (the preview cuts a cell there, the exports do not).
Font PenSet(int origin) {
  Font font;
  font.X = 6;
  font.Y = 5;
  font.KS = 128;
  font.SetAscent(4);
  font.SetOrigin(origin);
  font.GlyphSet['j'] = DotsFromPicture({"...#..", "......", "...#..", "#..#..", ".##..."});
  font.GlyphSet['W'] = DotsFromPicture({"#....#", "#....#", "#.##.#", "##..##", "......"});
  font.GlyphSet['i'] = DotsFromPicture({"..#...", "......", "..##..", "..#...", "......"});
  font.GlyphSet[','] = DotsFromPicture({"......", "......", "......", "..#...", ".#...."});
  font.SetWidth('j', 3);
  font.SetWidth('W', 5);
  font.SetWidth('i', 3);
  font.SetWidth(',', 2);
  font.SetWidth(' ', 3);
  return font;
}

const std::vector<int> kText = {'j', 'W', 'i', ',', ' ', 'j', 'j', 'W'};

// The preview's lit dots at one pixel a dot, no spacing, in the drawings'
// frame: x from the first pen, y from the baseline's row.
LitPixels PreviewDots(const Font& font, const std::vector<int>& chars = kText) {
  TextPreviewStyle style;
  style.zoom = 1;
  style.spacing = 0;
  style.shape = LedShape::Square;
  QString text;
  for (int c : chars) text += QChar(c);
  const QImage picture = DrawTextPreview(font, text, style);
  const QRgb lit = ColoursOf(style.look).lit;
  LitPixels dots;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) == lit) dots.insert({x - 1 - font.Origin(), y - font.Ascent()});
  return dots;
}

// Where the set says the dots go, pen by pen.
LitPixels SetDots(const Font& font, const std::vector<int>& chars = kText) {
  LitPixels dots;
  int pen = 0;
  for (int g : chars) {
    for (int c = 0; c < font.X; ++c)
      for (int r = 0; r < font.Y; ++r)
        if (font.GlyphSet[g][c][r]) dots.insert({pen + c - font.Origin(), r + 1 - font.Ascent()});
    pen += font.Width(g);
  }
  return dots;
}

TEST(PenOrigin, EveryExportByThePenDrawsTheTextAsThePreview) {
  const struct {
    const char* name;
    std::function<LitPixels(const Font&)> draw;
  } exports[] = {
      {"BDF", [](const Font& f) { return DrawWithBdf(WriteBdfFile(f, "pen"), kText); }},
      {"GFX",
       [](const Font& f) { return DrawWithGfx(ReadGfxHeader(WriteGfxFont(f, "pen")), kText); }},
      {"u8g2",
       [](const Font& f) { return DrawWithU8g2(DecodeU8g2(U8g2FontBytes(f, false)), kText); }},
      {"LVGL", [](const Font& f) { return DrawWithLvgl(LvglFontOf(f), kText); }},
  };
  for (int origin : {1, 2}) {
    const Font font = PenSet(origin);
    const LitPixels preview = PreviewDots(font);
    EXPECT_EQ(preview, SetDots(font)) << "origin " << origin;
    for (const auto& row : exports) {
      SCOPED_TRACE(std::string(row.name) + ", origin " + std::to_string(origin));
      EXPECT_EQ(row.draw(font), preview);
    }
  }
}

// A mark of width 0 ('^', ink on both sides of the pen) drawn after a
// glyph and before another: every export of advance 0 and the preview put
// its ink at the pen and leave the pen there, and our readers give width 0
// back.
TEST(PenOrigin, AMarkOfWidth0DrawsAtThePenInEveryExportAndReadsBack) {
  const std::vector<int> text = {'i', '^', 'W', '^', 'j', '^'};
  // From column 0 'W' passes its advance, which the preview cuts.
  for (int origin : {1, 2}) {
    Font font = PenSet(origin);
    font.GlyphSet['^'] = DotsFromPicture({".#.#..", "#...#."});
    font.Metrics.SetZeroWidth('^');
    SCOPED_TRACE("origin " + std::to_string(origin));
    const LitPixels preview = PreviewDots(font, text);
    EXPECT_EQ(preview, SetDots(font, text));
    EXPECT_EQ(DrawWithBdf(WriteBdfFile(font, "pen"), text), preview) << "BDF";
    EXPECT_EQ(DrawWithGfx(ReadGfxHeader(WriteGfxFont(font, "pen")), text), preview) << "GFX";
    EXPECT_EQ(DrawWithU8g2(DecodeU8g2(U8g2FontBytes(font, false)), text), preview) << "u8g2";
    EXPECT_EQ(DrawWithLvgl(LvglFontOf(font), text), preview) << "LVGL";
    for (const std::string& written :
         {WriteGfxFont(font, "pen"), WriteU8g2Font(font, "pen", "t", false, false, std::nullopt),
          WriteLvglFont(font, "pen", "t", 9, false, std::nullopt)}) {
      const FontImport import = ReadCFont(written);
      ASSERT_TRUE(import.accepted) << import.message;
      Font back;
      ApplyFontImport(back, import);
      EXPECT_EQ(back.Width('^'), 0) << written.substr(0, 60);
      EXPECT_EQ(PictureOfDots(back.GlyphSet['^'], back.X, back.Y),
                PictureOfDots(font.GlyphSet['^'], font.X, font.Y));
    }
  }
}

TEST(PenOrigin, TheExportsGiveOffsetsFromThePenAndAdvancesAsTheWidths) {
  const Font font = PenSet(2);
  const std::string bdf = WriteBdfFile(font, "pen");
  // 'j': its box from column 0, two left of the pen; DWIDTH its width.
  EXPECT_NE(bdf.find("ENCODING 106\nSWIDTH 600 0\nDWIDTH 3 0\nBBX 4 5 -2 -1\n"), std::string::npos)
      << bdf;
  EXPECT_NE(bdf.find("FONTBOUNDINGBOX 6 5 -2 -1\n"), std::string::npos);
  const GfxRead gfx = ReadGfxHeader(WriteGfxFont(font, "pen"));
  EXPECT_EQ(gfx.glyphs['j'][3], 3);
  EXPECT_EQ(gfx.glyphs['j'][4], -2);
  EXPECT_EQ(gfx.glyphs['i'][4], 0);
  const U8g2Decoded u8g2 = DecodeU8g2(U8g2FontBytes(font, false));
  EXPECT_EQ(u8g2.glyphs.at('W').x, -2);
  EXPECT_EQ(u8g2.glyphs.at('W').advance, 5);
}

// Ours read back keeps the pen's column and the advances from it.
TEST(PenOrigin, OurOwnExportsReadBackWithThePen) {
  const struct {
    const char* name;
    std::function<std::string(const Font&)> write;
  } rows[] = {
      {"GFX", [](const Font& f) { return WriteGfxFont(f, "pen"); }},
      {"u8g2",
       [](const Font& f) { return WriteU8g2Font(f, "pen", "t", false, false, std::nullopt); }},
      {"LVGL 9",
       [](const Font& f) { return WriteLvglFont(f, "pen", "t", 9, false, std::nullopt); }},
      {"LVGL 8",
       [](const Font& f) { return WriteLvglFont(f, "pen", "t", 8, false, std::nullopt); }},
  };
  for (int origin : {0, 2}) {
    const Font font = PenSet(origin);
    for (const auto& row : rows) {
      SCOPED_TRACE(std::string(row.name) + ", origin " + std::to_string(origin));
      const FontImport import = ReadCFont(row.write(font));
      ASSERT_TRUE(import.accepted) << import.message;
      Font back;
      ApplyFontImport(back, import);
      EXPECT_EQ(back.Origin(), origin);
      EXPECT_EQ(back.X, font.X);
      for (int g : kText) {
        EXPECT_EQ(back.Width(g), font.Width(g)) << g;
        EXPECT_EQ(PictureOfDots(back.GlyphSet[g], back.X, back.Y),
                  PictureOfDots(font.GlyphSet[g], font.X, font.Y))
            << g;
      }
    }
  }
}

}  // namespace
