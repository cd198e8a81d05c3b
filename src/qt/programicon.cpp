#include "qt/programicon.h"

#include <QApplication>
#include <QPixmap>

#include "qt/customcanvasview.h"
#include "widgets/loadpictures.h"

namespace qtui {

QIcon ProgramIcon() {
  // The sheets are read at start-up; reading them here too lets the icon be set before any
  // window exists.
  LoadPictures::SetupPictures();
  QIcon icon;
  if (!LoadPictures::ThePictures().corvexIcon.Loaded()) return icon;
  const QPixmap picture = PictureToPixmap(LoadPictures::GetCorvexIcon());
  for (const int size : kProgramIconSizes)
    icon.addPixmap(picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  return icon;
}

void SetProgramIcon() { QApplication::setWindowIcon(ProgramIcon()); }

}  // namespace qtui
