#pragma once
// Filling a glyph set from an installed font. Needs a QGuiApplication but no
// widget, so the converter can use it as well as the windows.

#include <QFont>
#include <QImage>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "fill_options.h"
#include "model/font.h"

// The toolkit font for a chosen font: no fallback to other faces for missing
// characters and no smoothing, so every pixel is either ink or white. The
// pixel size wins over the point size when it is set.
QFont FontOf(const ChosenFont& chosen);
// What the font dialog's answer records; colour and character set keep their
// defaults, since a QFont carries neither.
ChosenFont ChosenFontOf(const QFont& font);

// True when the character code `code` stands for in `page` draws nothing
// with this font: control codes, codes of no character (Windows-1251's
// 0x98), and characters the face itself lacks (drawing those would show a
// missing-glyph box).
bool DrawsNothing(const QFont& font, int code, CodePage page = CodePage::Windows1251);

// The character of code `code` drawn in black on a white 128 x 128 image, the
// top left corner of its text cell at (0, 0). White only when DrawsNothing.
// The image is at 96 dots per inch, whatever the screen is.
QImage RenderCharacter(const QFont& font, int code, CodePage page = CodePage::Windows1251);

// The characters of `chars` that the font has, and the control characters
// (which draw nothing in any font), in their order.
std::vector<char32_t> CharactersInFont(const ChosenFont& chosen, std::span<const char32_t> chars);

// For every code 0..255 in turn (every glyph of a Unicode set, whose
// characters the font lacks first leave the set): renders the character it
// stands for in the set's code page with chosenFont and puts the X
// by Y block of pixels that starts at the top left corner of its ink into
// glyph `code` of set (all dots 0 when there is no ink). Ink is any pixel
// that is not white, so the characters are drawn in black whatever
// chosenFont.colour says
// (a white choice would otherwise leave every glyph empty). Only the X by Y
// regions change; pixels beyond the raster count as white. A code that
// stands for a character the font draws nothing for (DrawsNothing) becomes
// absent (Font::Absent), every other present. progress(code)
// runs just before code `code` is rendered.
FillReport RenderFontIntoGlyphSet(Font& set, ChosenFont& chosenFont,
                                  const std::function<void(int code)>& progress = {});

// The same with the placement of `options`; the default options give the
// fill above. Baseline: raster row ascent - 1 (the foot of a letter without
// a descender) goes to cell row Y - 1 - descent, the descent at most Y - 1,
// for every glyph alike; ink above row 0 or below row Y - 1 is cut. Centre:
// the ink's left column goes to column floor((X - ink width) / 2). With
// fitSize the font is drawn at the largest pixel size 1..128 at which
// ascent + descent <= Y and no glyph 0..KS-1 has ink wider than X (1 when
// none does), written into chosenFont.pixelSize, so that a later fill with the
// same options gives the same set; progress then runs as each glyph is
// stored, after the size is found.
FillReport RenderFontIntoGlyphSet(Font& set, ChosenFont& chosenFont, const FillOptions& options,
                                  const std::function<void(int code)>& progress = {});
