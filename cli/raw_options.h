#pragma once
// The converter's options as typed, shared by the files that check them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"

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
  Lvgl,
  Chars,
  CharsFrom,
  CheckText,
  Rotate,
  Threshold,
  Sheet,
  SheetGap,
  SheetThreshold,
  First,
  FontFile,
  Face
};
constexpr size_t kValueOptionCount = static_cast<size_t>(ValueOption::Face) + 1;

// The values as typed; checked once all are known, so that the messages do
// not depend on the order of the options.
struct RawValues {
  std::vector<std::string> inputs;
  // -o may be repeated: every output, with the option as spelled for each.
  std::vector<std::string> outputs;
  std::vector<std::string> outputSpellings;
  std::vector<std::string> checkTexts;  // --check-text FILE..., may be repeated
  std::optional<std::string> values[kValueOptionCount];
  std::string spelled[kValueOptionCount];  // the option as the user wrote it
  bool fit = false;
  bool proportional = false;
  bool sizes = false;

  std::optional<std::string>& Of(ValueOption option) { return values[static_cast<size_t>(option)]; }
  const std::string& SpelledOf(ValueOption option) { return spelled[static_cast<size_t>(option)]; }
};

std::string Quoted(std::string_view text);
// A code as C writes it: decimal, or hexadecimal after "0x"; 0..255.
std::optional<int> CodeOf(const std::string& text);

// The options of the outputs: their names, formats and what each takes.
std::string CheckOutputOptions(RawValues& raw, ConvertRequest& request, bool fontInput, bool cFont);
