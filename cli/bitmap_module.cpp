// The bitmap font module's entry point.
#include "bitmap_module.h"

#include <exception>
#include <string>
#include <utility>

#include "font_import.h"
#include "text/language.h"

namespace {
// Replaces the whole import and not just its message: an exception from FontImportNotes arrives
// after result.import has been filled in, and that accepted set must not stay beside a refusal.
void Refuse(BitmapModuleResult& result, std::string message) {
  FontImport refused;
  refused.message = std::move(message);
  result.import = std::move(refused);
}
}  // namespace

// C linkage keeps the name unmangled, so it has to stay equal to kBitmapModuleEntry. A lookup by
// name checks no types: the parameters must be kept the same as those of BitmapModuleImport by
// hand.
extern "C" __attribute__((visibility("default"))) void rastrion_bitmap_module_import(
    int version, std::string_view bytes, std::string_view fileName, std::optional<int> strikePixels,
    ImportCodes codes, BitmapModuleResult& result) {
  if (version != kBitmapModuleVersion) {
    result.import.message = std::string(fileName) +
                            ": the bitmap font module belongs to another build of rastrion-convert";
    return;
  }
  UseEnvironmentMessageLanguage();
  // The converter has a C++ runtime of its own: nothing may unwind into it.
  try {
    result.import = ImportFontBytes(bytes, fileName, strikePixels, codes);
    if (result.import.accepted) result.notes = FontImportNotes(result.import);
  } catch (const std::exception& e) {
    Refuse(result, std::string(fileName) + ": " + e.what());
  } catch (...) {
    Refuse(result, std::string(fileName) + ": the bitmap font module failed");
  }
}
