#include "app/logocanvas.h"

#include "controls/custom/loadpictures.h"

platform::Painting LogoCanvas::Paint(platform::TextMeasure&) {
  platform::Painting painting;
  painting.pictures.push_back({LoadPictures::GetCorvexIcon(), 0, 0});
  return painting;
}
