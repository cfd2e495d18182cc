#pragma once
// The dots of a set's glyphs, [glyph][column][row], each glyph 32 x 32
// whatever X and Y are, so that shrinking the size never discards dots.
//
// Held in blocks of 16 glyphs shared between copies until one is written:
// the undo history takes the whole document before every command and the
// editor keeps what the file holds, and a Unicode set of 65,536 glyphs is
// 64 MB. A copy costs a pointer a block, a comparison of two copies skips
// the blocks they share, and a write copies one block of 16 KB.
//
// A reference from the writing operator[] stays valid only until the store
// is copied: write through it before taking a copy.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

constexpr int kMaxDots = 32;

// A list shared between copies until one is written, for what a Unicode
// set holds a value of each glyph of (its widths, its characters): the
// undo history copies the metrics with every command.
template <typename T>
class SharedVector {
 public:
  SharedVector() : m_items(std::make_shared<std::vector<T>>()) {}
  SharedVector(std::vector<T> items)  // NOLINT: a list is a shared list
      : m_items(std::make_shared<std::vector<T>>(std::move(items))) {}
  explicit SharedVector(std::size_t count, T value = T{})
      : m_items(std::make_shared<std::vector<T>>(count, value)) {}

  std::size_t size() const { return m_items->size(); }
  bool empty() const { return m_items->empty(); }
  const T& operator[](std::size_t i) const { return (*m_items)[i]; }
  typename std::vector<T>::const_iterator begin() const { return m_items->begin(); }
  typename std::vector<T>::const_iterator end() const { return m_items->end(); }
  const std::vector<T>& items() const { return *m_items; }
  // The list to write into, its own from here on.
  std::vector<T>& Edit() {
    if (m_items.use_count() > 1) m_items = std::make_shared<std::vector<T>>(*m_items);
    return *m_items;
  }
  void Set(std::size_t i, const T& value) {
    if ((*m_items)[i] != value) Edit()[i] = value;
  }
  bool operator==(const SharedVector& other) const {
    return m_items == other.m_items || *m_items == *other.m_items;
  }

 private:
  std::shared_ptr<std::vector<T>> m_items;
};

// [column][row]; column 0 is the left column, row 0 the top row. 0 or 1.
using DotMatrix = std::array<std::array<uint8_t, kMaxDots>, kMaxDots>;

class GlyphStore {
 public:
  static constexpr int kBlock = 16;

  // 256 blank glyphs: the store of a set of a single-byte page.
  GlyphStore();
  explicit GlyphStore(int count);

  int size() const { return m_size; }
  const DotMatrix& operator[](int g) const { return (*m_blocks[Block(g)])[Slot(g)]; }
  DotMatrix& operator[](int g) { return Own(Block(g))[Slot(g)]; }

  // Glyphs added at the end are blank; those from count on are dropped.
  void resize(int count);
  void push_back(const DotMatrix& dots);
  // Blank glyphs before glyph `at` (at == size() appends).
  void InsertBlank(int at, int count);
  void Erase(int at, int count);

  // Glyph g of both lies in one shared block: the same dots, not looked at.
  bool SharesGlyph(const GlyphStore& other, int g) const {
    return Block(g) < other.m_blocks.size() && m_blocks[Block(g)] == other.m_blocks[Block(g)];
  }
  // The whole store shares every block with other's.
  bool SharesAll(const GlyphStore& other) const {
    return m_size == other.m_size && m_blocks == other.m_blocks;
  }
  bool operator==(const GlyphStore& other) const;

  template <typename Store, typename Dots>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = DotMatrix;
    using difference_type = std::ptrdiff_t;
    using reference = Dots&;
    using pointer = Dots*;
    Iterator() = default;
    Iterator(Store* store, int g) : m_store(store), m_g(g) {}
    reference operator*() const { return (*m_store)[m_g]; }
    pointer operator->() const { return &(*m_store)[m_g]; }
    Iterator& operator++() {
      ++m_g;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++m_g;
      return before;
    }
    bool operator==(const Iterator& other) const { return m_g == other.m_g; }

   private:
    Store* m_store = nullptr;
    int m_g = 0;
  };
  using iterator = Iterator<GlyphStore, DotMatrix>;
  using const_iterator = Iterator<const GlyphStore, const DotMatrix>;
  iterator begin() { return {this, 0}; }
  iterator end() { return {this, m_size}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, m_size}; }

 private:
  using Dots = std::array<DotMatrix, kBlock>;
  static std::size_t Block(int g) { return static_cast<std::size_t>(g) / kBlock; }
  static std::size_t Slot(int g) { return static_cast<std::size_t>(g) % kBlock; }
  Dots& Own(std::size_t block);

  std::vector<std::shared_ptr<Dots>> m_blocks;
  int m_size = 0;
};
