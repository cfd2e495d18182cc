/*
 * Finds the flash bytes a font takes in an output format by writing the output and counting the
 * data it defines. FlashSizeOf writes a row and hands the text to MeasureHexLines or
 * MeasureCArrays. The latter walks the C tokens at file level and passes each braced initializer
 * to MeasureDefinition, which appends one FlashPart or sets the error. Helper tables are marked
 * only after the walk, because a reference may come later in the source than the table.
 * FlashSizeTable sets the results out as text, with its titles padded by characters rather than
 * bytes.
 */
#include "flash/flash_size.h"

#include <algorithm>

#include "text/c_source.h"
#include "text/language.h"

namespace {

struct ElementType {
  std::string_view name;
  size_t avr;  // 0: the type is not built for AVR
  size_t bits32;
};

// The element sizes of the types our C outputs define data of (the
// header's table says why the structs have these sizes).
constexpr ElementType kTypes[] = {
    {"uint8_t", 1, 1},
    {"int8_t", 1, 1},
    {"char", 1, 1},
    {"short", 2, 2},
    {"int", 2, 4},
    {"long", 4, 4},
    {"uint16_t", 2, 2},
    {"int16_t", 2, 2},
    {"uint32_t", 4, 4},
    {"int32_t", 4, 4},
    {"GFXglyph", 7, 8},
    {"GFXfont", 9, 16},
    {"lv_font_fmt_txt_glyph_dsc_t", 0, 8},
};

// The 32-bit sizes of the structs that differ between LVGL versions; TypeOf picks the set, so
// these types are absent from kTypes.
struct LvglTypes {
  size_t cmap, dsc, font;
};
constexpr LvglTypes kLvgl9{24, 24, 36};
constexpr LvglTypes kLvgl8{20, 24, 28};

std::optional<ElementType> TypeOf(std::string_view name, int lvglVersion) {
  for (const ElementType& type : kTypes)
    if (type.name == name) return type;
  // Any version other than 8 is measured with the LVGL 9 sizes.
  const LvglTypes& lvgl = lvglVersion == 8 ? kLvgl8 : kLvgl9;
  if (name == "lv_font_fmt_txt_cmap_t") return ElementType{name, 0, lvgl.cmap};
  if (name == "lv_font_fmt_txt_dsc_t") return ElementType{name, 0, lvgl.dsc};
  if (name == "lv_font_t") return ElementType{name, 0, lvgl.font};
  return std::nullopt;
}

bool Is(const CToken& token, std::string_view text) { return token.text == text; }

// The index of the brace that closes the one at open (or the end).
size_t Closing(const std::vector<CToken>& tokens, size_t open) {
  int depth = 0;
  for (size_t i = open; i < tokens.size(); ++i) {
    if (Is(tokens[i], "{")) ++depth;
    if (Is(tokens[i], "}") && --depth == 0) return i;
  }
  // With no closing brace the end index makes the caller's walk stop there, and a loop up to it
  // stays within the tokens.
  return tokens.size();
}

// The elements of the initializer from open to close: its commas at the
// first level, a trailing one not counted.
size_t Elements(const std::vector<CToken>& tokens, size_t open, size_t close) {
  // Empty braces hold no elements; without this the count below would give 1.
  if (close <= open + 1) return 0;
  size_t commas = 0;
  int depth = 0;
  for (size_t i = open + 1; i < close; ++i) {
    if (Is(tokens[i], "{") || Is(tokens[i], "(")) ++depth;
    if (Is(tokens[i], "}") || Is(tokens[i], ")")) --depth;
    // Only commas outside inner braces and parentheses separate elements: {1, {2, 3}, 4,} has
    // three such commas and ends in one, so it gives 3, while {1, 2} has one comma and gives 2.
    if (depth == 0 && Is(tokens[i], ",")) ++commas;
  }
  return commas + (Is(tokens[close - 1], ",") ? 0 : 1);
}

std::string Fault(std::string_view what, std::string_view name) {
  return std::string(what) + " " + std::string(name);
}

// One definition: the declarator tokens first..eq, the initializer from open.
bool MeasureDefinition(const std::vector<CToken>& tokens, size_t first, size_t eq, size_t open,
                       size_t close, int lvglVersion, FlashSize& size) {
  size_t at = first;
  std::optional<ElementType> type;
  bool constant = false;
  bool internal = false;
  for (size_t i = first; i < eq; ++i) internal = internal || Is(tokens[i], "static");
  // Stops one token past the first known type name, so at then stands on a const after the type or
  // on the declared name.
  for (; at < eq && !type; ++at) {
    if (Is(tokens[at], "const")) constant = true;
    if (tokens[at].kind == CToken::Kind::Identifier) type = TypeOf(tokens[at].text, lvglVersion);
  }
  while (at < eq && Is(tokens[at], "const")) constant = true, ++at;
  // A pointer declarator is refused here too, as its star is no identifier.
  if (!type || at >= eq || tokens[at].kind != CToken::Kind::Identifier) {
    size.error = Fault("no known element type in the definition before", tokens[eq].text);
    return false;
  }
  for (size_t i = at; i < eq; ++i) constant = constant || Is(tokens[i], "const");
  FlashPart part{.name = std::string(tokens[at].text)};
  ++at;
  // Only the first dimension may have empty brackets, as in C. The count starts at 1 and is
  // multiplied by each dimension: table[3][8] gives 24, and table[][8] with three inner rows gives
  // 3 x 8 = 24 as well.
  bool firstDimension = true;
  while (at < eq && Is(tokens[at], "[")) {
    size_t count = 0;
    if (at + 2 < eq && tokens[at + 1].kind == CToken::Kind::Number && Is(tokens[at + 2], "]")) {
      count = static_cast<size_t>(tokens[at + 1].value);
      at += 3;
    } else if (firstDimension && at + 1 < eq && Is(tokens[at + 1], "]")) {
      count = Elements(tokens, open, close);
      at += 2;
    } else {
      size.error = Fault("an array length we cannot read in", part.name);
      return false;
    }
    part.count *= count;
    firstDimension = false;
  }
  // No bracket was read if the flag still stands, so the part is a single object with count 1.
  part.array = !firstDimension;
  part.internal = internal;
  part.avrBytes = part.count * type->avr;
  part.bytes32 = part.count * type->bits32;
  // One type without an AVR size rules AVR out for the whole output, and one part that is not
  // const marks the whole output as copied to RAM; later parts never reset either flag.
  if (type->avr == 0) size.avr = false;
  if (!constant) size.ram = true;
  size.parts.push_back(std::move(part));
  return true;
}

}  // namespace

