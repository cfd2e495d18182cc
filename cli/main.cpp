// rastrion-convert: the editor's file formats and font rendering for build
// pipelines, without a window.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "bitmap_module.h"
#include "char_lists.h"
#include "check_text.h"
#include "command_line.h"
#include "error_line.h"
#include "flash/flash_size.h"
#include "font_file_module.h"
#include "font_module.h"
#include "formats/c_array.h"
#include "formats/set_file.h"
#include "formats/table.h"
#include "io/file_io.h"
#include "model/font.h"
#include "model/glyph_transform.h"
#include "own_readers.h"
#include "picture_import.h"
#include "preview.h"
#include "text/char_list.h"
#include "text/language.h"

namespace {

// A full disk or a closed descriptor is no success: what was printed is
// flushed and checked.
int OutputWritten(int failure = kExitFileError) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return kExitDone;
  return Fail(failure, InLanguage("не удалось записать в стандартный вывод: ",
                                  "cannot write to standard output: ") +
                           SystemReason(errno));
}

// The error, or nothing when the set was loaded; names is what a font file
// names itself.
std::optional<std::string> LoadSet(const std::string& path, Font& set,
                                   std::optional<int> strikePixels, ImportCodes codes,
                                   const CFontOptions& cOptions, FontNames& names,
                                   const std::optional<SheetOptions>& sheet) {
  const FileReadResult file = ReadWholeFile(path);
  if (!file.ok) return file.error;
  // The command line has taken only names that a row reads.
  const FormatRow& row = *InputFormatOfName(path);
  // The command line has given a picture input its grid.
  if (row.sheet) {
    const FontImport picture = ImportPictureSheet(file.bytes, path, *sheet);
    if (!picture.accepted) return picture.message;
    ApplyFontImport(set, picture);
    return std::nullopt;
  }
  if (row.imported) {
    // BDF, PCF, PSF, .hex and Windows fonts, gzip-compressed or not, are read
    // here; only what needs FreeType (OTB) loads the module.
    if (std::optional<FontImport> own =
            ImportWithOwnReaders(file.bytes, path, strikePixels, codes)) {
      if (!own->accepted) return own->message;
      ApplyFontImport(set, *own);
      names = own->names;
      if (const std::string notes = FontImportNotes(*own); !notes.empty())
        std::fprintf(stderr, "rastrion-convert: %s: %s\n", path.c_str(), notes.c_str());
      return std::nullopt;
    }
    const BitmapModuleResult font = ImportFontThroughModule(file.bytes, path, strikePixels, codes);
    if (!font.import.accepted) return font.import.message;
    ApplyFontImport(set, font.import);
    names = font.import.names;
    if (!font.notes.empty())
      std::fprintf(stderr, "rastrion-convert: %s: %s\n", path.c_str(), font.notes.c_str());
    return std::nullopt;
  }
  // A firmware font in C keeps its codes: it is read in the converter itself.
  // A u8g2 font's glyphs stand for characters: they go through a page given.
  if (row.readFont) {
    const FontImport font = row.readFont(file.bytes, cOptions);
    if (!font.accepted) return path + ": " + font.message;
    ApplyFontImport(set, font);
    if (const std::string notes = FontImportNotes(font); !notes.empty())
      std::fprintf(stderr, "rastrion-convert: %s: %s\n", path.c_str(), notes.c_str());
    return std::nullopt;
  }
  const ReadResult result = row.readSet(set, file.bytes);
  if (result.loaded()) return std::nullopt;
  return path + ": " + (result.message.empty() ? std::string("refused") : result.message);
}

