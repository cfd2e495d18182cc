#include "line_reader.h"

LineCursor::LineCursor(std::string_view bytes) : m_bytes(bytes) {
  // Ctrl-Z is the old end-of-file mark; what follows it is not text.
  if (const size_t eof = m_bytes.find('\x1A'); eof != std::string_view::npos)
    m_bytes = m_bytes.substr(0, eof);
}

bool LineCursor::Next(std::string_view& line) {
  if (m_pos >= m_bytes.size()) return false;
  size_t end = m_bytes.find('\n', m_pos);
  if (end == std::string_view::npos) end = m_bytes.size();
  std::string_view raw = m_bytes.substr(m_pos, end - m_pos);
  m_pos = end + 1;
  ++m_lineNumber;
  // The CR of CR LF needs no copy; only a CR inside the line does.
  while (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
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
