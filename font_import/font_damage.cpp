/*
 * Checks an sfnt's header, then its directory, then each table's range, in that order, so that no
 * field is read before its bytes are known to exist.
 */
#include "font_damage.h"

#include <cstdint>

#include "text/language.h"
#include "text/reader_text.h"

namespace {

uint32_t BigEndian32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

std::optional<std::string> SfntDamage(std::string_view bytes) {
  const std::string cutOff = InLanguage("файл обрезан: таблица ", "the file is cut off: table ");
  if (bytes.size() < 12)
    return InLanguage("файл обрезан внутри заголовка", "the file is cut off inside its header");
  const size_t tables =
      static_cast<unsigned char>(bytes[4]) << 8 | static_cast<unsigned char>(bytes[5]);
  // The directory has 16 bytes a table after the 12 of the header: ten tables need 172 bytes.
  if (bytes.size() < 12 + 16 * tables)
    return InLanguage("файл обрезан внутри списка таблиц",
                      "the file is cut off inside its table directory");
  for (size_t i = 0; i < tables; ++i) {
    const size_t entry = 12 + 16 * i;
    // Held in 64 bits because the sum can pass 32: 0xFFFFFFF0 plus 0x20 would wrap to 0x10 and
    // seem to fit.
    const uint64_t offset = BigEndian32(bytes, entry + 8);
    const uint64_t length = BigEndian32(bytes, entry + 12);
    if (offset + length > bytes.size())
      return cutOff + QuoteFileText(bytes.substr(entry, 4)) +
             InLanguage(" кончается за концом файла", " ends past the end of the file");
  }
  return std::nullopt;
}
