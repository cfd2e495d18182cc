/*
 * Turns the arguments into a checked request or a one-line usage error, in two passes.
 * ParseCommandLine first sorts the arguments into RawValues, text as typed, and refuses unknown,
 * repeated or valueless options. CheckRequest then sees the whole line at once, so the order of
 * options does not matter to its rules: it tests which options go together, converts their text
 * and fills the ConvertRequest. An empty string means "no error" throughout the checks, and the
 * first broken rule is the one told.
 */
#include "command_line.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "char_lists.h"
#include "formats/c_array.h"
#include "formats/table.h"
#include "raw_options.h"
#include "text/char_list.h"
#include "text/reader_text.h"

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Reads a code from 0 to 255, decimal or with a 0x prefix: "0x41" gives 65. The whole text must be
// used up, so "12a" is refused. A bare "0x" is too short to count as hex; it is read as decimal,
// stops at the x and is refused as well.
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

// Both ends of the range are allowed. Text that is no number and a number out of range give the
// same empty result, so callers need one message for both.
std::optional<int> ParseInRange(std::string_view text, NumberRange range) {
  const std::optional<int> value = ParseDecimal(text);
  if (!value || *value < range.low || *value > range.high) return std::nullopt;
  return value;
}

struct OptionName {
  std::string_view name;
  ValueOption option;
};

// Each spelling has a row of its own, and two rows may share an option, as -o and --output do.
// Names are compared whole, so an abbreviation such as --out is unknown.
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
    {"--chars", ValueOption::Chars},
    {"--chars-from", ValueOption::CharsFrom},
    {"--check-text", ValueOption::CheckText},
    {"--threshold", ValueOption::Threshold},
    {"--rotate", ValueOption::Rotate},
    {"--sheet", ValueOption::Sheet},
    {"--sheet-gap", ValueOption::SheetGap},
    {"--sheet-threshold", ValueOption::SheetThreshold},
    {"--first", ValueOption::First},
    {"--font-file", ValueOption::FontFile},
    {"--face", ValueOption::Face},
};

// The options without a value.
constexpr std::string_view kFitOption = "--fit";
constexpr std::string_view kProportionalOption = "--proportional";
// These three are matched by name in ParseCommandLine before the table is searched, which is why
// they have no row in it.
constexpr std::string_view kSizesOption = "--sizes";

// The result points into the constant table and stays valid for the whole run; null means an
// unknown name.
const OptionName* FindOption(std::string_view name) {
  for (const OptionName& known : kValueOptions)
    if (known.name == name) return &known;
  return nullptr;
}

// Built from the format table, so a format added there shows up in the "no input" message without
// a change here.
std::string InputKinds() {
  return ListInWords(RowsNamed(&FormatRow::extension, FileFamily::Set), ", ") +
         ", a firmware font " + ListInWords(RowsNamed(&FormatRow::extension, FileFamily::CFont)) +
         ", or a font: " + ListInWords(RowsNamed(&FormatRow::extension, FileFamily::Font), ", ");
}

}  // namespace

