#include "command_line.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "formats/c_array.h"
#include "formats/table.h"
#include "text/reader_text.h"

namespace {

struct NumberRange {
  int low;
  int high;
};

constexpr NumberRange kSideRange{kMinSide, kMaxDots};
constexpr NumberRange kCountRange{kMinGlyphCount, kMaxGlyphs};
constexpr NumberRange kPixelRange{1, kMaxFontPixels};
// Strikes of bitmap fonts; the ones that fit the matrix are far smaller.
constexpr NumberRange kStrikeRange{1, 255};

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::optional<int> ParseInRange(std::string_view text, NumberRange range) {
  const std::optional<int> value = ParseDecimal(text);
  if (!value || *value < range.low || *value > range.high) return std::nullopt;
  return value;
}

// Options that take a value, and where the value goes.
enum class ValueOption {
  Output,
  Font,
  Size,
  X,
  Y,
  Ks,
  Layout,
  Name,
  Preview,
  VerticalAlign,
  HorizontalAlign,
  Spacing,
  Format,
  Comments,
  Codes,
  Range,
  CodePage,
  Encoding,
  Lvgl
};
constexpr size_t kValueOptionCount = static_cast<size_t>(ValueOption::Lvgl) + 1;

struct OptionName {
  std::string_view name;
  ValueOption option;
};

constexpr OptionName kValueOptions[] = {
    {"-o", ValueOption::Output},
    {"--output", ValueOption::Output},
    {"--font", ValueOption::Font},
    {"--size", ValueOption::Size},
    {"--x", ValueOption::X},
    {"--y", ValueOption::Y},
    {"--ks", ValueOption::Ks},
    {"--layout", ValueOption::Layout},
    {"--name", ValueOption::Name},
    {"--preview", ValueOption::Preview},
    {"--valign", ValueOption::VerticalAlign},
    {"--halign", ValueOption::HorizontalAlign},
    {"--spacing", ValueOption::Spacing},
    {"--format", ValueOption::Format},
    {"--comments", ValueOption::Comments},
    {"--codes", ValueOption::Codes},
    {"--range", ValueOption::Range},
    {"--codepage", ValueOption::CodePage},
    {"--encoding", ValueOption::Encoding},
    {"--lvgl", ValueOption::Lvgl},
};

// The outputs --format names, each of the extension its row writes.
constexpr std::pair<std::string_view, OutputFormat> kFormatNames[] = {
    {"gfx", OutputFormat::Gfx},         {"max7219", OutputFormat::Max7219},
    {"hd44780", OutputFormat::Hd44780}, {"u8g2", OutputFormat::U8g2},
    {"u8x8", OutputFormat::U8x8},       {"lvgl", OutputFormat::Lvgl},
};

// The options without a value.
constexpr std::string_view kFitOption = "--fit";
constexpr std::string_view kProportionalOption = "--proportional";

// The values as typed; checked once all are known, so that the messages do
// not depend on the order of the options.
struct RawValues {
  std::vector<std::string> inputs;
  // -o may be repeated: every output, with the option as spelled for each.
  std::vector<std::string> outputs;
  std::vector<std::string> outputSpellings;
  std::optional<std::string> values[kValueOptionCount];
  std::string spelled[kValueOptionCount];  // the option as the user wrote it
  bool fit = false;
  bool proportional = false;

  std::optional<std::string>& Of(ValueOption option) { return values[static_cast<size_t>(option)]; }
  const std::string& SpelledOf(ValueOption option) { return spelled[static_cast<size_t>(option)]; }
};

const OptionName* FindOption(std::string_view name) {
  for (const OptionName& known : kValueOptions)
    if (known.name == name) return &known;
  return nullptr;
}

// A code as C writes it: decimal, or hexadecimal after "0x"; 0..255.
std::optional<int> CodeOf(const std::string& text) {
  const bool hex = text.size() > 2 && (text.starts_with("0x") || text.starts_with("0X"));
  int value = -1;
  const char* first = text.data() + (hex ? 2 : 0);
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, value, hex ? 16 : 10);
  if (text.empty() || error != std::errc() || end != last || value < 0 || value > 255)
    return std::nullopt;
  return value;
}

