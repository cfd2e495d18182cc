#include "model/glyph_store.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// One block of blank glyphs shared by every store: a new set of 65,536
// glyphs holds no dots of its own until it is drawn into.
template <typename Dots>
const std::shared_ptr<Dots>& BlankBlock() {
  static const std::shared_ptr<Dots> blank = std::make_shared<Dots>();
  return blank;
}

}  // namespace

GlyphStore::GlyphStore() : GlyphStore(256) {}

GlyphStore::GlyphStore(int count) { resize(count); }

GlyphStore::Dots& GlyphStore::Own(std::size_t block) {
  std::shared_ptr<Dots>& held = m_blocks[block];
  if (held.use_count() > 1) held = std::make_shared<Dots>(*held);
  return *held;
}

void GlyphStore::resize(int count) {
  count = std::max(count, 0);
  if (count < m_size) {
    // The glyphs dropped from the last block are cleared, so that a later
    // growth finds them blank.
    const int kept = count % kBlock;
    m_blocks.resize((static_cast<std::size_t>(count) + kBlock - 1) / kBlock);
    if (kept != 0) {
      Dots& last = Own(m_blocks.size() - 1);
      std::fill(last.begin() + kept, last.end(), DotMatrix{});
    }
  } else {
    m_blocks.resize((static_cast<std::size_t>(count) + kBlock - 1) / kBlock, BlankBlock<Dots>());
  }
  m_size = count;
}

void GlyphStore::push_back(const DotMatrix& dots) {
  resize(m_size + 1);
  (*this)[m_size - 1] = dots;
}

void GlyphStore::InsertBlank(int at, int count) {
  if (count <= 0) return;
  at = std::clamp(at, 0, m_size);
  const int oldSize = m_size;
  resize(m_size + count);
  for (int g = oldSize - 1; g >= at; --g) (*this)[g + count] = std::as_const(*this)[g];
  for (int g = at; g < at + count && g < oldSize; ++g) (*this)[g] = DotMatrix{};
}

void GlyphStore::Erase(int at, int count) {
  at = std::clamp(at, 0, m_size);
  count = std::clamp(count, 0, m_size - at);
  if (count == 0) return;
  for (int g = at; g + count < m_size; ++g) (*this)[g] = std::as_const(*this)[g + count];
  resize(m_size - count);
}

bool GlyphStore::operator==(const GlyphStore& other) const {
  if (m_size != other.m_size) return false;
  for (std::size_t b = 0; b < m_blocks.size(); ++b) {
    if (m_blocks[b] == other.m_blocks[b]) continue;
    const int used = std::min(kBlock, m_size - static_cast<int>(b) * kBlock);
    if (std::memcmp(m_blocks[b]->data(), other.m_blocks[b]->data(),
                    static_cast<std::size_t>(used) * sizeof(DotMatrix)) != 0)
      return false;
  }
  return true;
}
