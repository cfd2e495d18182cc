// The fill options: the default keeps the set files made before the options
// existed byte for byte; the baseline, the centring and the fitted size are
// checked against the font's own metrics and a scan of the drawn characters.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <algorithm>
#include <string>
#include <vector>

#include "font_render.h"
#include "formats/set_file.h"

namespace {

// What a fill changes: the set and the font chosen for it.
struct FilledSet {
  Font font;
  ChosenFont chosen;
};

ChosenFont Font(const std::string& face, int pixelSize) {
  ChosenFont font;
  font.face = face;
  font.pixelSize = pixelSize;
  return font;
}

std::string GoldenBytes(const std::string& name) {
  QFile file(QString::fromStdString(std::string(RASTRION_TEST_DATA) + "/" + name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// A set filled as the converter fills one: all 256 glyphs, X and Y as told.
FilledSet Filled(const std::string& face, int pixelSize, int x, int y) {
  FilledSet ws;
  ws.chosen = Font(face, pixelSize);
  ws.font.X = x;
  ws.font.Y = y;
  ws.font.KS = 256;
  RenderFontIntoGlyphSet(ws.font, ws.chosen);
  return ws;
}

struct GoldenRow {
  const char* file;
  const char* face;
  int pixelSize, x, y;
};

// Set files written by the top-left fill before any option existed, since
// marked with the control codes no font draws as absent ("absent 0-31 127").
constexpr GoldenRow kGoldenRows[] = {
    {"fill_top_left_dejavu_sans_12_8x12.sam", "DejaVu Sans", 12, 8, 12},
    {"fill_top_left_dejavu_sans_16_16x16.sam", "DejaVu Sans", 16, 16, 16},
    {"fill_top_left_liberation_sans_11_7x10.sam", "Liberation Sans", 11, 7, 10},
    {"fill_top_left_liberation_sans_16_16x16.sam", "Liberation Sans", 16, 16, 16},
};

TEST(DefaultFill, GivesTheBytesOfTheTopLeftFill) {
  for (const GoldenRow& row : kGoldenRows) {
    SCOPED_TRACE(row.file);
    const std::string golden = GoldenBytes(row.file);
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(WriteSetFile(Filled(row.face, row.pixelSize, row.x, row.y).font), golden);
  }
}

// Cell rows and columns of a glyph's lit dots; -1 when none is lit.
struct DotBox {
  int top = -1, bottom = -1, left = -1, right = -1;
};

DotBox DotBoxOf(const DotMatrix& glyph, int x, int y) {
  DotBox box;
  for (int c = 0; c < x; ++c)
    for (int r = 0; r < y; ++r) {
      if (!glyph[c][r]) continue;
      if (box.top < 0 || r < box.top) box.top = r;
      box.bottom = std::max(box.bottom, r);
      if (box.left < 0 || c < box.left) box.left = c;
      box.right = std::max(box.right, c);
    }
  return box;
}

int LitDots(const DotMatrix& glyph, int x, int y) {
  int lit = 0;
  for (int c = 0; c < x; ++c)
    for (int r = 0; r < y; ++r) lit += glyph[c][r];
  return lit;
}

bool Ink(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; }

// The drawn character's ink, scanned independently of the fill.
struct CharacterInk {
  int count = 0, left = -1, right = -1;
  int Width() const { return count == 0 ? 0 : right - left + 1; }
};

CharacterInk InkOf(const QFont& font, int code) {
  const QImage image = RenderCharacter(font, code);
  CharacterInk ink;
  for (int r = 0; r < image.height(); ++r)
    for (int c = 0; c < image.width(); ++c) {
      if (!Ink(image, c, r)) continue;
      ++ink.count;
      if (ink.left < 0 || c < ink.left) ink.left = c;
      ink.right = std::max(ink.right, c);
    }
  return ink;
}

// Ascent and descent as the fill sees them: at 96 dpi.
QFontMetrics MetricsOf(const QFont& font) {
  QImage probe(1, 1, QImage::Format_RGB32);
  probe.setDotsPerMeterX(3780);
  probe.setDotsPerMeterY(3780);
  return QFontMetrics(font, &probe);
}

FilledSet Filled(const ChosenFont& font, int x, int y, int ks, const FillOptions& options,
                 FillReport* report = nullptr) {
  FilledSet ws;
  ws.chosen = font;
  ws.font.X = x;
  ws.font.Y = y;
  ws.font.KS = ks;
  const FillReport made = RenderFontIntoGlyphSet(ws.font, ws.chosen, options);
  if (report) *report = made;
  return ws;
}

FillOptions Options(VerticalPlacement vertical, HorizontalPlacement horizontal, bool fit = false) {
  FillOptions options;
  options.vertical = vertical;
  options.horizontal = horizontal;
  options.fitSize = fit;
  return options;
}

const FillOptions kBaseline = Options(VerticalPlacement::Baseline, HorizontalPlacement::Left);
const FillOptions kCentre = Options(VerticalPlacement::Top, HorizontalPlacement::Centre);

struct FaceRow {
  const char* face;
  int pixelSize, y;
};

// Cells high enough for the whole face, and one face at two sizes each.
constexpr FaceRow kBaselineRows[] = {
    {"DejaVu Sans", 9, 12},
    {"DejaVu Sans", 14, 16},
    {"Liberation Sans", 10, 12},
    {"Liberation Sans", 14, 16},
};

TEST(BaselineFill, LettersStandOnOneRowAndDescendersReachBelow) {
  for (const FaceRow& row : kBaselineRows) {
    SCOPED_TRACE(std::string(row.face) + " " + std::to_string(row.pixelSize));
    const ChosenFont font = Font(row.face, row.pixelSize);
    FillReport report;
    const FilledSet ws = Filled(font, 16, row.y, 256, kBaseline, &report);
    const QFontMetrics metrics = MetricsOf(FontOf(font));
    ASSERT_LE(metrics.ascent() + metrics.descent(), row.y);
    const int baseline = row.y - 1 - metrics.descent();
    auto bottom = [&](char ch) {
      return DotBoxOf(ws.font.GlyphSet[uint8_t(ch)], 16, row.y).bottom;
    };
    for (char ch : {'a', 'c', 'e', 'x', 'z', 'A', 'H', '1'}) EXPECT_EQ(bottom(ch), baseline) << ch;
    for (char ch : {'g', 'p', 'y'}) EXPECT_GT(bottom(ch), baseline) << ch;
    EXPECT_GE(bottom('_'), baseline);
    // Tall and short letters alike: the top is where the face puts it, not row 0.
    EXPECT_LT(DotBoxOf(ws.font.GlyphSet['H'], 16, row.y).top,
              DotBoxOf(ws.font.GlyphSet['x'], 16, row.y).top);
    EXPECT_EQ(report.pixelSize, row.pixelSize);
    // The set keeps the baseline it was filled on.
    EXPECT_EQ(ws.font.Ascent(), baseline + 1);
  }
}

TEST(BaselineFill, ACellLowerThanTheDescentPutsTheBaselineOnRowZero) {
  // 40 pixels of DejaVu Sans descend more than 7 rows below the baseline.
  const ChosenFont font = Font("DejaVu Sans", 40);
  ASSERT_GT(MetricsOf(FontOf(font)).descent(), 7);
  const FilledSet ws = Filled(font, 16, 8, 256, kBaseline);
  EXPECT_EQ(DotBoxOf(ws.font.GlyphSet['x'], 16, 8).bottom, 0);
  EXPECT_EQ(DotBoxOf(ws.font.GlyphSet['p'], 16, 8).top, 0);
  EXPECT_EQ(ws.font.Ascent(), 1);
}

// Widths from the font's advances, the ink from the left; the default fill
// makes no metrics at all.
TEST(ProportionalFill, EachGlyphTakesItsAdvanceAndTheInkStartsAtTheLeft) {
  const ChosenFont font = Font("DejaVu Sans", 11);
  FillOptions proportional;
  proportional.proportional = true;
  proportional.horizontal = HorizontalPlacement::Centre;  // overruled: from the left
  const FilledSet ws = Filled(font, 16, 16, 256, proportional);
  const QFontMetrics metrics = MetricsOf(FontOf(font));
  for (char ch : {'i', 'l', 'm', 'W', 'a', '1'}) {
    SCOPED_TRACE(std::string(1, ch));
    const DotBox box = DotBoxOf(ws.font.GlyphSet[uint8_t(ch)], 16, 16);
    EXPECT_EQ(box.left, 0);
    // The advance counted from where the ink now starts: less its left bearing.
    const int bearing = metrics.leftBearing(QChar(ch));
    EXPECT_EQ(ws.font.Width(uint8_t(ch)),
              std::min(16, metrics.horizontalAdvance(QChar(ch)) - std::max(0, bearing)));
  }
  EXPECT_LT(ws.font.Width('i'), ws.font.Width('m'));
  EXPECT_EQ(ws.font.Width(' '), metrics.horizontalAdvance(QChar(' ')));
  EXPECT_EQ(ws.font.Ascent(), 16) << "no baseline without its option";
  EXPECT_FALSE(Filled(font, 16, 16, 256, FillOptions{}).font.HasMetrics());
}

// Each lit dot is one drawn ink pixel, so whatever ink of the set is not lit
// was cut.
TEST(FillReport, CountsTheInkOfTheSetThatIsCut) {
  struct Row {
    const char* name;
    ChosenFont font;
    int x, y, ks;
    FillOptions options;
  };
  const Row rows[] = {
      {"baseline, low cell", Font("DejaVu Sans", 16), 8, 8, 256, kBaseline},
      {"centre, narrow cell", Font("Liberation Sans", 14), 4, 16, 256, kCentre},
      {"top left, first 128", Font("DejaVu Sans", 16), 5, 7, 128, FillOptions{}},
      {"fitted", Font("DejaVu Sans", 16), 5, 7, 256,
       Options(VerticalPlacement::Baseline, HorizontalPlacement::Centre, true)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FillReport report;
    const FilledSet ws = Filled(row.font, row.x, row.y, row.ks, row.options, &report);
    const QFont drawn = FontOf(ws.chosen);
    int ink = 0, lit = 0;
    for (int code = 0; code < row.ks; ++code) {
      ink += InkOf(drawn, code).count;
      lit += LitDots(ws.font.GlyphSet[code], row.x, row.y);
    }
    EXPECT_EQ(report.droppedDots, ink - lit);
    if (!row.options.fitSize) {
      EXPECT_GT(report.droppedDots, 0);
    }
  }
  FillReport whole;
  Filled(Font("DejaVu Sans", 9), 16, 16, 256, kBaseline, &whole);
  EXPECT_EQ(whole.droppedDots, 0);
}

TEST(CentreFill, AOneColumnGlyphLandsInTheMiddleColumn) {
  struct Row {
    int x, column;
  };
  // An even width leaves the spare column on the right.
  for (const Row& row : {Row{3, 1}, Row{5, 2}, Row{6, 2}, Row{7, 3}, Row{16, 7}}) {
    SCOPED_TRACE(row.x);
    const FilledSet ws = Filled(Font("DejaVu Sans", 12), row.x, 12, 256, kCentre);
    for (char ch : {'l', '|'}) {
      const DotBox box = DotBoxOf(ws.font.GlyphSet[uint8_t(ch)], row.x, 12);
      EXPECT_EQ(box.left, row.column) << ch;
      EXPECT_EQ(box.right, row.column) << ch;
      EXPECT_EQ(box.top, 0) << ch;
    }
  }
}

TEST(CentreFill, EveryGlyphThatFitsHasEqualMarginsOrOneMoreOnTheRight) {
  const ChosenFont chosen = Font("Liberation Sans", 13);
  const FilledSet ws = Filled(chosen, 11, 16, 256, kCentre);
  const QFont font = FontOf(chosen);
  int checked = 0;
  for (int code = 0; code < 256; ++code) {
    const CharacterInk ink = InkOf(font, code);
    if (ink.count == 0 || ink.Width() > 11) continue;
    const DotBox box = DotBoxOf(ws.font.GlyphSet[code], 11, 16);
    const int leftMargin = box.left, rightMargin = 10 - box.right;
    EXPECT_EQ(box.right - box.left + 1, ink.Width()) << code;
    EXPECT_TRUE(rightMargin == leftMargin || rightMargin == leftMargin + 1) << code;
    ++checked;
  }
  EXPECT_GT(checked, 150);
}

// Whether every glyph 0..ks-1 of `face` at `size` pixels fits X by Y by the
// face's metrics and by the width of its drawn ink.
bool SizeFits(const std::string& face, int size, int x, int y, int ks) {
  const QFont font = FontOf(Font(face, size));
  const QFontMetrics metrics = MetricsOf(font);
  if (metrics.ascent() + metrics.descent() > y) return false;
  for (int code = 0; code < ks; ++code)
    if (InkOf(font, code).Width() > x) return false;
  return true;
}

TEST(FitFill, TakesTheLargestSizeThatFitsAndOnePixelMoreDoesNot) {
  struct Row {
    const char* face;
    int x, y, ks;
  };
  const Row rows[] = {
      {"DejaVu Sans", 5, 7, 128},       {"DejaVu Sans", 8, 12, 256},
      {"Liberation Sans", 16, 16, 256}, {"Liberation Sans", 16, 8, 256},  // bound by height
      {"DejaVu Sans", 4, 16, 128},                                        // bound by width
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.face) + " " + std::to_string(row.x) + "x" + std::to_string(row.y));
    const FillOptions options =
        Options(VerticalPlacement::Baseline, HorizontalPlacement::Left, true);
    FillReport report;
    // The size given is ignored.
    const FilledSet ws = Filled(Font(row.face, 30), row.x, row.y, row.ks, options, &report);
    const int size = report.pixelSize;
    EXPECT_TRUE(SizeFits(row.face, size, row.x, row.y, row.ks)) << size;
    EXPECT_FALSE(SizeFits(row.face, size + 1, row.x, row.y, row.ks)) << size;
    EXPECT_EQ(ws.chosen.pixelSize, size);
    // The same set as a fill at that size without fitting.
    FillOptions fixed = options;
    fixed.fitSize = false;
    EXPECT_EQ(Filled(Font(row.face, size), row.x, row.y, row.ks, fixed).font.GlyphSet,
              ws.font.GlyphSet);
  }
}

TEST(FitFill, ReportsProgressOnceForEveryCodeInOrder) {
  FilledSet ws;
  ws.chosen = Font("DejaVu Sans", 12);
  std::vector<int> codes;
  RenderFontIntoGlyphSet(ws.font, ws.chosen,
                         Options(VerticalPlacement::Top, HorizontalPlacement::Left, true),
                         [&](int code) { codes.push_back(code); });
  std::vector<int> all(256);
  for (int i = 0; i < 256; ++i) all[i] = i;
  EXPECT_EQ(codes, all);
}

}  // namespace

namespace {

// A Unicode set of characters of Windows-1251 is filled as that page's set
// is, glyph for glyph and width for width, whatever the options; the
// characters the face lacks leave it and are counted.
struct UnicodeFillRow {
  const char* face;
  int pixelSize;  // 0: fitted
  int x, y;
  FillOptions options;
};

TEST(UnicodeFill, EachGlyphIsThePagesGlyphOfItsCharacter) {
  const UnicodeFillRow rows[] = {
      {"DejaVu Sans", 12, 8, 12, {}},
      {"DejaVu Sans", 16, 10, 16,
       Options(VerticalPlacement::Baseline, HorizontalPlacement::Centre)},
      {"Liberation Sans", 0, 9, 12,
       Options(VerticalPlacement::Baseline, HorizontalPlacement::Left, true)},
      {"DejaVu Sans", 12, 8, 12,
       FillOptions{VerticalPlacement::Baseline, HorizontalPlacement::Left, false, true}},
  };
  std::vector<char32_t> chars;
  for (char32_t c = 0x20; c < 0x7F; ++c) chars.push_back(c);
  for (char32_t c = 0x410; c < 0x450; ++c) chars.push_back(c);
  chars.push_back(0x2116);           // №
  const char32_t lacked = 0x10FFFD;  // a private use character no face draws
  for (const UnicodeFillRow& row : rows) {
    const std::string what = std::string(row.face) + " " + std::to_string(row.pixelSize);
    ::Font page;
    page.X = row.x;
    page.Y = row.y;
    ChosenFont pageFont = Font(row.face, row.pixelSize);
    RenderFontIntoGlyphSet(page, pageFont, row.options);

    ::Font unicode;
    unicode.X = row.x;
    unicode.Y = row.y;
    std::vector<char32_t> listed = chars;
    listed.push_back(lacked);
    unicode.MakeUnicode(listed);
    ChosenFont unicodeFont = Font(row.face, row.pixelSize);
    const FillReport report = RenderFontIntoGlyphSet(unicode, unicodeFont, row.options);
    EXPECT_EQ(report.missingChars, 1) << what;
    EXPECT_EQ(unicode.Chars.items(), chars) << what;
    EXPECT_EQ(unicode.KS, static_cast<int>(chars.size())) << what;
    EXPECT_EQ(unicodeFont.pixelSize, pageFont.pixelSize) << what;
    EXPECT_EQ(unicode.Metrics.Ascent, page.Metrics.Ascent) << what;
    EXPECT_TRUE(FillNotes(row.options, report).starts_with("символов нет в шрифте: 1")) << what;
    for (int g = 0; g < unicode.KS; ++g) {
      const int code = *UnicodeToCode(CodePage::Windows1251, chars[static_cast<size_t>(g)]);
      EXPECT_EQ(std::as_const(unicode.GlyphSet)[g], std::as_const(page.GlyphSet)[code])
          << what << " " << g;
      EXPECT_EQ(unicode.Width(g), page.Width(code)) << what << " " << g;
    }
  }
}

TEST(UnicodeFill, ALargeSetKeepsAWidthForEveryGlyph) {
  ::Font set;
  set.X = 8;
  set.Y = 12;
  std::vector<char32_t> chars;
  for (char32_t c = 0x20; c < 0x800; ++c) chars.push_back(c);
  set.MakeUnicode(chars);
  ChosenFont font = Font("DejaVu Sans", 12);
  const FillReport report = RenderFontIntoGlyphSet(
      set, font, FillOptions{VerticalPlacement::Top, HorizontalPlacement::Left, false, true});
  EXPECT_GT(set.KS, 1000);
  EXPECT_EQ(set.KS + report.missingChars, static_cast<int>(chars.size()));
  EXPECT_EQ(set.Metrics.Widths.size(), static_cast<size_t>(set.GlyphSet.size()));
  // Ж is beyond the 256th glyph, and as wide as the font draws it.
  const int zhe = set.GlyphOf(U'Ж');
  ASSERT_GT(zhe, 255);
  EXPECT_NE(std::as_const(set.GlyphSet)[zhe], DotMatrix{});
}

}  // namespace
