// A picture of glyphs in a grid, imported: read by Qt, cut by core's sheet.
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>

#include "editor.h"
#include "fonts/png.h"

namespace {

// Qt names the pictures it reads by their format ("png", "jpeg"), which is
// also their file names' extension.
std::vector<std::string> PictureExtensions() {
  std::vector<std::string> extensions;
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    extensions.push_back("." + format.toLower().toStdString());
  return extensions;
}

std::string ReasonOf(QImageReader::ImageReaderError error) {
  switch (error) {
    case QImageReader::FileNotFoundError:
      return QCoreApplication::translate("Editor", "файла нет").toStdString();
    case QImageReader::DeviceError:
      return QCoreApplication::translate("Editor", "файл не читается").toStdString();
    case QImageReader::UnsupportedFormatError:
      return QCoreApplication::translate("Editor", "это не картинка в формате, который читает программа").toStdString();
    case QImageReader::InvalidDataError:
      return QCoreApplication::translate("Editor", "картинка повреждена").toStdString();
    case QImageReader::UnknownError:
      break;
  }
  return QCoreApplication::translate("Editor", "картинка не читается").toStdString();
}

// The luminance of each pixel over white, as the converter takes a PNG's.
GreyPicture GreyOf(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  GreyPicture picture;
  picture.width = argb.width();
  picture.height = argb.height();
  picture.grey.resize(static_cast<size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < picture.width; ++x)
      picture.grey[static_cast<size_t>(y) * picture.width + x] =
          PixelGrey(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qAlpha(line[x]));
  }
  return picture;
}

}  // namespace

std::string Editor::PicturePatterns() {
  std::string patterns;
  for (const std::string& extension : PictureExtensions())
    patterns += (patterns.empty() ? "*" : ";*") + extension;
  return patterns;
}

bool Editor::IsPictureName(const std::string& path) {
  std::string name = path.substr(path.rfind('/') + 1);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const std::vector<std::string> extensions = PictureExtensions();
  return std::any_of(extensions.begin(), extensions.end(),
                     [&](const std::string& extension) { return name.ends_with(extension); });
}

std::optional<FontImport> Editor::ReadPictureSheet(const std::string& path) {
  QImageReader reader(QFile::decodeName(QByteArray::fromStdString(path)));
  const QImage image = reader.read();
  FontImport refused;
  if (image.isNull()) {
    refused.message = path + ": " + ReasonOf(reader.error());
    return refused;
  }
  const GreyPicture picture = GreyOf(image);
  const std::optional<SheetOptions> options =
      m_platform.AskPictureSheet(picture.width, picture.height, m_sheetOptions);
  if (!options) return std::nullopt;
  m_sheetOptions = *options;
  FontImport sheet = SheetFromPicture(picture, *options);
  if (!sheet.accepted) {
    sheet.message = path + ": " + sheet.message;
    return sheet;
  }
  // A picture names no code page: its codes stand for the set's characters,
  // where the set has a page of codes.
  if (m_ws.font.Codes != CodePage::Unicode) sheet.codePage = m_ws.font.Codes;
  return sheet;
}
