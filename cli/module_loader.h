#pragma once
// Loading the converter's modules. The libraries behind --font (the toolkit)
// and behind bitmap font input (FreeType) cost more to load than a plain
// conversion takes in all, so each sits in a module loaded only when asked for.
#include <optional>
#include <string>

struct LoadedEntry {
  void* entry = nullptr;  // the module's entry point; null on failure
  std::string error;      // why not, naming where the module was looked for
};

// Looks for fileName beside the converter, then in the installed library
// folder, and finds entryName in it. The error starts with `asker` ("--font")
// and calls the module `what` ("font module"). A module stays loaded: the
// libraries it brings do not expect to be unloaded.
LoadedEntry LoadModuleEntry(const std::string& asker, const std::string& what, const char* fileName,
                            const char* entryName);
