/*
 * Turns the FlashSize of a set written in one format into a single translated line. The reasons
 * for having no figure are tested first and each returns at once, so the byte counts are read only
 * from a size that was measured, fits and has no error. The finished count is then wrapped in the
 * wording for a code page and for RAM.
 */
#include "flash_note.h"

#include <QCoreApplication>
#include <QLocale>

#include "flash/flash_size.h"
#include "text/code_page.h"
#include "text/language.h"

namespace {

// Grouped as the interface's language writes numbers: 3 072, or 3,072.
QString Bytes(size_t bytes) {
  return QLocale(MessagesInEnglish() ? QLocale::English : QLocale::Russian)
      .toString(static_cast<qulonglong>(bytes));
}

}  // namespace

std::string FlashNote(const FormatRow& row, const Font& font, const OutputOptions& options) {
  const FlashSize size = FlashSizeOf(row, font, options);
  if (!size.measured)
    return QCoreApplication::translate("FlashNote", "Во флеше не хранится").toStdString();
  if (!size.unfit.empty())
    return QCoreApplication::translate("FlashNote", "Не подходит: %1")
        .arg(QString::fromStdString(size.unfit))
        .toStdString();
  if (!size.error.empty())
    return QCoreApplication::translate("FlashNote", "Не измерено: %1")
        .arg(QString::fromStdString(size.error))
        .toStdString();
  const QString bytes =
      size.avr
          ? QCoreApplication::translate("FlashNote", "%1 байт (AVR), %2 байт (32 бит)")
                .arg(Bytes(size.AvrBytes()), Bytes(size.Bytes32()))
          : QCoreApplication::translate("FlashNote", "%1 байт (32 бит)").arg(Bytes(size.Bytes32()));
  // The page is named only when all three hold: one is given, the set is Unicode and the row goes
  // through a page. Otherwise options.page leaves the wording alone.
  QString note = options.page && font.IsUnicode() && row.throughPage
                     ? QCoreApplication::translate("FlashNote", "Во флеше через %1: %2")
                           .arg(QString::fromUtf8(CodePageTitle(*options.page)), bytes)
                     : QCoreApplication::translate("FlashNote", "Во флеше: %1").arg(bytes);
  if (size.ram) note = QCoreApplication::translate("FlashNote", "%1; также в ОЗУ").arg(note);
  return note.toStdString();
}
