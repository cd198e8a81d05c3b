#include "qt/programicon.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <future>
#include <system_error>
#include <vector>

#include "qt/pictures.h"
#include "widgets/loadpictures.h"

namespace qtui {

namespace {

// The scaled pictures, while they are being made.
std::future<std::vector<QImage>> gMaking;

// Premultiplied as a pixmap holds it, so that each size is scaled exactly as a pixmap's would be.
std::vector<QImage> ScaledPictures(const LoadPictures::Picture& picture) {
  const QImage cut =
      CutPictureImage(picture, ReadSheet(picture.sheet)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  std::vector<QImage> scaled;
  for (const int size : kProgramIconSizes)
    scaled.push_back(cut.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  return scaled;
}

}  // namespace

void StartProgramIcon() {
  // The sheets are read at start-up; reading them here too lets the icon be made before any
  // window exists.
  LoadPictures::SetupPictures();
  if (!LoadPictures::ThePictures().corvexIcon.Loaded()) return;
  const LoadPictures::Picture picture = LoadPictures::GetCorvexIcon();
  try {
    gMaking = std::async(std::launch::async, ScaledPictures, picture);
  } catch (const std::system_error&) {
    // No thread to be had: the pictures are made when the icon is set.
    gMaking = std::async(std::launch::deferred, ScaledPictures, picture);
  }
}

void SetProgramIcon() {
  if (!gMaking.valid()) return;
  QIcon icon;
  for (const QImage& picture : gMaking.get()) icon.addPixmap(QPixmap::fromImage(picture));
  QApplication::setWindowIcon(icon);
}

}  // namespace qtui
