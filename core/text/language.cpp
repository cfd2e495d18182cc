/*
 * Chooses between Russian and English for messages and keeps the choice in one atomic that the
 * lookups read. The environment is first copied into a plain struct, and the rule works on that
 * struct alone, so it can be tried on values no process has set. InLanguage and SystemReason
 * consult the choice at each call, so a text fetched before SetMessageLanguage stays as it was
 * when the choice comes later.
 */
#include "text/language.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

// 0: no choice yet, else the language + 1. Set once at start; atomic so that
// a fill running beside the window never reads it torn.
std::atomic<int> g_language{0};

// An unset variable and an empty one both give "", so the rule below treats them alike; a
// std::string must not be built from a null pointer.
std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// "en_US.UTF-8" -> "en", "sr@latin" -> "sr".
std::string_view LanguageCode(std::string_view locale) {
  // With no separator the search gives npos and the whole text is kept; "C.UTF-8" becomes "C",
  // which names no language.
  return locale.substr(0, locale.find_first_of("_.@"));
}

struct Reason {
  int error;
  const char* russian;
  const char* english;
};

constexpr Reason kReasons[] = {
    {ENOENT, "Нет такого файла или каталога", "No such file or directory"},
    {ENOSPC, "На устройстве не осталось места", "No space left on device"},
    {EACCES, "Отказано в доступе", "Permission denied"},
    {EPERM, "Операция не позволена", "Operation not permitted"},
    {EROFS, "Файловая система доступна только для чтения", "Read-only file system"},
    {EFBIG, "Файл слишком велик", "File too large"},
    {EISDIR, "Это каталог", "Is a directory"},
    {ENOTDIR, "Это не каталог", "Not a directory"},
    {ENAMETOOLONG, "Слишком длинное имя файла", "File name too long"},
    {EDQUOT, "Превышена дисковая квота", "Disk quota exceeded"},
    {EIO, "Ошибка ввода-вывода", "Input/output error"},
    {ELOOP, "Слишком много уровней символьных ссылок", "Too many levels of symbolic links"},
    {EBUSY, "Устройство или ресурс занято", "Device or resource busy"},
    {ETXTBSY, "Текстовый файл занят", "Text file busy"},
};

}  // namespace

LocaleEnvironment ProcessLocaleEnvironment() {
  // Filled by position: the order must be that of the struct's members, and as all are strings a
  // swap would still compile.
  return {Variable("RASTRION_LANG"), Variable("LANGUAGE"), Variable("LC_ALL"),
          Variable("LC_MESSAGES"), Variable("LANG")};
}

std::optional<Language> LanguageOfEnvironment(const LocaleEnvironment& env) {
  // Exact spelling only: "EN" or "en_US" here falls through to the locale.
  if (env.rastrionLang == "ru") return Language::Russian;
  if (env.rastrionLang == "en") return Language::English;
  const std::string& locale = !env.lcAll.empty()        ? env.lcAll
                              : !env.lcMessages.empty() ? env.lcMessages
                                                        : env.lang;
  const std::string_view code = LanguageCode(locale);
  // Tested before LANGUAGE is read, so LANG=C with LANGUAGE=en still names no language.
  if (code.empty() || code == "C" || code == "POSIX") return std::nullopt;
  // "en_GB:ru" gives "en_GB"; an empty first entry, as in ":en", leaves the locale to decide.
  std::string_view first = std::string_view(env.language).substr(0, env.language.find(':'));
  if (!LanguageCode(first).empty())
    return LanguageCode(first) == "en" ? Language::English : Language::Russian;
  return code == "en" ? Language::English : Language::Russian;
}

Language InterfaceLanguage(const LocaleEnvironment& env) {
  return LanguageOfEnvironment(env).value_or(Language::Russian);
}

// Russian is stored as 1 and English as 2, which keeps 0 free for no choice.
void SetMessageLanguage(Language language) { g_language = static_cast<int>(language) + 1; }

std::optional<Language> ChosenMessageLanguage() {
  // Loaded once, so that the test and the cast see the same value even if another thread stores in
  // between.
  const int value = g_language;
  if (value == 0) return std::nullopt;
  return static_cast<Language>(value - 1);
}

const char* InLanguage(const char* russian, const char* english) {
  return MessagesInEnglish() ? english : russian;
}

std::string SystemReason(int error) {
  const std::optional<Language> language = ChosenMessageLanguage();
  if (language) {
    for (const Reason& reason : kReasons)
      if (reason.error == error)
        return *language == Language::English ? reason.english : reason.russian;
  }
  return std::strerror(error);
}

void UseEnvironmentMessageLanguage() {
  // When the environment names no language, a choice made earlier stays in force.
  if (const std::optional<Language> language = LanguageOfEnvironment(ProcessLocaleEnvironment()))
    SetMessageLanguage(*language);
}

void ForgetMessageLanguageForTests() { g_language = 0; }
