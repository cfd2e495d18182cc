#include "line_reader.h"

LineCursor::LineCursor(std::string_view bytes) : m_bytes(bytes) {
  // Ctrl-Z is the old end-of-file mark; what follows it is not text.
  if (const size_t eof = m_bytes.find('\x1A'); eof != std::string_view::npos)
    m_bytes = m_bytes.substr(0, eof);
}

bool LineCursor::Next(std::string_view& line) {
  if (m_pos >= m_bytes.size()) return false;
  size_t end = m_bytes.find('\n', m_pos);
  size_t next = end + 1;
  if (end == std::string_view::npos) end = next = m_bytes.size();
  std::string_view raw = m_bytes.substr(m_pos, end - m_pos);
  m_pos = next;
  ++m_lineNumber;
  if (raw.find('\r') == std::string_view::npos) {
    line = raw;
    return true;
  }
  m_scratch.clear();
  for (char c : raw)
    if (c != '\r') m_scratch.push_back(c);
  line = m_scratch;
  return true;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  LineCursor cursor(bytes);
  std::string_view line;
  while (cursor.Next(line)) lines.emplace_back(line);
  return lines;
}
