#pragma once
// The language of the messages built here, and the rule that picks the
// interface's language from the environment. The editor and the converter
// choose once at start, before any file is read; until then (and in every
// test that does not choose) messages are the Russian ones with the
// system's own text for a failed call, as they always were.
#include <optional>
#include <string>

enum class Language { Russian, English };

// The variables the choice is made from, as the process sees them.
struct LocaleEnvironment {
  std::string rastrionLang;  // RASTRION_LANG: "ru" or "en" overrides the rest
  std::string language;      // LANGUAGE: a colon-separated list, first wins
  std::string lcAll;         // LC_ALL
  std::string lcMessages;    // LC_MESSAGES
  std::string lang;          // LANG
};

LocaleEnvironment ProcessLocaleEnvironment();

// The language the environment names: LC_ALL, else LC_MESSAGES, else LANG
// gives the locale; C and POSIX (or none) name no language, and then
// LANGUAGE is ignored as gettext ignores it; otherwise LANGUAGE's first entry,
// else the locale's own language. Only "en" is English.
std::optional<Language> LanguageOfEnvironment(const LocaleEnvironment& env);
// The editor's interface: English where the environment names English,
// Russian everywhere else.
Language InterfaceLanguage(const LocaleEnvironment& env);

void SetMessageLanguage(Language language);
// The language chosen, or nothing before any choice.
std::optional<Language> ChosenMessageLanguage();

// The text of the chosen language; Russian before any choice.
const char* InLanguage(const char* russian, const char* english);
inline bool MessagesInEnglish() { return ChosenMessageLanguage() == Language::English; }

// Why a system call failed, in the chosen language for the common errno
// values, the system's own text for the rest and before any choice.
std::string SystemReason(int error);

// The converter's choice: the language the environment names, and none
// under C or POSIX, so that its messages there stay as they always were.
// Each loaded module holds its own copy of this state and chooses too.
void UseEnvironmentMessageLanguage();

// Back to no choice, as at start.
void ForgetMessageLanguageForTests();