// Helper parts stay in the list but add nothing here, so the sum can be less than the listed parts
// together.
size_t FlashSize::AvrBytes() const {
  size_t bytes = 0;
  for (const FlashPart& part : parts) bytes += part.helper ? 0 : part.avrBytes;
  return bytes;
}

size_t FlashSize::Bytes32() const {
  size_t bytes = 0;
  for (const FlashPart& part : parts) bytes += part.helper ? 0 : part.bytes32;
  return bytes;
}

FlashSize MeasureCArrays(std::string_view source, int lvglVersion) {
  FlashSize size;
  size.measured = true;
  // The tokens' texts are used as views from here on, so c has to outlive the walk.
  const CSource c = ReadCSource(source, {}, {});
  const std::vector<CToken>& tokens = c.tokens;
  if (c.tooLong) {
    size.error = "the source is too long to read back";
    return size;
  }
  // The names the data's initializers point to.
  std::vector<std::string_view> referenced;
  size_t start = 0;  // the first token of the statement
  for (size_t i = 0; i < tokens.size(); ++i) {
    // extern "C" { ... } holds definitions of the file's level.
    if (Is(tokens[i], "extern") && i + 2 < tokens.size() && Is(tokens[i + 1], "\"C\"") &&
        Is(tokens[i + 2], "{")) {
      // Steps onto the opening brace so that the last branch does not skip the block as a body.
      // The block's closing brace later only starts a new statement.
      i += 2;
      start = i + 1;
    } else if (Is(tokens[i], ";") || Is(tokens[i], "}")) {
      start = i + 1;
    } else if (Is(tokens[i], "=") && i + 1 < tokens.size() && Is(tokens[i + 1], "{")) {
      const size_t close = Closing(tokens, i + 1);
      // On an error the parts measured so far are returned along with it, so a caller has to check
      // ok() before using the sums.
      if (!MeasureDefinition(tokens, start, i, i + 1, close, lvglVersion, size)) return size;
      for (size_t t = i + 1; t < close; ++t)
        if (tokens[t].kind == CToken::Kind::Identifier) referenced.push_back(tokens[t].text);
      // Jumping to the closing brace keeps the initializer's inner braces and commas away from the
      // branches above.
      i = close;
      start = i + 1;
    } else if (Is(tokens[i], "{")) {
      // A function's body (or a struct's): nothing of it is data of the file's level.
      i = Closing(tokens, i);
      start = i + 1;
    }
  }
  // A table of the file's own that no data points to serves a function
  // (the UTF-8 helper): the compiler keeps it only when that is called.
  for (FlashPart& part : size.parts)
    part.helper = part.internal && std::find(referenced.begin(), referenced.end(), part.name) ==
                                       referenced.end();
  return size;
}

