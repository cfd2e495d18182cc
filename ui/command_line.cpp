/*
 * Scans argv for the information options and for at most one file name, and opens that file by the
 * kind its name shows. AnswerInformationOptions has to run before the file scans, which know
 * nothing of --help and would refuse it as an unknown option. The scan made before Qt starts drops
 * Qt's options and passes the remaining words to the plain scan, so both apply the same rules. In
 * every scan "--" ends the options.
 */
#include "command_line.h"

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "formats/hex_file.h"

namespace {

// The sources are marked where they stand so that lupdate finds them.
QByteArray Text(const char* source) {
  // Without an installed translator this yields the source text itself. The result is a temporary,
  // so constData() on it is valid only within the calling expression.
  return QCoreApplication::translate("CommandLine", source).toUtf8();
}

// 0 when everything printed reached `out`; else the reason on stderr and 1.
int Written(std::FILE* out) {
  // Output is buffered, so a full disk may show only at the flush; ferror catches a write that
  // failed earlier.
  if (std::fflush(out) == 0 && !std::ferror(out)) return 0;
  // Saved first, because the translation and fputs below may change errno.
  const int error = errno;
  std::fputs(Text(QT_TRANSLATE_NOOP("CommandLine", "rastrion: не удалось записать ответ: %1\n"))
                 .replace("%1", std::strerror(error))
                 .constData(),
             stderr);
  return 1;
}

}  // namespace

std::optional<int> AnswerInformationOptions(int argc, char** argv, std::FILE* out) {
  for (int i = 1; i < argc; ++i) {
    // After "--" every word is a file name, even "--help".
    if (std::strcmp(argv[i], "--") == 0) break;
    // The first match wins: "--version --help" prints the version. Other words before it are
    // skipped, not checked.
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(Text(QT_TRANSLATE_NOOP(
                          "CommandLine",
                          "Использование: rastrion [ФАЙЛ]\n"
                          "Редактор точечных шрифтов для матричных индикаторов.\n"
                          "\n"
                          "  ФАЙЛ       набор (.sam) или HEX-файл (.heh, .heb), открываемый при "
                          "запуске\n"
                          "  --help     показать эту справку и выйти\n"
                          "  --version  показать версию и выйти\n"))
                     .constData(),
                 out);
      return Written(out);
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::fputs("rastrion " RASTRION_VERSION "\n", out);
      return Written(out);
    }
  }
  return std::nullopt;
}

// Must recognise the same words and stop at the same "--" as AnswerInformationOptions; a new
// option belongs in both.
bool AsksForInformation(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) return false;
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0 ||
        std::strcmp(argv[i], "--version") == 0)
      return true;
  }
  return false;
}

// Stops at the first error. The path may already be set by then, as in "a.sam -x", so test error
// before using path.
CommandLineFile FileOfCommandLine(int argc, char** argv) {
  CommandLineFile result;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    // A lone "-" is one character long and so counts as a file name, as does a second "--" once
    // the options have ended.
    if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
      result.error =
          Text(QT_TRANSLATE_NOOP("CommandLine",
                                 "rastrion: неизвестный параметр «%1»; см. rastrion --help\n"))
              .replace("%1", arg.c_str())
              .toStdString();
      return result;
    }
    if (result.path) {
      result.error =
          Text(QT_TRANSLATE_NOOP("CommandLine", "rastrion: можно открыть только один файл\n"))
              .toStdString();
      return result;
    }
    result.path = arg;
  }
  return result;
}

CommandLineFile FileOfCommandLineBeforeQt(int argc, char** argv) {
  // QGuiApplication's options; a single or a double dash, the value after
  // "=" or in the next word.
  static constexpr std::string_view kWithValue[] = {"platform",
                                                    "platformpluginpath",
                                                    "platformtheme",
                                                    "plugin",
                                                    "qwindowgeometry",
                                                    "geometry",
                                                    "qwindowicon",
                                                    "icon",
                                                    "qwindowtitle",
                                                    "title",
                                                    "session",
                                                    "display",
                                                    "name",
                                                    "style",
                                                    "stylesheet",
                                                    "qmljsdebugger"};
  static constexpr std::string_view kAlone[] = {"reverse", "widgetcount", "nograb",
                                                "dograb",  "sync",        "testability"};
  // The program name is kept because FileOfCommandLine starts at index 1. The vector holds
  // pointers into argv, which itself stays unchanged.
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") {
      // The "--" is copied too, so that FileOfCommandLine still takes the words after it as file
      // names.
      rest.insert(rest.end(), argv + i, argv + argc);
      break;
    }
    std::string_view name = arg;
    if (name.starts_with("--"))
      name.remove_prefix(2);
    else if (name.starts_with("-"))
      name.remove_prefix(1);
    else {
      rest.push_back(argv[i]);
      continue;
    }
    // "-style=fusion" gives the bare name "style" and carries its value; "-display :1" has no "=",
    // so the next word is skipped as well. If that word is absent, the index just passes argc and
    // the loop ends.
    const size_t equals = name.find('=');
    const std::string_view bare = name.substr(0, equals);
    if (std::find(std::begin(kWithValue), std::end(kWithValue), bare) != std::end(kWithValue)) {
      if (equals == std::string_view::npos) ++i;
      continue;
    }
    // These take no value, so "-sync" is dropped while "-sync=1" stays and is refused as unknown.
    if (equals == std::string_view::npos &&
        std::find(std::begin(kAlone), std::end(kAlone), bare) != std::end(kAlone))
      continue;
    rest.push_back(argv[i]);
  }
  return FileOfCommandLine(static_cast<int>(rest.size()), rest.data());
}

void OpenNamedFile(Editor& editor, const std::string& path) {
  // Only whether the name has a HEX kind matters here; the kind itself is not passed on.
  if (HexKindOfFileName(path))
    editor.LoadHexFrom(path);
  else
    editor.LoadSetFrom(path);
}
