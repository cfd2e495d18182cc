// The checks of the options that choose and shape the outputs.
#include <algorithm>

#include "formats/c_array.h"
#include "formats/table.h"
#include "raw_options.h"
#include "text/code_page.h"
#include "text/reader_text.h"

namespace {

std::string CommentedExtensions() {
  return ListInWords(RowsNamed(&FormatRow::extension, &FormatOptions::comments));
}

}  // namespace

// The leading "a " is part of the text because the --range refusal puts it straight between "goes
// with" and "output only".
std::string RangeFormats() {
  return "a " + ListInWords(RowsNamed(&FormatRow::name, &FormatOptions::range));
}

// Returns the first complaint, or an empty string when everything passes; after a complaint,
// request may already hold some of the values. request.outputs and request.sizes must be set
// before the call, as they are read here. Rows and codes are appended, so a request goes through
// here once.
std::string CheckOutputOptions(RawValues& raw, ConvertRequest& request, bool fontInput,
                               bool cFont) {
  auto has = [&](ValueOption option) { return raw.Of(option).has_value(); };
  if (has(ValueOption::Name)) {
    const std::string& name = *raw.Of(ValueOption::Name);
    if (!IsCIdentifier(name)) return "--name: " + Quoted(name) + " is not a valid C identifier";
    if (const std::optional<std::string> clash = CNameClash(name))
      return "--name: " + Quoted(name) + " " + *clash;
    request.arrayName = name;
  }
  if (has(ValueOption::Format)) {
    const std::string& text = *raw.Of(ValueOption::Format);
    const FormatRow* row = FormatOfFormatName(text);
    if (!row) {
      std::vector<std::string> names;
      for (const FormatRow& known : Formats())
        if (known.formatName) names.emplace_back(known.formatName);
      return "--format: " + Quoted(text) + " is not a format (" + ListInWords(names, ", ") + ")";
    }
    // At least one output must resolve to this very row when the asked format is tried on its
    // name. Rows are compared by address, so both lookups have to point into one table. The other
    // outputs may be of other formats.
    if (std::none_of(request.outputs.begin(), request.outputs.end(), [&](const std::string& o) {
          return OutputFormatOfName(o, row->format) == row;
        }))
      return "--format " + text + " needs a " + row->extension + " output";
    request.headerFormat = row->format;
  }
  // outputRows[i] describes outputs[i], which the companion check below relies on. headerFormat
  // has to be final by now, since it takes part in resolving each name.
  for (const std::string& output : request.outputs)
    request.outputRows.push_back(OutputFormatOfName(output, request.headerFormat));
  const auto anOutputTakes = [&](bool FormatOptions::*option) {
    return std::any_of(request.outputRows.begin(), request.outputRows.end(),
                       [&](const FormatRow* row) { return row->takes.*option; });
  };
  // The options of one --format name the row that takes them.
  const auto onlyWith = [&](const char* spelled, bool FormatOptions::*option) -> std::string {
    // The table of --sizes writes every format.
    if (FormatRowOf(request.headerFormat).takes.*option || request.sizes) return {};
    // Names the first row in table order that has a format name and takes the option; without such
    // a row the result stays empty.
    for (const FormatRow& row : Formats())
      if (row.formatName && row.takes.*option)
        return std::string(spelled) + " goes with --format " + row.formatName + " only";
    return {};
  };
  // A companion (a C source's header) is never also an output of its own.
  for (size_t i = 0; i < request.outputs.size(); ++i)
    if (const std::string& output = request.outputs[i]; request.outputRows[i]->companionExtension) {
      const std::string companion = CompanionPath(output, *request.outputRows[i]);
      if (std::find(request.outputs.begin(), request.outputs.end(), companion) !=
          request.outputs.end())
        return Quoted(companion) + " is written as the header of " + Quoted(output) +
               ": give it as one output only";
    }
  if (has(ValueOption::Codes)) {
    if (std::string error = onlyWith("--codes", &FormatOptions::codes); !error.empty())
      return error;
    const std::string& text = *raw.Of(ValueOption::Codes);
    // For "65,0x42" the first comma is at 2, giving "65" and start 3; no further comma is found,
    // so the rest, "0x42", is the last item. An empty item, as after a trailing comma, goes to
    // CodeOf like the others. Codes keep their typed order, repeats included.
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
    // Split at the first dash: "32-126" gives 32 and 126. Without a dash the whole text is tried
    // as the first code, but last stays empty, so it is refused. Equal ends pass, as a range of
    // one code.
    const size_t dash = text.find('-');
    const std::optional<int> first = CodeOf(text.substr(0, dash));
    const std::optional<int> last =
        dash == std::string::npos ? std::nullopt : CodeOf(text.substr(dash + 1));
    if (!first || !last || *first > *last)
      return "--range: " + Quoted(text) + " is not FIRST-LAST, two codes from 0 to 255";
    if (!anOutputTakes(&FormatOptions::range) && !request.sizes)
      return "--range goes with " + RangeFormats() + " output only";
    request.range = CodeRange{*first, *last};
  }
  if (has(ValueOption::CodePage)) {
    const std::string& text = *raw.Of(ValueOption::CodePage);
    const std::optional<CodePage> page = CodePageOfName(text);
    // "font" is tested before the lookup's result is used, and leaves codePage as it was. An
    // unknown name leaves page empty, which never equals Unicode, so it falls through to the list
    // of names.
    if (text == "font") {
      if (!fontInput) return "--codepage font goes with a bitmap font input";
      request.fontsOwnPage = true;
    } else if (page == CodePage::Unicode && !fontInput && !has(ValueOption::Font) && !cFont) {
      // A set of codes has no characters to key its glyphs by.
      return "--codepage unicode goes with --font or a bitmap font input only";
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
    // The word is checked before the format, so a misspelled value is reported first even when the
    // option does not fit the format either.
    if (std::string error = onlyWith("--encoding", &FormatOptions::encoding); !error.empty())
      return error;
    request.setCodes = text == "codes";
  }
  if (has(ValueOption::Lvgl)) {
    const std::string& text = *raw.Of(ValueOption::Lvgl);
    if (text != "8" && text != "9") return "--lvgl: " + Quoted(text) + " is neither 8 nor 9";
    if (std::string error = onlyWith("--lvgl", &FormatOptions::lvglVersion); !error.empty())
      return error;
    request.lvglVersion = text == "8" ? 8 : 9;
  }
  if (has(ValueOption::Comments)) {
    // Unlike with --range, --sizes does not lift the need for an output that takes the option.
    const std::string& text = *raw.Of(ValueOption::Comments);
    if (text != "ascii" && text != "utf8")
      return "--comments: " + Quoted(text) + " is neither ascii nor utf8";
    // Only C sources have glyph comments.
    if (!anOutputTakes(&FormatOptions::comments))
      return "--comments goes with a " + CommentedExtensions() + " output only";
    request.utf8Comments = text == "utf8";
  }
  return {};
}
