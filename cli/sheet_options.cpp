// The picture sheet's options: a grid for a .png input, --sheet alone for a
// .png output.
#include "command_line.h"
#include "raw_options.h"
#include "text/reader_text.h"

namespace {

// A number from 0 to high, decimal, or a code as C writes it where hex.
std::optional<int> NumberOf(const std::string& text, int high, bool hex) {
  // hex only picks the parser. Text that does not parse and a number out of range both come back
  // empty, so the caller's one message has to cover both.
  const std::optional<int> value = hex ? CodeOf(text) : ParseDecimal(text);
  if (!value || *value < 0 || *value > high) return std::nullopt;
  return value;
}

}  // namespace

// Returns the first complaint, or an empty string. Without a picture input the options are only
// checked and request stays untouched; with one, request.sheet is set after the last check, so a
// refusal never leaves it half filled.
std::string CheckSheetValues(const SheetValues& values, bool pictureInput, bool pictureOutput,
                             ConvertRequest& request) {
  // A grid that is present but empty is --sheet given alone, which the checks below tell apart
  // from no --sheet at all.
  const bool grid = values.grid && !values.grid->empty();
  if (!pictureInput) {
    for (const auto& [value, name] : {std::pair{&values.gap, "--sheet-gap"},
                                      {&values.threshold, "--sheet-threshold"},
                                      {&values.first, "--first"}})
      if (*value) return std::string(name) + " goes with a picture sheet input (.png) only";
    if (grid)
      return "--sheet " + *values.grid +
             ": a grid goes with a picture sheet input (.png); a .png output takes --sheet alone";
    // A real grid has been refused above, so values.grid now means a bare --sheet: it and a .png
    // output must come together or not at all.
    if (values.grid && !pictureOutput)
      return "--sheet goes with a picture sheet input or output (.png) only";
    if (pictureOutput && !values.grid)
      return "a .png output is written as a picture sheet: add --sheet";
    return {};
  }
  if (!grid)
    return "a picture sheet input needs --sheet COLSxROWS, its columns and rows of cells (as 16x8)";
  const std::optional<std::pair<int, int>> size = ParseSheetGrid(*values.grid);
  if (!size)
    return "--sheet: " + Quoted(*values.grid) +
           " is not COLSxROWS, two numbers from 1 to 256 (as 16x8)";
  SheetOptions options;
  options.columns = size->first;
  options.rows = size->second;
  // text and target are references, so the loop below writes straight into options, which must
  // outlive the table.
  struct Numbered {
    const std::optional<std::string>& text;
    const char* name;
    int high;
    bool hex;
    int& target;
    const char* what;
  };
  const Numbered numbers[] = {
      {values.gap, "--sheet-gap", kMaxSheetGap, false, options.gap, "a number"},
      {values.threshold, "--sheet-threshold", 255, false, options.threshold, "a number"},
      {values.first, "--first", kMaxGlyphs - 1, true, options.first, "a code"}};
  for (const Numbered& number : numbers) {
    // An option not given keeps the default that SheetOptions sets.
    if (!number.text) continue;
    const std::optional<int> value = NumberOf(*number.text, number.high, number.hex);
    if (!value)
      return std::string(number.name) + ": " + Quoted(*number.text) + " is not " + number.what +
             " from 0 to " + std::to_string(number.high);
    number.target = *value;
  }
  request.sheet = options;
  return {};
}
