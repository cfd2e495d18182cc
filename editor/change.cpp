// The model facts of a step, and folding the report of a command run
// within another into the outer one.
#include "change.h"

#include <utility>

namespace {

// Every flag of a report, so that the folds below see one added later.
template <typename F>
void EachFlag(ModelFacts& a, const ModelFacts& b, F f) {
  for (auto [mine, theirs] : {std::pair{&a.gridDots, b.gridDots},
                              {&a.sizes, b.sizes},
                              {&a.shape, b.shape},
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

ModelFacts ModelFacts::All() {
  ModelFacts facts;
  facts.glyphs.set();
  EachFlag(facts, facts, [](bool& mine, bool) { mine = true; });
  facts.copyStarted = false;
  return facts;
}

ModelFacts ModelFacts::Of(const DocumentDelta& step, int x, int y) {
  ModelFacts facts;
  for (int g : step.ChangedGlyphs()) facts.glyphs.set(static_cast<std::size_t>(g));
  facts.gridDots = step.ChangesEditMatrix();
  if (const auto cells = step.ChangedEditCells();
      cells && cells->size() == 1 && cells->front().column < x && cells->front().row < y)
    facts.oneGridCell = cells->front();
  facts.sizes = step.ChangesSizes();
  facts.shape = step.ChangesShape();
  facts.codePage = step.ChangesCodePage();
  facts.metrics = step.ChangesMetrics();
  facts.session = step.ChangesSession();
  facts.copyStarted = step.StartsCopyMode();
  facts.view = step.ChangesView();
  facts.source = step.ChangesSource();
  return facts;
}

bool ModelFacts::Any() const { return !(*this == ModelFacts{}); }

ModelFacts& ModelFacts::operator|=(const ModelFacts& later) {
  glyphs |= later.glyphs;
  // Two cells are no longer one.
  if (gridDots && later.gridDots) oneGridCell.reset();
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
