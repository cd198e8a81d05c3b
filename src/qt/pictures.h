#pragma once
// The bundle's pictures as Qt draws them: each cut from its sheet with its mask applied.
#include <QImage>
#include <QPixmap>
#include <filesystem>

#include "widgets/loadpictures.h"

namespace qtui {

// The picture: the sheet's cell with the mask cell applied (dark mask pixels keep the picture,
// light and transparent ones hide it). A blank picture, or one whose sheet cannot be read, is
// transparent.
QPixmap PictureToPixmap(const LoadPictures::Picture& picture);
// The same as an ARGB32 image, from the given sheet; images may be made on any thread.
QImage CutPictureImage(const LoadPictures::Picture& picture, const QImage& sheet);
// A sheet as an ARGB32 image; a null image for a file that cannot be read.
QImage ReadSheet(const std::filesystem::path& file);

}  // namespace qtui