namespace {
// A character list makes a Unicode set of its characters: it stands for
// --codepage unicode (which may be given too) and for --ks (which may not).
std::string CheckCharList(RawValues& raw, ConvertRequest& request, bool fontInput) {
  // CheckRequest must have copied --font-file into the Font slot before this runs, since the tests
  // of Font below stand for both kinds of rendered font.
  const bool chars = raw.Of(ValueOption::Chars).has_value();
  const bool charsFrom = raw.Of(ValueOption::CharsFrom).has_value();
  const std::optional<std::string>& page = raw.Of(ValueOption::CodePage);
  const char* kNoList =
      "--codepage unicode with --font needs --chars or --chars-from (the characters to fill)";
  // Without a list the one thing to refuse is a Unicode page for a rendered font, which would have
  // no characters to fill. With an input file, --codepage unicode passes here.
  if (!chars && !charsFrom) return raw.Of(ValueOption::Font) && page == "unicode" ? kNoList : "";
  const std::string option = chars ? "--chars" : "--chars-from";
  if (chars && charsFrom) return "give either --chars or --chars-from, not both";
  if (!raw.Of(ValueOption::Font) && !fontInput)
    return option + " goes with --font or a bitmap font input only";
  if (page && *page != "unicode")
    return option + " makes a Unicode set: it cannot go with --codepage " + *page;
  if (raw.Of(ValueOption::Ks))
    return raw.SpelledOf(ValueOption::Ks) + " goes without " + option +
           ": the list gives the glyph count";
  // Set even when --codepage was not given: the list alone is enough to choose the Unicode page.
  request.codePage = CodePage::Unicode;
  request.charsFrom = raw.Of(ValueOption::CharsFrom);
  // Just the name is checked at this point. What the file holds and how many characters it has are
  // left to ReadCharsFrom.
  if (charsFrom) return request.charsFrom->empty() ? "--chars-from: empty file name" : "";
  CharListResult list = ParseCharList(*raw.Of(ValueOption::Chars));
  if (!list.error.empty()) return "--chars: " + list.error;
  if (const std::string refusal = CharListRefusal(list.chars.size()); !refusal.empty())
    return "--chars: " + refusal;
  request.chars = std::move(list.chars);
  return {};
}

// Fills request while it checks, so after an error the request is only partly set and must not be
// used. Most steps are independent, but some need an earlier one: the Font slot is settled before
// the tests that read it, and the character list before the font request that copies it.
std::string CheckRequest(RawValues& raw, ConvertRequest& request) {
  auto has = [&](ValueOption option) { return raw.Of(option).has_value(); };
  // A font file takes every option of an installed font: it stands in its place.
  const bool fontFile = has(ValueOption::FontFile);
  if (fontFile && has(ValueOption::Font)) return "give either --font or --font-file, not both";
  if (has(ValueOption::Face) && !fontFile) return "--face goes with --font-file only";
  // From here on has(Font) is true for both kinds of font, and fontFile tells them apart where the
  // messages or the target field differ. The test for both options given has to come before this
  // copy.
  if (fontFile) raw.Of(ValueOption::Font) = raw.Of(ValueOption::FontFile);

  if (raw.inputs.size() > 1) return "more than one input: " + Quoted(raw.inputs[1]);
  const bool fromFile = !raw.inputs.empty();
  if (fromFile && has(ValueOption::Font)) return "give either an input file or --font, not both";
  if (!fromFile && !has(ValueOption::Font))
    return "no input: give an input file (" + InputKinds() + ") or --font FAMILY --size PIXELS";

  // Null has two meanings: no input file, or a name whose extension is unknown. The second is told
  // further down, so a wrong mix of options, such as --x with that file, is reported first.
  const FormatRow* inputRow = fromFile ? InputFormatOfName(raw.inputs[0]) : nullptr;
  const bool fontInput = inputRow && inputRow->imported;
  // A C font of characters (LVGL's) is read into a page or a Unicode set.
  const bool cFont = inputRow && inputRow->readFont;
  if (has(ValueOption::Threshold)) {
    const std::string& text = *raw.Of(ValueOption::Threshold);
    if (!cFont) return "--threshold goes with a C font input (an LVGL font) only";
    const std::optional<int> threshold = ParseInRange(text, {0, 255});
    if (!threshold) return "--threshold: " + Quoted(text) + " is not a number from 0 to 255";
    request.threshold = *threshold;
  }
  // All of these describe how a font is drawn and need --font. The exception is --size, which a
  // bitmap font input also takes, there to name the strike.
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
  // Has to run before the font request is built below, which takes its characters from
  // request.chars.
  if (std::string error = CheckCharList(raw, request, fontInput); !error.empty()) return error;

  if (fromFile) {
    request.input = raw.inputs[0];
    if (!inputRow)
      return request.input + ": unknown input extension (expected " +
             ListInWords(InputExtensions()) + ", a font also with .gz)";
    if (has(ValueOption::Size)) {
      const std::string& text = *raw.Of(ValueOption::Size);
      // Stays unset when --size is not given. The range is that of strikes, 1 to 255, and not the
      // kPixelRange that rendered fonts use.
      request.strikePixels = ParseInRange(text, kStrikeRange);
      if (!request.strikePixels)
        return raw.SpelledOf(ValueOption::Size) + ": " + Quoted(text) + " is not a number from " +
               std::to_string(kStrikeRange.low) + " to " + std::to_string(kStrikeRange.high);
    }
  } else {
    FontRequest font;
    (fontFile ? font.file : font.family) = *raw.Of(ValueOption::Font);
    if (fontFile && font.file.empty()) return "--font-file: empty file name";
    if (!fontFile && font.family.empty()) return "--font: the family name is empty";
    if (has(ValueOption::Face)) {
      const std::string& text = *raw.Of(ValueOption::Face);
      const std::optional<int> face = ParseInRange(text, {0, 65535});
      if (!face) return "--face: " + Quoted(text) + " is not a number from 0 to 65535";
      font.face = *face;
    }
    // Together with the next test this asks for exactly one of --size and --fit. With --fit
    // pixelSize keeps its 0, which FontRequest defines as "the fill chooses".
    if (!has(ValueOption::Size) && !raw.fit)
      return std::string(fontFile ? "--font-file" : "--font") + " needs --size PIXELS or --fit";
    if (has(ValueOption::Size) && raw.fit)
      return "give either --size or --fit (which chooses the size), not both";
    // Ties an option to its allowed range and to the field that receives it, so that one loop can
    // check all four numbers with the same message.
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
      // An option left out keeps the start value from FontRequest: without --x, --y and --ks the
      // font is 5 by 7 with 256 glyphs.
      if (!has(number.option)) continue;
      const std::string& text = *raw.Of(number.option);
      const std::optional<int> value = ParseInRange(text, number.range);
      if (!value)
        return raw.SpelledOf(number.option) + ": " + Quoted(text) + " is not a number from " +
               std::to_string(number.range.low) + " to " + std::to_string(number.range.high);
      *number.target = *value;
    }
    // Holds the characters of --chars. With --chars-from the list is still empty here, as its file
    // has not been read yet.
    font.chars = request.chars;
    font.fill.fitSize = raw.fit;
    font.fill.proportional = raw.proportional;
    // The word "top" passes both tests and changes nothing, leaving the default of FillOptions in
    // force; any other word but "baseline" is refused. --halign below treats "left" and "center"
    // the same way.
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

  // True when at least one output is a picture sheet. An output with an unknown extension has no
  // row and is passed over here, to be refused in the loop below.
  const bool pictureOutput = std::any_of(raw.outputs.begin(), raw.outputs.end(), [](auto& o) {
    const FormatRow* row = OutputFormatOfName(o);
    return row && row->sheet;
  });
  if (std::string error =
          CheckSheetValues({raw.Of(ValueOption::Sheet), raw.Of(ValueOption::SheetGap),
                            raw.Of(ValueOption::SheetThreshold), raw.Of(ValueOption::First)},
                           inputRow && inputRow->sheet, pictureOutput, request);
      !error.empty())
    return error;
  // Each output is compared with the ones before it. For a.h, b.h, a.h the search at i = 2 covers
  // the first two, finds a.h and refuses the line, naming the option as it was spelled the second
  // time.
  for (size_t i = 0; i < raw.outputs.size(); ++i) {
    const std::string& output = raw.outputs[i];
    if (output.empty()) return raw.outputSpellings[i] + ": empty file name";
    if (OutputFormatOfName(output) == nullptr)
      return output + ": unknown output extension (expected " + ListInWords(OutputExtensions()) +
             ")";
    // The second write would silently replace the first.
    if (std::find(raw.outputs.begin(), raw.outputs.begin() + static_cast<long>(i), output) !=
        raw.outputs.begin() + static_cast<long>(i))
      return "option " + Quoted(raw.outputSpellings[i]) + " given twice for " + Quoted(output);
  }
  request.outputs = raw.outputs;
  request.sizes = raw.sizes;
  // An output file is not required: a preview, the sizes or a text check is work enough. It is the
  // presence of --preview that counts, so an empty preview text passes too.
  if (raw.outputs.empty() && !has(ValueOption::Preview) && !raw.sizes && raw.checkTexts.empty()) {
    return "no output: give -o OUTPUT, --preview TEXT, --sizes or --check-text FILE";
  }
  for (const std::string& text : raw.checkTexts)
    if (text.empty()) return "--check-text: empty file name";
  request.checkTexts = raw.checkTexts;

  // Runs once the outputs, the layout and the page chosen by a character list are in request, as
  // it is given both the raw values and the request.
  if (std::string error = CheckOutputOptions(raw, request, fontInput, cFont); !error.empty())
    return error;
  if (const std::optional<std::string>& text = raw.Of(ValueOption::Rotate); text) {
    if (*text != "90" && *text != "180" && *text != "270")
      return "--rotate: " + Quoted(*text) + " is not 90, 180 or 270 (degrees clockwise)";
    // The test above lets three texts through, so the parsed number is present and divides evenly:
    // 90, 180 and 270 become 1, 2 and 3 quarter turns.
    request.quarterTurns = *ParseDecimal(*text) / 90;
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

// Starts from a fresh CommandLine, so nothing read before the error is handed on. The action stays
// Convert, and callers have to look at ok() before they act on it.
CommandLine Refused(std::string error) {
  CommandLine refused;
  refused.error = std::move(error);
  return refused;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine result;
  RawValues raw;
  bool optionsEnded = false;
  // After --check-text FILE, the arguments up to the next option are files
  // to check too, so that a shell's src/*.c can follow it.
  bool checkList = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An empty argument and a lone "-" count as file names, not options. After "--" everything
    // does, which lets a name begin with a dash.
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
      (checkList ? raw.checkTexts : raw.inputs).emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      // checkList is left as it is: in "--check-text a.c -- -b.c" the file -b.c is still one to
      // check and not an input.
      optionsEnded = true;
      continue;
    }
    checkList = false;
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
    // The first equals sign splits the argument, so "--chars=a=b" has the value "a=b", and
    // "--chars=" has an empty value rather than none. Short options are not split: "-o=x" is
    // looked up whole and is unknown.
    const size_t equals = arg.find('=');
    if (arg.starts_with("--") && equals != std::string_view::npos) {
      name = arg.substr(0, equals);
      value = std::string(arg.substr(equals + 1));
    }
    if (name == kFitOption || name == kProportionalOption || name == kSizesOption) {
      // A reference to the chosen flag, so that the two refusals and the assignment below serve
      // all three options.
      bool& flag = name == kFitOption     ? raw.fit
                   : name == kSizesOption ? raw.sizes
                                          : raw.proportional;
      if (value) return Refused("option '" + std::string(name) + "' takes no value");
      if (flag) return Refused("option '" + std::string(name) + "' given twice");
      flag = true;
      continue;
    }
    const OptionName* option = FindOption(name);
    if (!option) return Refused("unknown option " + Quoted(name) + " (see --help)");
    // A .png output takes --sheet alone; an input's grid follows it.
    if (!value && option->option == ValueOption::Sheet &&
        (i + 1 >= argc || !(argv[i + 1][0] >= '0' && argv[i + 1][0] <= '9')))
      value = std::string();
    // The next argument is taken whatever it looks like, so "--chars -x" fills the characters
    // "-x". For --sheet this point is reached without a value only if the next argument starts
    // with a digit; otherwise it already has an empty one.
    if (!value) {
      if (i + 1 >= argc) return Refused("option " + Quoted(name) + " needs a value (see --help)");
      value = std::string(argv[++i]);
    }
    // Outputs may be repeated, so they go into a list instead of a slot. The spelling is stored at
    // the same index, for CheckRequest to name -o or --output as typed.
    if (option->option == ValueOption::Output) {
      raw.outputs.push_back(std::move(*value));
      raw.outputSpellings.emplace_back(name);
      continue;
    }
    if (option->option == ValueOption::CheckText) {
      raw.checkTexts.push_back(std::move(*value));
      checkList = true;
      continue;
    }
    // An engaged slot means that the option was given before, even with an empty value.
    // --check-text and the outputs have left the loop body by now, so they escape this test.
    std::optional<std::string>& slot = raw.Of(option->option);
    if (slot) return Refused("option " + Quoted(name) + " given twice");
    slot = std::move(value);
    raw.spelled[static_cast<size_t>(option->option)] = std::string(name);
  }
  // Like the help, the list of code pages asks for nothing else.
  if (raw.Of(ValueOption::CodePage) == "list") {
    // Returns before CheckRequest, which would refuse a line without an input and without an
    // output.
    result.action = CommandAction::CodePages;
    return result;
  }
  result.error = CheckRequest(raw, result.request);
  return result;
}