OutputOptions OutputOptionsOf(const ConvertRequest& request, const std::string& output,
                              const FontNames& names) {
  OutputOptions options;
  // What a Unicode set's formats indexed by a byte go through; the page of
  // any other set is its own.
  options.page = request.codePage;
  options.name = request.arrayName.value_or(CIdentifierOfFileName(output));
  options.fontNames = names;
  // A name the user gives wins over the font's family.
  if (request.arrayName) options.fontNames.family.clear();
  options.utf8Comments = request.utf8Comments;
  options.codes = request.codes;
  options.range = request.range;
  options.setCodes = request.setCodes;
  options.lvglVersion = request.lvglVersion;
  return options;
}

// The page of --codepage for a Unicode set, which keeps its characters:
// one of a byte, for an output indexed by a byte (or the table of --sizes).
std::string UnicodePageError(const ConvertRequest& request, CodePage page) {
  if (page == CodePage::Unicode) return {};
  if (page == CodePage::None)
    return "--codepage none: the set is a Unicode set; name a page with characters to write "
           "it through (--codepage list)";
  if (request.sizes || std::any_of(request.outputRows.begin(), request.outputRows.end(),
                                   [](const FormatRow* row) { return row->throughPage; }))
    return {};
  std::vector<std::string> formats;
  for (const FormatRow& row : Formats())
    if (row.throughPage && std::find(formats.begin(), formats.end(), row.name) == formats.end())
      formats.emplace_back(row.name);
  return "--codepage: the set is a Unicode set, which this output keeps whole; a code page goes "
         "with an output indexed by a byte only (" +
         ListInWords(formats) + ")";
}

