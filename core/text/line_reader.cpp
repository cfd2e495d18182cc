#include "text/line_reader.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr size_t kBlock = 64;

// Bit i set when byte start + i is a CR or an LF; bytes past size count as
// neither.
uint64_t BreaksInBlock(const char* bytes, size_t start, size_t size) {
  uint64_t breaks = 0;
#if defined(__SSE2__)
  if (start + kBlock <= size) {
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (int i = 0; i < 4; ++i) {
      const __m128i chunk =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + start + 16 * i));
      const __m128i hit = _mm_or_si128(_mm_cmpeq_epi8(chunk, lf), _mm_cmpeq_epi8(chunk, cr));
      breaks |= static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(hit))) << (16 * i);
    }
    return breaks;
  }
#endif
  for (size_t i = 0; i < kBlock && start + i < size; ++i) {
    const char c = bytes[start + i];
    breaks |= static_cast<uint64_t>(c == '\n' || c == '\r') << i;
  }
  return breaks;
}

}  // namespace

LineCursor::LineCursor(std::string_view bytes) : m_bytes(bytes) {
  // Ctrl-Z is the old end-of-file mark; what follows it is not text.
  if (const size_t eof = m_bytes.find('\x1A'); eof != std::string_view::npos)
    m_bytes = m_bytes.substr(0, eof);
}

inline size_t LineCursor::NextBreak(size_t pos) {
  // Most lines end in the block already searched.
  if (pos - m_blockStart < kBlock) {
    const uint64_t ahead = m_blockBreaks >> (pos - m_blockStart);
    if (ahead) return pos + std::countr_zero(ahead);
  }
  const size_t size = m_bytes.size();
  while (pos < size) {
    const size_t start = pos - pos % kBlock;
    if (start != m_blockStart) {
      m_blockStart = start;
      m_blockBreaks = BreaksInBlock(m_bytes.data(), start, size);
    }
    const uint64_t ahead = m_blockBreaks & (~uint64_t{0} << (pos - start));
    if (ahead) return start + std::countr_zero(ahead);
    pos = start + kBlock;
  }
  return size;
}

bool LineCursor::Next(std::string_view& line) {
  const size_t size = m_bytes.size();
  if (m_pos >= size) return false;
  ++m_lineNumber;
  const char* bytes = m_bytes.data();
  size_t end = NextBreak(m_pos);
  // LF, CR LF or the end of the file: the line is a view, no copy.
  if (end == size || bytes[end] == '\n') {
    line = m_bytes.substr(m_pos, end - m_pos);
    m_pos = end == size ? size : end + 1;
    return true;
  }
  if (end + 1 < size && bytes[end + 1] == '\n') {
    line = m_bytes.substr(m_pos, end - m_pos);
    m_pos = end + 2;
    return true;
  }
  // A CR that ends nothing: the line goes on to the next LF without its CRs.
  m_scratch.assign(bytes + m_pos, end - m_pos);
  while (end < size && bytes[end] == '\r') {
    const size_t next = NextBreak(end + 1);
    m_scratch.append(bytes + end + 1, next - end - 1);
    end = next;
  }
  m_pos = end == size ? size : end + 1;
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
