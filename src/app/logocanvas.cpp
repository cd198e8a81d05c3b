/*
 * Paints the program icon as a single picture placed at 0, 0.
 */
#include "app/logocanvas.h"

#include "widgets/loadpictures.h"

CanvasDrawing::Painting LogoCanvas::Paint(CanvasDrawing::TextMeasure&) {
  CanvasDrawing::Painting painting;
  painting.pictures.push_back({LoadPictures::GetCorvexIcon(), 0, 0});
  return painting;
}
