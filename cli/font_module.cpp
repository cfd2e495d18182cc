// The font module's entry point.
#include "font_module.h"

#include "font_set.h"
#include "language.h"

extern "C" __attribute__((visibility("default"))) void rastrion_font_module_render(
    int version, const FontRequest& request, Font& set, FontModuleResult& result) {
  if (version != kFontModuleVersion) {
    result.error = "--font: the font module belongs to another build of rastrion-convert";
    return;
  }
  UseEnvironmentMessageLanguage();
  result.error = RenderSet(request, set);
}
