#pragma once
// The program icon on a canvas, as the about box and the update-check window show it.
#include "widgets/customcanvas.h"

class LogoCanvas : public CustomCanvas {
public:
  using CustomCanvas::CustomCanvas;
  std::string_view Kind() const override { return "LogoCanvas"; }
  CanvasDrawing::Painting Paint(CanvasDrawing::TextMeasure&) override;
};
