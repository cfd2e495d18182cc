// A firmware font in C imported: read by its row, a font of several bits a
// pixel through the threshold the user gives.
#include <algorithm>

#include "editor.h"
#include "formats/table.h"
#include "io/file_io.h"

std::optional<FontImport> Editor::ReadCFontFile(const std::string& path, const FormatRow& row) {
  const FileReadResult file = ReadWholeFile(path);
  FontImport font;
  if (!file.ok) {
    font.message = file.error;
    return font;
  }
  font = row.readFont(file.bytes, {});
  // The first reading tells its bits a pixel; a font refused or of one bit
  // has nothing to ask.
  if (font.accepted && font.bitsPerPixel > 1) {
    const std::optional<int> threshold =
        m_platform.AskFontThreshold(font.bitsPerPixel, m_fontThreshold);
    if (!threshold) return std::nullopt;
    m_fontThreshold = std::clamp(*threshold, 0, 255);
    if (m_fontThreshold != CFontOptions{}.threshold) {
      CFontOptions options;
      options.threshold = m_fontThreshold;
      font = row.readFont(file.bytes, options);
    }
  }
  if (!font.accepted) font.message = path + ": " + font.message;
  return font;
}
