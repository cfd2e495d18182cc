#include "command_line.h"

#include <algorithm>
#include <vector>

#include "c_array.h"
#include "reader_text.h"

namespace {

struct NumberRange {
  int low;
  int high;
};

constexpr NumberRange kSideRange{kMinSide, kMaxDots};
constexpr NumberRange kCountRange{kMinGlyphCount, kMaxGlyphs};
constexpr NumberRange kPixelRange{1, kMaxFontPixels};

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::optional<int> ParseInRange(std::string_view text, NumberRange range) {
  const std::optional<int> value = ParseDecimal(text);
  if (!value || *value < range.low || *value > range.high) return std::nullopt;
  return value;
}

// Options that take a value, and where the value goes.
enum class ValueOption { Output, Font, Size, X, Y, Ks, Layout, Name, Preview };
constexpr size_t kValueOptionCount = static_cast<size_t>(ValueOption::Preview) + 1;

struct OptionName {
  std::string_view name;
  ValueOption option;
};

constexpr OptionName kValueOptions[] = {
    {"-o", ValueOption::Output},   {"--output", ValueOption::Output},
    {"--font", ValueOption::Font}, {"--size", ValueOption::Size},
    {"--x", ValueOption::X},       {"--y", ValueOption::Y},
    {"--ks", ValueOption::Ks},     {"--layout", ValueOption::Layout},
    {"--name", ValueOption::Name}, {"--preview", ValueOption::Preview},
};

// The values as typed; checked once all are known, so that the messages do
// not depend on the order of the options.
struct RawValues {
  std::vector<std::string> inputs;
  std::optional<std::string> values[kValueOptionCount];
  std::string spelled[kValueOptionCount];  // the option as the user wrote it

  std::optional<std::string>& Of(ValueOption option) { return values[static_cast<size_t>(option)]; }
  const std::string& SpelledOf(ValueOption option) { return spelled[static_cast<size_t>(option)]; }
};

const OptionName* FindOption(std::string_view name) {
  for (const OptionName& known : kValueOptions)
    if (known.name == name) return &known;
  return nullptr;
}

std::string CheckRequest(RawValues& raw, ConvertRequest& request) {
  auto has = [&](ValueOption option) { return raw.Of(option).has_value(); };

  if (raw.inputs.size() > 1) return "more than one input: " + Quoted(raw.inputs[1]);
  const bool fromFile = !raw.inputs.empty();
  if (fromFile && has(ValueOption::Font)) return "give either an input file or --font, not both";
  if (!fromFile && !has(ValueOption::Font))
    return "no input: give an input file (.sam, .heh, .heb) or --font FAMILY --size PIXELS";

  for (ValueOption option : {ValueOption::Size, ValueOption::X, ValueOption::Y, ValueOption::Ks})
    if (has(option) && !has(ValueOption::Font))
      return raw.SpelledOf(option) + " goes with --font only";

  if (fromFile) {
    request.input = raw.inputs[0];
    const std::optional<FileKind> kind = FileKindOf(request.input);
    if (!kind || (*kind != FileKind::Sam && *kind != FileKind::Heh && *kind != FileKind::Heb))
      return request.input + ": unknown input extension (expected .sam, .heh or .heb)";
  } else {
    FontRequest font;
    font.family = *raw.Of(ValueOption::Font);
    if (font.family.empty()) return "--font: the family name is empty";
    if (!has(ValueOption::Size)) return "--font needs --size PIXELS";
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
    request.font = font;
  }

  if (has(ValueOption::Layout)) {
    const std::string& text = *raw.Of(ValueOption::Layout);
    request.layout = LayoutOfLetters(text);
    if (!request.layout)
      return "--layout: " + Quoted(text) +
             " is not a layout (three upper-case letters: V or G, L or H, S or R, as VLS)";
  }

  if (has(ValueOption::Output)) {
    request.output = *raw.Of(ValueOption::Output);
    if (request.output.empty()) return raw.SpelledOf(ValueOption::Output) + ": empty file name";
    if (!FileKindOf(request.output))
      return request.output + ": unknown output extension (expected .sam, .heh, .heb, .h or .c)";
  } else if (!has(ValueOption::Preview)) {
    return "no output: give -o OUTPUT or --preview TEXT";
  }

  if (has(ValueOption::Name)) {
    const std::string& name = *raw.Of(ValueOption::Name);
    if (!IsCIdentifier(name)) return "--name: " + Quoted(name) + " is not a valid C identifier";
    request.arrayName = name;
  }
  request.preview = raw.Of(ValueOption::Preview);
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
    std::optional<std::string>& slot = raw.Of(option->option);
    if (slot) {
      result.error = "option " + Quoted(name) + " given twice";
      return result;
    }
    slot = std::move(value);
    raw.spelled[static_cast<size_t>(option->option)] = std::string(name);
  }
  result.error = CheckRequest(raw, result.request);
  return result;
}

const char* HelpText() {
  return R"(Usage: rastrion-convert INPUT -o OUTPUT [options]
       rastrion-convert --font FAMILY --size PIXELS [--x X] [--y Y] [--ks KS] -o OUTPUT [options]
       rastrion-convert INPUT --preview TEXT

Converts a Rastrion glyph set between its file formats, writing byte for byte
what the editor writes, or fills a new set from an installed font exactly as
the editor's new set with a system font does.

Input, one of:
  INPUT                 a set file (.sam) or a HEX file (.heh, .heb)
  --font FAMILY         render the installed font FAMILY into a new set, with
  --size PIXELS           its size in pixels, 1..40 (P points are P*4/3 pixels)
  --x X                   matrix width in dots, 3..16 (default 5)
  --y Y                   matrix height in dots, 3..16 (default 7)
  --ks KS                 number of glyphs, 4..256 (default 256)

Output:
  -o, --output OUTPUT   the file to write; its extension picks the format:
                          .sam        set file
                          .heh, .heb  HEX file (.DB lines)
                          .h, .c      C array of the HEX file's bytes (.h with
                                      an include guard)
                        an existing file is replaced only when the new one is
                        complete
  --layout LETTERS      byte layout of .heh, .heb, .h and .c, three upper-case
                        letters: V or G (a byte per row or per column),
                        L or H (natural or reversed byte order), S or R (first
                        dot in the most or the least significant bit);
                        default: the input HEX file's layout, else VLS
  --name NAME           name of the C array (default: the output file's name
                        made a C identifier); the sizes are NAME_WIDTH,
                        NAME_HEIGHT, NAME_COUNT and NAME_BYTES_PER_GLYPH
  --preview TEXT        print TEXT (UTF-8; Cyrillic as Windows-1251 codes)
                        drawn with the set in "#" and "."; -o is then optional

  -h, --help            show this text
  --version             show the version

Examples:
  rastrion-convert font.sam -o font.heh
  rastrion-convert font.sam -o font.heb --layout GHR
  rastrion-convert font.heh -o font.sam
  rastrion-convert font.heh --output font.h --name font5x7
  rastrion-convert --font "DejaVu Sans" --size 12 --x 8 --y 12 --ks 256 -o dejavu.sam
  rastrion-convert font.sam --preview "Hello, Мир"

Exit status: 0 done; 1 a file could not be read, was refused or could not be
written, or the font is not installed; 2 the command line is wrong.
)";
}
