#include "document_delta.h"

#include <algorithm>
#include <bit>

#include "model/members.h"

namespace {

std::size_t HeapOf(const EditSession&) { return 0; }
std::size_t HeapOf(const ViewMarks& view) { return HeapBytes(view.ModeName); }
std::size_t HeapOf(const SetSource& source) {
  std::size_t bytes = HeapBytes(source.Chosen.face) + HeapBytes(source.Chosen.file);
  for (const std::string& letter : source.HexFileLetters) bytes += HeapBytes(letter);
  for (const std::string* name :
       {&source.Names.foundry, &source.Names.family, &source.Names.copyright})
    bytes += HeapBytes(*name);
  return bytes;
}

template <typename T>
std::size_t HeldBytesOf(const PartChange<T>& change) {
  return change.HeldBytes([](const T& part) { return HeapOf(part); });
}

// The session without its dots, which the step holds as an XOR.
EditSession WithoutDots(EditSession edit) {
  edit.EditMatrix = DotMatrix{};
  return edit;
}

}  // namespace

DocumentSnapshot DocumentSnapshot::Of(const Workspace& ws) {
  return {ws.font, ws.edit, ws.view, ws.source};
}

void DocumentSnapshot::Take(const Workspace& ws, bool glyphs) {
  if (glyphs) {
    font = ws.font;
  } else {
    // Every part of the font but its glyphs: a member added to Font must be
    // added here too.
    static_assert(sizeof(Font) == sizeof(FontShape) + sizeof(FontMetrics) + sizeof(GlyphStore) +
                                      sizeof(SharedVector<char32_t>) + sizeof(CodeFlags));
    static_cast<FontShape&>(font) = ws.font;
    font.Metrics = ws.font.Metrics;
    font.Chars = ws.font.Chars;
    font.Absent = ws.font.Absent;
  }
  edit = ws.edit;
  view = ws.view;
  source = ws.source;
}

bool SameDocument(const Workspace& a, const Workspace& b) {
  return a.font == b.font && a.edit == b.edit && a.view == b.view && a.source == b.source;
}

DocumentDelta DocumentDelta::Between(const DocumentSnapshot& before, const Workspace& after,
                                     bool glyphs) {
  DocumentDelta delta;
  delta.m_font = FontDelta::Between(before.font, after.font, glyphs);
  const DotMatrix& editBefore = before.edit.EditMatrix;
  if (!SameDots(editBefore, after.edit.EditMatrix)) {
    if (PackedXor(editBefore, after.edit.EditMatrix, delta.m_editXor)) {
      delta.m_editChanged = true;
    } else {
      delta.m_editXor = {};
      delta.m_editRaw.push_back(RawXorOf(editBefore, after.edit.EditMatrix));
    }
  }
  delta.m_edit =
      PartChange<EditSession>::Between(WithoutDots(before.edit), WithoutDots(after.edit));
  delta.m_view = PartChange<ViewMarks>::Between(before.view, after.view);
  delta.m_source = PartChange<SetSource>::Between(before.source, after.source);
  return delta;
}

// A step writes only the members it changed, member by member of each part
// (members.h), so that a part's new member is covered without a list.
void DocumentDelta::Apply(Workspace& ws, bool forwards) const {
  m_font.Apply(ws.font, forwards);
  if (m_editChanged) ApplyPacked(ws.edit.EditMatrix, m_editXor);
  for (const DotMatrix& bytes : m_editRaw) ApplyRaw(ws.edit.EditMatrix, bytes);
  const auto take = [forwards](auto& part, const auto& before, const auto& after) {
    if (forwards)
      TakeChangedMembers(part, before, after);
    else
      TakeChangedMembers(part, after, before);
  };
  // The stored sessions have no dots: the EditMatrix is never taken here.
  if (m_edit) take(ws.edit, m_edit.before(), m_edit.after());
  if (m_view) take(ws.view, m_view.before(), m_view.after());
  if (m_source) take(ws.source, m_source.before(), m_source.after());
}

DocumentDelta DocumentDelta::Then(const DocumentDelta& later) const {
  DocumentDelta both = *this;
  both.Append(later);
  return both;
}

void DocumentDelta::XorEditMatrix(const DocumentDelta& other) {
  uint8_t any = 0;
  for (std::size_t k = 0; k < m_editXor.size(); ++k) any |= m_editXor[k] ^= other.m_editXor[k];
  m_editChanged = any != 0;
}

void DocumentDelta::Append(const DocumentDelta& later) {
  m_font.Append(later.m_font);
  XorEditMatrix(later);
  // Raw XORs are rare (a dot neither 0 nor 1); applied one after the other
  // they are exact, so they are kept side by side.
  m_editRaw.insert(m_editRaw.end(), later.m_editRaw.begin(), later.m_editRaw.end());
  m_edit = m_edit.Then(later.m_edit);
  m_view = m_view.Then(later.m_view);
  m_source = m_source.Then(later.m_source);
}

void DocumentDelta::Prepend(const DocumentDelta& earlier) {
  m_font.Prepend(earlier.m_font);
  XorEditMatrix(earlier);
  m_editRaw.insert(m_editRaw.begin(), earlier.m_editRaw.begin(), earlier.m_editRaw.end());
  m_edit = earlier.m_edit.Then(m_edit);
  m_view = earlier.m_view.Then(m_view);
  m_source = earlier.m_source.Then(m_source);
}

DocumentDelta DocumentDelta::Inverse() const {
  DocumentDelta back = *this;
  back.m_font = m_font.Inverse();
  back.m_edit = m_edit.Inverse();
  back.m_view = m_view.Inverse();
  back.m_source = m_source.Inverse();
  return back;
}

void DocumentDelta::Undo(Workspace& ws) const { Apply(ws, false); }
void DocumentDelta::Redo(Workspace& ws) const { Apply(ws, true); }

bool DocumentDelta::IsEmpty() const {
  return m_font.ChangesNoGlyph() && !ChangesEditMatrix() && !ChangesMoreThanDots();
}

std::size_t DocumentDelta::HeldBytes() const {
  return sizeof(*this) + m_font.HeapBytes() + m_editRaw.capacity() * sizeof(DotMatrix) +
         HeldBytesOf(m_edit) + HeldBytesOf(m_view) + HeldBytesOf(m_source);
}

std::optional<std::vector<Cell>> DocumentDelta::ChangedEditCells() const {
  std::vector<Cell> cells;
  // A change past 32 x 32 is held whole: its dots column by column.
  for (const DotMatrix& raw : m_editRaw)
    for (int c = 0; c < kMaxDots; ++c)
      for (DotMatrix::Column bits = raw.Bits(c); bits != 0; bits &= bits - 1)
        cells.push_back({c, std::countr_zero(bits)});
  if (!m_editChanged) return cells;
  // Byte by byte: a step mostly changes a dot or two of the 1024.
  for (std::size_t k = 0; k < m_editXor.size(); ++k)
    for (unsigned bits = m_editXor[k]; bits != 0; bits &= bits - 1) {
      const int c = static_cast<int>(k) / kPartsOfAColumn;
      const int r = static_cast<int>(k) % kPartsOfAColumn * 8 + std::countr_zero(bits);
      cells.push_back({c, r});
    }
  return cells;
}
