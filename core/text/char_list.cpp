/*
 * Turns written code points and UTF-8 text into sorted characters, and sorted characters back into
 * text. Two paths lead in. The typed list and the whole text gather their characters in a bitmap,
 * so repeats vanish and order comes from reading it back; the words of a set file are appended to
 * the caller's vector as they stand, with order checked in a second pass. Both the typed list and
 * the set file words go through the same run reader, which gives an error text instead of a value.
 * The UTF-8 decoder and encoder at the end serve single characters.
 */
#include "text/char_list.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "text/language.h"
#include "text/reader_text.h"

namespace {

// One past the last code point; divided by 0x10000 it gives the 17 planes of CharBitmap.
constexpr char32_t kCodeSpace = 0x110000;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool StartsWithUPlus(std::string_view text) {
  return text.size() >= 2 && (text[0] == 'U' || text[0] == 'u') && text[1] == '+';
}

// The value of U+ and 4 to 6 hex digits, scalar or not; nullopt for any
// other text.
std::optional<char32_t> HexAfterUPlus(std::string_view text) {
  if (!StartsWithUPlus(text)) return std::nullopt;
  const std::string_view digits = text.substr(2);
  // The limit of 6 digits also keeps the shifts below within 24 bits, so value cannot overflow; it
  // can still be beyond U+10FFFF, which the callers check.
  if (digits.size() < 4 || digits.size() > 6) return std::nullopt;
  char32_t value = 0;
  for (char c : digits) {
    const int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value << 4 | static_cast<char32_t>(digit);
  }
  return value;
}

// One code point of a list, or why it is none.
std::optional<char32_t> ReadCodePoint(std::string_view text, std::string& error) {
  // HexAfterUPlus lets surrogates and too large values through, so that each gets a message of its
  // own here instead of the one about digits.
  const std::optional<char32_t> value = HexAfterUPlus(text);
  if (!value) {
    error = InLanguage("ожидалось U+ и от 4 до 6 шестнадцатеричных цифр, найдено ",
                       "expected U+ and 4 to 6 hex digits, found ") +
            QuoteFileText(text);
  } else if (*value >= 0xD800 && *value <= 0xDFFF) {
    error = QuoteFileText(text) +
            InLanguage(" — суррогат, а не символ", " is a surrogate, not a character");
  } else if (*value > 0x10FFFF) {
    error = QuoteFileText(text) + InLanguage(" за пределами U+10FFFF", " is beyond U+10FFFF");
  } else {
    return value;
  }
  return std::nullopt;
}

// A word that is one code point or a range of them.
std::optional<CharRun> ReadRun(std::string_view word, std::string& error) {
  // Without a dash substr(0, npos) takes the whole word, which becomes a run of one. Only the
  // first dash splits: in "U+0041-U+0042-U+0043" the second half is no code point, so the word is
  // refused.
  const size_t dash = word.find('-');
  const std::optional<char32_t> first = ReadCodePoint(word.substr(0, dash), error);
  if (!first) return std::nullopt;
  if (dash == std::string_view::npos) return CharRun{*first, *first};
  const std::optional<char32_t> last = ReadCodePoint(word.substr(dash + 1), error);
  if (!last) return std::nullopt;
  if (*last < *first) {
    error = InLanguage("в диапазоне ", "the range ") + QuoteFileText(word) +
            InLanguage(" конец меньше начала", " ends below its start");
    return std::nullopt;
  }
  return CharRun{*first, *last};
}

// The characters present, a bit each, and the sorted list they make.
class CharBitmap {
 public:
  // The upper bits pick a word of 64 characters and the low six the bit in it: U+1F600 is bit 0 of
  // word 2008, which AddWord finds as word 984 of plane 1.
  void Add(char32_t c) { AddWord(c >> 6, uint64_t{1} << (c & 63)); }
  // Both ends must be at most U+10FFFF, as ReadRun ensures: a larger one would index past the
  // planes. Surrogates inside the range are passed over without an error.
  void AddRange(char32_t first, char32_t last) {
    for (char32_t c = first; c <= last; ++c)
      if (IsScalarValue(c)) Add(c);
  }
  // The index counts words over the whole code space, not within a plane. Bits are OR-ed in, so
  // adding a character twice changes nothing.
  void AddWord(size_t index, uint64_t bits) {
    std::unique_ptr<uint64_t[]>& plane = m_planes[index / kPlaneWords];
    if (!plane) plane = std::make_unique<uint64_t[]>(kPlaneWords);
    plane[index % kPlaneWords] |= bits;
  }
  std::vector<char32_t> Sorted() const {
    // A first pass counts the bits so that the vector is allocated once. The second takes planes,
    // words and bits from low to high, each time reading the lowest set bit and clearing it with
    // bits & (bits - 1), which is what makes the result ascending.
    size_t count = 0;
    for (const auto& plane : m_planes)
      if (plane)
        for (size_t i = 0; i < kPlaneWords; ++i)
          count += static_cast<size_t>(std::popcount(plane[i]));
    std::vector<char32_t> chars;
    chars.reserve(count);
    for (size_t p = 0; p < m_planes.size(); ++p)
      if (const uint64_t* plane = m_planes[p].get())
        for (size_t i = 0; i < kPlaneWords; ++i)
          for (uint64_t bits = plane[i]; bits != 0; bits &= bits - 1)
            chars.push_back(static_cast<char32_t>((p * kPlaneWords + i) * 64 +
                                                  static_cast<size_t>(std::countr_zero(bits))));
    return chars;
  }

