#include "io/file_io.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "text/language.h"

namespace {

// The verb of a failure in both languages: the sentences differ in more
// than the words, so each language builds its own.
struct Verb {
  const char* russian;
  const char* english;
};
constexpr Verb kOpen{"открыть", "open"};
constexpr Verb kRead{"прочитать", "read"};
constexpr Verb kCreate{"создать", "create"};
constexpr Verb kWrite{"записать", "write"};

std::string Failure(Verb what, const std::string& path, const std::string& reason) {
  if (MessagesInEnglish())
    return std::string("Cannot ") + what.english + " the file \"" + ReadablePath(path) +
           "\": " + reason;
  return std::string("Не удалось ") + what.russian + " файл «" + ReadablePath(path) +
         "»: " + reason;
}

constexpr off_t kMaxFileSize = static_cast<off_t>(kMaxReadBytes);

void (*g_beforeReadOpen)(const std::string&) = nullptr;

std::string NotARegularFile(mode_t mode) {
  const char* kind = S_ISDIR(mode) ? InLanguage("папка", "a folder")
                     : S_ISCHR(mode) ? InLanguage("символьное устройство", "a character device")
                     : S_ISBLK(mode) ? InLanguage("блочное устройство", "a block device")
                     : S_ISFIFO(mode) ? InLanguage("канал (FIFO)", "a pipe (FIFO)")
                     : S_ISSOCK(mode) ? InLanguage("сокет", "a socket")
                                      : InLanguage("файл особого вида", "a special file");
  return InLanguage("это не обычный файл, а ", "not a regular file but ") + std::string(kind);
}

// Closes on every way out, so that no failure leaks a descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd) : m_fd(fd) {}
  ~Descriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return m_fd; }
  // The close's own error: on some file systems the write is only refused here.
  int Close() {
    const int result = ::close(m_fd);
    m_fd = -1;
    return result;
  }

 private:
  int m_fd;
};

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The file a save replaces: the path itself, or for a symlink the file it
// points at, so that the link survives and no device behind it is replaced.
struct SaveTarget {
  std::string path;
  bool existed = false;
  struct stat info {};
  std::string error;  // the reason the target is refused
};

SaveTarget TargetOf(const std::string& path) {
  SaveTarget target;
  target.path = path;
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    // A missing file is created; a missing folder is reported when the
    // temporary file cannot be made in it.
    if (errno != ENOENT) target.error = SystemReason(errno);
    return target;
  }
  if (S_ISLNK(info.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) {
      target.error = errno == ENOENT ? InLanguage("ссылка указывает на несуществующий файл",
                                                  "the link points to a file that does not exist")
                                     : SystemReason(errno);
      return target;
    }
    target.path = resolved;
    if (::stat(target.path.c_str(), &info) != 0) {
      target.error = SystemReason(errno);
      return target;
    }
  }
  if (!S_ISREG(info.st_mode)) {
    target.error = NotARegularFile(info.st_mode);
    return target;
  }
  // The rename could replace a file the user may not write; it is refused
  // as an open for writing would be.
  if (::access(target.path.c_str(), W_OK) != 0) {
    target.error = SystemReason(errno);
    return target;
  }
  target.existed = true;
  target.info = info;
  return target;
}

