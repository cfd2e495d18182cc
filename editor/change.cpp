// Folding the report of a command run within another into the outer one.
#include "change.h"

#include <utility>

Change& Change::operator|=(const Change& later) {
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
                              {&layoutSwitches, later.layoutSwitches},
                              {&layoutPreview, later.layoutPreview},
                              {&layoutFrame, later.layoutFrame},
                              {&hexKind, later.hexKind},
                              {&browseThumbnails, later.browseThumbnails},
                              {&document, later.document}})
    *mine = *mine || theirs;
  return *this;
}
