#pragma once
// The interface's language: the program's own translation (embedded, none
// for Russian, whose texts are the sources) and Qt's for its dialogs, and
// the language of the messages the model builds.
#include <QTranslator>
#include <memory>

#include "text/language.h"

class InterfaceTranslation {
 public:
  // Installs the translations of `language` until destroyed, and sets the
  // model's messages to it for the rest of the process. Create it before
  // the windows: a window takes its texts when it is built.
  explicit InterfaceTranslation(Language language);
  ~InterfaceTranslation();
  InterfaceTranslation(const InterfaceTranslation&) = delete;
  InterfaceTranslation& operator=(const InterfaceTranslation&) = delete;

  // False when a translation the language needs could not be loaded.
  bool complete() const { return m_complete; }

 private:
  std::unique_ptr<QTranslator> m_program;
  std::unique_ptr<QTranslator> m_qt;
  bool m_complete = true;
};