int Run(const ConvertRequest& request) {
  // A check keeps 1 for its finding alone: any failure is 2, as grep has it.
  const int fileError = request.checkTexts.empty() ? kExitFileError : kExitCheckFailed;
  Font set;
  // A font is rendered in the page's characters.
  if (request.codePage) set.Codes = *request.codePage;
  std::vector<char32_t> chars = request.chars;
  if (request.charsFrom)
    if (const std::optional<std::string> error = ReadCharsFrom(*request.charsFrom, chars))
      return Fail(fileError, *error);
  const ImportCodes codes{request.codePage.value_or(CodePage::Windows1251), request.fontsOwnPage,
                          chars};
  std::optional<FontRequest> font = request.font;
  if (font) font->chars = chars;
  FontNames names;
  const std::optional<std::string> loadError =
      font
          ? (font->file.empty() ? RenderSetThroughModule(*font, set)
                                : FillSetThroughModule(*font, set))
          : LoadSet(request.input, set, request.strikePixels, codes,
                    {request.codePage, request.threshold,
                     request.codePage || request.fontsOwnPage || !chars.empty() ? &codes : nullptr},
                    names, request.sheet);
  if (loadError) return Fail(fileError, *loadError);
  if (!font && request.codePage == CodePage::Unicode && !set.IsUnicode())
    return Fail(kExitUsage,
                "--codepage unicode: " + request.input +
                    " is a font of codes, which has no characters to key its glyphs by");
  // A set or HEX file is relabelled; an import has placed its glyphs through
  // the page, and a font of no character set has made it none.
  const bool imported = !request.font && InputFormatOfName(request.input)->imported;
  // A Unicode set stays whole: the page is for its outputs indexed by a byte.
  if (set.IsUnicode() && request.codePage) {
    if (std::string error = UnicodePageError(request, *request.codePage); !error.empty())
      return Fail(kExitUsage, error);
  } else if (request.codePage && !imported) {
    set.Codes = *request.codePage;
  }

  if (request.layout) {
    set.Layout.orientation = request.layout->orientation;
    set.Layout.byteOrder = request.layout->byteOrder;
    set.Layout.bitOrder = request.layout->bitOrder;
  }

  // The panel's mounting, before anything is written or checked against the set.
  if (request.quarterTurns != 0 && !TurnSet(set, request.quarterTurns))
    return Fail(kExitUsage, "--rotate: the set of " + std::to_string(set.X) + " by " +
                                std::to_string(set.Y) + " dots turned would be beyond " +
                                std::to_string(kMaxDots) + " by " + std::to_string(kMaxDots));

  // Checked before the output is written, so that a refused text leaves no file.
  PreviewCodes preview;
  if (request.preview) {
    preview = PreviewCodesOf(*request.preview, set);
    if (!preview.error.empty()) return Fail(kExitUsage, "--preview: " + preview.error);
  }

  // A Unicode set's glyphs stand for characters, not for codes to count a range in.
  if (request.range && set.IsUnicode())
    return Fail(kExitUsage,
                "--range: the set is a Unicode set, which is written whole; leave --range out");
  if (request.range && request.range->last >= set.KS)
    return Fail(kExitUsage, "--range: code " + std::to_string(request.range->last) +
                                " is beyond the set's " + std::to_string(set.KS) + " glyphs");
  // A format that cannot take the set is told before any file is written.
  for (size_t i = 0; i < request.outputs.size(); ++i)
    if (const FormatRow& row = *request.outputRows[i]; row.unfit)
      if (const std::string reason =
              row.unfit(set, OutputOptionsOf(request, request.outputs[i], names));
          !reason.empty())
        return Fail(kExitUsage, request.outputs[i] + ": " + reason);
  // In the order given; a failure stops there, and what was written before
  // it stays, each file complete.
  for (size_t i = 0; i < request.outputs.size(); ++i) {
    const std::string& output = request.outputs[i];
    const FormatRow& row = *request.outputRows[i];
    const OutputOptions options = OutputOptionsOf(request, output, names);
    if (const std::string note = PageNote(row, set, options); !note.empty())
      std::fprintf(stderr, "rastrion-convert: %s: %s\n", output.c_str(), note.c_str());
    // A C source comes with its header: the two replace the old pair together or not at all.
    // Moved in, not listed: a list's elements are copied, and a set file of
    // 256 glyphs of 32 by 32 is 280 KB.
    std::vector<FileToSave> files;
    files.push_back({output, row.write(set, options)});
    if (row.writeCompanion)
      files.push_back({CompanionPath(output, row), row.writeCompanion(set, options)});
    if (const std::optional<std::string> error = SaveFilesSafely(files))
      return Fail(fileError, *error);
  }

  if (request.sizes) {
    // Named as an output of the input's name would be; the name changes no byte.
    const std::string table = FlashSizeTable(
        set, OutputOptionsOf(request, request.input.empty() ? "font" : request.input, names));
    std::fwrite(table.data(), 1, table.size(), stdout);
  }
  if (request.preview) {
    const std::string picture = PreviewPicture(set, preview.glyphs, request.previewSpacing);
    std::fwrite(picture.data(), 1, picture.size(), stdout);
  }
  if (const int status = OutputWritten(fileError); status != kExitDone) return status;
  // After the outputs, which are written whatever the check finds.
  return request.checkTexts.empty() ? kExitDone : CheckTexts(set, request.checkTexts);
}

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // A run lives a few milliseconds: large buffers (the file, the output)
  // come from the heap and go back to it, so that the next one reuses pages
  // already mapped instead of the kernel mapping, zeroing and unmapping them.
  mallopt(M_MMAP_THRESHOLD, 16 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
  IgnoreFileSizeLimitSignal();
  UseEnvironmentMessageLanguage();
  const CommandLine commandLine = ParseCommandLine(argc, argv);
  switch (commandLine.action) {
    case CommandAction::Help:
      std::fputs(HelpText(), stdout);
      return OutputWritten();
    case CommandAction::Version:
      std::puts("rastrion-convert " RASTRION_VERSION);
      return OutputWritten();
    case CommandAction::CodePages:
      for (CodePage page : CodePages()) std::puts(CodePageName(page));
      return OutputWritten();
    case CommandAction::Convert:
      break;
  }
  if (!commandLine.ok()) return Fail(kExitUsage, commandLine.error);
  return Run(commandLine.request);
}
