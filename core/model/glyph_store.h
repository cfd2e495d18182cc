#pragma once
// The dots of a set's glyphs, [glyph][column][row], each glyph 64 x 64
// whatever X and Y are, so that shrinking the size never discards dots.
//
// Held in blocks of 16 glyphs shared between copies until one is written:
// the undo history takes the whole document before every command and the
// editor keeps what the file holds, and a Unicode set of 65,536 glyphs is
// 8 MB. The blocks are listed in tables of 64, themselves shared, under
// one shared list of tables: a copy costs one pointer, a comparison of two
// copies skips the tables and blocks they share, and a write copies one
// block of 2 KB and at most two lists of 64 pointers (a list of 4,096
// shared block pointers copied on each command cost more than a dot's
// budget: each copy changes 4,096 counts).
//
// A reference from the writing operator[] stays valid only until the store
// is copied: write through it before taking a copy.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

constexpr int kMaxDots = 64;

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
// A word of bits a column, row r at bit r: a glyph of 64 x 64 dots takes
// half of what 32 x 32 took at a byte a dot, and a glyph is compared,
// copied and XORed a word at a time. m[c][r] reads and writes a dot.
class DotMatrix {
  static constexpr std::array<uint8_t, 256> kByteMirror = [] {
    std::array<uint8_t, 256> mirrored{};
    for (int value = 0; value < 256; ++value)
      for (int bit = 0; bit < 8; ++bit)
        if (value & (1 << bit)) mirrored[static_cast<std::size_t>(value)] |= static_cast<uint8_t>(0x80 >> bit);
    return mirrored;
  }();

 public:
  using Column = std::conditional_t<kMaxDots <= 32, uint32_t, uint64_t>;
  static constexpr int kColumnBits = 8 * static_cast<int>(sizeof(Column));

  class Dot {
   public:
    Dot(Column& column, int row) : m_column(column), m_bit(Column{1} << row) {}
    Dot(const Dot&) = default;
    operator uint8_t() const { return (m_column & m_bit) != 0; }  // NOLINT: a dot is 0 or 1
    // Masks, not branches: random dots make every branch a miss.
    Dot& operator=(int value) {
      m_column = (m_column & ~m_bit) | (m_bit & Lit(value));
      return *this;
    }
    Dot& operator=(const Dot& other) { return *this = static_cast<uint8_t>(other); }
    Dot& operator^=(int value) {
      m_column ^= m_bit & Lit(value);
      return *this;
    }
    Dot& operator|=(int value) {
      m_column |= m_bit & Lit(value);
      return *this;
    }
    Dot& operator&=(int value) {
      m_column &= ~m_bit | Lit(value);
      return *this;
    }

   private:
    static Column Lit(int value) { return Column{0} - static_cast<Column>(value != 0); }
    Column& m_column;
    Column m_bit;
  };
  class ColumnDots {
   public:
    explicit ColumnDots(Column& bits) : m_bits(bits) {}
    Dot operator[](int row) const { return {m_bits, row}; }
    Column& bits() const { return m_bits; }

   private:
    Column& m_bits;
  };
  class ConstColumnDots {
   public:
    explicit ConstColumnDots(Column bits) : m_bits(bits) {}
    uint8_t operator[](int row) const { return static_cast<uint8_t>(m_bits >> row & 1); }
    Column bits() const { return m_bits; }

   private:
    Column m_bits;
  };

  ColumnDots operator[](int column) { return ColumnDots(m_columns[static_cast<std::size_t>(column)]); }
  ConstColumnDots operator[](int column) const {
    return ConstColumnDots(m_columns[static_cast<std::size_t>(column)]);
  }
  // The bits of rows 0..rows-1 of a column.
  static constexpr Column RowsMask(int rows) {
    return rows >= kColumnBits ? ~Column{0} : (Column{1} << rows) - 1;
  }
  // The first `rows` bits of `bits` in the opposite order.
  static constexpr Column Reversed(Column bits, int rows) {
    Column out = 0;
    for (int b = 0; b < kColumnBits; b += 8)
      out = out << 8 | kByteMirror[static_cast<std::size_t>(bits >> b & 0xFF)];
    return rows <= 0 ? 0 : out >> (kColumnBits - rows);
  }
  Column Bits(int column) const { return m_columns[static_cast<std::size_t>(column)]; }
  Column& Bits(int column) { return m_columns[static_cast<std::size_t>(column)]; }
  const std::array<Column, kMaxDots>& Columns() const { return m_columns; }
  std::array<Column, kMaxDots>& Columns() { return m_columns; }
  bool operator==(const DotMatrix&) const = default;

