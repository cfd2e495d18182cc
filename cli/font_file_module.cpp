// The bitmap font module's fill from a font file.
#include "font_file_module.h"

#include <exception>
#include <sstream>

#include "bitmap_module.h"
#include "error_line.h"
#include "font_file.h"
#include "text/language.h"

// Returns the error text, or nothing once the set is filled. A file that does not open is refused
// before the set is touched; a list with no character in the font is refused after X, Y and KS
// have changed, so after an error the caller cannot count on the old set.
std::optional<std::string> FillSetFromFontFile(std::string_view bytes, const FontRequest& font,
                                               Font& set) {
  const OpenedFontFile opened = OpenFontFileInPlace(bytes, font.face, font.pixelSize);
  if (!opened.font) return font.file + ": " + opened.error;
  set.X = font.x;
  set.Y = font.y;
  set.KS = font.ks;
  if (!font.chars.empty()) {
    if (opened.font->CharactersInFont(font.chars).empty())
      return font.file + ": " +
             InLanguage("в шрифте нет ни одного символа списка",
                        "the font has none of the listed characters");
    set.MakeUnicode(font.chars);
  }
  const FillReport report = FillGlyphSet(set, *opened.font, font.pixelSize, font.fill);
  // Notes, not errors: the set is made.
  std::istringstream notes(FillNotes(font.fill, report));
  // The notes may hold several lines; each is printed with the prefix of its own, and empty notes
  // print nothing.
  for (std::string line; std::getline(notes, line);) PrintErrorLine(line);
  return std::nullopt;
}

extern "C" __attribute__((visibility("default"))) void rastrion_bitmap_module_fill(
    int version, std::string_view bytes, const FontRequest& request, Font& set,
    FontModuleResult& result) {
  // Checked before request or set is read: in another build their members could lie at other
  // offsets.
  if (version != kFontModuleVersion) {
    result.error = "--font-file: the bitmap font module belongs to another build of rastrion-convert";
    return;
  }
  // Comes before the fill, whose own error text is picked by InLanguage.
  UseEnvironmentMessageLanguage();
  // The converter has a C++ runtime of its own: nothing may unwind into it.
  try {
    result.error = FillSetFromFontFile(bytes, request, set);
  } catch (const std::exception& e) {
    result.error = request.file + ": " + e.what();
  } catch (...) {
    result.error = request.file + ": the bitmap font module failed";
  }
}
