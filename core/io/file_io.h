#pragma once
// The one place where core touches the disk. Paths are bytes, as the system
// has them (UTF-8 by convention, but any bytes but "/" and NUL may occur);
// every error text is Russian and names the path and the system's reason.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The most bytes a file may have to be read: a bitmap font of Unicode's
// every plane (a BDF of Unifont is some 20 MB) fits, and a file far beyond
// any of ours is not read into memory.
inline constexpr std::size_t kMaxReadBytes = std::size_t{64} << 20;

struct FileReadResult {
  bool ok = false;
  std::string bytes;
  std::string error;  // names the path and the system's reason
};

// An empty path is an error: nothing was chosen, so nothing can be read.
// Only regular files are read (a FIFO or a device is refused, never waited
// for), and none far larger than any file of ours.
FileReadResult ReadWholeFile(const std::string& path);

// A regular file mapped into memory, not read: a reader that touches a few
// of its tables (FreeType with a font file) would spend more on the copy
// than on its work. Not Mapped() for anything ReadWholeFile would refuse or
// for an empty file: read it with ReadWholeFile then, for its reason.
class MappedFile {
 public:
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  bool Mapped() const { return m_data != nullptr; }
  std::string_view Bytes() const { return {static_cast<const char*>(m_data), m_size}; }

 private:
  void* m_data = nullptr;
  std::size_t m_size = 0;
};

// Writes through a temporary file beside the target, renamed over it only
// when complete and synced: a failed save leaves the old file untouched and
// no temporary file behind. Returns the error (path and reason) or nullopt.
// An empty path is an error, never a silent success. Anything but a regular
// file (after following links) is refused and left as it is. A symlink to a
// regular file stays a link: the file it points at is replaced, with its
// permission bits kept, as any existing target's are.
std::optional<std::string> SaveFileSafely(const std::string& path, const std::string& bytes);

// Files that only work together (a C source and its header): both new or
// both as they were. Each is written to a temporary file beside its target
// first, as SaveFileSafely does, and only when all are complete are they
// renamed over their targets; should a later rename fail, the files already
// replaced are put back (a hard link to each old file, or a copy, is kept
// until then). The error names the file that failed and the others left as
// they were, or nullopt.
struct FileToSave {
  std::string path;
  std::string bytes;
};
std::optional<std::string> SaveFilesSafely(std::span<const FileToSave> files);

// The path as UTF-8 text for a message: valid UTF-8 as it is, any other byte
// and control characters as \xNN, so the name stays readable and distinct.
std::string ReadablePath(const std::string& path);

// A file size limit (ulimit -f) kills the process by SIGXFSZ in the middle of
// a save; ignored, the write fails with EFBIG and the save reports it. Every
// program that saves calls this first.
void IgnoreFileSizeLimitSignal();

// For tests only: runs just before a file is opened for reading, so that a
// test can swap another kind of file in at the worst moment.
void SetBeforeReadOpenHookForTests(void (*hook)(const std::string& path));
// For tests only: runs just before a save renames its file over the target
// (the resolved path), so that a test can make the rename fail.
void SetBeforeRenameHookForTests(void (*hook)(const std::string& path));
