#pragma once
// The drawn controls (picture buttons, result buttons, the lock button) in one kind of widget
// that carries out the model's drawing steps and sends the mouse back to the model; their
// pictures cut from the bundle's sheets; and the picture buttons' pop-up menus as QMenus.
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <filesystem>

#include "widgets/customcanvas.h"
#include "widgets/loadpictures.h"
#include "widgets/otbuttonclass.h"

namespace qtui {

// The picture: the sheet's cell with the mask cell applied (dark mask pixels keep the picture,
// light and transparent ones hide it). A blank picture, or one whose sheet cannot be read, is
// transparent.
QPixmap PictureToPixmap(const LoadPictures::Picture& picture);
// The same as an ARGB32 image, from the given sheet; images may be made on any thread.
QImage CutPictureImage(const LoadPictures::Picture& picture, const QImage& sheet);
// A sheet as an ARGB32 image; a null image for a file that cannot be read.
QImage ReadSheet(const std::filesystem::path& file);

// The font of a drawing step, mapped as every control's font is (ToQFont): size 0 is the
// face's standard size, other sizes are pixels.
QFont CanvasFont(const std::string& font, double size, bool bold);

class QtTextMeasure : public CanvasDrawing::TextMeasure {
public:
  double StringWidth(const std::string& text, const std::string& font, double size, bool bold) override;
  double Ascent(const std::string& font, double size, bool bold) override;
  double TextHeight(const std::string& font, double size, bool bold) override;
};

class QtPopupMenuPresenter : public PopupMenuPresenter {
public:
  std::int32_t PopUp(const OTButtonClass& button, std::int32_t top, std::int32_t left, std::int32_t placedRow) override;
  std::int32_t MenuHeight(const OTButtonClass& button) override;
};

void RegisterCustomCanvasViews();
// Makes the renderer's font metrics the model's (CanvasDrawing::RendererMeasure): done by the
// program before the application starts, as the main window measures its details headings while
// it opens, before any of its controls is drawn.
void InstallQtTextMeasure();

}  // namespace qtui
