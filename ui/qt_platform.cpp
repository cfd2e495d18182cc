#include "qt_platform.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

#include "font_render.h"
#include "format_question.h"

void QtPlatform::SetWindows(QWidget* mainWindow, FormatQuestion* question) {
  m_main = mainWindow;
  m_question = question;
}

QString QtNameFilter(const std::string& filter) {
  const QString text = QString::fromStdString(filter);
  const qsizetype bar = text.indexOf('|');
  if (bar < 0) return text;
  QStringList patterns = text.mid(bar + 1).split(';', Qt::SkipEmptyParts);
  return text.left(bar) + " (" + patterns.join(' ') + ")";
}

std::optional<std::string> QtPlatform::OpenFile(const std::string& filter) {
  const QString path =
      QFileDialog::getOpenFileName(m_main, QString(), QString(), QtNameFilter(filter));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<std::string> QtPlatform::SaveFile(const std::string& filter,
                                                const std::string& presetName) {
  // Qt's save dialog asks before it returns the name of an existing file.
  const QString path = QFileDialog::getSaveFileName(
      m_main, QString(), QString::fromStdString(presetName), QtNameFilter(filter));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<ChosenFont> QtPlatform::ChooseFont(const ChosenFont& initial) {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, FontOf(initial), m_main);
  if (!ok) return std::nullopt;
  return ChosenFontOf(font);
}

void QtPlatform::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Rastrion"), QString::fromStdString(text),
                  QMessageBox::Ok, m_main);
  box.setTextFormat(Qt::PlainText);  // texts hold file names: never markup
  box.exec();
}

void QtPlatform::ShowError(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Rastrion"), QString::fromStdString(text),
                  QMessageBox::Ok, m_main);
  box.setTextFormat(Qt::PlainText);  // texts hold file names: never markup
  box.exec();
}

bool QtPlatform::ConfirmReplace(const std::string& path) {
  QMessageBox box(
      QMessageBox::Question, QStringLiteral("Rastrion"),
      QStringLiteral("Файл «%1» уже существует. Заменить его?").arg(QString::fromStdString(path)),
      QMessageBox::Yes | QMessageBox::No, m_main);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

bool QtPlatform::ConfirmFormatMismatch() { return m_question && m_question->Ask(m_main); }