mode_t NewFileMode() {
  // umask can only be read by setting it; put straight back.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, const std::string& bytes, int& error) {
  const char* at = bytes.data();
  size_t left = bytes.size();
  // A short write sets no reason; the next try at the rest gets the system's.
  while (left > 0) {
    const ssize_t n = ::write(fd, at, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    if (n == 0) {
      error = EIO;
      return false;
    }
    at += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string ReadablePath(const std::string& path) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(path.size());
  auto escape = [&](unsigned char c) {
    text += "\\x";
    text += kDigits[c >> 4];
    text += kDigits[c & 15];
  };
  const auto* p = reinterpret_cast<const unsigned char*>(path.data());
  const size_t size = path.size();
  for (size_t i = 0; i < size;) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7F)
        escape(c);
      else
        text += static_cast<char>(c);
      ++i;
      continue;
    }
    // The length and the lowest code point of a well-formed sequence.
    const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    bool valid = length != 0 && c <= 0xF4 && i + length <= size;
    char32_t code = length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
    for (size_t k = 1; valid && k < length; ++k) {
      valid = (p[i + k] & 0xC0) == 0x80;
      code = (code << 6) | (p[i + k] & 0x3F);
    }
    const char32_t lowest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    valid = valid && code >= lowest && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    if (!valid) {
      escape(c);
      ++i;
      continue;
    }
    text.append(path, i, length);
    i += length;
  }
  return text;
}

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

void SetBeforeReadOpenHookForTests(void (*hook)(const std::string& path)) {
  g_beforeReadOpen = hook;
}

FileReadResult ReadWholeFile(const std::string& path) {
  FileReadResult result;
  if (path.empty()) {
    result.error = InLanguage("Не задано имя файла для чтения", "No file name given to read");
    return result;
  }
  if (g_beforeReadOpen) g_beforeReadOpen(path);
  // A FIFO would block the open until a writer comes, and a device would
  // never end: the open does not wait, and the descriptor itself is checked,
  // so that nothing swapped in after a look at the name gets through.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) {
    result.error = Failure(kOpen, path, SystemReason(errno));
    return result;
  }
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) {
    result.error = Failure(kRead, path, SystemReason(errno));
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.error = Failure(kRead, path, NotARegularFile(info.st_mode));
    return result;
  }
  const auto tooLarge = [&](off_t size) {
    result.error =
        Failure(kRead, path,
                (MessagesInEnglish() ? "file too large (" + std::to_string(size) + " bytes)"
                                     : "файл слишком велик (" + std::to_string(size) + " байт)"));
  };
  if (info.st_size > kMaxFileSize) {
    tooLarge(info.st_size);
    return result;
  }
  ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
  std::string bytes(static_cast<size_t>(info.st_size) + 1, '\0');
  size_t filled = 0;
  // The file may grow while it is read: read to its end, within the limit.
  for (;;) {
    if (filled == bytes.size()) {
      if (bytes.size() > static_cast<size_t>(kMaxFileSize)) {
        tooLarge(static_cast<off_t>(filled));
        return result;
      }
      bytes.resize(bytes.size() * 2);
    }
    const ssize_t n = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.error = Failure(kRead, path, SystemReason(errno));
      return result;
    }
    if (n == 0) break;
    filled += static_cast<size_t>(n);
  }
  bytes.resize(filled);
  result.ok = true;
  result.bytes = std::move(bytes);
  return result;
}

MappedFile::MappedFile(const std::string& path) {
  // Opened without waiting, as a read is: a FIFO is never waited on.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
      static_cast<std::size_t>(info.st_size) <= kMaxReadBytes) {
    void* data =
        ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (data != MAP_FAILED) {
      m_data = data;
      m_size = static_cast<std::size_t>(info.st_size);
    }
  }
  ::close(fd);
}

MappedFile::~MappedFile() {
  if (m_data) ::munmap(m_data, m_size);
}

