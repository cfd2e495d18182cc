#pragma once
// Lines of a text file as the readers see them: CR LF or LF ends a line, a CR
// not followed by LF is dropped, byte 1A ends the file. Bytes after the last
// LF make one more line, so a last line without a line end is not lost.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SplitLines(std::string_view bytes);

// The same lines one at a time, without copying a line unless it holds a lone
// CR. The readers use it so that a large file costs no allocation a line.
class LineCursor {
 public:
  explicit LineCursor(std::string_view bytes);

  // The next line without its line end; false at the end of the file. The
  // view stays valid until the next call or the end of the cursor.
  bool Next(std::string_view& line);
  // 1-based number of the line Next returned last; 0 before the first.
  int LineNumber() const { return m_lineNumber; }

 private:
  // The first CR or LF at or after pos, or the end of the bytes.
  size_t NextBreak(size_t pos);

  std::string_view m_bytes;
  size_t m_pos = 0;
  int m_lineNumber = 0;
  std::string m_scratch;
  // Where the CRs and LFs are in the 64 bytes from m_blockStart, a bit each:
  // one search serves several short lines. No block yet: SIZE_MAX, with no
  // bits, so that a position that wraps into it finds nothing there.
  size_t m_blockStart = SIZE_MAX;
  uint64_t m_blockBreaks = 0;
};