 private:
  // A plane's words, made when a character of it comes: a list of the
  // Basic Multilingual Plane clears 8 KB, not all 136 KB of the code space.
  static constexpr size_t kPlaneWords = 0x10000 / 64;
  // A null plane holds no characters, and Sorted skips it.
  std::array<std::unique_ptr<uint64_t[]>, kCodeSpace / 0x10000> m_planes;
};

// All of these are ASCII, and no byte of a multi-byte UTF-8 sequence is below 0x80, so splitting
// at them never cuts a character in two.
bool IsSeparator(char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<char32_t> ParseCodePoint(std::string_view text) {
  const std::optional<char32_t> value = HexAfterUPlus(text);
  if (!value || !IsScalarValue(*value)) return std::nullopt;
  return value;
}

std::string CodePointName(char32_t c) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  // Digits come out lowest first and are reversed below. The size test pads to four, so 0 gives
  // "U+0000" and not an empty number.
  for (unsigned value = static_cast<unsigned>(c); value != 0 || hex.size() < 4; value >>= 4)
    hex.push_back(kDigits[value & 15]);
  std::reverse(hex.begin(), hex.end());
  return "U+" + hex;
}

std::vector<CharRun> RunsOf(std::span<const char32_t> sorted) {
  std::vector<CharRun> runs;
  for (char32_t c : sorted) {
    // A character joins the last run only when it is exactly one more: 0x41, 0x42, 0x44 give the
    // runs 0x41-0x42 and 0x44. A repeat or a step back would start a new run.
    if (!runs.empty() && runs.back().last + 1 == c)
      runs.back().last = c;
    else
      runs.push_back({c, c});
  }
  return runs;
}

std::string RunText(const CharRun& run) {
  if (run.first == run.last) return CodePointName(run.first);
  return CodePointName(run.first) + "-" + CodePointName(run.last);
}

std::vector<std::string> CharsLines(std::span<const char32_t> sorted) {
  constexpr size_t kLongest = 99;
  std::vector<std::string> lines;
  for (const CharRun& run : RunsOf(sorted)) {
    const std::string text = RunText(run);
    // The 1 is the space before the run. A run is at most 17 characters ("U+100000-U+10FFFF"), so
    // it always fits on a fresh line and is never split.
    if (lines.empty() || lines.back().size() + 1 + text.size() > kLongest)
      lines.emplace_back("chars");
    lines.back() += ' ';
    lines.back() += text;
  }
  return lines;
}

std::optional<std::string> AppendRuns(std::string_view words, std::vector<char32_t>& out) {
  size_t start = 0;
  while (start < words.size()) {
    // With no space left, find gives npos and min turns it into the end of words; start then lands
    // past the end and the loop stops. Only a space separates here: a tab stays in its word and
    // makes it an error.
    const size_t space = std::min(words.find(' ', start), words.size());
    const std::string_view word = words.substr(start, space - start);
    start = space + 1;
    if (word.empty()) continue;
    std::string error;
    const std::optional<CharRun> run = ReadRun(word, error);
    if (!run) return error;
    // ReadRun has refused surrogates as ends, so a run can hold them only by starting below and
    // ending above them all.
    if (run->first < 0xD800 && run->last > 0xDFFF)
      return InLanguage("диапазон ", "the range ") + QuoteFileText(word) +
             InLanguage(" включает суррогаты", " takes in the surrogates");
    // Checked before anything is appended, so a huge range costs no memory: with 65000 characters
    // in out, a run of 537 is refused and one of 536 fits. The inner min keeps the subtraction
    // from wrapping when out is already over the limit. After an error out still holds the runs of
    // earlier words.
    if (run->last - run->first + 1 > kMaxListedChars - std::min(out.size(), kMaxListedChars))
      return InLanguage("в списке больше 65536 символов",
                        "the list holds more than 65536 characters");
    for (char32_t c = run->first; c <= run->last; ++c) out.push_back(c);
  }
  return std::nullopt;
}

std::optional<std::string> AppendAscendingRuns(std::string_view words, std::vector<char32_t>& out) {
  const size_t before = out.size();
  if (auto error = AppendRuns(words, out)) return error;
  // Starting at the first new character compares it with the last one already in out, so order
  // holds from one call to the next. The max with 1 is for an empty out, where the first character
  // has none before it. What was there before is not checked again.
  for (size_t i = std::max<size_t>(before, 1); i < out.size(); ++i) {
    if (out[i] == out[i - 1])
      return CodePointName(out[i]) + InLanguage(" указан дважды", " is given twice");
    if (out[i] < out[i - 1])
      return CodePointName(out[i]) + InLanguage(" не по порядку: после ", " out of order: after ") +
             CodePointName(out[i - 1]);
  }
  return std::nullopt;
}

CharListResult ParseCharList(std::string_view text) {
  CharListResult result;
  CharBitmap present;
  size_t start = 0;
  while (start < text.size()) {
    if (IsSeparator(text[start])) {
      ++start;
      continue;
    }
    size_t end = start;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    const std::string_view item = text.substr(start, end - start);
    start = end;
    // "U+" and a letter or digit is meant as a code point: "U+ZZZZ" is a
    // mistake to tell, not the characters U, + and Z.
    if (StartsWithUPlus(item) && item.size() > 2 &&
        std::isalnum(static_cast<unsigned char>(item[2]))) {
      // A bad item ends the reading, and the characters of the items before it are not returned.
      const std::optional<CharRun> run = ReadRun(item, result.error);
      if (!run) return {{}, result.error};
      present.AddRange(run->first, run->last);
      continue;
    }
    for (size_t pos = 0; pos < item.size();) {
      const std::optional<char32_t> c = DecodeUtf8(item, pos);
      if (!c) return {{}, InLanguage("не текст UTF-8: ", "not UTF-8 text: ") + QuoteFileText(item)};
      present.Add(*c);
    }
  }
  result.chars = present.Sorted();
  return result;
}

CharListResult CharsOfText(std::string_view utf8) {
  CharBitmap present;
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  const size_t size = utf8.size();
  size_t pos = utf8.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  // ASCII, mostly, in two words of its own: a bit set in the bitmap per byte
  // would cost a memory access each.
  uint64_t low = 0, high = 0;
  while (pos < size) {
    if (pos + 8 <= size) {
      uint64_t eight;
      std::memcpy(&eight, bytes + pos, 8);
      // The mask is the top bit of each of the eight bytes, so zero means all are ASCII, whatever
      // the byte order of the machine. memcpy makes the load valid at any alignment.
      if ((eight & 0x8080808080808080u) == 0) {
        for (int k = 0; k < 8; ++k) {
          const unsigned b = bytes[pos + static_cast<size_t>(k)];
          (b < 64 ? low : high) |= uint64_t{1} << (b & 63);
        }
        pos += 8;
        continue;
      }
    }
    const unsigned b = bytes[pos];
    if (b < 0x80) {
      (b < 64 ? low : high) |= uint64_t{1} << (b & 63);
      ++pos;
      continue;
    }
    // DecodeUtf8 moves pos even when it fails, so the start of the sequence is kept to count the
    // line ends before it.
    const size_t at = pos;
    const std::optional<char32_t> c = DecodeUtf8(utf8, pos);
    if (!c) {
      const auto line =
          1 + std::count(utf8.begin(), utf8.begin() + static_cast<ptrdiff_t>(at), '\n');
      static constexpr char kDigits[] = "0123456789ABCDEF";
      const std::string hex = {'0', 'x', kDigits[b >> 4], kDigits[b & 15]};
      return {
          {},
          AtLine(static_cast<int>(line), InLanguage("не UTF-8: байт ", "not UTF-8: byte ") + hex)};
    }
    present.Add(*c);
  }
  // Line ends are collected like other bytes and dropped once here, which spares a test per byte.
  // The decoder refuses overlong forms, so they cannot have reached the bitmap by way of
  // present.Add.
  low &= ~(uint64_t{1} << '\r' | uint64_t{1} << '\n');
  present.AddWord(0, low);
  present.AddWord(1, high);
  return {present.Sorted(), {}};
}

std::string UnicodeBlockName(char32_t c) {
  const std::span<const UnicodeBlock> blocks = UnicodeBlocks();
  // upper_bound finds the first block that starts after c, so only the one before it can hold c.
  // This needs the blocks in ascending order; the test of last below catches a character in a gap
  // between two.
  const auto after =
      std::upper_bound(blocks.begin(), blocks.end(), c,
                       [](char32_t v, const UnicodeBlock& b) { return v < b.first; });
  if (after == blocks.begin() || std::prev(after)->last < c)
    return InLanguage("Нет блока", "No block");
  const UnicodeBlock& block = *std::prev(after);
  return MessagesInEnglish() ? block.english : block.russian;
}

// The value is not checked: the caller passes a scalar value. Each byte after the first carries
// six bits, so U+0410 becomes 0xD0 0x90.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Utf8Of(char32_t c) {
  std::string out;
  AppendUtf8(out, c);
  return out;
}

std::optional<char32_t> DecodeUtf8(std::string_view s, size_t& pos) {
  // pos must be below s.size(); an empty rest is not tested for.
  const auto lead = static_cast<uint8_t>(s[pos]);
  int length = 0;
  char32_t cp = 0;
  // The least value that needs this length. A smaller result is an overlong form: 0xC0 0x80
  // decodes to 0, below 0x80, and is refused.
  char32_t smallest = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, smallest = 0x10000;
  } else {
    ++pos;
    return std::nullopt;
  }
  // A sequence cut off by the end of s is refused here, before the loop would read past it.
  if (pos + static_cast<size_t>(length) > s.size()) {
    ++pos;
    return std::nullopt;
  }
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(s[pos + static_cast<size_t>(i)]);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return std::nullopt;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  // Leads 0xF5 to 0xF7 pass the pattern for four bytes and are caught here by their value: 0xF5
  // 0x80 0x80 0x80 gives 0x140000.
  if (cp < smallest || !IsScalarValue(cp)) {
    ++pos;
    return std::nullopt;
  }
  pos += static_cast<size_t>(length);
  return cp;
}