namespace {

void (*g_beforeRename)(const std::string&) = nullptr;

// One file of a save, written beside its target and not yet renamed.
struct StagedFile {
  std::string path;  // as given, for messages
  SaveTarget target;
  std::string folder;
  std::string temporary;
  std::string backup;  // a second name of the replaced file until the save is whole
};

// A hidden, unique name beside the target: never mistaken for the user's
// file, never clashing with another save into the same folder.
std::string HiddenNameBeside(const std::string& target, const std::string& folder,
                             const char* tail) {
  const size_t slash = target.find_last_of('/');
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  if (slash == std::string::npos) return "." + base + tail;
  return (folder == "/" ? "" : folder) + "/." + base + tail;
}

// The new bytes complete and synced in a temporary file beside the target;
// on an error nothing is left behind.
std::optional<std::string> Stage(const std::string& path, const std::string& bytes,
                                 StagedFile& staged) {
  if (path.empty())
    return std::string(InLanguage("Не задано имя файла для записи", "No file name given to write"));
  staged.path = path;
  staged.target = TargetOf(path);
  if (!staged.target.error.empty()) return Failure(kWrite, path, staged.target.error);
  const SaveTarget& target = staged.target;
  staged.folder = FolderOf(target.path);
  std::string temporary = HiddenNameBeside(target.path, staged.folder, ".XXXXXX");
  Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (file.get() < 0) return Failure(kCreate, path, SystemReason(errno));

  const auto fail = [&](int error) {
    ::unlink(temporary.c_str());
    return Failure(kWrite, path, SystemReason(error));
  };
  // The replaced file keeps its permission bits, and its owner where allowed.
  const mode_t mode = target.existed ? target.info.st_mode & 07777 : NewFileMode();
  if (::fchmod(file.get(), mode) != 0) return fail(errno);
  if (target.existed) {
    struct stat own {};
    if (::fstat(file.get(), &own) == 0 &&
        (own.st_uid != target.info.st_uid || own.st_gid != target.info.st_gid) &&
        ::fchown(file.get(), target.info.st_uid, target.info.st_gid) == 0)
      ::fchmod(file.get(), mode);  // a change of owner clears set-id bits
  }
  int error = 0;
  if (!WriteAll(file.get(), bytes, error)) return fail(error);
  if (::fsync(file.get()) != 0) return fail(errno);
  if (file.Close() != 0) return fail(errno);
  staged.temporary = std::move(temporary);
  return std::nullopt;
}

// The temporary file renamed over the target.
std::optional<std::string> Replace(const StagedFile& staged) {
  if (g_beforeRename) g_beforeRename(staged.target.path);
  // Swapped for another kind of file while the new one was written: still
  // no device or FIFO is replaced.
  struct stat now {};
  if (::lstat(staged.target.path.c_str(), &now) == 0 && !S_ISREG(now.st_mode)) {
    ::unlink(staged.temporary.c_str());
    return Failure(kWrite, staged.path, NotARegularFile(now.st_mode));
  }
  if (::rename(staged.temporary.c_str(), staged.target.path.c_str()) != 0) {
    const int error = errno;
    ::unlink(staged.temporary.c_str());
    return Failure(kWrite, staged.path, SystemReason(error));
  }
  return std::nullopt;
}

// The rename itself reaches the disk only with the folder.
std::optional<std::string> SyncFolder(const StagedFile& staged) {
  Descriptor dir(::open(staged.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0 && ::fsync(dir.get()) != 0 && errno != EINVAL && errno != EROFS)
    return Failure(kWrite, staged.path, SystemReason(errno));
  return std::nullopt;
}

// A second name of the file a save replaces, to put it back by: a hard
// link, or where the file system has none, a copy.
std::optional<std::string> KeepOld(StagedFile& staged) {
  std::string backup = HiddenNameBeside(staged.target.path, staged.folder, ".old.XXXXXX");
  Descriptor file(::mkostemp(backup.data(), O_CLOEXEC));
  if (file.get() < 0) return Failure(kCreate, staged.path, SystemReason(errno));
  // The unique name taken, then given to the link in its place.
  if (::unlink(backup.c_str()) == 0 && ::link(staged.target.path.c_str(), backup.c_str()) == 0) {
    staged.backup = std::move(backup);
    return std::nullopt;
  }
  const FileReadResult old = ReadWholeFile(staged.target.path);
  Descriptor copy(::open(backup.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  int error = old.ok ? 0 : EIO;
  if (copy.get() < 0) error = errno;
  if (error == 0 && ::fchmod(copy.get(), staged.target.info.st_mode & 07777) != 0) error = errno;
  if (error == 0 && !WriteAll(copy.get(), old.bytes, error)) error = error ? error : EIO;
  if (error == 0 && copy.Close() != 0) error = errno;
  if (error != 0) {
    ::unlink(backup.c_str());
    return Failure(kWrite, staged.path, SystemReason(error));
  }
  staged.backup = std::move(backup);
  return std::nullopt;
}

// "; «a.c» не изменён": the other files of a save that failed.
std::string LeftAsTheyWere(std::span<const FileToSave> files, size_t failed) {
  std::string names;
  size_t count = 0;
  for (size_t k = 0; k < files.size(); ++k) {
    if (k == failed) continue;
    if (!names.empty()) names += ", ";
    names += MessagesInEnglish() ? "\"" + ReadablePath(files[k].path) + "\""
                                 : "«" + ReadablePath(files[k].path) + "»";
    ++count;
  }
  if (names.empty()) return {};
  if (MessagesInEnglish())
    return "; " + names + (count == 1 ? " is left as it was" : " are left as they were");
  return "; " + names + (count == 1 ? " не изменён" : " не изменены");
}

}  // namespace

std::optional<std::string> SaveFileSafely(const std::string& path, const std::string& bytes) {
  StagedFile staged;
  if (std::optional<std::string> error = Stage(path, bytes, staged)) return error;
  if (std::optional<std::string> error = Replace(staged)) return error;
  return SyncFolder(staged);
}

std::optional<std::string> SaveFilesSafely(std::span<const FileToSave> files) {
  std::vector<StagedFile> staged(files.size());
  const auto dropTemporaries = [&](size_t from) {
    for (size_t k = from; k < staged.size(); ++k)
      if (!staged[k].temporary.empty()) ::unlink(staged[k].temporary.c_str());
  };
  const auto dropBackups = [&]() {
    for (const StagedFile& file : staged)
      if (!file.backup.empty()) ::unlink(file.backup.c_str());
  };
  // Every file written before any is replaced: a folder in a target's
  // place, a full disk or a refused name stops the save with none replaced.
  for (size_t k = 0; k < files.size(); ++k)
    if (std::optional<std::string> error = Stage(files[k].path, files[k].bytes, staged[k])) {
      dropTemporaries(0);
      return *error + LeftAsTheyWere(files, k);
    }
  // The files a later rename could fail after get a second name first.
  for (size_t k = 0; k + 1 < staged.size(); ++k)
    if (staged[k].target.existed)
      if (std::optional<std::string> error = KeepOld(staged[k])) {
        dropTemporaries(0);
        dropBackups();
        return *error;
      }
  for (size_t k = 0; k < staged.size(); ++k) {
    std::optional<std::string> error = Replace(staged[k]);
    if (!error) continue;
    // The replaced ones put back (or removed where there was none).
    dropTemporaries(k + 1);
    bool allBack = true;
    for (size_t j = 0; j < k; ++j) {
      const StagedFile& done = staged[j];
      const bool back = done.target.existed
                            ? ::rename(done.backup.c_str(), done.target.path.c_str()) == 0
                            : ::unlink(done.target.path.c_str()) == 0;
      allBack = allBack && back;
      if (!back)
        *error +=
            (MessagesInEnglish()
                 ? "; the old file \"" + ReadablePath(done.path) + "\" could not be put back: "
                 : "; прежний файл «" + ReadablePath(done.path) + "» вернуть не удалось: ") +
            SystemReason(errno);
    }
    dropBackups();
    return allBack ? *error + LeftAsTheyWere(files, k) : *error;
  }
  dropBackups();
  for (const StagedFile& file : staged)
    if (std::optional<std::string> error = SyncFolder(file)) return error;
  return std::nullopt;
}

void SetBeforeRenameHookForTests(void (*hook)(const std::string& path)) { g_beforeRename = hook; }