FlashSize MeasureHexLines(std::string_view text) {
  FlashSize size;
  size.measured = true;
  // The count starts at 0, not at the default 1, because the lines are added up into it.
  FlashPart part{.name = ".DB", .count = 0};
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    // For a last line without a newline this goes one past the end, which ends the loop.
    at = end + 1;
    if (!line.starts_with(".DB")) continue;
    // Each value is counted by its dollar sign, so the comment is cut off first: .DB $00,$7E ; '$'
    // counts 2, not 3.
    line = line.substr(0, line.find(';'));
    part.count += static_cast<size_t>(std::count(line.begin(), line.end(), '$'));
  }
  part.avrBytes = part.bytes32 = part.count;
  size.parts.push_back(part);
  return size;
}

FlashSize FlashSizeOf(const FormatRow& row, const Font& font, const OutputOptions& options) {
  FlashSize size;
  // Returned with measured still false, so ok() is false although there is no error text.
  if (row.flash == FlashData::None || !row.write) return size;
  size.measured = true;
  // The fit is asked before writing, so a font the format cannot hold never reaches the writer.
  if (row.unfit) size.unfit = row.unfit(font, options);
  if (!size.unfit.empty()) return size;
  const std::string text = row.write(font, options);
  if (row.flash == FlashData::HexLines) return MeasureHexLines(text);
  // The Lvgl8 row fixes its own version; the other C rows follow the options.
  return MeasureCArrays(text, row.format == Format::Lvgl8 ? 8 : options.lvglVersion);
}

namespace {

std::string Number(size_t value) { return std::to_string(value); }

// Characters, not bytes: the titles may be Russian.
size_t Shown(std::string_view text) {
  // UTF-8 continuation bytes have the top bits 10 and are skipped: "формат" is 12 bytes but counts
  // 6.
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string Padded(const std::string& text, size_t width, bool right) {
  // A text already at or over the width gets no padding and is not cut; the comparison also keeps
  // the unsigned subtraction from wrapping.
  const std::string pad(Shown(text) < width ? width - Shown(text) : 0, ' ');
  return right ? pad + text : text + pad;
}

// Gives the AVR bytes and, where they differ, the 32-bit bytes after a slash: 95 elements of
// GFXglyph read as [95] 665/760. Without AVR only the 32-bit number is shown.
std::string PartsText(const FlashSize& size) {
  std::string text;
  for (const FlashPart& part : size.parts) {
    if (!text.empty()) text += ", ";
    if (part.helper) text += InLanguage("и при вызове функции ", "and when a function is called ");
    text += part.name;
    if (part.array) text += "[" + Number(part.count) + "]";
    text += " " + (size.avr ? Number(part.avrBytes) : Number(part.bytes32));
    if (size.avr && part.bytes32 != part.avrBytes) text += "/" + Number(part.bytes32);
  }
  if (size.ram) text += InLanguage("; также в ОЗУ", "; in RAM too");
  return text;
}

}  // namespace

std::string FlashSizeTable(const Font& font, const OutputOptions& options) {
  std::string text = InLanguage("Байты во флеш-памяти:\n", "Bytes in flash:\n");
  const std::string formatTitle = InLanguage("формат", "format");
  const std::string bitsTitle = InLanguage("32 бита", "32-bit");
  const std::string dataTitle = InLanguage("данные", "data");
  size_t nameWidth = Shown(formatTitle);
  for (const FormatRow& row : Formats())
    if (row.flashName) nameWidth = std::max(nameWidth, std::string_view(row.flashName).size());
  // Two more than the title keeps the columns apart: "32 бита" has 7 characters and gives 9,
  // "32-bit" has 6 and gives 8.
  const size_t kNumberWidth = std::max<size_t>(8, Shown(bitsTitle) + 2);
  text += Padded(formatTitle, nameWidth, false) + Padded("AVR", kNumberWidth, true) +
          Padded(bitsTitle, kNumberWidth, true) + "  " + dataTitle + "\n";
  for (const FormatRow& row : Formats()) {
    if (!row.flashName) continue;
    // A copy for each row, so the version set for the Lvgl row does not leak into the rows after
    // it.
    OutputOptions rowOptions = options;
    if (row.format == Format::Lvgl) rowOptions.lvglVersion = 9;
    const FlashSize size = FlashSizeOf(row, font, rowOptions);
    text += Padded(row.flashName, nameWidth, false);
    // A font that does not fit and an output that could not be read back both show dashes, since
    // sums of partial data would mislead; the reason takes the place of the parts.
    if (!size.unfit.empty() || !size.error.empty()) {
      text += Padded("-", kNumberWidth, true) + Padded("-", kNumberWidth, true) + "  " +
              (size.unfit.empty() ? InLanguage("не измерено: ", "not measured: ") + size.error
                                  : InLanguage("не подходит: ", "does not fit: ") + size.unfit) +
              "\n";
      continue;
    }
    text += Padded(size.avr ? Number(size.AvrBytes()) : "-", kNumberWidth, true) +
            Padded(Number(size.Bytes32()), kNumberWidth, true) + "  " + PartsText(size) + "\n";
  }
  return text;
}
