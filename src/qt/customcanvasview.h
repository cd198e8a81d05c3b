#pragma once
// The drawn controls (picture buttons, result buttons, the lock button) in one kind of widget
// that carries out the model's drawing steps and sends the mouse back to the model, with the
// pictures of qt/pictures.h; and the picture buttons' pop-up menus as QMenus.
#include <QFont>

#include "widgets/customcanvas.h"
#include "widgets/otbuttonclass.h"

namespace qtui {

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
