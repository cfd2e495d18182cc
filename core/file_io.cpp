#include "file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

namespace {

std::string Failure(const char* what, const std::string& path, const QString& reason) {
  return std::string("Не удалось ") + what + " файл «" + path + "»: " + reason.toStdString();
}

// The largest set file is about 73 KB and the largest HEX file about 200 KB;
// anything far beyond that is no file of ours and is not read into memory.
constexpr qint64 kMaxFileSize = qint64{16} << 20;

}  // namespace

FileReadResult ReadWholeFile(const std::string& path) {
  FileReadResult result;
  if (path.empty()) {
    result.error = "Не задано имя файла для чтения";
    return result;
  }
  // A FIFO or a device would block the open or never end: only regular
  // files are read.
  const QFileInfo info(QString::fromStdString(path));
  if (info.exists() && !info.isFile()) {
    result.error = Failure("прочитать", path, QStringLiteral("это не обычный файл"));
    return result;
  }
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    result.error = Failure("открыть", path, file.errorString());
    return result;
  }
  if (file.size() > kMaxFileSize) {
    result.error =
        Failure("прочитать", path, QStringLiteral("файл слишком велик (%1 байт)").arg(file.size()));
    return result;
  }
  const QByteArray bytes = file.read(kMaxFileSize);
  if (file.error() != QFileDevice::NoError) {
    result.error = Failure("прочитать", path, file.errorString());
    return result;
  }
  result.ok = true;
  result.bytes.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
  return result;
}

std::optional<std::string> SaveFileSafely(const std::string& path, const std::string& bytes) {
  if (path.empty()) return std::string("Не задано имя файла для записи");
  QSaveFile file(QString::fromStdString(path));
  // Unbuffered: a buffered short write (a full disk) is lost by commit(),
  // which then renames a truncated file into place and reports success.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return Failure("создать", path, file.errorString());
  const qint64 size = static_cast<qint64>(bytes.size());
  qint64 written = 0;
  // A short write sets no reason; the next try at the rest gets the system's.
  while (written < size) {
    const qint64 n = file.write(bytes.data() + written, size - written);
    if (n <= 0) {
      // cancelWriting() forgets the reason, so take it first.
      const QString reason = file.errorString();
      file.cancelWriting();
      return Failure("записать", path, reason);
    }
    written += n;
  }
  if (!file.commit()) return Failure("записать", path, file.errorString());
  return std::nullopt;
}