 private:
  std::array<Column, kMaxDots> m_columns{};
};

class GlyphStore {
 public:
  static constexpr int kBlock = 16;
  // Blocks in a table.
  static constexpr int kTable = 64;

  // 256 blank glyphs: the store of a set of a single-byte page.
  GlyphStore();
  explicit GlyphStore(int count);
  GlyphStore(const GlyphStore&) = default;
  GlyphStore& operator=(const GlyphStore&) = default;
  // The store moved from is left empty.
  GlyphStore(GlyphStore&& other) noexcept;
  GlyphStore& operator=(GlyphStore&& other) noexcept;

  int size() const { return m_size; }
  const DotMatrix& operator[](int g) const {
    return (*m_blocks[static_cast<std::size_t>(g) / kBlock])[Slot(g)];
  }
  DotMatrix& operator[](int g) {
    // Inline when every level is this store's own already, as in a loop
    // that writes glyph after glyph.
    if (m_tables.use_count() == 1) {
      const std::shared_ptr<Table>& table = (*m_tables)[TableOf(g)];
      if (table.use_count() == 1) {
        const std::shared_ptr<Dots>& block = (*table)[BlockIn(g)];
        if (block.use_count() == 1) return (*block)[Slot(g)];
      }
    }
    return Own(g)[Slot(g)];
  }

  // Glyphs added at the end are blank; those from count on are dropped.
  void resize(int count);
  void push_back(const DotMatrix& dots);
  // Blank glyphs before glyph `at` (at == size() appends).
  void InsertBlank(int at, int count);
  void Erase(int at, int count);
  // Glyphs at..at+count-1 of `from` become glyphs to..to+count-1 of this
  // one; whole blocks that line up are shared, not copied.
  void CopyFrom(const GlyphStore& from, int at, int to, int count);

  // Glyph g of both lies in one shared block: the same dots, not looked at.
  bool SharesGlyph(const GlyphStore& other, int g) const;
  // Glyph g of this store and otherG of other lie at one place of one shared
  // block (a block CopyFrom shared moved).
  bool SharesGlyph(const GlyphStore& other, int g, int otherG) const;
  // The first glyph from g that may differ from other's: the end of the
  // smaller store when every block from g on is shared.
  int NextUnshared(const GlyphStore& other, int g) const;
  // The whole store shares every block with other's.
  bool SharesAll(const GlyphStore& other) const;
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

  using Dots = std::array<DotMatrix, kBlock>;
  using Table = std::array<std::shared_ptr<Dots>, kTable>;
  using Tables = std::vector<std::shared_ptr<Table>>;

 private:
  static constexpr int kTableGlyphs = kBlock * kTable;
  static std::size_t TableOf(int g) { return static_cast<std::size_t>(g) / kTableGlyphs; }
  static std::size_t BlockIn(int g) { return static_cast<std::size_t>(g) / kBlock % kTable; }
  static std::size_t Slot(int g) { return static_cast<std::size_t>(g) % kBlock; }
  // Glyph g's table list, table and block made this store's own.
  Tables& OwnTables();
  Table& OwnTable(std::size_t table);
  Dots& Own(int g);
  // Block b (glyph b * kBlock on) becomes the block `block`, shared.
  void ShareBlock(int b, const std::shared_ptr<Dots>& block);
  void ShareTable(std::size_t t, const std::shared_ptr<Table>& table);
  const std::shared_ptr<Dots>& BlockAt(int b) const {
    return (*(*m_tables)[static_cast<std::size_t>(b / kTable)])[static_cast<std::size_t>(b % kTable)];
  }

  std::shared_ptr<Tables> m_tables;
  // Every block of the tables, kTable a table, as a plain pointer: a read
  // goes through two pointers, as through one list of blocks, and copying
  // this list is a copy of 32 KB at most, without a count to change.
  std::vector<const Dots*> m_blocks;
  int m_size = 0;
};
