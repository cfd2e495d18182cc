#pragma once
// The boundary between the converter and its font module. Only --font needs
// the toolkit's GUI layer, whose loading costs more than every plain
// conversion itself: the module holds it and is loaded only then.
#include <optional>
#include <string>

#include "command_line.h"
#include "model/font.h"

// The module's file name, looked for beside the converter, then in the
// installed library folder.
constexpr char kFontModuleFileName[] = "rastrion-convert-font.so";

// Grows with the request; both sides are built from the same tree, so a
// module from another build is refused by the version below.
struct FontModuleResult {
  std::optional<std::string> error;  // the family is not installed, ...
};

// Bumped whenever FontRequest, FontModuleResult or Font change shape.
constexpr int kFontModuleVersion = 6;

// The module's one entry point, found by name.
constexpr char kFontModuleEntry[] = "rastrion_font_module_render";
using FontModuleRender = void (*)(int version, const FontRequest& request, Font& set,
                                  FontModuleResult& result);

// In the converter: loads the module and renders the set. The error says
// where the module was looked for when it is missing.
std::optional<std::string> RenderSetThroughModule(const FontRequest& font, Font& set);
