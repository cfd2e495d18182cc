#include "command_line.h"

#include <QCoreApplication>
#include <cstring>

#include "hex_file.h"

namespace {

// The sources are marked where they stand so that lupdate finds them.
QByteArray Text(const char* source) {
  return QCoreApplication::translate("CommandLine", source).toUtf8();
}

}  // namespace

std::optional<int> AnswerInformationOptions(int argc, char** argv, std::FILE* out) {
  for (int i = 1; i < argc; ++i) {
    // After "--" every word is a file name, even "--help".
    if (std::strcmp(argv[i], "--") == 0) break;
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
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::fputs("rastrion " RASTRION_VERSION "\n", out);
      return 0;
    }
  }
  return std::nullopt;
}

bool AsksForInformation(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) return false;
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0 ||
        std::strcmp(argv[i], "--version") == 0)
      return true;
  }
  return false;
}

CommandLineFile FileOfCommandLine(int argc, char** argv) {
  CommandLineFile result;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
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

void OpenNamedFile(Editor& editor, const std::string& path) {
  if (HexKindOfFileName(path))
    editor.LoadHexFrom(path);
  else
    editor.LoadSetFrom(path);
}
