// A new set, empty or filled from a system font or a font file.
#include "editor.h"
#include "font_file.h"
#include "font_render.h"
#include "glyph_ops.h"
#include "io/file_io.h"
#include "text/char_list.h"
#include "text/reader_text.h"

namespace {

// The chosen font before any choice: the substitute of "MS Sans Serif",
// 8 points, regular.
ChosenFont InitialFont() {
  ChosenFont font;
  font.face = "Liberation Sans";
  font.pointSize = 8;
  font.pixelSize = 0;
  return font;
}

// A Unicode set's third field: its characters, as "U+0020-U+007E,U+0400",
// ranges or text; the refusal of an empty, bad or too long list.
std::optional<NewSetRefusal> CheckCharsField(const std::string& list,
                                             std::vector<char32_t>& chars) {
  if (list.empty())
    return NewSetRefusal{
        2, true,
        Editor::tr("Введите символы набора: U+0020-U+007E, U+0400 или текст").toStdString()};
  CharListResult parsed = ParseCharList(list);
  if (!parsed.error.empty()) return NewSetRefusal{2, false, parsed.error};
  if (parsed.chars.empty() || parsed.chars.size() > static_cast<size_t>(kMaxUnicodeGlyphs))
    return NewSetRefusal{2, false,
                         Editor::tr("В наборе Unicode от 1 до 65536 символов, в списке %1")
                             .arg(parsed.chars.size())
                             .toStdString()};
  chars = std::move(parsed.chars);
  return std::nullopt;
}

// The font dialog's size in pixels, at the 96 dots per inch an installed
// font is drawn at, so that a file gives the size the same choice would.
int FilePixelSize(const ChosenFont& chosen) {
  return chosen.pixelSize > 0 ? chosen.pixelSize : (chosen.pointSize * 96 + 36) / 72;
}

// The chosen font file, read and opened; the refusal names the file.
OpenedFontFile OpenChosenFile(const ChosenFont& chosen) {
  FileReadResult read = ReadWholeFile(chosen.file);
  if (!read.ok) return {nullptr, read.error};
  OpenedFontFile opened = OpenFontFile(std::move(read.bytes), 0, FilePixelSize(chosen));
  if (!opened.font) opened.error = chosen.file + ": " + opened.error;
  return opened;
}

}  // namespace

Change Editor::NewSet(const std::string& x, const std::string& y, const std::string& count,
                      bool withFont, const NewSetForm& form) {
  // A Unicode set takes a list of characters where another takes the count.
  const bool unicode = m_ws.font.IsUnicode();
  std::vector<char32_t> chars;
  auto check = [&]() -> std::optional<NewSetRefusal> {
    if (!unicode) return CheckNewSetFields(x, y, count);
    if (auto refusal = CheckNewSetFields(x, y, std::to_string(kMaxGlyphs))) return refusal;
    return CheckCharsField(count, chars);
  };
  // A refused field replaces nothing: its message comes without the question.
  if (!check() && !MayDiscardWork()) return {};
  return Run(tr("Новый набор"), [&] {
    Change change;
    if (const auto refusal = check()) {
      if (!refusal->empty && form.clearField) form.clearField(refusal->field);
      m_platform.ShowMessage(refusal->message);
      return change;
    }
    if (withFont) {
      const ChosenFont initial =
          m_ws.source.Chosen.face.empty() ? InitialFont() : m_ws.source.Chosen;
      const std::optional<ChosenFont> chosen = m_platform.ChooseFont(initial);
      if (!chosen) return change;
      // A file that is no font leaves the set as it was.
      OpenedFontFile file;
      if (!chosen->file.empty()) {
        file = OpenChosenFile(*chosen);
        if (!file.font) {
          m_platform.ShowError(file.error);
          return change;
        }
      }
      // The characters the font lacks leave the set; none left is no set.
      if (unicode && (file.font ? file.font->CharactersInFont(chars)
                                : CharactersInFont(*chosen, chars))
                         .empty()) {
        m_platform.ShowMessage(tr("В шрифте нет ни одного символа списка").toStdString());
        return change;
      }
      m_ws.source.Chosen = *chosen;
    } else {
      m_ws.font.ClearGlyphSet();
    }
    m_ws.font.Metrics = {};
    m_ws.font.Absent.reset();
    m_ws.source.FromSystemFont = withFont;
    m_ws.source.Names = {};
    m_ws.font.X = *ParseDecimal(x);
    m_ws.font.Y = *ParseDecimal(y);
    if (unicode)
      m_ws.font.MakeUnicode(std::move(chars));
    else
      m_ws.font.KS = *ParseDecimal(count);
    m_ws.view.ModeName = ComposeModeName(m_ws.font);
    for (DotMatrix& glyph : m_ws.font.GlyphSet) ClearDots(glyph, m_ws.font.X, m_ws.font.Y);
    m_ws.edit.EditMatrix = DotMatrix{};
    m_ws.tool.OverlayMatrix = DotMatrix{};
    m_ws.panel = PanelTexts{x, y, unicode ? std::to_string(m_ws.font.KS) : count};
    ClearShapeRaster();
    ChooseToolNow(Tool::Point);
    m_setAvailable = true;
    change.newSet = true;
    change.documentFile = std::string();
    m_setFilePath.clear();
    if (m_ws.source.FromSystemFont) {
      // The window goes before the fill starts, as the fill takes a while.
      if (form.close) form.close();
      change |= FillFromFontNow();
      // A Unicode set has lost the characters the font lacks.
      if (unicode) {
        m_ws.view.ModeName = ComposeModeName(m_ws.font);
        m_ws.panel = PanelTexts{x, y, std::to_string(m_ws.font.KS)};
      }
      // The grid shows the current glyph as the font drew it.
      m_ws.LoadGlyph(m_ws.edit.CurrentGlyph);
    }
    return change;
  });
}

Change Editor::FillFromFontNow() {
  ChosenFont& chosen = m_ws.source.Chosen;
  FillReport report;
  if (chosen.file.empty()) {
    report = RenderFontIntoGlyphSet(m_ws.font, chosen, m_fillOptions, fontProgress);
  } else {
    // A file gone since the set was made leaves the glyphs as they are.
    const OpenedFontFile file = OpenChosenFile(chosen);
    if (!file.font) {
      m_platform.ShowError(file.error);
      return {};
    }
    report = FillGlyphSet(m_ws.font, *file.font, FilePixelSize(chosen), m_fillOptions,
                          fontProgress);
    // As the installed font's fill keeps it: a later fill draws at the same size.
    if (m_fillOptions.fitSize) chosen.pixelSize = report.pixelSize;
  }
  if (std::string notes = FillNotes(m_fillOptions, report); !notes.empty())
    m_fillNote = std::move(notes);
  EndCopy();
  Change change;
  change.filled = true;
  return change;
}

Change Editor::FillFromFont() {
  return Run(tr("Заполнение из шрифта"), [&] { return FillFromFontNow(); });
}

Change Editor::CancelNewSet() {
  return Run([&] {
    // The blank start set is no work of the user's: nothing to save until it changes.
    if (!m_setAvailable) m_fileContent = StoredSet::Of(m_ws.font);
    m_setAvailable = true;
    return Change{};
  });
}
