/*
 * Reads go through m_blocks, a plain copy of the block pointers held in the tables, so whatever
 * replaces a block has to update that list too. OwnTables, OwnTable and Own detach the three
 * shared levels from the top down before a write, while ShareBlock and ShareTable swap in whole
 * pieces without copying dots. Inserting and erasing are a CopyFrom combined with a resize, and
 * comparisons skip the pieces both stores hold.
 */
#include "model/glyph_store.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// One block of blank glyphs, and one table of it, shared by every store: a
// new set of 65,536 glyphs holds no dots of its own until it is drawn into.
const std::shared_ptr<GlyphStore::Dots>& BlankBlock() {
  // This static pointer is itself an owner, so a store holding the block sees a use count of at
  // least 2 and copies it before writing.
  static const auto blank = std::make_shared<GlyphStore::Dots>();
  return blank;
}

const std::shared_ptr<GlyphStore::Table>& BlankTable() {
  static const auto blank = [] {
    auto table = std::make_shared<GlyphStore::Table>();
    table->fill(BlankBlock());
    return table;
  }();
  return blank;
}

bool IsBlank(const DotMatrix& dots) {
  static const DotMatrix blank{};
  return dots == blank;
}

}  // namespace

GlyphStore::GlyphStore() : GlyphStore(256) {}

GlyphStore::GlyphStore(int count) : m_tables(std::make_shared<Tables>()) { resize(count); }

// The size is exchanged for 0 so that it agrees with the emptied block list; the source's m_tables
// is null from here on, which OwnTables and resize allow for.
GlyphStore::GlyphStore(GlyphStore&& other) noexcept
    : m_tables(std::move(other.m_tables)),
      m_blocks(std::move(other.m_blocks)),
      m_size(std::exchange(other.m_size, 0)) {
  other.m_blocks.clear();
}

GlyphStore& GlyphStore::operator=(GlyphStore&& other) noexcept {
  m_tables = std::move(other.m_tables);
  m_blocks = std::move(other.m_blocks);
  other.m_blocks.clear();
  m_size = std::exchange(other.m_size, 0);
  return *this;
}

GlyphStore::Tables& GlyphStore::OwnTables() {
  if (!m_tables)
    m_tables = std::make_shared<Tables>();
  else if (m_tables.use_count() > 1)
    m_tables = std::make_shared<Tables>(*m_tables);
  return *m_tables;
}

GlyphStore::Table& GlyphStore::OwnTable(std::size_t table) {
  // The list is detached first: copying it raises the count of each table in it, and only then
  // does use_count() tell whether another store still reaches this table.
  std::shared_ptr<Table>& held = OwnTables()[table];
  if (held.use_count() > 1) held = std::make_shared<Table>(*held);
  return *held;
}

GlyphStore::Dots& GlyphStore::Own(int g) {
  // OwnTable may copy only pointers, which leaves m_blocks right; a copied block has a new
  // address, so its entry is renewed below.
  std::shared_ptr<Dots>& held = OwnTable(TableOf(g))[BlockIn(g)];
  if (held.use_count() > 1) {
    held = std::make_shared<Dots>(*held);
    m_blocks[static_cast<std::size_t>(g) / kBlock] = held.get();
  }
  return *held;
}

void GlyphStore::ShareBlock(int b, const std::shared_ptr<Dots>& block) {
  // Returning early keeps the list and the table shared when nothing would change.
  if (BlockAt(b) == block) return;
  OwnTable(static_cast<std::size_t>(b / kTable))[b % kTable] = block;
  m_blocks[static_cast<std::size_t>(b)] = block.get();
}

void GlyphStore::ShareTable(std::size_t t, const std::shared_ptr<Table>& table) {
  OwnTables()[t] = table;
  for (int b = 0; b < kTable; ++b)
    m_blocks[t * kTable + static_cast<std::size_t>(b)] = (*table)[static_cast<std::size_t>(b)].get();
}

void GlyphStore::resize(int count) {
  count = std::max(count, 0);
  // Rounded up: 1024 glyphs take one table, 1025 take two.
  const std::size_t tables = (static_cast<std::size_t>(count) + kTableGlyphs - 1) / kTableGlyphs;
  if (count < m_size) {
    // What is dropped from the last table and block becomes blank, so that
    // a later growth finds blank glyphs.
    OwnTables().resize(tables);
    m_blocks.resize(tables * kTable);
    const int blocks = (count + kBlock - 1) / kBlock;
    // Shrinking to 20 glyphs keeps blocks 0 and 1, blanks blocks 2 to 63 of the table and then
    // clears slots 4 to 15 of block 1.
    for (int b = blocks; b < static_cast<int>(tables) * kTable; ++b) ShareBlock(b, BlankBlock());
    if (count % kBlock != 0 && BlockAt(count / kBlock) != BlankBlock()) {
      Dots& last = Own(count - 1);
      std::fill(last.begin() + count % kBlock, last.end(), DotMatrix{});
    }
  } else if (!m_tables || tables != m_tables->size()) {
    // Growth within the last table changes only m_size, since the slots past the old end are
    // already blank.
    OwnTables().resize(tables, BlankTable());
    m_blocks.resize(tables * kTable, BlankBlock().get());
  }
  m_size = count;
}

