// Bitmap fonts on the largest set: importing a 256-glyph 16 x 16 font of
// each kind and through each code page, and the BDF and Adafruit GFX exports.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_app.h"
#include "font_compare.h"
#include "font_import.h"
#include "font_render.h"
#include "fonts/unifont_hex.h"
#include "formats/bdf.h"
#include "formats/c_array.h"
#include "formats/gfx.h"
#include "formats/lvgl.h"
#include "formats/max7219.h"
#include "formats/u8g2.h"
#include "formats/u8x8.h"
#include "win_font_bytes.h"
#include "workspace.h"
#include "workspace_compare.h"

namespace {

namespace fs = std::filesystem;

Workspace LargestSet() {
  Workspace ws;
  FillRandomly(ws.font.GlyphSet, 2025);
  ws.font.X = 16;
  ws.font.Y = 16;
  ws.font.KS = 256;
  return ws;
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::string Psf2Of(const Workspace& ws) {
  std::string bytes = "\x72\xB5\x4A\x86";
  for (uint32_t value : {0u, 32u, 0u, 256u, 32u, 16u, 16u})
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  for (int g = 0; g < 256; ++g)
    for (int r = 0; r < 16; ++r)
      for (int b = 0; b < 2; ++b) {
        int bits = 0;
        for (int k = 0; k < 8; ++k) bits = bits << 1 | ws.font.GlyphSet[g][8 * b + k][r];
        bytes.push_back(static_cast<char>(bits));
      }
  return bytes;
}

// Unifont's .hex of the same dots under 256 characters of Cyrillic.
std::string UnifontHexOf(const Workspace& ws) {
  Font set = ws.font;
  std::vector<char32_t> chars;
  for (char32_t c = 0x400; c < 0x500; ++c) chars.push_back(c);
  set.MakeUnicode(chars);
  set.GlyphSet = ws.font.GlyphSet;
  return WriteUnifontHex(set, {});
}

enum FontKind { kBdf, kPcf, kPcfGz, kOtb, kPsf, kHex, kFnt, kFon };
constexpr const char* kKindNames[] = {"BDF", "PCF",          "PCF.gz", "OTB",
                                      "PSF", "Unifont .hex", "FNT",    "FON"};

// The font bytes of one kind, made from the BDF export with the X11 tools.
std::string FontBytes(FontKind kind) {
  const Workspace ws = LargestSet();
  if (kind == kPsf) return Psf2Of(ws);
  if (kind == kHex) return UnifontHexOf(ws);
  if (kind == kFnt) return FntBytes(FntOfSet(ws.font, 0x0300, 204));
  if (kind == kFon) return FonBytes({FntBytes(FntOfSet(ws.font, 0x0300, 204))});
  const std::string bdf = WriteBdfFile(ws.font, "Bench");
  if (kind == kBdf) return bdf;
  const fs::path dir = fs::temp_directory_path() / "rastrion_bench_fonts";
  fs::create_directories(dir);
  std::ofstream(dir / "f.bdf", std::ios::binary) << bdf;
  const std::string in = (dir / "f.bdf").string();
  const std::string command =
      kind == kOtb   ? "fonttosfnt -o " + (dir / "f.otb").string() + " " + in + " 2>/dev/null"
      : kind == kPcf ? "bdftopcf -o " + (dir / "f.pcf").string() + " " + in
                     : "bdftopcf " + in + " | gzip > " + (dir / "f.pcf.gz").string();
  if (std::system(command.c_str()) != 0) return {};
  return ReadBytes(dir / (kind == kOtb ? "f.otb" : kind == kPcf ? "f.pcf" : "f.pcf.gz"));
}

void BM_ImportFont(benchmark::State& state) {
  const auto kind = static_cast<FontKind>(state.range(0));
  const std::string bytes = FontBytes(kind);
  state.SetLabel(kKindNames[kind]);
  if (bytes.empty()) {
    state.SkipWithError("the font could not be made");
    return;
  }
  // A .hex is known by its name, and its characters are Unicode's.
  const bool hex = kind == kHex;
  const ImportCodes codes{hex ? CodePage::Unicode : CodePage::Windows1251};
  Workspace ws;
  for (auto _ : state) {
    const FontImport import = ImportFontBytes(bytes, hex ? "bench.hex" : "bench", {}, codes);
    if (!import.accepted || import.X != 16) state.SkipWithError(import.message.c_str());
    ApplyFontImport(ws.font, import);
    benchmark::ClobberMemory();
  }
}

// A BDF of the page's characters (the export of a set of that page) placed
// through the page; code page none is a font of its own codes.
void BM_ImportFontThroughPage(benchmark::State& state) {
  const CodePage page = CodePages()[static_cast<size_t>(state.range(0))];
  Workspace ws = LargestSet();
  ws.font.Codes = page;
  const std::string bytes = WriteBdfFile(ws.font, "Bench");
  state.SetLabel(CodePageName(page));
  for (auto _ : state) {
    const FontImport import = ImportFontBytes(bytes, "bench", std::nullopt, {page});
    if (!import.accepted || import.codePage != page) state.SkipWithError(import.message.c_str());
    ApplyFontImport(ws.font, import);
    benchmark::ClobberMemory();
  }
}

// 256 glyphs of 16 x 16 and 32 x 32: random dots (/0), the worst case of
// run lengths, and DejaVu Sans filled at 13 and 26 pixels (/1), as a font is.
void BM_WriteU8g2Font(benchmark::State& state) {
  Workspace ws = LargestSet();
  ws.font.X = ws.font.Y = static_cast<int>(state.range(0));
  if (state.range(1) == 1) {
    BenchApp();
    ChosenFont face;
    face.face = "DejaVu Sans";
    face.pixelSize = ws.font.X * 13 / 16;
    RenderFontIntoGlyphSet(ws.font, face, FillOptions{});
  }
  state.SetLabel(state.range(1) == 1 ? "DejaVu Sans" : "random dots");
  for (auto _ : state) benchmark::DoNotOptimize(WriteU8g2Font(ws.font, "bench", "bench", false));
}

// A Unicode set of Unifont's size within the plane u8g2 keys: 57,000 glyphs
// of 16 x 16 random dots, most above 255, through the lookup table.
void BM_WriteUnicodeU8g2Font(benchmark::State& state) {
  Font font;
  MakeRandomUnicodeSet(font, 16, 16, 57000, 2024, true);
  if (!U8g2Unfit(font, false).empty()) state.SkipWithError("refused");
  for (auto _ : state) benchmark::DoNotOptimize(WriteU8g2Font(font, "bench", "bench", false));
}

void BM_WriteLvglFont(benchmark::State& state) {
  Workspace ws = LargestSet();
  ws.font.X = ws.font.Y = 32;
  for (auto _ : state) benchmark::DoNotOptimize(WriteLvglFont(ws.font, "bench", "bench"));
}

// Our GFX header (/0/K) and C array (/1/K) of 32 x 32 x 256 read back:
// random dots (K = 0) and DejaVu Sans filled at 26 pixels (K = 1).
void BM_ReadCFont(benchmark::State& state) {
  Workspace ws = LargestSet();
  ws.font.X = ws.font.Y = 32;
  if (state.range(1) == 1) {
    BenchApp();
    ChosenFont face;
    face.face = "DejaVu Sans";
    face.pixelSize = 26;
    RenderFontIntoGlyphSet(ws.font, face, FillOptions{});
  }
  const std::string text = state.range(0) == 0 ? WriteGfxFont(ws.font, "bench")
                                               : WriteCArray(ws.font, "bench", true, "bench");
  state.SetLabel(std::string(state.range(0) == 0 ? "GFX" : "C array") +
                 (state.range(1) == 1 ? ", DejaVu Sans" : ", random dots"));
  for (auto _ : state) {
    const FontImport font = ReadCFont(text);
    if (!font.accepted) state.SkipWithError(font.message.c_str());
    benchmark::DoNotOptimize(font.glyphs);
  }
}

// Our u8g2 font (/0) and u8x8 font (/1) of 256 glyphs read back: 16 x 16
// random dots for u8g2, 8 x 8 for u8x8 (its tile).
void BM_ReadU8g2Font(benchmark::State& state) {
  Workspace ws = LargestSet();
  const bool u8x8 = state.range(0) == 1;
  ws.font.X = ws.font.Y = u8x8 ? 8 : 16;
  for (auto& glyph : ws.font.GlyphSet)
    for (int c = 0; c < kMaxDots; ++c)
      for (int r = 0; r < kMaxDots; ++r)
        if (c >= ws.font.X || r >= ws.font.Y) glyph[c][r] = 0;
  const std::string text = u8x8 ? WriteU8x8Font(ws.font, "bench", "bench")
                                : WriteU8g2Font(ws.font, "bench", "bench", false);
  state.SetLabel(u8x8 ? "u8x8 8x8" : "u8g2 16x16");
  for (auto _ : state) {
    const FontImport font = ReadCFont(text);
    if (!font.accepted) state.SkipWithError(font.message.c_str());
    benchmark::DoNotOptimize(font.glyphs);
  }
}

// An LVGL font of 256 glyphs of 16 x 16 random dots read back: ours for
// LVGL 9 and 8 (/9, /8) in Windows-1251, and of a Unicode set of 256
// characters over the planes (/0).
void BM_ReadLvglFont(benchmark::State& state) {
  Font font;
  if (state.range(0) == 0) {
    MakeRandomUnicodeSet(font, 16, 16, 256, 38);
  } else {
    FillRandomly(font.GlyphSet, 38);
    font.X = font.Y = 16;
  }
  const int version = state.range(0) == 8 ? 8 : 9;
  const std::string text = WriteLvglFont(font, "bench", "bench", version);
  for (auto _ : state) {
    const FontImport read = ReadCFont(text);
    if (!read.accepted) state.SkipWithError(read.message.c_str());
    benchmark::DoNotOptimize(read.glyphs);
  }
}

// Headers that are no font but look like one for a long way: a C array's
// defines and then `F [` over and over (/0/KB), `GFXfont x y` over and over
// (/1/KB), of the given size. Each is refused; reading one must take time
// in proportion to its size, not to its square.
void BM_ReadCFontRepeated(benchmark::State& state) {
  const bool gfx = state.range(0) == 1;
  const size_t size = static_cast<size_t>(state.range(1)) << 10;
  std::string text = gfx ? std::string()
                         : "/* 5x7 dots, layout VLS */\n#define F_WIDTH 5\n#define F_HEIGHT 7\n"
                           "#define F_COUNT 1\n#define F_BYTES_PER_GLYPH 7\n";
  const std::string unit = gfx ? "GFXfont x y " : "F [ ";
  text.reserve(size + unit.size());
  while (text.size() < size) text += unit;
  state.SetLabel(std::string(gfx ? "GFXfont x y" : "F [") + ", " + std::to_string(size >> 10) +
                 " KB");
  for (auto _ : state) {
    const FontImport font = ReadCFont(text);
    if (font.accepted) state.SkipWithError("a header of no font was accepted");
    benchmark::DoNotOptimize(font.message);
  }
}

// Our MD_MAX72XX table of 256 random glyphs 16 columns wide (/16) or 32
// (/32), of the 8 rows a column byte holds, read back.
void BM_ReadMax7219Font(benchmark::State& state) {
  Workspace ws = LargestSet();
  ws.font.X = static_cast<int>(state.range(0));
  ws.font.Y = 8;
  const std::string text = WriteMax7219Font(ws.font, "bench", "bench");
  for (auto _ : state) {
    const FontImport font = ReadCFont(text);
    if (!font.accepted) state.SkipWithError(font.message.c_str());
    benchmark::DoNotOptimize(font.glyphs);
  }
}

void BM_WriteBdfFile(benchmark::State& state) {
  const Workspace ws = LargestSet();
  for (auto _ : state) benchmark::DoNotOptimize(WriteBdfFile(ws.font, "Bench"));
}

void BM_WriteGfxFont(benchmark::State& state) {
  const Workspace ws = LargestSet();
  for (auto _ : state) benchmark::DoNotOptimize(WriteGfxFont(ws.font, "bench"));
}

}  // namespace

BENCHMARK(BM_ImportFont)->DenseRange(kBdf, kFon)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ImportFontThroughPage)
    ->DenseRange(0, static_cast<int>(CodePages().size()) - 1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteU8g2Font)->ArgsProduct({{16, 32}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteUnicodeU8g2Font)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLvglFont)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadCFont)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadU8g2Font)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadLvglFont)->Arg(9)->Arg(8)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadCFontRepeated)
    ->ArgsProduct({{0, 1}, {64, 256, 1024, 6 << 10, 16 << 10}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMax7219Font)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteBdfFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteGfxFont)->Unit(benchmark::kMicrosecond);
