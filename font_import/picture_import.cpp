/*
 * Reads a PNG sheet and turns it into a set, handing InflateZlib to the PNG reader as its
 * unpacker.
 */
#include "picture_import.h"

#include "io/inflate.h"

std::optional<std::string> InflateZlib(std::string_view bytes, size_t limit) {
  InflateResult unpacked = InflateZlibStream(bytes, limit);
  if (!unpacked.ok()) return std::nullopt;
  return std::move(unpacked.bytes);
}

FontImport ImportPictureSheet(std::string_view bytes, std::string_view fileName,
                              const SheetOptions& options) {
  const PngReadResult png = ReadPng(bytes, InflateZlib);
  FontImport import;
  if (png.picture) import = SheetFromPicture(*png.picture, options);
  // Covers both failures: without a picture the reason is the PNG reader's, otherwise the one
  // SheetFromPicture left in message.
  if (!import.accepted)
    import.message = std::string(fileName) + ": " + (png.picture ? import.message : png.error);
  return import;
}
