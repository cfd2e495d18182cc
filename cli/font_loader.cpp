/*
 * Loads a module by file name and entry name, casts the entry to its function type, calls it with
 * a version number first and hands back what the module left in its result. The three functions
 * share this path and differ in module, entry and result type. A load that fails ends before the
 * call, with the loader's error as the message.
 */
#include <cstddef>
#include <string_view>

#include "bitmap_module.h"
#include "font_file_module.h"
#include "font_module.h"
#include "io/file_io.h"
#include "module_loader.h"

std::optional<std::string> RenderSetThroughModule(const FontRequest& font, Font& set) {
  const LoadedEntry loaded =
      LoadModuleEntry("--font", "font module", kFontModuleFileName, kFontModuleEntry);
  if (!loaded.entry) return loaded.error;
  FontModuleResult result;
  // The cast checks nothing: an entry's name and its function type have to change together.
  reinterpret_cast<FontModuleRender>(loaded.entry)(kFontModuleVersion, font, set, result);
  return result.error;
}

BitmapModuleResult ImportFontThroughModule(std::string_view bytes, const std::string& path,
                                           std::optional<int> strikePixels, ImportCodes codes) {
  BitmapModuleResult result;
  const LoadedEntry loaded =
      LoadModuleEntry(path, "bitmap font module", kBitmapModuleFileName, kBitmapModuleEntry);
  if (!loaded.entry) {
    result.import.message = loaded.error;
    return result;
  }
  reinterpret_cast<BitmapModuleImport>(loaded.entry)(kBitmapModuleVersion, bytes, path,
                                                     strikePixels, codes, result);
  return result;
}

std::optional<std::string> FillSetThroughModule(const FontRequest& font, Font& set) {
  // The mapping and the buffer both live until the function returns, since the module gets only a
  // view of the bytes. The file is read whole only when it could not be mapped.
  const MappedFile mapped(font.file);
  FileReadResult file;
  if (!mapped.Mapped()) {
    file = ReadWholeFile(font.file);
    if (!file.ok) return file.error;
  }
  const LoadedEntry loaded =
      LoadModuleEntry(font.file, "bitmap font module", kBitmapModuleFileName, kFontFileEntry);
  if (!loaded.entry) return loaded.error;
  FontModuleResult result;
  reinterpret_cast<FontFileFill>(loaded.entry)(
      kFontModuleVersion, mapped.Mapped() ? mapped.Bytes() : std::string_view(file.bytes), font,
      set, result);
  return result.error;
}
