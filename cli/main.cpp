// rastrion-convert: the editor's file formats and font rendering for build
// pipelines, without a window.
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "c_array.h"
#include "command_line.h"
#include "file_io.h"
#include "font_render.h"
#include "hex_file.h"
#include "preview.h"
#include "set_file.h"
#include "workspace.h"

namespace {

// One line on standard error, whatever the message holds: build logs and
// scripts read errors line by line.
int Fail(int status, std::string message) {
  for (char& c : message)
    if (c == '\n' || c == '\r') c = ' ';
  while (!message.empty() && message.back() == ' ') message.pop_back();
  std::fprintf(stderr, "rastrion-convert: %s\n", message.c_str());
  return status;
}

// The error, or nothing when the set was loaded.
std::optional<std::string> LoadSet(const std::string& path, Workspace& ws) {
  const FileReadResult file = ReadWholeFile(path);
  if (!file.ok) return file.error;
  const FileKind kind = *FileKindOf(path);
  // No one to ask: a file of another matrix size is what the user named.
  const ReadResult result =
      kind == FileKind::Sam
          ? ReadSetFile(ws, file.bytes, {})
          : ReadHexFile(ws, file.bytes, kind == FileKind::Heb ? HexKind::heb : HexKind::heh);
  if (result.loaded()) return std::nullopt;
  return path + ": " + (result.message.empty() ? std::string("refused") : result.message);
}

// The toolkit's own notes (no runtime directory, plugin remarks) are noise
// in a build log; only what stops it is shown.
void ShowOnlyToolkitFailures(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtCriticalMsg && type != QtFatalMsg) return;
  Fail(kExitFileError, message.toStdString());
  // Leave without the toolkit's abort and its core dump.
  if (type == QtFatalMsg) std::_Exit(kExitFileError);
}

// The new set with a system font, as the editor makes it. Only this path
// starts the toolkit's GUI layer, so plain conversions stay fast and need no
// display.
std::optional<std::string> RenderSet(const FontRequest& font, Workspace& ws) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(ShowOnlyToolkitFailures);
  int argc = 1;
  char name[] = "rastrion-convert";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  // The toolkit would silently substitute another face for a mistyped one.
  if (!QFontDatabase::hasFamily(QString::fromStdString(font.family)))
    return "--font: font family '" + font.family + "' is not installed (see fc-list : family)";
  ws.X = font.x;
  ws.Y = font.y;
  ws.KS = font.ks;
  ws.Font = ChosenFont{};
  ws.Font.face = font.family;
  ws.Font.pixelSize = font.pixelSize;
  ws.FromSystemFont = true;
  ws.ModeName = ComposeModeName(ws);
  RenderFontIntoGlyphSet(ws);
  return std::nullopt;
}

std::string OutputBytes(Workspace& ws, const ConvertRequest& request) {
  switch (*FileKindOf(request.output)) {
    case FileKind::Sam: return WriteSetFile(ws);
    case FileKind::Heh: ws.Layout.hexKind = HexKind::heh; return WriteHexFile(ws);
    case FileKind::Heb: ws.Layout.hexKind = HexKind::heb; return WriteHexFile(ws);
    case FileKind::CHeader:
    case FileKind::CSource: break;
  }
  const std::string name = request.arrayName.value_or(CIdentifierOfFileName(request.output));
  return WriteCArray(ws, name, *FileKindOf(request.output) == FileKind::CHeader);
}

int Run(const ConvertRequest& request) {
  Workspace ws;
  const std::optional<std::string> loadError =
      request.font ? RenderSet(*request.font, ws) : LoadSet(request.input, ws);
  if (loadError) return Fail(kExitFileError, *loadError);

  if (request.layout) {
    ws.Layout.orientation = request.layout->orientation;
    ws.Layout.byteOrder = request.layout->byteOrder;
    ws.Layout.bitOrder = request.layout->bitOrder;
  }

  // Checked before the output is written, so that a refused text leaves no file.
  PreviewCodes preview;
  if (request.preview) {
    preview = PreviewCodesOf(*request.preview, ws.KS);
    if (!preview.error.empty()) return Fail(kExitUsage, "--preview: " + preview.error);
  }

  if (!request.output.empty()) {
    if (const std::optional<std::string> error =
            SaveFileSafely(request.output, OutputBytes(ws, request)))
      return Fail(kExitFileError, *error);
  }

  if (request.preview) {
    const std::string picture = PreviewPicture(ws, preview.codes);
    std::fwrite(picture.data(), 1, picture.size(), stdout);
  }
  return kExitDone;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine commandLine = ParseCommandLine(argc, argv);
  switch (commandLine.action) {
    case CommandAction::Help: std::fputs(HelpText(), stdout); return kExitDone;
    case CommandAction::Version: std::puts("rastrion-convert " RASTRION_VERSION); return kExitDone;
    case CommandAction::Convert: break;
  }
  if (!commandLine.ok()) return Fail(kExitUsage, commandLine.error);
  return Run(commandLine.request);
}
