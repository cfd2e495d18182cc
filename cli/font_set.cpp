#include "font_set.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdlib>
#include <sstream>
#include <string>

#include "error_line.h"
#include "font_render.h"

static_assert(kMaxFontPixels == kFontRasterSide);

namespace {

// The toolkit's own notes (no runtime directory, plugin remarks) are noise
// in a build log; only what stops it is shown.
void ShowOnlyToolkitFailures(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtCriticalMsg && type != QtFatalMsg) return;
  PrintErrorLine(message.toStdString());
  // Leave without the toolkit's abort and its core dump.
  if (type == QtFatalMsg) std::_Exit(kExitFileError);
}

}  // namespace

std::optional<std::string> RenderSet(const FontRequest& font, Font& set) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(ShowOnlyToolkitFailures);
  int argc = 1;
  char name[] = "rastrion-convert";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  // The toolkit would silently substitute another face for a mistyped one.
  if (!QFontDatabase::hasFamily(QString::fromStdString(font.family)))
    return "--font: font family '" + font.family + "' is not installed (see fc-list : family)";
  set.X = font.x;
  set.Y = font.y;
  set.KS = font.ks;
  ChosenFont chosen;
  chosen.face = font.family;
  chosen.pixelSize = font.pixelSize;
  if (!font.chars.empty()) {
    // Nothing to fill when the face lacks every character of the list.
    if (CharactersInFont(chosen, font.chars).empty())
      return "--font: font family '" + font.family + "' has none of the listed characters";
    set.MakeUnicode(font.chars);
  }
  const FillReport report = RenderFontIntoGlyphSet(set, chosen, font.fill);
  // Notes, not errors: the set is made.
  std::istringstream notes(FillNotes(font.fill, report));
  for (std::string line; std::getline(notes, line);) PrintErrorLine(line);
  return std::nullopt;
}
