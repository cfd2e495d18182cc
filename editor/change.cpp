// Folding the report of a command run within another into the outer one.
#include "change.h"

#include <utility>

ModelFacts ModelFacts::All() {
  ModelFacts facts;
  facts.glyphs.set();
  facts.gridDots = facts.shape = facts.session = facts.view = facts.source = true;
  return facts;
}

ModelFacts ModelFacts::Of(const DocumentDelta& step) {
  ModelFacts facts;
  for (int g : step.ChangedGlyphs()) facts.glyphs.set(static_cast<std::size_t>(g));
  facts.gridDots = step.ChangesEditMatrix();
  facts.shape = step.ChangesShape();
  facts.session = step.ChangesSession();
  facts.view = step.ChangesView();
  facts.source = step.ChangesSource();
  return facts;
}

ModelFacts& ModelFacts::operator|=(const ModelFacts& later) {
  glyphs |= later.glyphs;
  for (auto [mine, theirs] : {std::pair{&gridDots, later.gridDots},
                              {&shape, later.shape},
                              {&session, later.session},
                              {&view, later.view},
                              {&source, later.source}})
    *mine = *mine || theirs;
  return *this;
}

Change& Change::operator|=(const Change& later) {
  facts |= later.facts;
  auto take = [](auto& mine, const auto& theirs) {
    if (theirs) mine = theirs;
  };
  take(widthText, later.widthText);
  take(heightText, later.heightText);
  take(countText, later.countText);
  take(countFieldText, later.countFieldText);
  take(clearNewSetField, later.clearNewSetField);
  take(oneCell, later.oneCell);
  take(storedGlyph, later.storedGlyph);
  take(selection, later.selection);
  take(copyIndicatorOn, later.copyIndicatorOn);
  take(documentFile, later.documentFile);
  for (auto [mine, theirs] : {std::pair{&clearCountField, later.clearCountField},
                              {&enableCountField, later.enableCountField},
                              {&newSetFields, later.newSetFields},
                              {&closeNewSet, later.closeNewSet},
                              {&modeLine, later.modeLine},
                              {&grid, later.grid},
                              {&cells, later.cells},
                              {&handCursor, later.handCursor},
                              {&focusKeySink, later.focusKeySink},
                              {&browse, later.browse},
                              {&table, later.table},
                              {&thumbnails, later.thumbnails},
                              {&toolFrames, later.toolFrames},
                              {&enableEditing, later.enableEditing},
                              {&enableMainWindow, later.enableMainWindow},
                              {&loadFileName, later.loadFileName},
                              {&browseThumbnails, later.browseThumbnails},
                              {&document, later.document}})
    *mine = *mine || theirs;
  return *this;
}
