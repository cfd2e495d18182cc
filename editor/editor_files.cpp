// Loading, saving, importing and exporting.
#include <sys/stat.h>

#include <QCoreApplication>
#include <algorithm>
#include <utility>
#include <vector>

#include "editor.h"
#include "flash_note.h"
#include "font_import.h"
#include "formats/bdf.h"
#include "formats/c_array.h"
#include "formats/gfx.h"
#include "formats/hex_file.h"
#include "formats/set_file.h"
#include "formats/table.h"
#include "io/file_io.h"
#include "text/reader_text.h"

namespace {

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Asked of the bytes: a name that is not UTF-8 would not survive a QString.
// A link counts, even a dangling one: replacing it is still a replacement.
bool NameExists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// Appends `extension` to a chosen name that does not end in `ending`, then
// asks before an existing file of that name is replaced: false when the
// user will not. The dialogs leave the question to this, so that it is put
// once, about the file that is written.
bool CompleteSaveName(Platform& platform, std::string& path, const std::string& extension,
                      const std::string& ending) {
  if (!EndsWith(path, ending)) path += extension;
  return !NameExists(path) || platform.ConfirmReplace(path);
}

// "myfont" of ".../myfont.sam" or "myfont.pcf.gz": the name a file made
// from the set is proposed under.
std::string StemOfFileName(std::string name) {
  name = name.substr(name.rfind('/') + 1);
  if (EndsWith(name, ".gz")) name.resize(name.size() - 3);
  if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

// The writer the exported files name.
constexpr const char* kEditorName = "rastrion";

// The page that keeps the most of a Unicode set's characters, the first in
// the list on a tie.
CodePage PageKeepingMost(const Font& font, const std::vector<CodePage>& pages) {
  CodePage best = pages.front();
  int bestKept = -1;
  for (CodePage page : pages) {
    const CodeLookup lookup(page);
    int kept = 0;
    for (char32_t character : font.Chars)
      if (lookup.Of(character)) ++kept;
    if (kept > bestKept) {
      best = page;
      bestKept = kept;
    }
  }
  return best;
}

}  // namespace

bool Editor::ChooseLoadFile(const std::string& filter, Change& change) {
  auto path = m_platform.OpenFile(filter);
  m_ws.files.LoadFileName = path.value_or(std::string());
  if (!path) return false;
  TakeLoadFile(*path, change);
  return true;
}

void Editor::TakeLoadFile(const std::string& path, Change& change) {
  m_ws.files.LoadFileName = path;
  // Shown at once, before any question or message about the file.
  Change shown;
  shown.fileChosen = true;
  Publish(shown);
  change.fileChosen = true;
}

Change Editor::LoadedNow() {
  Change change;
  ClearShapeRaster();
  ChooseToolNow(Tool::Point);
  ShowNumbersInPanel();
  m_setAvailable = true;
  EndCopy();
  // The grid shows the current glyph of the set now in force: the old
  // set's dots left there would be stored over the new one's.
  m_ws.LoadGlyph(m_ws.edit.CurrentGlyph);
  m_ws.view.ModeName = ComposeModeName(m_ws.font);
  change.loaded = true;
  change.documentFile = m_ws.files.LoadFileName;
  return change;
}

Change Editor::LoadSet() {
  if (!MayDiscardWork()) return {};
  return Run(tr("Загрузка набора"), [&] {
    Change change;
    // Off even when the dialog is cancelled: a later change of KS must not
    // render the font over a set the user meant to replace.
    m_ws.source.FromSystemFont = false;
    if (!ChooseLoadFile(".sam|*.sam", change)) return change;
    return LoadSetNow(change);
  });
}

Change Editor::LoadSetFrom(const std::string& path) {
  if (!MayDiscardWork()) return {};
  return Run(tr("Загрузка набора"), [&] {
    Change change;
    m_ws.source.FromSystemFont = false;
    TakeLoadFile(path, change);
    return LoadSetNow(change);
  });
}

Change Editor::LoadSetNow(Change change) {
  // The file is read and the question put before any view is reset, so a
  // refused file leaves the set and its pictures exactly as they were.
  FileReadResult file = ReadWholeFile(m_ws.files.LoadFileName);
  if (!file.ok) {
    m_platform.ShowError(file.error);
    return change;
  }
  // Without a set there is no format for the file to differ from.
  ConfirmFormatMismatch confirm;
  if (m_setAvailable)
    confirm = [this](int fileX, int fileY) {
      return m_platform.ConfirmFormatMismatch(fileX, fileY);
    };
  ReadResult result = ReadSetFile(m_ws.font, file.bytes, confirm);
  if (result.status != ReadStatus::Loaded && result.status != ReadStatus::Declined) {
    m_platform.ShowError(m_ws.files.LoadFileName + ": " + result.message);
    return change;
  }
  if (result.loaded()) {
    m_ws.source.Names = {};
    change |= LoadedNow();
    m_setFilePath = m_ws.files.LoadFileName;
    return change;
  }
  // Declined: the set stays, its views start over.
  ClearShapeRaster();
  ChooseToolNow(Tool::Point);
  EndCopy();
  m_setAvailable = true;
  m_ws.view.ModeName = ComposeModeName(m_ws.font);
  change.loadDeclined = true;
  return change;
}

Change Editor::LoadHex() {
  if (!MayDiscardWork()) return {};
  return Run(tr("Загрузка HEX"), [&] {
    Change change;
    if (!ChooseLoadFile(".heh;*heb|*.heh;*heb", change)) return change;
    return LoadHexNow(change);
  });
}

Change Editor::LoadHexFrom(const std::string& path) {
  if (!MayDiscardWork()) return {};
  return Run(tr("Загрузка HEX"), [&] {
    Change change;
    TakeLoadFile(path, change);
    return LoadHexNow(change);
  });
}

Change Editor::LoadHexNow(Change change) {
  // The kind is decided once, from the name, so that gathering the bytes
  // and placing them can never disagree about it.
  std::optional<HexKind> kind = HexKindOfFileName(m_ws.files.LoadFileName);
  if (!kind) {
    // In pieces: the name is bytes and must reach the message unchanged.
    m_platform.ShowError(
        QCoreApplication::translate("Editor", "Файл ").toStdString() + m_ws.files.LoadFileName +
        QCoreApplication::translate(
            "Editor", ": вид HEX-файла определяется окончанием имени, «heh» или «heb»")
            .toStdString());
    return change;
  }
  FileReadResult file = ReadWholeFile(m_ws.files.LoadFileName);
  if (!file.ok) {
    m_platform.ShowError(file.error);
    return change;
  }
  ReadResult result = ReadHexFile(m_ws.font, file.bytes, *kind, m_ws.source.HexFileLetters);
  if (result.status == ReadStatus::NotHex) return change;
  if (!result.loaded()) {
    m_platform.ShowError(m_ws.files.LoadFileName + ": " + result.message);
    return change;
  }
  m_ws.source.Names = {};
  change |= LoadedNow();
  m_setFilePath.clear();
  return change;
}

Change Editor::SaveNow(const std::string& extension, const std::string& presetName,
                       const std::function<std::string(const Font&)>& write) {
  auto path = m_platform.SaveFile(extension + "|*" + extension, presetName);
  if (!path) {
    m_ws.files.SaveFileName.clear();
    return {};
  }
  m_ws.files.SaveFileName = *path;
  // A set file's name needs only to end in "sam", as the open filter has it.
  const std::string ending = extension == ".sam" ? "sam" : extension;
  if (!CompleteSaveName(m_platform, m_ws.files.SaveFileName, extension, ending)) return {};
  if (auto error = SaveFileSafely(m_ws.files.SaveFileName, write(m_ws.font))) {
    m_platform.ShowError(*error);
    return {};
  }
  Change change;
  change.documentFile = m_ws.files.SaveFileName;
  return change;
}

Change Editor::SaveSet() {
  return Run([&] {
    // A set from a file is proposed under that file's name.
    std::string proposed = SizeName(m_ws.font) + "_.sam";
    if (!m_setFilePath.empty())
      proposed = m_setFilePath.substr(m_setFilePath.rfind('/') + 1);
    else if (!m_documentFileName.empty())
      proposed = StemOfFileName(m_documentFileName) + ".sam";
    Change change = SaveNow(".sam", proposed, [](const Font& font) { return WriteSetFile(font); });
    if (change.documentFile) m_setFilePath = *change.documentFile;
    return change;
  });
}

Change Editor::SaveSetInPlace() {
  if (m_setFilePath.empty()) return SaveSet();
  return Run([&] {
    if (auto error = SaveFileSafely(m_setFilePath, WriteSetFile(m_ws.font))) {
      m_platform.ShowError(*error);
      return Change{};
    }
    m_ws.files.SaveFileName = m_setFilePath;
    Change change;
    change.documentFile = m_setFilePath;
    return change;
  });
}

std::optional<CodePage> Editor::ProposedExportPage(const FormatRow& row) const {
  // The C array, which has no check, keeps a Unicode set's table of characters instead.
  if (!m_ws.font.IsUnicode() || !row.throughPage || !row.unfit) return std::nullopt;
  if (m_exportPage) return m_exportPage;
  return PageKeepingMost(m_ws.font, SingleBytePages());
}

bool Editor::AskExportPage(const FormatRow& row, const std::string& format,
                           OutputOptions& options) {
  const std::optional<CodePage> proposed = ProposedExportPage(row);
  if (!proposed) return true;
  options.page = m_platform.ChooseExportPage(format, SingleBytePages(), *proposed);
  if (!options.page) return false;
  m_exportPage = options.page;
  return true;
}

Change Editor::SaveHex() {
  return Run([&] {
    const std::string extension = std::string(".") + HexKindText(m_ws.font.Layout.hexKind);
    const FormatRow& row = *OutputFormatOfName(extension);
    OutputOptions options;
    if (!AskExportPage(row, "HEX", options)) return Change{};
    if (const std::string reason = row.unfit ? row.unfit(m_ws.font, options) : "";
        !reason.empty()) {
      m_platform.ShowError(AsSentence(reason));
      return Change{};
    }
    const Change change =
        SaveNow(extension,
                SizeName(m_ws.font) + "_" + LayoutLetters(m_ws.font.Layout) + "_HEX_" + extension,
                [&](const Font& font) {
                  return options.page ? row.write(font, options) : WriteHexFile(font);
                });
    if (const std::string note = PageNote(row, m_ws.font, options);
        change.documentFile && !note.empty())
      m_platform.ShowMessage(AsSentence(note));
    return change;
  });
}

Change Editor::ImportFont() {
  if (!MayDiscardWork()) return {};
  std::string notes;
  const Change result = Run(tr("Импорт шрифта"), [&] {
    Change change;
    const std::optional<std::string> path =
        m_platform.OpenFile(tr("Растровые шрифты").toStdString() + "|" + ImportPatterns() + ";" +
                            PicturePatterns());
    if (!path) return change;
    ImportCodes codes{m_ws.font.Codes};
    // A firmware font in C (a GFX header, our C array) keeps its own codes,
    // as a picture keeps those of its cells.
    const FormatRow* row = InputFormatOfName(*path);
    const bool picture = IsPictureName(*path);
    const bool firmware = picture || (row && row->readFont);
    FontImport font;
    if (picture) {
      std::optional<FontImport> sheet = ReadPictureSheet(*path);
      if (!sheet) return change;
      font = std::move(*sheet);
    } else if (firmware) {
      std::optional<FontImport> read = ReadCFontFile(*path, *row);
      if (!read) return change;
      font = std::move(*read);
    } else {
      font = ImportFontFile(*path, std::nullopt, codes);
    }
    // Asked only of a font that can be taken at all, and only when there is a choice.
    if (!firmware && font.accepted && font.fittingStrikeCells.size() > 1) {
      const std::optional<int> size = m_platform.ChooseFontSize(font.fittingStrikeCells);
      if (!size) return change;
      if (*size != font.strikeSize) font = ImportFontFile(*path, *size, codes);
    }
    // A font in Unicode of characters the set's page lacks may become a
    // Unicode set of all of them; one that the page holds is taken as ever.
    // A font that places nothing in the set's page is offered the same.
    const bool offered = !firmware && (font.accepted || !font.nothingPlaced.empty());
    if (offered && !font.fontPage && font.charactersLeftOut > 0 &&
        codes.page != CodePage::Unicode) {
      const Platform::ImportPage page = m_platform.AskImportCodePage(CodePage::Unicode, codes.page);
      if (page == Platform::ImportPage::Cancel) return change;
      if (page == Platform::ImportPage::Font) {
        codes.page = CodePage::Unicode;
        font = ImportFontFile(*path, font.strikeSize, codes);
      }
    } else if (offered && font.fontPage && *font.fontPage != CodePage::None &&
               *font.fontPage != codes.page) {
      const Platform::ImportPage page = m_platform.AskImportCodePage(*font.fontPage, codes.page);
      if (page == Platform::ImportPage::Cancel) return change;
      if (page == Platform::ImportPage::Font) {
        codes.fontsOwn = true;
        font = ImportFontFile(*path, font.strikeSize, codes);
      }
    }
    if (!font.accepted) {
      // The converter's way out is no entry here: the question above was.
      m_platform.ShowError(font.nothingPlaced.empty() ? font.message
                                                      : *path + ": " + font.nothingPlaced);
      return change;
    }
    ApplyFontImport(m_ws.font, font);
    // As after a set load: a later change of KS must not render the
    // system font over the imported glyphs.
    m_ws.source.FromSystemFont = false;
    m_ws.source.Names = font.names;
    m_ws.files.LoadFileName = *path;
    change.fileChosen = true;
    change |= LoadedNow();
    m_setFilePath.clear();
    notes = FontImportNotes(font);
    return change;
  });
  // After the command, so that the set is on the screen while the notes are read.
  if (!notes.empty()) m_platform.ShowMessage(AsSentence(notes));
  return result;
}

Change Editor::ExportFont() {
  return Run([&] {
    // The formats of the one table that the export dialog offers, in its order.
    std::vector<const FormatRow*> kinds;
    for (const FormatRow& row : Formats())
      if (row.shownName != nullptr) kinds.push_back(&row);
    const int kKinds = static_cast<int>(kinds.size());
    std::vector<std::string> filters;
    for (const FormatRow* kind : kinds)
      filters.push_back(QCoreApplication::translate("Editor", kind->shownName).toStdString() +
                        "|*" + kind->extension);
    const int offered = std::clamp(m_exportKind, 0, kKinds - 1);
    const std::string stem =
        m_documentFileName.empty() ? SizeName(m_ws.font) + "_" : StemOfFileName(m_documentFileName);
    // The set as the filter's kind writes it whole with its default options,
    // through the page the page question would propose.
    const auto flashNote = [&](int filter) {
      const FormatRow& kind = *kinds[filter];
      OutputOptions options;
      options.name = CIdentifierOfFileName(stem + kind.extension);
      options.program = kEditorName;
      options.fontNames = m_ws.source.Names;
      options.page = ProposedExportPage(kind);
      return FlashNote(kind, m_ws.font, options);
    };
    const std::optional<Platform::SaveChoice> choice =
        m_platform.SaveFileChoice(filters, offered, stem + kinds[offered]->extension, flashNote);
    if (!choice || choice->filter < 0 || choice->filter >= kKinds) {
      m_ws.files.SaveFileName.clear();
      return Change{};
    }
    // A name typed with another offered extension says the kind, whatever
    // the filter: the first kind with that extension.
    int chosen = choice->filter;
    if (!EndsWith(choice->path, kinds[chosen]->extension))
      for (int k = kKinds - 1; k >= 0; --k)
        if (EndsWith(choice->path, kinds[k]->extension)) chosen = k;
    m_exportKind = chosen;
    const FormatRow& kind = *kinds[chosen];
    OutputOptions options;
    if (!AskExportPage(kind, QCoreApplication::translate("Editor", kind.shownName).toStdString(),
                       options))
      return Change{};
    if (kind.unfit)
      if (const std::string reason = kind.unfit(m_ws.font, options); !reason.empty()) {
        m_platform.ShowError(AsSentence(reason));
        return Change{};
      }
    // Proposed as last chosen, within this set; the whole set writes what
    // an export without a range writes.
    // A Unicode set's glyphs have no codes to choose a range of.
    std::optional<CodeRange> range;
    if (kind.takes.range && !m_ws.font.IsUnicode()) {
      const CodeRange whole = WholeSet(m_ws.font);
      CodeRange proposed = m_exportRange.value_or(whole);
      proposed.last = std::min(proposed.last, whole.last);
      proposed.first = std::min(proposed.first, proposed.last);
      range = m_platform.ChooseCodeRange(proposed, m_ws.font.KS);
      if (!range || range->first < 0 || range->first > range->last || range->last > whole.last)
        return Change{};
      m_exportRange = *range == whole ? std::nullopt : range;
      if (*range == whole) range.reset();
    }
    m_ws.files.SaveFileName = choice->path;
    if (!CompleteSaveName(m_platform, m_ws.files.SaveFileName, kind.extension, kind.extension))
      return Change{};
    // The converter names the font or array after its output file the same way.
    // A C source comes with its header; a file that name hits is replaced
    // only when the user agrees, before anything is written.
    const std::string companion = CompanionPath(m_ws.files.SaveFileName, kind);
    if (!companion.empty() && NameExists(companion) && !m_platform.ConfirmReplace(companion))
      return Change{};
    options.name = CIdentifierOfFileName(m_ws.files.SaveFileName);
    options.program = kEditorName;
    options.range = range;
    options.fontNames = m_ws.source.Names;
    // The source and its header replace the old pair together or not at all.
    std::vector<FileToSave> files{{m_ws.files.SaveFileName, kind.write(m_ws.font, options)}};
    if (!companion.empty()) files.push_back({companion, kind.writeCompanion(m_ws.font, options)});
    if (auto error = SaveFilesSafely(files))
      m_platform.ShowError(*error);
    else if (const std::string note = PageNote(kind, m_ws.font, options); !note.empty())
      m_platform.ShowMessage(AsSentence(note));
    return Change{};
  });
}

void Editor::SavePicture(const std::string& pngBytes, const std::string& presetName) {
  // No bytes would make an empty file that no viewer opens.
  if (pngBytes.empty()) {
    m_platform.ShowError(tr("Картинку не удалось закодировать в PNG").toStdString());
    return;
  }
  std::optional<std::string> path = m_platform.SaveFile(".png|*.png", presetName);
  if (!path) return;
  if (!CompleteSaveName(m_platform, *path, ".png", ".png")) return;
  if (auto error = SaveFileSafely(*path, pngBytes)) m_platform.ShowError(*error);
}

void Editor::ShowHexLetters() {
  const auto& letters = m_ws.source.HexFileLetters;
  m_platform.ShowMessage(letters[0] + "  " + letters[1] + "  " + letters[2]);
}
