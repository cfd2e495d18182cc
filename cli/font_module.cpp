// The font module's entry point.
#include "font_module.h"

#include <exception>
#include <string>

#include "font_set.h"
#include "text/language.h"

extern "C" __attribute__((visibility("default"))) void rastrion_font_module_render(
    int version, const FontRequest& request, Font& set, FontModuleResult& result) {
  if (version != kFontModuleVersion) {
    result.error = "--font: the font module belongs to another build of rastrion-convert";
    return;
  }
  UseEnvironmentMessageLanguage();
  // The converter has a C++ runtime of its own: nothing may unwind into it.
  try {
    result.error = RenderSet(request, set);
  } catch (const std::exception& e) {
    result.error = std::string("--font: ") + e.what();
  } catch (...) {
    result.error = "--font: the font module failed";
  }
}
