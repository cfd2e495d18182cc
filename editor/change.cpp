// The model facts of a step, and folding the report of a command run
// within another into the outer one.
#include "change.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Every flag of a report, so that the folds below see one added later.
template <typename F>
void EachFlag(ModelFacts& a, const ModelFacts& b, F f) {
  // The flags of b are copied into the list before f first runs, so a and b may be the same
  // object, as in ModelFacts::All.
  for (auto [mine, theirs] : {std::pair{&a.gridDots, b.gridDots},
                              {&a.sizes, b.sizes},
                              {&a.shape, b.shape},
                              {&a.keys, b.keys},
                              {&a.codePage, b.codePage},
                              {&a.metrics, b.metrics},
                              {&a.session, b.session},
                              {&a.copyStarted, b.copyStarted},
                              {&a.view, b.view},
                              {&a.source, b.source},
                              {&a.tool, b.tool},
                              {&a.traced, b.traced},
                              {&a.panel, b.panel},
                              {&a.available, b.available},
                              {&a.file, b.file}})
    f(*mine, theirs);
}

}  // namespace

GlyphMarks::GlyphMarks(std::vector<int> sorted) : m_list(std::move(sorted)) {
  // unique drops only neighbouring repeats, which is why the list must come sorted: {3, 3, 7}
  // becomes {3, 7}.
  m_list.erase(std::unique(m_list.begin(), m_list.end()), m_list.end());
}

void GlyphMarks::set(int g) {
  // Once every glyph is marked the list stays empty, which keeps equal marks equal under the
  // defaulted ==.
  if (m_all) return;
  // Glyphs come in ascending order mostly: then this appends.
  const auto at = std::lower_bound(m_list.begin(), m_list.end(), g);
  // Keeps the order that the binary search in test needs, and takes no glyph twice.
  if (at == m_list.end() || *at != g) m_list.insert(at, g);
}

bool GlyphMarks::test(int g) const {
  return m_all || std::binary_search(m_list.begin(), m_list.end(), g);
}

GlyphMarks& GlyphMarks::operator|=(const GlyphMarks& later) {
  if (m_all) return *this;
  if (later.m_all) {
    set();
    return *this;
  }
  if (later.m_list.empty()) return *this;
  if (m_list.empty()) {
    m_list = later.m_list;
    return *this;
  }
  std::vector<int> merged;
  merged.reserve(m_list.size() + later.m_list.size());
  // Both lists are sorted and without repeats, so one pass gives the same: {1, 4} and {4, 9} make
  // {1, 4, 9}.
  std::set_union(m_list.begin(), m_list.end(), later.m_list.begin(), later.m_list.end(),
                 std::back_inserter(merged));
  m_list = std::move(merged);
  return *this;
}

ModelFacts ModelFacts::All() {
  ModelFacts facts;
  facts.glyphs.set();
  EachFlag(facts, facts, [](bool& mine, bool) { mine = true; });
  // EachFlag set this one too; it tells of an event, not of a part to be shown anew.
  facts.copyStarted = false;
  return facts;
}

// The flags tool, traced, panel, available and file stay false here: they are not taken from a
// document step.
ModelFacts ModelFacts::Of(const DocumentDelta& step, int x, int y) {
  ModelFacts facts;
  facts.glyphs = GlyphMarks(step.ChangedGlyphs());
  facts.gridDots = step.ChangesEditMatrix();
  // A single changed cell outside x by y leaves oneGridCell empty while gridDots is still true:
  // column 9 with x 8, for one.
  if (const auto cells = step.ChangedEditCells();
      cells && cells->size() == 1 && cells->front().column < x && cells->front().row < y)
    facts.oneGridCell = cells->front();
  facts.sizes = step.ChangesSizes();
  facts.shape = step.ChangesShape();
  facts.keys = step.ChangesKeys();
  facts.codePage = step.ChangesCodePage();
  facts.metrics = step.ChangesMetrics();
  facts.session = step.ChangesSession();
  facts.copyStarted = step.StartsCopyMode();
  facts.view = step.ChangesView();
  facts.source = step.ChangesSource();
  return facts;
}

// Compares with a default object, so that a new member counts without a list.
bool ModelFacts::Any() const { return !(*this == ModelFacts{}); }

ModelFacts& ModelFacts::operator|=(const ModelFacts& later) {
  glyphs |= later.glyphs;
  // Two cells are no longer one.
  if (gridDots && later.gridDots) oneGridCell.reset();
  // Must come before EachFlag, which merges gridDots: after it, a first grid change from later
  // would lose its cell.
  if (!gridDots) oneGridCell = later.oneGridCell;
  EachFlag(*this, later, [](bool& mine, bool theirs) { mine = mine || theirs; });
  return *this;
}

Change Change::WholeDocument() {
  Change change;
  change.facts = ModelFacts::All();
  change.restored = true;
  return change;
}

Change& Change::operator|=(const Change& later) {
  facts |= later.facts;
  // A later value replaces an earlier one, and an absent one leaves it. The test is for presence:
  // a documentFile that holds an empty string still replaces.
  auto take = [](auto& mine, const auto& theirs) {
    if (theirs) mine = theirs;
  };
  take(storedGlyph, later.storedGlyph);
  take(choice, later.choice);
  take(documentFile, later.documentFile);
  for (auto [mine, theirs] : {std::pair{&newSet, later.newSet},
                              {&loaded, later.loaded},
                              {&loadDeclined, later.loadDeclined},
                              {&countEntered, later.countEntered},
                              {&filled, later.filled},
                              {&refreshed, later.refreshed},
                              {&restored, later.restored},
                              {&fileChosen, later.fileChosen},
                              {&shapeTraced, later.shapeTraced}})
    *mine = *mine || theirs;
  return *this;
}
