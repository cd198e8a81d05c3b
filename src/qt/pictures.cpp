#include "qt/pictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QString>
#include <fstream>
#include <iterator>
#include <string>

#include "qt/nativepath.h"

namespace qtui {

namespace {

// Sheets are read once; a sheet that cannot be read is remembered as a null image.
const QImage& Sheet(const std::filesystem::path& file) {
  static QHash<QByteArray, QImage> sheets;
  const QByteArray key = QByteArray::fromStdString(file.native());
  auto it = sheets.find(key);
  if (it == sheets.end()) it = sheets.insert(key, ReadSheet(file));
  return *it;
}

// The pixmap of a picture, cut and masked from its sheet.
QPixmap CutPicture(const LoadPictures::Picture& picture) {
  return QPixmap::fromImage(CutPictureImage(picture, picture.Blank() ? QImage() : Sheet(picture.sheet)));
}

}  // namespace

// Read by the bytes of its name, which Qt's own reading would decode as text first.
QImage ReadSheet(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return QImage::fromData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())))
      .convertToFormat(QImage::Format_ARGB32);
}

QImage CutPictureImage(const LoadPictures::Picture& picture, const QImage& sheet) {
  QImage cell(picture.width, picture.height, QImage::Format_ARGB32);
  cell.fill(Qt::transparent);
  if (!sheet.isNull()) {
    cell = sheet.copy(picture.sourceX, 0, picture.width, picture.height);
    if (picture.hasMask) {
      const QImage mask = sheet.copy(picture.maskX, 0, picture.width, picture.height);
      for (int y = 0; y < cell.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(cell.scanLine(y));
        const auto* maskLine = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < cell.width(); ++x) {
          const QRgb m = maskLine[x];
          const int keep = (255 - qGray(m)) * qAlpha(m) / 255;
          line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qAlpha(line[x]) * keep / 255);
        }
      }
    }
  }
  return cell;
}

namespace {

// The pictures cut so far, by sheet and place. Pixmaps go before the application does.
QHash<QString, QPixmap>& CutPictures() {
  static QHash<QString, QPixmap> cut;
  static QPointer<QCoreApplication> watched;
  if (qApp && watched != qApp) {
    watched = qApp;
    QObject::connect(qApp, &QObject::destroyed, [] { cut.clear(); });
  }
  return cut;
}

}  // namespace

// Each picture is cut once: the buttons draw theirs at every paint.
QPixmap PictureToPixmap(const LoadPictures::Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0) return {};
  QHash<QString, QPixmap>& cut = CutPictures();
  const QString key = QString("%1|%2|%3|%4|%5|%6")
                          .arg(QtPath(picture.sheet))
                          .arg(picture.sourceX)
                          .arg(picture.width)
                          .arg(picture.height)
                          .arg(picture.hasMask ? picture.maskX : -1);
  auto it = cut.find(key);
  if (it == cut.end()) it = cut.insert(key, CutPicture(picture));
  return *it;
}

}  // namespace qtui
