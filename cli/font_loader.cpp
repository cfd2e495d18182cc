#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "font_module.h"

namespace {

// The folder of the running program, whatever the working directory is.
std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  const std::string program(path, static_cast<size_t>(n));
  return program.substr(0, program.find_last_of('/'));
}

}  // namespace

std::optional<std::string> RenderSetThroughModule(const FontRequest& font, Workspace& ws) {
  std::vector<std::string> folders;
  if (const std::string own = ProgramFolder(); !own.empty()) {
    folders.push_back(own);
    folders.push_back(own + "/" RASTRION_MODULE_FROM_PROGRAM);
  }
  folders.emplace_back(RASTRION_MODULE_DIR);
  std::string tried;
  std::string reason;
  std::string loaded;
  void* module = nullptr;
  for (const std::string& folder : folders) {
    const std::string path = folder + "/" + kFontModuleFileName;
    if (!tried.empty()) tried += ", ";
    tried += path;
    // Not found is no error yet; a module that is there but fails to load is.
    if (::access(path.c_str(), F_OK) != 0) continue;
    loaded = path;
    module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module) break;
    const char* why = ::dlerror();
    reason = why ? why : "cannot be loaded";
    break;
  }
  if (!module) {
    if (!reason.empty())
      return "--font: the font module " + loaded + " cannot be loaded: " + reason;
    return "--font: the font module " + std::string(kFontModuleFileName) +
           " is not installed (looked for " + tried + ")";
  }
  const auto render = reinterpret_cast<FontModuleRender>(::dlsym(module, kFontModuleEntry));
  if (!render) return "--font: " + loaded + " is not the converter's font module";
  FontModuleResult result;
  render(kFontModuleVersion, font, ws, result);
  // Left loaded: the toolkit it brought does not expect to be unloaded.
  return result.error;
}
