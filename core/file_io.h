#pragma once
// The one place where core touches the disk. Paths are UTF-8; every error
// text is Russian and names the path and the system's reason.
#include <optional>
#include <string>

struct FileReadResult {
  bool ok = false;
  std::string bytes;
  std::string error;  // names the path and the system's reason
};

// An empty path is an error: nothing was chosen, so nothing can be read.
FileReadResult ReadWholeFile(const std::string& path);

// Writes through a temporary file beside the target, renamed over it only
// when complete: a failed save leaves the old file untouched and no temporary
// file behind. Returns the error (path and reason) or nullopt. An empty path
// is an error, never a silent success.
std::optional<std::string> SaveFileSafely(const std::string& path, const std::string& bytes);
