/*
 * Sets the message language, then loads up to two translators and installs those that load into
 * the application until destruction.
 */
#include "interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

InterfaceTranslation::InterfaceTranslation(Language language) {
  SetMessageLanguage(language);
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (language == Language::English) {
    m_program = std::make_unique<QTranslator>();
    // The application keeps only a pointer to an installed translator, so m_program must own it
    // for as long as it is in use.
    if (m_program->load(QStringLiteral(":/i18n/rastrion_en.qm")))
      QCoreApplication::installTranslator(m_program.get());
    else
      m_complete = false;
  }
  m_qt = std::make_unique<QTranslator>();
  const QString qtFile =
      language == Language::English ? QStringLiteral("qtbase_en") : QStringLiteral("qtbase_ru");
  // Without the Qt translation the dialogs speak English: still usable.
  if (m_qt->load(qtFile, qtFolder))
    QCoreApplication::installTranslator(m_qt.get());
  else
    m_complete = false;
}

InterfaceTranslation::~InterfaceTranslation() {
  // Null for Russian, which has no program translation.
  if (m_program) QCoreApplication::removeTranslator(m_program.get());
  if (m_qt) QCoreApplication::removeTranslator(m_qt.get());
}
