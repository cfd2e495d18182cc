/*
 * Searches an ordered list of folders for a shared module, opens the first file that exists and
 * resolves one symbol in it. The paths tried and the reason for a failed load are gathered on the
 * way and decide which error the caller gets.
 */
#include "module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <vector>

namespace {

// The folder of the running program, whatever the working directory is.
std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  // readlink writes no terminating zero, so the string is built from the returned length. On
  // failure the empty result makes the caller skip both program-relative folders.
  if (n <= 0) return {};
  const std::string program(path, static_cast<size_t>(n));
  return program.substr(0, program.find_last_of('/'));
}

}  // namespace

LoadedEntry LoadModuleEntry(const std::string& asker, const std::string& what, const char* fileName,
                            const char* entryName) {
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
    const std::string path = folder + "/" + fileName;
    if (!tried.empty()) tried += ", ";
    tried += path;
    // Not found is no error yet; a module that is there but fails to load is.
    if (::access(path.c_str(), F_OK) != 0) continue;
    loaded = path;
    // RTLD_NOW resolves undefined symbols here, so a missing one becomes a load error instead of a
    // failure at a later call.
    module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module) break;
    const char* why = ::dlerror();
    reason = why ? why : "cannot be loaded";
    break;
  }
  LoadedEntry result;
  if (!module) {
    if (!reason.empty())
      result.error = asker + ": the " + what + " " + loaded + " cannot be loaded: " + reason;
    else
      result.error = asker + ": the " + what + " " + std::string(fileName) +
                     " is not installed (looked for " + tried + ")";
    return result;
  }
  result.entry = ::dlsym(module, entryName);
  if (!result.entry) result.error = asker + ": " + loaded + " is not the converter's " + what;
  return result;
}
