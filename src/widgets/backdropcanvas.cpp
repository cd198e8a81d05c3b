/*
 * Holds at most one picture and gives it as the single step of its painting, or an empty painting
 * without one.
 */
#include "widgets/backdropcanvas.h"

void BackdropCanvas::SetBackdrop(std::optional<LoadPictures::Picture> picture) {
  backdrop_ = std::move(picture);
  Refresh();
}

CanvasDrawing::Painting BackdropCanvas::Paint(CanvasDrawing::TextMeasure&) {
  CanvasDrawing::Painting painting;
  if (backdrop_) painting.pictures.push_back({*backdrop_, 0, 0});
  return painting;
}
