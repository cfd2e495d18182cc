/*
 * Turns a font's size and dots into the text of a set file and back, and tells whether they still
 * equal a stored copy. ReadSetFile gathers everything in locals and writes to the font only after
 * the last check and the caller's consent, so a refusal or a decline leaves it as it was.
 * StoredSet and GridDiffersFromGlyph both rest on SameDots, which looks only at the X by Y region
 * a file can hold.
 */
#include "set_file.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "language.h"
#include "line_reader.h"
#include "reader_text.h"

namespace {

ReadResult Refused(std::string message) { return {ReadStatus::Failed, std::move(message)}; }

// One header number: its name in messages and its range.
struct HeaderField {
  const char* name;
  int low;
  int high;
};

}  // namespace

std::string WriteSetFile(const Font& font) {
  // Clamped only to stay inside the store; callers keep the real ranges.
  const int x = std::clamp(font.X, 0, kMaxDots);
  const int y = std::clamp(font.Y, 0, kMaxDots);
  const int ks = std::clamp(font.KS, 0, kMaxGlyphs);
  std::string out = std::to_string(font.KS) + "\r\n" + std::to_string(font.X) + "\r\n" +
                    std::to_string(font.Y) + "\r\n";
  // Written into its exact room: appending a character at a time is the
  // slow part of the whole save.
  const size_t header = out.size();
  // Each row takes x characters plus CR LF: 256 glyphs of 5 by 7 need 256 * 7 * 7 = 12544 bytes.
  // The loops below must write exactly this many, since p is not checked against the end.
  out.resize(header + static_cast<size_t>(ks) * y * (x + 2));
  char* p = out.data() + header;
  for (int g = 0; g < ks; ++g) {
    for (int r = 0; r < y; ++r) {
      for (int c = 0; c < x; ++c) *p++ = static_cast<char>('0' + (font.GlyphSet[g][c][r] == 1));
      *p++ = '\r';
      *p++ = '\n';
    }
  }
  return out;
}

namespace {
// A column is contiguous in memory, so its first y dots compare as one run; dots below row y are
// ignored.
bool SameDots(const DotMatrix& a, const DotMatrix& b, int x, int y) {
  for (int c = 0; c < x; ++c)
    if (!std::equal(a[c].begin(), a[c].begin() + y, b[c].begin())) return false;
  return true;
}
}  // namespace

StoredSet StoredSet::Of(const Font& font) {
  StoredSet stored;
  stored.m_x = std::clamp(font.X, 0, kMaxDots);
  stored.m_y = std::clamp(font.Y, 0, kMaxDots);
  stored.m_ks = std::clamp(font.KS, 0, kMaxGlyphs);
  stored.m_glyphs = font.GlyphSet;
  return stored;
}

// Compares only what the file holds; a change of layout, code page or widths does not count as a
// difference.
bool StoredSet::Matches(const Font& font) const {
  if (font.X != m_x || font.Y != m_y || font.KS != m_ks) return false;
  // Asked after every command: the whole store compares faster than its
  // X by Y regions, and is mostly the same.
  if (std::memcmp(font.GlyphSet.data(), m_glyphs.data(), sizeof(GlyphStore)) == 0) return true;
  // The stores differ somewhere, but perhaps only in dots outside X by Y or in glyphs from KS on,
  // which a file would not keep.
  for (int g = 0; g < m_ks; ++g)
    if (!SameDots(font.GlyphSet[g], m_glyphs[g], m_x, m_y)) return false;
  return true;
}

bool GridDiffersFromGlyph(const Workspace& ws) {
  if (ws.edit.CurrentGlyph < 0 || ws.edit.CurrentGlyph >= kMaxGlyphs) return false;
  return !SameDots(ws.edit.EditMatrix, ws.font.GlyphSet[ws.edit.CurrentGlyph],
                   std::clamp(ws.font.X, 0, kMaxDots), std::clamp(ws.font.Y, 0, kMaxDots));
}

ReadResult ReadSetFile(Font& font, std::string_view bytes, const ConfirmFormatMismatch& confirm) {
  // In the order of the file's lines; header[i] below is read back by the same positions.
  static constexpr HeaderField kHeader[3] = {
      {"KS", 1, kMaxGlyphs}, {"X", kMinSide, kMaxDots}, {"Y", kMinSide, kMaxDots}};
  LineCursor cursor(bytes);
  std::string_view line;
  int header[3] = {};
  for (int i = 0; i < 3; ++i) {
    const HeaderField& field = kHeader[i];
    const std::string expected =
        InLanguage("ожидалось число ", "expected the number ") + std::string(field.name);
    if (!cursor.Next(line))
      return Refused(AtLine(i + 1, expected + InLanguage(", файл кончился", ", the file ends")));
    if (line.empty())
      return Refused(AtLine(i + 1, expected + InLanguage(", строка пуста", ", the line is empty")));
    const std::optional<int> value = ParseDecimal(line);
    if (!value)
      return Refused(
          AtLine(i + 1, expected + InLanguage(", найдено ", ", found ") + QuoteFileText(line)));
    // These limits are what keeps the glyph, column and row indexes of the dot loops inside the
    // store.
    if (*value < field.low || *value > field.high)
      return Refused(AtLine(i + 1, std::string(field.name) + " = " + ShownFileText(line) +
                                       InLanguage(" вне пределов ", " is outside ") +
                                       std::to_string(field.low) + ".." +
                                       std::to_string(field.high)));
    header[i] = *value;
  }
  const int ks = header[0];
  const int x = header[1];
  const int y = header[2];

  // A failure inside the dot lines must not leave a half-read set behind.
  auto dots = std::make_unique<GlyphStore>();
  for (int g = 0; g < ks; ++g) {
    for (int r = 0; r < y; ++r) {
      if (!cursor.Next(line))
        return Refused(
            AtLine(cursor.LineNumber() + 1, InLanguage("файл кончился, ожидалась строка точек",
                                                       "the file ends, a line of dots expected")));
      // Only a short line is refused. With X 5, a line of 8 characters passes and its last 3 are
      // ignored.
      if (line.size() < static_cast<size_t>(x))
        return Refused(AtLine(
            cursor.LineNumber(),
            MessagesInEnglish()
                ? "expected " + std::to_string(x) + " dots, found " + std::to_string(line.size())
                : "ожидалось " + std::to_string(x) + " " +
                      CountedNoun(x, "точка", "точки", "точек") + ", найдено " +
                      std::to_string(line.size())));
      // The file runs row by row while the store is [column][row], so c picks the character and
      // the column.
      for (int c = 0; c < x; ++c) (*dots)[g][c][r] = line[c] != '0' ? 1 : 0;
    }
  }

  // Asked only now, so that nobody is asked about a file that is refused anyway.
  const bool sizeDiffers = x != font.X || y != font.Y;
  // The test of confirm itself must come before the call, as calling an empty std::function
  // throws. A font with X or Y 0 has no size to lose, so nothing is asked.
  if (font.X != 0 && font.Y != 0 && sizeDiffers && confirm && !confirm(x, y))
    return {ReadStatus::Declined, {}};

  font.X = x;
  font.Y = y;
  font.KS = ks;
  // Replaces the whole store, including dots outside the new X by Y and glyphs from KS on.
  font.GlyphSet = *dots;
  return {ReadStatus::Loaded, {}};
}
