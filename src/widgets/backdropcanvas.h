#pragma once
// A canvas that shows a picture as its backdrop, drawn at its top left at the picture's own
// size (a currency's flag in the edit-currency dialog).
#include <optional>

#include "widgets/customcanvas.h"

class BackdropCanvas : public CustomCanvas {
public:
  using CustomCanvas::CustomCanvas;
  std::string_view Kind() const override { return "BackdropCanvas"; }

  const std::optional<LoadPictures::Picture>& Backdrop() const { return backdrop_; }
  // Replaces the picture (none clears the canvas) and draws it.
  void SetBackdrop(std::optional<LoadPictures::Picture> picture);

  CanvasDrawing::Painting Paint(CanvasDrawing::TextMeasure& measure) override;

private:
  std::optional<LoadPictures::Picture> backdrop_;
};
