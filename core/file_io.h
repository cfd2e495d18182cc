#pragma once
// The one place where core touches the disk. Paths are UTF-8.
#include <optional>
#include <string>

struct FileReadResult {
  bool ok = false;
  std::string bytes;
  std::string error;  // names the path and the system's reason
};

FileReadResult ReadWholeFile(const std::string& path);

// Writes through a temporary file beside the target, renamed over it only
// when complete: a failed save leaves the old file untouched. Returns the
// error (path and reason) or nullopt.
std::optional<std::string> SaveFileSafely(const std::string& path, const std::string& bytes);
