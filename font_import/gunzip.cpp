/*
 * Unpacks a gzip-compressed font under a size ceiling and turns a failed unpacking into a finished
 * refusal, so the caller has only to test refused before it uses bytes.
 */
#include "gunzip.h"

#include "io/file_io.h"
#include "strike_choice.h"
#include "text/language.h"

UnpackedFont GunzipFont(std::string_view bytes, std::string_view fileName) {
  InflateResult unpacked = GunzipMembers(bytes, kMaxReadBytes);
  // Told apart from damage, since the archive may be sound and merely too long.
  if (unpacked.fault == InflateFault::TooLong)
    return {{},
            RefusedImport(fileName,
                          InLanguage("распакованный файл больше 64 МБ: слишком велик для шрифта",
                                     "unpacked, the file is over 64 MB: too large for a font"))};
  if (!unpacked.ok())
    return {{},
            RefusedImport(fileName, InLanguage("повреждённый архив gzip: ", "damaged gzip archive: ") +
                                        InflateFaultText(unpacked.fault))};
  return {std::move(unpacked.bytes), std::nullopt};
}