void GlyphStore::push_back(const DotMatrix& dots) {
  resize(m_size + 1);
  (*this)[m_size - 1] = dots;
}

void GlyphStore::CopyFrom(const GlyphStore& from, int at, int to, int count) {
  // A copy of its own, so that `from` may be this store.
  const GlyphStore source = from;
  for (int k = 0; k < count;) {
    const int src = at + k, dst = to + k, left = count - k;
    if (src % kTableGlyphs == 0 && dst % kTableGlyphs == 0 && left >= kTableGlyphs) {
      ShareTable(TableOf(dst), (*source.m_tables)[TableOf(src)]);
      k += kTableGlyphs;
    } else if (src % kBlock == 0 && dst % kBlock == 0 && left >= kBlock) {
      ShareBlock(dst / kBlock, source.BlockAt(src / kBlock));
      k += kBlock;
    } else if (dst % kBlock == 0 && left >= kBlock) {
      // A whole block of glyphs that do not line up: a new block, not a
      // copy of the old one written over glyph by glyph.
      auto block = std::make_shared<Dots>();
      for (int slot = 0; slot < kBlock; ++slot) (*block)[static_cast<std::size_t>(slot)] = source[src + slot];
      ShareBlock(dst / kBlock, block);
      k += kBlock;
    } else {
      // Skipped when the glyph would be copied onto itself and its block is still the source's;
      // writing would only split the block.
      if (!SharesGlyph(source, dst) || src != dst) (*this)[dst] = source[src];
      ++k;
    }
  }
}

void GlyphStore::InsertBlank(int at, int count) {
  if (count <= 0) return;
  at = std::clamp(at, 0, m_size);
  // Taken before resize changes m_size.
  const int moved = m_size - at;
  resize(m_size + count);
  // Inserting 1 glyph at 0 of 256 writes glyphs 1 to 15 singly, builds 15 new blocks from glyph 16
  // on and writes glyph 256 alone; inserting 16 shares all the blocks moved.
  CopyFrom(*this, at, at + count, moved);
  for (int g = at; g < at + count;) {
    if (g % kBlock == 0 && at + count - g >= kBlock) {
      ShareBlock(g / kBlock, BlankBlock());
      g += kBlock;
    } else {
      // The gap still holds the old glyphs here. The test reads through the const operator,
      // because the writing one would detach the block even if nothing changed.
      if (!IsBlank(std::as_const(*this)[g])) (*this)[g] = DotMatrix{};
      ++g;
    }
  }
}

void GlyphStore::Erase(int at, int count) {
  at = std::clamp(at, 0, m_size);
  count = std::clamp(count, 0, m_size - at);
  if (count == 0) return;
  // The tail moves down before the cut: erasing 3 at 2 of 10 puts glyphs 5 to 9 on 2 to 6, and
  // resize then blanks what lies past 7.
  CopyFrom(*this, at + count, at, m_size - at - count);
  resize(m_size - count);
}

bool GlyphStore::SharesGlyph(const GlyphStore& other, int g) const {
  if (g < 0 || g >= m_size || g >= other.m_size) return false;
  const std::size_t b = static_cast<std::size_t>(g) / kBlock;
  return m_blocks[b] == other.m_blocks[b];
}

bool GlyphStore::SharesGlyph(const GlyphStore& other, int g, int otherG) const {
  if (g < 0 || g >= m_size || otherG < 0 || otherG >= other.m_size || Slot(g) != Slot(otherG))
    return false;
  return m_blocks[static_cast<std::size_t>(g) / kBlock] ==
         other.m_blocks[static_cast<std::size_t>(otherG) / kBlock];
}

int GlyphStore::NextUnshared(const GlyphStore& other, int g) const {
  const int end = std::min(m_size, other.m_size);
  if (m_tables == other.m_tables) return end;
  while (g < end) {
    if ((*m_tables)[TableOf(g)] == (*other.m_tables)[TableOf(g)])
      g = (g / kTableGlyphs + 1) * kTableGlyphs;
    else if (SharesGlyph(other, g))
      g = (g / kBlock + 1) * kBlock;
    else
      return g;
  }
  return end;
}

bool GlyphStore::SharesAll(const GlyphStore& other) const {
  return m_size == other.m_size && NextUnshared(other, 0) == m_size;
}

bool GlyphStore::operator==(const GlyphStore& other) const {
  if (m_size != other.m_size) return false;
  // From a block's first glyph, which NextUnshared keeps to.
  for (int g = NextUnshared(other, 0); g < m_size; g = NextUnshared(other, g + kBlock)) {
    // Dots are contiguous only within a block, so one comparison covers at most 16 glyphs; of 20
    // glyphs, the second block compares 4.
    const int used = std::min(kBlock, m_size - g);
    if (std::memcmp(&(*this)[g], &other[g],
                    static_cast<std::size_t>(used) * sizeof(DotMatrix)) != 0)
      return false;
  }
  return true;
}