std::string CheckRequest(RawValues& raw, ConvertRequest& request) {
  auto has = [&](ValueOption option) { return raw.Of(option).has_value(); };

  if (raw.inputs.size() > 1) return "more than one input: " + Quoted(raw.inputs[1]);
  const bool fromFile = !raw.inputs.empty();
  if (fromFile && has(ValueOption::Font)) return "give either an input file or --font, not both";
  if (!fromFile && !has(ValueOption::Font))
    return "no input: give an input file (.sam, .heh, .heb, a firmware font .h or .c, or a font: "
           ".bdf, .pcf, .otb, .psf) "
           "or --font FAMILY --size PIXELS";

  const std::optional<FileKind> inputKind =
      fromFile ? FileKindOf(raw.inputs[0]) : std::optional<FileKind>();
  const bool fontInput = inputKind && IsFontKind(*inputKind);
  for (ValueOption option : {ValueOption::Size, ValueOption::X, ValueOption::Y, ValueOption::Ks,
                             ValueOption::VerticalAlign, ValueOption::HorizontalAlign})
    if (has(option) && !has(ValueOption::Font) && !(fontInput && option == ValueOption::Size))
      return raw.SpelledOf(option) + (option == ValueOption::Size
                                          ? " goes with --font or a font input only"
                                          : " goes with --font only");
  if (raw.fit && !has(ValueOption::Font)) return "--fit goes with --font only";
  if (raw.proportional && !has(ValueOption::Font)) return "--proportional goes with --font only";
  if (has(ValueOption::Spacing) && !has(ValueOption::Preview))
    return raw.SpelledOf(ValueOption::Spacing) + " goes with --preview only";

  if (fromFile) {
    request.input = raw.inputs[0];
    if (!inputKind)
      return request.input +
             ": unknown input extension (expected .sam, .heh, .heb, .h, .c, .bdf, .pcf, .otb, "
             ".psf or .psfu, a font also with .gz)";
    if (has(ValueOption::Size)) {
      const std::string& text = *raw.Of(ValueOption::Size);
      request.strikePixels = ParseInRange(text, kStrikeRange);
      if (!request.strikePixels)
        return raw.SpelledOf(ValueOption::Size) + ": " + Quoted(text) + " is not a number from " +
               std::to_string(kStrikeRange.low) + " to " + std::to_string(kStrikeRange.high);
    }
  } else {
    FontRequest font;
    font.family = *raw.Of(ValueOption::Font);
    if (font.family.empty()) return "--font: the family name is empty";
    if (!has(ValueOption::Size) && !raw.fit) return "--font needs --size PIXELS or --fit";
    if (has(ValueOption::Size) && raw.fit)
      return "give either --size or --fit (which chooses the size), not both";
    struct Numbered {
      ValueOption option;
      NumberRange range;
      int* target;
    };
    const Numbered numbers[] = {{ValueOption::Size, kPixelRange, &font.pixelSize},
                                {ValueOption::X, kSideRange, &font.x},
                                {ValueOption::Y, kSideRange, &font.y},
                                {ValueOption::Ks, kCountRange, &font.ks}};
    for (const Numbered& number : numbers) {
      if (!has(number.option)) continue;
      const std::string& text = *raw.Of(number.option);
      const std::optional<int> value = ParseInRange(text, number.range);
      if (!value)
        return raw.SpelledOf(number.option) + ": " + Quoted(text) + " is not a number from " +
               std::to_string(number.range.low) + " to " + std::to_string(number.range.high);
      *number.target = *value;
    }
    font.fill.fitSize = raw.fit;
    font.fill.proportional = raw.proportional;
    if (has(ValueOption::VerticalAlign)) {
      const std::string& text = *raw.Of(ValueOption::VerticalAlign);
      if (text == "baseline")
        font.fill.vertical = VerticalPlacement::Baseline;
      else if (text != "top")
        return "--valign: " + Quoted(text) + " is neither top nor baseline";
    }
    if (has(ValueOption::HorizontalAlign)) {
      const std::string& text = *raw.Of(ValueOption::HorizontalAlign);
      if (text == "center")
        font.fill.horizontal = HorizontalPlacement::Centre;
      else if (text != "left")
        return "--halign: " + Quoted(text) + " is neither left nor center";
    }
    request.font = font;
  }

  if (has(ValueOption::Layout)) {
    const std::string& text = *raw.Of(ValueOption::Layout);
    request.layout = LayoutOfLetters(text);
    if (!request.layout)
      return "--layout: " + Quoted(text) +
             " is not a layout (three upper-case letters: V or G, L or H, S or R, as VLS)";
  }

  for (size_t i = 0; i < raw.outputs.size(); ++i) {
    const std::string& output = raw.outputs[i];
    if (output.empty()) return raw.outputSpellings[i] + ": empty file name";
    if (OutputFormatOfName(output) == nullptr)
      return output + ": unknown output extension (expected .sam, .heh, .heb, .h, .c or .bdf)";
    // The second write would silently replace the first.
    if (std::find(raw.outputs.begin(), raw.outputs.begin() + static_cast<long>(i), output) !=
        raw.outputs.begin() + static_cast<long>(i))
      return "option " + Quoted(raw.outputSpellings[i]) + " given twice for " + Quoted(output);
  }
  request.outputs = raw.outputs;
  if (raw.outputs.empty() && !has(ValueOption::Preview)) {
    return "no output: give -o OUTPUT or --preview TEXT";
  }

  if (has(ValueOption::Name)) {
    const std::string& name = *raw.Of(ValueOption::Name);
    if (!IsCIdentifier(name)) return "--name: " + Quoted(name) + " is not a valid C identifier";
    if (const std::optional<std::string> clash = CNameClash(name))
      return "--name: " + Quoted(name) + " " + *clash;
    request.arrayName = name;
  }
  if (has(ValueOption::Format)) {
    const std::string& text = *raw.Of(ValueOption::Format);
    const auto named = std::find_if(std::begin(kFormatNames), std::end(kFormatNames),
                                    [&](const auto& entry) { return entry.first == text; });
    if (named == std::end(kFormatNames)) {
      std::string names;
      for (const auto& [known, format] : kFormatNames)
        names += (names.empty() ? "" : ", ") + std::string(known);
      return "--format: " + Quoted(text) + " is not a format (" + names + ")";
    }
    const OutputFormat format = named->second;
    const OutputFormatRow& row = OutputFormatRowOf(format);
    if (std::none_of(request.outputs.begin(), request.outputs.end(),
                     [&](const std::string& o) { return FileKindOf(o) == row.kind; }))
      return "--format " + text + " needs a " + row.extension + " output";
    request.headerFormat = format;
  }
  // A companion (a C source's header) is never also an output of its own.
  for (const std::string& output : request.outputs)
    if (const OutputFormatRow* row = OutputFormatOfName(output, request.headerFormat);
        row && row->companionExtension) {
      const std::string companion = CompanionPath(output, *row);
      if (std::find(request.outputs.begin(), request.outputs.end(), companion) !=
          request.outputs.end())
        return Quoted(companion) + " is written as the header of " + Quoted(output) +
               ": give it as one output only";
    }
  if (has(ValueOption::Codes)) {
    if (request.headerFormat != OutputFormat::Hd44780)
      return "--codes goes with --format hd44780 only";
    const std::string& text = *raw.Of(ValueOption::Codes);
    size_t start = 0;
    while (true) {
      const size_t comma = text.find(',', start);
      const std::string item =
          text.substr(start, comma == std::string::npos ? comma : comma - start);
      const std::optional<int> value = CodeOf(item);
      if (!value) return "--codes: " + Quoted(item) + " is not a code from 0 to 255";
      request.codes.push_back(*value);
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  if (has(ValueOption::Range)) {
    const std::string& text = *raw.Of(ValueOption::Range);
    const size_t dash = text.find('-');
    const std::optional<int> first = CodeOf(text.substr(0, dash));
    const std::optional<int> last =
        dash == std::string::npos ? std::nullopt : CodeOf(text.substr(dash + 1));
    if (!first || !last || *first > *last)
      return "--range: " + Quoted(text) + " is not FIRST-LAST, two codes from 0 to 255";
    if (std::none_of(request.outputs.begin(), request.outputs.end(), [&](const std::string& o) {
          const OutputFormatRow* row = OutputFormatOfName(o, request.headerFormat);
          return row && row->takesRange;
        }))
      return "--range goes with a C array, GFX, MAX7219, u8g2, u8x8 or LVGL output only";
    request.range = CodeRange{*first, *last};
  }
  if (has(ValueOption::CodePage)) {
    const std::string& text = *raw.Of(ValueOption::CodePage);
    const std::optional<CodePage> page = CodePageOfName(text);
    if (text == "font") {
      if (!fontInput) return "--codepage font goes with a bitmap font input";
      request.fontsOwnPage = true;
    } else if (!page) {
      std::string names;
      for (CodePage known : CodePages())
        names += std::string(names.empty() ? "" : ", ") + CodePageName(known);
      return "--codepage: " + Quoted(text) + " is not a code page; one of " + names +
             (fontInput ? ", font" : "");
    } else {
      request.codePage = *page;
    }
  }
  if (has(ValueOption::Encoding)) {
    const std::string& text = *raw.Of(ValueOption::Encoding);
    if (text != "unicode" && text != "codes")
      return "--encoding: " + Quoted(text) + " is neither unicode nor codes";
    if (request.headerFormat != OutputFormat::U8g2)
      return "--encoding goes with --format u8g2 only";
    request.setCodes = text == "codes";
  }
  if (has(ValueOption::Lvgl)) {
    const std::string& text = *raw.Of(ValueOption::Lvgl);
    if (text != "8" && text != "9") return "--lvgl: " + Quoted(text) + " is neither 8 nor 9";
    if (request.headerFormat != OutputFormat::Lvgl) return "--lvgl goes with --format lvgl only";
    request.lvglVersion = text == "8" ? 8 : 9;
  }
  if (has(ValueOption::Comments)) {
    const std::string& text = *raw.Of(ValueOption::Comments);
    if (text != "ascii" && text != "utf8")
      return "--comments: " + Quoted(text) + " is neither ascii nor utf8";
    // Only C sources have glyph comments.
    if (std::none_of(request.outputs.begin(), request.outputs.end(), [&](const std::string& o) {
          const OutputFormatRow* row = OutputFormatOfName(o, request.headerFormat);
          return row && (std::string_view(row->extension) == ".h" ||
                         std::string_view(row->extension) == ".c");
        }))
      return "--comments goes with a .h or .c output only";
    request.utf8Comments = text == "utf8";
  }
  request.preview = raw.Of(ValueOption::Preview);
  if (has(ValueOption::Spacing)) {
    const std::string& text = *raw.Of(ValueOption::Spacing);
    const std::optional<int> spacing = ParseInRange(text, {0, kMaxPreviewSpacing});
    if (!spacing)
      return raw.SpelledOf(ValueOption::Spacing) + ": " + Quoted(text) +
             " is not a number from 0 to " + std::to_string(kMaxPreviewSpacing);
    request.previewSpacing = *spacing;
  }
  return {};
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine result;
  RawValues raw;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
      raw.inputs.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    // Help and the version are shown without checking the rest of the line.
    if (arg == "-h" || arg == "--help") {
      result.action = CommandAction::Help;
      return result;
    }
    if (arg == "--version") {
      result.action = CommandAction::Version;
      return result;
    }
    std::string_view name = arg;
    std::optional<std::string> value;
    const size_t equals = arg.find('=');
    if (arg.starts_with("--") && equals != std::string_view::npos) {
      name = arg.substr(0, equals);
      value = std::string(arg.substr(equals + 1));
    }
    if (name == kFitOption || name == kProportionalOption) {
      bool& flag = name == kFitOption ? raw.fit : raw.proportional;
      if (value) {
        result.error = "option '" + std::string(name) + "' takes no value";
        return result;
      }
      if (flag) {
        result.error = "option '" + std::string(name) + "' given twice";
        return result;
      }
      flag = true;
      continue;
    }
    const OptionName* option = FindOption(name);
    if (!option) {
      result.error = "unknown option " + Quoted(name) + " (see --help)";
      return result;
    }
    if (!value) {
      if (i + 1 >= argc) {
        result.error = "option " + Quoted(name) + " needs a value (see --help)";
        return result;
      }
      value = std::string(argv[++i]);
    }
    if (option->option == ValueOption::Output) {
      raw.outputs.push_back(std::move(*value));
      raw.outputSpellings.emplace_back(name);
      continue;
    }
    std::optional<std::string>& slot = raw.Of(option->option);
    if (slot) {
      result.error = "option " + Quoted(name) + " given twice";
      return result;
    }
    slot = std::move(value);
    raw.spelled[static_cast<size_t>(option->option)] = std::string(name);
  }
  // Like the help, the list of code pages asks for nothing else.
  if (raw.Of(ValueOption::CodePage) == "list") {
    result.action = CommandAction::CodePages;
    return result;
  }
  result.error = CheckRequest(raw, result.request);
  return result;
}

const char* HelpText() {
  return R"(Usage: rastrion-convert INPUT -o OUTPUT [-o OUTPUT...] [options]
       rastrion-convert --font FAMILY --size PIXELS [--x X] [--y Y] [--ks KS] -o OUTPUT [options]
       rastrion-convert --font FAMILY --fit [--x X] [--y Y] [--ks KS] -o OUTPUT [options]
       rastrion-convert FONT [--size PIXELS] -o OUTPUT [options]
       rastrion-convert INPUT --preview TEXT [--spacing N]

Converts a Rastrion glyph set between its file formats, writing byte for byte
what the editor writes, fills a new set from an installed font exactly as
the editor's new set with a system font does, or imports a bitmap font file.

Input, one of:
  INPUT                 a set file (.sam), a HEX file (.heh, .heb), or a
                          firmware font in C (.h, .c): an Adafruit GFX font
                          (ours or the library's Fonts/*.h) or our C array,
                          its codes kept
  FONT                  a bitmap font: BDF (.bdf, .bdf.gz), PCF (.pcf, .pcf.gz),
                          OpenType bitmap (.otb) or PSF (.psf, .psfu, also
                          with .gz); its cell becomes X by Y (at most 32x32),
                          256 glyphs, code c the font's glyph of the character
                          c stands for in the set's code page (--codepage)
  --size PIXELS           with FONT: the strike of a font with several sizes
                          (default: the largest that fits 32x32)
  --font FAMILY         render the installed font FAMILY into a new set, with
  --size PIXELS           its size in pixels, 1..64 (P points are P*4/3 pixels)
  --x X                   matrix width in dots, 3..32 (default 5)
  --y Y                   matrix height in dots, 3..32 (default 7)
  --ks KS                 number of glyphs, 4..256 (default 256)
  --valign top|baseline   each glyph's ink on the top row (default), or the
                          font's baseline on one row for all glyphs
  --halign left|center    each glyph's ink from the left column (default), or
                          centred (a spare column goes to the right)
  --fit                   instead of --size: the largest size at which the
                          font's height fits Y and the widest glyph fits X
  --proportional          each glyph's width is its advance in the font (at
                          most X), its ink from the left column
                        the size chosen and the dots cut off are shown on
                        standard error when one of these four is given

Output:
  -o, --output OUTPUT   the file to write; its extension picks the format:
                          .sam        set file
                          .heh, .heb  HEX file (.DB lines)
                          .h, .c      C array of the HEX file's bytes (.h with
                                      an include guard; .c with a .h beside it
                                      that declares the array)
                          .bdf        BDF 2.1 font, Unicode encodings; from a
                                      BDF or PCF font it keeps the font's
                                      FOUNDRY, FAMILY_NAME and COPYRIGHT
                        an existing file is replaced only when the new one is
                        complete; give -o again for more outputs of the same
                        set, written in the order given (on a failure those
                        already written stay, the rest are not written)
  --layout LETTERS      byte layout of .heh, .heb, .h and .c, three upper-case
                        letters: V or G (a byte per row or per column),
                        L or H (natural or reversed byte order), S or R (first
                        dot in the most or the least significant bit);
                        default: the input HEX file's layout, else VLS
  --name NAME           name of the C array (default: the output file's name
                        made a C identifier); the sizes are NAME_WIDTH,
                        NAME_HEIGHT, NAME_COUNT and NAME_BYTES_PER_GLYPH; also
                        the name of a GFX font and the family of a BDF font
                        (instead of the family of a font input)
  --format gfx          write the .h as an Adafruit GFX font (GFXfont NAME,
                        NAMEBitmaps, NAMEGlyphs) instead of the C array
  --format max7219      write the .h as a font table of MD_MAX72XX (MAX7219 LED
                        matrices), for sets of at most 8 rows
  --format u8g2         write the .c as a u8g2 font (const uint8_t NAME[]
                        U8G2_FONT_SECTION), each glyph under the Unicode
                        character it stands for, and NAME.h declaring it
  --encoding codes      with u8g2: each glyph under its code instead
  --format u8x8         write the .c as a u8x8 font of 8x8 tiles (codes as they
                        are), for sets of at most 8x8, and NAME.h declaring it
  --format lvgl         write the .c as an LVGL font (const lv_font_t NAME, one
                        bit a dot), each glyph under its Unicode character
  --lvgl 8|9            with lvgl: the LVGL it is for (default 9)
  --format hd44780      write the .h as custom characters of an HD44780 LCD
                        (createChar), for sets of 5x8 (eight) or 5x10 (four)
  --codes LIST          with hd44780: the glyphs to take, in order, as codes
                        separated by commas (65,0xC6); default 0, 1, ...
  --range FIRST-LAST    the codes a C array, GFX, MAX7219, u8g2, u8x8 or LVGL
                        output holds
                        (32-126, 0x20-0xFF); default the whole set
  --codepage NAME       what the codes stand for: with --font the page whose
                        characters are rendered, with FONT the page its glyphs
                        are placed through (by their characters), else the
                        page the set is written with (default the set's own,
                        windows-1251 for a HEX file or FONT); --codepage list
                        names the pages
  --codepage font       with FONT: code n takes the font's glyph n, and the
                        set the font's own code page
  --comments ascii|utf8 the glyph comments of .h and .c outputs: the code and
                        its U+ value (default), or with the character in UTF-8
  --preview TEXT        print TEXT (UTF-8, mapped through the set's code page)
                        drawn with the set in "#" and "."; -o is then optional
  --spacing N           empty columns between glyphs of --preview, 0..2
                        (default 1)

  -h, --help            show this text
  --version             show the version

Examples:
  rastrion-convert font.sam -o font.heh
  rastrion-convert font.sam -o font.heb --layout GHR
  rastrion-convert font.heh -o font.sam
  rastrion-convert font.heh --output font.h --name font5x7
  rastrion-convert font.sam -o font.heh -o font.h --layout GLS
  rastrion-convert --font "DejaVu Sans" --size 12 --x 8 --y 12 --ks 256 -o dejavu.sam
  rastrion-convert --font "DejaVu Sans" --fit --y 12 --valign baseline --halign center -o d.h
  rastrion-convert font.sam --preview "Hello, Мир" --spacing 2
  rastrion-convert /usr/share/fonts/X11/misc/6x13.pcf.gz -o 6x13.heh
  rastrion-convert terminus.otb --size 16 -o terminus.h --format gfx
  rastrion-convert font.sam -o font.bdf
  rastrion-convert --font "DejaVu Sans Mono" --size 16 --x 8 --y 16 --codepage cp866 -o d.sam

Exit status: 0 done; 1 a file could not be read, was refused or could not be
written, or the font (or the converter's font module) is not installed; 2 the
command line is wrong.
)";
}
