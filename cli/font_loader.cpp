#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <string_view>

#include "bitmap_module.h"
#include "font_file_module.h"
#include "font_module.h"
#include "io/file_io.h"
#include "module_loader.h"

std::optional<std::string> RenderSetThroughModule(const FontRequest& font, Font& set) {
  const LoadedEntry loaded =
      LoadModuleEntry("--font", "font module", kFontModuleFileName, kFontModuleEntry);
  if (!loaded.entry) return loaded.error;
  FontModuleResult result;
  reinterpret_cast<FontModuleRender>(loaded.entry)(kFontModuleVersion, font, set, result);
  return result.error;
}

BitmapModuleResult ImportFontThroughModule(std::string_view bytes, const std::string& path,
                                           std::optional<int> strikePixels, ImportCodes codes) {
  BitmapModuleResult result;
  const LoadedEntry loaded =
      LoadModuleEntry(path, "bitmap font module", kBitmapModuleFileName, kBitmapModuleEntry);
  if (!loaded.entry) {
    result.import.message = loaded.error;
    return result;
  }
  reinterpret_cast<BitmapModuleImport>(loaded.entry)(kBitmapModuleVersion, bytes, path,
                                                     strikePixels, codes, result);
  return result;
}

namespace {

// A font file mapped, not read: FreeType touches a few of its tables, and
// copying all of it cost more than drawing the glyphs (FreeType maps the
// files it opens itself). Anything but a
// regular file of a size ReadWholeFile takes is read by it, for its reason.
class MappedFile {
 public:
  explicit MappedFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
        static_cast<std::size_t>(info.st_size) <= kMaxReadBytes) {
      void* data = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE,
                          fd, 0);
      if (data != MAP_FAILED) {
        m_data = data;
        m_size = static_cast<std::size_t>(info.st_size);
      }
    }
    ::close(fd);
  }
  ~MappedFile() {
    if (m_data) ::munmap(m_data, m_size);
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  bool Mapped() const { return m_data != nullptr; }
  std::string_view Bytes() const { return {static_cast<const char*>(m_data), m_size}; }

 private:
  void* m_data = nullptr;
  std::size_t m_size = 0;
};

}  // namespace

std::optional<std::string> FillSetThroughModule(const FontRequest& font, Font& set) {
  const MappedFile mapped(font.file);
  FileReadResult file;
  if (!mapped.Mapped()) {
    file = ReadWholeFile(font.file);
    if (!file.ok) return file.error;
  }
  const LoadedEntry loaded =
      LoadModuleEntry(font.file, "bitmap font module", kBitmapModuleFileName, kFontFileEntry);
  if (!loaded.entry) return loaded.error;
  FontModuleResult result;
  reinterpret_cast<FontFileFill>(loaded.entry)(
      kFontModuleVersion, mapped.Mapped() ? mapped.Bytes() : std::string_view(file.bytes), font,
      set, result);
  return result.error;
}
